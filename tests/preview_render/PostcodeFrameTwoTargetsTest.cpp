// The sender's postcode boxes drawn by the printer layout and by the preview
// from one preview state at scale 0.5: turned back to the upright page, every
// box the preview shows (a row, or a column running down or up a turned
// preview) lies where its printed box lies, within two hundredths; and a drag
// of the block moves the printed boxes by the preview's distance.

#include "preview/PageGeometry.h"
#include "preview_render/PostcodeFrameScreen.h"
#include "tests/print/PostcodeBoxFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace morvik;
using namespace morvik::postcodefixtures;

namespace {

using platform::ShapeCall;

std::vector<ShapeCall> shownBoxes(PreviewState& state)
{
    platform::RecordingDc dc(platform::DeviceCaps::forPage(96, 96, QSize(1200, 1200), {}));
    PreviewPostcodeFrame(state, dc);
    std::vector<ShapeCall> out;
    for (const ShapeCall& s : dc.shapes()) {
        if (s.kind != ShapeCall::Line && s.pen.color != 0x8F8FFF)
            out.push_back(s);
    }
    return out;
}

// A screen rectangle on the upright page, in hundredths.
QRectF onPage(const QRectF& r, Turn turn, const PageFrame& frame, double scale)
{
    const QPoint a = unturnPoint(turn, r.topLeft().toPoint(), frame);
    const QPoint b = unturnPoint(turn, r.bottomRight().toPoint(), frame);
    return QRectF(QPointF(std::min(a.x(), b.x()) / scale, std::min(a.y(), b.y()) / scale),
                  QPointF(std::max(a.x(), b.x()) / scale, std::max(a.y(), b.y()) / scale));
}

TEST(PostcodeFrameTwoTargets, SenderBoxesStandWhereTheyPrint)
{
    struct Case {
        const char* name;
        int orientation, side, bothSides;
    };
    const Case cases[] = {
        {"upright", 0, 1, 0},
        {"turned, on the front", 1, 0, 1},
        {"turned, alone on the back", 1, 1, 0},
        {"turned the other way, on the front", 2, 0, 1},
        {"turned the other way, alone on the back", 2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PreviewState s = envelopeState(0.5);
        s.Side = c.side;
        s.BothSides = c.bothSides;
        s.Settings.AYubinIchi = 1;
        s.EnvelopeOrientation = c.orientation;
        s.PreviewTurned = c.orientation != 0 ? 1 : 0;
        s.SenderPostcodeBox.width = 116;
        const int b = s.CaptionBandPx;
        // 116 × 26 hundredths: a row upright, a column below the band turned.
        s.SenderPostcodePolygon = c.orientation == 0 ? Polygon::fromEdges(40, 300, 98, 313)
                                                     : Polygon::fromEdges(100, b + 40, 113, b + 98);
        const Turn turn = senderTurn(s);
        const std::vector<ShapeCall> screen = shownBoxes(s);
        const std::vector<ShapeCall> paper = boxesOf(printed(s));
        ASSERT_EQ(screen.size(), 7u);
        ASSERT_EQ(paper.size(), 7u);
        for (std::size_t k = 0; k < 7; ++k) {
            const QRectF shown = onPage(screen[k].rect, turn, pageFrameOf(s), s.PreviewScale);
            const QRectF& p = paper[k].rect;
            EXPECT_NEAR(shown.left(), p.left() / kDevicePerUnit, 2) << k;
            EXPECT_NEAR(shown.right(), p.right() / kDevicePerUnit, 2) << k;
            EXPECT_NEAR(shown.top(), p.top() / kDevicePerUnit, 2) << k;
            EXPECT_NEAR(shown.bottom(), p.bottom() / kDevicePerUnit, 2) << k;
        }
    }
}

TEST(PostcodeFrameTwoTargets, ADraggedBlockPrintsAtItsNewPlace)
{
    for (const int upsideDown : {0, 1}) {
        SCOPED_TRACE(upsideDown);
        PreviewState s = envelopeState(0.5);
        s.Side = 1;
        s.SenderPostcodePolygon = Polygon::fromEdges(40, 300, 98, 313);
        const std::vector<ShapeCall> before = boxesOf(printed(s, envelopePaper(upsideDown)));
        s.SenderPostcodePolygon = Polygon::fromEdges(40 + 15, 300 - 40, 98 + 15, 313 - 40);
        const std::vector<ShapeCall> after = boxesOf(printed(s, envelopePaper(upsideDown)));
        ASSERT_EQ(before.size(), 7u);
        ASSERT_EQ(after.size(), 7u);
        // 15 pixels right and 40 up are 30 and 80 hundredths; turned, the other way.
        const double sign = upsideDown ? -1 : 1;
        for (std::size_t k = 0; k < 7; ++k) {
            EXPECT_EQ(after[k].rect.topLeft() - before[k].rect.topLeft(),
                      QPointF(sign * 30 * kDevicePerUnit, -sign * 80 * kDevicePerUnit))
                << k;
        }
    }
}

} // namespace
