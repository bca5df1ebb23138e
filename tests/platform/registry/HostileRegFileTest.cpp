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

// The same text as a REGEDIT5 file (UTF-16LE with its mark).
QByteArray asRegedit5(const QByteArray& regedit4)
{
    QString text = QString::fromLatin1(regedit4);
    text.replace(QStringLiteral("REGEDIT4"), QStringLiteral("Windows Registry Editor Version 5.00"));
    QByteArray out("\xFF\xFE", 2);
    for (const QChar c : text) {
        out += char(c.unicode() & 0xFF);
        out += char(c.unicode() >> 8);
    }
    return out;
}

// "[…\Morvik\name\name…]" with `levels` key names in all (the four of the
// program's own key included).
QByteArray deepKeyLine(int levels, const QByteArray& name, const char* lead = "[")
{
    QByteArray line = lead + kOwnKey.mid(1);
    for (int i = 4; i < levels; ++i)
        line += "\\" + name;
    return line + "]\r\n";
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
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

TEST(HostileRegFile, KeysDeeperThan512LevelsAreRefusedWithTheirLine)
{
    struct Case {
        const char* what;
        QByteArray body;  // after the header (lines 1-2)
        int line;
    };
    const QByteArray valid = kOwnKey + "\\Common]\r\n\"Version\"=dword:0000089b\r\n";  // lines 3-4
    const std::vector<Case> cases = {
        {"513 levels", deepKeyLine(513, "a"), 3},
        {"513 levels after a valid key", valid + deepKeyLine(513, "a"), 5},
        {"a 64 KB key line of thousands of levels", valid + deepKeyLine(32000, "a"), 5},
        {"deleting a key 513 levels deep", valid + deepKeyLine(513, "a", "[-"), 5},
        {"513 levels with doubled backslashes", valid + deepKeyLine(513, "\\a"), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QByteArray& bytes : {kHeader4 + c.body, asRegedit5(kHeader4 + c.body)}) {
            RegImport import;
            const qint64 ms = msTaken([&] { import = RegImport::prepare(RegFile::parse(bytes), kRoot); });
            ASSERT_FALSE(import.ok());
            EXPECT_EQ(import.error->code, RegFileError::Code::BadKeyLine);
            EXPECT_EQ(import.error->line, c.line);
            EXPECT_TRUE(import.steps.empty());
            const QString message = import.error->message();
            EXPECT_TRUE(message.startsWith(QStringLiteral("%1 行目：").arg(c.line))) << message.toStdString();
            EXPECT_LT(message.size(), 200) << "the key is shown cut short";
            EXPECT_LT(ms, kLinearBoundMs);
        }
    }
}

TEST(HostileRegFile, AKey512LevelsDeepIsKeptAndWrittenBack)
{
    // The deepest key allowed, up to names of 120 characters (a 64 KB file).
    // The store's save writes no line for the 507 empty keys above it, which
    // would each repeat the path so far (30 MB for the long names): what it
    // writes stays about the size of what it read.
    for (const QByteArray& name : {QByteArray("a"), QByteArray(8, 'n'), QByteArray(120, 'n')}) {
        SCOPED_TRACE(name.size());
        const QByteArray file = kHeader4 + deepKeyLine(512, name) + "\"Deep\"=dword:00000007\r\n";
        ASSERT_LE(file.size(), 64 * 1024);
        const QString path = morvik::test::scratchDir() + "/settings.reg";
        writeAll(path, file);

        std::unique_ptr<Registry> store;
        const qint64 loadMs = msTaken([&] { store = std::make_unique<Registry>(path); });
        ASSERT_EQ(store->loadReport().kind, Registry::LoadReport::Kind::Loaded) << store->loadReport().reason.toStdString();
        EXPECT_LT(loadMs, kLinearBoundMs);
        const QString section = QStringList(508, QString::fromLatin1(name)).join(QLatin1Char('\\'));
        EXPECT_EQ(store->readInt(section, "Deep", 0), 7);

        store->writeInt("Common", "Version", 2203);
        bool saved = false;
        const qint64 saveMs = msTaken([&] { saved = store->flush(); });
        ASSERT_TRUE(saved);
        EXPECT_LT(saveMs, kLinearBoundMs);
        QString before;
        dump(store->tree().root(), "R", before);
        store.reset();
        // UTF-16 doubles each character; the Common key adds a few lines.
        EXPECT_LE(QFileInfo(path).size(), 2 * file.size() + 1024);

        const Registry back(path);
        ASSERT_EQ(back.loadReport().kind, Registry::LoadReport::Kind::Loaded) << back.loadReport().reason.toStdString();
        EXPECT_EQ(back.readInt(section, "Deep", 0), 7);
        EXPECT_EQ(back.readInt("Common", "Version", 0), 2203);
        QString after;
        dump(back.tree().root(), "R", after);
        EXPECT_EQ(after, before);
    }
}

TEST(HostileRegFile, TheStoreLeavesOutOnlyTheKeysItsFileMakesAgain)
{
    // A usual settings file and the shapes of keys around it: empty leaves
    // (written, or they would be lost), empty keys with keys below (made
    // again by their children's lines), keys with values and children.
    const QByteArray file = kHeader4
        + kOwnKey + "]\r\n"
        + kOwnKey + "\\Common]\r\n\"Version\"=dword:0000089b\r\n\"Window Left\"=dword:00000064\r\n"
        + kOwnKey + "\\Common\\RecentAte]\r\n\"FilePath0\"=\"/home/u/a.csv\"\r\n"
        + kOwnKey + "\\Label]\r\n"
        + kOwnKey + "\\Label\\Settei12]\r\n\"A\"=\"x\"\r\n"
        + kOwnKey + "\\Label\\Settei12\\Empty]\r\n"
        + kOwnKey + "\\Print]\r\n"
        + kOwnKey + "\\Print\\Addressee]\r\n"
        + kOwnKey + "\\Print\\Addressee\\Empty]\r\n"
        + kOwnKey + "\\SizeCho3]\r\n";
    const QString path = morvik::test::scratchDir() + "/settings.reg";
    writeAll(path, file);
    QString before;
    {
        Registry store(path);
        ASSERT_EQ(store.loadReport().kind, Registry::LoadReport::Kind::Loaded) << store.loadReport().reason.toStdString();
        store.writeInt("Common", "Version", 2204);
        ASSERT_TRUE(store.flush());
        dump(store.tree().root(), "R", before);
        // The export still lists every key, as the editor does.
        const QString exportPath = morvik::test::scratchDir() + "/RegistryOfMorvik.reg";
        ASSERT_TRUE(store.exportTo(exportPath));
        const QByteArray exported = readAll(exportPath);
        const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(exported.constData() + 2),
                                                (exported.size() - 2) / 2);
        for (const char* key : {"]", "\\Label]", "\\Print]", "\\Print\\Addressee]"})
            EXPECT_TRUE(text.contains(QStringLiteral("\r\n\r\n") + QString::fromLatin1(kOwnKey) + key + "\r\n\r\n"))
                << key;
    }
    const QByteArray saved = readAll(path);
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(saved.constData() + 2),
                                            (saved.size() - 2) / 2);
    const QString own = QString::fromLatin1(kOwnKey);
    for (const char* key : {"]", "\\Label]", "\\Print]", "\\Print\\Addressee]"})
        EXPECT_FALSE(text.contains(own + key + "\r\n")) << key;
    for (const char* key : {"\\Common]", "\\Common\\RecentAte]", "\\Label\\Settei12]",
                            "\\Label\\Settei12\\Empty]", "\\Print\\Addressee\\Empty]", "\\SizeCho3]"})
        EXPECT_TRUE(text.contains(own + key + "\r\n")) << key;

    const Registry back(path);
    ASSERT_EQ(back.loadReport().kind, Registry::LoadReport::Kind::Loaded) << back.loadReport().reason.toStdString();
    QString after;
    dump(back.tree().root(), "R", after);
    EXPECT_EQ(after.toStdString(), before.toStdString());
    EXPECT_TRUE(back.hasKey("Print\\Addressee\\Empty"));
    EXPECT_TRUE(back.hasKey("SizeCho3"));

    // An empty store writes its own key, and reads back empty.
    const QString emptyPath = morvik::test::scratchDir() + "/empty/settings.reg";
    {
        Registry store(emptyPath);
        store.writeInt("Common", "Version", 1);
        store.deleteKeyTree("Common");
        ASSERT_TRUE(store.flush());
    }
    const Registry emptyBack(emptyPath);
    EXPECT_EQ(emptyBack.loadReport().kind, Registry::LoadReport::Kind::Loaded);
    EXPECT_TRUE(emptyBack.tree().root().isEmpty());
}

