/*
 * Prints the form's entries onto pre-printed paper. A page's hook sets the hundredth-of-an-inch
 * mode, refreshes the preview's derived values and draws either the upright or the turned layout.
 * Both layouts take their runs from transferPrintEntries and differ only in where each run lands
 * and how its font is turned. Job setup picks portrait orientation and the paper by feed. The
 * job's start narrows requester pages and can read the printer's offsets into the start margins,
 * storing them in the registry.
 */
#include "transfer/TransferPrint.h"

#include "platform/gdi/Dc.h"
#include "platform/print/DeviceMode.h"
#include "platform/print/PrintInfo.h"
#include "platform/print/PrinterCaps.h"
#include "platform/registry/Registry.h"
#include "preview/PreviewState.h"
#include "transfer/TransferFormState.h"
#include "transfer/TransferLayout.h"
#include "transfer/TransferPreviewDrawing.h"

namespace morvik {

namespace {

// The turned form lies across the paper: a form position (x, y) lands at
// (449 − y, x).
constexpr int kTurnedAcross = 449;

void drawEntries(platform::Dc& dc, const TransferFormState& form, const PreviewState& preview, bool turned)
{
    // The turned printout takes the preview's copy of the message, the upright one takes the
    // form's.
    const QString& message = turned ? preview.TransferCopies.m_strYfTsushinran : form.tsushinran;
    const std::vector<TransferTextRun> runs = transferPrintEntries(
        form, preview.TransferDerived, message, preview.AddressPolygon, preview.SenderPolygon, preview.BaseScale);

    const int oldMode = dc.setBkMode(platform::TRANSPARENT);
    const platform::COLORREF oldColour = dc.setTextColor(platform::rgb(0, 0, 0));
    for (const TransferTextRun& run : runs) {
        // Runs of height 0 or less are skipped, as on screen, because 0 would ask for the face's
        // default size.
        if (run.height <= 0)
            continue;
        int x = run.x;
        int y = run.y;
        int escapement = 0;
        // The turned mark goes to a fixed (100, 10) with escapement 0, so it is never rotated.
        if (turned && run.mark) {
            x = 100;
            y = 10;
        } else if (turned) {
            x = kTurnedAcross - run.y;
            y = run.x;
            escapement = 900;
        }
        const platform::Font old = dc.selectObject(platform::Font(platform::createFont(
            run.height, 0, escapement, 0, 400, false, false, false, form.charSet, platform::OUT_DEFAULT_PRECIS,
            platform::CLIP_LH_ANGLES, platform::DEFAULT_QUALITY, platform::DEFAULT_PITCH | platform::FF_DONTCARE,
            form.font)));
        dc.setTextAlign(run.align);
        // The y-up mode needs the negated y. Margins count 4 units per millimetre and the
        // adjustments 1 each. Example: x 300, left margin 5 and yoko 2 give 282; y 100, top 4 and
        // tate 0 give −84.
        dc.textOut(x - 4 * form.printerMarginLeft + form.positionAdjustYoko,
                   -(y - 4 * form.printerMarginTop + form.positionAdjustTate), run.text);
        dc.selectObject(old);
    }
    dc.setTextAlign(platform::TA_LEFT | platform::TA_TOP);
    dc.setTextColor(oldColour);
    dc.setBkMode(oldMode);
}

} // namespace

TransferPaper transferPaper(int yoshimuki)
{
    // Any feed other than 1 counts as fed as it is.
    return yoshimuki == 1 ? TransferPaper{1150, 1800} : TransferPaper{1800, 1150};
}

QString transferJobTitle(const QString& filePath, const QString& noFileText)
{
    // An empty path or the no-file text gives the bare name.
    if (filePath.isEmpty() || filePath == noFileText)
        return QStringLiteral("Morvik");
    // lastIndexOf returns −1 when a separator is missing, so mid(0) keeps the whole path. For
    // "a/b\\c" the result is "c".
    const qsizetype cut = std::max(filePath.lastIndexOf(u'\\'), filePath.lastIndexOf(u'/'));
    return QStringLiteral("Morvik - ") + filePath.mid(cut + 1);
}

void PrintTransferForm(platform::Dc& dc, const TransferFormState& form, const PreviewState* preview)
{
    if (preview)
        drawEntries(dc, form, *preview, false);
}

void PrintTransferFormRotated(platform::Dc& dc, const TransferFormState& form, const PreviewState* preview)
{
    if (preview)
        drawEntries(dc, form, *preview, true);
}

void PrintTransferPage(platform::Dc& dc, const TransferFormState& form, PreviewState* preview)
{
    // The mapping mode is set even when no preview exists and the page stays blank.
    dc.setMapMode(platform::MM_LOENGLISH);
    if (!preview)
        return;
    // The values are refreshed first, so the runs come from the current copies.
    refreshTransferDerived(*preview);
    if (form.yoshimuki == 1)
        PrintTransferFormRotated(dc, form, preview);
    else
        PrintTransferForm(dc, form, preview);
}

void prepareTransferPaper(platform::DeviceMode& defaults, const TransferFormState& form, bool paperSizeAuto)
{
    // Always portrait; a turned feed shows only in the paper's dimensions.
    defaults.orientation = platform::DeviceMode::kPortrait;
    if (paperSizeAuto) {
        const TransferPaper paper = transferPaper(form.yoshimuki);
        defaults.setUserPaper(paper.width, paper.length);
    }
}

void prepareTransferJob(platform::PrintInfo& info, platform::DeviceMode& defaults, const TransferFormState& form,
                        int requesterCount, bool paperSizeAuto)
{
    info.setPageCount(form.sashidasFile ? requesterCount : 1);
    prepareTransferPaper(defaults, form, paperSizeAuto);
}

void TransferBeginPrinting(platform::Dc& printerDc, platform::PrintInfo& info, TransferFormState& form,
                           platform::Registry& store)
{
    // The minimum and maximum become the chosen range, so only those requester pages print.
    if (form.sashidasFile) {
        const int from = info.fromPage();
        const int to = info.toPage();
        info.setMinPage(from);
        info.setMaxPage(to);
    }
    // Anything but 1 keeps the stored margins.
    if (form.printerMarginAutoGet != 1)
        return;
    const platform::DeviceCaps& caps = printerDc.deviceCaps();
    // Each axis converts its physical offset with its own pixels per inch.
    form.printerMarginLeft = platform::PrinterCaps::offsetToWholeMm(caps.physicalOffsetX, caps.logPixelsX);
    form.printerMarginTop = platform::PrinterCaps::offsetToWholeMm(caps.physicalOffsetY, caps.logPixelsY);
    const QString section = QStringLiteral("YFurikae");
    store.writeInt(section, QStringLiteral("PrinterMarginLeft"), form.printerMarginLeft);
    store.writeInt(section, QStringLiteral("PrinterMarginTop"), form.printerMarginTop);
}

} // namespace morvik
