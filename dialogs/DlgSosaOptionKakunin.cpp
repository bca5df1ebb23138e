/*
 * Builds the saved-record notice: an info icon, a do-not-show box, a hint and OK. paintEvent draws
 * m_strMessage on a white patch whose place is a fixed fraction of the widget size. A click on the
 * box writes, at once, the Common value that valueNameFor picks for the message.
 */
#include "dialogs/DlgSosaOptionKakunin.h"

#include "platform/gdi/FaceSubstitutes.h"
#include "platform/registry/Registry.h"
#include "platform/ui/DataExchange.h"
#include "settings/CommonSettings.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

namespace morvik
{

DlgSosaOptionKakunin::DlgSosaOptionKakunin(QWidget* parent)
    : TemplateDialog(QSize(179, 110), parent)
{
    setWindowTitle(QStringLiteral("保存確認"));
    // A title bar without the close box, as in the unsaved-edit warning.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* icon = place(new QLabel(this), 20, 12, 21, 20);
    icon->setObjectName(QString::number(IdIcon));
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));

    noShow_ = place(new QCheckBox(QStringLiteral("今後このメッセージを表示しない(&A)"), this), 20,
                    44, 150, 10);
    noShow_->setObjectName(QString::number(IdNoShow));
    place(new QLabel(QStringLiteral("表示する設定に戻すのは、\n"
                                    "「設定」→「その他」→「操作オプション」で行います。"),
                     this),
          12, 58, 163, 18);

    ok_ = place(new QPushButton(QStringLiteral("OK"), this), 64, 88, 50, 14);
    ok_->setObjectName(QStringLiteral("1"));
    ok_->setDefault(true);

    connect(ok_, &QPushButton::clicked, this, &DlgSosaOptionKakunin::accept);
    connect(noShow_, &QCheckBox::clicked, this, &DlgSosaOptionKakunin::onClickNoShow);
}

DlgSosaOptionKakunin::~DlgSosaOptionKakunin() = default;

// Exact text comparison; any other string, including an empty one or one with extra spaces, falls
// through to DirtyWarning.
QString DlgSosaOptionKakunin::valueNameFor(const QString& message)
{
    if (message == QStringLiteral("追加しました。"))
        return common::TsuikaMessage.key();
    if (message == QStringLiteral("上書きしました。"))
        return common::UwagakiMessage.key();
    if (message == QStringLiteral("削除しました。"))
        return common::SakujoMessage.key();
    return common::DirtyWarning.key();
}

// Example for 300×200: top-left (105, 12), right/bottom limits (240, 60); minus one gives (239,
// 59), so the inclusive QRect is 135×48.
QRect DlgSosaOptionKakunin::messagePatch(const QSize& client)
{
    const int w = client.width();
    const int h = client.height();
    // Products truncated to whole pixels; the right and bottom edges are
    // outside the patch, as for any filled rectangle.
    const QPoint topLeft(static_cast<int>(0.35 * w), static_cast<int>(0.06 * h));
    const QPoint bottomRight(static_cast<int>(0.8 * w), static_cast<int>(0.3 * h));
    return QRect(topLeft, bottomRight - QPoint(1, 1));
}

QPoint DlgSosaOptionKakunin::messageOrigin(const QSize& client)
{
    // Example for 300×200: (120, 28), inside the patch that starts at (105, 12).
    return QPoint(static_cast<int>(0.4 * client.width()), static_cast<int>(0.14 * client.height()));
}

void DlgSosaOptionKakunin::doDataExchange(platform::DataExchange& dx)
{
    dx.check(noShow_, m_nNoShow);
}

void DlgSosaOptionKakunin::onInitDialog()
{
    // Each run starts with the box clear.
    m_nNoShow = 0;
    updateData(false);
    ok_->setFocus();
}

void DlgSosaOptionKakunin::paintEvent(QPaintEvent* event)
{
    // The base paints first, so the patch and text are drawn over it.
    TemplateDialog::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(messagePatch(size()), Qt::white);
    QFont font = platform::windowFont(QStringLiteral("ＭＳ Ｐゴシック"));
    // A pixel size overrides whatever size the font came with, so the text height does not depend
    // on screen DPI.
    font.setPixelSize(16);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.setBackgroundMode(Qt::TransparentMode);
    // The origin is the text's top-left corner.
    const QPoint origin = messageOrigin(size());
    // drawText with a point uses the baseline; adding the ascent puts the text top at the origin.
    // For example, an ascent of 14 at origin y 28 gives a baseline of 42.
    painter.drawText(origin + QPoint(0, QFontMetrics(font).ascent()), m_strMessage);
}

void DlgSosaOptionKakunin::onClickNoShow()
{
    updateData(true);
    // Writes through the raw registry with the section and the key picked from the message; ticked
    // (1) stores 0, clear stores 1.
    registry().writeInt(QString::fromLatin1(common::kSection), valueNameFor(m_strMessage),
                        m_nNoShow ? 0 : 1);
}

} // namespace morvik
