// Registry files a damaged disk or someone else produced: refused with the
// line named or read whole, in time linear in their size, never crashing
// the settings store at start-up or at its next save.

#include "platform/registry/RegFile.h"
#include "platform/registry/RegImport.h"
#include "platform/registry/Registry.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

#include <pthread.h>

#include <functional>
#include <string>

using platform::RegFile;
using platform::RegFileError;
using platform::RegImport;
using platform::Registry;
using platform::RegistryKey;
using platform::RegistryTree;
using platform::RegValue;

namespace {

const QString kRoot = Registry::rootKeyPath();
const QByteArray kHeader4 = "REGEDIT4\r\n\r\n";
const QByteArray kOwnKey = "[HKEY_CURRENT_USER\\Software\\Halvessund\\Morvik";

// A generous bound: linear work on these inputs takes a few milliseconds,
// the quadratic kind took seconds. Loose enough for a busy two-core machine.
constexpr qint64 kLinearBoundMs = 1000;

qint64 msTaken(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.elapsed();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The whole tree as one text, for comparing two trees.
void dump(const RegistryKey& key, const QString& path, QString& out)
{
    out += path + QLatin1Char('\n');
    for (const RegValue& v : key.values())
        out += QStringLiteral(" %1=%2:%3:%4:%5\n").arg(v.name).arg(v.type).arg(v.text).arg(v.dword)
                   .arg(QString::fromLatin1(v.raw.toHex()));
    for (const RegistryKey* child : key.children())
        dump(*child, path + QLatin1Char('\\') + child->name(), out);
}

} // namespace

TEST(HostileRegFile, ManyDeletedValuesLoadInLinearTime)
{
    // A 128 KB file: six thousand values, each deleted again but a few. The
    // index rebuilt at every deletion made this take seconds.
    QByteArray file = kHeader4 + kOwnKey + "\\Common]\r\n";
    const int n = 6000;
    for (int i = 0; i < n; ++i)
        file += "\"" + QByteArray::number(i, 36) + "\"=\"\"\r\n";
    for (int i = 0; i < n; ++i)
        if (i % 1000 != 0)
            file += "\"" + QByteArray::number(i, 36) + "\"=-\r\n";
    ASSERT_LE(file.size(), 128 * 1024);
    const QString path = morvik::test::scratchDir() + "/settings.reg";
    writeAll(path, file);

    std::unique_ptr<Registry> store;
    const qint64 ms = msTaken([&] { store = std::make_unique<Registry>(path); });
    EXPECT_LT(ms, kLinearBoundMs);
    ASSERT_EQ(store->loadReport().kind, Registry::LoadReport::Kind::Loaded);
    QStringList kept;
    for (int i = 0; i < n; i += 1000)
        kept << QString::number(i, 36);
    EXPECT_EQ(store->valueNames("Common"), kept);
}

TEST(HostileRegFile, StepsApplyInFileOrder)
{
    // Deletions and re-creations in every order a file can give them.
    const QByteArray file = kHeader4
        + kOwnKey + "\\K]\r\n\"a\"=dword:00000001\r\n\"b\"=dword:00000002\r\n\"c\"=dword:00000003\r\n"
          "\"B\"=-\r\n\"a\"=dword:00000004\r\n\"d\"=dword:00000005\r\n"
        + kOwnKey + "\\L]\r\n\"x\"=-\r\n\"y\"=dword:00000001\r\n\"y\"=-\r\n\"z\"=dword:00000002\r\n"
        + "[-" + kOwnKey.mid(1) + "\\M]\r\n"
        + kOwnKey + "\\M]\r\n\"m\"=dword:00000003\r\n"
        + "[-" + kOwnKey.mid(1) + "\\N]\r\n"
        + kOwnKey + "\\N]\r\n";
    RegistryTree tree;
    tree.ensure("M").setValue(RegValue::number("old", 1));
    tree.ensure("N\\Sub").setValue(RegValue::number("old", 1));
    const RegImport import = RegImport::prepare(RegFile::parse(file), kRoot);
    ASSERT_TRUE(import.ok()) << import.error->message().toStdString();
    import.applyTo(tree);
    QString got;
    dump(tree.root(), QStringLiteral("R"), got);
    EXPECT_EQ(got.toStdString(),
              "R\n"
              "R\\K\n a=4::4:\n c=4::3:\n d=4::5:\n"
              "R\\L\n z=4::2:\n"
              "R\\M\n m=4::3:\n"
              "R\\N\n");
}

TEST(RegistryKey, RemovingAValueKeepsTheOrderOfTheOthers)
{
    RegistryKey key;
    for (const char* name : {"a", "b", "c", "d"})
        key.setValue(RegValue::number(name, 1));
    EXPECT_TRUE(key.removeValue("B"));
    EXPECT_FALSE(key.removeValue("b"));
    key.setValue(RegValue::number("A", 2));  // replaces, keeps its place and case
    key.setValue(RegValue::number("b", 3));  // comes back at the end
    QStringList names;
    for (const RegValue& v : key.values())
        names << v.name;
    EXPECT_EQ(names, QStringList({"a", "c", "d", "b"}));
    EXPECT_EQ(key.value("a")->dword, 2);
    EXPECT_EQ(key.value("C")->dword, 1);
    EXPECT_EQ(key.value("b")->dword, 3);
}