TEST(HostileRegFile, TheWriterDoesNotRecursePerLevel)
{
    // A tree deeper than any file can make, written on a thread with a small
    // stack: a writer that recursed once per level would overflow it.
    constexpr int kLevels = 1500;
    RegistryTree tree;
    const QString section = QStringList(kLevels, QStringLiteral("k")).join(QLatin1Char('\\'));
    tree.ensure(section).setValue(RegValue::number("X", 1));
    struct Job {
        const RegistryTree* tree;
        QByteArray bytes;
    } job{&tree, {}};
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, 64 * 1024);
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attr,
                             [](void* p) -> void* {
                                 auto* j = static_cast<Job*>(p);
                                 j->bytes = RegFile::write(j->tree->root(), kRoot);
                                 return nullptr;
                             },
                             &job),
              0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
    // Too deep to read back; every key line is there, the deepest one last.
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(job.bytes.constData() + 2),
                                            (job.bytes.size() - 2) / 2);
    EXPECT_EQ(text.count(QStringLiteral("]\r\n")), kLevels + 1);
    EXPECT_TRUE(text.endsWith(QLatin1Char('[') + kRoot + QLatin1Char('\\') + section
                              + QStringLiteral("]\r\n\"X\"=dword:00000001\r\n\r\n")));
}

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

