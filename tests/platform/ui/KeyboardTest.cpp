#include "platform/ui/AcceleratorTable.h"
#include "platform/ui/AltKeyText.h"
#include "platform/ui/CommandRouter.h"
#include "platform/ui/CommandTarget.h"
#include "platform/ui/KeyboardDispatcher.h"
#include "platform/ui/Ribbon.h"
#include "tests/support/WindowKeys.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace platform;

namespace {

// A view that swallows Enter and F9 the way the address form does, and
// records the keys it saw.
struct KeyView : CommandTarget {
    bool preTranslateKeyEvent(QKeyEvent* e) override
    {
        seen.push_back((e->type() == QEvent::KeyPress ? 1 : -1) * e->key());
        return e->key() == Qt::Key_Return || e->key() == Qt::Key_F9;
    }
    std::vector<int> seen;
};

AcceleratorTable sampleTable()
{
    return AcceleratorTable{
        {QKeySequence(Qt::CTRL | Qt::Key_N), 3262},
        {QKeySequence(Qt::CTRL | Qt::Key_Y), 3541},
        {QKeySequence(Qt::Key_F7), 3225},
        {QKeySequence(Qt::Key_F9), 9999},  // shadowed by the view
        {QKeySequence(Qt::CTRL | Qt::Key_U), 3234},
    };
}

} // namespace

TEST(AcceleratorTable, LooksUpSingleChords)
{
    const AcceleratorTable t = sampleTable();
    EXPECT_EQ(t.commandFor(QKeyCombination(Qt::ControlModifier, Qt::Key_N)), 3262);
    EXPECT_EQ(t.commandFor(QKeyCombination(Qt::Key_F7)), 3225);
    EXPECT_EQ(t.commandFor(QKeyCombination(Qt::ShiftModifier, Qt::Key_F7)), 0);
    EXPECT_EQ(t.commandFor(QKeyCombination(Qt::Key_N)), 0);
    const QKeyEvent keypad(QEvent::KeyPress, Qt::Key_N, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(t.commandFor(keypad), 3262);
    const QKeyEvent ctrlAlone(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(t.commandFor(ctrlAlone), 0);
}

class KeyboardDispatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(300, 200);
        auto* layout = new QVBoxLayout(&window);
        ribbon = new Ribbon(&window);
        edit = new QLineEdit(&window);
        layout->addWidget(ribbon);
        layout->addWidget(edit);
        for (int id : {3262, 3541, 3225, 9999})
            frame.commandMap().on(id, [this, id] { ran.push_back(id); });
        // 3234 is handled but shows disabled (copy mode).
        frame.commandMap().on(3234, [this] { ran.push_back(3234); });
        frame.commandMap().onUpdate(3234, [](CommandUi& ui) { ui.enable(false); });
        router.setActiveView(&view);
        router.setFrame(&frame);
        keys = std::make_unique<KeyboardDispatcher>(&window, &router);
        keys->setAccelerators(sampleTable());
        keys->setRibbon(ribbon);
        ribbon->setCommandRouter(&router);
    }

    QWidget window;
    Ribbon* ribbon = nullptr;
    QLineEdit* edit = nullptr;
    KeyView view;
    CommandTarget frame;
    CommandRouter router;
    std::unique_ptr<KeyboardDispatcher> keys;
    std::vector<int> ran;
};

TEST_F(KeyboardDispatch, ViewFirstThenAcceleratorsThroughTheRouter)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        bool consumed;
        std::vector<int> ran;
    };
    const std::vector<Case> cases = {
        {Qt::Key_N, Qt::ControlModifier, true, {3262}},
        {Qt::Key_F7, Qt::NoModifier, true, {3225}},
        {Qt::Key_F9, Qt::NoModifier, true, {}},         // the view took it first
        {Qt::Key_Return, Qt::NoModifier, true, {}},     // swallowed by the view
        {Qt::Key_U, Qt::ControlModifier, true, {}},     // disabled: dropped
        {Qt::Key_A, Qt::NoModifier, false, {}},         // plain typing goes on
    };
    for (const Case& c : cases) {
        ran.clear();
        QKeyEvent press(QEvent::KeyPress, c.key, c.mods);
        EXPECT_EQ(keys->dispatchKey(&press), c.consumed) << c.key;
        EXPECT_EQ(ran, c.ran) << c.key;
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    keys->dispatchKey(&release);
    EXPECT_EQ(view.seen.back(), -Qt::Key_Shift) << "the view sees key ups";
}

