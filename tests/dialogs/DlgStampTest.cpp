/*
 * Drives CDlgStamp through its controls, found by numeric id, against a Registry that it shares
 * with a CDlgPrintOption. Each test checks what the dialog shows on open() and what it writes to
 * the store once confirmed. The Stamp fixture wires the dialog's callbacks to counters, so a test
 * can see how often a stamp was taken, print options were applied or the international frame was
 * moved. Each test builds its own fixture and seeds the store before open() where needed. After
 * clicking, it reads back store values or counters.
 */
#include "dialogs/DlgPrintOption.h"
#include "dialogs/DlgStamp.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "tests/support/Typing.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <string>

namespace {

using morvik::CDlgPrintOption;
using morvik::CDlgStamp;

// Owns everything one dialog test needs: the dialog and the print options share the one store, and
// each callback only bumps a counter, so calls to TakeStamp, Apply and MoveInternationalFrame are
// counted rather than acted on.
struct Stamp {
    platform::Registry store{QString()};
    platform::MessageBoxRecorder boxes;
    CDlgPrintOption options;
    CDlgStamp dlg;
    int taken = 0;
    int applied = 0;
    int frameMoves = 0;

    Stamp()
    {
        options.setRegistry(&store);
        options.Apply = [this] { ++applied; };
        dlg.setRegistry(&store);
        // The layout section is where the dialog reads "A Kokusai" and records
        // "KokusaiUkebaraiStampRireki", as the international reply test below shows.
        dlg.m_LayoutSection = QStringLiteral("SizeCho3");
        // Pointing the dialog at the options object lets its kind 1 path zero the barcode fields
        // there and call Apply.
        dlg.PrintOptions = &options;
        dlg.TakeStamp = [this](const morvik::stampdlg::Values&, bool) { ++taken; };
        dlg.MoveInternationalFrame = [this] { ++frameMoves; };
    }
    // Shorthands that look up a control by id as the widget type the test needs; click goes
    // through QAbstractButton, so it serves radio buttons, check boxes and push buttons alike.
    QLineEdit* edit(int id) { return dlg.control<QLineEdit>(id); }
    QComboBox* list(int id) { return dlg.control<QComboBox>(id); }
    void click(int id) { dlg.control<QAbstractButton>(id)->click(); }
};

TEST(DlgStamp, AnEmptyStoreOpensOnTheBusinessReplyWithItsDefaults)
{
    Stamp s;
    s.dlg.open();
    EXPECT_TRUE(s.dlg.control<QRadioButton>(53131)->isChecked());
    EXPECT_EQ(s.dlg.control<QLabel>(56308)->text(), QStringLiteral("受取人払の設定"));
    EXPECT_EQ(s.edit(21491)->text(), QStringLiteral("局"));
    EXPECT_TRUE(s.dlg.control<QRadioButton>(53471)->isChecked());
    // The 令和 list starts at 令和3, so its index is the 令和 year less 3: in 2026, 2026 − 2018 = 8 and
    // the index is 5.
    const int reiwa = QDate::currentDate().year() - 2018;
    EXPECT_EQ(s.list(16313)->currentIndex(), reiwa - 3);
    EXPECT_EQ(s.list(16312)->currentText(), QStringLiteral("12"));
    EXPECT_EQ(s.list(16311)->currentText(), QStringLiteral("31"));
    // The edit shows the added words split by a bare \n, while the values layer keeps them with
    // \r\n.
    EXPECT_EQ(s.dlg.control<QPlainTextEdit>(21441)->toPlainText(), QStringLiteral("切手を貼らずに\nご投函ください"));
    EXPECT_TRUE(s.dlg.control<QRadioButton>(51321)->isChecked());
    EXPECT_EQ(s.edit(21435)->text(), QStringLiteral("25"));
    EXPECT_EQ(s.edit(21181)->text(), QStringLiteral("ＭＳ 明朝"));
    // The mark list 16155, used for kind 1 in the barcode test, stays hidden while kind 0 is
    // shown.
    EXPECT_TRUE(s.dlg.control(16155)->isHidden());
}

TEST(DlgStamp, TheYearFollowsTheChosenCounting)
{
    Stamp s;
    s.dlg.open();
    // Switching to 53472 shows the field 21493; typing 2030 and switching back refills the list
    // with 2030 − 2018 = 12 in full-width digits.
    s.click(53472);
    s.edit(21493)->setText(QStringLiteral("2030"));
    s.click(53471);
    EXPECT_EQ(s.list(16313)->currentText(), QStringLiteral("１２"));
    s.list(16313)->setCurrentIndex(5);  // 令和８
    // Going back to the field converts the entry: index 5 is 令和8, and 2018 + 8 = 2026; the field
    // and the list swap visibility.
    s.click(53472);
    EXPECT_EQ(s.edit(21493)->text(), QStringLiteral("2026"));
    EXPECT_FALSE(s.edit(21493)->isHidden());
    EXPECT_TRUE(s.list(16313)->isHidden());
}

// Stored (or imported) validity dates of any size, read by their leading number, open on the nearest end of
// each list, and a western year of any size gives the nearest 令和 entry:
// nothing near the int's ends wraps round to the other end of a list.
TEST(DlgStamp, ValidityDatesOfAnySizeOpenOnTheNearestEndOfTheirLists)
{
    // Stored month, day and western year texts, then the texts expected in the month list, the day
    // list and the 令和 list.
    struct Case {
        const char* month;
        const char* day;
        const char* western;
        const char* monthShown;
        const char* dayShown;
        const char* reiwaShown;
    };
    // Month 0 shows 1 and 13 shows 12, a negative day shows 1, 2030年 reads as 2030 and gives １２,
    // ２０２６年度 gives ８, int max gives the last entry ２５ and int min the first, ３.
    const Case cases[] = {
        {"-2147483648", "-2147483617", "-2147481631", "1", "1", "３"},
        {"-2147483647", "-2147483648", "-2147483648", "1", "1", "３"},
        {"０", "－２１４７４８３６１７", "-2147481630", "1", "1", "３"},
        {"13", "－２１４７４８３６４８", "2147483647", "12", "1", "２５"},
        {"2147483647", "2147483647", "2030", "12", "31", "１２"},
        {"１２", "０", "-99999999999", "12", "1", "３"},
        // Numbers past the int's range, and numbers with text after them.
        {"99999999999", "99999999999", "99999999999", "12", "31", "２５"},
        {"2147483648", "－９９９９９９９９９９９", "2030年", "12", "1", "１２"},
        {"13abc", "５日", "２０２６年度", "12", "5", "８"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.month) + " " + c.day + " " + c.western);
        Stamp s;
        // Year type 0 opens on the western field, so the stored western year reaches the 令和 list
        // only through the switch to 53471.
        s.store.writeInt("Ukebarai", "YukokigenYearType", 0);
        s.store.writeString("Ukebarai", "YukokigenMonth", QString::fromUtf8(c.month));
        s.store.writeString("Ukebarai", "YukokigenDay", QString::fromUtf8(c.day));
        s.store.writeString("Ukebarai", "YukokigenSeireki", QString::fromUtf8(c.western));
        s.dlg.open();
        EXPECT_EQ(s.list(16312)->currentText().toStdString(), c.monthShown);
        EXPECT_EQ(s.list(16311)->currentText().toStdString(), c.dayShown);
        s.click(53471);
        EXPECT_EQ(s.list(16313)->currentText().toStdString(), c.reiwaShown);

        // The same year typed into the field.
        s.click(53472);
        // Selecting everything first makes the typed text replace the year already in the field,
        // so the list is rebuilt from exactly c.western.
        s.edit(21493)->selectAll();
        morvik::test::typeInto(s.edit(21493), QString::fromUtf8(c.western));
        s.click(53471);
        EXPECT_EQ(s.list(16313)->currentText().toStdString(), c.reiwaShown);
    }
}

