/*
 * Every declaration here has a null section, so it is read and written only with a section passed
 * at each call. LayoutValues holds one field per declaration with the same default, and
 * LayoutValues::load and store move values between the two. Names starting "A " or "S " come in
 * addressee and sender pairs, and their frame and picture values are grouped into FrameDesign and
 * PictureOptions. The window values are the exception: their fallbacks are supplied at load time
 * through LayoutValueDefaults.
 */
#pragma once

// The values of one envelope or postcard layout section other than the line
// attributes and the preview's block positions, declared once with the
// defaults of the envelope loader, and a plain struct the form loads them
// into. Label preset sections and the noshi and transfer sections share the
// window and printer values; each reader takes the declarations it needs.

#include "platform/registry/Registry.h"
#include "settings/IntSetting.h"
#include "settings/TextSetting.h"

#include <QString>

namespace morvik {

namespace layout {

// Windows and printer ("Window Left", "Window Top" and "Right Side Preview"
// default to the Common values of the same names: see LayoutValueDefaults).
inline constexpr IntSetting WindowLeft{nullptr, "Window Left", 0};
// The quoted strings are the stored value names, spaces included. Changing one makes existing
// sections read that value as its default.
inline constexpr IntSetting WindowTop{nullptr, "Window Top", 0};
// The four preview positions default to -1, as do their LayoutValues members.
inline constexpr IntSetting PreviewLeft{nullptr, "PreviewLeft", -1};
inline constexpr IntSetting PreviewTop{nullptr, "PreviewTop", -1};
inline constexpr IntSetting PreviewYokoLeft{nullptr, "PreviewYokoLeft", -1};
inline constexpr IntSetting PreviewYokoTop{nullptr, "PreviewYokoTop", -1};
inline constexpr IntSetting RightSidePreview{nullptr, "Right Side Preview", 0};
// These three share their names and defaults with the Label section's globals of the same names,
// but they are read from the layout section.
inline constexpr IntSetting PrinterMarginAutoGet{nullptr, "PrinterMarginAutoGet", 1};
inline constexpr IntSetting PrinterMarginLeft{nullptr, "PrinterMarginLeft", 0};
inline constexpr IntSetting PrinterMarginTop{nullptr, "PrinterMarginTop", 0};
inline constexpr IntSetting PositionAdjustYoko{nullptr, "PositionAdjustYoko", 0};
inline constexpr IntSetting PositionAdjustTate{nullptr, "PositionAdjustTate", 0};

// The envelope as a whole.
inline constexpr IntSetting ASDojiPrint{nullptr, "ASDojiPrint", 0};
inline constexpr IntSetting Futa{nullptr, "Futa", 0};
inline constexpr IntSetting Shikirisen{nullptr, "Shikirisen", 0};
inline constexpr IntSetting AUpSideDown{nullptr, "A UpSideDown", 0};
inline constexpr IntSetting SUpSideDown{nullptr, "S UpSideDown", 0};
inline constexpr IntSetting AMibun{nullptr, "A Mibun", 0};

// Block format of each side.
inline constexpr IntSetting AFutoMuki{nullptr, "A FutoMuki", 0};
inline constexpr IntSetting SFutoMuki{nullptr, "S FutoMuki", 0};
inline constexpr IntSetting AMojiMuki{nullptr, "A MojiMuki", 0};
inline constexpr IntSetting SMojiMuki{nullptr, "S MojiMuki", 0};
inline constexpr IntSetting AYokoCenter{nullptr, "A YokoCenter", 0};
inline constexpr IntSetting SYokoCenter{nullptr, "S YokoCenter", 0};
inline constexpr IntSetting AYubinIchi{nullptr, "A YubinIchi", 0};
// The only block-format value defaulting to 1; the sYubinIchi member starts at 1 to match.
inline constexpr IntSetting SYubinIchi{nullptr, "S YubinIchi", 1};
inline constexpr IntSetting AZipSmall{nullptr, "A ZipSmall", 0};
inline constexpr IntSetting SZipSmall{nullptr, "S ZipSmall", 0};
inline constexpr IntSetting SZipYokoStyle{nullptr, "S ZipYokoStyle", 0};
inline constexpr IntSetting AYubinWakuLarge{nullptr, "A YubinWakuLarge", 0};
inline constexpr IntSetting AYubinWakuPrint{nullptr, "A YubinWakuPrint", 0};
inline constexpr IntSetting SYubinWakuPrint{nullptr, "S YubinWakuPrint", 0};
inline constexpr IntSetting SZipLine{nullptr, "S ZipLine", 0};
inline constexpr IntSetting AKokusai{nullptr, "A Kokusai", 0};
inline constexpr IntSetting SKokusai{nullptr, "S Kokusai", 0};
inline constexpr IntSetting ASokutatsuPrint{nullptr, "A SokutatsuPrint", 0};
inline constexpr IntSetting ASokutatsuStamp{nullptr, "A SokutatsuStamp", 0};
inline constexpr IntSetting AYubinHagakiPrint{nullptr, "A YubinHagakiPrint", 0};

// Postcode frame design of each side.
inline constexpr IntSetting AYubinwakuShape{nullptr, "A YubinwakuShape", 0};
inline constexpr IntSetting SYubinwakuShape{nullptr, "S YubinwakuShape", 0};
inline constexpr IntSetting AYubinwakuColor{nullptr, "A YubinwakuColor", 0};
inline constexpr IntSetting SYubinwakuColor{nullptr, "S YubinwakuColor", 0};
// In FrameDesign's 0x00BBGGRR form, 255 is 0x0000FF, full red; the 16777215 below is 0xFFFFFF,
// white.
inline constexpr IntSetting AYubinwakuIro{nullptr, "A YubinwakuIro", 255};
inline constexpr IntSetting SYubinwakuIro{nullptr, "S YubinwakuIro", 255};
inline constexpr IntSetting AYubinwakuBG{nullptr, "A YubinwakuBG", 16777215};
inline constexpr IntSetting SYubinwakuBG{nullptr, "S YubinwakuBG", 16777215};
inline constexpr IntSetting AYubinwakuNuritsubushi{nullptr, "A YubinwakuNuritsubushi", 0};
inline constexpr IntSetting SYubinwakuNuritsubushi{nullptr, "S YubinwakuNuritsubushi", 0};
inline constexpr IntSetting AYubinwakuWakunashi{nullptr, "A YubinwakuWakunashi", 0};
inline constexpr IntSetting SYubinwakuWakunashi{nullptr, "S YubinwakuWakunashi", 0};
// Declared with the frame design but kept as a plain LayoutValues member. When it is 1, the sender
// prints with the addressee's frame.
inline constexpr IntSetting ASashidasOnaji{nullptr, "A SashidasOnaji", 0};

// Print options.
inline constexpr IntSetting AWaki{nullptr, "A Waki", 0};
inline constexpr IntSetting AWakiIndex{nullptr, "A WakiIndex", 0};
inline constexpr IntSetting AWakiBanmen{nullptr, "A Waki Banmen", 0};
inline constexpr IntSetting ABarcode{nullptr, "A Barcode", 0};
inline constexpr IntSetting ABarcodeType{nullptr, "A BarcodeType", 0};
// ABitmap through SBitmapHeight feed the two PictureOptions; width and height default to 30 and
// 20, as in that struct.
inline constexpr IntSetting ABitmap{nullptr, "A Bitmap", 0};
inline constexpr IntSetting SBitmap{nullptr, "S Bitmap", 0};
inline constexpr TextSetting ABitmapFile{nullptr, "A BitmapFile", u""};
inline constexpr TextSetting SBitmapFile{nullptr, "S BitmapFile", u""};
inline constexpr IntSetting ABitmapSize{nullptr, "A BitmapSize", 0};
inline constexpr IntSetting SBitmapSize{nullptr, "S BitmapSize", 0};
inline constexpr IntSetting ABitmapWidth{nullptr, "A BitmapWidth", 30};
inline constexpr IntSetting SBitmapWidth{nullptr, "S BitmapWidth", 30};
inline constexpr IntSetting ABitmapHeight{nullptr, "A BitmapHeight", 20};
inline constexpr IntSetting SBitmapHeight{nullptr, "S BitmapHeight", 20};
inline constexpr IntSetting SDate{nullptr, "S Date", 0};
inline constexpr TextSetting SDateMoji{nullptr, "S DateMoji", u""};
inline constexpr IntSetting SDateType{nullptr, "S DateType", 0};
inline constexpr IntSetting SDateTypeNen{nullptr, "S DateTypeNen", 0};
inline constexpr IntSetting SDateSize{nullptr, "S DateSize", 16};
inline constexpr IntSetting SDateCharSet{nullptr, "S DateCharSet", 128};
// The full-width face name matches the sDateFont initialiser and the line attributes' default
// face.
inline constexpr TextSetting SDateFont{nullptr, "S DateFont", u"ＭＳ ゴシック"};
inline constexpr IntSetting SDateColor{nullptr, "S DateColor", 0};

} // namespace layout

// One side's postcode frame design, filled field by field through kFrameFields; the defaulted ==
// compares all six fields.
struct FrameDesign {
    int shape = 0;
    int colorChoice = 0;
    int color = 255;            // 0x00BBGGRR
    int background = 16777215;  // 0x00BBGGRR
    int fill = 0;
    int noFrame = 0;
    bool operator==(const FrameDesign&) const = default;
};

// One side's picture; the field order matters to the braced initialiser in loadPicture.
struct PictureOptions {
    int on = 0;
    QString file;
    int givenSize = 0;
    int widthMm = 30;
    int heightMm = 20;
    bool operator==(const PictureOptions&) const = default;
};

// The defaults that come from the Common section.
struct LayoutValueDefaults {
    // Each field is the fallback for the layout value of the same name when the section lacks it.
    int windowLeft = 0;
    int windowTop = 0;
    int rightSidePreview = 0;
    // Common "Window Left"/"Window Top" read with the defaults the caller
    // computes, and Common "Right Side Preview".
    static LayoutValueDefaults fromCommon(int computedLeft, int computedTop,
                                          const platform::Registry& r = platform::Registry::app());
};

// Member initialisers repeat the declarations' defaults, so an entry missing from a section loads
// the value a default-constructed LayoutValues already holds. windowLeft, windowTop and
// rightSidePreview match only when the LayoutValueDefaults are all zero.
struct LayoutValues {
    // windows and printer
    int windowLeft = 0;
    int windowTop = 0;
    int previewLeft = -1;
    int previewTop = -1;
    int previewYokoLeft = -1;
    int previewYokoTop = -1;
    int rightSidePreview = 0;
    int printerMarginAutoGet = 1;
    int printerMarginLeft = 0;
    int printerMarginTop = 0;
    int positionAdjustYoko = 0;
    int positionAdjustTate = 0;
    // the envelope
    int asDojiPrint = 0;
    int futa = 0;
    int shikirisen = 0;
    int aUpSideDown = 0;
    int sUpSideDown = 0;
    int aMibun = 0;
    // block format
    int aFutoMuki = 0;
    int sFutoMuki = 0;
    int aMojiMuki = 0;
    int sMojiMuki = 0;
    int aYokoCenter = 0;
    int sYokoCenter = 0;
    int aYubinIchi = 0;
    int sYubinIchi = 1;
    int aZipSmall = 0;
    int sZipSmall = 0;
    int sZipYokoStyle = 0;
    int aYubinWakuLarge = 0;
    int aYubinWakuPrint = 0;
    int sYubinWakuPrint = 0;
    int sZipLine = 0;
    int aKokusai = 0;
    int sKokusai = 0;
    int aSokutatsuPrint = 0;
    int aSokutatsuStamp = 0;
    int aYubinHagakiPrint = 0;
    // frame design
    FrameDesign aFrame;
    FrameDesign sFrame;
    // In senderFrameInUse only the value 1 selects the addressee's frame; 0, 2 or any other value
    // keeps sFrame.
    int aSashidasOnaji = 0;
    // print options
    int aWaki = 0;
    int aWakiIndex = 0;
    int aWakiBanmen = 0;
    int aBarcode = 0;
    int aBarcodeType = 0;
    PictureOptions aPicture;
    PictureOptions sPicture;
    int sDate = 0;
    QString sDateMoji;
    int sDateType = 0;
    int sDateTypeNen = 0;
    int sDateSize = 16;
    int sDateCharSet = 128;
    QString sDateFont = QStringLiteral("ＭＳ ゴシック");
    int sDateColor = 0;

    // The sender's frame design as it prints: the addressee's when
    // "A SashidasOnaji" is 1.
    const FrameDesign& senderFrameInUse() const { return aSashidasOnaji == 1 ? aFrame : sFrame; }

    // Compares every field, including the nested frames, the pictures and the text values, so two
    // values are equal only when store would write identical data.
    bool operator==(const LayoutValues&) const = default;

    // Reads every value, taking the window values' fallbacks from defaults and the rest from the
    // declarations.
    static LayoutValues load(const QString& section, const LayoutValueDefaults& defaults,
                             const platform::Registry& r = platform::Registry::app());
    // Writes every value above to `section`.
    void store(const QString& section, platform::Registry& r = platform::Registry::app()) const;
};

} // namespace morvik
