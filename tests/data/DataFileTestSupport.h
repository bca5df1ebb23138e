#pragma once

#include "platform/text/Cp932.h"
#include "platform/text/Utf16Le.h"

#include <QByteArray>
#include <QString>

namespace morvik::test {

// Shift_JIS bytes of a text written in the test source (line ends included
// as written).
inline QByteArray sjis(const char16_t* text)
{
    return platform::Cp932::encode(QStringView(text)).bytes;
}

inline QByteArray utf16(const char16_t* text, bool bom = true)
{
    return platform::Utf16Le::encode(QStringView(text), bom);
}

} // namespace morvik::test

#include "data/AddressRecord.h"
#include "data/SenderRecord.h"

#include <QStringList>
#include <ostream>

namespace morvik {

// Readable records in test failures.
template <class Record>
void printRecord(const Record& r, std::ostream* os)
{
    QStringList parts;
    for (const QString& f : r.fields)
        parts << f;
    *os << '[' << parts.join(u'|').toStdString() << ']';
}

inline void PrintTo(const AddressRecord& r, std::ostream* os) { printRecord(r, os); }
inline void PrintTo(const SenderRecord& r, std::ostream* os) { printRecord(r, os); }

} // namespace morvik
