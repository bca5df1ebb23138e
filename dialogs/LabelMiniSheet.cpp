/*
 * Draws the label sheet preview. The sheet maps onto fixed fractions of the client area, cells are
 * derived from the preset's margins and counts and scaled into it, and a sample text is set in a
 * font whose escapement follows the writing and print directions. The DC state is saved first and
 * restored at the end, so selected objects and modes do not reach the caller.
 */
#include "dialogs/LabelMiniSheet.h"

#include "platform/gdi/Dc.h"

#include <algorithm>

namespace morvik::labelsettei {

void drawLabelMiniSheet(platform::Dc& dc, QSize client, const labels::LabelPreset& p)
{
    using namespace platform;
    using labels::kSheetHeight;
    using labels::kSheetWidth;

    // The sheet area, scaled separately across and down.
    const int sl = static_cast<int>(client.width() * 0.1);
    const int st = static_cast<int>(client.height() * 0.11);
    const int sr = static_cast<int>(client.width() * 0.51);
    const int sb = static_cast<int>(client.height() * 0.45);
    const long long across = sr - sl;
    const long long down = sb - st;

    const int saved = dc.saveDc();
    const int c = p.Retsusu;
    const int r = p.Dansu;
    // Without at least one column and one row, no sheet is drawn, only the text.
    if (c >= 1 && r >= 1) {
        // Each cell gets an even share of what the outer margins and the c-1 gaps leave, floored
        // at 0. For a width of 2100, side margins 50 and 50 and a gap of 20 across 3 columns,
        // (-40-100+2100)/3 = 653.
        const long long w = std::max(0, ((1 - c) * p.MarginCol - p.MarginRight - p.MarginLeft + kSheetWidth) / c);
        const long long h = std::max(0, ((1 - r) * p.MarginRow - p.MarginBottom - p.MarginTop + kSheetHeight) / r);
        // Products are formed before each division, in 64 bits.
        auto left = [&](int col) { return sl + static_cast<int>(((p.MarginCol + w) * col + p.MarginLeft) * across / kSheetWidth); };
        auto top = [&](int row) { return st + static_cast<int>((p.MarginTop + row * (p.MarginRow + h)) * down / kSheetHeight); };
        const int cellAcross = static_cast<int>(across * w / kSheetWidth);
        const int cellDown = static_cast<int>(down * h / kSheetHeight);

        // The white sheet ends after the last cell plus the scaled right or bottom margin, so
        // truncation can leave it short of sr and sb.
        const int sheetRight = left(c - 1) + cellAcross + static_cast<int>(across * p.MarginRight / kSheetWidth);
        const int sheetBottom = top(r - 1) + cellDown + static_cast<int>(down * p.MarginBottom / kSheetHeight);
        dc.fillRect(Rect{sl, st, sheetRight, sheetBottom}, Brush::stock(WHITE_BRUSH));

        dc.selectObject(Brush::stock(WHITE_BRUSH));
        dc.selectObject(Pen::stock(BLACK_PEN));
        for (int col = 0; col < c; ++col)
            for (int row = 0; row < r; ++row)
                dc.rectangle(left(col), top(row), left(col) + cellAcross, top(row) + cellDown);
    }

    // The sample text: vertical writing upright runs down the sheet, turned
    // it lies across; horizontal writing turned runs up.
    const int mx = (sl + sr) / 2;
    const int my = (st + sb) / 2;
    // The two mixed cases turn the font a quarter turn (escapement is in tenths of a degree) and
    // move the anchor 12 pixels, half the font height, off the centre. Vertical turned and
    // horizontal upright keep escapement 0 with the anchor 12 pixels above the centre.
    const bool vertical = p.MojiMuki == 0;
    const bool turned = p.PrintMuki == 1;
    int escapement = 0;
    int x = mx;
    int y = my - 12;
    if (vertical && !turned) {
        escapement = -900;
        x = mx + 12;
        y = my;
    } else if (!vertical && turned) {
        escapement = 900;
        x = mx - 12;
        y = my;
    }
    // The "@" face is the vertical-writing form of the same font.
    const QString face = vertical ? QStringLiteral("@ＭＳ ゴシック") : QStringLiteral("ＭＳ ゴシック");
    dc.selectObject(Font(createFont(24, 12, escapement, 0, FW_NORMAL, false, false, false, SHIFTJIS_CHARSET,
                                    OUT_DEFAULT_PRECIS, CLIP_LH_ANGLES, DEFAULT_QUALITY,
                                    DEFAULT_PITCH | FF_DONTCARE, face)));
    dc.setBkMode(TRANSPARENT);
    dc.setTextAlign(TA_CENTER);
    dc.textOut(x, y, QStringLiteral("あいうえお"));
    dc.restoreDc(saved);
}

} // namespace morvik::labelsettei
