/*
 * Linear searches over the text of one postcode table, line by line through forEachTableLine. Each
 * callback returns true to go on to the next line and false to end the walk. Cheap substring and
 * slice tests run before parsePostcodeLine, so most lines are never parsed. Field meanings depend
 * on the table kind: address rows hold prefecture, city and town area in fields 0 to 2. Business
 * rows hold the business name in field 0, then prefecture, city, town area and street.
 */
#include "data/PostcodeSearch.h"

namespace morvik {

namespace {

// The town area begins with `keyword` as its first character; an empty
// keyword takes every town area, an empty town area no other keyword.
bool townStartsWith(QStringView town, const QString& keyword)
{
    // Only the first character is compared. A keyword "本町" therefore takes a town area "本郷",
    // because only "本" is tested.
    if (keyword.isEmpty())
        return true;
    return !town.isEmpty() && town.left(1) == QStringView(keyword).left(1);
}

bool lineHasPlace(QStringView line, const PostcodeKeywords& k)
{
    // Both tests are substring tests on the whole raw line, not on parsed fields. "全国" skips the
    // prefecture test.
    return (k.PrefectureKeyword == u"全国" || line.contains(k.PrefectureKeyword)) && line.contains(k.CityKeyword);
}

// Quick reject before a line is cut into fields: lines that cannot hold the
// city keyword are the vast majority.
bool lineMayHold(QStringView line, const QString& keyword)
{
    return keyword.isEmpty() || line.contains(keyword);
}

} // namespace

bool PrefectureCut::keeps(QStringView prefecture, QStringView city) const
{
    // With cutting off, the prefecture always stays. With it on, it stays only for Tokyo wards or
    // county towns and villages, and only when their own flag is set.
    if (TodofukenCut == 0)
        return true;
    if (TodofukenTokyoKuNoCut != 0 && prefecture == u"東京都" && city.endsWith(u'区'))
        return true;
    if (TodofukenGunNoCut != 0 && city.contains(u'郡') && (city.endsWith(u'町') || city.endsWith(u'村')))
        return true;
    return false;
}

PostcodeHits findPostcodeHits(QStringView table, PostcodeTableKind kind, QStringView postcode,
                              const PrefectureCut& cut)
{
    PostcodeHits hits;
    // Any postcode that is not exactly seven characters gives empty hits without scanning the
    // table.
    if (postcode.size() != 7)
        return hits;
    forEachTableLine(table, [&](QStringView line) {
        // The seven characters after the line's first character are compared before parsing. Only
        // lines carrying this postcode pay for the parse.
        if (line.size() < 10 || line.mid(1, 7) != postcode)
            return true;
        const auto entry = parsePostcodeLine(line);
        if (!entry)
            return true;
        const auto& f = entry->fields;
        if (kind == PostcodeTableKind::Address) {
            // In the address table, the prefecture is field 0 and the city is field 1.
            QString text = cut.keeps(f[0], f[1]) ? f[0].toString() : QString();
            text += f[1];
            text += f[2];
            hits.addresses << text;
            hits.companies << QString();
        } else {
            // In the business table, everything shifts by one because field 0 is the business
            // name.
            QString text = cut.keeps(f[1], f[2]) ? f[1].toString() : QString();
            text += f[2];
            text += f[3];
            text += f[4];
            hits.addresses << text;
            hits.companies << f[0].toString();
        }
        // The walk ends as soon as 16 hits are held. companies stays in step with addresses, one
        // entry per hit.
        return hits.addresses.size() < PostcodeHits::MaxHits;
    });
    return hits;
}

std::vector<PostcodeCandidate> findPostcodeCandidates(QStringView table, const PostcodeKeywords& k)
{
    std::vector<PostcodeCandidate> out;
    forEachTableLine(table, [&](QStringView line) {
        // The quick city-keyword check runs before lineHasPlace and the parse.
        if (!lineMayHold(line, k.CityKeyword) || !lineHasPlace(line, k))
            return true;
        const auto entry = parsePostcodeLine(line);
        if (!entry)
            return true;
        const QStringView town = entry->fields[2];
        auto take = [&] {
            out.push_back({entry->postcode.toString(), town.toString()});
            return static_cast<int>(out.size()) < MaxPostcodeCandidates;
        };
        // A town area starting with "以下に" is taken whenever a town keyword exists, then tested
        // again by its first character. Either take can end the walk at MaxPostcodeCandidates.
        if (town.startsWith(u"以下に") && !k.TownKeyword.isEmpty() && !take())
            return false;
        if (townStartsWith(town, k.TownKeyword) && !take())
            return false;
        return true;
    });
    return out;
}

std::optional<PostcodeCandidate> choosePostcodeCandidate(const std::vector<PostcodeCandidate>& candidates,
                                                         const PostcodeKeywords& k)
{
    // With no closed city part there is no position to search from, so no candidate is chosen.
    if (k.CityEnd < 0)
        return std::nullopt;
    const QString& a = k.SearchText;
    // An empty town area names no place in the address.
    auto occursFrom = [&](const QString& town, qsizetype from) { return !town.isEmpty() && a.indexOf(town, from) >= 0; };
    // The first candidate whose town area occurs in SearchText at or after CityEnd is the
    // fallback. Any later candidate found anywhere in the text wins over it. With candidates [本町,
    // 本町一丁目] and text "…市本町一丁目", 本町 is found first, then 本町一丁目 also occurs, so 本町一丁目 is returned.
    size_t first = candidates.size();
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (occursFrom(candidates[i].townArea, k.CityEnd)) {
            first = i;
            break;
        }
    }
    if (first == candidates.size())
        return std::nullopt;
    for (size_t j = first + 1; j < candidates.size(); ++j)
        if (occursFrom(candidates[j].townArea, 0))
            return candidates[j];
    return candidates[first];
}

