#pragma once

// Loading and storing the block positions of the preview's layout: every
// value is read from and written to the state's LayoutSection under the
// layout's prefix ("ATT WakuACenterX", ...).
//
// Loaded percents are held to the page (centres and points 0–100, half
// sizes 2–100), so that an imported or hand-edited store can neither
// overflow the pixel arithmetic nor put a block out of reach. The sender
// postcode box is kept in hundredths of an inch and is not clamped that way.
//
// Only the address form's envelope pages are handled here; the label cell,
// noshi and transfer layouts set their layout number and nothing else.

#include "platform/registry/Registry.h"

namespace morvik {

struct PreviewState;

// The first redraw's load: clears FirstDrawPending, sets the caption band,
// the layout number, every percent and point member and the polygons. Reads
// only; missing values take the layout's defaults.
void LoadBlockPositions(PreviewState& s,
                        const platform::Registry& r = platform::Registry::app());

// The close handler's store: works the frames out again from the polygons
// and writes what the shown sides own (image, barcode and date only while
// they print). Nothing is written in label mode, in another form or after
// the turn has stored the values already (SavedByTurn).
void SaveBlockPositions(PreviewState& s, platform::Registry& r = platform::Registry::app());

// The turn button's store (before the window is made anew in the other
// orientation): like SaveBlockPositions, but the barcode centre, image and
// date are written whether or not they print, and the sender postcode box
// only in its boxed position 0. Sets SavedByTurn.
void StoreBlockPositionsForTurn(PreviewState& s,
                                platform::Registry& r = platform::Registry::app());

// The sender postcode box's rectangle in window pixels from the state's
// SenderPostcodeBox, the sender's postcode size and the turn.
void BuildSenderPostcodePolygon(PreviewState& s);

} // namespace morvik
