/*
 * Tests the line attribute command of the address form against a registry store. The fixture
 * starts a form on that store and replaces its modal dialog runner, so each test scripts the
 * dialog through whileOpen: it types into the number grid, then clicks Apply, accepts or cancels.
 * Afterwards the tests compare the registry value names that appeared, and their order, with names
 * built by familyNames and allLinesNames. They also check the form's attributes, the replacement
 * of the preview, and what the loader or a new form reads back.
 */
#include "app/MorvikView1.h"
#include "app/PreviewWindowAdapter.h"
#include "dialogs/DlgGyozokusei.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/RecordingDc.h"
#include "platform/print/PrintInfo.h"
#include "platform/registry/Registry.h"
#include "preview/CDlgPreview.h"
#include "platform/ui/CommandMap.h"
#include "platform/ui/CommandUi.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "preview/PreviewState.h"
#include "settings/LineAttributeFamily.h"
#include "tests/app/ProgramAddressForm.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace morvik
{
namespace
{

using namespace Qt::Literals::StringLiterals;

// Eight line names per party. They are listed in the order the dialog's rows and the written names
// use. The two lists differ only in the last line: Renmei for the addressee, Sonota for the
// sender.
const QStringList kAddresseeLines{u"Yubin"_s,   u"Jusho1"_s, u"Jusho2"_s, u"Kaisha1"_s,
                                  u"Kaisha2"_s, u"Mibun"_s,  u"Namae"_s,  u"Renmei"_s};
const QStringList kSenderLines{u"Yubin"_s,   u"Jusho1"_s, u"Jusho2"_s, u"Kaisha1"_s,
                               u"Kaisha2"_s, u"Mibun"_s,  u"Namae"_s,  u"Sonota"_s};

// The names one family writes, in the order they are written: per line the
// start, size, spacing (not on the style's first line), character set, face,
// bold, italic, colour and in vertical writing the kanji flag; then the gap
// of the addressee's vertical and horizontal families; the no-shrink switch
// last.
QStringList familyNames(const QString& party, const QString& style)
{
    // Only "A" selects the addressee lines; any other party string gets the sender lines.
    const QStringList& lines = party == u"A"_s ? kAddresseeLines : kSenderLines;
    // For example, "A Tategaki" writes 9 names for each of its 7 spaced lines and 8 for Yubin.
    // That is 71 names, plus Clearance and Kotei, 73 in all.
    const QString noSpacing = style == u"Kokusai"_s ? u"Namae"_s : u"Yubin"_s;
    QStringList names;
    for (const QString& line : lines) {
        // The prefix looks like "A Tategaki Namae ", so the names become "A Tategaki Namae Head",
        // "A Tategaki Namae Moji" and so on.
        const QString p = party + u' ' + style + u' ' + line + u' ';
        names << p + u"Head"_s << p + u"Moji"_s;
        if (line != noSpacing)
            names << p + u"Gyokan"_s;
        names << p + u"CharSet"_s << p + u"Font"_s << p + u"Futoji"_s << p + u"Shatai"_s << p + u"Color"_s;
        if (style == u"Tategaki"_s)
            names << p + u"Kansuji"_s;
    }
    // Only the addressee's Tategaki and Yokogaki families write a Clearance; no sender family and
    // no Kokusai family does.
    if (party == u"A"_s && style != u"Kokusai"_s)
        names << party + u' ' + style + u" Clearance"_s;
    names << party + u' ' + style + u" Kotei"_s;
    return names;
}

// "S Yokogaki" yields two names (All Futoji, All Shatai); a Tategaki party also yields All
// Kansuji.
QStringList allLinesNames(const QString& party, const QString& style)
{
    QStringList names{party + u' ' + style + u" All Futoji"_s, party + u' ' + style + u" All Shatai"_s};
    if (style == u"Tategaki"_s)
        names << party + u' ' + style + u" All Kansuji"_s;
    return names;
}

// The line attribute values among the names new in `after`, in the order
// they were written, one per line (the preview's block positions, stored
// when a preview goes, are left out).
std::string added(const QStringList& before, const QStringList& after)
{
    // The pattern needs a space after the style. Side switches such as "A Kokusai" or
    // "ASDojiPrint" are therefore not counted as line values.
    static const QRegularExpression lineValue(u"^[AS] (Tategaki|Yokogaki|Kokusai) "_s);
    QStringList out;
    for (const QString& n : after) {
        // Names keep their order in `after`, which is what lets the tests check write order as
        // well as content.
        if (!before.contains(n) && lineValue.match(n).hasMatch())
            out << n;
    }
    // Joining into a std::string makes a failed EXPECT_EQ print both lists name by name.
    return out.join(u'\n').toStdString();
}

std::string joined(const QStringList& names)
{
    return names.join(u'\n').toStdString();
}

// The fixture: `frame` is the form's parent widget, `store` the registry it reads and writes, and
// `boxes` catches message boxes so tests can read their texts.
struct ApplyLines : ::testing::Test {
    QWidget frame;
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    std::unique_ptr<CMorvikView1> form;

    // What the dialog does while it is up; the dialog is shown.
    std::function<int(CDlgGyozokusei&)> whileOpen;

    // The store must hold a case's settings before this is called, since the form is created here
    // from the store. Calling it again after form.reset() shows what a fresh form reads back.
    void start()
    {
        form = test::startProgramAddressForm(frame, store);
        ASSERT_NE(form, nullptr);
        // Any other modal dialog is accepted at once. The line dialog is shown, handed to
        // whileOpen, then hidden; if whileOpen is empty, it counts as cancelled.
        form->RunModalDialog = [this](QDialog& d) {
            auto* lines = dynamic_cast<CDlgGyozokusei*>(&d);
            if (!lines)
                return int(QDialog::Accepted);
            lines->show();
            const int result = whileOpen ? whileOpen(*lines) : int(QDialog::Rejected);
            lines->hide();
            return result;
        };
    }

    CDlgGyozokusei& dialog() { return *form->LineAttributeDialog; }
    // Null when the form has no preview window.
    PreviewState* preview() { return form->PreviewWindow ? form->PreviewWindow->state() : nullptr; }
    // The preview's window, which goes with the preview.
    QWidget* previewObject()
    {
        // Null when the preview window is not a PreviewWindowAdapter or does not exist.
        auto* adapter = dynamic_cast<PreviewWindowAdapter*>(form->PreviewWindow.get());
        return adapter ? adapter->window() : nullptr;
    }
};

// ---- the apply step over mode, side and both sides ------------------------------

struct Case {
    // True runs the case in label mode, where the label preset's direction and section are used.
    bool label;
    int side;   // 0 addressee, 1 sender
    int both;   // both sides printed
    // Written for both sides into the store; in label mode it is also set on the form after start.
    int kokusai;
    int mojiMuki;  // the side's, or the label preset's in label mode
    const char16_t* style;
    // Whether the addressee's text is expected to reach the rebuilt preview; senderPrints is the
    // same for the sender.
    bool addresseePrints;
    bool senderPrints;
};

// The style follows from the flags: kokusai 1 gives Kokusai whatever the direction, otherwise
// mojiMuki 0 gives Tategaki and 1 gives Yokogaki. In label mode the rows expect only the edited
// side to print, even with both set.
const Case kCases[] = {
    {false, 0, 0, 0, 0, u"Tategaki", true, false},
    {false, 0, 0, 0, 1, u"Yokogaki", true, false},
    {false, 0, 0, 1, 0, u"Kokusai", true, false},
    {false, 0, 1, 0, 0, u"Tategaki", true, true},
    {false, 1, 0, 0, 0, u"Tategaki", false, true},
    {false, 1, 0, 0, 1, u"Yokogaki", false, true},
    {false, 1, 1, 0, 1, u"Yokogaki", true, true},
    {false, 1, 1, 1, 0, u"Kokusai", true, true},
    {true, 0, 0, 0, 1, u"Yokogaki", true, false},
    {true, 0, 1, 0, 0, u"Tategaki", true, false},
    {true, 1, 1, 0, 1, u"Yokogaki", false, true},
    {true, 1, 0, 1, 0, u"Kokusai", false, true},
};

TEST_F(ApplyLines, ApplyWritesOneFamilyThenTheAllLinesValuesAndRebuildsThePreview)
{
    for (const Case& c : kCases) {
        const QString style = QString::fromUtf16(c.style);
        const QString party = c.side == 0 ? u"A"_s : u"S"_s;
        SCOPED_TRACE((u"label %1 side %2 both %3 "_s.arg(c.label).arg(c.side).arg(c.both) + style).toStdString());
        // Clearing the whole store keeps one case's values from leaking into the next.
        store.deleteKeyTree(QString());
        // SwitchNumber selects the side being edited: 0 addressee, 1 sender.
        store.writeInt(u"Common"_s, u"SwitchNumber"_s, c.side);
        store.writeInt(u"SizeCho3"_s, u"ASDojiPrint"_s, c.both);
        // Both sides alike: while both print, the addressee's values win.
        for (const QString& side : {u"A "_s, u"S "_s}) {
            store.writeInt(u"SizeCho3"_s, side + u"Kokusai"_s, c.kokusai);
            if (!c.label)
                store.writeInt(u"SizeCho3"_s, side + u"MojiMuki"_s, c.mojiMuki);
        }
        start();
        if (c.label) {
            // The label preset's direction, section and international flag.
            form->Labels.LabelMode = 1;
            form->Labels.MojiMuki = c.mojiMuki;
            form->LayoutSectionName = u"Label\\Settei03"_s;
            form->FormSettings.Kokusai = c.kokusai;
            // The side's own direction is the opposite: it must not count.
            (c.side == 0 ? form->FormSettings.AMojiMuki : form->FormSettings.SMojiMuki) = 1 - c.mojiMuki;
        }
        // Guards against a case whose international flag did not reach the form, before anything
        // is applied.
        ASSERT_EQ(form->FormSettings.Kokusai, c.kokusai);
        // The section is read after the label setup, because label mode changes it to the label
        // preset's section.
        const QString section = form->LayoutSectionName;
        // Something of each side to print; the side not edited has no file.
        form->FormFields.Namae = u"山田"_s;
        if (c.side == 0) {
            form->FormFields.Renmei1 = u"花子"_s;
            form->SenderWorkingTexts[SenderRecord::Sonota1] = u"営業部"_s;
        } else {
            form->FormFields.Sonota1 = u"営業部"_s;
            form->AddresseeWorkingTexts[AddressRecord::Renmei1] = u"花子"_s;
        }

        // Snapshots of both sections, so `added` later sees only the names this apply created.
        const QStringList before = store.valueNames(section);
        const QStringList sizeBefore = store.valueNames(u"SizeCho3"_s);
        // A QPointer becomes null when its widget is deleted, which is how the test sees the old
        // preview go.
        QPointer<QWidget> oldPreview = previewObject();
        ASSERT_FALSE(oldPreview.isNull());
        whileOpen = [](CDlgGyozokusei& d) {
            // Row 7 is Namae and column 2 its size ("Moji"), as the check on "Namae Moji" below
            // shows.
            d.numberEdit(7, 2)->setText(u"41"_s);
            // The Apply button is found by an object name equal to its id.
            d.findChild<QPushButton*>(QString::number(CDlgGyozokusei::IdApply))->click();
            return int(QDialog::Rejected);  // キャンセル after 適用 keeps it
        };
        form->OnLineAttributes();

        const QStringList familyExpected = familyNames(party, style);
        // In label mode the family goes to the label section and the all-lines values to SizeCho3.
        // Otherwise both go to one section, the family first.
        if (c.label) {
            EXPECT_EQ(added(before, store.valueNames(section)), joined(familyExpected));
            // The all-lines values stay with the envelope size.
            EXPECT_EQ(added(sizeBefore, store.valueNames(u"SizeCho3"_s)), joined(allLinesNames(party, style)));
        } else {
            EXPECT_EQ(added(before, store.valueNames(section)), joined(familyExpected + allLinesNames(party, style)));
        }
        EXPECT_EQ(store.readInt(section, party + u' ' + style + u" Namae Moji"_s, -1), 41);

        // The side's attributes took the dialog's values and the new preview has them.
        const LineAttributes& a = c.side == 0 ? form->Envelope.addresseeAttributes : form->Envelope.senderAttributes;
        EXPECT_EQ(a.lines[size_t(kNamae)].size, 41);
        // Apply destroyed the old preview and built a new one that carries the applied size.
        EXPECT_TRUE(oldPreview.isNull());
        PreviewState* p = preview();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ((c.side == 0 ? p->Settings.AddresseeLines : p->Settings.SenderLines).lines[size_t(kNamae)].size, 41);
        // The preparers of the sides that print filled the new preview.
        EXPECT_EQ(p->Texts.A.Renmei1.contains(u"花子"_s), c.addresseePrints);
        EXPECT_EQ(p->Texts.S.Sonota1.contains(u"営業部"_s), c.senderPrints);
        EXPECT_TRUE(p->Texts.A.Namae.contains(u"山田"_s) || p->Texts.S.Namae.contains(u"山田"_s));

        // What the loader reads back is what was applied.
        LineAttributes reread;
        // Maps the style name back to the enum the loader takes.
        const WritingStyle ws = style == u"Kokusai"_s ? WritingStyle::Kokusai
                                : style == u"Yokogaki"_s ? WritingStyle::Yokogaki
                                                          : WritingStyle::Tategaki;
        // Reading the same section back gives the form's head, size and face on every one of the
        // kFormLineCount lines.
        LineAttributeFamily::load(store, section, c.side == 0 ? Party::Addressee : Party::Sender, ws,
                                  form->FormFields.FutoSize, c.label, reread);
        for (int i = 0; i < kFormLineCount; ++i) {
            EXPECT_EQ(reread.lines[size_t(i)].head, a.lines[size_t(i)].head) << i;
            EXPECT_EQ(reread.lines[size_t(i)].size, a.lines[size_t(i)].size) << i;
            EXPECT_EQ(reread.lines[size_t(i)].face, a.lines[size_t(i)].face) << i;
        }
        // Dropping the form ends the case, so the next start builds a new one.
        form.reset();
    }
}

TEST_F(ApplyLines, OkAppliesTheTypedValuesAndCancelChangesNothing)
{
    start();
    const QStringList before = store.valueNames(u"SizeCho3"_s);
    // Typing without Apply and then cancelling must write nothing and leave Jusho1's head as it
    // was.
    whileOpen = [](CDlgGyozokusei& d) {
        d.numberEdit(2, 1)->setText(u"9"_s);
        return int(QDialog::Rejected);
    };
    form->OnLineAttributes();
    EXPECT_EQ(added(before, store.valueNames(u"SizeCho3"_s)), std::string());
    EXPECT_NE(form->Envelope.addresseeAttributes.lines[size_t(kJusho1)].head, 9);

    whileOpen = [](CDlgGyozokusei& d) {
        // Row 2 column 1 is Jusho1's head. Clearance index 4 is stored as the number 4.
        d.numberEdit(2, 1)->setText(u"9"_s);
        d.clearanceList()->setCurrentIndex(4);
        d.accept();
        return d.result();
    };
    form->OnLineAttributes();
    EXPECT_EQ(form->Envelope.addresseeAttributes.lines[size_t(kJusho1)].head, 9);
    EXPECT_EQ(store.readInt(u"SizeCho3"_s, u"A Tategaki Jusho1 Head"_s, -1), 9);
    EXPECT_EQ(store.readInt(u"SizeCho3"_s, u"A Tategaki Clearance"_s, -1), 4);
    // OK writes the all-lines values first, the family after.
    EXPECT_EQ(added(before, store.valueNames(u"SizeCho3"_s)),
              joined(allLinesNames(u"A"_s, u"Tategaki"_s) + familyNames(u"A"_s, u"Tategaki"_s)));
    // Only the current style's family is written; the other styles get no values.
    EXPECT_FALSE(store.hasValue(u"SizeCho3"_s, u"A Yokogaki Jusho1 Head"_s));
    EXPECT_FALSE(store.hasValue(u"SizeCho3"_s, u"A Kokusai Jusho1 Head"_s));

    // The dialog opens on what the form now holds, and the values survive a
    // new form on the same store.
    int shownHead = -1;
    // Reading row 2 column 1 when the dialog reopens shows it is filled from the form's current
    // attributes.
    whileOpen = [&shownHead](CDlgGyozokusei& d) {
        shownHead = d.numberEdit(2, 1)->text().toInt();
        return int(QDialog::Rejected);
    };
    form->OnLineAttributes();
    EXPECT_EQ(shownHead, 9);
    // A new form on the same store reads the head and the clearance back.
    form.reset();
    start();
    EXPECT_EQ(form->Envelope.addresseeAttributes.lines[size_t(kJusho1)].head, 9);
    EXPECT_EQ(form->Envelope.addresseeAttributes.clearance, 4);
}

TEST_F(ApplyLines, ApplyAppliesNothingWhenANumberIsRefused)
{
    start();
    const QStringList before = store.valueNames(u"SizeCho3"_s);
    QPointer<QWidget> oldPreview = previewObject();
    whileOpen = [](CDlgGyozokusei& d) {
        // Row 3 column 2 (Jusho2's size) left empty is refused. The valid 11 typed into Jusho1's
        // size is then not applied either.
        d.numberEdit(3, 2)->clear();
        d.numberEdit(2, 2)->setText(u"11"_s);
        d.findChild<QPushButton*>(QString::number(CDlgGyozokusei::IdApply))->click();
        return int(QDialog::Rejected);
    };
    form->OnLineAttributes();
    // Exactly one message box, asking for an integer.
    EXPECT_EQ(boxes.texts(), QStringList{u"整数を入力してください。"_s});
    EXPECT_EQ(added(before, store.valueNames(u"SizeCho3"_s)), std::string());
    EXPECT_NE(form->Envelope.addresseeAttributes.lines[size_t(kJusho1)].size, 11);
    // The preview is not rebuilt when the apply is refused.
    EXPECT_FALSE(oldPreview.isNull());
}

TEST_F(ApplyLines, InternationalPostcodeSpacingGoesToItsOwnSlot)
{
    // Sets the addressee's international flag so that the Kokusai family is edited.
    store.writeInt(u"SizeCho3"_s, u"A Kokusai"_s, 1);
    start();
    int shownPostcodeSpacing = -1;
    whileOpen = [&shownPostcodeSpacing](CDlgGyozokusei& d) {
        // In Kokusai, row 1 column 3 holds the postcode spacing, kept in kokusaiPostcodeSpacing
        // rather than in a line's spacing.
        shownPostcodeSpacing = d.numberEdit(1, 3)->text().toInt();
        d.numberEdit(1, 3)->setText(u"7"_s);
        d.accept();
        return d.result();
    };
    const int nameSpacing = form->Envelope.addresseeAttributes.lines[size_t(kNamae)].spacing;
    form->OnLineAttributes();
    EXPECT_EQ(shownPostcodeSpacing, 2);  // the loader's default
    EXPECT_EQ(form->Envelope.addresseeAttributes.kokusaiPostcodeSpacing, 7);
    EXPECT_EQ(store.readInt(u"SizeCho3"_s, u"A Kokusai Yubin Gyokan"_s, -1), 7);
    // Namae writes no spacing in Kokusai, matching familyNames, and the Kokusai family has no
    // Clearance.
    EXPECT_FALSE(store.hasValue(u"SizeCho3"_s, u"A Kokusai Namae Gyokan"_s));
    EXPECT_FALSE(store.hasValue(u"SizeCho3"_s, u"A Kokusai Clearance"_s));
    EXPECT_EQ(form->Envelope.addresseeAttributes.lines[size_t(kNamae)].spacing, nameSpacing);
}

TEST_F(ApplyLines, CommandIsEnabledAndOpensTheDialogWithTheSizesTitle)
{
    store.writeInt(u"Common"_s, u"FutoSize"_s, 12);
    start();
    // 3522 is the line attribute command's id; update returns true when the command map handles
    // it.
    platform::CommandUi ui(3522);
    ASSERT_TRUE(form->commandMap().update(ui));
    EXPECT_TRUE(ui.isEnabled());
    QString title;
    whileOpen = [&title](CDlgGyozokusei& d) {
        title = d.windowTitle();
        return int(QDialog::Rejected);
    };
    ASSERT_TRUE(form->commandMap().dispatch(3522));
    // The title adds the name of the envelope size the store selected (FutoSize 12).
    EXPECT_EQ(title, u"行属性の設定　-　角２号"_s);
}

TEST_F(ApplyLines, EachSizeKeepsItsOwnValuesAcrossSizeSwitches)
{
    start();
    // Sets Namae's size (row 7, column 2) and accepts.
    const auto setNameSize = [this](const QString& size) {
        whileOpen = [size](CDlgGyozokusei& d) {
            d.numberEdit(7, 2)->setText(size);
            d.accept();
            return d.result();
        };
        form->OnLineAttributes();
    };
    const auto switchTo = [this](int size) {
        form->FormControls.SizeList->setCurrentIndex(size);
        form->onEnvelopeSizeChange();
        // Pending timers from the size change are stopped so they cannot fire during the later
        // checks.
        form->timers().killAll();
    };
    setNameSize(u"61"_s);
    switchTo(12);  // 角２号
    ASSERT_EQ(form->LayoutSectionName, u"SizeKaku2"_s);
    // 88 is the new size's own default, not the 61 set for the first size.
    EXPECT_EQ(form->Envelope.addresseeAttributes.lines[size_t(kNamae)].size, 88);  // the size's default
    setNameSize(u"90"_s);
    switchTo(0);
    EXPECT_EQ(form->Envelope.addresseeAttributes.lines[size_t(kNamae)].size, 61);
    switchTo(12);
    EXPECT_EQ(form->Envelope.addresseeAttributes.lines[size_t(kNamae)].size, 90);
    // The first size's section is SizeCho3 and still holds 61 after the switches.
    EXPECT_EQ(store.readInt(u"SizeCho3"_s, u"A Tategaki Namae Moji"_s, -1), 61);
}

// ---- size 0 everywhere ----------------------------------------------------------

TEST_F(ApplyLines, SizeZeroOnEveryLineDrawsAndPrints)
{
    struct Setup {
        int side;
        int both;
        int kokusai;
        int mojiMuki;
    };
    // Each Setup is a side, both-sides flag, international flag and direction, covering Tategaki,
    // Yokogaki and Kokusai on both sides.
    for (const Setup s : {Setup{0, 1, 0, 0}, Setup{0, 1, 0, 1}, Setup{0, 0, 1, 0}, Setup{1, 0, 0, 0},
                          Setup{1, 0, 0, 1}}) {
        // Encoded as digits, e.g. side 1, both 0, kokusai 0, mojiMuki 1 traces as 1001.
        SCOPED_TRACE(s.side * 1000 + s.both * 100 + s.kokusai * 10 + s.mojiMuki);
        store.deleteKeyTree(QString());
        store.writeInt(u"Common"_s, u"SwitchNumber"_s, s.side);
        store.writeInt(u"SizeCho3"_s, u"ASDojiPrint"_s, s.both);
        const QString side = s.side == 0 ? u"A "_s : u"S "_s;
        store.writeInt(u"SizeCho3"_s, side + u"Kokusai"_s, s.kokusai);
        store.writeInt(u"SizeCho3"_s, side + u"MojiMuki"_s, s.mojiMuki);
        start();
        // The text is put both in the controls and in FormFields, so drawing and printing have
        // text to lay out.
        for (QLineEdit* e : {form->FormControls.Yubin, form->FormControls.Jusho1, form->FormControls.Namae})
            e->setText(u"1234567"_s);
        form->FormFields.Yubin = u"1234567"_s;
        form->FormFields.Jusho1 = u"東京都千代田区1-2-3"_s;
        form->FormFields.Namae = u"山田太郎"_s;
        form->FormFields.Renmei1 = u"花子"_s;
        whileOpen = [](CDlgGyozokusei& d) {
            // Every row's head, size and spacing is set to 0.
            for (int r = 1; r <= CDlgGyozokusei::RowCount; ++r) {
                for (int col = 1; col <= 3; ++col)
                    d.numberEdit(r, col)->setText(u"0"_s);
            }
            d.accept();
            return d.result();
        };
        form->OnLineAttributes();
        const LineAttributes& a = s.side == 0 ? form->Envelope.addresseeAttributes : form->Envelope.senderAttributes;
        for (const LineAttribute& l : a.lines)
            EXPECT_EQ(l.size, 0);

        QWidget* window = previewObject();
        ASSERT_NE(window, nullptr);
        // Drawing the preview and grabbing its window must give a non-null image with every size
        // 0.
        form->drawPreview();
        EXPECT_FALSE(window->grab().isNull());
        // A recording device context for a page; the test passes if preparing it and printing page
        // 1 as a preview complete.
        platform::RecordingDc dc(platform::DeviceCaps::forPage(600, 600, QSize(2835, 5551), {}));
        platform::PrintInfo info;
        info.preview = true;
        info.currentPage = 1;
        form->onPrepareDC(dc, info);
        form->onPrint(dc, info);
        form.reset();
    }
}

} // namespace
} // namespace morvik
