/*
 * Handles disk access for the .nos and .yf files. readBytes checks that the file exists, that it
 * is a regular file and that it fits the size cap, all before reading anything. writeBytes stages
 * its output through QSaveFile, and probeTag reads only the leading text. Each result carries a
 * status or ok flag with a Japanese reason, which the two message helpers join with the path.
 */
#include "data/ArchiveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace morvik {

QString ArchiveFile::tooLargeReason()
{
    return QStringLiteral("ファイルが大きすぎます（4 MB まで）。");
}

QString ArchiveFile::tooLargeToWriteBackReason()
{
    return QStringLiteral("ファイルが大きすぎます。古い形式の文字は保存すると２バイトになり、4 MB を超えます。");
}

QString ArchiveFile::damagedReason(const ArchiveError& error)
{
    return QStringLiteral("ファイルが壊れています。\n%1").arg(error.describe());
}

ArchiveTagProbe ArchiveFile::probeTag(QByteArrayView bytes)
{
    ArchiveTagProbe probe;
    // Only the first text is read and the rest of the bytes are not looked at, so a file whose
    // later fields are damaged still probes ok if its tag reads.
    ArchiveReader in(bytes);
    in.readText(QStringLiteral("タグ"), &probe.first);
    if (in.failed()) {
        probe.reason = damagedReason(in.error());
        return probe;
    }
    probe.ok = true;
    return probe;
}

ArchiveFileBytes ArchiveFile::readBytes(const QString& path, const QString& notFoundReason)
{
    ArchiveFileBytes result;
    const QFileInfo info(path);
    // An empty path counts as missing, so it gets the caller's notFoundReason rather than an open
    // error.
    if (path.isEmpty() || !info.exists()) {
        result.status = ArchiveReadStatus::NotFound;
        result.reason = notFoundReason;
        return result;
    }
    // A FIFO or device would block or never end: only regular files.
    if (!info.isFile()) {
        result.status = ArchiveReadStatus::Unreadable;
        result.reason = QStringLiteral("通常のファイルではありません。");
        return result;
    }
    // This is checked on the measured size before any read, so a file of 5 MB is refused without
    // loading it.
    if (info.size() > kMaxFileBytes) {
        result.status = ArchiveReadStatus::TooLarge;
        result.reason = tooLargeReason();
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = ArchiveReadStatus::Unreadable;
        result.reason = QStringLiteral("ファイルを開けません（%1）。").arg(file.errorString());
        return result;
    }
    // The measured size and one byte more, which shows a file that grew
    // since it was measured: then up to one byte past the cap, which the
    // parser refuses.
    result.bytes = file.read(info.size() + 1);
    // For a file measured at 1000 bytes, getting 1001 back means it grew. The top-up read then
    // asks for 4194305 − 1001 more bytes, so the total stops at one byte past the cap.
    if (result.bytes.size() > info.size() && file.error() == QFileDevice::NoError)
        result.bytes += file.read(kMaxFileBytes + 1 - result.bytes.size());
    if (file.error() != QFileDevice::NoError) {
        result.status = ArchiveReadStatus::Unreadable;
        result.reason = QStringLiteral("ファイルを読めません（%1）。").arg(file.errorString());
        result.bytes.clear();
        return result;
    }
    return result;
}

ArchiveWriteResult ArchiveFile::writeBytes(const QString& path, const QByteArray& bytes)
{
    ArchiveWriteResult result;
    // This is checked before opening, so an oversized save touches nothing at path.
    if (bytes.size() > kMaxFileBytes) {
        result.reason = QStringLiteral("文字が多すぎるため保存できません（4 MB まで）。");
        return result;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        result.reason = QStringLiteral("ファイルを作成できません（%1）。").arg(file.errorString());
        return result;
    }
    if (file.write(bytes) != bytes.size()) {
        result.reason = QStringLiteral("ファイルに書き込めません（%1）。").arg(file.errorString());
        // Discards the temporary file, so the old file at path stays as it was.
        file.cancelWriting();
        return result;
    }
    // commit flushes the temporary file and renames it over path. If that fails, the old file is
    // left in place.
    if (!file.commit()) {
        result.reason = QStringLiteral("ファイルに書き込めません（%1）。").arg(file.errorString());
        return result;
    }
    result.ok = true;
    return result;
}

QString ArchiveFile::readFailureMessage(const QString& path, ArchiveReadStatus status, const QString& reason,
                                        const QString& notFoundMessage)
{
    if (status == ArchiveReadStatus::NotFound)
        return notFoundMessage;
    return QStringLiteral("%1\nを読み込めませんでした。\n%2").arg(path, reason);
}

QString ArchiveFile::writeFailureMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("%1\nに保存できませんでした。\n%2").arg(path, reason);
}

} // namespace morvik
