/*
 * Turns the preview state into a layout number by testing, in fixed priority, the transfer form,
 * label mode, both-sides printing, the edited side and the orientation. It also maps that number
 * to the prefix of stored value names, and decides which sides are shown.
 */
#include "preview/LayoutType.h"

#include "preview/PreviewState.h"

#include <array>

namespace morvik {

int decideLayoutType(const PreviewState& s)
{
    if (s.PreviewMode == static_cast<int>(PreviewModeKind::Transfer))
        return layout_type::Transfer;
    if (s.LabelMode == 1)
        return layout_type::Label;

    // Orientation 0 picks by text direction and 1 by whether the layout is international; any
    // other value takes the last number of its group. For example, both sides with orientation 1
    // and an international layout give 14.
    const int f = s.EnvelopeOrientation;
    const bool intl = s.International != 0;
    if (s.BothSides == 1) {
        if (f == 0) {
            if (s.Settings.AMojiMuki == 1)
                return 12;
            return s.Settings.SMojiMuki == 1 ? 11 : 10;
        }
        if (f == 1)
            return intl ? 14 : 13;
        return 15;
    }
    // Any Side other than 1 falls through to the addressee group below.
    if (s.Side == 1) {
        if (f == 0)
            return s.Settings.SMojiMuki == 1 ? 6 : 5;
        if (f == 1)
            return intl ? 8 : 7;
        return 9;
    }
    if (f == 0)
        return s.Settings.AMojiMuki == 1 ? 1 : 0;
    if (f == 1)
        return intl ? 3 : 2;
    return 4;
}

bool addresseeShown(const PreviewState& s)
{
    // When Side is neither 0 nor 1, neither side is shown.
    return s.Side == 0 || (s.Side == 1 && s.BothSides == 1 && s.LabelMode != 1);
}

bool senderShown(const PreviewState& s)
{
    return s.Side == 1 || (s.Side == 0 && s.BothSides == 1 && s.LabelMode != 1);
}

QString layoutPrefix(int layoutType)
{
    static constexpr std::array<const char*, 16> kPrefixes = {
        "ATT ", "ATY ", "AM ", "AK ", "AH ", "STT ", "STY ", "SM ",
        "SK ",  "SY ",  "DTTT ", "DTTY ", "DTY ", "DM ", "DK ", "DH "};
    // Numbers 0 to 15 index the table directly, so layout 13 gives "DM ".
    if (layoutType >= 0 && layoutType < static_cast<int>(kPrefixes.size()))
        return QString::fromLatin1(kPrefixes[static_cast<std::size_t>(layoutType)]);
    if (layoutType == layout_type::Transfer)
        return QStringLiteral("CYF ");
    return {};
}

} // namespace morvik
