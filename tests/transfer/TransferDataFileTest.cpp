/*
 * Checks how transfer form files are read and written. encode builds the current "1510" layout;
 * parse reads that layout, an older "#MV9.61"-tagged layout and an untagged layout; open reads a
 * file from disk and rewrites older layouts in place. The expected bytes are built by hand with
 * ArchiveBytes, so each layout's item order is fixed without relying on the encoder. Further tests
 * cover range and length checks on damaged or cut files, the file size limit and read-only files.
 * The rest cover moving values between a file and TransferFormState, and the block positions kept
 * in the registry.
 */
#include "transfer/TransferDataFile.h"

#include "platform/registry/Registry.h"
#include "tests/support/ArchiveBytes.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using morvik::AmountState;
using morvik::TransferBlockValues;
using morvik::TransferDataFile;
using morvik::TransferFileData;
using morvik::TransferFormState;
using morvik::TransferLayout;
using morvik::TransferReadStatus;

namespace {

// Turns a UTF-16 literal into a QString, so expected texts with Japanese characters can be written
// inline.
QString u(const char16_t* s) { return QString::fromUtf16(s); }

using Bytes = morvik::test::ArchiveBytes;

// One filled-in form and its file as the "1510" layout lays it out.
TransferFileData sampleData()
{
    TransferFileData d;
    d.kouzabangou = QStringLiteral("00120-3-45678");
    d.kanyushamei = u(u"振替商会\r\n会計係");
    d.kingaku = 1500;
    d.yenmark = 1;
    d.tsushinran = u(u"いつもありがとう\r\nございます");
    d.yubinbango = u(u"〒100-0001");
    d.haraikominin = u(u"東京都千代田区\r\n千代田1-1");
    d.haraikominin2 = u(u"振替太郎");
    d.denwabango = QStringLiteral("03-1234-5678");
    d.reserved = -1;
    d.charSet = 128;
    d.font = u(u"ＭＳ ゴシック");
    // The eight values run aCentreX, aCentreY, aHalfWidth, aHalfHeight, then the same four for the
    // s frame, as the range check further down lists them. All lie within 0 to 100, so the current
    // layout keeps them unscaled.
    d.blocks = TransferBlockValues{36, 40, 29, 8, 26, 65, 17, 9};
    return d;
}

// Writes the items every layout shares before the requester texts, as wide texts and 32-bit ints:
// account number, subscriber, amount, yen mark, message and postcode. Callers put any tag in front
// and the one or two requester texts after.
Bytes& sampleFront(Bytes& b)
{
    return b.wide(QStringLiteral("00120-3-45678"))
        .wide(u(u"振替商会\r\n会計係"))
        .i32(1500)
        .i32(1)
        .wide(u(u"いつもありがとう\r\nございます"))
        .wide(u(u"〒100-0001"));
}

// Writes the items that follow the requester texts: telephone, the reserved int, the charSet byte,
// the font and the eight block values. The blocks come in as given, so each test picks values that
// suit its layout's scaling.
Bytes& sampleBack(Bytes& b, std::initializer_list<qint32> blocks)
{
    return b.wide(QStringLiteral("03-1234-5678")).i32(-1).u8(128).wide(u(u"ＭＳ ゴシック")).ints(blocks);
}

// The expected bytes of sampleData: the tag, the shared items, address and name as two separate
// texts, then the tail with the same unscaled blocks.
QByteArray sample1510()
{
    Bytes b;
    b.wide(QStringLiteral("1510"));
    sampleFront(b).wide(u(u"東京都千代田区\r\n千代田1-1")).wide(u(u"振替太郎"));
    return sampleBack(b, {36, 40, 29, 8, 26, 65, 17, 9}).bytes();
}

// name in a fresh folder, or in folder when one is given.
QString scratchFile(const QString& name, const QByteArray& bytes, const QString& folder = QString())
{
    // An empty folder argument means the shared scratch directory. Truncate makes sure no longer
    // bytes from an earlier run are left behind.
    const QString path = QDir(folder.isEmpty() ? morvik::test::scratchDir() : folder).filePath(name);
    QFile f(path);
    // EXPECT rather than ASSERT, because gtest's fatal assertions only compile in functions
    // returning void.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    EXPECT_EQ(f.write(bytes), bytes.size());
    return path;
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

TEST(TransferDataFile, WritesTheCurrentLayoutByteForByte)
{
    // Hex strings with spaces make a mismatch print as readable bytes, so the first differing item
    // is easy to find.
    const QByteArray encoded = TransferDataFile::encode(sampleData());
    EXPECT_EQ(encoded.toHex(' '), sample1510().toHex(' '));
    // The tag and the end, as raw bytes: FF FE FF, 4 units "1510"; the last
    // block value 9 as a little-endian int.
    EXPECT_TRUE(encoded.startsWith(QByteArray::fromHex("FFFEFF043100350031003000"))) << encoded.left(13).toHex(' ').constData();
    EXPECT_TRUE(encoded.endsWith(QByteArray::fromHex("1100000009000000")));

    // Parses the hand-built bytes rather than the encoded ones. Reading is then checked against
    // the expected layout even if encode and parse drift apart in the same way.
    const auto read = TransferDataFile::parse(sample1510());
    ASSERT_TRUE(read.ok()) << read.reason.toStdString();
    EXPECT_EQ(read.layout, TransferLayout::Current);
    EXPECT_EQ(read.data, sampleData());
}

TEST(TransferDataFile, LongTextsTakeTheLongerLengthPrefix)
{
    TransferFileData d = sampleData();
    // 300 units cannot fit one length byte: 300 is 0x012C, written as FF and then 2C 01
    // little-endian. 254 still fits as the single byte FE after the mark, because FF is taken as
    // the escape.
    d.tsushinran = QString(300, QChar(u'あ'));
    d.kanyushamei = QString(254, QLatin1Char('x'));
    const QByteArray encoded = TransferDataFile::encode(d);
    EXPECT_TRUE(encoded.contains(QByteArray::fromHex("FFFEFFFF2C01"))) << "300 units: FF and a 16-bit length";
    EXPECT_TRUE(encoded.contains(QByteArray::fromHex("FFFEFFFE7800"))) << "254 units: one byte";
    const auto read = TransferDataFile::parse(encoded);
    ASSERT_TRUE(read.ok()) << read.reason.toStdString();
    EXPECT_EQ(read.data, d);
}

TEST(TransferDataFile, OlderTaggedLayoutScalesTheHorizontalBlockValues)
{
    Bytes b;
    b.wide(QStringLiteral("#MV9.61"));
    sampleFront(b).wide(u(u"東京都千代田区\r\n千代田1-1")).wide(u(u"振替太郎"));
    // Centre X and half width of both frames shrink by 497 / 710; the
    // vertical values stay. 143 is the largest that still fits the page.
    sampleBack(b, {50, 50, 30, 8, 143, 65, 20, 9});
    const auto read = TransferDataFile::parse(b.bytes());
    ASSERT_TRUE(read.ok()) << read.reason.toStdString();
    EXPECT_EQ(read.layout, TransferLayout::MV961);
    // 497 / 710 is exactly 0.7. The first, third, fifth and seventh values scale: 50 gives 35, 30
    // gives 21, 143 gives 100.1 and so 100, and 20 gives 14. The vertical values 50, 8, 65 and 9
    // stay as they are.
    EXPECT_EQ(read.data.blocks, (TransferBlockValues{35, 50, 21, 8, 100, 65, 14, 9}));
    EXPECT_EQ(read.data.haraikominin2, u"振替太郎");
}

TEST(TransferDataFile, UntaggedLayoutSplitsAddressAndNameAtTheLastLineBreak)
{
    struct Case { const char16_t* together; const char16_t* address; const char16_t* name; };
    // The first case has two line breaks and only the last one divides. The second has none, so
    // all of it is the name and the address is empty.
    const Case cases[] = {
        {u"東京都千代田区\r\n千代田1-1\r\n振替太郎", u"東京都千代田区\r\n千代田1-1", u"振替太郎"},
        {u"振替太郎", u"", u"振替太郎"},
    };
    for (const Case& c : cases) {
        Bytes b;
        sampleFront(b).wide(u(c.together));
        // Untagged blocks scale like the #MV9.61 ones: 50, 30, 40 and 20 times 0.7 give the 35,
        // 21, 28 and 14 expected below.
        sampleBack(b, {50, 40, 30, 8, 40, 65, 20, 9});
        const auto read = TransferDataFile::parse(b.bytes());
        ASSERT_TRUE(read.ok()) << read.reason.toStdString();
        EXPECT_EQ(read.layout, TransferLayout::Untagged);
        EXPECT_EQ(read.data.haraikominin, u(c.address));
        EXPECT_EQ(read.data.haraikominin2, u(c.name));
        EXPECT_EQ(read.data.kouzabangou, u"00120-3-45678");
        EXPECT_EQ(read.data.denwabango, u"03-1234-5678");
        EXPECT_EQ(read.data.blocks, (TransferBlockValues{35, 40, 21, 8, 28, 65, 14, 9}));
    }
}

TEST(TransferDataFile, UnmarkedTextsReadAsShiftJis)
{
    // An untagged file of the oldest programs: every text 8-bit CP932.
    Bytes b;
    // Each ansi item is 8-bit text given as hex, with no mark in front. The two i32(0) are the
    // amount and the yen mark, and the two empty items are the message and the postcode. The
    // single requester text is split at its line break.
    b.ansi("3030313230")             // 00120
        .ansi("905591D6")            // 振替
        .i32(0)
        .i32(0)
        .ansi("")
        .ansi("")
        .ansi("938C8B9E0D0A905591D691BE9859")  // 東京 CR LF 振替太郎
        .ansi("")
        .i32(7)
        .u8(128)
        .ansi("826C827220835383568362834E")  // ＭＳ ゴシック
        .ints({50, 40, 30, 8, 40, 65, 20, 9});
    const auto read = TransferDataFile::parse(b.bytes());
    ASSERT_TRUE(read.ok()) << read.reason.toStdString();
    EXPECT_EQ(read.data.kouzabangou, u"00120");
    EXPECT_EQ(read.data.kanyushamei, u"振替");
    EXPECT_EQ(read.data.haraikominin, u"東京");
    EXPECT_EQ(read.data.haraikominin2, u"振替太郎");
    EXPECT_EQ(read.data.font, u"ＭＳ ゴシック");
    // The 7 comes from the i32 written just before the charSet byte.
    EXPECT_EQ(read.data.reserved, 7);
}

TEST(TransferDataFile, UntaggedAccountNumber1510CountsAsTheTag)
{
    // The known ambiguity of the layouts: the account number takes the
    // tag's place and every later item shifts, so such a file is damaged.
    Bytes b;
    // Three empty texts follow the ints, which matches the untagged layout's message, postcode and
    // single requester text. That is one text short of the four the current layout reads there.
    b.wide(QStringLiteral("1510")).wide(u(u"振替商会")).i32(0).i32(0).wide({}).wide({}).wide({});
    sampleBack(b, {50, 40, 30, 8, 40, 65, 20, 9});
    const auto read = TransferDataFile::parse(b.bytes());
    EXPECT_EQ(read.status, TransferReadStatus::Damaged);
}

TEST(TransferDataFile, ValuesOutsideTheirRangeAreRefused)
{
    // Builds a file with the given tag whose texts are all empty, so only the amount, the yen mark
    // and the blocks vary between cases. The four empty texts after the ints are the message, the
    // postcode and the two requester texts.
    auto file = [](qint32 amount, qint32 yen, std::initializer_list<qint32> blocks, const char* tag = "1510") {
        Bytes b;
        b.wide(QString::fromLatin1(tag)).wide({}).wide({}).i32(amount).i32(yen);
        b.wide({}).wide({}).wide({}).wide({});
        sampleBack(b, blocks);
        return b.bytes();
    };
    const std::initializer_list<qint32> good = {36, 40, 29, 8, 26, 65, 17, 9};
    struct Case { const char* what; QByteArray bytes; bool ok; };
    // The cases bracket each limit. 99999999 is the largest eight-digit amount and 100000000 the
    // first with nine digits. A block of 100 passes and 101 fails. Under #MV9.61, 143 times 0.7 is
    // 100.1 and passes, while 145 gives 101.5 and fails, so the range is checked after scaling.
    const Case cases[] = {
        {"largest amount", file(99999999, 0, good), true},
        {"amount of nine digits", file(100000000, 0, good), false},
        {"negative amount", file(-1, 0, good), false},
        {"block at 100", file(0, 0, {100, 0, 100, 0, 100, 0, 100, 0}), true},
        {"block above 100", file(0, 0, {36, 40, 29, 101, 26, 65, 17, 9}), false},
        {"negative block", file(0, 0, {36, 40, 29, 8, 26, -1, 17, 9}), false},
        {"scaled block above 100", file(0, 0, {36, 40, 29, 8, 145, 65, 17, 9}, "#MV9.61"), false},
        {"scaled block 143", file(0, 0, {36, 40, 29, 8, 143, 65, 17, 9}, "#MV9.61"), true},
        {"huge block before scaling", file(0, 0, {36, 40, 2147483647, 8, 26, 65, 17, 9}, "#MV9.61"), false},
    };
    // The last case puts the largest qint32 in a block that scaling multiplies. Times 497 it would
    // leave the qint32 range, and the file is expected to be refused rather than read with a
    // wrapped value.
    for (const Case& c : cases) {
        const auto read = TransferDataFile::parse(c.bytes);
        EXPECT_EQ(read.ok(), c.ok) << c.what << ": " << read.reason.toStdString();
        // A refusal must be Damaged and carry a reason, never another status or an unexplained
        // failure.
        if (!c.ok) {
            EXPECT_EQ(read.status, TransferReadStatus::Damaged) << c.what;
            EXPECT_FALSE(read.reason.isEmpty()) << c.what;
        }
    }
    // Any yen mark but 0 reads as 1.
    const auto yen = TransferDataFile::parse(file(0, -7, good));
    ASSERT_TRUE(yen.ok());
    EXPECT_EQ(yen.data.yenmark, 1);
}

TEST(TransferDataFile, LengthPrefixesAreCheckedAgainstTheFile)
{
    struct Case { const char* what; QByteArray bytes; };
    // Each case is either a length prefix that the bytes after it cannot satisfy or a prefix shape
    // the reader rejects. The 100 trailing bytes show that a little text is not enough when the
    // length claims far more.
    const Case cases[] = {
        {"empty file", QByteArray()},
        {"text longer than the file", QByteArray::fromHex("FFFEFF04310035")},
        {"16-bit length past the end", QByteArray::fromHex("FFFEFFFF00F0") + QByteArray(100, 'a')},
        {"32-bit length past the end", QByteArray::fromHex("FFFEFFFFFFFFFFFFFF7F") + QByteArray(100, 'a')},
        {"64-bit length", QByteArray::fromHex("FFFEFFFFFFFFFFFFFFFF0400000000000000") + QByteArray(100, 'a')},
        {"mark twice", QByteArray::fromHex("FFFEFFFFFEFF00")},
    };
    for (const Case& c : cases) {
        const auto read = TransferDataFile::parse(c.bytes);
        EXPECT_EQ(read.status, TransferReadStatus::Damaged) << c.what;
    }
    // The content is all zero bytes and would otherwise be Damaged. Getting TooLarge shows the
    // size limit is checked before the bytes are parsed.
    const auto large = TransferDataFile::parse(QByteArray(TransferDataFile::kMaxFileBytes + 1, '\0'));
    EXPECT_EQ(large.status, TransferReadStatus::TooLarge);
}

TEST(TransferDataFile, AFileCutAnywhereIsRefusedAndChangesNothing)
{
    TransferFileData d = sampleData();
    d.tsushinran = QString(300, QChar(u'あ'));  // a 16-bit length prefix to cut too
    const QByteArray whole = TransferDataFile::encode(d);
    ASSERT_TRUE(TransferDataFile::parse(whole).ok());
    // Every proper prefix, from the empty file up to one byte short, must be refused. ASSERT stops
    // at the first failing cut, so one fault does not print thousands of failures.
    for (qsizetype n = 0; n < whole.size(); ++n) {
        const auto read = TransferDataFile::parse(whole.first(n));
        ASSERT_EQ(read.status, TransferReadStatus::Damaged) << "cut at " << n;
        ASSERT_FALSE(read.reason.isEmpty()) << "cut at " << n;
    }

    // An older file cut short is neither read nor rewritten, and the form
    // that failed to open it keeps every value.
    Bytes old;
    old.wide(QStringLiteral("#MV9.61"));
    sampleFront(old).wide(u(u"住所")).wide(u(u"名前"));
    sampleBack(old, {50, 40, 30, 8, 40, 65, 20, 9});
    // Dropping the last three bytes cuts into the final block int.
    const QByteArray cut = old.bytes().chopped(3);
    const QString path = scratchFile(QStringLiteral("cut.yf"), cut);
    TransferFormState form;
    form.kouzabangou = QStringLiteral("123");
    const TransferFormState before = form;
    const auto opened = TransferDataFile::open(path);
    EXPECT_FALSE(opened.read.ok());
    // Both flags false means no rewrite was even tried, because the read itself failed.
    EXPECT_FALSE(opened.migrated);
    EXPECT_FALSE(opened.migrationFailed());
    // Applies the data only after a successful read, as a caller would. The comparison below then
    // checks that nothing from the failed read reached the form.
    if (opened.read.ok())
        TransferDataFile::applyToForm(opened.read.data, form);
    EXPECT_EQ(form, before);
    EXPECT_EQ(fileBytes(path), cut);
    const QString message = TransferDataFile::readFailureMessage(path, opened.read);
    EXPECT_TRUE(message.contains(path));
    EXPECT_TRUE(message.contains(u"途中で終わっています")) << message.toStdString();
}

TEST(TransferDataFile, DamagedBytesNeverGiveValuesOutsideTheForm)
{
    // Every layout, with bytes overwritten at random: each file is either
    // refused or gives values the form and its page can hold.
    Bytes untagged;
    sampleFront(untagged).wide(u(u"住所\r\n名前"));
    sampleBack(untagged, {50, 40, 30, 8, 40, 65, 20, 9});
    Bytes old;
    old.wide(QStringLiteral("#MV9.61"));
    sampleFront(old).wide(u(u"住所")).wide(u(u"名前"));
    sampleBack(old, {50, 40, 30, 8, 40, 65, 20, 9});
    const QByteArray sources[] = {sample1510(), untagged.bytes(), old.bytes()};

    // A fixed seed and a 32-bit linear congruential step make every run overwrite the same bytes,
    // so a failure can be reproduced. Shifting right by 8 drops the low bits, which repeat with a
    // short period under this step.
    quint32 seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 8;
    };
    int accepted = 0;
    for (const QByteArray& source : sources) {
        for (int round = 0; round < 3000; ++round) {
            QByteArray bytes = source;
            // One to four bytes per round get random values, which can land on tags, length
            // prefixes, ints or text units.
            const int flips = 1 + int(next() % 4);
            for (int i = 0; i < flips; ++i)
                bytes[qsizetype(next() % quint32(bytes.size()))] = char(next() & 0xFF);
            const auto read = TransferDataFile::parse(bytes);
            if (!read.ok()) {
                ASSERT_EQ(read.status, TransferReadStatus::Damaged);
                continue;
            }
            ++accepted;
            const TransferFileData& d = read.data;
            ASSERT_GE(d.kingaku, 0);
            ASSERT_LE(d.kingaku, TransferDataFile::kMaxAmount);
            ASSERT_TRUE(d.yenmark == 0 || d.yenmark == 1);
            for (qint32 v : {d.blocks.aCentreX, d.blocks.aCentreY, d.blocks.aHalfWidth, d.blocks.aHalfHeight,
                             d.blocks.sCentreX, d.blocks.sCentreY, d.blocks.sHalfWidth, d.blocks.sHalfHeight}) {
                ASSERT_GE(v, 0);
                ASSERT_LE(v, 100);
            }
            // What was accepted writes and reads back unchanged.
            ASSERT_EQ(TransferDataFile::parse(TransferDataFile::encode(d)).data, d);
        }
    }
    EXPECT_GT(accepted, 0);  // changes inside texts keep a file readable
}

TEST(TransferDataFile, OlderFilesAreRewrittenAsTheCurrentLayout)
{
    // An untagged file whose one requester text holds both address and name, written to disk so
    // open can rewrite it.
    Bytes old;
    sampleFront(old).wide(u(u"東京都千代田区\r\n千代田1-1\r\n振替太郎"));
    sampleBack(old, {50, 40, 30, 8, 40, 65, 20, 9});
    const QString path = scratchFile(QStringLiteral("untagged.yf"), old.bytes());

    const auto opened = TransferDataFile::open(path);
    ASSERT_TRUE(opened.read.ok()) << opened.read.reason.toStdString();
    EXPECT_EQ(opened.read.layout, TransferLayout::Untagged);
    EXPECT_TRUE(opened.migrated) << opened.migration.reason.toStdString();

    const auto again = TransferDataFile::read(path);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.layout, TransferLayout::Current);
    EXPECT_EQ(again.data, opened.read.data);
    EXPECT_EQ(again.data.haraikominin, u"東京都千代田区\r\n千代田1-1");
    EXPECT_EQ(again.data.haraikominin2, u"振替太郎");
    EXPECT_EQ(again.data.blocks.aCentreX, 35);  // scaled once, not again
    EXPECT_EQ(again.data.reserved, -1);

