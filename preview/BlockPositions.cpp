/*
 * Loads the preview's block positions from the registry into PreviewState and saves them back.
 * Loading reads whole percents (clamped) and hundredths of an inch, then builds the window-pixel
 * polygons the movers drag. Saving works the other way, turning the possibly dragged polygons back
 * into percents before writing. Envelope pages use keys prefixed by the layout type; label mode
 * holds every block relative to the one label cell. Transfer and noshi pages go to their own
 * loaders and savers. After StoreBlockPositionsForTurn sets SavedByTurn, SaveBlockPositions no
 * longer writes the envelope blocks.
 */
#include "preview/BlockPositions.h"

#include "preview/BlockDefaults.h"
#include "preview/LayoutType.h"
#include "preview/NoshiBlocks.h"
#include "preview/PageGeometry.h"
#include "preview/PreviewState.h"
#include "preview/TransferBlocks.h"

#include <algorithm>

namespace morvik {

namespace {

// The sender postcode box's half height in hundredths of an inch.
constexpr int kSenderPostcodeHalfHeight = 13;
// Kept far beyond any window, yet small enough that H minus it cannot overflow a 32-bit int.
constexpr int kFarPx = 1 << 24;

// Builds registry keys as prefix plus value name, all within the state's LayoutSection captured at
// construction. An empty prefix gives the bare names used by label cells.
class BlockValueNames {
public:
    BlockValueNames(const PreviewState& s, const QString& prefix) : section_(s.LayoutSection), prefix_(prefix) {}

