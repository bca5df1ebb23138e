#pragma once

// One drawing call of a Dc, resolved to the device: what the painter draws and
// what the recording Dc keeps for layout tests.

#include "platform/gdi/Brush.h"
#include "platform/gdi/LogFont.h"
#include "platform/gdi/Pen.h"

#include <QImage>
#include <QPointF>
#include <QPolygonF>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <array>
#include <vector>

namespace platform {

// One character of a text: a code point with the variation selectors that
// follow it. Offsets and advances are in logical units along the baseline.
struct TextCharacter {
    QString text;
    bool halfWidth = false;
    bool upright = false;  // drawn turned against the baseline (full-width in an "@" face)
    double offset = 0;     // from the start of the text
    double advance = 0;
    double glyphWidth = 0; // the glyphs' own horizontal advance before condensing
    // The installed face that draws it: the run's own, or, for a character
    // that face has no glyph for, another face that has one, drawn at the
    // run's em on the run's baseline (the Japanese faces share the
    // ideographic em box, so its kanji line up with their neighbours).
    QString family;
    std::vector<quint32> glyphs; // in family
};

struct TextRun {
    QString text;
    LogFont font;
    QString family;        // the installed face that draws it
    bool vertical = false; // an "@" face
    COLORREF color = 0;
    unsigned align = 0;
    int bkMode = 1;
    COLORREF bkColor = rgb(255, 255, 255);

    QPointF reference;       // the TextOut point, logical
    QPointF deviceReference; // the same on the device
    // The text's box (extent × cell height) after alignment and rotation,
    // corners in the text's own frame: top-left, top-right, bottom-right,
    // bottom-left, where "top" is the side the character tops face.
    std::array<QPointF, 4> logicalBox{};
    std::array<QPointF, 4> deviceBox{};
    double extent = 0;      // logical units along the baseline
    double cellHeight = 0;  // logical units
    double ascent = 0;      // logical units from the cell top to the baseline
    double condense = 1;    // along the baseline, from the font width
    double emPixels = 0;    // em on the device
    // Direction of the baseline on the device in degrees, clockwise from the
    // device's x axis as seen on the page (90: the text runs down the page).
    double deviceAngle = 0;
    // Maps the text frame (device pixels; x along the baseline from the start
    // of the box, y from the cell top toward the character bottoms) to the device.
    QTransform frame;
    std::vector<TextCharacter> characters;
    QRawFont rawFont; // at emPixels; not valid when nothing can be drawn
};

struct ShapeCall {
    enum Kind { Line, Polyline, Polygon, Rectangle, RoundRect, Ellipse, FillRect };
    Kind kind = Line;
    QPolygonF points;  // device: line and poly points
    QRectF rect;       // device: left/top inclusive, right/bottom exclusive
    QSizeF corner;     // device: the corner ellipse of a rounded rectangle
    Pen pen;           // logical width as selected
    double penPixels = 0; // resolved pen width on the device (0: one pixel)
    Brush brush;
    int bkMode = 1;
    COLORREF bkColor = rgb(255, 255, 255);
};

struct ImageCall {
    QImage image;
    QRectF source;               // in the image's pixels
    std::array<QPointF, 3> device{}; // where the source's top-left, top-right and bottom-left land
};

} // namespace platform
