/*
 * Tests Registry, the settings store kept in memory and saved as a .reg file. The behaviour
 * covered is: case-folded names, signed dword reads, reads with defaults that never write,
 * deletions, and saving and reloading. It also covers the batched save that runs on the next pass
 * of the Qt event loop, setting a damaged file aside, and a pending import applied after the final
 * writes, which then seals the store. The store rules run as a table of act and check pairs, each
 * on a fresh store, and the app-wide override gets its own test.
 */
#include "platform/registry/Registry.h"
#include "platform/registry/RegFile.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <climits>
#include <functional>

using platform::Registry;

namespace {

// A missing or unreadable file reads as empty bytes, so comparing it against expected bytes fails
// instead of throwing.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The parent folders are made first. If the open fails, ASSERT_TRUE returns only from this helper,
// and the caller goes on running.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// act may change the store; check gets it only through a const reference, so checks cannot write.
struct StoreCase {
    const char* what;
    std::function<void(Registry&)> act;
    std::function<void(const Registry&)> check;
};

} // namespace

TEST(Registry, SemanticsTable)
{
    const std::vector<StoreCase> cases = {
        {"value names fold case and keep the first-written case",
         [](Registry& r) {
             // The second write lands on the same value and replaces its data, but the name keeps
             // the case it was first written with.
             r.writeInt("SizeCho3", "A UpSideDown", 1);
             r.writeInt("SizeCho3", "A UpsideDown", 2);
         },
         [](const Registry& r) {
             EXPECT_EQ(r.readInt("SIZECHO3", "a upsidedown", 0), 2);
             EXPECT_EQ(r.valueNames("SizeCho3"), QStringList{"A UpSideDown"});
         }},
        {"section names fold case and nest by backslash",
         [](Registry& r) {
             r.writeString("Common\\RecentAte", "FilePath0", "a.csv");
             // A path in other cases reaches the same nested key; an empty path at 509 stands for
             // the root, whose only subkey is Common.
             r.writeString("COMMON\\recentate", "FilePath1", "b.csv");
             r.writeInt("common", "Version", 2203);
         },
         [](const Registry& r) {
             EXPECT_TRUE(r.hasKey("Common"));
             EXPECT_EQ(r.subKeys("Common"), QStringList{"RecentAte"});
             EXPECT_EQ(r.readString("Common\\RecentAte", "FilePath1"), "b.csv");
             EXPECT_EQ(r.readInt("Common", "Version", 0), 2203);
             EXPECT_EQ(r.subKeys(""), QStringList{"Common"});
         }},
        {"dwords read back signed",
         [](Registry& r) {
             r.writeInt("S", "Neg", -1);
             r.writeInt("S", "Min", INT_MIN);
             r.writeInt("S", "Max", INT_MAX);
         },
         [](const Registry& r) {
             EXPECT_EQ(r.readInt("S", "Neg", 0), -1);
             EXPECT_EQ(r.readInt("S", "Min", 0), INT_MIN);
             EXPECT_EQ(r.readInt("S", "Max", 0), INT_MAX);
         }},
        {"a read names its default and never writes",
         [](Registry& r) {
             EXPECT_EQ(r.readInt("Fresh", "X", 42), 42);
             EXPECT_EQ(r.readString("Fresh", "T", "def"), "def");
             // With no default given, a read returns an empty text, not a null one (see 530); a
             // null text is reserved for deleting, as at 546.
             EXPECT_EQ(r.readString("Fresh", "T"), "");
         },
         [](const Registry& r) {
             EXPECT_FALSE(r.hasKey("Fresh"));
             EXPECT_FALSE(r.readString("Fresh", "T").isNull());
         }},
        {"a value of the wrong type reads as the default",
         [](Registry& r) {
             // Data of the wrong type is never converted: the text "12" does not read as the
             // number 12, yet hasValue still sees it.
             r.writeString("S", "Num", "12");
             r.writeInt("S", "Text", 7);
         },
         [](const Registry& r) {
             EXPECT_EQ(r.readInt("S", "Num", 5), 5);
             EXPECT_EQ(r.readString("S", "Text", "d"), "d");
             EXPECT_TRUE(r.hasValue("S", "Num"));
         }},
        {"texts keep CR LF and a null text deletes",
         [](Registry& r) {
             r.writeString("Ukebarai", "TsuikiKotoba", "a\r\nb");
             r.writeString("S", "Gone", "x");
             // Writing a null QString removes the value, whereas the empty text below is stored as
             // a real value.
             r.writeString("S", "Gone", QString());
             r.writeString("S", "Empty", "");
         },
         [](const Registry& r) {
             EXPECT_EQ(r.readString("Ukebarai", "TsuikiKotoba"), "a\r\nb");
             EXPECT_FALSE(r.hasValue("S", "Gone"));
             EXPECT_TRUE(r.hasValue("S", "Empty"));
             EXPECT_EQ(r.readString("S", "Empty", "d"), "");
         }},
        {"deleting a value and a key tree",
         [](Registry& r) {
             r.writeInt("Label\\Settei07", "X", 1);
             r.writeInt("Label\\Settei07\\Deep", "Y", 1);
             r.writeInt("Label", "SetteiIndex", 7);
             r.writeInt("S", "V", 1);
             // Both deletions ignore case and return false when nothing was there to remove;
             // deleting the tree also takes Deep, but leaves the parent's own value.
             EXPECT_TRUE(r.deleteValue("s", "v"));
             EXPECT_FALSE(r.deleteValue("S", "V"));
             EXPECT_TRUE(r.deleteKeyTree("label\\settei07"));
             EXPECT_FALSE(r.deleteKeyTree("Label\\Settei07"));
         },
         [](const Registry& r) {
             EXPECT_FALSE(r.hasValue("S", "V"));
             EXPECT_FALSE(r.hasKey("Label\\Settei07"));
             EXPECT_FALSE(r.hasKey("Label\\Settei07\\Deep"));
             EXPECT_EQ(r.readInt("Label", "SetteiIndex", 0), 7);
         }},
        {"deleting the root empties the store",
         [](Registry& r) {
             r.writeInt("Common", "Version", 1499);
             r.writeInt("SizeCho3", "X", 1);
             EXPECT_TRUE(r.deleteKeyTree(""));
         },
         [](const Registry& r) {
             EXPECT_TRUE(r.subKeys("").isEmpty());
             EXPECT_EQ(r.readInt("Common", "Version", 0), 0);
         }},
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own store, so no case sees another's writes.
        Registry r;
        c.act(r);
        c.check(r);
    }
}

