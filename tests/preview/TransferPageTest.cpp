// The preview window in the transfer form's mode: its two frames loaded
// from and stored into "YFurikae", found under the pointer, dragged within
// their limits with their percents kept current.

#include "platform/registry/Registry.h"
#include "preview/BlockDrag.h"
#include "preview/BlockPositions.h"
#include "preview/CDlgPreview.h"
#include "preview/HitTest.h"
#include "preview/PreviewState.h"

#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace morvik {
namespace {

const QString kSection = QStringLiteral("YFurikae");

// 180 × 114 mm at base scale 1: 709 × 449 pixels.
PreviewState transferPage()
{
    PreviewState s;
    s.PreviewMode = int(PreviewModeKind::Transfer);
    s.FirstDrawPending = 1;
    s.BaseScale = 1.0;
    s.PreviewScale = 1.0;
    s.PageWidthPx = 709;
    s.PageHeightPx = 449;
    return s;
}

int stored(const platform::Registry& r, const char* name)
{
    return r.readInt(kSection, QString::fromLatin1(name), -999);
}

TEST(TransferPage, LoadsTheEightValuesWithTheFormsDefaultsAndHalfSizesOfAtLeastTwo)
{
    platform::Registry r;
    PreviewState s = transferPage();
    LoadBlockPositions(s, r);
    EXPECT_EQ(s.FirstDrawPending, 0);
    EXPECT_EQ(s.LayoutSection, kSection);
    EXPECT_EQ(s.AddressFrame, (FramePercents{36, 40, 29, 8}));
    EXPECT_EQ(s.SenderFrame, (FramePercents{26, 65, 17, 9}));
    // (36 − 29) × 709 / 100 = 49 … (40 + 8) × 449 / 100 = 215.
    EXPECT_EQ(s.AddressPolygon, Polygon::fromEdges(49, 143, 460, 215));
    EXPECT_EQ(s.SenderPolygon, Polygon::fromEdges(63, 251, 304, 332));

    r.writeInt(kSection, QStringLiteral("CYF WakuAHHaba"), 0);
    r.writeInt(kSection, QStringLiteral("CYF WakuAHNagasa"), -5);
    r.writeInt(kSection, QStringLiteral("CYF WakuSCenterX"), 250);
    r.writeInt(kSection, QStringLiteral("CYF WakuSHNagasa"), 1);
    s = transferPage();
    LoadBlockPositions(s, r);
    EXPECT_EQ(s.AddressFrame, (FramePercents{36, 40, 2, 2}));
    EXPECT_EQ(s.SenderFrame, (FramePercents{100, 65, 17, 2}));
}

TEST(TransferPage, HitCodesOnTheAAndSFrames)
{
    platform::Registry r;
    PreviewState s = transferPage();
    LoadBlockPositions(s, r);
    // A: 49, 143 – 460, 215; S: 63, 251 – 304, 332.
    struct Case {
        QPoint p;
        int code;
    } cases[] = {
        {{200, 180}, 0}, {{49, 180}, 1},  {{460, 180}, 2}, {{200, 143}, 3}, {{200, 215}, 4},
        {{49, 143}, 5},  {{460, 143}, 6}, {{460, 215}, 7}, {{49, 215}, 8},
        {{150, 290}, 20}, {{63, 290}, 21}, {{304, 290}, 22}, {{150, 251}, 23}, {{150, 332}, 24},
        {{63, 251}, 25}, {{304, 251}, 26}, {{304, 332}, 27}, {{63, 332}, 28},
        {{600, 400}, hit::Nothing}, {{10, 10}, hit::Nothing},
    };
    for (const Case& c : cases) {
        s.HitCode = hit::Nothing;
        EXPECT_EQ(hitTest(s, c.p), c.code) << c.p.x() << ", " << c.p.y();
    }
    // Inside the A frame's grab zone but outside S: S leaves A's code alone.
    s.HitCode = hit::Nothing;
    EXPECT_EQ(hitTest(s, {47, 180}), 1);
}

TEST(TransferPage, DragsKeepTheLimitsAndThePercentsFollowEveryStep)
{
    platform::Registry r;
    struct Case {
        const char* what;
        QPoint press, to;
        Polygon a, s;      // expected after the step
    } cases[] = {
        // The A frame moved right by 20: centre x (69 + 480) × 50 / 709 + 0.7 = 39.
        {"move A", {200, 180}, {220, 180}, Polygon::fromEdges(69, 143, 480, 215), Polygon::fromEdges(63, 251, 304, 332)},
        // The A frame's bottom edge pulled up stops 0.1 H = 44 below its top.
        {"squeeze A", {200, 215}, {200, 150}, Polygon::fromEdges(49, 143, 460, 187), Polygon::fromEdges(63, 251, 304, 332)},
        // Its top edge pushed up stops at 1.
        {"A to the top", {200, 143}, {200, -50}, Polygon::fromEdges(49, 1, 460, 215), Polygon::fromEdges(63, 251, 304, 332)},
        // The S frame moved down stops at H − 10.
        {"S down", {150, 290}, {150, 500}, Polygon::fromEdges(49, 143, 460, 215), Polygon::fromEdges(63, 358, 304, 439)},
        // The S frame's right edge pulled left stops 0.16 W = 113 from its left.
        {"narrow S", {304, 290}, {100, 290}, Polygon::fromEdges(49, 143, 460, 215), Polygon::fromEdges(63, 251, 176, 332)},
    };
    for (const Case& c : cases) {
        PreviewState s = transferPage();
        LoadBlockPositions(s, r);
        s.HitCode = hitTest(s, c.press);
        const DragPaint begin = beginDrag(s, c.press);
        EXPECT_NE(begin.block, DragBlock::None) << c.what;
        dragTo(s, c.to);
        EXPECT_EQ(s.AddressPolygon, c.a) << c.what;
        EXPECT_EQ(s.SenderPolygon, c.s) << c.what;
        // The percents as the movers keep them.
        auto percents = [&s](const Polygon& p) {
            auto pc = [](int a, int b, int size) { return int((a + b) * 50.0 / size + 0.7); };
            return FramePercents{pc(p.left(), p.right(), s.PageWidthPx), pc(p.top(), p.bottom(), s.PageHeightPx),
                                 pc(0, p.right() - p.left(), s.PageWidthPx),
                                 pc(0, p.bottom() - p.top(), s.PageHeightPx)};
        };
        EXPECT_EQ(s.AddressFrame, percents(c.a)) << c.what;
        EXPECT_EQ(s.SenderFrame, percents(c.s)) << c.what;
        endDrag(s);
        // The release outlines both frames: A green, S red.
        const std::vector<OutlineStroke> outlines = releaseOutlines(s);
        ASSERT_EQ(outlines.size(), 2u);
        EXPECT_EQ(outlines[0].colour, outline_colour::Address);
        EXPECT_EQ(outlines[1].colour, outline_colour::Sender);
    }
}

TEST(TransferPage, TheWindowStoresValuesAndPlaceInYFurikaeWhenDestroyed)
{
    platform::Registry store;
    QWidget main;
    main.setGeometry(300, 40, 200, 300);
    {
        CDlgPreview preview(store, &main);
        preview.State.PreviewMode = int(PreviewModeKind::Transfer);
        preview.State.BaseScale = 1.0;
        preview.State.PreviewScale = 1.0;
        preview.State.PageWidthPx = 709;
        preview.State.PageHeightPx = 449;
        preview.Renderers = PreviewRenderers{};
        preview.onInitDialog();
        EXPECT_EQ(preview.windowTitle(), QStringLiteral("プレビュー　-　郵便振替用紙"));
        EXPECT_FALSE(preview.turnButton()->isVisible());
        preview.setFixedSize(709, 449);
        preview.move(520, 60);
        preview.drawPreview();
        // A drag moved the S frame 71 pixels (10 %) to the right.
        preview.State.SenderPolygon = Polygon::fromEdges(134, 251, 375, 332);
    }
    EXPECT_EQ(stored(store, "CYF WakuACenterX"), 36);
    EXPECT_EQ(stored(store, "CYF WakuACenterY"), 40);
    EXPECT_EQ(stored(store, "CYF WakuAHHaba"), 29);
    EXPECT_EQ(stored(store, "CYF WakuAHNagasa"), 8);
    EXPECT_EQ(stored(store, "CYF WakuSCenterX"), 36);
    EXPECT_EQ(stored(store, "CYF WakuSCenterY"), 65);
    EXPECT_EQ(stored(store, "CYF WakuSHHaba"), 17);
    EXPECT_EQ(stored(store, "CYF WakuSHNagasa"), 9);
    EXPECT_TRUE(store.hasValue(kSection, QStringLiteral("PreviewLeft")));
    EXPECT_TRUE(store.hasValue(kSection, QStringLiteral("Right Side Preview")));
}

} // namespace
} // namespace morvik
