/*
 * Tests EnvelopeLayoutLoader::load, which resolves one envelope layout from a Registry for a mode
 * and a screen set. Each test fills a fresh store, loads, and checks the resolved values. The
 * values covered are the section chosen by the size number, clamped dimensions and flap, window
 * position fallback, which slots count when both sides print, stamp values, the side note and page
 * numbers. A load never writes to the store.
 */
#include "app/EnvelopeLayoutLoader.h"

#include "platform/registry/Registry.h"

#include <gtest/gtest.h>

#include <climits>

namespace morvik {
namespace {

// Flattens a section and its subkeys, joined with a backslash, into name=value lines. Each value
// is read both as a string and as an int with default -12345, so a change in either form shows up.
QStringList allValues(const platform::Registry& store, const QString& section = QString())
{
    QStringList out;
    for (const QString& name : store.valueNames(section))
        out << section + "/" + name + "=" + store.readString(section, name) +
                   QString::number(store.readInt(section, name, -12345));
    for (const QString& key : store.subKeys(section))
        out << allValues(store, section.isEmpty() ? key : section + "\\" + key);
    return out;
}

// One 1920×1080 screen whose usable area starts at y 24. Mode 1 reads the sender side's S slots
// when both sides do not print.
EnvelopeLayoutLoader::Input input(int mode)
{
    EnvelopeLayoutLoader::Input in;
    in.mode = mode;
    in.screens = {{QRect(0, 0, 1920, 1080), QRect(0, 24, 1920, 1056)}};
    in.baseScale = 1.5;
    return in;
}

TEST(EnvelopeLayoutLoader, FirstStartReadsDefaults)
{
    platform::Registry store;
    const EnvelopeLayout l = EnvelopeLayoutLoader::load(store, input(0));
    EXPECT_EQ(l.sizeNumber, 0);
    EXPECT_EQ(l.section, "SizeCho3");
    EXPECT_EQ(l.widthMm, 120);
    EXPECT_EQ(l.lengthMm, 235);
    ASSERT_EQ(l.sizeCaptions.size(), 20);
    EXPECT_EQ(l.sizeCaptions.first(), "長３号");
    EXPECT_EQ(l.sizeCaptions.last(), "自由サイズ登録");
    // The default places the window's left edge 750 px in from the screen's right: 1920 - 750 =
    // 1170. Its top sits at the usable area's top, 24.
    EXPECT_EQ(l.window.at, QPoint(1920 - 750, 24));
    EXPECT_EQ(l.ikkenPrint, 1);
    EXPECT_EQ(l.values.sYubinIchi, 1);
    EXPECT_EQ(l.values.aFrame.color, 255);
    EXPECT_EQ(l.values.sDateFont, "ＭＳ ゴシック");
    EXPECT_EQ(l.addressPath, "ファイルを使用しない");
    EXPECT_EQ(l.senderPath, "ファイルを使用しない");
    // Mode 0 loads the addressee attributes only.
    EXPECT_TRUE(l.addresseeAttributesLoaded);
    EXPECT_FALSE(l.senderAttributesLoaded);
    EXPECT_TRUE(allValues(store).isEmpty()) << "a load writes nothing";
}

TEST(EnvelopeLayoutLoader, WritesNothingBackOverStoredValues)
{
    platform::Registry store;
    store.writeInt("Common", "FutoSize", 12);
    store.writeInt("SizeKaku2", "ASDojiPrint", 1);
    store.writeInt("SizeKaku2", "Futa", 40);
    store.writeString("FileAtesaki", "Path", "/data/a.csv");
    const QStringList before = allValues(store);
    for (int mode : {0, 1})
        EnvelopeLayoutLoader::load(store, input(mode));
    EXPECT_EQ(allValues(store), before);
}

TEST(EnvelopeLayoutLoader, SizesAndTheirSections)
{
    struct Case {
        const char* name;
        int futoSize;
        const char* order;
        int storedFlap;
        const char* section;
        int width;
        int length;
        int flap;
        int entries;
    };
    // FutoSize 12 gives SizeKaku2 at 240×332. A postcard loads flap 0 over a stored 40, and flap
    // 301 reads as 0. Each free size in the order adds one caption to the 20 fixed ones. "!5x5 2"
    // repairs to the two sizes 5 then 2, giving 22 captions, with FutoSize 19 as free size 5 and
    // 20 as free size 2. FutoSize 21 falls back to size 0.
    const Case cases[] = {
        {"kaku2", 12, "!", 40, "SizeKaku2", 240, 332, 40, 20},
        {"postcard loads flap 0", 10, "!", 40, "SizeHagaki", 100, 148, 0, 20},
        {"free size with defaults", 19, "!5", 0, "SizeFree5", 90, 140, 0, 21},
        {"size past the free sizes reads as 0", 21, "!5", 0, "SizeCho3", 120, 235, 0, 21},
        {"flap out of range reads as 0", 0, "!", 301, "SizeCho3", 120, 235, 0, 20},
        {"damaged order is repaired", 20, "!5x5 2", 0, "SizeFree2", 90, 140, 0, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Registry store;
        store.writeInt("Common", "FutoSize", c.futoSize);
        store.writeString("Common", "FreeSizeOrder", c.order);
        // Written to the expected section so the flap check sees the value load reads there.
        store.writeInt(c.section, "Futa", c.storedFlap);
        const EnvelopeLayout l = EnvelopeLayoutLoader::load(store, input(0));
        EXPECT_EQ(l.section, c.section);
        EXPECT_EQ(l.widthMm, c.width);
        EXPECT_EQ(l.lengthMm, c.length);
        EXPECT_EQ(l.futa, c.flap);
        EXPECT_EQ(l.sizeCaptions.size(), c.entries);
    }
}

TEST(EnvelopeLayoutLoader, FreeSizeDimensionsOutOfRangeReadAsDefaults)
{
    platform::Registry store;
    store.writeInt("Common", "FutoSize", 19);
    store.writeString("Common", "FreeSizeOrder", "!3");
    store.writeInt("SizeFree3", "FutoHaba", 89);
    store.writeInt("SizeFree3", "FutoNagasa", 200);
    store.writeString("SizeFree3", "SizeName", "カード");
    // A width of 89 is out of range and reads as 90, while a length of 200 is kept. SizeName
    // becomes caption 19, the slot of FutoSize 19.
    const EnvelopeLayout l = EnvelopeLayoutLoader::load(store, input(0));
    EXPECT_EQ(l.widthMm, 90);
    EXPECT_EQ(l.lengthMm, 200);
    EXPECT_EQ(l.sizeCaptions.at(19), "カード");
}

TEST(EnvelopeLayoutLoader, WindowPositionFromSectionThenCommon)
{
    platform::Registry store;
    store.writeInt("Common", "Window Left", 5000);  // off the screen
    store.writeInt("Common", "Window Top", 70);
    // A Common left of 5000 is off the screen and comes back as 1170, while a top of 70 is kept.
    // Values in the size section win over Common.
    EnvelopeLayout l = EnvelopeLayoutLoader::load(store, input(0));
    EXPECT_EQ(l.window.at, QPoint(1170, 70));
    // The frame goes to the screen of the point as stored.
    EXPECT_EQ(l.window.stored, QPoint(5000, 70));
    store.writeInt("SizeCho3", "Window Left", 300);
    store.writeInt("SizeCho3", "Window Top", 90);
    l = EnvelopeLayoutLoader::load(store, input(0));
    EXPECT_EQ(l.window.at, QPoint(300, 90));
    EXPECT_EQ(l.window.stored, QPoint(300, 90));
}

TEST(EnvelopeLayoutLoader, SharedSlotsWhenBothSidesPrint)
{
    platform::Registry store;
    const QString s = "SizeCho3";
    store.writeInt(s, "ASDojiPrint", 1);
    store.writeInt(s, "A FutoMuki", 1);
    store.writeInt(s, "S FutoMuki", 2);
    store.writeInt(s, "A MojiMuki", 1);
    store.writeInt(s, "S MojiMuki", 0);
    store.writeInt(s, "A UpSideDown", 1);
    store.writeInt(s, "S UpSideDown", 0);
    store.writeInt(s, "A Kokusai", 0);
    store.writeInt(s, "S Kokusai", 1);
    store.writeInt(s, "A YokoCenter", 1);
    store.writeInt(s, "A Bitmap", 1);
    store.writeString(s, "S BitmapFile", "/pics/s.png");
    store.writeInt(s, "A SashidasOnaji", 1);
    store.writeInt(s, "A YubinwakuIro", 100);

    // With ASDojiPrint 1 both modes read the A slots, and S FutoMuki, S UpSideDown, S Kokusai and
    // S BitmapFile are ignored. The picture file is therefore empty. A SashidasOnaji 1 gives the
    // sender frame A YubinwakuIro, 100.
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        const EnvelopeLayout l = EnvelopeLayoutLoader::load(store, input(mode));
        EXPECT_EQ(l.orientation, 1);
        EXPECT_EQ(l.upsideDown, 1);
        EXPECT_EQ(l.international, 0);
        EXPECT_EQ(l.picture.on, 1);
        EXPECT_TRUE(l.picture.file.isEmpty());
        EXPECT_EQ(l.sMojiMuki, 1) << "a horizontal addressee makes the sender horizontal";
        EXPECT_EQ(l.senderFrame.color, 100);
        EXPECT_TRUE(l.addresseeAttributesLoaded);
        EXPECT_TRUE(l.senderAttributesLoaded);
    }

    store.writeInt(s, "ASDojiPrint", 0);
    // Printing alone, mode 1 reads the S slots: orientation 2, international 1 and the S picture
    // file.
    const EnvelopeLayout alone = EnvelopeLayoutLoader::load(store, input(1));
    EXPECT_EQ(alone.orientation, 2);
    EXPECT_EQ(alone.upsideDown, 0);
    EXPECT_EQ(alone.international, 1);
    EXPECT_EQ(alone.picture.file, "/pics/s.png");
    EXPECT_EQ(alone.sMojiMuki, 0);
    EXPECT_FALSE(alone.addresseeAttributesLoaded);
}

TEST(EnvelopeLayoutLoader, StampMarksAndSideNote)
{
    struct Case {
        const char* name;
        int mode;
        int both;
        int yearType;
        int international;
        const char* year;
        const char* face;
        const char* romaji;
        int storedSize;  // "StampSize"
        int size;        // as the stamp dialog allows it
    };
    // Stored sizes are limited: 8,658,128 and INT_MAX read as 30, INT_MIN as 20, and with
    // international on a stored 22 reads as 25. Year type 5 with today in 2026 gives Reiwa 8. A
    // negative year type leaves the year empty.
    const Case cases[] = {
        {"year type 5 reads as Reiwa", 0, 0, 5, 0, "8", "ＭＳ 明朝", "", 22, 22},
        {"western year defaults to this year", 0, 0, 0, 0, "2026", "ＭＳ 明朝", "", 8'658'128, 30},
        {"international face and romaji", 0, 0, 1, 1, "8", "Intl", "TOKYO", 22, 25},
        {"sender with both sides: western 2019, plain face", 1, 1, 0, 1, "2019", "ＭＳ 明朝", "TOKYO", INT_MAX, 30},
        {"negative year type reads no year", 0, 0, -1, 0, "", "ＭＳ 明朝", "", INT_MIN, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Registry store;
        store.writeInt("Ukebarai", "YukokigenYearType", c.yearType);
        store.writeString("Ukebarai", "FontStamp Kokusai", "Intl");
        store.writeString("Ukebarai", "Yubinkyoku Romaji", "TOKYO");
        store.writeInt("SizeCho3", "ASDojiPrint", c.both);
        store.writeInt("SizeCho3", "A Kokusai", c.international);
        store.writeInt("Ukebarai", "StampSize", c.storedSize);
        EnvelopeLayoutLoader::Input in = input(c.mode);
        // Fixed so the year does not follow the clock.
        in.today = QDate(2026, 3, 15);
        const EnvelopeLayout l = EnvelopeLayoutLoader::load(store, in);
        EXPECT_EQ(l.stamps.year, QString::fromUtf8(c.year));
        EXPECT_EQ(l.stamps.face, QString::fromUtf8(c.face));
        EXPECT_EQ(l.stamps.officeRomaji, QString::fromUtf8(c.romaji));
        EXPECT_EQ(l.stamps.month, "12");
        EXPECT_EQ(l.stamps.size, c.size);
    }

    platform::Registry store;
    store.writeInt("SizeCho3", "A Waki", 1);
    store.writeInt("SizeCho3", "A WakiIndex", 7);
    // WakiIndex 7 reads the subkey Waki07, with its number padded to two digits.
    store.writeString("Common\\Waki07", "WakiMoji", "親展");
    EnvelopeLayout l = EnvelopeLayoutLoader::load(store, input(0));
    EXPECT_TRUE(l.sideNotePrints);
    EXPECT_EQ(l.sideNote.text, "親展");
    EXPECT_EQ(l.sideNote.size, 32);
    store.writeString("Common\\Waki07", "WakiMoji", "");
    l = EnvelopeLayoutLoader::load(store, input(0));
    EXPECT_FALSE(l.sideNotePrints) << "an empty side note does not print";
}

TEST(EnvelopeLayoutLoader, PagesBelowOneReadAsOne)
{
    platform::Registry store;
    store.writeInt("FileAtesaki", "Page", -4);
    store.writeInt("FileSashidas", "Page", 0);
    // A stored page of -4 or 0 reads as 1.
    const EnvelopeLayout l = EnvelopeLayoutLoader::load(store, input(0));
    EXPECT_EQ(l.addressPage, 1);
    EXPECT_EQ(l.senderPage, 1);
}

} // namespace
} // namespace morvik
