/*
 * Loads and saves the transfer form's two blocks in the "YFurikae" section: the message column in
 * the address frame and the requester block in the sender frame. Loading reads percents with
 * defaults and clamps them, then builds window polygons from PageWidthPx and PageHeightPx, so the
 * page size must be set first. Saving first turns the dragged polygons back into percents, then
 * writes them.
 */
#include "preview/TransferBlocks.h"

#include "platform/registry/Registry.h"
#include "preview/PageGeometry.h"
#include "preview/PreviewState.h"

#include <algorithm>

namespace morvik {

namespace {

const QString kSection = QStringLiteral("YFurikae");

// The form's own places of the two blocks, as a fresh store or Close of a
// .yf file leaves them: centre x, centre y, half width, half height.
constexpr FramePercents kMessageDefault{36, 40, 29, 8};
constexpr FramePercents kRequesterDefault{26, 65, 17, 9};

struct FrameNames {
    const char* centreX;
    const char* centreY;
    const char* halfWidth;
    const char* halfHeight;
};
constexpr FrameNames kMessageNames{"CYF WakuACenterX", "CYF WakuACenterY", "CYF WakuAHHaba", "CYF WakuAHNagasa"};
constexpr FrameNames kRequesterNames{"CYF WakuSCenterX", "CYF WakuSCenterY", "CYF WakuSHHaba", "CYF WakuSHNagasa"};

FramePercents readFrame(const platform::Registry& r, const FrameNames& n, const FramePercents& d)
{
    auto read = [&](const char* name, int fallback) { return r.readInt(kSection, QString::fromLatin1(name), fallback); };
    // A missing value takes the default and stored values are clamped, for example 150 to 100.
    // Half sizes stay at least 2, keeping a frame at least 4 percent across.
    return {std::clamp(read(n.centreX, d.centreX), 0, 100), std::clamp(read(n.centreY, d.centreY), 0, 100),
            std::clamp(read(n.halfWidth, d.halfWidth), 2, 100), std::clamp(read(n.halfHeight, d.halfLength), 2, 100)};
}

void writeFrame(platform::Registry& r, const FrameNames& n, const FramePercents& f)
{
    // Values are written as they stand, without clamping.
    r.writeInt(kSection, QString::fromLatin1(n.centreX), f.centreX);
    r.writeInt(kSection, QString::fromLatin1(n.centreY), f.centreY);
    r.writeInt(kSection, QString::fromLatin1(n.halfWidth), f.halfWidth);
    r.writeInt(kSection, QString::fromLatin1(n.halfHeight), f.halfLength);
}

} // namespace

void LoadTransferBlocks(PreviewState& s, const platform::Registry& r)
{
    s.LayoutSection = kSection;
    s.AddressFrame = readFrame(r, kMessageNames, kMessageDefault);
    s.SenderFrame = readFrame(r, kRequesterNames, kRequesterDefault);
    // These polygons are what the drag edits; the percents stay as read until converted back.
    s.AddressPolygon = percentToPolygon(s.AddressFrame, s.PageWidthPx, s.PageHeightPx);
    s.SenderPolygon = percentToPolygon(s.SenderFrame, s.PageWidthPx, s.PageHeightPx);
}

void UpdateTransferPercents(PreviewState& s)
{
    const PageFrame page{s.PageWidthPx, s.PageHeightPx, 0};
    // The transfer page is never turned, so the conversion uses Turn::None.
    s.AddressFrame = polygonToPercent(s.AddressPolygon, Turn::None, page, s.AddressFrame);
    s.SenderFrame = polygonToPercent(s.SenderPolygon, Turn::None, page, s.SenderFrame);
}

void SaveTransferBlocks(PreviewState& s, platform::Registry& r)
{
    // Without this step the percents loaded earlier would be stored, losing the drags.
    UpdateTransferPercents(s);
    writeFrame(r, kMessageNames, s.AddressFrame);
    writeFrame(r, kRequesterNames, s.SenderFrame);
}

} // namespace morvik
