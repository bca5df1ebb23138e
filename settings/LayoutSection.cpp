/*
 * Turns a size number, a form kind and the label state into a registry section name. It also
 * supplies a size's caption and millimetre dimensions, from the built-in table for standard sizes
 * or from the free size's own section.
 */
#include "settings/LayoutSection.h"

#include "settings/LabelSettings.h"

namespace morvik {

const std::array<StandardSize, LayoutSection::kStandardSizeCount>& LayoutSection::standardSizes()
{
    // Built once on first call. Entry i is size number i, so inserting or reordering rows shifts
    // the meaning of every stored size number.
    static const std::array<StandardSize, kStandardSizeCount> sizes = {{
        {"SizeCho3", u"長３号", 120, 235},
        {"SizeCho40", u"長４０号", 90, 225},
        {"SizeCho4", u"長４号", 90, 205},
        {"SizeYo1", u"洋１号", 120, 176},
        {"SizeYo2", u"洋２号", 114, 162},
        {"SizeYo3", u"洋３号", 98, 148},
        {"SizeYo4", u"洋４号", 105, 235},
        {"SizeYo5", u"洋５号", 95, 217},
        {"SizeYo6", u"洋６号", 98, 190},
        {"SizeYo7", u"洋７号", 92, 165},
        {"SizeHagaki", u"ハガキ", 100, 148},
        {"SizeDoubleHagaki", u"往復ハガキ", 200, 148},
        {"SizeKaku2", u"角２号", 240, 332},
        {"SizeKaku3", u"角３号", 216, 277},
        {"SizeKaku4", u"角４号", 197, 267},
        {"SizeKaku5", u"角５号", 190, 240},
        {"SizeKaku6", u"角６号", 162, 229},
        {"SizeKaku7", u"角７号", 142, 205},
        {"SizeKaku8", u"角８号", 119, 197},
    }};
    return sizes;
}

QString LayoutSection::name(int sizeNumber, const QString& freeSizeOrder, bool labelMode,
                            int labelPreset, FormKind form)
{
    // The noshi and transfer forms have one section each, whatever the size number or label mode.
    switch (form) {
    case FormKind::Noshi:
        return QStringLiteral("SizeNoshi");
    case FormKind::Transfer:
        return QStringLiteral("YFurikae");
    case FormKind::Address:
        break;
    }
    if (labelMode)
        return label::presetSection(labelPreset);
    return envelopeSection(sizeNumber, freeSizeOrder);
}

QString LayoutSection::envelopeSection(int sizeNumber, const QString& freeSizeOrder)
{
    if (sizeNumber >= 0 && sizeNumber < kStandardSizeCount)
        return QString::fromLatin1(standardSizes()[size_t(sizeNumber)].section);
    // Position 0 of the order text is the marker, so size 19 maps to position 1. With "!52", size
    // 20 gives position 2 and "SizeFree2".
    const qsizetype pos = sizeNumber - 18;
    if (sizeNumber >= kFirstFreeSize && pos < freeSizeOrder.size())
        return freeSizeSection(freeSizeOrder[pos]);
    return QStringLiteral("SizeFree");
}

QString LayoutSection::freeSizeSection(QChar key)
{
    return QStringLiteral("SizeFree") + key;
}

int LayoutSection::freeSizeCount(const QString& freeSizeOrder)
{
    // An empty text counts 0 rather than -1; "!52" counts 2.
    return freeSizeOrder.isEmpty() ? 0 : int(freeSizeOrder.size()) - 1;
}

LayoutSection::Dimensions LayoutSection::dimensions(int sizeNumber, const QString& freeSizeOrder,
                                                    const platform::Registry& r)
{
    if (sizeNumber >= 0 && sizeNumber < kStandardSizeCount) {
        const StandardSize& s = standardSizes()[size_t(sizeNumber)];
        return {QString::fromUtf16(s.caption), s.widthMm, s.lengthMm};
    }
    // Free sizes, and numbers falling back to plain "SizeFree", read their caption and dimensions
    // with the freesize defaults, 90 by 140 mm when absent.
    const QString section = envelopeSection(sizeNumber, freeSizeOrder);
    return {freesize::SizeName.readIn(section, r), freesize::FutoHaba.readIn(section, r),
            freesize::FutoNagasa.readIn(section, r)};
}

} // namespace morvik
