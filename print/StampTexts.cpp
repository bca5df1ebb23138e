/*
 * Derives the texts of the postage marks from the stamp settings. These are the inscription split
 * into two lines, taken from the standard table or halved by characters, the validity date in
 * Japanese and English forms, and the added words cut to three lines. The functions share no
 * state; the date forms handle only year types 0 and 1.
 */
#include "print/StampTexts.h"

#include "print/JapaneseEra.h"

#include <QDate>
#include <QLocale>

namespace morvik {

namespace {

using namespace Qt::StringLiterals;

bool isStandardPair(const QString& mark, QString& line1, QString& line2, bool& takesOutside)
{
    struct Standard {
        const char16_t* mark;
        const char16_t* line1;
        const char16_t* line2;
        bool outside;
    };
    static const Standard standards[] = {
        {u"料金別納郵便", u"料金別納", u"郵 便", true},
        {u"料金後納郵便", u"料金後納", u"郵 便", true},
        {u"郵便区内特別郵便", u"郵便区内", u"特別郵便", false},
        {u"市内特別郵便", u"市内特別", u"郵 便", false},
    };
    // The match is on the whole string. A miss leaves the output lines untouched for the free
    // split below.
    for (const Standard& s : standards) {
        if (mark == QStringView(s.mark)) {
            line1 = QString::fromUtf16(s.line1);
            line2 = QString::fromUtf16(s.line2);
            takesOutside = s.outside;
            return true;
        }
    }
    return false;
}

// The era of the validity year: the validity dialog offers the present era
// only, so its name is the era of a date inside it.
QString validityEra()
{
    return japaneseEraOf(QDate(2019, 5, 1)).name;
}

} // namespace

StampInscription stampInscription(const QString& mark, const QString& outside)
{
    StampInscription out;
    bool takesOutside = false;
    if (isStandardPair(mark, out.line1, out.line2, takesOutside)) {
        out.standard = true;
        // Outside words survive only after an inscription whose entry allows them, and only as one
        // of the two accepted texts; otherwise outside stays empty.
        if (takesOutside && (outside == u"郵便区内特別"_s || outside == u"市内特別郵便"_s))
            out.outside = outside;
        return out;
    }
    // Characters, not UTF-16 units: a surrogate pair stays whole.
    const auto nextCharacter = [&mark](qsizetype i) {
        return i + (mark[i].isHighSurrogate() && i + 1 < mark.size() && mark[i + 1].isLowSurrogate() ? 2 : 1);
    };
    qsizetype characters = 0;
    for (qsizetype i = 0; i < mark.size(); i = nextCharacter(i))
        ++characters;
    const qsizetype first = (characters + 1) / 2;
    qsizetype cut = 0;
    for (qsizetype k = 0; k < first; ++k)
        cut = nextCharacter(cut);
    out.line1 = mark.left(cut);
    out.line2 = mark.mid(cut);
    out.freeLine1Length = int(first);
    return out;
}

int leadingNumber(const QString& text)
{
    qsizetype i = 0;
    // Both ASCII and ideographic spaces are skipped before the digits.
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\u3000'))
        ++i;
    // Nine digits at most (leading zeros aside): far past any year or month,
    // and the era year plus 2018 still an int.
    constexpr int kMostDigits = 9;
    int value = 0;
    int taken = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (c >= u'０' && c <= u'９')
            digit = c - u'０';
        if (digit < 0)
            break;
        // Leading zeros are skipped without counting toward the nine digits, so "007" gives 7 and
        // "0" gives 0.
        if (value == 0 && digit == 0)
            continue;
        // A tenth significant digit ends the scan: "1234567890" gives 123456789.
        if (taken == kMostDigits)
            break;
        value = value * 10 + digit;
        ++taken;
    }
    return value;
}

QString validityMonthName(const QString& month)
{
    const int m = leadingNumber(month);
    // Months 0 and above 12, as well as 12 itself, all name December.
    return QLocale(QLocale::English).monthName(m >= 1 && m <= 11 ? m : 12, QLocale::LongFormat);
}

QString validityWesternYear(int yearType, const QString& year)
{
    if (yearType == 0)
        return year;
    if (year == u"元"_s)
        return u"2019"_s;
    // Text with no leading number counts as 0 here.
    return QString::number(leadingNumber(year) + 2018);
}

QString validityJapaneseDate(const StampMarks& m)
{
    if (m.yearType != 0 && m.yearType != 1)
        return {};
    const QString date = m.year + u"年"_s + m.month + u"月"_s;
    // Only year type 1 is prefixed with the era name.
    return m.yearType == 1 ? validityEra() + date : date;
}

QString validityEnglishDate(const StampMarks& m)
{
    if (m.yearType != 0 && m.yearType != 1)
        return {};
    return m.day + u' ' + validityMonthName(m.month) + u' ' + validityWesternYear(m.yearType, m.year);
}

QString validityEnglishLine(const StampMarks& m)
{
    return u"Valid until "_s + validityEnglishDate(m);
}

QString validityWord(const StampMarks& m)
{
    return m.validity != 0 ? u"差出有効期限"_s : u"差出有効期間"_s;
}

QString validityDayLine(const StampMarks& m)
{
    return m.day + u"日まで"_s;
}

QStringList addedWordLines(const QString& words)
{
    if (words.isEmpty())
        return {};
    QString text = words;
    text.replace(u"\r\n"_s, u"\n"_s);
    QStringList lines = text.split(u'\n');
    // Lines past the third are dropped; a trailing break leaves an empty last line.
    while (lines.size() > 3)
        lines.removeLast();
    return lines;
}

QString addedWordsCut(const QString& words)
{
    const QStringList lines = addedWordLines(words);
    QString text = words;
    text.replace(u"\r\n"_s, u"\n"_s);
    // Words with fewer than three breaks come back exactly as typed. Otherwise the first three
    // lines are joined by CR LF, which also turns lone LFs into CR LF.
    if (text.count(u'\n') < 3)
        return words;
    return lines.join(u"\r\n"_s);
}

} // namespace morvik
