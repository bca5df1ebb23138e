// The keyboard in the main frame with each form, as the program starts it:
// the focus on the form's first control from the start and after every
// switch of forms, a Tab cycle through the form's own controls, each brought
// into sight, whichever ribbon tab shows, a click on the ribbon leaving the
// focus where it was, the keys a one-line field leaves alone moving nothing,
// Alt with a mnemonic while the ribbon's key tips show, and a new preview
// leaving the keyboard with the form. Keys go in as the window system sends them, each
// offered as a shortcut first, with what they start run before the next.
// ctest runs these at 96 dpi, at a device pixel ratio of 2 and on a
// 1920 x 1080 screen at a ratio of 2, where the form scrolls inside the frame.

#include "ModalWatch.h"
#include "StartedProgram.h"
#include "app/AddressFormIds.h"
#include "app/MorvikView1.h"
#include "platform/ui/Ribbon.h"
#include "tests/support/WindowKeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;
namespace ids = AddressFormIds;

// Each form with its first control and a one-line field in it.
struct FormKeys {
    int form;
    int firstControl;
    int field;
};
const FormKeys kForms[] = {
    {1, 51111, 21241},  // 宛先(&A); 住所
    {2, 16232, 21353},  // サイズ; 幅
    {3, 53332, 21277},  // そのまま; 口座番号(&G)
};

using test::ModalWatch;
using test::StartedProgram;

// The program started with each form in turn.
class FormKeysInTheFrame : public ::testing::TestWithParam<FormKeys> {
protected:
    void SetUp() override
    {
        program = std::make_unique<StartedProgram>(GetParam().form);
        ASSERT_TRUE(program->cameUp());
        first = program->view().control(GetParam().firstControl);
        ASSERT_NE(first, nullptr);
    }
    std::unique_ptr<StartedProgram> program;
    QWidget* first = nullptr;
};

TEST_P(FormKeysInTheFrame, TheFocusIsOnTheFormsFirstControlFromTheStart)
{
    EXPECT_EQ(QApplication::focusWidget(), first)
        << "the focus is on " << program->nameOf(QApplication::focusWidget()).toStdString();
}

// Tab after Tab from the first control comes back to it, stopping only at
// the form's controls, each in sight when it has the focus; Shift+Tab the
// same way round the other way. The ribbon is no stop, whichever of its tabs
// shows (設定 holds check boxes, ホーム buttons).
TEST_P(FormKeysInTheFrame, ATabCycleStopsOnlyAtTheFormsControlsEachInSight)
{
    platform::Ribbon* ribbon = program->frame->findChild<platform::Ribbon*>();
    ASSERT_NE(ribbon, nullptr);
    for (int tab = 0; tab < ribbon->model().categoryCount(); ++tab) {
        ribbon->setActiveCategory(tab);
        QApplication::processEvents();
        const QString shown = ribbon->model().category(tab)->displayText();
        for (const auto& [key, modifiers] : {std::pair{Qt::Key_Tab, Qt::NoModifier},
                                             std::pair{Qt::Key_Backtab, Qt::ShiftModifier}}) {
            const QString way = (key == Qt::Key_Tab ? u"Tab"_s : u"Shift+Tab"_s) + u" under "_s + shown;
            first->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            QStringList faults;
            for (int stop = 1; stop <= 200; ++stop) {
                program->type(key, modifiers);
                QWidget* now = program->focus();
                if (now == first || !now)
                    break;
                if (!program->view().isAncestorOf(now))
                    faults << u"%1 stop %2 outside the form: %3"_s.arg(way).arg(stop).arg(program->nameOf(now));
                else if (!program->inSight(*now))
                    faults << u"%1 stop %2 out of sight: %3"_s.arg(way).arg(stop).arg(program->nameOf(now));
            }
            EXPECT_EQ(program->focus(), first) << way.toStdString() << ": the cycle does not come back";
            EXPECT_TRUE(faults.isEmpty()) << faults.join(u"\n"_s).toStdString();
        }
    }
}

