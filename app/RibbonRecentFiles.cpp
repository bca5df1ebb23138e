/*
 * Shows the current form's recent-file list as the sub-items of the recent-files menu. rebuild
 * picks the registry section from the form and, on the address form, the addressee/sender mode. It
 * reads the paths up to the first gap, escapes each one for display, and leaves the menu alone
 * when its items already match. Otherwise it replaces all the items between a beginUpdate and
 * endUpdate pair.
 */
#include "app/RibbonRecentFiles.h"

#include "app/RibbonContent.h"
#include "platform/registry/Registry.h"
#include "platform/ui/RibbonModel.h"
#include "settings/CommonSettings.h"

namespace morvik {

QString RibbonRecentFiles::sectionFor(int form, int switchNumber)
{
    // Only the address form has two lists. Any form or mode without a list gives an empty section,
    // which paths turns into an empty list, so the menu then holds just the separator and the
    // delete item.
    switch (form) {
    case 1:
        if (switchNumber == 0)
            return QStringLiteral("Common\\RecentAte");
        if (switchNumber == 1)
            return QStringLiteral("Common\\RecentSashi");
        return {};
    case 2:
        return QStringLiteral("Common\\RecentNoshi");
    case 3:
        return QStringLiteral("Common\\RecentYF");
    default:
        return {};
    }
}

QStringList RibbonRecentFiles::paths(const platform::Registry& store, const QString& section)
{
    QStringList list;
    if (section.isEmpty())
        return list;
    // Reads keys "FilePath0" to "FilePath19", so at most 20 paths come back.
    for (int i = 0; i < MaxEntries; ++i) {
        const QString path = store.readString(section, QStringLiteral("FilePath%1").arg(i), QString());
        if (path.isEmpty())
            break;  // a gap hides the entries after it
        list << path;
    }
    return list;
}

QString RibbonRecentFiles::menuText(const QString& path)
{
    QString text = path;
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return text;
}

namespace {

const QString ClearHistoryCaption = QStringLiteral("ファイル履歴の削除\nD");

// The menu holds these paths already, in this order, with the delete item
// after them: a change of the model would rebuild the whole ribbon for
// nothing the user can see.
bool listsAlready(const platform::RibbonElement& menu, const QStringList& list)
{
    using Kind = platform::RibbonElement::Kind;
    const auto& items = menu.subItems();
    // The menu needs one item per path plus the separator and the delete item: 3 paths need
    // exactly 5 items.
    if (items.size() != static_cast<std::size_t>(list.size()) + 2)
        return false;
    // Path ids run up from 3401 in list order. After the loop, `id` is 3401 plus the number of
    // paths, which is the id the delete item must carry.
    int id = RibbonContent::RecentFileFirst;
    for (qsizetype i = 0; i < list.size(); ++i, ++id) {
        const platform::RibbonElement& item = *items[static_cast<std::size_t>(i)];
        if (item.kind() != Kind::Button || item.id() != id || item.rawCaption() != RibbonRecentFiles::menuText(list[i]))
            return false;
    }
    const platform::RibbonElement& separator = *items[items.size() - 2];
    const platform::RibbonElement& clear = *items.back();
    return separator.kind() == Kind::Separator && clear.kind() == Kind::Button && clear.id() == id
           && clear.rawCaption() == ClearHistoryCaption;
}

} // namespace

void RibbonRecentFiles::rebuild(platform::RibbonModel& model, int form, const platform::Registry& store)
{
    platform::RibbonElement* menu = model.findById(RibbonContent::RecentFiles);
    if (!menu)
        return;
    // The mode is read only for the address form; the 0 passed for the other forms is ignored by
    // sectionFor.
    const int switchNumber = form == 1 ? common::SwitchNumber.read(store) : 0;
    const QStringList list = paths(store, sectionFor(form, switchNumber));
    if (listsAlready(*menu, list))
        return;
    model.beginUpdate();
    menu->removeAllSubItems();
    int id = RibbonContent::RecentFileFirst;
    for (const QString& path : list) {
        auto item = platform::RibbonElement::button(id++, menuText(path), 2);
        // The caption is the path alone: no key tip taken from it.
        item->setKeyTip(QString());
        menu->addSubItem(std::move(item));
    }
    menu->addSubItem(platform::RibbonElement::separator());
    // The delete item takes the id after the last path: with 3 paths at 3401–3403 it gets 3404,
    // and with a full list of 20 it gets 3421 (RecentFileLast).
    menu->addSubItem(platform::RibbonElement::button(id, ClearHistoryCaption, 2));
    model.endUpdate();
}

} // namespace morvik
