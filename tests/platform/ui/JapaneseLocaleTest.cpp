#include "tests/support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

// On a desktop in the C locale the file dialog shows sizes, types and dates
// the Japanese way, and the environment the program hands on is the user's.
TEST(JapaneseLocale, FileDialogColumnsAreJapaneseOnADesktopInEnglish)
{
    const QString path = QDir(morvik::test::scratchDir()).filePath(QStringLiteral("address.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(332, 'a'));
    ASSERT_TRUE(file.flush());  // else the close writes the bytes after the time is set, and the time is now
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 12, 13), QTime(9, 5)), QFileDevice::FileModificationTime));
    file.close();

    for (const char* lcAll : {"", "C"}) {
        SCOPED_TRACE(lcAll);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
        env.remove(QStringLiteral("LANGUAGE"));
        if (*lcAll)
            env.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(lcAll));
        else
            env.remove(QStringLiteral("LC_ALL"));
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral(MORVIK_JAPANESE_LOCALE_PROBE), {path});
        ASSERT_TRUE(probe.waitForFinished(30000));
        ASSERT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
        const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n');
        ASSERT_GE(lines.size(), 4);
        EXPECT_EQ(lines[0], QStringLiteral("332 バイト"));
        EXPECT_FALSE(lines[1].contains(QStringLiteral("document"), Qt::CaseInsensitive)) << lines[1].toStdString();
        EXPECT_TRUE(lines[2].startsWith(QStringLiteral("2026/12/13"))) << lines[2].toStdString();
        EXPECT_EQ(lines[3], *lcAll ? QString::fromLatin1(lcAll) : QStringLiteral("(unset)"));
    }
}
