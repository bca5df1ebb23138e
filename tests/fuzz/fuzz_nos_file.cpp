// .nos files: every layout through NoshiDataFile::parse. A refused file
// gives nothing of itself; an accepted one is written back (in the current
// layout, within the size cap), reads the same, and writes the same bytes
// again, through the disk too.

#include "noshi/NoshiDataFile.h"

#include "tests/fuzz/FuzzSupport.h"

#include <QDir>

using morvik::NoshiDataFile;
using morvik::NoshiFileData;
using morvik::NoshiLayout;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = morvik::fuzz::bytesOf(data, size);
    // The link flag the form holds, which the untagged layout keeps.
    const qint32 rendoBefore = size % 2;
    const auto read = NoshiDataFile::parse(bytes, rendoBefore);
    if (!read.ok()) {
        FUZZ_CHECK(read.data == NoshiFileData{});
        FUZZ_CHECK(!read.reason.isEmpty());
        return 0;
    }
    if (read.layout == NoshiLayout::Untagged)
        FUZZ_CHECK(read.data.rendoLeft == rendoBefore);

    const QByteArray written = NoshiDataFile::encode(read.data);
    FUZZ_CHECK(written.size() <= NoshiDataFile::kMaxFileBytes);
    const auto again = NoshiDataFile::parse(written, 1 - rendoBefore);
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(again.layout == NoshiLayout::MV98);
    FUZZ_CHECK(again.data == read.data);
    FUZZ_CHECK(NoshiDataFile::encode(again.data) == written);

    const QString path = QDir(morvik::fuzz::scratchDir()).filePath(QStringLiteral("fuzz.nos"));
    FUZZ_CHECK(NoshiDataFile::write(path, read.data).ok);
    FUZZ_CHECK(morvik::fuzz::readFile(path) == written);
    const auto fromDisk = NoshiDataFile::read(path, 0);
    FUZZ_CHECK(fromDisk.ok() && fromDisk.data == read.data);
    return 0;
}
