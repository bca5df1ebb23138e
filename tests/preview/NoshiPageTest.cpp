// The preview window in the noshi form's mode: the four frames and the
// picture corner loaded from and stored into "SizeNoshi", found under the
// pointer, dragged within their limits, kept centred, and the page drawn in
// the order picture, outlines, noshi renderer.

#include "platform/gdi/RecordingDc.h"
#include "platform/registry/Registry.h"
#include "preview/BlockDrag.h"
#include "preview/BlockPositions.h"
#include "preview/HitCode.h"
#include "preview/HitTest.h"
#include "preview/NoshiBlocks.h"
#include "preview/PreviewComposition.h"
#include "preview/PreviewRenderers.h"
#include "preview/PreviewState.h"
#include "preview/PreviewTitle.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace morvik {
namespace {

const QString kSection = QStringLiteral("SizeNoshi");

// A 400 × 700 pixel page at scale 1.
PreviewState noshiPage()
{
    PreviewState s;
    s.PreviewMode = int(PreviewModeKind::Noshi);
    s.FirstDrawPending = 1;
    s.BaseScale = 1.0;
    s.PreviewScale = 1.0;
    s.PageWidthPx = 400;
    s.PageHeightPx = 700;
    s.ClientRect = QRect(0, 0, 400, 700);
    s.HitCode = hit::Nothing;
    return s;
}

PreviewState loadedPage(const platform::Registry& r = platform::Registry())
{
    PreviewState s = noshiPage();
    LoadNoshiBlocks(s, r);
    return s;
}

TEST(NoshiPage, LoadsTheSixteenFrameValuesWithDefaultsHeldToThePage)
{
    platform::Registry r;
    r.writeInt(kSection, QStringLiteral("WakuYellowCRatioX"), 140);   // past the page
    r.writeInt(kSection, QStringLiteral("WakuYellowHWRatio"), 1);     // below the least half size
    r.writeInt(kSection, QStringLiteral("WakuRedCRatioY"), -5);
    r.writeInt(kSection, QStringLiteral("BMPCenterX"), 25);
    r.writeInt(kSection, QStringLiteral("BMPCenterY"), 10);
    const PreviewState s = loadedPage(r);
    EXPECT_EQ(s.FirstDrawPending, 0);
    EXPECT_EQ(s.NoshiFrame[0], (FramePercents{50, 25, 6, 9}));
    EXPECT_EQ(s.NoshiFrame[1], (FramePercents{100, 20, 2, 8}));
    EXPECT_EQ(s.NoshiFrame[2], (FramePercents{50, 75, 5, 12}));
    EXPECT_EQ(s.NoshiFrame[3], (FramePercents{65, 0, 4, 10}));
    // Green: (50 ∓ 6) × 400 / 100 across, (25 ∓ 9) × 700 / 100 down.
    EXPECT_EQ(s.NoshiPolygon[0], Polygon::fromEdges(176, 112, 224, 238));
    EXPECT_EQ(s.NoshiPolygon[2], Polygon::fromEdges(180, 441, 220, 609));
    EXPECT_EQ(s.ImagePosition, QPoint(100, 70));
}

TEST(NoshiPage, StoresWhatItLoadedAndWhatADragChanged)
{
    platform::Registry r;
    PreviewState s = loadedPage(r);
    SaveNoshiBlocks(s, r);
    const std::vector<std::pair<const char*, int>> defaults = {
        {"WakuGreenCRatioX", 50}, {"WakuGreenCRatioY", 25}, {"WakuGreenHWRatio", 6}, {"WakuGreenHHRatio", 9},
        {"WakuYellowCRatioX", 65}, {"WakuYellowCRatioY", 20}, {"WakuYellowHWRatio", 4}, {"WakuYellowHHRatio", 8},
        {"WakuBlueCRatioX", 50}, {"WakuBlueCRatioY", 75}, {"WakuBlueHWRatio", 5}, {"WakuBlueHHRatio", 12},
        {"WakuRedCRatioX", 65}, {"WakuRedCRatioY", 70}, {"WakuRedHWRatio", 4}, {"WakuRedHHRatio", 10},
        {"BMPCenterX", 0}, {"BMPCenterY", 0}};
    for (const auto& [name, value] : defaults)
        EXPECT_EQ(r.readInt(kSection, QString::fromLatin1(name), -1), value) << name;

    // The closing window stores through SaveBlockPositions like every form.
    s.NoshiPolygon[3] = Polygon::fromEdges(0, 0, 200, 350);
    s.ImagePosition = QPoint(200, 175);
    SaveBlockPositions(s, r);
    EXPECT_EQ(r.readInt(kSection, QStringLiteral("WakuRedCRatioX"), -1), 25);
    EXPECT_EQ(r.readInt(kSection, QStringLiteral("WakuRedHHRatio"), -1), 25);
    EXPECT_EQ(r.readInt(kSection, QStringLiteral("BMPCenterX"), -1), 50);
    EXPECT_EQ(r.readInt(kSection, QStringLiteral("BMPCenterY"), -1), 25);
}

TEST(NoshiPage, ThePicturesCornerKeepsItsPercentThroughPreviewsAndTheFile)
{
    // Pages whose pixels are no whole multiple of a percent, and corners
    // past the left and top edges (a picture larger than the page).
    for (const int width : {400, 413, 587}) {
        for (const int percent : {0, 1, 20, 59, 60, 99, 100, -1, -7, -20, -2400, -10000}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(width).arg(percent).toStdString());
            platform::Registry r;
            r.writeInt(kSection, QStringLiteral("BMPCenterX"), percent);
            r.writeInt(kSection, QStringLiteral("BMPCenterY"), -percent);
            PreviewState s = noshiPage();
            s.PageWidthPx = width;
            LoadNoshiBlocks(s, r);
            // The .nos file's fields: the corner × 100 / page, truncated toward zero.
            EXPECT_EQ(qint64(s.ImagePosition.x()) * 100 / s.PageWidthPx, percent);
            EXPECT_EQ(qint64(s.ImagePosition.y()) * 100 / s.PageHeightPx, std::min(-percent, 100));
            // The next preview, after this one stored its values.
            SaveNoshiBlocks(s, r);
            EXPECT_EQ(r.readInt(kSection, QStringLiteral("BMPCenterX"), -9999), percent);
            EXPECT_EQ(r.readInt(kSection, QStringLiteral("BMPCenterY"), -9999), std::min(-percent, 100));
        }
    }
}

