// The printed label cell as the sheet driver calls it: a block placed on the
// preview cell's corner prints on every cell's grid origin, moved by the
// start margins the page carries, and the same block moves from cell to cell
// by exactly the difference of their origins.

#include "platform/gdi/FaceSubstitutes.h"
#include "platform/gdi/RecordingDc.h"
#include "preview/PreviewState.h"
#include "print/LabelCellPrinter.h"
#include "tests/print/LabelCellFixtures.h"

#include <gtest/gtest.h>

using namespace morvik;
using namespace morvik::labelfixtures;

namespace {

// One postcode line filling a block whose corner is the preview cell's.
PreviewState postcodeOnCellCorner()
{
    PreviewState s;
    s.LabelMode = 1;
    s.PreviewScale = 0.5;
    s.PreviewLabelCell = LabelCell{900, 378, 177, 74, 10, 20, 187, 94};
    s.AddressPolygon = Polygon::fromEdges(10, 20, 110, 28);   // 200 x 16 units
    s.Settings.LabelMojiMuki = 1;
    set(s.Settings.AddresseeLines, kYubin, attribute(0, 16, 0));
    s.Texts.A.Yubin = QStringLiteral("1000001");
    return s;
}

QPointF printedAt(const PreviewState& s, int cellX, int cellY, int marginLeft, int marginTop)
{
    platform::RecordingDc dc(platform::DeviceCaps::forPage(600, 600, QSize(4960, 7016), {}));
    dc.setMapMode(platform::MM_LOENGLISH);
    PrinterPage page;
    page.texts = s.Texts;  // the label's record as the preview shows it
    page.paper.marginLeft = marginLeft;
    page.paper.marginTop = marginTop;
    DrawLabelCellTextAt(s, page, cellX, cellY, dc);
    const std::vector<platform::TextRun> runs = dc.texts();
    EXPECT_EQ(runs.size(), 1u);
    return runs.empty() ? QPointF() : runs.front().reference;
}

TEST(LabelCellPrinter, ABlockOnTheCellsCornerPrintsOnEachCellsOrigin)
{
    platform::installFaceSubstitutes();
    const PreviewState s = postcodeOnCellCorner();
    // The default sheet's first two cells: 394 units apart across, 189 down.
    EXPECT_EQ(printedAt(s, 39, -39, 0, 0), QPointF(39, -39));
    EXPECT_EQ(printedAt(s, 433, -39, 0, 0), QPointF(433, -39));
    EXPECT_EQ(printedAt(s, 39, -228, 0, 0), QPointF(39, -228));
    // Start margins of 2 and 3 mm: 8 units left, 12 up.
    EXPECT_EQ(printedAt(s, 433, -228, 2, 3), QPointF(433 - 8, -228 + 12));
}

} // namespace