TEST(HostileRegFile, Hex1TextsThatAreNoTextAreRefusedWithTheirLine)
{
    struct Case {
        const char* what;
        QByteArray file;
        int line;
        const char* name;
    };
    const QByteArray key4 = kHeader4 + kOwnKey + "\\Common]\r\n\"Ok\"=hex(1):8a,bf,00\r\n";  // lines 1-4
    const QByteArray key5 = "Windows Registry Editor Version 5.00\r\n\r\n" + kOwnKey
                          + "\\Common]\r\n\"Ok\"=hex(1):61,00,00,00\r\n";
    const std::vector<Case> cases = {
        {"REGEDIT4, a lead byte before NUL", key4 + "\"Bad\"=hex(1):82,00,41,00\r\n", 5, "Bad"},
        {"REGEDIT4, a lead byte at the end", key4 + "\"Bad\"=hex(1):41,82\r\n", 5, "Bad"},
        {"REGEDIT4, an undefined byte", key4 + "@=hex(1):a0,00\r\n", 5, "@"},
        {"REGEDIT4, over two lines", key4 + "\"Bad\"=hex(1):41,41,41,41,\\\r\n  82,00\r\n", 5, "Bad"},
        {"REGEDIT5, an odd byte count", asRegedit5(key5 + "\"Bad\"=hex(1):61,00,62\r\n"), 5, "Bad"},
        {"REGEDIT5, one byte", asRegedit5(key5 + "\"Bad\"=hex(1):61\r\n"), 5, "Bad"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RegImport import = RegImport::prepare(RegFile::parse(c.file), kRoot);
        ASSERT_FALSE(import.ok());
        EXPECT_EQ(import.error->code, RegFileError::Code::BadEncoding);
        EXPECT_EQ(import.error->line, c.line);
        EXPECT_EQ(import.error->detail, QString::fromLatin1(c.name));
        EXPECT_TRUE(import.steps.empty());
        EXPECT_TRUE(import.error->message().startsWith(QStringLiteral("%1 行目：").arg(c.line)));
    }
}

TEST(HostileRegFile, FilesThatAreNoTextNameTheLineOfTheFault)
{
    struct Case {
        const char* what;
        QByteArray file;
        int line;
    };
    const QByteArray lines = kOwnKey + "\\Common]\r\n\"A\"=\"x\"\r\n";  // lines 3-4
    const std::vector<Case> cases = {
        {"REGEDIT4 with a byte CP932 lacks", kHeader4 + lines + "\"B\"=\"\xA0\"\r\n", 5},
        {"REGEDIT5 with an odd byte count", asRegedit5(kHeader4 + lines + "\"B\"=\"y\"\r\n") + "x", 6},
        {"UTF-8 with a broken sequence", "\xEF\xBB\xBF" + kHeader4 + lines + "\"B\"=\"\xE3\x81\"\r\n", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto parsed = RegFile::parse(c.file);
        ASSERT_FALSE(parsed.ok());
        EXPECT_EQ(parsed.error->code, RegFileError::Code::BadEncoding);
        EXPECT_EQ(parsed.error->line, c.line);
    }
}

TEST(HostileRegFile, ARefusedSettingsFileIsSetAsideAndTheProgramStillSaves)
{
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"a 64 KB key line", kHeader4 + deepKeyLine(32000, "a") + "\"X\"=dword:00000001\r\n"},
        {"a REGEDIT4 text that is no CP932", kHeader4 + kOwnKey + "\\Common]\r\n\"X\"=hex(1):82,00\r\n"},
        {"a REGEDIT5 text of an odd byte count",
         asRegedit5(kHeader4 + kOwnKey + "\\Common]\r\n\"X\"=hex(1):41,00,42\r\n")},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        const QString path = morvik::test::scratchDir() + "/settings.reg";
        writeAll(path, bytes);
        {
            Registry store(path);
            const auto& report = store.loadReport();
            EXPECT_EQ(report.kind, Registry::LoadReport::Kind::Damaged);
            EXPECT_FALSE(report.reason.isEmpty());
            ASSERT_FALSE(report.setAsidePath.isEmpty());
            EXPECT_EQ(readAll(report.setAsidePath), bytes);
            EXPECT_EQ(store.readInt("Common", "X", 9), 9);
            store.writeInt("Common", "Version", 2203);
            ASSERT_TRUE(store.flush());
        }
        const Registry next(path);  // the next start loads what was saved
        EXPECT_EQ(next.loadReport().kind, Registry::LoadReport::Kind::Loaded);
        EXPECT_EQ(next.readInt("Common", "Version", 0), 2203);
    }
}

