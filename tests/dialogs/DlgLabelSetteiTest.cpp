/*
 * Tests drive the label preset dialog CDlgLabelSettei against a platform::Registry, checking what
 * it shows, what it writes and which message boxes the MessageBoxRecorder captures. Each preset
 * lives in its own two-digit section under Label. Label itself holds LabelOrder, the concatenated
 * section numbers with the last one shown on top of the name list, and SetteiIndex, the section
 * number of the preset in use. The fixture writes presets, calls setRegistry before open, then
 * fires the 500 ms ReadyTimer by hand, because edits made before it fires are not counted as
 * changes. Margins are stored in tenths of a millimetre, so "12.5" is written as 125.
 */
#include "dialogs/DlgLabelSettei.h"

#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "platform/ui/TimerSet.h"
#include "platform/ui/UpDown.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace morvik {
namespace {

using labelsettei::Margin;
using platform::MbResult;

// Key that holds the list order and the index of the preset in use, beside the numbered preset
// sections.
const QString kLabel = QStringLiteral("Label");

// Pads the number to two digits, so 7 gives Label\Settei07 and the hundred possible sections run
// from 00 to 99.
QString section(int number)
{
    return QStringLiteral("Label\\Settei%1").arg(number, 2, 10, QLatin1Char('0'));
}

// One preset as the tests write it. The defaults match what the dialog shows for an empty store: 2
// columns, 6 rows, margins of 100 tenths shown as "10.0", and Moji Muki 1, which checks the
// horizontal button while 0 checks the vertical one.
struct Stored {
    int number;
    const char* name;
    int columns = 2;
    int rows = 6;
    int margin = 100;
    int mojiMuki = 1;
};

class LabelSetteiTest : public ::testing::Test
{
  protected:
    // Writes the name, both counts, all six margins with one shared value, and Moji Muki, but not
    // YokoCenter or Print Muki, which a registered preset also holds.
    void store(const Stored& s)
    {
        reg.writeString(section(s.number), QStringLiteral("LabelSetteiName"), QString::fromUtf8(s.name));
        reg.writeInt(section(s.number), QStringLiteral("Retsusu"), s.columns);
        reg.writeInt(section(s.number), QStringLiteral("Dansu"), s.rows);
        for (const char* m : {"Margin Left", "Margin Right", "Margin Top", "Margin Bottom", "Margin Col", "Margin Row"})
            reg.writeInt(section(s.number), QString::fromLatin1(m), s.margin);
        reg.writeInt(section(s.number), QStringLiteral("Moji Muki"), s.mojiMuki);
    }
    // The order string lists section numbers with the topmost entry last, so "000201" shows B, C,
    // A. The index is a section number, not a list position.
    void setOrder(const QString& order, int index)
    {
        reg.writeString(kLabel, QStringLiteral("LabelOrder"), order);
        reg.writeInt(kLabel, QStringLiteral("SetteiIndex"), index);
    }
    // Opens the dialog and lets its half second pass.
    void open()
    {
        // The registry has to be set before open reads the store.
        dlg.setRegistry(&reg);
        dlg.open();
        // open arms the ready timer for half a second; the test fires it directly instead of
        // waiting.
        ASSERT_TRUE(dlg.timers().isActive(CDlgLabelSettei::ReadyTimer));
        EXPECT_EQ(dlg.timers().interval(CDlgLabelSettei::ReadyTimer), 500);
        dlg.onTimer(CDlgLabelSettei::ReadyTimer);
        // Drops any boxes shown while opening, so counts cover only the test's own actions.
        boxes.clear();
    }
    QStringList names() const
    {
        QStringList list;
        for (int i = 0; i < dlg.nameBox()->count(); ++i)
            list << dlg.nameBox()->itemText(i);
        return list;
    }
    // QLineEdit::setText does not emit textEdited, so the signal is emitted by hand to make the
    // dialog treat the text as typed.
    void typeName(const QString& name)
    {
        dlg.nameBox()->lineEdit()->setText(name);
        emit dlg.nameBox()->lineEdit()->textEdited(name);
    }
    // setCurrentIndex does not emit activated, so the signal is emitted by hand as if the user
    // picked the entry; position counts from the top of the list.
    void choose(int position)
    {
        dlg.nameBox()->setCurrentIndex(position);
        emit dlg.nameBox()->activated(position);
    }
    QLineEdit* margin(Margin m) const { return dlg.marginEdit(m); }
    // Margin texts in the order of the Margin enum, MarginCount entries; the tests compare them
    // with six equal strings.
    QStringList marginTexts() const
    {
        QStringList list;
        for (int i = 0; i < labelsettei::MarginCount; ++i)
            list << margin(static_cast<Margin>(i))->text();
        return list;
    }
    int index() const { return reg.readInt(kLabel, QStringLiteral("SetteiIndex"), -1); }
    QString order() const { return reg.readString(kLabel, QStringLiteral("LabelOrder"), QStringLiteral("<none>")); }

