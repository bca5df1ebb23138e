#pragma once

// The program's ribbon: every tab, panel and element with its command id,
// caption ("text\nkey tip"), images and tooltip, the application menu, the
// quick access toolbar and the tab-row elements, built into a RibbonModel.
// The frame builds it once (InitializeRibbon) and adapts the application
// menu and the "その他" menu when the form changes (AdjustRibbonForView).

#include <QString>

namespace platform {
class RibbonModel;
class StringTable;
}

namespace morvik {

class RibbonContent {
public:
    // Commands whose elements change after the ribbon is built.
    static constexpr int SaveAsAddress = 3264;   // the address form's save as
    static constexpr int SaveAsOther = 3265;     // the noshi and transfer forms'
    static constexpr int RecentFiles = 3400;
    static constexpr int RecentFileFirst = 3401;
    static constexpr int RecentFileLast = 3421;  // the delete item of a full list
    static constexpr int More = 3542;            // "その他"
    static constexpr int Associate = 3521;       // forms 2 and 3 only
    static constexpr int FindAddress = 3582;     // caption follows "Zip File"
    static constexpr int PaperSizeAuto = 3751;
    static constexpr int Help = 3111;
    static constexpr int About = 57664;
    static constexpr int Exit = 57665;
    static constexpr int StyleFirst = 205;
    static constexpr int StyleLast = 219;
    static constexpr int SaveAsPosition = 4;     // in the application menu

    // Builds the whole ribbon into an empty `model`. `form` (1 address, 2
    // noshi, 3 transfer) chooses the save-as button and whether "関連付け" is
    // in "その他"; `zipFile` (Common "Zip File") the caption of 3582.
    static void initialize(platform::RibbonModel& model, int form, int zipFile);

    // Puts the save-as button of `form` at position 4 of the application
    // menu and adds or removes "関連付け". Forms other than 1 to 3 change
    // nothing.
    static void adjustForView(platform::RibbonModel& model, int form);

    // The caption of 3582 for a "Zip File" value.
    static QString findAddressCaption(int zipFile);

    // The descriptions and tooltips of the commands.
    static platform::StringTable stringTable();
};

} // namespace morvik