TEST(HostileRegFile, BlanksAtTheEndOfKeyNamesAndOfTextLinesAreKept)
{
    // A key name ending in blanks, at the end of its key line and in the
    // middle of a deeper one; a text left open after trailing blanks. The
    // fuzzer found the export of such keys reading back as other keys.
    const QByteArray file = kHeader4
        + kOwnKey + "\\a \t]\r\n\"X\"=dword:00000001\r\n"
        + kOwnKey + "\\b\t\\c ]\r\n"
        + "  " + kOwnKey + "\\d]  \r\n\"T\"=\"one  \r\ntwo\"  \r\n";
    const RegImport import = RegImport::prepare(RegFile::parse(file), kRoot);
    ASSERT_TRUE(import.ok()) << import.error->message().toStdString();
    RegistryTree tree;
    import.applyTo(tree);
    ASSERT_NE(tree.find("a \t"), nullptr);
    EXPECT_EQ(tree.find("a \t")->value("X")->dword, 1);
    EXPECT_EQ(tree.find("a"), nullptr);
    EXPECT_NE(tree.find("b\t\\c "), nullptr);
    EXPECT_EQ(tree.find("b"), nullptr);
    EXPECT_EQ(tree.find("d")->value("T")->text, "one  \r\ntwo");

    const QByteArray exported = RegFile::write(tree.root(), kRoot);
    const RegImport again = RegImport::prepare(RegFile::parse(exported), kRoot);
    ASSERT_TRUE(again.ok()) << again.error->message().toStdString();
    RegistryTree back;
    again.applyTo(back);
    QString before;
    QString after;
    dump(tree.root(), "R", before);
    dump(back.root(), "R", after);
    EXPECT_EQ(after.toStdString(), before.toStdString());
}

