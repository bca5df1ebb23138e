// The postcode search over table text: keywords from typed addresses and
// company names, F3 hits, the candidates F4 settles on and the result-list
// rows, on hand-made lines and on a table made from the postal service's
// sample file.

#include "data/PostcodeSearch.h"
#include "tests/data/PostcodeTableFixture.h"

#include <gtest/gtest.h>

namespace morvik {
namespace {

struct KeywordCase {
    const char* address;
    const char* prefecture;
    const char* city;
    const char* town;
};

TEST(PostcodeKeywords, AddressesGivePrefectureCityAndTown)
{
    const KeywordCase cases[] = {
        {"東京都千代田区千代田１－１", "東京都", "千代田区", "千"},
        {"北海道札幌市中央区北一条西", "北海道", "札幌市中央区", "北"},
        {"京都府京都市上京区北町", "京都府", "京都市上京区", "北"},
        {"大阪府大阪市北区梅田", "大阪府", "大阪市北区", "梅"},
        // The character after the prefecture never closes the city.
        {"東京都北区赤羽", "東京都", "北区", "赤"},
        {"千葉県市川市八幡", "千葉県", "市川市", "八"},
        // Place names holding 県 that are no prefecture.
        {"山県市高富", "岐阜県", "山県市", "高"},
        {"山県郡北広島町有田", "広島県", "山県郡北広島町", "有"},
        {"小県郡青木村田沢", "長野県", "小県郡青木村", "田"},
        {"北諸県郡三股町樺山", "宮崎県", "北諸県郡三股町", "樺"},
        {"西諸県郡高原町西麓", "宮崎県", "西諸県郡高原町", "西"},
        {"東諸県郡国富町本庄", "宮崎県", "東諸県郡国富町", "本"},
        // Cities named with 市 twice.
        {"三重県四日市市諏訪町", "三重県", "四日市市", "諏"},
        {"石川県野々市市本町", "石川県", "野々市市", "本"},
        {"広島県廿日市市宮島町", "広島県", "廿日市市", "宮"},
        // County towns with 市 in their names.
        {"奈良県高市郡高取町観覚寺", "奈良県", "高市郡高取町", "観"},
        {"栃木県芳賀郡市貝町市塙", "栃木県", "芳賀郡市貝町", "市"},
        {"富山県中新川郡上市町横越", "富山県", "中新川郡上市町", "横"},
        {"山梨県西八代郡市川三郷町市川大門", "山梨県", "西八代郡市川三郷町", "市"},
        {"兵庫県神崎郡市川町西川辺", "兵庫県", "神崎郡市川町", "西"},
        {"奈良県吉野郡下市町下市", "奈良県", "吉野郡下市町", "下"},
        {"佐賀県杵島郡大町町大町", "佐賀県", "杵島郡大町町", ""},
        // 津市 lies in 三重県 whatever was typed before it.
        {"津市一志町高野", "三重県", "津市", "一"},
        // A village before the ward closes the city at the ward only in Nagoya.
        {"愛知県名古屋市中村区名駅", "愛知県", "名古屋市中村区", "名"},
        {"新潟県岩船郡関川村大字上関区", "新潟県", "岩船郡関川村", "大"},
        // The short forms of a prefecture.
        {"道内札幌市中央区", "北海道", "札幌市中央区", ""},
        {"都内千代田区丸の内", "東京都", "千代田区", "丸"},
        {"府内堺市北区", "全国", "堺市北区", ""},
        {"県内宇都宮市本町", "全国", "宇都宮市", "本"},
        // Nothing that closes a city: no keyword, F4 does nothing.
        {"東京都", "東京都", "", ""},
        {"あいうえお", "全国", "", ""},
        {"郡", "全国", "", ""},
        {"", "全国", "", ""},
    };
    for (const KeywordCase& c : cases) {
        const PostcodeKeywords k = PostcodeKeywords::forAddress(QString::fromUtf8(c.address));
        EXPECT_EQ(k.PrefectureKeyword, QString::fromUtf8(c.prefecture)) << c.address;
        EXPECT_EQ(k.CityKeyword, QString::fromUtf8(c.city)) << c.address;
        EXPECT_EQ(k.TownKeyword, QString::fromUtf8(c.town)) << c.address;
        EXPECT_EQ(k.CompanySearch, 0);
    }
}

TEST(PostcodeKeywords, CountyCorrectionPrefixesTheSearchTextOnly)
{
    const QString typed = QStringLiteral("山県市高富");
    const PostcodeKeywords k = PostcodeKeywords::forAddress(typed);
    EXPECT_EQ(k.SearchText, QStringLiteral("岐阜県山県市高富"));
    EXPECT_EQ(k.CityEnd, 5);
    EXPECT_EQ(typed, QStringLiteral("山県市高富"));
}

TEST(PostcodeKeywords, CompanyWordsLoseTheirCompanyForms)
{
    const KeywordCase cases[] = {
        {"日本経済新聞社　札幌支社", "", "日本経済新聞社", "札幌支社"},
        // The form word leaves the leading space: an empty first word.
        {"株式会社　日本経済新聞社　札幌支社", "", "", "日本経済新聞社"},
        {"㈱ヤマダ電機", "", "ヤマダ電機", ""},
        {"㈲田中商店 本店", "", "田中商店", "本店"},
        {"トヨタ自動車（株） 本社 総務部", "", "トヨタ自動車", "本社"},
        {"有限会社合同会社相互会社合資会社合名会社（有）（資）（名）（同）（相）ＡＢＣ", "", "ＡＢＣ", ""},
        {"ＡＢＣ  二つ目", "", "ＡＢＣ", ""},
        {"", "", "", ""},
    };
    for (const KeywordCase& c : cases) {
        const PostcodeKeywords k = PostcodeKeywords::forCompany(QString::fromUtf8(c.address));
        EXPECT_EQ(k.CompanySearch, 1);
        EXPECT_EQ(k.CityKeyword, QString::fromUtf8(c.city)) << c.address;
        EXPECT_EQ(k.TownKeyword, QString::fromUtf8(c.town)) << c.address;
    }
}

TEST(PostcodeKeywords, PostcodeNormalisation)
{
    const std::pair<const char*, const char*> cases[] = {
        {"〒５１５－２５０４", "5152504"}, {"515 2504", "5152504"}, {"515-2504", "5152504"},
        {"５１５ー２５０４", "5152504"},   {"　515　2504　", "5152504"}, {"51525", "51525"},
        {"abc1234", "abc1234"},           {"", ""},
    };
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(PostcodeKeywords::normalisePostcode(QString::fromUtf8(typed)), QString::fromUtf8(expected)) << typed;
}

// ---- table lines -----------------------------------------------------------------

TEST(PostcodeTableLines, OnlyLinesShapedLikeEntriesAreRead)
{
    // Lines the converter writes for broken source lines, short lines and
    // damaged ones: none is an entry, and none is read past its end.
    const char* const notEntries[] = {"", ",", "\"1000001\"", "\"100000\",\"x\"", "1000001,\"x\"", "\"10000a1\",",
                                      "\"1000001\"x\"東京都\"", "\"１０００００１\",\"x\""};
    for (const char* line : notEntries)
        EXPECT_FALSE(parsePostcodeLine(QString::fromUtf8(line))) << line;

    const auto bare = parsePostcodeLine(u"\"1000001\",");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->postcode, u"1000001");
    for (const QStringView f : bare->fields)
        EXPECT_TRUE(f.isEmpty());

