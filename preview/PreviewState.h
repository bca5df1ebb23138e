#pragma once

// Everything the preview window holds, as plain data: its state flags, the
// form's face values, the page and its scale, the live block geometry, the
// drag state, and its own copies of the form's settings and of the print
// texts. The window (CDlgPreview) owns one and forwards its events to the
// plain functions of this folder; the screen renderers and the printer
// layouts read the geometry and the copies from here alone.
//
// Units: window pixels (x right, y down) unless a comment says otherwise;
// "hundredths" are hundredths of an inch; percents are whole percent of the
// page's own width or height (of the label cell in label mode).

#include "preview/BlockGeometry.h"
#include "preview/HitCode.h"
#include "preview/TransferPreviewValues.h"
#include "settings/LayoutValues.h"
#include "settings/LineAttributes.h"
#include "settings/SideNotePreset.h"
#include "settings/StampMarks.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <memory>

namespace platform {
class Picture;
}

namespace morvik {

// Which form's preview the window is.
enum class PreviewModeKind { Address = 0, Noshi = 1, Transfer = 2 };

// The drag of one block.
struct BlockDrag {
    int dragging = 0;     // 1 from the left press on the block to the release
    QPoint last;          // the limited pointer of the previous step
    QPoint step;          // latest limited pointer minus the one before
    // Taken at the press: pointer x − left edge, right edge − pointer x,
    // pointer y − top edge, bottom edge − pointer y.
    int grabLeft = 0;
    int grabRight = 0;
    int grabTop = 0;
    int grabBottom = 0;

    bool operator==(const BlockDrag&) const = default;
};

// One drag per draggable block; at most one is dragging at a time.
struct BlockDrags {
    BlockDrag address;
    BlockDrag sender;
    BlockDrag image;          // the image, or the noshi picture
    BlockDrag sideNote;
    BlockDrag date;
    BlockDrag barcode;
    BlockDrag senderPostcode;
    BlockDrag green;
    BlockDrag yellow;
    BlockDrag blue;
    BlockDrag red;

    bool operator==(const BlockDrags&) const = default;
};

// The polygons of the two frames where their drag began (drawn in silver
// while the drag lasts).
struct StartOutlines {
    Polygon address;
    Polygon sender;

    bool operator==(const StartOutlines&) const = default;
};

// The print texts as the preparers copy them into the preview.
struct PreviewAddresseeTexts {
    // Print texts of the addressee's lines.
    QString Yubin;
    QString Jusho1;
    QString Jusho2;
    QString Kaisha1;
    QString Kaisha2;
    QString Mibun;
    QString Namae;
    QString Renmei1;
    QString Renmei2;
    QString Renmei3;
    // Name and joint names 1 to 3 without their honorific, in UTF-16 code
    // units: the layouts split the print text there.
    std::array<int, 4> NameLength{};
    // The form's honorific fields as typed (name, joint names 1 to 3); the
    // small 行/宛 rule reads them.
    std::array<QString, 4> Honorifics;
    // The addressee's normalised postcode (the barcode needs 8 characters).
    QString PostcodeDigits;

    bool operator==(const PreviewAddresseeTexts&) const = default;
};

struct PreviewSenderTexts {
    QString Yubin;
    QString Jusho1;
    QString Jusho2;
    QString Kaisha1;
    QString Kaisha2;
    QString Mibun;
    QString Namae;    // may hold up to four names joined by "（連名）"
    QString Sonota1;
    QString Sonota2;
    QString DateText;

    bool operator==(const PreviewSenderTexts&) const = default;
};

struct PreviewTexts {
    PreviewAddresseeTexts A;
    PreviewSenderTexts S;
    QString BarcodeAddressPart;

    bool operator==(const PreviewTexts&) const = default;
};

// The form's settings as PushSettingsToPreview copies them. Each group is
// copied only while its side prints; the others keep what they held.
struct PreviewSettings {
    // common group (the side being edited)
    int YokoCenter = 0;          // "A YokoCenter" / "S YokoCenter"
    PictureOptions Picture;      // "Bitmap", "BitmapSize", "BitmapWidth", "BitmapHeight"