TEST_F(KeyboardDispatch, RealKeysToAFocusedEditReachTheAcceleratorsFirst)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    ASSERT_TRUE(edit->hasFocus());
    QTest::keyClicks(edit, QStringLiteral("ab"));
    EXPECT_EQ(edit->text(), QStringLiteral("ab"));
    // Ctrl+Y would be the edit's redo; the accelerator wins.
    QTest::keyClick(edit, Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_F7);
    EXPECT_EQ(ran, (std::vector<int>{3541, 3225}));
    EXPECT_EQ(edit->text(), QStringLiteral("ab"));
    // One look per key, although the event travels up to the window.
    const auto f7 = std::count(view.seen.begin(), view.seen.end(), static_cast<int>(Qt::Key_F7));
    EXPECT_EQ(f7, 1);
}

TEST_F(KeyboardDispatch, AltAloneTogglesKeyTipsAndTypedTipsRunCommands)
{
    ribbon->model().setApplicationButton(QPixmap(), QStringLiteral("f"), QStringLiteral("ファイル"));
    RibbonElement* home = ribbon->model().addCategory(RibbonElement::category(QStringLiteral("ホーム(&H)")));
    RibbonElement* panel = home->addSubItem(RibbonElement::panel(QStringLiteral("印刷対象切替")));
    panel->addSubItem(RibbonElement::button(3225, QStringLiteral("宛名\nF7")));
    panel->addSubItem(RibbonElement::button(3262, QStringLiteral("新規\nN")));

    QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    keys->dispatchKey(&altDown);
    keys->dispatchKey(&altUp);
    ASSERT_TRUE(ribbon->keyTipsShown());

    for (const char* t : {"h", "f", "7"}) {
        QKeyEvent k(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromLatin1(t));
        EXPECT_TRUE(keys->dispatchKey(&k));
    }
    EXPECT_EQ(ran, std::vector<int>{3225});
    EXPECT_FALSE(ribbon->keyTipsShown());

    // Alt used as a modifier does not show the tips.
    QKeyEvent ctrlAlt(QEvent::KeyPress, Qt::Key_X, Qt::AltModifier);
    keys->dispatchKey(&altDown);
    keys->dispatchKey(&ctrlAlt);
    keys->dispatchKey(&altUp);
    EXPECT_FALSE(ribbon->keyTipsShown());

    // Esc from the top level hides them.
    keys->dispatchKey(&altDown);
    keys->dispatchKey(&altUp);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    keys->dispatchKey(&esc);
    EXPECT_FALSE(ribbon->keyTipsShown());
}

// Alt with a control's mnemonic moves the focus to that control and leaves
// the key tips hidden: the mnemonic is taken as a shortcut before any key
// press reaches a widget, and the typing that follows goes into the control,
// not to the ribbon (where "1" would run the first quick-access command).
TEST_F(KeyboardDispatch, AMnemonicWithAltShowsNoKeyTips)
{
    ribbon->model().setApplicationButton(QPixmap(), QStringLiteral("f"), QStringLiteral("ファイル"));
    ribbon->model().addCategory(RibbonElement::category(QStringLiteral("ホーム(&H)")));
    auto* amount = new QLineEdit(&window);
    auto* label = new QLabel(QStringLiteral("金額(&Q)"), &window);
    label->setBuddy(amount);
    window.layout()->addWidget(label);
    window.layout()->addWidget(amount);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();

    // Through the window, as the window system delivers keys: each goes to
    // the widget that has the focus at the time.
    QWindow* input = window.windowHandle();
    QTest::keyClick(input, Qt::Key_Q, Qt::AltModifier);
    ASSERT_TRUE(amount->hasFocus());
    EXPECT_FALSE(ribbon->keyTipsShown());
    for (Qt::Key digit : {Qt::Key_5, Qt::Key_0, Qt::Key_0})
        QTest::keyClick(input, digit);
    EXPECT_EQ(amount->text(), QStringLiteral("500"));

    // Alt alone still shows them.
    QTest::keyClick(input, Qt::Key_Alt);
    EXPECT_TRUE(ribbon->keyTipsShown());
}

// A key with Alt reaches no control, but the window's key path sees it: the
// view's own keys and the accelerators, here one with Alt, whichever of the
// two application filters came first.
TEST_F(KeyboardDispatch, AKeyWithAltGoesToTheKeyPathAndToNoControl)
{
    AltKeyText::watch();  // after the dispatcher: it sees each key first
    AcceleratorTable table = sampleTable();
    table.add(QKeySequence(Qt::ALT | Qt::Key_X), 3262);
    keys->setAccelerators(table);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("ab"));

    QWindow* input = window.windowHandle();
    morvik::test::pressKey(input, Qt::Key_X, Qt::AltModifier, QStringLiteral("x"));
    morvik::test::pressKey(input, Qt::Key_Backspace, Qt::AltModifier, QStringLiteral("\b"));
    EXPECT_EQ(ran, std::vector<int>{3262});
    EXPECT_NE(std::find(view.seen.begin(), view.seen.end(), int(Qt::Key_Backspace)), view.seen.end());
    EXPECT_EQ(edit->text(), QStringLiteral("ab"));
}
