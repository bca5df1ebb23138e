/*
 * Checks NoshiDataFile's binary reader and writer for four coloured text frames, page dimensions,
 * frame geometry and an optional picture. The fixtures build files with ArchiveBytes: a tagged
 * body shared by the "#MV7", "#MV9.3" and "#MV9.8" layouts, and an untagged eight-bit layout.
 * parse takes the bytes plus a fallback rendoLeft value and returns a status, a reason, the layout
 * and the data; encode writes the "#MV9.8" form. The tests cover byte-exact writing, reading each
 * layout, range checks whose reason names the field and byte offset, size caps, truncated files,
 * file-system failures and the picture percent rule.
 */
#include "noshi/NoshiDataFile.h"

#include "tests/support/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

using morvik::NoshiDataFile;
using morvik::NoshiFileData;
using morvik::NoshiLayout;
using morvik::NoshiReadStatus;

namespace {

using Bytes = morvik::test::ArchiveBytes;

// Sixteen geometry values, four per frame in geometryValueNames order (centre X, centre Y, then
// the two half extents) for green, yellow, blue and red.
const qint32 kGeometry[16] = {50, 25, 6, 9, 65, 40, 5, 20, 50, 75, 6, 12, 35, 40, 5, 20};

Bytes& geometry(Bytes& b)
{
    for (qint32 v : kGeometry)
        b.i32(v);
    return b;
}

// Fields 2 to 43 of the tagged layouts for a fixed set-up.
Bytes& taggedBody(Bytes& b)
{
    // The four frame texts as wide strings in frame order; the first holds a CR LF that must
    // survive the round trip.
    b.wide(QStringLiteral("御祝\r\n寿")).wide(QStringLiteral("壱")).wide(QString()).wide(QStringLiteral("山田"));
    // The kotei flags, then one charSet byte per frame, then faces and colours, each in frame
    // order.
    b.ints({1, 0, 1, 0});
    b.u8(128).u8(128).u8(0).u8(1);
    b.wide(QStringLiteral("ＭＳ 明朝")).wide(QStringLiteral("ＭＳ ゴシック")).wide(QStringLiteral("A")).wide(QString());
    b.ints({0, 255, 16711680, 16777215});
    b.i32(1);       // blue follows green
    b.i32(0);       // reserved
    // haba, nagasa, futa and muki, read back as 105, 185, 20 and 3.
    b.ints({105, 185, 20, 3});
    return geometry(b);
}

void expectBody(const NoshiFileData& d)
{
    EXPECT_EQ(d.frames[0].text, QStringLiteral("御祝\r\n寿"));
    EXPECT_EQ(d.frames[1].text, QStringLiteral("壱"));
    EXPECT_EQ(d.frames[2].text, QString());
    EXPECT_EQ(d.frames[3].text, QStringLiteral("山田"));
    EXPECT_EQ(d.frames[0].kotei, 1);
    EXPECT_EQ(d.frames[1].kotei, 0);
    EXPECT_EQ(d.frames[2].charSet, 0);
    EXPECT_EQ(d.frames[3].charSet, 1);
    EXPECT_EQ(d.frames[0].face, QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(d.frames[3].face, QString());
    EXPECT_EQ(d.frames[1].color, 255);
    EXPECT_EQ(d.frames[3].color, 16777215);
    EXPECT_EQ(d.haba, 105);
    EXPECT_EQ(d.nagasa, 185);
    EXPECT_EQ(d.futa, 20);
    EXPECT_EQ(d.muki, 3);
    EXPECT_EQ(d.geometry[1].centreX, 65);
    EXPECT_EQ(d.geometry[2].centreY, 75);
    EXPECT_EQ(d.geometry[3].halfHeight, 20);
}

// The data that encodes to mv98Fixture; frames[2].text stays empty and the geometry is copied from
// kGeometry, four values per frame.
NoshiFileData sample()
{
    NoshiFileData d;
    d.frames[0].text = QStringLiteral("御祝\r\n寿");
    d.frames[1].text = QStringLiteral("壱");
    d.frames[3].text = QStringLiteral("山田");
    d.frames[0].kotei = 1;
    d.frames[1].kotei = 0;
    d.frames[2].kotei = 1;
    d.frames[3].kotei = 0;
    d.frames[2].charSet = 0;
    d.frames[3].charSet = 1;
    d.frames[0].face = QStringLiteral("ＭＳ 明朝");
    d.frames[1].face = QStringLiteral("ＭＳ ゴシック");
    d.frames[2].face = QStringLiteral("A");
    d.frames[3].face = QString();
    d.frames[0].color = 0;
    d.frames[1].color = 255;
    d.frames[2].color = 16711680;
    d.frames[3].color = 16777215;
    d.rendoLeft = 1;
    d.haba = 105;
    d.nagasa = 185;
    d.futa = 20;
    d.muki = 3;
    for (int f = 0; f < 4; ++f)
        d.geometry[size_t(f)] = {kGeometry[4 * f], kGeometry[4 * f + 1], kGeometry[4 * f + 2], kGeometry[4 * f + 3]};
    d.bitmapOn = 1;
    d.bitmapFile = QStringLiteral("/home/u/絵 1.png");
    d.bitmapX = 60;
    d.bitmapY = 7;
    d.bitmapSizeOn = 1;
    d.bitmapWidth = 40;
    d.bitmapHeight = 30;
    return d;
}

QByteArray mv98Fixture()
{
    Bytes b;
    b.wide(QStringLiteral("#MV9.8"));
    taggedBody(b);
    // Picture block: bitmapOn, the file path, X and Y; the next line adds the size flag, width and
    // height that only "#MV9.8" carries.
    b.i32(1).wide(QStringLiteral("/home/u/絵 1.png")).ints({60, 7});
    b.ints({1, 40, 30});
    return b.bytes();
}

} // namespace

TEST(NoshiDataFile, WritesTheTaggedLayoutByteForByte)
{
    const QByteArray written = NoshiDataFile::encode(sample());
    // The first 16 bytes are the "#MV9.8" tag as wide writes it.
    EXPECT_EQ(written.left(16).toHex(' '), QByteArray("ff fe ff 06 23 00 4d 00 56 00 39 00 2e 00 38 00"));
    EXPECT_EQ(written.toHex(), mv98Fixture().toHex());
}

TEST(NoshiDataFile, ReadsEveryLayoutWithTheDefaultsOfWhatItLacks)
{
    // "#MV9.8": everything.
    {
        const auto r = NoshiDataFile::parse(mv98Fixture(), 0);
        ASSERT_TRUE(r.ok()) << r.reason.toStdString();
        EXPECT_EQ(r.layout, NoshiLayout::MV98);
        // Equality with sample() covers every field, so this read also shows that the fixture and
        // sample() agree.
        EXPECT_EQ(r.data, sample());
    }
    // "#MV9.3": the picture and its place kept, no given size.
    {
        Bytes b;
        b.wide(QStringLiteral("#MV9.3"));
        taggedBody(b);
        b.i32(1).wide(QStringLiteral("C:\\絵.bmp")).ints({33, 44});
        const auto r = NoshiDataFile::parse(b.bytes(), 0);
        ASSERT_TRUE(r.ok()) << r.reason.toStdString();
        EXPECT_EQ(r.layout, NoshiLayout::MV93);
        expectBody(r.data);
        EXPECT_EQ(r.data.rendoLeft, 1);
        EXPECT_EQ(r.data.bitmapOn, 1);
        EXPECT_EQ(r.data.bitmapFile, QStringLiteral("C:\\絵.bmp"));
        EXPECT_EQ(r.data.bitmapX, 33);
        EXPECT_EQ(r.data.bitmapY, 44);
        // The given-size fields this layout lacks read as 0.
        EXPECT_EQ(r.data.bitmapSizeOn, 0);
        EXPECT_EQ(r.data.bitmapWidth, 0);
        EXPECT_EQ(r.data.bitmapHeight, 0);
    }
    // "#MV7": no picture at all; trailing bytes are ignored.
    {
        Bytes b;
        b.wide(QStringLiteral("#MV7"));
        taggedBody(b);
        // These ints sit where a picture block would start; the "#MV7" layout ignores them.
        b.ints({1, 2, 3});
        const auto r = NoshiDataFile::parse(b.bytes(), 0);
        ASSERT_TRUE(r.ok()) << r.reason.toStdString();
        EXPECT_EQ(r.layout, NoshiLayout::MV7);
        expectBody(r.data);
        EXPECT_EQ(r.data.bitmapOn, 0);
        EXPECT_EQ(r.data.bitmapFile, QString());
        EXPECT_EQ(r.data.bitmapX, 0);
        EXPECT_EQ(r.data.bitmapY, 0);
        EXPECT_EQ(r.data.bitmapSizeOn, 0);
    }
}

TEST(NoshiDataFile, UntaggedEightBitFileKeepsTheBlueLink)
{
    Bytes b;
    // 御祝 寿 / 寿 / (empty) / 山田ｲ in CP932; a CP932 face; the obsolete fields.
    b.ansi("8ce48f6a0d0a8ef5").ansi("8ef5").ansi("").ansi("8e529363b2");
    b.ints({1, 1, 0, 0});
    b.ansi("8b8c");  // obsolete text
    b.ansi("826c82722096be92a9").ansi("").ansi("41").ansi("");
    b.i32(9);        // obsolete int
    b.ints({1, 2, 3, 4});
    b.ints({210, 148, 0, 1});
    geometry(b);
    // An untagged file holds no rendoLeft, so parse's second argument supplies it; both 0 and 1
    // pass through unchanged.
    for (qint32 before : {0, 1}) {
        SCOPED_TRACE(before);
        const auto r = NoshiDataFile::parse(b.bytes(), before);
        ASSERT_TRUE(r.ok()) << r.reason.toStdString();
        EXPECT_EQ(r.layout, NoshiLayout::Untagged);
        EXPECT_EQ(r.data.rendoLeft, before);
        EXPECT_EQ(r.data.frames[0].text, QStringLiteral("御祝\r\n寿"));
        EXPECT_EQ(r.data.frames[3].text, QStringLiteral("山田ｲ"));
        EXPECT_EQ(r.data.frames[0].face, QStringLiteral("ＭＳ 明朝"));
        EXPECT_EQ(r.data.frames[2].face, QStringLiteral("A"));
        for (const auto& f : r.data.frames)
            EXPECT_EQ(f.charSet, 128);
        // The four ints after the obsolete int are the colours, so frame 2 reads 3.
        EXPECT_EQ(r.data.frames[2].color, 3);
        EXPECT_EQ(r.data.haba, 210);
        EXPECT_EQ(r.data.muki, 1);
        EXPECT_EQ(r.data.geometry[3].centreX, 35);
        EXPECT_EQ(r.data.bitmapOn, 0);
        EXPECT_EQ(r.data.bitmapFile, QString());
    }
    // An empty first text is the green text of the untagged layout, and a
    // marked text in an untagged file reads as UTF-16.
    Bytes e;
    // The first text is an empty wide string, so the file is not taken as tagged and "#MV9.9"
    // becomes frame 1's text.
    e.wide(QString()).wide(QStringLiteral("#MV9.9")).ansi("").ansi("");
    e.ints({0, 0, 0, 0}).ansi("").ansi("").ansi("").ansi("").ansi("").i32(0).ints({0, 0, 0, 0});
    e.ints({90, 180, 0, 2});
    geometry(e);
    const auto r = NoshiDataFile::parse(e.bytes(), 1);
    ASSERT_TRUE(r.ok()) << r.reason.toStdString();
    EXPECT_EQ(r.layout, NoshiLayout::Untagged);
    EXPECT_EQ(r.data.frames[1].text, QStringLiteral("#MV9.9"));
    EXPECT_EQ(r.data.nagasa, 180);
}

TEST(NoshiDataFile, AnEightBitFileOpensOnlyWhenItCanBeSavedAgain)
{
    // An untagged file whose green text is n single-byte characters: saved,
    // each becomes two bytes.
    auto untagged = [](qsizetype n) {
        Bytes b;
        // ansiBytes writes n bytes of 'a' as frame 0's text; every other text is empty and every
        // other int is zero apart from the kotei flags and page sizes.
        b.ansiBytes(QByteArray(n, 'a')).ansi("").ansi("").ansi("");
        b.ints({1, 1, 0, 0}).ansi("").ansi("").ansi("").ansi("").ansi("").i32(0).ints({0, 0, 0, 0});
        b.ints({210, 148, 0, 1});
        return geometry(b).bytes();
    };
    // 200 bytes of the layout with empty texts, 6 more for the long length form.
    const qsizetype fits = (NoshiDataFile::kMaxFileBytes - 206) / 2;
    // Both sizes stay within the cap once every byte is doubled: kMaxFileBytes / 2 − 4096 with
    // room to spare, and fits exactly.
    for (const qsizetype n : {qsizetype(NoshiDataFile::kMaxFileBytes / 2 - 4096), fits}) {
        SCOPED_TRACE(n);
        const auto r = NoshiDataFile::parse(untagged(n), 0);
        ASSERT_TRUE(r.ok()) << r.reason.toStdString();
        EXPECT_EQ(r.data.frames[0].text.size(), n);
        EXPECT_LE(NoshiDataFile::encode(r.data).size(), NoshiDataFile::kMaxFileBytes);
    }
    // Each of these files is itself under the cap, as the ASSERT confirms, so TooLarge comes from
    // the doubled size on saving, not from the input length.
    for (const qsizetype n : {fits + 200, qsizetype(3'000'000), qsizetype(NoshiDataFile::kMaxFileBytes - 300)}) {
        SCOPED_TRACE(n);
        const QByteArray bytes = untagged(n);
        ASSERT_LE(bytes.size(), NoshiDataFile::kMaxFileBytes);
        const auto r = NoshiDataFile::parse(bytes, 0);
        EXPECT_EQ(r.status, NoshiReadStatus::TooLarge);
        EXPECT_TRUE(r.reason.contains(QStringLiteral("２バイト"))) << r.reason.toStdString();
        // A refused read returns a default-constructed data set.
        EXPECT_EQ(r.data, NoshiFileData{});
    }
}

TEST(NoshiDataFile, EveryCutOfAWrittenFileIsRefused)
{
    const QByteArray whole = NoshiDataFile::encode(sample());
    ASSERT_TRUE(NoshiDataFile::parse(whole, 0).ok());
    // Every proper prefix, the empty one included, must read as Damaged.
    for (qsizetype n = 0; n < whole.size(); ++n) {
        const auto r = NoshiDataFile::parse(QByteArrayView(whole).first(n), 0);
        ASSERT_EQ(r.status, NoshiReadStatus::Damaged) << "cut at " << n;
        ASSERT_FALSE(r.reason.isEmpty());
        // A default data set: nothing of the file leaks out on failure.
        ASSERT_EQ(r.data, NoshiFileData{}) << "cut at " << n;
    }
}

TEST(NoshiDataFile, OutOfRangeValuesAreRefusedOrClamped)
{
    // Offsets in a file whose texts and faces are all empty.
    NoshiFileData base;
    // With faces cleared every string is empty, which makes the file 200 bytes. That fixes the
    // offsets below: kotei from 32, rendoLeft at 84, the reserved int at 88, haba at 92, geometry
    // from 108 and the picture flag at 172. Picture X, Y, size flag, width and height then run
    // from 180 in steps of four.
    for (auto& f : base.frames)
        f.face.clear();
    const QByteArray good = NoshiDataFile::encode(base);
    ASSERT_EQ(good.size(), 200);

    struct Case {
        const char* what;
        int offset;
        qint32 value;
        bool refused;
        const char16_t* field;                   // named in the reason when refused
        qint32 NoshiFileData::*member = nullptr;  // else the value read
        qint32 expected = 0;
    };
    // Refused: negative sizes, muki outside 0..3, centres above 100, and picture X or Y outside
    // −10000..100. Sizes above the cap are held at 999 (futa at 300), flags read as 0 or 1, and
    // the reserved int is ignored.
    const Case cases[] = {
        {"negative width", 92, -1, true, u"幅"},
        {"negative length", 96, INT32_MIN, true, u"長さ"},
        {"negative flap", 100, -5, true, u"蓋のりしろ"},
        {"orientation 4", 104, 4, true, u"向き"},
        {"orientation -1", 104, -1, true, u"向き"},
        {"green centre X 101", 108, 101, true, u"緑の枠の中心X"},
        {"red half height -1", 168, -1, true, u"赤の枠の半高"},
        {"picture X 101", 180, 101, true, u"画像の位置X"},
        {"negative picture height", 196, -1, true, u"画像の高さ"},
        {"width 1200", 92, 1200, false, nullptr, &NoshiFileData::haba, 999},
        {"length INT32_MAX", 96, INT32_MAX, false, nullptr, &NoshiFileData::nagasa, 999},
        {"flap 350", 100, 350, false, nullptr, &NoshiFileData::futa, 300},
        {"picture width 1000", 192, 1000, false, nullptr, &NoshiFileData::bitmapWidth, 999},
        {"link flag 7", 84, 7, false, nullptr, &NoshiFileData::rendoLeft, 1},
        {"picture flag -1", 172, -1, false, nullptr, &NoshiFileData::bitmapOn, 1},
        {"given size flag 2", 188, 2, false, nullptr, &NoshiFileData::bitmapSizeOn, 1},
        {"reserved int anything", 88, -77, false, nullptr, &NoshiFileData::haba, 105},
        {"percent 100 kept", 180, 100, false, nullptr, &NoshiFileData::bitmapX, 100},
        // A picture dragged past the page's left or top edge.
        {"picture X -1", 180, -1, false, nullptr, &NoshiFileData::bitmapX, -1},
        {"picture Y -3", 184, -3, false, nullptr, &NoshiFileData::bitmapY, -3},
        {"picture X -2400", 180, -2400, false, nullptr, &NoshiFileData::bitmapX, -2400},
        // As far as a drag takes a picture past the page, and no further.
        {"picture X -10000", 180, -10000, false, nullptr, &NoshiFileData::bitmapX, -10000},
        {"picture Y -10000", 184, -10000, false, nullptr, &NoshiFileData::bitmapY, -10000},
        {"picture X -10001", 180, -10001, true, u"画像の位置X"},
        {"picture Y INT32_MIN", 184, INT32_MIN, true, u"画像の位置Y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = good;
        // Writes the value's bits low byte first into the four bytes at the offset, the byte order
        // this test relies on for the file's i32 fields.
        const quint32 u = quint32(c.value);
        for (int i = 0; i < 4; ++i)
            bytes[c.offset + i] = char((u >> (8 * i)) & 0xFF);
        const auto r = NoshiDataFile::parse(bytes, 0);
        if (c.refused) {
            EXPECT_EQ(r.status, NoshiReadStatus::Damaged);
            EXPECT_TRUE(r.reason.contains(QString::fromUtf16(c.field))) << r.reason.toStdString();
            // The reason names both the field and the byte offset of the bad value.
            EXPECT_TRUE(r.reason.contains(QStringLiteral("%1 バイト目").arg(c.offset))) << r.reason.toStdString();
            EXPECT_EQ(r.data, NoshiFileData{});
        } else {
            ASSERT_TRUE(r.ok()) << r.reason.toStdString();
            EXPECT_EQ(r.data.*(c.member), c.expected);
        }
    }
    // The kotei flags too.
    QByteArray bytes = good;
    // Byte 32 is frame 0's kotei; 9 reads as 1.
    bytes[32] = char(9);
    const auto r = NoshiDataFile::parse(bytes, 0);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.data.frames[0].kotei, 1);
}

TEST(NoshiDataFile, WriterKeepsValuesWithinWhatTheReaderAccepts)
{
    NoshiFileData d = sample();
    d.haba = -4;
    d.nagasa = 5000;
    d.futa = 301;
    d.muki = 9;
    d.geometry[0].centreX = 140;
    d.bitmapX = -2;
    d.bitmapY = 130;
    d.frames[1].kotei = 5;
    // encode clamps into the reader's ranges, so the round trip succeeds: −4 becomes 0, 5000
    // becomes 999, muki 9 becomes 0 and a centre of 140 becomes 100.
    const auto r = NoshiDataFile::parse(NoshiDataFile::encode(d), 0);
    ASSERT_TRUE(r.ok()) << r.reason.toStdString();
    EXPECT_EQ(r.data.haba, 0);
    EXPECT_EQ(r.data.nagasa, 999);
    EXPECT_EQ(r.data.futa, 300);
    EXPECT_EQ(r.data.muki, 0);
    EXPECT_EQ(r.data.geometry[0].centreX, 100);
    EXPECT_EQ(r.data.bitmapX, -2);  // as it stands
    EXPECT_EQ(r.data.bitmapY, 100);
    EXPECT_EQ(r.data.frames[1].kotei, 1);

    // The picture's corner, each way on its own: past the page's near edge
    // it stands, beyond the drag's reach it is held there, past the far
    // edge it is held at 100.
    struct Corner {
        qint32 x, y, wantX, wantY;
    };
    // Each corner checks X and Y apart: above 100 is held at 100, negative values down to −10000
    // stand, and lower ones are held at −10000.
    const Corner corners[] = {
        {130, -3, 100, -3},
        {-7, -2400, -7, -2400},
        {INT32_MIN, -10001, -10000, -10000},
        {50, INT32_MIN, 50, -10000},
    };
    for (const Corner& c : corners) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        d.bitmapX = c.x;
        d.bitmapY = c.y;
        const auto back = NoshiDataFile::parse(NoshiDataFile::encode(d), 0);
        ASSERT_TRUE(back.ok()) << back.reason.toStdString();
        EXPECT_EQ(back.data.bitmapX, c.wantX);
        EXPECT_EQ(back.data.bitmapY, c.wantY);
    }
}

