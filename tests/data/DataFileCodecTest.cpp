/*
 * Drives DataFileCodec::parse through a table of byte files, each read into address or sender
 * records. For each file it checks the records, the status and whether the record limit was hit.
 * It also checks the line of any bad text and, when the file is in another encoding, which
 * encoding was found. Long files are checked by their count and their first and last records only.
 * The line writer is tested on its own: formatLine followed by splitFields must give every field
 * back, and quote must wrap fields and double quotes only where needed.
 */
#include "data/DataFileCodec.h"

#include "tests/data/DataFileTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Qt::StringLiterals;
using morvik::DataEncoding;
using morvik::DataFileCodec;
using morvik::DataSide;
using morvik::DetectedEncoding;
using morvik::ReadResult;
using morvik::ReadStatus;
using morvik::test::sjis;
using morvik::test::utf16;

using Fields = std::vector<QString>;  // leading fields; the rest must be empty

// One file to read, with everything the parse is expected to report about it; the defaults
// describe a clean read below the record limit.
struct ReadCase {
    const char* name;
    DataSide side;
    DataEncoding encoding;
    QByteArray bytes;
    ReadStatus status;
    std::vector<Fields> records;  // checked in full when count < 0
    int count = -1;               // for the long files: number of records, first and last checked
    bool limitExceeded = false;
    // The 1-based line of the first bad text when the status is InvalidText, and 0 for every other
    // outcome in these cases.
    int line = 0;
    // The encoding the parser recognised when it returns OtherEncoding, and Unknown otherwise.
    DetectedEncoding found = DetectedEncoding::Unknown;
};

// Lets gtest print a failing case by its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& os, const ReadCase& c) { return os << c.name; }

// Writes n lines from r1,100-0001 to rn,100-0001, each ended with CR LF, then appends tail. These
// files drive the 3000-record limit.
QByteArray manyLines(int n, const char* tail)
{
    QByteArray b;
    for (int i = 1; i <= n; ++i)
        b += "r" + QByteArray::number(i) + ",100-0001\r\n";
    return b + tail;
}

// Joins prefix0, prefix1 and so on with commas, to build lines with more fields than a record
// keeps.
QString seq(const char* prefix, int from, int to)
{
    QStringList parts;
    for (int i = from; i <= to; ++i)
        parts << QString::fromLatin1(prefix) + QString::number(i);
    return parts.join(u',');
}

Fields seqFields(const char* prefix, int from, int to)
{
    Fields f;
    for (int i = from; i <= to; ++i)
        f.push_back(QString::fromLatin1(prefix) + QString::number(i));
    return f;
}

// Returns a copy of f with one more field appended, used for the field that holds the rest of the
// line.
Fields with(Fields f, QString last)
{
    f.push_back(std::move(last));
    return f;
}

// Short aliases that keep each case on as few lines as possible.
const auto A = DataSide::Address;
const auto S = DataSide::Sender;
const auto SJ = DataEncoding::ShiftJis;
const auto U16 = DataEncoding::Utf16;

