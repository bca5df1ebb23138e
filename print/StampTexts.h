#pragma once

// The texts of the postage marks that paper and preview write alike: the two
// lines of the stamp's inscription and the words under it, the validity date
// in Japanese and in English, and the added words cut into at most three
// lines.

#include "settings/StampMarks.h"

#include <QString>
#include <QStringList>

namespace morvik {

struct StampInscription {
    QString line1;
    QString line2;
    QString outside;      // under the stamp; only after a standard inscription
    bool standard = false; // one of the four inscriptions the dialog offers
    int freeLine1Length = 0; // code points of line 1 of a free inscription
};

// The inscription "Hyokimoji" split into its two lines; the words under the
// stamp follow the two inscriptions of bulk and deferred payment only, and
// only when they are "郵便区内特別" or "市内特別郵便". A free text of n
// characters gives (n + 1) / 2 characters to line 1 (surrogate pairs are
// never cut). An empty inscription gives empty lines.
StampInscription stampInscription(const QString& mark, const QString& outside);

// The leading whole number of a text, full-width digits counting as digits,
// of its first nine digits at most (leading zeros aside); 0 when the text
// does not start with one.
int leadingNumber(const QString& text);

// "January" .. "November" for the month texts 1 to 11, "December" for any
// other text.
QString validityMonthName(const QString& month);

// The validity year as a western year: the text itself for year type 0;
// for the era year, 2019 for "元" and otherwise its number plus 2018.
QString validityWesternYear(int yearType, const QString& year);

// "令和元年12月" (era year) or "2025年12月" (western year); empty for any other
// year type.
QString validityJapaneseDate(const StampMarks& marks);
// "31 December 2019"; empty for a year type other than 0 and 1.
QString validityEnglishDate(const StampMarks& marks);
// The international reply label's line: "Valid until " and the English date.
QString validityEnglishLine(const StampMarks& marks);
// "差出有効期限" when the validity flag is set, else "差出有効期間".
QString validityWord(const StampMarks& marks);
// The day followed by "日まで".
QString validityDayLine(const StampMarks& marks);

// The added words cut at their line breaks (CR LF, or a lone LF) into at most
// three lines; what follows a third break is dropped. Empty words: no line.
QStringList addedWordLines(const QString& words);
// The words as the marks keep them after printing: the first three lines
// joined again by CR LF (unchanged when they have at most three).
QString addedWordsCut(const QString& words);

} // namespace morvik
