// The bulk postcode lookup of the address list: the keywords it reads from an
// address, the lines of the address table it settles on (hand-made lines and
// the postal service's sample), the indexed lookup against the plain scan of
// every line, and a run over a list's records with its stop.

#include "tests/support/TestSupport.h"
#include "data/BulkPostcodeLookup.h"
#include "data/PostcodeSearchTable.h"
#include "platform/archive/Archive.h"
#include "tests/data/PostcodeTableFixture.h"

#include <QFile>

#include <gtest/gtest.h>

#include <numeric>

namespace morvik {
namespace {

QString u8(const char* text) { return QString::fromUtf8(text); }

struct KeywordCase {
    const char* address;
    const char* prefecture;
    const char* city;
    const char* town;
};

TEST(BulkPostcodeKeywords, PrefectureCityAndTownCharacter)
{
    const KeywordCase cases[] = {
        {"東京都千代田区千代田１－１", "東京都", "千代田区", "千"},
        // 区 closes the city when no 郡, 町 or 村 stands before it.
        {"北海道札幌市中央区北一条西", "北海道", "札幌市中央区", "北"},
        {"京都府京都市上京区北町", "京都府", "京都市上京区", "北"},
        {"大阪府大阪市北区梅田", "大阪府", "大阪市北区", "梅"},
        // A 村 before the 区: the city ends at 市 instead.
        {"愛知県名古屋市中村区中村町", "愛知県", "名古屋市", "中"},
        // A second 市 right behind the first belongs to the city.
        {"三重県四日市市赤堀新町", "三重県", "四日市市", "赤"},
        {"広島県廿日市市阿品台北", "広島県", "廿日市市", "阿"},
        {"石川県野々市市二日市町", "石川県", "野々市市", "二"},
        // The city part's first character never closes it.
        {"千葉県市川市八幡", "千葉県", "市川市", "八"},
        {"東京都北区赤羽", "東京都", "北区", "赤"},
        // County towns and villages: from 郡 to the first 町, else 村.
        {"長野県小県郡青木村田沢", "長野県", "小県郡青木村", "田"},
        {"長野県小県郡長和町長久保", "長野県", "小県郡長和町", "長"},
        {"宮崎県北諸県郡三股町樺山", "宮崎県", "北諸県郡三股町", "樺"},
        {"佐賀県杵島郡大町町福母", "佐賀県", "杵島郡大町", "町"},
        // A 市 in a county or town name is taken for the city end (the
        // record then finds nothing): the bulk lookup has no corrections.
        {"栃木県芳賀郡市貝町市塙", "栃木県", "芳賀郡市", "貝"},
        {"山県市高富", "山県", "", ""},
        // Prefixes meaning "within the prefecture".
        {"都内千代田区千代田", "東京都", "千代田区", "千"},
        {"道内札幌市北区新川", "北海道", "札幌市北区", "新"},
        {"県内四日市市赤堀", "全国", "四日市市", "赤"},
        {"府内京都市上京区北町", "全国", "京都市上京区", "北"},
        // No prefecture at all.
        {"千代田区千代田", "全国", "千代田区", "千"},
        // Nothing behind the city, or no city end.
        {"東京都千代田区", "東京都", "千代田区", ""},
        {"沖縄県島尻郡渡名喜村", "沖縄県", "島尻郡渡名喜村", ""},
        {"東京都千代田", "東京都", "", ""},
        {"大阪府", "大阪府", "", ""},
        {"", "全国", "", ""},
        // The town character is a whole code point.
        {"東京都千代田区\xF0\xA0\xAE\xB7田", "東京都", "千代田区", "\xF0\xA0\xAE\xB7"},
    };
    for (const KeywordCase& c : cases) {
        SCOPED_TRACE(c.address);
        const BulkPostcodeKeywords k = BulkPostcodeKeywords::fromAddress(u8(c.address));
        EXPECT_EQ(k.prefecture, u8(c.prefecture));
        EXPECT_EQ(k.city, u8(c.city));
        EXPECT_EQ(k.town, u8(c.town));
        EXPECT_EQ(k.usable(), *c.city && *c.town);
    }
}

// ---- hand-made tables -------------------------------------------------------------

struct LookupCase {
    const char* address;
    const char* postcode;  // "" for none
};

void expectLookups(const BulkPostcodeTable& table, std::initializer_list<LookupCase> cases)
{
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.address);
        const QString address = u8(c.address);
        const auto fast = table.lookup(address);
        EXPECT_EQ(fast.value_or(QString()), u8(c.postcode));
        EXPECT_EQ(table.lookupByScan(address), fast);
    }
}

