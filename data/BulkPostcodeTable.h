#pragma once

// The address postcode table (MVUNIJUSHO.CSV, see PostcodeSearchTable.h) as
// the bulk postcode lookup searches it: one text read once per run, cut into
// its lines, with an index from the first two characters of each line's town
// field to the lines that carry them.
//
// A line answers an address when
//   - it has the table's shape (a quoted seven-digit postcode and a comma),
//   - it contains the prefecture (unless that is "全国"),
//   - it contains the city part,
//   - its town field starts with the town character, and
//   - the address contains the whole town field.
// The first such line in table order is the match. The lines right behind it
// that still contain the matched town name and the prefecture and city may
// name a longer town (宮の森 → 宮の森二条): the first of them whose town field
// also answers the address takes the match over. When its name is longer,
// the search goes on behind it with that name, so 阿品 → 阿品台 → 阿品台北
// ends on the longest town the address holds; otherwise it ends there. It
// also ends at the first line that no longer contains the name or fails the
// prefecture or city.
//
// lookup() finds the first match through the index; lookupByScan() reads the
// lines one by one from the first. Both give the same answer for every
// address: the index only narrows the lines tried, never the test.

#include "data/BulkPostcodeKeywords.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <vector>

namespace morvik {

class BulkPostcodeTable {
public:
    // `text`: the whole table, UTF-16 (text behind the last line feed is no line).
    explicit BulkPostcodeTable(QString text);

    // The seven characters of the matching line's postcode, or nothing.
    std::optional<QString> lookup(QStringView address) const;
    std::optional<QString> lookup(QStringView address, const BulkPostcodeKeywords& keywords) const;
    std::optional<QString> lookupByScan(QStringView address) const;

    int lineCount() const { return static_cast<int>(lines_.size()); }

    // The town field of a table line: it starts two characters behind the
    // comma that ends the city field (behind its opening quote) and ends
    // before the next double quote (or the line's end). The prefecture field
    // ends at the first comma at or after position 11. Nothing for a line
    // without those two commas.
    static std::optional<QStringView> townField(QStringView line);

private:
    bool answers(QStringView line, QStringView address, const BulkPostcodeKeywords& k) const;
    bool inPrefectureAndCity(QStringView line, const BulkPostcodeKeywords& k) const;
    // From the first match on: the line the look-ahead settles on.
    qsizetype lookAhead(qsizetype match, QStringView address, const BulkPostcodeKeywords& k) const;
    QString postcodeOf(qsizetype line) const;

    static std::uint32_t keyOf(char16_t first, char16_t second) { return (std::uint32_t(first) << 16) | second; }

    QString text_;
    std::vector<QStringView> lines_;
    // (key of the town field's first two characters, line index), sorted.
    // A one-character town field has the second character 0.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> index_;
};

} // namespace morvik
