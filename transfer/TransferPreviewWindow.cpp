#include "transfer/TransferPreviewWindow.h"

#include "platform/registry/Registry.h"
#include "platform/ui/OuterWindowRect.h"
#include "preview/CDlgPreview.h"
#include "preview/PreviewState.h"
#include "transfer/TransferFormState.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace morvik {

namespace {

const QString kSection = QStringLiteral("YFurikae");

} // namespace

QSize transferPreviewPage(double baseScale)
{
    return {static_cast<int>(baseScale * 708.66 + 0.7), static_cast<int>(baseScale * 448.818 + 0.7)};
}

QPoint transferPreviewPlace(const TransferPreviewPlaceInput& in)
{
    if (in.storedLeft >= 0)
        return {in.storedLeft, in.storedTop};
    const int mainLeft = in.mainWindow.x();
    const int mainRight = in.mainWindow.x() + in.mainWindow.width();
    const int workRight = in.workArea.x() + in.workArea.width();
    const int width = in.pageWidth + in.frameBorderX;
    // The room on each side, and whether the window fits there without
    // being pushed over the main window.
    const int roomRight = workRight - mainRight - 14;
    const int roomLeft = mainLeft;
    bool right = in.rightSide == 1;
    const bool fits = right ? roomRight >= width : roomLeft >= width;
    // A window that has no room on its side goes to the other side of the
    // main window when there is more room there.
    if (!fits && (right ? roomLeft > roomRight : roomRight > roomLeft))
        right = !right;
    const int x = right ? std::min(mainRight + 14, workRight - width) : std::max(mainLeft - width, 0);
    return {x, in.mainWindow.y() + 6};
}

void copyTransferFormIntoPreview(const TransferFormState& form, PreviewState& s)
{
    TransferPreviewCopies& c = s.TransferCopies;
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
    in.storedLeft = r.readInt(kSection, QStringLiteral("PreviewLeft"), -1);
    in.storedTop = r.readInt(kSection, QStringLiteral("PreviewTop"), -1);
    in.rightSide = r.readInt(kSection, QStringLiteral("Right Side Preview"),
                             r.readInt(QStringLiteral("Common"), QStringLiteral("Right Side Preview"), 0));
    const QSize page = transferPreviewPage(host.baseScale);
    in.pageWidth = page.width();
    in.frameBorderX = host.frameBorder.width();
    in.mainWindow = main ? platform::outerWindowRect(*main) : QRect();
    const QScreen* screen = main && main->screen() ? main->screen() : QGuiApplication::primaryScreen();
    in.workArea = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QPoint at = transferPreviewPlace(in);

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
    CDlgPreview::giveKeyboardBack(main);
    copyTransferFormIntoPreview(form, preview->State);
    preview->update();
    return preview.get();
}

} // namespace morvik
