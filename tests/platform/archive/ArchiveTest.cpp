/*
 * Tests reading zip archives held in memory. Archive::fromMemory wraps the bytes; entries() lists
 * every entry with its name, size and kind; readEntry() looks up one bare name, ignoring case,
 * under a byte cap and reports a ReadStatus. The inputs are the postal-service fixtures and zips
 * built by makeZip, some with their stated sizes rewritten by withClaimedSize. Each failing status
 * must come with empty data, and damaged input must never yield more bytes than the cap.
 */
#include "platform/archive/Archive.h"
#include "tests/platform/archive/ZipMaker.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

using platform::archive::Archive;
using platform::archive::Entry;
using platform::archive::ReadStatus;
using morvik::test::makeZip;
using morvik::test::ZipItem;
using morvik::test::ZipOptions;

// A 1 MiB cap: well above each small entry here, but far below the 8 MiB bomb, so the bomb has to
// stop at TooLarge.
constexpr qint64 kCap = 1 << 20;

QByteArray fixture(const QString& name)
{
    return morvik::test::fixtureBytes(QStringLiteral("postcode/") + name);
}

// The one CSV line that every Ok case must return byte for byte.
const QByteArray kCsv = "\"0600000\",\"x\"\r\n";

TEST(Archive, ReadsTheExpectedEntryOfThePostalServiceArchives)
{
    struct Case {
        const char* archive;
        const char* entry;
        const char* asked;  // the name the program asks for
        const char* plain;  // the entry's bytes as a loose fixture file
    };
    const Case cases[] = {
        {"utf_ken_all.zip", "utf_ken_all.csv", "UTF_KEN_ALL.CSV", "utf_ken_all.csv"},
        {"jigyosyo.zip", "JIGYOSYO.CSV", "JIGYOSYO.CSV", "JIGYOSYO.CSV"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.archive);
        const QByteArray zip = fixture(QString::fromLatin1(c.archive));
        ASSERT_FALSE(zip.isEmpty());
        const Archive archive = Archive::fromMemory(zip);

        QList<Entry> list;
        ASSERT_TRUE(archive.entries(&list));
        ASSERT_EQ(list.size(), 1);
        EXPECT_EQ(list[0].name, QString::fromLatin1(c.entry));
        EXPECT_TRUE(list[0].regularFile);
        EXPECT_FALSE(list[0].encrypted);

        // The name asked for differs in case from utf_ken_all.csv as stored, so this read passes
        // only if the lookup ignores case; the 8 MiB cap is above both entries.
        const auto read = archive.readEntry(QString::fromLatin1(c.asked), 8 << 20);
        ASSERT_TRUE(read.ok()) << read.detail.toStdString();
        EXPECT_EQ(read.data, fixture(QString::fromLatin1(c.plain)));
        // The size the listing states must equal the number of bytes actually read.
        EXPECT_EQ(list[0].size, read.data.size());
    }
}

// The cap is inclusive: a 5000-byte entry reads with cap 5000 and is TooLarge with cap 4999.
TEST(Archive, CapAtTheEntrySizeIsEnoughAndOneByteLessIsNot)
{
    const QByteArray data(5000, 'a');
    const Archive archive = Archive::fromMemory(makeZip({{"utf_ken_all.csv", data}}));
    EXPECT_TRUE(archive.readEntry("utf_ken_all.csv", 5000).ok());
    EXPECT_EQ(archive.readEntry("utf_ken_all.csv", 4999).status, ReadStatus::TooLarge);
}

