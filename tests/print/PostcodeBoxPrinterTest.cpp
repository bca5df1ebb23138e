// The postcode fields as the printer layout draws them on a recording
// 600 dpi printer: the addressee's boxes of a 長形3号 measured in millimetres,
// box geometry upright, turned 180 degrees and on a double postcard, the
// frame designs with their fill rules, digits and reference characters, the
// sender's boxes at their block and its postcode line in every style, the
// international lines and the postcard heading.

#include "tests/print/PostcodeBoxFixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace morvik;
using namespace morvik::postcodefixtures;

namespace {

using platform::ShapeCall;

// Device rectangle of a page rectangle (hundredths, y down) on the plain
// placement, upright or mirrored through the sheet's centre.
QRectF deviceBox(int left, int top, int right, int bottom, int upsideDown, int width, int length)
{
    // Upright, each page coordinate is simply scaled by 6 device pixels a hundredth, so box 1's
    // left edge at 254 lands at device x 1524.
    if (upsideDown == 0)
        return QRectF(QPointF(left * kDevicePerUnit, top * kDevicePerUnit),
                      QPointF(right * kDevicePerUnit, bottom * kDevicePerUnit));
    // Turned 180 degrees, each edge is mirrored through the sheet, and right and bottom swap with
    // left and top so the rectangle stays normalised. For box 1 (254..276 across, 47..79 down) on
    // the 473 × 925 sheet this gives 197..219 and 846..878, which scale to 1182..1314 and
    // 5076..5268.
    return QRectF(QPointF((width - right) * kDevicePerUnit, (length - bottom) * kDevicePerUnit),
                  QPointF((width - left) * kDevicePerUnit, (length - top) * kDevicePerUnit));
}

// Scales a page point to device pixels without any mirroring; callers do the turning themselves
// with W − x and L − y.
QPointF deviceOf(int x, int y) { return QPointF(x * kDevicePerUnit, y * kDevicePerUnit); }

// The tolerances are 0.3 mm because whole hundredths of an inch cannot hit the millimetre figures
// exactly. For normal boxes, box 7 runs from 419 to 441, so its right edge is 441 × 6 = 2646 px,
// about 112.0 mm, leaving about 8 mm to the 120 mm edge. Its top at 47 is about 11.9 mm, and the
// 22 × 32 box measures about 5.6 × 8.1 mm.
TEST(PostcodeBoxPrinter, Chokei3BoxesMeasureAsThePostalFormAsks)
{
    struct Case {
        int large;
        // Distances measured in millimetres: box 7's right edge from the sheet's right edge, then
        // the top, width and height shared by every box.
        double rightMm, topMm, widthMm, heightMm;
    };
    // The first case is the normal frame and the second the large one (AYubinWakuLarge). In the
    // large case box 7 runs from 363 to 402, about 17.9 mm from the edge, and is 39 × 53, about
    // 9.9 × 13.5 mm.
    for (const Case& c : {Case{0, 8.1, 11.9, 5.6, 8.1}, Case{1, 18.0, 18.0, 9.9, 13.5}}) {
        SCOPED_TRACE(c.large);
        PreviewState s = envelopeState();
        s.Settings.AYubinWakuLarge = c.large;
        // Seven boxes are expected, drawn box 1 first. Box 1 is the leftmost and box 7 sits
        // nearest the right edge.
        const std::vector<ShapeCall> boxes = boxesOf(printed(s));
        ASSERT_EQ(boxes.size(), 7u);
        const QRectF box7 = boxes[6].rect;
        // From the sheet's real right edge, 120 mm.
        EXPECT_NEAR(120.0 - deviceToMm(box7.right()), c.rightMm, 0.3);
        EXPECT_NEAR(deviceToMm(box7.top()), c.topMm, 0.3);
        for (const ShapeCall& box : boxes) {
            EXPECT_NEAR(deviceToMm(box.rect.width()), c.widthMm, 0.3);
            EXPECT_NEAR(deviceToMm(box.rect.height()), c.heightMm, 0.3);
            EXPECT_NEAR(deviceToMm(box.rect.top()), c.topMm, 0.3);
        }
        // Boxes 1 to 3 in a pen 2 wide, 4 to 7 in 1, all in the frame colour.
        for (std::size_t k = 0; k < 7; ++k) {
            // The first three boxes (k 0 to 2) carry the wider pen, which separates the
            // three-digit part of the code from the four-digit part.
            EXPECT_EQ(boxes[k].pen.width, k < 3 ? 2 : 1) << k;
            EXPECT_EQ(boxes[k].pen.style, platform::PS_SOLID);
            EXPECT_EQ(boxes[k].pen.color, 255u);
        }
        // The connector joins box 4's left edge to box 3's right edge halfway down.
        const std::vector<ShapeCall> lines = linesOf(printed(s));
        // The frame draws exactly one line, the connector between the two groups of boxes; it is
        // read from a second, separate print of the same state.
        ASSERT_EQ(lines.size(), 1u);
        const QPolygonF& p = lines[0].points;
        // The connector runs from box 4 back to box 3: its first point is on box 4's left edge and
        // its second on box 3's right edge.
        EXPECT_EQ(p[0].x(), boxes[3].rect.left());
        EXPECT_EQ(p[1].x(), boxes[2].rect.right());
        // The midpoint is truncated to a whole hundredth before scaling. For large boxes the edges
        // at 426 and 744 px give 585 px, which is 97.5 hundredths; truncated to 97, that is 582
        // px, not 585. For normal boxes, 282 and 474 give exactly 378.
        const double middle = std::trunc((boxes[2].rect.top() + boxes[2].rect.bottom()) / 2 / kDevicePerUnit) * kDevicePerUnit;
        EXPECT_EQ(p[0].y(), middle);
        EXPECT_EQ(p[1].y(), middle);
        EXPECT_EQ(lines[0].pen.width, 1);
    }
}

// Checks every box rectangle and digit position exactly, upright and turned, for both box sizes,
// on the envelope and on the double postcard (EnvelopeSize 11).
TEST(PostcodeBoxPrinter, BoxesAndDigitsUprightTurnedAndOnTheDoublePostcard)
{
    // Page lefts of boxes 1 to 7 from the right edge R, tops and bottoms.
    const std::array<int, 7> normalLefts{219, 192, 165, 135, 108, 81, 54};
    // Offsets from the right edge R to each box's left edge, box 1 first. Normal boxes are 22 wide
    // on a 27 pitch with a 30 step between boxes 3 and 4; large boxes are 39 wide on a 47 pitch
    // with a 51 step there.
    const std::array<int, 7> largeLefts{396, 349, 302, 251, 204, 157, 110};
    struct Case {
        int large;
        int upsideDown;
        bool doublePostcard;
    };
    for (const Case& c : {Case{0, 0, false}, Case{0, 1, false}, Case{1, 0, false}, Case{1, 1, false},
                          Case{0, 0, true}, Case{0, 1, true}, Case{1, 0, true}, Case{1, 1, true}}) {
        SCOPED_TRACE(testing::Message() << "large " << c.large << " turned " << c.upsideDown << " double "
                                        << c.doublePostcard);
        PreviewState s = envelopeState();
        s.Settings.AYubinWakuLarge = c.large;
        PaperPlacement paper = envelopePaper(c.upsideDown);
        if (c.doublePostcard) {
            s.EnvelopeSize = 11;
            paper.paperWidth = 788;   // 200 × 148 mm
            paper.paperLength = 583;
        }
        const int W = paper.paperWidth;
        const int L = paper.paperLength;
        // On the double postcard the boxes are measured from the middle of the 788-wide sheet
        // (394), not from its right edge.
        const int R = c.doublePostcard ? W / 2 : W;
        // Box width, top and height, and the digit's inset from the box corner across (inset) and
        // down (insetY), for large and normal boxes.
        const int width = c.large ? 39 : 22;
        const int top = c.large ? 71 : 47;
        const int bottom = top + (c.large ? 53 : 32);
        const int inset = c.large ? 8 : 5;
        const int insetY = c.large ? 6 : 5;
        const Drawn d = printed(s, paper);
        const std::vector<ShapeCall> boxes = boxesOf(d);
        ASSERT_EQ(boxes.size(), 7u);
        ASSERT_EQ(d.texts.size(), 7u);
        for (std::size_t k = 0; k < 7; ++k) {
            // Example, normal upright envelope: box 1 has left 473 − 219 = 254, so its rectangle
            // is 254..276 across and 47..79 down.
            const int left = R - (c.large ? largeLefts[k] : normalLefts[k]);
            EXPECT_EQ(boxes[k].rect, deviceBox(left, top, left + width, bottom, c.upsideDown, W, L)) << k;
            // Each digit at its inset from the box's corner as read, turned with the page.
            const platform::TextRun& digit = d.texts[k];
            // Indexes the UTF-16 literal to get the k-th digit, so box k must hold the k-th
            // character of "123-4567" with the hyphen skipped.
            EXPECT_EQ(digit.text, QString(QChar(u"1234567"[k])));
            // The digit's reference point is the box's top-left corner as the envelope is read,
            // moved in by the inset. Turned, that corner is mirrored: box 1's normal digit sits at
            // (259, 52) upright and at (473 − 254 − 5, 925 − 47 − 5) = (214, 873) turned.
            const QPointF at = c.upsideDown ? deviceOf(W - left - inset, L - top - insetY)
                                            : deviceOf(left + inset, top + insetY);
            EXPECT_EQ(digit.deviceReference, at) << k;
            // Escapement is in tenths of a degree, so a turned page must draw each digit rotated
            // 180 degrees.
            EXPECT_EQ(digit.font.escapement, 1800 * c.upsideDown);
            EXPECT_EQ(digit.font.height, c.large ? 44 : 24);
            EXPECT_EQ(digit.color, 0x112233u);
        }
    }
}

// With AZipSmall set, digits get a smaller font and a larger inset inside the same boxes, for both
// box sizes.
TEST(PostcodeBoxPrinter, SmallDigitsTakeTheirOwnHeightAndInset)
{
    struct Case {
        int large, small, height, insetX, insetY;
    };
    // Each case lists large, small, font height, inset across and inset down. The (0, 0) and (1,
    // 0) rows repeat the insets the previous test uses.
    for (const Case& c : {Case{0, 0, 24, 5, 5}, Case{0, 1, 16, 7, 9}, Case{1, 0, 44, 8, 6}, Case{1, 1, 30, 12, 12}}) {
        SCOPED_TRACE(testing::Message() << c.large << c.small);
        PreviewState s = envelopeState();
        s.Settings.AYubinWakuLarge = c.large;
        s.Settings.AZipSmall = c.small;
        const Drawn d = printed(s);
        const std::vector<ShapeCall> boxes = boxesOf(d);
        ASSERT_EQ(d.texts.size(), 7u);
        for (std::size_t k = 0; k < 7; ++k) {
            EXPECT_EQ(d.texts[k].font.height, c.height);
            // Only valid upright, because the default paper is not turned and topLeft is then the
            // corner as read.
            EXPECT_EQ(d.texts[k].deviceReference,
                      boxes[k].rect.topLeft() + QPointF(c.insetX * kDevicePerUnit, c.insetY * kDevicePerUnit));
        }
    }
}

// Each frame design (shape, fill, no-frame flag) decides which shape kind is drawn, how many boxes
// and lines appear, and how box 1 is penned and filled.
TEST(PostcodeBoxPrinter, DesignsFillAndNoFrame)
{
    // Frame and background colours chosen to differ, so each pen and brush shows which of the two
    // it took.
    constexpr platform::COLORREF frame = 0x0000C0;
    constexpr platform::COLORREF background = 0xC0FFC0;
    struct Case {
        int shape, fill, noFrame;
        ShapeCall::Kind kind;       // of the seven boxes
        int boxCount, lineCount;
        int firstPenWidth;          // box 1's pen
        platform::COLORREF firstPenColour;
        bool filled;
    };
    // Shape 1 unfilled draws no box shapes, only 15 lines: a bottom and a right edge for each of
    // the seven boxes, plus the connector. With fill on, the seven rectangles appear with the
    // background colour as pen and brush. The no-frame flag removes the connector and leaves only
    // the filled shapes, penned 1 wide in the background colour. Shape 4 draws the connector
    // alone.
    const Case cases[] = {
        {0, 0, 0, ShapeCall::Rectangle, 7, 1, 2, frame, false},
        {1, 0, 0, ShapeCall::Rectangle, 0, 15, 0, 0, false},   // two edges a box, and the connector
        {2, 0, 0, ShapeCall::RoundRect, 7, 1, 2, frame, false},
        {3, 0, 0, ShapeCall::Ellipse, 7, 1, 2, frame, false},
        {0, 1, 0, ShapeCall::Rectangle, 7, 1, 2, frame, true},
        {2, 1, 0, ShapeCall::RoundRect, 7, 1, 2, frame, true},
        {0, 1, 1, ShapeCall::Rectangle, 7, 0, 1, background, true},
        {3, 1, 1, ShapeCall::Ellipse, 7, 0, 1, background, true},
        {1, 1, 0, ShapeCall::Rectangle, 7, 15, 1, background, true},
        {1, 1, 1, ShapeCall::Rectangle, 7, 0, 1, background, true},
        {4, 0, 0, ShapeCall::Rectangle, 0, 1, 0, 0, false},    // no boxes, the connector stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << c.shape << " fill " << c.fill << " bare " << c.noFrame);
        PreviewState s = envelopeState();
        s.Settings.AFrameDesign = FrameDesign{c.shape, 0, static_cast<int>(frame), static_cast<int>(background),
                                              c.fill, c.noFrame};
        const Drawn d = printed(s);
        const std::vector<ShapeCall> boxes = boxesOf(d);
        const std::vector<ShapeCall> lines = linesOf(d);
        ASSERT_EQ(static_cast<int>(boxes.size()), c.boxCount);
        EXPECT_EQ(static_cast<int>(lines.size()), c.lineCount);
        for (std::size_t k = 0; k < boxes.size(); ++k) {
            EXPECT_EQ(boxes[k].kind, c.kind);
            // Unfilled boxes still get a brush, plain white; filled ones take the design's
            // background colour.
            EXPECT_EQ(boxes[k].brush.color, c.filled ? background : platform::rgb(255, 255, 255));
            if (c.kind == ShapeCall::RoundRect) {
                // Rounded boxes have a corner of 10 × 10 hundredths, which is 60 × 60 device
                // pixels.
                EXPECT_EQ(boxes[k].corner, QSizeF(10 * kDevicePerUnit, 10 * kDevicePerUnit));
            }
        }
        // Designs that draw no box shapes (shape 1 unfilled, shape 4) have no box 1 whose pen
        // could be checked.
        if (!boxes.empty()) {
            EXPECT_EQ(boxes[0].pen.width, c.firstPenWidth);
            EXPECT_EQ(boxes[0].pen.color, c.firstPenColour);
        }
        // Digits print whatever the design.
        EXPECT_EQ(d.texts.size(), 7u);
    }
}

// In the shadow design, each box's two edges must be drawn on its lower and right sides as the
// envelope is read, so on a turned page they fall on the device's top and left.
TEST(PostcodeBoxPrinter, ShadowEdgesAreTheBottomAndRightAsTheEnvelopeIsRead)
{
    for (const int u : {0, 1}) {
        SCOPED_TRACE(u);
        PreviewState s = envelopeState();
        s.Settings.AFrameDesign.shape = 1;
        const Drawn d = printed(s, envelopePaper(u));
        const std::vector<ShapeCall> lines = linesOf(d);
        // Fifteen lines: edges in box order, with each box's bottom edge first and then its right
        // edge, and the connector last.
        ASSERT_EQ(lines.size(), 15u);
        // Box 1 spans 254..276 across and 47..79 down the upright page.
        const QRectF box = deviceBox(254, 47, 276, 79, u, kPaperWidth, kPaperLength);
        const QPolygonF& bottomEdge = lines[0].points;
        const QPolygonF& rightEdge = lines[1].points;
        // Upright: the device's bottom and right; turned: its top and left.
        const double y = u ? box.top() : box.bottom();
        const double x = u ? box.left() : box.right();
        EXPECT_EQ(bottomEdge[0].y(), y);
        EXPECT_EQ(bottomEdge[1].y(), y);
        EXPECT_EQ(rightEdge[0].x(), x);
        EXPECT_EQ(rightEdge[1].x(), x);
        // Box 1's edges use the 2-wide pen of the first group of boxes; the connector at index 14
        // is 1 wide.
        EXPECT_EQ(lines[0].pen.width, 2);
        EXPECT_EQ(lines[14].pen.width, 1);   // the connector
    }
}

// Turning AYubinWakuPrint off removes every shape, including the connector, but all seven digits
// still print.
TEST(PostcodeBoxPrinter, WithoutTheFrameOnlyTheDigitsPrint)
{
    PreviewState s = envelopeState();
    s.Settings.AYubinWakuPrint = 0;
    const Drawn d = printed(s);
    EXPECT_TRUE(d.shapes.empty());
    EXPECT_EQ(d.texts.size(), 7u);
}

TEST(PostcodeBoxPrinter, DigitsAndReferenceCharactersByCodePoint)
{
    // A code point outside the BMP takes two UTF-16 units in a QString. The cases below check that
    // characters are split by code point, not by QChar.
    const QString tree = QString::fromUcs4(U"\U00020BB7");   // outside the BMP: one character
    struct Case {
        QString text;
        int barcodeType;
        int seiribango;
        QString boxes;                 // the digits in boxes 1 to 7
        std::vector<QString> reference;
    };
    // The first seven characters other than separators fill the boxes. The characters after the
    // second hyphen, at most four, become reference characters, but only when barcodeType is 6 or
    // the Stamps reference flag is 1. A code with fewer than seven digits fills only as many
    // boxes, and anything after the fourth reference character ("99") is dropped.
    const Case cases[] = {
        {QStringLiteral("123-4567"), 6, 0, QStringLiteral("1234567"), {}},
        {QStringLiteral("1234"), 6, 0, QStringLiteral("1234"), {}},         // four characters: the 4th in box 4
        {QStringLiteral("123-4567-"), 6, 0, QStringLiteral("1234567"), {}}, // nine ending in the separator
        {QStringLiteral("123-4567-1"), 6, 0, QStringLiteral("1234567"), {QStringLiteral("1")}},
        {QStringLiteral("123-4567-12"), 0, 1, QStringLiteral("1234567"), {QStringLiteral("1"), QStringLiteral("2")}},
        {QStringLiteral("123-4567-12A"), 6, 0, QStringLiteral("1234567"),
         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("A")}},
        {QStringLiteral("123-4567-12AB"), 6, 0, QStringLiteral("1234567"),
         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("A"), QStringLiteral("B")}},
        {QStringLiteral("123-4567-12AB99"), 6, 0, QStringLiteral("1234567"),
         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("A"), QStringLiteral("B")}},
        {QStringLiteral("123-4567-1") + tree + QStringLiteral("9"), 6, 0, QStringLiteral("1234567"),
         {QStringLiteral("1"), tree, QStringLiteral("9")}},
        {QStringLiteral("12") + tree + QStringLiteral("-4567-12"), 6, 0, QStringLiteral("12") + tree + QStringLiteral("4567"),
         {QStringLiteral("1"), QStringLiteral("2")}},
        {QStringLiteral("123-4567-12AB"), 0, 0, QStringLiteral("1234567"), {}},   // no reference asked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        PreviewState s = envelopeState();
        s.Texts.A.Yubin = c.text;
        s.Settings.ABarcodeType = c.barcodeType;
        s.Settings.Stamps.reference = c.seiribango;
        const Drawn d = printed(s);
        const QList<uint> boxDigits = c.boxes.toUcs4();
        // Box digits come first in the recorded texts, then the reference characters. The total is
        // checked before indexing either part.
        ASSERT_EQ(d.texts.size(), static_cast<std::size_t>(boxDigits.size()) + c.reference.size());
        for (qsizetype k = 0; k < boxDigits.size(); ++k)
            EXPECT_EQ(d.texts[static_cast<std::size_t>(k)].text.toUcs4(), QList<uint>{boxDigits[k]}) << k;
        const std::size_t count = c.reference.size();
        for (std::size_t j = 0; j < count; ++j) {
            const platform::TextRun& run = d.texts[static_cast<std::size_t>(boxDigits.size()) + j];
            EXPECT_EQ(run.text, c.reference[j]);
            // Right-aligned, 16 apart, the last ending 39 in from the edge, 103 down.
            EXPECT_EQ(run.align, platform::TA_RIGHT | platform::TA_TOP);
            // x is measured in hundredths and y is negative because MM_LOENGLISH has y growing
            // upward. With four reference characters, the first is right-aligned at 473 − 39 − 48
            // = 386 and the last at 434.
            EXPECT_EQ(run.reference, QPointF(kPaperWidth - 39 - 16 * static_cast<int>(count - 1 - j), -103));
            EXPECT_EQ(run.font.height, 16);
            EXPECT_EQ(run.font.weight, 400);
        }
        if (count > 0) {
            // 9.9 mm from the sheet's right edge.
            EXPECT_NEAR(120.0 - deviceToMm(d.texts.back().deviceReference.x()), 9.9, 0.3);
        }
    }
}