    platform::Registry reg{QString()};
    platform::MessageBoxRecorder boxes;
    // Declared last, so it is destroyed first, while the registry and recorder it uses still
    // exist.
    CDlgLabelSettei dlg;
};

// An empty store gives no entries, the placeholder as name, the defaults, and an empty order
// written, while a value already in section 00 survives.
TEST_F(LabelSetteiTest, FreshStoreShowsThePlaceholderAndDefaultsAndKeepsTheLayoutInUse)
{
    // The layout of the preset in use already holds block positions.
    reg.writeInt(section(0), QStringLiteral("WakuACenterX"), 4321);
    open();
    EXPECT_TRUE(names().isEmpty());
    EXPECT_EQ(dlg.nameBox()->currentText(), CDlgLabelSettei::placeholderName());
    EXPECT_EQ(dlg.columnsEdit()->text(), QStringLiteral("2"));
    EXPECT_EQ(dlg.rowsEdit()->text(), QStringLiteral("6"));
    EXPECT_EQ(marginTexts(), QStringList(6, QStringLiteral("10.0")));
    EXPECT_TRUE(dlg.horizontalButton()->isChecked());
    EXPECT_FALSE(dlg.verticalButton()->isChecked());
    EXPECT_TRUE(dlg.centreBox()->isEnabled());
    EXPECT_TRUE(dlg.uprightButton()->isChecked());
    EXPECT_EQ(order(), QString());
    EXPECT_EQ(reg.readInt(section(0), QStringLiteral("WakuACenterX"), 0), 4321);
    // Opening alone marks nothing as changed.
    EXPECT_EQ(dlg.m_nChanged, 0);
}

// Register writes a new section, appends its number to the order, sets the index to it and accepts
// the dialog.
TEST_F(LabelSetteiTest, RegisterAThenBListsBOnTopWithTwelveValuesInOrder)
{
    reg.writeInt(section(0), QStringLiteral("WakuACenterX"), 4321);
    open();
    typeName(QStringLiteral("A"));
    dlg.registerButton()->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(dlg.isVisible());
    // The first preset gets section 00, so the order is just "00" and the index 0.
    EXPECT_EQ(order(), QStringLiteral("00"));
    EXPECT_EQ(index(), 0);
    // The layout values that were there belong to the new preset.
    EXPECT_EQ(reg.readInt(section(0), QStringLiteral("WakuACenterX"), 0), 4321);

    open();
    EXPECT_EQ(names(), QStringList{QStringLiteral("A")});
    EXPECT_EQ(dlg.nameBox()->currentIndex(), 0);
    dlg.columnsEdit()->setText(QStringLiteral("3"));
    margin(labelsettei::Top)->setText(QStringLiteral("12.5"));
    dlg.verticalButton()->click();
    typeName(QStringLiteral("B"));
    dlg.registerButton()->click();
    // B gets section 01, appended after "00", and becomes the index.
    EXPECT_EQ(order(), QStringLiteral("0001"));
    EXPECT_EQ(index(), 1);
    const QStringList twelve{"LabelSetteiName", "Retsusu", "Dansu", "Margin Left", "Margin Right",
                             "Margin Top", "Margin Bottom", "Margin Col", "Margin Row", "Moji Muki",
                             "YokoCenter", "Print Muki"};
    // A registered section holds exactly these twelve values, YokoCenter and Print Muki included.
    EXPECT_EQ(reg.valueNames(section(1)), twelve);
    EXPECT_EQ(reg.readString(section(1), QStringLiteral("LabelSetteiName")), QStringLiteral("B"));
    EXPECT_EQ(reg.readInt(section(1), QStringLiteral("Retsusu"), 0), 3);
    // 12.5 mm is stored as 125 tenths, and the vertical button stores Moji Muki 0.
    EXPECT_EQ(reg.readInt(section(1), QStringLiteral("Margin Top"), 0), 125);
    EXPECT_EQ(reg.readInt(section(1), QStringLiteral("Moji Muki"), -1), 0);

    open();
    // The newest entry is on top and selected; its vertical setting disables the centre box.
    EXPECT_EQ(names(), (QStringList{QStringLiteral("B"), QStringLiteral("A")}));
    EXPECT_EQ(dlg.nameBox()->currentIndex(), 0);
    EXPECT_TRUE(dlg.verticalButton()->isChecked());
    EXPECT_FALSE(dlg.centreBox()->isEnabled());
    EXPECT_EQ(margin(labelsettei::Top)->text(), QStringLiteral("12.5"));
}

// Each refusal shows one exclamation box and leaves the dialog open, with the order, section 00's
// left margin and the absence of section 02 unchanged.
TEST_F(LabelSetteiTest, RefusalsLeaveTheStoreAlone)
{
    struct Case {
        const char* what;
        const char* name;    // typed into the name box
        bool update;         // Update instead of Register
        const char* text;
        const char* caption;
        bool clearsChanged;
    };
    // Only the duplicate-name refusals clear the changed flag, and Update's placeholder refusal
    // uses the Register caption.
    const Case cases[] = {
        {"register empty", "", false, "名称が空白です。", "ラベル設定の登録", false},
        {"register placeholder", "＜ここに設定の名称を入力＞", false, "名称を入力してください", "ラベル設定の登録", false},
        {"register listed name", "A", false, "名称が重複しています。", "ラベル設定の登録", true},
        {"update empty", "", true, "文字が空白です。", "ラベル設定の更新", false},
        {"update other entry's name", "B", true, "名称が重複しています。", "ラベル設定の更新", true},
        {"update placeholder", "＜ここに設定の名称を入力＞", true, "まだ登録されたものがありません", "ラベル設定の登録", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Wiping the Label tree gives every case the same store: A in 00, B in 01, list B over A,
        // index 0 so A is in use.
        reg.deleteKeyTree(kLabel);
        store({0, "A"});
        store({1, "B"});
        setOrder(QStringLiteral("0001"), 0);
        open();
        ASSERT_EQ(dlg.nameBox()->currentText(), QStringLiteral("A"));
        margin(labelsettei::Left)->setText(QStringLiteral("20.0"));
        typeName(QString::fromUtf8(c.name));
        // Both the margin and the name were edited, yet the value is 1: it works as a flag, not a
        // counter.
        ASSERT_EQ(dlg.m_nChanged, 1);
        (c.update ? dlg.updateButton() : dlg.registerButton())->click();
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.boxes()[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(boxes.boxes()[0].caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(boxes.boxes()[0].icon, platform::MbIcon::Exclamation);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(dlg.m_nChanged, c.clearsChanged ? 0 : 1);
        EXPECT_EQ(order(), QStringLiteral("0001"));
        // The 20.0 typed into the left margin was not written; 100 is what store() put there.
        EXPECT_EQ(reg.readInt(section(0), QStringLiteral("Margin Left"), 0), 100);
        EXPECT_FALSE(reg.hasKey(section(2)));
        // The entry of the current preset is selected again (its name back in
        // the edit field), except for Update's placeholder refusal.
        const bool updatePlaceholder = c.update && QString::fromUtf8(c.name) == CDlgLabelSettei::placeholderName();
        EXPECT_EQ(dlg.nameBox()->currentText(), updatePlaceholder ? QString::fromUtf8(c.name) : QStringLiteral("A"));
        // Clearing the flag lets reject close without a question.
        dlg.m_nChanged = 0;
        dlg.reject();
        boxes.clear();
    }
}

// Register is refused both when the list holds a hundred entries and when every section number
// already has a name.
TEST_F(LabelSetteiTest, NoRoomWhenAHundredListedOrEveryNumberNamed)
{
    // A hundred listed presets.
    QString full;
    for (int n = 0; n < 100; ++n) {
        store({n, "x"});
        // Each section gets its own name, P0 to P99, so the entry in use can be told apart.
        reg.writeString(section(n), QStringLiteral("LabelSetteiName"), QStringLiteral("P%1").arg(n));
        full += QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    }
    // Index 7 names section 07, so P7 is shown again after the refusal.
    setOrder(full, 7);
    open();
    ASSERT_EQ(dlg.nameBox()->count(), 100);
    typeName(QStringLiteral("new"));
    dlg.registerButton()->click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.texts()[0], QStringLiteral("これ以上登録できません。"));
    EXPECT_EQ(boxes.boxes()[0].caption, QStringLiteral("ラベル設定の登録"));
    EXPECT_EQ(dlg.nameBox()->currentText(), QStringLiteral("P7"));
    dlg.m_nChanged = 0;
    dlg.reject();

    // Every number named but only two listed (keys written by hand): no named
    // key is overwritten.
    boxes.clear();
    // Only 00 and 01 are listed but all sections are named, so no number is free.
    setOrder(QStringLiteral("0001"), 0);
    open();
    typeName(QStringLiteral("new"));
    dlg.registerButton()->click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.texts()[0], QStringLiteral("これ以上登録できません。"));
    EXPECT_EQ(order(), QStringLiteral("0001"));
    // No section's name was overwritten by the refused registration.
    for (int n = 0; n < 100; ++n)
        ASSERT_EQ(reg.readString(section(n), QStringLiteral("LabelSetteiName")), QStringLiteral("P%1").arg(n));
    EXPECT_TRUE(dlg.isVisible());
}

// Update rewrites the section of the preset in use with the edited values and name and closes,
// without touching the order or the other section.
TEST_F(LabelSetteiTest, UpdateWritesTheCurrentPresetAndCloses)
{
    store({0, "A"});
    store({1, "B"});
    setOrder(QStringLiteral("0001"), 1);
    open();
    EXPECT_EQ(dlg.nameBox()->currentText(), QStringLiteral("B"));
    dlg.rowsEdit()->setText(QStringLiteral("8"));
    dlg.turnedButton()->click();
    typeName(QStringLiteral("B2"));
    dlg.updateButton()->click();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(reg.readString(section(1), QStringLiteral("LabelSetteiName")), QStringLiteral("B2"));
    EXPECT_EQ(reg.readInt(section(1), QStringLiteral("Dansu"), 0), 8);
    // The turned button stores Print Muki 1.
    EXPECT_EQ(reg.readInt(section(1), QStringLiteral("Print Muki"), 0), 1);
    EXPECT_EQ(reg.readString(section(0), QStringLiteral("LabelSetteiName")), QStringLiteral("A"));
    EXPECT_EQ(order(), QStringLiteral("0001"));
    EXPECT_EQ(index(), 1);
}

TEST_F(LabelSetteiTest, DeleteShowsTheTopEntryAndAtLastTheDefaults)
{
    // A: 3 by 4 with margins of 5.0; B: 2 by 6 with 10.0; C: 4 by 5 with 12.0 and vertical text.
    store({0, "A", 3, 4, 50});
    store({1, "B", 2, 6, 100});
    store({2, "C", 4, 5, 120, 0});
    setOrder(QStringLiteral("000201"), 1); // list: B, C, A
    open();
    EXPECT_EQ(names(), (QStringList{"B", "C", "A"}));
    EXPECT_EQ(dlg.nameBox()->currentIndex(), 0);

    // A No answer to the Yes/No question cancels the delete.
    boxes.answer(MbResult::No);
    dlg.deleteButton()->click();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("本当に削除しますか？")});
    EXPECT_EQ(boxes.boxes()[0].caption, QStringLiteral("ラベル設定の削除"));
    EXPECT_EQ(boxes.boxes()[0].buttons, platform::MbButtons::YesNo);
    EXPECT_EQ(order(), QStringLiteral("000201"));

