/*
 * Lays out the seven postcode boxes of the addressee and the sender, their digits, the addressee's
 * reference characters, the sender's postcode as a line of text and the international postcode.
 * Each is appended as PostcodeOps in drawing order for drawPostcodeOps. Sizes and places start in
 * hundredths of an inch and go through PostcodeBoxUnits, which scales and places them for paper or
 * for the upright or turned preview. The addressee's boxes are computed here from the page's edge.
 * The sender's come from senderBoxesOnPaper or senderBoxesOnScreen and are handed to
 * layoutSenderBoxes, which frames and fills them through the same helpers.
 */
#include "print/PostcodeBoxLayout.h"

#include "print/DrawItem.h"

#include <algorithm>

namespace morvik {

namespace {

using platform::Pen;
using platform::Point;

const QString& gothic()
{
    // The face is built once, on first use, and kept. It serves the turned preview's reference
    // characters and the international postcode.
    static const QString face = QString::fromUtf8("ＭＳ ゴシック");
    return face;
}

// The addressee box table, hundredths of an inch: normal, large.
struct BoxTable {
    int rightMargin;
    int width;
    int height;
    int top;
    int pitch;
    int groupPitch;
    int digitHeight;
    int smallDigitHeight;
    int insetX;
    int insetY;
    int smallInsetX;
    int smallInsetY;
    int corner;
};

// The paper puts the small normal digits 7 in, the preview 8.
BoxTable boxTable(bool large, bool paper)
{
    // In the normal table a box is 22 wide at a pitch of 27, leaving 5 between boxes in a group
    // and 8 between boxes 3 and 4 (group pitch 30). The paper flag changes only smallInsetX.
    if (large)
        return {71, 39, 53, 71, 47, 51, 44, 30, 8, 6, 12, 12, 20};
    return {32, 22, 32, 47, 27, 30, 24, 16, 5, 5, paper ? 7 : 8, 9, 10};
}

// The three pens of seven boxes: boxes 1 to 3, boxes 4 to 7, the connector.
struct BoxPens {
    Pen first;
    Pen second;
    Pen connector;
};

// The box's two corners become the op's from and to; corner counts only for RoundRect.
PostcodeOp shapeOp(PostcodeOp::Kind kind, const ReadBox& box, const Pen& pen, const platform::Brush& brush, int corner)
{
    PostcodeOp op;
    op.kind = kind;
    op.pen = pen;
    op.brush = brush;
    op.from = box.topLeft;
    op.to = box.bottomRight;
    op.corner = corner;
    return op;
}

PostcodeOp lineOp(Point from, Point to, const Pen& pen)
{
    PostcodeOp op;
    op.kind = PostcodeOp::Kind::Line;
    op.pen = pen;
    // drawPostcodeOps selects a brush for every non-text op, so lines carry the stock white one
    // though they never paint with it.
    op.brush = platform::Brush::stock(platform::WHITE_BRUSH);
    op.from = from;
    op.to = to;
    return op;
}

PostcodeOp textOp(const QString& text, Point at, const platform::LogFont& font, int colour, unsigned align,
                  int bkMode = platform::TRANSPARENT)
{
    PostcodeOp op;
    op.kind = PostcodeOp::Kind::Text;
    op.text = text;
    op.from = at;
    op.font = font;
    op.color = static_cast<platform::COLORREF>(colour);
    op.align = align;
    op.bkMode = bkMode;
    return op;
}

platform::LogFont plainFont(int height, int width, int escapement, int weight, int charSet, const QString& face)
{
    platform::LogFont f = layoutFont(height, width, escapement, 0, 0, charSet, face, false);
    // The weight is set on the result, so callers pass a numeric weight such as 400 or 700.
    f.weight = weight;
    return f;
}

// The addressee's connector runs from box 4 to box 3, the sender's from
// box 3 to box 4.
enum class Connector { FromBox4, FromBox3 };

// The designs with their fill and no-frame rules: `outline` are the pens of
// an unfilled frame.
void frameSevenBoxes(PostcodeOps& ops, const SevenBoxes& boxes, const FrameDesign& design, int corner,
                     const BoxPens& outline, Connector connector)
{
    const bool fill = design.fill != 0;
    // bare means filled with no frame: every box is outlined in the fill colour, so only the
    // filled shape shows, and no connector is added.
    const bool bare = fill && design.noFrame != 0;
    const auto background = static_cast<platform::COLORREF>(design.background);
    const platform::Brush brush = fill ? platform::Brush::solid(background)
                                       : platform::Brush::stock(platform::WHITE_BRUSH);
    const Pen fillPen = Pen::solid(1, background);
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        const ReadBox& box = boxes[k];
        // Boxes 1 to 3 take the first pen, and boxes 4 to 7 take the second.
        const Pen& pen = bare ? fillPen : (k < 3 ? outline.first : outline.second);
        switch (design.shape) {
        case 0: ops.push_back(shapeOp(PostcodeOp::Kind::Rectangle, box, pen, brush, 0)); break;
        case 2: ops.push_back(shapeOp(PostcodeOp::Kind::RoundRect, box, pen, brush, corner)); break;
        case 3: ops.push_back(shapeOp(PostcodeOp::Kind::Ellipse, box, pen, brush, 0)); break;
        // Shape 1 draws no rectangle unless filled, so unfilled boxes are only their bottom and
        // right edges.
        case 1: {
            // Two edges, bottom and right as the page is read; filled first.
            if (fill)
                ops.push_back(shapeOp(PostcodeOp::Kind::Rectangle, box, fillPen, brush, 0));
            if (!bare) {
                const Pen& edge = k < 3 ? outline.first : outline.second;
                ops.push_back(lineOp(box.bottomLeft, box.bottomRight, edge));
                ops.push_back(lineOp(box.topRight, box.bottomRight, edge));
            }
            break;
        }
        // Any other shape adds no boxes, though the connector below is still added when not bare.
        default: break;
        }
    }
    if (bare)
        return;
    // Both connectors join box 4's left middle and box 3's right middle; only the end the line is
    // drawn from differs.
    if (connector == Connector::FromBox4)
        ops.push_back(lineOp(boxes[3].leftMiddle, boxes[2].rightMiddle, outline.connector));
    else
        ops.push_back(lineOp(boxes[2].rightMiddle, boxes[3].leftMiddle, outline.connector));
}

// The screen's light guide of seven boxes that do not print.
void guideSevenBoxes(PostcodeOps& ops, const SevenBoxes& boxes, const Pen& pen, Connector connector)
{
    const platform::Brush white = platform::Brush::stock(platform::WHITE_BRUSH);
    // The guide draws white-filled rectangles in one pen whatever the design's shape, and it
    // always adds the connector.
    for (const ReadBox& box : boxes)
        ops.push_back(shapeOp(PostcodeOp::Kind::Rectangle, box, pen, white, 0));
    if (connector == Connector::FromBox4)
        ops.push_back(lineOp(boxes[3].leftMiddle, boxes[2].rightMiddle, pen));
    else
        ops.push_back(lineOp(boxes[2].rightMiddle, boxes[3].leftMiddle, pen));
}

void digitsInBoxes(PostcodeOps& ops, const QStringList& digits, const SevenBoxes& boxes, int height, int insetX,
                   int insetY, const LineAttribute& line)
{
    // A list shorter than seven fills only the first boxes. Each digit takes its box's own
    // escapement, so turned boxes turn their text.
    for (int k = 0; k < 7 && k < digits.size(); ++k) {
        const ReadBox& box = boxes[static_cast<std::size_t>(k)];
        ops.push_back(textOp(digits[k], box.inset(insetX, insetY),
                             plainFont(height, 0, box.escapement, 400, line.charSet, line.face), line.color,
                             platform::TA_LEFT | platform::TA_TOP));
    }
}

std::array<int, 7> sevenOffsets(int pitch, int groupPitch)
{
    // These are the left offsets of the boxes: three at the pitch, one group step, then three more
    // at the pitch. With pitch 27 and group 30 they are 0, 27, 54, 84, 111, 138 and 165.
    return {0, pitch, 2 * pitch, 2 * pitch + groupPitch, 3 * pitch + groupPitch, 4 * pitch + groupPitch,
            5 * pitch + groupPitch};
}

} // namespace

