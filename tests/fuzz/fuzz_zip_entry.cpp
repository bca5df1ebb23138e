// The zip entry reader on a downloaded archive: the expected entry only,
// under a cap. A refused entry gives no data; an entry read has exactly the
// size its archive lists (when it lists one), is never longer than the cap,
// and its buffer never holds much more than the cap.

#include "platform/archive/Archive.h"

#include "tests/fuzz/FuzzSupport.h"

using platform::archive::Archive;
using platform::archive::ReadStatus;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A cap that inputs of a few kilobytes can inflate past.
    constexpr qint64 kCap = 256 * 1024;
    const Archive archive = Archive::fromMemory(morvik::fuzz::bytesOf(data, size));
    for (const QString& name : {QStringLiteral("UTF_KEN_ALL.CSV"), QStringLiteral("JIGYOSYO.CSV")}) {
        const auto read = archive.readEntry(name, kCap);
        if (!read.ok()) {
            FUZZ_CHECK(read.data.isEmpty());
            continue;
        }
        FUZZ_CHECK(read.data.size() <= kCap);
        FUZZ_CHECK(read.data.capacity() <= kCap + 64);
        QList<platform::archive::Entry> entries;
        FUZZ_CHECK(archive.entries(&entries));
        int matching = 0;
        for (const auto& e : entries) {
            if (!platform::archive::isBareName(e.name) || e.name.compare(name, Qt::CaseInsensitive) != 0)
                continue;
            ++matching;
            FUZZ_CHECK(e.regularFile && !e.encrypted);
            if (e.size >= 0)
                FUZZ_CHECK(read.data.size() == e.size);
        }
        FUZZ_CHECK(matching == 1);
    }
    return 0;
}
