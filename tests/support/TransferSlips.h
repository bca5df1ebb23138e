#pragma once

// The amount each slip of a transfer form's job prints, in its payment part
// and in its receipt, read from the recorded pages of the job 印刷 starts.

#include "platform/gdi/RecordingDc.h"
#include "tests/support/RecordedPrintJob.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <map>
#include <ostream>
#include <vector>

namespace morvik::test {

struct PrintedAmount {
    QString payment;
    QString receipt;
    bool operator==(const PrintedAmount&) const = default;
};

inline void PrintTo(const PrintedAmount& a, std::ostream* os)
{
    *os << "payment \"" << a.payment.toStdString() << "\", receipt \"" << a.receipt.toStdString() << '"';
}

// Cell by cell: on a page without start margins the payment part's amount
// cells stand in the account number's row from x 331 on, the receipt's in a
// row of their own.
inline PrintedAmount printedAmount(const std::vector<platform::TextRun>& runs)
{
    std::map<int, QString> payment;
    std::map<int, QString> receipt;
    for (const platform::TextRun& r : runs) {
        const QPoint at = r.reference.toPoint();
        if (at.y() == -65 && at.x() >= 331)
            payment[at.x()] = r.text;
        else if (at.y() == -191)
            receipt[at.x()] = r.text;
    }
    PrintedAmount a;
    for (const auto& [x, text] : payment)
        a.payment += text;
    for (const auto& [x, text] : receipt)
        a.receipt += text;
    return a;
}

// The job 印刷 starts, hook by hook as the print loop runs them, each page
// drawn onto a recording context of a 600 dpi printer without margins.
template <typename TransferForm>
std::vector<PrintedAmount> printSlips(TransferForm& view)
{
    std::vector<PrintedAmount> slips;
    recordPrintJob(view, QSize(4252, 2717),
                   [&slips](const platform::RecordingDc& dc) { slips.push_back(printedAmount(dc.texts())); });
    return slips;
}

} // namespace morvik::test
