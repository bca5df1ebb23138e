#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace morvik {

// Why a conversion between a data file and its tab-separated copy stopped,
// or Ok.
enum class TabConversionStatus {
    Ok,
    NotFound,       // no file at the path
    OpenFailed,     // the file cannot be opened or read (systemError)
    OutOfMemory,    // too large to take into memory
    Empty,          // no text at all (zero bytes, or only FF FE)
    NotUtf16,       // the bytes are not UTF-16LE text (a Shift_JIS or UTF-8 file)
    TooManyFields,  // a tab line has text past the 17th column (line)
    WriteFailed,    // the new file could not be written or put in place (systemError)
};

struct TabConversionResult {
    TabConversionStatus status = TabConversionStatus::Ok;
    int lineCount = 0;           // lines converted
    int fieldCount = 0;          // fields on every line written
    bool limitExceeded = false;  // more than 3000 lines: only the first 3000 were converted
    int line = 0;                // TooManyFields: 1-based line of the tab file
    bool originalKept = false;   // replaceDataFile: the former file now stands under ".org"
    QString systemError;         // OpenFailed, WriteFailed: the system's reason

    bool ok() const { return status == TabConversionStatus::Ok; }
};

// A Unicode data file (comma-separated, quoted fields) as a tab-separated
// copy that a spreadsheet opens as Unicode text, and such a copy back.
//
// The tab file is UTF-16LE with the mark FF FE, one record a line ended by
// LF, fields separated by TAB and never quoted: 17 columns when any record
// has text past its 10th field, else 10. The check mark of an addressee
// record (its 18th field) is not carried over. TABs inside a field become
// spaces.
//
// Lines end at CR LF, CR or LF alike and a last line without a line end is a
// record, as the data-file reader takes them, so whatever a spreadsheet saves
// comes back. At most 3000 lines are converted.
//
// Going back, a field that a spreadsheet saved in the data file's own
// quoting (enclosed in double quotes, inner ones doubled) is kept as it
// stands; any other field holding a comma or a double quote is quoted. So a
// field reads back as its text either way; the one ambiguity left is a field
// whose own text begins and ends with a double quote, which is taken for
// quoting when no spreadsheet saved the file in between.
class TabConversion {
public:
    static constexpr int MaxColumns = 17;
    static constexpr int ShortColumns = 10;
    static constexpr int MaxLines = 3000;

    // The tab file's name holds ".tab." (the folders do not count).
    static bool isTabFileName(const QString& path);
    // "<folder>/<name>.tab.csv" for "<folder>/<name>.<ext>".
    static QString tabFilePath(const QString& dataPath);
    // "<folder>/<name>.csv" for "<folder>/<name>.tab.<ext>": the data file a
    // tab file was made from. Only the last ".tab" followed by a dot is
    // taken out, so "my.table.tab.csv" gives back "my.table.csv".
    static QString dataFilePath(const QString& tabPath);
    // Where replaceDataFile keeps the file it replaces.
    static QString originalPath(const QString& dataPath) { return dataPath + QStringLiteral(".org"); }

    // The whole file's bytes to the other form's bytes (with FF FE). On any
    // status but Ok the output is empty.
    static TabConversionResult toTabFile(QByteArrayView dataBytes, QByteArray& tabBytes);
    static TabConversionResult toDataFile(QByteArrayView tabBytes, QByteArray& dataBytes);

    // One field of a tab file as the data file stores it.
    static QString dataField(const QString& tabField);

    // The whole file in memory: Ok, NotFound, OpenFailed or OutOfMemory.
    static TabConversionResult readFile(const QString& path, QByteArray& bytes);
    // Creates or replaces the tab file; an old file stays whole on failure.
    static TabConversionResult writeTabFile(const QString& path, const QByteArray& bytes);
    // Writes the new data file beside the old one, then moves the old one to
    // originalPath() (replacing an earlier one) and the new one into place.
    // On failure the data file is as it was and nothing new is left behind.
    static TabConversionResult replaceDataFile(const QString& path, const QByteArray& bytes);
};

} // namespace morvik
