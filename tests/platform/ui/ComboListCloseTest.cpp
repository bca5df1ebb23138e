// A combo box's open list closed by each of its ways, keys and the pointer's
// moves sent as the window system sends them (to the open list's window while
// it is open), for a plain drop-down list and for a box with an edit placed
// on a template, its text as the entry has it or typed over. A key that
// closes the list accepting it (Return, Enter, Alt+Up, Alt+Down, F4 in a
// dialog) takes the highlighted entry only after the highlight moved, by a
// key or by the pointer it follows, also back to where it started; the
// pointer moving within the entry the list opened on moves nothing. A click
// takes the entry clicked; either is one pick, unless the entry is the box's
// choice with its text unchanged. Escape, F4 outside a dialog and a click
// outside the list keep what the box shows.

#include "platform/ui/ComboListClose.h"
#include "platform/ui/AltKeyText.h"
#include "platform/ui/TemplateControl.h"
#include "tests/support/WindowClicks.h"
#include "tests/support/WindowKeys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

using morvik::test::HeldKey;
using namespace morvik::test::listkeys;
const HeldKey LetterK{Qt::Key_K, Qt::NoModifier};

const QStringList kEntries = {u"Yamada"_s, u"Suzuki"_s, u"Sato"_s, u"Kato"_s};
constexpr int kChoice = 1;  // the box's entry when its list opens

enum class Text { AsTheEntry, TypedOver };

// The pointer moved onto an entry of the open list, near its top edge or
// near its bottom edge.
struct Pointer {
    int entry;
    bool nearBottom = false;
};

// A key pressed in the open list, or the pointer moved over it.
using Step = std::variant<HeldKey, Pointer>;

// A box on entry 1 with the focus, in a dialog or in a plain window (a form).
struct Box {
    Box(bool editable, bool inDialog, Text text)
    {
        window = inDialog ? std::make_unique<QDialog>() : std::make_unique<QWidget>();
        window->resize(300, 200);
        box = new QComboBox(window.get());
        box->setGeometry(10, 20, 120, 20);
        platform::prepareTemplateControl(box);
        box->setEditable(editable);
        box->addItems(kEntries);
        box->setCurrentIndex(kChoice);
        window->show();
        window->activateWindow();
        active = QTest::qWaitForWindowActive(window.get());
        box->setFocus(Qt::TabFocusReason);
        if (text == Text::TypedOver) {
            box->lineEdit()->end(false);
            morvik::test::pressKey(window->windowHandle(), Qt::Key_X, Qt::NoModifier, u"x"_s);
        }
        shown = box->currentText();
        // The pointer rests on the window, clear of where the list opens.
        morvik::test::moveMouseTo(window.get(), {280, 180});
    }
    void press(const std::vector<HeldKey>& keys) const
    {
        morvik::test::pressInTurn(window->windowHandle(), keys);
    }
    // Each step in turn in the open list.
    void take(const std::vector<Step>& steps) const
    {
        for (const Step& step : steps) {
            if (const auto* key = std::get_if<HeldKey>(&step)) {
                press({*key});
                continue;
            }
            const Pointer& to = std::get<Pointer>(step);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(box->view()->window()));
            morvik::test::pointAtListEntry(*box, to.entry, to.nearBottom);
            ASSERT_EQ(box->view()->currentIndex().row(), to.entry)
                << "the highlight follows the pointer";
        }
    }
    // A click on `entry` of the open list, the mouse moved there first.
    void click(int entry) const
    {
        QAbstractItemView* list = box->view();
        const QPoint at = list->visualRect(list->model()->index(entry, 0)).center();
        morvik::test::moveMouseTo(list->viewport(), at);
        morvik::test::clickAt(list->viewport(), at);
    }

    std::unique_ptr<QWidget> window;
    QComboBox* box = nullptr;
    bool active = false;
    QString shown;  // what the box shows before its list opens
};

class ComboListClose : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        platform::AltKeyText::watch();
        platform::ComboListClose::watch();
    }
};

// What the keys and the pointer in the open list leave, for a close that
// accepts the list.
struct Moves {
    const char* name;
    Text text;
    std::vector<Step> steps;  // in the list opened with Alt+Down
    int taken;                // the box's entry after an accepting close
    bool picked;              // that close is one pick
};

