#include "data/BulkPostcodeKeywords.h"

#include <array>

namespace morvik {

namespace {

// First index of `c` in text[from, to), or -1.
qsizetype find(QStringView text, QChar c, qsizetype from, qsizetype to = -1)
{
    if (to < 0)
        to = text.size();
    for (qsizetype i = from; i < to && i < text.size(); ++i)
        if (text[i] == c)
            return i;
    return -1;
}

// The end of the city part (index of its last character), or -1. Every search
// starts at the city part's second character, so a city whose name begins
// with 市 or 区 is not closed by that character.
qsizetype cityEnd(QStringView a, qsizetype s)
{
    const qsizetype from = s + 1;
    const qsizetype ward = find(a, u'区', from);
    if (ward >= 0 && find(a, u'郡', from, ward) < 0 && find(a, u'町', from, ward) < 0
        && find(a, u'村', from, ward) < 0)
        return ward;
    const qsizetype city = find(a, u'市', from);
    if (city >= 0)
        return city + 1 < a.size() && a[city + 1] == u'市' ? city + 1 : city;  // 四日市市, 廿日市市
    const qsizetype county = find(a, u'郡', from);
    if (county < 0)
        return -1;
    const qsizetype town = find(a, u'町', county);
    return town >= 0 ? town : find(a, u'村', county);
}

} // namespace

BulkPostcodeKeywords BulkPostcodeKeywords::fromAddress(QStringView a)
{
    BulkPostcodeKeywords k;
    static const std::array<QStringView, 4> wholeNames = {u"北海道", u"東京都", u"京都府", u"大阪府"};
    qsizetype s = -1;
    for (QStringView name : wholeNames) {
        if (a.startsWith(name)) {
            k.prefecture = name.toString();
            s = name.size();
            break;
        }
    }
    if (s < 0) {
        const qsizetype ken = find(a, u'県', 1);
        if (ken >= 0) {
            k.prefecture = a.left(ken + 1).toString();
            s = ken + 1;
        } else if (a.startsWith(u"道内")) {
            k.prefecture = QStringLiteral("北海道");
            s = 2;
        } else if (a.startsWith(u"都内")) {
            k.prefecture = QStringLiteral("東京都");
            s = 2;
        } else if (a.startsWith(u"府内") || a.startsWith(u"県内")) {
            s = 2;  // any prefecture
        } else {
            s = 0;
        }
    }
    k.cityStart = s;

    const qsizetype end = cityEnd(a, s);
    if (end < 0)
        return k;
    k.city = a.mid(s, end - s + 1).toString();
    const qsizetype t = end + 1;
    if (t < a.size()) {
        const bool pair = QChar::isHighSurrogate(a[t].unicode()) && t + 1 < a.size()
                          && QChar::isLowSurrogate(a[t + 1].unicode());
        k.town = a.mid(t, pair ? 2 : 1).toString();
    }
    return k;
}

} // namespace morvik
