#include "platform/ui/FramePlacement.h"

namespace platform {

QRect FramePlacement::clientInside(const QRect& frame, const QMargins& margins)
{
    return frame.marginsRemoved(margins);
}

QRect FramePlacement::frameAround(const QRect& client, const QMargins& margins)
{
    return client.marginsAdded(margins);
}

QRect FramePlacement::open(const QRect& frame, const QMargins& known)
{
    frame_ = frame;
    counted_ = known;
    settled_ = false;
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
    return clientInside(frame_, counted_);
}

QRect FramePlacement::frameOf(const QRect& client, const QMargins& reported) const
{
    return frameAround(client, reported.isNull() ? counted_ : reported);
}

} // namespace platform
