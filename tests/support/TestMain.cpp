#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Every test binary runs with a QApplication (widgets and fonts need one) on
// the offscreen platform, and with XDG folders inside a temporary directory so
// that the settings store and the Documents folder are private to the run.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", QDir(home.path()).filePath("data").toUtf8());
    qputenv("MORVIK_TEST_HOME", home.path().toUtf8());
    // The Documents folder of the run, inside the temporary directory too.
    QDir().mkpath(QDir(home.path()).filePath("config"));
    QFile dirs(QDir(home.path()).filePath("config/user-dirs.dirs"));
    if (dirs.open(QIODevice::WriteOnly))
        dirs.write("XDG_DOCUMENTS_DIR=\"" + QDir(home.path()).filePath("Documents").toUtf8() + "\"\n");
    dirs.close();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