SevenBoxes addresseeBoxes(const AddresseeBoxesInput& in, const PostcodeBoxUnits& units)
{
    const BoxTable t = boxTable(in.large != 0, units.onPaper());
    const int width = units.size(t.width);
    const int top = units.size(t.top);
    const int bottom = top + units.size(t.height);
    const int pitch = units.size(t.pitch);
    // Right edges of boxes 7 down to 1.
    std::array<int, 7> right{};
    // Right edges are built leftward from the edge, each table value scaled on its own. In the
    // normal table, in hundredths from edge E, box 7 ends at E − 32 and boxes 6 to 4 at E − 59, E
    // − 86 and E − 113. Box 3 ends at E − 143 and box 1 at E − 197, so box 1 starts at E − 219.
    right[6] = in.edge - units.size(t.rightMargin);
    for (int k = 5; k >= 3; --k)
        right[static_cast<std::size_t>(k)] = right[static_cast<std::size_t>(k + 1)] - pitch;
    right[2] = right[3] - units.size(t.groupPitch);
    right[1] = right[2] - pitch;
    right[0] = right[1] - pitch;
    SevenBoxes boxes;
    for (std::size_t k = 0; k < boxes.size(); ++k)
        boxes[k] = units.placeBox(right[k] - width, top, right[k], bottom);
    return boxes;
}

