/*
 * Tests how the address form turns typed field text into print-ready texts. It covers kanji
 * numerals for vertical lines, postcode digits, a name joined to its honorific with the name's
 * length, and dates built by format and writing direction. It also checks that an attached preview
 * receives these texts without being redrawn. Each test builds a PrintTextsForm on an in-memory
 * Registry with fixed folders and a fixed day, and can seed the store before the form is built and
 * initialised.
 */
#include "app/MorvikView1.h"

#include "app/AddressFormPreview.h"
#include "platform/registry/Registry.h"
#include "preview/PreviewState.h"
#include "tests/support/Typing.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>

namespace morvik {
namespace {

using test::typeInto;

using namespace Qt::StringLiterals;

// A shown form on a fixed day with an in-memory store; no preview.
struct PrintTextsForm {
    platform::Registry store;
    std::unique_ptr<CMorvikView1> form;

    // setUp runs before the form is constructed, so any values it writes to the store are there
    // when onInitialUpdate reads them; an empty function skips seeding.
    explicit PrintTextsForm(const std::function<void(platform::Registry&)>& setUp = {})
    {
        if (setUp)
            setUp(store);
        AddressFormServices s;
        s.documentsFolder = [] { return u"/tmp/morvik-print-texts-documents"_s; };
        s.programFolder = [] { return u"/opt/morvik/"_s; };
        // Pins today to 2019-04-30, so expectations such as 平成31年4月30日 do not depend on the clock.
        s.today = [] { return QDate(2019, 4, 30); };
        form = std::make_unique<CMorvikView1>(store, s);
        // The tests read form state only after onInitialUpdate has run on the constructed form.
        form->onInitialUpdate();
    }
};

TEST(MorvikView1PrintTexts, TypingPreparesTheEditedLine)
{
    PrintTextsForm t;
    CMorvikView1& f = *t.form;
    // SwitchNumber 0 is the mode in which FormFields feed the addressee lines (compare the
    // sender-mode test below).
    ASSERT_EQ(f.FormFields.SwitchNumber, 0);
    ASSERT_EQ(f.FormSettings.AMojiMuki, 0);  // vertical

    typeInto(f.FormControls.Jusho1, u"1-2-3"_s);
    // Typing alone refreshes PrintText: in vertical text each digit becomes a kanji numeral and
    // the hyphen becomes ー, so "1-2-3" gives 一ー二ー三.
    EXPECT_EQ(f.PrintTexts.A.Jusho1.PrintText, u"一ー二ー三"_s);

    typeInto(f.FormControls.Yubin, u"〒１２３−４５６７"_s);
    // Full-width digits and the postcode mark reduce to Latin digits with a hyphen.
    EXPECT_EQ(f.PrintTexts.A.Yubin.PostcodeDigits, u"123-4567"_s);

    typeInto(f.FormControls.Namae, u"\U00020BB7田"_s);
    typeInto(f.FormControls.Keisho->lineEdit(), u"様"_s);
    // PrintText is the typed name followed by whatever the honorific field holds.
    EXPECT_EQ(f.PrintTexts.A.Namae.PrintText, u"\U00020BB7田"_s + f.FormFields.Keisho);
    // NameLength counts UTF-16 units of the name without the honorific: one surrogate pair (2)
    // plus 田 (1) gives 3.
    EXPECT_EQ(f.PrintTexts.A.Namae.NameLength, 3);
    EXPECT_TRUE(f.PrintTexts.A.Namae.PrintText.endsWith(u"様"_s));
}

TEST(MorvikView1PrintTexts, DateFieldGetsTheBuiltDate)
{
    PrintTextsForm t;
    CMorvikView1& f = *t.form;
    f.Envelope.values.sDateType = 0;
    f.Envelope.values.sDateTypeNen = 0;
    // With SMojiMuki 1 the date keeps Arabic digits; BuildPrintDate writes the same text to the
    // control, the field and the sender's DateText.
    f.FormSettings.SMojiMuki = 1;
    f.BuildPrintDate();
    EXPECT_EQ(f.FormControls.Sashidashibi->text(), u"平成31年4月30日"_s);
    EXPECT_EQ(f.FormFields.Sashidashibi, u"平成31年4月30日"_s);
    EXPECT_EQ(f.PrintTexts.S.DateText, u"平成31年4月30日"_s);

    f.FormSettings.SMojiMuki = 0;
    f.BuildPrintDate();
    // With SMojiMuki 0 the same date uses kanji numerals, so 31 becomes 三十一 and 30 becomes 三十.
    EXPECT_EQ(f.FormFields.Sashidashibi, u"平成三十一年四月三十日"_s);

    // A format outside the list leaves the hand-typed text.
    f.Envelope.values.sDateType = 12;
    // The text is set before the build so the test can see that an unlisted format leaves it in
    // place.
    f.FormControls.Sashidashibi->setText(u"typed"_s);
    f.BuildPrintDate();
    EXPECT_EQ(f.FormControls.Sashidashibi->text(), u"typed"_s);
}

// The layout loader replaces the stored date text by today's whenever the
// layout prints the date.
TEST(MorvikView1PrintTexts, LoadingALayoutThatPrintsTheDateBuildsIt)
{
    PrintTextsForm t([](platform::Registry& store) {
        // S Date 1 makes the stored layout print the date; format 11 with DateTypeNen 1 selects
        // the hyphenated year-month-day form checked below.
        store.writeInt("SizeCho3", "S Date", 1);
        store.writeInt("SizeCho3", "S DateType", 11);
        store.writeInt("SizeCho3", "S DateTypeNen", 1);
        store.writeInt("SizeCho3", "ASDojiPrint", 1);
        store.writeString("SizeCho3", "S DateMoji", "old text");
    });
    // The sender is vertical: kanji numerals, the padding zero stays Latin.
    EXPECT_EQ(t.form->FormFields.Sashidashibi, u"二〇一九-0四-三十"_s);
    // The stored "old text" is replaced in the control too, not only in the field.
    EXPECT_EQ(t.form->FormControls.Sashidashibi->text(), u"二〇一九-0四-三十"_s);
}

// A preview that keeps its copies and counts its redraws.
class CopyingPreview : public AddressFormPreview {
public:
    void setShiftFlag(bool) override {}
    // Keeps the date text in its own state, just as the form's preparers copy the other texts into
    // state().
    void setDateText(const QString& text) override { state_.Texts.S.DateText = text; }
    void draw() override { ++draws; }
    int screenLeft() const override { return 0; }
    void setFormEdited() override {}
    // Returning the member's address lets the form write its prepared texts straight into state_,
    // which the test then reads.
    PreviewState* state() override { return &state_; }

