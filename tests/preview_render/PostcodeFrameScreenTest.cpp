// The postcode fields as the preview shows them, on a recording screen at
// scale 1 (a pixel a hundredth) unless a test says otherwise: the boxes where
// the printer puts them, the screen's own guides, the turned preview's
// mapping and the places where the preview differs from the paper on purpose.

#include "preview/PageGeometry.h"
#include "preview/PreviewRenderers.h"
#include "preview_render/PostcodeFrameScreen.h"
#include "tests/print/PostcodeBoxFixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace morvik;
using namespace morvik::postcodefixtures;

namespace {

using platform::ShapeCall;

// Each call draws the postcode frame once on a fresh 96 dpi recording context with a 1200 × 1200
// page and copies out its texts and shapes, so calls never share recorded output. The face
// substitutes are installed first, because the text runs record their fonts as well.
Drawn shown(PreviewState& state)
{
    platform::installFaceSubstitutes();
    platform::RecordingDc dc(platform::DeviceCaps::forPage(96, 96, QSize(1200, 1200), {}));
    PreviewPostcodeFrame(state, dc);
    return {dc.texts(), dc.shapes()};
}

// What the preview draws besides the outline of the front's boxes, which an
// envelope's back shows as well.
Drawn withoutFrontOutline(Drawn d)
{
    // 0x8F8FFF is the colour of the front's outline and its caption, as
    // FrontOutlineOnlyOnAnEnvelopesBack checks; dropping every shape and text in that colour
    // leaves the rest of the drawing.
    std::erase_if(d.shapes, [](const ShapeCall& s) { return s.pen.color == 0x8F8FFF; });
    std::erase_if(d.texts, [](const platform::TextRun& t) { return t.color == 0x8F8FFF; });
    return d;
}

// Built from two corner points, so the width is right − left with no extra pixel, unlike QRect;
// the tests name boxes by their four edges.
QRectF edges(int left, int top, int right, int bottom)
{
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// The fixtures' paper width and length; the turned cases below also use them as the upright page's
// width and height.
constexpr int W = kPaperWidth;
constexpr int H = kPaperLength;

TEST(PostcodeFrameScreen, BoxesStandWhereThePrinterPutsThem)
{
    PreviewState s = envelopeState(1.0);
    const std::vector<ShapeCall> boxes = boxesOf(shown(s));
    ASSERT_EQ(boxes.size(), 7u);
    // Box 7 is 22 wide and 32 high at top 47. Boxes 4 to 7 step 27 (W − 135 to W − 54), while box
    // 3 ends 8 pixels before box 4, which leaves room for the separator.
    EXPECT_EQ(boxes[6].rect, edges(W - 54, 47, W - 32, 79));
    EXPECT_EQ(boxes[3].rect, edges(W - 135, 47, W - 113, 79));
    EXPECT_EQ(boxes[2].rect, edges(W - 165, 47, W - 143, 79));

    // At scale 1 every box and digit of both geometries lies where the
    // printer draws it, a sixth of its 600 dpi device pixels; the small
    // normal digits only stand a unit further in on the screen.
    for (const int large : {0, 1}) {
        for (const int small : {0, 1}) {
            SCOPED_TRACE(testing::Message() << large << small);
            PreviewState state = envelopeState(1.0);
            state.Settings.AYubinWakuLarge = large;
            state.Settings.AZipSmall = small;
            const Drawn screen = shown(state);
            const Drawn paper = printed(state);
            const std::vector<ShapeCall> a = boxesOf(screen);
            const std::vector<ShapeCall> b = boxesOf(paper);
            ASSERT_EQ(a.size(), 7u);
            ASSERT_EQ(b.size(), 7u);
            ASSERT_EQ(screen.texts.size(), 7u);
            ASSERT_EQ(paper.texts.size(), 7u);
            // Only the normal boxes with small digits put the screen's digit one unit to the right
            // of the printer's.
            const int nudge = (large == 0 && small == 1) ? 1 : 0;
            for (std::size_t k = 0; k < 7; ++k) {
                const QRectF& p = b[k].rect;
                // The printed rects and references are in device pixels; dividing by
                // kDevicePerUnit brings them to preview units before they are compared.
                EXPECT_EQ(a[k].rect, QRectF(p.topLeft() / kDevicePerUnit, p.size() / kDevicePerUnit));
                // The pens must match exactly, width and colour included.
                EXPECT_EQ(a[k].pen, b[k].pen);
                EXPECT_EQ(screen.texts[k].reference,
                          paper.texts[k].deviceReference / kDevicePerUnit + QPointF(nudge, 0));
                EXPECT_EQ(screen.texts[k].font.height, paper.texts[k].font.height);
            }
        }
    }
}

TEST(PostcodeFrameScreen, LargeBoxesWithSmallDigits)
{
    PreviewState s = envelopeState(1.0);
    s.Settings.AYubinWakuLarge = 1;
    s.Settings.AZipSmall = 1;
    const Drawn d = shown(s);
    const std::vector<ShapeCall> boxes = boxesOf(d);
    ASSERT_EQ(d.texts.size(), 7u);
    for (std::size_t k = 0; k < 7; ++k) {
        EXPECT_EQ(d.texts[k].font.height, 30);
        // In large boxes, small digits are 30 high and start 12 units in from the box's top-left
        // in both directions.
        EXPECT_EQ(d.texts[k].reference, boxes[k].rect.topLeft() + QPointF(12, 12));
    }
}

TEST(PostcodeFrameScreen, DigitsInTheBoxesAsTheyPrint)
{
    // The same characters stand in the same boxes as on paper, the fourth of
    // a four-character text included.
    for (const char* text : {"123-4567", "1234", "123-4567-", "12"}) {
        SCOPED_TRACE(text);
        PreviewState s = envelopeState(1.0);
        s.Texts.A.Yubin = QString::fromUtf8(text);
        const Drawn screen = shown(s);
        const Drawn paper = printed(s);
        ASSERT_EQ(screen.texts.size(), paper.texts.size());
        for (std::size_t k = 0; k < screen.texts.size(); ++k) {
            EXPECT_EQ(screen.texts[k].text, paper.texts[k].text);
            // Under envelopeState's settings the positions must agree exactly, with no one-unit
            // nudge.
            EXPECT_EQ(screen.texts[k].reference, paper.texts[k].deviceReference / kDevicePerUnit);
        }
    }
}

TEST(PostcodeFrameScreen, DigitsShrinkWithTheZoom)
{
    // At half the scale every box keeps its size at half, and every digit
    // its place in its box and its height at half (give or take the pixel a
    // truncation takes).
    for (const int large : {0, 1}) {
        SCOPED_TRACE(large);
        PreviewState full = envelopeState(1.0);
        PreviewState half = envelopeState(0.5);
        full.Settings.AYubinWakuLarge = half.Settings.AYubinWakuLarge = large;
        const Drawn a = shown(full);
        const Drawn b = shown(half);
        const std::vector<ShapeCall> boxesA = boxesOf(a);
        const std::vector<ShapeCall> boxesB = boxesOf(b);
        ASSERT_EQ(a.texts.size(), 7u);
        ASSERT_EQ(b.texts.size(), 7u);
        ASSERT_EQ(boxesA.size(), 7u);
        ASSERT_EQ(boxesB.size(), 7u);
        for (std::size_t k = 0; k < 7; ++k) {
            const QRectF& boxA = boxesA[k].rect;
            const QRectF& boxB = boxesB[k].rect;
            // Half of a truncated length can differ by up to a pixel, hence the tolerance of 1.0.
            // The insets are scaled and truncated separately from the box corners, so they get
            // 1.5.
            EXPECT_NEAR(boxB.width(), boxA.width() / 2, 1.0) << k;
            EXPECT_NEAR(boxB.height(), boxA.height() / 2, 1.0) << k;
            EXPECT_EQ(b.texts[k].text, a.texts[k].text) << k;
            EXPECT_NEAR(b.texts[k].font.height, a.texts[k].font.height / 2.0, 1.0) << k;
            const QPointF inA = a.texts[k].reference - boxA.topLeft();
            const QPointF inB = b.texts[k].reference - boxB.topLeft();
            EXPECT_NEAR(inB.x(), inA.x() / 2, 1.5) << k;
            EXPECT_NEAR(inB.y(), inA.y() / 2, 1.5) << k;
        }
    }
}

TEST(PostcodeFrameScreen, BoxesAndDigitsAtHalfAndDoubleScale)
{
    // Every length of the box table scaled and truncated on its own (the
    // right margin too), every digit inset scaled with 0.7 added first.
    struct Case {
        double scale;
        int large;
        QRectF box6, box3, box2;
        QPointF inset;
        int digitHeight;
    };
    // At scale 0.5, box 7's top is 47 × 0.5 = 23.5 → 23, and its height 32 × 0.5 = 16 gives a
    // bottom of 39. Its right edge is the page width 473 and the margin 32 each scaled and
    // truncated: 236 − 16 = 220, and at scale 2, 946 − 64 = 882. The scale-1 digit inset of 5
    // becomes 5 × 0.5 + 0.7 = 3.2 → 3 and 5 × 2 + 0.7 = 10.7 → 10.
    const Case cases[] = {
        {0.5, 0, edges(209, 23, 220, 39), edges(170, 23, 181, 39), edges(155, 23, 166, 39), {3, 3}, 12},
        {2.0, 0, edges(838, 94, 882, 158), edges(676, 94, 720, 158), edges(616, 94, 660, 158), {10, 10}, 48},
        {0.5, 1, edges(182, 35, 201, 61), edges(113, 35, 132, 61), edges(88, 35, 107, 61), {4, 3}, 22},
        {2.0, 1, edges(726, 142, 804, 248), edges(444, 142, 522, 248), edges(342, 142, 420, 248), {16, 12}, 88},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " large " << c.large);
        PreviewState s = envelopeState(c.scale);
        s.Settings.AYubinWakuLarge = c.large;
        const Drawn d = shown(s);
        const std::vector<ShapeCall> boxes = boxesOf(d);
        ASSERT_EQ(boxes.size(), 7u);
        ASSERT_EQ(d.texts.size(), 7u);
        EXPECT_EQ(boxes[6].rect, c.box6);
        EXPECT_EQ(boxes[3].rect, c.box3);
        EXPECT_EQ(boxes[2].rect, c.box2);
        for (std::size_t k = 0; k < 7; ++k) {
            EXPECT_EQ(d.texts[k].reference, boxes[k].rect.topLeft() + c.inset) << k;
            EXPECT_EQ(d.texts[k].font.height, c.digitHeight) << k;
        }
    }
}

// Digits after the seventh are drawn right-aligned and bold at height 16, in a row with a pitch of
// 16 whose last digit ends at E − 39, at y 47 + 32 + 24 = 103. With four extra digits they stand
// at E − 87, E − 71, E − 55 and E − 39.
TEST(PostcodeFrameScreen, ExtraDigitsEndFlushAndBold)
{
    struct Case {
        QString text;
        bool doublePostcard;
        std::vector<QString> extra;
    };
    const Case cases[] = {
        {QStringLiteral("123-4567-8901"), false,
         {QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("0"), QStringLiteral("1")}},
        {QStringLiteral("123-4567-89"), false, {QStringLiteral("8"), QStringLiteral("9")}},
        {QStringLiteral("123-4567-89"), true, {QStringLiteral("8"), QStringLiteral("9")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        PreviewState s = envelopeState(1.0);
        s.Texts.A.Yubin = c.text;
        s.Settings.Stamps.reference = 1;
        if (c.doublePostcard) {
            // A double postcard is 788 wide, so E, the edge the front row is measured from, is its
            // middle at 394.
            s.EnvelopeSize = 11;
            s.PageWidthPx = 788;
            s.PageHeightPx = 583;
        }
        const int E = c.doublePostcard ? 394 : W;
        const Drawn d = shown(s);
        std::vector<platform::TextRun> extra;
        for (const platform::TextRun& run : d.texts) {
            // In this state the extra digits are the runs aligned right and top, so the alignment
            // picks them out.
            if (run.align == (platform::TA_RIGHT | platform::TA_TOP))
                extra.push_back(run);
        }
        ASSERT_EQ(extra.size(), c.extra.size());
        for (std::size_t j = 0; j < extra.size(); ++j) {
            EXPECT_EQ(extra[j].text, c.extra[j]);
            EXPECT_EQ(extra[j].reference, QPointF(E - 39 - 16 * static_cast<int>(extra.size() - 1 - j), 47 + 32 + 24));
            EXPECT_EQ(extra[j].font.weight, 700);
            EXPECT_EQ(extra[j].font.height, 16);
        }
        // Boxes against the middle of a double postcard.
        EXPECT_EQ(boxesOf(d)[6].rect.right(), E - 32);
    }
}

TEST(PostcodeFrameScreen, WhenTheAddresseeBoxesShow)
{
    struct Case {
        int size, side, yubinIchi;
        bool boxes;
    };
    // Boxes show for sizes 10 and 11 on side 1 with AYubinIchi 1, and for size 3 on side 0 with it
    // at 0. Size 10 on side 0, and size 3 on side 1 with 0, show none.
    for (const Case& c : {Case{10, 1, 1, true}, Case{11, 1, 1, true}, Case{10, 0, 1, false}, Case{3, 1, 0, false},
                          Case{3, 0, 0, true}}) {
        SCOPED_TRACE(testing::Message() << c.size << " side " << c.side << " ichi " << c.yubinIchi);
        PreviewState s = envelopeState(1.0);
        s.EnvelopeSize = c.size;
        s.Side = c.side;
        s.Settings.AYubinIchi = c.yubinIchi;
        s.Settings.SYubinIchi = 1;
        int addresseeBoxes = 0;
        for (const ShapeCall& shape : boxesOf(shown(s))) {
            // The addressee's boxes are recognised by their scale-1 geometry (top 47, 22 × 32), so
            // the sender's boxes, on with SYubinIchi 1, are not counted.
            if (shape.rect.top() == 47 && shape.rect.height() == 32 && shape.rect.width() == 22)
                ++addresseeBoxes;
        }
        EXPECT_EQ(addresseeBoxes, c.boxes ? 7 : 0);
    }
}

TEST(PostcodeFrameScreen, GuidesWhereNothingPrintsAndDesignsWhereItDoes)
{
    constexpr platform::COLORREF pink = 0xFFBFFF;
    PreviewState s = envelopeState(1.0);
    s.BothSides = 1;
    s.SenderPostcodePolygon = Polygon::fromEdges(40, 600, 156, 626);
    s.SenderPostcodeBox.width = 116;
    s.Settings.AYubinWakuPrint = 0;
    s.Settings.SYubinWakuPrint = 0;
    Drawn d = shown(s);
    // The first eight shapes are the addressee's group and the last eight the sender's, each being
    // seven boxes followed by its separator. With neither frame printed, both groups are pink
    // guides, solid for the addressee and dotted for the sender.
    ASSERT_EQ(d.shapes.size(), 16u);   // seven boxes and a separator each
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(d.shapes[i].pen, platform::Pen::solid(1, pink)) << i;
        EXPECT_EQ(d.shapes[8 + i].pen, platform::Pen::dotted(pink)) << i;
    }
    // Digits are shown either way.
    EXPECT_EQ(d.texts.size(), 14u);

    // Printed frames in their design: "S ZipLine" 0 dots the sender's lines,
    // never the addressee's.
    s.Settings.AYubinWakuPrint = 1;
    s.Settings.SYubinWakuPrint = 1;
    s.Settings.SZipLine = 0;
    d = shown(s);
    ASSERT_EQ(d.shapes.size(), 16u);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(d.shapes[i].pen.style, platform::PS_SOLID) << i;
        EXPECT_EQ(d.shapes[8 + i].pen.style, platform::PS_DOT) << i;
    }
    // The sender's row: 16 wide at the pitches of its stored width.
    EXPECT_EQ(d.shapes[8].rect, edges(40, 600, 56, 626));
    // Box 1 and box 4 are 52 apart, while boxes 4 to 7 step 16 (92 to 140), so the gap with the
    // separator lies between boxes 3 and 4.
    EXPECT_EQ(d.shapes[11].rect, edges(92, 600, 108, 626));
    EXPECT_EQ(d.shapes[14].rect, edges(140, 600, 156, 626));
    // The separator from box 3 to box 4 halfway down.
    EXPECT_EQ(d.shapes[15].points, QPolygonF({QPointF(88, 613), QPointF(92, 613)}));
}

TEST(PostcodeFrameScreen, FillWithoutFrameShowsOnlyTheColouredBoxes)
{
    PreviewState s = envelopeState(1.0);
    s.Settings.AFrameDesign = FrameDesign{3, 0, 255, 0xC0FFC0, 1, 1};
    const Drawn d = shown(s);
    // Exactly seven shapes: with this design no separator is recorded, and every box is an ellipse
    // filled and outlined in the design's colour.
    ASSERT_EQ(d.shapes.size(), 7u);
    for (const ShapeCall& shape : d.shapes) {
        EXPECT_EQ(shape.kind, ShapeCall::Ellipse);
        EXPECT_EQ(shape.brush, platform::Brush::solid(0xC0FFC0));
        EXPECT_EQ(shape.pen, platform::Pen::solid(1, 0xC0FFC0));
    }
}

TEST(PostcodeFrameScreen, SenderLineStyleSixOnWhite)
{
    PreviewState s = envelopeState(1.0);
    s.Side = 1;
    s.SenderPostcodePolygon = Polygon::fromEdges(40, 600, 156, 700);
    s.Settings.SYubinIchi = 2;
    s.Settings.SZipYokoStyle = 6;
    const Drawn d = withoutFrontOutline(shown(s));
    // Once the outline is removed, three texts remain: the mark and the two parts of the postcode.
    ASSERT_EQ(d.texts.size(), 3u);
    // Size 20: lines 21 apart, moved 2 right, the last 20 above the bottom.
    const std::array<QPointF, 3> at{QPointF(100, 600), QPointF(100, 621), QPointF(100, 680)};
    const std::array<const char*, 3> text{"〒", "765", "4321"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(d.texts[i].text, QString::fromUtf8(text[i]));
        EXPECT_EQ(d.texts[i].reference, at[i]);
        EXPECT_EQ(d.texts[i].bkMode, platform::OPAQUE);
    }
    ASSERT_EQ(d.shapes.size(), 1u);
    // A single line at x 98, two to the left of the text column, from y 642 to 679, ending one
    // above the last line's top.
    EXPECT_EQ(d.shapes[0].points, QPolygonF({QPointF(98, 642), QPointF(98, 679)}));

    // An empty postcode writes nothing.
    s.Texts.S.Yubin.clear();
    EXPECT_TRUE(withoutFrontOutline(shown(s)).texts.empty());
}

TEST(PostcodeFrameScreen, FrontOutlineOnlyOnAnEnvelopesBack)
{
    struct Case {
        int size, side, bothSides, orientation;
        QRectF rect;
        QPointF caption;
    };
    constexpr int O = 48;
    // For the outline, orientation 1 swaps the axes and mirrors across O + W (upright x 219
    // becomes y O + W − 219), and orientation 2 mirrors across H (upright y 79 becomes x H − 79).
    // Side 0, both sides shown, or a postcard show no outline.
    const Case cases[] = {
        {3, 1, 0, 0, edges(32, 47, 219, 79), QPointF(125, 50)},
        {3, 1, 0, 1, edges(47, O + W - 219, 79, O + W - 32), QPointF(76, O + W - 125)},
        {3, 1, 0, 2, edges(H - 79, O + 32, H - 47, O + 219), QPointF(H - 50, O + 125)},
        {3, 0, 0, 0, QRectF(), QPointF()},
        {3, 1, 1, 0, QRectF(), QPointF()},
        {10, 1, 0, 0, QRectF(), QPointF()},
    };
    const QString caption = QString::fromUtf8("おもて面郵便番号枠の位置");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " side " << c.side << " both " << c.bothSides << " turned "
                                        << c.orientation);
        PreviewState s = envelopeState(1.0);
        s.EnvelopeSize = c.size;
        s.Side = c.side;
        s.BothSides = c.bothSides;
        s.EnvelopeOrientation = c.orientation;
        s.PreviewTurned = c.orientation != 0 ? 1 : 0;
        s.Settings.AYubinIchi = 1;
        s.Settings.SYubinIchi = 1;
        const Drawn d = shown(s);
        const platform::TextRun* found = nullptr;
        for (const platform::TextRun& run : d.texts) {
            if (run.text == caption)
                found = &run;
        }
        // A null rect marks the cases where the caption must be absent.
        if (c.rect.isNull()) {
            EXPECT_EQ(found, nullptr);
            continue;
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->reference, c.caption);
        EXPECT_EQ(found->color, 0x8F8FFFu);
        EXPECT_EQ(found->bkMode, platform::OPAQUE);
        // Turned either way, the caption is drawn at −900.
        EXPECT_EQ(found->font.escapement, c.orientation == 0 ? 0 : -900);
        // The outline is the first shape drawn.
        ASSERT_FALSE(d.shapes.empty());
        EXPECT_EQ(d.shapes[0].rect, c.rect);
        EXPECT_EQ(d.shapes[0].pen, platform::Pen::solid(1, 0x8F8FFF));
    }
}

