/*
 * Writes a side's records to a data file through one template shared by the two record types. The
 * order is fixed. The records are serialized first, then the existing file is read when a Rewrite
 * check or a backup needs it. The ".bak" copy comes next, and the atomic save is last. Each
 * refusal or failure returns before the data file is replaced, and only the backup step may fail
 * without stopping the write.
 */
#include "data/DataFileWriter.h"

#include "data/DataFileCodec.h"
#include "data/DataFileReader.h"

#include <QFile>
#include <QSaveFile>

namespace morvik {

namespace {

// Writes bytes to path through a temporary file in the same folder that
// replaces path only once everything is on disk.
WriteResult saveAtomically(const QString& path, const QByteArray& bytes)
{
    WriteResult result;
    // QSaveFile writes to a temporary file, and commit() renames it over path. Until then the
    // target file is untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        result.status = WriteStatus::OpenFailed;
        result.systemError = file.errorString();
        return result;
    }
    // A short write cancels the temporary file, so the old file stays and no partial file is left
    // behind.
    if (file.write(bytes) != bytes.size()) {
        result.status = WriteStatus::WriteFailed;
        result.systemError = file.errorString();
        file.cancelWriting();
        return result;
    }
    if (!file.commit()) {
        result.status = WriteStatus::WriteFailed;
        result.systemError = file.errorString();
    }
    return result;
}

// The ".bak" copy needs no atomic replace: the data file itself is only
// replaced after this, so a torn copy never costs the user a record.
bool copyBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Each step must succeed: truncate-open, a full-length write, then flush. Short-circuiting
    // stops at the first failure.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size()
           && file.flush();
}

template <class Record>
WriteResult writeRecords(std::span<const Record> rows, const QString& path, DataEncoding encoding,
                         DataFileWriter::Mode mode, bool backup)
{
    QByteArray bytes;
    // A serialization failure returns before any disk access, so nothing on disk changes.
    WriteResult result = DataFileCodec::serialize(rows, encoding, bytes);
    if (!result.ok())
        return result;

    QByteArray old;
    bool haveOld = false;
    // The existing file is read only when a Rewrite check or a backup needs its bytes. Replace
    // without backup never reads it.
    if (mode == DataFileWriter::Mode::Rewrite || backup) {
        const ReadResult existing = DataFileReader::readBytes(path, old);
        // haveOld is true only on Ok. A missing or unreadable file therefore gets no backup copy.
        haveOld = existing.ok();
        // In Rewrite, a missing file is acceptable because there are no records to lose.
        // OpenFailed, OutOfMemory or text that does not decode refuses the write.
        if (mode == DataFileWriter::Mode::Rewrite && existing.status != ReadStatus::NotFound) {
            ReadResult check = existing;
            if (check.ok()) {
                QString text;
                // The decoded text is discarded. Only whether the bytes decode in the setting's
                // encoding matters here.
                check = DataFileCodec::decode(old, encoding, text);
            }
            if (!check.ok()) {
                result.status = WriteStatus::ExistingFileUnreadable;
                // existingStatus keeps the read or decode status, so the caller can tell why the
                // existing file blocked the write.
                result.existingStatus = check.status;
                result.systemError = check.systemError;
                return result;
            }
        }
    }

    // A failed backup only sets backupFailed. The save still proceeds.
    if (backup && haveOld)
        result.backupFailed = !copyBytes(DataFileWriter::backupPath(path), old);

    const WriteResult saved = saveAtomically(path, bytes);
    if (!saved.ok()) {
        result.status = saved.status;
        result.systemError = saved.systemError;
        // On a failed save, the count from serialize is reset to 0, while backupFailed from the
        // earlier step is kept.
        result.recordsWritten = 0;
    }
    return result;
}

} // namespace

WriteResult DataFileWriter::write(std::span<const AddressRecord> rows, const QString& path,
                                  DataEncoding encoding, Mode mode, bool backup)
{
    return writeRecords(rows, path, encoding, mode, backup);
}

WriteResult DataFileWriter::write(std::span<const SenderRecord> rows, const QString& path,
                                  DataEncoding encoding, Mode mode, bool backup)
{
    return writeRecords(rows, path, encoding, mode, backup);
}

} // namespace morvik
