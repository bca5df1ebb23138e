/*
 * Drives the free-size dialog against an in-memory registry and checks both its widgets and what
 * it stores. Each test opens the dialog for a size kind, fills the name, width and length edits
 * through the fixture helpers, presses buttons or sends keys, then inspects the list, the buttons
 * and the registry. The order text, "!" followed by one digit per stored size, links each list row
 * to its numbered section, and most tests trace how add, delete, update and shift-arrow moves
 * rewrite it. The recorder in the fixture keeps the dialog's message boxes, so tests count
 * refusals and compare their captions and texts.
 */
#include "dialogs/DlgFutoSizeFree.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "platform/ui/UpDown.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace morvik
{
namespace
{

// Section and value name holding the order text for kind 0; kind 1 keeps its order under another
// section with the same value name.
const QString kCommon = QStringLiteral("Common");
const QString kOrder = QStringLiteral("FreeSizeOrder");

// Any nonzero kind maps to the second section, so kind 1 reads "SizeNoshi" and kind 0 reads
// "Common".
QString orderSection(int kind)
{
    return kind == 0 ? kCommon : QStringLiteral("SizeNoshi");
}

// One registry and one dialog serve a whole test, so a test may reject and reopen and still see
// what earlier steps stored.
class FreeSizeTest : public ::testing::Test
{
  protected:
    // Sets the store and the kind before open(), the order every test in this file keeps when it
    // builds a dialog.
    void open(int kind = 0)
    {
        dlg.setRegistry(&reg);
        dlg.m_nSizeKind = kind;
        dlg.open();
    }
    // Fills the three edits without pressing a button: width goes to habaEdit and length to
    // nagasaEdit.
    void type(const QString& name, int width, int length)
    {
        dlg.nameEdit()->setText(name);
        dlg.habaEdit()->setText(QString::number(width));
        dlg.nagasaEdit()->setText(QString::number(length));
    }
    // Typing and then clicking Add lets validation and storage run together, as they do for a
    // user.
    void add(const QString& name, int width, int length)
    {
        type(name, width, length);
        dlg.addButton()->click();
    }
    void select(int row) { dlg.nameList()->setCurrentRow(row); }
    // Returns the list texts from top to bottom, which tests compare with the expected order of
    // names.
    QStringList names() const
    {
        QStringList list;
        for (int i = 0; i < dlg.nameList()->count(); ++i)
            list.append(dlg.nameList()->item(i)->text());
        return list;
    }
    QString storedOrder(int kind = 0) const
    {
        return reg.readString(orderSection(kind), kOrder, QStringLiteral("<none>"));
    }
    // sendEvent delivers the event at once, so its effect on the dialog can be checked as soon as
    // this returns.
    void key(QWidget* target, QEvent::Type type, int k, Qt::KeyboardModifiers mods)
    {
        QKeyEvent event(type, k, mods);
        QCoreApplication::sendEvent(target, &event);
    }
    // Replays a real keystroke sequence: Shift down, the arrow pressed and released with Shift
    // held, then Shift released with no modifiers, so the dialog's own Shift tracking sees a
    // complete press and release.
    void shiftArrow(QWidget* target, int arrow)
    {
        key(target, QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
        key(target, QEvent::KeyPress, arrow, Qt::ShiftModifier);
        key(target, QEvent::KeyRelease, arrow, Qt::ShiftModifier);
        key(target, QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    }

    // Members are destroyed in reverse order, so the dialog goes before the registry and recorder
    // it uses.
    platform::Registry reg{QString()};
    platform::MessageBoxRecorder boxes;
    DlgFutoSizeFree dlg;
};

// Runs both kinds on the same dialog, reopening it after each reject.
TEST_F(FreeSizeTest, OpeningWithoutSizesPerKind)
{
    struct Case {
        int kind;
        int width;
        int length;
        const char* widthRange;
        const char* lengthRange;
    } cases[] = {{0, 90, 140, "90～999", "140～999"}, {1, 40, 70, "40～999", "70～999"}};
    for (const Case& c : cases) {
        open(c.kind);
        EXPECT_EQ(dlg.nameList()->count(), 0);
        EXPECT_TRUE(dlg.addButton()->isEnabled());
        EXPECT_FALSE(dlg.updateButton()->isEnabled());
        EXPECT_FALSE(dlg.deleteButton()->isEnabled());
        EXPECT_EQ(dlg.habaEdit()->text(), QString::number(c.width));
        EXPECT_EQ(dlg.nagasaEdit()->text(), QString::number(c.length));
        EXPECT_EQ(dlg.habaRangeLabel()->text(), QString::fromUtf8(c.widthRange));
        EXPECT_EQ(dlg.nagasaRangeLabel()->text(), QString::fromUtf8(c.lengthRange));
        EXPECT_EQ(dlg.m_nSelected, -1);
        EXPECT_EQ(dlg.m_strFreeSizeOrder, QStringLiteral("!"));
        EXPECT_TRUE(dlg.nameEdit()->text().isEmpty());
        // Cancelling an empty dialog must not create any key in the store.
        dlg.reject();
        EXPECT_TRUE(reg.subKeys(QString()).isEmpty()) << "opening wrote something";
    }
}

// Each kind keeps its sizes under different section and value names: kind 0 uses SizeFree1 with
// SizeName, FutoHaba and FutoNagasa, and kind 1 uses a nested NoshiFreeSize1 section with Namae,
// Haba and Nagasa.
TEST_F(FreeSizeTest, AddWritesOrderAndSizeSectionPerKind)
{
    struct Case {
        int kind;
        const char* section;
        const char* name;
        const char* width;
        const char* length;
    } cases[] = {
        {0, "SizeFree1", "SizeName", "FutoHaba", "FutoNagasa"},
        {1, "SizeNoshi\\NoshiFreeSize1", "Namae", "Haba", "Nagasa"},
    };
    for (const Case& c : cases) {
        // A fresh store and dialog per case keep one kind's writes from showing up in the other
        // kind's checks.
        platform::Registry store{QString()};
        DlgFutoSizeFree d;
        d.setRegistry(&store);
        d.m_nSizeKind = c.kind;
        d.open();
        d.nameEdit()->setText(QStringLiteral("A"));
        d.habaEdit()->setText(QStringLiteral("120"));
        d.nagasaEdit()->setText(QStringLiteral("235"));
        d.addButton()->click();

        // The first size takes key 1, so the order grows from "!" to "!1".
        EXPECT_EQ(store.readString(orderSection(c.kind), kOrder), QStringLiteral("!1"));
        const QString section = QString::fromUtf8(c.section);
        EXPECT_EQ(store.readString(section, QString::fromLatin1(c.name)), QStringLiteral("A"));
        EXPECT_EQ(store.readInt(section, QString::fromLatin1(c.width), -1), 120);
        EXPECT_EQ(store.readInt(section, QString::fromLatin1(c.length), -1), 235);
        // After an add the new row is selected, which enables Update and Delete.
        EXPECT_EQ(d.m_nSelected, 0);
        EXPECT_EQ(d.m_strFreeSizeOrder, QStringLiteral("!1"));
        EXPECT_EQ(d.nameList()->currentRow(), 0);
        EXPECT_TRUE(d.updateButton()->isEnabled());
        EXPECT_TRUE(d.deleteButton()->isEnabled());
        // The other kind's order is untouched.
        EXPECT_FALSE(store.hasValue(orderSection(1 - c.kind), kOrder));
    }
}

// Each case probes one edge of a kind's range: kind 0 accepts width 90–999 and length 140–999, and
// kind 1 accepts 40–999 and 70–999, so {0, 89, 140} fails on width by one and {0, 999, 999} passes
// at the top.
TEST_F(FreeSizeTest, SizesOutsideTheRangeAreRefusedWithTheKindsMessage)
{
    struct Case {
        int kind;
        int width;
        int length;
        bool accepted;
    } cases[] = {
        {0, 89, 140, false}, {0, 90, 139, false}, {0, 1000, 200, false}, {0, 90, 1000, false},
        {0, 90, 140, true},  {0, 999, 999, true}, {1, 40, 70, true},     {1, 39, 70, false},
        {1, 40, 69, false},  {1, 999, 999, true}, {1, 90, 1000, false},
    };
    for (const Case& c : cases) {
        platform::Registry store{QString()};
        DlgFutoSizeFree d;
        d.setRegistry(&store);
        d.m_nSizeKind = c.kind;
        d.open();
        // The recorder belongs to the fixture and is shared by every case, so it is cleared after
        // open and counts only the boxes that this add raises.
        boxes.clear();
        d.nameEdit()->setText(QStringLiteral("x"));
        d.habaEdit()->setText(QString::number(c.width));
        d.nagasaEdit()->setText(QString::number(c.length));
        d.addButton()->click();

        const auto where = ::testing::Message() << c.kind << ": " << c.width << " x " << c.length;
        // A refused size writes nothing, not even the order value.
        EXPECT_EQ(store.hasValue(orderSection(c.kind), kOrder), c.accepted) << where;
        EXPECT_EQ(d.nameList()->count(), c.accepted ? 1 : 0) << where;
        if (c.accepted) {
            EXPECT_EQ(boxes.count(), 0) << where;
            continue;
        }
        // A refusal raises exactly one OK box, captioned 自由サイズの範囲, whose text states the bounds of
        // the current kind.
        ASSERT_EQ(boxes.count(), 1) << where;
        const platform::MessageBoxRequest& box = boxes.boxes().front();
        EXPECT_EQ(box.caption, QStringLiteral("自由サイズの範囲"));
        EXPECT_EQ(box.buttons, platform::MbButtons::Ok);
        EXPECT_EQ(box.text, c.kind == 0 ? QStringLiteral("封筒のサイズは\n幅 90 ～ 999 mm\n長さ "
                                                         "140 ～ 999 mm\nの範囲に設定してください")
                                        : QStringLiteral("のし袋のサイズは\n幅 40 ～ 999 mm\n長さ "
                                                         "70 ～ 999 mm\nの範囲に設定してください"))
            << where;
    }
}

// An empty name is refused silently, while a field without a number raises the integer prompt;
// neither stores anything.
TEST_F(FreeSizeTest, EmptyNameOrNoNumberChangesNothing)
{
    open();
    add(QString(), 120, 235);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(dlg.nameList()->count(), 0);

    // Only the width is cleared here, so the prompt can come from that field alone.
    type(QStringLiteral("A"), 120, 235);
    dlg.habaEdit()->clear();
    dlg.addButton()->click();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("整数を入力してください。")});
    EXPECT_EQ(dlg.nameList()->count(), 0);
    EXPECT_TRUE(reg.subKeys(QString()).isEmpty());

    // "閉じる" keeps the dialog open while a field holds no number; Esc closes.
    dlg.closeButton()->click();
    // The close button keeps the dialog visible while a field holds no number, but reject() still
    // closes it.
    EXPECT_TRUE(dlg.isVisible());
    dlg.reject();
    EXPECT_FALSE(dlg.isVisible());
}

// Deleting a size removes its whole section, nested keys included, and a later add takes the freed
// key while appending it to the end of the order.
TEST_F(FreeSizeTest, DeletedKeyIsUsedAgainWithoutTheOldLayout)
{
    open();
    add(QStringLiteral("A"), 120, 235);
    add(QStringLiteral("B"), 100, 200);
    add(QStringLiteral("C"), 110, 220);
    // Sizes added to an empty store take keys 1, 2 and 3 in the order they are added.
    ASSERT_EQ(storedOrder(), QStringLiteral("!123"));
    // The address form keeps the layout of the size in its section, nested
    // keys included.
    reg.writeInt(QStringLiteral("SizeFree2"), QStringLiteral("A FutoMuki"), 2);
    reg.writeInt(QStringLiteral("SizeFree2\\Extra"), QStringLiteral("Value"), 5);

    // Row 1 holds key 2, so deleting it turns "!123" into "!13".
    select(1);
    dlg.deleteButton()->click();
    EXPECT_EQ(storedOrder(), QStringLiteral("!13"));
    EXPECT_FALSE(reg.hasKey(QStringLiteral("SizeFree2")));
    EXPECT_FALSE(reg.hasKey(QStringLiteral("SizeFree2\\Extra")));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));

    // Key 2 is free again, so D takes it and the order becomes "!132"; as the last row, D is
    // selected at index 2.
    add(QStringLiteral("D"), 130, 240);
    EXPECT_EQ(storedOrder(), QStringLiteral("!132"));
    EXPECT_EQ(names(),
              (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("D")}));
    EXPECT_EQ(dlg.m_nSelected, 2);
    EXPECT_EQ(reg.readString(QStringLiteral("SizeFree2"), QStringLiteral("SizeName")),
              QStringLiteral("D"));
    // The reused section holds only the three values an add writes, with no layout value and no
    // subkey left from B.
    EXPECT_FALSE(reg.hasValue(QStringLiteral("SizeFree2"), QStringLiteral("A FutoMuki")));
    EXPECT_EQ(reg.valueNames(QStringLiteral("SizeFree2")).size(), 3);
    EXPECT_TRUE(reg.subKeys(QStringLiteral("SizeFree2")).isEmpty());
    // The other sizes keep theirs.
    EXPECT_EQ(reg.readInt(QStringLiteral("SizeFree3"), QStringLiteral("FutoHaba"), -1), 110);
}

