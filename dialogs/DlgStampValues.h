#pragma once

// The values of the stamp dialog and how they come from and go to section
// "Ukebarai". The dialog reads with defaults of its own ("Hyokimoji"
// "料金別納郵便"; the layout loader keeps its empty one) and writes only the
// values of the kind shown: the other kind's stay as they were.

#include <QDate>
#include <QPoint>
#include <QString>

#include <array>

namespace platform {
class Registry;
}

namespace morvik::stampdlg {

struct Values {
    int kind = 0;                 // "RyokinShurui": 0 business reply, 1 paid in bulk …
    int feesLater = 0;            // "RyokinKono"
    int reference = 0;            // "Seiribango"
    QString office;               // "Yubinkyoku"
    QString officeLatin;          // "Yubinkyoku Romaji", international only
    QString approval;             // "ShoninBango"
    int yearType = 1;             // "YukokigenYearType": 0 western, 1 令和
    QString westernYear;          // "YukokigenSeireki"
    QString reiwaYear;            // "YukokigenReiwa", as the list shows it
    QString month;                // "YukokigenMonth"
    QString day;                  // "YukokigenDay"
    int validityWord = 0;         // "Yukokigen"
    QString addedWords;           // "TsuikiKotoba"
    QString postingOffice;        // "Sashidashikyoku"
    QString mark;                 // "Hyokimoji"
    QString markOutside;          // "HyokimojiWakugai"
    int deliveryDelay = 0;        // "Sotatsuyoyu"
    int shape = 0;                // "StampKatachi"
    int size = 25;                // "StampSize", mm, held to the layout's range
    QString face;                 // "FontStamp" / "FontStamp Kokusai"
    int charSet = 128;            // "CharSetStamp" / "CharSetStamp Kokusai"

    bool operator==(const Values&) const = default;
};

// Everything the dialog reads at opening. `international` is "A Kokusai" of
// the layout section; `usedInternationalReply` its
// "KokusaiUkebaraiStampRireki".
struct Opening {
    Values values;
    bool international = false;
    bool usedInternationalReply = false;
};
Opening read(const platform::Registry& store, const QString& layoutSection,
             const QDate& today = QDate::currentDate());

// Writes "RyokinShurui", the face and the values of the kind shown.
void write(platform::Registry& store, const Values& v, bool international);

// The year lists: entry i is 令和 i + 3, shown in full-width digits.
inline constexpr int kFirstReiwaYear = 3;
inline constexpr int kLastReiwaYear = 25;
QString reiwaEntryText(int entry);
// A stored 令和 year (ASCII or full-width digits) to its entry; 0 outside.
int reiwaEntryOfText(const QString& year);
// "令和" pressed with a western year typed: its entry, held to the list.
int reiwaEntryOfWesternYear(int year);
// A stored month and day (ASCII or full-width digits) to their entries:
// entry i is month i + 1 and day 31 − i; outside the lists the nearest end.
int monthEntryOfText(const QString& month);
int dayEntryOfText(const QString& day);
// "西暦" pressed with a list entry chosen.
int westernYearOfReiwaEntry(int entry);
// The leading number of a text in ASCII or full-width digits, a sign allowed
// ("13abc" is 13); 0 when the text starts with none; past the int's range
// the nearest end of it.
int numberOf(const QString& text);

// The lists of the wordings.
const std::array<QString, 4>& markWordings();
const std::array<QString, 3>& outsideWordings();
// The local-delivery wordings (entries 2 and 3) print nothing outside.
bool markTakesNoOutsideWords(const QString& mark);

// An international business reply needs the office's Latin name unless the
// office is no more than "局".
bool needsLatinOfficeName(const Values& v, bool international);
QString latinOfficeNameMessage();
QString latinOfficeNameTitle();

// The preview's address frame beside the international business-reply mark,
// for a page of W × H preview pixels at zoom z.
std::array<QPoint, 4> internationalReplyFrame(int pageWidth, int pageHeight, double zoom, bool turned);

} // namespace morvik::stampdlg
