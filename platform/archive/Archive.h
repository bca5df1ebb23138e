#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform::archive {

// One entry of an archive as its directory describes it.
struct Entry {
    QString name;            // the whole path as stored, '/' separated
    qint64 size = -1;        // uncompressed bytes; -1 when the archive does not say
    bool regularFile = false;
    bool encrypted = false;
};

// Why an entry could not be read.
enum class ReadStatus {
    Ok,
    NotAnArchive,  // not a zip archive, or its directory cannot be read
    NoEntry,       // no entry of that name (or more than one)
    NotRegular,    // the entry is a folder, a link or a device
    Encrypted,
    TooLarge,      // the entry holds more bytes than the cap
    Damaged,       // the entry's data is cut short or does not decompress
};

struct ReadResult {
    ReadStatus status = ReadStatus::NotAnArchive;
    QByteArray data;
    QString detail;  // libarchive's own words, for logs

    bool ok() const { return status == ReadStatus::Ok; }
};

// A zip archive held in memory. Nothing is extracted to disk: an entry is
// read into memory only, and only when its name is exactly the one expected.
class Archive {
public:
    // The bytes are shared, not copied.
    static Archive fromMemory(QByteArray bytes);

    // Every entry, in archive order; false when the bytes are not a readable
    // zip archive (entries found before the fault are left in `out`).
    bool entries(QList<Entry>* out, QString* detail = nullptr) const;

    // The data of the one entry whose whole name equals `name` without
    // regard to case. An entry with folder parts ("dir/x", "../x") never
    // matches a bare name, and two matching entries are refused rather than
    // one of them chosen. More than `maxBytes` of data is TooLarge: the cap
    // is checked while decompressing, so a small archive that inflates to
    // gigabytes stops at the cap whatever size its directory claims. An entry
    // whose size is listed must hold exactly that many bytes, else it is
    // Damaged; the data never takes more memory than the cap.
    ReadResult readEntry(const QString& name, qint64 maxBytes) const;

private:
    explicit Archive(QByteArray bytes) : bytes_(std::move(bytes)) {}
    QByteArray bytes_;
};

// True when `name` is a bare file name: no '/' or '\\', not "." or "..",
// not empty.
bool isBareName(const QString& name);

} // namespace platform::archive
