#pragma once

class QWidget;

namespace morvik {

// Preview pixels per hundredth of an inch before any zoom: the main window's
// outer height divided by 603, and 1 when the height is not known (0 or
// less), so that nothing later divides by a zero scale.
double previewBaseScale(int outerHeight);

// The same for `mainWindow` (null: not known), from its outer height as
// platform::designOuterWindowRect gives it, so that every form's preview gets
// the same scale whether the window manager has framed the main window yet or
// not, and whether or not the main window was made smaller to fit a small
// screen. The address, noshi and transfer forms all take their scale here.
double previewBaseScale(const QWidget* mainWindow);

} // namespace morvik