    const auto business = parsePostcodeLine(u"\"0608621\",\"\",\"北海道\",\"札幌市中央区\",\"\",\"\"");
    ASSERT_TRUE(business);
    EXPECT_TRUE(business->fields[0].isEmpty());
    EXPECT_EQ(business->fields[1], u"北海道");
    EXPECT_EQ(business->fields[2], u"札幌市中央区");
    EXPECT_TRUE(business->fields[3].isEmpty());

    // A lone quote at the end of a cut line is no text.
    const auto cut = parsePostcodeLine(u"\"1000001\",\"東京都\",\"");
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->fields[0], u"東京都");
    EXPECT_TRUE(cut->fields[1].isEmpty());
}

const QString HandTable = QStringLiteral(
    "\"1000001\",\"東京都\",\"千代田区\",\"千代田\"\n"
    "\n"
    ",\n"
    "\"1000001\"\n"
    "\"1000001\",\n"
    "\"1000001\",\"東京都\",\"千代田区\",\"\"\n"
    "\"1000001\",\"東京都\",\"千代田区\",\"丸の内\"\n"
    "\"1000001\",\"東京都\",\"千代田区\",\"外\"");  // no line feed: not a line

TEST(PostcodeHitsTest, FirstLineCountsAndBrokenLinesAreSkipped)
{
    const PostcodeHits hits = findPostcodeHits(HandTable, PostcodeTableKind::Address, u"1000001", {});
    EXPECT_EQ(hits.addresses, (QStringList{QStringLiteral("東京都千代田区千代田"), QStringLiteral(""),
                                           QStringLiteral("東京都千代田区"), QStringLiteral("東京都千代田区丸の内")}));
}

