#pragma once

// Reading the two postcode tables that the postcode search works on
// (MVUNIJUSHO.CSV, MVUNIJIGYO.CSV in Documents): UTF-16LE text without a
// byte-order mark, one line per entry ending in a line feed, each field as the
// postal service's file had it, double quotes included.
//
// A line holds an entry only when it starts with a double quote, the seven
// digits of the postcode, a double quote and a comma; every other line (the
// empty and "," lines the converter writes for source lines of the wrong
// shape, anything damaged) is skipped by every search. Fields are cut at the
// commas and lose one double quote at each end; a field missing at the end
// of a short line reads as empty.

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace morvik {

enum class PostcodeTableKind { Address = 0, Business = 1 };

struct PostcodeTableFiles {
    static QString fileName(PostcodeTableKind kind);  // "MVUNIJUSHO.CSV" / "MVUNIJIGYO.CSV"
    // The table of `kind` in `folder` (the Documents folder).
    static QString path(const QString& folder, PostcodeTableKind kind);
};

// One entry of a table. Address table: postcode, prefecture, city, town area
// (fields 1–3 used, the rest empty). Business table: postcode, business name,
// prefecture, city, town area, street.
struct PostcodeTableLine {
    QStringView postcode;  // the seven digits
    std::array<QStringView, 5> fields;  // the fields after the postcode, unquoted
};

// The entry a line holds, or nothing for a line that is not an entry.
std::optional<PostcodeTableLine> parsePostcodeLine(QStringView line);

// Calls `f(line)` for every line of `text` that ends in a line feed, in table
// order, until `f` returns false. Text behind the last line feed is no line.
template <class F> void forEachTableLine(QStringView text, F&& f)
{
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            return;
        if (!f(text.mid(start, end - start)))
            return;
        start = end + 1;
    }
}

enum class PostcodeTableRead { Ok, Missing, Unreadable, OutOfMemory };

struct PostcodeTableText {
    PostcodeTableRead status = PostcodeTableRead::Ok;
    QString text;
};

// The whole table at `path`, read anew (tables are never cached: the settings
// dialog may have renewed them since the last search). An odd last byte is
// dropped.
PostcodeTableText readPostcodeTable(const QString& path);

} // namespace morvik
