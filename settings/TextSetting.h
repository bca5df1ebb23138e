#pragma once

// One text setting declared once with its name and its default; see IntSetting.

#include "platform/registry/Registry.h"

#include <QString>

namespace morvik {

struct TextSetting {
    const char* section = nullptr;     // nullptr: a value of a layout section
    const char* name = "";
    const char16_t* defaultValue = u"";

    QString key() const { return QString::fromLatin1(name); }
    QString defaultText() const { return QString::fromUtf16(defaultValue); }

    QString read(const platform::Registry& r = platform::Registry::app()) const;
    QString readOr(const QString& otherDefault,
                   const platform::Registry& r = platform::Registry::app()) const;
    // A null text deletes the value.
    bool write(const QString& value, platform::Registry& r = platform::Registry::app()) const;

    QString readIn(const QString& section,
                   const platform::Registry& r = platform::Registry::app()) const;
    QString readInOr(const QString& section, const QString& otherDefault,
                     const platform::Registry& r = platform::Registry::app()) const;
    bool writeIn(const QString& section, const QString& value,
                 platform::Registry& r = platform::Registry::app()) const;
};

} // namespace morvik
