#pragma once

namespace platform {

// Morvik speaks Japanese whatever locale the desktop runs in: Qt's own
// dialogs and formats (file sizes, dates and type names in the file dialog,
// month names, numbers) follow the Japanese locale, as the program's own
// texts do.
//
// Call it first thing in main, before the QApplication is made: Qt reads the
// system locale from the environment once, on first use. The environment is
// put back straight after, so the C library (set up by the QApplication) and
// the programs Morvik starts keep the user's own settings.
void useJapaneseLocale();

} // namespace platform
