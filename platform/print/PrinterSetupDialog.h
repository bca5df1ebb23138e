#pragma once

#include <QDialog>
#include <QList>
#include <QPageSize>

class QComboBox;
class QPrinter;
class QPushButton;
class QRadioButton;

namespace platform {

// The print set-up dialog "印刷設定": the printer, its paper and the
// orientation on the dialog's own face, confirmed with OK. It prints nothing;
// the printer it was given takes the choice only when the user presses OK.
class PrinterSetupDialog : public QDialog {
    Q_OBJECT
public:
    PrinterSetupDialog(QPrinter& printer, QWidget* parent = nullptr);

    QComboBox* printerList() const { return m_printers; }
    QComboBox* paperList() const { return m_papers; }
    QRadioButton* portraitButton() const { return m_portrait; }
    QRadioButton* landscapeButton() const { return m_landscape; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

    // The paper the list shows.
    QPageSize chosenPaper() const;

    void accept() override;

private:
    // Lists the papers of `printerName` (standard sizes for file output or a
    // printer that names none) and selects `keep`, or the nearest of the
    // printer's own papers; a paper the printer does not list is added as
    // the user's own size.
    void fillPapers(const QString& printerName, const QPageSize& keep);

    QPrinter& m_printer;
    QComboBox* m_printers = nullptr;
    QComboBox* m_papers = nullptr;
    QRadioButton* m_portrait = nullptr;
    QRadioButton* m_landscape = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QList<QPageSize> m_paperSizes;  // in the order of m_papers
};

} // namespace platform
