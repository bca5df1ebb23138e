// Data files to tab-separated copies for a spreadsheet and back: names,
// both conversions as tables of file texts, the records a round trip gives
// back through the data-file reader, and putting the new data file in place.

#include "data/DataFileCodec.h"
#include "data/TabConversion.h"

#include "tests/data/DataFileTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using morvik::AddressRecord;
using morvik::DataEncoding;
using morvik::DataFileCodec;
using morvik::SenderRecord;
using morvik::TabConversion;
using morvik::TabConversionResult;
using Status = morvik::TabConversionStatus;
using morvik::test::sjis;

// Encodes the text as UTF-16LE with the FF FE mark unless bom is false. The tests pass this to the
// conversions as file bytes.
QByteArray utf16(const QString& text, bool bom = true) { return platform::Utf16Le::encode(text, bom); }

// The text of a UTF-16LE file with its mark (which must be there).
QString textOf(const QByteArray& bytes)
{
    EXPECT_TRUE(bytes.startsWith("\xFF\xFE"));
    // Skips the two mark bytes and halves what is left to get the count of 16-bit units. An odd
    // trailing byte is dropped.
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
}

// A line of k columns holds k-1 tabs, so a field followed by tabs(9) is a 10-column line.
QString tabs(int n) { return QString(n, u'\t'); }

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as an empty array, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // An ASSERT inside a void helper returns only from the helper; the calling test keeps running.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// ---- names ------------------------------------------------------------------

TEST(TabConversionNames, OnlyTheFileNameCounts)
{
    struct Row {
        QString path;
        bool isTab;
        QString tabPath;   // for (A)
        QString dataPath;  // for (B)
    };
    const Row rows[] = {
        {u"/d/住所録.csv"_s, false, u"/d/住所録.tab.csv"_s, u"/d/住所録.csv"_s},
        {u"/d/住所録.tab.csv"_s, true, u"/d/住所録.tab.tab.csv"_s, u"/d/住所録.csv"_s},
        // A folder named like a tab file neither refuses (A) nor sends (B)
        // to another folder.
        {u"/d/x.tab.y/data.csv"_s, false, u"/d/x.tab.y/data.tab.csv"_s, u"/d/x.tab.y/data.csv"_s},
        {u"/d/x.tab.y/data.tab.csv"_s, true, u"/d/x.tab.y/data.tab.tab.csv"_s, u"/d/x.tab.y/data.csv"_s},
        {u"/d/a.tab.b.tab.csv"_s, true, u"/d/a.tab.b.tab.tab.csv"_s, u"/d/a.tab.b.csv"_s},
        // Only the ".tab" the conversion added goes.
        {u"/d/my.table.csv"_s, false, u"/d/my.table.tab.csv"_s, u"/d/my.table.csv"_s},
        {u"/d/my.table.tab.csv"_s, true, u"/d/my.table.tab.tab.csv"_s, u"/d/my.table.csv"_s},
        {u"/d/x.tabular.tab.txt"_s, true, u"/d/x.tabular.tab.tab.csv"_s, u"/d/x.tabular.csv"_s},
        {u"/d/a.tab.b.csv"_s, true, u"/d/a.tab.b.tab.csv"_s, u"/d/a.b.csv"_s},
        {u"/d/v1.2.csv"_s, false, u"/d/v1.2.tab.csv"_s, u"/d/v1.2.csv"_s},
        {u"/d/plain"_s, false, u"/d/plain.tab.csv"_s, u"/d/plain.csv"_s},
        {u"/d/x.tab"_s, false, u"/d/x.tab.csv"_s, u"/d/x.csv"_s},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.path.toStdString());
        // The rows show that a name counts as a tab file only when a whole ".tab" part comes
        // before its last suffix: "x.tab" and "my.table.csv" are false, while "a.tab.b.csv" is
        // true. Folder names are ignored.
        EXPECT_EQ(TabConversion::isTabFileName(r.path), r.isTab);
        // The rows are consistent with dropping the last suffix and appending ".tab.csv":
        // "x.tabular.tab.txt" gives "x.tabular.tab.tab.csv" and "plain" gives "plain.tab.csv".
        EXPECT_EQ(TabConversion::tabFilePath(r.path), r.tabPath);
        // The rows show the last suffix dropped, the last whole ".tab" part removed and ".csv"
        // appended: "a.tab.b.tab.csv" gives "a.tab.b.csv" and "a.tab.b.csv" gives "a.b.csv". The
        // ".tab" inside "table" is kept.
        EXPECT_EQ(TabConversion::dataFilePath(r.path), r.dataPath);
    }
    // What (A) names, (B) names back.
    EXPECT_EQ(TabConversion::dataFilePath(TabConversion::tabFilePath(u"/d/x.tab.y/v1.2.csv"_s)),
              u"/d/x.tab.y/v1.2.csv"_s);
    // The ".org" name appends to the whole path, keeping the ".csv".
    EXPECT_EQ(TabConversion::originalPath(u"/d/a.csv"_s), u"/d/a.csv.org"_s);
}

