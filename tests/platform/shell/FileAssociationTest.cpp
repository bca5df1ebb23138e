/*
 * Tests that FileAssociation ties a file extension to a program under a given data folder by
 * writing a MIME package and a desktop entry, and that it later removes only the files it wrote.
 * Each test builds a FileAssociation over a temporary home with one of the two association
 * descriptions, usually turns off the external cache tools with setRunTools(false), and then reads
 * the written files directly. The helpers in the anonymous namespace read an entry back and parse
 * its Exec line the way a desktop would, so quoting is checked by round trip and not only by
 * string comparison. Tests that call the system's MIME and desktop tools first name them with
 * MORVIK_REQUIRE_TOOL.
 */
#include "tests/support/TestSupport.h"
#include "platform/shell/FileAssociation.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using platform::shell::FileAssociation;
using platform::shell::desktopExecArgument;
using platform::shell::noshiAssociation;
using platform::shell::transferAssociation;

namespace {

// Reads the first argument of an Exec value back the way a desktop does:
// the string-value escapes first, then the quoting rules of Exec.
QString firstExecArgument(const QString& value, QString* rest)
{
    // First pass undoes the key-file string escapes: \s, \n and \t become space, line feed and
    // tab, and any other backslash pair yields the character after it. For example, the file text
    // \\$x becomes \$x here, and the Exec pass below turns that into $x.
    QString unescaped;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A backslash at the very end has nothing after it and is kept as an ordinary character.
        if (value[i] == u'\\' && i + 1 < value.size()) {
            const QChar n = value[++i];
            unescaped += n == u's' ? QChar(u' ') : n == u'n' ? QChar(u'\n') : n == u't' ? QChar(u'\t') : n;
        } else {
            unescaped += value[i];
        }
    }
    // The argument must be double-quoted, and parsing starts just after that opening quote.
    EXPECT_TRUE(unescaped.startsWith(u'"')) << unescaped.toStdString();
    QString arg;
    qsizetype i = 1;
    // The loop stops at the first unescaped double quote, which closes the argument.
    for (; i < unescaped.size() && unescaped[i] != u'"'; ++i) {
        // Inside quotes, only double quote, backquote, dollar and backslash may follow a
        // backslash, so any escape beyond those fails the test.
        if (unescaped[i] == u'\\') {
            ++i;
            EXPECT_TRUE(QStringLiteral("\"`$\\").contains(unescaped[i])) << "needless escape";
            arg += unescaped[i];
        } else if (unescaped[i] == u'%') {
            ++i;
            EXPECT_EQ(unescaped[i], u'%') << "a lone % would be a field code";
            arg += u'%';
        } else {
            // Backquote and dollar are reserved inside quotes and must never appear without a
            // backslash.
            EXPECT_FALSE(QStringLiteral("`$").contains(unescaped[i])) << "reserved character unescaped";
            arg += unescaped[i];
        }
    }
    // If the loop ran to the end without meeting a quote, i equals the size and the argument was
    // never closed.
    EXPECT_LT(i, unescaped.size()) << "no closing quote";
    *rest = unescaped.mid(i + 1);
    return arg;
}

// Returns the whole file as UTF-8 text, or a null string when it cannot be opened, so a missing
// file simply fails any contains check.
QString readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// Returns the value of the first line that begins with Exec=, with those 5 characters dropped, or
// an empty string when there is no such line.
QString execValue(const QString& entry)
{
    for (const QString& line : entry.split(u'\n')) {
        if (line.startsWith(QStringLiteral("Exec=")))
            return line.mid(5);
    }
    return QString();
}

