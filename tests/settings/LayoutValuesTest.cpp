/*
 * Checks how a layout section's values move between the registry and a LayoutValues.
 * LayoutValueDefaults::fromCommon builds the defaults from the Common section, and load uses them
 * for each value the named section lacks. A store followed by a load gives back an equal object.
 * The tests also check that two spellings of a name that differ only in case are read as one
 * value, and that senderFrameInUse picks between the two frames.
 */
#include "settings/LayoutValues.h"

#include <gtest/gtest.h>

using morvik::LayoutValueDefaults;
using morvik::LayoutValues;
using platform::Registry;

TEST(LayoutValues, AFreshSectionShowsTheDefaultsAndCreatesNothing)
{
    Registry r;
    r.writeInt("Common", "Window Left", 300);
    r.writeInt("Common", "Right Side Preview", 1);
    // Window Left comes from Common when it is stored there (300 here), so the 11 passed in is not
    // used; Window Top is absent there, so it falls back to the passed 22.
    const auto defaults = LayoutValueDefaults::fromCommon(11, 22, r);
    EXPECT_EQ(defaults.windowLeft, 300);
    EXPECT_EQ(defaults.windowTop, 22);
    // load only reads: the section named here is still absent afterwards, as the last check shows.
    const LayoutValues v = LayoutValues::load("SizeYo3", defaults, r);
    LayoutValues expected;
    expected.windowLeft = 300;
    expected.windowTop = 22;
    expected.rightSidePreview = 1;
    EXPECT_EQ(v, expected);
    // Fields that the defaults object does not carry keep the LayoutValues member defaults checked
    // below.
    EXPECT_EQ(v.sYubinIchi, 1);
    EXPECT_EQ(v.aFrame.color, 255);
    EXPECT_EQ(v.sFrame.background, 16777215);
    EXPECT_EQ(v.previewYokoTop, -1);
    EXPECT_EQ(v.aPicture.widthMm, 30);
    EXPECT_EQ(v.sPicture.heightMm, 20);
    EXPECT_EQ(v.sDateFont, u"ＭＳ ゴシック"_qs);
    EXPECT_FALSE(r.hasKey("SizeYo3"));
}

TEST(LayoutValues, StoreAndLoadRoundTrip)
{
    Registry r;
    LayoutValues v;
    v.windowLeft = -5;
    v.previewLeft = 40;
    v.positionAdjustTate = -40;
    v.futa = 300;
    v.aMibun = 1;
    v.sFutoMuki = 2;
    v.sZipYokoStyle = 3;
    v.aFrame = {1, 2, 0x00FF00, 0x123456, 1, 0};
    v.sFrame = {2, 1, 0x0000FF, 0xFFFFFF, 0, 1};
    v.aWakiIndex = 42;
    v.aPicture = {1, "/home/u/絵.png", 1, 55, 66};
    v.sDateMoji = u"令和7年4月1日"_qs;
    v.sDateFont = "MS UI Gothic";
    v.sDateCharSet = 1;
    v.store("SizeFree3", r);
    // Empty defaults are enough here, because each field set above comes back from the section
    // that store wrote.
    EXPECT_EQ(LayoutValues::load("SizeFree3", {}, r), v);
}

TEST(LayoutValues, EitherCaseOfTheTurnValueIsOneValue)
{
    Registry r;
    // These names differ in case from the member names ("UpsideDown" against "UpSideDown"), and
    // load still finds them.
    r.writeInt("SizeCho3", "A UpsideDown", 1);
    r.writeInt("SizeCho3", "S YubinwakuPrint", 1);
    const LayoutValues v = LayoutValues::load("SizeCho3", {}, r);
    EXPECT_EQ(v.aUpSideDown, 1);
    EXPECT_EQ(v.sYubinWakuPrint, 1);
    // Writing the other case replaces the same stored value, so the section ends with two names,
    // not three, and the new 0 is what load reads.
    r.writeInt("SizeCho3", "A UpSideDown", 0);
    EXPECT_EQ(LayoutValues::load("SizeCho3", {}, r).aUpSideDown, 0);
    EXPECT_EQ(r.valueNames("SizeCho3").size(), 2);
}

TEST(LayoutValues, SenderUsesTheAddresseeFrameWhenAsked)
{
    LayoutValues v;
    v.aFrame.shape = 3;
    v.sFrame.shape = 1;
    EXPECT_EQ(v.senderFrameInUse().shape, 1);
    // With aSashidasOnaji set, the sender's frame is the addressee's (shape 3) instead of its own
    // (shape 1).
    v.aSashidasOnaji = 1;
    EXPECT_EQ(v.senderFrameInUse().shape, 3);
}
