/*
 * Loads a data file whole into memory and fills a side's record tables from it. readBytes runs the
 * file-system checks in order: existence, regular file, open, size cap, allocation, then read
 * error. The two side readers call it, hand the bytes to DataFileCodec::parse, and assign the
 * records to the page and file tables only when both steps succeed. Any earlier return leaves the
 * caller's tables and page map as they were.
 */
#include "data/DataFileReader.h"

#include "data/DataFileCodec.h"

#include <QFile>
#include <QFileInfo>
#include <new>

namespace morvik {

ReadResult DataFileReader::readBytes(const QString& path, QByteArray& bytes)
{
    // Cleared first, so every failure below returns with an empty buffer and never with stale
    // bytes from an earlier call.
    bytes.clear();
    ReadResult result;
    const QFileInfo info(path);
    // An empty path is reported as NotFound, the same as a missing file.
    if (path.isEmpty() || !info.exists()) {
        result.status = ReadStatus::NotFound;
        return result;
    }
    // A directory or other non-file that exists gets a fixed message in systemError instead of an
    // operating-system message.
    if (!info.isFile()) {
        result.status = ReadStatus::OpenFailed;
        result.systemError = QStringLiteral("not a regular file");
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = ReadStatus::OpenFailed;
        result.systemError = file.errorString();
        return result;
    }
    // The size is checked before readAll, so an oversized file is refused without allocating
    // anything. It reports the same OutOfMemory status as a failed allocation.
    if (file.size() > MaxFileBytes) {
        result.status = ReadStatus::OutOfMemory;
        return result;
    }
    try {
        bytes = file.readAll();
    } catch (const std::bad_alloc&) {
        bytes.clear();
        result.status = ReadStatus::OutOfMemory;
        return result;
    }
    // A read error after a successful open discards the partial bytes, so callers never parse a
    // truncated file.
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        result.status = ReadStatus::OpenFailed;
        result.systemError = file.errorString();
    }
    return result;
}

ReadResult DataFileReader::readAddressFile(const QString& path, DataEncoding encoding,
                                           AddressRecordTable& pageTable, AddressRecordTable& fileTable,
                                           PageToRowMap& pageToRow)
{
    QByteArray bytes;
    ReadResult result = readBytes(path, bytes);
    if (!result.ok())
        return result;
    std::vector<AddressRecord> records;
    // The parse status replaces the read status. On failure, the return comes before any table is
    // assigned.
    result = DataFileCodec::parse(bytes, encoding, records);
    if (!result.ok())
        return result;
    // Both tables receive the same records in the same order, so page and file views start out
    // identical.
    pageTable.assign(records);
    fileTable.assign(records);
    // Pages past the ones read keep their entries, as the address list may
    // have set them.
    for (size_t i = 0; i < records.size() && i < pageToRow.size(); ++i)
        pageToRow[i] = static_cast<int>(i) + 1;
    return result;
}

ReadResult DataFileReader::readSenderFile(const QString& path, DataEncoding encoding,
                                          SenderRecordTable& pageTable, SenderRecordTable& fileTable)
{
    QByteArray bytes;
    ReadResult result = readBytes(path, bytes);
    if (!result.ok())
        return result;
    std::vector<SenderRecord> records;
    result = DataFileCodec::parse(bytes, encoding, records);
    if (!result.ok())
        return result;
    pageTable.assign(records);
    fileTable.assign(records);
    return result;
}

} // namespace morvik