    // addressee group
    int AMibun = 0;
    int KeishoIkiSmall = 0;
    int AMojiMuki = 0;           // 0 vertical, 1 horizontal
    int AYubinIchi = 0;
    int AZipSmall = 0;
    int AYubinWakuLarge = 0;
    int AYubinWakuPrint = 0;
    FrameDesign AFrameDesign;
    int ASokutatsuPrint = 0;
    int ASokutatsuStamp = 0;
    int AYubinHagakiPrint = 0;
    int ABarcode = 0;
    int ABarcodeType = 0;
    int AWakiBanmen = 0;         // the side note prints
    SideNotePreset SideNote;
    int Shikirisen = 0;
    StampMarks Stamps;
    LineAttributes AddresseeLines;   // the current writing style's

    // sender group
    int SMojiMuki = 0;
    int SYubinIchi = 1;          // 0 boxes, 1 before the address, 2 written across
    int SZipSmall = 0;
    int SZipYokoStyle = 0;
    int SYubinWakuPrint = 0;
    int SZipLine = 0;
    FrameDesign SFrameDesign;
    int SDate = 0;
    int SDateSize = 16;          // hundredths
    QString SDateFont = QStringLiteral("ＭＳ ゴシック");
    int SDateCharSet = 128;
    int SDateColor = 0;          // 0x00BBGGRR
    LineAttributes SenderLines;

    // label group
    QString LabelPresetName;     // "LabelSetteiName"
    int LabelMojiMuki = 0;       // "Moji Muki": 0 vertical, 1 horizontal
    int LabelYokoCenter = 0;
    int LabelPrintMuki = 0;      // "Print Muki": 0 upright, 1 turned 90 degrees

    bool operator==(const PreviewSettings&) const = default;
};

// What the image renderer keeps from one redraw to the next.
struct PreviewImageMemo {
    // The picture at the size it was last drawn, and what it was made of
    // (the picture's QImage::cacheKey): a redraw at the same size draws it
    // without scaling the picture again.
    QImage scaled;
    qint64 scaledFrom = 0;
    // The label-sheet refusal last told: picture, size and cell. The notice
    // is due again only when one of them changes.
    qint64 refusedPicture = 0;
    QSize refusedSize;
    LabelCell refusedCell;
    bool refusalDue = false;   // decided while drawing, shown after it
};

// The preview's copy of one noshi frame's drawing attributes and lines, as
// the noshi form hands them over (its lines split from the frame's text).
// Lines past lineCount keep what an earlier, longer text left there: every
// reader takes the first lineCount lines only.
struct NoshiFrameCopy {
    static constexpr int kMaxLines = 20;

    QString face;
    int charSet = 0;             // Windows character set, 0…255
    int color = 0;               // 0x00BBGGRR
    int kotei = 0;               // 1 keeps the characters at 1:1
    int centering = 0;           // 1 keeps the frame centred across the page
    std::array<QString, kMaxLines> lines;
    int lineCount = 0;
    int longestLine = 0;         // UTF-16 code units

    bool operator==(const NoshiFrameCopy&) const = default;
};

struct PreviewState {
    // ---- window and state -------------------------------------------------
    int FirstDrawPending = 0;    // 1 until the first redraw has loaded the blocks
    int ShiftHeld = 0;
    int LeftButtonDown = 0;      // 1 while the left button is held in the window
    int DataFileCreated = 0;     // "File Sakusei Keiken" when the window was made
    int FormEdited = 0;
    int GuidesShown = 0;         // 1 after a left press, 0 after a right press
    int FramesHidden = 0;        // noshi form: 1 after a right press
    int HitCode = hit::Nothing;  // block and handle last found under the pointer
    BlockDrags DragState;
    StartOutlines StartOutline;
    int SavedByTurn = 0;         // the turn stored everything; closing stores nothing more
    int PreviewTurned = 0;       // Common "PreviewYoko" when the window opened

