/*
 * Maps a size number to its display name and layout section. Standard sizes come from the fixed
 * table; all other numbers are resolved through the free-size order stored under Common.
 */
#include "settings/SizeNameTable.h"

#include "platform/registry/Registry.h"
#include "settings/LayoutSection.h"

namespace morvik {

SizeName sizeNameOf(int sizeNumber, const platform::Registry& store)
{
    SizeName out;
    if (sizeNumber >= 0 && sizeNumber < LayoutSection::kStandardSizeCount) {
        const StandardSize& s = LayoutSection::standardSizes()[size_t(sizeNumber)];
        out.name = QString::fromUtf16(s.caption);
        out.section = QString::fromLatin1(s.section);
        return out;
    }
    // "!" is used when FreeSizeOrder is unset. For the catch-all "SizeFree" section no name is
    // read, so the name stays empty.
    const QString order = store.readString(QStringLiteral("Common"), QStringLiteral("FreeSizeOrder"), QStringLiteral("!"));
    out.section = LayoutSection::envelopeSection(sizeNumber, order);
    if (out.section != QStringLiteral("SizeFree"))
        out.name = freesize::SizeName.readIn(out.section, store);
    return out;
}

} // namespace morvik
