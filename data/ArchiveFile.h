#pragma once

// What the .nos and .yf files share around their own layouts: the size cap,
// the probe of the first text that tells a layout by its tag, reading a file
// whole, writing one through a temporary file, and the Japanese reasons and
// message box texts of a failed read or write. Each file keeps its own
// layouts, fields and captions.

#include "data/ArchiveText.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace morvik {

enum class ArchiveReadStatus {
    Ok,
    NotFound,     // no such file: nothing read
    Unreadable,   // not a regular file, or it cannot be opened or read
    TooLarge,     // above ArchiveFile::kMaxFileBytes
    Damaged,      // short, a bad length or text, or a value out of range
};

// One read of a file of the given layouts and data. The first enumerator of
// Layout is the current one.
template <typename Layout, typename Data>
struct ArchiveReadResult {
    ArchiveReadStatus status = ArchiveReadStatus::Ok;
    Layout layout{};
    Data data;                     // meaningful only when ok()
    QString reason;                // Japanese, for every status but Ok
    bool ok() const { return status == ArchiveReadStatus::Ok; }
};

struct ArchiveWriteResult {
    bool ok = false;
    QString reason;                // Japanese, when !ok
};

// A file's bytes as read from disk, or why they could not be.
struct ArchiveFileBytes {
    ArchiveReadStatus status = ArchiveReadStatus::Ok;
    QString reason;
    QByteArray bytes;              // meaningful only when status is Ok
};

// The first text of a file, which names its layout.
struct ArchiveTagProbe {
    bool ok = false;
    QString first;
    QString reason;                // the damaged reason when !ok
};

class ArchiveFile {
public:
    // No layout this program writes comes near this; a larger file is
    // refused before it is read.
    static constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;

    // Written back, an 8-bit text takes two bytes a character (UTF-16) and
    // every text its mark: a file of up to this size always fits the cap
    // again; a larger one is checked against what writing it would give.
    static constexpr qint64 kSurelyWritableBytes = kMaxFileBytes / 2 - 4096;

    static QString tooLargeReason();
    // A file within the cap whose 8-bit texts would take it past the cap
    // once written back.
    static QString tooLargeToWriteBackReason();
    static QString damagedReason(const ArchiveError& error);

    // Reads the first text; a file too short for one is damaged.
    static ArchiveTagProbe probeTag(QByteArrayView bytes);

    // Reads path whole: regular files only, at most kMaxFileBytes. A missing
    // file (or an empty path) is NotFound with notFoundReason.
    static ArchiveFileBytes readBytes(const QString& path, const QString& notFoundReason);

    // Writes through a temporary file that replaces path only once all is
    // on disk, so a failed write leaves the old file as it was. Refuses
    // bytes above kMaxFileBytes (the reader could not open them).
    static ArchiveWriteResult writeBytes(const QString& path, const QByteArray& bytes);

    // The message box texts of a failed read or write, naming the file; a
    // missing file shows notFoundMessage alone.
    static QString readFailureMessage(const QString& path, ArchiveReadStatus status, const QString& reason,
                                      const QString& notFoundMessage);
    static QString writeFailureMessage(const QString& path, const QString& reason);
};

} // namespace morvik