std::vector<ReadCase> readCases()
{
    // A quoted empty first field, or an empty line, gives *** as the name. An unquoted doubled
    // quote reads as one quote, and a lone quote keeps the rest of the line, commas included.
    // Address field 17 takes the rest of the line raw, while sender lines keep ten fields. CR, LF
    // and CR LF each end a record. A NUL, an odd UTF-16 byte count or a bad Shift_JIS byte gives
    // InvalidText with its line. More than 3000 records keep 3000 and set limitExceeded; a final
    // CR LF blank line counts as one more, a bare LF or CR does not.
    return {
        {"plain_crlf_lines", A, SJ, sjis(u"田中,100-0001,東京都\r\n鈴木\r\n"), ReadStatus::Ok,
         {{u"田中"_s, u"100-0001"_s, u"東京都"_s}, {u"鈴木"_s}}},
        {"comma_inside_quotes", A, SJ, "\"a,b\",c\r\n", ReadStatus::Ok, {{"a,b", "c"}}},
        {"doubled_quotes", A, SJ, "\"say \"\"hi\"\"\",x\r\n", ReadStatus::Ok, {{"say \"hi\"", "x"}}},
        {"field_of_one_quote", A, SJ, "n,\"\"\"\"\r\n", ReadStatus::Ok, {{"n", "\""}}},
        {"unquoted_pair_is_one_quote", A, SJ, "a\"\"b\r\n", ReadStatus::Ok, {{"a\"b"}}},
        {"lone_quote_field_is_empty", A, SJ, "n,\"\r\n", ReadStatus::Ok, {{"n"}}},
        {"lone_quote_swallows_later_commas", A, SJ, "n,\",x\r\n", ReadStatus::Ok, {{"n", "\",x"}}},
        {"empty_and_trailing_fields", A, SJ, "a,,c,,\r\n", ReadStatus::Ok, {{"a", "", "c"}}},
        {"quoted_empty_name_is_stars", A, SJ, "\"\",x\r\n", ReadStatus::Ok, {{"***", "x"}}},
        {"empty_line_is_a_record", A, SJ, "\r\n", ReadStatus::Ok, {{"***"}}},
        {"lone_quote_joins_rest_of_line", A, SJ, "a\"b,c,d\r\n", ReadStatus::Ok, {{"a\"b,c,d"}}},
        {"trail_byte_5c_is_not_special", A, SJ, sjis(u"表,ソ\r\n"), ReadStatus::Ok, {{u"表"_s, u"ソ"_s}}},
        {"field_17_takes_rest_of_line", A, SJ, (seq("f", 0, 16) + ",x,y,\"z\"\r\n").toLatin1(), ReadStatus::Ok,
         {with(seqFields("f", 0, 16), "x,y,\"z\"")}},
        {"field_17_unquoted", A, SJ, (seq("f", 0, 16) + ",\"#C\"\r\n").toLatin1(), ReadStatus::Ok,
         {with(seqFields("f", 0, 16), "#C")}},
        {"sender_drops_text_after_10th_comma", S, SJ, (seq("s", 0, 12) + "\r\n").toLatin1(), ReadStatus::Ok,
         {seqFields("s", 0, 9)}},
        {"sender_ten_fields", S, SJ, (seq("s", 0, 9) + "\r\n").toLatin1(), ReadStatus::Ok, {seqFields("s", 0, 9)}},
        {"sender_quoted_comma_counts_once", S, SJ, "\"a,b\",c,\"d,e\"\r\n", ReadStatus::Ok, {{"a,b", "c", "d,e"}}},
        {"cr_only_line_ends", A, SJ, "a\rb\rc\r", ReadStatus::Ok, {{"a"}, {"b"}, {"c"}}},
        {"mixed_line_ends_keep_records_apart", A, SJ, "a\nb\r\nc\rd\r\n", ReadStatus::Ok,
         {{"a"}, {"b"}, {"c"}, {"d"}}},
        {"lf_only_line_ends", A, SJ, "a\nb\n", ReadStatus::Ok, {{"a"}, {"b"}}},
        {"last_line_without_line_end", A, SJ, "a\r\nb,2", ReadStatus::Ok, {{"a"}, {"b", "2"}}},
        {"no_line_end_at_all", A, SJ, "a,1", ReadStatus::Ok, {{"a", "1"}}},
        {"empty_file", A, SJ, "", ReadStatus::Empty, {}},
        {"blank_lines_between", A, SJ, "a\r\n\r\nb\r\n", ReadStatus::Ok, {{"a"}, {"***"}, {"b"}}},
        {"utf16_with_mark", A, U16, utf16(u"\U00020BB7田,1\n鈴木\n"), ReadStatus::Ok,
         {{u"\U00020BB7田"_s, "1"}, {u"鈴木"_s}}},
        {"utf16_without_mark", S, U16, utf16(u"a,b\nc\n", false), ReadStatus::Ok, {{"a", "b"}, {"c"}}},
        {"utf16_only_mark", A, U16, utf16(u""), ReadStatus::Empty, {}},
        {"utf16_crlf_lines", A, U16, utf16(u"a\r\nb\r\n"), ReadStatus::Ok, {{"a"}, {"b"}}},
        {"utf16_last_line_without_end", A, U16, utf16(u"a\nb"), ReadStatus::Ok, {{"a"}, {"b"}}},
        {"nul_in_shift_jis_text", A, SJ, QByteArray("a\r\nb\0c\r\n", 8), ReadStatus::InvalidText, {}, -1, false, 2},
        {"nul_in_utf16_text", A, U16, utf16(u"a\nb") + QByteArray(2, '\0') + utf16(u"c\n", false), ReadStatus::InvalidText,
         {}, -1, false, 2},
        {"utf16_odd_byte_count", A, U16, utf16(u"a\nb") + "x", ReadStatus::InvalidText, {}, -1, false, 2},
        {"utf16_big_endian", A, U16, QByteArray::fromHex("feff0061000a"), ReadStatus::OtherEncoding, {}, -1, false, 0,
         DetectedEncoding::Utf16Be},
        {"bad_byte_in_shift_jis", A, SJ, "a\r\nb\r\nc\xA0\r\n", ReadStatus::InvalidText, {}, -1, false, 3},
        {"utf16_file_read_as_shift_jis", A, SJ, utf16(u"a,b\n"), ReadStatus::OtherEncoding, {}, -1, false, 0,
         DetectedEncoding::Utf16Le},
        {"unmarked_utf16_read_as_shift_jis", A, SJ, utf16(u"a,b\n", false), ReadStatus::OtherEncoding, {}, -1, false,
         0, DetectedEncoding::Utf16Le},
        {"shift_jis_file_read_as_utf16", A, U16, sjis(u"田中,1\r\n"), ReadStatus::OtherEncoding, {}, -1, false, 0,
         DetectedEncoding::ShiftJis},
        {"utf8_file_read_as_shift_jis", A, SJ, u"山田太郎,大阪\r\n"_s.toUtf8(), ReadStatus::OtherEncoding, {}, -1,
         false, 0, DetectedEncoding::Utf8},
        // E0 A0 B1 is UTF-8 and Shift_JIS alike: valid Shift_JIS is read as such.
        {"shift_jis_that_is_also_utf8", A, SJ, "\xE0\xA0\xB1,\x88\xA2\r\n", ReadStatus::Ok, {{u"燿ｱ"_s, u"阿"_s}}},
        {"utf8_bytes_that_are_shift_jis_too", A, SJ, u"田中,東京都\r\n"_s.toUtf8(), ReadStatus::Ok,
         {{u"逕ｰ荳ｭ"_s, u"譚ｱ莠ｬ驛ｽ"_s}}},
        {"shift_jis_that_is_also_utf8_read_as_utf16", A, U16, "\xE0\xA0\xB1\r\n", ReadStatus::OtherEncoding, {},
         -1, false, 0, DetectedEncoding::ShiftJis},
        {"utf8_file_read_as_utf16", A, U16, u"山田太郎,大阪\r\n"_s.toUtf8(), ReadStatus::OtherEncoding, {}, -1,
         false, 0, DetectedEncoding::Utf8},
        {"utf8_marked_file_read_as_utf16", A, U16, "\xEF\xBB\xBF" "a,b\n", ReadStatus::OtherEncoding, {}, -1, false,
         0, DetectedEncoding::Utf8},
        {"records_3000_with_line_end", A, SJ, manyLines(3000, ""), ReadStatus::Ok, {}, 3000},
        {"records_3000_without_final_line_end", A, SJ, manyLines(2999, "r3000,100-0001"), ReadStatus::Ok, {}, 3000},
        {"records_3001", A, SJ, manyLines(3001, ""), ReadStatus::Ok, {}, 3000, true},
        {"records_3000_and_a_blank_line", A, SJ, manyLines(3000, "\r\n"), ReadStatus::Ok, {}, 3000, true},
        {"records_3000_and_one_more_LF", A, SJ, manyLines(3000, "\n"), ReadStatus::Ok, {}, 3000},
        {"records_3000_and_one_more_CR", S, SJ, manyLines(3000, "\r"), ReadStatus::Ok, {}, 3000},
        {"records_3000_and_unended_text", S, SJ, manyLines(3000, "x"), ReadStatus::Ok, {}, 3000, true},
    };
}

