#pragma once

// Shared fixtures of the label-cell tests: the four members of a family
// (printed cell and preview cell, upright and sideways) at a preview scale of
// 1, where a printed length equals its pixel length, so one table of
// distances along and across the text holds for all four; and the reading of
// a drawn point back into those distances.

#include "print/DrawItem.h"
#include "print/LabelCellFrame.h"
#include "settings/LineAttributes.h"

#include <QString>

#include <algorithm>
#include <vector>

namespace morvik::labelfixtures {

struct Member {
    const char* name;
    bool printer;
    bool sideways;
};

inline const std::vector<Member>& members()
{
    static const std::vector<Member> all = {
        {"printed upright", true, false},
        {"printed sideways", true, true},
        {"preview upright", false, false},
        {"preview sideways", false, true},
    };
    return all;
}

// A printed cell whose preview cell lies at (10, 20) pixels, grid origin
// (300, -400), start margins 2 and 3 mm.
inline LabelCellOrigin cellOrigin() { return {300, -400, 2, 3}; }

inline LabelCellTarget targetOf(const Member& m, double scale = 1.0)
{
    return m.printer ? LabelCellTarget::printer(scale, 10, 20, cellOrigin(), m.sideways)
                     : LabelCellTarget::screen(scale, m.sideways);
}

// A frame at (30, 40) pixels, W long along the text and C across it.
inline LabelBlockEdges frameOf(const Member& m, int W, int C, bool verticalWriting)
{
    const bool alongHeight = verticalWriting != m.sideways;
    return alongHeight ? LabelBlockEdges{30, 40, 30 + C, 40 + W} : LabelBlockEdges{30, 40, 30 + W, 40 + C};
}

// A drawn point as (along, across) in the frame it was laid out in.
struct Reading {
    int along = 0;
    int across = 0;
    friend bool operator==(const Reading&, const Reading&) = default;
};

inline Reading readingOf(const LabelTextFrame& f, platform::Point p)
{
    const int dx = p.x - f.origin.x;
    const int dy = p.y - f.origin.y;
    return {dx * f.alongStep.x + dy * f.alongStep.y, dx * f.acrossStep.x + dy * f.acrossStep.y};
}

inline const DrawItem* findText(const DrawItems& items, const QString& text)
{
    const auto it = std::find_if(items.begin(), items.end(), [&](const DrawItem& i) { return i.text == text; });
    return it == items.end() ? nullptr : &*it;
}

inline LineAttribute attribute(int head, int size, int spacing, int color = 0)
{
    LineAttribute a;
    a.head = head;
    a.size = size;
    a.spacing = spacing;
    a.face = QString::fromUtf8("ＭＳ 明朝");
    a.charSet = 128;
    a.color = color;
    return a;
}

inline void set(LineAttributes& a, int line, const LineAttribute& value)
{
    a.lines[static_cast<std::size_t>(line)] = value;
}

} // namespace morvik::labelfixtures
