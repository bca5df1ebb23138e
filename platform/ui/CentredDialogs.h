#pragma once

#include <QObject>

namespace platform {

// Every dialog of the program, message boxes included, opens with its frame
// centred over its owner's frame and kept within the work area of the
// owner's screen, at every opening, under a window manager and without one.
// The owner is the window of the dialog's parent, or the window it stands
// over (its transient parent); a dialog without one, or whose owner is not
// shown, is centred over the work area Qt would centre it on.
//
// Qt centres a dialog's frame from a guess of the frame it has not been
// given yet, taken from whichever other window is shown, and the window
// manager frames it afterwards: a dialog opened again stands a caption
// higher or not as the guess goes, and without a window manager the guess
// puts it off centre. Here the frame is counted with the margins known as
// the dialog opens (platform::FramedWindow) and centred again once the
// window manager reports its own.
//
// A window the program places itself, moved or given a geometry before it
// is shown (Qt::WA_Moved), keeps its place, and so do maximised and
// full-screen ones. The centring is no place of the program's: a dialog
// shown again is centred again.
class CentredDialogs : public QObject {
    Q_OBJECT
public:
    // Watches the application's events once, whatever the number of calls.
    static void watch();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace platform
