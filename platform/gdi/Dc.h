#pragma once

// platform::Dc — a device context with the semantics of Windows GDI, on which
// the printer layouts (hundredths of an inch, y up) and the preview renderers
// (pixels, y down) are written as they stand.
//
// The Dc keeps the GDI state (mapping mode and origins, selected font, pen and
// brush, text alignment, colours, current position) and resolves every call to
// device geometry; a backend then draws it (PainterDc: a QPainter on a widget,
// QImage, QPrinter or QPdfWriter) or keeps it (RecordingDc, for layout tests).
//
// Coordinates: logical points are mapped to device pixels by
//   device = (logical - windowOrg) * scale + viewportOrg
// with scale (1, 1) in MM_TEXT, (dpi/100, -dpi/100) in MM_LOENGLISH and
// (dpi/254, -dpi/254) in MM_LOMETRIC, then rounded to whole pixels as GDI does.
// The y flip is done on the points, never by a mirrored transform, so glyphs
// and pictures are never mirrored. Device (0, 0) is the printable area's
// top-left corner.
//
// Text: see LogFont.h for how the font values are drawn. Extents are whole
// logical units, without kerning or hinting. An "@" face draws vertical text:
// full-width characters stand upright in their vertical forms, half-width ones
// lie turned a quarter turn clockwise and advance by their own (half) width.

#include "platform/gdi/Brush.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/DrawCall.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Pen.h"

#include <QPointF>
#include <QString>

#include <array>
#include <vector>

class QImage;

namespace platform {

class Picture;

struct TextMetrics {
    int height = 0;          // cell: ascent + descent
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0; // 0 for these faces: the cell is the em
    int aveCharWidth = 0;    // half-width advance
    int maxCharWidth = 0;    // full-width advance
};

class Dc {
public:
    explicit Dc(const DeviceCaps& caps);
    virtual ~Dc();
    Dc(const Dc&) = delete;
    Dc& operator=(const Dc&) = delete;

    // Mapping. Each setter returns the previous value.
    int setMapMode(int mode);
    int getMapMode() const { return m_state.mapMode; }
    Point setWindowOrg(int x, int y);
    Point setViewportOrg(int x, int y);
    Point getWindowOrg() const { return m_state.windowOrg; }
    Point getViewportOrg() const { return m_state.viewportOrg; }
    QPointF lpToDp(QPointF logical) const;  // unrounded
    QPointF dpToLp(QPointF device) const;
    // Device pixels per logical unit along x and y (negative y in y-up modes).
    double scaleX() const;
    double scaleY() const;

    int getDeviceCaps(int index) const;
    const DeviceCaps& deviceCaps() const { return m_caps; }

    // Objects: the selected value is copied in, the previous one handed back.
    Font selectObject(const Font& font);
    Pen selectObject(const Pen& pen);
    Brush selectObject(const Brush& brush);
    const Font& currentFont() const { return m_state.font; }
    const Pen& currentPen() const { return m_state.pen; }
    const Brush& currentBrush() const { return m_state.brush; }

    // Attributes; each returns the previous value.
    unsigned setTextAlign(unsigned align);
    unsigned getTextAlign() const { return m_state.textAlign; }
    int setBkMode(int mode);
    int getBkMode() const { return m_state.bkMode; }
    COLORREF setBkColor(COLORREF color);
    COLORREF setTextColor(COLORREF color);
    COLORREF getTextColor() const { return m_state.textColor; }

    // Text.
    bool textOut(int x, int y, const QString& text);
    Size getTextExtentPoint32(const QString& text) const;
    TextMetrics getTextMetrics() const;
    // Lays the text out as textOut would draw it, without drawing.
    TextRun layoutText(int x, int y, const QString& text) const;
    // Lines of text in rect (DT_LEFT/CENTER/RIGHT, DT_TOP/VCENTER/BOTTOM,
    // DT_SINGLELINE, DT_WORDBREAK, DT_NOCLIP, DT_CALCRECT, DT_EXPANDTABS,
    // DT_NOPREFIX). Like GDI, each line is drawn with TextOut at the line's
    // top-left, under the current alignment and font: a TA_BOTTOM alignment
    // or an escapement turns the lines as it turns TextOut. Returns the height
    // of the text in logical units; with DT_CALCRECT rect is set to the text's
    // box and nothing is drawn. DT_WORDBREAK wraps each line of the text to
    // the rect's width by Japanese line breaking (see WordWrap.h).
    int drawText(const QString& text, Rect& rect, unsigned format);

    // Lines and shapes, outlined with the pen and filled with the brush.
    Point moveTo(int x, int y);
    Point getCurrentPosition() const { return m_state.currentPosition; }
    bool lineTo(int x, int y);
    bool polyline(const std::vector<Point>& points);
    bool polygon(const std::vector<Point>& points);
    bool rectangle(int left, int top, int right, int bottom);
    bool roundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
    bool ellipse(int left, int top, int right, int bottom);
    // Fills without an outline; the device right and bottom edges are excluded.
    bool fillRect(const Rect& rect, const Brush& brush);

    // Images. dest holds where the source's top-left, top-right and bottom-left
    // corners land (logical), so any parallelogram, turn or mirror is possible.
    bool plgBlt(const std::array<Point, 3>& dest, const QImage& source, const Rect& sourceRect);
    // Draws the whole picture with its top-left corner at (x, y), its top edge
    // running cx and its left edge running cy (logical; negative extents
    // mirror, so -cx and +cy on a y-up page turn it by 180 degrees).
    bool renderPicture(const Picture& picture, int x, int y, int cx, int cy);

    // Saved states, as SaveDC/RestoreDC: restoreDc(-1) returns to the last one.
    int saveDc();
    bool restoreDc(int saved);

protected:
    virtual void deviceText(const TextRun& run) = 0;
    virtual void deviceShape(const ShapeCall& shape) = 0;
    virtual void deviceImage(const ImageCall& image) = 0;

private:
    struct State {
        int mapMode = MM_TEXT;
        Point windowOrg;
        Point viewportOrg;
        Font font = Font::systemDefault();
        Pen pen = Pen::stock(BLACK_PEN);
        Brush brush = Brush::stock(WHITE_BRUSH);
        unsigned textAlign = TA_LEFT | TA_TOP;
        int bkMode = OPAQUE;
        COLORREF bkColor = rgb(255, 255, 255);
        COLORREF textColor = 0;
        Point currentPosition;
    };

    QPointF toDevice(Point logical) const; // rounded to whole pixels
    QRectF deviceRect(int left, int top, int right, int bottom) const;
    ShapeCall shapeCall(ShapeCall::Kind kind) const;

    DeviceCaps m_caps;
    State m_state;
    std::vector<State> m_saved;
};

} // namespace platform
