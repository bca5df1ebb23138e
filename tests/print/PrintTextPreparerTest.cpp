/*
 * Checks the morvik print-text preparers, which turn one PrintTextInputs snapshot into the
 * per-line texts of PrintTexts: side A for the addressee and side S for the sender. The fixture
 * builds a two-row address table, a one-row sender table and a no-file record for each side, and
 * points `in` at them. Each test sets switches and form fields in `in`, runs one preparer or every
 * line through prepareAll, and reads back WorkingText, PrintText, NameLength, InternationalText or
 * PostcodeDigits. Cases cover which sides are prepared, which source each side reads, kanji
 * numerals, honorifics, postcodes and the date.
 */
#include "print/PrintTextPreparer.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

using namespace Qt::StringLiterals;
using morvik::AddressRecord;
using morvik::PrintLine;
using morvik::PrintTextInputs;
using morvik::PrintTexts;
using morvik::SenderRecord;

// A form with an addressee file of two records and a sender file of one,
// and the no-file records each side left behind.
class PrintTextPreparer : public testing::Test {
protected:
    // Page p fills row p - 1, so AddressPage 1 and 2 select these rows. For page 2 the Yubin text
    // is 1000002, which OtherSideFromItsFile expects back as PostcodeDigits 100-0002.
    PrintTextPreparer()
    {
        for (int page = 1; page <= 2; ++page) {
            AddressRecord& r = (*addresses)[page - 1];
            r[AddressRecord::Torokumei] = u"file%1"_s.arg(page);
            r[AddressRecord::Yubin] = u"100000%1"_s.arg(page);
            r[AddressRecord::Jusho1] = u"file address %1"_s.arg(page);
            r[AddressRecord::Namae] = u"file name %1"_s.arg(page);
            r[AddressRecord::Keisho] = u"様"_s;
            r[AddressRecord::Renmei2] = u"joint %1"_s.arg(page);
            r[AddressRecord::Keisho2] = u"殿"_s;
        }
        (*senders)[0][SenderRecord::Torokumei] = u"me"_s;
        (*senders)[0][SenderRecord::Jusho1] = u"sender file 1-2"_s;
        (*senders)[0][SenderRecord::Sonota2] = u"other 3"_s;
        // The addressee no-file record has no Renmei2 and no Yubin, which is why the no-file cases
        // expect an empty joint-name line.
        addresseeNoFile[AddressRecord::Jusho1] = u"no-file address"_s;
        addresseeNoFile[AddressRecord::Namae] = u"no-file name"_s;
        addresseeNoFile[AddressRecord::Keisho] = u"様"_s;
        senderNoFile[SenderRecord::Jusho1] = u"sender no-file"_s;

        in.NoFileText = u"ファイルを使用しない"_s;
        // `in` is given the raw table pointers while the fixture keeps ownership, so the tables
        // must live as long as `in`. Rows edited later through `*addresses` are what the preparer
        // reads.
        in.AddressTable = addresses.get();
        in.SenderTable = senders.get();
        // Tests edit addresseeNoFile and senderNoFile after this assignment and still expect those
        // edits in the prepared text.
        in.AddresseeNoFileRecord = addresseeNoFile;
        in.SenderNoFileRecord = senderNoFile;
    }

    // A path that is neither empty nor NoFileText makes the addressee side read the address table
    // at this 1-based page, whatever the form holds.
    void useAddressFile(int page)
    {
        in.AddressPath = u"/books/a.csv"_s;
        in.AddressPage = page;
    }

    // Prepares every line whose PrintLine value runs from 0 through Sonota2, on each side the
    // switches in `in` allow, so several lines can be checked after one call.
    void prepareAll()
    {
        for (int l = 0; l <= static_cast<int>(PrintLine::Sonota2); ++l)
            morvik::PrepareLineText(texts, in, static_cast<PrintLine>(l));
    }

    std::unique_ptr<morvik::AddressRecordTable> addresses = std::make_unique<morvik::AddressRecordTable>();
    std::unique_ptr<morvik::SenderRecordTable> senders = std::make_unique<morvik::SenderRecordTable>();
    std::array<QString, 17> addresseeNoFile;
    std::array<QString, 11> senderNoFile;
    PrintTextInputs in;
    PrintTexts texts;
};