    // A current file is left alone.
    const QByteArray current = fileBytes(path);
    const auto reopened = TransferDataFile::open(path);
    EXPECT_TRUE(reopened.read.ok());
    EXPECT_FALSE(reopened.migrated);
    EXPECT_EQ(fileBytes(path), current);
}

TEST(TransferDataFile, AnEightBitFileTooLargeToRewriteIsRefusedBeforeAnyMigration)
{
    // An untagged file whose message column is n single-byte characters.
    auto untagged = [](qsizetype n) {
        Bytes b;
        b.ansi("3030313230").ansi("").i32(0).i32(0).ansiBytes(QByteArray(n, 'a')).ansi("").ansi("").ansi("");
        b.i32(7).u8(128).ansi("").ints({50, 40, 30, 8, 40, 65, 20, 9});
        return b.bytes();
    };
    // About 2.5 million single-byte characters stay under kMaxFileBytes as 8-bit text. Each
    // becomes a two-byte unit in the current layout, so the rewrite would pass the limit. The read
    // is expected to report TooLarge and leave the file untouched.
    const QByteArray big = untagged(2'500'000);
    ASSERT_LE(big.size(), TransferDataFile::kMaxFileBytes);
    const QString path = scratchFile(QStringLiteral("big-ansi.yf"), big);
    const auto opened = TransferDataFile::open(path);
    EXPECT_EQ(opened.read.status, TransferReadStatus::TooLarge);
    EXPECT_FALSE(opened.migrationFailed());
    EXPECT_EQ(fileBytes(path), big);

    // Half the limit less 200 bytes leaves room for the doubled message and the other items, so
    // this file is read and rewritten.
    const QString fitting = scratchFile(QStringLiteral("ansi.yf"), untagged(TransferDataFile::kMaxFileBytes / 2 - 200));
    const auto migrated = TransferDataFile::open(fitting);
    ASSERT_TRUE(migrated.read.ok()) << migrated.read.reason.toStdString();
    EXPECT_TRUE(migrated.migrated) << migrated.migration.reason.toStdString();
}

