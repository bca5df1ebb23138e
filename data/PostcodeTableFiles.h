#pragma once

// Replacing the two postcode table files in their folder as one step: each
// new table is written whole beside its old one under a temporary name and
// then renamed over it, so a reader never sees half a table, and a failure
// leaves both old tables as they were (bytes and times).

#include <QByteArray>
#include <QString>

namespace morvik::postcode_table {

enum class ReplaceResult {
    Ok,
    AddressTableFailed,   // MVUNIJUSHO.CSV could not be written; nothing changed
    BusinessTableFailed,  // MVUNIJIGYO.CSV could not be written; nothing changed
};

ReplaceResult replaceTables(const QString& folder, const QByteArray& addressTable,
                            const QByteArray& businessTable);

} // namespace morvik::postcode_table
