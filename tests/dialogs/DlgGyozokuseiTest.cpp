/*
 * Tests the line-attribute dialog in each of its six styles, where a style is fixed by the side
 * (addressee or sender) and by vertical, horizontal or international layout. A fixture fills the
 * dialog's fields as the calling form would, with row numbers that no default has, then shows it
 * and inspects widget visibility, edit texts, row data and the registry. The tests cover the
 * defaults button, the digit-only number edits whose per-edit timers clamp values above 99, the
 * all-lines check boxes and their stored values, the gap list, Apply and OK, and the font and
 * colour pickers. The tests replace the pickers and the apply step with lambdas so that they can
 * record the calls and answer them.
 */
#include "dialogs/DlgGyozokusei.h"

#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "platform/ui/TimerSet.h"
#include "platform/ui/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace morvik
{
namespace
{

using namespace Qt::Literals::StringLiterals;
using Style = CDlgGyozokusei::Style;

// A dialog on its own store, filled as the form fills it, with every row
// holding values that no default has (55, 66, 77) so that what changes shows.
struct Fixture {
    // Declared before the dialog, so the dialog is destroyed first and never outlives the store it
    // was given.
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    CDlgGyozokusei dlg;

    // The same postcode position goes into both the addressee and the sender field, so either side
    // sees it.
    explicit Fixture(int side = 0, int kokusai = 0, int mojiMuki = 0, int yubinIchi = 1, int futoSize = 0)
    {
        dlg.setRegistry(&store);
        dlg.m_SwitchNumber = side;
        dlg.m_Kokusai = kokusai;
        dlg.m_MojiMuki = mojiMuki;
        dlg.m_AYubinIchi = yubinIchi;
        dlg.m_SYubinIchi = yubinIchi;
        dlg.m_FutoSize = futoSize;
        for (int r = 0; r < CDlgGyozokusei::RowCount; ++r) {
            CDlgGyozokusei::Row& row = dlg.m_Rows[size_t(r)];
            // Every row shows 55, 66 and 77 in columns 1 to 3, so a value a test sees there shows
            // which numbers a step changed; one flag alternates with r % 2.
            row = {55, 66, 77, u"ＭＳ 明朝"_s, 128, r % 2, 0, 0x0000ff, 1};
        }
        // A gap of 3 is expected to appear as list index 3 when the dialog opens.
        dlg.m_Clearance = 3;
        dlg.m_Kotei = 1;
    }
    void open() { dlg.show(); }
    // Looks up controls by object name, which is the control id written in decimal.
    QPushButton* button(int id) const { return dlg.findChild<QPushButton*>(QString::number(id)); }
    QWidget* control(int id) const { return dlg.findChild<QWidget*>(QString::number(id)); }
    // isVisibleTo checks visibility relative to the dialog, so a control that the style hides
    // reads false while the dialog is shown.
    bool shown(QWidget* w) const { return w->isVisibleTo(&dlg); }
};

// Styles 0–2 are addressee and 3–5 are sender, and s % 3 picks the layout; for example, Style 5
// gives side 1 with Kokusai 1 and MojiMuki 0. Callers take ownership of the returned pointer.
Fixture* makeFixture(Style s, int yubinIchi = 1)
{
    const int side = int(s) < 3 ? 0 : 1;
    const int kind = int(s) % 3;  // 0 vertical, 1 horizontal, 2 international
    return new Fixture(side, kind == 2 ? 1 : 0, kind == 1 ? 1 : 0, yubinIchi);
}

// What each style shows: the mode label, the first and last row's captions,
// the columns and the gap controls.
struct StyleCase {
    Style style;
    const char16_t* mode;
    const char16_t* row1;
    const char16_t* row8;
    bool postcodeSpacing;  // row 1's spacing edit
    bool nameSpacing;      // row 7's spacing edit
    bool kanji;            // the kanji column and its all-lines box
    bool gap;              // 56174, 56175, 16131
    const char16_t* unit;
};

// Only the two addressee styles with vertical or horizontal layout show the gap controls, and each
// has its own unit label.
const StyleCase kStyles[] = {
    {Style::AddresseeVertical, u"宛先印刷 - 縦書き", u"\n郵便番号", u"連名", false, true, true, true, u"文字高の"},
    {Style::AddresseeHorizontal, u"宛先印刷 - 横書き", u"\n郵便番号", u"連名", false, true, false, true, u"全角文字幅の"},
    {Style::AddresseeInternational, u"宛先印刷 - 国際郵便", u"郵便番号\n国名", u"連名", true, false, false, false, u""},
    {Style::SenderVertical, u"差出人印刷 - 縦書き", u"\n郵便番号", u"その他", false, true, true, false, u""},
    {Style::SenderHorizontal, u"差出人印刷 - 横書き", u"\n郵便番号", u"その他", false, true, false, false, u""},
    {Style::SenderInternational, u"差出人印刷 - 国際郵便", u"郵便番号\n国名", u"その他", true, false, false, false, u""},
};

TEST(DlgGyozokusei, EachStyleShowsItsRowsAndHidesWhatItHasNot)
{
    for (const StyleCase& c : kStyles) {
        // The trace names the style's mode label, so a failure shows which style it came from.
        SCOPED_TRACE(QString::fromUtf16(c.mode).toStdString());
        std::unique_ptr<Fixture> f(makeFixture(c.style));
        f->open();
        EXPECT_EQ(f->dlg.style(), c.style);
        EXPECT_EQ(f->dlg.modeLabel()->text(), QString::fromUtf16(c.mode));
        EXPECT_EQ(qobject_cast<QLabel*>(f->control(CDlgGyozokusei::IdRow1Label))->text(), QString::fromUtf16(c.row1));
        EXPECT_EQ(qobject_cast<QLabel*>(f->control(CDlgGyozokusei::IdRow8Label))->text(), QString::fromUtf16(c.row8));
        EXPECT_EQ(f->shown(f->dlg.numberEdit(1, 3)), c.postcodeSpacing);
        EXPECT_EQ(f->shown(f->dlg.spin(1, 3)), c.postcodeSpacing);
        EXPECT_EQ(f->shown(f->dlg.numberEdit(7, 3)), c.nameSpacing);
        EXPECT_EQ(f->shown(f->dlg.spin(7, 3)), c.nameSpacing);
        EXPECT_TRUE(f->shown(f->dlg.numberEdit(8, 3)));
        EXPECT_EQ(f->shown(f->control(CDlgGyozokusei::IdKansujiCaption)), c.kanji);
        EXPECT_EQ(f->shown(f->dlg.allKansujiBox()), c.kanji);
        // Each row's kanji box follows the kanji column's visibility for the style.
        for (int r = 1; r <= 8; ++r)
            EXPECT_EQ(f->shown(f->dlg.rowCheck(r, CDlgGyozokusei::rowIds()[size_t(r - 1)].kansuji)), c.kanji) << r;
        for (int id : {CDlgGyozokusei::IdClearanceLabel, CDlgGyozokusei::IdClearanceUnit, CDlgGyozokusei::IdClearance})
            EXPECT_EQ(f->shown(f->control(id)), c.gap) << id;
        if (c.gap) {
            EXPECT_EQ(qobject_cast<QLabel*>(f->control(CDlgGyozokusei::IdClearanceUnit))->text(),
                      QString::fromUtf16(c.unit));
        }
        // The postcode printed as text keeps bold and italic.
        EXPECT_TRUE(f->shown(f->dlg.rowCheck(1, 14191)));
        EXPECT_TRUE(f->shown(f->dlg.rowCheck(1, 14341)));
    }
}

// A postcode position of 0 hides row 1's bold, italic and kanji boxes, while row 2 keeps its
// boxes.
TEST(DlgGyozokusei, PostcodeInTheBoxesOffersNoBoldItalicOrKanjiOnRowOne)
{
    for (Style s : {Style::AddresseeVertical, Style::SenderVertical, Style::AddresseeHorizontal}) {
        std::unique_ptr<Fixture> f(makeFixture(s, 0));
        f->open();
        EXPECT_FALSE(f->shown(f->dlg.rowCheck(1, 14191)));
        EXPECT_FALSE(f->shown(f->dlg.rowCheck(1, 14341)));
        EXPECT_FALSE(f->shown(f->dlg.rowCheck(1, 14259)));
        EXPECT_TRUE(f->shown(f->dlg.rowCheck(2, 14183)));
        // The horizontal style shows no kanji column, so the row 2 kanji box is checked only for
        // the vertical styles.
        if (s != Style::AddresseeHorizontal) {
            EXPECT_TRUE(f->shown(f->dlg.rowCheck(2, 14252)));
        }
    }
}

// Visibility is set again at each show, so controls hidden in the international style come back
// when the dialog reopens in the vertical style.
TEST(DlgGyozokusei, ReopenedInAnotherStyleShowsWhatTheFirstHid)
{
    Fixture f(0, 1, 0);  // international: name spacing and kanji hidden
    f.open();
    EXPECT_FALSE(f.shown(f.dlg.numberEdit(7, 3)));
    f.dlg.reject();
    f.dlg.m_Kokusai = 0;
    f.open();
    EXPECT_TRUE(f.shown(f.dlg.numberEdit(7, 3)));
    EXPECT_FALSE(f.shown(f.dlg.numberEdit(1, 3)));
    EXPECT_TRUE(f.shown(f.dlg.allKansujiBox()));
    EXPECT_EQ(f.dlg.modeLabel()->text(), u"宛先印刷 - 縦書き"_s);
}

// The test expects an m_FutoSize of 12 to name its size in the title and to pick SizeKaku2 as the
// section.
TEST(DlgGyozokusei, TitleNamesTheSizeOrTheLabelSheet)
{
    Fixture f(0, 0, 0, 1, 12);
    f.open();
    EXPECT_EQ(f.dlg.windowTitle(), u"行属性の設定　-　角２号"_s);
    f.dlg.reject();
    // Label mode changes only the title; the section stays with the size.
    f.dlg.m_LabelMode = 1;
    f.open();
    EXPECT_EQ(f.dlg.windowTitle(), u"行属性の設定　-　ラベル"_s);
    // The all-lines values stay with the size's own section.
    EXPECT_EQ(f.dlg.m_LayoutSection, u"SizeKaku2"_s);
}

// Only the start-offset column has a maximum below 99: 49 on row 6 and 89 on rows 7 and 8.
TEST(DlgGyozokusei, SpinRangesStopTheStartOffsetsOfTheLastRowsEarlier)
{
    Fixture f;
    f.open();
    for (int r = 1; r <= 8; ++r) {
        const int headMax = r == 6 ? 49 : r >= 7 ? 89 : 99;
        EXPECT_EQ(f.dlg.spin(r, 1)->maximum(), headMax) << r;
        EXPECT_EQ(f.dlg.spin(r, 2)->maximum(), 99) << r;
        EXPECT_EQ(f.dlg.spin(r, 3)->maximum(), 99) << r;
        EXPECT_EQ(f.dlg.spin(r, 1)->minimum(), 0) << r;
    }
}

// ---- the defaults button -----------------------------------------------------

// Start offset, size, spacing per row for each style (-1: no spacing, kept).
const int kDefaultRows[6][8][3] = {
    {{0, 32, -1}, {0, 40, 2}, {20, 40, 2}, {5, 40, 2}, {10, 40, 2}, {5, 32, 2}, {15, 60, 2}, {15, 60, 2}},
    {{0, 32, -1}, {0, 32, 2}, {10, 32, 2}, {0, 32, 20}, {0, 32, 2}, {0, 24, 20}, {0, 48, 2}, {0, 48, 2}},
    {{0, 28, 2}, {0, 28, 20}, {0, 28, 2}, {0, 28, 20}, {0, 28, 2}, {0, 28, 2}, {0, 28, -1}, {0, 28, 2}},
    {{0, 16, -1}, {0, 20, 2}, {20, 20, 2}, {5, 20, 8}, {10, 20, 2}, {5, 16, 8}, {25, 32, 2}, {35, 16, 2}},
    {{0, 16, -1}, {0, 20, 2}, {10, 20, 2}, {0, 20, 8}, {0, 20, 2}, {0, 16, 8}, {0, 32, 2}, {0, 16, 2}},
    {{0, 20, 2}, {0, 20, 8}, {0, 20, 2}, {0, 20, 8}, {0, 20, 2}, {0, 20, 2}, {0, 20, -1}, {0, 16, 2}},
};

// kDefaultRows is indexed by style in the same 0–5 order that makeFixture maps, then by row and
// column.
TEST(DlgGyozokusei, DefaultsSetOnlyTheNumbersOfTheStyleAndTheGap)
{
    for (int s = 0; s < 6; ++s) {
        SCOPED_TRACE(s);
        std::unique_ptr<Fixture> f(makeFixture(Style(s)));
        f->open();
        // Unsaved ticks survive the button.
        f->dlg.rowCheck(3, 14184)->setChecked(true);
        // The button sets the style's three numbers per row and resets the gap to 0, leaving
        // faces, colours, kanji flags, ticks not yet taken and m_Kotei as they were.
        f->button(CDlgGyozokusei::IdDefaults)->click();
        for (int r = 1; r <= 8; ++r) {
            const int* d = kDefaultRows[s][r - 1];
            EXPECT_EQ(f->dlg.numberEdit(r, 1)->text().toInt(), d[0]) << r;
            EXPECT_EQ(f->dlg.numberEdit(r, 2)->text().toInt(), d[1]) << r;
            EXPECT_EQ(f->dlg.numberEdit(r, 3)->text().toInt(), d[2] < 0 ? 77 : d[2]) << r;
            EXPECT_EQ(f->dlg.faceEdit(r)->text(), u"ＭＳ 明朝"_s);
            EXPECT_EQ(f->dlg.m_Rows[size_t(r - 1)].color, 0x0000ff);
            EXPECT_EQ(f->dlg.m_Rows[size_t(r - 1)].kansuji, 1);
        }
        EXPECT_TRUE(f->dlg.rowCheck(3, 14184)->isChecked());
        EXPECT_TRUE(f->dlg.rowCheck(2, 14183)->isChecked());
        EXPECT_FALSE(f->dlg.rowCheck(1, 14191)->isChecked());
        EXPECT_EQ(f->dlg.m_Clearance, 0);
        EXPECT_EQ(f->dlg.clearanceList()->currentIndex(), 0);
        EXPECT_EQ(f->dlg.m_Kotei, 1);
    }
}

// Row 1's spacing edit is hidden in this style, yet the 12 typed there survives the defaults and
// reaches m_Rows[0].gyokan, so the button reads the edits into the rows before it writes the
// defaults.
TEST(DlgGyozokusei, DefaultsKeepNumbersTypedIntoSpacingsTheStyleHasNot)
{
    Fixture f;  // addressee vertical: no postcode spacing
    f.open();
    f.dlg.numberEdit(1, 3)->setText(u"12"_s);
    f.button(CDlgGyozokusei::IdDefaults)->click();
    EXPECT_EQ(f.dlg.numberEdit(1, 3)->text(), u"12"_s);
    EXPECT_EQ(f.dlg.m_Rows[0].gyokan, 12);
}

// An empty edit blocks the defaults: the integer prompt appears and row 2 still shows 66.
TEST(DlgGyozokusei, DefaultsRefusedWhileANumberIsUnreadable)
{
    Fixture f;
    f.open();
    f.dlg.numberEdit(4, 2)->clear();
    f.button(CDlgGyozokusei::IdDefaults)->click();
    EXPECT_EQ(f.boxes.texts(), QStringList{u"整数を入力してください。"_s});
    EXPECT_EQ(f.dlg.numberEdit(2, 2)->text(), u"66"_s);
}

// ---- the number edits ----------------------------------------------------------

TEST(DlgGyozokusei, NumbersAbove99BecomeNinetyNineATenthOfASecondLater)
{
    // Stops the timers that opening may have started, so the checks below see only the timer that
    // typing starts.
    Fixture f;
    f.open();
    f.dlg.timers().killAll();
    f.dlg.rowCheck(5, 14337)->setChecked(true);  // a tick not yet taken
    QLineEdit* size = f.dlg.numberEdit(2, 2);
    size->clear();
    // keyClicks types one character at a time, so each keystroke restarts timer 22, which is row
    // 2, column 2.
    QTest::keyClicks(size, u"150"_s);
    EXPECT_EQ(size->text(), u"150"_s);
    EXPECT_TRUE(f.dlg.timers().isActive(22));
    EXPECT_EQ(f.dlg.timers().interval(22), 100);
    // QTRY polls while the event loop runs, so the 100 ms timer can fire and clamp the text to 99.
    QTRY_COMPARE_WITH_TIMEOUT(size->text(), u"99"_s, 20000);
    EXPECT_FALSE(f.dlg.timers().isActive(22));
    EXPECT_EQ(f.dlg.m_Rows[1].moji, 99);
    // The clamp changes only this edit and its row value, leaving the tick set on row 5 as it was
    // and raising no box.
    EXPECT_TRUE(f.dlg.rowCheck(5, 14337)->isChecked());
    EXPECT_EQ(f.boxes.count(), 0);
}

// The timer id is row × 10 + column; for example, row 8, column 3 arms timer 83.
TEST(DlgGyozokusei, TimerIdsNameRowAndColumn)
{
    Fixture f;
    f.open();
    f.dlg.timers().killAll();
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 3; ++c) {
            f.dlg.numberEdit(r, c)->setText(u"1"_s);
            EXPECT_TRUE(f.dlg.timers().isActive(r * 10 + c)) << r << c;
        }
    }
}

