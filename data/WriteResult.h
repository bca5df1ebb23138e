#pragma once

#include "data/ReadResult.h"

#include <QString>

namespace morvik {

enum class WriteStatus {
    Ok,
    OpenFailed,        // the file (its temporary twin) cannot be created: nothing written
    WriteFailed,       // writing or putting the new file in place failed: the old file stands
    Unencodable,       // a field holds a character Shift_JIS cannot hold (row, field, character)
    ForbiddenCharacter,// a field holds CR, LF or NUL, which no line of the format can carry
    ExistingFileUnreadable, // the file on disk has content this program cannot read
                            // (existingStatus): writing would destroy it
};

// What a write of a data file did. Whenever status is not Ok the file on
// disk is exactly what it was before the call.
struct WriteResult {
    WriteStatus status = WriteStatus::Ok;
    int recordsWritten = 0;
    int row = -1;            // Unencodable/ForbiddenCharacter: 0-based row of the record
    int field = -1;          // and its field
    char32_t character = 0;  // and the character
    ReadStatus existingStatus = ReadStatus::Ok;  // ExistingFileUnreadable: why
    bool backupFailed = false;  // the ".bak" copy could not be made (does not stop the write)
    QString systemError;

    bool ok() const { return status == WriteStatus::Ok; }
};

} // namespace morvik
