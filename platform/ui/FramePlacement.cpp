/*
 * Does the window frame arithmetic: margins are added to or removed from rectangles, and
 * centredFrame centres a framed size over an owner within a work area. An opening records the
 * frame and the margins it counted with. framed() acts on only the first non-null report and
 * recentres when the opening was centred. frameOf then rebuilds the frame to store.
 */
#include "platform/ui/FramePlacement.h"

#include "platform/ui/ScreenAreas.h"

namespace platform {

QRect FramePlacement::clientInside(const QRect& frame, const QMargins& margins)
{
    return frame.marginsRemoved(margins);
}

QRect FramePlacement::frameAround(const QRect& client, const QMargins& margins)
{
    return client.marginsAdded(margins);
}

QRect FramePlacement::centredFrame(const QRect& owner, QSize client, const QMargins& margins,
                                   const QRect& workArea)
{
    const QSize size = frameAround(QRect(QPoint(), client), margins).size();
    // Example: owner (0,0,800,600), client 200x100 and margins left 4, top 24, right 4, bottom 4
    // give a 208x128 frame at (400-104, 300-64) = (296,236).
    const QRect centred(QPoint(owner.x() + owner.width() / 2 - size.width() / 2,
                               owner.y() + owner.height() / 2 - size.height() / 2),
                        size);
    return workArea.isEmpty() ? centred : QRect(whollyWithin(centred, workArea), size);
}

QRect FramePlacement::open(const QRect& frame, const QMargins& known)
{
    frame_ = frame;
    counted_ = known;
    centring_.reset();
    settled_ = false;
    return clientInside(frame_, counted_);
}

QRect FramePlacement::openCentred(const QRect& owner, QSize client, const QRect& workArea,
                                  const QMargins& known)
{
    open(centredFrame(owner, client, known, workArea), known);
    centring_ = Centring{owner, client, workArea};
    return clientInside(frame_, counted_);
}

std::optional<QRect> FramePlacement::framed(const QMargins& reported)
{
    if (settled_ || reported.isNull())
        return std::nullopt;
    // Set before the comparison, so a report equal to the counted margins also ends any later
    // adjustment.
    settled_ = true;
    if (reported == counted_)
        return std::nullopt;
    counted_ = reported;
    if (centring_)
        frame_ = centredFrame(centring_->owner, centring_->client, counted_, centring_->workArea);
    return clientInside(frame_, counted_);
}

QRect FramePlacement::frameOf(const QRect& client, const QMargins& reported) const
{
    return frameAround(client, reported.isNull() ? counted_ : reported);
}

} // namespace platform
