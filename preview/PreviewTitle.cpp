/*
 * Turns an envelope size number into a display name and registry section. Standard sizes come from
 * a fixed table, and free sizes from a character of the order text plus a registry read. Label
 * mode overrides both. The two title builders append the zoom as a truncated percent.
 */
#include "preview/PreviewTitle.h"

#include "platform/registry/Registry.h"
#include "settings/LabelSettings.h"

#include <array>

namespace morvik {

namespace {

struct TitleSize {
    const char16_t* name;
    const char* section;
};

// The names as the title spells them (長40号 with half-width digits).
constexpr std::array<TitleSize, 19> TitleSizes = {{
    {u"長３号", "SizeCho3"},         {u"長40号", "SizeCho40"},       {u"長４号", "SizeCho4"},
    {u"洋１号", "SizeYo1"},          {u"洋２号", "SizeYo2"},         {u"洋３号", "SizeYo3"},
    {u"洋４号", "SizeYo4"},          {u"洋５号", "SizeYo5"},         {u"洋６号", "SizeYo6"},
    {u"洋７号", "SizeYo7"},          {u"ハガキ", "SizeHagaki"},      {u"往復ハガキ", "SizeDoubleHagaki"},
    {u"角２号", "SizeKaku2"},        {u"角３号", "SizeKaku3"},       {u"角４号", "SizeKaku4"},
    {u"角５号", "SizeKaku5"},        {u"角６号", "SizeKaku6"},       {u"角７号", "SizeKaku7"},
    {u"角８号", "SizeKaku8"},
}};

// Indexes without a check, so callers keep size within 0 to 18.
PreviewLayoutName standard(int size)
{
    const TitleSize& s = TitleSizes[size_t(size)];
    return {QString::fromUtf16(s.name), QString::fromLatin1(s.section)};
}

} // namespace

PreviewLayoutName previewLayoutName(int envelopeSize, const QString& freeSizeOrder, int labelMode,
                                    int labelIndex, const platform::Registry& store)
{
    PreviewLayoutName out;
    // Sizes 0 to 18 are the table's 19 standard entries.
    if (envelopeSize >= 0 && envelopeSize < int(TitleSizes.size())) {
        out = standard(envelopeSize);
    } else if (freeSizeOrder.size() < 2) {
        out = standard(0);
    } else {
        // Free sizes count from 19: size 19 gives key 1, so the section is "SizeFree" plus the
        // order text's second character.
        const qsizetype key = qsizetype(envelopeSize) - 18;
        out.section = QStringLiteral("SizeFree");
        // A negative key or one past the order text leaves the bare "SizeFree" section, and the
        // name is still read from it.
        if (key >= 0 && key < freeSizeOrder.size())
            out.section += freeSizeOrder[key];
        // An unstored name reads as empty.
        out.name = store.readString(out.section, QStringLiteral("SizeName"), QString());
    }
    // Label mode replaces the result after any registry read.
    if (labelMode == 1) {
        out.name = QStringLiteral("ラベル");
        out.section = label::presetSection(labelIndex);
    }
    return out;
}

QString previewTitle(const QString& name, double zoom)
{
    QString title = QStringLiteral("プレビュー - ") + name;
    // Zoom 0.756 gives int(75.6) = 75, so the title ends " (縮尺75％)"; a zoom of 1 adds nothing.
    if (zoom < 1)
        title += QStringLiteral(" (縮尺") + QString::number(int(zoom * 100)) + QStringLiteral("％)");
    return title;
}

QString noshiPreviewTitle(double zoom)
{
    QString title = QStringLiteral("プレビュー　-　のし袋・のし紙");
    // Uses the same truncated percent as previewTitle, with full-width spacing and brackets.
    if (zoom < 1.0)
        title += QStringLiteral("　（%1％縮尺）").arg(int(zoom * 100));
    return title;
}

} // namespace morvik
