#pragma once

// "宛先一覧表印刷ページ設定": the page options of the address list printout —
// portrait or landscape A4, and whether remark 1 and remark 2 print. OK
// writes the three values to Common ("A ListPrintPageYoshiMuki",
// "A ListPrintPageBikou1", "A ListPrintPageBikou2") before it closes; the
// caller copies them back from the members.

#include "dialogs/TemplateDialog.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace morvik {

class CDlgListPrintPage : public TemplateDialog {
    Q_OBJECT
public:
    enum ControlId { IdPortrait = 52822, IdLandscape = 53381, IdRemark1 = 14132, IdRemark2 = 14133 };

    explicit CDlgListPrintPage(QWidget* parent = nullptr);
    ~CDlgListPrintPage() override;

    int m_Orientation = 0;  // 0 portrait (縦), 1 landscape (横)
    int m_Remark1 = 0;
    int m_Remark2 = 0;

    QRadioButton* portraitButton() const { return portrait_; }
    QRadioButton* landscapeButton() const { return landscape_; }
    QCheckBox* remark1Box() const { return remark1_; }
    QCheckBox* remark2Box() const { return remark2_; }
    QPushButton* okButton() const { return ok_; }

    void accept() override;

protected:
    void doDataExchange(platform::DataExchange& dx) override;

private:
    QRadioButton* portrait_ = nullptr;
    QRadioButton* landscape_ = nullptr;
    QCheckBox* remark1_ = nullptr;
    QCheckBox* remark2_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace morvik
