#pragma once

// "データ追加後「新規入力」": the one-time notice after the first added record.
// The caller presets `m_nTsuikaGoShinki` from the form's value; each click on
// the box inverts it and writes Common "TsuikaGoShinki" at once. The caller
// reads the member back after the dialog closes.

#include "dialogs/TemplateDialog.h"

class QCheckBox;
class QPushButton;

namespace morvik
{

class DlgSosaOptionShinki : public TemplateDialog
{
    Q_OBJECT
  public:
    enum ControlId { IdNewEntry = 14363 };

    explicit DlgSosaOptionShinki(QWidget* parent = nullptr);
    ~DlgSosaOptionShinki() override;

    int m_nTsuikaGoShinki = 0;

    QCheckBox* newEntryBox() const { return newEntry_; }
    QPushButton* okButton() const { return ok_; }

    void onClickNewEntry();

  protected:
    void doDataExchange(platform::DataExchange& dx) override;

  private:
    QCheckBox* newEntry_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace morvik