TEST(DlgStamp, OpenedOnKindOneTheAddedWordsAreKeptForKindZero)
{
    Stamp s;
    // Kind 1 opens with the added-words box hidden, yet its stored CRLF text must survive
    // switching to kind 0 and confirming with control 1.
    s.store.writeInt("Ukebarai", "RyokinShurui", 1);
    s.store.writeString("Ukebarai", "TsuikiKotoba", "お手数ですが\r\n切手不要");
    s.dlg.open();
    EXPECT_TRUE(s.dlg.control(21441)->isHidden());
    s.click(53131);
    s.click(1);
    // The words come back unchanged, CRLF included, and the stored kind is now 0.
    EXPECT_EQ(s.store.readString("Ukebarai", "TsuikiKotoba"), QStringLiteral("お手数ですが\r\n切手不要"));
    EXPECT_EQ(s.store.readInt("Ukebarai", "RyokinShurui", -1), 0);
}

TEST(DlgStamp, KindOneTurnsTheBarcodeOffAndAppliesThePrintOptions)
{
    Stamp s;
    // Barcode is on with type 5 in the options, and the dialog's own m_Barcode is set as well,
    // which leaves 14381 disabled once the dialog opens.
    s.options.m_Barcode = 1;
    s.options.m_BarcodeType = 5;
    s.options.open();
    s.dlg.m_Barcode = 1;
    s.dlg.open();
    EXPECT_FALSE(s.dlg.control(14381)->isEnabled());
    // 51121 switches to kind 1, whose heading replaces the kind-0 one.
    s.click(51121);
    EXPECT_EQ(s.dlg.control<QLabel>(56308)->text(), QStringLiteral("別納／後納／区内（市内）特別の設定"));
    // Entry 3 is the mark later stored as 市内特別郵便, which takes no outside words; onMarkSelected is
    // called directly after setCurrentIndex, disables 16156, and the outside words end up stored
    // as なし.
    s.list(16155)->setCurrentIndex(3);
    s.dlg.onMarkSelected();
    EXPECT_FALSE(s.list(16156)->isEnabled());
    // One press of 12111 takes the stamp once, applies the options once and zeroes both barcode
    // fields.
    s.click(12111);
    EXPECT_EQ(s.taken, 1);
    EXPECT_EQ(s.applied, 1);
    EXPECT_EQ(s.options.m_Barcode, 0);
    EXPECT_EQ(s.options.m_BarcodeType, 0);
    EXPECT_EQ(s.store.readString("Ukebarai", "Hyokimoji"), QStringLiteral("市内特別郵便"));
    EXPECT_EQ(s.store.readString("Ukebarai", "HyokimojiWakugai"), QStringLiteral("なし"));

    // A pending side-note edit stores the stamp but applies nothing.
    s.options.m_WakiChanged = 1;
    // With m_WakiChanged set, the stamp is still taken but Apply is not called again, and the last
    // message box carries the options dialog's pending-apply text.
    s.click(12111);
    EXPECT_EQ(s.taken, 2);
    EXPECT_EQ(s.applied, 1);
    EXPECT_EQ(s.boxes.texts().last(), CDlgPrintOption::pendingApplyMessage());
}

