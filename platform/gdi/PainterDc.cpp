/*
 * Carries out a Dc's text, shape and image calls on a QPainter, in device pixels moved by the
 * device's physical offset. A text run arrives with glyph ids already chosen per character; they
 * are sorted into lying and upright lists for each face that draws them, then drawn as glyph runs
 * under the run frame, with synthetic bold as a second shifted pass and synthetic italic as a
 * shear. Shapes keep GDI's exclusive right and bottom edges and paint a hatch's gaps in OPAQUE
 * mode. The constructor saves the painter state for the destructor to restore, and each draw call
 * saves and restores around its own changes.
 */
#include "platform/gdi/PainterDc.h"

#include "platform/gdi/GlyphShaper.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Any other hatch value draws the diagonal cross.
Qt::BrushStyle hatchStyle(int hatch)
{
    switch (hatch) {
    case HS_HORIZONTAL:
        return Qt::HorPattern;
    case HS_VERTICAL:
        return Qt::VerPattern;
    case HS_FDIAGONAL:
        return Qt::FDiagPattern;
    case HS_BDIAGONAL:
        return Qt::BDiagPattern;
    case HS_CROSS:
        return Qt::CrossPattern;
    default:
        return Qt::DiagCrossPattern;
    }
}

// Any style other than BS_NULL and BS_HATCHED gives a plain brush of the colour.
QBrush toQBrush(const Brush& brush)
{
    switch (brush.style) {
    case BS_NULL:
        return Qt::NoBrush;
    case BS_HATCHED:
        return QBrush(toQColor(brush.color), hatchStyle(brush.hatch));
    default:
        return QBrush(toQColor(brush.color));
    }
}

} // namespace

