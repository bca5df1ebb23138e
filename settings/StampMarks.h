#pragma once

// The stamp marks of "Ukebarai" as the addressee side prints them.

#include <QString>

namespace morvik {

struct StampMarks {
    int print = 0;
    int feeKind = 0;          // "RyokinShurui"
    int reference = 0;        // "Seiribango"
    int feeNote = 0;          // "RyokinKono"
    QString office;           // "Yubinkyoku"
    QString officeRomaji;     // international form only
    QString approvalNumber;   // "ShoninBango"
    int yearType = 1;         // 0 western, 1 Reiwa; negative: no year
    QString year;             // "YukokigenSeireki" or "YukokigenReiwa" by the year type
    QString month;
    QString day;
    int validity = 0;         // "Yukokigen"
    QString addedWords;       // "TsuikiKotoba"
    QString postingOffice;    // "Sashidashikyoku"
    QString mark;             // "Hyokimoji"
    QString markOutside;      // "HyokimojiWakugai"
    int deliveryMargin = 0;   // "Sotatsuyoyu"
    int shape = 0;
    int size = 25;
    int charSet = 128;
    QString face;             // "FontStamp", or "FontStamp Kokusai" on the international form

    bool operator==(const StampMarks&) const = default;
};

} // namespace morvik