// Adding key 1 first clears whatever SizeFree1 already held, then writes the new name and sizes.
TEST_F(FreeSizeTest, NewSizeDropsWhatALeftoverSectionHeld)
{
    // A section without a place in the order (left by an older version or a
    // repaired order text) must not lend its layout to the next size.
    reg.writeString(QStringLiteral("SizeFree1"), QStringLiteral("SizeName"), QStringLiteral("old"));
    reg.writeInt(QStringLiteral("SizeFree1"), QStringLiteral("A FutoMuki"), 1);
    open();
    add(QStringLiteral("new"), 120, 235);
    EXPECT_FALSE(reg.hasValue(QStringLiteral("SizeFree1"), QStringLiteral("A FutoMuki")));
    EXPECT_EQ(reg.readString(QStringLiteral("SizeFree1"), QStringLiteral("SizeName")),
              QStringLiteral("new"));
}

// The order "!312" fixes the row order as C, A, B, whatever the section numbers are.
TEST_F(FreeSizeTest, DeleteSelectsTheNeighbourAndReadsItsSize)
{
    reg.writeString(kCommon, kOrder, QStringLiteral("!312"));
    reg.writeString(QStringLiteral("SizeFree3"), QStringLiteral("SizeName"), QStringLiteral("C"));
    reg.writeInt(QStringLiteral("SizeFree3"), QStringLiteral("FutoHaba"), 110);
    reg.writeInt(QStringLiteral("SizeFree3"), QStringLiteral("FutoNagasa"), 220);
    reg.writeString(QStringLiteral("SizeFree1"), QStringLiteral("SizeName"), QStringLiteral("A"));
    reg.writeString(QStringLiteral("SizeFree2"), QStringLiteral("SizeName"), QStringLiteral("B"));
    open();
    ASSERT_EQ(names(),
              (QStringList{QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("B")}));

    // Selecting an entry without stored sizes shows the lower bounds.
    select(1);
    EXPECT_EQ(dlg.habaEdit()->text(), QStringLiteral("90"));
    EXPECT_EQ(dlg.nagasaEdit()->text(), QStringLiteral("140"));
    EXPECT_EQ(dlg.nameEdit()->text(), QStringLiteral("A"));

    // The last entry: the one before it is selected; its missing sizes read
    // as 105 x 235 after a deletion.
    select(2);
    dlg.deleteButton()->click();
    EXPECT_EQ(dlg.m_nSelected, 1);
    EXPECT_EQ(dlg.nameList()->currentRow(), 1);
    EXPECT_EQ(dlg.nameEdit()->text(), QStringLiteral("A"));
    EXPECT_EQ(dlg.habaEdit()->text(), QStringLiteral("105"));
    EXPECT_EQ(dlg.nagasaEdit()->text(), QStringLiteral("235"));

    // The first entry: the one that moves up is selected.
    select(0);
    dlg.deleteButton()->click();
    EXPECT_EQ(dlg.m_nSelected, 0);
    EXPECT_EQ(names(), QStringList{QStringLiteral("A")});
    EXPECT_EQ(storedOrder(), QStringLiteral("!1"));
    // With one size left and room below the limit, Add stays enabled, and the selection keeps
    // Delete enabled.
    EXPECT_TRUE(dlg.addButton()->isEnabled());
    EXPECT_TRUE(dlg.deleteButton()->isEnabled());
}

