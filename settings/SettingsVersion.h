#pragma once

// The settings versions: Common "Version" (address form), "Version2" (noshi
// form) and "Version3" (transfer form). 2203 is the current version; 0 means
// a first start; 1 to 1499 are too old to keep and the whole store is erased
// at start-up; 1500 to 2202 are kept as they are and only raised.

#include "platform/registry/Registry.h"
#include "settings/IntSetting.h"

namespace morvik {

class SettingsVersion {
public:
    static constexpr int kCurrent = 2203;

    // Start-up: does the stored version ask for the store to be erased?
    static bool isObsolete(int version) { return version >= 1 && version <= 1499; }
    static bool needsWipe(const platform::Registry& r = platform::Registry::app());
    // Erases everything under the program's key; false when that failed.
    static bool wipe(platform::Registry& r = platform::Registry::app());

    // What the address form does with the version it reads when first shown.
    struct Raise {
        int version = kCurrent;        // the version the form keeps
        bool markExperienced = false;  // write "File Sakusei Keiken" = 1
        bool writeVersion = false;     // write "Version" = version
    };
    static Raise addressFormRaise(int stored);
    // Reads, raises and writes as the address form does; returns the version kept.
    static int applyAddressForm(platform::Registry& r = platform::Registry::app());
    // The noshi and transfer forms: raise to the current version, nothing else.
    static int applyOtherForm(const IntSetting& versionValue,
                              platform::Registry& r = platform::Registry::app());
};

} // namespace morvik
