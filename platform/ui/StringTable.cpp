/*
 * Holds id-to-text entries in a sorted map, and a lookup of a missing id gives an empty string. A
 * command's text splits at its first newline: the description is the part before it and the
 * tooltip the part after it.
 */
#include "platform/ui/StringTable.h"

namespace platform {

StringTable::StringTable(std::initializer_list<std::pair<const int, QString>> entries)
    : entries_(entries)
{
}

// A repeated id replaces the earlier text.
void StringTable::insert(int id, const QString& text) { entries_[id] = text; }

bool StringTable::contains(int id) const { return entries_.count(id) != 0; }

QString StringTable::text(int id) const
{
    const auto it = entries_.find(id);
    return it == entries_.end() ? QString() : it->second;
}

QString StringTable::descriptionPart(const QString& text)
{
    const qsizetype nl = text.indexOf(QLatin1Char('\n'));
    // Example: "Open\nOpen a file" gives "Open"; text with no newline comes back whole.
    return nl < 0 ? text : text.left(nl);
}

QString StringTable::tooltipPart(const QString& text)
{
    const qsizetype nl = text.indexOf(QLatin1Char('\n'));
    // For the same example this gives "Open a file". Only the first newline splits, so any later
    // newline stays inside the tooltip.
    return nl < 0 ? QString() : text.mid(nl + 1);
}

} // namespace platform