// ---- comma to tab -----------------------------------------------------------

TEST(TabConversionToTab, FileTexts)
{
    struct Row {
        const char* what;
        QString data;
        QString tab;
        int lines;
        int columns;
    };
    // Eighteen fields: the remark 備考 is the 16th and the check mark #C the 18th.
    const QString remarkLine = u"山田,100-0001,東京都,,,,,山田太郎,様,,,,,,,備考,,#C"_s;
    const Row rows[] = {
        {"a sender line with quoted fields", u"a,\"b,c\",\"d\"\"e\",,\n"_s,
         u"a\tb,c\td\"e"_s + tabs(7) + u"\n"_s, 1, 10},
        {"a TAB inside a field", u"x\ty,z\n"_s, u"x y\tz"_s + tabs(8) + u"\n"_s, 1, 10},
        {"a remark anywhere makes every line 17 columns, check marks dropped",
         u"鈴木,,,,,,,,,,,,,,,,,#C\n"_s + remarkLine + u"\n"_s,
         u"鈴木"_s + tabs(16) + u"\n"_s + u"山田\t100-0001\t東京都\t\t\t\t\t山田太郎\t様\t\t\t\t\t\t\t備考\t\n"_s, 2,
         17},
        {"CR LF, CR and LF each end a line; the last line needs none", u"a\r\nb\rc\nd"_s,
         u"a"_s + tabs(9) + u"\nb"_s + tabs(9) + u"\nc"_s + tabs(9) + u"\nd"_s + tabs(9) + u"\n"_s, 4, 10},
        {"LF lines before a later CR stay apart", u"a\nb\r\n"_s,
         u"a"_s + tabs(9) + u"\nb"_s + tabs(9) + u"\n"_s, 2, 10},
        {"an empty line is a record of its own", u"a\n\nb\n"_s,
         u"a"_s + tabs(9) + u"\n***"_s + tabs(9) + u"\nb"_s + tabs(9) + u"\n"_s, 3, 10},
        {"one line without a line end", u"a,b"_s, u"a\tb"_s + tabs(8) + u"\n"_s, 1, 10},
        {"an empty registered name", u",東京\n"_s, u"***\t東京"_s + tabs(8) + u"\n"_s, 1, 10},
        {"a comma inside quotes does not count toward 17 fields",
         u"n,\"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17\",c\n"_s,
         u"n\t1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17\tc"_s + tabs(7) + u"\n"_s, 1, 10},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        QByteArray out;
        // Takes the data file's bytes and fills out with the tab file. The result reports its
        // status, the lines converted, the columns written and whether lines were cut off.
        const TabConversionResult result = TabConversion::toTabFile(utf16(r.data), out);
        ASSERT_TRUE(result.ok());
        // The expected texts show the rules: commas become tabs; quotes are undone; a tab inside a
        // field becomes a space; an empty registered name becomes "***"; every line is padded to
        // the same column count and ended with LF. That count is 10 here unless a line reaches
        // further, as the remark line does, which pads every line to 17 and drops the 18th field
        // (the check mark).
        EXPECT_EQ(textOf(out), r.tab);
        EXPECT_EQ(result.lineCount, r.lines);
        EXPECT_EQ(result.fieldCount, r.columns);
        EXPECT_FALSE(result.limitExceeded);
    }
}

TEST(TabConversionToTab, AFileWithoutItsMarkIsReadToo)
{
    QByteArray out;
    // Same input without the FF FE mark: it is still read as UTF-16LE.
    ASSERT_TRUE(TabConversion::toTabFile(utf16(u"山田,東京\n"_s, false), out).ok());
    EXPECT_EQ(textOf(out), u"山田\t東京"_s + tabs(8) + u"\n"_s);
}

// ---- tab to comma -----------------------------------------------------------

