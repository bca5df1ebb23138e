/*
 * Builds the noshi print job from the form and its preview: a job title from the file path, a
 * portrait device mode with an optional user paper, start margins measured from the printer, and
 * the page itself. printNoshiPage sets MM_LOENGLISH and draws the picture, then the frames. Both
 * take every position from the PreviewState, so a null preview leaves the page blank. noshiPaperOf
 * gathers the sheet values for each draw, and noshiPicturePlacement turns the picture's converted
 * corner into sheet coordinates for the four feed orientations.
 */
#include "noshi/NoshiPrint.h"

#include "noshi/NoshiFormState.h"
#include "noshi/NoshiFrameText.h"
#include "noshi/NoshiPaperSize.h"
#include "platform/gdi/Dc.h"
#include "platform/gdi/Picture.h"
#include "platform/print/DeviceMode.h"
#include "platform/print/PrinterCaps.h"
#include "platform/registry/Registry.h"
#include "preview/PreviewState.h"
#include "print/LayoutTarget.h"
#include "print/PrintImage.h"
#include "settings/FileSettings.h"
#include "settings/LayoutValues.h"

#include <algorithm>

namespace morvik {

namespace {

// Copies the form's picture switch, file and size into the options that the image-size helpers
// take; any nonzero bitmapSizeOn becomes 1.
PictureOptions pictureOptionsOf(const NoshiFormState& form)
{
    PictureOptions o;
    o.on = form.bitmapOn;
    o.file = form.bitmapFile;
    o.givenSize = form.bitmapSizeOn != 0 ? 1 : 0;
    o.widthMm = form.bitmapWidth;
    o.heightMm = form.bitmapHeight;
    return o;
}

} // namespace

QString noshiJobTitle(const QString& filePath)
{
    // The no-file text counts like an empty path, so a form without a file in use prints as plain
    // "Morvik".
    if (filePath.isEmpty() || filePath == QString::fromUtf16(kNoFileText))
        return QStringLiteral("Morvik");
    // The last separator of either kind ends the folder. With none, both searches give -1 and
    // mid(0) keeps the whole path; for example, C:\x\a.nos gives "a.nos".
    const qsizetype cut = std::max(filePath.lastIndexOf(QLatin1Char('/')), filePath.lastIndexOf(QLatin1Char('\\')));
    return QStringLiteral("Morvik - ") + filePath.mid(cut + 1);
}

void prepareNoshiDeviceMode(platform::DeviceMode& mode, const NoshiFormState& form, bool paperSizeAuto)
{
    // Portrait is set before the early return, so it holds even when the paper size is left to the
    // user.
    mode.orientation = platform::DeviceMode::kPortrait;
    if (!paperSizeAuto)
        return;
    // The stored orientation goes through storedMuki before the paper is computed from the face
    // width, length and flap.
    const NoshiPrinterPaper paper =
        NoshiPaperSize::printerPaper(form.haba, form.nagasa, form.futa, NoshiPaperSize::storedMuki(form.muki));
    mode.setUserPaper(paper.widthTenths, paper.lengthTenths);
}

void measureNoshiStartMargins(const platform::DeviceCaps& caps, NoshiFormState& form, platform::Registry& store)
{
    // Only a value of exactly 1 measures; otherwise the margins already in the form stay as they
    // are.
    if (form.printerMarginAutoGet != 1)
        return;
    form.printerMarginLeft = platform::PrinterCaps::offsetToWholeMm(caps.physicalOffsetX, caps.logPixelsX);
    form.printerMarginTop = platform::PrinterCaps::offsetToWholeMm(caps.physicalOffsetY, caps.logPixelsY);
    const QString section = QStringLiteral("SizeNoshi");
    // These are the same value names that NoshiSettings::load reads at start.
    store.writeInt(section, QStringLiteral("PrinterMarginLeft"), form.printerMarginLeft);
    store.writeInt(section, QStringLiteral("PrinterMarginTop"), form.printerMarginTop);
}

NoshiPaper noshiPaperOf(const NoshiFormState& form)
{
    NoshiPaper p;
    p.muki = form.muki;
    p.futaMm = form.futa;
    p.habaMm = form.haba;
    p.nagasaMm = form.nagasa;
    p.marginLeftMm = form.printerMarginLeft;
    p.marginTopMm = form.printerMarginTop;
    p.adjustYoko = form.positionAdjustYoko;
    p.adjustTate = form.positionAdjustTate;
    return p;
}

NoshiPicturePlacement noshiPicturePlacement(const NoshiPaper& paper, int L, int T, int Lr, int Tr, int w, int h)
{
    // Margins and flap are in millimetres and are multiplied by 4 here, while the corner and size
    // arrive in page units. In MM_LOENGLISH, y grows upward, so positions down the sheet are
    // negative. Example for orientation 0 with L 100, T 50, ML 3, MT 2, F 10, AY 1 and AT 2: x =
    // 100 − 12 + 1 = 89, y = 4·(2 − 10) − 50 − 2 = −84, and cy = −h runs the picture downward.
    const int ML = paper.marginLeftMm, MT = paper.marginTopMm, F = paper.futaMm;
    const int AY = paper.adjustYoko, AT = paper.adjustTate;
    NoshiPicturePlacement out;
    switch (paper.muki) {
    case 0:
        out.drawn = true;
        out.x = L - 4 * ML + AY;
        out.y = 4 * (MT - F) - T - AT;
        out.cx = w;
        out.cy = -h;
        break;
    case 1:
        out.drawn = true;
        // Turned half round: the corner is measured from the page's right and bottom edges, the
        // negative cx reverses the width, and both adjustments change sign.
        out.x = Lr - 4 * ML - AY;
        out.y = 4 * MT + AT - Tr;
        out.cx = -w;
        out.cy = h;
        break;
    case 2: {
        // The corners are the picture's top-left, top-right and bottom-left. Here its width runs
        // down the sheet (e − w) and its height to the left (g − h).
        const int g = Tr - 4 * ML + AY;
        const int e = 4 * MT - L - AT;
        out.drawn = out.parallelogram = true;
        out.corners = {QPoint(g, e), QPoint(g, e - w), QPoint(g - h, e)};
        break;
    }
    case 3: {
        // The opposite turn: the width runs up the sheet and the height to the right, and the flap
        // is added on the x side.
        const int l = T + 4 * (F - ML) + AY;
        const int o = 4 * MT - Lr - AT;
        out.drawn = out.parallelogram = true;
        out.corners = {QPoint(l, o), QPoint(l, o + w), QPoint(l + h, o)};
        break;
    }
    // Any other orientation leaves drawn false, and nothing is printed.
    default:
        break;
    }
    return out;
}

void PrintNoshiPicture(platform::Dc& dc, const NoshiFormState& form, const PreviewState* preview)
{
    const platform::Picture* picture = form.picture.get();
    // Without a preview there is no corner to print from, so even a loaded picture is skipped.
    if (!preview || !picture || picture->isNull())
        return;
    const PreviewState& s = *preview;
    const int dpi = pictureScreenDpi();
    const PictureOptions options = pictureOptionsOf(form);
    const double scale = s.PreviewScale;
    // Where the preview shows the picture, also when it has not drawn it
    // since the last change of size.
    const QPoint corner = correctedPageCorner(s.ImagePosition, previewImageSize(options, *picture, dpi, scale),
                                              s.PageWidthPx, s.PageHeightPx, false);
    // The printed size comes from the options and the DPI alone, not from the preview scale; only
    // the corner is scaled back from preview pixels.
    const QSize size = printedImageSize(options, *picture, dpi);
    // The distances from the right and bottom edges are the page size less the corner, each
    // converted on its own, for the turned orientations.
    const NoshiPicturePlacement at = noshiPicturePlacement(
        noshiPaperOf(form), pageUnitsOfPixels(corner.x(), scale), pageUnitsOfPixels(corner.y(), scale),
        pageUnitsOfPixels(s.PageWidthPx - corner.x(), scale), pageUnitsOfPixels(s.PageHeightPx - corner.y(), scale),
        size.width(), size.height());
    if (!at.drawn)
        return;
    if (!at.parallelogram) {
        dc.renderPicture(*picture, at.x, at.y, at.cx, at.cy);
        return;
    }
    // plgBlt maps the whole image rectangle onto the three corners.
    const QImage& image = picture->image();
    auto point = [](QPoint p) { return platform::Point{p.x(), p.y()}; };
    dc.plgBlt({point(at.corners[0]), point(at.corners[1]), point(at.corners[2])}, image,
              platform::Rect{0, 0, image.width(), image.height()});
}

void PrintNoshiFrames(platform::Dc& dc, const NoshiFormState& form, const PreviewState* preview)
{
    // No preview means no frame outlines, so the texts are skipped too.
    if (!preview)
        return;
    NoshiFrames frames;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const NoshiFrameState& f = form.frames[i];
        frames[i].face = f.face;
        frames[i].charSet = f.charSet;
        frames[i].color = f.color;
        frames[i].kotei = f.kotei;
        // Each frame's text is split into lines here, and its outline is the preview's polygon of
        // the same index.
        frames[i].lines = splitNoshiFrameText(f.text).lines;
        frames[i].polygon = preview->NoshiPolygon[i];
    }
    // The printer target converts the preview-pixel outlines with the preview's scale and places
    // them with the form's sheet values.
    drawNoshiFrames(dc, NoshiTarget::printer(preview->PreviewScale, noshiPaperOf(form)), frames, form.rendoLeft);
}

void printNoshiPage(platform::Dc& dc, const NoshiFormState& form, const PreviewState* preview)
{
    // The mapping mode is set first, so the picture and the frames share the same
    // hundredths-of-an-inch coordinates.
    dc.setMapMode(platform::MM_LOENGLISH);
    // The picture goes down before the frames, so the texts print over it; only a bitmapOn of
    // exactly 1 draws it.
    if (form.bitmapOn == 1)
        PrintNoshiPicture(dc, form, preview);
    PrintNoshiFrames(dc, form, preview);
}

} // namespace morvik
