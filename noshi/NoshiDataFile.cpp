/*
 * Reads and writes the noshi data file. encode writes every field in "#MV9.8" order and holds each
 * value inside the bounds the reader accepts. parse looks at the first text to choose one of four
 * layouts, then fills a fresh NoshiFileData through a Parser. The Parser wraps ArchiveReader, and
 * its helper calls must follow the file's field order exactly. It keeps the first out-of-range
 * value as its own fault, apart from the reader's error, and reports it in preference. read and
 * write wrap ArchiveFile's byte I/O; the remaining statics give value names and message texts.
 */
#include "noshi/NoshiDataFile.h"

#include "data/ArchiveText.h"

#include <algorithm>

namespace morvik {

namespace {

const QString kTag98 = QStringLiteral("#MV9.8");
const QString kTag93 = QStringLiteral("#MV9.3");
const QString kTag7 = QStringLiteral("#MV7");

// Indexed by frame number in the same green, yellow, blue, red order as NoshiFileData::frames, so
// field names in fault reports carry the frame's colour.
const char16_t* const kColourNames[NoshiFileData::kFrameCount] = {u"緑", u"黄", u"青", u"赤"};

QString frameField(int frame, const char16_t* what)
{
    // frame is used as an array index without a check, so callers pass 0..kFrameCount-1.
    return QString::fromUtf16(kColourNames[frame]) + QString::fromUtf16(what);
}

// Reads one layout into a fresh NoshiFileData. Every value is checked as it
// is read, so the first fault names its own offset.
class Parser {
public:
    explicit Parser(QByteArrayView bytes) : m_in(bytes) {}

    bool failed() const { return m_in.failed() || m_valueFault.found(); }
    // When a range fault exists it is reported, with the offset where its value began, rather than
    // the reader's own error.
    const ArchiveError& error() const { return m_valueFault.found() ? m_valueFault : m_in.error(); }

    void text(const QString& field, QString* out) { m_in.readText(field, out); }
    void byte(const QString& field, quint8* out) { m_in.readByte(field, out); }
    void anyInt(const QString& field, qint32* out) { m_in.readInt(field, out); }

    // Any nonzero value reads as 1. On a failed read *out keeps its prior value.
    void flag(const QString& field, qint32* out)
    {
        qint32 v = 0;
        if (m_in.readInt(field, &v))
            *out = v != 0 ? 1 : 0;
    }

    // A size in millimetres: negative is damage, above max reads as max.
    void size(const QString& field, qint32* out, qint32 max)
    {
        // The offset is taken before the read so that a range fault points at the start of the bad
        // value, not past it.
        const qsizetype at = m_in.offset();
        qint32 v = 0;
        if (!m_in.readInt(field, &v))
            return;
        // With max 999, a stored -3 is damage, while 1200 is read as 999 without a fault.
        if (v < 0)
            return outOfRange(at, field, v);
        *out = std::min(v, max);
    }

    void ranged(const QString& field, qint32* out, qint32 low, qint32 high)
    {
        const qsizetype at = m_in.offset();
        qint32 v = 0;
        if (!m_in.readInt(field, &v))
            return;
        // An out-of-range value leaves *out untouched and records a fault. Later reads still run,
        // but only the first fault is kept.
        if (v < low || v > high)
            return outOfRange(at, field, v);
        *out = v;
    }

    void geometry(NoshiFileData& d)
    {
        // The parts are in the same order as the four pointers below. Each frame reads centre X,
        // centre Y, half width, half height, each 0..100, for 16 reads in all.
        static const char16_t* const parts[4] = {u"の枠の中心X", u"の枠の中心Y", u"の枠の半幅", u"の枠の半高"};
        for (int f = 0; f < NoshiFileData::kFrameCount; ++f) {
            NoshiFrameGeometry& g = d.geometry[size_t(f)];
            qint32* values[4] = {&g.centreX, &g.centreY, &g.halfWidth, &g.halfHeight};
            for (int i = 0; i < 4; ++i)
                ranged(frameField(f, parts[i]), values[i], 0, 100);
        }
    }

private:
    void outOfRange(qsizetype at, const QString& field, qint32 v)
    {
        // Only the first fault is stored, so the reason names the earliest bad value.
        if (!m_valueFault.found())
            m_valueFault = ArchiveError{at, field, QStringLiteral("値 %1 は範囲外です。").arg(v)};
    }

