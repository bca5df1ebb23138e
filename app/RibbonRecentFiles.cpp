#include "app/RibbonRecentFiles.h"

#include "app/RibbonContent.h"
#include "platform/registry/Registry.h"
#include "platform/ui/RibbonModel.h"
#include "settings/CommonSettings.h"

namespace morvik {

QString RibbonRecentFiles::sectionFor(int form, int switchNumber)
{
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

void RibbonRecentFiles::rebuild(platform::RibbonModel& model, int form, const platform::Registry& store)
{
    platform::RibbonElement* menu = model.findById(RibbonContent::RecentFiles);
    if (!menu)
        return;
    model.beginUpdate();
    menu->removeAllSubItems();
    const int switchNumber = form == 1 ? common::SwitchNumber.read(store) : 0;
    const QStringList list = paths(store, sectionFor(form, switchNumber));
    int id = RibbonContent::RecentFileFirst;
    for (const QString& path : list) {
        auto item = platform::RibbonElement::button(id++, menuText(path), 2);
        // The caption is the path alone: no key tip taken from it.
        item->setKeyTip(QString());
        menu->addSubItem(std::move(item));
    }
    menu->addSubItem(platform::RibbonElement::separator());
    menu->addSubItem(platform::RibbonElement::button(id, QStringLiteral("ファイル履歴の削除\nD"), 2));
    model.endUpdate();
}

} // namespace morvik
