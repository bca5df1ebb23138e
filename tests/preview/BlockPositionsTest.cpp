/*
 * Checks LoadBlockPositions, SaveBlockPositions and StoreBlockPositionsForTurn against an
 * in-memory Registry section, using states built by envelopeState for a 472 × 925 page. A load
 * picks a layout type, and its prefix (such as "ATT " or "STT ") starts each stored name. The load
 * reads centres and half sizes as percents of the page, or of the label cell with no prefix,
 * clamps them, and turns them into pixel polygons and points. A save converts pixels back with
 * truncation after adding 0.7. The cases cover round trips, defaults on an empty store, clamping,
 * the sender postcode in hundredths, what gets written, label cells and the turned preview.
 */
#include "preview/BlockPositions.h"
#include "preview/LayoutType.h"
#include "preview/PageGeometry.h"
#include "preview/PreviewState.h"

#include "platform/registry/Registry.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>

using morvik::FramePercents;
using morvik::Polygon;
using morvik::PreviewState;
using platform::Registry;

namespace {

// Every value in these tests lives in this one section. Each stored name adds the layout prefix.
const QString kSection = QStringLiteral("SizeCho3");

// 長３号 at base scale 1: 120 × 235 mm is 472 × 925 hundredths, one pixel each.
PreviewState envelopeState(int side, int both, int orientation = 0)
{
    PreviewState s;
    // The load is expected to clear this flag.
    s.FirstDrawPending = 1;
    s.LayoutSection = kSection;
    s.PageWidthPx = 472;
    s.PageHeightPx = 925;
    s.Side = side;
    s.BothSides = both;
    s.EnvelopeOrientation = orientation;
    s.Settings.Picture.on = 1;
    s.Settings.ABarcode = 1;
    s.Settings.SDate = 1;
    // SYubinIchi is 0 unless a case sets it. A value of 2 switches to the SZipCenter2X/Y names and
    // the attached defaults.
    s.Settings.SYubinIchi = 0;
    // This size 18 is the m = 18 from which the attached postcode defaults are derived.
    s.Settings.SenderLines.lines[static_cast<int>(morvik::FormLine::Yubin)].size = 18;
    return s;
}

// Takes a snapshot of every value in the section. A name that readInt cannot read as an int shows
// up as INT_MIN.
std::map<QString, int> valuesOf(const Registry& r)
{
    std::map<QString, int> out;
    for (const QString& name : r.valueNames(kSection))
        out[name] = r.readInt(kSection, name, INT_MIN);
    return out;
}

// Writes prefix + name for each pair. Names not passed are left as they are, which the clamp test
// relies on when it rewrites only three names.
void store(Registry& r, const QString& prefix, const std::map<const char*, int>& values)
{
    for (const auto& [name, value] : values)
        r.writeInt(kSection, prefix + QString::fromLatin1(name), value);
}

} // namespace

