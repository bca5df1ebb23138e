#pragma once

// The eight label layouts (addressee or sender, vertical or horizontal
// writing, upright or turned cell) that the label preview tests run through,
// on the first label preset.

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

} // namespace morvik::test