TEST(PostcodeHitsTest, AtMostSixteenHitsInTableOrder)
{
    QString table;
    for (int i = 0; i < 20; ++i)
        table += QStringLiteral("\"1234567\",\"東京都\",\"港区\",\"町%1\"\n").arg(i);
    const PostcodeHits hits = findPostcodeHits(table, PostcodeTableKind::Address, u"1234567", {});
    ASSERT_EQ(hits.addresses.size(), 16);
    EXPECT_EQ(hits.addresses.front(), QStringLiteral("東京都港区町0"));
    EXPECT_EQ(hits.addresses.back(), QStringLiteral("東京都港区町15"));
}

TEST(PostcodeHitsTest, PrefectureCutAndItsExceptions)
{
    struct Case {
        const char* prefecture;
        const char* city;
        PrefectureCut cut;
        bool kept;
    };
    const Case cases[] = {
        {"東京都", "千代田区", {0, 0, 0}, true},
        {"東京都", "千代田区", {1, 0, 0}, false},
        {"東京都", "千代田区", {1, 1, 0}, true},
        {"東京都", "八王子市", {1, 1, 1}, false},
        {"大阪府", "大阪市北区", {1, 1, 0}, false},
        {"栃木県", "芳賀郡市貝町", {1, 0, 1}, true},
        {"長野県", "小県郡青木村", {1, 0, 1}, true},
        {"栃木県", "芳賀郡市貝町", {1, 1, 0}, false},
        {"東京都", "西多摩郡瑞穂町", {1, 1, 1}, true},
        {"北海道", "郡山", {1, 0, 1}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.cut.keeps(QString::fromUtf8(c.prefecture), QString::fromUtf8(c.city)), c.kept)
            << c.prefecture << c.city << c.cut.TodofukenCut << c.cut.TodofukenTokyoKuNoCut << c.cut.TodofukenGunNoCut;

    const QString table = QStringLiteral("\"1000001\",\"東京都\",\"千代田区\",\"千代田\"\n");
    EXPECT_EQ(findPostcodeHits(table, PostcodeTableKind::Address, u"1000001", {1, 0, 0}).addresses,
              QStringList{QStringLiteral("千代田区千代田")});
}

TEST(PostcodeHitsTest, BusinessHitsCarryNameAndStreet)
{
    const QString table = QStringLiteral(
        "\"0608621\",\"株式会社　日本経済新聞社　札幌支社\",\"北海道\",\"札幌市中央区\",\"北一条西\",\"６丁目\"\n"
        "\"0608621\",\"\",\"\",\"\",\"\",\"\"\n");
    const PostcodeHits hits = findPostcodeHits(table, PostcodeTableKind::Business, u"0608621", {});
    EXPECT_EQ(hits.addresses, (QStringList{QStringLiteral("北海道札幌市中央区北一条西６丁目"), QString()}));
    EXPECT_EQ(hits.companies, (QStringList{QStringLiteral("株式会社　日本経済新聞社　札幌支社"), QString()}));
    EXPECT_EQ(findBusinessName(table, u"0608621"), QStringLiteral("株式会社　日本経済新聞社　札幌支社"));
    EXPECT_FALSE(findBusinessName(table, u"0608622"));
}

TEST(PostcodeResultRowsTest, EmptyTownAreaMatchesOnlyAnEmptyKeyword)
{
    PostcodeKeywords k = PostcodeKeywords::forAddress(QStringLiteral("東京都千代田区千"));
    // 千代田, the empty town, 丸の内: only 千代田 starts with 千.
    auto rows = findResultRows(HandTable, PostcodeTableKind::Address, k);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (QStringList{"1000001", "東京都", "千代田区", "千代田"}));
    k = PostcodeKeywords::forAddress(QStringLiteral("東京都千代田区"));
    rows = findResultRows(HandTable, PostcodeTableKind::Address, k);
    EXPECT_EQ(rows.size(), 3u);
}

