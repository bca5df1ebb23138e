#pragma once

// Postcode tables for tests, made from the postal service's source lines the
// way the program's tables are laid out: the address file's fields 3, 7, 8, 9
// and the business file's fields 8, 3–7, each as it stands, quotes included,
// UTF-16LE with one line feed per line. A source line with too few fields
// gives the empty (address) or "," (business) line of the real tables.

#include "platform/text/Cp932.h"
#include "tests/support/TestSupport.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

namespace morvik::test {

inline QString postcodeTableFromSource(const QString& source, bool business)
{
    QString table;
    const QStringList lines = source.split(u'\n');
    // Text behind the last line feed is no line.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QStringList f = lines[i].split(u',');
        if (!business)
            table += f.size() >= 10 ? QStringList{f[2], f[6], f[7], f[8]}.join(u',') : QString();
        else
            table += f.size() >= 9 ? QStringList{f[7], f[2], f[3], f[4], f[5], f[6]}.join(u',') : QStringLiteral(",");
        table += u'\n';
    }
    return table;
}

inline QString fixtureAddressTable()
{
    return postcodeTableFromSource(QString::fromUtf8(fixtureBytes(QStringLiteral("postcode/utf_ken_all.csv"))), false);
}

inline QString fixtureBusinessTable()
{
    const platform::DecodeResult decoded = platform::Cp932::decode(fixtureBytes(QStringLiteral("postcode/JIGYOSYO.CSV")));
    return postcodeTableFromSource(decoded.text, true);
}

inline QByteArray utf16LeBytes(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

inline bool writePostcodeTable(const QString& path, const QString& table)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(utf16LeBytes(table)) == table.size() * 2;
}

} // namespace morvik::test
