#pragma once

// "印刷オプション": the extras the form prints besides the address blocks,
// for the side being edited. On the addressee side the side note with its
// stored presets, the picture, the customer barcode and the stamp switch; on
// the sender side the date and the picture. The presets are stored at once by
// 追加/更新/削除; everything else takes effect only through the form's apply
// step (OK, or 適用 without closing).

#include "dialogs/TemplateDialog.h"

#include <QString>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class TimerSet;
class UpDown;
} // namespace platform

namespace morvik {

class CDlgPrintOption : public TemplateDialog
{
    Q_OBJECT
  public:
    explicit CDlgPrintOption(QWidget* parent = nullptr);
    ~CDlgPrintOption() override;

    // ---- values ------------------------------------------------------------
    int m_Barcode = 0;
    int m_BarcodeType = 0;
    int m_StampPrint = 0;
    int m_Bitmap = 0;
    QString m_BitmapFile;
    int m_BitmapSize = 0;
    int m_BitmapWidth = 0;     // mm
    int m_BitmapHeight = 0;    // mm
    int m_Waki = 0;
    int m_WakiIndex = 0;
    QString m_WakiMoji;
    int m_WakiWaku = 0;
    int m_WakiMuki = 0;
    int m_MojiSize = 0;        // points: the side note's, or the date's
    QString m_FontName;
    int m_CharSet = 0;
    int m_Color = 0;           // 0x00BBGGRR
    int m_Date = 0;
    int m_DateType = 0;
    int m_DateTypeNen = 0;

    // ---- the situation, set before opening ---------------------------------
    int m_SwitchNumber = 0;
    int m_LabelMode = 0;
    int m_FutoSize = 0;
    int m_FutoHaba = 0;
    int m_FutoNagasa = 0;
    int m_BarcodeFits = 0;
    int m_LabelCellWidth = 0;   // 0.1 mm
    int m_LabelCellHeight = 0;
    int m_Kokusai = 0;
    int m_SenderMojiMuki = 0;
    QString m_ProgramFolder;
    // Derived at opening from the size number (a label sheet: "ラベル").
    QString m_SizeName;
    QString m_LayoutSection;

    int m_WakiChanged = 0;
    int m_WidthEditedLast = 0;
    int m_HeightEditedLast = 0;

    // ---- hooks set by the form ---------------------------------------------
    // 適用: the form's apply step.
    std::function<void()> Apply;
    // "種類の選択および設定": the stamp dialog.
    std::function<void()> OpenStamp;
    // "フォント": chooses a face and script; false when nothing was chosen.
    // The font chooser when unset.
    std::function<bool(QString& face, int& charSet)> ChooseFace;
    // "色": chooses a colour; false on Cancel. The colour dialog when unset.
    std::function<bool(int& colour)> ChooseColour;
    // "参照": a picture file; empty on Cancel. The file dialog when unset.
    std::function<QString()> ChoosePictureFile;
    // The screen resolution the picture's pixel size is taken at.
    int ScreenDpi = 96;

    // ---- controls by id (tests and the stamp dialog) -----------------------
    QWidget* control(int id) const;
    template <class T> T* control(int id) const { return qobject_cast<T*>(control(id)); }

    // ---- handlers ----------------------------------------------------------
    void onWakiClicked();
    void onWakiEdited();
    void onWakiSelected(int index);
    void onFrameClicked();
    void onAdd();
    void onUpdate();
    void onDelete();
    void onDateClicked();
    void onDateTypeSelected();
    void onEraClicked(int era);
    void onBitmapClicked();
    void onBrowse();
    void onBitmapSizeClicked();
    void LoadPasteImage();
    void onBarcodeClicked();
    void onBarcodeTypeSelected();
    void onStampClicked();
    void onFont();
    void onColour();
    void onTimer(int id);
    void onApply();
    void accept() override;

    // The pending-edit messages of OK and 適用.
    static QString pendingOkMessage();
    static QString pendingApplyMessage();

  protected:
    void doDataExchange(platform::DataExchange& dx) override;
    void onInitDialog() override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void setEnabled(std::initializer_list<int> ids, bool on);
    void setShown(std::initializer_list<int> ids, bool on);
    void applyEraRule();
    void applyPictureRule();
    void enableWakiGroup(bool on);
    void loadPresetValues(int index);
    void emptyWaki(int direction);
    void reselect();
    void showFaceColour();
    bool refusedForPendingEdit(const QString& message);
    int widthLimit() const;
    int heightLimit() const;

    platform::TimerSet* timers_ = nullptr;
    platform::UpDown* sizeUpDown_ = nullptr;
    platform::UpDown* widthUpDown_ = nullptr;
    platform::UpDown* heightUpDown_ = nullptr;
    QComboBox* wakiList_ = nullptr;
    QComboBox* dateList_ = nullptr;
    QComboBox* barcodeList_ = nullptr;
    QLineEdit* sizeEdit_ = nullptr;
    QLineEdit* faceEdit_ = nullptr;
    QLineEdit* fileEdit_ = nullptr;
    QLineEdit* widthEdit_ = nullptr;
    QLineEdit* heightEdit_ = nullptr;
    QCheckBox* waki_ = nullptr;
    QCheckBox* frame_ = nullptr;
    QCheckBox* date_ = nullptr;
    QCheckBox* bitmap_ = nullptr;
    QCheckBox* bitmapSize_ = nullptr;
    QCheckBox* barcode_ = nullptr;
    QCheckBox* stamp_ = nullptr;
    QRadioButton* vertical_ = nullptr;
    QRadioButton* horizontal_ = nullptr;
    QRadioButton* reiwa_ = nullptr;
    QRadioButton* western_ = nullptr;
    QPushButton* stampButton_ = nullptr;
    bool loading_ = false;
};

} // namespace morvik
