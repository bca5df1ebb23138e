#pragma once

// The width of a caption button, in logical pixels, as the previews count a
// narrow page: five of them less the frame is the narrowest page a preview is
// shown at, and a preview placed beside the main window moves to the other
// side rather than be narrower. A desktop-sized button whatever the style or
// scale: Qt's title-bar button of about 16 pixels would let a preview shrink
// to a sliver where the side beside the main window has a little room.

namespace platform {

inline constexpr int CaptionButtonWidth = 36;

} // namespace platform
