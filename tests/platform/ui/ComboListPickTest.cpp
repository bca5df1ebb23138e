// A combo box with an edit placed on a template, keys sent as the window
// system sends them: a typed text that equals an entry is no choice however
// the typing ends (Tab, Shift+Tab, Return, a click elsewhere, the list opened
// and closed, another window coming to the front), Return adds no entry and
// nothing is completed; Up and Down on the closed box and a pick from the open
// list, by keys or by a click, are choices.

#include "platform/ui/TemplateControl.h"
#include "tests/support/WindowKeys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace {

using morvik::test::pressKey;
using namespace Qt::StringLiterals;

// A template with a field, the box (current entry Yamada) and a field after it.
struct Window {
    explicit Window(bool editableLate = false)
    {
        window.resize(300, 120);
        before = new QLineEdit(&window);
        before->setGeometry(10, 10, 120, 20);
        box = new QComboBox(&window);
        box->setGeometry(10, 40, 120, 20);
        platform::prepareTemplateControl(box);
        if (!editableLate)
            box->setEditable(true);
        box->addItems({u"Yamada"_s, u"Suzuki"_s, u"Sato"_s});
        after = new QLineEdit(&window);
        after->setGeometry(10, 70, 120, 20);
        window.show();
        window.activateWindow();
        if (editableLate)
            box->setEditable(true);  // after the window was first shown
    }
    bool cameUp()
    {
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        box->setFocus(Qt::TabFocusReason);
        box->lineEdit()->selectAll();
        return box->hasFocus();
    }
    QWindow* handle() { return window.windowHandle(); }
    void key(Qt::Key k, Qt::KeyboardModifiers m = {}, const QString& text = {}) { pressKey(handle(), k, m, text); }
    void type(const QString& text)
    {
        for (QChar c : text)
            key(Qt::Key(c.toUpper().unicode()), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
    }

    QWidget window;
    QLineEdit* before;
    QComboBox* box;
    QLineEdit* after;
};

struct Ending {
    const char* name;
    const char* typed;
    std::function<void(Window&)> end;
};

void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }

const Ending kEndings[] = {
    {"Tab", "Suzuki", [](Window& w) { w.key(Qt::Key_Tab, {}, u"\t"_s); }},
    {"ShiftTab", "Suzuki", [](Window& w) { w.key(Qt::Key_Backtab, Qt::ShiftModifier, u"\t"_s); }},
    {"Return", "Suzuki", [](Window& w) { w.key(Qt::Key_Return, {}, u"\r"_s); }},
    {"ReturnOnANewName", "Tanaka", [](Window& w) { w.key(Qt::Key_Return, {}, u"\r"_s); }},
    {"AClickElsewhere", "Suzuki", [](Window& w) { QTest::mouseClick(w.after, Qt::LeftButton); }},
    {"TheListOpenedAndClosed", "Sato",
     [](Window& w) {
         w.key(Qt::Key_Down, Qt::AltModifier);
         EXPECT_TRUE(w.box->view()->isVisible());
         w.key(Qt::Key_Escape, {}, u"\x1b"_s);
     }},
    {"AnotherWindowInFront", "Sato",
     [](Window&) {
         QWidget other;
         other.resize(100, 50);
         other.show();
         other.activateWindow();
         EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
     }},
};

class TypedComboText : public ::testing::TestWithParam<Ending> {};

TEST_P(TypedComboText, StaysTheBoxsTextAndIsNoChoice)
{
    for (const bool editableLate : {false, true}) {
        SCOPED_TRACE(editableLate ? "made editable after the window showed" : "editable from the start");
        Window w(editableLate);
        ASSERT_TRUE(w.cameUp());
        QSignalSpy chosen(w.box, &QComboBox::activated);
        QSignalSpy edited(w.box->lineEdit(), &QLineEdit::textEdited);
        const QString typed = QString::fromLatin1(GetParam().typed);
        w.type(typed);
        GetParam().end(w);
        EXPECT_EQ(chosen.count(), 0);
        EXPECT_EQ(w.box->currentIndex(), 0);
        EXPECT_EQ(w.box->currentText(), typed);
        EXPECT_EQ(edited.count(), typed.size());
        EXPECT_EQ(w.box->count(), 3) << "no entry added";
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, TypedComboText, ::testing::ValuesIn(kEndings),
                         [](const auto& info) { return std::string(info.param.name); });

// What is typed is not completed from the entries it begins.
TEST(TypedComboText, IsNotCompleted)
{
    Window w;
    ASSERT_TRUE(w.cameUp());
    w.type(u"Su"_s);
    EXPECT_EQ(w.box->lineEdit()->text(), u"Su"_s);
    EXPECT_FALSE(w.box->lineEdit()->hasSelectedText());
}

struct Pick {
    const char* name;
    std::function<void(Window&)> pick;
    int chosen;
};

void PrintTo(const Pick& p, std::ostream* os) { *os << p.name; }

const Pick kPicks[] = {
    {"DownOnTheClosedBox", [](Window& w) { w.key(Qt::Key_Down); }, 1},
    {"DownTwiceThenUp",
     [](Window& w) {
         w.key(Qt::Key_Down);
         w.key(Qt::Key_Down);
         w.key(Qt::Key_Up);
     },
     1},
    {"KeysInTheOpenList",
     [](Window& w) {
         w.key(Qt::Key_Down, Qt::AltModifier);
         w.key(Qt::Key_Down);
         w.key(Qt::Key_Down);
         w.key(Qt::Key_Return, {}, u"\r"_s);
     },
     2},
    {"AClickInTheOpenList",
     [](Window& w) {
         w.box->showPopup();
         QAbstractItemView* list = w.box->view();
         ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
         const QPoint at = list->visualRect(list->model()->index(1, 0)).center();
         QTest::mouseMove(list->viewport(), at);
         QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
     },
     1},
};

class ComboPick : public ::testing::TestWithParam<Pick> {};

// After typing, a pick from the list is a choice: the entry picked shows.
TEST_P(ComboPick, IsAChoiceAfterTyping)
{
    Window w;
    ASSERT_TRUE(w.cameUp());
    QSignalSpy chosen(w.box, &QComboBox::activated);
    w.type(u"Tanaka"_s);
    GetParam().pick(w);
    const int entry = GetParam().chosen;
    ASSERT_FALSE(chosen.isEmpty());
    EXPECT_EQ(chosen.last().at(0).toInt(), entry);
    EXPECT_EQ(w.box->currentIndex(), entry);
    EXPECT_EQ(w.box->currentText(), w.box->itemText(entry));
    EXPECT_FALSE(w.box->view()->isVisible());
    EXPECT_EQ(w.box->count(), 3);
}

INSTANTIATE_TEST_SUITE_P(Picks, ComboPick, ::testing::ValuesIn(kPicks),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
