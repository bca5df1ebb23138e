/*
 * Derives horizontal and vertical base units from a font and converts dialog units to pixels with
 * MulDiv-style rounding.
 */
#include "platform/ui/DialogUnits.h"

#include "platform/gdi/FaceSubstitutes.h"

#include <QFontMetricsF>
#include <QtMath>

namespace platform {

DialogUnits::DialogUnits(const QFont& font)
{
    const QFontMetricsF fm(font);
    const int letters = qRound(fm.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")));
    // For example, if the letters measure 364 px: 364/26 is 14, plus 1 is 15, halved is 7.
    baseX_ = qMax(1, (letters / 26 + 1) / 2);
    baseY_ = qMax(1, qRound(fm.ascent()) + qRound(fm.descent()));
}

QFont DialogUnits::templateFont()
{
    QFont f = windowFont(QStringLiteral("MS UI Gothic"));
    f.setPointSize(9);
    f.setKerning(false);
    return f;
}

QFont DialogUnits::shellDlgFont()
{
    QFont f = windowFont(QStringLiteral("MS Shell Dlg"));
    f.setPointSize(8);
    return f;
}

// Rounded like MulDiv, the operation the dialog manager uses.
static int mulDiv(int value, int num, int den)
{
    const long long p = static_cast<long long>(value) * num;
    const long long half = den / 2;
    // Halves round away from zero: mulDiv(5,7,4) is 37/4, which is 9, and mulDiv(-5,7,4) is -9.
    return static_cast<int>(p >= 0 ? (p + half) / den : -((-p + half) / den));
}

int DialogUnits::toPixelsX(int dlu) const { return mulDiv(dlu, baseX_, 4); }
int DialogUnits::toPixelsY(int dlu) const { return mulDiv(dlu, baseY_, 8); }

QSize DialogUnits::toPixels(QSize dlu) const
{
    return QSize(toPixelsX(dlu.width()), toPixelsY(dlu.height()));
}

QRect DialogUnits::toPixels(const QRect& dlu) const
{
    const int l = toPixelsX(dlu.x());
    const int t = toPixelsY(dlu.y());
    // With baseX 7, x=1 and width 2, the left edge is 2 and the right edge mulDiv(3,7,4)=5, giving
    // width 3, where toPixelsX(2) alone gives 4.
    const int r = toPixelsX(dlu.x() + dlu.width());
    const int b = toPixelsY(dlu.y() + dlu.height());
    return QRect(l, t, r - l, b - t);
}

} // namespace platform