void PrintTo(const Moves& m, std::ostream* os)
{
    *os << m.name;
}

const Moves kMoves[] = {
    {"NotMoved", Text::AsTheEntry, {}, kChoice, false},
    {"NotMovedTypedOver", Text::TypedOver, {}, kChoice, false},
    {"Down", Text::AsTheEntry, {Down}, 2, true},
    {"DownTypedOver", Text::TypedOver, {Down}, 2, true},
    {"Up", Text::AsTheEntry, {Up}, 0, true},
    {"BackWhereItOpened", Text::AsTheEntry, {Down, Up}, kChoice, false},
    {"BackWhereItOpenedTypedOver", Text::TypedOver, {Down, Up}, kChoice, true},
    {"Home", Text::AsTheEntry, {Home}, 0, true},
    {"End", Text::AsTheEntry, {End}, 3, true},
    {"PageDown", Text::AsTheEntry, {PageDown}, 3, true},
    {"ATypedLetter", Text::AsTheEntry, {LetterK}, 3, true},
    {"ATypedLetterTypedOver", Text::TypedOver, {LetterK}, 3, true},
    {"PointerOnAnother", Text::AsTheEntry, {Pointer{3}}, 3, true},
    {"PointerOnAnotherTypedOver", Text::TypedOver, {Pointer{3}}, 3, true},
    {"PointerWithinTheEntryItOpenedOnTypedOver", Text::TypedOver,
     {Pointer{kChoice}, Pointer{kChoice, true}, Pointer{kChoice}}, kChoice, false},
    {"PointerAwayAndBack", Text::AsTheEntry, {Pointer{3}, Pointer{kChoice}}, kChoice, false},
    {"PointerAwayAndBackTypedOver", Text::TypedOver, {Pointer{3}, Pointer{kChoice}}, kChoice, true},
    {"PointerOnAnotherThenUp", Text::AsTheEntry, {Pointer{3}, Up}, 2, true},
    {"DownThenPointerOnAnother", Text::AsTheEntry, {Down, Pointer{0}}, 0, true},
};

struct Closer {
    const char* name;
    HeldKey key;
    bool inDialog;
    bool accepting;
};

const Closer kClosers[] = {
    {"Return", Return, true, true},     {"Return in a form", Return, false, true},
    {"Enter", Enter, true, true},       {"Alt+Up", AltUp, false, true},
    {"Alt+Down", AltDown, false, true}, {"F4 in a dialog", F4, true, true},
    {"F4 in a form", F4, false, false}, {"Escape", Escape, true, false},
};

class ListClosedByKey : public ComboListClose, public ::testing::WithParamInterface<Moves> {
};

