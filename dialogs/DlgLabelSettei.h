#pragma once

// "ラベル印刷の設定": chooses, registers, updates and deletes the named label
// sheet presets, with a small picture of the A4 sheet that follows every
// value while it is edited. Every change reaches the settings store at once
// (choosing writes "SetteiIndex" at once too); Register and Update close the
// dialog, Delete and choosing leave it open. What "SetteiIndex" names when
// the dialog closes is the preset label mode uses next.
//
// List position i shows the order's entry count - 1 - i: the newest preset is
// on top. Column, row and margin entries count only after the dialog has been
// open for half a second (timer 77), so the opening's own writes never do.

#include "dialogs/TemplateDialog.h"
#include "labels/LabelGrid.h"
#include "labels/LabelSetteiRules.h"

#include <QString>

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class TimerSet;
class UpDown;
} // namespace platform

namespace morvik {

class CDlgLabelSettei : public TemplateDialog
{
    Q_OBJECT
  public:
    enum ControlId {
        IdClose = 2,
        IdRegister = 12272,
        IdUpdate = 12273,
        IdDelete = 12271,
        IdHelp = 12241,
        IdName = 16211,
        IdColumns = 21281,
        IdColumnsSpin = 55611,
        IdRows = 21288,
        IdRowsSpin = 55651,
        IdLeft = 21284,
        IdRight = 21285,
        IdTop = 21287,
        IdBottom = 21282,
        IdColumnGap = 21283,
        IdRowGap = 21286,
        IdVertical = 51423,
        IdHorizontal = 51424,
        IdCentre = 14271,
        IdUpright = 51421,
        IdTurned = 51422,
    };
    static constexpr int ReadyTimer = 77;
    static constexpr int ReadyDelayMs = 500;
    static constexpr int CaretTimerFirst = 1;   // 1..6: caret to the start after a spin step
    static constexpr int CaretDelayMs = 200;
    static constexpr int RestoreTimerFirst = 11; // 11..16: the margin's text written back
    static constexpr int RestoreDelayMs = 100;

    static QString placeholderName(); // "＜ここに設定の名称を入力＞"

    explicit CDlgLabelSettei(QWidget* parent = nullptr);
    ~CDlgLabelSettei() override;

    QString m_strProgramFolder; // set by the opener; help is looked up from it
    int m_nReady = 0;           // cleared by the opener, set by timer 77
    int m_nChanged = 0;

    // The values the dialog shows, as they stand (unregistered edits too).
    const labels::LabelPreset& values() const { return values_; }
    int currentPreset() const { return current_; }
    int currentListPosition() const { return listPosition_; }
    QString marginText(labelsettei::Margin m) const { return marginTexts_[m]; }

    QComboBox* nameBox() const { return name_; }
    QLineEdit* columnsEdit() const { return columns_; }
    QLineEdit* rowsEdit() const { return rows_; }
    platform::UpDown* columnsSpin() const { return columnsSpin_; }
    platform::UpDown* rowsSpin() const { return rowsSpin_; }
    QLineEdit* marginEdit(labelsettei::Margin m) const { return marginEdits_[m]; }
    platform::UpDown* marginSpin(labelsettei::Margin m) const { return marginSpins_[m]; }
    QRadioButton* verticalButton() const { return vertical_; }
    QRadioButton* horizontalButton() const { return horizontal_; }
    QCheckBox* centreBox() const { return centre_; }
    QRadioButton* uprightButton() const { return upright_; }
    QRadioButton* turnedButton() const { return turned_; }
    QPushButton* registerButton() const { return register_; }
    QPushButton* updateButton() const { return update_; }
    QPushButton* deleteButton() const { return delete_; }
    QPushButton* closeButton() const { return close_; }
    QPushButton* helpButton() const { return help_; }
    platform::TimerSet& timers() const { return *timers_; }

    void onTimer(int id);
    void onSelchangeName(int position);
    void onRegister();
    void onUpdate();
    void onDelete();
    void onHelpButton();

    // The close paths (ＯＫ, Esc, the close box) ask first while changed.
    void reject() override;

  protected:
    void onInitDialog() override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void onColumnsChange();
    void onRowsChange();
    void onMarginChange(labelsettei::Margin m);
    void onMarginSpin(labelsettei::Margin m, int position);
    void onWriting(int mojiMuki);
    void onPrintDirection(int printMuki);

    // The order's entries as the list shows them, and the list refilled.
    void fillList();
    int listPositionOf(int number) const;
    void selectCurrentAgain();
    // Shows `p`'s values in every control without running the entries.
    void showValues(const labels::LabelPreset& p);
    void enableGaps();
    // The name and the values as the controls hold them.
    labels::LabelPreset controlValues() const;
    void refuse(const char* text, const char* caption);

    labels::LabelPreset values_;
    std::vector<int> order_;
    int current_ = 0;
    int listPosition_ = -1;
    std::array<QString, labelsettei::MarginCount> marginTexts_;
    bool showing_ = false; // the dialog itself is filling the controls

    QComboBox* name_ = nullptr;
    QLineEdit* columns_ = nullptr;
    QLineEdit* rows_ = nullptr;
    platform::UpDown* columnsSpin_ = nullptr;
    platform::UpDown* rowsSpin_ = nullptr;
    std::array<QLineEdit*, labelsettei::MarginCount> marginEdits_{};
    std::array<platform::UpDown*, labelsettei::MarginCount> marginSpins_{};
    QRadioButton* vertical_ = nullptr;
    QRadioButton* horizontal_ = nullptr;
    QCheckBox* centre_ = nullptr;
    QRadioButton* upright_ = nullptr;
    QRadioButton* turned_ = nullptr;
    QPushButton* register_ = nullptr;
    QPushButton* update_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* help_ = nullptr;
    platform::TimerSet* timers_ = nullptr;
};

} // namespace morvik
