#pragma once

// "検索ファイル取得・設定": which postcode table the search from the form
// uses, how a found address is shortened, whether the search beeps, and a
// button that fetches or renews both tables at once. The form copies its
// values in before opening and takes them back only after OK; a download
// from the button stands whatever the dialog closes with.

#include "dialogs/TemplateDialog.h"

#include <QString>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace morvik
{

class CDlgZipFileGetSet : public TemplateDialog
{
    Q_OBJECT
  public:
    enum ControlId {
        IdAddressTable = 51131,
        IdBusinessTable = 51211,
        IdTodofukenCut = 14260,
        IdTokyoKuNoCut = 14361,
        IdGunNoCut = 14211,
        IdSearchSilent = 14344,
        IdDownload = 12231,
    };

    explicit CDlgZipFileGetSet(QWidget* parent = nullptr);
    ~CDlgZipFileGetSet() override;

    QString ProgramFolder;
    int ZipFileChoice = 0;  // 0 the address table, 1 the business table
    int TodofukenCut = 0;
    int TodofukenTokyoKuNoCut = 0;
    int TodofukenGunNoCut = 0;
    int ZipSearchSilent = 0;

    // Fetches and converts both tables; 1 when they were renewed. Set by
    // the form (its DownloadPostcodeFiles); unset, the button renews nothing.
    std::function<int()> DownloadPostcodeFiles;

    QCheckBox* checkBox(int id) const;
    QRadioButton* radio(int id) const;
    QPushButton* downloadButton() const { return download_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

    void onClickTodofukenCut();
    void onDownload();
    void accept() override;

  protected:
    void doDataExchange(platform::DataExchange& dx) override;
    void onInitDialog() override;

  private:
    void enableExceptions(bool on);

    QGroupBox* tableGroup_ = nullptr;
    QRadioButton* address_ = nullptr;
    QRadioButton* business_ = nullptr;
    QCheckBox* cut_ = nullptr;
    QCheckBox* tokyoKu_ = nullptr;
    QCheckBox* gun_ = nullptr;
    QCheckBox* silent_ = nullptr;
    QPushButton* download_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace morvik
