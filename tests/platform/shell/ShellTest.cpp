/*
 * Tests the desktop-facing helpers of platform::shell: finding the Documents folder, the program
 * folder, mapping help topics to local pages and opening them, and starting programs. The
 * Documents tests write a user-dirs.dirs file under XDG_CONFIG_HOME, and the RemoveUserDirs
 * fixture deletes it after each test so it does not carry over into other tests. The help tests
 * install a UrlRecorder as the file URL handler of QDesktopServices so nothing is really opened,
 * and they remove it again right after the call. The StartProgram tests run real programs and poll
 * the file system for what those programs did.
 */
#include "platform/shell/Shell.h"

#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

using platform::shell::ShellResult;

// Points the desktop's Documents entry at `path` for the rest of the test.
void setDocumentsEntry(const QString& path)
{
    // The test environment must set XDG_CONFIG_HOME, and the entry is written only there.
    const QString config = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    ASSERT_FALSE(config.isEmpty());
    QDir().mkpath(config);
    QFile file(QDir(config).filePath(QStringLiteral("user-dirs.dirs")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Written in the user-dirs format KEY="value", with the path quoted and not escaped.
    file.write("XDG_DOCUMENTS_DIR=\"" + path.toUtf8() + "\"\n");
}

class RemoveUserDirs : public ::testing::Test {
protected:
    // Removes the entry file written by setDocumentsEntry, so one test's Documents folder does not
    // carry over into the next.
    void TearDown() override
    {
        QFile::remove(QDir(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")))
                          .filePath(QStringLiteral("user-dirs.dirs")));
    }
};

using DocumentsFolder = RemoveUserDirs;

TEST_F(DocumentsFolder, PresentFolderIsReturned)
{
    // A non-ASCII folder name, to show that the path comes back as written.
    const QString docs = QDir(morvik::test::scratchDir()).filePath(QStringLiteral("書類"));
    ASSERT_TRUE(QDir().mkpath(docs));
    setDocumentsEntry(docs);
    // The result is compared with the cleaned form of the path.
    EXPECT_EQ(platform::shell::documentsFolder(), QDir::cleanPath(docs));
}

TEST_F(DocumentsFolder, MissingFolderIsMadeAsALoginWould)
{
    const QString docs = QDir(morvik::test::scratchDir()).filePath(QStringLiteral("ドキュメント"));
    setDocumentsEntry(docs);
    // documentsFolder creates the missing folder and still returns its path.
    EXPECT_EQ(platform::shell::documentsFolder(), QDir::cleanPath(docs));
    EXPECT_TRUE(QFileInfo(docs).isDir());
}

TEST_F(DocumentsFolder, FolderThatCannotBeMadeGivesEmptyResult)
{
    // A plain file stands where the folder's parent should be.
    const QString file = QDir(morvik::test::scratchDir()).filePath(QStringLiteral("plain-file"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The entry points below a regular file, so the folder cannot be created, and the lookup
    // returns an empty string instead of an unusable path.
    setDocumentsEntry(QDir(file).filePath(QStringLiteral("Documents")));
    EXPECT_TRUE(platform::shell::documentsFolder().isEmpty());
}

TEST(ProgramFolder, IsTheExecutablesFolder)
{
    EXPECT_EQ(platform::shell::programFolder(), QCoreApplication::applicationDirPath());
    EXPECT_TRUE(QFileInfo(platform::shell::programFolder()).isDir());
}

TEST(HelpTopic, TopicMapsToPageAndAnchor)
{
    struct Case {
        const char* topic;
        const char* page;
        const char* anchor;
    };
    // The page is the part after ::/ up to #, and a slash just before # is dropped. A topic that
    // climbs out with .., names a subfolder, contains a backslash or names nothing gives an empty
    // page and an empty anchor.
    const Case cases[] = {
        {"Morvik.chm::/Konnichiwa.htm", "Konnichiwa.htm", ""},
        {"Morvik.chm::/AteListHyoji.htm#dekirukoto", "AteListHyoji.htm", "dekirukoto"},
        {"Morvik.chm::/PrinterKanren.htm/#margin", "PrinterKanren.htm", "margin"},
        {"Morvik.chm::/../../etc/passwd", "", ""},
        {"Morvik.chm::/sub/page.htm", "", ""},
        {"Morvik.chm::/..\\secret.htm", "", ""},
        {"Morvik.chm::/", "", ""},
    };
    for (const Case& c : cases) {
        QString anchor;
        EXPECT_EQ(platform::shell::helpPageOfTopic(QString::fromUtf8(c.topic), &anchor), QString::fromUtf8(c.page))
            << c.topic;
        EXPECT_EQ(anchor, QString::fromUtf8(c.anchor)) << c.topic;
    }
}

// Records the URLs the desktop would open instead of starting a browser.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Every URL handed to the handler, in order.
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.append(url); }
};

TEST(HelpTopic, NotInstalledGivesClearMessage)
{
    UrlRecorder recorder;
    // For file URLs, QDesktopServices calls the recorder's open slot instead of launching
    // anything.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    const ShellResult result = platform::shell::openHelpTopic(QStringLiteral("Morvik.chm::/Konnichiwa.htm"),
                                                              {morvik::test::scratchDir()});
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, QStringLiteral("ヘルプファイルがインストールされていないため、ヘルプを表示できません。"));
    // No URL is handed to the desktop when the page is missing.
    EXPECT_TRUE(recorder.opened.isEmpty());
}

TEST(HelpTopic, InstalledPageOpensWithAnchorFromTheFirstFolderHoldingIt)
{
    // The first folder is left empty, so the page is found only in the second; the lookup must
    // look past folders that lack it.
    const QString empty = morvik::test::scratchDir();
    const QString help = morvik::test::scratchDir();
    QFile page(QDir(help).filePath(QStringLiteral("AteListHyoji.htm")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html></html>");
    page.close();

    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    const ShellResult result =
        platform::shell::openHelpTopic(QStringLiteral("Morvik.chm::/AteListHyoji.htm#dekirukoto"), {empty, help});
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    EXPECT_TRUE(result.ok) << result.message.toStdString();
    ASSERT_EQ(recorder.opened.size(), 1);
    // The URL opened is the page as a local file URL, with the anchor carried as its fragment.
    EXPECT_EQ(recorder.opened[0].toLocalFile(), QFileInfo(page).absoluteFilePath());
    EXPECT_EQ(recorder.opened[0].fragment(), QStringLiteral("dekirukoto"));
}

// Polls every 20 ms for up to 10 seconds, because the started program may still be running when
// startProgram returns.
bool waitForFile(const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        if (QFileInfo::exists(path))
            return true;
        QThread::msleep(20);
    }
    return false;
}

TEST(StartProgram, ArgumentsReachTheProgramLiterally)
{
    const QString dir = morvik::test::scratchDir();
    // A name a shell would split into two commands.
    const QString odd = QDir(dir).filePath(QStringLiteral("a b; touch injected"));
    // touch gets the whole name as one argument; through a shell, the ; would start a second touch
    // that creates injected.
    const ShellResult result = platform::shell::startProgram(QStringLiteral("touch"), {odd});
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    ASSERT_TRUE(waitForFile(odd));
    // A short wait after the file appears gives any split-off second command time to run before
    // its absence is checked.
    QThread::msleep(100);
    EXPECT_FALSE(QFileInfo::exists(QDir(dir).filePath(QStringLiteral("injected"))));
    // Also checked relative to the working directory, where a shell-run touch injected would have
    // created the file.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("injected")));
}

TEST(StartProgram, MissingProgramIsReported)
{
    const ShellResult missing =
        platform::shell::startProgram(QDir(morvik::test::scratchDir()).filePath(QStringLiteral("no-such-program")), {});
    EXPECT_FALSE(missing.ok);
    // The message names the program by its file name only, not by its full path.
    EXPECT_EQ(missing.message, QStringLiteral("プログラム「no-such-program」を起動できませんでした。"));
    // An empty program name is also reported as a failure.
    EXPECT_FALSE(platform::shell::startProgram(QString(), {}).ok);
}

} // namespace

#include "ShellTest.moc"
