#include "settings/StampSettings.h"

namespace morvik::stamp {

QString defaultReiwaYear(const QDate& today)
{
    return QString::number(today.year() - 2018);
}

QString defaultWesternYear(bool senderWithBothSides, const QDate& today)
{
    return senderWithBothSides ? QStringLiteral("2019") : QString::number(today.year());
}

int readYearType(const platform::Registry& r)
{
    const int v = YukokigenYearType.read(r);
    return v > 1 ? 1 : v;
}

} // namespace morvik::stamp
