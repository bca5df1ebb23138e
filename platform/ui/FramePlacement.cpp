#include "platform/ui/FramePlacement.h"

#include <algorithm>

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
    QPoint at(owner.x() + owner.width() / 2 - size.width() / 2,
              owner.y() + owner.height() / 2 - size.height() / 2);
    if (!workArea.isEmpty()) {
        // Past the right or bottom edge it is brought back; past the left or
        // top edge too, even when that puts its far side out again.
        at.setX(std::max(std::min(at.x(), workArea.x() + workArea.width() - size.width()), workArea.x()));
        at.setY(std::max(std::min(at.y(), workArea.y() + workArea.height() - size.height()), workArea.y()));
    }
    return {at, size};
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
