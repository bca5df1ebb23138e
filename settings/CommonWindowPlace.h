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
//
// The place keeps the point as stored beside the limited one: the limited
// place may lie on another screen, or on none, and the frame still belongs
// on the screen the limit was counted on.

#include "platform/ui/ScreenAreas.h"
#include "platform/ui/StoredWindowPlace.h"

#include <QList>
#include <QString>

namespace platform {
class Registry;
}

namespace morvik {

// `screens` lists the desktop's screens, the primary first (an empty list
// stands for one 1024 x 768 screen at the origin).
platform::WindowPlace commonWindowPlace(const platform::Registry& store,
                                        const QList<platform::ScreenArea>& screens, int allowance);

// A form's own place: "Window Left" and "Window Top" of its layout section,
// each else Common's (`common`, as commonWindowPlace gives it). A left of the
// section's own is its own stored point; one taken from Common keeps
// Common's.
platform::WindowPlace layoutWindowPlace(const platform::Registry& store, const QString& section,
                                        const platform::WindowPlace& common);

} // namespace morvik