// The program's start shows the preview beside the form without taking
// the keyboard from it, and a step that makes the preview again does the
// same: the frame stays the active window with the focus where it was.
TEST_P(FormKeysInTheFrame, APreviewShownLeavesTheKeyboardWithTheForm)
{
    const auto previews = [this] { return program->frame->findChildren<CDlgPreview*>(); };
    const auto check = [&](const std::string& when, QWidget* focused) {
        EXPECT_EQ(QApplication::activeWindow(), program->frame.get()) << when;
        EXPECT_EQ(program->focus(), focused)
            << when << ": the focus is on " << program->nameOf(program->focus()).toStdString();
        for (const CDlgPreview* preview : previews()) {
            // What the window manager is asked: a preview that comes up is
            // not given the focus (it would be, after the frame asked for it
            // back, when the window is mapped).
            EXPECT_TRUE(preview->testAttribute(Qt::WA_ShowWithoutActivating)) << when;
        }
    };
    ASSERT_FALSE(previews().isEmpty());
    EXPECT_TRUE(previews().first()->isVisible());
    check("at the start", first);

    // The size lists of the address and noshi forms make the preview anew.
    const int sizeList = GetParam().form == 1 ? ids::SizeList : GetParam().form == 2 ? 16232 : 0;
    if (!sizeList)
        return;
    auto* sizes = program->view().controlAs<QComboBox>(sizeList);
    ASSERT_NE(sizes, nullptr);
    sizes->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const QPointer<CDlgPreview> before = previews().first();
    const int index = sizes->currentIndex();
    program->type(Qt::Key_Down);
    ASSERT_NE(sizes->currentIndex(), index);
    ASSERT_TRUE(QTest::qWaitFor([&before] { return !before; }, test::kPatienceMs)) << "no new preview was made";
    ASSERT_FALSE(previews().isEmpty());
    EXPECT_TRUE(previews().first()->isVisible());
    check("after a new size", sizes);
}

// Alt tapped shows the key tips; Alt with a field's mnemonic then ends them
// and moves to the field, and what is typed next goes into it (with the tips
// left up, "1" opened 新規作成's file dialog).
TEST_P(FormKeysInTheFrame, AltWithAMnemonicWhileTheKeyTipsShowTypesIntoTheField)
{
    struct Mnemonic {
        Qt::Key key;
        int field;
        std::vector<Qt::Key> digits;
        QString typed;
    };
    const std::map<int, Mnemonic> mnemonics = {
        {1, {Qt::Key_G, ids::Flap, {Qt::Key_1, Qt::Key_5}, u"15"_s}},                        // 蓋のりしろ寸法(&G)
        {3, {Qt::Key_Q, 21275, {Qt::Key_1, Qt::Key_5, Qt::Key_0, Qt::Key_0}, u"1500"_s}},  // 金額(&Q)
    };
    const auto it = mnemonics.find(GetParam().form);
    if (it == mnemonics.end())
        GTEST_SKIP() << "the form has no field with a mnemonic";
    auto* field = program->view().controlAs<QLineEdit>(it->second.field);
    ASSERT_NE(field, nullptr);
    platform::Ribbon* ribbon = program->frame->findChild<platform::Ribbon*>();
    ASSERT_NE(ribbon, nullptr);

    ModalWatch dialogs;
    program->type(Qt::Key_Alt);
    ASSERT_TRUE(ribbon->keyTipsShown());
    program->type(it->second.key, Qt::AltModifier);
    EXPECT_FALSE(ribbon->keyTipsShown());
    EXPECT_EQ(program->focus(), field) << "the focus is on " << program->nameOf(program->focus()).toStdString();
    field->selectAll();
    program->typeAll(it->second.digits);
    EXPECT_EQ(field->text(), it->second.typed);
    EXPECT_TRUE(dialogs.titles.isEmpty()) << dialogs.titles.join(u", "_s).toStdString();
    EXPECT_FALSE(ribbon->keyTipsShown());

    // Alt tapped twice shows the tips and takes them down again.
    program->type(Qt::Key_Alt);
    EXPECT_TRUE(ribbon->keyTipsShown());
    program->type(Qt::Key_Alt);
    EXPECT_FALSE(ribbon->keyTipsShown());
}

