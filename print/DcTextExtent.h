#pragma once

// The extent of a text in a layout font as a device context measures it, in
// that context's logical units: the printer's page units or the preview's
// pixels. The context's own font is selected again afterwards.

#include "print/AddresseeHorizontalLayout.h"

namespace platform {
class Dc;
}

namespace morvik {

TextExtentOf textExtentOn(platform::Dc& dc);

} // namespace morvik