TEST(NoshiDataFile, HugeLengthPrefixesAndOversizedFilesAreRefusedCheaply)
{
    // A tag, then a green text claiming 0xFFFFFFFE units (8 GB).
    Bytes b;
    b.wide(QStringLiteral("#MV9.8"));
    // The appended bytes are the oversized length prefix described above; parse must refuse it
    // cheaply and name the green text field in the reason.
    const QByteArray bytes = b.bytes() + QByteArray::fromHex("fffefffffffffeffffff");
    auto r = NoshiDataFile::parse(bytes, 0);
    EXPECT_EQ(r.status, NoshiReadStatus::Damaged);
    EXPECT_TRUE(r.reason.contains(QStringLiteral("緑の文字"))) << r.reason.toStdString();

    // One byte over the cap is refused as TooLarge, whether it arrives as bytes or as a file on
    // disk.
    QByteArray big(NoshiDataFile::kMaxFileBytes + 1, '\0');
    r = NoshiDataFile::parse(big, 0);
    EXPECT_EQ(r.status, NoshiReadStatus::TooLarge);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("big.nos"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(big);
    f.close();
    EXPECT_EQ(NoshiDataFile::read(path, 0).status, NoshiReadStatus::TooLarge);

    // A FIFO named like a data file is not opened (it would block).
    const QString fifo = dir.filePath(QStringLiteral("pipe.nos"));
    // mkfifo creates a named pipe, and opening one for reading waits for a writer; read must
    // return Unreadable, and the message must name the path.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    r = NoshiDataFile::read(fifo, 0);
    EXPECT_EQ(r.status, NoshiReadStatus::Unreadable);
    EXPECT_TRUE(NoshiDataFile::readFailureMessage(fifo, r).contains(fifo));

    r = NoshiDataFile::read(dir.filePath(QStringLiteral("none.nos")), 0);
    EXPECT_EQ(r.status, NoshiReadStatus::NotFound);
    // A missing file gives a fixed message that does not depend on the path passed in.
    EXPECT_EQ(NoshiDataFile::readFailureMessage(QString(), r),
              QStringLiteral("指定されたファイルがありません。\nファイルを「閉じる」で、指定を解除してください。"));
}

TEST(NoshiDataFile, FileRoundTripAndFailedWritesLeaveTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A name with a space and non-ASCII characters must round-trip through write and read.
    const QString path = dir.filePath(QStringLiteral("祝 い.nos"));
    const NoshiFileData d = sample();
    ASSERT_TRUE(NoshiDataFile::write(path, d).ok);
    auto r = NoshiDataFile::read(path, 0);
    ASSERT_TRUE(r.ok()) << r.reason.toStdString();
    EXPECT_EQ(r.data, d);

    // Writing over a directory or into a missing folder fails with a reason
    // naming the file and leaves what was there.
    const QString folder = dir.filePath(QStringLiteral("folder.nos"));
    ASSERT_TRUE(QDir().mkdir(folder));
    // Writing onto an existing directory fails and leaves the directory in place.
    const auto w1 = NoshiDataFile::write(folder, d);
    EXPECT_FALSE(w1.ok);
    EXPECT_FALSE(w1.reason.isEmpty());
    EXPECT_TRUE(NoshiDataFile::writeFailureMessage(folder, w1).contains(folder));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_FALSE(NoshiDataFile::write(dir.filePath(QStringLiteral("no/such/a.nos")), d).ok);

    // Text too long for the size cap is refused before anything is written.
    NoshiFileData huge = d;
    // kMaxFileBytes / 2 characters written as two bytes each already reach the cap, so write
    // refuses, and reading back still gives the first data set.
    huge.frames[0].text = QString(NoshiDataFile::kMaxFileBytes / 2, QChar(u'あ'));
    const auto w2 = NoshiDataFile::write(path, huge);
    EXPECT_FALSE(w2.ok);
    r = NoshiDataFile::read(path, 0);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.data, d);
}

