#pragma once

// "エクセル編集用ファイル変換": turns a Unicode data file into a tab-separated
// copy that a spreadsheet opens ((A), "<name>.tab.csv") and such a copy back
// into the data file ((B), the file it replaces kept as "<name>.csv.org").
// The user runs (A), edits in the spreadsheet and runs (B), all while the
// dialog stays open; it has no OK or Cancel and closes with Esc or its close
// box. The conversion itself is TabConversion; this is the file choice, the
// address form's file and the messages.
//
// The one thing the dialog does to the form: a file the form has open is
// closed there first (the form may ask about unsaved edits). Converting back
// stops while the form still holds the data file, which its next write would
// otherwise put over the converted records.

#include "dialogs/TemplateDialog.h"

#include <QString>
#include <QStringList>

#include <functional>

class QPushButton;

namespace morvik {

struct TabConversionResult;

class CDlgExcelFileHenkan : public TemplateDialog
{
    Q_OBJECT
  public:
    enum ControlId { IdCommaToTab = 12191, IdTabToComma = 12192 };

    explicit CDlgExcelFileHenkan(QWidget* parent = nullptr);
    ~CDlgExcelFileHenkan() override;

    // The data file the address form shows (its edited side) when the dialog
    // opens, or the no-file text; set by the opening command and kept through
    // every conversion of that opening.
    QString m_strOpenFilePath;

    // Closes the address form's data file as its close command does (the
    // form may ask first, and the user may keep it). Empty: no form.
    std::function<void()> CloseFormFile;
    // The data files whose records the address form holds, of either party.
    std::function<QStringList()> FormFiles;
    // Replaceable for headless runs: the open-file dialog; returns the chosen
    // path, empty on Cancel.
    std::function<QString()> ChooseFile;

    // (A) and (B): one whole conversion each, with its own file choice and
    // messages; the dialog stays open.
    void OnConvertCommaToTab();
    void OnConvertTabToComma();

    QPushButton* commaToTabButton() const { return commaToTab_; }
    QPushButton* tabToCommaButton() const { return tabToComma_; }

    static QString title() { return QStringLiteral("エクセル編集用ファイル変換"); }

  private:
    QString chooseFile();
    // Closes the form's file when `path` is the one the dialog opened with;
    // false when the form still holds that file afterwards, as the file of
    // either party.
    bool releaseFormFile(const QString& path);
    // Tells the user why a read, conversion or write stopped.
    void reportFailure(const TabConversionResult& result, const QString& path);
    void noteLineLimit(const TabConversionResult& result);

    QPushButton* commaToTab_ = nullptr;
    QPushButton* tabToComma_ = nullptr;
};

} // namespace morvik