TEST(TabConversionToData, FileTexts)
{
    struct Row {
        const char* what;
        QString tab;
        QString data;
        int columns;
    };
    const Row rows[] = {
        {"plain fields keep every column", u"a\tb"_s + tabs(8) + u"\n"_s, u"a,b,,,,,,,,\n"_s, 10},
        {"fields with a comma or a double quote are quoted", u"a\tb,c\td\"e\n"_s, u"a,\"b,c\",\"d\"\"e\"\n"_s, 3},
        {"a spreadsheet's CR LF and quoting", u"a\t\"b,c\"\t\"d\"\"e\"\r\nx\t\"plain\"\t\"\"\r\n"_s,
         u"a,\"b,c\",\"d\"\"e\"\nx,\"plain\",\"\"\n"_s, 3},
        {"quotes that are not the file's quoting are quoted", u"\"a\"b\"\t\"x\tq\"\n"_s,
         u"\"\"\"a\"\"b\"\"\",\"\"\"x\",\"q\"\"\"\n"_s, 3},
        {"the widest line sets the columns", u"a"_s + tabs(9) + u"\nb"_s + tabs(10) + u"\n"_s,
         u"a,,,,,,,,,,\nb,,,,,,,,,,\n"_s, 11},
        {"empty lines and empty first fields", u"a\n\n\tz\n"_s, u"a,\n***,\n***,z\n"_s, 2},
        {"a last line without a line end", u"a\nb"_s, u"a\nb\n"_s, 1},
        {"empty columns past the 17th are dropped", u"a"_s + tabs(19) + u"\n"_s, u"a"_s + QString(16, u',') + u"\n"_s,
         17},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        QByteArray out;
        // Converts the other way. Fields holding a comma or a double quote are quoted, inner
        // quotes are doubled, CR LF becomes LF, and the column count is that of the widest line.
        const TabConversionResult result = TabConversion::toDataFile(utf16(r.tab), out);
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(textOf(out), r.data);
        // The reported column count is taken after empty columns past the 17th are dropped: the
        // 20-column row reports 17.
        EXPECT_EQ(result.fieldCount, r.columns);
    }
}

TEST(TabConversionToData, TextPastTheSeventeenthColumnIsRefusedWithItsLine)
{
    const QString seventeen = u"a"_s + tabs(16);
    QByteArray out = "untouched";
    const TabConversionResult result
        = TabConversion::toDataFile(utf16(seventeen + u"\n"_s + seventeen + u"\t#C\n"_s + seventeen + u"\n"_s), out);
    // The line number is 1-based. Only the middle line holds text (#C) in an 18th column.
    EXPECT_EQ(result.status, Status::TooManyFields);
    EXPECT_EQ(result.line, 2);
    // out held "untouched" before the call, so a refusal must clear it rather than leave it or a
    // partial result.
    EXPECT_TRUE(out.isEmpty());
}

// ---- both ways --------------------------------------------------------------

TEST(TabConversionBothWays, RefusalsOfTheFileText)
{
    struct Row {
        const char* what;
        QByteArray bytes;
        Status status;
    };
    const Row rows[] = {
        {"no bytes", QByteArray(), Status::Empty},
        {"only the mark", QByteArray("\xFF\xFE", 2), Status::Empty},
        {"a Shift_JIS data file", sjis(u"山田,100-0001,東京都\r\n鈴木,,\r\n"), Status::NotUtf16},
        {"a UTF-8 file", QByteArray("\xEF\xBB\xBF" "a,b\n"), Status::NotUtf16},
        {"UTF-16 with a zero unit", utf16(u"a,b\n"_s + QChar(u'\0') + u"c\n"_s), Status::NotUtf16},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        QByteArray out;
        // No bytes or only the mark give Empty. Shift_JIS, a UTF-8 mark and a zero unit inside
        // UTF-16 give NotUtf16. Both directions refuse alike and leave out empty.
        EXPECT_EQ(TabConversion::toTabFile(r.bytes, out).status, r.status);
        EXPECT_TRUE(out.isEmpty());
        EXPECT_EQ(TabConversion::toDataFile(r.bytes, out).status, r.status);
        EXPECT_TRUE(out.isEmpty());
    }
}