void layoutAddresseeBoxes(PostcodeOps& ops, const AddresseeBoxesInput& in, const PostcodeBoxUnits& units)
{
    const BoxTable t = boxTable(in.large != 0, units.onPaper());
    const SevenBoxes boxes = addresseeBoxes(in, units);
    const auto colour = static_cast<platform::COLORREF>(in.design.color);
    // Only framePrinted 1 prints the frame, with boxes 1 to 3 in a two-wide pen and the rest one
    // wide. Otherwise the preview shows a light guide and the paper gets no frame.
    if (in.framePrinted == 1) {
        frameSevenBoxes(ops, boxes, in.design, units.size(t.corner),
                        {Pen::solid(2, colour), Pen::solid(1, colour), Pen::solid(1, colour)}, Connector::FromBox4);
    } else if (!units.onPaper()) {
        guideSevenBoxes(ops, boxes, Pen::solid(1, kPostcodeGuideColour), Connector::FromBox4);
    }

    // 123-4567-1234: the 4th and the 9th characters are the hyphens. A text of
    // exactly four characters keeps its fourth.
    QStringList chars = postcodeCharacters(in.text, 13);
    const int n = static_cast<int>(chars.size());
    // n is counted before either removal, and the later hyphen goes first so that index 3 still
    // points at the first. 123-4567-1234 (13 characters) becomes 12345671234: seven box digits and
    // four reference characters.
    if (n >= 9)
        chars.removeAt(8);
    if (n >= 5)
        chars.removeAt(3);
    const bool small = in.smallDigits == 1;
    digitsInBoxes(ops, chars, boxes, units.size(small ? t.smallDigitHeight : t.digitHeight),
                  units.inset(small ? t.smallInsetX : t.insetX), units.inset(small ? t.smallInsetY : t.insetY),
                  in.line);

    // References need more than seven characters left once the hyphens are gone, so 123-4567-1 is
    // the shortest text that has one.
    if (in.referenceShown == 0 || chars.size() <= 7)
        return;
    // The reference characters end flush 39 in from the edge, 16 each, their
    // top 24 below the boxes.
    const int f = units.size(16);
    // Each part is scaled on its own, so y is the boxes' bottom plus 24.
    const int y = units.size(t.top) + units.size(t.height) + units.size(24);
    const int right = in.edge - units.size(39);
    const bool turned = !units.onPaper() && units.turn() != Turn::None;
    if (!turned) {
        // The preview shows them bold.
        const int weight = units.onPaper() ? 400 : 700;
        const platform::LogFont font = plainFont(f, 0, units.escapement(), weight, in.line.charSet, in.line.face);
        // With right alignment, character j ends n − 10 − j widths left of right, so the last one
        // present ends flush. With n 13 the four end at 3f, 2f, f and 0; with n 11 the two end at
        // f and 0.
        for (int j = 0; j < 4 && 7 + j < chars.size(); ++j)
            ops.push_back(textOp(chars[7 + j], units.place(right - (n - 10 - j) * f, y), font, in.line.color,
                                 platform::TA_RIGHT | platform::TA_TOP));
        return;
    }
    // The turned preview shows three of them, the third at the end.
    const platform::LogFont font = plainFont(f, 0, units.escapement(), 400, in.line.charSet, gothic());
    for (int j = 0; j < 3 && 7 + j < chars.size(); ++j)
        ops.push_back(textOp(chars[7 + j], units.place(right - (2 - j) * f, y), font, in.line.color,
                             platform::TA_RIGHT | platform::TA_TOP));
}

