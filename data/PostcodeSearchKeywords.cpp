/*
 * Builds search keywords from typed text. normalisePostcode cleans a typed postcode. forCompany
 * splits a company name into words with the company-form words removed. forAddress locates a
 * prefecture through findPrefecture, rewrites county names that contain "県" through
 * prefectureOfCounty, then looks for the city end: a ward first, then a city, then county plus
 * town or village. A few fixed place names are patched at the end. CityEnd and SearchText tie the
 * result to choosePostcodeCandidate's comparison.
 */
#include "data/PostcodeSearchKeywords.h"

#include <QStringList>

namespace morvik {

QString PostcodeKeywords::normalisePostcode(const QString& typed)
{
    QString out;
    out.reserve(typed.size());
    // Full-width digits map by offset, and marks, spaces and hyphens are dropped. "〒１００－０００１"
    // becomes "1000001".
    for (const QChar c : typed) {
        const char16_t u = c.unicode();
        if (u >= u'０' && u <= u'９')
            out += QChar(u'0' + (u - u'０'));
        else if (u == u'－' || u == u'ー' || u == u'　' || u == u'-' || u == u' ' || u == u'〒')
            continue;
        else
            out += c;
    }
    return out;
}

PostcodeKeywords PostcodeKeywords::forCompany(const QString& companyLine1)
{
    PostcodeKeywords k;
    k.CompanySearch = 1;
    QString name = companyLine1;
    // Full-width spaces become half-width first, so the word split below sees them.
    name.replace(u'　', u' ');
    static const char16_t* const forms[] = {u"株式会社", u"有限会社", u"合資会社", u"合名会社", u"合同会社",
                                            u"相互会社", u"（株）",   u"（有）",   u"（資）",   u"（名）",
                                            u"（同）",   u"（相）",   u"㈱",       u"㈲"};
    // Each form word is removed wherever it occurs in the name, not only at the start.
    for (const char16_t* form : forms)
        name.remove(QString::fromUtf16(form));
    // "山田商事 東京支店 営業部" gives CityKeyword "山田商事" and TownKeyword "東京支店". A name with no space yields
    // only CityKeyword.
    const qsizetype first = name.indexOf(u' ');
    if (first < 0) {
        k.CityKeyword = name;
        return k;
    }
    k.CityKeyword = name.left(first);
    const qsizetype second = name.indexOf(u' ', first + 1);
    k.TownKeyword = second < 0 ? name.mid(first + 1) : name.mid(first + 1, second - first - 1);
    return k;
}

namespace {

// The prefecture part of `a` and its length.
void findPrefecture(const QString& a, QString& keyword, qsizetype& length)
{
    const QString head3 = a.left(3);
    if (head3 == u"北海道" || head3 == u"東京都" || head3 == u"京都府" || head3 == u"大阪府") {
        keyword = head3;
        length = 3;
        return;
    }
    // Otherwise the prefecture runs up to the first "県" at index 1 or later. For "神奈川県横浜市" that is
    // "神奈川県", with length 4.
    const qsizetype ken = a.indexOf(u'県', 1);
    if (ken > 0) {
        keyword = a.left(ken + 1);
        length = ken + 1;
        return;
    }
    const QString head2 = a.left(2);
    // A leading "道内", "都内", "府内" or "県内" is skipped (length 2). Any other start means no
    // prefecture part: "全国" with length 0.
    length = 2;
    if (head2 == u"道内")
        keyword = QStringLiteral("北海道");
    else if (head2 == u"都内")
        keyword = QStringLiteral("東京都");
    else if (head2 == u"府内" || head2 == u"県内")
        keyword = QStringLiteral("全国");
    else {
        keyword = QStringLiteral("全国");
        length = 0;
    }
}

// Place names that hold "県" but are no prefecture: the prefecture they lie in.
QString prefectureOfCounty(const QString& keyword, const QString& a)
{
    // findPrefecture has taken such a name as a prefecture because of its "県". For "山県", the third
    // character separates "山県市" from "山県郡".
    const QChar third = a.size() > 2 ? a[2] : QChar();
    if (keyword == u"山県" && third == u'市')
        return QStringLiteral("岐阜県");
    if (keyword == u"山県" && third == u'郡')
        return QStringLiteral("広島県");
    if (keyword == u"小県")
        return QStringLiteral("長野県");
    if (keyword == u"北諸県" || keyword == u"西諸県" || keyword == u"東諸県")
        return QStringLiteral("宮崎県");
    return QString();
}

// Cities whose city part found at the first "市" would stop short; the
// county-town names found there that are no city at all.
bool endsInDoubleCity(const QString& a)
{
    return a.contains(u"野々市市") || a.contains(u"四日市市") || a.contains(u"廿日市市");
}

bool looksLikeCity(const QString& city)
{
    static const char16_t* const notCities[] = {u"高市", u"芳賀郡市", u"中新川郡上市", u"西八代郡市", u"神崎郡市",
                                                u"吉野郡下市"};
    for (const char16_t* name : notCities)
        if (city == QString::fromUtf16(name))
            return false;
    return true;
}

} // namespace

PostcodeKeywords PostcodeKeywords::forAddress(const QString& addressLine1)
{
    PostcodeKeywords k;
    QString a = addressLine1;
    qsizetype p = 0;
    findPrefecture(a, k.PrefectureKeyword, p);
    const QString county = prefectureOfCounty(k.PrefectureKeyword, a);
    if (!county.isEmpty()) {
        // Every replacement is three characters long, so p = 3 skips exactly the inserted prefix.
        // The typed "山県" then becomes the start of the city part: "山県市高木" becomes "岐阜県山県市高木".
        a = county + a;
        k.PrefectureKeyword = county;
        p = 3;
    }
    k.SearchText = a;

    // The first character after the prefecture part is never the end of the
    // city: 市川市 and 北区 start with the characters searched for.
    const qsizetype from = p + 1;
    // Returns -1 for a start past the end, so later searches need no bounds checks.
    auto find = [&](char16_t c, qsizetype start) { return start < a.size() ? a.indexOf(QChar(c), start) : -1; };
    const qsizetype ku = find(u'区', from);
    qsizetype e = ku;
    if (ku >= 0) {
        auto before = [&](char16_t c) {
            const qsizetype at = find(c, from);
            return at >= 0 && at < ku;
        };
        const bool nagoyaNakamura = a.contains(u"名古屋市") || a.contains(u"中村区");
        // A ward is rejected when a county, town or village mark comes before it. A "村" is allowed
        // in the names checked here. In "名古屋市中村区", p = 0 and 村 is at 5, before 区 at 6, but the
        // ward is kept, so CityKeyword is "名古屋市中村区".
        if (before(u'郡') || before(u'町') || (before(u'村') && !nagoyaNakamura))
            e = -1;
    }
    if (e < 0)
        e = find(u'市', from);
    bool countyRule = e < 0;
    if (e >= 0) {
        qsizetype cityEnd = e;
        // For "三重県四日市市", the first "市" is at 5, so cityEnd moves to 6, and CityKeyword becomes
        // "四日市市".
        if (endsInDoubleCity(a) && e + 1 < a.size())
            cityEnd = e + 1;
        k.CityKeyword = a.mid(p, cityEnd - p + 1);
        k.TownKeyword = a.mid(cityEnd + 1, 1);
        k.CityEnd = cityEnd;
        // County-town names such as "高市" end at "市" but are no city, so the county rule runs on
        // them as well.
        countyRule = !looksLikeCity(k.CityKeyword);
    }
    if (countyRule) {
        const qsizetype gun = find(u'郡', from);
        if (gun >= 0) {
            // The county part closes at the first "町" after "郡", or at the first "村" only when
            // there is no "町".
            qsizetype end = find(u'町', gun);
            if (end < 0)
                end = find(u'村', gun);
            if (end >= 0) {
                k.CityKeyword = a.mid(p, end - p + 1);
                k.TownKeyword = a.mid(end + 1, 1);
                k.CityEnd = end;
            }
        }
    }

    // A city keyword of exactly "津市" is always searched under "三重県", whatever prefecture was
    // typed.
    if (k.CityKeyword == u"津市")
        k.PrefectureKeyword = QStringLiteral("三重県");
    // The county rule stops "杵島郡大町町" at its first "町", giving CityKeyword "杵島郡大町" and TownKeyword
    // "町". This lengthens the city and drops that "町".
    if (k.CityKeyword == u"杵島郡大町") {
        k.CityKeyword = QStringLiteral("杵島郡大町町");
        if (k.TownKeyword == u"町")
            k.TownKeyword.clear();
    }
    return k;
}

} // namespace morvik