TEST(NoshiDataFile, PicturePositionPercent)
{
    struct Case {
        qint64 edge, page;
        qint32 expected;
    };
    // The percent is edge × 100 / page, truncated toward zero and held to −10000..100, with a 0
    // page giving 0. For example, 612 gives 60, 611 gives 59.9 and so 59, −30 gives −2.94 and so
    // −2, and −102011 gives −10001.08, held at −10000.
    const Case cases[] = {
        {612, 1020, 60}, {611, 1020, 59}, {0, 1020, 0}, {1020, 1020, 100},
        {50, 0, 0},      // a page stored as 0 mm
        {-30, 1020, -2},  // a picture hanging off the left edge
        {-611, 1020, -59}, {-612, 1020, -60},
        {-30'000'000'000LL, 1020, -10000},  // a drag never goes this far
        {-102'000, 1020, -10000}, {-102'011, 1020, -10000},
        {5000, 1020, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NoshiDataFile::pictureEdgePercent(c.edge, c.page), c.expected) << c.edge << "/" << c.page;
}

TEST(NoshiDataFile, GeometryValueNamesFollowTheFileOrder)
{
    // The names follow the same frame and value order as kGeometry in the file.
    const auto& names = NoshiDataFile::geometryValueNames();
    const char* const expected[] = {
        "WakuGreenCRatioX",  "WakuGreenCRatioY",  "WakuGreenHWRatio",  "WakuGreenHHRatio",
        "WakuYellowCRatioX", "WakuYellowCRatioY", "WakuYellowHWRatio", "WakuYellowHHRatio",
        "WakuBlueCRatioX",   "WakuBlueCRatioY",   "WakuBlueHWRatio",   "WakuBlueHHRatio",
        "WakuRedCRatioX",    "WakuRedCRatioY",    "WakuRedHWRatio",    "WakuRedHHRatio",
    };
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(names[size_t(i)], QLatin1String(expected[i])) << i;
    EXPECT_EQ(NoshiDataFile::pictureXValueName(), QStringLiteral("BMPCenterX"));
    EXPECT_EQ(NoshiDataFile::pictureYValueName(), QStringLiteral("BMPCenterY"));
}
