/*
 * Tests the registry-backed settings helpers. LayoutSection turns a size index, free-size order,
 * label flag, preset and form kind into a section name and reads a size's dimensions.
 * SettingsVersion decides whether stored settings are wiped and raises the stored version.
 * CheckedSettings reads out-of-range values back as defaults, and the file and stamp helpers build
 * value names and defaults. The table tests build a fresh Registry for each row.
 */
#include "settings/CheckedSettings.h"
#include "settings/CommonSettings.h"
#include "settings/FileSettings.h"
#include "settings/LayoutSection.h"
#include "settings/SettingsVersion.h"
#include "settings/StampSettings.h"

#include <gtest/gtest.h>

#include <climits>

using morvik::FormKind;
using morvik::LayoutSection;
using platform::Registry;

TEST(LayoutSection, NamesTable)
{
    struct Case {
        int size;
        const char* order;
        bool label;
        int preset;
        FormKind form;
        const char* expected;
    };
    // Sizes 0 to 18 name fixed sections; 19 onward index the order text after the marker, so 20
    // with "!35" takes 5 and gives SizeFree5, while 20 with "!3" runs past the text and gives
    // SizeFree, as do an empty order and -1. A label uses its preset as two digits; noshi and
    // transfer forms each name one section whatever the size or label.
    const Case cases[] = {
        {0, "!", false, 0, FormKind::Address, "SizeCho3"},
        {2, "!", false, 0, FormKind::Address, "SizeCho4"},
        {10, "!", false, 0, FormKind::Address, "SizeHagaki"},
        {11, "!", false, 0, FormKind::Address, "SizeDoubleHagaki"},
        {18, "!", false, 0, FormKind::Address, "SizeKaku8"},
        {19, "!3", false, 0, FormKind::Address, "SizeFree3"},
        {20, "!35", false, 0, FormKind::Address, "SizeFree5"},
        {20, "!3", false, 0, FormKind::Address, "SizeFree"},  // past the order text
        {19, "!", false, 0, FormKind::Address, "SizeFree"},
        {19, "", false, 0, FormKind::Address, "SizeFree"},
        {-1, "!3", false, 0, FormKind::Address, "SizeFree"},
        {0, "!", true, 7, FormKind::Address, "Label\\Settei07"},
        {19, "!3", true, 12, FormKind::Address, "Label\\Settei12"},
        {0, "!", true, 0, FormKind::Address, "Label\\Settei00"},
        {5, "!", true, 3, FormKind::Noshi, "SizeNoshi"},
        {5, "!", false, 3, FormKind::Transfer, "YFurikae"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " " << c.order << " " << c.label << " " << c.preset);
        EXPECT_EQ(LayoutSection::name(c.size, c.order, c.label, c.preset, c.form), c.expected);
    }
}

TEST(LayoutSection, DimensionsOfStandardAndFreeSizes)
{
    Registry r;
    const auto cho3 = LayoutSection::dimensions(0, "!", r);
    EXPECT_EQ(cho3.caption, u"長３号"_qs);
    EXPECT_EQ(cho3.widthMm, 120);
    EXPECT_EQ(cho3.lengthMm, 235);
    const auto kaku2 = LayoutSection::dimensions(12, "!", r);
    EXPECT_EQ(kaku2.widthMm, 240);
    EXPECT_EQ(kaku2.lengthMm, 332);

    // A free size with nothing stored reads an empty caption and 90 × 140; once SizeName, FutoHaba
    // and FutoNagasa are written under SizeFree3, those values are read instead.
    const auto fresh = LayoutSection::dimensions(19, "!3", r);
    EXPECT_EQ(fresh.caption, "");
    EXPECT_EQ(fresh.widthMm, 90);
    EXPECT_EQ(fresh.lengthMm, 140);
    r.writeString("SizeFree3", "SizeName", "招待状");
    r.writeInt("SizeFree3", "FutoHaba", 110);
    r.writeInt("SizeFree3", "FutoNagasa", 220);
    const auto stored = LayoutSection::dimensions(19, "!3", r);
    EXPECT_EQ(stored.caption, u"招待状"_qs);
    EXPECT_EQ(stored.widthMm, 110);
    EXPECT_EQ(stored.lengthMm, 220);
    EXPECT_FALSE(r.hasKey("SizeFree"));  // reading never creates a section
}