// The forms' own function keys act on their own: F1 in every form, F9 and
// Shift+F11 in the address form. With Alt held they go on to the
// accelerators, which have none of them: no help, no copy mode taken, the
// postcode table as it was. The same keys without Alt then act, and so they
// do with AltGr, which X sends as the group switch, with Alt or without it.
TEST_P(FormKeysInTheFrame, TheFormsFunctionKeysWithAltDoNothing)
{
    QWindow* window = program->frame->windowHandle();
    const auto* address = dynamic_cast<const CMorvikView1*>(&program->view());
    const auto zipFile = [this] { return program->store.readInt(u"Common"_s, u"Zip File"_s, 0); };
    const int table = zipFile();

    test::pressKey(window, Qt::Key_F1, Qt::AltModifier, {});
    if (address) {
        test::pressKey(window, Qt::Key_F9, Qt::AltModifier, {});
        test::pressKey(window, Qt::Key_F11, Qt::ShiftModifier | Qt::AltModifier, {});
    }
    EXPECT_TRUE(program->boxes.texts().isEmpty()) << program->boxes.texts().join(u", "_s).toStdString();
    if (address) {
        EXPECT_EQ(address->FormState.CopyMode, 0);
        EXPECT_TRUE(program->boxes.beeps().empty());
        EXPECT_EQ(zipFile(), table);
    }

    const std::pair<Qt::KeyboardModifiers, const char*> helds[] = {
        {Qt::NoModifier, "without Alt"},
        {Qt::GroupSwitchModifier, "with AltGr"},
        {Qt::AltModifier | Qt::GroupSwitchModifier, "with AltGr and Alt"},
    };
    int helps = 0;
    int copyMode = 0;
    int zipTable = table;
    for (const auto& [held, what] : helds) {
        SCOPED_TRACE(what);
        test::pressKey(window, Qt::Key_F1, held, {});
        EXPECT_EQ(program->boxes.count(), ++helps) << "F1 brings up the help's message";
        if (address) {
            // F9 takes the copy mode on, and the next F9 off.
            test::pressKey(window, Qt::Key_F9, held, {});
            EXPECT_EQ(address->FormState.CopyMode, copyMode = 1 - copyMode);
            test::pressKey(window, Qt::Key_F11, Qt::ShiftModifier | held, {});
            EXPECT_EQ(zipFile(), zipTable = 1 - zipTable);
        }
    }
}

// PageDown and Down in a one-line field do nothing: the form stays where it
// is scrolled and the field keeps the focus, in sight.
TEST_P(FormKeysInTheFrame, KeysAOneLineFieldLeavesAloneMoveNothing)
{
    QWidget* field = program->view().control(GetParam().field);
    ASSERT_NE(field, nullptr);
    field->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const QPoint scrolled = program->scrolled();
    for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_Down, Qt::Key_PageDown}) {
        const std::string what = QKeySequence(key).toString().toStdString();
        QTest::keyClick(field, key);
        EXPECT_EQ(program->scrolled(), scrolled) << what;
        EXPECT_EQ(QApplication::focusWidget(), field) << what;
        EXPECT_TRUE(program->inSight(*field)) << what;
    }
}

