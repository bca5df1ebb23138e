/*
 * Builds the ribbon's Qt style sheet by filling numbered placeholders with this style's colours,
 * written as #rrggbb text. Rules select widgets by class, by object names such as ribbonTabRow and
 * ribbonPanel, and by the dynamic properties ribbonMenu and ribbonTight. A colour therefore
 * reaches a widget only when that widget carries the matching name or property.
 */
#include "platform/ui/VisualStyle.h"

namespace platform {

QString VisualStyle::styleSheet() const
{
    // HexRgb drops the alpha channel, so a translucent colour is written as opaque.
    const auto c = [](const QColor& col) { return col.name(QColor::HexRgb); };
    // Multi-argument arg() fills the lowest-numbered placeholders that remain. The first call
    // fills %1 to %9 and the second fills %10 to %13. Placeholders that appear several times, such
    // as %2 and %6, get the same value everywhere. windows7Look sets the application button's
    // corner radius to 2 instead of 20. An invalid tabText falls back to the text colour.
    return QStringLiteral(
               "platform--Ribbon { background: %1; color: %2; }"
               "QWidget#ribbonTabRow { background: %3; }"
               "QWidget#ribbonPanelArea { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
               " stop:0 %4, stop:1 %5); border-top: 1px solid %6; border-bottom: 1px solid %6; }"
               "QFrame#ribbonPanel { border: 1px solid %6; border-radius: 3px; background: transparent; }"
               "QLabel#ribbonPanelCaption { background: %7; color: %2; }"
               "QToolButton { color: %2; border: 1px solid transparent; border-radius: 2px;"
               " padding: 1px; background: transparent; }"
               "QToolButton:hover { background: %8; border-color: %6; }"
               // The menu arrow gets a place of its own beside the caption
               // instead of being drawn over its last character.
               "QToolButton[ribbonMenu=\"true\"] { padding-right: 11px; }"
               "QToolButton:pressed, QToolButton:checked { background: %9; border-color: %6; }"
               "QWidget#ribbonTabRow QToolButton { color: %13; }"
               "QToolButton#ribbonTab { padding: 2px 10px; border: 1px solid transparent;"
               " color: %13; }"
               "QToolButton#ribbonTab[ribbonTight=\"true\"] { padding: 2px 3px; }"
               "QToolButton#ribbonTab:checked { background: %10; border-color: %6;"
               " border-bottom-color: %10; color: %2; }"
               "QToolButton#ribbonAppButton { background: %11; color: white; border-radius: %12px; }"
               "QCheckBox { color: %2; }"
               // A command nobody handles must look it: the colours above
               // would otherwise draw disabled captions like live ones.
               "QToolButton:disabled, QCheckBox:disabled,"
               " QWidget#ribbonTabRow QToolButton:disabled { color: #8d8d8d; }"
               "QLabel#ribbonKeyTip { background: #fffbe6; color: black; border: 1px solid #707070;"
               " padding: 0px 2px; }")
        .arg(c(window), c(text), c(tabRow), c(panelTop), c(panelBottom), c(panelBorder),
             c(panelCaption), c(hover), c(pressed))
        .arg(c(tabActive), c(applicationButton),
             windows7Look ? QStringLiteral("2") : QStringLiteral("20"),
             c(tabText.isValid() ? tabText : text));
}

} // namespace platform