// Creates any missing parent folders first, so a test can place a file anywhere under the
// temporary home; a failed ASSERT_TRUE returns only from this helper, not from the calling test.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(FileAssociation, ExecQuotesEveryAwkwardProgramPath)
{
    // Each awkward character is escaped twice: once for Exec quoting (a backslash before ", $, `
    // and \, and % doubled) and once more for the key-file string. So a " in the path is written
    // as \\" in the file, a single backslash becomes four backslashes, %f becomes %%f, and the
    // space is left as it is.
    EXPECT_EQ(desktopExecArgument(QStringLiteral("/a b/\"q\"/$x/%f/c\\d/`e`/morvik")),
              QStringLiteral("\"/a b/\\\\\"q\\\\\"/\\\\$x/%%f/c\\\\\\\\d/\\\\`e\\\\`/morvik\""));

    // Paths with spaces, quotes, a dollar, percent signs including %f and %u, backslashes,
    // backquotes and non-ASCII text; each must come back unchanged through firstExecArgument.
    const QString paths[] = {
        QStringLiteral("/opt/My Programs/morvik"),
        QStringLiteral("/opt/\"quoted\"/morvik"),
        QStringLiteral("/opt/$HOME/morvik"),
        QStringLiteral("/opt/100%/%f %u/morvik"),
        QStringLiteral("/opt/back\\slash\\/morvik"),
        QStringLiteral("/opt/`tick`/morvik"),
        QStringLiteral("/opt/のし 印刷/morvik"),
    };
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // One object and one home serve every path, so each registerProgram overwrites the same
    // desktop entry that is read back below.
    FileAssociation a(noshiAssociation(), home.path());
    // Limits the test to file writing, without running the cache-refresh tools.
    a.setRunTools(false);
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        ASSERT_TRUE(a.registerProgram(path).ok);
        QString rest;
        EXPECT_EQ(firstExecArgument(execValue(readAll(a.desktopEntryPath())), &rest), path);
        // After the quoted program path, the entry passes exactly one field code, %f, after a
        // single space.
        EXPECT_EQ(rest, QStringLiteral(" %f"));
    }
    // A relative path or one with a line break cannot be written.
    EXPECT_FALSE(a.registerProgram(QStringLiteral("morvik")).ok);
    EXPECT_FALSE(a.registerProgram(QStringLiteral("/opt/a\nb/morvik")).ok);
}

// Two associations share one home to show that each writes and removes only its own package and
// entry, and that another program's files are left alone.
TEST(FileAssociation, RegisterWritesPackageAndEntryAndRemoveTouchesOnlyOurs)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    FileAssociation nos(noshiAssociation(), home.path());
    FileAssociation yf(transferAssociation(), home.path());
    nos.setRunTools(false);
    yf.setRunTools(false);

    // Somebody else's files beside ours.
    const QString otherPackage = home.filePath(QStringLiteral("mime/packages/other.xml"));
    const QString otherEntry = home.filePath(QStringLiteral("applications/other.desktop"));
    writeFile(otherPackage, "<mime-info/>\n");
    writeFile(otherEntry, "[Desktop Entry]\nMimeType=application/x-morvik-nos;\n");

    // Still unregistered, even though the other entry already lists our MIME type, so registration
    // is judged by our own files alone.
    EXPECT_FALSE(nos.isRegistered());
    const auto r = nos.registerProgram(QStringLiteral("/usr/bin/morvik"));
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    // Success carries a fixed user-facing message.
    EXPECT_EQ(r.message, QStringLiteral("関連付けができました"));
    EXPECT_TRUE(nos.isRegistered());
    // Registering one association does not make the other count as registered.
    EXPECT_FALSE(yf.isRegistered());
    ASSERT_TRUE(yf.registerProgram(QStringLiteral("/usr/bin/morvik")).ok);

    const QString package = readAll(nos.mimePackagePath());
    // The package declares the MIME type, its comment and the extension glob.
    EXPECT_TRUE(package.contains(QStringLiteral("type=\"application/x-morvik-nos\"")));
    EXPECT_TRUE(package.contains(QStringLiteral("<comment>Morvikのし</comment>")));
    EXPECT_TRUE(package.contains(QStringLiteral("<glob pattern=\"*.nos\"/>")));
    const QString entry = readAll(nos.desktopEntryPath());
    EXPECT_TRUE(entry.startsWith(QStringLiteral("[Desktop Entry]\n")));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nMimeType=application/x-morvik-nos;\n")));
    // NoDisplay=true keeps the entry out of application menus while it still serves as a handler.
    EXPECT_TRUE(entry.contains(QStringLiteral("\nNoDisplay=true\n")));
    // A plain path needs no escaping: the quoted path, a space, then %f.
    EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=\"/usr/bin/morvik\" %f\n")));
    EXPECT_TRUE(readAll(yf.mimePackagePath()).contains(QStringLiteral("<comment>Morvik郵便振替</comment>")));

    // Removing .nos leaves .yf and the other program's files.
    const auto removed = nos.remove();
    ASSERT_TRUE(removed.ok) << removed.message.toStdString();
    EXPECT_EQ(removed.message, QStringLiteral("関連付けを解除しました"));
    // Both of our files are gone after remove, while the other association's package and the
    // foreign files remain.
    EXPECT_FALSE(QFile::exists(nos.mimePackagePath()));
    EXPECT_FALSE(QFile::exists(nos.desktopEntryPath()));
    EXPECT_FALSE(nos.isRegistered());
    EXPECT_TRUE(yf.isRegistered());
    EXPECT_TRUE(QFile::exists(yf.mimePackagePath()));
    EXPECT_TRUE(QFile::exists(otherPackage));
    EXPECT_TRUE(QFile::exists(otherEntry));

    // A file at our name that we did not write is neither taken for a
    // registration nor deleted.
    writeFile(nos.desktopEntryPath(), "[Desktop Entry]\nName=Foreign\n");
    // A file at our entry path that holds foreign content does not count as registered, so
    // isRegistered looks at content and not just existence; remove then reports success and keeps
    // that file.
    EXPECT_FALSE(nos.isRegistered());
    EXPECT_TRUE(nos.remove().ok);
    EXPECT_TRUE(QFile::exists(nos.desktopEntryPath()));
}

