#pragma once

class QFileDialog;

namespace platform {

// The detail view of Qt's own file dialog sizes its size, type and date
// columns from fixed English samples ("128.88 GB", "mp3Folder"), which cut
// what it really shows ("332 バイト", a long type name), and leaves the date
// beyond the view's right edge. These make those columns follow what they
// show and give the name the rest, so every entry reads whole.

// Fits the columns of `dialog` (a dialog that draws itself, not a native one).
void fitFileDialogColumns(QFileDialog& dialog);

// Fits the columns of every file dialog of the program as it is shown, the
// ones the static QFileDialog helpers make included. Installed once.
void fitEveryFileDialogsColumns();

} // namespace platform
