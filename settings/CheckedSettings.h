#pragma once

// Readers of the values that make the program unusable when they are out of
// range (a form number that does not exist, a side that does not exist, a
// size past the registered free sizes): such a stored value reads as the
// declared default.

#include "platform/registry/Registry.h"

#include <QString>

namespace morvik {

class CheckedSettings {
public:
    // Common "View Number": 1 to 3, else 1.
    static int viewNumber(const platform::Registry& r = platform::Registry::app());
    // Common "SwitchNumber": 0 or 1, else 0.
    static int switchNumber(const platform::Registry& r = platform::Registry::app());
    // Common "FutoSize": 0 to 18, or a registered free size of "FreeSizeOrder"; else 0.
    static int futoSize(const platform::Registry& r = platform::Registry::app());
    static int clampFutoSize(int stored, const QString& freeSizeOrder);
};

} // namespace morvik
