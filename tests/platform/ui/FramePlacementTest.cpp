// A window put back on its stored frame rectangle, or a dialog centred over
// its owner's frame, opened and closed again and again, under window managers
// that draw frames of different widths and without one: a window system is
// modelled as X has it, the client put where the program puts it, the frame
// drawn around it once it is shown, and its margins reported from then on.

#include "platform/ui/FramePlacement.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>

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

// The margins known as the window opens for the `opening`th time, under a
// manager whose frame has `margins`.
QMargins knownAtOpening(Known known, int opening, const QMargins& margins)
{
    return known == Known::Nothing || (known == Known::OwnFromLastTime && opening == 1) ? QMargins() : margins;
}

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
                const QMargins before = knownAtOpening(known, opening, m.frame);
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

// Where a dialog's frame stands: centred over its owner's frame, then
// brought into the work area of the owner's screen, its left and top edges
// kept in where it is larger than the area. The frame is the client with the
// margins, so a caption counts in the height that is centred.
TEST(FramePlacement, ADialogsFrameIsCentredOverItsOwnersFrameWithinTheWorkArea)
{
    const QRect fullHd(0, 0, 1920, 1080);
    const QMargins openbox(1, 20, 1, 1);
    const QMargins thick(8, 40, 8, 8);
    struct Row {
        const char* what;
        QRect owner;
        QSize client;
        QMargins margins;
        QRect workArea;
        QRect frame;
    } const rows[] = {
        {"over the main window", {1046, 0, 434, 651}, {300, 200}, openbox, fullHd, {1112, 215, 302, 221}},
        {"without a window manager", {1046, 0, 434, 651}, {300, 200}, {}, fullHd, {1113, 225, 300, 200}},
        {"uneven borders", {1046, 0, 434, 651}, {360, 420}, {3, 31, 5, 12}, fullHd, {1079, 94, 368, 463}},
        {"an owner of odd size", {101, 51, 301, 201}, {100, 51}, openbox, fullHd, {200, 115, 102, 72}},
        {"past the right edge", {1700, 100, 400, 300}, {500, 300}, thick, fullHd, {1404, 76, 516, 348}},
        {"past the bottom, above a panel", {100, 800, 400, 400}, {300, 300}, openbox, {0, 0, 1920, 1040},
         {149, 719, 302, 321}},
        {"past the left and top", {-50, -30, 200, 100}, {400, 300}, openbox, fullHd, {0, 0, 402, 321}},
        {"larger than the work area", {500, 100, 434, 651}, {1400, 800}, openbox, {0, 0, 1366, 728},
         {0, 0, 1402, 821}},
        {"a second screen at negative x", {-1500, 200, 434, 651}, {300, 200}, openbox,
         {-1920, 0, 1920, 1050}, {-1434, 415, 302, 221}},
        {"past that screen's left edge", {-1950, 100, 200, 200}, {300, 200}, openbox,
         {-1920, 0, 1920, 1050}, {-1920, 90, 302, 221}},
        {"a screen lower down, past its bottom", {2000, 500, 434, 651}, {300, 200}, openbox,
         {1920, 135, 1366, 768}, {2066, 682, 302, 221}},
        {"that screen, above its top and past its right", {3000, 0, 400, 300}, {300, 200}, openbox,
         {1920, 135, 1366, 768}, {2984, 135, 302, 221}},
        {"no work area known", {3000, 0, 400, 300}, {300, 200}, openbox, {}, {3049, 40, 302, 221}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(FramePlacement::centredFrame(r.owner, r.client, r.margins, r.workArea), r.frame);
        // Counting with the margins drawn, the client keeps its size and
        // the frame around it stands there from the start.
        FramePlacement placement;
        const QRect client = placement.openCentred(r.owner, r.client, r.workArea, r.margins);
        EXPECT_EQ(client.size(), r.client);
        EXPECT_EQ(FramePlacement::frameAround(client, r.margins), r.frame);
        EXPECT_FALSE(placement.framed(r.margins)) << "put again with the margins it had";
    }
}

// A dialog opened eight times over the same main window stands with the
// same frame, centred, whether its margins were known as it opened, taken
// from the main window's, or not known until the manager framed it; and it
// keeps its size when it is centred again with the margins reported.
TEST(FramePlacement, ADialogOpenedAgainAndAgainStandsCentredWithTheSameFrame)
{
    const QRect owner(1046, 0, 434, 651);
    const QRect work(0, 0, 1920, 1040);
    const QSize size(360, 420);
    const QRect centred[] = {
        {1083, 115, 360, 420},  // no window manager
        {1082, 105, 362, 441},  // openbox
        {1075, 91, 376, 468},   // a thick frame
        {1079, 94, 368, 463},   // uneven borders
    };
    for (std::size_t i = 0; i < std::size(managers); ++i) {
        const Manager& m = managers[i];
        for (const Known known : {Known::Nothing, Known::MainWindows, Known::OwnFromLastTime}) {
            SCOPED_TRACE(testing::Message() << m.name << ", known " << int(known));
            FramePlacement placement;
            for (int opening = 1; opening <= 8; ++opening) {
                SCOPED_TRACE(opening);
                const QMargins before = knownAtOpening(known, opening, m.frame);
                QRect client = placement.openCentred(owner, size, work, before);
                if (const std::optional<QRect> again = placement.framed(m.frame))
                    client = *again;
                EXPECT_EQ(client.size(), size) << "the dialog was made larger or smaller";
                EXPECT_EQ(FramePlacement::frameAround(client, m.frame), centred[i]);
                EXPECT_EQ(placement.frameOf(client, m.frame), centred[i]);
            }
        }
    }
}

} // namespace
} // namespace platform
