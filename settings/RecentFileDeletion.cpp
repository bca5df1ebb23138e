/*
 * Implements the file-history deletion dialog's logic as static functions over the registry.
 * sectionFor picks the section, readLeading gathers entries up to the first gap, withoutTicked
 * filters them, and rewrite clears the old slots before writing the survivors back from the first
 * slot. geometry derives every control rectangle from the list's width W and height L.
 */
#include "settings/RecentFileDeletion.h"

#include "platform/registry/Registry.h"
#include "settings/FileSettings.h"

#include <algorithm>

namespace morvik
{

namespace
{

// GDI rectangles are given as (left, top)–(right, bottom) with the right and
// bottom edges outside; QRect's own right()/bottom() are inclusive.
QRect gdiRect(int left, int top, int right, int bottom)
{
    // Example: gdiRect(3, 3, 480, 200) gives a QRect from (3,3) to (479,199), that is width 477
    // and height 197.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

} // namespace

QString RecentFileDeletion::sectionFor(int formKind, int party)
{
    switch (formKind) {
    case NoshiForm:
        return QString::fromLatin1(recent::kNoshi);
    case TransferForm:
        return QString::fromLatin1(recent::kYF);
    default:
        return QString::fromLatin1(party == Sender ? recent::kSashi : recent::kAte);
    }
}

QString RecentFileDeletion::valueName(int index)
{
    return recent::valueName(index);
}

QStringList RecentFileDeletion::readLeading(const platform::Registry& registry,
                                            const QString& section)
{
    QStringList names;
    // Reading stops at the first empty value, so entries after a gap are never returned, and at
    // most kMaxEntries names are read.
    for (int i = 0; i < kMaxEntries; ++i) {
        const QString name = registry.readString(section, valueName(i));
        if (name.isEmpty())
            break;
        names.append(name);
    }
    return names;
}

QStringList RecentFileDeletion::withoutTicked(const QStringList& names, const QList<bool>& ticked)
{
    QStringList kept;
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Names past the end of `ticked` have no flag and are kept.
        if (i < ticked.size() && ticked.at(i))
            continue;
        kept.append(names.at(i));
    }
    return kept;
}

void RecentFileDeletion::rewrite(platform::Registry& registry, const QString& section, int oldCount,
                                 const QStringList& remaining)
{
    // All old slots are removed first, so when two of five entries are dropped, slots 3 and 4 no
    // longer hold stale names once the three survivors are written to slots 0 to 2.
    for (int i = 0; i < oldCount && i < kMaxEntries; ++i)
        registry.deleteValue(section, valueName(i));
    // Never writes more than oldCount entries, so a longer `remaining` is cut to the slots just
    // cleared.
    const int count = std::min<int>(static_cast<int>(remaining.size()), oldCount);
    for (int i = 0; i < count; ++i) {
        if (remaining.at(i).isEmpty())
            break;
        registry.writeString(section, valueName(i), remaining.at(i));
    }
}

RecentFileDeletion::Geometry RecentFileDeletion::geometry(int widestText, int textHeight, int count,
                                                          const QRect& mainWindow)
{
    Geometry g;
    g.listWidth = std::max(widestText, 480);
    // Short lists keep 200 pixels; long ones grow by 1.25 text heights a line.
    const int grown = count * textHeight * 25;
    // The threshold sits where grown / 20 reaches 200, so the height never drops below 200. With
    // textHeight 16, 10 entries give 4000 / 20 = 200 and 20 entries give 400, while 9 entries
    // (3600) fall back to 200.
    g.listHeight = grown > 3999 ? grown / 20 : 200;
    const int w = g.listWidth;
    const int l = g.listHeight;
    g.list = gdiRect(3, 3, w, l);
    g.deleteSelected = gdiRect(30, l + 12, 150, l + 45);
    g.deleteAll = gdiRect(180, l + 12, 300, l + 45);
    // The close button stays 30 pixels inside the list's right edge W, while the two delete
    // buttons keep fixed x positions.
    g.close = gdiRect(w - 150, l + 12, w - 30, l + 45);
    // The right edge stays 3 pixels inside the main window's right edge.
    const int mainRight = mainWindow.x() + mainWindow.width();
    // The outer height L + 90 holds the list and the button row that ends at L + 45. The top sits
    // 120 pixels below the main window's top.
    g.window = QRect(mainRight - w - 12, mainWindow.y() + 120, w + 9, l + 90);
    return g;
}

} // namespace morvik
