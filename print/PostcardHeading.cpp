/*
 * Gives the postcard heading's text and turns it into one centred text op, placed from hundredths
 * of an inch on the upright card or on the turned preview.
 */
#include "print/PostcardHeading.h"

#include "print/DrawItem.h"

namespace morvik {

QString postcardHeadingText(bool doublePostcard)
{
    // The double postcard spaces its characters with ordinary spaces, the single postcard with
    // ideographic spaces.
    return doublePostcard ? QString::fromUtf8("郵 便 往 復 は が き") : QString::fromUtf8("郵　便　は　が　き");
}

void layoutPostcardHeading(PostcodeOps& ops, bool doublePostcard, const QString& face, platform::COLORREF colour,
                           const PostcodeBoxUnits& units)
{
    platform::Point at;
    if (units.onPaper()) {
        at = units.withoutFlap().place(230, 20);
    } else {
        // The turned places take the band above the page as 48 hundredths.
        const PageFrame& page = units.frame();
        switch (units.turn()) {
        case Turn::None: at = {units.size(230), units.size(20)}; break;
        // Under a turn, x is reckoned from the page's height. Here 278 is the upright 230 plus the
        // 48-hundredth band, and R2's 182 is 230 less 48.
        case Turn::R1: at = {page.height - units.size(20), units.size(278)}; break;
        case Turn::R2: at = {units.size(20), page.width - units.size(182)}; break;
        }
    }
    PostcodeOp op;
    op.kind = PostcodeOp::Kind::Text;
    op.text = postcardHeadingText(doublePostcard);
    op.from = at;
    // The heading is 13 hundredths high, scaled, and takes the units' escapement so that it turns
    // with the preview.
    op.font = layoutFont(units.size(13), 0, units.escapement(), 0, 0, 128, face, false);
    op.color = colour;
    op.align = platform::TA_CENTER | platform::TA_TOP;
    ops.push_back(op);
}

} // namespace morvik
