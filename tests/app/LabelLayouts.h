#pragma once

// The eight label layouts (addressee or sender, vertical or horizontal
// writing, upright or turned cell) that the label preview tests run through,
// on the first label preset.

#include "platform/registry/Registry.h"

#include <QString>
#include <gtest/gtest.h>

#include <string>

namespace morvik::test {

inline const QString LabelPreset = QStringLiteral("Label\\Settei00");

struct LabelLayout {
    int side, mojiMuki, printMuki;
};

inline std::string labelLayoutName(const ::testing::TestParamInfo<LabelLayout>& info)
{
    const LabelLayout& l = info.param;
    return std::string(l.side ? "sender" : "addressee") + (l.mojiMuki ? "_horizontal" : "_vertical")
        + (l.printMuki ? "_turned" : "_upright");
}

inline auto everyLabelLayout()
{
    return ::testing::Values(LabelLayout{0, 0, 0}, LabelLayout{0, 1, 0}, LabelLayout{0, 0, 1}, LabelLayout{0, 1, 1},
                             LabelLayout{1, 0, 0}, LabelLayout{1, 1, 0}, LabelLayout{1, 0, 1}, LabelLayout{1, 1, 1});
}

// The store of a program in label mode on `l`'s side, with the first preset
// in `l`'s writing and turn: 2 × 3 cells of 90.0 × 85.6 mm (room for the
// barcode either way), the side note "親展" framed on the face, the barcode,
// and `picture` printed on both sides. The tests add their own places.
inline void writeLabelPreset(platform::Registry& store, const LabelLayout& l, const QString& picture)
{
    store.writeInt(QStringLiteral("Common"), QStringLiteral("Unicode"), 0);
    store.writeInt(QStringLiteral("Common"), QStringLiteral("Label"), 1);
    store.writeInt(QStringLiteral("Common"), QStringLiteral("SwitchNumber"), l.side);
    store.writeInt(LabelPreset, QStringLiteral("Retsusu"), 2);
    store.writeInt(LabelPreset, QStringLiteral("Dansu"), 3);
    store.writeInt(LabelPreset, QStringLiteral("Moji Muki"), l.mojiMuki);
    store.writeInt(LabelPreset, QStringLiteral("Print Muki"), l.printMuki);
    store.writeInt(LabelPreset, QStringLiteral("A Waki Banmen"), 1);
    store.writeInt(LabelPreset, QStringLiteral("A Waki"), 1);
    store.writeInt(LabelPreset, QStringLiteral("A Barcode"), 1);
    for (const QString& side : {QStringLiteral("A "), QStringLiteral("S ")}) {
        store.writeInt(LabelPreset, side + QStringLiteral("Bitmap"), 1);
        store.writeString(LabelPreset, side + QStringLiteral("BitmapFile"), picture);
    }
    store.writeString(QStringLiteral("Common\\Waki00"), QStringLiteral("WakiMoji"), QStringLiteral("親展"));
    store.writeInt(QStringLiteral("Common\\Waki00"), QStringLiteral("WakiWaku"), 1);
}

} // namespace morvik::test
