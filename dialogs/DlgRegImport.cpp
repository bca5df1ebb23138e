/*
 * Lets the user pick a registry entry file to import and returns its path from run. browse runs
 * the replaceable chooser_ and shows the picked path in a read-only field. It enables OK only when
 * acceptablePath holds. onInitDialog clears the field and disables OK, so each opening starts with
 * no file shown.
 */
#include "dialogs/DlgRegImport.h"

#include "platform/shell/Shell.h"

#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace morvik {

DlgRegImport::DlgRegImport(QWidget* parent) : TemplateDialog(QSize(235, 175), parent)
{
    setWindowTitle(QStringLiteral("設定のインポート"));
    place(new QLabel(QStringLiteral("Morvik用の登録エントリファイルを使って、レジストリを書き換えます。"), this),
          7, 7, 221, 10);
    place(new QLabel(QStringLiteral("ファイルを指定してください。"), this), 7, 22, 221, 10);
    fileEdit_ = place(new QPlainTextEdit(this), 7, 34, 221, 24);
    fileEdit_->setReadOnly(true);
    fileEdit_->setObjectName(QStringLiteral("edit21221"));
    auto* browseButton = place(new QPushButton(QStringLiteral("参照"), this), 178, 60, 50, 14);
    browseButton->setObjectName(QStringLiteral("button12251"));
    warning_ = place(new QLabel(QStringLiteral("【注意】\nファイルが間違っていると、Morvik の設定が壊れ、"
                                               "正しく動作しなくなることがあります。\n十分確認してください。"),
                                this),
                     7, 80, 221, 33);
    warning_->setWordWrap(true);
    warning_->setStyleSheet(QStringLiteral("color: #FF0000;"));
    place(new QLabel(QStringLiteral("ＯＫボタンを押すと、Morvik が確認のメッセージを出します。\n"
                                    "「はい」で Morvik は終了し、次の起動から新しい設定で動作します。"),
                     this),
          7, 115, 221, 30)
        ->setWordWrap(true);
    ok_ = place(new QPushButton(QStringLiteral("OK"), this), 124, 154, 50, 14);
    ok_->setDefault(true);
    auto* cancel = place(new QPushButton(QStringLiteral("キャンセル"), this), 178, 154, 50, 14);

    connect(browseButton, &QPushButton::clicked, this, &DlgRegImport::browse);
    connect(ok_, &QPushButton::clicked, this, &DlgRegImport::accept);
    connect(cancel, &QPushButton::clicked, this, &DlgRegImport::reject);

    chooser_ = [](QWidget* owner) {
        const std::unique_ptr<QFileDialog> chooser = fileDialog(owner);
        // The default chooser runs the dialog from fileDialog modally and returns the first
        // selected file, or an empty text when it was cancelled or nothing was selected.
        if (chooser->exec() != QDialog::Accepted || chooser->selectedFiles().isEmpty())
            return QString();
        return chooser->selectedFiles().first();
    };
}

std::unique_ptr<QFileDialog> DlgRegImport::fileDialog(QWidget* owner)
{
    // Like every file chooser of the program: in the Documents folder, the
    // filter alone and no name typed in.
    auto chooser = std::make_unique<QFileDialog>(owner, QString(), platform::shell::documentsFolder(),
                                                 QStringLiteral("登録エントリ(*.reg)"));
    // Open mode with ExistingFile allows only a file that exists, and the caller owns the dialog
    // and decides when to run it.
    chooser->setAcceptMode(QFileDialog::AcceptOpen);
    chooser->setFileMode(QFileDialog::ExistingFile);
    return chooser;
}

bool DlgRegImport::acceptablePath(const QString& path)
{
    // Only the last three characters are compared and no dot is required: "a.reg" and "x.REG"
    // pass, "myreg" passes, and "reg" fails because it is shorter than 4 characters.
    return path.size() >= 4 && path.right(3).compare(QLatin1String("reg"), Qt::CaseInsensitive) == 0;
}

bool DlgRegImport::okEnabled() const
{
    // The button's own state is reported, so this follows the last successful browse.
    return ok_->isEnabled();
}

void DlgRegImport::onInitDialog()
{
    fileEdit_->clear();
    ok_->setEnabled(false);
}

void DlgRegImport::browse()
{
    const QString picked = chooser_ ? chooser_(this) : QString();
    if (picked.isEmpty())
        return;  // cancelled: nothing changes
    // The path is kept even when acceptablePath fails for it, but OK then stays disabled.
    filePath_ = picked;
    fileEdit_->setPlainText(picked);
    ok_->setEnabled(acceptablePath(picked));
}

std::optional<QString> DlgRegImport::run(QWidget* parent)
{
    DlgRegImport dlg(parent);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    // Only an accepted dialog gives a path; Cancel or closing the dialog yields nullopt.
    return dlg.filePath();
}

} // namespace morvik
