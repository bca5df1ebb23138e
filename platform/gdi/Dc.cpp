/*
 * Keeps the GDI-style state in m_state and turns each drawing call into device geometry for a
 * backend. Setters and selectObject swap a value in m_state and hand back the old one. Drawing
 * calls read m_state, map logical points through lpToDp with rounding, and pass a TextRun,
 * ShapeCall or ImageCall to the virtual deviceText, deviceShape or deviceImage. textOut,
 * getTextExtentPoint32, getTextMetrics and drawText all measure through layoutText, so measured
 * and drawn text agree. saveDc pushes a copy of the whole state, and restoreDc pops back to it.
 */
#include "platform/gdi/Dc.h"

#include "platform/gdi/FaceSubstitutes.h"
#include "platform/gdi/GlyphShaper.h"
#include "platform/gdi/HalfWidth.h"
#include "platform/gdi/Picture.h"
#include "platform/gdi/WordWrap.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace platform {

namespace {

// cos and sin of a whole number of tenths of a degree, exact at the quarter turns.
QPointF unitVector(double degrees)
{
    // fmod keeps the sign of its argument, so -90 stays -90 here and is lifted to 270, which then
    // hits the exact {0, -1} case.
    double d = std::fmod(degrees, 360.0);
    if (d < 0)
        d += 360.0;
    // cos(pi / 2) in double is about 6e-17 rather than 0, so the quarter turns are returned
    // exactly and keep turned text boxes square to the pixel grid.
    if (d == 0.0)
        return {1, 0};
    if (d == 90.0)
        return {0, 1};
    if (d == 180.0)
        return {-1, 0};
    if (d == 270.0)
        return {0, -1};
    const double r = d * std::numbers::pi / 180.0;
    return {std::cos(r), std::sin(r)};
}

QPointF roundPoint(QPointF p)
{
    // std::round rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    return {std::round(p.x()), std::round(p.y())};
}

} // namespace

Dc::Dc(const DeviceCaps& caps) : m_caps(caps) {}

Dc::~Dc() = default;

// ---- Mapping

int Dc::setMapMode(int mode)
{
    // An unknown mode returns 0 and leaves the state unchanged; scaleX and scaleY give a scale
    // only for these three modes.
    if (mode != MM_TEXT && mode != MM_LOENGLISH && mode != MM_LOMETRIC)
        return 0;
    const int previous = m_state.mapMode;
    m_state.mapMode = mode;
    return previous;
}

Point Dc::setWindowOrg(int x, int y)
{
    const Point previous = m_state.windowOrg;
    m_state.windowOrg = {x, y};
    return previous;
}

Point Dc::setViewportOrg(int x, int y)
{
    const Point previous = m_state.viewportOrg;
    m_state.viewportOrg = {x, y};
    return previous;
}

double Dc::scaleX() const
{
    switch (m_state.mapMode) {
    case MM_LOENGLISH:
        // At 600 dpi this is 6 device pixels per hundredth of an inch; in MM_LOMETRIC it is 600 /
        // 254, about 2.36 pixels per tenth of a millimetre.
        return m_caps.logPixelsX / 100.0;
    case MM_LOMETRIC:
        return m_caps.logPixelsX / 254.0;
    default:
        return 1.0;
    }
}

double Dc::scaleY() const
{
    switch (m_state.mapMode) {
    case MM_LOENGLISH:
        // The negative scale makes a logical point 100 units above windowOrg land 600 pixels above
        // viewportOrg at 600 dpi.
        return -m_caps.logPixelsY / 100.0;
    case MM_LOMETRIC:
        return -m_caps.logPixelsY / 254.0;
    default:
        return 1.0;
    }
}

QPointF Dc::lpToDp(QPointF logical) const
{
    // For example, in MM_LOENGLISH at 300 dpi with both origins at zero, logical (100, -200) maps
    // to device (300, 600).
    return {(logical.x() - m_state.windowOrg.x) * scaleX() + m_state.viewportOrg.x,
            (logical.y() - m_state.windowOrg.y) * scaleY() + m_state.viewportOrg.y};
}

QPointF Dc::dpToLp(QPointF device) const
{
    // This undoes lpToDp exactly, without rounding, by dividing by the same scales.
    return {(device.x() - m_state.viewportOrg.x) / scaleX() + m_state.windowOrg.x,
            (device.y() - m_state.viewportOrg.y) / scaleY() + m_state.windowOrg.y};
}

QPointF Dc::toDevice(Point logical) const
{
    // Rounding follows the mapping: at 96 dpi in MM_LOENGLISH, logical 1 gives 0.96 and snaps to
    // pixel 1.
    return roundPoint(lpToDp(QPointF(logical.x, logical.y)));
}