TEST(NoshiPage, AStoredCornerBeyondTheDragsReachLoadsAtItsLimit)
{
    // A hand-edited or imported store: the corner is held to what a drag
    // gives, so no pixel or page unit of it runs out of an int.
    struct Case {
        int storedX, storedY;
        QPoint loaded;
    };
    const Case cases[] = {
        {INT_MIN, INT_MIN, {-40000, -70000}},
        {-10001, -2400, {-40000, -16800}},
        {INT_MAX, 101, {400, 700}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.storedX << ", " << c.storedY);
        platform::Registry r;
        r.writeInt(kSection, QStringLiteral("BMPCenterX"), c.storedX);
        r.writeInt(kSection, QStringLiteral("BMPCenterY"), c.storedY);
        EXPECT_EQ(loadedPage(r).ImagePosition, c.loaded);
    }
}

TEST(NoshiPage, APageOfNoSizeKeepsTheStoredPercents)
{
    platform::Registry r;
    r.writeInt(kSection, QStringLiteral("WakuGreenCRatioX"), 30);
    r.writeInt(kSection, QStringLiteral("BMPCenterX"), 40);
    PreviewState s = noshiPage();
    s.PageWidthPx = 0;
    LoadNoshiBlocks(s, r);
    SaveNoshiBlocks(s, r);
    EXPECT_EQ(r.readInt(kSection, QStringLiteral("WakuGreenCRatioX"), -1), 30);
    EXPECT_EQ(r.readInt(kSection, QStringLiteral("BMPCenterX"), -1), 40);
}

