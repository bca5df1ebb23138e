#pragma once

// The keywords of the address-to-postcode search (F4) made from what the user
// typed: the prefecture, the city part (city, ward, or county and town) and
// the one character behind it; or, for a company search, the first two words
// of the company name with the company-form words taken out.

#include <QString>

namespace morvik {

struct PostcodeKeywords {
    QString PrefectureKeyword = QStringLiteral("全国");  // "全国": any prefecture
    QString CityKeyword;   // a company search: the first company word
    QString TownKeyword;   // a company search: the second company word
    int CompanySearch = 0;
    // The address the search compares town areas with: address line 1, with
    // the prefecture put in front for the place names that hold "県" (山県市
    // → 岐阜県山県市). Used by the search only; the form keeps what was typed.
    QString SearchText;
    // Position in SearchText of the character that closes the city part; -1
    // when the city part was not closed by one.
    qsizetype CityEnd = -1;

    // The postal mark, spaces and hyphens taken out, full-width digits made
    // half-width; any length (the caller wants exactly seven).
    static QString normalisePostcode(const QString& typed);
    static PostcodeKeywords forAddress(const QString& addressLine1);
    static PostcodeKeywords forCompany(const QString& companyLine1);
};

} // namespace morvik
