#pragma once

// One integer setting declared once with its name and its default, so that
// every reader goes through the same declaration. A setting of a fixed
// section ("Common", "Ukebarai", "Label", ...) names it; a layout value has no
// section of its own and is read from the layout section given at each call.

#include "platform/registry/Registry.h"

#include <QString>

#include <optional>

namespace morvik {

struct IntSetting {
    const char* section = nullptr;  // nullptr: a value of a layout section
    const char* name = "";
    int defaultValue = 0;

    QString key() const { return QString::fromLatin1(name); }

    int read(const platform::Registry& r = platform::Registry::app()) const;
    // A reader that binds its own default (the same name may be read with
    // different defaults by different readers).
    int readOr(int otherDefault, const platform::Registry& r = platform::Registry::app()) const;
    bool write(int value, platform::Registry& r = platform::Registry::app()) const;

    int readIn(const QString& section, const platform::Registry& r = platform::Registry::app()) const;
    int readInOr(const QString& section, int otherDefault,
                 const platform::Registry& r = platform::Registry::app()) const;
    bool writeIn(const QString& section, int value,
                 platform::Registry& r = platform::Registry::app()) const;

    // The value when one is stored as a number; nothing when it is missing
    // or of another type (which every read above takes as its default).
    std::optional<int> stored(const platform::Registry& r = platform::Registry::app()) const;
    std::optional<int> storedIn(const QString& section,
                                const platform::Registry& r = platform::Registry::app()) const;
};

} // namespace morvik
