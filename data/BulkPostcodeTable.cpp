/*
 * Keeps the table text and views of its lines, and answers an address by trying candidate lines in
 * table order. The constructor cuts the text once and builds a sorted index of (two-character key,
 * line index) pairs. lookup() works out which keys a matching town field could have, gathers their
 * lines, sorts them back into table order and hands the first line that answers to lookAhead().
 * The line views point into text_, which is never changed after construction.
 */
#include "data/BulkPostcodeTable.h"

#include "data/PostcodeSearchTable.h"
#include "data/PostcodeTable.h"

#include <algorithm>

namespace morvik {

BulkPostcodeTable::BulkPostcodeTable(QString text) : text_(std::move(text))
{
    forEachTableLine(QStringView(text_), [this](QStringView line) {
        lines_.push_back(line);
        return true;
    });
    index_.reserve(lines_.size());
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (!postcode_table::hasTableShape(lines_[i]))
            continue;  // no postcode: never answers
        const auto town = townField(lines_[i]);
        if (!town || town->isEmpty())
            continue;  // never answers an address
        // A one-character town field gets the second character 0, the key that lookup() always
        // asks for through keyOf(first, 0).
        const char16_t second = town->size() > 1 ? (*town)[1].unicode() : 0;
        index_.emplace_back(keyOf((*town)[0].unicode(), second), static_cast<std::uint32_t>(i));
    }
    // Pairs sort by key, then by line index, so lower_bound finds each key's lines together and in
    // table order.
    std::sort(index_.begin(), index_.end());
}

std::optional<QStringView> BulkPostcodeTable::townField(QStringView line)
{
    // A line of 11 characters or fewer cannot hold a comma at position 11 or later, so it has no
    // town field.
    if (line.size() <= 11)
        return std::nullopt;
    const qsizetype prefectureEnd = line.indexOf(u',', 11);
    if (prefectureEnd < 0)
        return std::nullopt;
    const qsizetype cityEnd = line.indexOf(u',', prefectureEnd + 1);
    if (cityEnd < 0)
        return std::nullopt;
    const qsizetype start = cityEnd + 2;
    // start passes the end only when the city comma is the line's last character; the empty view
    // then marks a town field that never answers.
    if (start > line.size())
        return QStringView();
    qsizetype end = line.indexOf(u'"', start);
    if (end < 0)
        end = line.size();
    return line.mid(start, end - start);
}

bool BulkPostcodeTable::inPrefectureAndCity(QStringView line, const BulkPostcodeKeywords& k) const
{
    return (k.anyPrefecture() || line.contains(k.prefecture)) && line.contains(k.city);
}

bool BulkPostcodeTable::answers(QStringView line, QStringView address, const BulkPostcodeKeywords& k) const
{
    if (!postcode_table::hasTableShape(line) || !inPrefectureAndCity(line, k))
        return false;
    const auto town = townField(line);
    return town && !town->isEmpty() && town->startsWith(k.town) && address.contains(*town);
}

qsizetype BulkPostcodeTable::lookAhead(qsizetype match, QStringView address, const BulkPostcodeKeywords& k) const
{
    // lookAhead is only reached with a line for which answers() was true, and answers() requires a
    // town field, so the optional holds a value.
    QStringView name = *townField(lines_[size_t(match)]);
    for (qsizetype i = match + 1; i < qsizetype(lines_.size()); ++i) {
        const QStringView line = lines_[size_t(i)];
        if (!line.contains(name) || !inPrefectureAndCity(line, k))
            break;
        if (answers(line, address, k)) {
            match = i;
            // Only a longer name can be followed by a longer one still.
            const QStringView longer = *townField(line);
            if (longer.size() <= name.size())
                break;
            name = longer;
        }
    }
    return match;
}

QString BulkPostcodeTable::postcodeOf(qsizetype line) const
{
    // Characters 1 to 7 are the seven digits behind the postcode field's opening quote.
    return lines_[size_t(line)].mid(1, 7).toString();
}

std::optional<QString> BulkPostcodeTable::lookupByScan(QStringView address) const
{
    const BulkPostcodeKeywords k = BulkPostcodeKeywords::fromAddress(address);
    if (!k.usable())
        return std::nullopt;
    for (qsizetype i = 0; i < qsizetype(lines_.size()); ++i)
        if (answers(lines_[size_t(i)], address, k))
            return postcodeOf(lookAhead(i, address, k));
    return std::nullopt;
}

std::optional<QString> BulkPostcodeTable::lookup(QStringView address) const
{
    return lookup(address, BulkPostcodeKeywords::fromAddress(address));
}

std::optional<QString> BulkPostcodeTable::lookup(QStringView address, const BulkPostcodeKeywords& k) const
{
    if (!k.usable())
        return std::nullopt;
    // A line that answers has a town field starting with the town character
    // and standing somewhere in the address: its first two characters are
    // the town character and the one behind it at such a place, or it is the
    // town character alone.
    const char16_t first = k.town[0].unicode();
    // Example: with the town character 阿 and an address holding 阿品台, the keys are (阿, 0) and (阿,
    // 品). Each further 阿 in the address adds a key with the character that follows it.
    std::vector<std::uint32_t> keys{keyOf(first, 0)};
    for (qsizetype j = 0; j + 1 < address.size(); ++j)
        if (address[j] == k.town[0])
            keys.push_back(keyOf(first, address[j + 1].unicode()));
    // Removing duplicate keys keeps any line index from being gathered twice.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());

    std::vector<std::uint32_t> candidates;
    for (const std::uint32_t key : keys) {
        auto it = std::lower_bound(index_.begin(), index_.end(), std::make_pair(key, std::uint32_t(0)));
        for (; it != index_.end() && it->first == key; ++it)
            candidates.push_back(it->second);
    }
    // Candidates from different keys interleave, so sorting by line index restores table order.
    // The first line that answers is then the same one lookupByScan() would reach.
    std::sort(candidates.begin(), candidates.end());
    for (const std::uint32_t i : candidates)
        if (answers(lines_[i], address, k))
            return postcodeOf(lookAhead(qsizetype(i), address, k));
    return std::nullopt;
}

} // namespace morvik
