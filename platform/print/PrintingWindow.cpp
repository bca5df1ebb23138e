#include "platform/print/PrintingWindow.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform {

PrintingWindow::PrintingWindow(const QString& document, const QString& printer, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("PrintingWindow"));
    setWindowTitle(QStringLiteral("印刷中"));
    setWindowModality(Qt::ApplicationModal);

    auto* layout = new QVBoxLayout(this);
    auto* documentLabel = new QLabel(document, this);
    documentLabel->setObjectName(QStringLiteral("document"));
    documentLabel->setTextFormat(Qt::PlainText);
    auto* printerLabel = new QLabel(printer, this);
    printerLabel->setObjectName(QStringLiteral("printer"));
    printerLabel->setTextFormat(Qt::PlainText);
    m_page = new QLabel(this);
    m_page->setObjectName(QStringLiteral("page"));
    m_page->setTextFormat(Qt::PlainText);
    // Wide enough for "ページ 99999" so the window keeps its size while counting.
    m_page->setMinimumWidth(m_page->fontMetrics().horizontalAdvance(pageText(99999)));
    for (QLabel* label : {documentLabel, printerLabel, m_page})
        label->setAlignment(Qt::AlignHCenter);
    layout->addWidget(documentLabel);
    layout->addWidget(printerLabel);
    layout->addWidget(m_page);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* cancel = buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    cancel->setDefault(true);
    buttons->setCenterButtons(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &PrintingWindow::reject);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString PrintingWindow::pageText(int page)
{
    return QStringLiteral("ページ %1").arg(page);
}

QString PrintingWindow::pageText() const
{
    return m_page->text();
}

void PrintingWindow::showPage(int page)
{
    // Only marks the label for repainting; the paint happens when the loop
    // lets events through.
    m_page->setText(pageText(page));
}

void PrintingWindow::reject()
{
    // The window stays until the job ends; the loop stops after the page
    // being drawn and then closes it.
    m_stop = true;
}

} // namespace platform
