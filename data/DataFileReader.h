#pragma once

#include "data/AddressRecordTable.h"
#include "data/DataFileFormat.h"
#include "data/ReadResult.h"
#include "data/SenderRecordTable.h"

#include <QByteArray>
#include <QString>

namespace morvik {

// Reads a data file into the two record tables of its side. The form's own
// steps around a read (emptying and refilling its fields, the page spin, the
// wait cursor, the messages) belong to the form; this is the file part.
//
// On Ok every row of both tables is emptied, the records go into rows 0…
// of both, and for the addressee side the pages read map to themselves
// (page p → row p). On any other status nothing is touched, so a file that
// cannot be read never costs the user the records on screen.
class DataFileReader {
public:
    static ReadResult readAddressFile(const QString& path, DataEncoding encoding,
                                      AddressRecordTable& pageTable, AddressRecordTable& fileTable,
                                      PageToRowMap& pageToRow);
    static ReadResult readSenderFile(const QString& path, DataEncoding encoding,
                                     SenderRecordTable& pageTable, SenderRecordTable& fileTable);

    // The whole file in memory: Ok, NotFound, OpenFailed or OutOfMemory.
    static ReadResult readBytes(const QString& path, QByteArray& bytes);

    // Larger files are refused rather than risking the program's memory;
    // 3000 records of full form fields stay far below it.
    static constexpr qint64 MaxFileBytes = qint64(256) * 1024 * 1024;
};

} // namespace morvik
