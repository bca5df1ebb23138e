#pragma once

// The name of the layout the address form's preview shows, the registry
// section that holds that layout, and the window's title made from the name.

#include <QString>

namespace platform {
class Registry;
}

namespace morvik {

struct PreviewLayoutName {
    QString name;     // shown in the title: "長３号", a free size's name, "ラベル"
    QString section;  // "SizeCho3", "SizeFree" + key, "Label\Settei" + two digits
};

// From the size number ("FutoSize"), the free-size order text, label mode
// and the label preset. A free size with no registered sizes at all (an order
// text shorter than two characters) shows as 長３号; a size number beyond the
// order text names the bare "SizeFree" section.
PreviewLayoutName previewLayoutName(int envelopeSize, const QString& freeSizeOrder, int labelMode,
                                    int labelIndex, const platform::Registry& store);

// "プレビュー - <name>", and " (縮尺<percent>％)" after it while the page is
// drawn below its full size.
QString previewTitle(const QString& name, double zoom);

// The noshi form's title: "プレビュー　-　のし袋・のし紙", and
// "　（<percent>％縮尺）" after it while the page is drawn below full size.
QString noshiPreviewTitle(double zoom);

} // namespace morvik