// A sender postcode block of 58 × 13 pixels at scale 0.5 (116 × 26 units)
// from (40, 300); `wide` doubles its width.
PreviewState senderState(bool wide = false)
{
    // Side 1 selects the sender side, so the sender's boxes are the ones laid out at the block.
    PreviewState s = envelopeState();
    s.Side = 1;
    // At scale 0.5 the block's pixel edges double into page hundredths: 40..98 across becomes
    // 80..196 and 300..313 down becomes 600..626. The wide block ends at 156 pixels, which is 312.
    s.SenderPostcodePolygon = Polygon::fromEdges(40, 300, wide ? 156 : 98, 313);
    return s;
}

// The sender's boxes fill the block's height (600..626) and are 16 wide. The pitch between boxes
// is 16 in the normal block and 32 in the wide one.
TEST(PostcodeBoxPrinter, SenderBoxesAtTheirBlockPitchesGrowWithItsWidth)
{
    struct Case {
        bool wide;
        std::array<int, 7> lefts;
    };
    // Normal: boxes touch at a 16 pitch with a 4 gap between boxes 3 and 4 (128 to 132), and box 7
    // ends at 196, the block's right edge. Wide: a 32 pitch with a 24 gap between boxes 3 and 4
    // (160 to 184).
    for (const Case& c : {Case{false, {80, 96, 112, 132, 148, 164, 180}},
                          Case{true, {80, 112, 144, 184, 216, 248, 280}}}) {
        for (const int u : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "wide " << c.wide << " turned " << u);
            const PreviewState s = senderState(c.wide);
            const Drawn d = printed(s, envelopePaper(u));
            const std::vector<ShapeCall> boxes = boxesOf(d);
            ASSERT_EQ(boxes.size(), 7u);
            ASSERT_EQ(d.texts.size(), 7u);
            for (std::size_t k = 0; k < 7; ++k) {
                const int left = c.lefts[k];
                EXPECT_EQ(boxes[k].rect, deviceBox(left, 600, left + 16, 626, u, kPaperWidth, kPaperLength)) << k;
                EXPECT_EQ(d.texts[k].text, QString(QChar(u"7654321"[k])));
                // The digit is inset 4 across and down from the box's upper-left corner as read,
                // and mirrored through the sheet when the page is turned.
                const QPointF at = u ? deviceOf(kPaperWidth - left - 4, kPaperLength - 604) : deviceOf(left + 4, 604);
                EXPECT_EQ(d.texts[k].deviceReference, at);
                EXPECT_EQ(d.texts[k].font.height, 18);
                EXPECT_EQ(d.texts[k].color, 0x445566u);
            }
        }
    }
}