TEST(TabConversionBothWays, AtMost3000Lines)
{
    struct Row {
        const char* what;
        // The 2999 lines of "n" make the tail's first line the 3000th.
        QString tail;  // after 2999 lines "n\n"
        bool exceeded;
    };
    const Row rows[] = {
        {"exactly 3000 lines", u"last\n"_s, false},
        {"3000 lines ended by CR LF", u"last\r\n"_s, false},
        {"a 3001st line without a line end", u"last\nx"_s, true},
        // One line end more makes no record: nothing is left out.
        {"one more line end", u"last\n\n"_s, false},
        {"one more CR", u"last\n\r"_s, false},
        {"two more line ends", u"last\n\n\n"_s, true},
        {"a 3001st line of two characters", u"last\nxy\n"_s, true},
    };
    QString head;
    for (int i = 0; i < 2999; ++i)
        head += u"n\n"_s;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        QByteArray tab;
        // Per the rows, a final line end with nothing after it makes no record, so "last\n\n"
        // stays within 3000. "last\n\n\n" has an empty 3001st line and goes over.
        const TabConversionResult a = TabConversion::toTabFile(utf16(head + r.tail), tab);
        ASSERT_TRUE(a.ok());
        // Going over is not a refusal: the conversion succeeds with 3000 lines and sets
        // limitExceeded.
        EXPECT_EQ(a.lineCount, 3000);
        EXPECT_EQ(a.limitExceeded, r.exceeded);
        // The tab file ends with the 3000th line, so every line past it is left out.
        EXPECT_TRUE(textOf(tab).endsWith(u"last"_s + tabs(9) + u"\n"_s));
        QByteArray data;
        const TabConversionResult b = TabConversion::toDataFile(utf16(head + r.tail), data);
        ASSERT_TRUE(b.ok());
        EXPECT_EQ(b.lineCount, 3000);
        EXPECT_EQ(b.limitExceeded, r.exceeded);
        // Every line has a single column here, so the data file carries no padding commas and ends
        // with the bare "last" line.
        EXPECT_TRUE(textOf(data).endsWith(u"\nlast\n"_s));
    }
}

// What a spreadsheet saving "Unicode text" does to a tab file: CR LF line
// ends, and fields holding a double quote or a comma enclosed in quotes.
QByteArray savedBySpreadsheet(const QByteArray& tabBytes)
{
    QStringList lines = textOf(tabBytes).split(u'\n');
    // Splitting at the final LF leaves an empty string after it, which would otherwise become an
    // extra CR LF line.
    lines.removeLast();
    for (QString& line : lines) {
        QStringList fields = line.split(u'\t');
        for (QString& f : fields) {
            // The spreadsheet quotes a field holding a comma or a double quote and doubles the
            // quotes inside it.
            if (f.contains(u'"') || f.contains(u','))
                f = u'"' + QString(f).replace(u"\""_s, u"\"\""_s) + u'"';
        }
        line = fields.join(u'\t') + u"\r\n"_s;
    }
    // Each line already ends with CR LF, so the lines are joined with nothing between them and
    // encoded with the mark.
    return utf16(lines.join(QString()));
}

template <class Record>
std::vector<Record> parse(const QByteArray& bytes)
{
    std::vector<Record> records;
    // EXPECT rather than ASSERT, so a failed parse still returns whatever records were filled, and
    // the comparison that follows shows the difference.
    EXPECT_TRUE(DataFileCodec::parse(bytes, DataEncoding::Utf16, records).ok());
    return records;
}

