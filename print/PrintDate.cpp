#include "print/PrintDate.h"

#include "print/JapaneseEra.h"
#include "print/KanjiNumerals.h"

namespace morvik {

namespace {

constexpr const char16_t* kMonthNames[] = {u"January", u"February", u"March",     u"April",   u"May",      u"June",
                                           u"July",    u"August",   u"September", u"October", u"November", u"December"};

} // namespace

std::optional<QString> BuildPrintDate(QDate date, const PrintDateOptions& o)
{
    if (o.dateType < 0 || o.dateType > 11 || !date.isValid())
        return std::nullopt;

    const JapaneseEra era = japaneseEraOf(date);
    const bool eraYear = o.dateTypeNen == 0;
    const int yearValue = eraYear ? era.year : date.year();

    const auto number = [&](int value) { return o.vertical ? kanjiTensAndUnits(value) : QString::number(value); };
    // A year of two digits is read with 十 like a month; any other year
    // digit by digit (二〇二五, 七).
    const auto yearText = [&](int value) {
        if (!o.vertical)
            return QString::number(value);
        return value >= 10 && value <= 99 ? kanjiTensAndUnits(value) : kanjiDigits(value);
    };
    const QString Y = yearText(yearValue);
    const QString M = number(date.month());
    const QString D = number(date.day());
    const QString N = QString::fromUtf16(kMonthNames[date.month() - 1]);

    switch (o.dateType) {
    case 0: {
        // The era's name with its own year, whatever the year setting says:
        // an era name before a western year would be a wrong date.
        const QString year = era.year == 1 ? QStringLiteral("元") : yearText(era.year);
        return era.name + year + u'年' + M + u'月' + D + u'日';
    }
    case 1:
        return (eraYear && era.year == 1 ? QStringLiteral("元") : Y) + u'年' + M + u'月' + D + u'日';
    case 2:
        return Y + u'/' + M + u'/' + D;
    case 3:
        return Y + u'.' + M + u'.' + D;
    case 4:
        return M + u'月' + D + u'日';
    case 5:
        return M + u'/' + D;
    case 6:
        return M + u'.' + D;
    case 7:
        return N + u' ' + D + QStringLiteral(", ") + Y;
    case 8:
        return N + u' ' + D;
    case 9:
        return D + u' ' + N + QStringLiteral(", ") + Y;
    case 10:
        return D + u' ' + N;
    default: {
        // The padding zero stays a Latin digit also before kanji numerals.
        const auto twoDigits = [&](int value) { return (value < 10 ? QStringLiteral("0") : QString()) + number(value); };
        return Y + u'-' + twoDigits(date.month()) + u'-' + twoDigits(date.day());
    }
    }
}

} // namespace morvik