// SZipLine 0 draws the sender's boxes and connector in a dotted pen of width 0. SZipLine 1 uses
// solid pens with the 2 and 1 widths of the addressee's frame.
TEST(PostcodeBoxPrinter, SenderLinesDottedOrSolid)
{
    for (const int solid : {0, 1}) {
        SCOPED_TRACE(solid);
        PreviewState s = senderState();
        s.Settings.SZipLine = solid;
        const Drawn d = printed(s);
        const std::vector<ShapeCall> boxes = boxesOf(d);
        const std::vector<ShapeCall> lines = linesOf(d);
        ASSERT_EQ(boxes.size(), 7u);
        ASSERT_EQ(lines.size(), 1u);
        for (std::size_t k = 0; k < 7; ++k) {
            EXPECT_EQ(boxes[k].pen.style, solid ? platform::PS_SOLID : platform::PS_DOT);
            EXPECT_EQ(boxes[k].pen.width, solid ? (k < 3 ? 2 : 1) : 0);
        }
        EXPECT_EQ(lines[0].pen.style, solid ? platform::PS_SOLID : platform::PS_DOT);
        // From box 3's right edge to box 4's left edge, halfway down.
        EXPECT_EQ(lines[0].points[0], deviceOf(128, 613));
        EXPECT_EQ(lines[0].points[1], deviceOf(132, 613));
    }
}