TEST(PostcodeFrameScreen, InternationalLinesWhereTheyPrint)
{
    struct Case {
        bool doublePostcard;
        bool turned;
        std::array<QPointF, 2> at;
        std::array<int, 2> heights;
    };
    constexpr int O = 48;
    // Turned, the upright (W − 38, 52) goes to (H − 52, O + W − 38), and the first line grows from
    // 21 to 24 high.
    const Case cases[] = {
        {false, false, {QPointF(W - 38, 52), QPointF(W - 38, 84)}, {21, 18}},
        // The second line stands under the first on the double postcard, as printed.
        {true, false, {QPointF(394 - 38, 52), QPointF(394 - 38, 84)}, {21, 18}},
        {false, true, {QPointF(H - 52, O + W - 38), QPointF(H - 84, O + W - 38)}, {24, 18}},
        {true, true, {QPointF(583 - 52, O + 394 - 38), QPointF(583 - 84, O + 394 - 38)}, {24, 18}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "double " << c.doublePostcard << " turned " << c.turned);
        PreviewState s = envelopeState(1.0);
        s.International = 1;
        s.Texts.A.Yubin = QStringLiteral("123-4567-12AB");
        s.Settings.ABarcodeType = 6;
        if (c.doublePostcard) {
            s.EnvelopeSize = 11;
            s.PageWidthPx = 788;
            s.PageHeightPx = 583;
        }
        if (c.turned) {
            s.PreviewTurned = 1;
            s.EnvelopeOrientation = 2;   // shown as orientation 1 shows it
        }
        const Drawn d = shown(s);
        // These settings draw no boxes, only the two lines of text, both right-aligned.
        EXPECT_TRUE(d.shapes.empty());
        ASSERT_EQ(d.texts.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(d.texts[i].reference, c.at[i]) << i;
            EXPECT_EQ(d.texts[i].font.height, c.heights[i]);
            EXPECT_EQ(d.texts[i].font.escapement, c.turned ? -900 : 0);
            EXPECT_EQ(d.texts[i].align, platform::TA_RIGHT | platform::TA_TOP);
        }
    }
}

