/*
 * A print set-up dialog that changes a QPrinter only when OK is pressed. It offers a printer list
 * (or one disabled PDF entry for file output), a paper list for the chosen printer and a portrait
 * or landscape choice. fillPapers rebuilds the paper list whenever the printer changes and carries
 * the current paper over. m_paperSizes holds the sizes in the combo box's order, so chosenPaper
 * can map the selected index back to a size. accept writes the printer, then the paper, then the
 * orientation.
 */
#include "platform/print/PrinterSetupDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace platform {

namespace {

// What file output and a printer that names no papers offer.
const QPageSize::PageSizeId kStandardPapers[] = {
    QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::A6, QPageSize::B4, QPageSize::B5,
    QPageSize::JisB4, QPageSize::JisB5, QPageSize::Postcard, QPageSize::DoublePostcard,
    QPageSize::Letter, QPageSize::Legal,
};

// The same half-point tolerance in millimetres as the printer set-up code, about 0.176 mm each
// way.
bool sameSize(const QSizeF& a, const QSizeF& b)
{
    constexpr double halfPointMm = 25.4 / 72 / 2;
    return std::abs(a.width() - b.width()) <= halfPointMm && std::abs(a.height() - b.height()) <= halfPointMm;
}

// own marks the job's measured paper, which is labelled as a user size; other papers show their
// name with their dimensions.
QString paperName(const QPageSize& size, bool own)
{
    const QSizeF mm = size.size(QPageSize::Millimeter);
    const QString dimensions = QStringLiteral("%1 × %2 mm").arg(mm.width(), 0, 'f', 1).arg(mm.height(), 0, 'f', 1);
    if (own)
        return QStringLiteral("ユーザー定義サイズ (%1)").arg(dimensions);
    return QStringLiteral("%1 (%2)").arg(size.name(), dimensions);
}

} // namespace

