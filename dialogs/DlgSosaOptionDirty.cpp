/*
 * Builds the unsaved-edit warning: a question icon, a fixed notice, the caller's question, a
 * do-not-show box and はい/いいえ buttons. onInitDialog clears the box and shows m_strQuestion on each
 * run. onClickNoShow reads the box and writes DirtyWarning at once, whichever button later closes
 * the dialog.
 */
#include "dialogs/DlgSosaOptionDirty.h"

#include "platform/registry/Registry.h"
#include "platform/ui/DataExchange.h"
#include "settings/CommonSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace morvik
{

DlgSosaOptionDirty::DlgSosaOptionDirty(QWidget* parent) : TemplateDialog(QSize(223, 139), parent)
{
    setWindowTitle(QStringLiteral("編集未保存警告"));
    // No system menu: a title bar without the close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* icon = place(new QLabel(this), 10, 10, 21, 20);
    icon->setObjectName(QString::number(IdIcon));
    // The standard question icon of the current style, rendered at 32×32 pixels.
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));

    place(new QLabel(QStringLiteral("データが編集されましたが、まだ保存されていません。\n"
                                    "（データは１件ごとに保存してください。）"),
                     this),
          38, 10, 180, 20);

    question_ = place(new QLabel(this), 38, 34, 180, 50);
    question_->setObjectName(QString::number(IdQuestion));
    question_->setWordWrap(true);
    // Plain text, so any markup in the caller's question is shown literally rather than
    // interpreted.
    question_->setTextFormat(Qt::PlainText);
    question_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    noShow_ = place(new QCheckBox(QStringLiteral("今後このメッセージを表示しない(&A)"), this), 38,
                    88, 180, 10);
    noShow_->setObjectName(QString::number(IdNoShow));
    place(new QLabel(QStringLiteral("表示する設定に戻すのは、\n"
                                    "「設定」→「その他」→「操作オプション」で行います。"),
                     this),
          38, 100, 180, 18);

    yes_ = place(new QPushButton(QStringLiteral("はい(&Y)"), this), 55, 120, 50, 14);
    yes_->setObjectName(QStringLiteral("1"));
    // Enter chooses はい when no other button has focus.
    yes_->setDefault(true);
    no_ = place(new QPushButton(QStringLiteral("いいえ(&N)"), this), 118, 120, 50, 14);
    no_->setObjectName(QStringLiteral("2"));

    connect(yes_, &QPushButton::clicked, this, &DlgSosaOptionDirty::accept);
    connect(no_, &QPushButton::clicked, this, &DlgSosaOptionDirty::reject);
    connect(noShow_, &QCheckBox::clicked, this, &DlgSosaOptionDirty::onClickNoShow);
}

DlgSosaOptionDirty::~DlgSosaOptionDirty() = default;

void DlgSosaOptionDirty::doDataExchange(platform::DataExchange& dx)
{
    dx.check(noShow_, m_nNoShow);
}

void DlgSosaOptionDirty::onInitDialog()
{
    // Each run starts with the box clear, even on a reused dialog that was ticked before.
    m_nNoShow = 0;
    updateData(false);
    question_->setText(m_strQuestion);
    // Focus on はい, so Enter or Space answers yes.
    yes_->setFocus();
}

void DlgSosaOptionDirty::onClickNoShow()
{
    // Pulls the box into m_nNoShow first; then a ticked box (1) writes 0, which turns the warning
    // off, and a clear box writes 1.
    updateData(true);
    common::DirtyWarning.write(m_nNoShow ? 0 : 1, registry());
}

} // namespace morvik
