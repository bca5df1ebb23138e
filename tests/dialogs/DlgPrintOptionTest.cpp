/*
 * Drives CDlgPrintOption through its controls, found by numeric id, to test the side-note presets,
 * the sender date and era, size clamping, picture sizing and the rules that hide or disable
 * controls. The Form fixture gives each test a fresh Registry, a MessageBoxRecorder that records
 * and answers boxes, and a counter for Apply. Tests set m_ members before open(), then type into
 * controls, click buttons by id, or call slots such as onTimer and onWakiSelected directly. Timers
 * are fired by hand through onTimer(id), so the clamping that a pause would trigger runs at once
 * and can be checked. Results are read back from members, controls, the stored presets and the
 * recorded boxes.
 */
#include "dialogs/DlgPrintOption.h"
#include "dialogs/DlgPrintOptionPresets.h"
#include "platform/registry/Registry.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

using morvik::CDlgPrintOption;
using morvik::SideNotePreset;
using morvik::SideNotePresetStore;

void fill(platform::Registry& store, int n)
{
    SideNotePresetStore presets(store);
    // Only text and size are set; sizes 20 + i let field 21337 show which preset was loaded, for
    // example "22" for p2.
    for (int i = 0; i < n; ++i) {
        SideNotePreset p;
        p.text = QStringLiteral("p%1").arg(i);
        p.size = 20 + i;
        presets.write(i, p);
    }
}

// store and boxes are declared before dlg, so they exist when the dialog is set up and are
// destroyed after it.
struct Form {
    platform::Registry store{QString()};
    platform::MessageBoxRecorder boxes;
    CDlgPrintOption dlg;
    int applied = 0;

    explicit Form(int side = 0, int presets = 0)
    {
        fill(store, presets);
        dlg.setRegistry(&store);
        // Side 0 titles the dialog (宛先) and side 1 (差出人), as the title checks show; the envelope
        // size 120 × 235 is the picture limit that the star tests run into.
        dlg.m_SwitchNumber = side;
        dlg.m_FutoSize = 0;
        dlg.m_FutoHaba = 120;
        dlg.m_FutoNagasa = 235;
        // Counts Apply calls, so tests can tell when a pending edit or a bad field stopped it.
        dlg.Apply = [this] { ++applied; };
    }
    QComboBox* list() const { return dlg.control<QComboBox>(16291); }
    QLineEdit* edit(int id) const { return dlg.control<QLineEdit>(id); }
    void click(int id) const { dlg.control<QAbstractButton>(id)->click(); }
};

TEST(DlgPrintOption, WithoutPresetsTheSideNoteOpensOffWithItsDefaults)
{
    for (const int wakiIndex : {0, 5}) {
        // Index 5 with only three presets stored is out of range, so in both cases there is no
        // preset to open on.
        Form f(0, wakiIndex == 5 ? 3 : 0);
        f.dlg.m_Waki = 1;
        f.dlg.m_WakiIndex = wakiIndex;
        f.dlg.open();
        EXPECT_EQ(f.dlg.windowTitle(), QStringLiteral("印刷オプション(宛先) - 長３号"));
        EXPECT_EQ(f.dlg.m_Waki, 0);
        EXPECT_FALSE(f.dlg.control<QCheckBox>(14391)->isChecked());
        EXPECT_FALSE(f.list()->isEnabled());
        EXPECT_TRUE(f.list()->currentText().isEmpty());
        EXPECT_EQ(f.edit(21337)->text(), QStringLiteral("32"));
        EXPECT_EQ(f.edit(21170)->text(), QStringLiteral("ＭＳ ゴシック"));
        // The date belongs to the sender.
        EXPECT_TRUE(f.dlg.control(14161)->isHidden());
        f.dlg.reject();
    }
}

TEST(DlgPrintOption, OpensOnTheChosenPresetAndShowsTheListUpToAGap)
{
    Form f(0, 7);
    f.store.writeString("Common\\Waki05", "WakiMoji", "");
    f.dlg.m_Waki = 1;
    f.dlg.m_WakiIndex = 2;
    f.dlg.open();
    EXPECT_EQ(f.list()->count(), 5);
    // Opening lists the presets, which deletes the blanked key, so the list holds p0 to p4.
    EXPECT_FALSE(f.store.hasKey("Common\\Waki05"));
    EXPECT_EQ(f.list()->currentText(), QStringLiteral("p2"));
    EXPECT_EQ(f.edit(21337)->text(), QStringLiteral("22"));
    EXPECT_TRUE(f.list()->isEnabled());
}

