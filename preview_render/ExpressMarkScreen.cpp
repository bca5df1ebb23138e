/*
 * Works out the express mark in window pixels and draws it. The shared layout gives the upright
 * mark on a page whose width is halved for envelope size 11. An unturned front takes that mark as
 * it is, with the text escapement from its text turn. A turned front either carries the plain bar
 * of style 1 through the turn or builds the two-bar band and its text afresh along the top of the
 * turned page.
 */
#include "preview_render/ExpressMarkScreen.h"

#include "platform/gdi/Dc.h"
#include "preview/PageGeometry.h"
#include "preview/PreviewRenderers.h"
#include "preview/PreviewState.h"
#include "print/ExpressMark.h"

namespace morvik {

bool screenExpressMark(const PreviewState& s, ExpressMarkShape& shape, int& escapement)
{
    const ExpressMarkSizes z = ExpressMarkSizes::screen(s.PreviewScale);
    const int W = s.PageWidthPx;
    const int H = s.PageHeightPx;
    const bool doublePostcard = s.EnvelopeSize == 11;
    ExpressMarkPage page;
    page.style = s.Settings.ASokutatsuStamp;
    page.orientation = s.EnvelopeOrientation;
    page.width = doublePostcard ? W / 2 : W;
    page.height = H;
    const std::optional<ExpressMarkShape> upright = layoutExpressMark(page, z);
    // No upright shape means no mark, turned or not.
    if (!upright)
        return false;

    const Turn turn = frontTurn(s);
    if (turn == Turn::None) {
        shape = *upright;
        escapement = shape.textTurn == 1 ? 900 : shape.textTurn == 2 ? -900 : 0;
        return true;
    }

    const int O = s.CaptionBandPx;
    if (page.style == 1) {
        // The plain bar is the upright one carried through the turn.
        const platform::Rect& r = upright->bars.front();
        const Polygon p = turnRect(turn, Polygon::fromEdges(r.left, r.top, r.right, r.bottom), PageFrame{W, H, O});
        shape = ExpressMarkShape{};
        shape.bars.push_back({p.left(), p.top(), p.right(), p.bottom()});
        escapement = 0;
        return true;
    }

    // The band reads across the top of the turned page; on a double postcard
    // turned the other way its face lies in the lower half of the window.
    const int markLength = 2 * z.barLength + z.gap;
    // Centred along the window height: H 600 with bars of 100 and a gap of 20 gives a mark of 220
    // and m = 190.
    const int m = (H - markLength) / 2;
    // Below the caption band O and the edge margin.
    const int top = O + z.edge + (turn == Turn::R2 && doublePostcard ? W / 2 : 0);
    const int bottom = top + z.thickness;
    shape = ExpressMarkShape{};
    shape.bars.push_back({m, top, m + z.barLength, bottom});
    shape.bars.push_back({m + z.barLength + z.gap, top, m + markLength, bottom});
    shape.hasText = true;
    // The text sits at the band's midpoint, on its top edge.
    shape.textAt = {(2 * m + markLength) / 2, top};
    escapement = 0;
    return true;
}

void PreviewExpressMark(PreviewState& s, platform::Dc& dc)
{
    ExpressMarkShape shape;
    int escapement = 0;
    if (screenExpressMark(s, shape, escapement))
        drawExpressMarkShape(dc, shape, ExpressMarkSizes::screen(s.PreviewScale).textHeight, escapement);
}

void installExpressMarkRenderer(PreviewRenderers& table)
{
    table.PreviewExpressMark = &PreviewExpressMark;
}

} // namespace morvik