// Calls onTimer directly: row 6's 80 is above its spin maximum of 49 but not above 99, so it is
// kept; an empty edit stays empty with no box; 100 on row 8 becomes 99, not the spin maximum of
// 89.
TEST(DlgGyozokusei, StartOffsetAboveItsSpinRangeIsKeptAndAnEmptiedEditIsLeftAlone)
{
    Fixture f;
    f.open();
    f.dlg.numberEdit(6, 1)->setText(u"80"_s);
    f.dlg.onTimer(61);
    EXPECT_EQ(f.dlg.numberEdit(6, 1)->text(), u"80"_s);
    f.dlg.numberEdit(3, 3)->clear();
    f.dlg.onTimer(33);
    EXPECT_EQ(f.dlg.numberEdit(3, 3)->text(), QString());
    EXPECT_EQ(f.boxes.count(), 0);
    f.dlg.numberEdit(8, 1)->setText(u"100"_s);
    f.dlg.onTimer(81);
    EXPECT_EQ(f.dlg.numberEdit(8, 1)->text(), u"99"_s);
}

// Characters other than digits are dropped as they are typed, so "-4a2" leaves "42".
TEST(DlgGyozokusei, EditsTakeDigitsOnly)
{
    Fixture f;
    f.open();
    QLineEdit* head = f.dlg.numberEdit(2, 1);
    head->clear();
    QTest::keyClicks(head, u"-4a2"_s);
    EXPECT_EQ(head->text(), u"42"_s);
}