TEST(NoshiPage, HitCodesOfTheFourFramesAndThePicture)
{
    PreviewState s = loadedPage();
    // Frames apart from each other, and a picture over part of yellow.
    s.NoshiPolygon[0] = Polygon::fromEdges(100, 100, 200, 300);   // green
    s.NoshiPolygon[1] = Polygon::fromEdges(250, 100, 350, 300);   // yellow
    s.NoshiPolygon[2] = Polygon::fromEdges(100, 400, 200, 600);   // blue
    s.NoshiPolygon[3] = Polygon::fromEdges(250, 400, 350, 600);   // red
    s.Settings.Picture.on = 1;
    s.ImagePolygon = Polygon::fromEdges(300, 250, 380, 320);
    struct Case {
        QPoint p;
        int code;
    };
    const Case cases[] = {
        {{150, 500}, 50},  // blue inside
        {{100, 500}, 51},  // blue left edge
        {{200, 400}, 56},  // blue top-right corner
        {{150, 200}, 60},  // green inside
        {{100, 100}, 65},  // green top-left corner, not an edge
        {{150, 300}, 64},  // green bottom edge
        {{300, 500}, 70},  // red inside
        {{350, 600}, 77},  // red bottom-right
        {{280, 200}, 80},  // yellow inside
        {{250, 200}, 81},  // yellow left edge
        {{320, 280}, 29},  // the picture over yellow wins
        {{30, 30}, 59},    // nothing: outside blue
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x() << "," << c.p.y());
        s.HitCode = hit::NoshiNothing;
        EXPECT_EQ(hitTest(s, c.p), c.code);
    }
    // The picture is found only while it is shown.
    s.Settings.Picture.on = 0;
    EXPECT_EQ(hitTest(s, {320, 280}), 80);
    PreviewState corner;
    corner.HitCode = 86;   // yellow's top-right corner
    EXPECT_EQ(cursorFor(corner, true), PreviewCursor::SizeNESW);
}

// A drag as the window runs it: press (the hit test of the last move
// decided the code), moves, release.
void drag(PreviewState& s, QPoint from, QPoint to)
{
    mouseMove(s, from);
    beginDrag(s, from);
    mouseMove(s, to);
    endDrag(s);
}

TEST(NoshiPage, DraggingAFrameMovesOrResizesItAndKeepsItsPercentsCurrent)
{
    PreviewState s = loadedPage();
    s.NoshiPolygon[0] = Polygon::fromEdges(100, 100, 200, 300);
    s.HitCode = hit::NoshiNothing;
    drag(s, {150, 200}, {170, 250});
    EXPECT_EQ(s.NoshiPolygon[0], Polygon::fromEdges(120, 150, 220, 350));
    // The percents follow during the drag: centre x (120 + 220) × 50 / 400 + 0.7.
    EXPECT_EQ(s.NoshiFrame[0], (FramePercents{43, 36, 13, 14}));
    drag(s, {220, 250}, {260, 250});   // the right edge alone
    EXPECT_EQ(s.NoshiPolygon[0], Polygon::fromEdges(120, 150, 260, 350));
    EXPECT_EQ(draggedBlock(s), DragBlock::None);
}