TEST(PostcodeFrameScreen, TurnedBoxesDigitsAndThreeExtraDigits)
{
    constexpr int O = 48;
    for (const int orientation : {1, 2}) {
        SCOPED_TRACE(orientation);
        PreviewState s = envelopeState(1.0);
        s.PreviewTurned = 1;
        s.EnvelopeOrientation = orientation;
        s.Texts.A.Yubin = QStringLiteral("123-4567-8901");
        s.Settings.ABarcodeType = 6;
        const Drawn d = shown(s);
        const std::vector<ShapeCall> boxes = boxesOf(d);
        ASSERT_EQ(boxes.size(), 7u);
        // Box 7 spans x 419..441 and y 47..79 on the upright page.
        const QRectF box7 = orientation == 1 ? edges(H - 79, O + 419, H - 47, O + 441)
                                             : edges(47, O + W - 441, 79, O + W - 419);
        EXPECT_EQ(boxes[6].rect, box7);
        ASSERT_EQ(d.texts.size(), 10u);   // seven digits, three of the four extra
        const platform::TextRun& digit7 = d.texts[6];
        if (orientation == 1) {
            // The digit stays 5 in from the box's upright top-left, which the turn carries to the
            // top-right for orientation 1 and to the bottom-left for orientation 2.
            EXPECT_EQ(digit7.reference, QPointF(box7.right() - 5, box7.top() + 5));
            EXPECT_EQ(digit7.font.escapement, -900);
        } else {
            EXPECT_EQ(digit7.reference, QPointF(box7.left() + 5, box7.bottom() - 5));
            EXPECT_EQ(digit7.font.escapement, 900);
        }
        for (int j = 0; j < 3; ++j) {
            const platform::TextRun& run = d.texts[static_cast<std::size_t>(7 + j)];
            // Only 8, 9 and 0 of the four extra digits are drawn, in the gothic face at weight
            // 400, unlike the bold extra digits of ExtraDigitsEndFlushAndBold.
            EXPECT_EQ(run.text, QString(QChar(u"890"[j])));
            EXPECT_EQ(run.font.faceName, QString::fromUtf8("ＭＳ ゴシック"));
            EXPECT_EQ(run.font.weight, 400);
            // The upright places step 16 to the left of W − 39 at y 103; turnPoint then applies
            // the same turn as the boxes get.
            const QPoint upright(W - 39 - (2 - j) * 16, 103);
            const QPoint at = turnPoint(orientation == 1 ? Turn::R1 : Turn::R2, upright, {W, H, O});
            EXPECT_EQ(run.reference, QPointF(at)) << j;
        }
        // The separator runs across the gap at the middle of the boxes.
        const std::vector<ShapeCall> lines = linesOf(d);
        ASSERT_EQ(lines.size(), 1u);
        // The separator's two ends share the x of box 7's middle, so on the turned page it runs
        // along y.
        EXPECT_EQ(lines[0].points[0].x(), (box7.left() + box7.right()) / 2);
        EXPECT_EQ(lines[0].points[1].x(), (box7.left() + box7.right()) / 2);
    }
}

