/*
 * Every read and write ends in readInOr or writeIn, which hand a section and the Latin-1 key to
 * the registry. The plain forms use the declared section, the "In" forms use a section the caller
 * names, and readOr swaps the declared default for the caller's.
 */
#include "settings/TextSetting.h"

namespace morvik {

QString TextSetting::read(const platform::Registry& r) const
{
    return readInOr(QString::fromLatin1(section), defaultText(), r);
}

QString TextSetting::readOr(const QString& otherDefault, const platform::Registry& r) const
{
    return readInOr(QString::fromLatin1(section), otherDefault, r);
}

bool TextSetting::write(const QString& value, platform::Registry& r) const
{
    return writeIn(QString::fromLatin1(section), value, r);
}

QString TextSetting::readIn(const QString& sec, const platform::Registry& r) const
{
    return readInOr(sec, defaultText(), r);
}

QString TextSetting::readInOr(const QString& sec, const QString& otherDefault,
                              const platform::Registry& r) const
{
    return r.readString(sec, key(), otherDefault);
}

bool TextSetting::writeIn(const QString& sec, const QString& value, platform::Registry& r) const
{
    return r.writeString(sec, key(), value);
}

} // namespace morvik
