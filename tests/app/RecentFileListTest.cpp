/*
 * Checks RecentFileList::pushFront against a registry section filled and read back value by value.
 * fill writes each entry under valueName(i), and listed reads all MaxEntries slots and drops
 * trailing blanks. Each parameterised case then compares the list after one push. The cases cover
 * an empty list, a path already first, moving an entry up, dropping the last entry when all 20 are
 * full, case-sensitive matching, a gap and an empty path.
 */
#include "app/RecentFileList.h"

#include "platform/registry/Registry.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace morvik {
namespace {

const QString Section = QStringLiteral("Common\\RecentAte");

void fill(platform::Registry& store, const QStringList& entries)
{
    for (int i = 0; i < entries.size(); ++i)
        store.writeString(Section, RecentFileList::valueName(i), entries[i]);
}

QStringList listed(const platform::Registry& store)
{
    QStringList out;
    for (int i = 0; i < RecentFileList::MaxEntries; ++i)
        out << store.readString(Section, RecentFileList::valueName(i));
    // Only trailing blanks are trimmed, so a blank between entries still shows in the comparison.
    while (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

QStringList numbered(int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << QStringLiteral("/d/f%1.csv").arg(i);
    return out;
}

struct HeadCase {
    const char* name;
    QStringList before;
    QString path;
    QStringList after;
};

class RecentFileListHead : public ::testing::TestWithParam<HeadCase> {};

TEST_P(RecentFileListHead, PutsThePathFirstOnce)
{
    platform::Registry store;
    fill(store, GetParam().before);
    RecentFileList::pushFront(store, Section, GetParam().path);
    EXPECT_EQ(listed(store), GetParam().after);
}

QStringList movedFive()
{
    QStringList l = numbered(20);
    // Moving index 5 to the front gives the expected list after pushing /d/f5.csv onto the 20
    // entries.
    l.move(5, 0);
    return l;
}

QStringList droppedLast()
{
    // With all 20 slots used, the new head pushes out /d/f19.csv, leaving 19 old entries behind
    // it.
    QStringList l = numbered(19);
    l.prepend(QStringLiteral("/d/new.csv"));
    return l;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecentFileListHead,
    ::testing::Values(
        HeadCase{"EmptyList", {}, "/d/a.csv", {"/d/a.csv"}},
        HeadCase{"AlreadyFirst", {"/d/a.csv", "/d/b.csv"}, "/d/a.csv", {"/d/a.csv", "/d/b.csv"}},
        HeadCase{"NewPathShiftsAll", {"/d/a.csv", "/d/b.csv"}, "/d/c.csv", {"/d/c.csv", "/d/a.csv", "/d/b.csv"}},
        HeadCase{"IndexFiveMovesUp", numbered(20), "/d/f5.csv", movedFive()},
        HeadCase{"TwentyFirstDropsLast", numbered(20), "/d/new.csv", droppedLast()},
        HeadCase{"CaseDiffers", {"/d/A.csv"}, "/d/a.csv", {"/d/a.csv", "/d/A.csv"}},
        HeadCase{"GapKeptInPlace", {"/d/a.csv", "", "/d/c.csv"}, "/d/c.csv", {"/d/c.csv", "/d/a.csv"}},
        HeadCase{"EmptyPathIgnored", {"/d/a.csv"}, "", {"/d/a.csv"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecentFileList, AlreadyFirstWritesOnlyTheHead)
{
    platform::Registry store;
    fill(store, {"/d/a.csv", "/d/b.csv"});
    // Slot 1 is deleted first, so the test can see that pushing the path already at the head
    // rewrites no other slot.
    store.deleteValue(Section, RecentFileList::valueName(1));
    RecentFileList::pushFront(store, Section, "/d/a.csv");
    EXPECT_FALSE(store.hasValue(Section, RecentFileList::valueName(1)));
}

} // namespace
} // namespace morvik
