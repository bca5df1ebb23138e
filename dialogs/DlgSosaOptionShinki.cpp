/*
 * Builds the one-time notice about going to 新規入力 after adding a record: an explanation, one check
 * box and OK. The box is exchanged with m_nTsuikaGoShinki. Each click flips the member and writes
 * TsuikaGoShinki to the registry at once, so OK only closes.
 */
#include "dialogs/DlgSosaOptionShinki.h"

#include "platform/registry/Registry.h"
#include "platform/ui/DataExchange.h"
#include "settings/CommonSettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace morvik
{

DlgSosaOptionShinki::DlgSosaOptionShinki(QWidget* parent) : TemplateDialog(QSize(203, 146), parent)
{
    setWindowTitle(QStringLiteral("データ追加後「新規入力」"));
    // A title bar without the close box, as in the other notices.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    place(new QLabel(QStringLiteral("データ追加後は、そのデータが盤面の入力欄に残り、\n"
                                    "確認して印刷できます。\n"
                                    "次のデータを入力するには「新規入力」を ON にすると\n"
                                    "各入力欄がクリアされます。\n\n"
                                    "次々と続けてデータを入力し追加するには、\n"
                                    "下のチェックを ON にすると作業が効率化されます。"),
                     this),
          10, 8, 186, 58);

    newEntry_ =
        place(new QCheckBox(QStringLiteral("データ追加後「新規入力」を ON にする(&A)"), this), 10,
              70, 186, 10);
    newEntry_->setObjectName(QString::number(IdNewEntry));

    place(new QLabel(QStringLiteral("このメッセージは、再び表示されることはありません。\n\n"
                                    "チェックを OFF に戻すのは、\n"
                                    "「設定」→「その他」→「操作オプション」で行います。"),
                     this),
          10, 86, 186, 36);

    ok_ = place(new QPushButton(QStringLiteral("OK"), this), 76, 126, 50, 14);
    ok_->setObjectName(QStringLiteral("1"));
    ok_->setDefault(true);

    connect(ok_, &QPushButton::clicked, this, &DlgSosaOptionShinki::accept);
    connect(newEntry_, &QCheckBox::clicked, this, &DlgSosaOptionShinki::onClickNewEntry);
}

DlgSosaOptionShinki::~DlgSosaOptionShinki() = default;

void DlgSosaOptionShinki::doDataExchange(platform::DataExchange& dx)
{
    // The caller's preset member decides the box's state when the data goes to the controls.
    dx.check(newEntry_, m_nTsuikaGoShinki);
}

void DlgSosaOptionShinki::onClickNewEntry()
{
    // Toggles the member instead of reading the box; both start equal through the exchange. For
    // example, a preset of 0 and one click write 1.
    m_nTsuikaGoShinki = m_nTsuikaGoShinki ? 0 : 1;
    common::TsuikaGoShinki.write(m_nTsuikaGoShinki, registry());
}

} // namespace morvik
