/*
 * Builds numbered value names and section names, and tells whether a stored path names a data
 * file.
 */
#include "settings/FileSettings.h"

namespace morvik {

bool dataFileInUse(const QString& path)
{
    return !path.isEmpty() && path != QString::fromUtf16(kNoFileText);
}

QString files::sashidasNumberedName(int n)
{
    // Pads to at least two digits: 7 gives "07" and 42 stays "42".
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString recent::valueName(int index)
{
    return QStringLiteral("FilePath%1").arg(index);
}

QString waki::presetSection(int number)
{
    // Uses the same padding, so 3 gives Common\Waki03.
    return QStringLiteral("Common\\Waki%1").arg(number, 2, 10, QLatin1Char('0'));
}

} // namespace morvik