TEST(PostcodeFrameScreen, TurnedSenderBoxesRunAsTheBlockIsTurned)
{
    struct Case {
        int orientation, side, bothSides;
        bool up;
    };
    // The boxes run up for orientation 1 alone on the back and for orientation 2 with both sides
    // shown from side 0; the two other cases run down.
    const Case cases[] = {
        {1, 1, 0, true},    // alone on the back
        {1, 0, 1, false},
        {2, 1, 0, false},
        {2, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.orientation << " side " << c.side << " both " << c.bothSides);
        PreviewState s = envelopeState(1.0);
        s.PreviewTurned = 1;
        s.EnvelopeOrientation = c.orientation;
        s.Side = c.side;
        s.BothSides = c.bothSides;
        s.Settings.AYubinIchi = 1;
        s.SenderPostcodePolygon = Polygon::fromEdges(300, 200, 326, 316);
        s.SenderPostcodeBox.width = 116;
        const Drawn d = withoutFrontOutline(shown(s));
        const std::vector<ShapeCall> boxes = boxesOf(d);
        ASSERT_EQ(boxes.size(), 7u);
        ASSERT_EQ(d.texts.size(), 7u);
        // Boxes are 16 tall. Running up, box 1 sits at the polygon's bottom (300..316); running
        // down, at its top (200..216). Box 4 is 52 further along either way, the separator's gap
        // included.
        const QRectF first = c.up ? edges(300, 300, 326, 316) : edges(300, 200, 326, 216);
        const QRectF fourth = c.up ? edges(300, 248, 326, 264) : edges(300, 252, 326, 268);
        EXPECT_EQ(boxes[0].rect, first);
        EXPECT_EQ(boxes[3].rect, fourth);
        EXPECT_EQ(d.texts[0].font.escapement, c.up ? 900 : -900);
        // Each digit stands 4 in from the corner where its turned text starts: bottom-left when
        // running up at escapement 900, top-right when running down at −900.
        EXPECT_EQ(d.texts[0].reference, c.up ? QPointF(304, 312) : QPointF(322, 204));
    }
}

