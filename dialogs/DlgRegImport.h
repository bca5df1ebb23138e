#pragma once

// "設定のインポート": the registry file to import. OK stays disabled until a
// file whose name ends in "reg" (any case) has been picked with "参照".

#include "dialogs/TemplateDialog.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QFileDialog;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace morvik {

class DlgRegImport : public TemplateDialog {
    Q_OBJECT
public:
    explicit DlgRegImport(QWidget* parent = nullptr);

    QString filePath() const { return filePath_; }
    bool okEnabled() const;

    // The open-file dialog; tests replace it. Returns an empty text when cancelled.
    using FileChooser = std::function<QString(QWidget* parent)>;
    void setFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }

    void browse();

    // The open-file dialog "参照" shows, made but not yet run.
    static std::unique_ptr<QFileDialog> fileDialog(QWidget* owner);

    // Runs the dialog modally; the chosen file on OK.
    static std::optional<QString> run(QWidget* parent);

    // A path the OK button accepts: at least 4 characters, ending in "reg".
    static bool acceptablePath(const QString& path);

protected:
    void onInitDialog() override;

private:
    QString filePath_;
    QPlainTextEdit* fileEdit_ = nullptr;  // 21221
    QLabel* warning_ = nullptr;           // 56231
    QPushButton* ok_ = nullptr;
    FileChooser chooser_;
};

} // namespace morvik
