#pragma once

// Shared fixtures of the vertical block tests: a 長３号 page at preview scale
// 0.5 (236 x 462 pixels, 472 x 925 page units), line attributes whose sizes
// halve exactly on the screen, and helpers that draw a layout on a recording
// printer (600 dpi, MM_LOENGLISH) or screen (96 dpi, pixels) context.

#include "platform/gdi/FaceSubstitutes.h"
#include "platform/gdi/RecordingDc.h"
#include "print/DrawItem.h"
#include "print/LayoutTarget.h"
#include "print/VerticalBlockInput.h"
#include "settings/LineAttributes.h"

#include <QString>

#include <cmath>
#include <cstdlib>

namespace morvik::verticalfixtures {

inline constexpr double kScale = 0.5;
inline constexpr int kPageWidthPixels = 236;
inline constexpr int kPageLengthPixels = 462;

inline QString mincho() { return QString::fromUtf8("ＭＳ 明朝"); }

inline LineAttribute lineAttribute(int head, int size, int spacing, int color = 0)
{
    LineAttribute a;
    a.head = head;
    a.size = size;
    a.spacing = spacing;
    a.face = mincho();
    a.charSet = 128;
    a.color = color;
    return a;
}

inline void setLine(LineAttributes& a, FormLine line, const LineAttribute& value)
{
    a.lines[static_cast<std::size_t>(line)] = value;
}

// Yubin, Jusho1, Jusho2, Kaisha1, Kaisha2, Mibun, Namae, Renmei: every size
// and gap a multiple of 4 so that the screen's halves are exact.
inline LineAttributes addresseeAttributes()
{
    LineAttributes a;
    setLine(a, FormLine::Yubin, lineAttribute(5, 40, 0, 0x0000ff));
    setLine(a, FormLine::Jusho1, lineAttribute(10, 32, 8));
    setLine(a, FormLine::Jusho2, lineAttribute(20, 32, 8));
    setLine(a, FormLine::Kaisha1, lineAttribute(15, 24, 8));
    setLine(a, FormLine::Kaisha2, lineAttribute(15, 24, 8));
    setLine(a, FormLine::Mibun, lineAttribute(5, 24, 8));
    setLine(a, FormLine::Namae, lineAttribute(7, 48, 16, 0x112233));
    setLine(a, FormLine::Last, lineAttribute(7, 40, 12));
    return a;
}

inline LineAttributes senderAttributes()
{
    LineAttributes a;
    setLine(a, FormLine::Yubin, lineAttribute(0, 16, 0));
    setLine(a, FormLine::Jusho1, lineAttribute(4, 20, 4));
    setLine(a, FormLine::Jusho2, lineAttribute(8, 20, 4));
    setLine(a, FormLine::Kaisha1, lineAttribute(4, 16, 4));
    setLine(a, FormLine::Kaisha2, lineAttribute(4, 16, 4));
    setLine(a, FormLine::Mibun, lineAttribute(4, 16, 4));
    setLine(a, FormLine::Namae, lineAttribute(20, 32, 8));
    setLine(a, FormLine::Last, lineAttribute(30, 16, 4));
    return a;
}

// A frame from its edges in preview pixels.
inline BlockPolygon frame(int left, int top, int right, int bottom)
{
    return {QPoint(left, top), QPoint(right, top), QPoint(right, bottom), QPoint(left, bottom)};
}

inline PaperPlacement plainPaper(int upsideDown = 0)
{
    PaperPlacement p;
    p.upsideDown = upsideDown;
    p.paperWidth = 472;
    p.paperLength = 925;
    return p;
}

inline LayoutTarget printerTarget(int upsideDown = 0) { return LayoutTarget::printer(kScale, plainPaper(upsideDown)); }
inline LayoutTarget screenTarget() { return LayoutTarget::screen(kScale); }

// An addressee with every column of the fixture but the joint names.
inline AddresseeVerticalInput addressee()
{
    AddresseeVerticalInput in;
    in.texts.postcode = QString::fromUtf8("1000001");
    in.texts.address1 = QString::fromUtf8("東京都千代田区千代田一ー一");
    in.texts.address2 = QString::fromUtf8("千代田ビル三階");
    in.texts.company1 = QString::fromUtf8("株式会社見本");
    in.texts.name = QString::fromUtf8("山田太郎様");
    in.texts.nameLength = 4;
    in.texts.nameHonorific = QString::fromUtf8("様");
    in.attributes = addresseeAttributes();
    in.yubinIchi = 1;
    in.mibun = 0;
    in.frame = frame(20, 50, 220, 450);   // 40..440 page units, W = 800
    in.pageWidthPixels = kPageWidthPixels;
    in.pageLengthPixels = kPageLengthPixels;
    return in;
}

// A 600 dpi printer; the layouts expect it in MM_LOENGLISH.
inline platform::DeviceCaps printerCaps()
{
    return platform::DeviceCaps::forPage(600, 600, QSize(2834, 5551), QRect(0, 0, 2834, 5551));
}

inline platform::DeviceCaps screenCaps()
{
    return platform::DeviceCaps::forPage(96, 96, QSize(kPageWidthPixels, kPageLengthPixels), {});
}

} // namespace morvik::verticalfixtures