// The printer is held by reference and changed only in accept, so Cancel leaves it as it was.
PrinterSetupDialog::PrinterSetupDialog(QPrinter& printer, QWidget* parent) : QDialog(parent), m_printer(printer)
{
    setWindowTitle(QStringLiteral("印刷設定"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* printerGroup = new QGroupBox(QStringLiteral("プリンター"), this);
    m_printers = new QComboBox(printerGroup);
    m_printers->setObjectName(QStringLiteral("printerList"));
    auto* printerForm = new QFormLayout(printerGroup);
    auto* printerLabel = new QLabel(QStringLiteral("プリンター名(&N):"), printerGroup);
    printerLabel->setBuddy(m_printers);
    printerForm->addRow(printerLabel, m_printers);

    // Any output other than a native printer counts as file output.
    const bool fileOutput = printer.outputFormat() != QPrinter::NativeFormat;
    if (fileOutput) {
        m_printers->addItem(QStringLiteral("PDF出力"));
        m_printers->setEnabled(false);
    } else {
        const QStringList names = QPrinterInfo::availablePrinterNames();
        m_printers->addItems(names);
        const int current = names.indexOf(printer.printerName());
        // Selects the printer's current name when listed, else the first entry; an empty list
        // leaves no selection (-1).
        m_printers->setCurrentIndex(current >= 0 ? current : (names.isEmpty() ? -1 : 0));
        if (names.isEmpty()) {
            m_printers->setPlaceholderText(QStringLiteral("プリンターがありません"));
            m_printers->setEnabled(false);
        }
    }

    auto* paperGroup = new QGroupBox(QStringLiteral("用紙"), this);
    m_papers = new QComboBox(paperGroup);
    m_papers->setObjectName(QStringLiteral("paperList"));
    m_papers->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* paperForm = new QFormLayout(paperGroup);
    auto* paperLabel = new QLabel(QStringLiteral("サイズ(&Z):"), paperGroup);
    paperLabel->setBuddy(m_papers);
    paperForm->addRow(paperLabel, m_papers);

    auto* orientationGroup = new QGroupBox(QStringLiteral("印刷の向き"), this);
    m_portrait = new QRadioButton(QStringLiteral("縦(&O)"), orientationGroup);
    m_landscape = new QRadioButton(QStringLiteral("横(&A)"), orientationGroup);
    auto* orientationColumn = new QVBoxLayout(orientationGroup);
    orientationColumn->addWidget(m_portrait);
    orientationColumn->addWidget(m_landscape);
    // The orientation starts from the printer's layout, so the dialog opens on what the printer
    // holds.
    const bool landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    (landscape ? m_landscape : m_portrait)->setChecked(true);

    auto* buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    m_cancel = buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    m_ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &PrinterSetupDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PrinterSetupDialog::reject);

    auto* lower = new QHBoxLayout;
    lower->addWidget(paperGroup, 1);
    lower->addWidget(orientationGroup);
    auto* column = new QVBoxLayout(this);
    column->addWidget(printerGroup);
    column->addLayout(lower);
    column->addWidget(buttons);
    // With a fixed size, the dialog follows the width of the paper names and cannot be resized.
    column->setSizeConstraint(QLayout::SetFixedSize);

    // An empty name makes fillPapers offer the standard papers; the printer's current paper is
    // selected, or added when not listed.
    fillPapers(fileOutput ? QString() : m_printers->currentText(), printer.pageLayout().pageSize());
    // chosenPaper() is evaluated before fillPapers clears the sizes, so the paper selected under
    // the old printer carries over to the new list.
    connect(m_printers, &QComboBox::currentTextChanged, this,
            [this](const QString& name) { fillPapers(name, chosenPaper()); });
}

void PrinterSetupDialog::fillPapers(const QString& printerName, const QPageSize& keep)
{
    m_paperSizes.clear();
    // An empty name or an unknown printer leaves info null, and the standard list is used.
    const QPrinterInfo info = printerName.isEmpty() ? QPrinterInfo() : QPrinterInfo::printerInfo(printerName);
    if (!info.isNull())
        m_paperSizes = info.supportedPageSizes();
    // A printer that names no papers also falls back to the standard list.
    if (m_paperSizes.isEmpty()) {
        for (const QPageSize::PageSizeId id : kStandardPapers)
            m_paperSizes << QPageSize(id);
    }

    const QSizeF wanted = keep.size(QPageSize::Millimeter);
    int selected = -1;
    // Selects the first listed size within half a point of keep; an invalid keep skips the search.
    for (int i = 0; i < m_paperSizes.size() && keep.isValid(); ++i) {
        if (sameSize(m_paperSizes[i].size(QPageSize::Millimeter), wanted)) {
            selected = i;
            break;
        }
    }
    bool ownSize = false;
    // Prepending shifts every listed paper down by one, which keeps indices in step with
    // m_paperSizes.
    if (selected < 0 && keep.isValid()) {
        // The job's own paper (an envelope the user measured) stays on offer.
        m_paperSizes.prepend(keep);
        selected = 0;
        ownSize = true;
    }
    // Reached only when keep is invalid, since a valid keep was either found or prepended; the
    // printer's default paper is then selected.
    if (selected < 0 && !info.isNull()) {
        const QSizeF fallback = info.defaultPageSize().size(QPageSize::Millimeter);
        for (int i = 0; i < m_paperSizes.size() && selected < 0; ++i) {
            if (sameSize(m_paperSizes[i].size(QPageSize::Millimeter), fallback))
                selected = i;
        }
    }

    // Blocks the paper list's signals while it is cleared and refilled; they are released when
    // fillPapers returns.
    const QSignalBlocker block(m_papers);
    m_papers->clear();
    for (int i = 0; i < m_paperSizes.size(); ++i)
        m_papers->addItem(paperName(m_paperSizes[i], ownSize && i == 0));
    // Falls back to the first paper when nothing matched.
    m_papers->setCurrentIndex(selected >= 0 ? selected : 0);
}

QPageSize PrinterSetupDialog::chosenPaper() const
{
    const int i = m_papers->currentIndex();
    // An index outside the list, such as no selection, yields an invalid QPageSize, which accept
    // skips.
    return i >= 0 && i < m_paperSizes.size() ? m_paperSizes[i] : QPageSize();
}

void PrinterSetupDialog::accept()
{
    // The printer is switched first, and only for native output with a selection that differs, so
    // the paper and orientation go to the printer chosen.
    if (m_printer.outputFormat() == QPrinter::NativeFormat && m_printers->currentIndex() >= 0
        && m_printers->currentText() != m_printer.printerName())
        m_printer.setPrinterName(m_printers->currentText());
    const QPageSize paper = chosenPaper();
    // An invalid paper leaves the printer's size unchanged.
    if (paper.isValid())
        m_printer.setPageSize(paper);
    m_printer.setPageOrientation(m_landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Closes the dialog as accepted only after the printer has been updated.
    QDialog::accept();
}

} // namespace platform
