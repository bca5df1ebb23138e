#pragma once

// "自由サイズの登録": registers, renames, resizes, reorders and deletes the
// user's own sizes of one kind — envelope sizes (`m_nSizeKind` 0, address
// form) or noshi paper sizes (1, noshi form). Every change is written to the
// settings store at once. When the dialog closes, however it closes, the
// caller reads `m_strFreeSizeOrder` and `m_nSelected` and rebuilds the free
// entries of its size list from them.
//
// List entry i is the size whose key stands at i + 1 in the order text (see
// FreeSizeOrder). Shift+Up / Shift+Down move the selected entry, whichever
// control has the focus.

#include "dialogs/TemplateDialog.h"
#include "settings/FreeSizeOrder.h"

#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace platform
{
class UpDown;
}

namespace morvik
{

class DlgFutoSizeFree : public TemplateDialog
{
    Q_OBJECT
  public:
    enum ControlId {
        IdName = 16152,
        IdHaba = 21211,
        IdSpinHaba = 55481,
        IdNagasa = 21344,
        IdSpinNagasa = 55741,
        IdAdd = 12352,
        IdDelete = 12341,
        IdUpdate = 12262,
        IdHabaRange = 56267,
        IdNagasaRange = 56268,
        IdHelp = 12241,
    };

    // Where one kind keeps its sizes and what it accepts.
    struct Kind {
        QString orderSection;                        // section of "FreeSizeOrder"
        QString (*sizeSection)(QChar key) = nullptr; // section of one size
        QString nameValue;
        QString widthValue;
        QString lengthValue;
        int minWidth = 0;
        int minLength = 0;
        int maxWidth = 999;
        int maxLength = 999;
        QString widthRangeText;
        QString lengthRangeText;
        QString rangeMessage;
        int deletedWidth = 0;  // shown after a deletion empties the list, and
        int deletedLength = 0; // the defaults read for the entry selected after one
    };
    static const Kind& kind(int sizeKind);
    static QString rangeCaption(); // "自由サイズの範囲"

    explicit DlgFutoSizeFree(QWidget* parent = nullptr);
    ~DlgFutoSizeFree() override;

    int m_nHaba = 0;
    int m_nNagasa = 0;
    QString m_strName;
    int m_nSizeKind = 0;        // set by the caller
    QString m_strProgramFolder; // set by the caller; help pages are looked up from it
    int m_bShiftDown = 0;
    QString m_strFreeSizeOrder; // read by the caller afterwards
    int m_nSelected = -1;       // read by the caller afterwards

    // The section of the size with `key` in this dialog's kind.
    QString sizeSection(QChar key) const;

    QLineEdit* nameEdit() const { return nameEdit_; }
    QListWidget* nameList() const { return nameList_; }
    QLineEdit* habaEdit() const { return habaEdit_; }
    QLineEdit* nagasaEdit() const { return nagasaEdit_; }
    platform::UpDown* habaSpin() const { return habaSpin_; }
    platform::UpDown* nagasaSpin() const { return nagasaSpin_; }
    QLabel* habaRangeLabel() const { return habaRange_; }
    QLabel* nagasaRangeLabel() const { return nagasaRange_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* updateButton() const { return update_; }
    QPushButton* deleteButton() const { return delete_; }
    QPushButton* closeButton() const { return close_; }
    QPushButton* helpButton() const { return help_; }

    void onSelchangeSizeName();
    void onAddSize();
    void onUpdateSize();
    void onDeleteSize();
    void onHelpButton();

    void accept() override;

  protected:
    void doDataExchange(platform::DataExchange& dx) override;
    void onInitDialog() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    const Kind& currentKind() const { return kind(m_nSizeKind); }
    bool inRange() const;
    void writeOrder();
    void writeSize(QChar key);
    void readSize(QChar key, int defaultWidth, int defaultLength);
    void showSizeInSpins();
    void selectRow(int row);
    // Moves the selected entry by -1 or +1; false when it cannot move.
    bool moveSelected(int delta);

    FreeSizeOrder order_;
    bool selecting_ = false; // the list's selection is being set by the dialog
    QLineEdit* nameEdit_ = nullptr;
    QListWidget* nameList_ = nullptr;
    QLineEdit* habaEdit_ = nullptr;
    QLineEdit* nagasaEdit_ = nullptr;
    platform::UpDown* habaSpin_ = nullptr;
    platform::UpDown* nagasaSpin_ = nullptr;
    QLabel* habaRange_ = nullptr;
    QLabel* nagasaRange_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* update_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* help_ = nullptr;
};

} // namespace morvik
