#include "app/RecentFileList.h"

#include "platform/registry/Registry.h"

namespace morvik {

QString RecentFileList::valueName(int index)
{
    return QStringLiteral("FilePath") + QString::number(index);
}

void RecentFileList::pushFront(platform::Registry& store, const QString& section, const QString& path)
{
    if (path.isEmpty())
        return;
    int found = -1;
    for (int i = 0; i < MaxEntries; ++i) {
        if (store.readString(section, valueName(i)) == path) {
            found = i;
            break;
        }
    }
    // Not found: the whole list moves down and the last entry falls off.
    const int last = found >= 0 ? found : MaxEntries - 1;
    for (int j = last - 1; j >= 0; --j) {
        const QString moved = store.readString(section, valueName(j));
        if (moved.isEmpty() && !store.hasValue(section, valueName(j + 1)))
            continue;  // an empty slot over an empty slot: nothing to write
        store.writeString(section, valueName(j + 1), moved.isNull() ? QStringLiteral("") : moved);
    }
    store.writeString(section, valueName(0), path);
}

} // namespace morvik
