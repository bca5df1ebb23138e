/*
 * Lets the user pick the folder for the settings export and returns it from run. browse fills a
 * read-only field through the replaceable browser_ and drops one trailing separator. accept copies
 * the field into chosenFolder_ and asks before an existing export file in that folder is replaced.
 */
#include "dialogs/DlgRegExport.h"

#include "platform/ui/MessageBox.h"
#include "settings/SettingsTransfer.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace morvik {

DlgRegExport::DlgRegExport(QWidget* parent) : TemplateDialog(QSize(235, 148), parent)
{
    setWindowTitle(QStringLiteral("設定のエキスポート"));
    place(new QLabel(QStringLiteral("指定されたフォルダに１つのファイルが作成されます。\n"
                                    "\tファイルの名前：RegistryOfMorvik.reg\n"
                                    "\tファイルの種類：登録エントリ"),
                     this),
          7, 7, 221, 30);
    place(new QLabel(QStringLiteral("フォルダを指定してください。"), this), 7, 42, 221, 10);
    folderEdit_ = place(new QPlainTextEdit(this), 7, 54, 221, 24);
    folderEdit_->setReadOnly(true);
    folderEdit_->setObjectName(QStringLiteral("edit21151"));
    auto* browseButton = place(new QPushButton(QStringLiteral("参照"), this), 178, 80, 50, 14);
    browseButton->setObjectName(QStringLiteral("button12193"));
    note_ = place(new QLabel(QStringLiteral("【注】　現在の Morvik 起動後に設定を変更した場合は、\n"
                                            "Morvik を一旦終了し、再起動後にエキスポートを実行してください。"),
                             this),
                  7, 98, 221, 20);
    note_->setStyleSheet(QStringLiteral("color: #FF0000;"));
    ok_ = place(new QPushButton(QStringLiteral("OK"), this), 124, 127, 50, 14);
    ok_->setDefault(true);
    auto* cancel = place(new QPushButton(QStringLiteral("キャンセル"), this), 178, 127, 50, 14);

    connect(browseButton, &QPushButton::clicked, this, &DlgRegExport::browse);
    connect(ok_, &QPushButton::clicked, this, &DlgRegExport::accept);
    connect(cancel, &QPushButton::clicked, this, &DlgRegExport::reject);

    // The default browser shows a folders-only dialog starting from the shown folder, and an empty
    // result means it was cancelled.
    browser_ = [](QWidget* owner, const QString& start) {
        return QFileDialog::getExistingDirectory(owner, QStringLiteral("フォルダを選択してください"), start,
                                                 QFileDialog::ShowDirsOnly);
    };
}

QString DlgRegExport::withoutTrailingSeparator(const QString& folder)
{
    QString f = folder;
    // Only one separator is removed and a one-character text is kept: "/" stays, "D:/out/" becomes
    // "D:/out", and "D:/out//" becomes "D:/out/".
    if (f.size() > 1 && (f.endsWith(QLatin1Char('/')) || f.endsWith(QLatin1Char('\\'))))
        f.chop(1);
    return f;
}

QString DlgRegExport::folderText() const
{
    return folderEdit_->toPlainText();
}

void DlgRegExport::onInitDialog()
{
    folderEdit_->setPlainText(withoutTrailingSeparator(initialFolder_));
}

void DlgRegExport::browse()
{
    // With no browser set, the call acts as a cancel.
    const QString picked = browser_ ? browser_(this, folderText()) : QString();
    if (picked.isEmpty())
        return;  // cancelled: nothing changes
    folderEdit_->setPlainText(withoutTrailingSeparator(picked));
}

void DlgRegExport::accept()
{
    // chosenFolder_ is set before the question, so it holds this folder even if the user then
    // cancels; run returns it only from an accepted dialog.
    chosenFolder_ = folderText();
    if (QFileInfo::exists(SettingsTransfer::exportFilePath(chosenFolder_))) {
        const auto answer = platform::messageBox(
            this, QStringLiteral("すでに同名のファイルがあります。\n上書きしますか？"),
            platform::MbButtons::OkCancel);
        if (answer != platform::MbResult::Ok)
            return;
    }
    TemplateDialog::accept();
}

std::optional<QString> DlgRegExport::run(QWidget* parent, const QString& startFolder)
{
    DlgRegExport dlg(parent);
    // initialFolder_ is read only by onInitDialog, so it is set before exec.
    dlg.setInitialFolder(startFolder);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.chosenFolder();
}

} // namespace morvik
