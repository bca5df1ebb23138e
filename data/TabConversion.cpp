/*
 * Converts a data file to a tab-separated file for a spreadsheet, and back again, and does the
 * file work around that. Both directions decode UTF-16LE text through DataFileCodec and split it
 * into lines. Every line is rebuilt with one column count shared by all rows, and the result is
 * encoded as UTF-16LE. The path helpers pair a data file list.csv with list.tab.csv. readFile and
 * writeTabFile wrap reading and saving, and replaceDataFile swaps a converted data file in while
 * keeping the old one.
 */
#include "data/TabConversion.h"

#include "data/DataFileCodec.h"
#include "data/DataFileReader.h"
#include "platform/text/Utf16Le.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <QStringList>
#include <QTemporaryFile>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include <unistd.h>

namespace morvik {

namespace {

using Status = TabConversionStatus;

TabConversionResult failed(Status status, QString systemError = {})
{
    TabConversionResult r;
    r.status = status;
    r.systemError = std::move(systemError);
    return r;
}

// The folder part with its last slash, and the name.
std::pair<QString, QString> splitPath(const QString& path)
{
    // With no slash the index is -1, which gives an empty folder and the whole path as the name;
    // "/a/b.csv" gives "/a/" and "b.csv".
    const qsizetype slash = path.lastIndexOf(u'/');
    return {path.left(slash + 1), path.mid(slash + 1)};
}

// The name without what follows its last dot.
QString withoutExtension(const QString& name)
{
    // "x.tab.csv" becomes "x.tab"; a name without a dot stays whole.
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

// The file's text, refused unless it is UTF-16LE text.
TabConversionResult decodeText(QByteArrayView bytes, QString& text)
{
    const ReadResult read = DataFileCodec::decode(bytes, DataEncoding::Utf16, text);
    // Any decode failure, whatever its cause, is reported as NotUtf16.
    if (!read.ok())
        return failed(Status::NotUtf16);
    if (text.isEmpty())
        return failed(Status::Empty);
    // A default result is success, which the callers test through ok().
    return {};
}

// A field enclosed in double quotes whose inner double quotes all come in
// pairs: the data file's own quoting.
bool isQuoted(const QString& field)
{
    if (field.size() < 2 || field.front() != u'"' || field.back() != u'"')
        return false;
    const qsizetype end = field.size() - 1;
    // Each inner quote must be followed by another before the closing one: "a""b" passes, while
    // "a"b" and """ do not.
    for (qsizetype i = 1; i < end; ++i) {
        if (field[i] != u'"')
            continue;
        if (i + 1 >= end || field[i + 1] != u'"')
            return false;
        ++i;
    }
    return true;
}

// Reads errno, so it has to be called right after the failing call, before anything else can
// change it.
QString systemErrorText() { return QString::fromLocal8Bit(std::strerror(errno)); }

bool renameReplacing(const QString& from, const QString& to)
{
    // POSIX rename replaces the target in one step.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

bool TabConversion::isTabFileName(const QString& path)
{
    // Only the name is looked at, so a folder whose name contains ".tab." does not count.
    return splitPath(path).second.contains(QStringLiteral(".tab."));
}

QString TabConversion::tabFilePath(const QString& dataPath)
{
    const auto [folder, name] = splitPath(dataPath);
    // "/d/list.csv" and "/d/list" both give "/d/list.tab.csv".
    return folder + withoutExtension(name) + QStringLiteral(".tab.csv");
}

QString TabConversion::dataFilePath(const QString& tabPath)
{
    const auto [folder, name] = splitPath(tabPath);
    // The ".tab" the conversion put before the extension (the last one
    // followed by a dot); any other ".tab" in the name is the user's own.
    QString base = name;
    const qsizetype tab = base.lastIndexOf(QStringLiteral(".tab."));
    if (tab >= 0)
        base.remove(tab, 4);
    return folder + withoutExtension(base) + QStringLiteral(".csv");
}

TabConversionResult TabConversion::toTabFile(QByteArrayView dataBytes, QByteArray& tabBytes)
{
    // The output is cleared first, so a refused conversion leaves it empty.
    tabBytes.clear();
    QString text;
    TabConversionResult result = decodeText(dataBytes, text);
    if (!result.ok())
        return result;
    // A TAB would start a new column in the spreadsheet.
    text.replace(u'\t', u' ');

    const QList<QStringView> lines = DataFileCodec::splitLines(text, MaxLines, &result.limitExceeded);
    std::vector<std::array<QString, MaxColumns>> rows(static_cast<size_t>(lines.size()));
    bool wide = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        auto& fields = rows[static_cast<size_t>(i)];
        // Seventeen fields: what follows the 17th separating comma (the
        // check mark) is dropped.
        DataFileCodec::splitFields(lines[i], fields, false);
        // Once any line has text past ShortColumns, every row is written with MaxColumns columns;
        // the check stops at the first such field.
        for (int f = ShortColumns; f < MaxColumns && !wide; ++f)
            wide = !fields[static_cast<size_t>(f)].isEmpty();
    }
    const int columns = wide ? MaxColumns : ShortColumns;

    QString out;
    for (const auto& fields : rows) {
        for (int f = 0; f < columns; ++f) {
            if (f > 0)
                out += u'\t';
            out += fields[static_cast<size_t>(f)];
        }
        out += u'\n';
    }
    tabBytes = platform::Utf16Le::encode(out, true);
    result.lineCount = static_cast<int>(lines.size());
    result.fieldCount = columns;
    return result;
}

QString TabConversion::dataField(const QString& tabField)
{
    return isQuoted(tabField) ? tabField : DataFileCodec::quote(tabField);
}

TabConversionResult TabConversion::toDataFile(QByteArrayView tabBytes, QByteArray& dataBytes)
{
    // The output is cleared first, so a refusal, including TooManyFields, leaves it empty.
    dataBytes.clear();
    QString text;
    TabConversionResult result = decodeText(tabBytes, text);
    if (!result.ok())
        return result;

    const QList<QStringView> lines = DataFileCodec::splitLines(text, MaxLines, &result.limitExceeded);
    std::vector<QStringList> rows;
    rows.reserve(static_cast<size_t>(lines.size()));
    int columns = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // An empty line splits into one empty field, which becomes a "***" record below.
        QStringList fields = lines[i].toString().split(u'\t');
        if (fields.size() > MaxColumns) {
            // Empty columns a spreadsheet left at the end lose nothing; text
            // there has no field to go to.
            for (qsizetype f = MaxColumns; f < fields.size(); ++f) {
                if (!fields[f].isEmpty()) {
                    TabConversionResult refused = failed(Status::TooManyFields);
                    refused.line = static_cast<int>(i) + 1;
                    return refused;
                }
            }
            // Only empty columns are cut here, because a non-empty one was refused above.
            fields.resize(MaxColumns);
        }
        // A blank registered name takes the blank-name mark, as the data file stores it.
        if (fields[0].isEmpty())
            fields[0] = QStringLiteral("***");
        // The widest row sets the column count, and shorter rows are padded, so a three-field row
        // in a five-column file ends with two extra commas.
        columns = std::max(columns, static_cast<int>(fields.size()));
        rows.push_back(std::move(fields));
    }

    QString out;
    for (const QStringList& fields : rows) {
        for (int f = 0; f < columns; ++f) {
            if (f > 0)
                out += u',';
            if (f < fields.size())
                out += dataField(fields[f]);
        }
        out += u'\n';
    }
    dataBytes = platform::Utf16Le::encode(out, true);
    result.lineCount = static_cast<int>(lines.size());
    result.fieldCount = columns;
    return result;
}

TabConversionResult TabConversion::readFile(const QString& path, QByteArray& bytes)
{
    const ReadResult read = DataFileReader::readBytes(path, bytes);
    switch (read.status) {
    case ReadStatus::Ok:
        return {};
    case ReadStatus::NotFound:
        return failed(Status::NotFound);
    case ReadStatus::OutOfMemory:
        return failed(Status::OutOfMemory);
    // Every other read status, Empty and the encoding ones included, becomes OpenFailed and passes
    // on the reader's systemError.
    default:
        return failed(Status::OpenFailed, read.systemError);
    }
}

TabConversionResult TabConversion::writeTabFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(Status::WriteFailed, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        // The reason is taken before cancelWriting, so the write's own error is the one reported.
        const QString reason = file.errorString();
        file.cancelWriting();
        return failed(Status::WriteFailed, reason);
    }
    if (!file.commit())
        return failed(Status::WriteFailed, file.errorString());
    return {};
}

TabConversionResult TabConversion::replaceDataFile(const QString& path, const QByteArray& bytes)
{
    const QFileInfo old(path);
    const bool haveOld = old.exists();
    // An existing directory or other non-file at the path is refused before anything is written.
    if (haveOld && !old.isFile())
        return failed(Status::WriteFailed, QStringLiteral("not a regular file"));

    // The new file first, complete on disk, in the same folder so that the
    // renames below stay on one file system.
    QTemporaryFile fresh(path + QStringLiteral(".XXXXXX"));
    // On each early return below, fresh still removes itself automatically, so the temporary file
    // is deleted with it.
    if (!fresh.open())
        return failed(Status::WriteFailed, fresh.errorString());
    if (fresh.write(bytes) != bytes.size() || !fresh.flush())
        return failed(Status::WriteFailed, fresh.errorString());
    // fsync puts the bytes on disk before any rename makes the new file visible under the data
    // file's name.
    if (::fsync(fresh.handle()) != 0)
        return failed(Status::WriteFailed, systemErrorText());
    // The new file gets the old file's permissions, or owner read-write plus read for everyone
    // else when there was no old file.
    const QFileDevice::Permissions permissions = haveOld
        ? old.permissions()
        : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    fresh.setPermissions(permissions);
    fresh.close();

    TabConversionResult result;
    const QString original = originalPath(path);
    if (haveOld) {
        // The old file moves to the name originalPath gives and is kept there; originalKept tells
        // the caller so.
        if (!renameReplacing(path, original))
            return failed(Status::WriteFailed, systemErrorText());
        result.originalKept = true;
    }
    if (!renameReplacing(fresh.fileName(), path)) {
        // The reason is read before the rollback rename, which could change errno.
        const QString reason = systemErrorText();
        // Moving the old file back after a failed second rename leaves the data file as it was.
        if (result.originalKept)
            renameReplacing(original, path);
        return failed(Status::WriteFailed, reason);
    }
    // The temporary file now lives on under path, so automatic removal is turned off before fresh
    // goes away.
    fresh.setAutoRemove(false);
    return result;
}

} // namespace morvik
