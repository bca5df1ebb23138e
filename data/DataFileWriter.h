#pragma once

#include "data/AddressRecord.h"
#include "data/DataFileFormat.h"
#include "data/SenderRecord.h"
#include "data/WriteResult.h"

#include <QString>
#include <span>

namespace morvik {

// The one writer of address and sender data files. The whole file is
// written anew from a record table: rows 0… up to the first empty registered
// name, at most MaxDataRecords, in the setting's encoding.
//
// The new file is written beside the old one and renamed into place, so a
// failure at any point leaves the old file as it was; every failure is
// reported. The ".bak" copy, when asked for, is a byte copy of the old file
// made first; a failed copy is only noted (backupFailed).
class DataFileWriter {
public:
    enum class Mode {
        // The file already holds this side's records (add, overwrite, delete,
        // the address-list rewrite, the bulk postcode lookup). Refused when
        // the file on disk has content that does not read as text in the
        // setting's encoding: its records were never loaded, and writing
        // the tables would replace them all.
        Rewrite,
        // The user picked the path in a save dialog and confirmed replacing
        // it (new file, save as): written whatever the file held.
        Replace,
    };

    static WriteResult write(std::span<const AddressRecord> rows, const QString& path,
                             DataEncoding encoding, Mode mode, bool backup);
    static WriteResult write(std::span<const SenderRecord> rows, const QString& path,
                             DataEncoding encoding, Mode mode, bool backup);

    static QString backupPath(const QString& path) { return path + QStringLiteral(".bak"); }
};

} // namespace morvik