    // After clear the recorder no longer answers No, and the delete of B goes through.
    boxes.clear();
    // This unsaved margin edit is dropped by the delete, which leaves the flag at 0.
    margin(labelsettei::Left)->setText(QStringLiteral("3"));
    dlg.deleteButton()->click();
    // Section 01 leaves both the order and the store; the new top entry C, section 02, becomes the
    // index and its values fill the fields.
    EXPECT_EQ(order(), QStringLiteral("0002"));
    EXPECT_FALSE(reg.hasKey(section(1)));
    EXPECT_EQ(index(), 2);
    EXPECT_EQ(names(), (QStringList{"C", "A"}));
    EXPECT_EQ(dlg.nameBox()->currentText(), QStringLiteral("C"));
    EXPECT_EQ(dlg.columnsEdit()->text(), QStringLiteral("4"));
    EXPECT_EQ(dlg.rowsEdit()->text(), QStringLiteral("5"));
    EXPECT_EQ(marginTexts(), QStringList(6, QStringLiteral("12.0")));
    EXPECT_TRUE(dlg.verticalButton()->isChecked());
    EXPECT_EQ(dlg.m_nChanged, 0);
    EXPECT_TRUE(dlg.isVisible());

    // Deleting C and A empties the list: order "" and index 0, with the defaults and the
    // placeholder back.
    dlg.deleteButton()->click();
    dlg.deleteButton()->click();
    EXPECT_EQ(order(), QString());
    EXPECT_EQ(index(), 0);
    EXPECT_TRUE(names().isEmpty());
    EXPECT_EQ(dlg.nameBox()->currentText(), CDlgLabelSettei::placeholderName());
    EXPECT_EQ(dlg.columnsEdit()->text(), QStringLiteral("2"));
    EXPECT_EQ(dlg.rowsEdit()->text(), QStringLiteral("6"));
    EXPECT_EQ(marginTexts(), QStringList(6, QStringLiteral("10.0")));
    EXPECT_TRUE(dlg.horizontalButton()->isChecked());
    EXPECT_TRUE(dlg.centreBox()->isEnabled());