// Removing the last size stores the order "!" rather than removing the value, and selection
// returns to -1.
TEST_F(FreeSizeTest, DeletingTheOnlySizeEmptiesTheList)
{
    for (int kind : {0, 1}) {
        platform::Registry store{QString()};
        DlgFutoSizeFree d;
        d.setRegistry(&store);
        d.m_nSizeKind = kind;
        d.open();
        d.nameEdit()->setText(QStringLiteral("only"));
        d.habaEdit()->setText(QStringLiteral("150"));
        d.nagasaEdit()->setText(QStringLiteral("250"));
        d.addButton()->click();
        d.deleteButton()->click();

        EXPECT_EQ(d.nameList()->count(), 0);
        EXPECT_EQ(d.m_nSelected, -1);
        EXPECT_EQ(d.m_strFreeSizeOrder, QStringLiteral("!"));
        EXPECT_EQ(store.readString(orderSection(kind), kOrder), QStringLiteral("!"));
        EXPECT_FALSE(d.updateButton()->isEnabled());
        EXPECT_FALSE(d.deleteButton()->isEnabled());
        EXPECT_TRUE(d.addButton()->isEnabled());
        // After the last size is deleted, the edits reset per kind: kind 0 to 105 x 235 and kind 1
        // to its lower bounds of 40 x 70.
        EXPECT_EQ(d.habaEdit()->text(), kind == 0 ? QStringLiteral("105") : QStringLiteral("40"));
        EXPECT_EQ(d.nagasaEdit()->text(), kind == 0 ? QStringLiteral("235") : QStringLiteral("70"));
        EXPECT_TRUE(d.nameEdit()->text().isEmpty());
    }
}

