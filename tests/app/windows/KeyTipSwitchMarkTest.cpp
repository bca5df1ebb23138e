// A form chosen by its key tips (Alt, the tab's letter, the command's) is
// chosen from the keyboard: the new form's focused control shows its focus
// mark at once, on the first switch after the start too. A form chosen by a
// click shows no mark that the keyboard has not asked for.

#include "StartedProgram.h"
#include "platform/ui/Ribbon.h"
#include "tests/support/WindowKeys.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;
using test::StartedProgram;

struct Switch {
    const char* name;
    const char* tips;  // after Alt
    int command;
    int form;
    int firstControl;
};
void PrintTo(const Switch& s, std::ostream* os) { *os << s.name; }

const Switch kSwitches[] = {
    {"ToNoshi", "hk", 3227, 2, 16232},     // のし; サイズ
    {"ToTransfer", "hl", 3228, 3, 53332},  // 郵便振替; そのまま
};

class KeyTipSwitchMark : public ::testing::TestWithParam<Switch> {
protected:
    void SetUp() override
    {
        program = std::make_unique<StartedProgram>(1);
        ASSERT_TRUE(program->cameUp());
        ASSERT_FALSE(program->frame->testAttribute(Qt::WA_KeyboardFocusChange)) << "the start shows a mark";
    }
    // The focused control after the switch, with the first control of the
    // new form expected there.
    QWidget* switched()
    {
        if (!program->showsForm(GetParam().form))
            return nullptr;
        QWidget* focused = program->focus();
        EXPECT_EQ(focused, program->view().control(GetParam().firstControl))
            << "the focus is on " << program->nameOf(focused).toStdString();
        return focused;
    }
    std::unique_ptr<StartedProgram> program;
};

TEST_P(KeyTipSwitchMark, AKeyTipSwitchShowsTheMarkOnTheNewFormsFocusedControl)
{
    test::keyTips(program->frame->windowHandle(), QString::fromLatin1(GetParam().tips));
    QWidget* focused = switched();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(program->frame->testAttribute(Qt::WA_KeyboardFocusChange));
    const QImage shown = focused->grab().toImage();
    program->frame->setAttribute(Qt::WA_KeyboardFocusChange, false);
    const QImage unmarked = focused->grab().toImage();
    EXPECT_NE(shown, unmarked) << "the control is drawn without its focus mark";
}

TEST_P(KeyTipSwitchMark, AClickedSwitchKeepsTheFocusUnmarked)
{
    auto* ribbon = program->frame->findChild<platform::Ribbon*>();
    ASSERT_NE(ribbon, nullptr);
    QWidget* button = ribbon->widgetFor(GetParam().command);
    QApplication::processEvents();
    if (!button || !button->isVisible()) {
        // The panel is drawn collapsed for lack of room: a click opens it.
        for (auto* panel : ribbon->findChildren<QToolButton*>(u"ribbonCollapsedPanel"_s))
            if (panel->text() == u"印刷対象切替"_s && panel->isVisible())
                QTest::mouseClick(panel, Qt::LeftButton);
        QApplication::processEvents();
        button = ribbon->widgetFor(GetParam().command);
    }
    ASSERT_TRUE(button && button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_NE(switched(), nullptr);
    EXPECT_FALSE(program->frame->testAttribute(Qt::WA_KeyboardFocusChange));
}

INSTANTIATE_TEST_SUITE_P(Forms, KeyTipSwitchMark, ::testing::ValuesIn(kSwitches),
                         [](const ::testing::TestParamInfo<Switch>& info) { return std::string(info.param.name); });

} // namespace
} // namespace morvik
