// The noshi form's preview window and its print hooks.
//
// The preview is created, placed and filled through the form's hooks
// (NoshiViewHooks); without them the form still keeps a preview in the
// noshi mode at full size beside the main window, so saving, which needs
// the preview's positions, works on its own.

#include "noshi/NoshiView.h"
#include "platform/print/PrintInfo.h"
#include "platform/print/PrintLoop.h"
#include "platform/print/PrintResult.h"
#include "platform/ui/CommandRouter.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OuterWindowRect.h"
#include "preview/CDlgPreview.h"

#include <QFileInfo>

namespace morvik {

NoshiViewHooks& NoshiViewHooks::program()
{
    static NoshiViewHooks hooks;
    return hooks;
}

namespace {

// The page at full size and the window beside the main window.
void showPlainPreview(NoshiFormState& s, QPointer<CDlgPreview>& preview, QWidget& view, platform::Registry& store)
{
    const double base = s.baseScale > 0 ? s.baseScale : 1.0;
    s.pageWidthPx = std::max(1, int(s.haba * 3.937 * base + 0.7));
    s.pageLengthPx = std::max(1, int(s.nagasa * 3.937 * base + 0.7));
    s.zoom = 1.0;
    s.scale = base;
    if (!preview) {
        auto* window = new CDlgPreview(store, &view);
        PreviewState& p = window->State;
        p.PreviewMode = int(PreviewModeKind::Noshi);
        p.PageWidthPx = s.pageWidthPx;
        p.PageHeightPx = s.pageLengthPx;
        p.Zoom = s.zoom;
        p.BaseScale = base;
        p.PreviewScale = s.scale;
        window->onInitDialog();
        preview = window;
    }
    const QWidget* main = view.window();
    if (main && main != &view) {
        const QRect outer = platform::outerWindowRect(*main);
        preview->move(outer.right() + 14, outer.top() + 6);
    }
    preview->show();
}

} // namespace

CDlgPreview* CMorvikView2::preview() const
{
    return m_pPreview.data();
}

void CMorvikView2::showNoshiPreview()
{
    if (Hooks.showPreview)
        Hooks.showPreview(State, m_pPreview, *this, store());
    else
        showPlainPreview(State, m_pPreview, *this, store());
    if (m_pPreview && State.bitmapOn == 1 && !State.picture && !State.bitmapFile.isEmpty())
        loadPictureFile();
    copyToPreview();
}

void CMorvikView2::copyToPreview()
{
    if (!m_pPreview)
        return;
    if (Hooks.copyToPreview)
        Hooks.copyToPreview(*m_pPreview, State);
    else
        m_pPreview->State.LoadedPicture = State.bitmapOn == 1 ? State.picture : nullptr;
}

void CMorvikView2::drawPreview()
{
    if (m_pPreview)
        m_pPreview->drawPreview();
}

void CMorvikView2::destroyPreview()
{
    if (!m_pPreview)
        return;
    CDlgPreview* window = m_pPreview.data();
    m_pPreview = nullptr;
    // Going, the window stores its place, its frames and the picture's corner.
    window->onDestroy();
    delete window;
}

void CMorvikView2::refreshPreview()
{
    showNoshiPreview();
    drawPreview();
}

bool CMorvikView2::requirePreview(const QString& text)
{
    if (m_pPreview)
        return true;
    platform::messageBox(this, text, platform::MbButtons::Ok, platform::MbIcon::Exclamation);
    return false;
}

// ---- printing ---------------------------------------------------------------------

bool CMorvikView2::onPreparePrinting(platform::PrintInfo& info)
{
    // Every position on the page comes from the preview.
    if (!requirePreview(QStringLiteral("プレビューが表示されていないと\n印刷できません")))
        return false;
    info.setPageCount(1);
    jobTitle_ = fileInUse(State.filePath) ? QStringLiteral("Morvik - ") + QFileInfo(State.filePath).fileName()
                                          : QStringLiteral("Morvik");
    if (Hooks.preparePrinting)
        return Hooks.preparePrinting(*this, info);
    return info.doPreparePrinting();
}

void CMorvikView2::onBeginPrinting(platform::Dc& dc, platform::PrintInfo& info)
{
    if (Hooks.beginPrinting)
        Hooks.beginPrinting(*this, dc, info);
}

void CMorvikView2::onPrint(platform::Dc& dc, platform::PrintInfo& info)
{
    if (Hooks.printPage)
        Hooks.printPage(*this, dc, info);
}

void CMorvikView2::runPrintLoop(int command)
{
    platform::PrintLoop loop(*this);
    loop.setParent(window());
    if (Hooks.setUpPrintLoop)
        Hooks.setUpPrintLoop(*this, loop);
    if (SetUpPrintLoop)
        SetUpPrintLoop(loop);
    constexpr int PrintDirect = 57608;
    constexpr int Preview = 57609;
    const platform::PrintResult result = command == Preview       ? loop.preview()
                                         : command == PrintDirect ? loop.printDirect()
                                                                  : loop.print();
    if (!result.message.isEmpty())
        platform::messageBox(this, result.message, platform::MbButtons::Ok, platform::MbIcon::Exclamation);
}

void CMorvikView2::onPrintSetup()
{
    // The set-up shows the paper this form's next job takes.
    if (Hooks.preparePaper)
        Hooks.preparePaper(*this);
    // The application's printer set-up; a form outside a frame shows it itself.
    constexpr int PrintSetup = 57606;
    auto* router = window() ? window()->findChild<platform::CommandRouter*>() : nullptr;
    if (router && router->activeView() == this && router->execute(PrintSetup))
        return;
    platform::PrintLoop loop(*this);
    loop.setParent(window());
    if (Hooks.setUpPrintLoop)
        Hooks.setUpPrintLoop(*this, loop);
    if (SetUpPrintLoop)
        SetUpPrintLoop(loop);
    loop.printSetup();
}

void CMorvikView2::onFilePrint()
{
    // The print command goes through the frame, which hands it to the view
    // it shows; a form outside a frame prints itself.
    constexpr int Print = 57607;
    auto* router = window() ? window()->findChild<platform::CommandRouter*>() : nullptr;
    if (router && router->activeView() == this) {
        router->execute(Print);
        return;
    }
    runPrintLoop(Print);
}

} // namespace morvik