    // Face values: the addressee's while the addressee side is shown (alone
    // or with the sender), the sender's while the sender is shown alone.
    int UpsideDown = 0;          // the 180-degree option
    int EnvelopeOrientation = 0; // 0 upright, 1 landscape 〒 right, 2 landscape 〒 left
    int International = 0;

    int PreviewMode = 0;         // PreviewModeKind
    int Side = 0;                // "SwitchNumber": 0 addressee, 1 sender
    int BothSides = 0;           // "ASDojiPrint"
    int EnvelopeSize = 0;        // "FutoSize"; 10, 11 postcards, 19 and up free sizes
    int EnvelopeWidthMm = 120;   // "FutoHaba" of that size, millimetres (size 0 is 120 mm wide)
    int LabelMode = 0;           // Common "Label"
    int LabelIndex = 0;          // Label "SetteiIndex"
    int LabelBarcodeFits = 0;    // the label cell is large enough for a barcode
    QString LayoutSection;
    int LayoutType = 0;

    // ---- scale and page ---------------------------------------------------
    int PageWidthPx = 0;         // the page in its own (unturned) orientation
    int PageHeightPx = 0;
    double Zoom = 1.0;           // at most 1
    double BaseScale = 1.0;      // main window height / 603
    double PreviewScale = 1.0;   // Zoom × BaseScale: pixels per hundredth
    QRect ClientRect;
    int CaptionBandPx = 0;       // int(BaseScale × 48 + 0.7): band above a turned page or label cell

    // ---- block geometry ---------------------------------------------------
    FramePercents AddressFrame;
    FramePercents SenderFrame;
    Polygon AddressPolygon;
    Polygon SenderPolygon;
    Polygon ImagePolygon;        // written by the image renderer
    Polygon BarcodePolygon;      // written by the barcode renderer
    Polygon SenderPostcodePolygon;
    // Noshi frames, green, yellow, blue, red.
    std::array<FramePercents, 4> NoshiFrame{};
    std::array<Polygon, 4> NoshiPolygon{};
    // The noshi form's frame copies (green, yellow, blue, red) and its
    // "RendoLeft": the blue frame follows the green one. The noshi picture
    // uses the image members below and Settings.Picture (on, size given,
    // width and height in mm).
    std::array<NoshiFrameCopy, 4> NoshiCopy{};
    int NoshiRendoLeft = 0;

    QPoint ImagePosition;        // top-left, page pixels of the page's own orientation
    QPoint SideNoteCentre;       // window pixels; page pixels when turned
    QPoint DateCentre;           // window pixels; page pixels when turned
    QPoint BarcodeCentre;        // window pixels
    int BarcodeYoko = 0;         // 0 bars run along the page's height, 1 across it
    SenderPostcodeValues SenderPostcodeBox;

    EdgeBox SideNoteBox;
    TextExtent SideNoteExtent;   // measured at the last composition
    EdgeBox DateBox;
    int DateTextUnits = 0;       // date length in half-width units (first 32 characters)

    LabelCell PreviewLabelCell;

    // ---- the print image ---------------------------------------------------
    // The picture the form loaded, shared with the form; null when none is
    // loaded (a failed load clears both holders).
    std::shared_ptr<const platform::Picture> LoadedPicture;
    QSize ImageSize;             // the picture's size on the preview, pixels
    PreviewImageMemo ImageMemo;

    // ---- copies of the form's settings and print texts --------------------
    PreviewSettings Settings;
    PreviewTexts Texts;

    // ---- the transfer form (mode 2) ----------------------------------------
    // The A frame (message column) and S frame (requester block) are the
    // address and sender frames above.
    TransferPreviewCopies TransferCopies;
    TransferDerivedValues TransferDerived;
};

} // namespace morvik