TEST(PostcodeResultRowsTest, FallbackEntryIsListedBesideTheTownsAndOnceWithoutATown)
{
    const QString table = QStringLiteral(
        "\"1600000\",\"東京都\",\"新宿区\",\"以下に掲載がない場合\"\n"
        "\"1600023\",\"東京都\",\"新宿区\",\"西新宿\"\n"
        "\"1600022\",\"東京都\",\"新宿区\",\"新宿\"\n");
    auto rows = findResultRows(table, PostcodeTableKind::Address, PostcodeKeywords::forAddress("東京都新宿区西新宿"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], u"1600000");
    EXPECT_EQ(rows[1][0], u"1600023");
    rows = findResultRows(table, PostcodeTableKind::Address, PostcodeKeywords::forAddress("東京都新宿区"));
    EXPECT_EQ(rows.size(), 3u);
    // A town starting with 以 gets the fallback entry twice, as both rules take it.
    rows = findResultRows(table, PostcodeTableKind::Address, PostcodeKeywords::forAddress("東京都新宿区以"));
    EXPECT_EQ(rows.size(), 2u);
}

TEST(PostcodeResultRowsTest, ListStopsAtTwoThousandRows)
{
    for (const int count : {1999, 2000, 2500}) {
        QString table;
        for (int i = 0; i < count; ++i)
            table += QStringLiteral("\"%1\",\"東京都\",\"港区\",\"芝%2\"\n").arg(1050000 + i).arg(i);
        const auto rows = findResultRows(table, PostcodeTableKind::Address, PostcodeKeywords::forAddress("東京都港区"));
        EXPECT_EQ(static_cast<int>(rows.size()), std::min(count, MaxResultRows)) << count;
    }
}

// ---- the sample of the postal service's address file ----------------------------

class SamplePostcodeTable : public ::testing::Test {
protected:
    static void TearDownTestSuite()
    {
        delete address_;
        delete business_;
        address_ = business_ = nullptr;
    }
    // The tables are read by the first test that runs; a missing fixture
    // fails each test with its path before the test's body runs.
    void SetUp() override
    {
        if (address_)
            return;
        QString address = test::fixtureAddressTable();
        QString business = test::fixtureBusinessTable();
        address_ = new QString(std::move(address));
        business_ = new QString(std::move(business));
    }
    static std::optional<QString> direct(const char* address)
    {
        const PostcodeKeywords k = PostcodeKeywords::forAddress(QString::fromUtf8(address));
        const auto chosen = choosePostcodeCandidate(findPostcodeCandidates(*address_, k), k);
        return chosen ? std::optional<QString>(chosen->postcode) : std::nullopt;
    }
    static QString* address_;
    static QString* business_;
};
QString* SamplePostcodeTable::address_ = nullptr;
QString* SamplePostcodeTable::business_ = nullptr;