// Small sender digits use height 14 with an inset of 4 across and 6 down, so box 1's digit stands
// at (84, 606).
TEST(PostcodeBoxPrinter, SenderDigitsSmallAndShort)
{
    PreviewState s = senderState();
    s.Settings.SZipSmall = 1;
    Drawn d = printed(s);
    ASSERT_EQ(d.texts.size(), 7u);
    EXPECT_EQ(d.texts[0].font.height, 14);
    EXPECT_EQ(d.texts[0].deviceReference, deviceOf(84, 606));
    // Four characters: the fourth is not drawn.
    s.Texts.S.Yubin = QStringLiteral("7654");
    // Unlike the addressee's "1234", which fills four boxes, the sender's four-character code
    // draws only the first three digits.
    d = printed(s);
    ASSERT_EQ(d.texts.size(), 3u);
    EXPECT_EQ(d.texts[2].text, QStringLiteral("5"));
}

// Side picks which side prints, BothSides adds the other side, and the Ichi settings decide
// whether each side's boxes are drawn at all.
TEST(PostcodeBoxPrinter, EachSidesBoxesOnlyWhenThatSidePrints)
{
    PreviewState s = senderState();
    s.Side = 0;
    EXPECT_EQ(boxesOf(printed(s)).size(), 7u);      // the addressee's alone
    s.BothSides = 1;
    EXPECT_EQ(boxesOf(printed(s)).size(), 14u);
    s.Side = 1;
    s.BothSides = 0;
    // With AYubinIchi 1 the addressee side is shown with the sender alone, so the seven boxes must
    // be the sender's, starting at 80.
    s.Settings.AYubinIchi = 1;
    const Drawn d = printed(s);
    ASSERT_EQ(boxesOf(d).size(), 7u);
    EXPECT_EQ(boxesOf(d)[0].rect.left(), 80 * kDevicePerUnit);   // the sender's
    s.Settings.SYubinIchi = 1;                       // written inside the block by its layout
    // SYubinIchi 1 leaves the sender's postcode to its block layout, so this frame drawer adds no
    // shapes of its own.
    EXPECT_TRUE(printed(s).shapes.empty());
}

