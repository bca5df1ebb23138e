/*
 * Tests CDlgPrintPos, which edits horizontal and vertical print offsets held as quarters of a
 * millimetre and shows each as text, an up-down and a slider. The Dialog fixture opens the dialog
 * on given offsets. Tests then type into the edits, fire timers by hand through onTimer, and draw
 * the position sketch into a RecordingDc to check the recorded shapes.
 */
#include "dialogs/DlgPrintPos.h"
#include "platform/gdi/RecordingDc.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "platform/ui/UpDown.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSlider>

namespace {

using morvik::CDlgPrintPos;

struct Dialog {
    platform::Registry store{QString()};
    platform::MessageBoxRecorder boxes;
    CDlgPrintPos dlg;
    Dialog(int yoko, int tate)
    {
        dlg.setRegistry(&store);
        dlg.m_Yoko = yoko;
        dlg.m_Tate = tate;
        dlg.open();
    }
};

TEST(DlgPrintPos, OpensOnTheOffsetsInMillimetres)
{
    // -40 quarters show as -10.0 mm and 3 as 0.75; the up-down position is the value plus 40, so 0
    // and 43.
    Dialog d(-40, 3);
    EXPECT_EQ(d.dlg.windowTitle(), QStringLiteral("印刷位置調節 - 長３号"));
    EXPECT_EQ(d.dlg.yokoEdit()->text(), QStringLiteral("-10.0"));
    EXPECT_EQ(d.dlg.tateEdit()->text(), QStringLiteral("0.75"));
    EXPECT_EQ(d.dlg.yokoUpDown()->pos(), 0);
    EXPECT_EQ(d.dlg.tateUpDown()->pos(), 43);
    EXPECT_EQ(d.dlg.yokoSlider()->value(), d.dlg.yokoSlider()->minimum());
    EXPECT_EQ(d.dlg.tateSlider()->value(), 3);
    d.dlg.reject();
    d.dlg.m_FormKind = 1;
    d.dlg.open();
    EXPECT_EQ(d.dlg.windowTitle(), QStringLiteral("印刷位置調節 - のし袋・のし紙"));
}

TEST(DlgPrintPos, TypingMovesTheControlsOnceTheDialogIsReady)
{
    Dialog d(0, 0);
    // Before the dialog is ready typing has no effect.
    d.dlg.yokoEdit()->setText(QStringLiteral("2"));
    EXPECT_EQ(d.dlg.yokoSlider()->value(), 0);
    // Timer 77 marks the dialog ready; from then on, typing updates the slider, the up-down and
    // m_Yoko at once.
    d.dlg.onTimer(77);

    struct Case {
        QString typed;
        int quarters;
        int beeps;
        QString shownAfter;
    };
    // Typed millimetres are multiplied by four and cut toward zero: 0.3 gives 1, -1.7 gives -6,
    // and 12 gives 48, which is held at 40. 1.234 has too many decimals, so it beeps, and timer 11
    // rewrites it as 1.23.
    const Case cases[] = {
        {"0.3", 1, 0, "0.3"},  // the text stays as typed
        {"-1.7", -6, 0, "-1.7"},
        {"12", 40, 0, "12"},
        {"1.234", 4, 1, "1.23"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        d.boxes.clear();
        d.dlg.yokoEdit()->setText(c.typed);
        EXPECT_EQ(d.dlg.yokoSlider()->value(), c.quarters);
        EXPECT_EQ(d.dlg.yokoUpDown()->pos(), c.quarters + 40);
        EXPECT_EQ(int(d.boxes.beeps().size()), c.beeps);
        if (c.beeps > 0)
            d.dlg.onTimer(11);
        EXPECT_EQ(d.dlg.yokoEdit()->text(), c.shownAfter);
        EXPECT_EQ(d.dlg.m_Yoko, c.quarters);
    }
    // A letter beeps and the field goes back to what the dialog last wrote.
    d.dlg.tateSlider()->setValue(2);
    d.boxes.clear();
    d.dlg.tateEdit()->setText(QStringLiteral("0.5x"));
    EXPECT_EQ(d.boxes.beeps().size(), 1u);
    // The field returns to 0.5, the text for the slider's 2 quarters.
    d.dlg.onTimer(12);
    EXPECT_EQ(d.dlg.tateEdit()->text(), QStringLiteral("0.5"));
    d.dlg.accept();
    EXPECT_EQ(d.dlg.m_Tate, 2);
}

TEST(DlgPrintPos, TheSketchDrawsTheShiftedCrossOnThePaper)
{
    Dialog d(-40, 0);
    platform::RecordingDc dc;
    d.dlg.drawPositionSketch(dc, 200, 200);
    const auto shapes = dc.shapes();
    // The paper, then the grey cross and circle, then the green ones.
    ASSERT_EQ(shapes.size(), 7u);
    EXPECT_EQ(shapes[0].kind, platform::ShapeCall::Rectangle);
    EXPECT_EQ(shapes[1].pen.color, platform::rgb(0x80, 0x80, 0x80));
    EXPECT_EQ(shapes[4].pen.color, platform::rgb(0, 0xFF, 0));
    // Paper 18..152 across; the grey cross at 85 ± 22. The green one, 80
    // pixels further left, is cut one pixel inside the paper's left edge.
    EXPECT_DOUBLE_EQ(shapes[1].points.first().x(), 63);
    // The green cross centre is 85 - 80 = 5, so its left end 5 - 22 lies outside the paper and is
    // cut to 19; its right end is 5 + 22 = 27.
    EXPECT_DOUBLE_EQ(shapes[4].points.first().x(), 19);
    EXPECT_DOUBLE_EQ(shapes[4].points.last().x(), 27);
    EXPECT_DOUBLE_EQ(shapes[3].rect.center().x() - shapes[6].rect.center().x(), 80);
}

} // namespace