TEST_F(PrintTextPreparer, NameWithHonorificVerticalAndInternational)
{
    // Expected rules: vertical (kokusai 0) appends Keisho to Namae. International puts Keisho
    // first with a space, dropping both when Keisho is empty. An empty Namae leaves everything
    // empty even with a Keisho. NameLength counts the UTF-16 units of Namae alone, so John Smith
    // gives 10 and the surrogate-pair name gives 3.
    const struct {
        const char* name;
        QString namae;
        QString keisho;
        int kokusai;
        QString print;
        int length;
    } cases[] = {
        {"vertical", u"山田太郎"_s, u"様"_s, 0, u"山田太郎様"_s, 4},
        {"international", u"山田太郎"_s, u"様"_s, 1, u"様 山田太郎"_s, 4},
        {"international_latin", u"John Smith"_s, u"Mr."_s, 1, u"Mr. John Smith"_s, 10},
        {"international_no_honorific", u"John Smith"_s, QString(), 1, u"John Smith"_s, 10},
        {"empty_name", QString(), u"様"_s, 0, QString(), 0},
        {"empty_name_international", QString(), u"様"_s, 1, QString(), 0},
        // Outside the BMP: two UTF-16 units, and the split falls after them.
        {"surrogate_pair", u"\U00020BB7田"_s, u"様"_s, 0, u"\U00020BB7田様"_s, 3},
        {"digits_in_name", u"一郎2世"_s, u"様"_s, 0, u"一郎二世様"_s, 4},
    };
    // `in` and `texts` carry over between cases, so PrintText is seeded with stale text to show
    // that each call overwrites it, even with an empty result.
    for (const auto& c : cases) {
        in.AKokusai = c.kokusai;
        in.FormAddressee[AddressRecord::Namae] = c.namae;
        in.FormAddressee[AddressRecord::Keisho] = c.keisho;
        texts.A.Namae.PrintText = u"stale"_s;
        // With SwitchNumber and ASDojiPrint left as the fixture set them, only the addressee is
        // prepared, and the returned flags report that.
        const auto ran = morvik::PrepareNamaeText(texts, in);
        EXPECT_TRUE(ran.addressee);
        EXPECT_FALSE(ran.sender);
        EXPECT_EQ(texts.A.Namae.PrintText, c.print) << c.name;
        EXPECT_EQ(texts.A.Namae.NameLength, c.length) << c.name;
        // WorkingText keeps the digits as typed (一郎2世様) while PrintText converts them. For
        // international names the check is that InternationalText and PrintText agree.
        if (c.kokusai == 0)
            EXPECT_EQ(texts.A.Namae.WorkingText, c.namae.isEmpty() ? QString() : c.namae + c.keisho) << c.name;
        else
            EXPECT_EQ(texts.A.Namae.InternationalText, c.print) << c.name;
    }
}

TEST_F(PrintTextPreparer, EmptyNameIsEmptyFromEverySource)
{
    // With SwitchNumber 1 and ASDojiPrint 1 the addressee side reads file row 0 or the no-file
    // record instead of the form, and both have Namae cleared here.
    in.FormSender[SenderRecord::Namae] = u"sender"_s;
    addresseeNoFile[AddressRecord::Namae].clear();
    (*addresses)[0][AddressRecord::Namae].clear();
    // Each pair of direction and source must give an empty PrintText and a NameLength of zero, not
    // the seeded stale text.
    for (int kokusai : {0, 1}) {
        in.AKokusai = kokusai;
        for (bool file : {false, true}) {
            in.SwitchNumber = 1;
            in.ASDojiPrint = 1;
            in.AddressPath = file ? u"/a.csv"_s : QString();
            in.AddressPage = 1;
            texts.A.Namae.PrintText = u"stale"_s;
            morvik::PrepareNamaeText(texts, in);
            EXPECT_TRUE(texts.A.Namae.PrintText.isEmpty()) << kokusai << file;
            EXPECT_EQ(texts.A.Namae.NameLength, 0);
        }
    }
}

TEST_F(PrintTextPreparer, KanjiNumeralsOnlyForVerticalLinesThatAskForThem)
{
    // Only a vertical line (mojiMuki 0) whose kansuji flag is 1 converts. ASCII, full-width and
    // minus-sign digits and dashes all become kanji and ー, and WorkingText keeps the typed text in
    // every case.
    const struct {
        const char* name;
        QString address;
        int mojiMuki;
        int kansuji;
        QString print;
    } cases[] = {
        {"vertical_kansuji", u"1-2-3"_s, 0, 1, u"一ー二ー三"_s},
        {"vertical_digits", u"1-2-3"_s, 0, 0, u"1-2-3"_s},
        {"horizontal", u"1-2-3"_s, 1, 1, u"1-2-3"_s},
        {"full_width", u"１２３－４"_s, 0, 1, u"一二三ー四"_s},
        {"linux_minus", u"１２３−４"_s, 0, 1, u"一二三ー四"_s},
        {"blank_stays_empty", QString(), 0, 1, QString()},
    };
    for (const auto& c : cases) {
        in.AMojiMuki = c.mojiMuki;
        // The kansuji flags are indexed by FormLine, not by PrintLine.
        in.AKansuji[static_cast<size_t>(morvik::FormLine::Jusho1)] = c.kansuji;
        in.FormAddressee[AddressRecord::Jusho1] = c.address;
        texts.A.Jusho1.PrintText = u"stale"_s;
        morvik::PreparePlainLineText(texts, in, PrintLine::Jusho1);
        EXPECT_EQ(texts.A.Jusho1.WorkingText, c.address) << c.name;
        EXPECT_EQ(texts.A.Jusho1.PrintText, c.print) << c.name;
    }
}