// Shift with an arrow swaps the selected row with its neighbour in both the list and the stored
// order, and the selection follows it: row 1 with Up turns "!123" into "!213" and selects row 0.
TEST_F(FreeSizeTest, ShiftArrowsMoveTheSelectedEntryFromAnyControl)
{
    struct Case {
        int selected;
        int arrow;
        const char* order;
        int newSelected;
    } cases[] = {
        {1, Qt::Key_Up, "!213", 0},   {1, Qt::Key_Down, "!132", 2}, {0, Qt::Key_Up, "!123", 0},
        {2, Qt::Key_Down, "!123", 2}, {-1, Qt::Key_Up, "!123", -1}, {-1, Qt::Key_Down, "!123", -1},
    };
    const QStringList abc = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    for (const Case& c : cases) {
        // Each case runs once with each of three target widgets, so the move must work whichever
        // control has the keys.
        for (QWidget* target :
             {static_cast<QWidget*>(dlg.habaEdit()), static_cast<QWidget*>(dlg.nameList()),
              static_cast<QWidget*>(dlg.nameEdit())}) {
            // Clearing the whole tree and writing three named sizes gives every run the same
            // start, "!123" with rows A, B, C.
            reg.deleteKeyTree(QString());
            reg.writeString(kCommon, kOrder, QStringLiteral("!123"));
            for (int i = 0; i < 3; ++i)
                reg.writeString(QStringLiteral("SizeFree%1").arg(i + 1), QStringLiteral("SizeName"),
                                abc.at(i));
            open();
            if (c.selected >= 0)
                select(c.selected);
            shiftArrow(target, c.arrow);

            const auto where = ::testing::Message() << c.selected << " " << c.arrow << " on "
                                                    << target->metaObject()->className();
            const QString order = QString::fromLatin1(c.order);
            EXPECT_EQ(storedOrder(), order) << where;
            EXPECT_EQ(dlg.m_strFreeSizeOrder, order) << where;
            // With nothing selected the arrow reaches the control; a list
            // may then select an entry of its own accord, but nothing moves.
            if (c.selected >= 0 || target != dlg.nameList()) {
                EXPECT_EQ(dlg.m_nSelected, c.newSelected) << where;
                EXPECT_EQ(dlg.nameList()->currentRow(), c.newSelected) << where;
            }
            QStringList expected;
            // The expected rows come from the order digits, with digit d naming abc[d - 1]; for
            // example "!213" gives B, A, C.
            for (int i = 1; i < order.size(); ++i)
                expected.append(abc.at(order.at(i).digitValue() - 1));
            EXPECT_EQ(names(), expected) << where;
            dlg.reject();
        }
    }
}

