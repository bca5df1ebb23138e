/*
 * Lays out a dialog with an explanatory label and two buttons; each button runs one whole
 * conversion and leaves the dialog open. A run picks a file, checks its name for ".tab.", reads
 * and converts it with TabConversion, and writes the result. Any failing status goes to
 * reportFailure, which picks the message and caption. Before any file is touched, the address form
 * is asked to close its file through releaseFormFile. (A) ignores the answer because it only
 * reads. (B) runs the conversion first and stops before replacing if the form still holds the
 * target file.
 */
#include "dialogs/DlgExcelFileHenkan.h"

#include "data/DataFileFormat.h"
#include "data/TabConversion.h"
#include "platform/shell/Shell.h"
#include "platform/ui/MessageBox.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace morvik {

namespace {

using Status = TabConversionStatus;
using platform::MbButtons;
using platform::MbIcon;

const QString kReadCaption = QStringLiteral("ファイル読み込み");

// The same file: the same path text, or two names of one existing file.
bool sameFile(const QString& a, const QString& b)
{
    // Equal text counts as the same file even if it does not exist. Otherwise canonicalFilePath is
    // empty for a missing file, so two different spellings only match when both name one existing
    // file.
    if (a == b)
        return true;
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

// The text is wrapped in full-width closing quotation marks on both sides.
QString quoted(const QString& text) { return u'”' + text + u'”'; }

} // namespace

CDlgExcelFileHenkan::CDlgExcelFileHenkan(QWidget* parent) : TemplateDialog(QSize(179, 147), parent)
{
    setWindowTitle(title());
    auto* text = place(new QLabel(QStringLiteral("UNICODE で作成した宛先・差出人ファイルは、エクセルで編集することができません。\n"
                                                 "これは、Morvik の宛先・差出人ファイルがコンマ区切り形式のCSVであるのに対して、"
                                                 "エクセルは UNICODE の場合タブ区切りファイルを扱うようになっているためです。\n"
                                                 "そこで、(A) のボタンでタブ区切りファイルに変換し、そのファイルをエクセルで編集後、"
                                                 "(B) のボタンでコンマ区切りファイルに戻してください。"),
                                  this),
                       7, 7, 165, 92);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    commaToTab_ = place(new QPushButton(QStringLiteral("(A) コンマ区切り ---> タブ区切り 変換"), this), 7, 105, 165, 14);
    commaToTab_->setObjectName(QString::number(IdCommaToTab));
    tabToComma_ = place(new QPushButton(QStringLiteral("(B) タブ区切り ---> コンマ区切り 変換"), this), 7, 126, 165, 14);
    tabToComma_->setObjectName(QString::number(IdTabToComma));
    connect(commaToTab_, &QPushButton::clicked, this, [this] { OnConvertCommaToTab(); });
    connect(tabToComma_, &QPushButton::clicked, this, [this] { OnConvertTabToComma(); });
}

CDlgExcelFileHenkan::~CDlgExcelFileHenkan() = default;

QString CDlgExcelFileHenkan::chooseFile()
{
    // A set ChooseFile replaces the file dialog entirely.
    if (ChooseFile)
        return ChooseFile();
    QFileDialog dialog(this, QStringLiteral("宛先・差出人ファイルを開く"), platform::shell::documentsFolder());
    dialog.setNameFilter(QStringLiteral("CSV(*.csv)"));
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::ReadOnly);
    // Cancel or an empty selection gives an empty path, and both callers take that to mean stop.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool CDlgExcelFileHenkan::releaseFormFile(const QString& path)
{
    // The form's file is closed only when it is in use and is the path the dialog opened with. The
    // user may still keep it open, so the holdings are checked afterwards.
    if (CloseFormFile && isDataFileInUse(m_strOpenFilePath) && sameFile(path, m_strOpenFilePath))
        CloseFormFile();
    // Without FormFiles, the file counts as released.
    if (!FormFiles)
        return true;
    const QStringList held = FormFiles();
    // The result is false if any in-use file the form holds names the same file as path, as either
    // party's file.
    return std::none_of(held.begin(), held.end(),
                        [&](const QString& file) { return isDataFileInUse(file) && sameFile(path, file); });
}

void CDlgExcelFileHenkan::reportFailure(const TabConversionResult& result, const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    QString text;
    QString caption = title();
    // The caption defaults to the dialog title; read-side failures switch to the read caption.
    switch (result.status) {
    case Status::Ok:
        return;
    case Status::NotFound:
    case Status::OpenFailed:
        text = quoted(path) + QStringLiteral(" を読み込むことが出来ませんでした。");
        caption = kReadCaption;
        break;
    case Status::OutOfMemory:
        text = QStringLiteral("メモリーを確保できませんでした");
        caption = kReadCaption;
        break;
    case Status::Empty:
        text = QStringLiteral("ファイルが空です。");
        caption = kReadCaption;
        break;
    case Status::NotUtf16:
        text = quoted(name) + QStringLiteral(" は UNICODE（UTF-16）のテキストファイルではないため、変換できません。");
        caption = kReadCaption;
        break;
    case Status::TooManyFields:
        text = QStringLiteral("タブ区切りファイルの %1 行目に %2 列を越えるデータがあるため、変換できません。")
                   .arg(result.line)
                   .arg(TabConversion::MaxColumns);
        break;
    case Status::WriteFailed:
        text = quoted(path) + QStringLiteral(" に書き込むことが出来ませんでした。");
        break;
    }
    // The system's reason is appended on its own line, and only for open and write failures.
    if (!result.systemError.isEmpty() && (result.status == Status::OpenFailed || result.status == Status::WriteFailed))
        text += u'\n' + result.systemError;
    platform::messageBox(this, text, MbButtons::Ok, MbIcon::Exclamation, caption);
}

void CDlgExcelFileHenkan::noteLineLimit(const TabConversionResult& result)
{
    if (result.limitExceeded)
        platform::messageBox(this, QStringLiteral("3000件を越えるデータは変換されません"), MbButtons::Ok,
                             MbIcon::Information);
}

void CDlgExcelFileHenkan::OnConvertCommaToTab()
{
    const QString path = chooseFile();
    if (path.isEmpty())
        return;
    if (TabConversion::isTabFileName(path)) {
        platform::messageBox(this, QStringLiteral("間違えてタブ区切りファイルを選択しました"), MbButtons::Ok,
                             MbIcon::Exclamation, title());
        return;
    }
    // Whatever the form answers, (A) only reads the file.
    releaseFormFile(path);

    QByteArray bytes;
    TabConversionResult result = TabConversion::readFile(path, bytes);
    QByteArray tabBytes;
    // The conversion runs only after a successful read, and failures of either step are reported
    // against the chosen path.
    if (result.ok())
        result = TabConversion::toTabFile(bytes, tabBytes);
    if (!result.ok()) {
        reportFailure(result, path);
        return;
    }
    // The limit note comes before the write, which still proceeds with the first 3000 lines.
    noteLineLimit(result);

    const QString tabPath = TabConversion::tabFilePath(path);
    const TabConversionResult written = TabConversion::writeTabFile(tabPath, tabBytes);
    if (!written.ok()) {
        // A write failure names the tab file, not the source file.
        reportFailure(written, tabPath);
        return;
    }
    platform::messageBox(this,
                         QStringLiteral("タブ区切りファイル ") + quoted(QFileInfo(tabPath).fileName())
                             + QStringLiteral(" が作成されました。"),
                         MbButtons::Ok, MbIcon::Information, title());
}

void CDlgExcelFileHenkan::OnConvertTabToComma()
{
    const QString path = chooseFile();
    if (path.isEmpty())
        return;
    if (!TabConversion::isTabFileName(path)) {
        platform::messageBox(this, QStringLiteral("Morvikで作成されたタブ区切りファイルと認識できません"),
                             MbButtons::Ok, MbIcon::Exclamation, title());
        return;
    }

    QByteArray bytes;
    TabConversionResult result = TabConversion::readFile(path, bytes);
    QByteArray dataBytes;
    if (result.ok())
        result = TabConversion::toDataFile(bytes, dataBytes);
    if (!result.ok()) {
        reportFailure(result, path);
        return;
    }
    noteLineLimit(result);

    const QString dataPath = TabConversion::dataFilePath(path);
    const QString name = QFileInfo(dataPath).fileName();
    // Releasing happens after a successful conversion, so an unreadable tab file never closes the
    // form's file.
    if (!releaseFormFile(dataPath)) {
        platform::messageBox(this,
                             quoted(name) + QStringLiteral(" が開かれたままのため、変換しませんでした。"),
                             MbButtons::Ok, MbIcon::Exclamation, title());
        return;
    }

    // On failure the data file stays as it was, so only the message is needed.
    const TabConversionResult written = TabConversion::replaceDataFile(dataPath, dataBytes);
    if (!written.ok()) {
        reportFailure(written, dataPath);
        return;
    }
    QString text = QStringLiteral("コンマ区切りファイル ") + quoted(name) + QStringLiteral(" が更新されました。");
    if (written.originalKept)
        text += QStringLiteral("\n\n元のファイルは ") + quoted(TabConversion::originalPath(name))
                + QStringLiteral(" の名前で保存されています。");
    platform::messageBox(this, text, MbButtons::Ok, MbIcon::Information, title());
}

} // namespace morvik