TEST(DlgPrintOption, AddPutsTheTypedTextFirstAndRefusesTheHundredth)
{
    Form f(0, 3);
    f.dlg.m_Waki = 1;
    f.dlg.open();
    f.list()->lineEdit()->setText(QStringLiteral("親展"));
    // After the add below, m_WakiChanged is expected back at 0 even though the text was edited.
    f.dlg.onWakiEdited();
    f.click(12352);
    EXPECT_EQ(f.boxes.count(), 0);
    EXPECT_EQ(f.dlg.m_WakiChanged, 0);
    EXPECT_EQ(f.list()->count(), 4);
    EXPECT_EQ(f.list()->currentIndex(), 0);
    SideNotePresetStore presets(f.store);
    EXPECT_EQ(presets.read(0).text, QStringLiteral("親展"));
    // The three old entries moved up by one, so p2 is now at index 3.
    EXPECT_EQ(presets.read(3).text, QStringLiteral("p2"));

    Form full(0, 100);
    full.dlg.m_Waki = 1;
    full.dlg.m_WakiIndex = 7;
    full.dlg.open();
    full.list()->lineEdit()->setText(QStringLiteral("親展"));
    full.click(12352);
    ASSERT_EQ(full.boxes.count(), 1);
    EXPECT_EQ(full.boxes.texts().first(), QStringLiteral("これ以上登録できません。"));
    EXPECT_EQ(full.boxes.boxes().front().caption, QStringLiteral("脇付の追加"));
    // The refused add leaves the selection on index 7 and the stored list unchanged.
    EXPECT_EQ(full.list()->currentIndex(), 7);
    EXPECT_EQ(SideNotePresetStore(full.store).read(0).text, QStringLiteral("p0"));
}

TEST(DlgPrintOption, DeleteLoadsTheFirstEntryAndTheLastDeleteTurnsTheSideNoteOff)
{
    Form f(0, 4);
    f.dlg.m_Waki = 1;
    f.dlg.m_WakiIndex = 1;
    f.dlg.open();
    f.click(12341);
    EXPECT_EQ(f.list()->count(), 3);
    // After a delete the first entry is loaded, p0 with its size 20, not the neighbour of the
    // deleted one.
    EXPECT_EQ(f.list()->currentText(), QStringLiteral("p0"));
    EXPECT_EQ(f.edit(21337)->text(), QStringLiteral("20"));
    EXPECT_FALSE(f.store.hasKey("Common\\Waki03"));
    EXPECT_EQ(SideNotePresetStore(f.store).read(1).text, QStringLiteral("p2"));

    Form one(0, 1);
    one.dlg.m_Waki = 1;
    one.dlg.open();
    one.click(12341);
    EXPECT_EQ(one.list()->count(), 0);
    EXPECT_EQ(one.dlg.m_Waki, 0);
    EXPECT_FALSE(one.dlg.control<QCheckBox>(14391)->isChecked());
    // 更新 on the empty list stores the first entry again.
    one.list()->lineEdit()->setText(QStringLiteral("御中"));
    one.click(12262);
    EXPECT_EQ(SideNotePresetStore(one.store).loadList(), QStringList{QStringLiteral("御中")});
    one.click(12341);
    // The first of these clicks deletes 御中 without a box; only the second, on the empty list,
    // shows one.
    one.click(12341);
    ASSERT_EQ(one.boxes.count(), 1);
    EXPECT_EQ(one.boxes.texts().last(), QStringLiteral("削除するものがありません。"));
}

