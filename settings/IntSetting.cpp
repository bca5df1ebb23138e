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

} // namespace morvik
