#pragma once

// The sender's sending date (差出日) as text, in one of the twelve formats
// of the print options, with the era and its year from the Japanese
// calendar, and in kanji numerals written the Japanese way (十, 二十三) for
// a vertical sender.

#include <QDate>
#include <QString>

#include <optional>

namespace morvik {

struct PrintDateOptions {
    int dateType = 0;      // "S DateType", 0 to 11
    int dateTypeNen = 0;   // "S DateTypeNen": 0 era year, 1 western year
    bool vertical = false; // "S MojiMuki" 0
};

// The date text of `date`; none for a format outside 0 to 11 or a date that
// is not valid (the caller keeps the text it has).
std::optional<QString> BuildPrintDate(QDate date, const PrintDateOptions& options);

} // namespace morvik
