#pragma once

// The transfer form's page in the preview window: its two movable blocks,
// the message column (A frame, hit codes 0–8) and the requester block
// (S frame, 20–28), kept in "YFurikae" under the prefix "CYF " in whole
// percent of the page. Unlike the address form, the percents follow the
// polygons at every drag step, since the form's .yf writer reads them from
// the live preview.

namespace platform {
class Registry;
}

namespace morvik {

struct PreviewState;

// The first redraw's load: the section, the eight values (centres 0–100,
// half sizes 2–100, the form's defaults where none are stored) and the two
// polygons on the upright page.
void LoadTransferBlocks(PreviewState& s, const platform::Registry& r);

// The close handler's store: both frames' percents worked out again from
// their polygons and the eight values written.
void SaveTransferBlocks(PreviewState& s, platform::Registry& r);

// The percents of both frames from their polygons (an axis of no size keeps
// its values): the movers' upkeep after each step.
void UpdateTransferPercents(PreviewState& s);

} // namespace morvik