TEST(SettingsVersion, Steps)
{
    struct Case {
        int stored;
        bool wipe;
        int kept;
        bool experienced;
        bool written;
    };
    // Stored 1 to 1499 need a wipe; anything below 2203 is raised to 2203 and written, and from 1
    // upward the file-making flag is also set; 0 and -5 are raised without it; 2203 and above are
    // kept and nothing is written.
    const Case cases[] = {
        {0, false, 2203, false, true},    {1, true, 2203, true, true},
        {1499, true, 2203, true, true},   {1500, false, 2203, true, true},
        {2100, false, 2203, true, true},  {2202, false, 2203, true, true},
        {2203, false, 2203, false, false}, {2500, false, 2500, false, false},
        {-5, false, 2203, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Registry r;
        // A value of 0 is not written, so that row starts from an empty registry.
        if (c.stored != 0)
            morvik::common::Version.write(c.stored, r);
        EXPECT_EQ(morvik::SettingsVersion::needsWipe(r), c.wipe);
        const auto raise = morvik::SettingsVersion::addressFormRaise(c.stored);
        EXPECT_EQ(raise.version, c.kept);
        EXPECT_EQ(raise.markExperienced, c.experienced);
        EXPECT_EQ(raise.writeVersion, c.written);

        // applyAddressForm carries out what addressFormRaise computed: the version reads back and
        // the flag exists only when marked.
        EXPECT_EQ(morvik::SettingsVersion::applyAddressForm(r), c.kept);
        EXPECT_EQ(r.readInt("Common", "Version", 0), c.kept);
        EXPECT_EQ(r.hasValue("Common", "File Sakusei Keiken"), c.experienced);
        EXPECT_EQ(morvik::common::FileSakuseiKeiken.read(r), c.experienced ? 1 : 0);
    }
}

TEST(SettingsVersion, WipeAndTheOtherForms)
{
    Registry r;
    r.writeInt("Common", "Version", 1499);
    r.writeInt("Label\\Settei03", "X", 1);
    ASSERT_TRUE(morvik::SettingsVersion::needsWipe(r));
    // wipe removes every key, including the label preset section, so needsWipe is false
    // afterwards.
    EXPECT_TRUE(morvik::SettingsVersion::wipe(r));
    EXPECT_TRUE(r.subKeys("").isEmpty());
    EXPECT_FALSE(morvik::SettingsVersion::needsWipe(r));

    // Other forms keep their own version value and never set the file-making flag; a stored 2300
    // is above 2203 and returned as it is.
    EXPECT_EQ(morvik::SettingsVersion::applyOtherForm(morvik::common::Version2, r), 2203);
    EXPECT_EQ(r.readInt("Common", "Version2", 0), 2203);
    EXPECT_FALSE(r.hasValue("Common", "File Sakusei Keiken"));
    r.writeInt("Common", "Version3", 2300);
    EXPECT_EQ(morvik::SettingsVersion::applyOtherForm(morvik::common::Version3, r), 2300);
}

TEST(CheckedSettings, OutOfRangeValuesReadAsDefaults)
{
    struct Case {
        const char* value;
        int stored;  // INT_MIN: not stored
        const char* order;
        int expected;
    };
    // View Number accepts 1 to 3 and SwitchNumber only 1; other values read as 1 and 0. FutoSize
    // accepts 0 to 18 and, beyond that, only as many free sizes as the order text holds: "!" turns
    // 19 into 0, and with "!35A" 21 stays while 22 becomes 0.
    const Case cases[] = {
        {"View Number", INT_MIN, "", 1}, {"View Number", 2, "", 2}, {"View Number", 3, "", 3},
        {"View Number", 0, "", 1},       {"View Number", 4, "", 1}, {"View Number", -1, "", 1},
        {"SwitchNumber", 1, "", 1},      {"SwitchNumber", 2, "", 0}, {"SwitchNumber", -1, "", 0},
        {"FutoSize", 18, "!", 18},       {"FutoSize", 19, "!", 0},  {"FutoSize", 19, "!3", 19},
        {"FutoSize", 21, "!35A", 21},    {"FutoSize", 22, "!35A", 0}, {"FutoSize", -3, "!3", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << "=" << c.stored << " " << c.order);
        Registry r;
        if (c.stored != INT_MIN)
            r.writeInt("Common", c.value, c.stored);
        r.writeString("Common", "FreeSizeOrder", c.order);
        // -100 is no expected value, so a row that no branch read would fail.
        int got = -100;
        if (QString(c.value) == "View Number")
            got = morvik::CheckedSettings::viewNumber(r);
        else if (QString(c.value) == "SwitchNumber")
            got = morvik::CheckedSettings::switchNumber(r);
        else
            got = morvik::CheckedSettings::futoSize(r);
        EXPECT_EQ(got, c.expected);
    }
}

TEST(FileSettings, NamesAndTheInUseTest)
{
    // Recent-file names are unpadded, while preset sections and numbered names use two digits.
    EXPECT_EQ(morvik::recent::valueName(0), "FilePath0");
    EXPECT_EQ(morvik::recent::valueName(19), "FilePath19");
    EXPECT_EQ(morvik::waki::presetSection(5), "Common\\Waki05");
    EXPECT_EQ(morvik::waki::presetSection(99), "Common\\Waki99");
    EXPECT_EQ(morvik::files::sashidasNumberedName(7), "07");
    // A data file counts as in use unless the path is empty or is the no-file text, which is also
    // AtesakiPath's default.
    EXPECT_FALSE(morvik::dataFileInUse(""));
    EXPECT_FALSE(morvik::dataFileInUse(u"ファイルを使用しない"_qs));
    EXPECT_TRUE(morvik::dataFileInUse("/home/u/a.csv"));

    Registry r;
    EXPECT_EQ(morvik::files::AtesakiPath.read(r), u"ファイルを使用しない"_qs);
    EXPECT_EQ(morvik::files::AtesakiPage.read(r), 1);
    EXPECT_EQ(morvik::stamp::TsuikiKotoba.read(r), u"切手を貼らずに\r\nご投函ください"_qs);
}

TEST(StampSettings, DateDependentDefaultsAndYearType)
{
    // For the same day the era year default is "7" and the Western one "2025", or "2019" when
    // passed true.
    EXPECT_EQ(morvik::stamp::defaultReiwaYear(QDate(2025, 4, 1)), "7");
    EXPECT_EQ(morvik::stamp::defaultWesternYear(false, QDate(2025, 4, 1)), "2025");
    EXPECT_EQ(morvik::stamp::defaultWesternYear(true, QDate(2025, 4, 1)), "2019");
    Registry r;
    // With nothing stored the year type is 1; 0 is kept, and 5, out of range, reads as 1.
    EXPECT_EQ(morvik::stamp::readYearType(r), 1);
    r.writeInt("Ukebarai", "YukokigenYearType", 0);
    EXPECT_EQ(morvik::stamp::readYearType(r), 0);
    r.writeInt("Ukebarai", "YukokigenYearType", 5);
    EXPECT_EQ(morvik::stamp::readYearType(r), 1);
}
