#pragma once

// The stamp marks of section "Ukebarai", with the defaults the layout loader
// reads them with. The two validity-year defaults follow today's date.

#include "settings/IntSetting.h"
#include "settings/StampMarks.h"
#include "settings/TextSetting.h"

#include <QDate>
#include <QString>

namespace morvik::stamp {

inline constexpr char kSection[] = "Ukebarai";

inline constexpr IntSetting StampPrint{kSection, "StampPrint", 0};
inline constexpr IntSetting RyokinShurui{kSection, "RyokinShurui", 0};
inline constexpr IntSetting Seiribango{kSection, "Seiribango", 0};
inline constexpr IntSetting RyokinKono{kSection, "RyokinKono", 0};
inline constexpr TextSetting Yubinkyoku{kSection, "Yubinkyoku", u"局"};
inline constexpr TextSetting YubinkyokuRomaji{kSection, "Yubinkyoku Romaji", u""};
inline constexpr TextSetting ShoninBango{kSection, "ShoninBango", u""};
inline constexpr IntSetting YukokigenYearType{kSection, "YukokigenYearType", 1};
inline constexpr TextSetting YukokigenReiwa{kSection, "YukokigenReiwa", u""};     // see defaultReiwaYear
inline constexpr TextSetting YukokigenSeireki{kSection, "YukokigenSeireki", u""}; // see defaultWesternYear
inline constexpr TextSetting YukokigenMonth{kSection, "YukokigenMonth", u"12"};
inline constexpr TextSetting YukokigenDay{kSection, "YukokigenDay", u"31"};
inline constexpr IntSetting Yukokigen{kSection, "Yukokigen", 0};
inline constexpr TextSetting TsuikiKotoba{kSection, "TsuikiKotoba", u"切手を貼らずに\r\nご投函ください"};
inline constexpr TextSetting Sashidashikyoku{kSection, "Sashidashikyoku", u""};
inline constexpr TextSetting Hyokimoji{kSection, "Hyokimoji", u""};
inline constexpr TextSetting HyokimojiWakugai{kSection, "HyokimojiWakugai", u"なし"};
inline constexpr IntSetting Sotatsuyoyu{kSection, "Sotatsuyoyu", 0};
inline constexpr IntSetting StampKatachi{kSection, "StampKatachi", 0};
inline constexpr IntSetting StampSize{kSection, "StampSize", 25};
inline constexpr IntSetting CharSetStamp{kSection, "CharSetStamp", 128};
inline constexpr TextSetting FontStamp{kSection, "FontStamp", u"ＭＳ 明朝"};
inline constexpr TextSetting FontStampKokusai{kSection, "FontStamp Kokusai", u"MS UI Gothic"};
inline constexpr IntSetting CharSetStampKokusai{kSection, "CharSetStamp Kokusai", 128};
// Per layout section: the international business reply has been set up in
// this layout once (its address frame was moved aside then).
inline constexpr IntSetting KokusaiUkebaraiStampRireki{nullptr, "KokusaiUkebaraiStampRireki", 0};

// The current Reiwa year (year - 2018) as text.
QString defaultReiwaYear(const QDate& today = QDate::currentDate());
// The current western year; in sender mode with both sides printed "2019".
QString defaultWesternYear(bool senderWithBothSides, const QDate& today = QDate::currentDate());
// "YukokigenYearType": values above 1 read as 1.
int readYearType(const platform::Registry& r = platform::Registry::app());

// The stamp's size in millimetres as the stamp dialog allows it: 20 to 30,
// on the international layout 25 to 30.
inline constexpr int kMinSizeMm = 20;
inline constexpr int kMinInternationalSizeMm = 25;
inline constexpr int kMaxSizeMm = 30;
int clampSize(int mm, bool international);

// The marks the addressee side prints, as the layout loader reads them.
// `international`: the addressee's international form, which reads the
// office's Latin name and (unless `senderWithBothSides`) its own face. In
// sender mode with both sides printed the western year defaults to 2019.
// The size is held to what the stamp dialog allows: the layouts reckon with
// it in ints.
StampMarks readMarks(bool international, bool senderWithBothSides, const QDate& today,
                     const platform::Registry& r = platform::Registry::app());

} // namespace morvik::stamp
