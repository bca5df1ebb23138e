// The transfer form's preview window and its print hooks.
//
// Every position of the printed page comes from the preview (the blocks and
// the fitted heights), so a job needs one. A requester job has one page per
// requester: each page puts its requester into the form, its edits and the
// preview's copies before it is drawn, so the form shows the last one
// printed afterwards.

#include "data/DataFileFormat.h"
#include "platform/print/PrintInfo.h"
#include "platform/print/PrintLoop.h"
#include "platform/print/PrintResult.h"
#include "platform/print/PrinterDefaults.h"
#include "platform/ui/CommandRouter.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UpDown.h"
#include "preview/CDlgPreview.h"
#include "preview/PreviewState.h"
#include "preview/TransferBlocks.h"
#include "transfer/TransferPreviewWindow.h"
#include "transfer/TransferPrint.h"
#include "transfer/TransferView.h"

namespace morvik {

namespace {

constexpr int PrintCommand = 57607;
constexpr int PrintDirectCommand = 57608;
constexpr int PreviewCommand = 57609;
constexpr int PrintSetupCommand = 57606;

QString noPreviewPrintText()
{
    return QStringLiteral("プレビューが表示されていないと\n印刷できません");
}

} // namespace

void CMorvikView3::showTransferPreview()
{
    TransferPreviewHost host;
    host.store = store_;
    host.view = this;
    host.baseScale = BaseScale;
    host.frameBorder = QSize(FrameBorderX, FrameBorderY);
    const bool fresh = !m_pPreview;
    ShowTransferFormPreview(m_pPreview, host, State);
    // The first redraw loads the blocks the window stores again as it goes.
    if (fresh && m_pPreview)
        m_pPreview->drawPreview();
}

void CMorvikView3::copyToPreview()
{
    if (!m_pPreview)
        return;
    copyTransferFormIntoPreview(State, m_pPreview->State);
    // Within a job the page is drawn from the copies; the window's own
    // redraw waits for the job's end.
    if (!printingPages_)
        m_pPreview->drawPreview();
    m_pPreview->update();
}

void CMorvikView3::destroyPreview()
{
    if (!m_pPreview)
        return;
    std::unique_ptr<CDlgPreview> window = std::move(m_pPreview);
    // Going, the window stores its place and its two blocks.
    window->onDestroy();
}

std::optional<TransferBlockValues> CMorvikView3::previewBlocks() const
{
    if (!m_pPreview)
        return std::nullopt;
    PreviewState s = m_pPreview->State;
    UpdateTransferPercents(s);
    return TransferBlockValues{s.AddressFrame.centreX,  s.AddressFrame.centreY, s.AddressFrame.halfWidth,
                               s.AddressFrame.halfLength, s.SenderFrame.centreX, s.SenderFrame.centreY,
                               s.SenderFrame.halfWidth, s.SenderFrame.halfLength};
}

platform::PrinterDefaults& CMorvikView3::printerDefaults() const
{
    return PrinterSettings ? *PrinterSettings : platform::PrinterDefaults::application();
}

// ---- print hooks ----------------------------------------------------------------

bool CMorvikView3::onPreparePrinting(platform::PrintInfo& info)
{
    jobTitle_ = transferJobTitle(fileInUse(FilePath) ? FilePath : QString(), NoFileText);
    if (!m_pPreview) {
        platform::messageBox(this, noPreviewPrintText(), platform::MbButtons::Ok, platform::MbIcon::Exclamation);
        return false;
    }
    takeFromControls();
    if (State.sashidasFile && requesters_.count() < 1) {
        platform::messageBox(this, QStringLiteral("差出人ファイルに印刷する依頼人がありません。"),
                             platform::MbButtons::Ok, platform::MbIcon::Exclamation);
        return false;
    }
    const bool paperAuto = services_.paperSizeAuto ? services_.paperSizeAuto() : false;
    prepareTransferJob(info, printerDefaults().deviceMode(), State, requesters_.count(), paperAuto);
    return info.doPreparePrinting();
}

void CMorvikView3::onBeginPrinting(platform::Dc& dc, platform::PrintInfo& info)
{
    printingPages_ = true;
    TransferBeginPrinting(dc, info, State, store());
}

void CMorvikView3::onEndPrinting(platform::Dc&, platform::PrintInfo&)
{
    printingPages_ = false;
    if (m_pPreview)
        m_pPreview->drawPreview();
}

void CMorvikView3::onPrepareDC(platform::Dc&, platform::PrintInfo& info)
{
    if (!State.sashidasFile)
        return;
    const int page = info.currentPage;
    if (page < 1 || page > requesters_.count()) {
        info.continuePrinting = false;
        return;
    }
    State.page = page;
    pageUpdating_ = true;
    controls_.PageSpin->setPos(page);
    pageUpdating_ = false;
    showRequesterPage(page);
}

void CMorvikView3::onPrint(platform::Dc& dc, platform::PrintInfo&)
{
    PrintTransferPage(dc, State, m_pPreview ? &m_pPreview->State : nullptr);
}

platform::PrintResult CMorvikView3::runPrintLoop(int command)
{
    platform::PrintLoop loop(*this, printerDefaults());
    loop.setParent(window());
    if (SetUpPrintLoop)
        SetUpPrintLoop(loop);
    const platform::PrintResult result = command == PreviewCommand       ? loop.preview()
                                         : command == PrintDirectCommand ? loop.printDirect()
                                                                         : loop.print();
    if (!result.message.isEmpty())
        platform::messageBox(this, result.message, platform::MbButtons::Ok, platform::MbIcon::Exclamation);
    return result;
}

void CMorvikView3::onFilePrint()
{
    // The print command goes through the frame, which hands it to the view
    // it shows; a form outside a frame prints itself.
    auto* router = window() ? window()->findChild<platform::CommandRouter*>() : nullptr;
    if (router && router->activeView() == this) {
        router->execute(PrintCommand);
        return;
    }
    runPrintLoop(PrintCommand);
}

void CMorvikView3::onPrintSetup()
{
    // The set-up shows the paper this form's next job takes, not the last
    // job's of whichever form printed it.
    prepareTransferPaper(printerDefaults().deviceMode(), State,
                         services_.paperSizeAuto ? services_.paperSizeAuto() : false);
    auto* router = window() ? window()->findChild<platform::CommandRouter*>() : nullptr;
    if (router && router->activeView() == this && router->execute(PrintSetupCommand))
        return;
    platform::PrintLoop loop(*this, printerDefaults());
    loop.setParent(this);
    if (SetUpPrintLoop)
        SetUpPrintLoop(loop);
    loop.printSetup();
}

} // namespace morvik