template <class Record>
void expectRecords(const ReadCase& c, const std::vector<Record>& got)
{
    // manyLines names each record r1 to rN and gives each 100-0001, so the count and the two ends
    // show whether any record was lost or cut.
    if (c.count >= 0) {
        ASSERT_EQ(static_cast<int>(got.size()), c.count);
        EXPECT_EQ(got.front()[0], "r1");
        EXPECT_EQ(got.back()[0], "r" + QString::number(c.count));
        EXPECT_EQ(got.back()[1], "100-0001");
        return;
    }
    // With an empty expected list on failure, this also proves that a failed parse leaves the
    // vector empty, even when lines before the bad one were valid.
    ASSERT_EQ(got.size(), c.records.size());
    for (size_t r = 0; r < got.size(); ++r) {
        // Every field of each record is compared. Fields beyond the expected list must be empty,
        // so trailing empty fields need not be listed.
        for (int f = 0; f < Record::FieldCount; ++f) {
            const QString want = static_cast<size_t>(f) < c.records[r].size() ? c.records[r][static_cast<size_t>(f)] : QString();
            EXPECT_EQ(got[r][f], want) << "record " << r << " field " << f;
        }
    }
}

class DataFileRead : public testing::TestWithParam<ReadCase> {};

TEST_P(DataFileRead, GivesTheRecordsOrTheReason)
{
    const ReadCase& c = GetParam();
    ReadResult result;
    // parse is overloaded on the record vector, so the side picks AddressRecord or SenderRecord
    // while the same case fields apply to both.
    if (c.side == DataSide::Address) {
        std::vector<morvik::AddressRecord> got;
        result = DataFileCodec::parse(c.bytes, c.encoding, got);
        expectRecords(c, got);
    } else {
        std::vector<morvik::SenderRecord> got;
        result = DataFileCodec::parse(c.bytes, c.encoding, got);
        expectRecords(c, got);
    }
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.limitExceeded, c.limitExceeded);
    EXPECT_EQ(result.line, c.line);
    EXPECT_EQ(result.found, c.found);
    // recordCount equals the number of records read on success and is 0 on every failure.
    if (c.status == ReadStatus::Ok)
        EXPECT_EQ(result.recordCount, c.count >= 0 ? c.count : static_cast<int>(c.records.size()));
    else
        EXPECT_EQ(result.recordCount, 0);
}