    ArchiveReader m_in;
    ArchiveError m_valueFault;
};

void readTexts(Parser& p, NoshiFileData& d)
{
    for (int f = 0; f < NoshiFileData::kFrameCount; ++f)
        p.text(frameField(f, u"の文字"), &d.frames[size_t(f)].text);
}

void readKotei(Parser& p, NoshiFileData& d)
{
    for (int f = 0; f < NoshiFileData::kFrameCount; ++f)
        p.flag(frameField(f, u"の縦横比固定"), &d.frames[size_t(f)].kotei);
}

void readFaces(Parser& p, NoshiFileData& d)
{
    for (int f = 0; f < NoshiFileData::kFrameCount; ++f)
        p.text(frameField(f, u"の書体"), &d.frames[size_t(f)].face);
}

void readColours(Parser& p, NoshiFileData& d)
{
    for (int f = 0; f < NoshiFileData::kFrameCount; ++f)
        p.anyInt(frameField(f, u"の色"), &d.frames[size_t(f)].color);
}

void readPaper(Parser& p, NoshiFileData& d)
{
    p.size(QStringLiteral("幅"), &d.haba, NoshiDataFile::kMaxSizeMm);
    p.size(QStringLiteral("長さ"), &d.nagasa, NoshiDataFile::kMaxSizeMm);
    p.size(QStringLiteral("蓋のりしろ"), &d.futa, NoshiDataFile::kMaxFutaMm);
    p.ranged(QStringLiteral("プリンタにセットする向き"), &d.muki, 0, 3);
}

// Fields 2 to 43 of the tagged layouts (after the tag).
void readTaggedBody(Parser& p, NoshiFileData& d)
{
    // This call order is the file's order; moving any step would shift every later field onto the
    // wrong bytes.
    readTexts(p, d);
    readKotei(p, d);
    for (int f = 0; f < NoshiFileData::kFrameCount; ++f)
        p.byte(frameField(f, u"の文字セット"), &d.frames[size_t(f)].charSet);
    readFaces(p, d);
    readColours(p, d);
    p.flag(QStringLiteral("青の連動"), &d.rendoLeft);
    // Read only to step past it; encode writes 0 in this place.
    qint32 reserved = 0;
    p.anyInt(QStringLiteral("予備"), &reserved);
    readPaper(p, d);
    p.geometry(d);
}

void readPicture(Parser& p, NoshiFileData& d)
{
    p.flag(QStringLiteral("画像あり"), &d.bitmapOn);
    p.text(QStringLiteral("画像ファイル"), &d.bitmapFile);
    // A picture larger than the page can be dragged past its left or top
    // edge, as far as the preview's drag limits let it go.
    p.ranged(QStringLiteral("画像の位置X"), &d.bitmapX, NoshiDataFile::kMinPicturePercent,
             NoshiDataFile::kMaxPicturePercent);
    p.ranged(QStringLiteral("画像の位置Y"), &d.bitmapY, NoshiDataFile::kMinPicturePercent,
             NoshiDataFile::kMaxPicturePercent);
}

void readGivenSize(Parser& p, NoshiFileData& d)
{
    p.flag(QStringLiteral("寸法指定"), &d.bitmapSizeOn);
    p.size(QStringLiteral("画像の幅"), &d.bitmapWidth, NoshiDataFile::kMaxSizeMm);
    p.size(QStringLiteral("画像の高さ"), &d.bitmapHeight, NoshiDataFile::kMaxSizeMm);
}

// The untagged layout has no tag, character sets, link flag or picture fields. It carries an extra
// text after the kotei flags and an extra integer after the faces, both read and dropped.
void readUntagged(Parser& p, NoshiFileData& d)
{
    readTexts(p, d);
    readKotei(p, d);
    QString obsoleteText;
    p.text(QStringLiteral("旧形式の文字列"), &obsoleteText);
    readFaces(p, d);
    qint32 obsoleteInt = 0;
    p.anyInt(QStringLiteral("旧形式の数値"), &obsoleteInt);
    readColours(p, d);
    readPaper(p, d);
    p.geometry(d);
}

// Used by encode so every written value lies within what the matching reader helper accepts.
qint32 clampTo(qint32 v, qint32 low, qint32 high) { return std::clamp(v, low, high); }
qint32 asFlag(qint32 v) { return v != 0 ? 1 : 0; }

} // namespace

QByteArray NoshiDataFile::encode(const NoshiFileData& d)
{
    // Values go out within the bounds the reader accepts, so a file this
    // program writes always reads back.
    ArchiveWriter w;
    // Only a capacity hint sized from the text lengths; the output bytes are the same without it.
    qsizetype textUnits = d.bitmapFile.size();
    for (const NoshiFileFrame& f : d.frames)
        textUnits += f.text.size() + f.face.size();
    w.reserve(512 + 2 * textUnits);
    w.writeText(kTag98);
    for (const NoshiFileFrame& f : d.frames)
        w.writeText(f.text);
    for (const NoshiFileFrame& f : d.frames)
        w.writeInt(asFlag(f.kotei));
    for (const NoshiFileFrame& f : d.frames)
        w.writeByte(f.charSet);
    for (const NoshiFileFrame& f : d.frames)
        w.writeText(f.face);
    for (const NoshiFileFrame& f : d.frames)
        w.writeInt(f.color);
    w.writeInt(asFlag(d.rendoLeft));
    // The reserved integer that the reader skips.
    w.writeInt(0);
    w.writeInt(clampTo(d.haba, 0, kMaxSizeMm));
    w.writeInt(clampTo(d.nagasa, 0, kMaxSizeMm));
    w.writeInt(clampTo(d.futa, 0, kMaxFutaMm));
    // An out-of-range orientation is written as 0 rather than clamped to the nearest end.
    w.writeInt(d.muki >= 0 && d.muki <= 3 ? d.muki : 0);
    for (const NoshiFrameGeometry& g : d.geometry) {
        w.writeInt(clampTo(g.centreX, 0, 100));
        w.writeInt(clampTo(g.centreY, 0, 100));
        w.writeInt(clampTo(g.halfWidth, 0, 100));
        w.writeInt(clampTo(g.halfHeight, 0, 100));
    }
    w.writeInt(asFlag(d.bitmapOn));
    w.writeText(d.bitmapFile);
    w.writeInt(clampTo(d.bitmapX, kMinPicturePercent, kMaxPicturePercent));
    w.writeInt(clampTo(d.bitmapY, kMinPicturePercent, kMaxPicturePercent));
    w.writeInt(asFlag(d.bitmapSizeOn));
    w.writeInt(clampTo(d.bitmapWidth, 0, kMaxSizeMm));
    w.writeInt(clampTo(d.bitmapHeight, 0, kMaxSizeMm));
    return w.bytes();
}

NoshiReadResult NoshiDataFile::parse(QByteArrayView bytes, qint32 rendoLeftBefore)
{
    NoshiReadResult result;
    // Oversized input is refused before any probing or parsing.
    if (bytes.size() > kMaxFileBytes) {
        result.status = NoshiReadStatus::TooLarge;
        result.reason = ArchiveFile::tooLargeReason();
        return result;
    }

    // The first text decides the layout; anything but the three tags
    // (an empty text too) is the green text of the untagged layout.
    const ArchiveTagProbe probe = ArchiveFile::probeTag(bytes);
    if (!probe.ok) {
        result.status = NoshiReadStatus::Damaged;
        result.reason = probe.reason;
        return result;
    }
    const QString& first = probe.first;
    // Exact matches only. An empty or other first text falls through to Untagged, where it is read
    // again as the green frame's text.
    if (first == kTag98)
        result.layout = NoshiLayout::MV98;
    else if (first == kTag93)
        result.layout = NoshiLayout::MV93;
    else if (first == kTag7)
        result.layout = NoshiLayout::MV7;
    else
        result.layout = NoshiLayout::Untagged;

    // Members a layout lacks take the defaults of NoshiFileData: character
    // sets 128, picture off with no file at 0 %, given size off at 0 × 0.
    NoshiFileData d;
    Parser p(bytes);
    if (result.layout == NoshiLayout::Untagged) {
        // Set before parsing because the untagged layout never writes rendoLeft.
        d.rendoLeft = rendoLeftBefore;
        readUntagged(p, d);
    } else {
        QString tag;
        // The tag is read again only to move the parser past it.
        p.text(QStringLiteral("タグ"), &tag);
        readTaggedBody(p, d);
        // MV7 ends after the geometry, MV93 adds the picture fields, and MV98 adds the given size
        // after those.
        if (result.layout != NoshiLayout::MV7)
            readPicture(p, d);
        if (result.layout == NoshiLayout::MV98)
            readGivenSize(p, d);
    }
    // On failure d is dropped, so the caller's data stays as it was.
    if (p.failed()) {
        result.status = NoshiReadStatus::Damaged;
        result.reason = ArchiveFile::damagedReason(p.error());
        return result;
    }
    // What opens must save: 8-bit texts double when written back.
    if (bytes.size() > ArchiveFile::kSurelyWritableBytes && encode(d).size() > kMaxFileBytes) {
        result.status = NoshiReadStatus::TooLarge;
        result.reason = ArchiveFile::tooLargeToWriteBackReason();
        return result;
    }
    // Bytes after the layout are ignored, as the Windows program does.
    result.data = std::move(d);
    return result;
}

NoshiReadResult NoshiDataFile::read(const QString& path, qint32 rendoLeftBefore)
{
    // The not-found text is passed down so a missing file gets this file type's own message.
    const ArchiveFileBytes file = ArchiveFile::readBytes(path, notFoundMessage());
    if (file.status != ArchiveReadStatus::Ok) {
        NoshiReadResult result;
        // Status and reason are copied from the byte read; layout and data keep their defaults.
        result.status = file.status;
        result.reason = file.reason;
        return result;
    }
    return parse(file.bytes, rendoLeftBefore);
}

NoshiWriteResult NoshiDataFile::write(const QString& path, const NoshiFileData& data)
{
    return ArchiveFile::writeBytes(path, encode(data));
}

qint32 NoshiDataFile::pictureEdgePercent(qint64 edgePx, qint64 pagePx)
{
    // Guards the division below; a page stored as 0 mm gives 0 pixels here.
    if (pagePx <= 0)
        return 0;
    // An edge of -30 px on a 200 px page gives -3000/200 = -15. An edge of 55 px gives 5500/200 =
    // 27, truncated from 27.5. The result is then clamped to the picture range.
    const qint64 percent = edgePx * 100 / pagePx;  // C++ division truncates toward zero
    return qint32(std::clamp<qint64>(percent, kMinPicturePercent, kMaxPicturePercent));
}

const std::array<QString, 4 * NoshiFileData::kFrameCount>& NoshiDataFile::geometryValueNames()
{
    // Built once on first call and shared by every later call.
    static const std::array<QString, 4 * NoshiFileData::kFrameCount> names = [] {
        std::array<QString, 4 * NoshiFileData::kFrameCount> out;
        const char* const frames[] = {"Green", "Yellow", "Blue", "Red"};
        const char* const parts[] = {"CRatioX", "CRatioY", "HWRatio", "HHRatio"};
        for (int f = 0; f < NoshiFileData::kFrameCount; ++f)
            for (int i = 0; i < 4; ++i)
                out[size_t(4 * f + i)] = QStringLiteral("Waku") + QLatin1String(frames[f]) + QLatin1String(parts[i]);
        return out;
    }();
    return names;
}

QString NoshiDataFile::notFoundMessage()
{
    return QStringLiteral("指定されたファイルがありません。\nファイルを「閉じる」で、指定を解除してください。");
}

QString NoshiDataFile::readFailureMessage(const QString& path, const NoshiReadResult& result)
{
    // The shared read-failure text gets this type's not-found message for the missing-file case.
    return ArchiveFile::readFailureMessage(path, result.status, result.reason, notFoundMessage());
}

QString NoshiDataFile::writeFailureMessage(const QString& path, const NoshiWriteResult& result)
{
    return ArchiveFile::writeFailureMessage(path, result.reason);
}

} // namespace morvik
