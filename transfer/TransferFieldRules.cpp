/*
 * Implements the transfer form's field rules without widgets: it checks and folds account numbers,
 * filters typed amounts, counts and splits CR LF lines, and lays the folded texts into the account
 * and amount cells, postcode boxes and telephone parts. Digit folding works because the full-width
 * digits ０–９ are consecutive code points, so each one maps to 0–9 by its offset.
 * checkAccountNumber and filterAmount return what the edit keeps, together with any messages. The
 * page-value functions are pure and depend on no shared state.
 */
#include "transfer/TransferFieldRules.h"

#include <algorithm>

namespace morvik {

namespace {

// Every line function counts or splits only at this two-character pair, so a lone CR or LF is not
// a line break here.
const QStringView kLineBreak = u"\r\n";

bool isFullWidthDigit(QChar c) { return c >= QChar(u'０') && c <= QChar(u'９'); }
bool isHalfWidthDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

QChar halfWidthDigit(QChar c)
{
    // Callers check isFullWidthDigit first. For example, '７' (U+FF17) minus '０' (U+FF10) gives 7,
    // which becomes '7'.
    return QChar(char16_t(u'0' + (c.unicode() - u'０')));
}

// Full-width digits to their half-width values; every other character kept.
QString foldDigits(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        out.append(isFullWidthDigit(c) ? halfWidthDigit(c) : c);
    return out;
}

} // namespace

bool TransferFieldRules::isAccountCharacter(QChar c)
{
    return isHalfWidthDigit(c) || isFullWidthDigit(c) || c == QLatin1Char('-') || c == QLatin1Char(' ')
        || c == QChar(u'－') || c == QChar(u'ー') || c == QChar(u'　');
}

qsizetype TransferFieldRules::firstInvalidAccountCharacter(QStringView text)
{
    // Returns -1 when every character passes, and that includes an empty text.
    const auto it = std::find_if(text.begin(), text.end(), [](QChar c) { return !isAccountCharacter(c); });
    return it == text.end() ? -1 : qsizetype(it - text.begin());
}

QString TransferFieldRules::foldAccountNumber(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        // Separators are dropped and full-width digits turned half-width. A character outside the
        // 25 passes through unchanged, so the result is only pure digits when the text was checked
        // first.
        if (c == QChar(u'－') || c == QChar(u'ー') || c == QChar(u'　') || c == QLatin1Char('-')
            || c == QLatin1Char(' '))
            continue;
        out.append(isFullWidthDigit(c) ? halfWidthDigit(c) : c);
    }
    return out;
}

AccountNumberCheck TransferFieldRules::checkAccountNumber(QStringView text, QStringView previous)
{
    AccountNumberCheck check;
    check.text = text.toString();
    // An invalid character brings back the previous text. For example, typing "12a" after "12"
    // keeps "12" and gives the invalid-character message, and the length test then only folds that
    // previous text.
    if (firstInvalidAccountCharacter(text) >= 0) {
        check.message = TransferFieldMessages::invalidAccountCharacter();
        check.text = previous.toString();
    }
    // The digits are always taken from the text that is kept, so the returned text and its digits
    // stay in step.
    check.digits = foldAccountNumber(check.text);
    // For example, "00120-1-123456789" folds to 15 digits, which is more than 13, so the previous
    // text and its own digits are put back.
    if (check.digits.size() > kAccountDigits) {
        // The refusal of an invalid character already put the previous text
        // back; a previous text that is itself too long is only a concern of
        // values that did not come through this handler, and stays.
        if (check.message.isEmpty()) {
            check.message = TransferFieldMessages::accountTooLong();
            check.text = previous.toString();
            check.digits = foldAccountNumber(previous);
        }
    }
    return check;
}

