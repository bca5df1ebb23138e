#pragma once

// The .nos data file: one noshi set-up (four frame texts with their fonts,
// colours and flags, paper, flap, feed orientation, frame geometry and the
// picture), shared byte for byte with the Windows program.
//
// Written always in the layout tagged "#MV9.8"; read in that layout, the
// older "#MV9.3" and "#MV7", and the untagged one whose texts may be 8-bit
// CP932. A file is parsed whole into a fresh NoshiFileData before anything
// is handed back, so a damaged or short file changes nothing: the caller
// gets one reason and keeps its own values.

#include "data/ArchiveFile.h"
#include "preview/NoshiPictureRange.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>

namespace morvik {

// One text frame as the file holds it (green, yellow, blue, red).
struct NoshiFileFrame {
    QString text;          // lines separated by CR LF
    qint32 kotei = 1;      // 1 keeps the characters at 1:1
    quint8 charSet = 128;  // Windows character set (128 Shift_JIS)
    QString face = QStringLiteral("ＭＳ ゴシック");
    qint32 color = 0;      // COLORREF: red in the low byte

    bool operator==(const NoshiFileFrame&) const = default;
};

// A frame's place on the page in whole percent: centre X and half width of
// the page width, centre Y and half height of the page length.
struct NoshiFrameGeometry {
    qint32 centreX = 0;
    qint32 centreY = 0;
    qint32 halfWidth = 0;
    qint32 halfHeight = 0;

    bool operator==(const NoshiFrameGeometry&) const = default;
};

enum class NoshiLayout { MV98, MV93, MV7, Untagged };

struct NoshiFileData {
    static constexpr int kFrameCount = 4;

    std::array<NoshiFileFrame, kFrameCount> frames;
    qint32 rendoLeft = 0;      // the blue frame follows the green one
    qint32 haba = 105;         // face width, mm
    qint32 nagasa = 185;       // face length, mm
    qint32 futa = 0;           // flap, mm
    qint32 muki = 0;           // 0 縦向き, 1 180度回転, 2 右向き, 3 左向き
    std::array<NoshiFrameGeometry, kFrameCount> geometry;
    qint32 bitmapOn = 0;
    QString bitmapFile;
    qint32 bitmapX = 0;        // left edge, percent of the page width ("BMPCenterX"); may be negative
    qint32 bitmapY = 0;        // top edge, percent of the page length ("BMPCenterY"); may be negative
    qint32 bitmapSizeOn = 0;   // the given size below applies
    qint32 bitmapWidth = 0;    // mm
    qint32 bitmapHeight = 0;   // mm

    bool operator==(const NoshiFileData&) const = default;
};

using NoshiReadStatus = ArchiveReadStatus;
using NoshiReadResult = ArchiveReadResult<NoshiLayout, NoshiFileData>;
using NoshiWriteResult = ArchiveWriteResult;

class NoshiDataFile {
public:
    static constexpr qint64 kMaxFileBytes = ArchiveFile::kMaxFileBytes;
    // The bounds of the form's spins and flap check.
    static constexpr qint32 kMaxSizeMm = 999;
    static constexpr qint32 kMaxFutaMm = 300;

    // The layout tagged "#MV9.8".
    static QByteArray encode(const NoshiFileData& data);

    // Parses a whole file. The untagged layout has no link flag of the blue
    // frame: rendoLeftBefore (the form's current value) is kept then.
    static NoshiReadResult parse(QByteArrayView bytes, qint32 rendoLeftBefore);

    // Reads path whole (regular files only, at most kMaxFileBytes) and parses it.
    static NoshiReadResult read(const QString& path, qint32 rendoLeftBefore);

    // Writes through a temporary file that replaces path only once all is
    // on disk, so a failed write leaves the old file as it was. Refuses data
    // whose file would exceed kMaxFileBytes (the reader could not open it).
    static NoshiWriteResult write(const QString& path, const NoshiFileData& data);

    // The picture's left or top edge: before the page's far edge, and
    // before the near one (negative) no further than a drag takes it (see
    // NoshiPictureRange.h). A file beyond is damaged.
    static constexpr qint32 kMinPicturePercent = kNoshiPictureMinPercent;
    static constexpr qint32 kMaxPicturePercent = kNoshiPictureMaxPercent;

    // The value the picture position fields hold: edge × 100 / page, both in
    // preview pixels, truncated toward zero; 0 for a page of 0 pixels (a
    // size stored as 0), and held to the range above so the file reads back.
    static qint32 pictureEdgePercent(qint64 edgePx, qint64 pagePx);

    // The "SizeNoshi" values that hold the geometry between previews, in
    // the order of NoshiFileData::geometry (per frame centre X, centre Y,
    // half width, half height), and those of the picture's corner.
    static const std::array<QString, 4 * NoshiFileData::kFrameCount>& geometryValueNames();
    static QString pictureXValueName() { return QStringLiteral("BMPCenterX"); }
    static QString pictureYValueName() { return QStringLiteral("BMPCenterY"); }

    // The one message box text of a failed read or write, naming the file.
    static QString readFailureMessage(const QString& path, const NoshiReadResult& result);
    static QString writeFailureMessage(const QString& path, const NoshiWriteResult& result);
    static QString readCaption() { return QStringLiteral("のし袋・のし紙ファイルの読み込み"); }
    static QString writeCaption() { return QStringLiteral("のし袋・のし紙ファイルの保存"); }
    // The text of a missing file (the caller shows it with readCaption()).
    static QString notFoundMessage();
};

} // namespace morvik
