#include "platform/archive/Archive.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <memory>

namespace platform::archive {

namespace {

struct ReaderDeleter {
    void operator()(struct archive* a) const { archive_read_free(a); }
};
using Reader = std::unique_ptr<struct archive, ReaderDeleter>;

// A reader over the bytes that knows zip and nothing else: no other format
// and no outer compression filter, so a tar.gz or a bare gzip stream is
// not taken for the archive.
Reader openZip(const QByteArray& bytes, QString* detail)
{
    Reader a(archive_read_new());
    if (!a) {
        if (detail)
            *detail = QStringLiteral("out of memory");
        return {};
    }
    archive_read_support_format_zip(a.get());
    if (archive_read_open_memory(a.get(), bytes.constData(), static_cast<size_t>(bytes.size()))
        != ARCHIVE_OK) {
        if (detail)
            *detail = QString::fromLocal8Bit(archive_error_string(a.get()));
        return {};
    }
    return a;
}

QString entryName(struct archive_entry* e)
{
    // Zip names are UTF-8 when flagged so, else the local code page; the
    // wide form is libarchive's best decoding of either.
    if (const wchar_t* w = archive_entry_pathname_w(e))
        return QString::fromWCharArray(w);
    if (const char* n = archive_entry_pathname(e))
        return QString::fromUtf8(n);
    return {};
}

Entry describe(struct archive_entry* e)
{
    Entry entry;
    entry.name = entryName(e);
    entry.size = archive_entry_size_is_set(e) ? archive_entry_size(e) : -1;
    entry.regularFile = archive_entry_filetype(e) == AE_IFREG;
    entry.encrypted = archive_entry_is_encrypted(e) != 0;
    return entry;
}

} // namespace

bool isBareName(const QString& name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/')
        && !name.contains(u'\\');
}

Archive Archive::fromMemory(QByteArray bytes)
{
    return Archive(std::move(bytes));
}

bool Archive::entries(QList<Entry>* out, QString* detail) const
{
    out->clear();
    Reader a = openZip(bytes_, detail);
    if (!a)
        return false;
    for (;;) {
        struct archive_entry* e = nullptr;
        const int r = archive_read_next_header(a.get(), &e);
        if (r == ARCHIVE_EOF)
            return true;
        if (r < ARCHIVE_WARN) {
            if (detail)
                *detail = QString::fromLocal8Bit(archive_error_string(a.get()));
            return false;
        }
        out->append(describe(e));
    }
}

ReadResult Archive::readEntry(const QString& name, qint64 maxBytes) const
{
    ReadResult result;
    Reader a = openZip(bytes_, &result.detail);
    if (!a) {
        result.status = ReadStatus::NotAnArchive;
        return result;
    }
    bool found = false;
    for (;;) {
        struct archive_entry* e = nullptr;
        const int r = archive_read_next_header(a.get(), &e);
        if (r == ARCHIVE_EOF)
            break;
        if (r < ARCHIVE_WARN) {
            result.detail = QString::fromLocal8Bit(archive_error_string(a.get()));
            // A directory that breaks off after the entry has been read
            // whole still leaves the entry in doubt: refuse it.
            result.data.clear();
            result.status = found ? ReadStatus::Damaged : ReadStatus::NotAnArchive;
            return result;
        }
        const Entry entry = describe(e);
        if (!isBareName(entry.name) || entry.name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (found) {
            result.data.clear();
            result.status = ReadStatus::NoEntry;
            result.detail = QStringLiteral("more than one entry named %1").arg(name);
            return result;
        }
        found = true;
        if (!entry.regularFile) {
            result.status = ReadStatus::NotRegular;
            return result;
        }
        if (entry.encrypted) {
            result.status = ReadStatus::Encrypted;
            return result;
        }
        if (entry.size > maxBytes) {
            result.status = ReadStatus::TooLarge;
            return result;
        }
        // A listed size is the one the data must have; more or less is a
        // damaged archive. Without one the buffer grows, never past the cap.
        const qint64 expected = entry.size;
        const qint64 limit = expected >= 0 ? expected : maxBytes;
        if (expected > 0)
            result.data.reserve(expected);
        char block[64 * 1024];
        for (;;) {
            const la_ssize_t n = archive_read_data(a.get(), block, sizeof block);
            if (n == 0)
                break;
            if (n < 0) {
                result.detail = QString::fromLocal8Bit(archive_error_string(a.get()));
                result.data.clear();
                result.status = ReadStatus::Damaged;
                return result;
            }
            if (result.data.size() + n > limit) {
                result = ReadResult{};
                result.status = expected >= 0 ? ReadStatus::Damaged : ReadStatus::TooLarge;
                if (expected >= 0)
                    result.detail = QStringLiteral("more data than the listed %1 bytes").arg(expected);
                return result;
            }
            if (result.data.size() + n > result.data.capacity())
                result.data.reserve(
                    std::min<qint64>(maxBytes, std::max<qint64>(2 * result.data.capacity(), result.data.size() + n)));
            result.data.append(block, n);
        }
        if (expected >= 0 && result.data.size() != expected) {
            const qint64 got = result.data.size();
            result = ReadResult{};
            result.status = ReadStatus::Damaged;
            result.detail = QStringLiteral("%1 bytes where %2 are listed").arg(got).arg(expected);
            return result;
        }
    }
    if (!found) {
        result.status = ReadStatus::NoEntry;
        return result;
    }
    result.status = ReadStatus::Ok;
    return result;
}

} // namespace platform::archive
