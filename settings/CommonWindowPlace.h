#pragma once

// The main window's place that every form takes from Common when its own
// layout keeps none: Common "Window Left" kept left of a limit, and Common
// "Window Top", whose default is the top of the primary screen's work area.
//
// The limit is the full-screen right less the form's allowance (500 × the
// base scale for the address form, 510 for the noshi and transfer forms),
// counted on the screen that holds the stored place, or on the nearest one
// when none does: a window the user put on a screen stays there, wherever
// the primary screen stands. With no "Window Left" stored the place is made
// on the primary screen, at the limit counted there.

#include "platform/ui/ScreenAreas.h"

#include <QList>
#include <QPoint>

namespace platform {
class Registry;
}

namespace morvik {

// `screens` lists the desktop's screens, the primary first (an empty list
// stands for one 1024 x 768 screen at the origin).
QPoint commonWindowPlace(const platform::Registry& store, const QList<platform::ScreenArea>& screens,
                         int allowance);

} // namespace morvik