AmountCheck TransferFieldRules::filterAmount(QStringView text)
{
    AmountCheck check;
    check.text = text.toString();
    // An empty text comes back as it was, with changed false and no message.
    if (text.isEmpty())
        return check;
    // Any leading zero empties the whole text, so "0123" becomes "". An amount therefore never
    // starts with 0, and 0 is held as an empty amount.
    if (text.front() == QLatin1Char('0')) {
        check.text.clear();
        check.emptiedForZero = true;
        check.changed = true;
        return check;
    }
    // The length cut runs before the digit cut, so both messages can appear in that order. For
    // example, "12a45678901" becomes "12a45678" and then "12".
    if (check.text.size() > kAmountDigits) {
        check.text.truncate(kAmountDigits);
        check.messages.append(TransferFieldMessages::amountTooLong());
        check.changed = true;
    }
    // Only half-width digits pass this cut. The text "１２" is cut to empty and gets the not-digits
    // message.
    const auto it = std::find_if(check.text.cbegin(), check.text.cend(), [](QChar c) { return !isHalfWidthDigit(c); });
    if (it != check.text.cend()) {
        check.text.truncate(qsizetype(it - check.text.cbegin()));
        check.messages.append(TransferFieldMessages::amountNotDigits());
        check.changed = true;
    }
    return check;
}

qint64 TransferFieldRules::leadingAmountNumber(QStringView text)
{
    constexpr qint64 kSaturated = 999'999'999;
    qint64 value = 0;
    for (QChar c : text) {
        if (!isHalfWidthDigit(c))
            break;
        // Clamping at each step keeps value times 10 far inside qint64. For example, "1234567890"
        // reaches 123456789, and the next digit saturates it to 999,999,999.
        value = std::min(kSaturated, value * 10 + (c.unicode() - u'0'));
    }
    return value;
}

qsizetype TransferFieldRules::lineBreakCount(QStringView text)
{
    return text.count(kLineBreak);
}

bool TransferFieldRules::exceedsLines(QStringView text, int maxLines)
{
    // maxLines breaks means maxLines + 1 lines. With the subscriber limit of 2, a text holding two
    // CR LF pairs exceeds it.
    return lineBreakCount(text) >= maxLines;
}

std::array<QString, 2> TransferFieldRules::splitSubscriber(QStringView text)
{
    // Only the first break splits the text, so any further breaks stay inside the second part.
    const qsizetype at = text.indexOf(kLineBreak);
    if (at < 0)
        return {text.toString(), QString()};
    return {text.first(at).toString(), text.sliced(at + kLineBreak.size()).toString()};
}

QStringList TransferFieldRules::splitLines(QStringView text, int maxLines)
{
    QStringList lines;
    qsizetype from = 0;
    // For example, "a\r\nb\r\nc" with maxLines 2 gives "a" and "b", and "c" is dropped. A maxLines
    // of 0 gives an empty list.
    while (lines.size() < maxLines) {
        const qsizetype at = text.indexOf(kLineBreak, from);
        if (at < 0) {
            lines.append(text.sliced(from).toString());
            break;
        }
        lines.append(text.sliced(from, at - from).toString());
        from = at + kLineBreak.size();
    }
    return lines;
}

TransferFieldRules::AddressAndName TransferFieldRules::splitAtLastLineBreak(QStringView text)
{
    // For example, "addr1\r\naddr2\r\nName" gives the address "addr1\r\naddr2" and the name
    // "Name".
    const qsizetype at = text.lastIndexOf(kLineBreak);
    if (at < 0)
        return {QString(), text.toString()};
    return {text.first(at).toString(), text.sliced(at + kLineBreak.size()).toString()};
}

std::array<QString, TransferFieldRules::kAccountCells> TransferFieldRules::accountCells(QStringView digits)
{
    std::array<QString, kAccountCells> cells;
    // For example, the 9 digits "001201234" put "001201" into cells 0–5 and "234" into cells
    // 10–12, leaving cells 6–9 empty.
    const QStringView cut = digits.first(std::min<qsizetype>(digits.size(), kAccountCells));
    const qsizetype front = std::min<qsizetype>(cut.size(), kAccountFrontCells);
    for (qsizetype i = 0; i < front; ++i)
        cells[size_t(i)] = cut[i];
    const qsizetype rest = cut.size() - front;
    for (qsizetype k = 0; k < rest; ++k)
        cells[size_t(kAccountCells - rest + k)] = cut[front + k];
    return cells;
}