TEST(DlgPrintOption, APendingSideNoteEditStopsOkApplyAndAsksBeforeSwitching)
{
    Form f(0, 3);
    f.dlg.m_Waki = 1;
    f.dlg.open();
    f.click(14392);  // the frame box counts as an edit
    EXPECT_EQ(f.dlg.m_WakiChanged, 1);
    // Id 1 is the OK button and 12111 applies; both refuse while the edit is pending.
    f.click(1);
    EXPECT_EQ(f.boxes.texts().last(), CDlgPrintOption::pendingOkMessage());
    EXPECT_EQ(f.dlg.result(), 0);
    EXPECT_TRUE(f.dlg.isVisible());
    f.click(12111);
    EXPECT_EQ(f.boxes.texts().last(), CDlgPrintOption::pendingApplyMessage());
    EXPECT_EQ(f.applied, 0);

    // Answering No keeps the current preset; Yes switches, drops the pending edit and lets Apply
    // run again.
    f.boxes.answer(platform::MbResult::No);
    f.dlg.onWakiSelected(2);
    EXPECT_EQ(f.list()->currentIndex(), 0);
    f.boxes.answer(platform::MbResult::Yes);
    f.dlg.onWakiSelected(2);
    EXPECT_EQ(f.list()->currentIndex(), 2);
    EXPECT_EQ(f.dlg.m_WakiChanged, 0);
    f.click(12111);
    EXPECT_EQ(f.applied, 1);
}

TEST(DlgPrintOption, ApplyStopsWhenAFieldDoesNotParse)
{
    Form f(1);
    f.dlg.m_Date = 1;
    f.dlg.m_MojiSize = 16;
    f.dlg.open();
    f.edit(21337)->setText(QStringLiteral("abc"));
    f.click(12111);
    EXPECT_EQ(f.applied, 0);
    EXPECT_EQ(f.boxes.texts().last(), platform::DataExchange::integerMessage());
    // OK is refused for the same field that does not parse.
    f.click(1);
    EXPECT_TRUE(f.dlg.isVisible());
}

TEST(DlgPrintOption, TheSenderDateFollowsTheWritingAndTheFormat)
{
    struct Case {
        int direction, chosen, shown;
        bool reiwa, western, eraEnabled;
    };
    // With direction 0 the chosen format is coerced as in the rules test (2 to 1, 6 to 4); with
    // direction 1 it is kept.
    const Case cases[] = {
        {0, 2, 1, true, false, true},   {0, 6, 4, false, false, false}, {0, 11, 11, false, true, false},
        {1, 2, 2, true, false, true},   {1, 7, 7, false, true, false},  {0, 0, 0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        Form f(1);
        f.dlg.m_SenderMojiMuki = c.direction;
        f.dlg.m_Date = 1;
        f.dlg.m_MojiSize = 16;
        f.dlg.open();
        EXPECT_EQ(f.dlg.windowTitle(), QStringLiteral("印刷オプション(差出人) - 長３号"));
        QComboBox* list = f.dlg.control<QComboBox>(16141);
        list->setCurrentIndex(c.chosen);
        f.dlg.onDateTypeSelected();
        EXPECT_EQ(list->currentIndex(), c.shown);
        EXPECT_EQ(f.dlg.m_DateType, c.shown);
        EXPECT_EQ(f.dlg.control<QRadioButton>(51141)->isChecked(), c.reiwa);
        EXPECT_EQ(f.dlg.control<QRadioButton>(51142)->isChecked(), c.western);
        EXPECT_EQ(f.dlg.control(51141)->isEnabled(), c.eraEnabled);
    }
}

TEST(DlgPrintOption, SizeFieldsAreHeldAfterThePause)
{
    struct Case {
        int side;
        QString typed, shown;
    };
    for (const Case& c : {Case{0, "200", "128"}, Case{0, "5", "12"}, Case{1, "100", "64"}, Case{1, "2", "8"}}) {
        Form f(c.side, 1);
        f.dlg.m_Waki = 1;
        f.dlg.m_Date = 1;
        f.dlg.open();
        f.edit(21337)->setText(c.typed);
        // Timer 1 is the pause after typing in 21337; firing it clamps the text to the side's
        // range.
        f.dlg.onTimer(1);
        EXPECT_EQ(f.edit(21337)->text(), c.shown);
    }
}

TEST(DlgPrintOption, StarSetsTheOtherDimensionFromThePicture)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("pic.png");
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    ASSERT_TRUE(image.save(path));
    struct Case {
        int label;
        int typedId;
        QString typed;
        int width, height;
    };
    // The image is 400 × 200, so the height is half the width unless a limit intervenes.
    const Case cases[] = {
        {0, 21126, "60", 60, 30},
        {0, 21125, "300", 120, 60},  // cut to 235 when typed, then held by the width
        {1, 21126, "120", 80, 40},   // a 900 × 423 label cell: 88 × 40
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        Form f;
        f.dlg.m_LabelMode = c.label;
        f.dlg.m_LabelCellWidth = 900;
        f.dlg.m_LabelCellHeight = 423;
        f.dlg.m_Bitmap = 1;
        f.dlg.m_BitmapSize = 1;
        f.dlg.m_BitmapFile = path;
        f.dlg.open();
        f.edit(c.typedId)->setText(c.typed);
        // Timer 3 follows typing in width 21126 and timer 4 follows height 21125; 12131 then
        // derives the other dimension. In the label case any width above 80 would need more than
        // the cell's 40 high, so height 40 gives width 80.
        f.dlg.onTimer(c.typedId == 21126 ? 3 : 4);
        f.click(12131);
        EXPECT_EQ(f.boxes.count(), 0);
        EXPECT_EQ(f.edit(21126)->text(), QString::number(c.width));
        EXPECT_EQ(f.edit(21125)->text(), QString::number(c.height));
    }
    Form missing;
    missing.dlg.m_Bitmap = 1;
    missing.dlg.m_BitmapSize = 1;
    missing.dlg.m_BitmapFile = dir.filePath("none.png");
    missing.dlg.open();
    missing.edit(21126)->setText("60");
    missing.dlg.onTimer(3);
    missing.click(12131);
    EXPECT_EQ(missing.boxes.texts().value(0), QStringLiteral("画像ファイルが見つかりません"));
    // The missing file shows its message, and the height stays 0.
    EXPECT_EQ(missing.edit(21125)->text(), QStringLiteral("0"));
}

