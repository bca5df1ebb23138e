/*
 * Holds the calibration dialogs' rules that need no window: the start margin is clamped, titles
 * are built from a fixed prefix plus the form, sheet or paper, and offsets move between quarter
 * millimetres and millimetre text. parseOffset reads the typed text in hundredths through
 * leadingNumber, once for the whole part and once for the fraction.
 */
#include "print/PrinterCalibrationRules.h"

#include "platform/registry/Registry.h"
#include "settings/CommonSettings.h"
#include "settings/LayoutSection.h"

#include <algorithm>

namespace morvik::calibration {

int clampMargin(int mm)
{
    // For example 600 becomes 500 and -700 becomes -500.
    return std::clamp(mm, -kMarginLimit, kMarginLimit);
}

QString paperName(int sizeNumber, const platform::Registry& store)
{
    return LayoutSection::dimensions(sizeNumber, common::FreeSizeOrder.read(store), store).caption;
}

QString marginTitle(int formKind, int sizeNumber, bool labelMode, bool addressList,
                    const platform::Registry& store)
{
    const QString prefix = QStringLiteral("始点マージン設定 - ");
    // The form kind is checked first, so the noshi and transfer forms ignore both flags; the
    // address list outranks the label sheet.
    if (formKind == 1)
        return prefix + QStringLiteral("のし袋・のし紙");
    if (formKind == 2)
        return prefix + QStringLiteral("郵便振替用紙");
    if (addressList)
        return prefix + QStringLiteral("宛先一覧表");
    if (labelMode)
        return prefix + QStringLiteral("ラベルシート");
    return prefix + paperName(sizeNumber, store);
}

QString positionTitle(int formKind, int sizeNumber, const platform::Registry& store)
{
    const QString prefix = QStringLiteral("印刷位置調節 - ");
    if (formKind == 1)
        return prefix + QStringLiteral("のし袋・のし紙");
    if (formKind == 2)
        return prefix + QStringLiteral("郵便振替用紙");
    return prefix + paperName(sizeNumber, store);
}

QString offsetText(int quarters)
{
    const double mm = quarters * 0.25;
    // Odd quarters end in .25 or .75 and need two decimals; -3 % 2 is -1, so negative odd counts
    // take that branch too.
    return quarters % 2 != 0 ? QString::asprintf("%.2f", mm) : QString::asprintf("%.1f", mm);
}

namespace {

// The leading decimal digits as a number, saturated well above any limit.
qint64 leadingNumber(QStringView s, int* digits = nullptr)
{
    qint64 n = 0;
    int count = 0;
    for (const QChar c : s) {
        if (c < u'0' || c > u'9')
            break;
        // Capping at 1e9 keeps the multiply from overflowing on long digit runs; digits are still
        // counted.
        n = std::min<qint64>(n * 10 + (c.unicode() - u'0'), 1'000'000'000);
        ++count;
    }
    if (digits)
        *digits = count;
    return n;
}

} // namespace

TypedOffset parseOffset(const QString& typed)
{
    TypedOffset r;
    // The scan only sets the flag; the number is still read from the text.
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar c = typed[i];
        const bool digitOrDot = (c >= u'0' && c <= u'9') || c == u'.';
        if (!(digitOrDot || (i == 0 && c == u'-'))) {
            r.badCharacter = true;
            break;
        }
    }
    QStringView text(typed);
    const bool negative = text.startsWith(u'-');
    if (negative)
        text = text.mid(1);

    qint64 hundredths = 0;
    const qsizetype dot = text.indexOf(u'.');
    if (dot < 0) {
        hundredths = leadingNumber(text) * 100;
    } else {
        hundredths = leadingNumber(text.left(dot)) * 100;
        QStringView fraction = text.mid(dot + 1);
        if (fraction.size() > 2) {
            fraction = fraction.left(2);
            r.cut = true;
            // "0.125" keeps "0.12" as cutText and reads 12 hundredths, which is 0 quarters.
            r.cutText = (negative ? QStringLiteral("-") : QString()) + text.left(dot + 3).toString();
        }
        int digits = 0;
        const qint64 f = leadingNumber(fraction, &digits);
        hundredths += digits == 1 ? f * 10 : f;
    }
    // The sign is applied after dividing, so the fraction is dropped toward zero both ways.
    hundredths = std::min<qint64>(hundredths, kOffsetLimit * 25);
    const int quarters = int(hundredths / 25);
    r.quarters = negative ? -quarters : quarters;
    return r;
}

} // namespace morvik::calibration
