/*
 * Exercises the preset list kept in the Registry, which has three parts: the "LabelOrder" string
 * of two-digit numbers under "Label", the current number in "SetteiIndex", and one
 * "Label\\SetteiNN" key per preset. The fixture helpers read and write those values directly. Each
 * test runs rebuildPresetOrderIfEmpty, registerPreset, updateCurrentPreset or deleteCurrentPreset
 * against them, then checks the order string, the index and which keys remain. readPresetOrder is
 * checked on its own for how it splits the order string.
 */
#include "labels/LabelPresetStore.h"

#include "platform/registry/Registry.h"

#include <gtest/gtest.h>

using namespace morvik::labels;

namespace {

// Key name for preset number n, zero-padded to two digits, so 3 gives "Label\\Settei03".
QString sec(int n)
{
    return QStringLiteral("Label\\Settei%1").arg(n, 2, 10, QLatin1Char('0'));
}

class LabelPresetStore : public ::testing::Test {
protected:
    platform::Registry store;

    void name(int n, const QString& text) { store.writeString(sec(n), QStringLiteral("LabelSetteiName"), text); }
    // The "?" and −1 defaults tell a missing value apart from an empty order or index 0.
    QString order() const { return store.readString(QStringLiteral("Label"), QStringLiteral("LabelOrder"), QStringLiteral("?")); }
    void setOrder(const QString& t) { store.writeString(QStringLiteral("Label"), QStringLiteral("LabelOrder"), t); }
    int index() const { return store.readInt(QStringLiteral("Label"), QStringLiteral("SetteiIndex"), -1); }
    void setIndex(int n) { store.writeInt(QStringLiteral("Label"), QStringLiteral("SetteiIndex"), n); }
    // A layout value the label preview keeps in the preset's key.
    void keepLayout(int n) { store.writeInt(sec(n), QStringLiteral("WakuACenterX"), 321); }
    // 321 is the marker keepLayout writes; any other value, or none, reads as no layout.
    bool hasLayout(int n) const { return store.readInt(sec(n), QStringLiteral("WakuACenterX"), 0) == 321; }

