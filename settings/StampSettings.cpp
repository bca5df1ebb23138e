/*
 * Fills one StampMarks value from the "Ukebarai" settings, one field per declared setting, with a
 * few rules on top. The year type decides which validity-year key is read and which date-based
 * default it gets. The size is clamped to the stamp dialog's range. The international form also
 * reads the office's Latin name and, outside sender mode with both sides, its own face.
 */
#include "settings/StampSettings.h"

#include <algorithm>

namespace morvik::stamp {

QString defaultReiwaYear(const QDate& today)
{
    // Today in 2024 gives 2024 - 2018 = "6".
    return QString::number(today.year() - 2018);
}

QString defaultWesternYear(bool senderWithBothSides, const QDate& today)
{
    return senderWithBothSides ? QStringLiteral("2019") : QString::number(today.year());
}

int readYearType(const platform::Registry& r)
{
    const int v = YukokigenYearType.read(r);
    // A stored 2 reads as 1 (Reiwa); 0 and negative values pass through unchanged.
    return v > 1 ? 1 : v;
}

int clampSize(int mm, bool international)
{
    // For example 22 mm stays 22 on the domestic layout and becomes 25 on the international one,
    // while 35 becomes 30 on both.
    return std::clamp(mm, international ? kMinInternationalSizeMm : kMinSizeMm, kMaxSizeMm);
}

StampMarks readMarks(bool international, bool senderWithBothSides, const QDate& today, const platform::Registry& r)
{
    StampMarks m;
    m.print = StampPrint.read(r);
    m.feeKind = RyokinShurui.read(r);
    m.reference = Seiribango.read(r);
    m.feeNote = RyokinKono.read(r);
    m.office = Yubinkyoku.read(r);
    if (international)
        m.officeRomaji = YubinkyokuRomaji.read(r);
    m.approvalNumber = ShoninBango.read(r);
    m.yearType = readYearType(r);
    // A negative year type matches neither branch, so the year stays an empty text.
    if (m.yearType == 0)
        m.year = YukokigenSeireki.readOr(defaultWesternYear(senderWithBothSides, today), r);
    else if (m.yearType == 1)
        m.year = YukokigenReiwa.readOr(defaultReiwaYear(today), r);
    m.month = YukokigenMonth.read(r);
    m.day = YukokigenDay.read(r);
    m.validity = Yukokigen.read(r);
    m.addedWords = TsuikiKotoba.read(r);
    m.postingOffice = Sashidashikyoku.read(r);
    m.mark = Hyokimoji.read(r);
    m.markOutside = HyokimojiWakugai.read(r);
    m.deliveryMargin = Sotatsuyoyu.read(r);
    m.shape = StampKatachi.read(r);
    m.size = clampSize(StampSize.read(r), international);
    m.charSet = CharSetStamp.read(r);
    m.face = international && !senderWithBothSides ? FontStampKokusai.read(r) : FontStamp.read(r);
    return m;
}

} // namespace morvik::stamp
