#pragma once

// The paper of the noshi form: the size list (twelve named sizes, the free
// noshi sizes, then "自由サイズ登録"), where each size keeps its width and
// length in the settings, the feed orientations, and the paper a print job
// asks the printer for. Widths and lengths are whole millimetres.

#include <QChar>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace morvik {

// How the face is fed into the printer ("NoshiMuki").
enum class NoshiMuki { Tate = 0, Turned180 = 1, Right = 2, Left = 3 };

struct NoshiNamedSize {
    const char16_t* name;     // list caption
    const char16_t* section;  // settings section of its width and length
    const char16_t* widthValue;
    const char16_t* lengthValue;
    int widthMm;              // used while nothing is stored
    int lengthMm;
};

// One list position resolved.
struct NoshiSizeEntry {
    enum class Kind { Named, Free, Register } kind = Kind::Named;
    QString section;          // where its width and length are stored (Named, Free)
    QString widthValue;
    QString lengthValue;
    int defaultWidthMm = 0;
    int defaultLengthMm = 0;
    QChar freeKey;            // Free: the size's key character
};

// A paper size in tenths of a millimetre, as the printer settings take it.
struct NoshiPrinterPaper {
    int widthTenths = 0;
    int lengthTenths = 0;
};

class NoshiPaperSize {
public:
    static constexpr int kNamedCount = 12;
    static constexpr int kMinWidthMm = 40;
    static constexpr int kMinLengthMm = 70;
    static constexpr int kMaxSizeMm = 999;
    static constexpr int kMaxFutaMm = 300;
    static constexpr int kFreeDefaultWidthMm = 40;
    static constexpr int kFreeDefaultLengthMm = 70;

    static const std::array<NoshiNamedSize, kNamedCount>& namedSizes();

    // Free noshi sizes in the list: one per character of freeSizeOrder after
    // its leading "!".
    static int freeCount(const QString& freeSizeOrder);
    // The position of "自由サイズ登録", the last entry.
    static int registerPosition(const QString& freeSizeOrder) { return kNamedCount + freeCount(freeSizeOrder); }
    static QString freeSizeSection(QChar key);
    static QString registerCaption() { return QStringLiteral("自由サイズ登録"); }

    // The list's captions; nameOfFree gives a free size's "Namae".
    static QStringList listCaptions(const QString& freeSizeOrder,
                                    const std::function<QString(QChar)>& nameOfFree);

    // The entry at a list position; none outside 0 … registerPosition.
    static std::optional<NoshiSizeEntry> entryAt(int position, const QString& freeSizeOrder);

    // The paper of a print job with automatic paper size on: the face plus
    // its flap, long side along the feed for 縦向き and 180度回転, across it
    // for 右向き and 左向き.
    static NoshiPrinterPaper printerPaper(int habaMm, int nagasaMm, int futaMm, NoshiMuki muki);

    // The width and length checks of the form: the preview is built only
    // for a size within these bounds.
    static bool widthShowable(int mm) { return mm >= kMinWidthMm && mm <= kMaxSizeMm; }
    static bool lengthShowable(int mm) { return mm >= kMinLengthMm && mm <= kMaxSizeMm; }
    static int clampedFuta(int mm) { return mm < 0 ? 0 : (mm > kMaxFutaMm ? kMaxFutaMm : mm); }

    // Stored values as the form reads them back. A negative size number
    // reads as 0 (のし袋); one past the list is kept (it reads its size from
    // the bare key). An orientation outside 0–3 reads as 縦向き; a width or
    // length below 0 or above 999 as the given default.
    static int storedSizeNumber(int stored) { return stored < 0 ? 0 : stored; }
    static NoshiMuki storedMuki(int stored);
    static int storedSizeMm(int stored, int defaultMm);

    static QString mukiCaption(NoshiMuki muki);
};

} // namespace morvik
