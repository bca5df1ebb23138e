#pragma once

// "プリンター始点マージンの手動設定": the distance in whole millimetres from
// the paper's left and top edges to the printer's origin, typed or set with
// the arrows (which reach the minus values the digits-only fields cannot).
// A typed number is held to ±500 100 ms after the last keystroke. Used by the
// address form (envelopes, label sheets and its address list), the noshi
// form and the transfer form, which the title names.

#include "dialogs/TemplateDialog.h"

#include <QString>

class QLineEdit;

namespace platform {
class TimerSet;
class UpDown;
} // namespace platform

namespace morvik {

class CDlgPrinterMargin : public TemplateDialog
{
    Q_OBJECT
  public:
    explicit CDlgPrinterMargin(QWidget* parent = nullptr);
    ~CDlgPrinterMargin() override;

    int m_Left = 0;        // mm
    int m_Top = 0;         // mm
    QString m_ProgramFolder;
    int m_FormKind = 0;    // 0 address form, 1 noshi form, 2 transfer form
    int m_SizeNumber = 0;
    int m_LabelMode = 0;
    // Set by the address list's command; cleared once its title was shown.
    int m_AddressList = 0;

    QLineEdit* leftEdit() const { return left_; }
    QLineEdit* topEdit() const { return top_; }
    platform::UpDown* leftUpDown() const { return leftUpDown_; }
    platform::UpDown* topUpDown() const { return topUpDown_; }

    void onTimer(int id);
    void accept() override;

  protected:
    void doDataExchange(platform::DataExchange& dx) override;
    void onInitDialog() override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QLineEdit* left_ = nullptr;
    QLineEdit* top_ = nullptr;
    platform::UpDown* leftUpDown_ = nullptr;
    platform::UpDown* topUpDown_ = nullptr;
    platform::TimerSet* timers_ = nullptr;
};

} // namespace morvik
