/*
 * Builds zip archives in memory through libarchive's writer for the archive tests, and can falsify
 * the sizes they state. makeZip sets the format and options, then streams every item through
 * writeCallback into one QByteArray; check turns libarchive failures into exceptions.
 * withClaimedSize then patches the finished bytes directly.
 */
#include "tests/platform/archive/ZipMaker.h"

#include <archive.h>
#include <archive_entry.h>

#include <QtEndian>

#include <stdexcept>

namespace morvik::test {

namespace {

int appendBytes(struct archive*, void* client, const void* buffer, size_t length)
{
    static_cast<QByteArray*>(client)->append(static_cast<const char*>(buffer),
                                             static_cast<qsizetype>(length));
    // Returning the full length tells libarchive that every byte was taken.
    return static_cast<int>(length);
}

la_ssize_t writeCallback(struct archive* a, void* client, const void* buffer, size_t length)
{
    return appendBytes(a, client, buffer, length);
}

void check(struct archive* a, int r)
{
    // Only results below ARCHIVE_WARN throw; warnings pass.
    if (r < ARCHIVE_WARN)
        throw std::runtime_error(archive_error_string(a) ? archive_error_string(a) : "libarchive");
}

} // namespace

QByteArray makeZip(const QList<ZipItem>& items, const ZipOptions& options)
{
    QByteArray out;
    struct archive* a = archive_write_new();
    check(a, archive_write_set_format_zip(a));
    if (options.store)
        check(a, archive_write_set_options(a, "zip:compression=store"));
    if (!options.passphrase.isEmpty()) {
        check(a, archive_write_set_options(a, "zip:encryption=zipcrypt"));
        check(a, archive_write_set_passphrase(a, options.passphrase.constData()));
    }
    // Without this, libarchive pads the last block with zeros, so a truncated copy would cut
    // padding instead of the archive itself.
    archive_write_set_bytes_in_last_block(a, 1);
    check(a, archive_write_open(a, &out, nullptr, writeCallback, nullptr));
    for (const ZipItem& item : items) {
        struct archive_entry* e = archive_entry_new();
        const QByteArray name = item.name.toUtf8();
        archive_entry_set_pathname_utf8(e, name.constData());
        // A fixed time keeps the output identical from run to run.
        archive_entry_set_mtime(e, 1700000000, 0);
        if (item.directory) {
            archive_entry_set_filetype(e, AE_IFDIR);
            archive_entry_set_perm(e, 0755);
            archive_entry_set_size(e, 0);
        } else if (item.symlink) {
            archive_entry_set_filetype(e, AE_IFLNK);
            archive_entry_set_perm(e, 0777);
            archive_entry_set_symlink(e, item.data.constData());
            archive_entry_set_size(e, 0);
        } else {
            archive_entry_set_filetype(e, AE_IFREG);
            archive_entry_set_perm(e, 0644);
            archive_entry_set_size(e, item.data.size());
        }
        check(a, archive_write_header(a, e));
        // Directories, links and empty files get a header only.
        if (!item.directory && !item.symlink && !item.data.isEmpty())
            archive_write_data(a, item.data.constData(), static_cast<size_t>(item.data.size()));
        archive_entry_free(e);
    }
    check(a, archive_write_close(a));
    archive_write_free(a);
    return out;
}

QByteArray withClaimedSize(QByteArray zip, quint32 size)
{
    const QByteArray local("PK\x03\x04", 4);
    const QByteArray central("PK\x01\x02", 4);
    // Searches for every local-header signature and writes the little-endian 32-bit
    // uncompressed-size field, which sits 22 bytes after the signature.
    for (qsizetype at = zip.indexOf(local); at >= 0; at = zip.indexOf(local, at + 4))
        qToLittleEndian<quint32>(size, zip.data() + at + 22);
    // In central-directory records, the same field sits 24 bytes after the signature.
    for (qsizetype at = zip.indexOf(central); at >= 0; at = zip.indexOf(central, at + 4))
        qToLittleEndian<quint32>(size, zip.data() + at + 24);
    return zip;
}

} // namespace morvik::test
