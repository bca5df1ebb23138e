#include "labels/LabelSideNoteBox.h"

#include <gtest/gtest.h>

using namespace morvik::labels;

namespace {

struct NoteCase {
    const char* what;
    int printMuki;
    int wakiMuki;
    LabelSideNoteBox box;
};

class LabelSideNoteTable : public ::testing::TestWithParam<NoteCase> {};

// A note 120 long and 30 high; its centre 50 px right and 40 px down of the
// preview cell's corner at scale 0.5 (100 and 80 hundredths), in the cell at
// (433, −227) with start margins of 2 and 3 mm.
TEST_P(LabelSideNoteTable, BoxFollowsTheNotesRunOnTheSheet)
{
    LabelSideNoteInput in;
    in.textWidth = 120;
    in.textHeight = 30;
    in.printMuki = GetParam().printMuki;
    in.wakiMuki = GetParam().wakiMuki;
    in.previewScale = 0.5;
    in.cellLeftPx = 10;
    in.cellTopPx = 20;
    in.centreXPx = 60;
    in.centreYPx = 60;
    in.originX = 433;
    in.originY = -227;
    in.marginLeftMm = 2;
    in.marginTopMm = 3;
    EXPECT_EQ(labelSideNoteBox(in), GetParam().box);
}

// x0 = trunc(100.7) + 433 − 8 = 525; y0 = −227 + 12 − trunc(80.7) = −295.
INSTANTIATE_TEST_SUITE_P(
    Directions, LabelSideNoteTable,
    ::testing::Values(
        // Runs down: as wide as the text is high, as tall as it is long.
        NoteCase{"vertical note upright label", 0, 0, {510, -235, 540, -355}},
        NoteCase{"horizontal note turned label", 1, 1, {510, -235, 540, -355}},
        // Runs across: as wide as the text is long.
        NoteCase{"horizontal note upright label", 0, 1, {465, -280, 585, -310}},
        NoteCase{"vertical note turned label", 1, 0, {465, -280, 585, -310}}),
    [](const auto& info) {
        std::string n = info.param.what;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

TEST(LabelSideNoteBox, OddExtentsHalveTowardZero)
{
    LabelSideNoteInput in;
    in.textWidth = 31;
    in.textHeight = 11;
    in.wakiMuki = 1;
    const LabelSideNoteBox b = labelSideNoteBox(in);
    // x0 = 0, y0 = 0 (trunc(0.7)): left = −15, top = 5.
    EXPECT_EQ(b, (LabelSideNoteBox{-15, 5, 16, -6}));
}

} // namespace
