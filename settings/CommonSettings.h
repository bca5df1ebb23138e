/*
 * Declares each Common value once as a constexpr setting that carries its section, value name and
 * default, so every reader of a value gets the same default instead of repeating it.
 */
#pragma once

// The values of the "Common" section, each declared once with the default the
// program reads it with. "Window Left" and "Window Top" have no default of
// their own: every reader passes the one it computes (readOr).

#include "settings/IntSetting.h"
#include "settings/TextSetting.h"

namespace morvik::common {

// One shared section name: every setting below points at it, so renaming the section here moves
// them all.
inline constexpr char kSection[] = "Common";

// inline constexpr gives one definition across every translation unit that includes this header,
// so each file sees the same object.
inline constexpr IntSetting Version{kSection, "Version", 0};
inline constexpr IntSetting Version2{kSection, "Version2", 0};
inline constexpr IntSetting Version3{kSection, "Version3", 0};
// The default 1 is the low end of the 1-to-3 range that CheckedSettings::viewNumber enforces; that
// reader falls back to this default for any stored value outside the range.
inline constexpr IntSetting ViewNumber{kSection, "View Number", 1};
inline constexpr TextSetting DblClickedFilePath{kSection, "DblClickedFilePath", u""};
inline constexpr IntSetting SwitchNumber{kSection, "SwitchNumber", 0};
inline constexpr IntSetting Label{kSection, "Label", 0};
// The default 0 is also what CheckedSettings::clampFutoSize returns for a stored size past the
// fixed and registered free sizes.
inline constexpr IntSetting FutoSize{kSection, "FutoSize", 0};
// When nothing is stored, this text is what LayoutSection::freeSizeCount receives, so it decides
// how many free sizes count as registered.
inline constexpr TextSetting FreeSizeOrder{kSection, "FreeSizeOrder", u"!"};
// commonWindowPlace does not use the 0 defaults of Window Left and Window Top: it reads Left with
// stored() and Top with readOr, passing the primary work-area top.
inline constexpr IntSetting WindowLeft{kSection, "Window Left", 0};
inline constexpr IntSetting WindowTop{kSection, "Window Top", 0};
inline constexpr IntSetting PreviewYoko{kSection, "PreviewYoko", 0};
inline constexpr IntSetting RightSidePreview{kSection, "Right Side Preview", 0};
inline constexpr IntSetting Unicode{kSection, "Unicode", 0};
// These flags, like the other 1-defaults here, read as 1 when nothing is stored, unlike most
// values in this section.
inline constexpr IntSetting FileBackup{kSection, "FileBackup", 1};
inline constexpr IntSetting DirtyWarning{kSection, "DirtyWarning", 1};
inline constexpr IntSetting TsuikaMessage{kSection, "TsuikaMessage", 1};
inline constexpr IntSetting UwagakiMessage{kSection, "UwagakiMessage", 1};
inline constexpr IntSetting SakujoMessage{kSection, "SakujoMessage", 1};
inline constexpr IntSetting TsuikaGoShinki{kSection, "TsuikaGoShinki", 0};
inline constexpr IntSetting TorokumeiTensha{kSection, "TorokumeiTensha", 1};
inline constexpr IntSetting ATorokumeiTensha{kSection, "A TorokumeiTensha", 6};
inline constexpr IntSetting STorokumeiTensha{kSection, "S TorokumeiTensha", 6};
inline constexpr IntSetting SosaOptionShinki{kSection, "SosaOptionShinki", 0};
inline constexpr IntSetting ZeroZipMessage{kSection, "ZeroZipMessage", 0};
inline constexpr IntSetting BmpMessage{kSection, "BmpMessage", 0};
inline constexpr IntSetting BmpNoshiMessage{kSection, "BmpNoshiMessage", 0};
inline constexpr IntSetting UkebaraiMessage{kSection, "UkebaraiMessage", 0};
inline constexpr IntSetting FileSakuseiKeiken{kSection, "File Sakusei Keiken", 0};
inline constexpr IntSetting IkkenPrint{kSection, "Ikken Print", 1};
inline constexpr IntSetting KeishoIkiSmall{kSection, "Keisho Iki Small", 0};
inline constexpr IntSetting PrinterMarginAutoGetList{kSection, "PrinterMarginAutoGetList", 1};
inline constexpr IntSetting PrinterMarginLeftList{kSection, "PrinterMarginLeftList", 0};
inline constexpr IntSetting PrinterMarginTopList{kSection, "PrinterMarginTopList", 0};
inline constexpr IntSetting PrinterPaperSize{kSection, "PrinterPaperSize", 0};
inline constexpr IntSetting ZipFile{kSection, "Zip File", 0};
inline constexpr IntSetting ZipSearchSilent{kSection, "ZipSearch Silent", 0};
inline constexpr IntSetting TodofukenCut{kSection, "Todofuken Cut", 0};
inline constexpr IntSetting TodofukenTokyoKuNoCut{kSection, "Todofuken TokyoKu NoCut", 0};
inline constexpr IntSetting TodofukenGunNoCut{kSection, "Todofuken Gun NoCut", 0};
inline constexpr IntSetting AListPrintPageYoshiMuki{kSection, "A ListPrintPageYoshiMuki", 0};
inline constexpr IntSetting AListPrintPageBikou1{kSection, "A ListPrintPageBikou1", 0};
inline constexpr IntSetting AListPrintPageBikou2{kSection, "A ListPrintPageBikou2", 0};

} // namespace morvik::common
