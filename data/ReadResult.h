#pragma once

#include "data/DataFileFormat.h"

#include <QString>

namespace morvik {

enum class ReadStatus {
    Ok,             // records read (recordCount of them)
    Empty,          // no text at all (zero bytes, or only FF FE): the side's empty-file mark
    NotFound,       // no file at the path
    OpenFailed,     // exists but cannot be opened for reading (or is not a file)
    OutOfMemory,    // too large to take into memory
    OtherEncoding,  // the file is plainly in another encoding than the setting (see found)
    InvalidText,    // bytes that are not text in the setting's encoding (see line)
};

// What a read of a data file gave, and why not when it gave nothing. On any
// status but Ok the caller's tables are untouched.
struct ReadResult {
    ReadStatus status = ReadStatus::Ok;
    int recordCount = 0;          // records read, empty lines included (each is "***")
    bool limitExceeded = false;   // more than MaxDataRecords lines: the rest was not read
    int line = 0;                 // InvalidText: 1-based line of the fault
    qsizetype byteOffset = -1;    // InvalidText: byte offset of the fault in the file
    DetectedEncoding found = DetectedEncoding::Unknown;  // OtherEncoding: what the file looks like
    QString systemError;          // OpenFailed: the system's reason, for diagnostics

    bool ok() const { return status == ReadStatus::Ok; }
};

} // namespace morvik