TEST(Registry, PersistsAndReloads)
{
    const QString path = morvik::test::scratchDir() + "/cfg/settings.reg";
    {
        Registry r(path);
        // No file yet at the path reads as Missing, not as Damaged.
        EXPECT_EQ(r.loadReport().kind, Registry::LoadReport::Kind::Missing);
        r.writeInt("Common", "Version", 2203);
        r.writeInt("Common", "Neg", -40);
        r.writeString("Ukebarai", "TsuikiKotoba", "切手を貼らずに\r\nご投函ください");
        r.writeString("FileAtesaki", "Path", "C:\\データ\\\"宛先\".csv");
        r.writeString("Common", "Empty", "");
        r.writeInt("Label\\Settei07", "X", 3);
        // flush saves at once and reports whether the save worked.
        ASSERT_TRUE(r.flush());
    }
    Registry back(path);
    EXPECT_EQ(back.loadReport().kind, Registry::LoadReport::Kind::Loaded);
    EXPECT_EQ(back.readInt("Common", "Version", 0), 2203);
    EXPECT_EQ(back.readInt("Common", "Neg", 0), -40);
    EXPECT_EQ(back.readString("Ukebarai", "TsuikiKotoba"), "切手を貼らずに\r\nご投函ください");
    EXPECT_EQ(back.readString("FileAtesaki", "Path"), "C:\\データ\\\"宛先\".csv");
    EXPECT_TRUE(back.hasValue("Common", "Empty"));
    // The reloaded file keeps case-insensitive lookup for keys and names alike.
    EXPECT_EQ(back.readInt("label\\settei07", "x", 0), 3);
    // No temporary file is left beside the store.
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files), QStringList{"settings.reg"});
}

TEST(Registry, SavesBeforeControlReturnsToTheEventLoop)
{
    const QString path = morvik::test::scratchDir() + "/settings.reg";
    Registry r(path);
    for (int i = 0; i < 100; ++i)
        r.writeInt("Common", QString("V%1").arg(i), i);
    // Writes only schedule a save, so a burst of 100 writes has not touched the disk yet.
    EXPECT_FALSE(QFile::exists(path));  // one save for the whole burst, not yet
    // One pass of the event loop runs the pending save.
    QCoreApplication::processEvents();
    ASSERT_TRUE(QFile::exists(path));
    Registry back(path);
    EXPECT_EQ(back.readInt("Common", "V99", 0), 99);
}