    PreviewState state_;
    // Counts draw() calls, so the test can show that preparing texts never triggers a redraw.
    int draws = 0;
};

TEST(MorvikView1PrintTexts, PreparersCopyIntoThePreview)
{
    PrintTextsForm t;
    CMorvikView1& f = *t.form;
    auto owned = std::make_unique<CopyingPreview>();
    CopyingPreview& preview = *owned;
    // The form takes ownership; the reference stays usable while the form holds the preview.
    f.PreviewWindow = std::move(owned);

    f.FormFields.ASDojiPrint = 1;
    f.FormFields.Yubin = u"〒1234567"_s;
    f.FormFields.Jusho1 = u"2-4"_s;
    f.FormFields.Namae = u"山田"_s;
    f.FormFields.Keisho = u"様"_s;
    f.FormFields.Renmei2 = u"花子"_s;
    f.FormFields.Keisho2 = u"殿"_s;
    // Sender lines come from SenderWorkingTexts, not from FormFields.
    f.SenderWorkingTexts[SenderRecord::Namae] = u"鈴木"_s;
    f.SenderWorkingTexts[SenderRecord::Sonota1] = u"内線3"_s;
    const int drawsBefore = preview.draws;
    f.prepareLineTexts();
    EXPECT_EQ(preview.draws, drawsBefore);  // preparers never redraw

    const PreviewTexts& p = preview.state_.Texts;
    EXPECT_EQ(p.A.Yubin, u"123-4567"_s);
    EXPECT_EQ(p.A.PostcodeDigits, u"123-4567"_s);
    EXPECT_EQ(p.A.Jusho1, u"二ー四"_s);
    EXPECT_EQ(p.A.Namae, u"山田様"_s);
    // Index 0 of NameLength and Honorifics belongs to Namae and index 2 to Renmei2; each holds the
    // name length without its honorific.
    EXPECT_EQ(p.A.NameLength[0], 2);
    EXPECT_EQ(p.A.Honorifics[0], u"様"_s);
    EXPECT_EQ(p.A.Renmei2, u"花子殿"_s);
    EXPECT_EQ(p.A.NameLength[2], 2);
    EXPECT_EQ(p.A.Honorifics[2], u"殿"_s);
    EXPECT_EQ(p.S.Namae, u"鈴木"_s);
    // Sender lines get the same numeral conversion: 3 becomes 三.
    EXPECT_EQ(p.S.Sonota1, u"内線三"_s);

    // Printing prepares the addressee's lines only.
    f.FormFields.Jusho1 = u"5"_s;
    f.SenderWorkingTexts[SenderRecord::Sonota1] = u"changed"_s;
    // prepareAddresseeLineTexts refreshes only the A texts, so the changed sender text does not
    // reach the preview.
    f.prepareAddresseeLineTexts();
    EXPECT_EQ(p.A.Jusho1, u"五"_s);
    EXPECT_EQ(p.S.Sonota1, u"内線三"_s);
}

TEST(MorvikView1PrintTexts, SenderModeTakesTheAddresseeFromItsNoFileRecord)
{
    PrintTextsForm t;
    CMorvikView1& f = *t.form;
    f.FormFields.SwitchNumber = 1;
    f.FormFields.ASDojiPrint = 1;
    // In sender mode with the no-file path, the addressee lines come from AddresseeWorkingTexts,
    // while FormFields feed the sender lines.
    f.AddressPath = CMorvikView1::noFileText();
    f.AddresseeWorkingTexts[AddressRecord::Jusho1] = u"left 5"_s;
    f.AddresseeWorkingTexts[AddressRecord::Renmei1] = u"花子"_s;
    f.AddresseeWorkingTexts[AddressRecord::Keisho1] = u"様"_s;
    f.FormFields.Jusho1 = u"sender 5"_s;
    f.prepareLineTexts();
    EXPECT_EQ(f.PrintTexts.A.Jusho1.PrintText, u"left 五"_s);
    EXPECT_EQ(f.PrintTexts.A.Renmei1.PrintText, u"花子様"_s);
    EXPECT_EQ(f.PrintTexts.A.Renmei1.NameLength, 2);
    // The sender's Jusho1 comes from the form field and is converted the same way.
    EXPECT_EQ(f.PrintTexts.S.Jusho1.PrintText, u"sender 五"_s);
}

} // namespace
} // namespace morvik