TEST_P(ListClosedByKey, TakesTheHighlightedEntryOnlyAfterAMove)
{
    const Moves& m = GetParam();
    for (const bool editable : {false, true}) {
        if (m.text == Text::TypedOver && !editable)
            continue;
        for (const Closer& closer : kClosers) {
            SCOPED_TRACE(std::string(editable ? "a box with an edit, " : "a drop-down list, ") +
                         closer.name);
            const Box b(editable, closer.inDialog, m.text);
            ASSERT_TRUE(b.active);
            QSignalSpy picks(b.box, &QComboBox::activated);

            b.press({AltDown});
            ASSERT_TRUE(b.box->view()->isVisible());
            b.take(m.steps);
            ASSERT_FALSE(HasFatalFailure());
            b.press({closer.key});

            const bool picked = closer.accepting && m.picked;
            const int choice = picked ? m.taken : kChoice;
            EXPECT_FALSE(b.box->view()->isVisible());
            EXPECT_EQ(b.box->currentIndex(), choice);
            EXPECT_EQ(picks.count(), picked ? 1 : 0);
            if (!picks.isEmpty()) {
                EXPECT_EQ(picks.last().at(0).toInt(), choice);
            }
            EXPECT_EQ(b.box->currentText().toStdString(),
                      (picked ? kEntries[choice] : b.shown).toStdString());
            EXPECT_EQ(b.box->count(), kEntries.size());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachMove, ListClosedByKey, ::testing::ValuesIn(kMoves),
                         [](const auto& info) { return std::string(info.param.name); });

struct Click {
    const char* name;
    Text text;
    std::vector<HeldKey> keys;  // in the open list before the click
    int clicked;
    bool picked;
};

void PrintTo(const Click& c, std::ostream* os)
{
    *os << c.name;
}

const Click kClicks[] = {
    {"OnTheChoice", Text::AsTheEntry, {}, kChoice, false},
    {"OnTheChoiceTypedOver", Text::TypedOver, {}, kChoice, true},
    {"OnTheChoiceAfterMoving", Text::AsTheEntry, {Down, Down}, kChoice, false},
    {"OnAnother", Text::AsTheEntry, {}, 3, true},
    {"OnAnotherTypedOver", Text::TypedOver, {}, 3, true},
};

class ListClosedByClick : public ComboListClose, public ::testing::WithParamInterface<Click> {
};

TEST_P(ListClosedByClick, TakesTheEntryClicked)
{
    const Click& c = GetParam();
    for (const bool editable : {false, true}) {
        if (c.text == Text::TypedOver && !editable)
            continue;
        SCOPED_TRACE(editable ? "a box with an edit" : "a drop-down list");
        const Box b(editable, true, c.text);
        ASSERT_TRUE(b.active);
        QSignalSpy picks(b.box, &QComboBox::activated);

        b.press({AltDown});
        b.press(c.keys);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(b.box->view()->window()));
        b.click(c.clicked);

        const int choice = c.picked ? c.clicked : kChoice;
        EXPECT_FALSE(b.box->view()->isVisible());
        EXPECT_EQ(b.box->currentIndex(), choice);
        EXPECT_EQ(picks.count(), c.picked ? 1 : 0);
        EXPECT_EQ(b.box->currentText().toStdString(),
                  (c.picked ? kEntries[choice] : b.shown).toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(EachClick, ListClosedByClick, ::testing::ValuesIn(kClicks),
                         [](const auto& info) { return std::string(info.param.name); });

// The text of another entry typed into the box is no choice; that entry
// taken from the list, by the arrows or a click, is one.
TEST_F(ComboListClose, AnEntryWhoseTextWasTypedIsPickedFromTheList)
{
    for (const bool byClick : {false, true}) {
        SCOPED_TRACE(byClick ? "a click" : "Down, Return");
        const Box b(true, true, Text::AsTheEntry);
        ASSERT_TRUE(b.active);
        b.box->lineEdit()->selectAll();
        for (const QChar c : u"Sato"_s)
            morvik::test::pressKey(b.window->windowHandle(), Qt::Key(c.toUpper().unicode()),
                                   c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
        ASSERT_EQ(b.box->currentText(), u"Sato"_s);
        ASSERT_EQ(b.box->currentIndex(), kChoice);
        QSignalSpy picks(b.box, &QComboBox::activated);

        b.press({AltDown});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(b.box->view()->window()));
        if (byClick)
            b.click(2);
        else
            b.press({Down, Return});

        EXPECT_FALSE(b.box->view()->isVisible());
        EXPECT_EQ(b.box->currentIndex(), 2);
        ASSERT_EQ(picks.count(), 1);
        EXPECT_EQ(picks.first().at(0).toInt(), 2);
        EXPECT_EQ(b.box->currentText(), u"Sato"_s);
    }
}

// A click beside the open list closes it; the box keeps what it shows.
TEST_F(ComboListClose, AClickOutsideTheListKeepsWhatTheBoxShows)
{
    for (const bool editable : {false, true}) {
        SCOPED_TRACE(editable ? "a box with an edit" : "a drop-down list");
        const Box b(editable, true, editable ? Text::TypedOver : Text::AsTheEntry);
        ASSERT_TRUE(b.active);
        QSignalSpy picks(b.box, &QComboBox::activated);

        b.press({AltDown, Down});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(b.box->view()->window()));
        // X sends the click to the open list's window, which holds the mouse.
        QWidget* list = b.box->view()->window();
        QTest::mouseClick(list->windowHandle(), Qt::LeftButton, {},
                          list->mapFromGlobal(b.window->mapToGlobal(QPoint(280, 10))));
        QApplication::processEvents();

        EXPECT_FALSE(b.box->view()->isVisible());
        EXPECT_EQ(b.box->currentIndex(), kChoice);
        EXPECT_EQ(picks.count(), 0);
        EXPECT_EQ(b.box->currentText(), b.shown);
    }
}

} // namespace