TEST(DlgPrintOption, TickingTheBarcodeKeepsWhatWasTypedElsewhere)
{
    Form f;
    f.dlg.m_Bitmap = 1;
    f.dlg.m_BitmapSize = 1;
    f.dlg.m_BitmapWidth = 30;
    f.dlg.open();
    f.edit(21126)->setText(QStringLiteral("50"));
    f.click(14131);
    // Ticking 14131 keeps the typed 50 rather than reloading m_BitmapWidth 30.
    EXPECT_EQ(f.edit(21126)->text(), QStringLiteral("50"));
    EXPECT_EQ(f.dlg.m_Barcode, 1);
    EXPECT_TRUE(f.dlg.control(16121)->isEnabled());
    f.dlg.control<QComboBox>(16121)->hidePopup();
}

TEST(DlgPrintOption, TheLabelAndInternationalRulesHideAndDisable)
{
    Form label;
    label.dlg.m_LabelMode = 1;
    label.dlg.m_Barcode = 1;
    label.dlg.m_BarcodeFits = 0;
    label.dlg.open();
    EXPECT_EQ(label.dlg.windowTitle(), QStringLiteral("印刷オプション(宛先) - ラベル"));
    // In label mode with m_BarcodeFits 0, the barcode box is unticked and disabled even though
    // m_Barcode was 1.
    EXPECT_FALSE(label.dlg.control<QCheckBox>(14131)->isChecked());
    EXPECT_FALSE(label.dlg.control(14131)->isEnabled());
    EXPECT_TRUE(label.dlg.control(14346)->isHidden());

    Form intl;
    intl.dlg.m_Kokusai = 1;
    intl.dlg.m_StampPrint = 1;
    intl.dlg.open();
    // International mail disables the barcode box too, while button 12343 stays enabled with its
    // own caption.
    EXPECT_FALSE(intl.dlg.control(14131)->isEnabled());
    EXPECT_EQ(intl.dlg.control<QPushButton>(12343)->text(), QStringLiteral("種類の選択および設定＜国際郵便＞"));
    EXPECT_TRUE(intl.dlg.control(12343)->isEnabled());
}

} // namespace
