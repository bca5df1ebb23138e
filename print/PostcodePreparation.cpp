/*
 * Turns a typed postcode into the texts a side prints. Each side runs the same steps in order:
 * normalise the characters, hyphenate the result into PostcodeDigits, then use the options to
 * choose the horizontal or the vertical form as the print text. A 〒 that began the source is put
 * back where the options call for it. The addressee drops half-width hyphens and blanks and may
 * run to eleven characters, while the sender keeps them and stops at eight.
 */
#include "print/PostcodePreparation.h"

#include "platform/text/Cp932.h"
#include "print/KanjiNumerals.h"

namespace morvik {

namespace {

constexpr char16_t kPostMark = u'〒';

// Compared as their Windows twin: Linux input types − U+2212 for －.
char16_t asWindows(QChar c)
{
    return platform::Cp932::windowsTwin(c.unicode());
}

// Covers only ０ to ９; the addressee handles full-width letters with its own ranges.
bool isFullWidthDigit(char16_t c) { return c >= u'０' && c <= u'９'; }

bool isCStringSpace(QChar c)
{
    const char16_t u = c.unicode();
    // These are the six characters that C's isspace treats as blanks in the default locale.
    return u == u' ' || u == u'\t' || u == u'\n' || u == u'\v' || u == u'\f' || u == u'\r';
}

// The vertical postcode line: digits as kanji numerals and hyphens as long
// vowel marks when asked for, else the digits as they are.
QString verticalPostcode(const QString& digits, int kansuji)
{
    return kansuji == 1 ? ConvertKanjiNumerals(digits) : digits;
}

} // namespace

QString normaliseAddresseePostcode(QStringView source)
{
    QString out;
    out.reserve(source.size());
    for (const QChar ch : source) {
        const char16_t c = asWindows(ch);
        // Each test uses the Windows twin, but a character that matches no test is kept as typed
        // rather than as its twin.
        if (isFullWidthDigit(c))
            out += QChar(u'0' + (c - u'０'));
        else if (c == u'－' || c == u'ー' || c == u'\u3000' || c == kPostMark || c == u'-' || c == u' ')
            continue;
        else if (c >= u'a' && c <= u'z')
            out += QChar(u'A' + (c - u'a'));
        else if (c >= u'Ａ' && c <= u'Ｚ')
            out += QChar(u'A' + (c - u'Ａ'));
        else if (c >= u'ａ' && c <= u'ｚ')
            out += QChar(u'A' + (c - u'ａ'));
        else
            out += ch;
    }
    // This runs after capitals are made and separators dropped, so "100-0001 Japan" gives
    // "1000001".
    out.remove(QStringLiteral("JAPAN"));
    return out;
}

QString hyphenateAddresseePostcode(QStringView normalised)
{
    // Characters past the eleventh are dropped. For example, "1234567AB" gives "123-4567-AB" and
    // "1234" gives "123-4".
    const QStringView s = normalised.left(11);
    if (s.size() < 4)
        return s.toString();
    QString out = s.left(3).toString();
    out += u'-';
    out += s.mid(3, 4);
    if (s.size() >= 8) {
        out += u'-';
        out += s.mid(7);
    }
    return out;
}

QString normaliseSenderPostcode(QStringView source)
{
    QString out;
    out.reserve(source.size());
    for (const QChar ch : source) {
        const char16_t c = asWindows(ch);
        if (isFullWidthDigit(c))
            out += QChar(u'0' + (c - u'０'));
        else if (c == u'－' || c == u'ー' || c == u'\u3000' || c == kPostMark)
            continue;
        else
            out += ch;
    }
    return out;
}

QString hyphenateSenderPostcode(QStringView normalised)
{
    if (normalised.isEmpty())
        return {};
    // A fourth character that is neither a blank nor a digit, such as a kept half-width "-",
    // stays: "123-4567" is unchanged. "123 4567" gives "123-4567", and "12345678" gives "123-4567"
    // with the final 8 dropped.
    QString cells = normalised.left(8).toString();
    if (cells.size() > 3) {
        const QChar fourth = cells[3];
        if (isCStringSpace(fourth)) {
            cells[3] = u'-';
        } else if (fourth.unicode() >= u'0' && fourth.unicode() <= u'9') {
            // Cells 4 to 7 move one place on; what stood in the eighth is lost.
            cells.insert(3, u'-');
            cells.truncate(8);
        }
    }
    return cells;
}

void prepareAddresseePostcode(PostcodePrintTexts& t, const QString& source, const PostcodeOptions& o)
{
    // Every slot is cleared first, so a previous postcode never survives in a slot this call
    // leaves empty.
    t = PostcodePrintTexts{};
    t.PostcodeSource = source;
    // An international addressee prints the source as typed, except on a business-reply envelope,
    // which still gets the domestic digits.
    if (o.kokusai == 1 && !o.businessReply) {
        t.PrintText = source;
        return;
    }
    if (source.isEmpty())
        return;
    t.PostcodeDigits = hyphenateAddresseePostcode(normaliseAddresseePostcode(source));

    // A direction other than 1 is vertical, as everywhere in the form.
    const bool horizontalOrBoxed = o.labelMode ? o.labelMojiMuki == 1 : o.mojiMuki == 1 || o.yubinIchi == 0;
    const bool verticalLine = o.labelMode ? o.labelMojiMuki != 1 : o.yubinIchi == 1;
    if (horizontalOrBoxed) {
        t.PrintText = t.PostcodeDigits;
    } else if (verticalLine) {
        t.VerticalText = verticalPostcode(t.PostcodeDigits, o.kansuji);
        t.PrintText = t.VerticalText;
    }
    // The condition holds in label mode or at the line position, so "〒1000001" prints as
    // "〒100-0001" there.
    if (((o.yubinIchi == 1 && !o.labelMode) || o.labelMode) && source.startsWith(kPostMark))
        t.PrintText.prepend(kPostMark);
}

void prepareSenderPostcode(PostcodePrintTexts& t, const QString& source, const PostcodeOptions& o)
{
    t = PostcodePrintTexts{};
    t.PostcodeSource = source;
    // Unlike the addressee, any international sender prints as typed. An empty source still runs
    // through and gives empty digits.
    if (o.kokusai == 1) {
        t.PrintText = source;
        return;
    }
    t.PostcodeDigits = hyphenateSenderPostcode(normaliseSenderPostcode(source));

    const bool horizontalOrBoxed = o.labelMode ? o.labelMojiMuki == 1
                                               : o.mojiMuki == 1 || o.yubinIchi == 0 || o.yubinIchi == 2;
    const bool verticalLine = o.labelMode ? o.labelMojiMuki != 1 : o.yubinIchi == 1;
    if (horizontalOrBoxed) {
        t.PrintText = t.PostcodeDigits;
    } else if (verticalLine) {
        t.VerticalText = verticalPostcode(t.PostcodeDigits, o.kansuji);
        t.PrintText = t.VerticalText;
    }
    if (((o.yubinIchi == 1 && !o.labelMode) || o.labelMode) && source.startsWith(kPostMark))
        t.PrintText.prepend(kPostMark);
}

} // namespace morvik
