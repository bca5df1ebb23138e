#pragma once

#include "platform/text/TextResult.h"

#include <QByteArrayView>
#include <QStringView>

namespace platform {

// Windows-31J, the ANSI code page 932 of Japanese Windows: JIS X 0208 with
// the NEC special characters (① ㈱ ∑), the NEC-selected and IBM extensions
// (髙 纊 ⅰ) and the user-defined area (U+E000…). Files written by the
// Windows program are in this encoding, so bytes must match it exactly.
//
// Strict in both directions, with one allowance: Linux input methods type
// the JIS code points where Windows types the CP932 ones (〜 U+301C for
// ～ U+FF5E, − U+2212 for － U+FF0D, ‖ U+2016 for ∥ U+2225, ¢ £ ¬ for
// ￠ ￡ ￢, — U+2014 for ― U+2015). Those twins are written as the bytes of
// their Windows form and read back as the Windows form. Any other character
// that does not read back as itself (¥ U+00A5 folds to 5C, a backslash) is
// reported as a character CP932 cannot hold.
class Cp932 {
public:
    static EncodeResult encode(QStringView text);
    static DecodeResult decode(QByteArrayView bytes);

    // The first character of text that does not survive a round trip
    // through CP932, twins counted as their Windows form (𠮷, ¥ U+00A5 …);
    // none for ～ 〜 ① ㈱ 髙.
    static CharFault firstUnholdable(QStringView text);
    static bool canHold(QStringView text) { return !firstUnholdable(text).found(); }

    // The Windows form of a character Linux input types in its place
    // (U+301C gives U+FF5E …); any other character is returned unchanged.
    static char16_t windowsTwin(char16_t c);
    // The text with every such character in its Windows form; same length.
    static QString withWindowsTwins(QStringView text);
};

} // namespace platform