QRectF Dc::deviceRect(int left, int top, int right, int bottom) const
{
    const QPointF a = toDevice({left, top});
    const QPointF b = toDevice({right, bottom});
    // In y-up modes the logical top maps below the bottom, so min and max put the corners back in
    // order and the QRectF never has a negative size.
    return QRectF(QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                  QPointF(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

int Dc::getDeviceCaps(int index) const
{
    switch (index) {
    case LOGPIXELSX:
        return m_caps.logPixelsX;
    case LOGPIXELSY:
        return m_caps.logPixelsY;
    case PHYSICALWIDTH:
        return m_caps.physicalWidth;
    case PHYSICALHEIGHT:
        return m_caps.physicalHeight;
    case PHYSICALOFFSETX:
        return m_caps.physicalOffsetX;
    case PHYSICALOFFSETY:
        return m_caps.physicalOffsetY;
    case HORZRES:
        return m_caps.horzRes;
    case VERTRES:
        return m_caps.vertRes;
    default:
        // An unknown index gives 0.
        return 0;
    }
}

// ---- Objects and attributes

Font Dc::selectObject(const Font& font)
{
    // The old value comes back, so selecting it again later restores the previous object.
    return std::exchange(m_state.font, font);
}

Pen Dc::selectObject(const Pen& pen)
{
    return std::exchange(m_state.pen, pen);
}

Brush Dc::selectObject(const Brush& brush)
{
    return std::exchange(m_state.brush, brush);
}

unsigned Dc::setTextAlign(unsigned align)
{
    return std::exchange(m_state.textAlign, align);
}

int Dc::setBkMode(int mode)
{
    // An unknown mode returns 0 and keeps the current mode.
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    return std::exchange(m_state.bkMode, mode);
}

COLORREF Dc::setBkColor(COLORREF color)
{
    // Masking keeps only the low 24 bits (the red, green and blue bytes) and drops the top byte.
    return std::exchange(m_state.bkColor, color & 0xffffff);
}

COLORREF Dc::setTextColor(COLORREF color)
{
    return std::exchange(m_state.textColor, color & 0xffffff);
}

// ---- Text

TextRun Dc::layoutText(int x, int y, const QString& text) const
{
    const LogFont& lf = m_state.font.logFont();
    TextRun run;
    run.text = text;
    run.font = lf;
    // A face name that starts with '@' selects vertical layout.
    run.vertical = lf.faceName.startsWith(u'@');
    run.family = resolveFaceFamily(lf.faceName);
    run.color = m_state.textColor;
    run.align = m_state.textAlign;
    run.bkMode = m_state.bkMode;
    run.bkColor = m_state.bkColor;
    run.reference = QPointF(x, y);

    // Em in logical units; height 0 is GDI's default request, 12 points.
    const double logicalPerInchY = m_caps.logPixelsY / std::abs(scaleY());
    // In MM_LOENGLISH the default is round(100 * 12 / 72) = 17 units; a negative height counts by
    // its size, so -50 and 50 give the same em.
    const double em = lf.height != 0 ? std::abs(double(lf.height)) : std::round(logicalPerInchY * 12.0 / 72.0);
    // The width is read as a half-width advance: height 40 with width 10 gives 0.5, halving every
    // advance.
    const double condense = lf.width != 0 ? 2.0 * std::abs(double(lf.width)) / em : 1.0;
    // A weight of 0 or less means normal; anything above 1000 is capped at 1000.
    const int weight = lf.weight <= 0 ? FW_NORMAL : std::min(lf.weight, 1000);
    GlyphShaper& shaper = GlyphShaper::instance();
    GlyphShaper::Face& face = shaper.face(run.family, weight, lf.italic);

    run.cellHeight = em;
    run.ascent = em * face.ascentPerEm;
    run.condense = condense;
    // Both axes use the y scale, so glyph size depends only on the vertical resolution: em 17 at
    // 600 dpi in MM_LOENGLISH gives 102 pixels.
    const double k = std::abs(scaleY()); // device pixels per logical unit
    run.emPixels = em * k;

    double offset = 0;
    // Each character's offset is the sum of the advances before it, and the final sum is the run's
    // extent.
    for (QString& ch : splitCharacters(text)) {
        TextCharacter c;
        c.halfWidth = halfWidthUnits(ch) == 1;
        c.upright = run.vertical && !c.halfWidth;
        const GlyphShaper::Drawn drawn = shaper.shapeDrawn(face, ch, c.upright);
        c.family = drawn.face->family;
        c.glyphs = drawn.shaped->glyphs;
        c.glyphWidth = drawn.shaped->advancePerEm * em;
        // Upright characters of vertical text step by the cell, as GDI spaces them.
        c.advance = (c.upright ? em : c.glyphWidth) * condense;
        c.offset = offset;
        offset += c.advance;
        c.text = std::move(ch);
        run.characters.push_back(std::move(c));
    }
    run.extent = offset;

    double uStart = 0;
    // Centre is tested for all of its bits before TA_RIGHT, because in GDI the centre flag's bits
    // include the right flag's; a 200-unit run centred starts at -100.
    if ((run.align & TA_CENTER) == TA_CENTER)
        uStart = -run.extent / 2;
    else if (run.align & TA_RIGHT)
        uStart = -run.extent;
    double vTop = 0;
    // vTop moves from the reference point to the top of the cell: up by the ascent for the
    // baseline, by the whole cell for the bottom.
    if ((run.align & TA_BASELINE) == TA_BASELINE)
        vTop = -run.ascent;
    else if (run.align & TA_BOTTOM)
        vTop = -run.cellHeight;

    // Turning sense on the page: clockwise for CLIP_LH_ANGLES in a y-up mode,
    // counterclockwise otherwise (see LogFont.h).
    const bool clockwise = (lf.clipPrecision & CLIP_LH_ANGLES) && scaleY() < 0;
    // Escapement is in tenths of a degree. With 900 and no CLIP_LH_ANGLES, deviceAngle is -90, dir
    // is (0, -1), and the text runs up the device.
    const double degrees = lf.escapement / 10.0;
    run.deviceAngle = clockwise ? degrees : -degrees;
    const QPointF dir = unitVector(run.deviceAngle);
    // down is dir turned a quarter turn clockwise in y-down device space: dir (1, 0) gives down
    // (0, 1).
    const QPointF down(-dir.y(), dir.x());

    run.deviceReference = toDevice({x, y});
    // The alignment offsets are in logical units and k turns them into pixels, so the box spans
    // the extent along dir and the cell height along down from tl.
    const QPointF tl = run.deviceReference + (dir * uStart + down * vTop) * k;
    const QPointF tr = tl + dir * (run.extent * k);
    const QPointF bl = tl + down * (run.cellHeight * k);
    const QPointF br = tr + down * (run.cellHeight * k);
    run.deviceBox = {tl, tr, br, bl};
    for (int i = 0; i < 4; ++i)
        run.logicalBox[i] = dpToLp(run.deviceBox[i]);
    // The frame maps run-local pixels (u along the text, v down the cell) onto the device, with tl
    // as the origin.
    run.frame = QTransform(dir.x(), dir.y(), down.x(), down.y(), tl.x(), tl.y());
    // Nothing visible below half a pixel; Qt gets no font it cannot make.
    if (run.emPixels >= 0.5 && run.emPixels <= 100000 && condense > 0)
        run.rawFont = shaper.rawFont(face, run.emPixels);
    return run;
}

bool Dc::textOut(int x, int y, const QString& text)
{
    // With TA_UPDATECP the x and y arguments are ignored: the run starts at the current position,
    // which then moves to the run's end.
    const bool updateCp = m_state.textAlign & TA_UPDATECP;
    if (updateCp) {
        x = m_state.currentPosition.x;
        y = m_state.currentPosition.y;
    }
    TextRun run = layoutText(x, y, text);
    if (updateCp) {
        const QPointF dir = unitVector(run.deviceAngle);
        // The end is taken from the rounded device reference, moved along dir by the extent in
        // pixels and mapped back, so a horizontal 200-unit run moves the x position from 0 to 200.
        const QPointF end = dpToLp(run.deviceReference + dir * (run.extent * std::abs(scaleY())));
        m_state.currentPosition = {int(std::lround(end.x())), int(std::lround(end.y()))};
    }
    // Empty text draws nothing but still moves the current position under TA_UPDATECP and still
    // returns true.
    if (!text.isEmpty())
        deviceText(run);
    return true;
}

Size Dc::getTextExtentPoint32(const QString& text) const
{
    const TextRun run = layoutText(0, 0, text);
    return {int(std::lround(run.extent)), int(std::lround(run.cellHeight))};
}

TextMetrics Dc::getTextMetrics() const
{
    // An empty string is enough here because only the font's cell is needed.
    const TextRun run = layoutText(0, 0, QString());
    TextMetrics m;
    m.height = int(std::lround(run.cellHeight));
    m.ascent = int(std::lround(run.ascent));
    m.descent = m.height - m.ascent;
    // With em 40 and width 10, condense is 0.5, so the average width is 10 and the maximum is 20.
    m.aveCharWidth = int(std::lround(run.cellHeight / 2 * run.condense));
    m.maxCharWidth = int(std::lround(run.cellHeight * run.condense));
    return m;
}

namespace {

// "&File" becomes "File", "A&&B" becomes "A&B", and a trailing lone '&' is dropped.
QString stripPrefixes(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&') {
            if (i + 1 < text.size() && text.at(i + 1) == u'&') {
                out.append(u'&');
                ++i;
            }
            continue;
        }
        out.append(text.at(i));
    }
    return out;
}

} // namespace

int Dc::drawText(const QString& source, Rect& rect, unsigned format)
{
    QString text = source;
    if (!(format & DT_NOPREFIX))
        text = stripPrefixes(text);
    if (format & DT_EXPANDTABS)
        text.replace(u'\t', QStringLiteral("        "));

    // Lines: hard breaks unless single-line, then word wrap to the rect width,
    // each paragraph laid out once and its characters' advances added up.
    QStringList hard;
    if (format & DT_SINGLELINE) {
        QString one = text;
        // "\r\n" is replaced first so that a CRLF pair becomes one space, not two.
        one.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        one.replace(u'\n', u' ');
        one.replace(u'\r', u' ');
        hard << one;
    } else {
        QString t = text;
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        t.replace(u'\r', u'\n');
        // split keeps empty parts, so "a\n\nb" gives three lines, and the empty one still takes a
        // line height.
        hard = t.split(u'\n');
    }
    const bool wrap = (format & DT_WORDBREAK) && !(format & DT_SINGLELINE);
    // The absolute value lets a rect whose right is left of its left still wrap to its size.
    const int width = std::abs(rect.width());
    std::vector<WrappedLine> lines;
    for (const QString& paragraph : hard) {
        if (wrap) {
            // Each paragraph is laid out once at (0, 0), and wordWrap cuts lines from those
            // characters' advances.
            std::vector<WrappedLine> wrapped = wordWrap(layoutText(0, 0, paragraph).characters, width);
            std::move(wrapped.begin(), wrapped.end(), std::back_inserter(lines));
        } else {
            lines.push_back({paragraph, getTextExtentPoint32(paragraph).cx});
        }
    }

    const TextMetrics tm = getTextMetrics();
    const int lineHeight = tm.height;
    // Three lines with a 17-unit cell give a total of 51.
    const int total = lineHeight * int(lines.size());
    // In y-up modes the next line down has a smaller logical y.
    const int down = scaleY() < 0 ? -1 : 1; // page-down in logical y

    int maxWidth = 0;
    for (const WrappedLine& line : lines)
        maxWidth = std::max(maxWidth, line.width);

    int y = rect.top;
    if (format & DT_SINGLELINE) {
        // Vertical placement applies only to single-line text; a 50-unit box with a 17-unit line
        // centres at (50 - 17) / 2 = 16 by integer division.
        const int boxHeight = std::abs(rect.height());
        if (format & DT_BOTTOM)
            y = rect.top + down * (boxHeight - lineHeight);
        else if (format & DT_VCENTER)
            y = rect.top + down * ((boxHeight - lineHeight) / 2);
    }

    // Left and top are kept and only right and bottom are set; in a y-up mode the bottom is top
    // minus the total.
    if (format & DT_CALCRECT) {
        rect.right = rect.left + maxWidth;
        rect.bottom = rect.top + down * total;
        return total;
    }

    for (const WrappedLine& line : lines) {
        int x = rect.left;
        if (format & DT_CENTER)
            x = rect.left + (rect.width() - line.width) / 2;
        else if (format & DT_RIGHT)
            x = rect.right - line.width;
        // An empty line draws nothing but still moves y down by one line.
        if (!line.text.isEmpty())
            deviceText(layoutText(x, y, line.text));
        y += down * lineHeight;
    }
    return total;
}

// ---- Lines and shapes

ShapeCall Dc::shapeCall(ShapeCall::Kind kind) const
{
    ShapeCall s;
    s.kind = kind;
    s.pen = m_state.pen;
    // Width 0 is one pixel; a solid width is in logical units; a dotted pen
    // is always a hairline.
    s.penPixels = (s.pen.style == PS_SOLID && s.pen.width > 0)
                      ? std::max(1.0, s.pen.width * std::abs(scaleX()))
                      : 0.0;
    s.brush = m_state.brush;
    s.bkMode = m_state.bkMode;
    s.bkColor = m_state.bkColor;
    return s;
}

Point Dc::moveTo(int x, int y)
{
    return std::exchange(m_state.currentPosition, Point{x, y});
}

bool Dc::lineTo(int x, int y)
{
    ShapeCall s = shapeCall(ShapeCall::Line);
    // The line starts at the current position, which then moves to the end point, so consecutive
    // lineTo calls join up.
    s.points << toDevice(m_state.currentPosition) << toDevice({x, y});
    m_state.currentPosition = {x, y};
    deviceShape(s);
    return true;
}

bool Dc::polyline(const std::vector<Point>& points)
{
    // Fewer than two points returns false and draws nothing; a two-point polygon is accepted.
    if (points.size() < 2)
        return false;
    ShapeCall s = shapeCall(ShapeCall::Polyline);
    for (const Point& p : points)
        s.points << toDevice(p);
    deviceShape(s);
    return true;
}

bool Dc::polygon(const std::vector<Point>& points)
{
    if (points.size() < 2)
        return false;
    ShapeCall s = shapeCall(ShapeCall::Polygon);
    for (const Point& p : points)
        s.points << toDevice(p);
    deviceShape(s);
    return true;
}

bool Dc::rectangle(int left, int top, int right, int bottom)
{
    ShapeCall s = shapeCall(ShapeCall::Rectangle);
    s.rect = deviceRect(left, top, right, bottom);
    deviceShape(s);
    return true;
}

bool Dc::roundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    ShapeCall s = shapeCall(ShapeCall::RoundRect);
    s.rect = deviceRect(left, top, right, bottom);
    // Corner sizes are scaled by absolute value and not rounded, unlike the rectangle's corners.
    s.corner = QSizeF(std::abs(ellipseWidth * scaleX()), std::abs(ellipseHeight * scaleY()));
    deviceShape(s);
    return true;
}

