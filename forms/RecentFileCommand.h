#pragma once

// The recent-file commands of the noshi and transfer forms (3401 on): the
// first ids open the entries of the form's recent list, the id after the
// last entry (and any later one) opens "ファイル履歴の削除" on that list.

#include <QString>

#include <functional>

class QDialog;
class QWidget;

namespace platform {
class Registry;
}

namespace morvik {

struct RecentFileCommand {
    QWidget* form = nullptr;              // the deletion dialog's parent
    platform::Registry* store = nullptr;
    QString section;                      // the form's recent list
    int formKind = 0;                     // 1 noshi form, 2 transfer form
    std::function<void()> rebuildRecentFileMenu;  // may be empty
    std::function<int(QDialog&)> runModal;
    std::function<void(const QString& path)> open;

    static constexpr int FirstId = 3401;

    void run(int id) const;
};

} // namespace morvik