TEST(TabConversionBothWays, RecordsComeBackAsTheyWere)
{
    std::vector<AddressRecord> addresses(4);
    addresses[0][AddressRecord::Torokumei] = u"山田"_s;
    addresses[0][AddressRecord::Kaisha1] = u"A,B 商会"_s;
    addresses[0][AddressRecord::Mibun] = u"代表\"取締役"_s;
    addresses[0][AddressRecord::Bikou2] = u"メモ,\"引用\","_s;
    // A name that is literally "***", the same text written for an empty name, must come back
    // unchanged.
    addresses[1][AddressRecord::Torokumei] = u"***"_s;
    addresses[1][AddressRecord::Namae] = u"\""_s;
    addresses[2][AddressRecord::Torokumei] = u"佐藤"_s;
    addresses[2][AddressRecord::Keisho3] = u"様"_s;
    // Doubled quotes next to commas inside one field test both quoting layers at once.
    addresses[3][AddressRecord::Torokumei] = u"x,\"\",y"_s;
    QByteArray file;
    ASSERT_TRUE(DataFileCodec::serialize(addresses, DataEncoding::Utf16, file).ok());

    std::vector<SenderRecord> senders(2);
    senders[0][SenderRecord::Torokumei] = u"自宅"_s;
    senders[0][SenderRecord::Jusho1] = u"東京都千代田区1-1, 2F"_s;
    senders[1][SenderRecord::Torokumei] = u"会社"_s;
    senders[1][SenderRecord::Sonota2] = u"\",x"_s;
    QByteArray senderFile;
    ASSERT_TRUE(DataFileCodec::serialize(senders, DataEncoding::Utf16, senderFile).ok());

    // Each record set makes the round trip twice: once straight back, and once after the re-save a
    // spreadsheet would do.
    for (const bool spreadsheet : {false, true}) {
        SCOPED_TRACE(spreadsheet ? "saved by a spreadsheet" : "as written");
        QByteArray tab;
        QByteArray back;
        ASSERT_TRUE(TabConversion::toTabFile(file, tab).ok());
        ASSERT_TRUE(TabConversion::toDataFile(spreadsheet ? savedBySpreadsheet(tab) : tab, back).ok());
        EXPECT_EQ(parse<AddressRecord>(back), addresses);

        ASSERT_TRUE(TabConversion::toTabFile(senderFile, tab).ok());
        ASSERT_TRUE(TabConversion::toDataFile(spreadsheet ? savedBySpreadsheet(tab) : tab, back).ok());
        EXPECT_EQ(parse<SenderRecord>(back), senders);
    }
}

TEST(TabConversionBothWays, ABookOfCouplesKeepsTheJointNamesHonorific)
{
    // The only field past the tenth is 敬称１ (the eleventh): the tab file
    // must carry it, and the data file made back from it must hold it.
    std::vector<AddressRecord> couples(2);
    for (std::size_t i = 0; i < couples.size(); ++i) {
        couples[i][AddressRecord::Torokumei] = u"夫妻%1"_s.arg(i + 1);
        couples[i][AddressRecord::Namae] = u"山田太郎"_s;
        couples[i][AddressRecord::Keisho] = u"様"_s;
        couples[i][AddressRecord::Renmei1] = u"花子"_s;
        couples[i][AddressRecord::Keisho1] = u"様"_s;
    }
    QByteArray file;
    ASSERT_TRUE(DataFileCodec::serialize(couples, DataEncoding::Utf16, file).ok());
    QByteArray tab;
    const TabConversionResult there = TabConversion::toTabFile(file, tab);
    ASSERT_TRUE(there.ok());
    EXPECT_GE(there.fieldCount, 11);
    // Registered name in column 1, six empty columns, then 名前, 敬称, 連名１ and 敬称１ in columns 8 to 11.
    EXPECT_TRUE(textOf(tab).startsWith(u"夫妻1\t\t\t\t\t\t\t山田太郎\t様\t花子\t様"_s)) << textOf(tab).toStdString();
    for (const bool spreadsheet : {false, true}) {
        SCOPED_TRACE(spreadsheet ? "saved by a spreadsheet" : "as written");
        QByteArray back;
        ASSERT_TRUE(TabConversion::toDataFile(spreadsheet ? savedBySpreadsheet(tab) : tab, back).ok());
        EXPECT_EQ(parse<AddressRecord>(back), couples);
    }
}

TEST(TabConversionBothWays, CheckMarksAndTabsAreNotCarriedOver)
{
    std::vector<AddressRecord> records(1);
    records[0][AddressRecord::Torokumei] = u"山田"_s;
    records[0][AddressRecord::Jusho1] = u"東京都\t千代田区"_s;
    records[0][AddressRecord::CheckMark] = u"#C"_s;
    QByteArray file;
    ASSERT_TRUE(DataFileCodec::serialize(records, DataEncoding::Utf16, file).ok());
    QByteArray tab;
    QByteArray back;
    ASSERT_TRUE(TabConversion::toTabFile(file, tab).ok());
    ASSERT_TRUE(TabConversion::toDataFile(tab, back).ok());
    // What the round trip is expected to change: the tab inside the address became a space and the
    // check mark is gone.
    records[0][AddressRecord::Jusho1] = u"東京都 千代田区"_s;
    records[0][AddressRecord::CheckMark].clear();
    EXPECT_EQ(parse<AddressRecord>(back), records);
}

// ---- files ------------------------------------------------------------------

class TabConversionFiles : public ::testing::Test {
protected:
    // Joins a file name onto the fixture's scratch folder.
    QString path(const QString& name) const { return QDir(dir).filePath(name); }
    // Lists both files and folders, so a temporary file or a stray ".org" left in the folder would
    // show up in the comparisons.
    QStringList entries() const { return QDir(dir).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); }

    QString dir = morvik::test::scratchDir();
};

