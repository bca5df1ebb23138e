#pragma once

// "ファイル履歴の削除": lists the recent-file entries of one form (and, in the
// address form, of the party being edited) with a check box each, and deletes
// the ticked entries or the whole list. The dialog writes the settings store
// itself and then asks its owner to rebuild the recent-file menu.
//
// The caller sets `m_nParty` and `m_nFormKind` before each run; every opening
// reads the list anew. Either delete button closes the dialog with Accepted;
// "閉じる(&C)", Esc and the close box close it with Rejected and change nothing.

#include <QDialog>
#include <QRect>
#include <QStringList>

#include <functional>

class QListWidget;
class QPushButton;

namespace platform
{
class Registry;
}

namespace morvik
{

class DlgDeleteRecent : public QDialog
{
    Q_OBJECT
  public:
    enum ControlId { IdList = 8431, IdClose = 2, IdDeleteSelected = 8221, IdDeleteAll = 8222 };

    explicit DlgDeleteRecent(QWidget* parent = nullptr);
    ~DlgDeleteRecent() override;

    // Set by the caller before the run.
    int m_nParty = 0;    // 0 addressee, 1 sender (address form only)
    int m_nFormKind = 0; // 0 address form, 1 noshi form, 2 transfer form

    // The store the dialog edits; the program's own store when never set.
    void setRegistry(platform::Registry* registry) { registry_ = registry; }
    // Called after every deletion (the frame's RebuildRecentFileMenu).
    void setRebuildRecentFileMenu(std::function<void()> rebuild)
    {
        rebuildMenu_ = std::move(rebuild);
    }
    // The main window's outer rectangle, which the dialog places itself
    // against; when never set, the parent's top-level window is used.
    void setMainWindowRect(const QRect& rect) { mainWindowRect_ = rect; }

    // The entries shown at this opening, most recent first.
    const QStringList& fileNames() const { return fileNames_; }
    int count() const { return static_cast<int>(fileNames_.size()); }
    QString section() const;

    QListWidget* listControl() const { return list_; }
    QPushButton* deleteSelectedButton() const { return deleteSelected_; }
    QPushButton* deleteAllButton() const { return deleteAll_; }
    QPushButton* closeButton() const { return close_; }

    // "選択削除(&D)" and "全削除(&A)".
    void onDeleteSelected();
    void onDeleteAll();

    void setVisible(bool visible) override;

  private:
    platform::Registry& registry() const;
    void loadList();
    QRect mainWindowRect() const;
    QSize frameExtent() const;

    platform::Registry* registry_ = nullptr;
    std::function<void()> rebuildMenu_;
    QRect mainWindowRect_;
    QStringList fileNames_;
    QListWidget* list_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* deleteSelected_ = nullptr;
    QPushButton* deleteAll_ = nullptr;
};

} // namespace morvik
