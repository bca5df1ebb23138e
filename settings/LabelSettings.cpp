/*
 * Pads the preset number to two digits: 3 gives "Label\Settei03", 12 gives "Label\Settei12".
 */
#include "settings/LabelSettings.h"

namespace morvik::label {

QString presetSection(int number)
{
    return QStringLiteral("Label\\Settei%1").arg(number, 2, 10, QLatin1Char('0'));
}

} // namespace morvik::label