TEST(Registry, DamagedStoreIsSetAsideAndDefaultsUsed)
{
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"garbage", QByteArray("\x00\x01garbage", 9)},
        {"empty", QByteArray()},
        {"cut short in a text",
         QByteArray("Windows Registry Editor Version 5.00\r\n\r\n"
                    "[HKEY_CURRENT_USER\\Software\\Halvessund\\Morvik\\Common]\r\n\"Path\"=\"C:\\")},
        {"a key of another program",
         QByteArray("REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\Other]\r\n\"X\"=dword:00000001\r\n")},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        const QString dir = morvik::test::scratchDir();
        const QString path = dir + "/settings.reg";
        // Every case here counts as damage, even an empty file and a valid file that names another
        // program's key.
        writeAll(path, bytes);
        Registry r(path);
        const auto& report = r.loadReport();
        EXPECT_EQ(report.kind, Registry::LoadReport::Kind::Damaged);
        EXPECT_FALSE(report.reason.isEmpty());
        ASSERT_FALSE(report.setAsidePath.isEmpty());
        // The damaged file is moved to the path plus a ".damaged-" suffix, its bytes unchanged,
        // and the original path is left empty.
        EXPECT_TRUE(report.setAsidePath.startsWith(path + ".damaged-"));
        EXPECT_EQ(readAll(report.setAsidePath), bytes);
        EXPECT_FALSE(QFile::exists(path));
        // Reads fall back to their defaults until something new is written.
        EXPECT_EQ(r.readInt("Common", "X", 9), 9);
        r.writeInt("Common", "Version", 2203);
        // Saving afterwards writes a good file at the original path and leaves the set-aside copy
        // as it was.
        ASSERT_TRUE(r.flush());
        EXPECT_EQ(Registry(path).loadReport().kind, Registry::LoadReport::Kind::Loaded);
        EXPECT_EQ(readAll(report.setAsidePath), bytes);  // the set-aside copy stays
    }
}

TEST(Registry, PendingImportLandsAfterCloseTimeWritesAndSealsTheStore)
{
    const QString path = morvik::test::scratchDir() + "/settings.reg";
    Registry r(path);
    r.writeInt("Common", "Window Left", 10);
    r.writeInt("Common", "Kept", 5);
    const QByteArray file =
        "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Halvessund\\Morvik\\Common]\r\n"
        "\"Window Left\"=dword:00000064\r\n";
    platform::RegImport import =
        platform::RegImport::prepare(platform::RegFile::parse(file), Registry::rootKeyPath());
    ASSERT_TRUE(import.ok());
    // The import is only held here; later writes still go into the store as usual.
    r.setPendingImport(import);
    EXPECT_TRUE(r.hasPendingImport());
    // The windows close and write their state as usual...
    r.writeInt("Common", "Window Left", 20);
    r.writeInt("Common", "View Number", 1);
    // ...and the import is applied after them.
    ASSERT_TRUE(r.applyPendingImport());
    EXPECT_TRUE(r.isSealed());
    // Once sealed, writes return false and change nothing.
    EXPECT_FALSE(r.writeInt("Common", "Window Left", 30));
    EXPECT_EQ(r.readInt("Common", "Window Left", 0), 100);
    r.flush();
    Registry back(path);
    EXPECT_EQ(back.readInt("Common", "Window Left", 0), 100);
    // The import only merges: a value that the file does not mention stays as it was.
    EXPECT_EQ(back.readInt("Common", "Kept", 0), 5);  // the editor merges
}

TEST(Registry, AppOverridePointsEveryCallerAtATestStore)
{
    Registry mine;
    // While the override is set, every call to app() reaches this store.
    Registry::setAppOverride(&mine);
    Registry::app().writeInt("Common", "X", 3);
    // Passing nullptr returns app() to the real store, whose file path ends with the fixed folders
    // that the last assertion names.
    Registry::setAppOverride(nullptr);
    EXPECT_EQ(mine.readInt("Common", "X", 0), 3);
    EXPECT_NE(&Registry::app(), &mine);
    EXPECT_TRUE(Registry::app().filePath().endsWith("/Halvessund/Morvik/settings.reg"));
}
