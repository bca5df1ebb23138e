#pragma once

// The Japanese era of a date and its year in that era, from ICU's Japanese
// calendar, so a new era needs no change here: 2019-04-30 is 平成31,
// 2019-05-01 is 令和1.

#include <QDate>
#include <QString>

namespace morvik {

struct JapaneseEra {
    QString name;   // 令和, 平成 …; empty when the date is not valid
    int year = 0;   // 1 in the era's first year

    bool operator==(const JapaneseEra&) const = default;
};

JapaneseEra japaneseEraOf(QDate date);

} // namespace morvik
