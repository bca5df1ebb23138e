#pragma once

// Label mode's global values in section "Label".

#include "settings/IntSetting.h"
#include "settings/TextSetting.h"

#include <QString>

namespace morvik::label {

inline constexpr char kSection[] = "Label";

inline constexpr IntSetting SetteiIndex{kSection, "SetteiIndex", 0};
inline constexpr TextSetting LabelOrder{kSection, "LabelOrder", u""};
inline constexpr IntSetting PrinterMarginAutoGet{kSection, "PrinterMarginAutoGet", 1};
inline constexpr IntSetting PrinterMarginLeft{kSection, "PrinterMarginLeft", 0};
inline constexpr IntSetting PrinterMarginTop{kSection, "PrinterMarginTop", 0};

// "Label\Settei" followed by the preset number in two digits.
QString presetSection(int number);

} // namespace morvik::label
