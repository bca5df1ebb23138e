#pragma once

// The printer layouts of the vertical addressee and sender blocks: each
// builds the paper target, lays its block out from the preview window's
// state (frames, page, settings) and the page's texts, and draws the result
// on the printer's context, which the print dispatcher has put into
// MM_LOENGLISH for the page.

#include "platform/gdi/GdiTypes.h"
#include "preview/PreviewState.h"
#include "print/LayoutTarget.h"

#include <functional>

namespace platform {
class Dc;
}

namespace morvik {

struct PreviewState;

// What the dispatcher works out for one printed page before the layouts run.
struct PrinterPage {
    PaperPlacement paper;           // offsets, margins, flap, 180-degree flag, paper size
    platform::Rect sideNoteBox;     // printer coordinates
    int sideNoteHeight = 0;         // the side-note text's height in its font
    platform::Rect dateBox;         // printer coordinates
    // The texts the page prints: the form's print texts of the record being
    // printed, in the shape the preview keeps its own copies in. Every
    // printer layout draws these and never the preview's copies, which are
    // for the screen (a preview made anew holds none until the form hands
    // them over).
    PreviewTexts texts;
};

// The addressee block; when both sides print on one sheet the sender block
// beside it (vertical here, horizontal through the entry below); then the
// side note when it prints.
void DrawAddresseeVertical(const PreviewState& state, const PrinterPage& page, platform::Dc& dc);
// The sender block printed alone, with the date.
void DrawSenderVertical(const PreviewState& state, const PrinterPage& page, platform::Dc& dc);
// The same block beside the addressee: its shrink rounds up.
void DrawSenderVerticalWithAddressee(const PreviewState& state, const PrinterPage& page, platform::Dc& dc);

// The horizontal sender beside a vertical addressee, filled in when that
// layout is part of the program; skipped while empty.
using PrinterBlockLayout = std::function<void(const PreviewState&, const PrinterPage&, platform::Dc&)>;
PrinterBlockLayout& DrawSenderHorizontalWithAddresseeEntry();

} // namespace morvik