// ---- the all-lines boxes -------------------------------------------------------

TEST(DlgGyozokusei, AllLinesBoxSetsAndClearsEveryRowAndKeepsWhatWasTyped)
{
    struct Case {
        int box;
        int rowId;  // index into RowIds: 8 bold, 9 italic, 11 kanji
        // A pointer to member lets one loop check whichever row field the case's all-lines box
        // controls.
        int CDlgGyozokusei::Row::*field;
    };
    const Case cases[] = {
        {CDlgGyozokusei::IdAllFutoji, 0, &CDlgGyozokusei::Row::futoji},
        {CDlgGyozokusei::IdAllShatai, 1, &CDlgGyozokusei::Row::shatai},
        {CDlgGyozokusei::IdAllKansuji, 2, &CDlgGyozokusei::Row::kansuji},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        Fixture f;
        // The kanji flags start all set: clear one so that "all on" shows.
        f.dlg.m_Rows[4].kansuji = 0;
        // A stored all-kanji value of 0 starts that box unchecked; without it, the box reads as 1.
        f.store.writeInt(u"SizeCho3"_s, u"A Tategaki All Kansuji"_s, 0);
        f.open();
        const auto boxOf = [&](int r) {
            const CDlgGyozokusei::RowIds& id = CDlgGyozokusei::rowIds()[size_t(r - 1)];
            return f.dlg.rowCheck(r, c.rowId == 0 ? id.futoji : c.rowId == 1 ? id.shatai : id.kansuji);
        };
        // The 33 typed into row 4 must survive both clicks, so the boxes do not reset the edits.
        f.dlg.numberEdit(4, 1)->setText(u"33"_s);  // typed, not yet taken
        QCheckBox* all = qobject_cast<QCheckBox*>(f.control(c.box));
        ASSERT_FALSE(all->isChecked());
        all->click();
        for (int r = 1; r <= 8; ++r) {
            EXPECT_TRUE(boxOf(r)->isChecked()) << r;
            EXPECT_EQ(f.dlg.m_Rows[size_t(r - 1)].*c.field, 1) << r;
        }
        EXPECT_EQ(f.dlg.numberEdit(4, 1)->text(), u"33"_s);
        all->click();
        for (int r = 1; r <= 8; ++r)
            EXPECT_FALSE(boxOf(r)->isChecked()) << r;
        EXPECT_EQ(f.dlg.numberEdit(4, 1)->text(), u"33"_s);
    }
}