// Where the form is larger than the frame, the wheel still scrolls it.
TEST_P(FormKeysInTheFrame, TheWheelScrollsAFormLargerThanTheFrame)
{
    QScrollBar* bar = program->scrollArea().verticalScrollBar();
    if (bar->maximum() == 0)
        GTEST_SKIP() << "the whole form is in sight";
    bar->setValue(0);
    QWidget* viewport = program->scrollArea().viewport();
    const QPointF at = viewport->rect().center();
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    EXPECT_GT(bar->value(), 0);
}

// Switching forms by the key tips (Alt, H, then the form's tip) leaves the
// focus on the new form's first control, each way between the three forms,
// as a click on the ribbon and the program's start do.
TEST(FormKeysInTheFrameSwitch, EachSwitchByTheKeyTipsStartsOnTheNewFormsFirstControl)
{
    StartedProgram program(3);
    ASSERT_TRUE(program.cameUp());
    struct Switch {
        int to;
        std::vector<Qt::Key> tip;
    };
    const Switch path[] = {
        {2, {Qt::Key_K}}, {3, {Qt::Key_L}}, {1, {Qt::Key_F, Qt::Key_7}},
        {2, {Qt::Key_K}}, {1, {Qt::Key_F, Qt::Key_7}}, {3, {Qt::Key_L}},
    };
    for (const Switch& step : path) {
        const int from = program.frame->FormNumber;
        const std::string what = "from form " + std::to_string(from) + " to form " + std::to_string(step.to);
        program.typeAll({Qt::Key_Alt, Qt::Key_H});
        program.typeAll(step.tip);
        ASSERT_TRUE(program.showsForm(step.to)) << what;
        const FormKeys& keys = kForms[step.to - 1];
        QWidget* first = program.view().control(keys.firstControl);
        EXPECT_EQ(QApplication::activeWindow(), program.frame.get()) << what;
        EXPECT_EQ(program.focus(), first) << what << ": the focus is on " << program.nameOf(program.focus()).toStdString();
    }
}

// Where the form is larger than the frame, a form switched to starts at its
// top left, as at the program's start, however far the form before it was
// scrolled: its first control, which has the focus, is in sight, and a key
// typed next changes what the user sees.
TEST(FormKeysInTheFrameSwitch, EachSwitchStartsTheNewFormAtItsTopLeft)
{
    StartedProgram program(1);
    ASSERT_TRUE(program.cameUp());
    QScrollBar* down = program.scrollArea().verticalScrollBar();
    QScrollBar* across = program.scrollArea().horizontalScrollBar();
    if (down->maximum() == 0 && across->maximum() == 0)
        GTEST_SKIP() << "the whole form is in sight";
    struct Switch {
        int to;
        std::vector<Qt::Key> tip;
    };
    const Switch path[] = {
        {2, {Qt::Key_K}}, {1, {Qt::Key_F, Qt::Key_7}}, {3, {Qt::Key_L}},
        {2, {Qt::Key_K}}, {3, {Qt::Key_L}}, {1, {Qt::Key_F, Qt::Key_7}},
    };
    for (const Switch& step : path) {
        const std::string what =
            "from form " + std::to_string(program.frame->FormNumber) + " to form " + std::to_string(step.to);
        down->setValue(down->maximum());
        across->setValue(across->maximum());
        QApplication::processEvents();
        program.typeAll({Qt::Key_Alt, Qt::Key_H});
        program.typeAll(step.tip);
        ASSERT_TRUE(program.showsForm(step.to)) << what;
        EXPECT_EQ(program.scrolled(), QPoint(0, 0))
            << what << ": scrolled to " << program.scrolled().x() << ", " << program.scrolled().y();
        QWidget* first = program.view().control(kForms[step.to - 1].firstControl);
        ASSERT_NE(first, nullptr) << what;
        EXPECT_EQ(program.focus(), first) << what << ": the focus is on " << program.nameOf(program.focus()).toStdString();
        EXPECT_TRUE(program.inSight(*first)) << what;
    }
}

