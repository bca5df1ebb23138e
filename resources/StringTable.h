#pragma once

// The program's string table: for a command id, the text the ribbon shows as
// the command's description and tooltip, written "description\ntooltip".
// Commands without an entry show neither.

#include <QString>

#include <map>

namespace morvik {

class StringTable {
public:
    // The entry of `id`, or an empty string.
    static QString text(int id);
    static bool contains(int id);
    static const std::map<int, QString>& entries();

    // The application's title, the caption of message boxes that name none.
    static QString applicationTitle() { return QStringLiteral("Morvik"); }
};

} // namespace morvik
