#pragma once

#include "platform/print/PrintProgress.h"

#include <QDialog>

class QLabel;

namespace platform {

// The small window shown while a job prints: the document, the printer and
// "ページ N" for the page being drawn, with キャンセル (or Esc, or closing the
// window) to stop the job after that page. Application-modal and shown
// without a nested event loop: the print loop lets events through between
// pages, and every other window of the program stays inert meanwhile.
class PrintingWindow : public QDialog, public PrintProgress {
    Q_OBJECT
public:
    PrintingWindow(const QString& document, const QString& printer, QWidget* parent);

    void showPage(int page) override;
    bool stopRequested() const override { return m_stop; }

    QString pageText() const;

    static QString pageText(int page);

protected:
    void reject() override;

private:
    QLabel* m_page = nullptr;
    bool m_stop = false;
};

} // namespace platform