PainterDc::PainterDc(QPainter& painter, const DeviceCaps& caps) : Dc(caps), m_painter(painter)
{
    // This save pairs with the restore in the destructor, so the hints set below last only as long
    // as the Dc.
    m_painter.save();
    // GDI draws shapes without antialiasing; text is smoothed.
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

PainterDc::~PainterDc()
{
    m_painter.restore();
}

void PainterDc::deviceText(const TextRun& run)
{
    // Device coordinates are shifted by the device's physical offset to reach the painter's
    // origin.
    const QTransform toPainter =
        QTransform::fromTranslate(deviceCaps().physicalOffsetX, deviceCaps().physicalOffsetY);
    m_painter.save();
    // The background box is filled before the early return below, so an opaque run with nothing
    // drawable still paints its box.
    if (run.bkMode == OPAQUE) {
        m_painter.setTransform(toPainter);
        QPolygonF box;
        for (const QPointF& p : run.deviceBox)
            box << p;
        QPainterPath path;
        path.addPolygon(box);
        m_painter.fillPath(path, toQColor(run.bkColor));
    }
    if (!run.rawFont.isValid() || run.characters.empty() || run.cellHeight <= 0) {
        m_painter.restore();
        return;
    }

    // k turns the run's cell units into device pixels: emPixels 40 over cellHeight 1000 gives k =
    // 0.04, so an offset of 500 lands 20 pixels along.
    const double k = run.emPixels / run.cellHeight;
    const double f = run.condense;
    const double em = run.emPixels;
    const double ascent = run.ascent * k;
    const QTransform frame = run.frame * toPainter;
    GlyphShaper& shaper = GlyphShaper::instance();
    // A weight of 0 or less is drawn as normal, and anything above 1000 as 1000.
    const int weight = run.font.weight <= 0 ? FW_NORMAL : std::min(run.font.weight, 1000);
    GlyphShaper::Face& face = shaper.face(run.family, weight, run.font.italic);

    // The glyphs of each face that draws part of the text: the run's own
    // first, then any face that draws characters the run's face has no glyph for.
    struct FaceGlyphs {
        QString family;
        QRawFont font;
        bool syntheticBold = false;
        bool syntheticItalic = false;
        QList<quint32> flatIds;
        QList<QPointF> flatPos;
        QList<quint32> upIds;
        QList<QPointF> upPos;
    };
    std::vector<FaceGlyphs> faces;
    // The run's own face is always at index 0, which is what glyphsOf returns for an empty or
    // matching family.
    faces.push_back({run.family, run.rawFont, face.syntheticBold, face.syntheticItalic, {}, {}, {}, {}});
    auto glyphsOf = [&](const QString& family) -> FaceGlyphs& {
        if (family.isEmpty() || family == run.family)
            return faces.front();
        for (FaceGlyphs& g : faces) {
            if (g.family == family)
                return g;
        }
        // A fallback face gets a raw font at the run's em size. push_back may move earlier
        // entries, but each returned reference is used only inside one character's loop, before
        // the next call can grow the vector.
        GlyphShaper::Face& other = shaper.face(family, weight, run.font.italic);
        faces.push_back({family, shaper.rawFont(other, run.emPixels), other.syntheticBold, other.syntheticItalic,
                         {}, {}, {}, {}});
        return faces.back();
    };

    for (const TextCharacter& c : run.characters) {
        FaceGlyphs& g = glyphsOf(c.family);
        const double x0 = c.offset * k;
        double pen = 0;
        QList<QPointF> advances;
        // Advances are fetched only for a character of several glyphs, to space them from each
        // other; a single glyph keeps pen at 0.
        if (c.glyphs.size() > 1) {
            QList<quint32> ids(c.glyphs.begin(), c.glyphs.end());
            advances = g.font.advancesForGlyphIndexes(ids, QRawFont::UseDesignMetrics);
        }
        for (size_t i = 0; i < c.glyphs.size(); ++i) {
            if (c.upright) {
                // Centred across the column in the em square, the square's
                // top at the character's place along the column.
                const double across = (em - c.glyphWidth * k) / 2 + pen;
                g.upIds << c.glyphs[i];
                // Dividing by f cancels the condensing applied later, so each character lands at
                // its layout offset while the glyph shapes themselves shrink.
                g.upPos << QPointF(across, ascent + x0 / f);
            } else {
                g.flatIds << c.glyphs[i];
                g.flatPos << QPointF(x0 / f + pen, ascent);
            }
            // When fewer advances come back than glyphs, the rest keep pen at its last value.
            if (i < size_t(advances.size()))
                pen += advances[qsizetype(i)].x();
        }
    }

    m_painter.setPen(toQColor(run.color));
    m_painter.setBrush(Qt::NoBrush);
    for (const FaceGlyphs& g : faces) {
        if (!g.font.isValid())
            continue;
        // Synthetic bold is a second pass shifted em/48 pixels, at least 1: at em 96 the shift is
        // 2. The shift is divided by f before the condensing scale, so it ends at full size.
        const double boldShift = g.syntheticBold ? std::max(1.0, em / 48.0) : 0.0;
        const double slant = g.syntheticItalic ? 0.2 : 0.0;
        auto draw = [&](const QTransform& local, const QList<quint32>& ids, const QList<QPointF>& pos) {
            if (ids.isEmpty())
                return;
            QGlyphRun glyphs;
            glyphs.setRawFont(g.font);
            glyphs.setGlyphIndexes(ids);
            glyphs.setPositions(pos);
            m_painter.setTransform(local * frame);
            m_painter.drawGlyphRun(QPointF(0, 0), glyphs);
            if (boldShift > 0) {
                m_painter.setTransform(QTransform::fromTranslate(boldShift / f, 0) * local * frame);
                m_painter.drawGlyphRun(QPointF(0, 0), glyphs);
            }
        };
        // Lying glyphs: the run frame condensed along the baseline, slanted
        // about the baseline for a synthetic italic.
        const QTransform flat = QTransform(1, 0, -slant, 1, slant * ascent, 0) * QTransform::fromScale(f, 1);
        draw(flat, g.flatIds, g.flatPos);
        // Upright glyphs: a quarter turn against the frame, condensed along the column.
        const QTransform upright(0, -1, f, 0, 0, em);
        if (slant == 0.0) {
            draw(upright, g.upIds, g.upPos);
        } else {
            // With a slant, each upright glyph needs its own shear about its own baseline, so they
            // are drawn one at a time.
            for (qsizetype i = 0; i < g.upIds.size(); ++i) {
                const double base = g.upPos[i].y();
                draw(QTransform(1, 0, -slant, 1, slant * base, 0) * upright, {g.upIds[i]}, {g.upPos[i]});
            }
        }
    }

    // Both lines use the run's own face metrics, even where fallback faces drew some characters,
    // and span run.extent converted by k. Thickness is at least one pixel (em 40 at 0.05 per em
    // gives 2), and the strike-out sits 0.3 em above the baseline.
    if (run.font.underline || run.font.strikeOut) {
        m_painter.setTransform(frame);
        const double thickness = std::max(1.0, face.lineThicknessPerEm * em);
        const QColor color = toQColor(run.color);
        if (run.font.underline)
            m_painter.fillRect(QRectF(0, ascent + face.underlinePerEm * em - thickness / 2, run.extent * k, thickness), color);
        if (run.font.strikeOut)
            m_painter.fillRect(QRectF(0, ascent - em * 0.3 - thickness / 2, run.extent * k, thickness), color);
    }
    m_painter.restore();
}

void PainterDc::deviceShape(const ShapeCall& shape)
{
    m_painter.save();
    m_painter.setTransform(
        QTransform::fromTranslate(deviceCaps().physicalOffsetX, deviceCaps().physicalOffsetY));

    // With a null pen the style stays Qt::NoPen, which also selects the no-outline sizes of the
    // rectangle, round rectangle and ellipse below.
    QPen pen(Qt::NoPen);
    if (shape.pen.style != PS_NULL) {
        pen = QPen(toQColor(shape.pen.color));
        pen.setWidthF(shape.penPixels > 0 ? shape.penPixels : 1.0);
        // A one-pixel line stops short of its end point, as GDI draws it up
        // to but not including that point; wider pens have round ends.
        pen.setCapStyle(shape.penPixels > 1 ? Qt::RoundCap : Qt::FlatCap);
        pen.setJoinStyle(Qt::RoundJoin);
        if (shape.pen.style == PS_DOT || shape.pen.style == PS_DASH) {
            // Styled pens are hairlines; the pattern keeps its look at any resolution.
            const double unit = std::max(1.0, std::round(deviceCaps().logPixelsX / 96.0));
            const double on = shape.pen.style == PS_DOT ? 3 * unit : 18 * unit;
            const double off = shape.pen.style == PS_DOT ? 3 * unit : 6 * unit;
            pen.setWidthF(1.0);
            pen.setCapStyle(Qt::FlatCap);
            pen.setDashPattern({on, off});
        }
    }
    const bool isLine = shape.kind == ShapeCall::Line || shape.kind == ShapeCall::Polyline;
    // Lines and polylines never fill, whatever the brush.
    QBrush brush = isLine ? QBrush(Qt::NoBrush) : toQBrush(shape.brush);
    // Shapes keep GDI's exclusive right and bottom edges: the outline runs
    // along the last pixels inside the rectangle. A rectangle without an
    // outline is one pixel narrower and lower still, as in GDI.
    const QRectF inner = shape.rect.adjusted(0, 0, -1, -1);
    const QRectF rectangleArea = pen.style() == Qt::NoPen ? inner : shape.rect;
    // In OPAQUE mode the gaps of a hatch take the background colour.
    if (!isLine && shape.brush.style == BS_HATCHED && shape.bkMode == OPAQUE) {
        QPainterPath under;
        switch (shape.kind) {
        case ShapeCall::Polygon:
            under.addPolygon(shape.points);
            break;
        case ShapeCall::Ellipse:
            under.addEllipse(shape.rect);
            break;
        case ShapeCall::RoundRect:
            // The corner size is a full ellipse, halved here into radii.
            under.addRoundedRect(shape.rect, shape.corner.width() / 2, shape.corner.height() / 2);
            break;
        default:
            // A Rectangle's background matches the area it fills; FillRect uses the whole rect.
            under.addRect(shape.kind == ShapeCall::Rectangle ? rectangleArea : shape.rect);
        }
        m_painter.fillPath(under, toQColor(shape.bkColor));
    }

    m_painter.setPen(pen);
    m_painter.setBrush(brush);
    switch (shape.kind) {
    case ShapeCall::Line:
        if (shape.points.size() == 2)
            m_painter.drawLine(shape.points[0], shape.points[1]);
        break;
    case ShapeCall::Polyline:
        m_painter.drawPolyline(shape.points);
        break;
    case ShapeCall::Polygon:
        // Odd-even filling matches GDI's default ALTERNATE fill mode.
        m_painter.drawPolygon(shape.points, Qt::OddEvenFill);
        break;
    case ShapeCall::Rectangle:
        if (pen.style() == Qt::NoPen)
            m_painter.fillRect(rectangleArea, brush);
        else
            m_painter.drawRect(inner);
        break;
    case ShapeCall::RoundRect:
        m_painter.drawRoundedRect(pen.style() == Qt::NoPen ? shape.rect : inner,
                                  shape.corner.width() / 2, shape.corner.height() / 2);
        break;
    case ShapeCall::Ellipse:
        m_painter.drawEllipse(pen.style() == Qt::NoPen ? shape.rect : inner);
        break;
    case ShapeCall::FillRect:
        // FillRect paints the whole rect with the brush and draws no outline.
        m_painter.fillRect(shape.rect, brush);
        break;
    }
    m_painter.restore();
}

void PainterDc::deviceImage(const ImageCall& call)
{
    const QRectF& src = call.source;
    // An empty source would divide by zero below, so nothing is drawn.
    if (src.isEmpty())
        return;
    // device holds where the source's top-left, top-right and bottom-left corners go; ux and uy
    // are the steps per source pixel, so a source 100 wide placed 200 wide gives ux = (2, 0), and
    // turned or mirrored placements follow too.
    const QPointF p0 = call.device[0];
    const QPointF ux = (call.device[1] - p0) / src.width();
    const QPointF uy = (call.device[2] - p0) / src.height();
    const QTransform place(ux.x(), ux.y(), uy.x(), uy.y(), p0.x(), p0.y());
    m_painter.save();
    m_painter.setTransform(place * QTransform::fromTranslate(deviceCaps().physicalOffsetX,
                                                             deviceCaps().physicalOffsetY));
    // The image is drawn in source pixel units, which place maps onto the device parallelogram.
    m_painter.drawImage(QRectF(QPointF(0, 0), src.size()), call.image, src);
    m_painter.restore();
}

} // namespace platform