TEST(TransferDataFile, ReadOnlyOlderFileIsReadAndLeftAsItWas)
{
    Bytes old;
    old.wide(QStringLiteral("#MV9.61"));
    sampleFront(old).wide(u(u"住所")).wide(u(u"名前"));
    sampleBack(old, {50, 40, 30, 8, 40, 65, 20, 9});
    const QString dir = QDir(morvik::test::scratchDir()).filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString path = scratchFile(QStringLiteral("old.yf"), old.bytes(), dir);
    // The file is made read-only and the folder loses its write permission, so the rewrite can
    // neither replace the file nor create a new one beside it.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    {
        QFile probe(path);
        // If a write open still succeeds, the permissions have no effect, as for root. The
        // folder's write permission is restored first so the scratch directory can still be
        // cleaned, and then the test is skipped.
        if (probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
            QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            GTEST_SKIP() << "file permissions do not bind this user (root)";
        }
    }
    const auto opened = TransferDataFile::open(path);
    // Restored before any ASSERT, because a failing ASSERT returns at once and would leave the
    // folder locked.
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(opened.read.ok());
    EXPECT_EQ(opened.read.data.haraikominin2, u"名前");
    // The data is still returned although the rewrite failed. migrationFailed and a non-empty
    // reason report the failure, and the file keeps its old bytes.
    EXPECT_TRUE(opened.migrationFailed());
    EXPECT_FALSE(opened.migration.reason.isEmpty());
    EXPECT_EQ(fileBytes(path), old.bytes());
    EXPECT_TRUE(TransferDataFile::migrationFailureMessage(path, opened.migration).contains(path));
}