TEST_F(PrintTextPreparer, JointNamesAndOtherLinesShareTheLastSwitch)
{
    // Renmei3 is converted even though the Namae flag is 0, because joint-name lines follow the
    // FormLine::Last flag. The sender's Sonota1, read from its no-file record, stays in digits
    // because its Last flag is 0. NameLength 3 is the length of 花子3 before conversion.
    in.ASDojiPrint = 1;
    in.FormAddressee[AddressRecord::Renmei3] = u"花子3"_s;
    in.FormAddressee[AddressRecord::Keisho3] = u"様"_s;
    in.AKansuji[static_cast<size_t>(morvik::FormLine::Namae)] = 0;
    in.AKansuji[static_cast<size_t>(morvik::FormLine::Last)] = 1;
    senderNoFile[SenderRecord::Sonota1] = u"内線12"_s;
    in.SKansuji[static_cast<size_t>(morvik::FormLine::Last)] = 0;
    prepareAll();
    EXPECT_EQ(texts.A.Renmei3.PrintText, u"花子三様"_s);
    EXPECT_EQ(texts.A.Renmei3.NameLength, 3);
    EXPECT_EQ(texts.S.Sonota1.PrintText, u"内線12"_s);
}

TEST_F(PrintTextPreparer, OtherSideFromItsFileAtItsPageOrItsNoFileRecord)
{
    in.SwitchNumber = 1;  // editing the sender
    in.ASDojiPrint = 1;
    in.AMojiMuki = 1;     // horizontal: the texts as found
    in.SMojiMuki = 1;
    in.FormSender[SenderRecord::Jusho1] = u"typed sender"_s;
    in.FormAddressee[AddressRecord::Jusho1] = u"never read"_s;

    // Page 2 selects the second row: Namae and Renmei2 join their own honorifics (様 and 殿), and
    // Yubin 1000002 yields 100-0002. The typed addressee text is ignored because the sender is
    // being edited.
    useAddressFile(2);
    prepareAll();
    EXPECT_EQ(texts.A.Jusho1.PrintText, u"file address 2"_s);
    EXPECT_EQ(texts.A.Namae.PrintText, u"file name 2様"_s);
    EXPECT_EQ(texts.A.Renmei2.PrintText, u"joint 2殿"_s);
    EXPECT_EQ(texts.A.Yubin.PostcodeDigits, u"100-0002"_s);
    EXPECT_EQ(texts.S.Jusho1.PrintText, u"typed sender"_s);

    // An empty path and a path equal to NoFileText both select the no-file record.
    for (const QString& path : {QString(), in.NoFileText}) {
        in.AddressPath = path;
        prepareAll();
        EXPECT_EQ(texts.A.Jusho1.PrintText, u"no-file address"_s);
        EXPECT_EQ(texts.A.Namae.PrintText, u"no-file name様"_s);
        EXPECT_TRUE(texts.A.Renmei2.PrintText.isEmpty());
    }
    // A path that only starts like the no-file text is a file.
    in.AddressPath = in.NoFileText + u" "_s;
    in.AddressPage = 1;
    prepareAll();
    EXPECT_EQ(texts.A.Jusho1.PrintText, u"file address 1"_s);

    // The addressee edited, the sender from its file and its no-file record.
    in.SwitchNumber = 0;
    in.FormAddressee[AddressRecord::Jusho1] = u"typed"_s;
    in.SenderPath = u"/s.csv"_s;
    in.SenderPage = 1;
    in.SMojiMuki = 0;
    in.SKansuji[static_cast<size_t>(morvik::FormLine::Last)] = 1;
    prepareAll();
    EXPECT_EQ(texts.A.Jusho1.PrintText, u"typed"_s);
    EXPECT_EQ(texts.S.Jusho1.PrintText, u"sender file 一ー二"_s);
    EXPECT_EQ(texts.S.Sonota2.PrintText, u"other 三"_s);
    // Without a sender path the no-file record is read, and its hyphen becomes ー even between
    // letters.
    in.SenderPath.clear();
    prepareAll();
    EXPECT_EQ(texts.S.Jusho1.PrintText, u"sender noーfile"_s);
}