TEST(NoshiPage, FramesStayOnThePageAndKeepThreePercentOfIt)
{
    struct Case {
        const char* what;
        QPoint from, to;
        Polygon expected;
    };
    // Frame 100…200 × 100…300 on 400 × 700: least width 12, least height 21.
    const Case cases[] = {
        {"moved past the left and top", {150, 200}, {0, 0}, Polygon::fromEdges(1, 2, 101, 202)},
        {"moved past the right and bottom", {150, 200}, {1000, 1000}, Polygon::fromEdges(298, 498, 398, 698)},
        {"left edge over the right", {100, 200}, {400, 200}, Polygon::fromEdges(188, 100, 200, 300)},
        {"bottom-left corner up and right", {100, 300}, {300, 0}, Polygon::fromEdges(188, 100, 200, 121)},
        {"top edge above the page", {150, 100}, {150, -50}, Polygon::fromEdges(100, 2, 200, 300)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PreviewState s = loadedPage();
        s.NoshiPolygon[0] = Polygon::fromEdges(100, 100, 200, 300);
        s.HitCode = hit::NoshiNothing;
        drag(s, c.from, c.to);
        EXPECT_EQ(s.NoshiPolygon[0], c.expected);
    }
}

TEST(NoshiPage, TheNoshiPictureMovesWithinTheImageLimits)
{
    PreviewState s = loadedPage();
    s.Settings.Picture.on = 1;
    s.ImagePolygon = Polygon::fromEdges(50, 50, 150, 100);
    s.HitCode = hit::NoshiNothing;
    drag(s, {100, 75}, {-100, -100});
    EXPECT_EQ(s.ImagePolygon, Polygon::fromEdges(5, 5, 105, 55));
    EXPECT_EQ(s.ImagePosition, QPoint(5, 5));
}

TEST(NoshiPage, ACentredFrameIsCentredAcrossThePageAtEveryStepKeepingItsWidth)
{
    PreviewState s = loadedPage();
    s.NoshiPolygon[1] = Polygon::fromEdges(250, 100, 330, 300);
    s.NoshiCopy[1].centering = 1;
    // The centring box calls the mover alone: centred, nothing else moves.
    const std::vector<OutlineStroke> strokes = MoveWakuYellow(s);
    EXPECT_EQ(s.NoshiPolygon[1], Polygon::fromEdges(160, 100, 240, 300));
    EXPECT_EQ(s.NoshiFrame[1].centreX, 50);
    ASSERT_EQ(strokes.size(), 2u);
    EXPECT_EQ(strokes[0].polygon, Polygon::fromEdges(250, 100, 330, 300));   // erased where it was
    EXPECT_EQ(strokes[0].colour, outline_colour::Erase);
    EXPECT_EQ(strokes[1].colour, 0xFFC08000u);                               // ochre
    // Dragged aside, it comes back to the middle; down it goes.
    s.HitCode = hit::NoshiNothing;
    drag(s, {200, 200}, {300, 250});
    EXPECT_EQ(s.NoshiPolygon[1], Polygon::fromEdges(160, 150, 240, 350));
}

TEST(NoshiPage, AReleaseOutlinesTheFourFramesInTheirColours)
{
    const PreviewState s = loadedPage();
    const std::vector<OutlineStroke> outlines = releaseOutlines(s);
    ASSERT_EQ(outlines.size(), 4u);
    const QRgb colours[] = {0xFF00FF00, 0xFFC08000, 0xFF4040FF, 0xFFFF4040};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(outlines[size_t(i)].polygon, s.NoshiPolygon[size_t(i)]);
        EXPECT_EQ(outlines[size_t(i)].colour, colours[i]);
    }
}

TEST(NoshiPage, ComposesPictureThenOutlinesThenTheNoshiRenderer)
{
    std::vector<std::string> order;
    PreviewRenderers renderers;
    renderers.PreviewPrintImage = [&](PreviewState&, platform::Dc&) { order.push_back("picture"); };
    renderers.DrawNoshiPreview = [&](PreviewState&, platform::Dc&) { order.push_back("noshi"); };
    renderers.DrawTransferFormPreview = [&](PreviewState&, platform::Dc&) { order.push_back("transfer"); };
    platform::Registry r;

    for (const int hidden : {0, 1}) {
        SCOPED_TRACE(hidden);
        PreviewState s = noshiPage();
        s.Settings.Picture.on = 1;
        s.FramesHidden = hidden;
        platform::RecordingDc dc;
        order.clear();
        DrawPreview(s, dc, renderers, &r);
        EXPECT_EQ(s.FirstDrawPending, 0);   // the first draw loaded the frames
        EXPECT_EQ(s.NoshiFrame[0], noshiFrameDefault(0));
        EXPECT_EQ(order, (std::vector<std::string>{"picture", "noshi"}));
        // The white page, then per frame the erasing and the coloured outline.
        std::vector<platform::COLORREF> penColours;
        for (const platform::ShapeCall& shape : dc.shapes())
            if (shape.kind == platform::ShapeCall::Line)
                penColours.push_back(shape.pen.color);
        EXPECT_EQ(penColours.size(), hidden ? 0u : 4u * 2u * 4u);
        if (!hidden) {
            EXPECT_EQ(penColours[4], 0x00FF00u);    // green, after its white erasing
            EXPECT_EQ(penColours[20], 0xFF4040u);   // blue
        }
    }
    // Without the picture the image renderer is not called.
    PreviewState s = noshiPage();
    platform::RecordingDc dc;
    order.clear();
    DrawPreview(s, dc, renderers, &r);
    EXPECT_EQ(order, (std::vector<std::string>{"noshi"}));
}

TEST(NoshiPage, TitleCarriesTheZoomBelowFullSize)
{
    EXPECT_EQ(noshiPreviewTitle(1.0), QStringLiteral("プレビュー　-　のし袋・のし紙"));
    EXPECT_EQ(noshiPreviewTitle(0.757), QStringLiteral("プレビュー　-　のし袋・のし紙　（75％縮尺）"));
}

} // namespace
} // namespace morvik
