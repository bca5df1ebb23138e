/*
 * Turns the layouts' font values into GDI font descriptions and replays a list of draw items on a
 * device context. drawRuns walks the items in order. For each text, frame or line it selects a
 * temporary font or pen, and it selects the previous object again before the next item starts. No
 * item's font or pen carries over into the next item, and drawing that follows the list starts
 * from black, left-top text.
 */
#include "print/DrawItem.h"

#include "platform/gdi/Dc.h"

namespace morvik {

platform::LogFont layoutFont(int height, int width, int escapement, int bold, int italic,
                             int charSet, const QString& face, bool vertical)
{
    // Any non-zero bold gives weight 700 and zero gives 400, so bold 2 also yields 700. Italic is
    // likewise any non-zero value. Underline and strike-out are always off.
    return platform::createFont(height, width, escapement, 0, 400 + 300 * (bold ? 1 : 0), italic != 0,
                                false, false, charSet, platform::OUT_DEFAULT_PRECIS,
                                platform::CLIP_LH_ANGLES, platform::DEFAULT_QUALITY,
                                platform::DEFAULT_PITCH | platform::FF_DONTCARE,
                                vertical ? u'@' + face : face);
}

void drawRuns(platform::Dc& dc, const DrawItems& items)
{
    // This is set once for the whole list and is not reset afterwards, so the dc stays in
    // transparent mode.
    dc.setBkMode(platform::TRANSPARENT);
    for (const DrawItem& item : items) {
        switch (item.kind) {
        case DrawItem::Kind::Text: {
            dc.setTextColor(item.color);
            dc.setTextAlign(item.align);
            // The item's font stays selected only for this one output. Selecting old back keeps
            // the next item, or the caller, from inheriting it.
            const platform::Font old = dc.selectObject(platform::Font(item.font));
            dc.textOut(item.at.x, item.at.y, item.text);
            dc.selectObject(old);
            break;
        }
        case DrawItem::Kind::BoxText: {
            dc.setTextColor(item.color);
            dc.setTextAlign(item.align);
            const platform::Font old = dc.selectObject(platform::Font(item.font));
            // drawText gets a copy, so any change it makes to the box stays off the item.
            platform::Rect box = item.rect;
            dc.drawText(item.text, box, item.format);
            dc.selectObject(old);
            break;
        }
        case DrawItem::Kind::Frame: {
            const platform::Pen old = dc.selectObject(platform::Pen::solid(1, item.color));
            dc.rectangle(item.rect.left, item.rect.top, item.rect.right, item.rect.bottom);
            dc.selectObject(old);
            break;
        }
        case DrawItem::Kind::Line: {
            // A line uses the same one-unit solid pen as a frame.
            const platform::Pen old = dc.selectObject(platform::Pen::solid(1, item.color));
            dc.moveTo(item.rect.left, item.rect.top);
            dc.lineTo(item.rect.right, item.rect.bottom);
            dc.selectObject(old);
            break;
        }
        }
    }
    // 0 is black as a COLORREF.
    dc.setTextColor(0);
    dc.setTextAlign(platform::TA_LEFT | platform::TA_TOP);
}

} // namespace morvik
