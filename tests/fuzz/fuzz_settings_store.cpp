// settings.reg as the program finds it at start-up, then saved. A file the
// store cannot take is set aside whole and the defaults are used; either
// way the store saves, and the next start reads back what was saved.

#include "platform/registry/Registry.h"

#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/RegistryFuzz.h"

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using morvik::fuzz::dumpTree;
    morvik::fuzz::clearScratch();
    const QByteArray bytes = morvik::fuzz::bytesOf(data, size);
    const QString path = morvik::fuzz::scratchDir() + QStringLiteral("/settings.reg");
    morvik::fuzz::writeFile(path, bytes);

    QString saved;
    {
        Registry store(path);
        const Registry::LoadReport& report = store.loadReport();
        FUZZ_CHECK(report.kind != Registry::LoadReport::Kind::Missing);
        if (report.kind == Registry::LoadReport::Kind::Damaged) {
            FUZZ_CHECK(!report.reason.isEmpty());
            FUZZ_CHECK(!report.setAsidePath.isEmpty());
            FUZZ_CHECK(morvik::fuzz::readFile(report.setAsidePath) == bytes);
            FUZZ_CHECK(store.tree().root().isEmpty());
        }
        store.writeInt(QStringLiteral("Common"), QStringLiteral("Version"), 2203);
        FUZZ_CHECK(store.flush());
        saved = dumpTree(store.tree().root());
    }
    const Registry next(path);
    FUZZ_CHECK(next.loadReport().kind == Registry::LoadReport::Kind::Loaded);
    FUZZ_CHECK(dumpTree(next.tree().root()) == saved);
    return 0;
}
