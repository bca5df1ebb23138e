/*
 * Tests for NoshiSettings, which reads a platform::Registry store into a NoshiFormState and writes
 * one back. A fresh store gives the form's defaults. Stored values outside their range read as
 * defaults, as clamps or as a set flag. The size number decides which subkey supplies width and
 * length. A damaged free-size order is repaired. writeOnClose and writeOnSwitch differ in which
 * sizes they write, and writeDefaultGeometry writes a fixed table. Each test uses its own store.
 */
#include "noshi/NoshiDataFile.h"
#include "noshi/NoshiSettings.h"
#include "platform/registry/Registry.h"

#include <gtest/gtest.h>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;

// The main section; sizes of their own are read from and written to subkeys under it, spelled
// "SizeNoshi\\...".
const QString Sec = u"SizeNoshi"_s;

TEST(NoshiSettings, FreshStoreGivesTheFormsDefaults)
{
    platform::Registry store;
    // The store is empty, so every value below comes from load's fallbacks.
    const NoshiFormState s = NoshiSettings::load(store);
    EXPECT_EQ(s.sizeNumber, 0);
    EXPECT_EQ(s.freeSizeOrder, u"!"_s);
    EXPECT_EQ(s.haba, 105);
    EXPECT_EQ(s.nagasa, 185);
    EXPECT_EQ(s.futa, 0);
    EXPECT_EQ(s.muki, 0);
    // The loop covers every entry of s.frames; each frame starts with the same face, character set
    // 128, kotei on and centering off.
    for (const NoshiFrameState& f : s.frames) {
        EXPECT_TRUE(f.text.isEmpty());
        EXPECT_EQ(f.face, u"ＭＳ ゴシック"_s);
        EXPECT_EQ(f.charSet, 128);
        EXPECT_EQ(f.color, 0);
        EXPECT_EQ(f.kotei, 1);
        EXPECT_EQ(f.centering, 0);
    }
    EXPECT_EQ(s.rendoLeft, 0);
    EXPECT_EQ(s.bitmapOn, 0);
    EXPECT_EQ(s.bitmapSizeOn, 0);
    EXPECT_EQ(s.bitmapWidth, 30);
    EXPECT_EQ(s.bitmapHeight, 20);
    EXPECT_EQ(s.printerMarginAutoGet, 1);
}

// Stored values the form would compute with are checked on the way in.
TEST(NoshiSettings, StoredValuesOutsideTheirRangeReadAsDefaults)
{
    // One stored entry per case, with a pointer to the NoshiFormState field it should land in, so
    // a single loop checks fields with different names.
    struct Case {
        const char* what;
        QString section;
        QString name;
        int value;
        int NoshiFormState::*member;
        int expected;
    };
    // Out-of-range values read back in three ways. Some fall back to the default: width 1000 gives
    // 105. Some are clamped: flap 400 gives 300 and -4 gives 0. Odd flag values read as 1: picture
    // 5 and link -2. In the last case the size number is 0, so A4's stored width of 300 is not
    // read and width stays 105.
    const Case cases[] = {
        {"negative size number", Sec, u"NoshiSizeNumber"_s, -3, &NoshiFormState::sizeNumber, 0},
        {"orientation past 3", Sec, u"NoshiMuki"_s, 7, &NoshiFormState::muki, 0},
        {"negative orientation", Sec, u"NoshiMuki"_s, -1, &NoshiFormState::muki, 0},
        {"negative width", Sec, u"NoshiHaba"_s, -5, &NoshiFormState::haba, 105},
        {"width past 999", Sec, u"NoshiHaba"_s, 1000, &NoshiFormState::haba, 105},
        {"length past 999", Sec, u"NoshiNagasa"_s, 5000, &NoshiFormState::nagasa, 185},
        {"flap past 300", Sec, u"Futa"_s, 400, &NoshiFormState::futa, 300},
        {"negative flap", Sec, u"Futa"_s, -4, &NoshiFormState::futa, 0},
        {"negative picture width", Sec, u"BitmapNoshiWidth"_s, -1, &NoshiFormState::bitmapWidth, 30},
        {"picture flag 5", Sec, u"BitmapNoshi"_s, 5, &NoshiFormState::bitmapOn, 1},
        {"link flag -2", Sec, u"RendoLeft"_s, -2, &NoshiFormState::rendoLeft, 1},
        {"A4 width kept", u"SizeNoshi\\NoshiSizeA4"_s, u"Haba"_s, 300, &NoshiFormState::haba, 105},
    };
    for (const Case& c : cases) {
        // A fresh store per case keeps one case's entry from affecting the next.
        platform::Registry store;
        store.writeInt(c.section, c.name, c.value);
        const NoshiFormState s = NoshiSettings::load(store);
        EXPECT_EQ(s.*c.member, c.expected) << c.what;
    }
}