TEST(PostcodeFrameScreen, PostcardTicksBesideTheSenderBoxes)
{
    PreviewState s = envelopeState(1.0);
    s.EnvelopeSize = 10;
    s.PageWidthPx = 394;
    s.PageHeightPx = 583;
    s.Side = 1;
    s.SenderPostcodePolygon = Polygon::fromEdges(40, 400, 156, 426);
    s.SenderPostcodeBox.width = 116;
    const Drawn d = shown(s);
    std::vector<ShapeCall> ticks;
    for (const ShapeCall& line : linesOf(d)) {
        // Ticks are told apart from the other lines by their pen width of 3.
        if (line.pen.width == 3)
            ticks.push_back(line);
    }
    ASSERT_EQ(ticks.size(), 3u);
    const std::array<platform::COLORREF, 3> colours{0x00FF00, 0xFF0000, 0x0000FF};
    const std::array<int, 3> x{10, 5, 10};
    const std::array<int, 3> y{552, 510, 498};   // 583 × 0.947, 0.876, 0.855
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(ticks[k].pen.color, colours[k]);
        EXPECT_EQ(ticks[k].points, QPolygonF({QPointF(x[k], y[k] - 11), QPointF(x[k], y[k] + 11)}));
    }
    // Not on an envelope.
    s.EnvelopeSize = 3;
    for (const ShapeCall& line : linesOf(shown(s)))
        EXPECT_NE(line.pen.width, 3);
}

