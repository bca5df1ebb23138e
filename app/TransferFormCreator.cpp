#include "app/TransferFormCreator.h"

#include "app/MainFrame.h"
#include "app/PreviewRendererTable.h"
#include "app/RecentFileList.h"
#include "platform/registry/Registry.h"
#include "settings/CommonSettings.h"

#include <QMetaObject>

namespace morvik {

TransferViewServices transferFormServices(platform::Registry& store, const FormContext& context)
{
    TransferViewServices services = TransferViewServices::system();
    services.rebuildRecentFileMenu = context.rebuildRecentFileMenu;
    services.pushRecentFile = [&store](const QString& section, const QString& path) {
        RecentFileList::pushFront(store, section, path);
    };
    services.placeMainWindow = [](QPoint stored) {
        if (CMainFrame* frame = CMainFrame::mainFrame())
            CMainFrame::moveOnScreen(*frame, stored);
    };
    services.paperSizeAuto = [&store] {
        if (const CMainFrame* frame = CMainFrame::mainFrame())
            return frame->PaperSizeAuto == 1;
        return common::PrinterPaperSize.read(store) == 1;
    };
    // The switch replaces the view whose command asked for it, so it runs
    // once that command has returned.
    services.switchForm = [](int form) {
        CMainFrame* frame = CMainFrame::mainFrame();
        if (!frame)
            return false;
        QMetaObject::invokeMethod(
            frame,
            [frame, form] {
                if (form == 1)
                    frame->adjustRibbonForView(1);
                frame->selectView(form);
            },
            Qt::QueuedConnection);
        return true;
    };
    return services;
}

std::unique_ptr<platform::FormView> createTransferForm(const FormContext& context)
{
    installProgramPreviewRenderers();
    platform::Registry& store = context.store ? *context.store : platform::Registry::app();
    return std::make_unique<CMorvikView3>(store, transferFormServices(store, context), context.parent);
}

} // namespace morvik