TEST(HostileRegFile, NulsEndATextInEitherFormAndMiddleOnesAreKept)
{
    // Found by the fuzzer: a quoted text ending in NUL was saved as hex(1),
    // whose reading drops trailing NULs, so the next start read another text.
    static const char values[] = "\"Q\"=\"a\0b\0\0\"\r\n\"N\"=\"\0\"\r\n";
    const QByteArray body = kOwnKey + "\\Common]\r\n" + QByteArray(values, sizeof values - 1);
    const QByteArray files[] = {
        kHeader4 + body + "\"H\"=hex(1):61,00,62,00,00\r\n",  // code page bytes
        asRegedit5(kHeader4 + body + "\"H\"=hex(1):61,00,00,00,62,00,00,00,00,00\r\n"),  // UTF-16
    };
    for (const QByteArray& file : files) {
        const RegImport import = RegImport::prepare(RegFile::parse(file), kRoot);
        ASSERT_TRUE(import.ok()) << import.error->message().toStdString();
        RegistryTree tree;
        import.applyTo(tree);
        const QString ab = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
        EXPECT_EQ(tree.find("Common")->value("Q")->text, ab);
        EXPECT_EQ(tree.find("Common")->value("H")->text, ab);
        EXPECT_EQ(tree.find("Common")->value("N")->text, "");

        RegistryTree back;
        RegImport::prepare(RegFile::parse(RegFile::write(tree.root(), kRoot)), kRoot).applyTo(back);
        QString before;
        QString after;
        dump(tree.root(), "R", before);
        dump(back.root(), "R", after);
        EXPECT_EQ(after, before);
    }
}

TEST(HostileRegFile, ValuesOfOtherTypesInTheStoreSurviveASave)
{
    // The store keeps what an older import left, whatever its type; a
    // hex(4) of two bytes was saved as the number 0 (found by the fuzzer).
    const QByteArray file = kHeader4 + kOwnKey + "\\Common]\r\n\"Bin\"=hex:01,ab\r\n\"E\"=hex(2):41,00,00,00\r\n"
                            "\"Q\"=hex(b):01,00,00,00,00,00,00,00\r\n\"Short\"=hex(4):41,00\r\n"
                            "\"Four\"=hex(4):01,02,00,00\r\n";
    const QString path = morvik::test::scratchDir() + "/settings.reg";
    writeAll(path, file);
    QString loaded;
    {
        Registry store(path);
        ASSERT_EQ(store.loadReport().kind, Registry::LoadReport::Kind::Loaded);
        EXPECT_EQ(store.readInt("Common", "Four", 0), 0x201);
        store.writeInt("Common", "Version", 2203);
        ASSERT_TRUE(store.flush());
        dump(store.tree().root(), "R", loaded);
    }
    const Registry next(path);
    QString reloaded;
    dump(next.tree().root(), "R", reloaded);
    EXPECT_EQ(reloaded.toStdString(), loaded.toStdString());
    EXPECT_TRUE(loaded.contains(" Short=4::0:4100\n")) << loaded.toStdString();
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
