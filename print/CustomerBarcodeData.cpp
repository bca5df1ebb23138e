#include "print/CustomerBarcodeData.h"

#include "preview/PreviewState.h"
#include "print/PrintTexts.h"

namespace morvik {

namespace {

// The symbols in value order: digits, hyphen, CC1 to CC8.
constexpr char16_t kSymbols[] = u"0123456789-!@#$%&'(";
constexpr int kSymbolCount = 19;

// The three bars of each symbol, in value order (1 long, 2 upper, 3 lower,
// 4 timing), as the postal standard assigns them.
constexpr std::array<std::array<std::uint8_t, 3>, kSymbolCount> kPatterns{{
    {1, 4, 4}, {1, 1, 4}, {1, 3, 2}, {3, 1, 2}, {1, 2, 3}, {1, 4, 1}, {3, 2, 1}, {2, 1, 3}, {2, 3, 1}, {4, 1, 1},
    {4, 1, 4},                                                          // "-"
    {3, 2, 4}, {3, 4, 2}, {2, 3, 4}, {4, 3, 2}, {2, 4, 3}, {4, 2, 3}, {4, 4, 1}, {1, 1, 1},  // CC1 to CC8
}};

constexpr char16_t kFiller = u'$';

bool isDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }
bool isCapital(QChar c) { return c.unicode() >= u'A' && c.unicode() <= u'Z'; }

void setBars(CustomerBarcodeBars& out, int first, int value)
{
    for (int b = 0; b < 3; ++b)
        out.bars[static_cast<std::size_t>(first + b)] = static_cast<BarKind>(kPatterns[static_cast<std::size_t>(value)][static_cast<std::size_t>(b)]);
}

// Steps 9 to 13 of the address rules, each a left-to-right scan over a text
// that grows shorter as characters go.

// Every run of two or more letters becomes as many hyphens: a word is no
// part of an address number, a single letter (a building, 5F) may be.
void hyphenateWords(QString& s)
{
    qsizetype i = 0;
    while (i < s.size()) {
        if (!isCapital(s[i])) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < s.size() && isCapital(s[end]))
            ++end;
        if (end - i >= 2)
            for (qsizetype k = i; k < end; ++k)
                s[k] = u'-';
        i = end;
    }
}

void collapseHyphens(QString& s)
{
    QString out;
    out.reserve(s.size());
    for (const QChar c : s)
        if (!(c == u'-' && !out.isEmpty() && out.back() == u'-'))
            out += c;
    s = out;
}

// An F after a digit is a floor: between two digits it separates them, at
// the end or before a hyphen it goes.
void dropFloors(QString& s)
{
    qsizetype i = 1;
    while (i < s.size()) {
        if (s[i] == u'F' && isDigit(s[i - 1])) {
            if (i + 1 < s.size() && isDigit(s[i + 1])) {
                s[i] = u'-';
                ++i;
            } else {
                s.remove(i, 1);
            }
            continue;
        }
        ++i;
    }
}

// A letter stands directly against its neighbours.
void joinLetters(QString& s)
{
    qsizetype i = 1;
    while (i < s.size()) {
        if (s[i] == u'-' && (isCapital(s[i - 1]) || (i + 1 < s.size() && isCapital(s[i + 1])))) {
            s.remove(i, 1);
            continue;
        }
        ++i;
    }
}

} // namespace

int barcodeSymbolValue(QChar c)
{
    for (int v = 0; v < kSymbolCount; ++v)
        if (c.unicode() == kSymbols[v])
            return v;
    return kSymbolCount;
}

QString barcodeLetterPair(QChar c)
{
    const char16_t u = c.unicode();
    auto pair = [](char16_t control, int digit) {
        const QChar two[] = {QChar(control), QChar(char16_t(u'0' + digit))};
        return QString(two, 2);
    };
    if (u >= u'A' && u <= u'J')
        return pair(u'!', u - u'A');
    if (u >= u'K' && u <= u'T')
        return pair(u'@', u - u'K');
    if (u >= u'U' && u <= u'Z')
        return pair(u'#', u - u'U');
    return QString(c);
}

