#pragma once

// The rules of the two calibration dialogs that need no window: the start
// margin's range, the titles by form, and the print-position offset as text
// (quarter millimetres shown in millimetres) and read back from typing.

#include <QString>

namespace platform {
class Registry;
}

namespace morvik::calibration {

inline constexpr int kMarginLimit = 500;   // mm, either way
inline constexpr int kOffsetLimit = 40;    // quarter millimetres, either way

int clampMargin(int mm);

// Form kinds: 0 address form, 1 noshi form, 2 transfer form.
// "始点マージン設定 - " + what is printed: the address list, a label sheet
// or the paper of size `sizeNumber`.
QString marginTitle(int formKind, int sizeNumber, bool labelMode, bool addressList,
                    const platform::Registry& store);
QString positionTitle(int formKind, int sizeNumber, const platform::Registry& store);
// The address form's paper name of a size; a free size's own "SizeName".
QString paperName(int sizeNumber, const platform::Registry& store);

// 1 → "0.25", 2 → "0.5", 4 → "1.0", -3 → "-0.75": two decimals for odd
// quarters, one for even. Always with ".", whatever the locale.
QString offsetText(int quarters);

// Typing in an offset field. The text is read in hundredths of a millimetre
// (at most two decimals, held to 10 mm) and stored as whole quarter
// millimetres, the fraction dropped: "0.3" → 1, "-1.7" → -6, "12" → 40.
struct TypedOffset {
    int quarters = 0;
    // A character other than a leading "-", digits and "." was typed: beep,
    // and the field goes back to the last text the dialog wrote.
    bool badCharacter = false;
    // More than two decimals: beep, and the field shows `cutText`.
    bool cut = false;
    QString cutText;
};
TypedOffset parseOffset(const QString& text);

} // namespace morvik::calibration