TEST(BulkPostcodeTableTest, LinesAnswerOnPrefectureCityAndWholeTownField)
{
    const BulkPostcodeTable table(QStringLiteral(
        "\"1000000\",\"東京都\",\"千代田区\",\"以下に掲載がない場合\"\n"
        "\"1010021\",\"東京都\",\"千代田区\",\"外神田\"\n"
        "\"1000001\",\"東京都\",\"千代田区\",\"千代田\"\n"
        "\"2000001\",\"千葉県\",\"千代田区\",\"千代田\"\n"
        "\"1020094\",\"東京都\",\"千代田区\",\"紀尾井町\"\n"
        "\"4000000\",\"大阪府\",\"大阪市北区\",\"梅\"\n"
        "\"broken\n"
        "\"9999999\",\"東京都\",\"千代田区\",\"千\""));  // behind the last line feed: no line
    EXPECT_EQ(table.lineCount(), 7);
    expectLookups(table, {
        {"東京都千代田区千代田１－１", "1000001"},
        {"千葉県千代田区千代田", "2000001"},
        {"都内千代田区千代田", "1000001"},
        // Any prefecture: the first line in table order, then the line
        // right behind it, which holds the same town and answers too.
        {"千代田区千代田", "2000001"},
        // The town field must start with T and stand whole in the address
        // (anywhere: 千代田 of the city part counts).
        {"東京都千代田区外神", ""},
        {"東京都千代田区千歳", "1000001"},
        {"東京都千代田区外神田", "1010021"},
        {"東京都千代田区神田外神田", ""},
        // A one-character town field.
        {"大阪府大阪市北区梅田", "4000000"},
        {"東京都千代田区", ""},
        {"神奈川県千代田区千代田", ""},
    });
}

TEST(BulkPostcodeTableTest, OnlyLinesOfTheTablesShapeAnswer)
{
    // Damaged lines ahead of the good one, each holding the address's
    // prefecture, city and town: none of them may give a postcode.
    const BulkPostcodeTable table(QStringLiteral(
        "\"ABCDEFG\",\"東京都\",\"千代田区\",\"千代田\"\n"
        "\"100000\",\"東京都\",\"千代田区\",\"千代田\"\n"
        "1000001,\"東京都\",\"千代田区\",\"千代田\"\n"
        "\"１０００００１\",\"東京都\",\"千代田区\",\"千代田\"\n"
        "\"1000001\"\"東京都\",\"千代田区\",\"千代田\"\n"
        "\"1000001\",\"東京都\",\"千代田区\",\"千代田\"\n"
        "\"XYZ1234\",\"北海道\",\"札幌市\",\"北\"\n"));
    expectLookups(table, {
        {"東京都千代田区千代田１－１", "1000001"},
        {"北海道札幌市北区", ""},
    });
}