    boxes.clear();
    // With nothing listed, delete shows a refusal instead of a question.
    dlg.deleteButton()->click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.texts()[0], QStringLiteral("削除するものがありません"));
    EXPECT_EQ(boxes.boxes()[0].caption, QStringLiteral("ラベル設定の削除"));
}

TEST_F(LabelSetteiTest, ChoosingAsksWhileChangedAndWritesTheIndexAtOnce)
{
    // A: 3 columns, margins of 5.0, vertical; B: 2 columns, 10.0, horizontal and in use.
    store({0, "A", 3, 4, 50, 0});
    store({1, "B", 2, 6, 100, 1});
    setOrder(QStringLiteral("0001"), 1); // list: B, A
    open();
    EXPECT_TRUE(dlg.centreBox()->isEnabled());

    margin(labelsettei::Left)->setText(QStringLiteral("20.0"));
    // Answering No keeps B selected with the edited text, whose value is already 200, and writes
    // no index.
    boxes.answer(MbResult::No);
    choose(1);
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("設定が変更されましたが更新せずに切り替えますか？")});
    EXPECT_EQ(boxes.boxes()[0].caption, platform::defaultMessageCaption());
    EXPECT_EQ(dlg.nameBox()->currentIndex(), 0);
    EXPECT_EQ(margin(labelsettei::Left)->text(), QStringLiteral("20.0"));
    EXPECT_EQ(dlg.values().MarginLeft, 200);
    EXPECT_EQ(index(), 1);

    boxes.clear();
    // With Yes the chosen preset A, section 00, is written as index at once and its values replace
    // the edits.
    boxes.answer(MbResult::Yes);
    choose(1);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(index(), 0);
    EXPECT_EQ(dlg.currentPreset(), 0);
    EXPECT_EQ(marginTexts(), QStringList(6, QStringLiteral("5.0")));
    EXPECT_EQ(dlg.columnsEdit()->text(), QStringLiteral("3"));
    EXPECT_FALSE(dlg.centreBox()->isEnabled());
    EXPECT_EQ(dlg.m_nChanged, 0);

    // Unchanged: no question; a horizontal preset enables the box again.
    boxes.clear();
    // Picking B again while unchanged asks nothing.
    choose(0);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(index(), 1);
    EXPECT_TRUE(dlg.centreBox()->isEnabled());
    // Cancelling undoes nothing written.
    dlg.closeButton()->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(index(), 1);
}

