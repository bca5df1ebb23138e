// A group box's or a label's mnemonic on a template, over radio buttons that
// are its siblings: the focus goes to the next control in the tab order, to
// the checked button where that starts a radio group, and no choice
// changes; nothing happens while that control is disabled. A checked button
// that had the focus already (from a click, without its mark) is shown with
// its focus mark after the mnemonic.

#include "platform/ui/MnemonicBuddies.h"
#include "platform/ui/TemplateControl.h"
#include "tests/support/WindowKeys.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

struct Case {
    const char* name;
    bool label;          // the heading is a label (else a group box)
    bool buttonGroup;    // the radios are in a QButtonGroup (else auto-exclusive siblings)
    int radios;          // 0: the heading stands over a line edit
    int checked;         // -1: none
    bool checkedDisabled;
    int focused;         // the radio expected with the focus, -1 the edit, -2 where it was
    bool startOnChoice = false;  // the checked radio has the focus before the key
};

const Case kCases[] = {
    {"BoxOverSiblingsFindsTheSecondChecked", false, false, 3, 1, false, 1},
    {"BoxOverAButtonGroupFindsTheThirdChecked", false, true, 3, 2, false, 2},
    {"BoxWithNoChoiceCheckedGoesToTheFirst", false, false, 3, -1, false, 0},
    {"BoxOverAnotherControlGoesToIt", false, false, 0, -1, false, -1},
    {"BoxWhoseCheckedChoiceIsDisabledDoesNothing", false, false, 2, 1, true, -2},
    {"LabelOverSiblingsFindsTheSecondChecked", true, false, 3, 1, false, 1},
    {"LabelOverAButtonGroupFindsTheFirstChecked", true, true, 2, 0, false, 0},
    {"LabelWithNoChoiceCheckedGoesToTheFirst", true, true, 2, -1, false, 0},
    {"BoxWhoseCheckedChoiceHadTheFocusMarksIt", false, false, 3, 1, false, 1, true},
    {"LabelWhoseCheckedChoiceHadTheFocusMarksIt", true, true, 2, 0, false, 0, true},
};

// The widget as its window shows it now: not drawn anew as grab() would.
QImage shown(const QWidget& w)
{
    const QPoint at = w.mapTo(w.window(), QPoint(0, 0));
    return w.screen()->grabWindow(w.window()->winId(), at.x(), at.y(), w.width(), w.height()).toImage();
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class HeadingMnemonic : public ::testing::TestWithParam<Case> {};

TEST_P(HeadingMnemonic, AltWithTheLetterReachesTheChoiceAndChangesNone)
{
    const Case& c = GetParam();
    QWidget window;
    window.resize(300, 200);
    // The template's order: a control before, the heading, what it heads.
    auto* before = new QLineEdit(&window);
    before->setGeometry(10, 170, 100, 20);
    QWidget* heading = c.label ? static_cast<QWidget*>(new QLabel(u"向き(&M)"_s, &window))
                               : new QGroupBox(u"向き(&M)"_s, &window);
    heading->setGeometry(5, 5, 290, 60);
    platform::prepareTemplateControl(heading);
    std::vector<QRadioButton*> radios;
    auto* group = c.buttonGroup ? new QButtonGroup(&window) : nullptr;
    for (int i = 0; i < c.radios; ++i) {
        auto* r = new QRadioButton(u"choice %1"_s.arg(i), &window);
        r->setGeometry(10 + 90 * i, 25, 80, 20);
        if (group)
            group->addButton(r);
        radios.push_back(r);
    }
    auto* after = new QLineEdit(&window);
    after->setGeometry(10, 100, 100, 20);
    if (c.checked >= 0) {
        radios[size_t(c.checked)]->setChecked(true);
        radios[size_t(c.checked)]->setEnabled(!c.checkedDisabled);
    }
    platform::giveLabelsTheirBuddies(&window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget* start = c.startOnChoice ? static_cast<QWidget*>(radios[size_t(c.checked)]) : before;
    start->setFocus(Qt::OtherFocusReason);
    QTest::qWait(20);  // drawn as it is now
    ASSERT_FALSE(window.testAttribute(Qt::WA_KeyboardFocusChange));
    const QImage unmarked = shown(*start);
    std::vector<bool> states;
    for (QRadioButton* r : radios)
        states.push_back(r->isChecked());

    morvik::test::altWithKey(window.windowHandle(), Qt::Key_M, u"m"_s);
    QTest::qWait(250);  // a label would click its buddy a moment after the key

    QWidget* expected = c.focused >= 0    ? radios[size_t(c.focused)]
                        : c.focused == -1 ? after
                                          : static_cast<QWidget*>(before);
    EXPECT_EQ(QApplication::focusWidget(), expected);
    std::vector<bool> now;
    for (QRadioButton* r : radios)
        now.push_back(r->isChecked());
    EXPECT_EQ(now, states) << "a choice changed";
    if (c.focused != -2) {
        EXPECT_TRUE(window.testAttribute(Qt::WA_KeyboardFocusChange)) << "the focus shows no mark";
    }
    if (c.startOnChoice) {
        EXPECT_NE(shown(*start), unmarked) << "the choice is still shown without its focus mark";
    }
}

INSTANTIATE_TEST_SUITE_P(Templates, HeadingMnemonic, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
