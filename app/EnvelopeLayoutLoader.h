#pragma once

// Reads the layout of the current envelope or postcard size for the address
// form: the size and its section, the size list, the window position, every
// value of the size section with its default, the shared form slots of the
// side being edited (the addressee's values win while both sides print on one
// envelope), the line attributes of the styles in force and the data files of
// both sides. It only reads: nothing is written back.
//
// Stored values that would leave the form unusable read as their defaults: a
// size past the registered free sizes, a damaged "FreeSizeOrder", a flap
// outside 0–300 mm, a free width or length outside its range, a page below 1.

#include "platform/ui/ScreenAreas.h"
#include "platform/ui/StoredWindowPlace.h"
#include "settings/LayoutValues.h"
#include "settings/LineAttributes.h"
#include "settings/SideNotePreset.h"
#include "settings/StampMarks.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace platform {
class Registry;
}

namespace morvik {

// What the form accepts for an envelope, in millimetres: a free size at least
// 90 wide and 140 long and at most 999 either way, a flap of 0 to 300.
namespace EnvelopeLimits {
inline constexpr int MinFreeWidth = 90;
inline constexpr int MinFreeLength = 140;
inline constexpr int MaxFreeDimension = 999;
inline constexpr int MaxFlap = 300;
} // namespace EnvelopeLimits

struct EnvelopeLayout {
    // size
    int sizeNumber = 0;
    QString freeSizeOrder = QStringLiteral("!");
    QString section = QStringLiteral("SizeCho3");
    int widthMm = 120;
    int lengthMm = 235;
    bool freeSize = false;
    bool postcard = false;
    QStringList sizeCaptions;  // 19 standard, the free sizes, "自由サイズ登録"

    platform::WindowPlace window; // the main window's place
    int previewTurned = 0;        // Common "PreviewYoko"

    LayoutValues values;          // every value of the section as stored
    // Read when the addressee side prints (addressee mode, or both sides).
    bool sideNotePrints = false;  // "A Waki" on and the preset has a text
    SideNotePreset sideNote;
    StampMarks stamps;

    // The form's slots, filled for the side being edited.
    int futa = 0;                 // 0 for the postcards
    int orientation = 0;
    int centring = 0;
    int international = 0;
    int upsideDown = 0;
    PictureOptions picture;
    int aMojiMuki = 0;
    int sMojiMuki = 0;
    FrameDesign senderFrame;
    int mibun = 0;
    int ikkenPrint = 1;           // Common "Ikken Print" (addressee mode)
    int printerMarginLeftList = 0;
    int printerMarginTopList = 0;
    int printerMarginAutoGetList = 1;

    bool addresseeAttributesLoaded = false;
    bool senderAttributesLoaded = false;
    LineAttributes addresseeAttributes;
    LineAttributes senderAttributes;

    // data files
    QString addressPath;
    int addressPage = 1;
    QString senderPath;
    int senderPage = 1;
};

class EnvelopeLayoutLoader {
public:
    struct Input {
        int mode = 0;                // 0 addressee, 1 sender
        // The desktop's screens, the primary first; none: one 1024 x 768
        // screen at the origin.
        QList<platform::ScreenArea> screens;
        double baseScale = 1.0;
        QDate today = QDate::currentDate();
    };

    static EnvelopeLayout load(const platform::Registry& store, const Input& in);

    // The captions of the size list for an order text.
    static QStringList sizeCaptions(const platform::Registry& store, const QString& freeSizeOrder);
    // The section, width and length of a size, with out-of-range stored
    // dimensions read as the defaults (90 × 140).
    static void resolveSize(const platform::Registry& store, int sizeNumber, const QString& freeSizeOrder,
                            QString& section, int& widthMm, int& lengthMm);
    // The registered free-size order as stored, repaired when damaged.
    static QString readFreeSizeOrder(const platform::Registry& store);
};

} // namespace morvik
