/*
 * Builds the page-options dialog of the address list printout on a fixed-size template.
 * doDataExchange binds the two radio buttons and two check boxes to the three int members, and OK
 * writes those members to the Common settings before the dialog closes. Each control's object name
 * is its numeric id, and the OK and Cancel buttons take the names 1 and 2.
 */
#include "addresslist/DlgListPrintPage.h"

#include "platform/registry/Registry.h"
#include "platform/ui/DataExchange.h"
#include "settings/CommonSettings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace morvik {

CDlgListPrintPage::CDlgListPrintPage(QWidget* parent) : TemplateDialog(QSize(186, 112), parent)
{
    setWindowTitle(QStringLiteral("宛先一覧表印刷ページ設定"));

    place(new QLabel(QStringLiteral("用紙サイズ：Ａ４"), this), 12, 10, 100, 10);
    place(new QGroupBox(QStringLiteral("用紙の向き"), this), 12, 24, 100, 30);
    portrait_ = place(new QRadioButton(QStringLiteral("縦(&T)"), this), 22, 36, 36, 10);
    portrait_->setObjectName(QString::number(IdPortrait));
    landscape_ = place(new QRadioButton(QStringLiteral("横(&Y)"), this), 64, 36, 36, 10);
    landscape_->setObjectName(QString::number(IdLandscape));
    // The group box is only a sibling frame, not the radios' parent, so the QButtonGroup is what
    // binds the two radios into one exclusive pair.
    auto* group = new QButtonGroup(this);
    group->addButton(portrait_);
    group->addButton(landscape_);

    remark1_ = place(new QCheckBox(QStringLiteral("｛備考１｝も印刷する(&A)"), this), 12, 62, 120, 10);
    remark1_->setObjectName(QString::number(IdRemark1));
    remark2_ = place(new QCheckBox(QStringLiteral("｛備考２｝も印刷する(&B)"), this), 12, 76, 120, 10);
    remark2_->setObjectName(QString::number(IdRemark2));

    ok_ = place(new QPushButton(QStringLiteral("OK"), this), 128, 10, 50, 14);
    ok_->setObjectName(QStringLiteral("1"));
    ok_->setDefault(true);
    auto* cancel = place(new QPushButton(QStringLiteral("キャンセル"), this), 128, 28, 50, 14);
    cancel->setObjectName(QStringLiteral("2"));

    connect(ok_, &QPushButton::clicked, this, &CDlgListPrintPage::accept);
    connect(cancel, &QPushButton::clicked, this, &CDlgListPrintPage::reject);
}

CDlgListPrintPage::~CDlgListPrintPage() = default;

void CDlgListPrintPage::doDataExchange(platform::DataExchange& dx)
{
    // The radios are passed in the order portrait, landscape, which matches m_Orientation's 0 and
    // 1.
    dx.radio({portrait_, landscape_}, m_Orientation);
    dx.check(remark1_, m_Remark1);
    dx.check(remark2_, m_Remark2);
}

void CDlgListPrintPage::accept()
{
    // If the values cannot be taken from the controls, the dialog stays open and nothing is
    // written.
    if (!updateData(true))
        return;
    // The three values are stored before TemplateDialog::accept() closes the dialog.
    platform::Registry& store = registry();
    common::AListPrintPageYoshiMuki.write(m_Orientation, store);
    common::AListPrintPageBikou1.write(m_Remark1, store);
    common::AListPrintPageBikou2.write(m_Remark2, store);
    TemplateDialog::accept();
}

} // namespace morvik