TEST(TransferDataFile, FormRoundTripThroughAFile)
{
    TransferFormState form;
    // Full-width digits and separators stay as typed in kouzabangou; only kouzabangouDigits is
    // folded, as the checks below expect.
    form.kouzabangou = u(u"００１２０ー３－４５６７８");
    form.kanyushamei = u(u"振替商会\r\n会計係");
    form.kingaku = QStringLiteral("1500");
    form.yenmark = true;
    form.tsushinran = u(u"一\r\n二\r\n三");
    form.yubinbango = u(u"〒１２３－４５６７");
    form.haraikominin = u(u"東京都");
    form.haraikominin2 = u(u"振替太郎");
    form.denwabango = QStringLiteral("0111-22-3333");
    form.font = QStringLiteral("IPAGothic");
    form.charSet = 1;
    const TransferBlockValues blocks{40, 41, 20, 5, 30, 70, 15, 10};

    const QString path = QDir(morvik::test::scratchDir()).filePath(QStringLiteral("round.yf"));
    const auto written = TransferDataFile::write(path, TransferDataFile::fromForm(form, blocks));
    ASSERT_TRUE(written.ok) << written.reason.toStdString();
    const auto read = TransferDataFile::read(path);
    ASSERT_TRUE(read.ok()) << read.reason.toStdString();

    TransferFormState back;
    // A stale value shows that applyToForm replaces the digits rather than keeping what was
    // already there.
    back.kouzabangouDigits = QStringLiteral("stale");
    TransferDataFile::applyToForm(read.data, back);
    EXPECT_EQ(back.kouzabangou, form.kouzabangou);
    EXPECT_EQ(back.kouzabangouDigits, u"00120345678");
    EXPECT_EQ(back.kanyushameiLine, (std::array<QString, 2>{u(u"振替商会"), u(u"会計係")}));
    EXPECT_EQ(back.kingaku, u"1500");
    EXPECT_EQ(back.ownKingaku, u"1500");
    EXPECT_TRUE(back.yenmark);
    EXPECT_EQ(back.tsushinran, form.tsushinran);
    EXPECT_EQ(back.yubinbango, form.yubinbango);
    EXPECT_EQ(back.ownYubinbango, form.yubinbango);
    EXPECT_EQ(back.haraikominin, form.haraikominin);
    EXPECT_EQ(back.haraikominin2, form.haraikominin2);
    EXPECT_EQ(back.denwabango, form.denwabango);
    EXPECT_EQ(back.font, u"IPAGothic");
    EXPECT_EQ(back.charSet, 1);
    EXPECT_EQ(back.blocks, blocks);

    // An empty amount goes out as 0 and comes back empty, not "0"; an
    // empty account number leaves no digits behind.
    TransferFormState empty;
    ASSERT_TRUE(TransferDataFile::write(path, TransferDataFile::fromForm(empty, blocks)).ok);
    TransferDataFile::applyToForm(TransferDataFile::read(path).data, back);
    EXPECT_EQ(back.kingaku, QString());
    EXPECT_EQ(back.ownKingaku, QString());
    EXPECT_EQ(back.kouzabangouDigits, QString());
}

