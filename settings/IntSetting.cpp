/*
 * Every method ends in one registry call under the setting's name. The plain variants pass the
 * declared section and the ...In variants a caller's section, and the read variants differ only in
 * which default they hand over.
 */
#include "settings/IntSetting.h"

namespace morvik {

int IntSetting::read(const platform::Registry& r) const
{
    return readInOr(QString::fromLatin1(section), defaultValue, r);
}

int IntSetting::readOr(int otherDefault, const platform::Registry& r) const
{
    return readInOr(QString::fromLatin1(section), otherDefault, r);
}

bool IntSetting::write(int value, platform::Registry& r) const
{
    return writeIn(QString::fromLatin1(section), value, r);
}

int IntSetting::readIn(const QString& sec, const platform::Registry& r) const
{
    return readInOr(sec, defaultValue, r);
}

int IntSetting::readInOr(const QString& sec, int otherDefault, const platform::Registry& r) const
{
    return r.readInt(sec, key(), otherDefault);
}

bool IntSetting::writeIn(const QString& sec, int value, platform::Registry& r) const
{
    return r.writeInt(sec, key(), value);
}

std::optional<int> IntSetting::stored(const platform::Registry& r) const
{
    return storedIn(QString::fromLatin1(section), r);
}

std::optional<int> IntSetting::storedIn(const QString& sec, const platform::Registry& r) const
{
    // A stored number reads the same whatever the default.
    const int value = readInOr(sec, 0, r);
    // Reading twice, with defaults 0 and 1, tells a stored number from a fallback: a stored 5
    // gives 5 both times, while a missing value gives 0 then 1 and so nothing.
    if (value != readInOr(sec, 1, r))
        return std::nullopt;
    return value;
}

} // namespace morvik