// A load followed by a save must leave exactly the stored names and values: nothing added, dropped
// or changed. The cases cover addressee alone, sender alone with the postcode in
// SZipCenterX/Y/Width, sender alone with SYubinIchi 2 using SZipCenter2X/Y, and both sides.
TEST(BlockPositions, LoadThenSaveLeavesTheStoreUnchanged)
{
    struct Case {
        int side, both, szipPosition;
        const char* prefix;
        std::map<const char*, int> values;
    };
    const Case cases[] = {
        {0, 0, 0, "ATT ",
         {{"WakuACenterX", 61}, {"WakuACenterY", 47}, {"WakuAHHaba", 30}, {"WakuAHNagasa", 40},
          {"WakiCenterX", 17}, {"WakiCenterY", 55}, {"BMPCenterX", 3}, {"BMPCenterY", 97},
          {"BarcodeCenterX", 88}, {"BarcodeCenterY", 65}, {"BarcodeYoko", 1}}},
        {1, 0, 0, "STT ",
         {{"WakuSCenterX", 33}, {"WakuSCenterY", 70}, {"WakuSHHaba", 19}, {"WakuSHNagasa", 22},
          {"DateCenterX", 21}, {"DateCenterY", 31}, {"BMPCenterX", 50}, {"BMPCenterY", 50},
          {"SZipCenterX", 90}, {"SZipCenterY", 40}, {"SZipWidth", 150}}},
        {1, 0, 2, "STT ",
         {{"WakuSCenterX", 33}, {"WakuSCenterY", 70}, {"WakuSHHaba", 19}, {"WakuSHNagasa", 22},
          {"DateCenterX", 21}, {"DateCenterY", 31}, {"BMPCenterX", 0}, {"BMPCenterY", 0},
          {"SZipCenter2X", 95}, {"SZipCenter2Y", 290}}},
        {0, 1, 0, "DTTT ",
         {{"WakuACenterX", 62}, {"WakuACenterY", 49}, {"WakuAHHaba", 28}, {"WakuAHNagasa", 37},
          {"WakuSCenterX", 20}, {"WakuSCenterY", 71}, {"WakuSHHaba", 11}, {"WakuSHNagasa", 21},
          {"WakiCenterX", 19}, {"WakiCenterY", 50}, {"BMPCenterX", 100}, {"BMPCenterY", 100},
          {"BarcodeCenterX", 0}, {"BarcodeCenterY", 1}, {"BarcodeYoko", 0},
          {"DateCenterX", 12}, {"DateCenterY", 40},
          {"SZipCenterX", 82}, {"SZipCenterY", 32}, {"SZipWidth", 116}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        Registry r;
        store(r, QString::fromLatin1(c.prefix), c.values);
        const auto before = valuesOf(r);
        PreviewState s = envelopeState(c.side, c.both);
        s.Settings.SYubinIchi = c.szipPosition;
        morvik::LoadBlockPositions(s, r);
        EXPECT_EQ(s.FirstDrawPending, 0);
        // The load must choose the layout whose prefix the values were stored under.
        EXPECT_EQ(morvik::layoutPrefix(s.LayoutType), QString::fromLatin1(c.prefix));
        morvik::SaveBlockPositions(s, r);
        EXPECT_EQ(valuesOf(r), before);
    }
}

TEST(BlockPositions, ALayoutWithNothingStoredShowsItsDefaults)
{
    Registry r;
    PreviewState s = envelopeState(0, 0);
    morvik::LoadBlockPositions(s, r);
    EXPECT_EQ(s.LayoutType, 0);
    // With an empty store, the default frame becomes pixels as centre ± half. Left is (58 − 33) %
    // of 472 = 118 and right is 91 % of 472 = 429. Top is 12 % of 925 = 111 and bottom is 86 % =
    // 795.
    EXPECT_EQ(s.AddressFrame, (FramePercents{58, 49, 33, 37}));
    EXPECT_EQ(s.AddressPolygon, Polygon::fromEdges(118, 111, 429, 795));
    EXPECT_EQ(s.SideNoteCentre, QPoint(19 * 472 / 100, 50 * 925 / 100));
    EXPECT_EQ(s.BarcodeCentre, QPoint(88 * 472 / 100, 65 * 925 / 100));
    EXPECT_TRUE(r.valueNames(kSection).isEmpty());   // reading writes nothing

    // a free size, addressee alone, vertical, upright
    s = envelopeState(0, 0);
    // EnvelopeSize 23 has defaults of its own.
    s.EnvelopeSize = 23;
    morvik::LoadBlockPositions(s, r);
    EXPECT_EQ(s.AddressFrame, (FramePercents{60, 52, 27, 34}));

    // a postcard, sender alone, landscape, domestic: "SM "
    s = envelopeState(1, 0, 1);
    s.EnvelopeSize = 10;
    morvik::LoadBlockPositions(s, r);
    EXPECT_EQ(s.LayoutType, 7);
    EXPECT_EQ(s.SenderFrame, (FramePercents{69, 28, 14, 13}));
    EXPECT_EQ(s.DateCentre, QPoint(79 * 472 / 100, 55 * 925 / 100));
}

TEST(BlockPositions, LoadedPercentsAreHeldToThePage)
{
    Registry r;
    store(r, "ATT ", {{"WakuACenterX", INT_MAX}, {"WakuACenterY", -40}, {"WakuAHHaba", 1},
                      {"WakuAHNagasa", 5000}, {"WakiCenterX", INT_MIN}, {"WakiCenterY", 250},
                      {"BarcodeCenterX", 101}, {"BarcodeCenterY", -1}});
    PreviewState s = envelopeState(0, 0);
    morvik::LoadBlockPositions(s, r);
    // Percents are clamped to 0–100, and a half size below 2 is raised to 2: INT_MAX becomes 100,
    // −40 becomes 0, 1 becomes 2 and 5000 becomes 100. The polygon is built from the clamped
    // values and may reach past the page: (100 − 2) % of 472 = 462, 102 % = 481, and a half length
    // of 100 spans −925 to 925.
    EXPECT_EQ(s.AddressFrame, (FramePercents{100, 0, 2, 100}));
    EXPECT_EQ(s.AddressPolygon, Polygon::fromEdges(462, -925, 481, 925));
    EXPECT_EQ(s.SideNoteCentre, QPoint(0, 925));
    EXPECT_EQ(s.BarcodeCentre, QPoint(472, 0));
    // a half width of 0 or 1 reads as 2
    store(r, "ATT ", {{"WakuACenterX", 50}, {"WakuAHHaba", 0}, {"WakuAHNagasa", 1}});
    morvik::LoadBlockPositions(s, r);
    EXPECT_EQ(s.AddressFrame.halfWidth, 2);
    EXPECT_EQ(s.AddressFrame.halfLength, 2);
}

TEST(BlockPositions, SenderPostcodeValuesAreHundredthsAndNotClampedAsPercents)
{
    Registry r;
    store(r, "STT ", {{"SZipCenterX", 400}, {"SZipCenterY", 900}, {"SZipWidth", 180}});
    PreviewState s = envelopeState(1, 0);
    s.PreviewScale = 0.5;
    morvik::LoadBlockPositions(s, r);
    // The SZip values are taken as they stand, even though 400 and 900 lie far beyond 100.
    EXPECT_EQ(s.SenderPostcodeBox.centreX, 400);
    EXPECT_EQ(s.SenderPostcodeBox.width, 180);
    // left int((400 − 90) × 0.5 + 0.7), top H − int((900 + 13) × 0.5 + 0.7)
    EXPECT_EQ(s.SenderPostcodePolygon, Polygon::fromEdges(155, 925 - 457, 245, 925 - 444));
    s = envelopeState(1, 0);
    morvik::LoadBlockPositions(s, r);
    // At the default scale, the save writes the same hundredths back.
    morvik::SaveBlockPositions(s, r);
    EXPECT_EQ(r.readInt(kSection, "STT SZipCenterX", 0), 400);
    EXPECT_EQ(r.readInt(kSection, "STT SZipCenterY", 0), 900);
    EXPECT_EQ(r.readInt(kSection, "STT SZipWidth", 0), 180);
}

TEST(BlockPositions, TheAttachedSenderPostcodeDefaultsFollowTheSenderFrameAndStyle)
{
    // Sender frame 32, 71, 19, 21 (layout 5): L = int(13 × 4.72 + 0.7) = 62,
    // T = int(50 × 9.25 + 0.7) = 463; m = 18.
    struct Case {
        int style;
        QPoint expected;
    };
    // With SYubinIchi 2 and nothing stored, the postcode centre is the sender frame's left and top
    // plus offsets that SZipYokoStyle picks. Styles 0 and 1 add 2m and m, style 2 adds m and 30,
    // style 3 adds 2m and 30, style 4 adds 2m and 2m, and style 6 adds 2m and 45. Style 7 leaves
    // the centre at (0, 0).
    const Case cases[] = {
        {0, {62 + 36, 463 + 18}}, {1, {62 + 36, 463 + 18}}, {2, {62 + 18, 463 + 30}},
        {3, {62 + 36, 463 + 30}}, {4, {62 + 36, 463 + 36}}, {6, {62 + 36, 463 + 45}},
        {7, {0, 0}},
    };
    for (const auto& c : cases) {
        Registry r;
        PreviewState s = envelopeState(1, 0);
        s.Settings.SYubinIchi = 2;
        s.Settings.SZipYokoStyle = c.style;
        morvik::LoadBlockPositions(s, r);
        EXPECT_EQ(QPoint(s.SenderPostcodeBox.centreX, s.SenderPostcodeBox.centreY), c.expected) << c.style;
    }
}

TEST(BlockPositions, OnlyWhatPrintsIsWrittenAndNothingAfterTheTurn)
{
    Registry r;
    PreviewState s = envelopeState(0, 0);
    s.Settings.Picture.on = 0;
    s.Settings.ABarcode = 0;
    // With the picture and the barcode off, the save skips the BMP and Barcode names. The
    // addressee-only layout writes no sender frame names.
    morvik::LoadBlockPositions(s, r);
    morvik::SaveBlockPositions(s, r);
    const QStringList names = r.valueNames(kSection);
    EXPECT_TRUE(names.contains("ATT WakuACenterX"));
    EXPECT_TRUE(names.contains("ATT WakiCenterY"));
    EXPECT_FALSE(names.contains("ATT BMPCenterX"));
    EXPECT_FALSE(names.contains("ATT BarcodeCenterX"));
    EXPECT_FALSE(names.contains("ATT BarcodeYoko"));
    EXPECT_FALSE(names.contains("ATT WakuSCenterX"));

    Registry after;
    // Once SavedByTurn is set, a later SaveBlockPositions leaves even an empty store empty.
    s.SavedByTurn = 1;
    morvik::SaveBlockPositions(s, after);
    EXPECT_TRUE(after.valueNames(kSection).isEmpty());
}

// A label cell of 90.0 × 37.8 mm at scale 1 in a 400 × 300 window: centred
// below the 48-pixel band, the frames held relative to the cell, stored as
// percents of the cell without a prefix, and read back to the same place.
TEST(BlockPositions, LabelBlocksLieInTheCellAndAreStoredAsPercentsOfIt)
{
    // Label settings use a section of their own, with names that carry no layout prefix.
    const QString section = QStringLiteral("Label\\Settei00");
    auto labelState = [&section] {
        morvik::PreviewState s;
        s.PreviewMode = 0;
        s.LabelMode = 1;
        s.Side = 0;
        s.BaseScale = 1.0;
        s.PreviewScale = 1.0;
        // The window is 400 × 300 at scale 1, and the cell is centred in it below the 48-pixel
        // band.
        s.ClientRect = QRect(0, 0, 400, 300);
        s.LayoutSection = section;
        s.PreviewLabelCell.widthTenthMm = 900;
        s.PreviewLabelCell.heightTenthMm = 378;
        s.Settings.ABarcode = 1;
        s.Settings.AWakiBanmen = 1;
        return s;
    };
    Registry r;
    morvik::PreviewState s = labelState();
    morvik::LoadBlockPositions(s, r);
    // w = 900 × 0.394 = 354.6, h = 148.93; margins (400 − 355) / 2 and (300 − 48 − 149) / 2.
    const morvik::LabelCell& cell = s.PreviewLabelCell;
    // The width 354.6 truncates to 354, but the margin uses 355: (400 − 355) / 2 = 22, so right is
    // 400 − 22 = 378. Top is 48 + (300 − 48 − 149) / 2 = 99, and bottom is 300 − 51 = 249.
    EXPECT_EQ(cell.left, 22);
    EXPECT_EQ(cell.right, 378);
    EXPECT_EQ(cell.top, 99);
    EXPECT_EQ(cell.bottom, 249);
    EXPECT_EQ(cell.widthPx, 354);
    EXPECT_EQ(cell.heightPx, 148);
    // The default frame {50, 50, 45, 45} of the cell: 5 % to 95 %.
    EXPECT_EQ(s.AddressPolygon, Polygon::fromEdges(22 + 17, 99 + 7, 22 + 336, 99 + 140));
    // The barcode defaults to 80 % and 50 % of the cell, and the image to 3 % of each way. Both
    // are offset by the cell's top-left corner.
    EXPECT_EQ(s.BarcodeCentre, QPoint(22 + 354 * 80 / 100, 99 + 148 * 50 / 100));
    EXPECT_EQ(s.ImagePosition, QPoint(22 + 354 * 3 / 100, 99 + 148 * 3 / 100));

    // Moved 10 pixels right, then stored: (27 + 346) × 50 / 354 + 0.7 → 53.
    s.AddressPolygon = Polygon::fromEdges(49, 106, 368, 239);
    morvik::SaveBlockPositions(s, r);
    // The half width is (346 − 27) × 50 / 354 + 0.7 = 45.76, which truncates to 45.
    EXPECT_EQ(r.readInt(section, QStringLiteral("WakuACenterX"), -1), 53);
    EXPECT_EQ(r.readInt(section, QStringLiteral("WakuAHHaba"), -1), 45);
    EXPECT_TRUE(r.hasValue(section, QStringLiteral("WakiCenterX")));
    EXPECT_TRUE(r.hasValue(section, QStringLiteral("BarcodeCenterX")));
    EXPECT_FALSE(r.hasValue(section, QStringLiteral("A BMPBeginX")));  // no picture printed
    // No name may carry the envelope prefix.
    for (const QString& name : r.valueNames(section))
        EXPECT_FALSE(name.startsWith(QStringLiteral("ATT "))) << name.toStdString();

    morvik::PreviewState again = labelState();
    morvik::LoadBlockPositions(again, r);
    EXPECT_EQ(again.AddressFrame.centreX, 53);
    // On reload, left = 22 + (53 − 45) × 354 / 100 = 50. That is one pixel right of the 49 that
    // was saved, from rounding.
    EXPECT_EQ(again.AddressPolygon.left(), 22 + (53 - 45) * 354 / 100);
}

TEST(BlockPositions, ADraggedFrameIsStoredWhereItWasLeft)
{
    Registry r;
    PreviewState s = envelopeState(0, 0);
    morvik::LoadBlockPositions(s, r);
    s.AddressPolygon = Polygon::fromEdges(100, 200, 400, 700);
    morvik::SaveBlockPositions(s, r);
    // The centre uses the sum of the two edges, 100 + 400 = 500, so 500 × 50 / 472 + 0.7 = 53.67,
    // which truncates to 53.
    EXPECT_EQ(r.readInt(kSection, "ATT WakuACenterX", 0), static_cast<int>(500 * 50.0 / 472 + 0.7));
    EXPECT_EQ(r.readInt(kSection, "ATT WakuACenterY", 0), static_cast<int>(900 * 50.0 / 925 + 0.7));
    EXPECT_EQ(r.readInt(kSection, "ATT WakuAHHaba", 0), static_cast<int>(300 * 50.0 / 472 + 0.7));
    EXPECT_EQ(r.readInt(kSection, "ATT WakuAHNagasa", 0), static_cast<int>(500 * 50.0 / 925 + 0.7));
}

TEST(BlockPositions, TurningAndTurningBackMovesNoBlockByMoreThanOnePercent)
{
    struct Case {
        const char* why;
        int side, both, orientation, intl, size;
        const char* prefix;
        std::map<const char*, int> values;
    };
    const Case cases[] = {
        {"addressee alone, 〒 right", 0, 0, 1, 0, 0, "AM ",
         {{"WakuACenterX", 43}, {"WakuACenterY", 52}, {"WakuAHHaba", 21}, {"WakuAHNagasa", 19},
          {"WakiCenterX", 61}, {"WakiCenterY", 23}, {"BarcodeCenterX", 83}, {"BarcodeCenterY", 51},
          {"BMPCenterX", 7}, {"BMPCenterY", 9}, {"BarcodeYoko", 0}}},
        {"addressee alone, 〒 left", 0, 0, 2, 0, 0, "AH ",
         {{"WakuACenterX", 57}, {"WakuACenterY", 47}, {"WakuAHHaba", 27}, {"WakuAHNagasa", 21},
          {"WakiCenterX", 50}, {"WakiCenterY", 88}, {"BarcodeCenterX", 13}, {"BarcodeCenterY", 67},
          {"BMPCenterX", 66}, {"BMPCenterY", 3}, {"BarcodeYoko", 0}}},
        {"sender alone on the back", 1, 0, 1, 0, 0, "SM ",
         {{"WakuSCenterX", 27}, {"WakuSCenterY", 76}, {"WakuSHHaba", 18}, {"WakuSHNagasa", 16},
          {"DateCenterX", 24}, {"DateCenterY", 31}, {"BMPCenterX", 40}, {"BMPCenterY", 60},
          {"SZipCenterX", 120}, {"SZipCenterY", 700}, {"SZipWidth", 150}}},
        {"both sides, 〒 left", 0, 1, 2, 0, 0, "DH ",
         {{"WakuACenterX", 65}, {"WakuACenterY", 42}, {"WakuAHHaba", 20}, {"WakuAHNagasa", 22},
          {"WakuSCenterX", 28}, {"WakuSCenterY", 78}, {"WakuSHHaba", 13}, {"WakuSHNagasa", 15},
          {"WakiCenterX", 19}, {"WakiCenterY", 49}, {"BarcodeCenterX", 41}, {"BarcodeCenterY", 39},
          {"DateCenterX", 18}, {"DateCenterY", 51}, {"BMPCenterX", 0}, {"BMPCenterY", 0}, {"BarcodeYoko", 0},
          {"SZipCenterX", 82}, {"SZipCenterY", 32}, {"SZipWidth", 116}}},
        {"postcard, sender alone on the front", 1, 0, 1, 0, 10, "SM ",
         {{"WakuSCenterX", 69}, {"WakuSCenterY", 28}, {"WakuSHHaba", 14}, {"WakuSHNagasa", 13},
          {"DateCenterX", 79}, {"DateCenterY", 55}, {"BMPCenterX", 50}, {"BMPCenterY", 50},
          {"SZipCenterX", 250}, {"SZipCenterY", 400}, {"SZipWidth", 120}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Registry r;
        store(r, QString::fromLatin1(c.prefix), c.values);
        const auto before = valuesOf(r);
        // Each stored set is loaded and stored for the turn upright, then turned, then upright
        // again, with a fresh state on the same store each round. Going through pixels may round,
        // so each value may drift by at most one, and no name may appear or vanish.
        for (int turned : {0, 1, 0}) {
            PreviewState s = envelopeState(c.side, c.both, c.orientation);
            s.International = c.intl;
            s.EnvelopeSize = c.size;
            s.PageHeightPx = c.size == 10 ? 583 : 925;   // a postcard is 100 × 148 mm
            s.PageWidthPx = c.size == 10 ? 394 : 472;
            // The band and the scale are set because a turned load places blocks below the band.
            s.CaptionBandPx = 48;
            s.BaseScale = 1.0;
            s.PreviewTurned = turned;
            morvik::LoadBlockPositions(s, r);
            EXPECT_EQ(morvik::layoutPrefix(s.LayoutType), QString::fromLatin1(c.prefix));
            morvik::StoreBlockPositionsForTurn(s, r);
            // SavedByTurn is what makes a later SaveBlockPositions write nothing, as the earlier
            // test shows.
            EXPECT_EQ(s.SavedByTurn, 1);
        }
        const auto after = valuesOf(r);
        ASSERT_EQ(after.size(), before.size());
        for (const auto& [name, value] : before)
            EXPECT_NEAR(after.at(name), value, 1) << name.toStdString();
    }
}

TEST(BlockPositions, TheTurnedWindowShowsTheFrameOnItsFace)
{
    Registry r;
    store(r, "AM ", {{"WakuACenterX", 45}, {"WakuACenterY", 50}, {"WakuAHHaba", 20}, {"WakuAHNagasa", 20},
                     {"BarcodeCenterX", 85}, {"BarcodeCenterY", 50}});
    // The stored frame {45, 50, 20, 20} spans 25–65 % of 472 and 30–70 % of 925, which is x 118 to
    // 306 and y 277 to 647.
    PreviewState s = envelopeState(0, 0, 1);
    s.PreviewTurned = 1;
    morvik::LoadBlockPositions(s, r);
    // The load sets the band to 48 for this turned window. envelopeState itself never sets it.
    EXPECT_EQ(s.CaptionBandPx, 48);
    // page rectangle (118, 277)–(306, 647) turned by R1(x, y) = (H − y, x + B)
    EXPECT_EQ(s.AddressPolygon, Polygon::fromEdges(925 - 647, 118 + 48, 925 - 277, 306 + 48));
    // the barcode point is turned like the frame
    EXPECT_EQ(s.BarcodeCentre, QPoint(925 - 462, 401 + 48));
    // the side note stays in page pixels
    EXPECT_EQ(s.SideNoteCentre, QPoint(60 * 472 / 100, 20 * 925 / 100));
}