TEST(PostcodeBoxPrinter, SenderPostcodeLineInEachStyle)
{
    struct Text {
        const char* text;
        int x, y;
    };
    struct Case {
        int style;
        int italic;
        int bold;
        std::vector<Text> lines;
        bool bar;
        // Expected bar endpoints in page hundredths and the bar's pen width; used only when bar is
        // set.
        int barTopX, barTopY, barBottomX, barBottomY, penWidth;
    };
    // Block 80..196 across, 600..680 down; centre 138; size 20, so lines
    // moved right by 2 and the lower one's top at 660.
    const Case cases[] = {
        {0, 0, 0, {{"〒765-4321", 138, 600}}, false, 0, 0, 0, 0, 0},
        {1, 0, 0, {{"765-4321", 138, 600}}, false, 0, 0, 0, 0, 0},
        {2, 0, 0, {{"〒765", 138, 600}, {"-4321", 138, 621}}, false, 0, 0, 0, 0, 0},
        {3, 0, 0, {{"765-", 138, 600}, {"4321", 138, 621}}, false, 0, 0, 0, 0, 0},
        {4, 0, 0, {{"〒765", 138, 600}, {"4321", 140, 660}}, true, 138, 621, 138, 659, 1},
        {5, 0, 0, {{"765", 140, 600}, {"4321", 140, 660}}, true, 138, 621, 138, 659, 1},
        {6, 0, 0, {{"〒", 140, 600}, {"765", 140, 621}, {"4321", 140, 660}}, true, 138, 642, 138, 659, 1},
        {4, 1, 1, {{"〒765", 138, 600}, {"4321", 140, 660}}, true, 140, 621, 136, 659, 2},
        {7, 0, 0, {}, false, 0, 0, 0, 0, 0},
    };
    // SYubinIchi 2 makes the sender's postcode print as lines of text inside a block of 80..196 by
    // 600..680. Every line is centre-aligned at height 20. Lines below the first start 21 further
    // down (621, then 642), and in styles 4 to 6 the last line sits at 660, which is 680 − 20. The
    // bar joins the end of the upper text to 659, and italic slants it from 140 to 136 with a
    // 2-wide pen when bold.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " italic " << c.italic);
        PreviewState s = senderState();
        s.SenderPostcodePolygon = Polygon::fromEdges(40, 300, 98, 340);
        s.Settings.SYubinIchi = 2;
        s.Settings.SZipYokoStyle = c.style;
        s.Settings.SenderLines.lines[kYubin].italic = c.italic;
        s.Settings.SenderLines.lines[kYubin].bold = c.bold;
        const Drawn d = printed(s);
        ASSERT_EQ(d.texts.size(), c.lines.size());
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(d.texts[i].text, QString::fromUtf8(c.lines[i].text));
            // The page y is negated because the map mode's y axis points up.
            EXPECT_EQ(d.texts[i].reference, QPointF(c.lines[i].x, -c.lines[i].y)) << i;
            EXPECT_EQ(d.texts[i].align, platform::TA_CENTER | platform::TA_TOP);
            EXPECT_EQ(d.texts[i].font.height, 20);
            EXPECT_EQ(d.texts[i].font.weight, c.bold ? 700 : 400);
            EXPECT_EQ(d.texts[i].font.italic, c.italic != 0);
            EXPECT_EQ(d.texts[i].color, 0x445566u);
        }
        const std::vector<ShapeCall> lines = linesOf(d);
        ASSERT_EQ(lines.size(), c.bar ? 1u : 0u);
        if (c.bar) {
            EXPECT_EQ(lines[0].points[0], deviceOf(c.barTopX, c.barTopY));
            EXPECT_EQ(lines[0].points[1], deviceOf(c.barBottomX, c.barBottomY));
            EXPECT_EQ(lines[0].pen.width, c.penWidth);
        }
    }
}

