/*
 * Tests TransferRequesters on its own. amountOf cleans an amount field into digits and a state.
 * assign builds each page's address, name and amount from SenderRecords. clampPage and showPage
 * copy a requester into a TransferFormState. read parses sender files in either encoding, up to
 * 3000 requesters. senderFilePath converts an older numbered list in the store into a single
 * "Path". Files go to the scratch directory under per-case names, and a table keeps its requesters
 * until a later successful read replaces them.
 */
#include "transfer/TransferRequesters.h"

#include "platform/registry/Registry.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using morvik::AmountState;
using morvik::DataEncoding;
using morvik::DataMessage;
using morvik::ReadStatus;
using morvik::SenderRecord;
using morvik::TransferFormState;
using morvik::TransferRequesters;

namespace {

// Wraps a UTF-16 literal, so case tables can hold char16_t pointers and compare them as QStrings.
QString u(const char16_t* s) { return QString::fromUtf16(s); }

// A sender file as the address form writes it with "Unicode" on: FF FE,
// UTF-16LE, LF line ends.
QString writeUtf16File(const QString& name, const QString& text)
{
    const QString path = QDir(morvik::test::scratchDir()).filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // FF FE comes first, then each UTF-16 code unit is written low byte first. A character outside
    // the BMP is already two code units in the QString, so it is written as its surrogate pair.
    QByteArray bytes("\xFF\xFE", 2);
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    f.write(bytes);
    return path;
}

// With "Unicode" off: Shift_JIS (here plain ASCII) and CR LF.
QString writeAnsiFile(const QString& name, const QByteArray& bytes)
{
    const QString path = QDir(morvik::test::scratchDir()).filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    return path;
}

// Builds count lines. Field 0 is the name, field 1 a postcode ending in i mod 10, and field 9 is i
// itself as the amount. For example, i = 12 gives "name12,100-0002,addr,,,,,,,12".
QByteArray ansiLines(int count, const char* end = "\r\n")
{
    QByteArray out;
    for (int i = 1; i <= count; ++i)
        out += "name" + QByteArray::number(i) + ",100-000" + QByteArray::number(i % 10) + ",addr,,,,,,,"
            + QByteArray::number(i) + end;
    return out;
}

// A requester without an amount of its own carries none: its page shows
// the form's own amount as it stands when the page is shown.
TEST(TransferRequesterAmount, States)
{
    struct Case { const char16_t* field; const char16_t* amount; AmountState state; };
    const Case cases[] = {
        {u"12,000", u"12000", AmountState::Own},
        {u"１２００", u"1200", AmountState::Own},
        {u"1 2，0、0　0", u"12000", AmountState::Own},
        {u"12345678", u"12345678", AmountState::Own},
        // Nine digits do not fit the eight cells: not an amount to print.
        {u"123456789", u"", AmountState::NotANumber},
        {u"１２３，４５６，７８９", u"", AmountState::NotANumber},
        {u"", u"", AmountState::FormAmount},
        {u" 　,", u"", AmountState::FormAmount},
        {u"未定", u"", AmountState::NotANumber},
        {u"1000円", u"", AmountState::NotANumber},
        {u"-100", u"", AmountState::NotANumber},
    };
    for (const Case& c : cases) {
        const auto a = TransferRequesters::amountOf(u(c.field));
        EXPECT_EQ(a.kingaku, u(c.amount)) << u(c.field).toStdString();
        EXPECT_EQ(a.state, c.state) << u(c.field).toStdString();
    }
}

TEST(TransferRequesterTable, AddressNameAndAmountOfEachRecord)
{
    // Fills fields from index 0 in order, so a value's position in the list is its SenderRecord
    // index.
    auto record = [](std::initializer_list<const char16_t*> fields) {
        SenderRecord r;
        int i = 0;
        for (const char16_t* f : fields)
            r[i++] = u(f);
        return r;
    };
    TransferRequesters table;
    // Per the checks below, jusho joins fields 2 and 3 with CR LF and keeps an empty first line.
    // namae joins only the non-empty fields among 4 to 7 with CR LF. The amount field is cleaned
    // by the same rules as amountOf.
    table.assign({record({u"甲", u"100-0001", u"東京都", u"一丁目", u"", u"", u"", u"振替太郎", u"03-1-2", u"12,000"}),
                  record({u"乙", u"", u"", u"二丁目", u"振替商会", u"", u"", u"振替花子", u"", u"未定"}),
                  record({u"丙", u"", u"", u"", u"商会", u"経理部", u"部長", u"", u"", u""})});
    ASSERT_EQ(table.count(), 3);
    EXPECT_EQ(table.page(1).jusho, u"東京都\r\n一丁目");
    EXPECT_EQ(table.page(1).namae, u"振替太郎");
    EXPECT_EQ(table.page(1).kingaku, u"12000");
    EXPECT_EQ(table.page(1).record[SenderRecord::Sonota2], u"12000");  // the table keeps the cleaned field
    // Address line 2 alone: the first line stays, empty.
    EXPECT_EQ(table.page(2).jusho, u"\r\n二丁目");
    EXPECT_EQ(table.page(2).namae, u"振替商会\r\n振替花子");
    EXPECT_EQ(table.page(2).state, AmountState::NotANumber);
    EXPECT_EQ(table.page(3).namae, u"商会\r\n経理部\r\n部長");
    EXPECT_EQ(table.page(3).kingaku, QString());
    EXPECT_EQ(table.page(3).state, AmountState::FormAmount);
}

TEST(TransferRequesterTable, PagesAreClampedAndShowTheirRequester)
{
    TransferRequesters table;
    // The own values differ from every requester's, so each check can tell which source filled a
    // field. Page 7 is a value that an empty table must leave alone.
    TransferFormState form;
    form.ownKingaku = QStringLiteral("800");
    form.ownYubinbango = QStringLiteral("999-9999");
    form.ownHaraikominin = QStringLiteral("自分の住所");
    form.ownHaraikominin2 = QStringLiteral("自分");
    form.ownDenwabango = QStringLiteral("0111-22-3333");
    form.page = 7;

    // No requesters: the form's own values, the stored page left alone.
    EXPECT_EQ(table.clampPage(5), 0);
    EXPECT_EQ(table.showPage(5, form), 0);
    EXPECT_EQ(form.kingaku, u"800");
    EXPECT_EQ(form.haraikominin2, u"自分");
    EXPECT_EQ(form.page, 7);

    std::vector<SenderRecord> records(3);
    for (int i = 0; i < 3; ++i) {
        records[size_t(i)][SenderRecord::Torokumei] = QStringLiteral("r%1").arg(i + 1);
        records[size_t(i)][SenderRecord::Yubin] = QStringLiteral("100-000%1").arg(i + 1);
        records[size_t(i)][SenderRecord::Namae] = QStringLiteral("人%1").arg(i + 1);
        records[size_t(i)][SenderRecord::Sonota1] = QStringLiteral("tel%1").arg(i + 1);
        // Requester 2 gets a non-number and requester 3's amount is cleared just below, so the
        // three pages cover Own, NotANumber and FormAmount.
        records[size_t(i)][SenderRecord::Sonota2] = i == 1 ? QStringLiteral("未定") : QString::number(1000 * (i + 1));
    }
    records[2][SenderRecord::Sonota2].clear();
    table.assign(records);
    struct Case { int asked; int shown; };
    // asked is clamped into 1..3: 0 and -4 give 1, and 4 and 3001 give 3. showPage also writes the
    // clamped page into form.page.
    const Case cases[] = {{0, 1}, {-4, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {3001, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(table.clampPage(c.asked), c.shown) << c.asked;
        EXPECT_EQ(table.showPage(c.asked, form), c.shown) << c.asked;
        EXPECT_EQ(form.page, c.shown) << c.asked;
        EXPECT_EQ(form.yubinbango, QStringLiteral("100-000%1").arg(c.shown)) << c.asked;
        EXPECT_EQ(form.haraikominin2, QStringLiteral("人%1").arg(c.shown)) << c.asked;
        EXPECT_EQ(form.denwabango, QStringLiteral("tel%1").arg(c.shown)) << c.asked;
    }
    table.showPage(2, form);
    EXPECT_EQ(form.kingaku, QString());
    EXPECT_EQ(form.amountState, AmountState::NotANumber);
    table.showPage(1, form);
    EXPECT_EQ(form.kingaku, u"1000");
    EXPECT_EQ(form.amountState, AmountState::Own);

    // Switching off puts the form's own values back and clears the state.
    TransferRequesters::showOwnValues(form);
    EXPECT_EQ(form.kingaku, u"800");
    EXPECT_EQ(form.yubinbango, u"999-9999");
    EXPECT_EQ(form.haraikominin, u"自分の住所");
    EXPECT_EQ(form.denwabango, u"0111-22-3333");
    EXPECT_EQ(form.amountState, AmountState::FormAmount);
    // No amount of its own: the form's own amount as it stands each time the
    // page is shown, which showing leaves as it was.
    table.showPage(3, form);
    EXPECT_EQ(form.kingaku, u"800");
    EXPECT_EQ(form.amountState, AmountState::FormAmount);
    // Only the own amount changes, and showing page 3 again shows 650. The page therefore holds no
    // copy of the amount it showed the first time.
    form.ownKingaku = QStringLiteral("650");
    table.showPage(3, form);
    EXPECT_EQ(form.kingaku, u"650");
    EXPECT_EQ(form.ownKingaku, u"650");
}

TEST(TransferRequesterFile, ReadsEveryLineTheSenderSideReads)
{
    // count is the number of requesters expected. Every case is a successful read with no message.
    struct Case { const char* name; QByteArray bytes; int count; };
    const Case cases[] = {
        {"three.csv", ansiLines(3), 3},
        // The last line has no line break after it: still a requester.
        {"nofinal.csv", ansiLines(3).chopped(2), 3},
        {"lf.csv", ansiLines(3, "\n"), 3},
        {"cr.csv", ansiLines(3, "\r"), 3},
        // One CR among LF-ended lines ends its own line only.
        {"mixed.csv", "a,1\nb,2\rc,3\nd,4\n", 4},
        // An empty line is a requester with empty fields.
        {"gap.csv", "a,1\r\n\r\nc,3\r\n", 3},
        {"one.csv", "a,1,x,,,,,n,t,9", 1},
    };
    // A fresh table per case, so the count reflects this file alone.
    for (const Case& c : cases) {
        TransferRequesters table;
        const auto result = table.read(writeAnsiFile(QString::fromLatin1(c.name), c.bytes), DataEncoding::ShiftJis);
        EXPECT_TRUE(result.tableChanged) << c.name;
        EXPECT_FALSE(result.message.has_value()) << c.name;
        EXPECT_EQ(table.count(), c.count) << c.name;
    }
}

TEST(TransferRequesterFile, QuotedFieldsAndUnicodeFiles)
{
    TransferRequesters table;
    // Quoted fields may hold commas and doubled quotes. The name field reads as "振替"太郎 once the
    // doubled quotes are undone, and the unquoted full-width amount folds to 1200. Lines end in LF
    // only.
    const QString path = writeUtf16File(
        QStringLiteral("quoted.csv"),
        u(u"\"登録\",\"100-0001\",\"東京都,千代田区\",,,,,\"\"\"振替\"\"太郎\",\"\"\"\",１２００\n甲,,,,,,,,,未定\n"));
    const auto result = table.read(path, DataEncoding::Utf16);
    ASSERT_TRUE(result.read.ok());
    ASSERT_EQ(table.count(), 2);
    EXPECT_EQ(table.page(1).jusho, u"東京都,千代田区");
    EXPECT_EQ(table.page(1).namae, u"\"振替\"太郎");
    // A field that is a lone quote keeps it.
    EXPECT_EQ(table.page(1).record[SenderRecord::Sonota1], u"\"");
    EXPECT_EQ(table.page(1).kingaku, u"1200");
    EXPECT_EQ(table.page(2).state, AmountState::NotANumber);
}

TEST(TransferRequesterFile, ThreeThousandRequestersAtMost)
{
    TransferRequesters table;
    // Exactly 3000 lines are read whole, with no message; the last line's amount is 3000.
    auto exact = table.read(writeAnsiFile(QStringLiteral("3000.csv"), ansiLines(3000)), DataEncoding::ShiftJis);
    EXPECT_EQ(table.count(), 3000);
    EXPECT_FALSE(exact.message.has_value());
    EXPECT_EQ(table.page(3000).kingaku, u"3000");

    // One more line keeps 3000 requesters and reports the limit with an information icon instead
    // of failing.
    auto over = table.read(writeAnsiFile(QStringLiteral("3001.csv"), ansiLines(3001)), DataEncoding::ShiftJis);
    EXPECT_EQ(table.count(), 3000);
    ASSERT_TRUE(over.message.has_value());
    EXPECT_EQ(over.message->text, TransferRequesters::limitMessage().text);
    EXPECT_EQ(over.message->icon, DataMessage::Icon::Information);
}

TEST(TransferRequesterFile, FailedReadKeepsTheTableAnEmptyFileEmptiesIt)
{
    TransferRequesters table;
    table.read(writeAnsiFile(QStringLiteral("before.csv"), ansiLines(5)), DataEncoding::ShiftJis);
    ASSERT_EQ(table.count(), 5);

    // A missing file fails with NotFound and a message, and leaves the five requesters read
    // before.
    const auto missing = table.read(QDir(morvik::test::scratchDir()).filePath(QStringLiteral("none.csv")),
                                    DataEncoding::ShiftJis);
    EXPECT_EQ(missing.read.status, ReadStatus::NotFound);
    ASSERT_TRUE(missing.message.has_value());
    EXPECT_EQ(missing.message->text, u"指定されたファイルが見つかりません。");
    EXPECT_EQ(missing.message->caption, u"差出人ファイルの読み込み");
    EXPECT_FALSE(missing.tableChanged);
    EXPECT_EQ(table.count(), 5);

    // A UTF-16 file while the setting says Shift_JIS: told, not read as garbage.
    const auto other = table.read(writeUtf16File(QStringLiteral("wide.csv"), u(u"甲,1\n乙,2\n")),
                                  DataEncoding::ShiftJis);
    EXPECT_FALSE(other.read.ok());
    EXPECT_TRUE(other.message.has_value());
    EXPECT_EQ(table.count(), 5);

    // Each pass first refills the table with five requesters, so the empty read has something to
    // empty. markonly.csv holds only the FF FE mark and is read as UTF-16.
    for (const char* name : {"empty.csv", "markonly.csv"}) {
        table.read(writeAnsiFile(QStringLiteral("again.csv"), ansiLines(5)), DataEncoding::ShiftJis);
        const bool wide = QByteArray(name) == "markonly.csv";
        const QString path = wide ? writeUtf16File(QString::fromLatin1(name), QString())
                                  : writeAnsiFile(QString::fromLatin1(name), QByteArray());
        const auto empty = table.read(path, wide ? DataEncoding::Utf16 : DataEncoding::ShiftJis);
        EXPECT_TRUE(empty.tableChanged) << name;
        EXPECT_FALSE(empty.message.has_value()) << name;
        EXPECT_EQ(table.count(), 0) << name;
        // With no requesters, clampPage gives 0 for any page asked.
        EXPECT_EQ(table.clampPage(1), 0) << name;
    }
}

TEST(TransferSenderFilePath, OlderListIsConvertedOnce)
{
    const QString section = QStringLiteral("FileSashidas");
    struct Case {
        const char* what;
        QString path;                  // "Path" stored, empty for none
        std::vector<const char*> list; // "00", "01", …
        int number;                    // -1: no "Number" stored
        QString expected;
    };
    // A stored Path wins over any list. Otherwise number counts back from the end of the list: 1
    // gives the last entry, and 3 of three gives the first. A number of 0, past the list, negative
    // or absent, or no list at all, gives NoFileText.
    const Case cases[] = {
        {"path stored", QStringLiteral("/d/s.csv"), {"/old/a.csv"}, 1, QStringLiteral("/d/s.csv")},
        {"last of the list", {}, {"/old/a.csv", "/old/b.csv", "/old/c.csv"}, 1, QStringLiteral("/old/c.csv")},
        {"first of the list", {}, {"/old/a.csv", "/old/b.csv", "/old/c.csv"}, 3, QStringLiteral("/old/a.csv")},
        {"no choice", {}, {"/old/a.csv"}, 0, morvik::NoFileText},
        {"nothing stored", {}, {}, -1, morvik::NoFileText},
        {"choice past the list", {}, {"/old/a.csv"}, 2, morvik::NoFileText},
        {"negative choice", {}, {"/old/a.csv"}, -3, morvik::NoFileText},
    };
    for (const Case& c : cases) {
        platform::Registry store;
        if (!c.path.isEmpty())
            store.writeString(section, QStringLiteral("Path"), c.path);
        // List keys are the index as two digits: "00", "01" and so on.
        for (size_t i = 0; i < c.list.size(); ++i)
            store.writeString(section, QStringLiteral("%1").arg(int(i), 2, 10, QLatin1Char('0')),
                              QString::fromLatin1(c.list[i]));
        if (c.number != -1)
            store.writeInt(section, QStringLiteral("Number"), c.number);

        // The result is also written back as Path, and when a list was converted its first key and
        // Number are removed.
        EXPECT_EQ(TransferRequesters::senderFilePath(store), c.expected) << c.what;
        EXPECT_EQ(store.readString(section, QStringLiteral("Path"), QString()), c.expected) << c.what;
        if (c.path.isEmpty()) {
            EXPECT_FALSE(store.hasValue(section, QStringLiteral("00"))) << c.what;
            EXPECT_FALSE(store.hasValue(section, QStringLiteral("Number"))) << c.what;
            // Converted once: the second call finds "Path".
            EXPECT_EQ(TransferRequesters::senderFilePath(store), c.expected) << c.what;
        }
    }
}

} // namespace