SevenBoxes senderBoxesOnPaper(const PostcodeBoxUnits& units, int left, int top, double width)
{
    // The pitch scales with the width against 116, but the box itself stays 16 by 26. With width
    // 116, r is 1, the pitch is trunc(16.9) = 16, so boxes in a group touch, and the group step is
    // 20. With width 145 the pitch is 20 and the step 25.
    const double r = width / 116;
    const std::array<int, 7> at = sevenOffsets(static_cast<int>(16 * r + 0.9), static_cast<int>(20 * r + 0.9));
    SevenBoxes boxes;
    for (std::size_t k = 0; k < boxes.size(); ++k)
        boxes[k] = units.placeBox(left + at[k], top, left + at[k] + 16, top + 26);
    return boxes;
}

SevenBoxes senderBoxesOnScreen(int left, int top, int right, int bottom, int zipWidth, double scale, BoxRun run)
{
    // b is the box's length along the run. Its breadth is the whole span across the run: top to
    // bottom in a row, left to right in a column.
    const int b = static_cast<int>(16 * scale);
    const double along = zipWidth * scale;
    // The offsets use the same 16 and 20 parts of 116 as paper, from the scaled zip width, but
    // truncate without adding 0.9.
    const std::array<int, 7> at = sevenOffsets(static_cast<int>(along * 16 / 116), static_cast<int>(along * 20 / 116));
    SevenBoxes boxes;
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        switch (run) {
        case BoxRun::Row: boxes[k] = screenBoxOfRun(run, left + at[k], top, left + at[k] + b, bottom); break;
        case BoxRun::Down: boxes[k] = screenBoxOfRun(run, left, top + at[k], right, top + at[k] + b); break;
        // Up stacks box 1 at the bottom and each later box above it.
        case BoxRun::Up: boxes[k] = screenBoxOfRun(run, left, bottom - at[k] - b, right, bottom - at[k]); break;
        }
    }
    return boxes;
}

QStringList senderDigits(const QString& text)
{
    // Eight characters cover 123-4567, and removing index 3 takes out its hyphen. The list is then
    // cut or padded to exactly seven, with empty strings for missing digits, so every box gets an
    // entry.
    QStringList chars = postcodeCharacters(text, 8);
    if (chars.size() >= 4)
        chars.removeAt(3);
    while (chars.size() > 7)
        chars.removeLast();
    while (chars.size() < 7)
        chars.append(QString());
    return chars;
}

void layoutSenderBoxes(PostcodeOps& ops, const SenderBoxesInput& in, const SevenBoxes& boxes,
                       const PostcodeBoxUnits& units)
{
    const auto colour = static_cast<platform::COLORREF>(in.design.color);
    if (in.framePrinted == 1) {
        // solidLines 0 draws every box and the connector dotted. Otherwise the pens match the
        // addressee's frame, with boxes 1 to 3 two wide.
        const BoxPens pens = in.solidLines == 0
            ? BoxPens{Pen::dotted(colour), Pen::dotted(colour), Pen::dotted(colour)}
            : BoxPens{Pen::solid(2, colour), Pen::solid(1, colour), Pen::solid(1, colour)};
        frameSevenBoxes(ops, boxes, in.design, units.size(5), pens, Connector::FromBox3);
    } else if (!units.onPaper()) {
        guideSevenBoxes(ops, boxes, Pen::dotted(kPostcodeGuideColour), Connector::FromBox3);
    }
    const bool small = in.smallDigits == 1;
    // Small digits stand 4 in on paper, 5 on the screen.
    const int insetX = units.onPaper() ? 4 : units.inset(small ? 5 : 4);
    digitsInBoxes(ops, senderDigits(in.text), boxes, units.size(small ? 14 : 18), insetX, units.inset(small ? 6 : 4),
                  in.line);
}

