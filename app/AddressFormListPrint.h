#pragma once

#include "addresslist/AddressListPage.h"
#include "app/MainWindowLock.h"
#include "data/AddressRecord.h"

#include <QString>

#include <memory>
#include <vector>

namespace morvik {

// What the address list printout of the form holds between its command and
// the print hooks: the rows and pages built by the command from the records
// as they stood then, the page options and title they were built with, the
// page being printed, and while the list's preview is open the lock that
// keeps the main window there.
struct AddressFormListPrint {
    AddressListRows Rows;
    std::vector<AddressRecord> Records;
    AddressListOptions Options;
    QString Title;
    int ListCurrentPage = 0;
    std::unique_ptr<MainWindowLock> PreviewLock;

    int ListPageCount() const { return Rows.ListPageCount; }
};

} // namespace morvik