TEST(PostcodeFrameScreen, HeadingGreyUnlessItPrints)
{
    struct Case {
        int size, hagakiPrint, orientation, side;
        QPointF at;
        int escapement;
        platform::COLORREF colour;
    };
    // The width and height of a single postcard page; the double postcard is twice as wide.
    constexpr int Wp = 394;
    constexpr int Hp = 583;
    // Upright, the heading is centred at (230, 20). Orientation 1 takes it to (Hp − 20, 48 + 230)
    // = (563, 278), and orientation 2 to (20, 48 + Wp − 230) = (20, 212), which is Wp − 182.
    const Case cases[] = {
        {10, 1, 0, 0, QPointF(230, 20), 0, 0x00AA00},
        {10, 0, 0, 0, QPointF(230, 20), 0, 0xBFBFBF},
        {10, 1, 0, 1, QPointF(230, 20), 0, 0x00AA00},   // whichever side is shown
        {10, 1, 1, 0, QPointF(Hp - 20, 278), -900, 0x00AA00},
        {10, 1, 2, 0, QPointF(20, Wp - 182), 900, 0x00AA00},
        {11, 1, 0, 0, QPointF(230, 20), 0, 0x00AA00},   // the boxes move to the middle, the heading stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " " << c.hagakiPrint << " turned " << c.orientation << " side " << c.side);
        PreviewState s = envelopeState(1.0);
        s.EnvelopeSize = c.size;
        s.PageWidthPx = c.size == 11 ? 2 * Wp : Wp;
        s.PageHeightPx = Hp;
        s.Side = c.side;
        s.EnvelopeOrientation = c.orientation;
        s.PreviewTurned = c.orientation != 0 ? 1 : 0;
        s.Settings.AYubinHagakiPrint = c.hagakiPrint;
        s.Settings.AFrameDesign.color = 0x00AA00;
        s.Settings.SYubinIchi = 1;
        const Drawn d = shown(s);
        ASSERT_FALSE(d.texts.empty());
        // The heading is the last text recorded.
        const platform::TextRun& heading = d.texts.back();
        EXPECT_EQ(heading.text, QString::fromUtf8(c.size == 11 ? "郵 便 往 復 は が き" : "郵　便　は　が　き"));
        EXPECT_EQ(heading.reference, c.at);
        EXPECT_EQ(heading.font.escapement, c.escapement);
        // The heading takes the frame design's colour only while AYubinHagakiPrint is on; with it
        // off, the heading is grey 0xBFBFBF.
        EXPECT_EQ(heading.color, c.colour);
        EXPECT_EQ(heading.align, platform::TA_CENTER | platform::TA_TOP);
    }
}

TEST(PostcodeFrameScreen, InstalledInTheRendererTable)
{
    PreviewRenderers table;
    // Installing sets the table's PreviewPostcodeFrame entry, which is then called directly.
    installPostcodeFrameRenderer(table);
    ASSERT_TRUE(table.PreviewPostcodeFrame);
    PreviewState s = envelopeState(1.0);
    platform::RecordingDc dc(platform::DeviceCaps::forPage(96, 96, QSize(1200, 1200), {}));
    table.PreviewPostcodeFrame(s, dc);
    // Eight shapes: as in GuidesWhereNothingPrintsAndDesignsWhereItDoes, these are the addressee's
    // seven boxes and their separator.
    EXPECT_EQ(dc.shapes().size(), 8u);
}

} // namespace
