#pragma once

#include "data/AddressRecord.h"
#include "data/DataFileFormat.h"
#include "data/ReadResult.h"
#include "data/SenderRecord.h"
#include "data/WriteResult.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <span>
#include <vector>

namespace morvik {

// The address and sender data files as bytes, without touching the disk.
//
// A file is comma-separated lines without a header: Shift_JIS (CP932) with
// CR LF, or UTF-16LE with the mark FF FE and LF. A field holding a comma or
// a double quote is written in double quotes with its quotes doubled; a line
// loses its trailing commas. Reading walks each line with a quote counter: a
// comma ends a field only when the quotes seen since the last separator are
// even. An addressee line's 18th field takes the rest of the line, commas
// included; a sender line drops what follows its 10th separating comma.
//
// Reading accepts CR LF, CR and LF alike as one line end and keeps a final
// line that has none, so a file edited elsewhere loses no record. A file in
// the other encoding, or with bytes that are not text, is reported instead of
// being read as garbage that the next write would make permanent.
class DataFileCodec {
public:
    // Bytes to text in the setting's encoding. Ok with empty text means the
    // file holds nothing (status Empty is set by the parse functions).
    static ReadResult decode(QByteArrayView bytes, DataEncoding encoding, QString& text);

    // Lines of text, at most limit; limitExceeded is set when two or more
    // characters follow the limit-th line's end, or one that is not a line
    // end (a lone line end there makes no further record).
    static QList<QStringView> splitLines(QStringView text, int limit, bool* limitExceeded);

    // One line into fields.size() fields (missing ones empty, field 0 "***"
    // when empty); lastTakesRest: the last field takes the rest of the line.
    static void splitFields(QStringView line, std::span<QString> fields, bool lastTakesRest);

    static QString unquote(QStringView field);
    static QString quote(const QString& field);

    // One record's line without its line end, trailing commas removed.
    static QString formatLine(std::span<const QString> fields);

    static ReadResult parse(QByteArrayView bytes, DataEncoding encoding,
                            std::vector<AddressRecord>& records);
    static ReadResult parse(QByteArrayView bytes, DataEncoding encoding,
                            std::vector<SenderRecord>& records);

    // The whole file for rows 0… up to the first row with an empty registered
    // name, at most MaxDataRecords. Refuses (and leaves bytes empty) when a
    // field cannot be stored: CR, LF or NUL, or a character Shift_JIS cannot hold.
    static WriteResult serialize(std::span<const AddressRecord> rows, DataEncoding encoding,
                                 QByteArray& bytes);
    static WriteResult serialize(std::span<const SenderRecord> rows, DataEncoding encoding,
                                 QByteArray& bytes);
};

} // namespace morvik
