/*
 * Checks decideLayoutType, which picks a layout number from the side, both-sides flag,
 * orientation, text directions, international flag, label mode and preview mode. It also checks
 * layoutPrefix, which maps each number to its text prefix. Numbers that are never chosen, as well
 * as 18, map to an empty prefix.
 */
#include "preview/LayoutType.h"
#include "preview/PreviewState.h"

#include <gtest/gtest.h>

using morvik::PreviewState;

namespace {

struct LayoutCase {
    // Field order matches the columns of the case table: side, both, orientation, aMoji, sMoji,
    // intl, label, mode.
    int side, both, orientation, aMoji, sMoji, intl, label, mode;
    int expected;
    const char* prefix;
};

PreviewState stateOf(const LayoutCase& c)
{
    PreviewState s;
    s.Side = c.side;
    s.BothSides = c.both;
    s.EnvelopeOrientation = c.orientation;
    s.Settings.AMojiMuki = c.aMoji;
    s.Settings.SMojiMuki = c.sMoji;
    s.International = c.intl;
    s.LabelMode = c.label;
    s.PreviewMode = c.mode;
    return s;
}

} // namespace

TEST(LayoutType, DecisionTableAndPrefix)
{
    // Orientation 0 splits on the active side's text direction; 1 gives 2, 7 or 13, or with
    // international on 3, 8 or 14; 2 with international gives 4, 9 or 15. Label mode gives 18, or
    // 21 when preview mode is 2.
    const LayoutCase cases[] = {
        // addressee alone: the sender's direction does not count
        {0, 0, 0, 0, 1, 0, 0, 0, 0, "ATT "},
        {0, 0, 0, 1, 0, 0, 0, 0, 1, "ATY "},
        {0, 0, 1, 0, 1, 0, 0, 0, 2, "AM "},
        {0, 0, 1, 0, 1, 1, 0, 0, 3, "AK "},
        {0, 0, 2, 0, 0, 1, 0, 0, 4, "AH "},
        // sender alone: the addressee's direction does not count
        {1, 0, 0, 1, 0, 0, 0, 0, 5, "STT "},
        {1, 0, 0, 0, 1, 0, 0, 0, 6, "STY "},
        {1, 0, 1, 0, 1, 0, 0, 0, 7, "SM "},
        {1, 0, 1, 0, 1, 1, 0, 0, 8, "SK "},
        {1, 0, 2, 0, 1, 1, 0, 0, 9, "SY "},
        // both sides, whichever side is edited
        {0, 1, 0, 0, 0, 0, 0, 0, 10, "DTTT "},
        {1, 1, 0, 0, 0, 0, 0, 0, 10, "DTTT "},
        {1, 1, 0, 0, 1, 0, 0, 0, 11, "DTTY "},
        {0, 1, 0, 1, 0, 0, 0, 0, 12, "DTY "},
        {0, 1, 0, 1, 1, 0, 0, 0, 12, "DTY "},
        {0, 1, 1, 0, 1, 0, 0, 0, 13, "DM "},
        {1, 1, 1, 0, 1, 1, 0, 0, 14, "DK "},
        {0, 1, 2, 0, 1, 1, 0, 0, 15, "DH "},
        // label sheets and the transfer form win over everything
        {1, 1, 1, 1, 1, 1, 1, 0, 18, ""},
        {0, 0, 0, 0, 0, 0, 1, 0, 18, ""},
        {0, 0, 0, 0, 0, 0, 1, 2, 21, "CYF "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " both " << c.both << " f "
                                        << c.orientation << " A " << c.aMoji << " S " << c.sMoji
                                        << " intl " << c.intl << " label " << c.label
                                        << " mode " << c.mode);
        const int type = morvik::decideLayoutType(stateOf(c));
        EXPECT_EQ(type, c.expected);
        EXPECT_EQ(morvik::layoutPrefix(type), QString::fromLatin1(c.prefix));
    }
}

TEST(LayoutType, UnusedNumbersHaveNoPrefix)
{
    // Numbers outside the chosen set, including -1, all give an empty prefix.
    for (int t : {-1, 16, 17, 19, 20, 22})
        EXPECT_TRUE(morvik::layoutPrefix(t).isEmpty()) << t;
}
