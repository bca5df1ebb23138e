#pragma once

// "設定のエキスポート": the folder that receives "RegistryOfMorvik.reg".
// The caller sets the starting folder (the program folder) and reads the
// chosen folder after OK. OK asks before an existing export file in that
// folder is replaced; Cancel there keeps the dialog open.

#include "dialogs/TemplateDialog.h"

#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace morvik {

class DlgRegExport : public TemplateDialog {
    Q_OBJECT
public:
    explicit DlgRegExport(QWidget* parent = nullptr);

    void setInitialFolder(const QString& folder) { initialFolder_ = folder; }
    QString chosenFolder() const { return chosenFolder_; }
    QString folderText() const;

    // The folder browser; tests replace it. Returns an empty text when cancelled.
    using FolderBrowser = std::function<QString(QWidget* parent, const QString& start)>;
    void setFolderBrowser(FolderBrowser browser) { browser_ = std::move(browser); }

    void browse();
    void accept() override;

    // Runs the dialog modally from `startFolder`; the chosen folder on OK.
    static std::optional<QString> run(QWidget* parent, const QString& startFolder);

    // One trailing separator dropped, as the folder is shown (a root stays).
    static QString withoutTrailingSeparator(const QString& folder);

protected:
    void onInitDialog() override;

private:
    QString initialFolder_;
    QString chosenFolder_;
    QPlainTextEdit* folderEdit_ = nullptr;  // 21151
    QLabel* note_ = nullptr;                // 56191
    QPushButton* ok_ = nullptr;
    FolderBrowser browser_;
};

} // namespace morvik
