#pragma once

#include <QProxyStyle>

class QGroupBox;

namespace platform {

// Group boxes drawn as dialog templates lay them out: the frame is the
// control's own rectangle, its top line runs through the middle of the
// caption, and the caption sits on that line a little in from the left
// corner. (Fusion puts the caption above the frame, so a box sized for a
// template loses its top line into the first control inside it, or shrinks
// to a bar under a single row of controls.) The other parts of the
// application's style are left as they are.
class TemplateGroupBoxStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Gives `box` this drawing. The style is made on first use and lives as
    // long as the application.
    static void apply(QGroupBox* box);

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;

private:
    explicit TemplateGroupBoxStyle(QStyle* base);
};

} // namespace platform