// An empty edit blocks the all-lines box: it stays unchecked, the integer prompt appears and every
// row tick keeps its state.
TEST(DlgGyozokusei, AllLinesBoxChangesNothingWhileANumberIsUnreadable)
{
    Fixture f;
    f.open();
    f.dlg.numberEdit(2, 1)->clear();
    f.dlg.allFutojiBox()->click();
    EXPECT_EQ(f.boxes.texts(), QStringList{u"整数を入力してください。"_s});
    EXPECT_FALSE(f.dlg.allFutojiBox()->isChecked());
    EXPECT_FALSE(f.dlg.rowCheck(1, 14191)->isChecked());
    EXPECT_TRUE(f.dlg.rowCheck(2, 14183)->isChecked());
}

// With the fixture's m_FutoSize of 0 the values live in SizeCho3 under keys that start with "A"
// for the addressee or "S" for the sender, followed by the layout; OK writes only the current
// side's keys.
TEST(DlgGyozokusei, AllLinesValuesAreReadAtEveryOpeningAndWrittenByOk)
{
    Fixture f(1, 0, 0);  // sender vertical
    f.store.writeInt(u"SizeCho3"_s, u"S Tategaki All Shatai"_s, 1);
    f.open();
    EXPECT_FALSE(f.dlg.allFutojiBox()->isChecked());
    EXPECT_TRUE(f.dlg.allShataiBox()->isChecked());
    EXPECT_TRUE(f.dlg.allKansujiBox()->isChecked());  // default 1
    f.dlg.allFutojiBox()->click();
    f.dlg.accept();
    EXPECT_EQ(f.store.readInt(u"SizeCho3"_s, u"S Tategaki All Futoji"_s, -1), 1);
    EXPECT_EQ(f.store.readInt(u"SizeCho3"_s, u"S Tategaki All Shatai"_s, -1), 1);
    EXPECT_EQ(f.store.readInt(u"SizeCho3"_s, u"S Tategaki All Kansuji"_s, -1), 1);
    EXPECT_FALSE(f.store.hasValue(u"SizeCho3"_s, u"A Tategaki All Futoji"_s));

    // Horizontal styles have no all-lines kanji value.
    f.store.writeInt(u"SizeCho3"_s, u"S Yokogaki All Futoji"_s, 0);
    f.dlg.m_MojiMuki = 1;
    f.open();
    EXPECT_FALSE(f.dlg.allFutojiBox()->isChecked());
    f.dlg.accept();
    EXPECT_FALSE(f.store.hasValue(u"SizeCho3"_s, u"S Yokogaki All Kansuji"_s));
    EXPECT_EQ(f.store.readInt(u"SizeCho3"_s, u"S Yokogaki All Shatai"_s, -1), 0);
}

