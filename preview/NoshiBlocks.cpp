/*
 * Keeps the four noshi frames and the noshi picture: it loads and stores their positions as page
 * percents, hit-tests them and moves them. Frames are numbered 0 to 3, and that index picks each
 * frame's stored names, hit base, colour, defaults and drag record alike. beginNoshiDrag records
 * the grab distances and sets the dragging flag, which limitPointer and the movers read;
 * noshiDragTo then handles each later mouse point. The movers return outlines to erase and redraw
 * rather than painting, and they keep a frame's percents in step with its polygon.
 */
#include "preview/NoshiBlocks.h"

#include "platform/registry/Registry.h"
#include "preview/DragLimits.h"
#include "preview/HitCode.h"
#include "preview/HitTest.h"
#include "preview/NoshiPictureRange.h"
#include "preview/PageGeometry.h"
#include "preview/PreviewState.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace morvik {

namespace {

const QString Section = QStringLiteral("SizeNoshi");
constexpr int kGrab = 5;

// This index order sets the frame numbering used throughout the file: 0 green, 1 yellow, 2 blue, 3
// red.
const char* const FrameNames[kNoshiFrameCount] = {"Green", "Yellow", "Blue", "Red"};

// For example, frame 2 with "CRatioX" gives "WakuBlueCRatioX". There is no bounds check, so frame
// must be 0 to 3.
QString valueName(int frame, const char* part)
{
    return QStringLiteral("Waku") + QLatin1String(FrameNames[frame]) + QLatin1String(part);
}

// Any index other than 0 to 2 lands on the red record.
BlockDrag& dragOf(PreviewState& s, int frame)
{
    BlockDrags& d = s.DragState;
    switch (frame) {
    case 0: return d.green;
    case 1: return d.yellow;
    case 2: return d.blue;
    default: return d.red;
    }
}

// The picture's corner keeps its percent through every preview: it loads
// to the pixel nearest the page's near edge that still writes back as that
// percent (the file writes the percent truncated toward zero), and stores
// with the same rounding on both sides of the edge. A negative corner is a
// picture dragged past the page's left or top edge.
int pictureCornerPixels(int percent, int size)
{
    // The product is taken in 64 bits, where any two int values fit before the division.
    const long long scaled = static_cast<long long>(percent) * size;
    long long px = scaled / 100;  // toward zero
    // A remainder pushes the result one pixel away from zero: 33 % of 250 is 82.5 and becomes 83,
    // and −33 % becomes −83.
    if (scaled % 100 != 0)
        px += scaled > 0 ? 1 : -1;
    return static_cast<int>(std::clamp<long long>(px, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int pictureCornerPercent(int point, int size)
{
    if (point >= 0)
        return pointToPercent(point, size);
    // Negating the smallest int would overflow, so that value is taken as the largest int instead.
    const int distance = point == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -point;
    return -pointToPercent(distance, size);
}

const BlockDrag& dragOf(const PreviewState& s, int frame)
{
    return dragOf(const_cast<PreviewState&>(s), frame);
}

PageFrame noshiPage(const PreviewState& s)
{
    return {s.PageWidthPx, s.PageHeightPx, 0};
}

// Checks all eleven drag records, address-form blocks included, so a drag of any kind shows up
// here.
bool anyDragging(const PreviewState& s)
{
    const BlockDrags& d = s.DragState;
    for (const BlockDrag* b : {&d.address, &d.sender, &d.image, &d.sideNote, &d.date, &d.barcode,
                               &d.senderPostcode, &d.green, &d.yellow, &d.blue, &d.red})
        if (b->dragging)
            return true;
    return false;
}

// The zones of one frame as the address form tests them; `outside`, when
// not negative, is the code for a point beyond the grab margin.
void testFrame(const Polygon& f, int base, QPoint p, int outside, int& code)
{
    testFrameZones(f, base, p, code);
    const int x = p.x(), y = p.y();
    const int L = f.left(), R = f.right(), T = f.top(), B = f.bottom();
    // This is the same ring as the address form's outer test: a point 5 pixels or more outside any
    // side.
    if (outside >= 0 && (x <= L - kGrab || x >= R + kGrab || y <= T - kGrab || y >= B + kGrab))
        code = outside;
}

Polygon translated(const Polygon& p, QPoint step)
{
    return {p.topLeft + step, p.topRight + step, p.bottomRight + step, p.bottomLeft + step};
}

} // namespace

// Clamping maps an out-of-range index to the first or last frame, so 5 gives the red base 70.
int noshiHitBase(int frame)
{
    static constexpr std::array<int, kNoshiFrameCount> bases{hit::GreenNoshi, hit::YellowNoshi, hit::BlueNoshi,
                                                             hit::RedNoshi};
    return bases[std::size_t(std::clamp(frame, 0, kNoshiFrameCount - 1))];
}

// For example, code 63 lies in green's range 60 to 68 and gives frame 0; address-form codes give
// −1.
int noshiFrameOfCode(int code)
{
    for (int f = 0; f < kNoshiFrameCount; ++f)
        if (hit::handleOf(code, noshiHitBase(f)) >= 0)
            return f;
    return -1;
}

QRgb noshiOutlineColour(int frame)
{
    static constexpr std::array<QRgb, kNoshiFrameCount> colours{0xFF00FF00, 0xFFC08000, 0xFF4040FF, 0xFFFF4040};
    return colours[std::size_t(std::clamp(frame, 0, kNoshiFrameCount - 1))];
}

FramePercents noshiFrameDefault(int frame)
{
    static constexpr std::array<FramePercents, kNoshiFrameCount> defaults{
        FramePercents{50, 25, 6, 9}, FramePercents{65, 20, 4, 8}, FramePercents{50, 75, 5, 12},
        FramePercents{65, 70, 4, 10}};
    return defaults[std::size_t(std::clamp(frame, 0, kNoshiFrameCount - 1))];
}

void LoadNoshiBlocks(PreviewState& s, const platform::Registry& r)
{
    s.FirstDrawPending = 0;
    // Values from a hand-edited or imported store are held to the page so
    // that no frame can overflow the pixel arithmetic or leave the page out
    // of reach.
    auto percent = [&](const QString& name, int fallback) { return std::clamp(r.readInt(Section, name, fallback), 0, 100); };
    // Half sizes have a floor of 2, so a stored 0 reads as 2.
    auto half = [&](const QString& name, int fallback) { return std::clamp(r.readInt(Section, name, fallback), 2, 100); };
    for (int f = 0; f < kNoshiFrameCount; ++f) {
        const FramePercents d = noshiFrameDefault(f);
        FramePercents& p = s.NoshiFrame[std::size_t(f)];
        p.centreX = percent(valueName(f, "CRatioX"), d.centreX);
        p.centreY = percent(valueName(f, "CRatioY"), d.centreY);
        p.halfWidth = half(valueName(f, "HWRatio"), d.halfWidth);
        p.halfLength = half(valueName(f, "HHRatio"), d.halfLength);
        // The polygon is rebuilt from the clamped percents, so the screen shows what was read.
        s.NoshiPolygon[std::size_t(f)] = percentToPolygon(p, s.PageWidthPx, s.PageHeightPx);
    }
    auto corner = [&](const QString& name) {
        // A corner outside the picture range is pulled to the nearer end of the range before
        // conversion.
        return std::clamp(r.readInt(Section, name, 0), kNoshiPictureMinPercent, kNoshiPictureMaxPercent);
    };
    s.ImagePosition = {pictureCornerPixels(corner(QStringLiteral("BMPCenterX")), s.PageWidthPx),
                       pictureCornerPixels(corner(QStringLiteral("BMPCenterY")), s.PageHeightPx)};
}

void SaveNoshiBlocks(PreviewState& s, platform::Registry& r)
{
    const PageFrame page = noshiPage(s);
    for (int f = 0; f < kNoshiFrameCount; ++f) {
        FramePercents& p = s.NoshiFrame[std::size_t(f)];
        // The percents are taken from the polygon as it stands, with the current percents passed
        // in as well.
        p = polygonToPercent(s.NoshiPolygon[std::size_t(f)], Turn::None, page, p);
        r.writeInt(Section, valueName(f, "CRatioX"), p.centreX);
        r.writeInt(Section, valueName(f, "CRatioY"), p.centreY);
        r.writeInt(Section, valueName(f, "HWRatio"), p.halfWidth);
        r.writeInt(Section, valueName(f, "HHRatio"), p.halfLength);
    }
    // A page of no size keeps the values stored before.
    if (page.width > 0)
        r.writeInt(Section, QStringLiteral("BMPCenterX"), pictureCornerPercent(s.ImagePosition.x(), page.width));
    if (page.height > 0)
        r.writeInt(Section, QStringLiteral("BMPCenterY"), pictureCornerPercent(s.ImagePosition.y(), page.height));
}

int noshiHitTest(const PreviewState& s, QPoint p)
{
    int code = s.HitCode;
    // While a frame is dragged its HitCode picks the handle that each step moves, so the frames
    // are not retested.
    if (draggedNoshiFrame(s) < 0) {
        // Blue first, the only frame with a code for "outside".
        testFrame(s.NoshiPolygon[2], noshiHitBase(2), p, hit::NoshiNothing, code);
        // The order is green, red, yellow after blue, and later zones overwrite earlier ones, so
        // where frames overlap yellow wins, then red, green and blue. Blue's NoshiNothing can
        // still be replaced by another frame's zone.
        for (int f : {0, 3, 1})
            testFrame(s.NoshiPolygon[std::size_t(f)], noshiHitBase(f), p, -1, code);
    }
    // The picture is tested last and wins over the frames, but only while no block at all is
    // dragged.
    if (!anyDragging(s) && s.Settings.Picture.on == 1 && !s.ImagePolygon.isEmpty()) {
        const Polygon& q = s.ImagePolygon;
        if (q.left() <= p.x() && p.x() <= q.right() && q.top() <= p.y() && p.y() <= q.bottom())
            code = hit::Image;
    }
    return code;
}

// Returns the first dragged frame in index order.
int draggedNoshiFrame(const PreviewState& s)
{
    for (int f = 0; f < kNoshiFrameCount; ++f)
        if (dragOf(s, f).dragging)
            return f;
    return -1;
}

std::vector<OutlineStroke> MoveWakuNoshi(PreviewState& s, int frame, bool withStep)
{
    if (frame < 0 || frame >= kNoshiFrameCount)
        return {};
    Polygon& q = s.NoshiPolygon[std::size_t(frame)];
    std::vector<OutlineStroke> strokes;
    strokes.push_back({q, outline_colour::Erase});
    const BlockDrag& d = dragOf(s, frame);
    // This is −1 when the HitCode is no handle of this frame, and then no step is applied.
    const int handle = hit::handleOf(s.HitCode, noshiHitBase(frame));
    if (withStep && d.dragging && handle >= 0)
        applyFrameStep(q, handle, d.step);
    const int W = s.PageWidthPx;
    // Centering keeps the width and centres the frame on the page: with W = 600, L = 100 and R =
    // 300 the frame moves to 200–400. The integer halving drops an odd pixel.
    if (s.NoshiCopy[std::size_t(frame)].centering == 1) {
        const int L = q.left(), R = q.right();
        const int left = (W + L - R) / 2;
        const int right = (W + R - L) / 2;
        q.topLeft.rx() = q.bottomLeft.rx() = left;
        q.topRight.rx() = q.bottomRight.rx() = right;
    }
    FramePercents& p = s.NoshiFrame[std::size_t(frame)];
    p = polygonToPercent(q, Turn::None, noshiPage(s), p);
    // The first stroke erases the old outline and this one draws the new one.
    strokes.push_back({q, noshiOutlineColour(frame)});
    return strokes;
}

// These redraw a frame where it stands, with centering applied but no step.
std::vector<OutlineStroke> MoveWakuGreen(PreviewState& s) { return MoveWakuNoshi(s, 0, false); }
std::vector<OutlineStroke> MoveWakuYellow(PreviewState& s) { return MoveWakuNoshi(s, 1, false); }
std::vector<OutlineStroke> MoveWakuBlue(PreviewState& s) { return MoveWakuNoshi(s, 2, false); }
std::vector<OutlineStroke> MoveWakuRed(PreviewState& s) { return MoveWakuNoshi(s, 3, false); }

DragPaint beginNoshiDrag(PreviewState& s, QPoint press)
{
    // Only one block may drag at a time.
    if (anyDragging(s))
        return {};
    const int frame = noshiFrameOfCode(s.HitCode);
    const bool picture = s.HitCode == hit::Image && s.Settings.Picture.on == 1;
    if (frame < 0 && !picture)
        return {};
    BlockDrag& d = frame >= 0 ? dragOf(s, frame) : s.DragState.image;
    const Polygon& q = frame >= 0 ? s.NoshiPolygon[std::size_t(frame)] : s.ImagePolygon;
    d.dragging = 1;
    // These are the distances from the press to each edge of the block's bounding box;
    // limitPointer uses them to keep the whole block in range.
    d.grabLeft = press.x() - q.left();
    d.grabRight = q.right() - press.x();
    d.grabTop = press.y() - q.top();
    d.grabBottom = q.bottom() - press.y();
    // last anchors the first step, so the first drag point moves the block by its distance from
    // the press.
    d.last = press;
    d.step = QPoint(0, 0);
    DragPaint paint;
    paint.block = frame >= 0 ? DragBlock::NoshiFrame : DragBlock::Image;
    // The dragging flag is set before this call because MoveWakuNoshi applies a step only while
    // dragging, and the step is still zero here. A picture gets no strokes at the press.
    if (frame >= 0)
        paint.strokes = MoveWakuNoshi(s, frame, true);
    return paint;
}

DragPaint noshiDragTo(PreviewState& s, QPoint p)
{
    const int frame = draggedNoshiFrame(s);
    const bool picture = s.DragState.image.dragging != 0 && s.Settings.Picture.on == 1;
    if (frame < 0 && !picture)
        return {};
    BlockDrag& d = frame >= 0 ? dragOf(s, frame) : s.DragState.image;
    // The step runs between successive limited points and last keeps the limited point, so each
    // step starts where the block actually stopped.
    const QPoint limited = limitPointer(s, p);
    d.step = limited - d.last;
    d.last = limited;
    DragPaint paint;
    if (frame >= 0) {
        paint.block = DragBlock::NoshiFrame;
        paint.strokes = MoveWakuNoshi(s, frame, true);
        return paint;
    }
    paint.block = DragBlock::Image;
    paint.strokes.push_back({s.ImagePolygon, outline_colour::Erase});
    // The picture moves by translation only, and its stored position follows its new top-left
    // corner.
    s.ImagePolygon = translated(s.ImagePolygon, d.step);
    s.ImagePosition = s.ImagePolygon.topLeft;
    paint.strokes.push_back({s.ImagePolygon, outline_colour::Image});
    return paint;
}

std::vector<OutlineStroke> noshiReleaseOutlines(const PreviewState& s)
{
    std::vector<OutlineStroke> out;
    // Returns one stroke per frame, in index order and in each frame's own colour.
    for (int f = 0; f < kNoshiFrameCount; ++f)
        out.push_back({s.NoshiPolygon[std::size_t(f)], noshiOutlineColour(f)});
    return out;
}

} // namespace morvik
