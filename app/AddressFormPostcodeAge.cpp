/*
 * Finds whether the converted postcode tables in the Documents folder are stale by comparing the
 * month each was last written with today's month. A missing table is skipped.
 */
#include "app/AddressFormPostcodeAge.h"

#include <QDir>
#include <QFileInfo>

namespace morvik {

int AddressFormPostcodeAge::monthNumber(const QDate& date)
{
    return date.year() * 100 + date.month();
}

int AddressFormPostcodeAge::tableMonth(const QString& folder, const QString& name)
{
    const QFileInfo info(QDir(folder).filePath(name));
    // A folder bearing a table's name counts as missing.
    if (!info.exists() || !info.isFile())
        return 0;
    return monthNumber(info.lastModified().toLocalTime().date());
}

bool AddressFormPostcodeAge::outdated(const QString& documentsFolder, const QDate& today)
{
    if (documentsFolder.isEmpty())
        return false;
    const int now = monthNumber(today);
    for (const QString& name : {AddressTableName, BusinessTableName}) {
        const int month = tableMonth(documentsFolder, name);
        // Year × 100 outweighs any month, so a table from December of an earlier year also ranks
        // below today.
        if (month != 0 && month < now)
            return true;
    }
    return false;
}

} // namespace morvik
