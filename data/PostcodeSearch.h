#pragma once

// The searches over the text of one postcode table (see PostcodeSearchTable.h):
// postcode to address (F3), the address-to-postcode candidates the form
// settles on by itself (F4), the rows of the result list, and the business
// name of a postcode. Plain functions over the text, no file and no window.

#include "data/PostcodeSearchKeywords.h"
#include "data/PostcodeSearchTable.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace morvik {

// How a found address is shortened (the "Todofuken" settings).
struct PrefectureCut {
    int TodofukenCut = 0;
    int TodofukenTokyoKuNoCut = 0;
    int TodofukenGunNoCut = 0;

    // Whether the prefecture stays in front of an address of `city` in it.
    bool keeps(QStringView prefecture, QStringView city) const;
};

struct PostcodeHits {
    static constexpr int MaxHits = 16;
    QStringList addresses;  // prefecture (unless cut), city, town area (and street) run together
    QStringList companies;  // business table: the business name of each hit; else empty texts
};

// F3: the first 16 entries of `postcode` (seven characters) in table order.
PostcodeHits findPostcodeHits(QStringView table, PostcodeTableKind kind, QStringView postcode,
                              const PrefectureCut& cut);

struct PostcodeCandidate {
    QString postcode;  // seven digits
    QString townArea;
};

// F4 on the address table: the candidates for the keywords (at most
// MaxCandidates), and the one of them the address settles on, if any.
inline constexpr int MaxPostcodeCandidates = 2000;
std::vector<PostcodeCandidate> findPostcodeCandidates(QStringView table, const PostcodeKeywords& keywords);
std::optional<PostcodeCandidate> choosePostcodeCandidate(const std::vector<PostcodeCandidate>& candidates,
                                                         const PostcodeKeywords& keywords);

// The result list: one row per match, the cells without quotes, 4 cells for
// the address table and 6 for the business table. Collecting stops at
// MaxResultRows rows; a list that reaches it is too long to show.
inline constexpr int MaxResultRows = 2000;
std::vector<QStringList> findResultRows(QStringView table, PostcodeTableKind kind, const PostcodeKeywords& keywords);

// The business name of the first entry of `postcode` in the business table.
std::optional<QString> findBusinessName(QStringView businessTable, QStringView postcode);

// "100-0001" from "1000001".
QString hyphenatedPostcode(const QString& digits);

} // namespace morvik
