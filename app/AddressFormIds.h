#pragma once

// Control ids of the address form (template 1001). The numbers are kept as the
// program has always used them: other windows and the ribbon refer to some of
// them, and the settings files of older versions never store them.

namespace morvik::AddressFormIds {

// Bound controls, in template order.
inline constexpr int SwitchAddressee = 51111;   // radio "宛先(&A)", first of the mode group
inline constexpr int SwitchSender = 52111;      // radio "差出人(&B)"
inline constexpr int BothSides = 14111;         // check "宛先と差出人同時印刷(&C)"
inline constexpr int SizeList = 16151;          // drop-down list "封筒サイズ"
inline constexpr int Width = 21193;             // "幅"
inline constexpr int WidthSpin = 55461;
inline constexpr int Length = 21194;            // "長さ"
inline constexpr int LengthSpin = 55462;
inline constexpr int UpSideDown = 14383;        // check "180度回転印刷(&O)"
inline constexpr int Flap = 21191;              // "蓋のりしろ寸法(&G)"
inline constexpr int FlapSpin = 55451;
inline constexpr int LabelCount = 21289;
inline constexpr int LabelCountSpin = 55661;
inline constexpr int LabelStart = 21290;
inline constexpr int LabelStartSpin = 55662;
inline constexpr int FilePath = 21161;          // read-only "ファイルパス"
inline constexpr int Page = 21371;              // "ページ番号(&P)"
inline constexpr int PageSpin = 55811;
inline constexpr int NewEntry = 14343;          // check "新規入力(&N)"
inline constexpr int Torokumei = 16271;         // combo with edit "登録名"
inline constexpr int Yubin = 21490;
inline constexpr int Jusho1 = 21241;
inline constexpr int Jusho2 = 21242;
inline constexpr int Kaisha1 = 21271;
inline constexpr int Kaisha2 = 21272;
inline constexpr int Mibun = 21334;
inline constexpr int MibunAbove = 51553;        // radio "名前の上(&U)"
inline constexpr int MibunRight = 51554;        // radio "名前の右(&M)"
inline constexpr int Namae = 21348;
inline constexpr int Keisho = 16190;
inline constexpr int Renmei1 = 21394;
inline constexpr int Keisho1 = 16191;
inline constexpr int Renmei2 = 21395;
inline constexpr int Keisho2 = 16192;
inline constexpr int Renmei3 = 21396;
inline constexpr int Keisho3 = 16193;
inline constexpr int KeishoIkiSmall = 14231;    // check "「行」「宛」を小さく記す(&S)"
inline constexpr int Bikou1 = 21121;
inline constexpr int Bikou2 = 21122;
inline constexpr int Sonota1 = 21431;
inline constexpr int Sonota2 = 21432;
inline constexpr int Sashidashibi = 21141;

// Buttons and labels without a bound value.
inline constexpr int PagePrevious = 12312;      // "<<"
inline constexpr int PageNext = 12311;          // ">>"
inline constexpr int LabelSizeGroup = 56215;    // "封筒サイズ"
inline constexpr int LabelWidth = 56211;        // "幅"
inline constexpr int LabelWidthUnit = 56212;    // "mm"
inline constexpr int LabelLength = 56213;       // "長さ"
inline constexpr int LabelLengthUnit = 56214;   // "mm"
inline constexpr int LabelFlap = 56202;         // "蓋のりしろ寸法(&G)"
inline constexpr int LabelFlapUnit = 56203;     // "mm"
inline constexpr int LabelSheetFirst = 56261;   // 56261 … 56266: the label-sheet captions
inline constexpr int LabelSheetLast = 56266;
inline constexpr int LabelUnicode = 56321;      // "UNICODE ", painted red
inline constexpr int LabelPage = 56281;         // "ページ番号(&P)" / "データ番号(&P)"
inline constexpr int LabelMibunRow = 56271;     // "→ 縦書き時の位置"
inline constexpr int LabelFilePath = 56277;     // "ファイルパス"
inline constexpr int LabelRecordFirst = 56253;  // 56253 … 56256: record-row captions
inline constexpr int LabelRecordLast = 56256;
inline constexpr int LabelRenmei1 = 56293;
inline constexpr int LabelRenmei2 = 56294;
inline constexpr int LabelRenmei3 = 56295;
inline constexpr int LabelBikou1 = 56151;
inline constexpr int LabelBikou2 = 56152;
inline constexpr int LabelSonota1 = 56305;
inline constexpr int LabelSonota2 = 56306;
inline constexpr int LabelSashidashibi = 56181;

// Timers of the form.
inline constexpr int PostcodeAgeTimer = 1;
inline constexpr int RefreshTimer = 2;
inline constexpr int PostcodeAgeDelayMs = 1200;
inline constexpr int RefreshDelayMs = 500;

} // namespace morvik::AddressFormIds