TEST(DlgStamp, TheInternationalReplyNeedsTheLatinNameAndMovesTheFrameOnce)
{
    Stamp s;
    // "A Kokusai" in the layout section opens the international variant, with its own title and a
    // Latin-script default face.
    s.store.writeInt("SizeCho3", "A Kokusai", 1);
    s.dlg.open();
    EXPECT_EQ(s.dlg.windowTitle(), QStringLiteral("スタンプ印刷の選択・設定＜国際郵便＞"));
    EXPECT_EQ(s.edit(21181)->text(), QStringLiteral("MS UI Gothic"));
    s.edit(21491)->setText(QStringLiteral("中央局"));
    // A non-bare office name with no Latin name is refused with a message, before any stamp is
    // taken or anything is written to Ukebarai.
    s.click(1);
    EXPECT_EQ(s.boxes.texts().value(0), QStringLiteral("郵便局名のローマ字も入力してください"));
    EXPECT_EQ(s.taken, 0);
    EXPECT_FALSE(s.store.hasValue("Ukebarai", "Yubinkyoku"));
    s.edit(21492)->setText(QStringLiteral("CHUO"));
    // Two presses take two stamps but move the frame once; afterwards the history flag is 1 in the
    // layout section and the Latin name is stored.
    s.click(12111);
    s.click(12111);
    EXPECT_EQ(s.taken, 2);
    EXPECT_EQ(s.frameMoves, 1);
    EXPECT_EQ(s.store.readInt("SizeCho3", "KokusaiUkebaraiStampRireki", 0), 1);
    EXPECT_EQ(s.store.readString("Ukebarai", "Yubinkyoku Romaji"), QStringLiteral("CHUO"));
}

TEST(DlgStamp, SizesAreHeldAfterLeavingTheField)
{
    Stamp s;
    s.store.writeInt("Ukebarai", "RyokinShurui", 1);
    s.dlg.open();
    s.edit(21435)->setText(QStringLiteral("35"));
    // onTimer(1) is where the size field is held to its range; for kind 1 that range is 20 to 30,
    // so 35 becomes 30 and 10 becomes 20.
    s.dlg.onTimer(1);
    EXPECT_EQ(s.edit(21435)->text(), QStringLiteral("30"));
    s.edit(21435)->setText(QStringLiteral("10"));
    s.dlg.onTimer(1);
    EXPECT_EQ(s.edit(21435)->text(), QStringLiteral("20"));
}

} // namespace
