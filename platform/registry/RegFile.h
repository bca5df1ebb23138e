#pragma once

// Registry files (.reg) as Windows' registry editor writes and reads them.
//
// Writing produces the editor's REGEDIT5 export: UTF-16LE with a byte-order
// mark, CR LF line ends, the header "Windows Registry Editor Version 5.00",
// a [key] line for every key (empty ones included) followed by its values
// and a blank line; "name"="text" with \\ and \" escapes, dword:xxxxxxxx in
// two's complement and hex(n): bytes for every other type. A text holding
// CR, LF or NUL is written as hex(1): so that it survives a round trip (the
// quoted form cannot hold a line break).
//
// Reading accepts REGEDIT5 (UTF-16LE; UTF-8 with a BOM too) and REGEDIT4
// (ANSI, code page 932) files: comments, "@" default values, hex data
// continued over several lines with a trailing backslash, deleted keys
// "[-key]" and deleted values "name"=-. A quoted text left open at a line's
// end goes on over the next line (the editor exports texts with line breaks
// that way). Every failure names its line.
//
// A hostile or damaged file is refused, never half read: a key path deeper
// than MaxKeyDepth names (the limit of Windows' registry) is a bad key line,
// and a hex(1) text whose bytes are no text (not CP932 in REGEDIT4, an odd
// byte count in REGEDIT5) a bad encoding on the value's line. Reading and
// writing take time linear in the size of what they read and write; the
// writer walks the tree without recursion.
//
// The settings store saves its own file in a leaner form of the same
// format: a key with no values but with keys below it gets no [key] line of
// its own, since reading its children's lines makes it again. A key 512
// levels deep then costs one line of its path, not 512 lines repeating it,
// and what is written stays about the size of what was read. The export
// keeps the editor's form, every key listed.

#include "platform/registry/RegistryTree.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace platform {

struct RegFileError {
    enum class Code {
        Unreadable,        // the file could not be opened or read
        NotRegFile,        // no registry editor header
        BadEncoding,       // bytes that are not text in the file's encoding, or in a hex(1) text
        BadKeyLine,        // a [key] line that is not closed, or names too deep a key
        ValueOutsideKey,   // a value before the first [key]
        BadValueName,      // a value line that does not start with "name" or @
        BadValueData,      // data of no known form after '='
        UnterminatedText,  // a quoted text that never closes
        BadDword,          // dword: without 1 to 8 hex digits
        BadHex,            // hex data that is not a list of bytes
        ForeignKey,        // a key outside the program's own key
        UnsupportedType,   // a value type other than text or number
        WriteFailed,       // the file could not be written
    };
    Code code = Code::NotRegFile;
    int line = 0;       // 1-based; 0 when the failure belongs to no line
    QString detail;     // the key or value concerned, or the system's reason

    // One whole Japanese sentence for the user.
    QString message() const;
};

struct RegFileEntry {
    enum class Kind { Key, DeleteKey, Value, DeleteValue };
    Kind kind = Kind::Key;
    int line = 0;
    QString keyPath;  // full path as written, e.g. "HKEY_CURRENT_USER\Software\..."
    RegValue value;   // Value: the value; DeleteValue: its name
};

struct RegFileParse {
    int version = 5;  // 5 for REGEDIT5, 4 for REGEDIT4
    std::vector<RegFileEntry> entries;
    std::optional<RegFileError> error;
    bool ok() const { return !error.has_value(); }
};

class RegFile {
public:
    // Key names in a path, the hive ("HKEY_CURRENT_USER") counted.
    static constexpr int MaxKeyDepth = 512;

    // Which keys get a [key] line.
    enum class KeyLines {
        Every,             // the editor's export: every key, empty ones included
        SkipImpliedEmpty,  // no line for a key without values that has children
    };

    // The export of `key` at `keyPath`; `parentPaths` are written first as
    // empty keys (the editor lists the key it was asked for even when the
    // values live further down).
    static QByteArray write(const RegistryKey& key, const QString& keyPath,
                            const QStringList& parentPaths = {},
                            KeyLines keyLines = KeyLines::Every);
    static RegFileParse parse(const QByteArray& bytes);
    static RegFileParse parseFile(const QString& path);

    // Writes `bytes` atomically: a temporary file beside `path`, fsync, rename.
    static bool writeFileAtomically(const QString& path, const QByteArray& bytes,
                                    QString* error = nullptr);
};

} // namespace platform
