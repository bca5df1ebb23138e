/*
 * Resolves the fixture folder from $MORVIK_FIXTURES or the built-in path, reads fixtures, and
 * throws on a read failure. It also makes scratch folders, reads the CI flag and looks up programs
 * on PATH.
 */
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>
#include <memory>
#include <stdexcept>
#include <vector>

namespace morvik::test {

QString fixturesDir()
{
    const QString fromEnvironment = QString::fromLocal8Bit(qgetenv("MORVIK_FIXTURES"));
    return fromEnvironment.isEmpty() ? QStringLiteral(MORVIK_FIXTURES_BUILT_IN) : fromEnvironment;
}

QString fixturePath(const QString &relative)
{
    return QDir(fixturesDir()).filePath(relative);
}

QByteArray fixtureBytes(const QString &relative)
{
    const QString path = fixturePath(relative);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("fixture missing: " + path.toStdString());
    return file.readAll();
}

QString scratchDir()
{
    // Each call adds its own QTemporaryDir. The static vector keeps every folder until static
    // destruction at exit.
    static std::vector<std::unique_ptr<QTemporaryDir>> dirs;
    dirs.push_back(std::make_unique<QTemporaryDir>());
    return dirs.back()->path();
}

bool underCi()
{
    const QByteArray ci = qgetenv("CI").trimmed().toLower();
    // CI counts as set unless it is empty, "0" or "false", ignoring case and surrounding spaces.
    return !ci.isEmpty() && ci != "0" && ci != "false";
}

QString findTool(const QString &program)
{
    return QStandardPaths::findExecutable(program);
}

} // namespace morvik::test
