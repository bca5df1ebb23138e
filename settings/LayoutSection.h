#pragma once

// The registry section that holds one layout, and the table of the standard
// envelope and postcard sizes. Every reader and writer of layout values builds
// the section name through this one rule.
//
// Size numbers ("FutoSize"): 0 to 18 are the standard sizes of the table,
// 10 and 11 the postcards; 19 and up the registered free sizes, in the order
// of the Common text "FreeSizeOrder", whose first character is a fixed "!".

#include "settings/IntSetting.h"
#include "settings/TextSetting.h"

#include <QString>

#include <array>

namespace morvik {

enum class FormKind { Address = 0, Noshi = 1, Transfer = 2 };

struct StandardSize {
    const char* section;
    const char16_t* caption;
    int widthMm;
    int lengthMm;
};

class LayoutSection {
public:
    static constexpr int kStandardSizeCount = 19;
    static constexpr int kFirstFreeSize = 19;

    static const std::array<StandardSize, kStandardSizeCount>& standardSizes();

    // The section of the current layout: the noshi form's "SizeNoshi", the
    // transfer form's "YFurikae", in label mode "Label\Settei" + two digits,
    // otherwise the envelope section of the size number.
    static QString name(int sizeNumber, const QString& freeSizeOrder, bool labelMode,
                        int labelPreset, FormKind form = FormKind::Address);
    // "SizeCho3" ... "SizeKaku8" for 0 to 18; "SizeFree" + the character at
    // position (size - 18) of the order text for a free size, or "SizeFree"
    // alone when the order text is too short (all its values read as defaults).
    static QString envelopeSection(int sizeNumber, const QString& freeSizeOrder);
    static QString freeSizeSection(QChar key);

    static bool isFreeSize(int sizeNumber) { return sizeNumber >= kFirstFreeSize; }
    static bool isPostcard(int sizeNumber) { return sizeNumber == 10 || sizeNumber == 11; }
    // Registered free sizes in an order text ("!" not counted).
    static int freeSizeCount(const QString& freeSizeOrder);

    // Caption, width and length of a size; a free size's come from its section.
    struct Dimensions {
        QString caption;
        int widthMm = 0;
        int lengthMm = 0;
    };
    static Dimensions dimensions(int sizeNumber, const QString& freeSizeOrder,
                                 const platform::Registry& r = platform::Registry::app());
};

namespace freesize {
// The identity of a free size, in its own "SizeFree" + key section.
inline constexpr TextSetting SizeName{nullptr, "SizeName", u""};
inline constexpr IntSetting FutoHaba{nullptr, "FutoHaba", 90};
inline constexpr IntSetting FutoNagasa{nullptr, "FutoNagasa", 140};
// The free-size dialog reads width and length with these defaults instead.
inline constexpr int kDialogWidthDefault = 105;
inline constexpr int kDialogLengthDefault = 235;
} // namespace freesize

} // namespace morvik