TEST(Archive, HandMadeArchivesGiveOnlyTheBareExpectedEntry)
{
    const QByteArray bomb(8 << 20, '\0');  // 8 MiB of zeros, a few KiB packed
    struct Case {
        const char* what;
        QByteArray zip;
        ReadStatus expected;
    };
    const QByteArray bombZip = makeZip({{"utf_ken_all.csv", bomb}});
    const QByteArray good = makeZip({{"utf_ken_all.csv", kCsv}});
    // Twenty thousand lines of varying numbers keep the deflated data long, so cutting the zip to
    // a third lands inside the entry's compressed bytes rather than in a header.
    QByteArray lines;
    for (int i = 0; i < 20000; ++i)
        lines += QByteArray::number(i * 7919 % 100003) + ",\"x\"\r\n";
    const QByteArray cutZip = makeZip({{"utf_ken_all.csv", lines}});
    // Duplicate names that differ only in case give NoEntry rather than one of the two. Sizes
    // rewritten by withClaimedSize must match the inflated data exactly, so one byte short, one
    // byte long, or a bomb claiming 100 bytes all give Damaged.
    const Case cases[] = {
        {"lower-case entry", good, ReadStatus::Ok},
        {"upper-case entry", makeZip({{"UTF_KEN_ALL.CSV", kCsv}}), ReadStatus::Ok},
        {"mixed-case entry", makeZip({{"Utf_Ken_All.Csv", kCsv}}), ReadStatus::Ok},
        {"stored, not deflated", makeZip({{"utf_ken_all.csv", kCsv}}, ZipOptions{true, {}}),
         ReadStatus::Ok},
        {"beside another entry",
         makeZip({{"readme.txt", "hello"}, {"utf_ken_all.csv", kCsv}, {"z.csv", "1,2"}}),
         ReadStatus::Ok},
        {"parent-folder path", makeZip({{"../utf_ken_all.csv", kCsv}}), ReadStatus::NoEntry},
        {"inside a folder", makeZip({{"dir/", {}, true}, {"dir/utf_ken_all.csv", kCsv}}),
         ReadStatus::NoEntry},
        {"absolute path", makeZip({{"/utf_ken_all.csv", kCsv}}), ReadStatus::NoEntry},
        {"backslash path", makeZip({{"dir\\utf_ken_all.csv", kCsv}}), ReadStatus::NoEntry},
        {"name only as a prefix", makeZip({{"utf_ken_all.csv.bak", kCsv}}), ReadStatus::NoEntry},
        {"other entry only", makeZip({{"ken_all.csv", kCsv}}), ReadStatus::NoEntry},
        {"two entries of the name",
         makeZip({{"utf_ken_all.csv", kCsv}, {"UTF_KEN_ALL.CSV", "\"9999999\"\r\n"}}),
         ReadStatus::NoEntry},
        {"folder of the name", makeZip({{"utf_ken_all.csv/", {}, true}}), ReadStatus::NoEntry},
        {"link of the name", makeZip({{"utf_ken_all.csv", "/etc/passwd", false, true}}),
         ReadStatus::NotRegular},
        {"encrypted entry", makeZip({{"utf_ken_all.csv", kCsv}}, ZipOptions{false, "secret"}),
         ReadStatus::Encrypted},
        {"deflate bomb", bombZip, ReadStatus::TooLarge},
        {"deflate bomb claiming to be small", morvik::test::withClaimedSize(bombZip, 100),
         ReadStatus::Damaged},
        {"listed with a size, holding nothing",
         morvik::test::withClaimedSize(makeZip({{"utf_ken_all.csv", ""}}, ZipOptions{true, {}}), 100),
         ReadStatus::Damaged},
        {"listed one byte short", morvik::test::withClaimedSize(good, quint32(kCsv.size() - 1)),
         ReadStatus::Damaged},
        {"listed one byte long", morvik::test::withClaimedSize(good, quint32(kCsv.size() + 1)),
         ReadStatus::Damaged},
        {"empty zip", makeZip({}), ReadStatus::NoEntry},
        {"truncated", good.left(good.size() / 2), ReadStatus::Damaged},
        {"cut inside the entry's data", cutZip.left(cutZip.size() / 3), ReadStatus::Damaged},
        {"no zip", QByteArray("<html><body>Not Found</body></html>"), ReadStatus::NotAnArchive},
        {"empty body", QByteArray(), ReadStatus::NotAnArchive},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case asks for the upper-case name under the same cap, so only the archive's
        // contents decide the status.
        const auto read = Archive::fromMemory(c.zip).readEntry("UTF_KEN_ALL.CSV", kCap);
        EXPECT_EQ(read.status, c.expected) << read.detail.toStdString();
        if (c.expected == ReadStatus::Ok) {
            EXPECT_EQ(read.data, kCsv);
            // Even the buffer's allocation stays within the cap, not just the bytes returned.
            EXPECT_LE(read.data.capacity(), kCap);
        } else {
            // No failure hands back partial data.
            EXPECT_TRUE(read.data.isEmpty());
        }
    }
}

TEST(Archive, ListsEveryEntryWithItsKindAndRefusesWhatIsNotAZip)
{
    const Archive archive = Archive::fromMemory(makeZip(
        {{"dir/", {}, true}, {"dir/a.csv", "abc"}, {"b.csv", QByteArray(300, 'x')}}));
    QList<Entry> list;
    ASSERT_TRUE(archive.entries(&list));
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].name, "dir/");
    EXPECT_FALSE(list[0].regularFile);
    EXPECT_EQ(list[1].name, "dir/a.csv");
    EXPECT_EQ(list[1].size, 3);
    EXPECT_EQ(list[2].name, "b.csv");
    EXPECT_EQ(list[2].size, 300);
    EXPECT_TRUE(list[2].regularFile);

    // A leading "PK" alone is not enough to be taken as a zip.
    EXPECT_FALSE(Archive::fromMemory("PK not really").entries(&list));
}

TEST(Archive, DamagedArchivesNeverGiveMoreThanTheCapOrCrash)
{
    // Bytes of a real archive flipped, dropped and cut at many places: the
    // reader may refuse or read, but never hands back more than the cap.
    const QByteArray zip = fixture("utf_ken_all.zip");
    ASSERT_FALSE(zip.isEmpty());
    quint32 seed = 12345;
    // A fixed-seed linear congruential generator makes every round reproducible; the shift drops
    // the low bits, which repeat with short periods.
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    constexpr qint64 cap = 300000;  // below the entry's 431,821 bytes
    for (int round = 0; round < 300; ++round) {
        QByteArray damaged = zip;
        // Applies one to four damages per round, depending on round % 4.
        for (int k = 0; k < 1 + round % 4; ++k) {
            const qsizetype at = next() % damaged.size();
            // Each damage either overwrites one byte, removes 1 to 16 bytes, or truncates at the
            // chosen point.
            switch (next() % 3) {
            case 0: damaged[at] = static_cast<char>(next()); break;
            case 1: damaged.remove(at, 1 + next() % 16); break;
            default: damaged.truncate(at); break;
            }
            // Stops once nothing is left, since the next position would be taken modulo zero.
            if (damaged.isEmpty())
                break;
        }
        const auto read = Archive::fromMemory(damaged).readEntry("UTF_KEN_ALL.CSV", cap);
        ASSERT_LE(read.data.size(), cap) << "round " << round;
        // Ok is impossible in every round: even when the damage misses the entry, its size exceeds
        // the cap and the read must end in TooLarge.
        ASSERT_NE(read.status, ReadStatus::Ok) << "round " << round;
    }
}

TEST(Archive, BareNames)
{
    EXPECT_TRUE(platform::archive::isBareName("JIGYOSYO.CSV"));
    // Refuses empty and dot names, any forward or backward slash, and a trailing slash.
    for (const char* name : {"", ".", "..", "a/b", "../a", "a\\b", "/a", "dir/"})
        EXPECT_FALSE(platform::archive::isBareName(QString::fromLatin1(name))) << name;
}

} // namespace