    // Only the name and the column count differ from a default LabelPreset.
    static LabelPreset named(const char* n, int columns = 3)
    {
        LabelPreset p;
        p.Name = QString::fromUtf8(n);
        p.Retsusu = columns;
        return p;
    }
};

TEST_F(LabelPresetStore, FreshStoreRebuildKeepsTheLayoutInUse)
{
    // No preset registered yet, but the label preview has stored moved
    // blocks in the key in use: opening the dialog must not wipe them.
    keepLayout(0);
    // With nothing named, the rebuild leaves the order empty and keeps key 00, which the unset
    // SetteiIndex (read as 0) points at.
    rebuildPresetOrderIfEmpty(store);
    EXPECT_EQ(order(), QString());
    EXPECT_TRUE(hasLayout(0));

    const RegisterOutcome r = registerPreset(store, named("A"));
    ASSERT_TRUE(r.Registered);
    EXPECT_EQ(r.Number, 0);
    EXPECT_TRUE(hasLayout(0)) << "the values pass to the preset registered there";
    EXPECT_EQ(store.readString(sec(0), QStringLiteral("LabelSetteiName")), QStringLiteral("A"));
}

TEST_F(LabelPresetStore, RebuildDeletesTheFirstFreeKeyWhenNotInUse)
{
    name(0, QStringLiteral("A"));
    name(1, QStringLiteral("B"));
    name(2, QStringLiteral("C"));
    keepLayout(3);
    setIndex(1);
    rebuildPresetOrderIfEmpty(store);
    // Named keys 00 to 02 are listed as 02, 01, 00, and unnamed key 03 is deleted because index 1
    // does not point at it.
    EXPECT_EQ(order(), QStringLiteral("020100"));
    EXPECT_FALSE(store.hasKey(sec(3)));
    EXPECT_EQ(index(), 1);

    // The key in use, named or not, survives; "SetteiIndex" 150 means 0.
    setOrder(QString());
    // Deleting key 00 and then writing only the layout leaves key 00 present but unnamed.
    store.deleteKeyTree(sec(0));
    keepLayout(0);
    setIndex(150);
    rebuildPresetOrderIfEmpty(store);
    EXPECT_EQ(order(), QString());
    EXPECT_TRUE(hasLayout(0));
}

TEST_F(LabelPresetStore, RebuildLeavesAListedOrderAlone)
{
    setOrder(QStringLiteral("05"));
    keepLayout(0);
    rebuildPresetOrderIfEmpty(store);
    EXPECT_EQ(order(), QStringLiteral("05"));
    EXPECT_TRUE(hasLayout(0));
}

TEST_F(LabelPresetStore, RegisterTakesTheLowestFreeNumberAndWritesTwelveValues)
{
    name(1, QStringLiteral("B"));
    setOrder(QStringLiteral("01"));
    const RegisterOutcome r = registerPreset(store, named("C", 4));
    ASSERT_TRUE(r.Registered);
    // Number 1 is named, so the new preset takes 0, is appended after the listed 01 and becomes
    // the current index.
    EXPECT_EQ(r.Number, 0);
    EXPECT_EQ(order(), QStringLiteral("0100"));
    EXPECT_EQ(index(), 0);
    const QStringList written = store.valueNames(sec(0));
    // The count of twelve shows no other values land in the key; on failure, join lists the names
    // found.
    EXPECT_EQ(written.size(), 12) << written.join(u',').toStdString();
    EXPECT_EQ(store.readInt(sec(0), QStringLiteral("Retsusu"), 0), 4);
    EXPECT_EQ(readLabelPreset(store).Name, QStringLiteral("C"));

    // Update writes into the current key only.
    updateCurrentPreset(store, named("C2", 5));
    EXPECT_EQ(store.readInt(sec(0), QStringLiteral("Retsusu"), 0), 5);
    EXPECT_EQ(store.readInt(sec(1), QStringLiteral("Retsusu"), 0), 0);
    EXPECT_EQ(order(), QStringLiteral("0100"));
}

TEST_F(LabelPresetStore, AllNumbersNamedRefusesWithoutOverwriting)
{
    for (int n = 0; n < 100; ++n)
        name(n, QStringLiteral("P%1").arg(n));
    // All hundred numbers are named while the order lists only two, so here the refusal comes from
    // the named keys, not from the order's length.
    setOrder(QStringLiteral("0001"));
    setIndex(1);
    const RegisterOutcome r = registerPreset(store, named("X"));
    EXPECT_FALSE(r.Registered);
    EXPECT_EQ(r.Refusal, QStringLiteral("これ以上登録できません。"));
    EXPECT_EQ(order(), QStringLiteral("0001"));
    EXPECT_EQ(index(), 1);
    for (int n = 0; n < 100; ++n)
        EXPECT_EQ(store.readString(sec(n), QStringLiteral("LabelSetteiName")), QStringLiteral("P%1").arg(n));
}

TEST_F(LabelPresetStore, HundredListedRefuses)
{
    QString full;
    for (int n = 0; n < 100; ++n)
        full += QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    setOrder(full);
    EXPECT_FALSE(registerPreset(store, named("X")).Registered);
    // The refusal comes before any write, so key 00 is never created.
    EXPECT_FALSE(store.hasKey(sec(0)));
}

TEST_F(LabelPresetStore, DeleteRemovesOnlyTheWholeEntry)
{
    // "011011" reads as 01, 10, 11; "11" also appears across the first two pieces, so only a
    // removal aligned to two-digit pieces yields "0110".
    setOrder(QStringLiteral("011011"));
    name(1, QStringLiteral("A"));
    name(10, QStringLiteral("B"));
    name(11, QStringLiteral("C"));
    setIndex(11);
    deleteCurrentPreset(store);
    EXPECT_EQ(order(), QStringLiteral("0110"));
    EXPECT_FALSE(store.hasKey(sec(11)));
    // After number 11 is deleted the index moves to 10; emptying the list sets it to 0.
    EXPECT_EQ(index(), 10);

    setOrder(QStringLiteral("01"));
    setIndex(1);
    deleteCurrentPreset(store);
    EXPECT_EQ(order(), QString());
    EXPECT_EQ(index(), 0);
}

struct OrderCase {
    const char* text;
    std::vector<int> numbers;
};

class LabelOrderRead : public ::testing::TestWithParam<OrderCase> {};

TEST_P(LabelOrderRead, TwoDigitPiecesOnly)
{
    platform::Registry store;
    store.writeString(QStringLiteral("Label"), QStringLiteral("LabelOrder"), QString::fromUtf8(GetParam().text));
    EXPECT_EQ(readPresetOrder(store), GetParam().numbers);
}

// The text is read two characters at a time: a trailing odd digit is dropped, pieces holding
// letters or '-' are skipped, and full-width digits do not count, so "９９01" gives only 1.
INSTANTIATE_TEST_SUITE_P(Texts, LabelOrderRead,
                         ::testing::Values(OrderCase{"000103", {0, 1, 3}}, OrderCase{"0001031", {0, 1, 3}},
                                           OrderCase{"00ab03", {0, 3}}, OrderCase{"0-1-03", {3}},
                                           OrderCase{"", {}}, OrderCase{"９９01", {1}}));

} // namespace
