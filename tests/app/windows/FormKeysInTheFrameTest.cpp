// The keyboard in the main frame with each form, as the program starts it:
// the focus on the form's first control from the start, a Tab cycle through
// the form's own controls, each brought into sight, and the keys a one-line
// field leaves alone moving nothing. ctest runs these at 96 dpi, at a device
// pixel ratio of 2 and on a 1920 x 1080 screen at a ratio of 2, where the
// form scrolls inside the frame.

#include "StartedProgram.h"

#include <QApplication>
#include <QKeySequence>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;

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
// the form's controls, each in sight when it has the focus.
TEST_P(FormKeysInTheFrame, ATabCycleStopsOnlyAtTheFormsControlsEachInSight)
{
    first->setFocus(Qt::TabFocusReason);
    QStringList faults;
    for (int stop = 1; stop <= 200; ++stop) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (now == first || !now)
            break;
        if (!program->view().isAncestorOf(now))
            faults << u"stop %1 outside the form: %2"_s.arg(stop).arg(program->nameOf(now));
        else if (!program->inSight(*now))
            faults << u"stop %1 out of sight: %2"_s.arg(stop).arg(program->nameOf(now));
    }
    EXPECT_EQ(QApplication::focusWidget(), first) << "the cycle does not come back";
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u"\n"_s).toStdString();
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

INSTANTIATE_TEST_SUITE_P(EachForm, FormKeysInTheFrame, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<FormKeys>& info) {
                             return "Form" + std::to_string(info.param.form);
                         });

} // namespace
} // namespace morvik
