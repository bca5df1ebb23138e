#pragma once

// One data file through the reader the address form uses, in both
// encodings: a refused read leaves the tables as they were; what is read is
// written by the form's writer and read again as the same records.

#include "data/AddressRecordTable.h"
#include "data/DataFileReader.h"
#include "data/DataFileWriter.h"
#include "data/SenderRecordTable.h"

#include "tests/fuzz/FuzzSupport.h"

#include <algorithm>

namespace morvik::fuzz {

template <class Record>
ReadResult readInto(const QString& path, DataEncoding encoding, RecordTable<Record>& pages,
                    RecordTable<Record>& file, PageToRowMap& map)
{
    if constexpr (std::is_same_v<Record, AddressRecord>)
        return DataFileReader::readAddressFile(path, encoding, pages, file, map);
    else
        return DataFileReader::readSenderFile(path, encoding, pages, file);
}

// Rows 0 to n, the end row after them included. Rows further down are
// empty in tables the reader filled (it empties every row first).
template <class Record>
bool sameRows(const RecordTable<Record>& a, const RecordTable<Record>& b, int n)
{
    return std::ranges::equal(a.rows().first(size_t(n) + 1), b.rows().first(size_t(n) + 1));
}

// The tables of one side, allocated once as the form allocates them.
template <class Record>
struct SideTables {
    RecordTable<Record> pages;
    RecordTable<Record> file;
    PageToRowMap map{};

    static Record named(const QString& name)
    {
        Record r;
        r[0] = name;
        return r;
    }

    // Records on screen, as the form has them before a read.
    // Only the rows in use are emptied: emptying all 3001 rows of four
    // tables twice a run would be most of the run.
    void showTwoRecords()
    {
        for (RecordTable<Record>* table : {&pages, &file})
            for (int row = table->count(); row >= 0; --row)
                (*table)[row] = Record{};
        pages[0] = named(QStringLiteral("画面の記録"));
        pages[1] = named(QStringLiteral("二件目"));
        file[0] = named(QStringLiteral("画面の記録"));
        map.fill(0);
        map[0] = 2;
        map[1] = 1;
    }
    bool showsTwoRecords() const
    {
        return pages.count() == 2 && pages[0] == named(QStringLiteral("画面の記録"))
               && pages[1] == named(QStringLiteral("二件目")) && file.count() == 1
               && file[0] == named(QStringLiteral("画面の記録")) && map[0] == 2 && map[1] == 1 && map[2] == 0;
    }
};

template <class Record>
void fuzzDataFile(const uint8_t* data, size_t size)
{
    static SideTables<Record> read;
    static SideTables<Record> reread;
    const QString in = scratchDir() + QStringLiteral("/in.csv");
    const QString out = scratchDir() + QStringLiteral("/out.csv");
    writeFile(in, bytesOf(data, size));

    for (const DataEncoding encoding : {DataEncoding::ShiftJis, DataEncoding::Utf16}) {
        read.showTwoRecords();
        const ReadResult r = readInto(in, encoding, read.pages, read.file, read.map);
        if (!r.ok()) {
            FUZZ_CHECK(read.showsTwoRecords());
            FUZZ_CHECK(r.recordCount == 0);
            continue;
        }
        FUZZ_CHECK(r.recordCount >= 1 && r.recordCount <= MaxDataRecords);
        FUZZ_CHECK(read.pages.count() == r.recordCount);
        FUZZ_CHECK(sameRows(read.pages, read.file, r.recordCount));
        if constexpr (std::is_same_v<Record, AddressRecord>)
            FUZZ_CHECK(read.map[0] == 1 && read.map[size_t(r.recordCount - 1)] == r.recordCount);

        const WriteResult w =
            DataFileWriter::write(read.file.rows(), out, encoding, DataFileWriter::Mode::Replace, false);
        FUZZ_CHECK(w.ok());
        FUZZ_CHECK(w.recordsWritten == r.recordCount);
        reread.showTwoRecords();
        const ReadResult back = readInto(out, encoding, reread.pages, reread.file, reread.map);
        FUZZ_CHECK(back.ok());
        FUZZ_CHECK(back.recordCount == r.recordCount);
        FUZZ_CHECK(sameRows(reread.file, read.file, r.recordCount));
    }
}

} // namespace morvik::fuzz
