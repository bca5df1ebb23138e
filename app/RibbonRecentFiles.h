#pragma once

// The items of the recent-files menu (3400), rebuilt from the stored lists
// whenever a list, the form or the addressee/sender mode changes: one item
// per stored path (ids 3401 up), a separator, then "ファイル履歴の削除" with
// the id after the last path. The form views tell a path from the delete
// item by comparing the id with the number of paths.

#include <QString>
#include <QStringList>

namespace platform {
class Registry;
class RibbonModel;
}

namespace morvik {

class RibbonRecentFiles {
public:
    static constexpr int MaxEntries = 20;

    // The section of the list shown for `form`; for the address form
    // `switchNumber` (Common "SwitchNumber") picks the addressee (0) or the
    // sender (1) list, any other value none (empty result).
    static QString sectionFor(int form, int switchNumber);

    // "FilePath0" … "FilePath19" of `section` up to the first empty one.
    static QStringList paths(const platform::Registry& store, const QString& section);

    // A path as a menu shows it: "&" is doubled so that it is not taken for
    // a mnemonic marker ("A&B.csv" shows as written).
    static QString menuText(const QString& path);

    // Replaces the items of the recent-files button of `model` for `form`,
    // reading the mode and the list from `store`.
    static void rebuild(platform::RibbonModel& model, int form, const platform::Registry& store);
};

} // namespace morvik
