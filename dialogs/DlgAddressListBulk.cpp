// The address list's bulk postcode lookup (8291). Not built yet: the button
// stays disabled while bulkLookupAvailable() is false. The run belongs here,
// on the list's helpers: setBulkRunning() around it, StopRequested from the
// stop button, progressBar(), setRecordField() and markPostcodeNotFound().

#include "dialogs/DlgAddressList.h"

namespace morvik {

bool CDlgListView::bulkLookupAvailable()
{
    return false;
}

void CDlgListView::OnBulkPostcodeLookup()
{
}

} // namespace morvik
