#pragma once

#include "platform/print/DeviceMode.h"

namespace platform {

// The application's printer settings, kept between print jobs of one run: the
// views change them before the print dialog opens (orientation, user paper),
// the print and print set-up dialogs write the user's choice back, and every
// job starts from them. Nothing is stored on disk.
class PrinterDefaults {
public:
    // The one set of the running application.
    static PrinterDefaults& application();

    DeviceMode& deviceMode() { return mode_; }
    const DeviceMode& deviceMode() const { return mode_; }
    void setDeviceMode(const DeviceMode& mode) { mode_ = mode; }

private:
    DeviceMode mode_;
};

} // namespace platform