// A click on the ribbon, on a check box (１件印刷) or on a tab, does what
// it does and leaves the focus in the form where it was.
TEST(FormKeysInTheFrameRibbon, AClickOnTheRibbonLeavesTheFocusInTheForm)
{
    StartedProgram program(1, test::threeRecords);  // １件印刷 wants a book
    ASSERT_TRUE(program.cameUp());
    ASSERT_TRUE(test::showsFirstOfThreeRecords(program.view()));
    QWidget* field = program.view().control(ids::Flap);
    ASSERT_NE(field, nullptr);
    platform::Ribbon* ribbon = program.frame->findChild<platform::Ribbon*>();
    ASSERT_NE(ribbon, nullptr);
    QApplication::processEvents();  // the ribbon laid out at the frame's width
    const auto tab = [ribbon](const QString& caption) -> QWidget* {
        for (QToolButton* t : ribbon->findChildren<QToolButton*>(u"ribbonTab"_s))
            if (t->isVisible() && t->text().startsWith(caption))
                return t;
        return nullptr;
    };
    const auto clickOn = [&program, field](QWidget* control, const std::string& what) {
        ASSERT_NE(control, nullptr) << what;
        ASSERT_TRUE(control->isVisible()) << what;
        field->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::mouseClick(control, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(program.focus(), field)
            << "after a click on " << what << " the focus is on " << program.nameOf(program.focus()).toStdString();
    };

    auto* oneRecord = qobject_cast<QCheckBox*>(ribbon->widgetFor(3731));  // １件印刷
    ASSERT_NE(oneRecord, nullptr);
    const bool checked = oneRecord->isChecked();
    clickOn(oneRecord, "１件印刷");
    EXPECT_NE(oneRecord->isChecked(), checked) << "the click did not reach １件印刷";
    clickOn(tab(u"設定"_s), "the tab 設定");
    EXPECT_EQ(ribbon->activeCategory(), 1);
    clickOn(tab(u"ホーム"_s), "the tab ホーム");
    EXPECT_EQ(ribbon->activeCategory(), 0);
}

// A new preview made under a modal dialog (its 適用) leaves that dialog
// active; once the dialog closes, the frame has the keyboard again with the
// focus where it was, and Ctrl+G opens 行属性の設定 as it did before.
TEST(FormKeysInTheFramePreview, ANewPreviewUnderADialogGivesTheKeyboardBackWhenItCloses)
{
    StartedProgram program(1);
    ASSERT_TRUE(program.cameUp());
    QWidget* field = program.view().control(ids::Flap);
    ASSERT_NE(field, nullptr);
    field->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const QPointer<CDlgPreview> before = program.frame->findChild<CDlgPreview*>();
    ASSERT_TRUE(before);

    bool activeWhenApplied = false;
    ModalWatch dialogs([&](QDialog& dialog) {
        for (QPushButton* b : dialog.findChildren<QPushButton*>())
            if (b->text() == u"適用"_s)
                b->click();
        QApplication::processEvents();
        activeWhenApplied = QApplication::activeWindow() == &dialog;
        dialog.reject();
    });
    program.type(Qt::Key_G, Qt::ControlModifier);
    ASSERT_EQ(dialogs.titles.size(), 1);
    EXPECT_TRUE(dialogs.titles.first().startsWith(u"行属性の設定"_s)) << dialogs.titles.first().toStdString();
    EXPECT_FALSE(before) << "適用 made no new preview";
    EXPECT_TRUE(activeWhenApplied) << "the dialog stays the active window over the new preview";
    EXPECT_TRUE(QTest::qWaitFor([&program] { return QApplication::activeWindow() == program.frame.get(); },
                                test::kPatienceMs))
        << "the keyboard did not come back to the main window";
    EXPECT_EQ(program.focus(), field) << "the focus is on " << program.nameOf(program.focus()).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EachForm, FormKeysInTheFrame, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<FormKeys>& info) {
                             return "Form" + std::to_string(info.param.form);
                         });

} // namespace
} // namespace morvik