bool Dc::ellipse(int left, int top, int right, int bottom)
{
    ShapeCall s = shapeCall(ShapeCall::Ellipse);
    s.rect = deviceRect(left, top, right, bottom);
    deviceShape(s);
    return true;
}

bool Dc::fillRect(const Rect& rect, const Brush& brush)
{
    ShapeCall s = shapeCall(ShapeCall::FillRect);
    // Only this call uses the null pen and the given brush; the pen and brush held in m_state stay
    // as selected.
    s.pen = Pen::null();
    s.penPixels = 0;
    s.brush = brush;
    s.rect = deviceRect(rect.left, rect.top, rect.right, rect.bottom);
    deviceShape(s);
    return true;
}

// ---- Images

bool Dc::plgBlt(const std::array<Point, 3>& dest, const QImage& source, const Rect& sourceRect)
{
    if (source.isNull())
        return false;
    // normalized handles a source rect given right-to-left; clipping to the image then turns (-10,
    // -10) to (50, 50) on a 40 by 40 image into (0, 0, 40, 40).
    const QRectF wanted = QRectF(sourceRect.left, sourceRect.top, sourceRect.width(), sourceRect.height()).normalized();
    const QRectF source01 = wanted.intersected(QRectF(QPointF(0, 0), QSizeF(source.size())));
    if (source01.isEmpty())
        return false;
    ImageCall call;
    call.image = source;
    call.source = source01;
    // Only three corners are mapped; the fourth follows from the parallelogram.
    for (int i = 0; i < 3; ++i)
        call.device[i] = toDevice(dest[i]);
    deviceImage(call);
    return true;
}

bool Dc::renderPicture(const Picture& picture, int x, int y, int cx, int cy)
{
    if (picture.isNull() || cx == 0 || cy == 0)
        return false;
    const QImage& image = picture.image();
    // The three destination points are the picture's top-left, its top-right at x + cx, and its
    // bottom-left at y + cy.
    return plgBlt({Point{x, y}, Point{x + cx, y}, Point{x, y + cy}}, image,
                  Rect{0, 0, image.width(), image.height()});
}

// ---- Saved states

int Dc::saveDc()
{
    // The returned depth is 1 after the first save.
    m_saved.push_back(m_state);
    return int(m_saved.size());
}

bool Dc::restoreDc(int saved)
{
    const int count = int(m_saved.size());
    // A negative index counts back from the newest save: with 3 saves, -1 gives 3 and -3 gives 1.
    const int target = saved < 0 ? count + saved + 1 : saved;
    if (target < 1 || target > count)
        return false;
    m_state = m_saved[size_t(target - 1)];
    // The restored save is dropped along with every later one: restoring save 2 of 3 leaves 1.
    m_saved.resize(size_t(target - 1));
    return true;
}

} // namespace platform