void layoutSenderPostcodeLine(PostcodeOps& ops, const SenderLineInput& in, const PostcodeBoxUnits& units)
{
    // Styles outside 0 to 6 add nothing.
    if (in.style < 0 || in.style > 6)
        return;
    const int h = in.height;
    // t shifts the vertical styles 4 to 6 right by a tenth of the height. k is the bar's lean for
    // italic digits.
    const int t = h / 10;
    const int k = in.line.italic != 0 ? h / 10 : 0;
    const int cx = in.centreX;
    QStringList d = in.digits;
    // Padding to seven lets d[0] to d[6] be read whatever the caller gave.
    while (d.size() < 7)
        d.append(QString());
    const QString d3 = d[0] + d[1] + d[2];
    const QString d4 = d[3] + d[4] + d[5] + d[6];
    const QString mark = QString::fromUtf8("〒");
    const QString dash = QStringLiteral("-");

    struct Line {
        QString text;
        int x;
        int y;
    };
    std::vector<Line> lines;
    int barTop = 0;     // where the bar of styles 4 to 6 starts
    const int lowest = in.bottom - h;
    switch (in.style) {
    case 0: lines = {{mark + d3 + dash + d4, cx, in.top}}; break;
    case 1: lines = {{d3 + dash + d4, cx, in.top}}; break;
    // A second line starts one unit below the first line's height. Styles 4 to 6 put the last four
    // digits at lowest = bottom − h, with the bar between. With h 20, style 6 writes at top, top +
    // 21 and bottom − 20, and its bar starts at top + 42.
    case 2: lines = {{mark + d3, cx, in.top}, {dash + d4, cx, in.top + h + 1}}; break;
    case 3: lines = {{d3 + dash, cx, in.top}, {d4, cx, in.top + h + 1}}; break;
    case 4:
        lines = {{mark + d3, cx, in.top}, {d4, cx + t, lowest}};
        barTop = in.top + h + 1;
        break;
    case 5:
        lines = {{d3, cx + t, in.top}, {d4, cx + t, lowest}};
        barTop = in.top + h + 1;
        break;
    case 6:
        lines = {{mark, cx + t, in.top}, {d3, cx + t, in.top + h + 1}, {d4, cx + t, lowest}};
        barTop = in.top + 2 * h + 2;
        break;
    default: break;
    }

    const bool bold = in.line.bold != 0;
    const platform::LogFont font = layoutFont(h, 0, units.escapement(), bold ? 1 : 0, in.line.italic,
                                              in.line.charSet, in.line.face, false);
    // The preview writes it on white, the paper leaves the page showing.
    const int bkMode = units.onPaper() ? platform::TRANSPARENT : platform::OPAQUE;
    for (const Line& line : lines)
        ops.push_back(textOp(line.text, units.place(line.x, line.y), font, in.line.color,
                             platform::TA_CENTER | platform::TA_TOP, bkMode));
    // The bar runs from barTop down to one unit above the last line, with its top end k right of
    // its bottom end.
    if (in.style >= 4) {
        // The bar's width grows with the height: h 20 gives 2 bold or 1 plain, and h 36 gives 5 or
        // 3.
        const int width = bold ? std::max(2, h / 7) : std::max(1, h / 12);
        // Leaning like the italic digits.
        ops.push_back(lineOp(units.place(cx + k, barTop), units.place(cx - k, lowest - 1),
                             Pen::solid(width, static_cast<platform::COLORREF>(in.line.color))));
    }
}

void layoutInternationalPostcode(PostcodeOps& ops, const QString& text, bool secondLine, int colour, int edge,
                                 const PostcodeBoxUnits& units)
{
    // At most 13 characters are used, and an empty text adds nothing.
    const QStringList chars = postcodeCharacters(text, 13);
    if (chars.isEmpty())
        return;
    const bool turned = !units.onPaper() && units.turn() != Turn::None;
    const int x = edge - units.size(38);
    const unsigned align = platform::TA_RIGHT | platform::TA_TOP;
    const platform::LogFont first = turned
        ? plainFont(units.size(24), units.size(18), units.escapement(), 400, 128, gothic())
        : plainFont(units.size(21), units.size(16), units.escapement(), 400, 128, gothic());
    // The first line takes characters 1 to 8, right-aligned 38 in from the edge. The turned
    // preview writes it larger, 24 high and 18 wide against 21 and 16.
    ops.push_back(textOp(chars.mid(0, 8).join(QString()), units.place(x, units.size(52)), first, colour, align));
    // The second line needs secondLine and at least ten characters, and it starts at the tenth, so
    // the ninth is not written. With 13 characters the second line shows characters 10 to 13.
    if (!secondLine || chars.size() < 10)
        return;
    const platform::LogFont second = plainFont(units.size(18), units.size(12), units.escapement(), 400, 128, gothic());
    ops.push_back(textOp(chars.mid(9).join(QString()), units.place(x, units.size(84)), second, colour, align));
}

} // namespace morvik