std::array<QString, TransferFieldRules::kAmountCells> TransferFieldRules::amountCells(QStringView amount,
                                                                                      bool yenmark)
{
    std::array<QString, kAmountCells> cells;
    if (amount.isEmpty())
        return cells;
    // For example, "12345" with the yen mark on fills cells 3–7 and puts "￥" into cell 2. With 8
    // characters there is no free cell and the mark is left out.
    const qsizetype n = std::min<qsizetype>(amount.size(), kAmountCells);
    for (qsizetype k = 0; k < n; ++k)
        cells[size_t(kAmountCells - n + k)] = amount[k];
    if (n < kAmountCells && yenmark)
        cells[size_t(kAmountCells - n - 1)] = QStringLiteral("￥");
    return cells;
}

QString TransferFieldRules::foldPostcode(QStringView postcode)
{
    // Digits are folded before the separators are removed. For example, "〒１２３－４５６７" becomes
    // "1234567".
    QString out = foldDigits(postcode);
    for (QStringView removed : {QStringView(u"－"), QStringView(u"ー"), QStringView(u"　"), QStringView(u"-"),
                                QStringView(u" "), QStringView(u"〒"), QStringView(u"郵便番号")})
        out.remove(removed.toString());
    return out;
}

std::array<QString, 2> TransferFieldRules::postcodeParts(QStringView postcode)
{
    const QString folded = foldPostcode(postcode);
    // left and mid accept short texts, so "12" gives "12" and "".
    return {folded.left(3), folded.mid(3, 4)};
}

std::array<QString, 3> TransferFieldRules::telephoneParts(QStringView telephone)
{
    QString t;
    t.reserve(telephone.size());
    // Spaces are removed, and full-width digits, dashes and brackets are turned half-width, before
    // the shape is judged.
    for (QChar c : telephone) {
        if (c == QLatin1Char(' ') || c == QChar(u'　'))
            continue;
        if (isFullWidthDigit(c))
            t.append(halfWidthDigit(c));
        else if (c == QChar(u'－') || c == QChar(u'ー'))
            t.append(QLatin1Char('-'));
        else if (c == QChar(u'（'))
            t.append(QLatin1Char('('));
        else if (c == QChar(u'）'))
            t.append(QLatin1Char(')'));
        else
            t.append(c);
    }
    const qsizetype hyphens = t.count(QLatin1Char('-'));
    const qsizetype opens = t.count(QLatin1Char('('));
    const qsizetype closes = t.count(QLatin1Char(')'));
    const qsizetype open = t.indexOf(QLatin1Char('('));
    const qsizetype close = t.indexOf(QLatin1Char(')'));
    const qsizetype hyphen = t.indexOf(QLatin1Char('-'));

    // For example, "03-1234-5678" gives "03", "1234" and "5678".
    if (hyphens == 2 && opens == 0 && closes == 0) {
        const qsizetype second = t.indexOf(QLatin1Char('-'), hyphen + 1);
        return {t.first(hyphen), t.sliced(hyphen + 1, second - hyphen - 1), t.sliced(second + 1)};
    }
    const bool oneBracketPair = opens == 1 && closes == 1 && close > open;
    if (hyphens == 1 && oneBracketPair && hyphen > close) {
        // The area code is taken from the second character on: the shape is
        // "(03)1234-5678", with the opening bracket first.
        return {t.sliced(1, std::max<qsizetype>(close - 1, 0)), t.sliced(close + 1, hyphen - close - 1),
                t.sliced(hyphen + 1)};
    }
    // For example, "03(1234)5678" gives "03", "1234" and "5678".
    if (hyphens == 0 && oneBracketPair)
        return {t.first(open), t.sliced(open + 1, close - open - 1), t.sliced(close + 1)};
    // Other shapes, such as "0312345678", return the input as typed, not the normalised text, so
    // full-width characters and spaces stay in it.
    return {QString(), telephone.toString(), QString()};
}

} // namespace morvik