TEST_F(LabelSetteiTest, ClosingAsksOnlyWhileChanged)
{
    store({0, "A"});
    setOrder(QStringLiteral("00"), 0);
    open();
    dlg.closeButton()->click();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_FALSE(dlg.isVisible());

    open();
    typeName(QStringLiteral("A2"));
    // With the flag set, rejecting asks first, and a No answer keeps the dialog open.
    boxes.answer(MbResult::No);
    dlg.reject(); // Esc and the close box take this path too
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("設定が変更されましたが、更新せずに閉じますか？")});
    EXPECT_TRUE(dlg.isVisible());

    // The duplicate-name refusal clears the flag: closing then asks nothing.
    boxes.clear();
    // Registering the listed name A is refused as a duplicate, which clears the flag.
    typeName(QStringLiteral("A"));
    dlg.registerButton()->click();
    EXPECT_EQ(boxes.count(), 1);
    dlg.closeButton()->click();
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

// Before the ready timer fires, text set into the column and margin edits is neither counted nor
// checked: no flag, no beep, and the values keep their defaults. Firing the timer sets m_nReady
// and stops it.
TEST_F(LabelSetteiTest, EntriesCountOnlyAfterHalfASecond)
{
    // The fixture's open() is not used, so the timer is left unfired.
    dlg.setRegistry(&reg);
    dlg.open();
    dlg.columnsEdit()->setText(QStringLiteral("9"));
    margin(labelsettei::Left)->setText(QStringLiteral("12a"));
    EXPECT_EQ(dlg.m_nChanged, 0);
    EXPECT_TRUE(boxes.beeps().empty());
    EXPECT_EQ(dlg.values().Retsusu, 2);
    EXPECT_EQ(dlg.values().MarginLeft, 100);
    dlg.onTimer(CDlgLabelSettei::ReadyTimer);
    EXPECT_EQ(dlg.m_nReady, 1);
    EXPECT_FALSE(dlg.timers().isActive(CDlgLabelSettei::ReadyTimer));
}