// ---- the gap -----------------------------------------------------------------

TEST(DlgGyozokusei, GapIsAListOfElevenStepsAndNeverBecomesMinusOne)
{
    // The gap list is a fixed, non-editable list of 11 steps, and m_Clearance is the selected
    // index, so 3 opens at index 3 and index 10 stores 10.
    Fixture f;
    f.open();
    QComboBox* gap = f.dlg.clearanceList();
    EXPECT_FALSE(gap->isEditable());
    ASSERT_EQ(gap->count(), 11);
    EXPECT_EQ(gap->itemText(0), u"０割"_s);
    EXPECT_EQ(gap->itemText(10), u"１０割"_s);
    EXPECT_EQ(gap->currentIndex(), 3);
    gap->setCurrentIndex(10);
    f.dlg.accept();
    EXPECT_EQ(f.dlg.m_Clearance, 10);

    // A stored gap outside the list shows no step and comes back unchanged.
    f.dlg.m_Clearance = 14;
    f.open();
    EXPECT_EQ(gap->currentIndex(), -1);
    f.dlg.accept();
    EXPECT_EQ(f.dlg.m_Clearance, 14);
}

// ---- OK and 適用 -------------------------------------------------------------------

TEST(DlgGyozokusei, ApplyTakesTheControlsRunsTheFormsStepThenWritesTheAllLinesValues)
{
    // The lambda records what the form's step sees: row 7's size already taken from its edit as
    // 44, and the all-lines values not yet written.
    Fixture f;
    f.open();
    std::vector<QString> order;
    int sizeSeen = 0;
    f.dlg.ApplyLineAttributes = [&] {
        sizeSeen = f.dlg.m_Rows[6].moji;
        order.push_back(f.store.hasValue(u"SizeCho3"_s, u"A Tategaki All Futoji"_s) ? u"after"_s : u"before"_s);
    };
    f.dlg.numberEdit(7, 2)->setText(u"44"_s);
    f.button(CDlgGyozokusei::IdApply)->click();
    EXPECT_EQ(sizeSeen, 44);
    EXPECT_EQ(order, std::vector<QString>{u"before"_s});
    EXPECT_TRUE(f.store.hasValue(u"SizeCho3"_s, u"A Tategaki All Futoji"_s));
    // Apply leaves the dialog open, while OK closes it.
    EXPECT_TRUE(f.dlg.isVisible());
}

