#pragma once

// Where the benchmarks find the postal service's postcode files: the test
// fixtures of this repository, or $MORVIK_FIXTURES when it is set.

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QString>

namespace morvik::bench {

inline QString fixturesDir()
{
    const QByteArray env = qgetenv("MORVIK_FIXTURES");
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    return QDir(QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../tests/fixtures"))).absolutePath();
}

} // namespace morvik::bench