// The tests use timer 11 for the left margin, 14 for the bottom and 16 for the row gap. Each
// rewrites its edit 100 ms after a refused or clamped entry.
TEST_F(LabelSetteiTest, MarginEntriesBeepLimitAndWriteBack)
{
    open();
    // A character other than a digit or ".": a beep, the old text 100 ms later.
    margin(labelsettei::Left)->setText(QStringLiteral("12a"));
    EXPECT_EQ(boxes.beeps().size(), 1u);
    EXPECT_TRUE(dlg.timers().isActive(11));
    EXPECT_EQ(dlg.timers().interval(11), 100);
    EXPECT_EQ(dlg.m_nChanged, 1);
    dlg.onTimer(11);
    EXPECT_EQ(margin(labelsettei::Left)->text(), QStringLiteral("10.0"));
    EXPECT_EQ(dlg.values().MarginLeft, 100);
    EXPECT_EQ(dlg.marginSpin(labelsettei::Left)->pos(), 100);
    EXPECT_FALSE(dlg.timers().isActive(11));
    EXPECT_EQ(boxes.beeps().size(), 1u);

    // Above 100.0: 1000 at once, "100.0" shown 100 ms later.
    margin(labelsettei::Bottom)->setText(QStringLiteral("100.5"));
    EXPECT_EQ(dlg.values().MarginBottom, 1000);
    EXPECT_EQ(dlg.marginSpin(labelsettei::Bottom)->pos(), 1000);
    EXPECT_EQ(margin(labelsettei::Bottom)->text(), QStringLiteral("100.5"));
    EXPECT_TRUE(dlg.timers().isActive(14));
    dlg.onTimer(14);
    EXPECT_EQ(margin(labelsettei::Bottom)->text(), QStringLiteral("100.0"));
    EXPECT_EQ(dlg.values().MarginBottom, 1000);
    EXPECT_TRUE(boxes.beeps().size() == 1u);

    // Within the limits the text stays as typed.
    margin(labelsettei::RowGap)->setText(QStringLiteral("2.25"));
    EXPECT_EQ(dlg.values().MarginRow, 22);
    EXPECT_FALSE(dlg.timers().isActive(16));
}

TEST_F(LabelSetteiTest, MarginLimitKeepsFiveMillimetreCells)
{
    // Seven columns at the 5.0 mm minimum, six gaps of 29.1 mm and a zero right margin leave 2100
    // - 350 - 1746 - 0 = 4 tenths for the left margin, so a typed 5 becomes 4 and the text ".4".
    store({0, "seven", 7, 6, 0});
    reg.writeInt(section(0), QStringLiteral("Margin Col"), 291);
    setOrder(QStringLiteral("00"), 0);
    open();
    EXPECT_EQ(dlg.columnsEdit()->text(), QStringLiteral("7"));
    margin(labelsettei::Left)->setText(QStringLiteral("5"));
    EXPECT_EQ(dlg.values().MarginLeft, 4);
    EXPECT_TRUE(dlg.timers().isActive(11));
    dlg.onTimer(11);
    EXPECT_EQ(margin(labelsettei::Left)->text(), QStringLiteral(".4"));
    EXPECT_EQ(dlg.values().MarginLeft, 4);
    // Beside the new margin the gap may be (2100 - 350 - 4) / 6 = 291.
    margin(labelsettei::ColumnGap)->setText(QStringLiteral("29.2"));
    EXPECT_EQ(dlg.values().MarginCol, 291);
    // Timer 15 rewrites the column gap text with the clamped value.
    dlg.onTimer(15);
    EXPECT_EQ(margin(labelsettei::ColumnGap)->text(), QStringLiteral("29.1"));
}

