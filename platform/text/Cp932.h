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
// Strict in both directions. glibc's table folds several characters onto
// one code (U+301C and U+FF5E both to 81 60, U+2212 and U+FF0D to 81 7C,
// U+00A5 to 5C …); only the character that reads back from those bytes is
// accepted, every other one is reported as a character CP932 cannot hold.
class Cp932 {
public:
    static EncodeResult encode(QStringView text);
    static DecodeResult decode(QByteArrayView bytes);

    // The first character of text that does not survive a round trip
    // through CP932 (𠮷, 〜 U+301C, ¥ U+00A5 …); none for ～ ① ㈱ 髙.
    static CharFault firstUnholdable(QStringView text);
    static bool canHold(QStringView text) { return !firstUnholdable(text).found(); }
};

} // namespace platform
