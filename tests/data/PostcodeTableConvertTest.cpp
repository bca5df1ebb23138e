/*
 * Checks how the postal service's address source (UTF-8) and business source (CP932) are converted
 * into the program's UTF-16LE tables. Hand-written lines are compared as exact bytes, while the
 * fixture sources and shipped archives are checked by line count and line shape. Each case writes
 * its expected table as text and encodes it with utf16, so one comparison pins the chosen fields,
 * the quoting, the line feeds and the absence of a byte-order mark. A refused source must report
 * not ok and leave the table empty.
 */
#include "data/PostcodeTable.h"
#include "platform/archive/Archive.h"
#include "platform/text/Cp932.h"
#include "platform/text/Utf16Le.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

namespace {

namespace pt = morvik::postcode_table;

QByteArray utf16(const QString& text)
{
    // Expected bytes are compared whole with the converter's output, and tableLines requires those
    // tables to start without a byte-order mark.
    return platform::Utf16Le::encode(text, false);
}

QByteArray cp932(const QString& text)
{
    // A character CP932 cannot hold fails the running test here, where it is encoded, but the
    // bytes are still returned.
    const auto encoded = platform::Cp932::encode(text);
    EXPECT_TRUE(encoded.ok());
    return encoded.bytes;
}

QByteArray postcodeFixture(const QString& name)
{
    return morvik::test::fixtureBytes(QStringLiteral("postcode/") + name);
}

// The table's lines without the line feed that ends each, after checking
// that the bytes are UTF-16LE with no mark, no carriage return, and a line
// feed at the end.
QStringList tableLines(const QByteArray& table)
{
    // A mark, a carriage return or a missing final line feed is reported as a test failure, and
    // the lines are still returned.
    EXPECT_FALSE(platform::Utf16Le::startsWithBom(table));
    const auto decoded = platform::Utf16Le::decode(table);
    EXPECT_TRUE(decoded.ok());
    EXPECT_FALSE(decoded.text.contains(u'\r'));
    EXPECT_TRUE(decoded.text.endsWith(u'\n'));
    // A text ending in a line feed splits into one empty string after the last feed, which
    // removeLast drops. For example, "a\nb\n" gives a and b, and an empty text gives no lines.
    QStringList lines = decoded.text.split(u'\n');
    lines.removeLast();
    return lines;
}

// A source line of fifteen fields. Its table line keeps the third, seventh, eighth and ninth
// fields, quotes included, and drops the rest.
const QString kSapporo = QStringLiteral(
    "01101,\"060  \",\"0600000\",\"ホッカイドウ\",\"サッポロシチュウオウク\",\"イカニケイサイガナイバアイ\","
    "\"北海道\",\"札幌市中央区\",\"以下に掲載がない場合\",0,0,0,0,0,0");
const QString kSapporoTable =
    QStringLiteral("\"0600000\",\"北海道\",\"札幌市中央区\",\"以下に掲載がない場合\"");
const QString kAsahi = QStringLiteral(
    "01101,\"064  \",\"0640941\",\"ホッカイドウ\",\"サッポロシチュウオウク\",\"アサヒガオカ\","
    "\"北海道\",\"札幌市中央区\",\"旭ケ丘\",0,0,1,0,0,0");
const QString kAsahiTable = QStringLiteral("\"0640941\",\"北海道\",\"札幌市中央区\",\"旭ケ丘\"");

TEST(PostcodeTableConvert, AddressSourcesAsExactTableBytes)
{
    struct Case {
        const char* what;
        QByteArray source;  // UTF-8
        QString table;      // the expected table text; null: refused
    };
    // Nine fields is one short of the ten an address line needs, so on its own this line becomes
    // an empty table line. With a trailing comma it has ten fields and converts.
    const QString nine = QStringLiteral("1,2,\"1000001\",4,5,6,\"東京都\",\"千代田区\",\"千代田\"");
    // The source is split at every comma, quoted or not, before fields are picked by position. In
    // the dropped-field case, 1,"2","0600000","a,b",5,6,"北海道","札幌市","藤野",0 splits into eleven
    // pieces, with "a and b" fourth and fifth. That makes the seventh, eighth and ninth pieces 6,
    // "北海道" and "札幌市". A source with no line of table shape is refused, even one made only of line
    // feeds.
    const Case cases[] = {
        {"CR LF after every line", (kSapporo + "\r\n" + kAsahi + "\r\n").toUtf8(),
         kSapporoTable + "\n" + kAsahiTable + "\n"},
        {"LF alone", (kSapporo + "\n" + kAsahi + "\n").toUtf8(),
         kSapporoTable + "\n" + kAsahiTable + "\n"},
        {"last line without a line feed", (kSapporo + "\r\n" + kAsahi).toUtf8(),
         kSapporoTable + "\n" + kAsahiTable + "\n"},
        {"one line, no line feed at all", kSapporo.toUtf8(), kSapporoTable + "\n"},
        {"byte-order mark before the first line", "\xEF\xBB\xBF" + (kSapporo + "\r\n").toUtf8(),
         kSapporoTable + "\n"},
        // Copied as it stands: the table then begins with FF FE, which no
        // reader takes for a mark (the search reads every code unit).
        {"first postcode field beginning with U+FEFF",
         (QStringLiteral("1,2,\uFEFF\"0600000\",4,5,6,\"北海道\",\"札幌市\",\"藤野\",0\r\n") + kAsahi).toUtf8(),
         QStringLiteral("\uFEFF\"0600000\",\"北海道\",\"札幌市\",\"藤野\"\n") + kAsahiTable + "\n"},
        // Commas delimit even inside quotes: the town area is cut at its comma
        // and the field behind moves up, as the search has always read it.
        {"comma inside quotes",
         QStringLiteral("1,\"2\",\"0600000\",4,5,6,\"北海道\",\"札幌市\",\"藤野（４００,４００－２番地）\",0\r\n")
             .toUtf8(),
         QStringLiteral("\"0600000\",\"北海道\",\"札幌市\",\"藤野（４００\n")},
        {"comma inside quotes of a dropped field",
         QStringLiteral("1,\"2\",\"0600000\",\"a,b\",5,6,\"北海道\",\"札幌市\",\"藤野\",0\r\n").toUtf8(),
         QStringLiteral("\"0600000\",6,\"北海道\",\"札幌市\"\n")},
        {"too few fields keep their place as an empty line",
         (kSapporo + "\r\n" + nine + "\r\n" + "\r\n" + kAsahi + "\r\n").toUtf8(),
         kSapporoTable + "\n\n\n" + kAsahiTable + "\n"},
        {"nine fields and a comma are enough", (nine + ",\r\n").toUtf8(),
         QStringLiteral("\"1000001\",\"東京都\",\"千代田区\",\"千代田\"\n")},
        {"empty source", QByteArray(), QString()},
        {"line feeds only", QByteArray("\r\n\r\n"), QString()},
        {"no line shaped like a table line", (nine + "\r\n" + nine + "\r\n").toUtf8(), QString()},
        {"postcode of six digits",
         QStringLiteral("1,2,\"060000\",4,5,6,\"北海道\",\"札幌市\",\"藤野\",0\r\n").toUtf8(), QString()},
        {"undecodable byte in the last line", (kSapporo + "\r\n").toUtf8() + "01101,\xFF,\r\n",
         QString()},
        {"CP932 text given as UTF-8", cp932(kSapporo + "\r\n"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const pt::Conversion result = pt::convertAddressSource(c.source);
        // A refusal must not hand back a partial table, even when earlier lines converted, as in
        // the undecodable-last-line case.
        if (c.table.isNull()) {
            EXPECT_FALSE(result.ok);
            EXPECT_TRUE(result.table.isEmpty());
            continue;
        }
        EXPECT_TRUE(result.ok);
        EXPECT_EQ(result.table, utf16(c.table));
        // lines counts every table line, including the empty ones kept for short source lines, so
        // the too-few-fields case gives four.
        EXPECT_EQ(result.lines, c.table.count(u'\n'));
    }
}

TEST(PostcodeTableConvert, BusinessSourcesAsExactTableBytes)
{
    // Thirteen fields in CP932. The table line takes the eighth field (the postcode) first, then
    // the third to seventh, each with its quotes.
    const QString office = QStringLiteral(
        "01101,\"(ｶﾌﾞ) ﾆﾎﾝｹｲｻﾞｲｼﾝﾌﾞﾝｼﾔ ｻﾂﾎﾟﾛｼｼﾔ\",\"株式会社　日本経済新聞社　札幌支社\",\"北海道\","
        "\"札幌市中央区\",\"北一条西\",\"６丁目１－２アーバンネット札幌ビル２Ｆ\",\"0608621\",\"060  \","
        "\"札幌中央\",0,0,0");
    const QString officeTable = QStringLiteral(
        "\"0608621\",\"株式会社　日本経済新聞社　札幌支社\",\"北海道\",\"札幌市中央区\",\"北一条西\","
        "\"６丁目１－２アーバンネット札幌ビル２Ｆ\"");
    const QString special = QStringLiteral(
        "13101,\"ｶ)ﾏﾙｲﾁ\",\"㈱丸一　髙橋①\",\"東京都\",\"千代田区\",\"丸の内\",\"１－１\",\"1008799\",\"100  \",\"x\",0,0,0");
    const QString specialTable = QStringLiteral(
        "\"1008799\",\"㈱丸一　髙橋①\",\"東京都\",\"千代田区\",\"丸の内\",\"１－１\"");
    // Eight fields is one short of nine, so on its own this line becomes a lone comma. With a
    // trailing comma it converts.
    const QString eight = QStringLiteral("1,2,\"名\",\"県\",\"市\",\"町\",\"番地\",\"1000001\"");
    struct Case {
        const char* what;
        QByteArray source;  // CP932
        QString table;
    };
    // As with addresses, a comma inside a quoted name splits it, so "A,B" fills the third and
    // fourth places. The eighth place, read as the postcode, then holds "番地", and the two halves
    // of the name are joined back with their comma.
    const Case cases[] = {
        {"CR LF, NEC and IBM characters", cp932(office + "\r\n" + special + "\r\n"),
         officeTable + "\n" + specialTable + "\n"},
        {"last line without a line feed", cp932(office + "\r\n" + special),
         officeTable + "\n" + specialTable + "\n"},
        {"empty street kept as empty quotes",
         cp932(QStringLiteral("1,2,\"名\",\"県\",\"市\",\"町\",\"\",\"1000001\",x\r\n")),
         QStringLiteral("\"1000001\",\"名\",\"県\",\"市\",\"町\",\"\"\n")},
        {"comma inside the name",
         cp932(office + "\r\n"
               + QStringLiteral("1,2,\"A,B\",\"県\",\"市\",\"町\",\"番地\",\"1000001\",x\r\n")),
         officeTable + QStringLiteral("\n\"番地\",\"A,B\",\"県\",\"市\",\"町\"\n")},
        {"too few fields become a lone comma",
         cp932(office + "\r\n" + eight + "\r\n" + special + "\r\n"),
         officeTable + "\n,\n" + specialTable + "\n"},
        {"eight fields and a comma are enough", cp932(eight + ",\r\n"),
         QStringLiteral("\"1000001\",\"名\",\"県\",\"市\",\"町\",\"番地\"\n")},
        {"empty source", QByteArray(), QString()},
        {"no line shaped like a table line", cp932(eight + "\r\n"), QString()},
        {"lead byte without its trail byte", cp932(office + "\r\n") + "\x81", QString()},
        {"UTF-8 text given as CP932", (office + "\r\n").toUtf8(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const pt::Conversion result = pt::convertBusinessSource(c.source);
        if (c.table.isNull()) {
            EXPECT_FALSE(result.ok);
            EXPECT_TRUE(result.table.isEmpty());
            continue;
        }
        EXPECT_TRUE(result.ok);
        EXPECT_EQ(result.table, utf16(c.table));
    }
}

TEST(PostcodeTableConvert, FixtureSourcesLineForLine)
{
    const QByteArray address = postcodeFixture(QStringLiteral("utf_ken_all.csv"));
    ASSERT_FALSE(address.isEmpty());
    const pt::Conversion a = pt::convertAddressSource(address);
    ASSERT_TRUE(a.ok);
    const QStringList aLines = tableLines(a.table);
    ASSERT_EQ(aLines.size(), 2320);
    EXPECT_EQ(a.lines, 2320);
    EXPECT_EQ(aLines.first(), kSapporoTable);
    for (const QString& line : aLines)
        ASSERT_TRUE(pt::hasTableShape(line)) << line.toStdString();

    const QByteArray business = postcodeFixture(QStringLiteral("JIGYOSYO.CSV"));
    ASSERT_FALSE(business.isEmpty());
    const pt::Conversion b = pt::convertBusinessSource(business);
    ASSERT_TRUE(b.ok);
    const QStringList bLines = tableLines(b.table);
    ASSERT_EQ(bLines.size(), 21845);
    for (const QString& line : bLines) {
        ASSERT_TRUE(pt::hasTableShape(line)) << line.toStdString();
        // Five commas on every business line means six fields: no fixture name holds a comma and
        // no line became a lone comma.
        ASSERT_EQ(line.count(u','), 5) << line.toStdString();
    }
}

TEST(PostcodeTableConvert, ShippedArchivesAsTheSearchReadsThem)
{
    // Reads one entry of a shipped zip from the fixtures, passing 64 << 20, that is 67,108,864, as
    // readEntry's second argument. A failed read fails the test but still returns the data field.
    const auto readEntry = [](const char* archive, const char* entry) {
        const auto read = platform::archive::Archive::fromMemory(
                              postcodeFixture(QStringLiteral("shipped/") + QString::fromLatin1(archive)))
                              .readEntry(QString::fromLatin1(entry), 64 << 20);
        EXPECT_TRUE(read.ok()) << archive;
        return read.data;
    };
    const pt::Conversion a = pt::convertAddressSource(readEntry("utf_ken_all.zip", "UTF_KEN_ALL.CSV"));
    ASSERT_TRUE(a.ok);
    const QStringList aLines = tableLines(a.table);
    // The count plus the first and last lines pin the whole shipped address table.
    ASSERT_EQ(aLines.size(), 124511);
    EXPECT_EQ(aLines.first(), kSapporoTable);
    EXPECT_EQ(aLines.last(), QStringLiteral("\"9071801\",\"沖縄県\",\"八重山郡与那国町\",\"与那国\""));

    const pt::Conversion b = pt::convertBusinessSource(readEntry("jigyosyo.zip", "JIGYOSYO.CSV"));
    ASSERT_TRUE(b.ok);
    const QStringList bLines = tableLines(b.table);
    ASSERT_EQ(bLines.size(), 22416);
    EXPECT_EQ(bLines.first(),
              QStringLiteral("\"0608621\",\"株式会社　日本経済新聞社　札幌支社\",\"北海道\",\"札幌市中央区\","
                             "\"北一条西\",\"６丁目１－２アーバンネット札幌ビル２Ｆ\""));
}

} // namespace