TEST(TransferDataFile, ReadingWhileRequesterPrintingIsOnKeepsTheRequesterShown)
{
    TransferFormState form;
    // With sashidasFile set, the file's amount and requester name go to the own fields. The shown
    // kingaku, haraikominin2 and amountState stay as they were, while other fields such as the
    // account number are still replaced.
    form.sashidasFile = true;
    form.kingaku = QStringLiteral("12000");
    form.haraikominin2 = u(u"依頼人");
    form.amountState = AmountState::Own;
    TransferDataFile::applyToForm(sampleData(), form);
    EXPECT_EQ(form.kingaku, u"12000");
    EXPECT_EQ(form.haraikominin2, u"依頼人");
    EXPECT_EQ(form.amountState, AmountState::Own);
    EXPECT_EQ(form.ownKingaku, u"1500");
    EXPECT_EQ(form.ownHaraikominin2, u"振替太郎");
    EXPECT_EQ(form.fileOwn, form.ownValues());  // what 全てクリア goes back to
    EXPECT_EQ(form.kouzabangou, u"00120-3-45678");
}

TEST(TransferDataFile, WriteRefusesWhatCouldNotReadBackAndKeepsTheOldFile)
{
    const QString path = scratchFile(QStringLiteral("keep.yf"), sample1510());
    TransferFormState form;
    // Nine digits are above kMaxAmount, since 99999999 is the largest amount accepted. The data
    // could not read back, so write refuses it and the earlier file keeps every byte.
    form.kingaku = QStringLiteral("123456789");
    const auto tooMuch = TransferDataFile::write(path, TransferDataFile::fromForm(form, {}));
    EXPECT_FALSE(tooMuch.ok);
    EXPECT_FALSE(tooMuch.reason.isEmpty());
    EXPECT_EQ(fileBytes(path), sample1510());

    // A folder where the file should be: reported, nothing written.
    const QString folder = QDir(morvik::test::scratchDir()).filePath(QStringLiteral("afolder.yf"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const auto onFolder = TransferDataFile::write(folder, sampleData());
    EXPECT_FALSE(onFolder.ok);
    EXPECT_TRUE(TransferDataFile::writeFailureMessage(folder, onFolder).contains(folder));

    const auto missing = TransferDataFile::read(QDir(morvik::test::scratchDir()).filePath(QStringLiteral("no.yf")));
    EXPECT_EQ(missing.status, TransferReadStatus::NotFound);
    // With an empty path, the read failure message equals notFoundMessage exactly.
    EXPECT_EQ(TransferDataFile::readFailureMessage(QString(), missing), TransferDataFile::notFoundMessage());
    // The folder exists but cannot be read as a file, which gives Unreadable rather than NotFound.
    EXPECT_EQ(TransferDataFile::read(folder).status, TransferReadStatus::Unreadable);
}

TEST(TransferDataFile, BlocksStoredByTheLastPreview)
{
    platform::Registry store;
    // Nothing stored: the positions 閉じる restores.
    EXPECT_EQ(TransferDataFile::storedBlocks(store), TransferBlockValues{});

    TransferDataFile::storeBlocks(TransferBlockValues{10, 20, 30, 4, 50, 60, 7, 8}, store);
    // The values are kept under the YFurikae section, one name each. The fourth block value, 4, is
    // expected under "CYF WakuAHNagasa".
    EXPECT_EQ(store.readInt(QStringLiteral("YFurikae"), QStringLiteral("CYF WakuAHNagasa"), 0), 4);
    EXPECT_EQ(TransferDataFile::storedBlocks(store), (TransferBlockValues{10, 20, 30, 4, 50, 60, 7, 8}));

    // Values out of the page are brought in as a preview loads them, so a
    // file written from them reads back.
    const char* names[] = {"CYF WakuACenterX", "CYF WakuAHHaba", "CYF WakuSHNagasa", "CYF WakuSCenterY"};
    const int values[] = {-5, 0, 250, 101};
    for (int i = 0; i < 4; ++i)
        store.writeInt(QStringLiteral("YFurikae"), QString::fromLatin1(names[i]), values[i]);
    const TransferBlockValues loaded = TransferDataFile::storedBlocks(store);
    // Loading clamps the values: -5 rises to 0, 101 and 250 fall to 100, and the half width 0
    // written to "CYF WakuAHHaba" is raised to 2.
    EXPECT_EQ(loaded, (TransferBlockValues{0, 20, 2, 4, 50, 100, 7, 100}));
    TransferFileData d;
    d.blocks = loaded;
    // The clamped values must pass parse's range checks, so a file written straight from the
    // stored blocks can be opened again.
    EXPECT_TRUE(TransferDataFile::parse(TransferDataFile::encode(d)).ok());
}

} // namespace
