#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

namespace platform {

// Dialog units of a template font: one horizontal unit is a quarter of the
// font's average character width, one vertical unit an eighth of its
// character height. The average width is taken the way the dialog manager of
// the original platform takes it: the width of the 52 Latin letters over 26,
// plus one, halved (integer arithmetic).
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    DialogUnits(int baseX, int baseY) : baseX_(baseX), baseY_(baseY) {}

    // The templates' font: "MS UI Gothic" 9 pt, drawn by its IPA face.
    static QFont templateFont();
    // The dialog templates' font: "MS Shell Dlg" 8 pt, drawn by its IPA face.
    static QFont shellDlgFont();

    int baseX() const { return baseX_; }  // average character width, px
    int baseY() const { return baseY_; }  // character height, px

    int toPixelsX(int dlu) const;
    int toPixelsY(int dlu) const;
    QSize toPixels(QSize dlu) const;
    // Each edge is mapped on its own (left, top, right, bottom), so controls
    // that touch in units touch in pixels.
    QRect toPixels(const QRect& dlu) const;
    QRect toPixels(int x, int y, int cx, int cy) const { return toPixels(QRect(x, y, cx, cy)); }

private:
    int baseX_ = 6;
    int baseY_ = 12;
};

} // namespace platform
