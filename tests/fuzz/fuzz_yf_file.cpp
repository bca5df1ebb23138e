// .yf files: every layout through TransferDataFile::parse, and the opening
// that rewrites an older layout in place. A refused file gives nothing of
// itself and stays on disk as it was; an accepted one is written back (in
// the current layout, within the size cap) and reads the same; an older
// file opened is rewritten and reads back the same.

#include "transfer/TransferDataFile.h"

#include "tests/fuzz/FuzzSupport.h"

#include <QDir>

using morvik::TransferDataFile;
using morvik::TransferFileData;
using morvik::TransferLayout;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = morvik::fuzz::bytesOf(data, size);
    const auto read = TransferDataFile::parse(bytes);
    const QString path = QDir(morvik::fuzz::scratchDir()).filePath(QStringLiteral("fuzz.yf"));
    morvik::fuzz::writeFile(path, bytes);
    const auto opened = TransferDataFile::open(path);
    FUZZ_CHECK(opened.read.status == read.status);

    if (!read.ok()) {
        FUZZ_CHECK(read.data == TransferFileData{});
        FUZZ_CHECK(!read.reason.isEmpty());
        FUZZ_CHECK(!opened.migrated && !opened.migrationFailed());
        FUZZ_CHECK(morvik::fuzz::readFile(path) == bytes);
        return 0;
    }
    FUZZ_CHECK(opened.read.layout == read.layout && opened.read.data == read.data);

    const QByteArray written = TransferDataFile::encode(read.data);
    FUZZ_CHECK(written.size() <= TransferDataFile::kMaxFileBytes);
    const auto again = TransferDataFile::parse(written);
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(again.layout == TransferLayout::Current);
    FUZZ_CHECK(again.data == read.data);
    FUZZ_CHECK(TransferDataFile::encode(again.data) == written);

    // The migration: an older layout is now the current one on disk, read
    // the same; a current file is left byte for byte.
    if (read.layout == TransferLayout::Current) {
        FUZZ_CHECK(!opened.migrated);
        FUZZ_CHECK(morvik::fuzz::readFile(path) == bytes);
    } else {
        FUZZ_CHECK(opened.migrated);
        FUZZ_CHECK(morvik::fuzz::readFile(path) == written);
        const auto migrated = TransferDataFile::read(path);
        FUZZ_CHECK(migrated.ok() && migrated.layout == TransferLayout::Current && migrated.data == read.data);
    }
    return 0;
}
