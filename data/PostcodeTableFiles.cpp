#include "data/PostcodeTableFiles.h"

#include "data/PostcodeTable.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>
#include <optional>

namespace morvik::postcode_table {

namespace {

// A table written under a temporary name beside its target, not yet
// renamed; dropping it removes the temporary file.
std::unique_ptr<QSaveFile> stage(const QString& path, const QByteArray& bytes)
{
    auto file = std::make_unique<QSaveFile>(path);
    // Never write in place: without the rename there is no all-or-nothing.
    file->setDirectWriteFallback(false);
    if (!file->open(QIODevice::WriteOnly))
        return {};
    if (file->write(bytes) != bytes.size()) {
        file->cancelWriting();
        return {};
    }
    return file;
}

struct OldFile {
    QByteArray bytes;
    QDateTime modified;
};

std::optional<OldFile> readOld(const QString& path)
{
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly))
        return std::nullopt;
    OldFile old{f.readAll(), QFileInfo(path).lastModified()};
    return old;
}

// Puts a table that was just replaced back as it was, time included, so
// the age check judges it as before.
void restore(const QString& path, const std::optional<OldFile>& old)
{
    if (!old) {
        QFile::remove(path);
        return;
    }
    QSaveFile back(path);
    back.setDirectWriteFallback(false);
    if (!back.open(QIODevice::WriteOnly) || back.write(old->bytes) != old->bytes.size()
        || !back.commit())
        return;
    QFile f(path);
    if (f.open(QIODevice::ReadWrite))
        f.setFileTime(old->modified, QFileDevice::FileModificationTime);
}

} // namespace

ReplaceResult replaceTables(const QString& folder, const QByteArray& addressTable,
                            const QByteArray& businessTable)
{
    const QDir dir(folder);
    const QString addressPath = dir.filePath(QString::fromUtf16(kAddressTableName));
    const QString businessPath = dir.filePath(QString::fromUtf16(kBusinessTableName));
    if (folder.isEmpty())
        return ReplaceResult::AddressTableFailed;

    const auto address = stage(addressPath, addressTable);
    if (!address)
        return ReplaceResult::AddressTableFailed;
    const auto business = stage(businessPath, businessTable);
    if (!business)
        return ReplaceResult::BusinessTableFailed;

    // Both are on disk under their temporary names; now the renames. The
    // second rename failing undoes the first from the old bytes.
    const std::optional<OldFile> oldAddress = readOld(addressPath);
    if (!address->commit())
        return ReplaceResult::AddressTableFailed;
    if (!business->commit()) {
        restore(addressPath, oldAddress);
        return ReplaceResult::BusinessTableFailed;
    }
    return ReplaceResult::Ok;
}

} // namespace morvik::postcode_table