TEST(BulkPostcodeTableTest, TownFieldIsFoundFromTheCommas)
{
    const struct {
        const char* line;
        const char* town;  // nullptr: none
    } cases[] = {
        {"\"1000001\",\"東京都\",\"千代田区\",\"千代田\"", "千代田"},
        {"\"1000001\",\"東京都\",\"千代田区\",\"\"", ""},
        {"\"1000001\",\"東京都\",\"千代田区\",", ""},
        {"\"1000001\",\"東京都\",\"千代田区\"", nullptr},
        {"\"1000001\",\"東京都\",\"千代田区\",\"千代田\",\"余分\"", "千代田"},
        {"", nullptr},
        {",", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto town = BulkPostcodeTable::townField(u8(c.line));
        ASSERT_EQ(town.has_value(), c.town != nullptr);
        if (town) {
            EXPECT_EQ(town->toString(), u8(c.town));
        }
    }
}

TEST(BulkPostcodeTableTest, LookAheadSettlesOnTheLongestTownTheAddressHolds)
{
    const BulkPostcodeTable table(QStringLiteral(
        "\"7380054\",\"広島県\",\"廿日市市\",\"阿品\"\n"
        "\"7380053\",\"広島県\",\"廿日市市\",\"阿品台\"\n"
        "\"7380055\",\"広島県\",\"廿日市市\",\"阿品台東\"\n"
        "\"7380051\",\"広島県\",\"廿日市市\",\"阿品台北\"\n"
        "\"7380099\",\"広島県\",\"廿日市市\",\"阿品台北町\"\n"
        "\"7389999\",\"広島県\",\"廿日市市\",\"宮島\"\n"
        "\"7380098\",\"広島県\",\"廿日市市\",\"阿品台西\"\n"));
    expectLookups(table, {
        {"広島県廿日市市阿品１－２", "7380054"},
        {"広島県廿日市市阿品台１", "7380053"},
        {"広島県廿日市市阿品台東１", "7380055"},
        // 阿品 → 阿品台 → 阿品台北: each longer name takes over in turn.
        {"広島県廿日市市阿品台北１", "7380051"},
        {"広島県廿日市市阿品台北町１", "7380099"},
        // The look-ahead ends at the first line without the name: 阿品台西
        // behind 宮島 is never reached.
        {"広島県廿日市市阿品台西１", "7380053"},
    });
}

// ---- the postal service's sample ---------------------------------------------------

class SampleBulkTable : public ::testing::Test {
protected:
    static void TearDownTestSuite()
    {
        delete table_;
        table_ = nullptr;
    }
    // Read by the first test that runs; a missing fixture fails each test
    // with its path before the test's body runs.
    void SetUp() override
    {
        if (!table_)
            table_ = new BulkPostcodeTable(test::fixtureAddressTable());
        ASSERT_GT(table_->lineCount(), 2000);
    }
    static BulkPostcodeTable* table_;
};
BulkPostcodeTable* SampleBulkTable::table_ = nullptr;

TEST_F(SampleBulkTable, AddressesOfTheSample)
{
    expectLookups(*table_, {
        {"東京都千代田区千代田１－１", "1000001"},
        {"東京都千代田区飯田橋３－１", "1020072"},
        {"北海道札幌市中央区宮の森二条５丁目", "0640952"},
        {"北海道札幌市中央区宮の森", "0640958"},
        {"三重県四日市市赤堀新町９－５", "5100825"},
        {"三重県四日市市赤堀１丁目", "5100826"},
        {"石川県野々市市二日市町", "9218807"},
        {"広島県廿日市市阿品台北", "7380051"},
        {"長野県小県郡青木村田沢１", "3861601"},
        {"長野県小県郡長和町長久保", "3860602"},
        {"県内四日市市曙町", "5100054"},
        {"都内千代田区千代田", "1000001"},
        // Only a prefecture and city: no town character.
        {"東京都千代田区", ""},
        {"三重県四日市市", ""},
        // The county town whose 市 ends the city too early.
        {"栃木県芳賀郡市貝町市塙", ""},
        // A town the sample does not list.
        {"東京都千代田区存在しない町", ""},
    });
}

// Addresses made from every line of a table: the town as listed, with a
// block number behind it, without prefecture, behind "県内", with its first
// character only, and with the city's last character cut.
std::vector<QString> addressesFrom(const QString& tableText, int every)
{
    std::vector<QString> out;
    int n = 0;
    forEachTableLine(QStringView(tableText), [&](QStringView line) {
        if (n++ % every != 0)
            return true;
        const auto entry = parsePostcodeLine(line);
        if (!entry)
            return true;
        const QString p = entry->fields[0].toString();
        const QString c = entry->fields[1].toString();
        const QString t = entry->fields[2].toString();
        out.push_back(p + c + t);
        out.push_back(p + c + t + QStringLiteral("１－２－３"));
        out.push_back(c + t);
        out.push_back(QStringLiteral("県内") + c + t);
        out.push_back(p + c + t.left(1));
        out.push_back(p + c.chopped(c.isEmpty() ? 0 : 1) + t);
        return true;
    });
    return out;
}

void expectIndexEqualsScan(const BulkPostcodeTable& table, const std::vector<QString>& addresses, int* found)
{
    *found = 0;
    for (const QString& a : addresses) {
        const auto fast = table.lookup(a);
        ASSERT_EQ(fast, table.lookupByScan(a)) << a.toStdString();
        *found += fast.has_value();
    }
}

TEST_F(SampleBulkTable, IndexedLookupEqualsThePlainScanOnEveryLine)
{
    const std::vector<QString> addresses = addressesFrom(test::fixtureAddressTable(), 1);
    int found = 0;
    expectIndexEqualsScan(*table_, addresses, &found);
    // Both answers and misses are covered.
    EXPECT_GT(found, int(addresses.size()) / 4);
    EXPECT_LT(found, int(addresses.size()));
}

TEST(FullBulkTable, IndexedLookupEqualsThePlainScan)
{
    const auto entry = platform::archive::Archive::fromMemory(test::fixtureBytes(QStringLiteral("postcode/shipped/utf_ken_all.zip")))
                           .readEntry(QStringLiteral("utf_ken_all.csv"), 64 << 20);
    ASSERT_TRUE(entry.ok());
    const QString text = test::postcodeTableFromSource(QString::fromUtf8(entry.data), false);
    const BulkPostcodeTable table(text);
    ASSERT_EQ(table.lineCount(), 124511);
    int found = 0;
    // Every 331st line in six forms: some 2,250 addresses spread over the
    // whole country, each scanned through all 124,511 lines.
    expectIndexEqualsScan(table, addressesFrom(text, 331), &found);
    EXPECT_GT(found, 500);
}

// ---- a run over a list -------------------------------------------------------------

AddressRecord record(const char* name, const char* postcode, const char* address)
{
    AddressRecord r;
    r[AddressRecord::Torokumei] = u8(name);
    r[AddressRecord::Yubin] = u8(postcode);
    r[AddressRecord::Jusho1] = u8(address);
    return r;
}

class BulkRun : public ::testing::Test {
protected:
    BulkRun()
        : table(QStringLiteral("\"1000001\",\"東京都\",\"千代田区\",\"千代田\"\n"
                               "\"1010021\",\"東京都\",\"千代田区\",\"外神田\"\n"))
    {
        records = {
            record("a", "", "東京都千代田区千代田１－１"),
            record("b", "9999999", "東京都千代田区千代田１－１"),  // kept as it is
            record("c", "", ""),                                // nothing to look up
            record("d", "", "東京都千代田区大手町"),             // not in the table
            record("e", "", "東京都千代田区外神田２"),
        };
        // The list shows the records in another order than the file's.
        itemRows = {5, 4, 3, 2, 1};
    }
    BulkPostcodeTable table;
    std::vector<AddressRecord> records;
    std::vector<int> itemRows;
};

TEST_F(BulkRun, FillsEmptyPostcodesInListOrder)
{
    BulkPostcodeLookup run(table, records, itemRows, 5);
    std::vector<std::pair<int, BulkPostcodeStep::Outcome>> steps;
    EXPECT_FALSE(run.run([&](const BulkPostcodeStep& s) { steps.emplace_back(s.row, s.outcome); }, {}));
    using O = BulkPostcodeStep::Outcome;
    EXPECT_EQ(steps, (std::vector<std::pair<int, O>>{{5, O::Found}, {4, O::NotFound}, {3, O::Skipped},
                                                      {2, O::Skipped}, {1, O::Found}}));
    EXPECT_EQ(records[0][AddressRecord::Yubin], u"1000001");
    EXPECT_EQ(records[1][AddressRecord::Yubin], u"9999999");
    EXPECT_EQ(records[2][AddressRecord::Yubin], u"");
    EXPECT_EQ(records[3][AddressRecord::Yubin], u"");
    EXPECT_EQ(records[4][AddressRecord::Yubin], u"1010021");
    EXPECT_EQ(run.examinedCount(), 3);
    EXPECT_EQ(run.foundCount(), 2);
    EXPECT_EQ(run.notFoundPositions(), std::vector<int>{1});  // a list position, not a row
    // Nothing but the postcode changes.
    EXPECT_EQ(records[0][AddressRecord::Jusho1], u"東京都千代田区千代田１－１");
    EXPECT_EQ(records[0][AddressRecord::Torokumei], u"a");
}

TEST_F(BulkRun, StopEndsBeforeTheNextRecordAndKeepsWhatWasFound)
{
    BulkPostcodeLookup run(table, records, itemRows, 5);
    int done = 0;
    const bool stopped = run.run([&](const BulkPostcodeStep&) { ++done; }, [&] { return done == 1; });
    EXPECT_TRUE(stopped);
    EXPECT_EQ(run.nextPosition(), 1);
    EXPECT_EQ(records[4][AddressRecord::Yubin], u"1010021");
    EXPECT_EQ(records[0][AddressRecord::Yubin], u"");  // never reached
    EXPECT_TRUE(run.notFoundPositions().empty());
    // A stop before the first record changes nothing.
    std::vector<AddressRecord> untouched = records;
    BulkPostcodeLookup none(table, untouched, itemRows, 5);
    EXPECT_TRUE(none.run({}, [] { return true; }));
    EXPECT_EQ(untouched, records);
}

TEST_F(BulkRun, CountsAndRowsOutsideTheList)
{
    EXPECT_EQ(BulkPostcodeLookup::blankCount(records, 5), 4);
    EXPECT_EQ(BulkPostcodeLookup::blankCount(records, 2), 1);
    EXPECT_EQ(BulkPostcodeLookup::blankCount(records, 99), 4);
    // Positions past the list, or rows past the records, are never touched.
    const std::vector<int> rows = {0, 9, 1};
    BulkPostcodeLookup run(table, records, rows, 7);
    EXPECT_EQ(run.count(), 3);
    EXPECT_FALSE(run.run({}, {}));
    EXPECT_EQ(run.examinedCount(), 1);
    EXPECT_EQ(records[0][AddressRecord::Yubin], u"1000001");
}

TEST(BulkPostcodeMessages, ClosingMessage)
{
    EXPECT_EQ(BulkPostcodeLookup::closingMessage(0), u8("郵便番号一括検索が完了しました。"));
    EXPECT_EQ(BulkPostcodeLookup::closingMessage(12),
              u8("郵便番号一括検索が終わりました。\n\n検索できなかった宛先が 12 件あります。\n\n"
                 "画面に戻って１件ずつ検索してください。"));
}

} // namespace
} // namespace morvik