TEST(DlgGyozokusei, ApplyAndOkStopWhenANumberIsRefused)
{
    // A refused number stops Apply before the form's step and before any write, and it also keeps
    // OK from closing, with result() staying 0.
    Fixture f;
    f.open();
    int applied = 0;
    f.dlg.ApplyLineAttributes = [&] { ++applied; };
    f.dlg.numberEdit(5, 1)->clear();
    f.button(CDlgGyozokusei::IdApply)->click();
    EXPECT_EQ(applied, 0);
    EXPECT_FALSE(f.store.hasValue(u"SizeCho3"_s, u"A Tategaki All Futoji"_s));
    EXPECT_EQ(f.boxes.texts(), QStringList{u"整数を入力してください。"_s});
    f.dlg.accept();
    EXPECT_TRUE(f.dlg.isVisible());
    EXPECT_EQ(f.dlg.result(), 0);
}

// ---- font and colour buttons -------------------------------------------------

TEST(DlgGyozokusei, RowFontButtonsStartFromTheirRowAndTheAllRowsButtonFromTheName)
{
    // ChooseFont receives the face of the row whose button was pressed, and a returned choice sets
    // that row's face and charSet only.
    Fixture f;
    for (int r = 0; r < 8; ++r)
        f.dlg.m_Rows[size_t(r)].face = u"Face%1"_s.arg(r + 1);
    f.open();
    std::vector<QString> asked;
    std::optional<FaceChoice> answer = FaceChoice{u"MS UI Gothic"_s, 0};
    f.dlg.ChooseFont = [&](const QString& face, quint8) {
        asked.push_back(face);
        return answer;
    };
    f.button(12216)->click();  // row 3 "&D"
    EXPECT_EQ(asked.back(), u"Face3"_s);
    EXPECT_EQ(f.dlg.faceEdit(3)->text(), u"MS UI Gothic"_s);
    EXPECT_EQ(f.dlg.m_Rows[2].charSet, 0);
    EXPECT_EQ(f.dlg.faceEdit(2)->text(), u"Face2"_s);

    answer = FaceChoice{u"ＭＳ Ｐ明朝"_s, 128};
    // The all-rows font button starts from row 7's face ("Face7") and applies the choice to all
    // eight rows.
    f.button(CDlgGyozokusei::IdAllFont)->click();
    EXPECT_EQ(asked.back(), u"Face7"_s);
    for (int r = 1; r <= 8; ++r) {
        EXPECT_EQ(f.dlg.faceEdit(r)->text(), u"ＭＳ Ｐ明朝"_s);
        EXPECT_EQ(f.dlg.m_Rows[size_t(r - 1)].charSet, 128);
    }

    // An empty optional stands for Cancel: the picker is still asked, but no face changes.
    answer.reset();  // Cancel changes nothing
    f.button(12224)->click();
    EXPECT_EQ(asked.back(), u"ＭＳ Ｐ明朝"_s);
    EXPECT_EQ(f.dlg.faceEdit(1)->text(), u"ＭＳ Ｐ明朝"_s);
}

