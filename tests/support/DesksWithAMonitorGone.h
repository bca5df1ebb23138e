#pragma once

// The desks a monitor taken away leaves behind, as the window-placement code
// reads them: each screen's geometry and work area (no panels). A window
// stored on the monitor that is gone has its place on no screen.
// - Three 1280 x 1024 screens side by side, less the right one (the left one
//   the primary), or less the left one (the right one the primary: the desk
//   then starts at x 1280).
// - A 1366 x 768 primary at y 1080 whose 1920 x 1080 screen above is gone.

#include "platform/ui/ScreenAreas.h"

#include <QList>
#include <QRect>

namespace morvik::test {

inline const platform::ScreenArea kLeft1280{QRect(0, 0, 1280, 1024), QRect(0, 0, 1280, 1024)};
inline const platform::ScreenArea kMiddle1280{QRect(1280, 0, 1280, 1024),
                                              QRect(1280, 0, 1280, 1024)};
inline const platform::ScreenArea kRight1280{QRect(2560, 0, 1280, 1024),
                                             QRect(2560, 0, 1280, 1024)};
inline const platform::ScreenArea kLaptopBelowAGoneScreen{QRect(0, 1080, 1366, 768),
                                                          QRect(0, 1080, 1366, 768)};

// The main window's screen first.
inline const QList<platform::ScreenArea> kRightScreenGone{kMiddle1280, kLeft1280};
inline const QList<platform::ScreenArea> kLeftScreenGone{kMiddle1280, kRight1280};
inline const QList<platform::ScreenArea> kScreenAboveGone{kLaptopBelowAGoneScreen};

} // namespace morvik::test
