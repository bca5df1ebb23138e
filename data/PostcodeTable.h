#pragma once

// The two postcode tables the postcode search reads, made from the postal
// service's two source files. A table is UTF-16LE text without a byte-order
// mark, one line per source line, each ended by a single line feed:
//   address table  MVUNIJUSHO.CSV  postcode,prefecture,city,town area
//   business table MVUNIJIGYO.CSV  postcode,name,prefecture,city,town area,street
// Fields are copied from the source character for character, quotes and all;
// commas alone delimit them, even inside quotes, exactly as the readers
// expect.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace morvik::postcode_table {

inline constexpr char16_t kAddressTableName[] = u"MVUNIJUSHO.CSV";
inline constexpr char16_t kBusinessTableName[] = u"MVUNIJIGYO.CSV";

// The address source line f1,f2,…,f15 as the table line f3,f7,f8,f9; an
// empty line when the source has no comma behind f9.
QString addressLine(QStringView source);
// The business source line f1,…,f13 as the table line f8,f3,f4,f5,f6,f7;
// a lone comma when the source has no comma behind f8.
QString businessLine(QStringView source);

// True for a table line the search can use: a double quote, seven digits, a
// double quote and a comma at its start.
bool hasTableShape(QStringView line);

struct Conversion {
    QByteArray table;  // the whole table file; empty when !ok
    int lines = 0;     // lines written
    bool ok = false;   // false: the source does not decode, or no line has the table's shape
};

// The address source (UTF-8, a leading byte-order mark allowed) and the
// business source (CP932) as table bytes. Decoding is strict: a source with
// one byte that is not of its encoding is refused whole. A last line without
// a line feed is converted like the others.
Conversion convertAddressSource(QByteArrayView utf8);
Conversion convertBusinessSource(QByteArrayView cp932);

} // namespace morvik::postcode_table
