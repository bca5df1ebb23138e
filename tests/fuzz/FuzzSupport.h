#pragma once

// What the fuzz targets share: a private folder for the files they read and
// write, and a check that stops the run so that libFuzzer keeps the input.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace morvik::fuzz {

[[noreturn]] inline void fail(const char* what, const char* file, int line)
{
    std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", what, file, line);
    std::abort();
}

#define FUZZ_CHECK(condition) \
    ((condition) ? void(0) : morvik::fuzz::fail(#condition, __FILE__, __LINE__))

inline QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A folder of its own for the whole run, in memory when /dev/shm is there:
// the settings store flushes every save to disk, which a disk makes slow.
inline QString scratchDir()
{
    static QTemporaryDir dir(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/morvik-fuzz-XXXXXX")
                                                       : QDir::tempPath() + QStringLiteral("/morvik-fuzz-XXXXXX"));
    if (!dir.isValid())
        fail("no temporary folder", __FILE__, __LINE__);
    return dir.path();
}

// Empties the folder: a run leaves nothing behind for the next input.
inline void clearScratch()
{
    QDir dir(scratchDir());
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        dir.remove(name);
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        fail("cannot write the input file", __FILE__, __LINE__);
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace morvik::fuzz