// Turned, the single line's reference is mirrored through the sheet to (473 − 138, 925 − 600) and
// the text is rotated 180 degrees.
TEST(PostcodeBoxPrinter, SenderPostcodeLineTurnedWithThePage)
{
    PreviewState s = senderState();
    s.SenderPostcodePolygon = Polygon::fromEdges(40, 300, 98, 340);
    s.Settings.SYubinIchi = 2;
    s.Settings.SZipYokoStyle = 1;
    const Drawn d = printed(s, envelopePaper(1));
    ASSERT_EQ(d.texts.size(), 1u);
    EXPECT_EQ(d.texts[0].deviceReference, deviceOf(kPaperWidth - 138, kPaperLength - 600));
    EXPECT_EQ(d.texts[0].font.escapement, 1800);
}

TEST(PostcodeBoxPrinter, NoSenderPostcodeLineWithoutAPostcode)
{
    // Neither a lone 〒 nor a hyphen: an empty postcode writes nothing, as
    // the preview shows it.
    PreviewState s = senderState();
    s.Settings.SYubinIchi = 2;
    s.Texts.S.Yubin.clear();
    // Styles 0, 4 and 6 are the ones that would otherwise add a 〒 or a bar, so none of them may
    // leave a lone 〒 or bar for an empty code.
    for (const int style : {0, 4, 6}) {
        s.Settings.SZipYokoStyle = style;
        const Drawn d = printed(s);
        EXPECT_TRUE(d.texts.empty()) << style;
        EXPECT_TRUE(d.shapes.empty()) << style;
    }
}

