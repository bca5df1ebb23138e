#pragma once

// "スタンプ印刷の選択・設定": the postage mark printed in place of a stamp,
// opened from the print option dialog. Kind 0 is the business reply, kind 1
// the bulk, later or local-delivery mark; the international layout has its
// own variants. OK and 適用 write the values of the kind shown to "Ukebarai",
// hand them to the form (which redraws its preview) and then apply the print
// options, unless a side-note edit is pending there.

#include "dialogs/DlgStampValues.h"
#include "dialogs/TemplateDialog.h"

#include <QString>

#include <functional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace platform {
class TimerSet;
class UpDown;
} // namespace platform

namespace morvik {

class CDlgPrintOption;

class CDlgStamp : public TemplateDialog
{
    Q_OBJECT
  public:
    explicit CDlgStamp(QWidget* parent = nullptr);
    ~CDlgStamp() override;

    // Handed in before each run.
    QString m_ProgramFolder;
    QString m_LayoutSection;
    int m_Barcode = 0;
    // Read at opening.
    int m_Kokusai = 0;
    int m_KokusaiRireki = 0;
    stampdlg::Values m_Values;

    // The print option dialog that opened this one (its barcode box, its
    // pending side-note edit and its apply step).
    CDlgPrintOption* PrintOptions = nullptr;
    // The written values into the form and its preview, which is redrawn.
    std::function<void(const stampdlg::Values&, bool international)> TakeStamp;
    // The first international business reply of a layout: the preview's
    // address frame moves beside the mark.
    std::function<void()> MoveInternationalFrame;
    // "フォント(&F)": a face and script; false when nothing was chosen. The
    // font chooser (its vertical-font check hidden) when unset.
    std::function<bool(QString& face, int& charSet)> ChooseFace;

    QWidget* control(int id) const;
    template <class T> T* control(int id) const { return qobject_cast<T*>(control(id)); }

    void onKindClicked(int kind);
    void onYearTypeClicked(int type);
    void onMarkSelected();
    void onTimer(int id);
    void onFont();
    // OK (close) and 適用: false when refused and nothing was written.
    bool store(bool close);
    void accept() override;

  protected:
    void doDataExchange(platform::DataExchange& dx) override;
    void onInitDialog() override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void showKind(int kind);
    void showYearType(int type);
    void setShown(std::initializer_list<int> ids, bool on);
    void setEnabled(std::initializer_list<int> ids, bool on);
    void selectText(QComboBox* list, const QString& text);
    QString titleOf(int kind) const;

    QButtonGroup* kind_ = nullptr;
    QButtonGroup* yearType_ = nullptr;
    QButtonGroup* delay_ = nullptr;
    QButtonGroup* shape_ = nullptr;
    QLabel* title_ = nullptr;
    QLineEdit* western_ = nullptr;
    QComboBox* reiwa_ = nullptr;
    QComboBox* month_ = nullptr;
    QComboBox* day_ = nullptr;
    QComboBox* mark_ = nullptr;
    QComboBox* outside_ = nullptr;
    QPlainTextEdit* words_ = nullptr;
    QLineEdit* size_ = nullptr;
    platform::UpDown* sizeUpDown_ = nullptr;
    QLineEdit* face_ = nullptr;
    platform::TimerSet* timers_ = nullptr;
};

} // namespace morvik