TEST_F(PrintTextPreparer, PagesOutsideTheTableReadAsEmptyRows)
{
    // Rows exist only for pages 1 and 2. Pages 3, 0, negative and very large give empty text
    // rather than the stale value or a failure.
    in.SwitchNumber = 1;
    in.ASDojiPrint = 1;
    for (int page : {3, 0, -5, 1000000}) {
        useAddressFile(page);
        prepareAll();
        EXPECT_TRUE(texts.A.Jusho1.PrintText.isEmpty()) << page;
    }
}

TEST_F(PrintTextPreparer, SideRuleWithBothSidesAndLabelSheets)
{
    // SwitchNumber picks the edited side, ASDojiPrint 1 adds the other side, and LabelMode 1 drops
    // back to the edited side alone. For example, {1, 1, 1} prepares only the sender.
    const struct {
        int switchNumber;
        int doji;
        int label;
        bool addressee;
        bool sender;
    } cases[] = {
        {0, 0, 0, true, false}, {1, 0, 0, false, true}, {0, 1, 0, true, true},
        {1, 1, 0, true, true},  {0, 1, 1, true, false}, {1, 1, 1, false, true},
    };
    in.FormAddressee[AddressRecord::Jusho1] = u"A"_s;
    in.FormSender[SenderRecord::Jusho1] = u"S"_s;
    // The form and no-file records hold the same letter, so the result does not depend on which
    // source a side reads.
    addresseeNoFile[AddressRecord::Jusho1] = u"A"_s;
    senderNoFile[SenderRecord::Jusho1] = u"S"_s;
    for (const auto& c : cases) {
        in.SwitchNumber = c.switchNumber;
        in.ASDojiPrint = c.doji;
        in.LabelMode = c.label;
        // Texts are reset and seeded with old, so an unprepared side keeps old. A prepared
        // addressee empties Yubin because no postcode is set.
        texts = PrintTexts{};
        texts.A.Jusho1.PrintText = u"old"_s;
        texts.S.Jusho1.PrintText = u"old"_s;
        texts.A.Yubin.PrintText = u"old"_s;
        prepareAll();
        EXPECT_EQ(texts.A.Jusho1.PrintText, c.addressee ? u"A"_s : u"old"_s);
        EXPECT_EQ(texts.S.Jusho1.PrintText, c.sender ? u"S"_s : u"old"_s);
        EXPECT_EQ(texts.A.Yubin.PrintText, c.addressee ? QString() : u"old"_s);
    }
}

TEST_F(PrintTextPreparer, LabelPresetDirectionDecides)
{
    // In label mode LabelMojiMuki sets the direction, so 1-2 converts only while LabelMojiMuki is
    // 0, whatever AMojiMuki says.
    in.LabelMode = 1;
    in.AMojiMuki = 1;         // the envelope's direction does not count on labels
    in.LabelMojiMuki = 0;
    in.FormAddressee[AddressRecord::Jusho1] = u"1-2"_s;
    morvik::PreparePlainLineText(texts, in, PrintLine::Jusho1);
    EXPECT_EQ(texts.A.Jusho1.PrintText, u"一ー二"_s);
    in.LabelMojiMuki = 1;
    in.AMojiMuki = 0;
    morvik::PreparePlainLineText(texts, in, PrintLine::Jusho1);
    EXPECT_EQ(texts.A.Jusho1.PrintText, u"1-2"_s);
}

TEST_F(PrintTextPreparer, PostcodeWithBusinessReplyOnAnInternationalEnvelope)
{
    // On an international envelope the postcode is printed as typed, 〒 included, and no
    // PostcodeDigits are taken. The exception is StampPrint 1 with RyokinShurui 0, where the
    // digits 100-0001 are extracted.
    in.AKokusai = 1;
    in.FormAddressee[AddressRecord::Yubin] = u"〒100-0001"_s;
    morvik::PrepareYubinText(texts, in);
    EXPECT_TRUE(texts.A.Yubin.PostcodeDigits.isEmpty());
    EXPECT_EQ(texts.A.Yubin.PrintText, u"〒100-0001"_s);
    in.StampPrint = 1;
    in.RyokinShurui = 0;
    morvik::PrepareYubinText(texts, in);
    EXPECT_EQ(texts.A.Yubin.PostcodeDigits, u"100-0001"_s);
}

TEST_F(PrintTextPreparer, DateFromTheSendersDirection)
{
    // The sender's direction picks the numerals: vertical gives kanji (令和七年三月五日) and horizontal
    // gives Arabic digits (令和7年3月5日).
    in.Today = QDate(2025, 3, 5);
    in.SMojiMuki = 0;
    EXPECT_EQ(morvik::BuildPrintDateText(in), std::optional(u"令和七年三月五日"_s));
    in.SMojiMuki = 1;
    EXPECT_EQ(morvik::BuildPrintDateText(in), std::optional(u"令和7年3月5日"_s));
}

} // namespace
