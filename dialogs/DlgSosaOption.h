#pragma once

// "操作オプション": the operation options of the address form, nine integers
// of section "Common". The dialog reads them from the store at every opening
// (not from the form's copies) and writes all nine on OK; Cancel writes
// nothing. After OK the form copies the members into its own options.

#include "dialogs/TemplateDialog.h"
#include "settings/IntSetting.h"

#include <QList>
#include <QStringList>

#include <QString>
#include <array>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace morvik
{

class DlgSosaOption : public TemplateDialog
{
    Q_OBJECT
  public:
    enum ControlId {
        IdTsuikaGoShinki = 14363,
        IdDirtyWarning = 14162,
        IdTsuikaMessage = 14364,
        IdUwagakiMessage = 14384,
        IdSakujoMessage = 14331,
        IdFileBackup = 14181,
        IdTorokumeiTensha = 14362,
        IdGroupAddressee = 23111,
        IdGroupSender = 23151,
        IdRadioAddressee = 53441,
        IdRadioSender = 53442,
        IdHelp = 12241,
    };

    // The nine values of "Common", in the order OK writes them.
    static const QList<const IntSetting*>& values();

    // The registered-name field choices, in radio-button order.
    static const QStringList& fieldCaptions();

    explicit DlgSosaOption(QWidget* parent = nullptr);
    ~DlgSosaOption() override;

    QString m_strProgramFolder; // set by the caller; help pages are looked up from it
    int m_nTsuikaGoShinki = 0;
    int m_nDirtyWarning = 0;
    int m_nTsuikaMessage = 0;
    int m_nUwagakiMessage = 0;
    int m_nSakujoMessage = 0;
    int m_nTorokumeiTensha = 0;
    int m_nFileBackup = 0;
    int m_nATorokumeiTensha = 0; // 0 postcode … 6 name
    int m_nSTorokumeiTensha = 0;

    QCheckBox* checkBox(int id) const;
    // Radio button `index` (0–6) of the addressee (true) or sender group.
    QRadioButton* radio(bool addressee, int index) const;
    QGroupBox* groupBox(bool addressee) const { return addressee ? groupA_ : groupS_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* helpButton() const { return help_; }

    // Click of "登録名の欄に、…自動転写する(&C)".
    void onClickTorokumeiTensha();
    void onHelp();

    void accept() override;

  protected:
    void doDataExchange(platform::DataExchange& dx) override;
    void onInitDialog() override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    struct Box {
        int id;
        int* member;
        QCheckBox* box;
    };
    std::array<int*, 9> orderedMembers();
    void enableChoices(bool on);
    QList<QAbstractButton*> group(bool addressee) const;
    QList<Box> boxes_;
    QGroupBox* groupA_ = nullptr;
    QGroupBox* groupS_ = nullptr;
    QList<QRadioButton*> radiosA_;
    QList<QRadioButton*> radiosS_;
    QButtonGroup* buttonsA_ = nullptr;
    QButtonGroup* buttonsS_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* help_ = nullptr;
};

} // namespace morvik
