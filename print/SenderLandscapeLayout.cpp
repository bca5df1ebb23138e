#include "print/SenderLandscapeLayout.h"

#include "print/LayoutTarget.h"
#include "print/SenderVerticalLayout.h"

namespace morvik {

namespace {

// The cases the paper tells apart: each reads its frame's ends, edge and
// middle with roundings of its own, kept as they are so that a layout prints
// where it always printed.
enum class PaperCase {
    AloneEnvelope1,              // the back of a domestic 〒-right envelope: down
    AlonePostcard2,              // down
    AloneUpEnvelope,             // envelope 〒 left, or the international envelope: up
    AloneInternationalPostcard,  // up
    AlonePostcard1,              // domestic postcard 〒 right: up
    Beside1,                     // up
    Beside2,                     // down
};

bool isPostcard(const SenderLandscapeInput& in) { return in.futoSize == 10 || in.futoSize == 11; }

// The international form is laid out with orientation 1 only; the format
// dialog offers no other.
bool internationalForm(const SenderLandscapeInput& in) { return in.international == 1 && in.orientation != 2; }

PaperCase paperCase(const SenderLandscapeInput& in, bool beside)
{
    const bool first = in.orientation != 2;
    if (beside)
        return first ? PaperCase::Beside1 : PaperCase::Beside2;
    if (isPostcard(in)) {
        if (!first)
            return PaperCase::AlonePostcard2;
        return internationalForm(in) ? PaperCase::AloneInternationalPostcard : PaperCase::AlonePostcard1;
    }
    if (!first || internationalForm(in))
        return PaperCase::AloneUpEnvelope;
    return PaperCase::AloneEnvelope1;
}

LandscapeSense senseOf(PaperCase c)
{
    switch (c) {
    case PaperCase::AloneEnvelope1:
    case PaperCase::AlonePostcard2:
    case PaperCase::Beside2:
        return LandscapeSense::Down;
    default:
        return LandscapeSense::Up;
    }
}

// The paper: page units read from the preview polygon (upright or in the
// turned picture), placed on the sheet; the lines run along the page's y.
SenderReadingFrame paperFrame(const SenderLandscapeInput& in, const LayoutTarget& t, PaperCase c, bool flush)
{
    const double scale = t.previewScale();
    const int width = t.paper().paperWidth;
    const int length = t.paper().paperLength;
    const int b = in.bandPixels;
    const int lpx = in.pageLengthPixels;
    const BlockPolygon& q = in.block.frame;
    const int x0 = q[0].x();
    const int x1 = q[1].x();
    const int y0 = q[0].y();
    const int y3 = q[3].y();
    const bool turned = in.turned != 0;

    const auto P = [&](double pixels) { return pageUnitsOfPixels(pixels, scale); };
    // The middle of a line: rounded then halved, or halved then rounded.
    const auto roundThenHalve = [&](double sum) { return P(sum) / 2; };
    const auto halveThenRound = [&](double sum) {
        return scale > 0 ? static_cast<int>(sum / scale * 0.5 + 0.7) : 0;
    };

    int end = 0;      // page y of the line-start end
    int middle = 0;   // page y of the middle
    int edge = 0;     // page x of the edge the block is stacked from
    const int farEnd = P(lpx - x0);
    const int farMiddle = halveThenRound(2.0 * lpx - x0 - x1);
    const int upEdge = turned ? P(y3 - b) : P(x1);
    switch (c) {
    case PaperCase::AloneEnvelope1:
        end = turned ? P(x0) : P(y0);
        middle = turned ? roundThenHalve(x0 + x1) : roundThenHalve(y0 + y3);
        edge = turned ? width + P(b - y3) : P(x0);
        break;
    case PaperCase::AlonePostcard2:
    case PaperCase::Beside2:
        end = turned ? P(x0) : P(y0);
        middle = turned ? halveThenRound(x0 + x1) : halveThenRound(y0 + y3);
        edge = turned ? width - P(y3 - b) : P(x0);
        break;
    case PaperCase::AloneUpEnvelope:
        end = turned ? farEnd : P(y3);
        middle = turned ? farMiddle : halveThenRound(y0 + y3);
        edge = upEdge;
        break;
    case PaperCase::AloneInternationalPostcard:
        end = turned ? length - P(x0) : P(y3);
        middle = turned ? farMiddle : halveThenRound(y0 + y3);
        edge = upEdge;
        break;
    case PaperCase::AlonePostcard1:
        end = turned ? length - P(x0) : P(y3);
        middle = turned ? length - roundThenHalve(x0 + x1) : roundThenHalve(y0 + y3);
        edge = upEdge;
        break;
    case PaperCase::Beside1:
        end = turned ? farEnd : P(y3);
        middle = turned ? farMiddle : halveThenRound(y0 + y3);
        // The international block hangs from the left edge, its top.
        edge = flush ? (turned ? P(y0 - b) : P(x0)) : upEdge;
        break;
    }

    const bool down = senseOf(c) == LandscapeSense::Down;
    const int s = t.s();
    const int u = t.paper().upsideDown;
    SenderReadingFrame f;
    f.lineStart = t.placeY(end);
    f.alongSign = down ? -s : s;
    f.length = turned ? t.length(x0, x1) : t.length(y0, y3);
    f.room = turned ? t.span(y0, y3) : t.span(x0, x1);
    f.bottomEdge = t.placeX(edge);
    f.topEdge = f.bottomEdge;
    f.upSign = down ? s : -s;
    f.centre = t.placeY(middle);
    if (!turned) {
        f.separatorFrom = t.placeY(P(y3));
        f.separatorTo = t.placeY(P(y0));
    } else if (c == PaperCase::Beside1) {
        f.separatorFrom = t.placeY(farEnd);
        f.separatorTo = t.placeY(P(lpx - x1));
    } else {
        f.separatorFrom = t.placeY(P(x0));
        f.separatorTo = t.placeY(P(x1));
    }
    f.escapement = down ? 900 - 1800 * u : -900 + 1800 * u;
    f.swapAxes = true;
    return f;
}

// The preview: pixels as the window shows them. Turned, the lines run left
// to right as on an upright envelope; otherwise up (900) or down (-900) the
// screen.
SenderReadingFrame screenFrame(const SenderLandscapeInput& in, LandscapeSense sense)
{
    const BlockPolygon& q = in.block.frame;
    const int x0 = q[0].x();
    const int x1 = q[1].x();
    const int y0 = q[0].y();
    const int y3 = q[3].y();
    SenderReadingFrame f;
    if (in.turned != 0) {
        f.lineStart = x0;
        f.alongSign = 1;
        f.length = x1 - x0;
        f.room = y3 - y0;
        f.bottomEdge = y3;
        f.topEdge = y0;
        f.upSign = -1;
        f.centre = (x0 + x1) / 2;
        f.separatorFrom = x0;
        f.separatorTo = x1;
        f.escapement = 0;
        return f;
    }
    const bool up = sense == LandscapeSense::Up;
    f.lineStart = up ? y3 : y0;
    f.alongSign = up ? -1 : 1;
    f.length = y3 - y0;
    f.room = x1 - x0;
    f.bottomEdge = up ? x1 : x0;
    f.topEdge = up ? x0 : x1;
    f.upSign = up ? -1 : 1;
    f.centre = (y0 + y3) / 2;
    f.separatorFrom = y3;
    f.separatorTo = y0;
    f.escapement = up ? 900 : -900;
    f.swapAxes = true;
    return f;
}

} // namespace

LandscapeSense senderLandscapeSense(const SenderLandscapeInput& input, bool besideAddressee)
{
    return senseOf(paperCase(input, besideAddressee));
}

DrawItems layoutSenderLandscape(const SenderLandscapeInput& in, const LayoutTarget& t, bool besideAddressee)
{
    const PaperCase c = paperCase(in, besideAddressee);
    const LandscapeSense sense = senseOf(c);
    SenderBlockForm form;
    form.international = internationalForm(in);
    form.postcodeOwnWidth = true;
    form.flushFromTop = besideAddressee && form.international;

    const SenderReadingFrame f = t.isPrinter() ? paperFrame(in, t, c, form.flushFromTop) : screenFrame(in, sense);
    DrawItems out = layoutSenderLines(in.block, t, f, form, besideAddressee);

    // The date in the lines' turn, against the bottom of its box when they
    // run down, against its right when they run up; the turned preview
    // writes it as on an upright envelope.
    DrawItems date = layoutSenderDate(in.block.date, t, false);
    if (t.isPrinter() || in.turned == 0) {
        for (DrawItem& item : date) {
            item.font.escapement = f.escapement;
            item.align = sense == LandscapeSense::Down ? platform::TA_BOTTOM : platform::TA_RIGHT;
        }
    }
    out.insert(out.end(), date.begin(), date.end());
    return out;
}

} // namespace morvik