// The largest count is (gap - left - right + sheet) / (cell + gap), with a sheet of 2100 by 2970
// tenths and cells of at least 50, capped at 7 columns. A count below 1, or no number, shows 1.
TEST_F(LabelSetteiTest, ColumnAndRowCountsStayWithinTheSheet)
{
    open();
    struct Case {
        QLineEdit* edit;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {dlg.columnsEdit(), "9", "7"},   // (100 - 100 - 100 + 2100) / 150 = 13, at most 7
        {dlg.columnsEdit(), "0", "1"},
        {dlg.columnsEdit(), "x", "1"},
        {dlg.columnsEdit(), "5", "5"},
        {dlg.rowsEdit(), "25", "19"},    // (100 - 100 - 100 + 2970) / 150
        {dlg.rowsEdit(), "0", "1"},
    };
    for (const Case& c : cases) {
        c.edit->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(c.edit->text(), QString::fromUtf8(c.shown)) << c.typed;
    }
    // The last entries, 5 columns and 1 row, are the values; with one row the row gap edit and its
    // spin are disabled.
    EXPECT_EQ(dlg.values().Retsusu, 5);
    EXPECT_EQ(dlg.values().Dansu, 1);
    EXPECT_FALSE(margin(labelsettei::RowGap)->isEnabled());
    EXPECT_FALSE(dlg.marginSpin(labelsettei::RowGap)->isEnabled());
    EXPECT_EQ(dlg.m_nChanged, 1);

    // Typed side margins never squeeze the two columns below 5.0 mm.
    dlg.columnsEdit()->setText(QStringLiteral("2"));
    margin(labelsettei::Left)->setText(QStringLiteral("100.0"));
    margin(labelsettei::Right)->setText(QStringLiteral("100.0"));
    EXPECT_EQ(dlg.values().MarginLeft, 1000);
    EXPECT_EQ(dlg.values().MarginRight, 900); // 2100 - 2 x 50 - 100 - 1000
    margin(labelsettei::ColumnGap)->setText(QStringLiteral("20.0"));
    EXPECT_EQ(dlg.values().MarginCol, 100); // 2100 - 2 x 50 - 900 - 1000
    dlg.m_nChanged = 0;
    dlg.reject();

    // Side margins of 100.0 mm and a gap of 100.0 mm leave room for one column.
    store({0, "wide", 1, 6, 1000});
    setOrder(QStringLiteral("00"), 0);
    open();
    dlg.columnsEdit()->setText(QStringLiteral("9"));
    EXPECT_EQ(dlg.columnsEdit()->text(), QStringLiteral("1")); // (1000 - 2000 + 2100) / 1050
    EXPECT_FALSE(margin(labelsettei::ColumnGap)->isEnabled());
    EXPECT_FALSE(dlg.marginSpin(labelsettei::ColumnGap)->isEnabled());
    // A column gap entry is ignored with one column.
    margin(labelsettei::ColumnGap)->setText(QStringLiteral("3.0"));
    EXPECT_EQ(dlg.values().MarginCol, 1000);
}

// A spin step writes the new margin text, the value and the flag, then timer 3 (200 ms) puts the
// cursor at 0 with no selection.
TEST_F(LabelSetteiTest, SpinStepsWriteTheMarginTextAndCount)
{
    open();
    dlg.marginSpin(labelsettei::Top)->step(+1);
    EXPECT_EQ(margin(labelsettei::Top)->text(), QStringLiteral("10.1"));
    EXPECT_EQ(dlg.values().MarginTop, 101);
    EXPECT_EQ(dlg.m_nChanged, 1);
    EXPECT_TRUE(dlg.timers().isActive(3));
    EXPECT_EQ(dlg.timers().interval(3), 200);
    // The cursor is moved first so the timer's effect can be seen.
    margin(labelsettei::Top)->setCursorPosition(4);
    dlg.onTimer(3);
    EXPECT_EQ(margin(labelsettei::Top)->cursorPosition(), 0);
    EXPECT_FALSE(margin(labelsettei::Top)->hasSelectedText());

    dlg.m_nChanged = 0;
    // A column spin step counts as a change too.
    dlg.columnsSpin()->step(+1);
    EXPECT_EQ(dlg.columnsEdit()->text(), QStringLiteral("3"));
    EXPECT_EQ(dlg.values().Retsusu, 3);
    EXPECT_EQ(dlg.m_nChanged, 1);

    // A step at the end of the range still counts as a change.
    dlg.m_nChanged = 0;
    // At position 0 a step down cannot go lower, yet the flag is set.
    dlg.marginSpin(labelsettei::Top)->setPos(0);
    dlg.marginSpin(labelsettei::Top)->step(-1);
    EXPECT_EQ(dlg.m_nChanged, 1);
}