TEST_F(SamplePostcodeTable, PostcodeToAddressStepsThroughTheTownsOfOneCode)
{
    const PostcodeHits hits = findPostcodeHits(*address_, PostcodeTableKind::Address,
                                               PostcodeKeywords::normalisePostcode("〒５１５－２５０４"), {});
    EXPECT_EQ(hits.addresses, (QStringList{QStringLiteral("三重県津市一志町高野（高野団地）"),
                                           QStringLiteral("三重県津市一志町高野（野田）"),
                                           QStringLiteral("三重県津市一志町高野（その他）")}));
    // The first line of the table is found like any other.
    EXPECT_EQ(findPostcodeHits(*address_, PostcodeTableKind::Address, u"0600000", {}).addresses,
              QStringList{QStringLiteral("北海道札幌市中央区以下に掲載がない場合")});
    EXPECT_TRUE(findPostcodeHits(*address_, PostcodeTableKind::Address, u"9999999", {}).addresses.isEmpty());
}

TEST_F(SamplePostcodeTable, AddressesThatSettleOnOnePostcode)
{
    const std::pair<const char*, const char*> cases[] = {
        {"東京都千代田区千代田１－１", "1000001"},
        {"栃木県芳賀郡市貝町市塙", "3213423"},
        {"山県市高富", "5012105"},
        {"津市阿漕町", "5140811"},
        // 赤堀 is named first, but the longer 赤堀新町 later in the table is
        // named too and wins.
        {"三重県四日市市赤堀新町１", "5100825"},
        {"三重県四日市市赤堀１", "5100826"},
        {"石川県野々市市本町１丁目", "9218815"},
        {"富山県中新川郡上市町横越", "9300364"},
        {"愛知県名古屋市中村区中村町１", "4530053"},
    };
    for (const auto& [address, postcode] : cases)
        EXPECT_EQ(direct(address), QString::fromUtf8(postcode)) << address;
    // No town area of 西新宿 is named as typed: the list decides.
    EXPECT_FALSE(direct("東京都新宿区西新宿２－８－１"));
    EXPECT_FALSE(direct("津市一志町高野"));
    // A city part without town: nothing to settle on.
    EXPECT_FALSE(direct("東京都千代田区"));
}

TEST_F(SamplePostcodeTable, ResultListRows)
{
    auto rows = findResultRows(*address_, PostcodeTableKind::Address,
                               PostcodeKeywords::forAddress("東京都新宿区西新宿２－８－１"));
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], (QStringList{"1600000", "東京都", "新宿区", "以下に掲載がない場合"}));
    for (const QStringList& row : rows)
        EXPECT_TRUE(row[3].startsWith(u'西') || row[3].startsWith(u"以下に")) << row.join(u',').toStdString();

    // Every row of 千代田区, the first and last in table order.
    rows = findResultRows(*address_, PostcodeTableKind::Address, PostcodeKeywords::forAddress("東京都千代田区"));
    EXPECT_EQ(rows.size(), 485u);
    EXPECT_EQ(rows.front()[0], u"1000000");

    // 小県郡 lies in 長野県: every row of the village.
    rows = findResultRows(*address_, PostcodeTableKind::Address, PostcodeKeywords::forAddress("小県郡青木村"));
    EXPECT_EQ(rows.size(), 8u);
    for (const QStringList& row : rows)
        EXPECT_EQ(row[1], u"長野県");
}

TEST_F(SamplePostcodeTable, CompanyAndBusinessAddressSearches)
{
    auto rows = findResultRows(*business_, PostcodeTableKind::Business,
                               PostcodeKeywords::forCompany(QStringLiteral("日本経済新聞社　札幌")));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], (QStringList{"0608621", "株式会社　日本経済新聞社　札幌支社", "北海道", "札幌市中央区",
                                    "北一条西", "６丁目１－２アーバンネット札幌ビル２Ｆ"}));
    for (const QStringList& row : rows) {
        EXPECT_TRUE(row[1].contains(u"日本経済新聞社"));
        EXPECT_TRUE(row[1].contains(u"札幌"));
    }
    rows = findResultRows(*business_, PostcodeTableKind::Business,
                          PostcodeKeywords::forAddress(QStringLiteral("北海道札幌市中央区北一条西")));
    ASSERT_FALSE(rows.empty());
    for (const QStringList& row : rows) {
        EXPECT_EQ(row[2], u"北海道");
        EXPECT_TRUE(row[4].startsWith(u'北'));
    }
}

} // namespace
} // namespace morvik
