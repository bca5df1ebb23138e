/*
 * Tests SideNotePresetStore, which keeps side-note presets in a platform::Registry under one key
 * per index, with the text in the value "WakiMoji". Each test builds a fresh store and fills it
 * through the store's own write. It then calls loadList, read, add, update or remove and checks
 * both the returned Outcome and the raw keys left behind. The cases pin these rules: listing stops
 * at the first empty text and deletes that key, at most 100 entries exist, missing values read as
 * defaults, and add and remove shift whole entries.
 */
#include "dialogs/DlgPrintOptionPresets.h"
#include "platform/registry/Registry.h"

#include <gtest/gtest.h>

namespace {

using morvik::SideNotePreset;
using morvik::SideNotePresetStore;
using Outcome = SideNotePresetStore::Outcome;

QString key(int n)
{
    // Pads to at least two digits, so key(5) gives "Common\\Waki05", while index 100 would give
    // the three-digit "Common\\Waki100" that the tests use for an entry past the last index.
    return QStringLiteral("Common\\Waki%1").arg(n, 2, 10, QLatin1Char('0'));
}

SideNotePreset preset(const QString& text, int size = 40)
{
    // Every field differs from the defaults checked in MissingValuesReadAsTheDefaults (frame 0,
    // size 32, charSet 128, the ＭＳ ゴシック face, colour 0, direction 0), so comparing whole presets
    // fails if any one field is not written or not moved.
    SideNotePreset p;
    p.text = text;
    p.frame = 1;
    p.size = size;
    p.charSet = 0;
    p.face = QStringLiteral("IPAGothic");
    p.colour = 0x0000FF;
    p.direction = 1;
    return p;
}

// Stores `n` presets "p0" … with sizes 20 + i, so that a shift shows in every value.
void fill(platform::Registry& store, int n)
{
    SideNotePresetStore presets(store);
    for (int i = 0; i < n; ++i)
        presets.write(i, preset(QStringLiteral("p%1").arg(i), 20 + i));
}

TEST(SideNotePresetStore, ListEndsAtTheFirstEmptyTextWhoseKeyIsDeleted)
{
    struct Case {
        int stored;
        int gapAt; // -1: none
        int listed;
    };
    // In Case{7, 5, 5} seven entries are stored and the text at index 5 is blanked, so only p0 to
    // p4 are listed; the 100 case shows that indexes 0 to 99 are all read.
    for (const Case c : {Case{0, -1, 0}, Case{3, -1, 3}, Case{99, -1, 99}, Case{100, -1, 100},
                         Case{7, 5, 5}}) {
        SCOPED_TRACE(c.stored);
        platform::Registry store{QString()};
        fill(store, c.stored);
        if (c.gapAt >= 0)
            store.writeString(key(c.gapAt), QStringLiteral("WakiMoji"), QString());
        SideNotePresetStore presets(store);
        const QStringList list = presets.loadList();
        ASSERT_EQ(list.size(), c.listed);
        if (c.listed > 0) {
            EXPECT_EQ(list.first(), QStringLiteral("p0"));
            EXPECT_EQ(list.last(), QStringLiteral("p%1").arg(c.listed - 1));
        }
        if (c.gapAt >= 0) {
            // loadList itself deletes the key of the empty entry, so listing changes the store.
            EXPECT_FALSE(store.hasKey(key(c.gapAt)));
            // The entry beyond the gap stays stored but is never listed.
            EXPECT_TRUE(store.hasKey(key(c.gapAt + 1)));
        }
        // An entry past 99 is never looked at.
        store.writeString(QStringLiteral("Common\\Waki100"), QStringLiteral("WakiMoji"), QStringLiteral("x"));
        EXPECT_EQ(presets.loadList().size(), c.listed);
    }
}

TEST(SideNotePresetStore, MissingValuesReadAsTheDefaults)
{
    platform::Registry store{QString()};
    store.writeString(key(0), QStringLiteral("WakiMoji"), QStringLiteral("親展"));
    const SideNotePreset p = SideNotePresetStore(store).read(0);
    EXPECT_EQ(p.text, QStringLiteral("親展"));
    EXPECT_EQ(p.frame, 0);
    EXPECT_EQ(p.size, 32);
    EXPECT_EQ(p.charSet, 128);
    EXPECT_EQ(p.face, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(p.colour, 0);
    EXPECT_EQ(p.direction, 0);
}

TEST(SideNotePresetStore, AddMovesEveryEntryUpAndWritesTheNewOneFirst)
{
    for (const int n : {0, 3, 99}) {
        SCOPED_TRACE(n);
        platform::Registry store{QString()};
        fill(store, n);
        SideNotePresetStore presets(store);
        // The first argument is the current count; with n = 99 the list grows to 100, the most
        // allowed, as the next test shows.
        ASSERT_EQ(presets.add(n, preset(QStringLiteral("新"))), Outcome::Done);
        EXPECT_EQ(presets.read(0), preset(QStringLiteral("新")));
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(presets.read(i + 1), preset(QStringLiteral("p%1").arg(i), 20 + i)) << i;
        EXPECT_EQ(presets.loadList().size(), n + 1);
    }
}

TEST(SideNotePresetStore, AddRefusesAFullListAndAnEmptyTextWritingNothing)
{
    platform::Registry store{QString()};
    fill(store, 100);
    SideNotePresetStore presets(store);
    EXPECT_EQ(presets.add(100, preset(QStringLiteral("新"))), Outcome::Full);
    // A refused add must not shift anything: both ends keep their entries and no key past index 99
    // appears.
    EXPECT_EQ(presets.read(0).text, QStringLiteral("p0"));
    EXPECT_EQ(presets.read(99).text, QStringLiteral("p99"));
    EXPECT_FALSE(store.hasKey(QStringLiteral("Common\\Waki100")));

    platform::Registry small{QString()};
    fill(small, 3);
    SideNotePresetStore few(small);
    EXPECT_EQ(few.add(3, preset(QString())), Outcome::EmptyText);
    EXPECT_EQ(few.update(1, preset(QString())), Outcome::EmptyText);
    EXPECT_EQ(few.loadList(), (QStringList{"p0", "p1", "p2"}));
}

TEST(SideNotePresetStore, RemoveMovesTheLaterEntriesDownAndDeletesTheLastKey)
{
    struct Case {
        int count, index;
        QStringList after;
    };
    for (const Case& c : {Case{4, 1, {"p0", "p2", "p3"}}, Case{4, 0, {"p1", "p2", "p3"}},
                          Case{4, 3, {"p0", "p1", "p2"}}, Case{1, 0, {}}}) {
        SCOPED_TRACE(c.index);
        platform::Registry store{QString()};
        fill(store, c.count);
        SideNotePresetStore presets(store);
        ASSERT_EQ(presets.remove(c.index, c.count), Outcome::Done);
        EXPECT_FALSE(store.hasKey(key(c.count - 1)));
        EXPECT_EQ(presets.loadList(), c.after);
        // The moved entries keep all their values, not only the text.
        if (c.index + 1 < c.count) {
            // For index 1 this expects p2 with size 22 at index 1; the last-index and single-entry
            // cases have no later entry, so they skip the check.
            EXPECT_EQ(presets.read(c.index), preset(QStringLiteral("p%1").arg(c.index + 1), 21 + c.index));
        }
    }
    platform::Registry empty{QString()};
    // With count 0 nothing is removed, and the outcome says so.
    EXPECT_EQ(SideNotePresetStore(empty).remove(0, 0), Outcome::NothingToDelete);
}

TEST(SideNotePresetStore, UpdateOfAnEmptyListStoresTheFirstEntry)
{
    platform::Registry store{QString()};
    fill(store, 1);
    SideNotePresetStore presets(store);
    presets.remove(0, 1);
    ASSERT_EQ(presets.loadList(), QStringList{});
    ASSERT_EQ(presets.update(0, preset(QStringLiteral("御中"))), Outcome::Done);
    EXPECT_EQ(presets.loadList(), QStringList{QStringLiteral("御中")});
}

} // namespace
