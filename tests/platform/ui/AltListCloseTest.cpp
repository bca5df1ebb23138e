// A combo box's list opened and closed with Alt+Down and Alt+Up, keys sent as
// the window system sends them (to the open list's window while it is open):
// closing the list on an entry the arrows moved to picks that entry, once,
// as Return in the list does; closing it on the box's own choice, or with
// Escape, picks nothing. The same for a plain drop-down list and for a box
// with an edit placed on a template.

#include "platform/ui/AltKeyText.h"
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

#include <ostream>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

using morvik::test::HeldKey;
using namespace morvik::test::listkeys;

struct Closing {
    const char* name;
    std::vector<HeldKey> keys;
    int choice;  // the box's entry afterwards; it starts on entry 1
    int picks;   // how often it reports a pick (activated)
};

void PrintTo(const Closing& c, std::ostream* os) { *os << c.name; }

const Closing kClosings[] = {
    {"AltUpAfterDown", {AltDown, Down, AltUp}, 2, 1},
    {"AltDownAfterDown", {AltDown, Down, AltDown}, 2, 1},
    {"AltUpAfterUp", {AltUp, Up, AltUp}, 0, 1},
    {"AltDownAfterSeveralMoves", {AltDown, Down, Down, Up, AltDown}, 2, 1},
    {"AltUpAfterMovingBack", {AltDown, Down, Up, AltUp}, 1, 0},
    {"OpenedAndClosedWithoutMoving", {AltDown, AltUp}, 1, 0},
    {"OpenedAndClosedByAltUp", {AltUp, AltUp}, 1, 0},
    {"EscapeAfterDown", {AltDown, Down, Escape}, 1, 0},
    {"ReturnAfterDown", {AltDown, Down, Return}, 2, 1},
};

class ListClosedWithAlt : public ::testing::TestWithParam<Closing> {
protected:
    static void SetUpTestSuite() { platform::AltKeyText::watch(); }
};

TEST_P(ListClosedWithAlt, TakesTheEntryMovedToOnce)
{
    for (const bool editable : {false, true}) {
        SCOPED_TRACE(editable ? "a box with an edit" : "a drop-down list");
        QWidget window;
        window.resize(300, 120);
        auto* box = new QComboBox(&window);
        box->setGeometry(10, 40, 120, 20);
        platform::prepareTemplateControl(box);
        box->setEditable(editable);
        box->addItems({u"Yamada"_s, u"Suzuki"_s, u"Sato"_s, u"Kato"_s});
        box->setCurrentIndex(1);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        box->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(box->hasFocus());
        QSignalSpy picks(box, &QComboBox::activated);

        morvik::test::pressInTurn(window.windowHandle(), GetParam().keys);

        EXPECT_FALSE(box->view()->isVisible());
        EXPECT_EQ(box->currentIndex(), GetParam().choice);
        EXPECT_EQ(picks.count(), GetParam().picks);
        if (!picks.isEmpty()) {
            EXPECT_EQ(picks.last().at(0).toInt(), GetParam().choice);
        }
        if (editable) {
            EXPECT_EQ(box->lineEdit()->text(), box->itemText(GetParam().choice));
        }
        EXPECT_EQ(box->count(), 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Closings, ListClosedWithAlt, ::testing::ValuesIn(kClosings),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