std::vector<QStringList> findResultRows(QStringView table, PostcodeTableKind kind, const PostcodeKeywords& k)
{
    std::vector<QStringList> rows;
    auto full = [&] { return static_cast<int>(rows.size()) >= MaxResultRows; };
    forEachTableLine(table, [&](QStringView line) {
        if (!lineMayHold(line, k.CityKeyword))
            return true;
        // In a company search the keywords are company words, not place names, so the place filter
        // is skipped.
        if (k.CompanySearch == 0 && !lineHasPlace(line, k))
            return true;
        const auto entry = parsePostcodeLine(line);
        if (!entry)
            return true;
        const auto& f = entry->fields;
        QStringList row{entry->postcode.toString()};
        if (kind == PostcodeTableKind::Business) {
            for (int i = 0; i < 5; ++i)
                row << f[i].toString();
            // A company search needs the first company word in the business name, plus the second
            // word if it is given. Otherwise the town keyword is tested against field 3, the town
            // area.
            const bool match = k.CompanySearch != 0
                ? f[0].contains(k.CityKeyword) && (k.TownKeyword.isEmpty() || f[0].contains(k.TownKeyword))
                : townStartsWith(f[3], k.TownKeyword);
            if (match)
                rows.push_back(row);
            return !full();
        }
        if (k.CompanySearch != 0)
            return false;  // the address table holds no business names
        for (int i = 0; i < 3; ++i)
            row << f[i].toString();
        // This is the same "以下に" rule as the candidates. Fullness is checked between the two
        // pushes so the cap is never passed.
        if (f[2].startsWith(u"以下に") && !k.TownKeyword.isEmpty()) {
            rows.push_back(row);
            if (full())
                return false;
        }
        if (townStartsWith(f[2], k.TownKeyword))
            rows.push_back(row);
        return !full();
    });
    return rows;
}

std::optional<QString> findBusinessName(QStringView businessTable, QStringView postcode)
{
    std::optional<QString> name;
    if (postcode.size() != 7)
        return name;
    forEachTableLine(businessTable, [&](QStringView line) {
        if (line.size() < 10 || line.mid(1, 7) != postcode)
            return true;
        const auto entry = parsePostcodeLine(line);
        if (!entry)
            return true;
        // The first matching entry wins, and the walk ends there.
        name = entry->fields[0].toString();
        return false;
    });
    return name;
}

QString hyphenatedPostcode(const QString& digits)
{
    // "1000001" becomes "100-0001". A shorter input just gives fewer characters after the hyphen,
    // for example "12" becomes "12-".
    return digits.left(3) + u'-' + digits.mid(3);
}

} // namespace morvik