TEST(FileAssociation, FailedWritesAndRemovalsAreReported)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // "applications" is a file: the entry cannot be written.
    writeFile(home.filePath(QStringLiteral("applications")), "x");
    FileAssociation a(noshiAssociation(), home.path());
    a.setRunTools(false);
    // Failure comes back through ok and message rather than as an exception, and it leaves nothing
    // that counts as registered.
    auto r = a.registerProgram(QStringLiteral("/usr/bin/morvik"));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.startsWith(QStringLiteral("関連付けに失敗しました。"))) << r.message.toStdString();
    EXPECT_FALSE(a.isRegistered());

    // Our package cannot be deleted when its folder is read-only (unless the
    // tests run as root, which ignores the mode).
    QTemporaryDir home2;
    FileAssociation b(noshiAssociation(), home2.path());
    b.setRunTools(false);
    ASSERT_TRUE(b.registerProgram(QStringLiteral("/usr/bin/morvik")).ok);
    // The folder that holds the package; it is made read-only to its owner so that deleting a file
    // inside it fails.
    const QString folder = QFileInfo(b.mimePackagePath()).absolutePath();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    // Checks whether the mode actually took effect; the failure checks below apply only if it did.
    const bool modeHolds = !QFileInfo(folder).isWritable();
    r = b.remove();
    // Write permission is restored before any expectation runs, so QTemporaryDir can still delete
    // the tree if a check fails.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (modeHolds) {
        EXPECT_FALSE(r.ok);
        // The failure message names the file that could not be deleted.
        EXPECT_TRUE(r.message.contains(b.mimePackagePath())) << r.message.toStdString();
    }
}

