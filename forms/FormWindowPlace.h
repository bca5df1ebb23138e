#pragma once

// Where a data form leaves the main window and its preview when it goes
// (form switch, settings export): the window's left and top edge and which
// side the preview stands on, both in "Common" and in the form's own section.

#include <QString>

class QWidget;

namespace platform {
class Registry;
}

namespace morvik {

// `main` or `preview` may be missing: a missing window counts as an empty
// rectangle, a missing preview as standing on the left.
void writeFormWindowPlace(platform::Registry& store, const QString& section, const QWidget* main,
                          const QWidget* preview);

} // namespace morvik
