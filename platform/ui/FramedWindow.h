#pragma once

// A top-level window put back on its stored window rectangle, the frame's, or
// centred over its owner's frame, by platform::FramePlacement: the frame
// margins counted with are those the window system reports for the window,
// or before it has framed the window, those of the window's main window;
// once the shown window's own margins are reported the client is put again
// if they differ. That second put is the same place, not a move of the
// program's: a window not moved before (Qt::WA_Moved) counts as not moved.

#include "platform/ui/FramePlacement.h"

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>

class QWidget;
class QWindow;

namespace platform {

class FramedWindow : public QObject {
    Q_OBJECT
public:
    // Puts `window`'s frame on `frame`, in screen coordinates.
    static void place(QWidget& window, const QRect& frame);
    // Centres `window`'s frame over `owner`, a frame in screen coordinates,
    // within `workArea`; the window keeps its size.
    static void centre(QWidget& window, const QRect& owner, const QRect& workArea);
    // `window`'s frame, in screen coordinates, to be stored.
    static QRect frameOf(const QWidget& window);
    // The margins the window system reports for `window`'s frame: none
    // before the window manager has framed it, and none without one.
    static QMargins reportedMargins(const QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FramedWindow(QWidget& window);
    static FramedWindow* of(const QWidget& window);
    static FramedWindow& made(QWidget& window);
    // The margins to count with as `window` opens.
    static QMargins knownMargins(const QWidget& window);
    void watchWindowHandle();
    void takeReportedMargins();

    QWidget& window_;
    FramePlacement placement_;
    QPointer<QWindow> watched_;
};

} // namespace platform
