/*
 * Places and opens the transfer form's preview window. transferPreviewPage turns the fixed page
 * size into pixels. transferPreviewPlace picks the frame's top-left from a stored place or a side
 * of the main window. ShowTransferFormPreview reads the stored values from "YFurikae" and creates
 * the window once in the transfer mode. On every call it then moves, shows and raises the window,
 * gives the focus back and copies the form's texts into the state before asking for a repaint.
 */
#include "transfer/TransferPreviewWindow.h"

#include "platform/registry/Registry.h"
#include "platform/ui/OuterWindowRect.h"
#include "platform/ui/ScreenAreas.h"
#include "platform/ui/StoredWindowPlace.h"
#include "preview/CDlgPreview.h"
#include "preview/PreviewState.h"
#include "transfer/TransferFormState.h"

#include <QWidget>

#include <algorithm>

namespace morvik {

namespace {

const QString kSection = QStringLiteral("YFurikae");

} // namespace

QSize transferPreviewPage(double baseScale)
{
    // Rounded like transferPixels. At scale 1.0 the page is int(709.36) by int(449.518), that is
    // 709 × 449.
    return {static_cast<int>(baseScale * 708.66 + 0.7), static_cast<int>(baseScale * 448.818 + 0.7)};
}

QPoint transferPreviewPlace(const TransferPreviewPlaceInput& in)
{
    // A stored place counts only when storedLeft is not negative and the bounded point lies on a
    // screen. storedTop alone is not tested.
    const QPoint stored = platform::boundedWindowPlace(QPoint(in.storedLeft, in.storedTop));
    if (in.storedLeft >= 0 && platform::onAScreen(stored, in.screens, in.workArea))
        return stored;
    const int mainLeft = in.mainWindow.x();
    const int mainRight = in.mainWindow.x() + in.mainWindow.width();
    const int workLeft = in.workArea.x();
    const int workRight = in.workArea.x() + in.workArea.width();
    const int width = in.pageWidth + in.frameBorderX;
    // Whether the whole window fits on each side without being pushed over
    // the main window or past the work area's edge.
    const bool fitsRight = workRight - mainRight - 14 >= width;
    const bool fitsLeft = mainLeft - workLeft >= width;
    // Only the value 1 means the right side; any other value means the left.
    bool right = in.rightSide == 1;
    // A window that does not fit on its side goes to the other side only
    // where it fits there whole; otherwise it keeps its side.
    if (right ? !fitsRight && fitsLeft : !fitsLeft && fitsRight)
        right = !right;
    // A side that does not fit is clamped to the work area. In the example above, x is min(1214,
    // 1200) = 1200, so the window covers the gap.
    const int x = right ? std::min(mainRight + 14, workRight - width) : std::max(mainLeft - width, workLeft);
    return {x, in.mainWindow.y() + 6};
}

void copyTransferFormIntoPreview(const TransferFormState& form, PreviewState& s)
{
    TransferPreviewCopies& c = s.TransferCopies;
    // The booleans of the copies are stored as 1 or 0.
    c.m_nYfCharSet = form.charSet;
    c.m_strYfFont = form.font;
    c.m_strYfKouzabangou = form.kouzabangouDigits;
    c.m_strYfKanyushamei = form.kanyushameiLine;
    c.m_strYfKingaku = form.kingaku;
    c.m_bYfYenmark = form.yenmark ? 1 : 0;
    c.m_strYfTsushinran = form.tsushinran;
    c.m_strYfYubinbango = form.yubinbango;
    c.m_strYfHaraikominin = form.haraikominin;
    c.m_strYfHaraikominin2 = form.haraikominin2;
    c.m_strYfDenwabango = form.denwabango;
    c.m_bYfPrintJusho = form.printJusho ? 1 : 0;
}

CDlgPreview* ShowTransferFormPreview(std::unique_ptr<CDlgPreview>& preview, const TransferPreviewHost& host,
                                     const TransferFormState& form)
{
    platform::Registry& r = *host.store;
    QWidget* main = host.view ? host.view->window() : nullptr;

    TransferPreviewPlaceInput in;
    // -1 means nothing is stored, so the place is chosen automatically.
    in.storedLeft = r.readInt(kSection, QStringLiteral("PreviewLeft"), -1);
    in.storedTop = r.readInt(kSection, QStringLiteral("PreviewTop"), -1);
    // The section's own value comes first, then the "Common" one, then 0 (the left side).
    in.rightSide = r.readInt(kSection, QStringLiteral("Right Side Preview"),
                             r.readInt(QStringLiteral("Common"), QStringLiteral("Right Side Preview"), 0));
    const QSize page = transferPreviewPage(host.baseScale);
    in.pageWidth = page.width();
    in.frameBorderX = host.frameBorder.width();
    // Without a view, the main window is an empty rectangle.
    in.mainWindow = main ? platform::outerWindowRect(*main) : QRect();
    in.workArea = platform::workAreaOf(main);
    in.screens = platform::screenAreas();
    const QPoint at = transferPreviewPlace(in);

    // Created only once. The state is filled in before onInitDialog runs, and later calls only
    // resize, place and refill the window.
    if (!preview) {
        preview = std::make_unique<CDlgPreview>(r, host.view);
        PreviewState& s = preview->State;
        s.BaseScale = host.baseScale;
        // No zoom: every pixel value of the page is worked with the base scale.
        s.Zoom = 1.0;
        s.PreviewScale = host.baseScale;
        s.PageWidthPx = page.width();
        s.PageHeightPx = page.height();
        s.PreviewMode = static_cast<int>(PreviewModeKind::Transfer);
        preview->onInitDialog();
    }
    preview->setFixedSize(page);
    preview->move(at);
    preview->show();
    preview->raise();
    // Called after show, so the main window keeps the keyboard.
    CDlgPreview::giveKeyboardBack(main);
    copyTransferFormIntoPreview(form, preview->State);
    // The repaint derives its values from the texts just copied.
    preview->update();
    return preview.get();
}

} // namespace morvik