// With the envelope landscape and the preview turned, the block is a vertical column of pixels.
// Printing must still lay the seven boxes out as a row 116 hundredths long.
TEST(PostcodeBoxPrinter, SenderPostcodeFromATurnedPreviewStandsAtItsBlock)
{
    // A landscape envelope shown turned: the block is a column 13 × 58
    // pixels below the band. The line centres on the row the boxes take.
    struct Case {
        int side, bothSides;    // sender on the front (turn A) or alone on the back (turn B)
        int left, top;          // the row's page corner
    };
    // Sender on the front with the addressee's boxes hidden (row at 80, 699), or sender alone on
    // the back (row at 277, 200).
    for (const Case& c : {Case{0, 1, 80, 699}, Case{1, 0, 277, 200}}) {
        SCOPED_TRACE(c.side);
        PreviewState s = senderState();
        s.Side = c.side;
        s.BothSides = c.bothSides;
        s.Settings.AYubinIchi = 1;
        s.PreviewTurned = 1;
        s.EnvelopeOrientation = 1;
        const int b = s.CaptionBandPx;
        // 13 × 58 pixels at scale 0.5: the 58-pixel length becomes the row's 116 hundredths.
        s.SenderPostcodePolygon = Polygon::fromEdges(100, b + 40, 113, b + 98);
        const std::vector<ShapeCall> boxes = boxesOf(printed(s));
        ASSERT_EQ(boxes.size(), 7u);
        EXPECT_EQ(boxes[0].rect.topLeft(), deviceOf(c.left, c.top));
        // Box 7 ends exactly 116 to the right of box 1's left edge, so the row spans the column's
        // full length.
        EXPECT_EQ(boxes[6].rect.right(), (c.left + 116) * kDevicePerUnit);

        s.Settings.SYubinIchi = 2;
        s.Settings.SZipYokoStyle = 1;
        const Drawn d = printed(s);
        ASSERT_EQ(d.texts.size(), 1u);
        // In the line style the text centres on the row the boxes would take, which is half of 116
        // from its left.
        EXPECT_EQ(d.texts[0].reference, QPointF(c.left + 58, -c.top));
    }
}

