#pragma once

// Putting a window back on a stored window rectangle: the rectangle of its
// frame, caption and borders included, as a Windows desktop reports it. What
// a program sets is the client rectangle inside the frame, so the frame's
// margins have to be counted; but a window manager frames a window only once
// it is shown, and until then the window system reports no margins for it.
// Counting with none would give the client the whole stored rectangle, and
// the frame drawn around it would stand higher by the caption and grow by the
// borders at every opening.
//
// So an opening counts with the margins known then (the window's own, or
// those of a window the same manager has framed), and once the window system
// reports the shown window's own margins the client is put again with those,
// if they differ. A close gives back the frame around the client with the
// margins reported then, or the ones counted with while none are reported:
// opened and closed again and again, the frame stays where it was. Without a
// window manager no margins are ever reported and the client is the stored
// rectangle.
//
// A dialog opens the same way with its frame centred over its owner's frame:
// the frame's size is the client's plus the margins, so once the window's own
// margins are reported the frame is centred again with them.
//
// Plain arithmetic, no window: every window system a window meets can be
// written down in a test. platform::FramedWindow applies it to a widget.

#include <QMargins>
#include <QRect>
#include <QSize>

#include <optional>

namespace platform {

class FramePlacement {
public:
    // The client rectangle that a frame with `margins` surrounds as `frame`.
    static QRect clientInside(const QRect& frame, const QMargins& margins);
    // The frame with `margins` around `client`.
    static QRect frameAround(const QRect& client, const QMargins& margins);

    // The frame of a window whose client is `client` large, framed with
    // `margins`, with its centre on the centre of `owner` (the owner's frame)
    // and then moved into `workArea` where it would stand past an edge of it;
    // a frame larger than the area keeps to the area's left and top edges.
    // An empty work area keeps it centred.
    static QRect centredFrame(const QRect& owner, QSize client, const QMargins& margins,
                              const QRect& workArea);

    // An opening that puts the frame on `frame`, counting with `known`: the
    // client rectangle to give the window.
    QRect open(const QRect& frame, const QMargins& known);
    // An opening that centres the frame of a window whose client is `client`
    // large over `owner` within `workArea` (centredFrame), counting with
    // `known`: the client rectangle to give the window. Once framed it is
    // centred again with the margins reported, keeping its size.
    QRect openCentred(const QRect& owner, QSize client, const QRect& workArea,
                      const QMargins& known);

    // The window system reports the shown window's margins (none while it is
    // not framed): the client rectangle to give the window again when the
    // first margins reported are not those counted with. Later reports
    // change nothing: the window is the user's to move from then on.
    std::optional<QRect> framed(const QMargins& reported);

    // The frame of a window whose client rectangle is `client`, to be stored:
    // with the margins reported now, or while none are, those counted with.
    QRect frameOf(const QRect& client, const QMargins& reported) const;

private:
    struct Centring {
        QRect owner;
        QSize client;
        QRect workArea;
    };

    QRect frame_;
    QMargins counted_;
    std::optional<Centring> centring_;
    bool settled_ = false;
};

} // namespace platform
