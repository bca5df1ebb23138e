#pragma once

#include <QString>

#include <initializer_list>
#include <map>
#include <utility>

namespace platform {

// The program's string table: id -> text. Command ids carry
// "description\ntooltip" (the status-bar prompt, then the short tip).
class StringTable {
public:
    StringTable() = default;
    StringTable(std::initializer_list<std::pair<const int, QString>> entries);

    void insert(int id, const QString& text);
    bool contains(int id) const;
    QString text(int id) const;  // empty when missing

    // The part before the first "\n" (the whole text when there is none).
    static QString descriptionPart(const QString& text);
    // The part after the first "\n" (empty when there is none).
    static QString tooltipPart(const QString& text);
    QString description(int id) const { return descriptionPart(text(id)); }
    QString tooltip(int id) const { return tooltipPart(text(id)); }

    const std::map<int, QString>& entries() const { return entries_; }

private:
    std::map<int, QString> entries_;
};

} // namespace platform
