#include "platform/archive/Archive.h"

#include "platform/LoadedLibrary.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <memory>

namespace platform::archive {

namespace {

// libarchive is loaded when the first archive is read, not with the
// program: with the compression and XML libraries it needs it would
// otherwise be loaded and relocated at every start. Only its headers are
// used at build time.
struct Libarchive {
    decltype(&archive_read_new) readNew = nullptr;
    decltype(&archive_read_support_format_zip) supportFormatZip = nullptr;
    decltype(&archive_read_open_memory) openMemory = nullptr;
    decltype(&archive_read_next_header) nextHeader = nullptr;
    decltype(&archive_read_data) readData = nullptr;
    decltype(&archive_read_free) readFree = nullptr;
    decltype(&archive_error_string) errorString = nullptr;
    decltype(&archive_entry_pathname_w) pathnameW = nullptr;
    decltype(&archive_entry_pathname) pathname = nullptr;
    decltype(&archive_entry_size_is_set) sizeIsSet = nullptr;
    decltype(&archive_entry_size) size = nullptr;
    decltype(&archive_entry_filetype) filetype = nullptr;
    decltype(&archive_entry_is_encrypted) isEncrypted = nullptr;
    QString missing;  // why libarchive could not be used; empty when it can
};

// Loaded once, by the first caller on any thread.
const Libarchive& libarchive()
{
    static const Libarchive loaded = [] {
        Libarchive a;
        LoadedLibrary library(QStringLiteral("archive"), 13);
        library.take(a.readNew, "archive_read_new");
        library.take(a.supportFormatZip, "archive_read_support_format_zip");
        library.take(a.openMemory, "archive_read_open_memory");
        library.take(a.nextHeader, "archive_read_next_header");
        library.take(a.readData, "archive_read_data");
        library.take(a.readFree, "archive_read_free");
        library.take(a.errorString, "archive_error_string");
        library.take(a.pathnameW, "archive_entry_pathname_w");
        library.take(a.pathname, "archive_entry_pathname");
        library.take(a.sizeIsSet, "archive_entry_size_is_set");
        library.take(a.size, "archive_entry_size");
        library.take(a.filetype, "archive_entry_filetype");
        library.take(a.isEncrypted, "archive_entry_is_encrypted");
        a.missing = library.problem();
        return a;
    }();
    return loaded;
}

struct ReaderDeleter {
    void operator()(struct archive* a) const { libarchive().readFree(a); }
};
using Reader = std::unique_ptr<struct archive, ReaderDeleter>;

// A reader over the bytes that knows zip and nothing else: no other format
// and no outer compression filter, so a tar.gz or a bare gzip stream is
// not taken for the archive.
Reader openZip(const QByteArray& bytes, QString* detail)
{
    const Libarchive& api = libarchive();
    if (!api.missing.isEmpty()) {
        if (detail)
            *detail = api.missing;
        return {};
    }
    Reader a(api.readNew());
    if (!a) {
        if (detail)
            *detail = QStringLiteral("out of memory");
        return {};
    }
    api.supportFormatZip(a.get());
    if (api.openMemory(a.get(), bytes.constData(), static_cast<size_t>(bytes.size()))
        != ARCHIVE_OK) {
        if (detail)
            *detail = QString::fromLocal8Bit(libarchive().errorString(a.get()));
        return {};
    }
    return a;
}

QString entryName(struct archive_entry* e)
{
    // Zip names are UTF-8 when flagged so, else the local code page; the
    // wide form is libarchive's best decoding of either.
    if (const wchar_t* w = libarchive().pathnameW(e))
        return QString::fromWCharArray(w);
    if (const char* n = libarchive().pathname(e))
        return QString::fromUtf8(n);
    return {};
}

Entry describe(struct archive_entry* e)
{
    Entry entry;
    entry.name = entryName(e);
    entry.size = libarchive().sizeIsSet(e) ? libarchive().size(e) : -1;
    entry.regularFile = libarchive().filetype(e) == AE_IFREG;
    entry.encrypted = libarchive().isEncrypted(e) != 0;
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
        const int r = libarchive().nextHeader(a.get(), &e);
        if (r == ARCHIVE_EOF)
            return true;
        if (r < ARCHIVE_WARN) {
            if (detail)
                *detail = QString::fromLocal8Bit(libarchive().errorString(a.get()));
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
        const int r = libarchive().nextHeader(a.get(), &e);
        if (r == ARCHIVE_EOF)
            break;
        if (r < ARCHIVE_WARN) {
            result.detail = QString::fromLocal8Bit(libarchive().errorString(a.get()));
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
            const la_ssize_t n = libarchive().readData(a.get(), block, sizeof block);
            if (n == 0)
                break;
            if (n < 0) {
                result.detail = QString::fromLocal8Bit(libarchive().errorString(a.get()));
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