// International mail prints the postcode as right-aligned lines in ＭＳ ゴシック instead of boxes. A
// second line holds the characters after the second hyphen only when barcodeType is 6.
TEST(PostcodeBoxPrinter, InternationalPostcodeLines)
{
    struct Case {
        QString text;
        int barcodeType;
        bool doublePostcard;
        std::vector<QString> lines;
    };
    const Case cases[] = {
        {QStringLiteral("123-4567-12AB"), 6, false, {QStringLiteral("123-4567"), QStringLiteral("12AB")}},
        {QStringLiteral("123-4567-12AB"), 0, false, {QStringLiteral("123-4567")}},
        {QStringLiteral("123-4567-12AB"), 6, true, {QStringLiteral("123-4567"), QStringLiteral("12AB")}},
        {QStringLiteral("123-4567"), 6, false, {QStringLiteral("123-4567")}},
        {QString(), 6, true, {}},   // nothing at all, not even the heading
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text.toStdString() << " double " << c.doublePostcard);
        PreviewState s = envelopeState();
        s.International = 1;
        s.Texts.A.Yubin = c.text;
        s.Settings.ABarcodeType = c.barcodeType;
        s.Settings.AYubinHagakiPrint = 1;
        PaperPlacement paper = envelopePaper();
        if (c.doublePostcard) {
            s.EnvelopeSize = 11;
            paper.paperWidth = 788;
            paper.paperLength = 583;
        }
        const Drawn d = printed(s, paper);
        EXPECT_TRUE(d.shapes.empty());
        ASSERT_EQ(d.texts.size(), c.lines.size());
        // The lines end 38 hundredths in from the right edge, measured from the middle of the
        // sheet (394) on the double postcard.
        const int right = (c.doublePostcard ? 394 : kPaperWidth) - 38;
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            const platform::TextRun& run = d.texts[i];
            EXPECT_EQ(run.text, c.lines[i]);
            // The first line stands 52 down with a 21 × 16 font and the second 84 down with an 18
            // × 12 font.
            EXPECT_EQ(run.reference, QPointF(right, i == 0 ? -52 : -84));
            EXPECT_EQ(run.align, platform::TA_RIGHT | platform::TA_TOP);
            EXPECT_EQ(run.font.height, i == 0 ? 21 : 18);
            EXPECT_EQ(run.font.width, i == 0 ? 16 : 12);
            EXPECT_EQ(run.font.faceName, QString::fromUtf8("ＭＳ ゴシック"));
            EXPECT_EQ(run.color, 0x112233u);
        }
    }
}

// The heading prints only on the addressee side of a postcard (size 10) or a double postcard (size
// 11) with AYubinHagakiPrint on, whatever the frame setting. It takes the frame design's colour.
TEST(PostcodeBoxPrinter, PostcardHeading)
{
    struct Case {
        int size;
        int width, length;
        int hagakiPrint;
        int framePrinted;
        int side;
        const char* heading;    // nullptr: none
    };
    const Case cases[] = {
        {10, 394, 583, 1, 1, 0, "郵　便　は　が　き"},
        {10, 394, 583, 1, 0, 0, "郵　便　は　が　き"},   // prints with the frame off
        {11, 788, 583, 1, 1, 0, "郵 便 往 復 は が き"},
        {10, 394, 583, 0, 1, 0, nullptr},
        {10, 394, 583, 1, 1, 1, nullptr},                // the sender side alone
        {3, kPaperWidth, kPaperLength, 1, 1, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " " << c.hagakiPrint << c.framePrinted << c.side);
        PreviewState s = envelopeState();
        s.EnvelopeSize = c.size;
        s.Side = c.side;
        s.Settings.AYubinHagakiPrint = c.hagakiPrint;
        s.Settings.AYubinWakuPrint = c.framePrinted;
        s.Settings.AFrameDesign.color = 0x00AA00;
        s.Settings.SYubinIchi = 1;
        PaperPlacement paper = envelopePaper();
        paper.paperWidth = c.width;
        paper.paperLength = c.length;
        // futa 5 adds 20 to the boxes' top (47 becomes 67), while the heading stays at 20.
        paper.futa = 5;   // moves the boxes 20 down, never the heading
        const Drawn d = printed(s, paper);
        const platform::TextRun* heading = nullptr;
        for (const platform::TextRun& run : d.texts) {
            // Digits are single characters, so any run longer than one QChar is taken for the
            // heading.
            if (run.text.size() > 1)
                heading = &run;
        }
        if (c.heading == nullptr) {
            EXPECT_EQ(heading, nullptr);
            continue;
        }
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->text, QString::fromUtf8(c.heading));
        // The heading sits at page x 230 on both card sizes: 230 × 6 = 1380 px, about 58.4 mm, and
        // y 20 is 120 px, about 5.1 mm.
        EXPECT_EQ(heading->reference, QPointF(230, -20));
        EXPECT_NEAR(deviceToMm(heading->deviceReference.x()), 58.4, 0.3);
        EXPECT_NEAR(deviceToMm(heading->deviceReference.y()), 5.1, 0.3);
        EXPECT_EQ(heading->align, platform::TA_CENTER | platform::TA_TOP);
        EXPECT_EQ(heading->color, 0x00AA00u);
        EXPECT_EQ(heading->font.height, 13);
        EXPECT_EQ(heading->font.faceName, QString::fromUtf8("ＭＳ 明朝"));
        if (c.framePrinted) {
            // The boxes against the card's middle on the double postcard.
            const std::vector<ShapeCall> boxes = boxesOf(d);
            ASSERT_EQ(boxes.size(), 7u);
            // Box 7's right edge is 32 in from its reference edge (54 − 22 in the normal offsets),
            // and that edge is the card's middle on the double postcard.
            const int edge = c.size == 11 ? c.width / 2 : c.width;
            EXPECT_EQ(boxes[6].rect.right(), (edge - 32) * kDevicePerUnit);
            EXPECT_EQ(boxes[6].rect.top(), (47 + 20) * kDevicePerUnit);
        }
    }
}

} // namespace
