// The wheel over the forms' combo boxes and number fields with arrows, in
// the main frame as the program starts it, delivered as the window system
// delivers it. Without the focus a box changes nothing (no entry, no edited
// mark, no record, no preview) and takes no focus, and the form scrolls where
// it is larger than the frame (2x on 1920 x 1080); with the focus a combo
// box takes the wheel as before.

#include "SeenForm.h"
#include "StartedProgram.h"

#include "app/AddressFormIds.h"
#include "app/MorvikView1.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Wheel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;
using test::Seen;
using test::StartedProgram;
namespace ids = AddressFormIds;

// A box on a form: a combo box, or a number field's edit or its arrows.
struct Box {
    int form;
    int id;
    const char* name;
    // For a combo box, what its next entry changes (see Seen::differences).
    const char* nextEntry = nullptr;
};
const Box kCombos[] = {
    {1, ids::Keisho, "敬称", "edited 0 -> edited 1"},
    {1, ids::Torokumei, "登録名", "page 1 -> page 2"},
    {1, ids::SizeList, "封筒サイズ", "the preview was made again"},
    {2, 16232, "サイズ", "the preview was made again"},
};
const Box kNumberFields[] = {
    {1, ids::Width, "幅"},
    {1, ids::WidthSpin, "幅's arrows"},
    {1, ids::Flap, "蓋のりしろ寸法"},
    {1, ids::Page, "ページ番号"},
    {1, ids::PageSpin, "ページ番号's arrows"},
    {2, 21353, "幅"},
    {2, 55782, "長さ's arrows"},
    {2, 21192, "蓋のりしろ"},
    {2, 55452, "蓋のりしろ's arrows"},
    {3, 21473, "ページ番号"},
    {3, 55881, "ページ番号's arrows"},
};

class FormWheelInTheFrame : public ::testing::TestWithParam<Box> {
protected:
    void SetUp() override
    {
        program = std::make_unique<StartedProgram>(GetParam().form, test::threeRecords);
        ASSERT_TRUE(program->cameUp());
        box = program->view().control(GetParam().id);
        ASSERT_NE(box, nullptr) << GetParam().name;
        ASSERT_TRUE(box->isVisible()) << GetParam().name;
        // The address form's boxes act on the book's first record.
        if (GetParam().form == 1) {
            ASSERT_TRUE(test::showsFirstOfThreeRecords(program->view()));
        }
        // A box the form starts on hands the focus on, as Tab does.
        if (box->hasFocus()) {
            QTest::keyClick(box, Qt::Key_Tab);
            QCoreApplication::processEvents();
        }
    }

    // Scrolls the form just far enough to show the box, and returns the
    // notch to roll: down (a list's next entry), unless the form is scrolled
    // to its end, where up scrolls it.
    int bringIntoSight()
    {
        // What the start left to the event loop first: the main window made
        // active again brings the focused control into sight.
        QCoreApplication::processEvents();
        QScrollBar* bar = program->scrollArea().verticalScrollBar();
        bar->setValue(0);
        program->scrollArea().ensureWidgetVisible(box, 0, 0);
        QCoreApplication::processEvents();
        // A frame narrower than the form may show a box in part (2x on a
        // small screen); the wheel comes over the part in sight.
        EXPECT_FALSE(box->visibleRegion().isEmpty());
        return bar->value() < bar->maximum() || bar->maximum() == 0 ? -1 : 1;
    }

    std::unique_ptr<StartedProgram> program;
    QWidget* box = nullptr;
};

TEST_P(FormWheelInTheFrame, WithoutTheFocusTheWheelChangesNothingAndScrollsTheForm)
{
    SCOPED_TRACE(GetParam().name);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    ASSERT_FALSE(box->hasFocus());
    const int notches = bringIntoSight();
    const Seen before(*program);
    const int scrolled = program->scrolled().y();
    const bool scrolls = program->scrollArea().verticalScrollBar()->maximum() > 0;

    test::rollWheelOver(*box, notches);

    const std::string changed = Seen(*program).differences(before);
    EXPECT_TRUE(changed.empty()) << "changed:" << changed;
    EXPECT_EQ(QApplication::focusWidget(), focus)
        << "the focus went to " << program->nameOf(QApplication::focusWidget()).toStdString();
    const int moved = program->scrolled().y() - scrolled;
    if (scrolls)
        EXPECT_TRUE(notches < 0 ? moved > 0 : moved < 0) << "the form moved by " << moved;
    else
        EXPECT_EQ(moved, 0);
}

// With the focus a combo box takes the wheel: it shows its next entry (an
// edited honorific, the next record, the next size with its preview) and the
// form stays put.
class ComboWheelInTheFrame : public FormWheelInTheFrame {};

TEST_P(ComboWheelInTheFrame, WithTheFocusAComboBoxTakesTheWheel)
{
    auto* combo = qobject_cast<QComboBox*>(box);
    ASSERT_NE(combo, nullptr);
    SCOPED_TRACE(GetParam().name);
    box->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    bringIntoSight();
    ASSERT_LT(combo->currentIndex() + 1, combo->count());
    const QString next = combo->itemText(combo->currentIndex() + 1);
    const Seen before(*program);
    const QPoint scrolled = program->scrolled();

    test::rollWheelOver(*box, -1);

    EXPECT_EQ(combo->currentText(), next);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(program->scrolled(), scrolled);
    EXPECT_NE(Seen(*program).differences(before).find(GetParam().nextEntry), std::string::npos)
        << Seen(*program).differences(before);
}

std::string boxName(const ::testing::TestParamInfo<Box>& info)
{
    return "Form" + std::to_string(info.param.form) + "Control" + std::to_string(info.param.id);
}

INSTANTIATE_TEST_SUITE_P(EachCombo, FormWheelInTheFrame, ::testing::ValuesIn(kCombos), boxName);
INSTANTIATE_TEST_SUITE_P(EachNumberField, FormWheelInTheFrame, ::testing::ValuesIn(kNumberFields), boxName);
INSTANTIATE_TEST_SUITE_P(EachCombo, ComboWheelInTheFrame, ::testing::ValuesIn(kCombos), boxName);

} // namespace
} // namespace morvik
