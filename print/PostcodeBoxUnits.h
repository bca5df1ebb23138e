#pragma once

// The units the postcode boxes are laid out in, as the one thing that differs
// between the paper and the preview for the boxes drawn from the page's own
// corner (the addressee's boxes, their reference characters, the
// international postcode lines):
// - paper: every constant in hundredths of an inch as it stands; a page point
//   (x right, y down from the sheet's top-left corner) goes onto the printer's
//   y-up mapping by the paper placement (offsets, start margins, flap, and the
//   180-degree turn that mirrors it through the sheet's centre);
// - screen: every constant n becomes trunc(n × scale) on its own, an inset
//   trunc(n × scale + 0.7); a page point is shown where the turned preview
//   shows it (never turned 180 degrees).

#include "platform/gdi/GdiTypes.h"
#include "preview/PageGeometry.h"
#include "print/LayoutTarget.h"

namespace morvik {

// One box with its corners as the page is read (top-left, top-right,
// bottom-right, bottom-left), the middles of its left and right edges, and
// the signs a digit's insets take from its top-left corner on the target.
struct ReadBox {
    platform::Point topLeft;
    platform::Point topRight;
    platform::Point bottomRight;
    platform::Point bottomLeft;
    platform::Point leftMiddle;
    platform::Point rightMiddle;
    int insetSignX = 1;
    int insetSignY = 1;
    int escapement = 0;     // of a digit written in the box

    platform::Point inset(int x, int y) const { return {topLeft.x + insetSignX * x, topLeft.y + insetSignY * y}; }
};

// How a row of boxes built on the screen itself runs: across the page, or
// as a column down or up the turned preview.
enum class BoxRun { Row, Down, Up };

// A screen box of the given edges read as its run reads it.
ReadBox screenBoxOfRun(BoxRun run, int left, int top, int right, int bottom);

class PostcodeBoxUnits {
public:
    static PostcodeBoxUnits paper(const PaperPlacement& placement);
    // frame: the page in pixels and the band above a turned page.
    static PostcodeBoxUnits screen(double scale, Turn turn, const PageFrame& frame);

    bool onPaper() const { return m_paper; }
    Turn turn() const { return m_turn; }
    const PaperPlacement& placement() const { return m_placement; }
    const PageFrame& frame() const { return m_frame; }

    int size(int hundredths) const;
    int inset(int hundredths) const;

    platform::Point place(int x, int y) const;
    ReadBox placeBox(int left, int top, int right, int bottom) const;
    // The escapement of a text that reads with the page.
    int escapement() const;

    // The same units with the screen page taken as `width` pixels wide for
    // the turned mapping (the double postcard's boxes use twice their edge).
    PostcodeBoxUnits withMappingWidth(int width) const;
    // The same units without the flap allowance (the postcard heading).
    PostcodeBoxUnits withoutFlap() const;

private:
    bool m_paper = true;
    PaperPlacement m_placement;
    double m_scale = 1.0;
    Turn m_turn = Turn::None;
    PageFrame m_frame;
};

} // namespace morvik