// Out-of-range stored values are clamped for display only: left -450 shows 0.0, right 5000 shows
// 100.0, Moji Muki 5 reads as horizontal and index 150 reads as 0, while the registry keeps them
// all.
TEST_F(LabelSetteiTest, StoredValuesOutsideTheLimitsAreClampedOnReadAndNotWritten)
{
    store({0, "odd", 9, 25, 100});
    reg.writeInt(section(0), QStringLiteral("Margin Left"), -450);
    reg.writeInt(section(0), QStringLiteral("Margin Right"), 5000);
    reg.writeInt(section(0), QStringLiteral("Moji Muki"), 5);
    store({3, "fine", 3, 4, 80});
    setOrder(QStringLiteral("0003"), 150); // an index past 99 reads as 0
    open();
    EXPECT_EQ(dlg.currentPreset(), 0);
    EXPECT_EQ(dlg.nameBox()->currentText(), QStringLiteral("odd"));
    EXPECT_EQ(margin(labelsettei::Left)->text(), QStringLiteral("0.0"));
    EXPECT_EQ(margin(labelsettei::Right)->text(), QStringLiteral("100.0"));
    // (100 + 2100 - 0 - 1000) / 150 = 8, at most 7; rows (100 + 2970 - 200) / 150 = 19.
    EXPECT_EQ(dlg.columnsEdit()->text(), QStringLiteral("7"));
    EXPECT_EQ(dlg.rowsEdit()->text(), QStringLiteral("19"));
    EXPECT_TRUE(dlg.horizontalButton()->isChecked());
    EXPECT_EQ(reg.readInt(section(0), QStringLiteral("Margin Left"), 0), -450);
    EXPECT_EQ(reg.readInt(section(0), QStringLiteral("Retsusu"), 0), 9);
    EXPECT_EQ(reg.readInt(kLabel, QStringLiteral("SetteiIndex"), 0), 150);

    // Typing in a margin of such a preset settles at the limit of the clamped
    // values (2100 - 7 x 50 - 6 x 100 - 1000): no beep, no write-back loop.
    margin(labelsettei::Left)->setText(QStringLiteral("20.0"));
    EXPECT_EQ(dlg.values().MarginLeft, 150);
    dlg.onTimer(11);
    EXPECT_EQ(margin(labelsettei::Left)->text(), QStringLiteral("15.0"));
    EXPECT_EQ(dlg.values().MarginLeft, 150);
    EXPECT_FALSE(dlg.timers().isActive(11));
    EXPECT_TRUE(boxes.beeps().empty());

    // Choosing reads within the limits too.
    store({3, "fine", 12, 4, 80});
    dlg.m_nChanged = 0;
    choose(0);
    EXPECT_EQ(dlg.currentPreset(), 3);
    // (80 + 2100 - 160) / 130 = 15, at most 7.
    EXPECT_EQ(dlg.columnsEdit()->text(), QStringLiteral("7"));
}

TEST_F(LabelSetteiTest, TheMiniSheetFollowsEveryChange)
{
    open();
    dlg.resize(dlg.size()); // fixed by the template
    // Counts the cells drawn across the mini sheet by scanning one pixel row for the starts of
    // dark runs.
    auto cellsAcross = [this] {
        const QImage image = dlg.grab().toImage();
        // The row and the span from 10 % to 51 % of the width suit this layout. A pixel with gray
        // below 64 counts as dark, and each dark run that begins counts as an edge.
        const int y = int(image.height() * 0.11) + 12; // inside the first row of cells
        int cells = 0;
        for (int x = int(image.width() * 0.1) + 1; x < int(image.width() * 0.51); ++x) {
            const bool dark = qGray(image.pixel(x, y)) < 64;
            const bool darkBefore = qGray(image.pixel(x - 1, y)) < 64;
            if (dark && !darkBefore)
                ++cells;
        }
        return cells / 2; // each cell has a left and a right edge
    };
    EXPECT_EQ(cellsAcross(), 2);
    // Typed counts and spin steps both redraw at once, before any timer.
    dlg.columnsEdit()->setText(QStringLiteral("4"));
    EXPECT_EQ(cellsAcross(), 4);
    dlg.columnsSpin()->step(+1);
    EXPECT_EQ(cellsAcross(), 5);
}

TEST_F(LabelSetteiTest, HelpByF1AnywhereAndByTheButtonKeepsTheDialogOpen)
{
    // A program folder with no help file in it makes each help request show one box.
    dlg.m_strProgramFolder = QStringLiteral("/nonexistent/morvik/");
    open();
    // Without an installed help file each way says so once; F1 goes no
    // further than the dialog (the margin edit keeps its text).
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // F1 goes to the margin edit, not the dialog; its text staying "10.0" shows the key did not
    // edit it.
    QCoreApplication::sendEvent(margin(labelsettei::Top), &f1);
    dlg.helpButton()->click();
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_FALSE(boxes.texts().at(0).isEmpty());
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(margin(labelsettei::Top)->text(), QStringLiteral("10.0"));
    EXPECT_EQ(dlg.m_nChanged, 0);
}

// A typed prefix of a listed name is not completed: "Av" stays as typed and is registered as a new
// preset in section 01.
TEST_F(LabelSetteiTest, ANameIsRegisteredAsTypedBesideLongerListedNames)
{
    store({0, "Avery 12"});
    setOrder(QStringLiteral("00"), 0);
    open();
    QLineEdit* edit = dlg.nameBox()->lineEdit();
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("Av"));
    EXPECT_EQ(dlg.nameBox()->currentText(), QStringLiteral("Av"));
    EXPECT_EQ(dlg.m_nChanged, 1);
    dlg.registerButton()->click();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(reg.readString(section(1), QStringLiteral("LabelSetteiName")), QStringLiteral("Av"));
    EXPECT_EQ(order(), QStringLiteral("0001"));
}

} // namespace
} // namespace morvik