TEST_F(TabConversionFiles, TheNewDataFileIsWrittenBeforeTheOldOneMoves)
{
    const QString data = path(u"住所録.csv"_s);
    const QString org = path(u"住所録.csv.org"_s);

    // No file of that name yet: nothing is kept.
    TabConversionResult result = TabConversion::replaceDataFile(data, "first");
    ASSERT_TRUE(result.ok());
    // No earlier file, so nothing is moved to ".org" and the folder holds only the new data file.
    EXPECT_FALSE(result.originalKept);
    EXPECT_EQ(readAll(data), "first");
    EXPECT_EQ(entries(), QStringList{u"住所録.csv"_s});

    // The file there moves to ".org"; a later one replaces that.
    result = TabConversion::replaceDataFile(data, "second");
    ASSERT_TRUE(result.ok());
    EXPECT_TRUE(result.originalKept);
    EXPECT_EQ(readAll(data), "second");
    EXPECT_EQ(readAll(org), "first");
    // A third replace overwrites the ".org" with "second", so only the latest previous file is
    // kept.
    result = TabConversion::replaceDataFile(data, "third");
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(readAll(data), "third");
    EXPECT_EQ(readAll(org), "second");
    // Still just the two names, so no temporary file is left after a replace.
    EXPECT_EQ(entries(), (QStringList{u"住所録.csv"_s, u"住所録.csv.org"_s}));
}

TEST_F(TabConversionFiles, AFailedReplaceLeavesEverythingAsItWas)
{
    // A folder where the data file should be.
    const QString data = path(u"folder.csv"_s);
    // A folder occupies the data file's name, so the write cannot succeed there.
    ASSERT_TRUE(QDir(dir).mkdir(u"folder.csv"_s));
    const TabConversionResult inPlace = TabConversion::replaceDataFile(data, "new");
    EXPECT_EQ(inPlace.status, Status::WriteFailed);
    EXPECT_FALSE(inPlace.originalKept);
    // The folder is left in place and nothing is reported as kept.
    EXPECT_TRUE(QFileInfo(data).isDir());

    // A folder that does not exist: nothing to write into.
    const TabConversionResult nowhere = TabConversion::replaceDataFile(path(u"none/a.csv"_s), "new");
    EXPECT_EQ(nowhere.status, Status::WriteFailed);
    EXPECT_EQ(entries(), QStringList{u"folder.csv"_s});

    // A data file whose ".org" name still fits the file system's 255 bytes
    // while a file written beside it does not: the new file fails before
    // the old one has moved.
    const QString longName = QString(246, u'a') + u".csv"_s;
    writeAll(path(longName), "old");
    const TabConversionResult tooLong = TabConversion::replaceDataFile(path(longName), "new");
    EXPECT_EQ(tooLong.status, Status::WriteFailed);
    EXPECT_FALSE(tooLong.originalKept);
    // The old file still holds "old", and the folder has gained no entry.
    EXPECT_EQ(readAll(path(longName)), "old");
    EXPECT_EQ(entries(), (QStringList{longName, u"folder.csv"_s}));
}

TEST_F(TabConversionFiles, TheTabFileIsReplacedWhole)
{
    const QString tab = path(u"a.tab.csv"_s);
    writeAll(tab, "an older and longer tab file");
    // The older text is longer than "new", so equal bytes prove the file is truncated, not
    // overwritten in place.
    ASSERT_TRUE(TabConversion::writeTabFile(tab, "new").ok());
    EXPECT_EQ(readAll(tab), "new");
    EXPECT_EQ(TabConversion::writeTabFile(path(u"none/a.tab.csv"_s), "new").status, Status::WriteFailed);
}

TEST_F(TabConversionFiles, ReadingReportsWhyNot)
{
    QByteArray bytes;
    // A missing path gives NotFound, while a path that exists but is a folder gives OpenFailed.
    EXPECT_EQ(TabConversion::readFile(path(u"missing.csv"_s), bytes).status, Status::NotFound);
    EXPECT_EQ(TabConversion::readFile(dir, bytes).status, Status::OpenFailed);
    writeAll(path(u"a.csv"_s), "abc");
    ASSERT_TRUE(TabConversion::readFile(path(u"a.csv"_s), bytes).ok());
    EXPECT_EQ(bytes, "abc");
}

} // namespace
