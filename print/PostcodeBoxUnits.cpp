/*
 * Implements the two kinds of units for the postcode boxes. On paper, a page point goes through a
 * printer LayoutTarget built from the stored placement; on screen, it goes through turnPoint with
 * the stored turn and frame. Each factory sets only the members its own kind uses. placeBox
 * combines place with the kind's middles, inset signs and escapement, so the layouts build every
 * box the same way. screenBoxOfRun instead builds boxes straight from screen pixels for the
 * sender's row or column.
 */
#include "print/PostcodeBoxUnits.h"

#include <QPoint>

namespace morvik {

PostcodeBoxUnits PostcodeBoxUnits::paper(const PaperPlacement& placement)
{
    PostcodeBoxUnits u;
    u.m_paper = true;
    u.m_placement = placement;
    return u;
}

PostcodeBoxUnits PostcodeBoxUnits::screen(double scale, Turn turn, const PageFrame& frame)
{
    PostcodeBoxUnits u;
    u.m_paper = false;
    u.m_scale = scale;
    u.m_turn = turn;
    u.m_frame = frame;
    return u;
}

int PostcodeBoxUnits::size(int hundredths) const
{
    // The scaled value is truncated toward zero, while inset adds 0.7 first. So at scale 0.5,
    // size(25) is 12 but inset(25) is 13.
    return m_paper ? hundredths : static_cast<int>(hundredths * m_scale);
}

int PostcodeBoxUnits::inset(int hundredths) const
{
    return m_paper ? hundredths : static_cast<int>(hundredths * m_scale + 0.7);
}

platform::Point PostcodeBoxUnits::place(int x, int y) const
{
    if (m_paper) {
        // A target at scale 1.0 is built on each call, so paper constants keep their hundredths.
        const LayoutTarget target = LayoutTarget::printer(1.0, m_placement);
        return {target.placeX(x), target.placeY(y)};
    }
    const QPoint p = turnPoint(m_turn, QPoint(x, y), m_frame);
    return {p.x(), p.y()};
}

ReadBox PostcodeBoxUnits::placeBox(int left, int top, int right, int bottom) const
{
    ReadBox box;
    box.topLeft = place(left, top);
    box.topRight = place(right, top);
    box.bottomRight = place(right, bottom);
    box.bottomLeft = place(left, bottom);
    if (m_paper || m_turn == Turn::None) {
        // Half the box height on the page, then placed.
        const int middle = (top + bottom) / 2;
        box.leftMiddle = place(left, middle);
        box.rightMiddle = place(right, middle);
    } else {
        // The turned preview halves the box where it shows it.
        const auto halfway = [](platform::Point a, platform::Point b) {
            return platform::Point{(a.x + b.x) / 2, (a.y + b.y) / 2};
        };
        box.leftMiddle = halfway(box.topLeft, box.bottomLeft);
        box.rightMiddle = halfway(box.topRight, box.bottomRight);
    }
    box.escapement = escapement();
    // On paper with upsideDown 0, the sign is 1 and y insets take −1 against the printer's y-up
    // mapping; upside down, both signs flip. Each screen turn has its own pair, and an unturned
    // screen keeps the defaults of 1 and 1.
    if (m_paper) {
        const int s = 1 - 2 * m_placement.upsideDown;
        box.insetSignX = s;
        box.insetSignY = -s;
    } else if (m_turn == Turn::R1) {
        box.insetSignX = -1;
        box.insetSignY = 1;
    } else if (m_turn == Turn::R2) {
        box.insetSignX = 1;
        box.insetSignY = -1;
    }
    return box;
}

ReadBox screenBoxOfRun(BoxRun run, int left, int top, int right, int bottom)
{
    ReadBox box;
    // A column's box is halved across at this midpoint, because its read height runs along the
    // screen's x.
    const int across = (left + right) / 2;
    switch (run) {
    // A row keeps the default inset signs and an escapement of 0.
    case BoxRun::Row:
        box.topLeft = {left, top};
        box.topRight = {right, top};
        box.bottomRight = {right, bottom};
        box.bottomLeft = {left, bottom};
        box.leftMiddle = {left, (top + bottom) / 2};
        box.rightMiddle = {right, (top + bottom) / 2};
        break;
    case BoxRun::Down:
        // Read with the head to the right: the box's top is the screen's right.
        box.topLeft = {right, top};
        box.topRight = {right, bottom};
        box.bottomRight = {left, bottom};
        box.bottomLeft = {left, top};
        box.leftMiddle = {across, top};
        box.rightMiddle = {across, bottom};
        box.insetSignX = -1;
        // Escapement is in tenths of a degree counterclockwise, so −900 sets the digit a quarter
        // turn clockwise and 900 a quarter turn the other way.
        box.escapement = -900;
        break;
    case BoxRun::Up:
        // Read with the head to the left.
        box.topLeft = {left, bottom};
        box.topRight = {left, top};
        box.bottomRight = {right, top};
        box.bottomLeft = {right, bottom};
        box.leftMiddle = {across, bottom};
        box.rightMiddle = {across, top};
        box.insetSignY = -1;
        box.escapement = 900;
        break;
    }
    return box;
}

int PostcodeBoxUnits::escapement() const
{
    // 1800 is half a turn in tenths of a degree, given when the placement is upside down.
    if (m_paper)
        return 1800 * m_placement.upsideDown;
    switch (m_turn) {
    case Turn::R1: return -900;
    case Turn::R2: return 900;
    case Turn::None: break;
    }
    return 0;
}

PostcodeBoxUnits PostcodeBoxUnits::withMappingWidth(int width) const
{
    PostcodeBoxUnits u = *this;
    // Only the frame's width changes; the turn, scale and placement are copied as they are.
    u.m_frame.width = width;
    return u;
}

PostcodeBoxUnits PostcodeBoxUnits::withoutFlap() const
{
    PostcodeBoxUnits u = *this;
    // The flap offset alone is dropped, and every other part of the placement stays.
    u.m_placement.futa = 0;
    return u;
}

} // namespace morvik