// Colours are stored with red in the low byte: 0x00ff00 shows as QColor(0, 255, 0), the fixture's
// 0x0000ff shows as red QColor(255, 0, 0), and 0xff0000 shows as blue.
TEST(DlgGyozokusei, ColourButtonsPaintTheFaceFieldInTheRowsColour)
{
    Fixture f;
    f.dlg.m_Rows[6].color = 0x123456;
    f.open();
    std::vector<int> asked;
    f.dlg.ChooseColor = [&](int c) {
        asked.push_back(c);
        return std::optional<int>(0x00ff00);
    };
    f.button(12152)->click();  // row 2 "&L"
    // The picker starts from the pressed row's current colour, the fixture's 0x0000ff.
    EXPECT_EQ(asked.back(), 0x0000ff);
    EXPECT_EQ(f.dlg.m_Rows[1].color, 0x00ff00);
    EXPECT_EQ(f.dlg.faceEdit(2)->palette().color(QPalette::Text), QColor(0, 255, 0));
    EXPECT_EQ(f.dlg.faceEdit(3)->palette().color(QPalette::Text), QColor(255, 0, 0));

    f.dlg.ChooseColor = [&](int c) {
        asked.push_back(c);
        return std::optional<int>(0xff0000);  // blue
    };
    // The all-rows colour button starts from row 7's colour, 0x123456, and paints every face field
    // in the chosen colour.
    f.button(CDlgGyozokusei::IdAllColor)->click();
    EXPECT_EQ(asked.back(), 0x123456);
    for (int r = 1; r <= 8; ++r)
        EXPECT_EQ(f.dlg.faceEdit(r)->palette().color(QPalette::Text), QColor(0, 0, 255)) << r;
}

} // namespace
} // namespace morvik