// setRunTools is not called here, so registerProgram is expected to run update-mime-database
// against the temporary home and produce the generated files checked below.
TEST(FileAssociation, CachesAreRefreshedWhenTheToolIsInstalled)
{
    MORVIK_REQUIRE_TOOL("update-mime-database", "shared-mime-info");
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    FileAssociation a(noshiAssociation(), home.path());
    const auto r = a.registerProgram(QStringLiteral("/usr/bin/morvik"));
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    const QString generated = home.filePath(QStringLiteral("mime/application/x-morvik-nos.xml"));
    // update-mime-database writes a separate XML file for each type and lists the glob in globs2.
    EXPECT_TRUE(QFile::exists(generated));
    EXPECT_TRUE(readAll(home.filePath(QStringLiteral("mime/globs2"))).contains(QStringLiteral("*.nos")));
    // update-desktop-database records each type's handler entry in mimeinfo.cache.
    const QString cache = home.filePath(QStringLiteral("applications/mimeinfo.cache"));
    const QString defaultLine = QStringLiteral("application/x-morvik-nos=morvik-nos.desktop;");
    MORVIK_REQUIRE_TOOL("update-desktop-database", "desktop-file-utils");
    const bool desktopTool = true;
    if (desktopTool) {
        EXPECT_TRUE(readAll(cache).contains(defaultLine));
    }
    ASSERT_TRUE(a.remove().ok);
    // remove also refreshes the MIME database, so the generated file for the type disappears.
    EXPECT_FALSE(QFile::exists(generated));
    if (desktopTool) {
        EXPECT_FALSE(readAll(cache).contains(defaultLine));
    }
}

// Validates an entry written for a path full of characters that need escaping, so the escaping
// must satisfy desktop-file-validate as well as the parser above.
TEST(FileAssociation, DesktopEntryPassesTheValidator)
{
    MORVIK_REQUIRE_TOOL("desktop-file-validate", "desktop-file-utils");
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    FileAssociation a(noshiAssociation(), home.path());
    a.setRunTools(false);
    ASSERT_TRUE(a.registerProgram(QStringLiteral("/opt/My $dir/\"q\"/100%/back\\slash/`x`/morvik")).ok);
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(validator, {a.desktopEntryPath()});
    // Allows the validator up to 30 seconds.
    ASSERT_TRUE(p.waitForFinished(30000));
    // On failure, the validator's merged output is printed as the explanation.
    EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
}

// What the desktop itself answers: after registering, xdg-mime names our type
// for a file of the extension and our entry as its default; after removal the
// type has no default any more.
TEST(FileAssociation, TheDesktopNamesOurTypeAndEntryUntilRemoved)
{
    MORVIK_REQUIRE_TOOL("xdg-mime", "xdg-utils");
    // xdg-mime finds a file's type with mimetype, which reads our MIME package;
    // without it xdg-mime falls back to file(1), which does not.
    MORVIK_REQUIRE_TOOL("mimetype", "libfile-mimeinfo-perl");
    MORVIK_REQUIRE_TOOL("update-mime-database", "shared-mime-info");
    MORVIK_REQUIRE_TOOL("update-desktop-database", "desktop-file-utils");
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // Runs xdg-mime with XDG_DATA_HOME pointed at the temporary home so that it sees the files
    // written there. XDG_CURRENT_DESKTOP is removed so that xdg-mime uses its generic lookup and
    // not a desktop-specific tool.
    auto query = [&](const QStringList& arguments) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
        env.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
        p.setProcessEnvironment(env);
        p.start(xdgMime, arguments);
        EXPECT_TRUE(p.waitForFinished(30000));
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    };
    // Both associations are registered into the same home in turn, and each is removed before the
    // next is registered.
    for (const auto* type : {&noshiAssociation(), &transferAssociation()}) {
        SCOPED_TRACE(type->extension.toStdString());
        FileAssociation a(*type, home.path());
        ASSERT_TRUE(a.registerProgram(QStringLiteral("/usr/bin/morvik")).ok);
        const QString file = home.filePath(QStringLiteral("a") + type->extension);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The bytes are only filler, so the type has to be found from the file name's extension.
        f.write("\xFF\xFE\xFF");
        f.close();
        EXPECT_EQ(query({QStringLiteral("query"), QStringLiteral("filetype"), file}), type->mimeType);
        // The default application is named by the file name of the desktop entry: fileStem plus
        // .desktop.
        EXPECT_EQ(query({QStringLiteral("query"), QStringLiteral("default"), type->mimeType}),
                  type->fileStem + QStringLiteral(".desktop"));
        ASSERT_TRUE(a.remove().ok);
        // After removal, xdg-mime prints nothing for the type's default.
        EXPECT_TRUE(query({QStringLiteral("query"), QStringLiteral("default"), type->mimeType}).isEmpty());
    }
}