TEST(NoshiSettings, SizeNumberChoosesWhereWidthAndLengthAreRead)
{
    // One store serves every case; only NoshiSizeNumber changes on each pass, so the entries
    // written below stay in place.
    platform::Registry store;
    store.writeString(Sec, u"FreeSizeOrder"_s, u"!31"_s);
    store.writeInt(u"SizeNoshi\\NoshiSizeA4"_s, u"Haba"_s, 300);
    store.writeInt(u"SizeNoshi\\NoshiFreeSize1"_s, u"Haba"_s, 90);
    store.writeInt(u"SizeNoshi\\NoshiFreeSize1"_s, u"Nagasa"_s, 180);
    store.writeInt(u"SizeNoshi\\NoshiFreeSize"_s, u"Haba"_s, 77);
    struct Case {
        int number;
        int haba;
        int nagasa;
    };
    // Traced from the case notes: 3 takes A4's stored width 300 with the table length 210. 12 is
    // free size 3, which has nothing stored, so it reads 40 and 70. 13 is free size 1 and reads 90
    // and 180. 14 and 30 read the bare NoshiFreeSize key: width 77, and the length falls back to
    // 70 because that key holds no Nagasa.
    const Case cases[] = {
        {3, 300, 210},   // Ａ４判 with its stored width
        {5, 420, 297},   // Ａ３判 from the table
        {12, 40, 70},    // free size "3": nothing stored
        {13, 90, 180},   // free size "1"
        {14, 77, 70},    // the register entry: the bare key
        {30, 77, 70},    // past the list: the bare key
    };
    for (const Case& c : cases) {
        store.writeInt(Sec, u"NoshiSizeNumber"_s, c.number);
        const NoshiFormState s = NoshiSettings::load(store);
        // The number itself is kept even when it is past the list, as 30 is.
        EXPECT_EQ(s.sizeNumber, c.number);
        EXPECT_EQ(s.haba, c.haba) << c.number;
        EXPECT_EQ(s.nagasa, c.nagasa) << c.number;
    }
}

TEST(NoshiSettings, DamagedFreeSizeOrderIsRepaired)
{
    platform::Registry store;
    store.writeString(Sec, u"FreeSizeOrder"_s, u"!9x11"_s);
    // The test pins only this one input: "!9x11" comes back as "!1".
    EXPECT_EQ(NoshiSettings::load(store).freeSizeOrder, u"!1"_s);
}

TEST(NoshiSettings, CloseKeepsANamedSizesOwnSizeAndSwitchWritesTheShownOne)
{
    NoshiFormState s;
    s.sizeNumber = 3;
    s.haba = 297;
    s.nagasa = 210;
    s.frames[0].text = u"御祝\r\n山田"_s;
    s.frames[2].charSet = 300;   // kept as the byte the form holds

    platform::Registry closed;
    // For a named size (3), close writes the size number and the frame texts but no width, neither
    // in the main section nor in the A4 subkey.
    NoshiSettings::writeOnClose(s, closed);
    EXPECT_EQ(closed.readInt(Sec, u"NoshiSizeNumber"_s, -1), 3);
    EXPECT_EQ(closed.readInt(Sec, u"NoshiHaba"_s, -1), -1);
    EXPECT_EQ(closed.readInt(u"SizeNoshi\\NoshiSizeA4"_s, u"Haba"_s, -1), -1);
    EXPECT_EQ(closed.readString(Sec, u"MojiGreen"_s, QString()), u"御祝\r\n山田"_s);
    // The character set is stored as the low byte: 300 & 0xFF is 44.
    EXPECT_EQ(closed.readInt(Sec, u"CharSetBlue"_s, -1), 300 & 0xFF);

    platform::Registry switched;
    // Switching does the reverse: it writes the shown width and length and leaves the size number
    // out.
    NoshiSettings::writeOnSwitch(s, switched);
    EXPECT_EQ(switched.readInt(Sec, u"NoshiHaba"_s, -1), 297);
    EXPECT_EQ(switched.readInt(Sec, u"NoshiNagasa"_s, -1), 210);
    EXPECT_EQ(switched.readInt(Sec, u"NoshiSizeNumber"_s, -1), -1);

    // のし袋 and free sizes keep their width and length at the close.
    s.sizeNumber = 0;
    // The same store is reused; with size 0, close now writes NoshiHaba as 297.
    NoshiSettings::writeOnClose(s, closed);
    EXPECT_EQ(closed.readInt(Sec, u"NoshiHaba"_s, -1), 297);
    s.freeSizeOrder = u"!2"_s;
    s.sizeNumber = 12;
    // With order "!2", number 12 is free size 2, so close writes the length 210 into that free
    // size's subkey.
    NoshiSettings::writeOnClose(s, closed);
    EXPECT_EQ(closed.readInt(u"SizeNoshi\\NoshiFreeSize2"_s, u"Nagasa"_s, -1), 210);
}

TEST(NoshiSettings, DefaultGeometryIsTheCloseCommandsTable)
{
    platform::Registry store;
    NoshiSettings::writeDefaultGeometry(store);
    // The sixteen values follow the order of geometryValueNames(); they are paired by index, so
    // the expected order must match the names' order.
    const int expected[16] = {50, 25, 6, 9, 65, 20, 4, 8, 50, 75, 6, 12, 65, 70, 4, 10};
    const auto& names = NoshiDataFile::geometryValueNames();
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(store.readInt(Sec, names[size_t(i)], -1), expected[i]) << names[size_t(i)].toStdString();
    // The picture centre is written as 0 on both axes.
    EXPECT_EQ(store.readInt(Sec, u"BMPCenterX"_s, -1), 0);
    EXPECT_EQ(store.readInt(Sec, u"BMPCenterY"_s, -1), 0);
}

} // namespace
} // namespace morvik
