// A registry file picked in the settings import. A refused file applies
// nothing and says where; an accepted one, once applied, is exported and
// imported again as the very same settings.

#include "platform/registry/RegFile.h"
#include "platform/registry/RegImport.h"
#include "platform/registry/Registry.h"

#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/RegistryFuzz.h"

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = morvik::fuzz::bytesOf(data, size);
    const RegFileParse parsed = RegFile::parse(bytes);
    const RegImport import = RegImport::prepare(parsed, Registry::rootKeyPath());
    if (!import.ok()) {
        FUZZ_CHECK(import.steps.empty());
        FUZZ_CHECK(import.error->line >= 0 && import.error->line <= bytes.count('\n') + 1);
        FUZZ_CHECK(!import.error->message().isEmpty());
        FUZZ_CHECK(import.error->message().size() < 400);
        return 0;
    }
    // Settings of a running program, then the import over them.
    RegistryTree tree;
    tree.ensure(QStringLiteral("Common")).setValue(RegValue::number(QStringLiteral("Version"), 2203));
    tree.ensure(QStringLiteral("Label\\Settei07")).setValue(RegValue::string(QStringLiteral("A"), QStringLiteral("x")));
    import.applyTo(tree);

    const QByteArray exported = RegFile::write(tree.root(), Registry::rootKeyPath(), {Registry::vendorKeyPath()});
    const RegImport again = RegImport::prepare(RegFile::parse(exported), Registry::rootKeyPath());
    FUZZ_CHECK(again.ok());
    RegistryTree back;
    again.applyTo(back);
    FUZZ_CHECK(morvik::fuzz::dumpTree(back.root()) == morvik::fuzz::dumpTree(tree.root()));
    FUZZ_CHECK(RegFile::write(back.root(), Registry::rootKeyPath(), {Registry::vendorKeyPath()}) == exported);
    return 0;
}
