/*
 * Checks and raises the stored settings version. needsWipe and wipe handle erasing an obsolete
 * store at start-up, addressFormRaise decides what the address form writes, and the apply
 * functions read, decide and write.
 */
#include "settings/SettingsVersion.h"

#include "settings/CommonSettings.h"

namespace morvik {

bool SettingsVersion::needsWipe(const platform::Registry& r)
{
    return isObsolete(common::Version.read(r));
}

bool SettingsVersion::wipe(platform::Registry& r)
{
    return r.deleteKeyTree(QString());
}

SettingsVersion::Raise SettingsVersion::addressFormRaise(int stored)
{
    Raise out;
    // A stored version at or above 2203 is kept as is and nothing is written; for example, 2300
    // stays 2300.
    if (stored >= kCurrent) {
        out.version = stored;
        return out;
    }
    // For 0 only Version is written, as 2203; for 1800 the experience flag is also set.
    out.markExperienced = stored >= 1;  // an older version, not a first start
    out.writeVersion = true;
    return out;
}

int SettingsVersion::applyAddressForm(platform::Registry& r)
{
    const Raise raise = addressFormRaise(common::Version.read(r));
    if (raise.markExperienced)
        common::FileSakuseiKeiken.write(1, r);
    if (raise.writeVersion)
        common::Version.write(raise.version, r);
    return raise.version;
}

int SettingsVersion::applyOtherForm(const IntSetting& versionValue, platform::Registry& r)
{
    const int stored = versionValue.read(r);
    // Unlike the address form, a first start (0) and an older version are treated alike: both
    // become 2203.
    if (stored >= kCurrent)
        return stored;
    versionValue.write(kCurrent, r);
    return kCurrent;
}

} // namespace morvik