// Each test is named after its case, so names must stay unique and use only letters, digits and
// underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Cases, DataFileRead, testing::ValuesIn(readCases()),
                         [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// Every field the writer produces reads back as itself, whatever it holds.
TEST(DataFileLine, FormatThenSplitGivesTheFieldsBack)
{
    // Rows of 18 fields that mix commas, lone and doubled quotes and empties. The last field of
    // the first and third rows is the rest-of-line field, and in the third row it holds a comma.
    const std::vector<std::vector<QString>> rows = {
        {"a", "b,c", "\"", "", "say \"hi\"", ",", "\"\"", "x\"", "\"y", ",\"", "", "", "", "", "", "", "", "#C"},
        {"***", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""},
        {"n", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "a,b"},
    };
    for (const auto& row : rows) {
        const QString line = DataFileCodec::formatLine(row);
        std::array<QString, 18> back;
        // Splits the line back into 18 slots. Trailing empty fields that formatLine leaves out
        // must come back empty.
        DataFileCodec::splitFields(line, back, true);
        for (size_t f = 0; f < row.size(); ++f)
            EXPECT_EQ(back[f], row[f]) << line.toStdString() << " field " << f;
    }
}

TEST(DataFileLine, QuotingFollowsTheFileRules)
{
    struct Row {
        const char* field;
        const char* written;
    } rows[] = {
        {"plain", "plain"}, {"a,b", "\"a,b\""}, {"\"", "\"\"\"\""}, {"", ""}, {"x\"y", "\"x\"\"y\""},
    };
    // Only fields holding a comma or a quote are wrapped, with each inner quote doubled. A single
    // quote therefore becomes four quotes, and an empty field stays empty.
    for (const Row& r : rows)
        EXPECT_EQ(DataFileCodec::quote(QString::fromUtf8(r.field)), QString::fromUtf8(r.written)) << r.field;

    // Fields 9 to 17 empty: nine fields, no trailing comma.
    std::array<QString, 18> rec;
    for (int f = 0; f < 9; ++f)
        rec[static_cast<size_t>(f)] = QString::number(f);
    EXPECT_EQ(DataFileCodec::formatLine(rec), "0,1,2,3,4,5,6,7,8");
}

} // namespace
