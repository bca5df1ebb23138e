#pragma once

// Numbers written in kanji for vertical writing, the two ways the envelope
// texts need: digit by digit (2024 → 二〇二四, as addresses and postcodes are
// read out) and the Japanese way with 十 (23 → 二十三, for dates).

#include <QString>
#include <QStringView>

namespace morvik {

// The kanji numeral rule of vertical lines: every half-width and full-width
// digit becomes 〇 一 二 … 九, digit by digit, and every "-" and "－" (and
// the minus sign U+2212 that Linux input types for "－") becomes the long
// vowel mark "ー". No other character changes.
QString ConvertKanjiNumerals(QStringView text);

// 〇 to 九 for 0 to 9.
QChar kanjiDigit(int digit);

// The decimal digits of a non-negative value, each as its kanji digit:
// 7 → 七, 2025 → 二〇二五.
QString kanjiDigits(int value);

// 10 to 99 with 十 (10 → 十, 12 → 十二, 20 → 二十, 35 → 三十五), 1 to 9 as
// their digit; any other value digit by digit.
QString kanjiTensAndUnits(int value);

} // namespace morvik
