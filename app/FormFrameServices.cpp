/*
 * Fills the frame-side services of a data form. The recent-file callback pushes into the given
 * store, placement moves the main frame when one exists, and the form switch is queued.
 */
#include "app/FormFrameServices.h"

#include "app/MainFrame.h"
#include "app/RecentFileList.h"
#include "platform/registry/Registry.h"

#include <QMetaObject>

namespace morvik {

void fillFormFrameServices(FormViewServices& services, platform::Registry& store, const FormContext& context)
{
    services.rebuildRecentFileMenu = context.rebuildRecentFileMenu;
    // Captures the store by reference, so the store must outlive these services.
    services.pushRecentFile = [&store](const QString& section, const QString& path) {
        RecentFileList::pushFront(store, section, path);
    };
    services.placeMainWindow = [](const platform::WindowPlace& place) {
        if (CMainFrame* frame = CMainFrame::mainFrame())
            CMainFrame::moveOnScreen(*frame, place);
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
                // Switching to the address form adapts the ribbon to that form before the view is
                // selected.
                if (form == 1)
                    frame->adjustRibbonForView(1);
                frame->selectView(form);
            },
            Qt::QueuedConnection);
        return true;
    };
}

} // namespace morvik