    int read(const platform::Registry& r, const char* name, int fallback) const
    {
        return r.readInt(section_, key(name), fallback);
    }
    void write(platform::Registry& r, const char* name, int value) const
    {
        r.writeInt(section_, key(name), value);
    }

private:
    QString key(const char* name) const { return prefix_ + QString::fromLatin1(name); }
    QString section_;
    QString prefix_;
};

// Centres and points are limited to the page, 0 to 100 percent.
int clampPercent(int v)
{
    return std::clamp(v, 0, 100);
}

// A half size is at least 2 percent; a stored 0 or negative half width reads as 2, so a frame
// never collapses to a line.
int clampHalf(int v)
{
    return std::clamp(v, 2, 100);
}

// Each value falls back to its default before clamping, so defaults are clamped too.
FramePercents readFrame(const BlockValueNames& v, const platform::Registry& r, const char* cx,
                        const char* cy, const char* hw, const char* hl, const FramePercents& d)
{
    return {clampPercent(v.read(r, cx, d.centreX)), clampPercent(v.read(r, cy, d.centreY)),
            clampHalf(v.read(r, hw, d.halfWidth)), clampHalf(v.read(r, hl, d.halfLength))};
}

// The fallback is given in percent, like the stored values; only the clamped result is converted
// to pixels of the given page.
QPoint readPagePoint(const BlockValueNames& v, const platform::Registry& r, const char* xName,
                     const char* yName, QPoint fallback, const PageFrame& page)
{
    return {percentToPixels(clampPercent(v.read(r, xName, fallback.x())), page.width),
            percentToPixels(clampPercent(v.read(r, yName, fallback.y())), page.height)};
}

// Defaults of the attached sender postcode box ("SZipCenter2X/Y"), from the
// sender frame just loaded: its left edge and its top edge measured up from
// the page's bottom, in hundredths, by the sender's postcode style.
QPoint attachedPostcodeDefault(const PreviewState& s)
{
    // L and T convert the frame's left edge and top edge from percent of the page in pixels to
    // hundredths of an inch, adding 0.7 before truncating. T counts up from the bottom: with
    // centreY 30 and halfLength 10 the top edge sits 80 percent up.
    const double sc = s.PreviewScale;
    const FramePercents& f = s.SenderFrame;
    const int L = truncToInt((f.centreX - f.halfWidth) * static_cast<double>(s.PageWidthPx) * 0.01 / sc + 0.7);
    const int T = truncToInt((100 - f.centreY + f.halfLength) * static_cast<double>(s.PageHeightPx) * 0.01 / sc
                             + 0.7);
    // m, the sender postcode's line size, sets the offset from the frame's corner for each style.
    const int m = s.Settings.SenderLines.lines[static_cast<int>(FormLine::Yubin)].size;
    switch (s.Settings.SZipYokoStyle) {
    case 0:
    case 1: return {L + 2 * m, T + m};
    case 2: return {L + m, T + truncToInt(1.7 * m)};
    case 3: return {L + 2 * m, T + truncToInt(1.7 * m)};
    case 4:
    case 5: return {L + 2 * m, T + 2 * m};
    case 6: return {L + 2 * m, T + truncToInt(2.5 * m)};
    // An unknown style gives the origin.
    default: return {0, 0};
    }
}

// Written as they stand, with no clamping; the reader clamps on the next load.
void storeFrame(const BlockValueNames& v, platform::Registry& r, const char* cx, const char* cy,
                const char* hw, const char* hl, const FramePercents& f)
{
    v.write(r, cx, f.centreX);
    v.write(r, cy, f.centreY);
    v.write(r, hw, f.halfWidth);
    v.write(r, hl, f.halfLength);
}

// A point of the page in pixels as two percents, each only when its size is
// above 0.
void storePagePoint(const BlockValueNames& v, platform::Registry& r, const char* xName,
                    const char* yName, QPoint p, const PageFrame& page)
{
    // A page that has not been laid out leaves the stored values untouched.
    if (page.width > 0)
        v.write(r, xName, pointToPercent(p.x(), page.width));
    if (page.height > 0)
        v.write(r, yName, pointToPercent(p.y(), page.height));
}

// The defaults are the plain save; the turn's store sets all three flags and drops position 2.
struct StoreRules {
    bool barcodeAlways = false;   // the turn writes the centre whether or not it prints
    bool imageAlways = false;
    bool dateAlways = false;
    bool attachedPostcode = true; // position 2 ("SZipCenter2X/Y") is written
};

// Each frame is first taken back from its dragged polygon into percents, so both the state and the
// registry hold the new place.
void storeBlocks(PreviewState& s, platform::Registry& r, const StoreRules& rules)
{
    const BlockValueNames v(s, layoutPrefix(s.LayoutType));
    const PageFrame page = pageFrameOf(s);
    const PreviewSettings& set = s.Settings;

    // The side note is written whenever the addressee side is shown.
    if (addresseeShown(s)) {
        s.AddressFrame = polygonToPercent(s.AddressPolygon, frontTurn(s), page, s.AddressFrame);
        storeFrame(v, r, "WakuACenterX", "WakuACenterY", "WakuAHHaba", "WakuAHNagasa", s.AddressFrame);
        storePagePoint(v, r, "WakiCenterX", "WakiCenterY", s.SideNoteCentre, page);
        if (rules.imageAlways || set.Picture.on == 1)
            storePagePoint(v, r, "BMPCenterX", "BMPCenterY", s.ImagePosition, page);
        // The barcode centre is held turned in the window, so it is unturned before it becomes
        // percents.
        if (rules.barcodeAlways || set.ABarcode == 1)
            storePagePoint(v, r, "BarcodeCenterX", "BarcodeCenterY",
                           unturnPoint(frontTurn(s), s.BarcodeCentre, page), page);
        if (set.ABarcode == 1)
            v.write(r, "BarcodeYoko", s.BarcodeYoko);
    }

    if (senderShown(s)) {
        s.SenderFrame = polygonToPercent(s.SenderPolygon, senderTurn(s), page, s.SenderFrame);
        storeFrame(v, r, "WakuSCenterX", "WakuSCenterY", "WakuSHHaba", "WakuSHNagasa", s.SenderFrame);
        const int position = set.SYubinIchi;
        // The scale check keeps the divisions below from dividing by zero.
        if ((position == 0 || (position == 2 && rules.attachedPostcode)) && s.PreviewScale > 0) {
            // The box is measured upright: x at the middle of the left and right edges, y from the
            // page bottom. With scale 2, edges 100 and 160 give x = 65 and width 30.
            const Polygon p = unturnRect(senderTurn(s), s.SenderPostcodePolygon, page);
            const double sc = s.PreviewScale;
            const int x = truncToInt((static_cast<double>(p.left()) + p.right()) * 0.5 / sc + 0.7);
            const int y = truncToInt((page.height - (static_cast<double>(p.top()) + p.bottom()) * 0.5) / sc + 0.7);
            const int width = truncToInt((static_cast<double>(p.right()) - p.left()) / sc + 0.7);
            // Writing the centre back restores hundredths, replacing any window pixels a drag left
            // there.
            s.SenderPostcodeBox.centreX = x;
            s.SenderPostcodeBox.centreY = y;
            if (position == 0) {
                s.SenderPostcodeBox.width = width;
                v.write(r, "SZipCenterX", x);
                v.write(r, "SZipCenterY", y);
                v.write(r, "SZipWidth", width);
            } else {
                v.write(r, "SZipCenter2X", x);
                v.write(r, "SZipCenter2Y", y);
            }
        }
        if (rules.dateAlways || set.SDate == 1)
            storePagePoint(v, r, "DateCenterX", "DateCenterY", s.DateCentre, page);
        // The image is written from either side; when both are shown the same value is written
        // twice.
        if (rules.imageAlways || set.Picture.on == 1)
            storePagePoint(v, r, "BMPCenterX", "BMPCenterY", s.ImagePosition, page);
    }
}

// ---- label cells -------------------------------------------------------------
// In label mode every block is held relative to the preview's label cell:
// the frames as percents of the cell, the side note and barcode as points
// of the cell, the image as its top-left corner in the cell. The values are
// stored without a prefix in the label preset's section.

bool isLabelCellPage(const PreviewState& s)
{
    return s.PreviewMode == static_cast<int>(PreviewModeKind::Address) && s.LabelMode == 1;
}

// The cell centred in the window below the band that holds the preset's name.
void placeLabelCell(PreviewState& s)
{
    // Rounding up by 0.7 sizes the gaps. With a client width of 800 and w = 300.4, across is 249
    // on each side, so the edges are 302 apart while widthPx is 300.
    LabelCell& cell = s.PreviewLabelCell;
    const double w = cell.widthTenthMm * 0.394 * s.PreviewScale;
    const double h = cell.heightTenthMm * 0.394 * s.PreviewScale;
    const QRect& c = s.ClientRect;
    const int band = s.CaptionBandPx;
    // The band at the top is left out before the cell is centred in the height that remains.
    const int across = (c.width() - truncToInt(w + 0.7)) / 2;
    const int down = (c.height() - band - truncToInt(h + 0.7)) / 2;
    cell.left = c.left() + across;
    cell.right = c.left() + c.width() - across;
    cell.top = c.top() + band + down;
    cell.bottom = c.top() + c.height() - down;
    cell.widthPx = truncToInt(w);
    cell.heightPx = truncToInt(h);
}

PageFrame labelCellFrame(const PreviewState& s)
{
    // The cell acts as a page whose size is the cell's truncated pixel size.
    return {s.PreviewLabelCell.widthPx, s.PreviewLabelCell.heightPx, 0};
}

QPoint cellOrigin(const PreviewState& s)
{
    return {s.PreviewLabelCell.left, s.PreviewLabelCell.top};
}

Polygon shifted(const Polygon& p, QPoint by)
{
    return {p.topLeft + by, p.topRight + by, p.bottomRight + by, p.bottomLeft + by};
}

// The barcode's default point in the cell by the label's writing and turn.
QPoint labelBarcodeDefault(const PreviewState& s)
{
    const bool horizontal = s.Settings.LabelMojiMuki != 0;
    const bool turned = s.Settings.LabelPrintMuki != 0;
    if (!horizontal && !turned)
        return {80, 50};
    if (horizontal && turned)
        return {20, 50};
    return {50, 20};
}

// The cell must be placed first, because its size and top-left corner feed every conversion below.
// Side 0 loads the address side, any other side the sender side.
void loadLabelCellBlocks(PreviewState& s, const platform::Registry& r)
{
    placeLabelCell(s);
    const BlockValueNames v(s, QString());
    const BlockDefaults d = blockDefaults(layout_type::Label, s.EnvelopeSize);
    const PageFrame cell = labelCellFrame(s);
    const QPoint origin = cellOrigin(s);
    if (s.Side == 0) {
        s.AddressFrame = readFrame(v, r, "WakuACenterX", "WakuACenterY", "WakuAHHaba", "WakuAHNagasa", d.address);
        s.SideNoteCentre = readPagePoint(v, r, "WakiCenterX", "WakiCenterY", d.sideNote, cell) + origin;
        s.BarcodeCentre = readPagePoint(v, r, "BarcodeCenterX", "BarcodeCenterY", labelBarcodeDefault(s), cell) + origin;
        s.BarcodeYoko = v.read(r, "BarcodeYoko", block_default::BarcodeYoko) != 0;
        // The image is stored by its top-left corner, defaulting to 3 percent in from the cell's
        // corner.
        s.ImagePosition = readPagePoint(v, r, "A BMPBeginX", "A BMPBeginY", QPoint(3, 3), cell) + origin;
        s.AddressPolygon = shifted(percentToPolygon(s.AddressFrame, cell.width, cell.height), origin);
    } else {
        s.SenderFrame = readFrame(v, r, "WakuSCenterX", "WakuSCenterY", "WakuSHHaba", "WakuSHNagasa", d.sender);
        s.DateCentre = readPagePoint(v, r, "DateCenterX", "DateCenterY", d.date, pageFrameOf(s));
        s.ImagePosition = readPagePoint(v, r, "S BMPBeginX", "S BMPBeginY", QPoint(3, 3), cell) + origin;
        s.SenderPolygon = shifted(percentToPolygon(s.SenderFrame, cell.width, cell.height), origin);
    }
}

void storeLabelCellBlocks(PreviewState& s, platform::Registry& r)
{
    const BlockValueNames v(s, QString());
    const PageFrame cell = labelCellFrame(s);
    // Subtracting the cell's corner turns window points back into cell points.
    const QPoint back = -cellOrigin(s);
    const PreviewSettings& set = s.Settings;
    if (s.Side == 0) {
        s.AddressFrame = polygonToPercent(shifted(s.AddressPolygon, back), Turn::None, cell, s.AddressFrame);
        storeFrame(v, r, "WakuACenterX", "WakuACenterY", "WakuAHHaba", "WakuAHNagasa", s.AddressFrame);
        // The side note is written only when AWakiBanmen is 1.
        if (set.AWakiBanmen == 1)
            storePagePoint(v, r, "WakiCenterX", "WakiCenterY", s.SideNoteCentre + back, cell);
        if (set.Picture.on == 1)
            storePagePoint(v, r, "A BMPBeginX", "A BMPBeginY", s.ImagePosition + back, cell);
        if (set.ABarcode == 1) {
            storePagePoint(v, r, "BarcodeCenterX", "BarcodeCenterY", s.BarcodeCentre + back, cell);
            v.write(r, "BarcodeYoko", s.BarcodeYoko);
        }
    } else {
        s.SenderFrame = polygonToPercent(shifted(s.SenderPolygon, back), Turn::None, cell, s.SenderFrame);
        storeFrame(v, r, "WakuSCenterX", "WakuSCenterY", "WakuSHHaba", "WakuSHNagasa", s.SenderFrame);
        if (set.Picture.on == 1)
            storePagePoint(v, r, "S BMPBeginX", "S BMPBeginY", s.ImagePosition + back, cell);
    }
}

bool isEnvelopePage(const PreviewState& s)
{
    return s.PreviewMode == static_cast<int>(PreviewModeKind::Address) && s.LabelMode != 1;
}

} // namespace

// Y counts up from the page bottom, so window rows are H minus the scaled value. The result
// replaces SenderPostcodePolygon only for a turned window, position 0 or position 2; any other
// position leaves it unchanged.
void BuildSenderPostcodePolygon(PreviewState& s)
{
    const double sc = s.PreviewScale;
    const int H = s.PageHeightPx;
    const SenderPostcodeValues& box = s.SenderPostcodeBox;
    const double X = box.centreX, Y = box.centreY;
    const Turn turn = senderTurn(s);
    // Held far beyond any window so that the edges below cannot overflow.
    auto px = [sc](double v) { return std::clamp(truncToInt(v * sc + 0.7), -kFarPx, kFarPx); };

    if (turn != Turn::None || s.Settings.SYubinIchi == 0) {
        // The boxed position; a turned window always shows this rectangle,
        // built with the integer half of the width.
        const double half = turn != Turn::None ? static_cast<double>(box.width / 2) : box.width * 0.5;
        const Polygon upright = Polygon::fromEdges(px(X - half), H - px(Y + kSenderPostcodeHalfHeight),
                                                   px(X + half), H - px(Y - kSenderPostcodeHalfHeight));
        s.SenderPostcodePolygon = turnRect(turn, upright, pageFrameOf(s));
        return;
    }
    // Other positions keep whatever polygon was there.
    if (s.Settings.SYubinIchi != 2)
        return;
    // Written across beside the sender frame: half sizes by the style, m the
    // sender's postcode size.
    const int m = s.Settings.SenderLines.lines[static_cast<int>(FormLine::Yubin)].size;
    int a = 0, b = 0, grow = 0;
    switch (s.Settings.SZipYokoStyle) {
    // With m = 10, style 0 gives half sizes a = 25 and b = 5.
    case 0: a = m * 5 / 2; b = m / 2; break;
    case 1: a = 2 * m; b = m / 2; break;
    case 2: a = truncToInt(2.5 * m) / 2; b = m; grow = 1; break;
    case 3: a = m; b = m; grow = 1; break;
    case 4: a = truncToInt(2.5 * m) / 2; b = truncToInt(2.7 * m) / 2; break;
    case 5: a = m; b = truncToInt(2.7 * m) / 2; break;
    case 6: a = m; b = truncToInt(3.7 * m) / 2; break;
    default: break;
    }
    // Styles 2 and 3 add one pixel above and below.
    s.SenderPostcodePolygon = Polygon::fromEdges(px(X - a), H - px(Y + b) - grow, px(X + a), H - px(Y - b) + grow);
}

// Sets CaptionBandPx and LayoutType before any branch, because placeLabelCell reads the band and
// the envelope keys use the layout prefix. Noshi pages load nothing here.
void LoadBlockPositions(PreviewState& s, const platform::Registry& r)
{
    s.FirstDrawPending = 0;
    s.CaptionBandPx = truncToInt(s.BaseScale * 48 + 0.7);
    s.LayoutType = decideLayoutType(s);
    if (isLabelCellPage(s)) {
        loadLabelCellBlocks(s, r);
        return;
    }
    if (s.PreviewMode == static_cast<int>(PreviewModeKind::Transfer)) {
        LoadTransferBlocks(s, r);
        return;
    }
    if (!isEnvelopePage(s))
        return;

    const BlockValueNames v(s, layoutPrefix(s.LayoutType));
    const BlockDefaults d = blockDefaults(s.LayoutType, s.EnvelopeSize);
    const PageFrame page = pageFrameOf(s);
    const PreviewSettings& set = s.Settings;

    if (addresseeShown(s)) {
        s.AddressFrame = readFrame(v, r, "WakuACenterX", "WakuACenterY", "WakuAHHaba", "WakuAHNagasa", d.address);
        s.SideNoteCentre = readPagePoint(v, r, "WakiCenterX", "WakiCenterY", d.sideNote, page);
        // The stored barcode point is upright; it is turned into window position.
        s.BarcodeCentre = turnPoint(frontTurn(s),
                                    readPagePoint(v, r, "BarcodeCenterX", "BarcodeCenterY", d.barcode, page), page);
        // Orientation 0 forces horizontal barcodes when AMojiMuki is 1 and otherwise takes the
        // stored value; every other orientation clears it.
        if (s.EnvelopeOrientation == 0)
            s.BarcodeYoko = set.AMojiMuki == 1 ? 1 : (v.read(r, "BarcodeYoko", block_default::BarcodeYoko) != 0);
        else
            s.BarcodeYoko = 0;
    }
    if (senderShown(s)) {
        // The sender frame must be read before the position-2 postcode default, which is worked
        // out from it.
        s.SenderFrame = readFrame(v, r, "WakuSCenterX", "WakuSCenterY", "WakuSHHaba", "WakuSHNagasa", d.sender);
        s.DateCentre = readPagePoint(v, r, "DateCenterX", "DateCenterY", d.date, page);
        if (set.SYubinIchi == 0) {
            s.SenderPostcodeBox = {v.read(r, "SZipCenterX", block_default::SZipCenterX),
                                   v.read(r, "SZipCenterY", block_default::SZipCenterY),
                                   v.read(r, "SZipWidth", block_default::SZipWidth)};
        } else if (set.SYubinIchi == 2) {
            // Only the centre is read here; the width already in the state is kept.
            const QPoint fallback = attachedPostcodeDefault(s);
            s.SenderPostcodeBox.centreX = v.read(r, "SZipCenter2X", fallback.x());
            s.SenderPostcodeBox.centreY = v.read(r, "SZipCenter2Y", fallback.y());
        }
    }
    s.ImagePosition = readPagePoint(v, r, "BMPCenterX", "BMPCenterY",
                                    QPoint(block_default::ImageX, block_default::ImageY), page);

    // Polygons are built last, from the frames just read; the postcode polygon needs the sender
    // side's scale and turn.
    if (addresseeShown(s))
        s.AddressPolygon = percentToWindowPolygon(s.AddressFrame, frontTurn(s), page);
    if (senderShown(s)) {
        s.SenderPolygon = percentToWindowPolygon(s.SenderFrame, senderTurn(s), page);
        BuildSenderPostcodePolygon(s);
    }
}

// Noshi pages are saved here though this file does not load them.
void SaveBlockPositions(PreviewState& s, platform::Registry& r)
{
    if (s.PreviewMode == static_cast<int>(PreviewModeKind::Noshi)) {
        SaveNoshiBlocks(s, r);
        return;
    }
    if (isLabelCellPage(s)) {
        storeLabelCellBlocks(s, r);
        return;
    }
    if (s.PreviewMode == static_cast<int>(PreviewModeKind::Transfer)) {
        SaveTransferBlocks(s, r);
        return;
    }
    // Once the turn's store has run, a plain save writes nothing for envelope pages; nothing in
    // this file clears SavedByTurn.
    if (!isEnvelopePage(s) || s.SavedByTurn != 0)
        return;
    storeBlocks(s, r, StoreRules{});
}

// Writes every optional point whether or not it prints and skips the attached postcode, then marks
// the state so a later SaveBlockPositions skips the envelope store.
void StoreBlockPositionsForTurn(PreviewState& s, platform::Registry& r)
{
    if (!isEnvelopePage(s))
        return;
    StoreRules rules;
    rules.barcodeAlways = true;
    rules.imageAlways = true;
    rules.dateAlways = true;
    rules.attachedPostcode = false;
    storeBlocks(s, r, rules);
    s.SavedByTurn = 1;
}

} // namespace morvik
