/*
 * Maps decimal digits to kanji through a ten-character table indexed by digit value. The three
 * converters differ only in which characters they pass to that table and whether they insert 十.
 */
#include "print/KanjiNumerals.h"

#include "platform/text/Cp932.h"

namespace morvik {

namespace {

constexpr char16_t kDigits[] = u"〇一二三四五六七八九";

} // namespace

QChar kanjiDigit(int digit)
{
    // digit must be 0 to 9, because the table is indexed without a check.
    return QChar(kDigits[digit]);
}

QString ConvertKanjiNumerals(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Linux input's twins (− U+2212 for －) count as the Windows form.
        const char16_t u = platform::Cp932::windowsTwin(c.unicode());
        if (u >= u'0' && u <= u'9')
            out += kanjiDigit(u - u'0');
        else if (u >= u'０' && u <= u'９')
            out += kanjiDigit(u - u'０');
        else if (u == u'-' || u == u'－')
            out += u'ー';
        else
            out += c;
    }
    return out;
}

QString kanjiDigits(int value)
{
    QString out;
    for (const QChar c : QString::number(value))
        out += c.isDigit() ? kanjiDigit(c.unicode() - u'0') : c;
    return out;
}

QString kanjiTensAndUnits(int value)
{
    if (value >= 1 && value <= 9)
        return QString(kanjiDigit(value));
    if (value < 10 || value > 99)
        return kanjiDigits(value);
    QString out;
    // A tens digit of 1 is left out, so 12 gives 十二 and not 一十二.
    if (value / 10 > 1)
        out += kanjiDigit(value / 10);
    out += u'十';
    if (value % 10 != 0)
        out += kanjiDigit(value % 10);
    return out;
}

} // namespace morvik
