// The address list printout: row texts and pages as tables, and the drawn
// page on the recording Dc at 100 dpi, where a device pixel is a page unit
// and logical y is negative down the sheet.

#include "addresslist/AddressListPage.h"
#include "platform/gdi/RecordingDc.h"

#include <gtest/gtest.h>

#include <map>

using namespace morvik;
using namespace Qt::StringLiterals;

namespace {

// Every record starts with the registered name "登録"; the pairs then set or override fields by
// index.
AddressRecord record(std::initializer_list<std::pair<int, QString>> fields)
{
    AddressRecord r;
    r[AddressRecord::Torokumei] = u"登録"_s;
    for (const auto& [field, text] : fields)
        r[field] = text;
    return r;
}

TEST(AddressListPostcode, FormsOfThePostcode)
{
    // The cases show the folding: full-width digits and long vowels turn ASCII, the postal mark
    // and blanks drop out, digits past seven are cut, and a hyphen goes after the third digit once
    // there are four or more.
    const struct {
        QString stored;
        QString printed;
    } cases[] = {
        {u"１２３－４５６７"_s, u"123-4567"_s},
        {u"１２３ー４５６７"_s, u"123-4567"_s},
        {u"〒123-4567"_s, u"123-4567"_s},
        {u"1234567"_s, u"123-4567"_s},
        {u"123 4567"_s, u"123-4567"_s},
        {u"123　4567"_s, u"123-4567"_s},
        {u"123456789"_s, u"123-4567"_s},  // cut to seven first
        {u"1234"_s, u"123-4"_s},
        {u"123"_s, u"123"_s},              // fewer than four stay
        {u"１２３"_s, u"123"_s},
        {u""_s, u""_s},
        {u"---"_s, u""_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(addressListPostcodeText(c.stored), c.printed) << c.stored.toStdString();
}

TEST(AddressListRows, TextsAndLinesOfARow)
{
    using R = AddressRecord;
    const AddressListOptions portrait;
    AddressListOptions both;
    // With both remark flags on, portrait lists share one remarks cell, while landscape ones give
    // each remark its own column, whose text then stays out of ListRemarksText.
    both.remark1 = both.remark2 = 1;
    AddressListOptions bothLandscape = both;
    bothLandscape.landscape = 1;
    AddressListOptions international;
    international.international = 1;

    // Empty name parts drop their honorific with them: Renmei2 is empty so "殿" is not printed,
    // while Renmei3 "一郎" prints without one; the empty Kaisha2 leaves no address line.
    const AddressRecord full = record({{R::Yubin, u"１０００００１"_s},
                                       {R::Jusho1, u"東京都千代田区"_s},
                                       {R::Jusho2, u"千代田１－１"_s},
                                       {R::Kaisha1, u"株式会社"_s},
                                       {R::Kaisha2, u""_s},
                                       {R::Mibun, u"部長"_s},
                                       {R::Namae, u"山田太郎"_s},
                                       {R::Keisho, u"様"_s},
                                       {R::Renmei1, u"花子"_s},
                                       {R::Keisho1, u"様"_s},
                                       {R::Renmei2, u""_s},
                                       {R::Keisho2, u"殿"_s},
                                       {R::Renmei3, u"一郎"_s},
                                       {R::Keisho3, u""_s}});
    const AddressRecord remarks = record({{R::Jusho1, u"住所"_s}, {R::Bikou1, u"甲"_s}, {R::Bikou2, u"乙"_s}});
    const AddressRecord remark2Only = record({{R::Jusho1, u"住所"_s}, {R::Bikou2, u"乙"_s}});
    const AddressRecord empty = record({});
    // Five address parts and a one-line name: the row takes the five lines of its taller cell.
    const AddressRecord fiveLines = record({{R::Jusho1, u"1"_s}, {R::Jusho2, u"2"_s}, {R::Kaisha1, u"3"_s},
                                            {R::Kaisha2, u"4"_s}, {R::Mibun, u"5"_s}, {R::Namae, u"名"_s}});
    const AddressRecord abroad = record({{R::Yubin, u"SW1A 1AA"_s},
                                         {R::Jusho1, u"10 Downing St"_s},
                                         {R::Jusho2, u"London"_s},
                                         {R::Kaisha1, u"Cabinet"_s},
                                         {R::Mibun, u"PM"_s},
                                         {R::Namae, u"Smith"_s},
                                         {R::Keisho, u"Mr."_s},
                                         {R::Renmei1, u"Jones"_s},
                                         {R::Keisho1, u"Ms."_s}});

    const struct {
        const char* what;
        AddressRecord rec;
        AddressListOptions options;
        QString postcode, address, name, remarks;
        int lines;
    } cases[] = {
        {"domestic, empty parts skipped", full, portrait, u"100-0001"_s,
         u"東京都千代田区\r\n千代田１－１\r\n株式会社\r\n部長"_s, u"山田太郎様\r\n花子様\r\n一郎"_s, u""_s, 4},
        {"international: postcode ends the address, honorific first", abroad, international, u""_s,
         u"PM\r\nCabinet\r\n10 Downing St\r\nLondon\r\nSW1A 1AA"_s, u"Mr. Smith\r\nMs. Jones"_s, u""_s, 5},
        {"both remarks share one cell of two lines", remarks, both, u""_s, u"住所"_s, u""_s, u"甲\r\n乙"_s, 2},
        {"one remark alone in the shared cell", remark2Only, both, u""_s, u"住所"_s, u""_s, u"乙"_s, 1},
        {"landscape remarks have columns of their own", remarks, bothLandscape, u""_s, u"住所"_s, u""_s, u""_s,
         1},
        {"no address, no name: still one line", empty, portrait, u""_s, u""_s, u""_s, u""_s, 1},
        {"five address parts: an 88-unit row", fiveLines, portrait, u""_s, u"1\r\n2\r\n3\r\n4\r\n5"_s, u"名"_s,
         u""_s, 5},
    };
    // Each case builds rows for a single record and checks every text column, its line count and
    // that exactly one page results.
    for (const auto& c : cases) {
        const AddressListRows rows = buildAddressListRowsFor(std::span(&c.rec, 1), c.options);
        ASSERT_EQ(rows.rowCount(), 1) << c.what;
        EXPECT_EQ(rows.ListPostcodeText[0], c.postcode) << c.what;
        EXPECT_EQ(rows.ListAddressText[0], c.address) << c.what;
        EXPECT_EQ(rows.ListNameText[0], c.name) << c.what;
        EXPECT_EQ(rows.ListRemarksText[0], c.remarks) << c.what;
        // The expected line counts are those of the tallest cell, never below one, as the empty
        // record shows.
        EXPECT_EQ(rows.ListRowLines[0], c.lines) << c.what;
        EXPECT_EQ(rows.ListPageCount, 1) << c.what;
    }
    // Five lines at 16 units each plus 8 between rows: 5 × 16 + 8 = 88.
    EXPECT_EQ(addressListRowHeight(5), 88);
}

TEST(AddressListRows, Pages)
{
    struct Case {
        const char* what;
        std::vector<int> lines;
        bool landscape;
        std::vector<std::pair<int, int>> pages;  // first and last row
    };
    // same(n, lines) gives n rows of equal height.
    const auto same = [](int n, int lines) { return std::vector<int>(static_cast<std::size_t>(n), lines); };
    // 3000 landscape rows at six per page give pages of rows 6p to 6p + 5 for p = 0 … 499.
    std::vector<std::pair<int, int>> fiveHundred;
    for (int p = 0; p < 500; ++p)
        fiveHundred.emplace_back(6 * p, 6 * p + 5);
    // A portrait page holds 940 units. Ten 88-unit rows use 880, and an eleventh would need 968.
    // Nine of them, plus a three-line row (3 × 16 + 8 = 56) and one more, make 936. A further
    // one-line row (24) would reach 960, so it opens page two. Landscape fits six 88-unit rows
    // (528) but not seven (616).
    const Case cases[] = {
        {"no records, no page", {}, false, {}},
        {"ten 88-unit rows a portrait page", same(11, 5), false, {{0, 9}, {10, 10}}},
        {"six 88-unit rows a landscape page", same(7, 5), true, {{0, 5}, {6, 6}}},
        {"936 of 940 fit on one page", {5, 5, 5, 5, 5, 5, 5, 5, 5, 3, 5}, false, {{0, 10}}},
        {"the row that would pass 940 starts the next page", {5, 5, 5, 5, 5, 5, 5, 5, 5, 3, 5, 1}, false,
         {{0, 10}, {11, 11}}},
        {"3000 landscape rows: 500 pages, none left off", same(3000, 5), true, fiveHundred},
    };
    // Only the line counts are set, so paginateAddressList is tested on its own without building
    // row texts.
    for (const Case& c : cases) {
        AddressListRows rows;
        rows.ListRowLines = c.lines;
        paginateAddressList(rows, c.landscape);
        std::vector<std::pair<int, int>> pages;
        // The first and last row of each page, counted from 0, are gathered in page order.
        for (int p = 0; p < rows.ListPageCount; ++p)
            pages.emplace_back(rows.ListPageFirstRow[static_cast<std::size_t>(p)],
                               rows.ListPageLastRow[static_cast<std::size_t>(p)]);
        EXPECT_EQ(rows.ListPageCount, static_cast<int>(c.pages.size())) << c.what;
        EXPECT_EQ(pages, c.pages) << c.what;
    }
}

TEST(AddressListTitle, FileNameWithoutItsExtension)
{
    // The title is the last path part without its last extension; a name beginning with its only
    // dot keeps it, and both slash kinds separate folders.
    const struct {
        QString path;
        QString title;
    } cases[] = {
        {u"/home/u/宛先.csv"_s, u"宛先"_s},
        {u"C:\\Users\\u\\年賀状.csv"_s, u"年賀状"_s},
        {u"/home/u/list"_s, u"list"_s},           // no extension: nothing dropped
        {u"/home/u/a.b.csv"_s, u"a.b"_s},
        {u"/home/u/x.d/ab"_s, u"ab"_s},           // a dot in a folder is no extension
        {u"/home/u/.csv"_s, u".csv"_s},
        {u"a"_s, u"a"_s},                         // short names stay whole
        {u""_s, u""_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(addressListTitle(c.path), c.title) << c.path.toStdString();
}

// ---- the page on the recording Dc --------------------------------------------------

struct DrawnPage {
    // try_emplace in drawPage keeps the first run of each text, so later runs of the same text are
    // left out here.
    std::map<QString, QPointF> texts;  // first run of each text: its reference (logical)
    std::vector<platform::TextRun> runs;
    // Shape points are in device units, so y grows down the sheet, unlike the logical text
    // references.
    std::vector<platform::ShapeCall> lines;
};

// Draws one page of the given rows; margins are in millimetres and the page counts from 1.
DrawnPage drawPage(const AddressListRows& rows, std::span<const AddressRecord> records,
                   const AddressListOptions& options, int page, int marginLeft = 0, int marginTop = 0,
                   const QString& title = u"宛先"_s)
{
    // A 1200 × 1200 pixel page at 100 dots per inch in both directions.
    platform::RecordingDc dc(platform::DeviceCaps::forPage(100, 100, QSize(1200, 1200), QRect(0, 0, 1200, 1200)));
    dc.setMapMode(platform::MM_LOENGLISH);
    AddressListPageInput in;
    in.rows = &rows;
    in.records = records;
    in.options = options;
    in.title = title;
    in.marginLeftMm = marginLeft;
    in.marginTopMm = marginTop;
    in.page = page;
    // The page is drawn once; the runs and shapes are then read back from the recording.
    PrintAddressListPage(dc, in);
    DrawnPage out;
    out.runs = dc.texts();
    for (const platform::TextRun& run : out.runs)
        out.texts.try_emplace(run.text, run.reference);
    out.lines = dc.shapes();
    return out;
}

// The sixteen layouts: where each column heading starts, and which do not show.
TEST(AddressListPage, ColumnLayouts)
{
    struct Case {
        int landscape, remarks, international;
        int registeredName, postcode, address, name, remark1, remark2;  // heading x, 0 when absent
        int right;
    };
    // International layouts lose the postcode column and start the address at 260. Landscape
    // widens the table's right end from 770 to 1115. With both remarks, portrait gets one shared
    // column at 650 and landscape two, at 795 and 960.
    const Case cases[] = {
        {0, 0, 0, 133, 235, 310, 600, 0, 0, 770},   {0, 1, 0, 133, 235, 310, 520, 650, 0, 770},
        {0, 2, 0, 133, 235, 310, 520, 0, 650, 770}, {0, 3, 0, 133, 235, 310, 520, 650, 0, 770},
        {0, 0, 1, 133, 0, 260, 560, 0, 0, 770},     {0, 1, 1, 133, 0, 260, 485, 650, 0, 770},
        {0, 2, 1, 133, 0, 260, 485, 0, 650, 770},   {0, 3, 1, 133, 0, 260, 485, 650, 0, 770},
        {1, 0, 0, 133, 255, 330, 810, 0, 0, 1115},  {1, 1, 0, 133, 255, 330, 710, 930, 0, 1115},
        {1, 2, 0, 133, 255, 330, 710, 0, 930, 1115}, {1, 3, 0, 133, 255, 330, 620, 795, 960, 1115},
        {1, 0, 1, 133, 0, 260, 740, 0, 0, 1115},    {1, 1, 1, 133, 0, 260, 640, 930, 0, 1115},
        {1, 2, 1, 133, 0, 260, 640, 0, 930, 1115},  {1, 3, 1, 133, 0, 260, 590, 795, 960, 1115},
    };
    const AddressRecord one = record({{AddressRecord::Namae, u"名"_s}});
    for (const Case& c : cases) {
        AddressListOptions o;
        o.landscape = c.landscape;
        // Bit 1 of the remarks value turns on remark 1 and bit 2 remark 2, so 3 asks for both.
        o.remark1 = c.remarks & 1;
        o.remark2 = (c.remarks & 2) >> 1;
        o.international = c.international;
        const AddressListRows rows = buildAddressListRowsFor(std::span(&one, 1), o);
        const DrawnPage page = drawPage(rows, std::span(&one, 1), o, 1);
        const std::string what = "landscape " + std::to_string(c.landscape) + " remarks " +
                                 std::to_string(c.remarks) + " international " + std::to_string(c.international);
        const auto x = [&page](const QString& heading) {
            const auto it = page.texts.find(heading);
            // A heading that is not drawn counts as x = 0, matching the absent columns in the
            // table.
            return it == page.texts.end() ? 0 : static_cast<int>(it->second.x());
        };
        // The address heading is wider than some columns and is cut there.
        int addressX = 0;
        // The loop keeps the x of the last run that starts with the address heading.
        for (const platform::TextRun& run : page.runs)
            if (run.text.startsWith(u"住所、会社"_s))
                addressX = static_cast<int>(run.reference.x());
        EXPECT_EQ(x(u"登録名"_s), c.registeredName) << what;
        EXPECT_EQ(x(u"郵便番号"_s), c.postcode) << what;
        EXPECT_EQ(addressX, c.address) << what;
        EXPECT_EQ(x(u"名前、連名、敬称"_s), c.name) << what;
        // Only the portrait layout with both remarks draws the shared "備考１／備考２" heading, and then
        // no separate "備考１".
        const bool shared = c.landscape == 0 && c.remarks == 3;
        EXPECT_EQ(x(shared ? u"備考１／備考２"_s : u"備考１"_s), c.remark1) << what;
        EXPECT_EQ(x(u"備考２"_s), c.remark2) << what;
        if (shared) {
            EXPECT_EQ(x(u"備考１"_s), 0) << what;
        }
        // Both rules run from 88 to the right end, at −134 and −156.
        ASSERT_EQ(page.lines.size(), 2u) << what;
        for (const platform::ShapeCall& line : page.lines) {
            EXPECT_EQ(line.points.first().x(), 88) << what;
            EXPECT_EQ(line.points.last().x(), c.right) << what;
        }
        EXPECT_EQ(page.lines[0].points.first().y(), 134) << what;
        EXPECT_EQ(page.lines[1].points.first().y(), 156) << what;
    }
}

TEST(AddressListPage, HeaderRowsAndClipping)
{
    using R = AddressRecord;
    std::vector<AddressRecord> records{
        record({{R::Torokumei, u"一"_s}, {R::Yubin, u"1000001"_s}, {R::Jusho1, u"東京都"_s}, {R::Jusho2, u"千代田"_s},
                {R::Namae, u"山田"_s}, {R::Keisho, u"様"_s}}),
        record({{R::Torokumei, u"二"_s}, {R::Jusho1, QString(60, u'長')}, {R::Namae, u"佐藤"_s}}),
        record({{R::Torokumei, u"三"_s}}),
    };
    AddressListOptions o;
    const AddressListRows rows = BuildAddressListRows(records, o);
    const DrawnPage page = drawPage(rows, records, o, 1);

    // Header: the title at 100 and "1 / 1" ending at the right end (770).
    ASSERT_TRUE(page.texts.count(u"宛先"_s));
    // The title starts at x 100 on the logical line y -100, the same line the page number uses.
    EXPECT_EQ(page.texts.at(u"宛先"_s), QPointF(100, -100));
    for (const platform::TextRun& run : page.runs) {
        if (run.text == u"1 / 1"_s) {
            EXPECT_EQ(run.reference.y(), -100);
            // The page number "1 / 1" is right-aligned: its start plus its drawn extent reaches
            // the table's right end.
            EXPECT_NEAR(run.reference.x() + run.extent, 770, 1.0);
        }
    }
    EXPECT_TRUE(page.texts.count(u"1 / 1"_s));

    // Rows from −166 down; a row is 16 a line and 8 between rows.
    EXPECT_EQ(page.texts.at(u"一"_s), QPointF(133, -166));
    EXPECT_EQ(page.texts.at(u"100-0001"_s), QPointF(235, -166));
    // The address cell's second line sits 15 units below the first, at -181.
    EXPECT_EQ(page.texts.at(u"千代田"_s), QPointF(310, -181));  // second line of the cell
    // Name and honorific are joined without a blank in a domestic list.
    EXPECT_EQ(page.texts.at(u"山田様"_s), QPointF(600, -166));
    // Row one has two address lines, so row two starts 2 × 16 + 8 = 40 units lower.
    EXPECT_EQ(page.texts.at(u"二"_s), QPointF(133, -166 - 40));
    // A row without address and name keeps its number and registered name.
    EXPECT_EQ(page.texts.at(u"三"_s), QPointF(133, -166 - 40 - 24));
    // The row number is right-aligned to end at x 118, left of the registered name column at 133.
    for (const platform::TextRun& run : page.runs) {
        if (run.text == u"3"_s) {
            EXPECT_NEAR(run.reference.x() + run.extent, 118, 1.0);
        }
    }
    EXPECT_TRUE(page.texts.count(u"3"_s));

    // The long address is cut at the column's right edge (310 + 280).
    bool cut = false;
    // The 60-character address must be shortened: it keeps fewer characters and ends no further
    // right than 590 plus half a unit, and within 16 units of that edge.
    for (const platform::TextRun& run : page.runs) {
        if (run.text.startsWith(u"長"_s)) {
            cut = true;
            EXPECT_LT(run.text.size(), 60);
            EXPECT_LE(run.reference.x() + run.extent, 590.5);
            EXPECT_GT(run.reference.x() + run.extent, 590 - 16);
        }
    }
    EXPECT_TRUE(cut);
}

// The start margins move everything: 4 units a millimetre left and up.
TEST(AddressListPage, StartMarginsMoveTheTable)
{
    // One record with an address and a name, so both row texts and both rules are compared.
    const AddressRecord one = record({{AddressRecord::Namae, u"名"_s}, {AddressRecord::Jusho1, u"所"_s}});
    for (const int landscape : {0, 1}) {
        AddressListOptions o;
        o.landscape = landscape;
        const AddressListRows rows = BuildAddressListRows(std::span(&one, 1), o);
        const DrawnPage plain = drawPage(rows, std::span(&one, 1), o, 1);
        // Margins of 3 mm left and 5 mm top move the table 3 × 4 = 12 units left and 5 × 4 = 20
        // units up.
        const DrawnPage moved = drawPage(rows, std::span(&one, 1), o, 1, 3, 5);
        ASSERT_EQ(plain.runs.size(), moved.runs.size());
        ASSERT_FALSE(plain.runs.empty());
        for (std::size_t i = 0; i < plain.runs.size(); ++i) {
            EXPECT_EQ(moved.runs[i].text, plain.runs[i].text);
            // Logical text y rises toward the top of the sheet, so moving up adds 20, while the
            // device line points below subtract 20.
            EXPECT_EQ(moved.runs[i].reference, plain.runs[i].reference + QPointF(-12, 20)) << landscape;
        }
        ASSERT_EQ(plain.lines.size(), moved.lines.size());
        for (std::size_t i = 0; i < plain.lines.size(); ++i)
            EXPECT_EQ(moved.lines[i].points, plain.lines[i].points.translated(-12, -20)) << landscape;
    }
}

// A page draws only its own rows, numbered in page order.
TEST(AddressListPage, SecondPageHoldsTheRestOfTheRows)
{
    // 23 records with five address parts each: every row is 88 units, so the portrait pages hold
    // 10, 10 and 3 rows.
    std::vector<AddressRecord> records;
    for (int i = 0; i < 23; ++i)
        records.push_back(record({{AddressRecord::Torokumei, u"R%1"_s.arg(i + 1)},
                                  {AddressRecord::Jusho1, u"a"_s}, {AddressRecord::Jusho2, u"b"_s},
                                  {AddressRecord::Kaisha1, u"c"_s}, {AddressRecord::Kaisha2, u"d"_s},
                                  {AddressRecord::Mibun, u"e"_s}}));
    AddressListOptions o;
    const AddressListRows rows = BuildAddressListRows(records, o);
    ASSERT_EQ(rows.ListPageCount, 3);
    const DrawnPage page = drawPage(rows, records, o, 2);
    EXPECT_TRUE(page.texts.count(u"2 / 3"_s));
    // R11, the first row of page two, starts at the top row line, -166.
    EXPECT_EQ(page.texts.at(u"R11"_s), QPointF(133, -166));
    // R20, the tenth row of the page, lies nine 88-unit rows lower.
    EXPECT_EQ(page.texts.at(u"R20"_s), QPointF(133, -166 - 9 * 88));
    EXPECT_FALSE(page.texts.count(u"R10"_s));
    EXPECT_FALSE(page.texts.count(u"R21"_s));
    // Numbering does not restart: the first row of page two carries 11.
    EXPECT_TRUE(page.texts.count(u"11"_s));
}

} // namespace
