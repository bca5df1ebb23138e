/*
 * Maps a command id onto the current recent list: open an entry, or manage the list.
 */
#include "forms/RecentFileCommand.h"

#include "dialogs/DlgDeleteRecent.h"
#include "settings/RecentFileDeletion.h"

#include <QStringList>

namespace morvik {

void RecentFileCommand::run(int id) const
{
    // Read again on every run, so ids follow the list as it stands now.
    const QStringList paths = RecentFileDeletion::readLeading(*store, section);
    const int n = int(paths.size());
    // With three entries, 3401 to 3403 open them and 3404 or higher opens the deletion dialog; ids
    // below 3401 do nothing.
    if (id >= FirstId + n) {
        DlgDeleteRecent dialog(form);
        dialog.m_nFormKind = formKind;
        dialog.setRegistry(store);
        if (rebuildRecentFileMenu)
            dialog.setRebuildRecentFileMenu(rebuildRecentFileMenu);
        runModal(dialog);
        return;
    }
    if (id >= FirstId)
        open(paths[id - FirstId]);
}

} // namespace morvik