QString barcodeAddressPart(QStringView line1, QStringView line2, int barcodeType)
{
    if (barcodeType != 0 && barcodeType != 3)
        return QString(kBarcodeAddressLength, kFiller);

    // The "+" only keeps the two lines apart; it ends up a hyphen.
    QString s = line1.toString() + u'+' + line2.toString();
    // Characters that vanish: 1/2 becomes 12.
    for (const char16_t gone : {u'&', u'/', u'・', u'.', u'\'', u'＆', u'／', u'’'})
        s.remove(QChar(gone));
    QString t;
    t.reserve(s.size());
    for (const QChar ch : s) {
        char16_t c = ch.unicode();
        if (c >= u'Ａ' && c <= u'Ｚ')
            c = u'A' + (c - u'Ａ');
        else if (c >= u'ａ' && c <= u'ｚ')
            c = u'A' + (c - u'ａ');
        else if (c >= u'a' && c <= u'z')
            c = u'A' + (c - u'a');
        else if (c >= u'０' && c <= u'９')
            c = u'0' + (c - u'０');
        // Blanks, long vowel marks, full-width minus, kanji (numerals too),
        // kana and every other symbol separate numbers.
        if (!((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
            c = u'-';
        t += QChar(c);
    }
    hyphenateWords(t);
    collapseHyphens(t);
    if (t.startsWith(u'-'))
        t.remove(0, 1);
    if (t.endsWith(u'-'))
        t.chop(1);
    dropFloors(t);
    joinLetters(t);

    QString out;
    out.reserve(t.size() * 2);
    for (const QChar c : t)
        out += isCapital(c) ? barcodeLetterPair(c) : QString(c);
    // Cut at thirteen even when that splits a pair after its control code.
    out.truncate(kBarcodeAddressLength);
    while (out.size() < kBarcodeAddressLength)
        out += QChar(kFiller);
    return out;
}

void BuildCustomerBarcode(PrintTexts& texts, int barcodeType, PreviewState* preview)
{
    texts.BarcodeAddressPart =
        barcodeAddressPart(texts.A.Jusho1.WorkingText, texts.A.Jusho2.WorkingText, barcodeType);
    if (preview)
        preview->Texts.BarcodeAddressPart = texts.BarcodeAddressPart;
}

BarcodeData composeCustomerBarcodeData(QStringView p, QStringView addressPart, int barcodeType)
{
    BarcodeData data;
    if (p.size() < 8) {
        data.refusal = BarcodeRefusal::ShortPostcode;
        return data;
    }
    QString text = p.left(3).toString() + p.mid(4, 4).toString();
    for (const QChar c : text) {
        if (!isDigit(c)) {
            data.refusal = BarcodeRefusal::PostcodeNotDigits;
            return data;
        }
    }
    if (barcodeType >= 6) {
        // Three or four reference characters; one or two are not encoded.
        const qsizetype length = p.size() >= 13 ? 4 : p.size() == 12 ? 3 : 0;
        for (const QChar c : p.mid(9, length)) {
            if (!isDigit(c) && !isCapital(c)) {
                data.refusal = BarcodeRefusal::BadReference;
                return data;
            }
            text += isCapital(c) ? barcodeLetterPair(c) : QString(c);
        }
    }
    text += addressPart;
    text.truncate(kBarcodeDataLength);
    data.text = text;
    return data;
}

CustomerBarcodeBars customerBarcodeBars(QStringView data)
{
    CustomerBarcodeBars out;
    out.bars[0] = BarKind::Long;
    out.bars[1] = BarKind::Lower;
    for (int i = 0; i < kBarcodeDataLength; ++i) {
        const int value = i < data.size() ? barcodeSymbolValue(data[i]) : kSymbolCount;
        out.sum += value;
        if (value < kSymbolCount)
            setBars(out, 2 + 3 * i, value);
    }
    // A non-symbol's 19 leaves the sum's remainder as it is.
    const int c = kSymbolCount - out.sum % kSymbolCount;
    out.check = c == kSymbolCount ? 0 : c;
    setBars(out, 62, out.check);
    out.bars[65] = BarKind::Lower;
    out.bars[66] = BarKind::Long;
    return out;
}

} // namespace morvik
