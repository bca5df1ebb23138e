/*
 * Finds and reads the postcode search tables. The path helpers name a table file in a folder, and
 * readPostcodeTable loads a whole table as UTF-16 text together with a status. parsePostcodeLine
 * cuts one line of that text into a postcode and five field views. The views point into the text
 * the caller passed, so a parsed entry is usable only while that text lives.
 */
#include "data/PostcodeSearchTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QtEndian>

#include <new>

namespace morvik {

QString PostcodeTableFiles::fileName(PostcodeTableKind kind)
{
    // Any kind other than Address names the business table.
    return kind == PostcodeTableKind::Address ? QStringLiteral("MVUNIJUSHO.CSV") : QStringLiteral("MVUNIJIGYO.CSV");
}

QString PostcodeTableFiles::path(const QString& folder, PostcodeTableKind kind)
{
    return QDir(folder).filePath(fileName(kind));
}

std::optional<PostcodeTableLine> parsePostcodeLine(QStringView line)
{
    // "1234567", : ten characters at least before anything else is read.
    if (line.size() < 10 || line[0] != u'"' || line[8] != u'"' || line[9] != u',')
        return std::nullopt;
    // Positions 1 to 7 must all be ASCII digits, so "12a4567" is refused.
    for (int i = 1; i <= 7; ++i)
        if (line[i] < u'0' || line[i] > u'9')
            return std::nullopt;
    PostcodeTableLine entry;
    entry.postcode = line.mid(1, 7);
    qsizetype start = 10;
    for (QStringView& field : entry.fields) {
        // After the last field, start is one past the end, so the fields not reached stay empty; a
        // line ending in a comma still gets one empty field there.
        if (start > line.size())
            break;
        qsizetype end = line.indexOf(u',', start);
        if (end < 0)
            end = line.size();
        QStringView text = line.mid(start, end - start);
        // One quote comes off each end only when both ends have one; a lone quote becomes empty,
        // and any other text stays as it is.
        if (text.size() >= 2 && text.front() == u'"' && text.back() == u'"')
            text = text.mid(1, text.size() - 2);
        else if (text.size() == 1 && text.front() == u'"')
            text = QStringView();
        field = text;
        start = end + 1;
    }
    return entry;
}

PostcodeTableText readPostcodeTable(const QString& path)
{
    PostcodeTableText result;
    QFile file(path);
    // A directory or other non-file that exists reads as Unreadable; nothing at the path reads as
    // Missing.
    if (!QFileInfo(path).isFile()) {
        result.status = QFileInfo::exists(path) ? PostcodeTableRead::Unreadable : PostcodeTableRead::Missing;
        return result;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = PostcodeTableRead::Unreadable;
        return result;
    }
    try {
        const qint64 size = file.size();
        // Two bytes make one character, so a 21-byte file gives 10 characters and 20 bytes are
        // read. A size too large to allocate throws bad_alloc here.
        result.text.resize(static_cast<qsizetype>(size / 2));
        const qint64 wanted = (size / 2) * 2;
        const qint64 got = file.read(reinterpret_cast<char*>(result.text.data()), wanted);
        if (got != wanted) {
            result.text.clear();
            result.status = PostcodeTableRead::Unreadable;
            return result;
        }
    } catch (const std::bad_alloc&) {
        result.text = QString();
        result.status = PostcodeTableRead::OutOfMemory;
        return result;
    }
    // The files are little-endian whatever the machine.
    if constexpr (QSysInfo::ByteOrder == QSysInfo::BigEndian) {
        for (QChar& c : result.text)
            c = QChar(qFromLittleEndian(c.unicode()));
    }
    return result;
}

} // namespace morvik
