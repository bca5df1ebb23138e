#pragma once

// The recent-file lists: "FilePath0" … "FilePath19" of one section
// ("Common\RecentAte", "Common\RecentSashi", "Common\RecentNoshi",
// "Common\RecentYF"), most recent first. Every place that makes a path the
// file of a form puts it at the head through pushFront(), so that no list
// ever names one path twice.

#include <QString>

namespace platform {
class Registry;
}

namespace morvik {

class RecentFileList {
public:
    static constexpr int MaxEntries = 20;

    static QString valueName(int index);  // "FilePath" + index

    // Puts `path` at the head of the list in `section`: an equal entry
    // (compared character for character, letter case counts) leaves its old
    // place and the entries before it move down by one; otherwise every entry
    // moves down and the one at index 19 is lost. Only the values that change
    // are written. An empty path is not entered.
    static void pushFront(platform::Registry& store, const QString& section, const QString& path);
};

} // namespace morvik
