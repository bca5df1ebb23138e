#pragma once

#include <QString>

namespace morvik {

// Which side's file: the addressee file (18 fields a line) or the sender file
// (10 fields a line).
enum class DataSide { Address, Sender };

// The Common value "Unicode": 0 Shift_JIS (CP932, CR LF, no mark),
// 1 UTF-16LE (mark FF FE, LF). Chosen by the setting at every read and write.
enum class DataEncoding { ShiftJis = 0, Utf16 = 1 };

// What a file that does not match the setting looks like, so the user can be
// told which setting reads it.
enum class DetectedEncoding { Unknown, ShiftJis, Utf16Le, Utf16Be, Utf8 };

// At most this many records in a data file and in each record table.
inline constexpr int MaxDataRecords = 3000;

// The path text that stands in a file-path field when no data file is in use.
inline const QString NoFileText = QStringLiteral("ファイルを使用しない");

// A side's data file is in use when its path is neither empty nor NoFileText.
inline bool isDataFileInUse(const QString& path)
{
    return !path.isEmpty() && path != NoFileText;
}

} // namespace morvik