// A plain arrow with no Shift held leaves the order alone; m_bShiftDown follows Shift, becoming 1
// on press and 0 on release.
TEST_F(FreeSizeTest, ArrowsWithoutShiftDoNotMove)
{
    reg.writeString(kCommon, kOrder, QStringLiteral("!12"));
    open();
    select(1);
    key(dlg.habaEdit(), QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    EXPECT_EQ(storedOrder(), QStringLiteral("!12"));
    EXPECT_EQ(dlg.m_bShiftDown, 0);
    key(dlg.habaEdit(), QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(dlg.m_bShiftDown, 1);
    key(dlg.habaEdit(), QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    EXPECT_EQ(dlg.m_bShiftDown, 0);
    // After Shift is released, Up again must not move the entry.
    key(dlg.habaEdit(), QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    EXPECT_EQ(storedOrder(), QStringLiteral("!12"));
}

// In the name edit, Down walks the list even with nothing selected, and filling the fields from
// each row leaves the stored order as it was.
TEST_F(FreeSizeTest, ArrowsInTheNameFieldWalkTheList)
{
    reg.writeString(kCommon, kOrder, QStringLiteral("!21"));
    reg.writeString(QStringLiteral("SizeFree2"), QStringLiteral("SizeName"), QStringLiteral("B"));
    reg.writeInt(QStringLiteral("SizeFree2"), QStringLiteral("FutoHaba"), 111);
    reg.writeString(QStringLiteral("SizeFree1"), QStringLiteral("SizeName"), QStringLiteral("A"));
    open();
    // The first Down selects row 0, which is key 2 (B) under the order "!21", so its stored width
    // 111 fills the width edit.
    key(dlg.nameEdit(), QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    EXPECT_EQ(dlg.m_nSelected, 0);
    EXPECT_EQ(dlg.nameEdit()->text(), QStringLiteral("B"));
    EXPECT_EQ(dlg.habaEdit()->text(), QStringLiteral("111"));
    EXPECT_TRUE(dlg.deleteButton()->isEnabled());
    // Two more Downs stop at the last row, index 1, and do not wrap around.
    key(dlg.nameEdit(), QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    key(dlg.nameEdit(), QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    EXPECT_EQ(dlg.m_nSelected, 1);
    EXPECT_EQ(dlg.nameEdit()->text(), QStringLiteral("A"));
    EXPECT_EQ(storedOrder(), QStringLiteral("!21"));
}

// Add is disabled once eight sizes are stored, and stays disabled when the dialog is reopened on
// the same store.
TEST_F(FreeSizeTest, EightSizesAtMost)
{
    open();
    for (int i = 1; i <= 8; ++i) {
        EXPECT_TRUE(dlg.addButton()->isEnabled()) << i;
        add(QStringLiteral("S%1").arg(i), 100 + i, 200 + i);
    }
    EXPECT_FALSE(dlg.addButton()->isEnabled());
    EXPECT_EQ(storedOrder(), QStringLiteral("!12345678"));
    dlg.reject();

    open();
    EXPECT_FALSE(dlg.addButton()->isEnabled());
    EXPECT_EQ(dlg.nameList()->count(), 8);
    // Row 4 holds key 5, so deleting it frees one place; the next add takes key 5 again and
    // appends it, giving "!12346785".
    select(4);
    dlg.deleteButton()->click();
    EXPECT_TRUE(dlg.addButton()->isEnabled());
    add(QStringLiteral("again"), 120, 235);
    EXPECT_EQ(storedOrder(), QStringLiteral("!12346785"));
    EXPECT_FALSE(dlg.addButton()->isEnabled());
}

// Update rewrites the selected size's section in place and keeps its key, its row and the
// selection.
TEST_F(FreeSizeTest, UpdateRewritesOnlyTheSelectedSection)
{
    open();
    add(QStringLiteral("A"), 120, 235);
    add(QStringLiteral("B"), 100, 200);
    select(0);
    type(QStringLiteral("A2"), 130, 250);
    dlg.updateButton()->click();

    EXPECT_EQ(names(), (QStringList{QStringLiteral("A2"), QStringLiteral("B")}));
    EXPECT_EQ(dlg.m_nSelected, 0);
    EXPECT_EQ(storedOrder(), QStringLiteral("!12"));
    EXPECT_EQ(reg.readString(QStringLiteral("SizeFree1"), QStringLiteral("SizeName")),
              QStringLiteral("A2"));
    EXPECT_EQ(reg.readInt(QStringLiteral("SizeFree1"), QStringLiteral("FutoHaba"), -1), 130);
    EXPECT_EQ(reg.readInt(QStringLiteral("SizeFree1"), QStringLiteral("FutoNagasa"), -1), 250);
    EXPECT_EQ(reg.readString(QStringLiteral("SizeFree2"), QStringLiteral("SizeName")),
              QStringLiteral("B"));
    EXPECT_EQ(reg.readInt(QStringLiteral("SizeFree2"), QStringLiteral("FutoHaba"), -1), 100);

    // Out of range or with an empty name: nothing changes.
    type(QStringLiteral("A3"), 80, 250);
    dlg.updateButton()->click();
    EXPECT_EQ(boxes.count(), 1);
    // An empty name is refused with no box, so the count stays at 1.
    type(QString(), 140, 250);
    dlg.updateButton()->click();
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(names().first(), QStringLiteral("A2"));
    EXPECT_EQ(reg.readInt(QStringLiteral("SizeFree1"), QStringLiteral("FutoHaba"), -1), 130);
}

// Names need not be unique; each add makes a new key.
TEST_F(FreeSizeTest, SameNameTwiceMakesTwoSizes)
{
    open();
    add(QStringLiteral("A"), 120, 235);
    add(QStringLiteral("A"), 120, 235);
    EXPECT_EQ(storedOrder(), QStringLiteral("!12"));
    EXPECT_EQ(dlg.nameList()->count(), 2);
}

// The test expects open() to keep only the leading "!" and the single key 2 from this damaged
// order, and to store that repaired text straight away.
TEST_F(FreeSizeTest, DamagedOrderIsShownAndStoredRepaired)
{
    reg.writeString(kCommon, kOrder, QStringLiteral("!2x29!0"));
    reg.writeString(QStringLiteral("SizeFree2"), QStringLiteral("SizeName"), QStringLiteral("B"));
    open();
    EXPECT_EQ(names(), QStringList{QStringLiteral("B")});
    EXPECT_EQ(dlg.m_strFreeSizeOrder, QStringLiteral("!2"));
    EXPECT_EQ(storedOrder(), QStringLiteral("!2"));

    // The repaired order leaves key 1 free, so the next add takes it and appends it: "!21".
    add(QStringLiteral("A"), 120, 235);
    EXPECT_EQ(storedOrder(), QStringLiteral("!21"));
}

} // namespace
} // namespace morvik
