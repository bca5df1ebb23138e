// A window put back on its stored frame rectangle, opened and closed again and
// again, under window managers that draw frames of different widths and
// without one: a window system is modelled as X has it, the client put where
// the program puts it, the frame drawn around it once it is shown, and its
// margins reported from then on.

#include "platform/ui/FramePlacement.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct Manager {
    const char* name;
    QMargins frame;  // what it draws around a window: left, top, right, bottom
};

const Manager managers[] = {
    {"no window manager", QMargins()},
    {"openbox", QMargins(1, 20, 1, 1)},
    {"a thick frame", QMargins(8, 40, 8, 8)},
    {"uneven borders", QMargins(3, 31, 5, 12)},
};

// What is known of the frame as a window opens.
enum class Known {
    Nothing,          // neither the window nor its main window framed yet
    MainWindows,      // the main window's margins, the same manager's
    OwnFromLastTime,  // the window's own, still reported from its last opening
};

struct Opening {
    QRect shown;   // the frame as the user sees it once the window is framed
    QRect stored;  // what the close gives to store
};

// One opening from `stored`: the client is put, the manager frames it
// (reporting nothing without a frame), and the window is closed.
Opening openAndClose(FramePlacement& placement, const QRect& stored, const QMargins& known,
                     const QMargins& drawn)
{
    QRect client = placement.open(stored, known);
    if (const std::optional<QRect> again = placement.framed(drawn))
        client = *again;
    return {FramePlacement::frameAround(client, drawn), placement.frameOf(client, drawn)};
}

TEST(FramePlacement, OpenedAndClosedAgainAndAgainTheFrameStaysWhereItWas)
{
    const QRect stored(632, 140, 656, 680);
    for (const Manager& m : managers) {
        for (const Known known : {Known::Nothing, Known::MainWindows, Known::OwnFromLastTime}) {
            SCOPED_TRACE(testing::Message() << m.name << ", known " << int(known));
            FramePlacement placement;
            QRect place = stored;
            for (int opening = 1; opening <= 8; ++opening) {
                SCOPED_TRACE(opening);
                const QMargins before =
                    known == Known::Nothing || (known == Known::OwnFromLastTime && opening == 1)
                        ? QMargins()
                        : m.frame;
                const Opening seen = openAndClose(placement, place, before, m.frame);
                EXPECT_EQ(seen.shown, stored) << "the frame moved or grew";
                EXPECT_EQ(seen.stored, stored);
                place = seen.stored;
            }
        }
    }
}

TEST(FramePlacement, AWindowClosedBeforeItIsFramedStoresWhereItWasPut)
{
    for (const Manager& m : managers) {
        SCOPED_TRACE(m.name);
        const QRect stored(300, 200, 700, 500);
        for (const QMargins& known : {QMargins(), m.frame}) {
            FramePlacement placement;
            const QRect client = placement.open(stored, known);
            // Nothing reported yet: the margins counted with stand in.
            EXPECT_EQ(placement.frameOf(client, QMargins()), stored);
        }
    }
}

TEST(FramePlacement, WhereTheUserLeavesTheFrameIsStored)
{
    for (const Manager& m : managers) {
        SCOPED_TRACE(m.name);
        FramePlacement placement;
        const QRect client = placement.open(QRect(300, 200, 700, 500), QMargins());
        const std::optional<QRect> again = placement.framed(m.frame);
        QRect moved = (again ? *again : client).translated(-150, 90);
        moved.setWidth(moved.width() + 40);
        // Once framed, later reports change nothing: the window is the user's.
        if (!m.frame.isNull()) {
            EXPECT_FALSE(placement.framed(m.frame));
            EXPECT_FALSE(placement.framed(QMargins(2, 2, 2, 2)));
        }
        EXPECT_EQ(placement.frameOf(moved, m.frame), QRect(150, 290, 740, 500));
        // The next opening puts it there.
        const Opening seen = openAndClose(placement, QRect(150, 290, 740, 500), m.frame, m.frame);
        EXPECT_EQ(seen.shown, QRect(150, 290, 740, 500));
    }
}

} // namespace
} // namespace platform
