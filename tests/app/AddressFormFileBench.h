#pragma once

// What the tests of the address form on real data files share: services that
// read the files for real (documents in `documents`, a fixed day and program
// folder), and the pending read run at once instead of after its timer.

#include "app/AddressFormIds.h"
#include "app/MorvikView1.h"
#include "platform/ui/TimerSet.h"

#include <QDate>

namespace morvik::test {

inline AddressFormServices fileServices(const QString& documents)
{
    AddressFormServices s;
    s.documentsFolder = [documents] { return documents; };
    s.programFolder = [] { return QStringLiteral("/opt/morvik/"); };
    s.today = [] { return QDate(2026, 3, 15); };
    s.readAddressFile = [](CMorvikView1& f) { f.readAddressFile(); };
    s.readSenderFile = [](CMorvikView1& f) { f.readSenderFile(); };
    return s;
}

// Runs the refresh timer now when it is armed.
inline void settle(CMorvikView1& f)
{
    if (f.timers().isActive(AddressFormIds::RefreshTimer))
        f.onRefreshTimer();
}

} // namespace morvik::test
