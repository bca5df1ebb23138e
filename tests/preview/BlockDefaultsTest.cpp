// The default of every stored block value, row by row of the layouts'
// default tables: each row names its layout and the envelope sizes it holds
// for, and every size of the row must give the row's values.

#include "preview/BlockDefaults.h"

#include <gtest/gtest.h>

#include <QPoint>

#include <set>
#include <vector>

using morvik::BlockDefaults;
using morvik::FramePercents;

namespace {

// The sizes the tables tell apart: 0 to 18 and a few free sizes.
std::vector<int> everySize()
{
    // Sizes 0 to 18 followed by the four free sizes, 23 values in all.
    std::vector<int> out;
    for (int size = 0; size <= 18; ++size)
        out.push_back(size);
    for (int size : {19, 20, 23, 40})
        out.push_back(size);
    return out;
}

// Keeps the order of everySize and drops the sizes in left; for example, allBut({11}) yields 22
// sizes.
std::vector<int> allBut(std::set<int> left)
{
    std::vector<int> out;
    for (int size : everySize())
        if (!left.count(size))
            out.push_back(size);
    return out;
}

// The same four free sizes that everySize appends; the two lists must be kept in step.
std::vector<int> freeSizes()
{
    return {19, 20, 23, 40};
}

// None is a value-initialised FramePercents, expected where a layout gives no frame. Unread is a
// default QPoint, so it compares equal to a row's {0, 0}.
constexpr FramePercents None{};
const QPoint Unread{};

// One expected row: a layout, the sizes it holds for, and the address and sender frames plus the
// side note, barcode and date points.
struct Row {
    int layout;
    std::vector<int> sizes;
    FramePercents address, sender;
    QPoint sideNote, barcode, date;
};

// The address frame of the upright vertical addressee by size, alone (0) and
// beside the sender (10).
struct SizeRow {
    int layout;
    std::vector<int> sizes;
    FramePercents address;
};

} // namespace

TEST(BlockDefaults, EveryRowOfBothTables)
{
    // The label layouts 18 and 21 are expected to give the same values at every size.
    const auto all = [] { return everySize(); };
    // Layouts 0 and 10 take their address frame from the second table (the
    // frame is checked there; here only what the first table gives).
    const std::vector<Row> rows = {
        {0, allBut({11}), None, None, {19, 50}, {88, 65}, Unread},
        {0, {11}, {27, 54, 15, 32}, None, {10, 50}, {44, 65}, Unread},
        {1, allBut({11}), {48, 55, 35, 25}, None, {80, 70}, {50, 80}, Unread},
        {1, {11}, {24, 55, 18, 25}, None, {40, 70}, {25, 80}, Unread},
        {2, allBut({11}), {45, 50, 20, 20}, None, {60, 20}, {85, 50}, Unread},
        {2, {11}, {23, 50, 10, 20}, None, {30, 20}, {43, 50}, Unread},
        {3, allBut({11}), {60, 40, 20, 20}, None, {50, 90}, {37, 41}, Unread},
        {3, {11}, {30, 40, 10, 20}, None, {25, 90}, {0, 0}, Unread},
        {4, allBut({11}), {55, 50, 28, 20}, None, {50, 90}, {12, 68}, Unread},
        {4, {11}, {28, 50, 14, 20}, None, {25, 90}, {6, 68}, Unread},
        {5, allBut({10, 11}), None, {32, 71, 19, 21}, Unread, Unread, {20, 30}},
        {5, {10}, None, {20, 71, 11, 21}, Unread, Unread, {12, 40}},
        {5, {11}, None, {10, 71, 6, 21}, Unread, Unread, {6, 40}},
        {6, allBut({10, 11}), None, {58, 81, 35, 11}, Unread, Unread, {70, 70}},
        {6, {10}, None, {48, 81, 35, 11}, Unread, Unread, {70, 70}},
        {6, {11}, None, {24, 81, 18, 11}, Unread, Unread, {35, 70}},
        {7, allBut({10, 11}), None, {26, 77, 19, 17}, Unread, Unread, {25, 30}},
        {7, {10}, None, {69, 28, 14, 13}, Unread, Unread, {79, 55}},
        {7, {11}, None, {35, 28, 7, 13}, Unread, Unread, {42, 54}},
        {8, allBut({10, 11}), None, {20, 82, 14, 13}, Unread, Unread, {90, 90}},
        {8, {10}, None, {15, 80, 12, 16}, Unread, Unread, {90, 90}},
        {8, {11}, None, {8, 85, 7, 13}, Unread, Unread, {45, 90}},
        {9, allBut({10, 11}), None, {72, 20, 19, 15}, Unread, Unread, {80, 44}},
        {9, {10}, None, {27, 79, 14, 14}, Unread, Unread, {19, 50}},
        {9, {11}, None, {14, 79, 7, 14}, Unread, Unread, {9, 50}},
        {10, allBut({11}), None, {20, 71, 11, 21}, {19, 50}, {88, 65}, {12, 40}},
        {10, {11}, {30, 54, 12, 32}, {10, 71, 6, 21}, {10, 50}, {44, 65}, {6, 40}},
        {11, allBut({11}), {54, 44, 29, 22}, {48, 81, 35, 11}, {19, 50}, {88, 50}, {70, 70}},
        {11, {11}, {27, 44, 15, 22}, {24, 81, 18, 11}, {10, 50}, {44, 50}, {35, 70}},
        {12, allBut({11}), {48, 43, 35, 18}, {48, 81, 35, 11}, {50, 67}, {50, 60}, {70, 70}},
        {12, {11}, {24, 43, 18, 18}, {24, 81, 18, 11}, {25, 67}, {25, 60}, {35, 70}},
        {13, allBut({11}), {34, 65, 21, 23}, {69, 28, 14, 13}, {76, 70}, {85, 65}, {79, 55}},
        {13, {11}, {17, 65, 11, 23}, {35, 28, 7, 13}, {38, 70}, {43, 65}, {42, 54}},
        {14, allBut({11}), {60, 40, 20, 20}, {20, 82, 14, 13}, {70, 80}, {0, 0}, {82, 32}},
        {14, {11}, {30, 40, 10, 20}, {8, 85, 7, 13}, {35, 80}, {0, 0}, {25, 25}},
        {15, allBut({11}), {66, 41, 21, 23}, {27, 79, 14, 14}, {19, 50}, {40, 40}, {19, 50}},
        {15, {11}, {33, 41, 11, 23}, {14, 79, 7, 14}, {10, 50}, {20, 40}, {9, 50}},
        // Label cells, addressee and sender side alike; the sender's date 0, 0.
        {18, all(), {50, 50, 45, 45}, {50, 50, 45, 45}, {50, 50}, Unread, {0, 0}},
        {21, all(), {36, 40, 29, 8}, {26, 65, 17, 9}, Unread, Unread, Unread},
    };
    // Each size of a row is checked on its own, and the trace names the layout and size of any
    // failure.
    for (const Row& row : rows) {
        for (int size : row.sizes) {
            SCOPED_TRACE(testing::Message() << "layout " << row.layout << ", size " << size);
            const BlockDefaults d = morvik::blockDefaults(row.layout, size);
            // For layouts 0 and 10 the address frame is compared here only at size 11; every other
            // size of theirs is checked against the frames table below.
            if (!((row.layout == 0 || row.layout == 10) && size != 11)) {
                EXPECT_EQ(d.address, row.address);
            }
            EXPECT_EQ(d.sender, row.sender);
            EXPECT_EQ(d.sideNote, row.sideNote);
            // Layout 18's barcode is not compared, since the label barcode depends on the preset's
            // writing and turn rather than on the layout and size alone.
            if (row.layout != 18) {   // the label barcode follows the preset's writing and turn
                EXPECT_EQ(d.barcode, row.barcode);
            }
            EXPECT_EQ(d.date, row.date);
        }
    }

    // Address frames of layouts 0 and 10 by size; several sizes sharing one frame share a row, and
    // both layouts give the same frame at the free sizes.
    const std::vector<SizeRow> frames = {
        {0, {0, 6}, {58, 49, 33, 37}},
        {0, {1}, {56, 49, 32, 37}},
        {0, {2}, {56, 50, 32, 36}},
        {0, {3, 13, 14}, {58, 51, 33, 35}},
        {0, {4}, {58, 51, 33, 34}},
        {0, {5, 9, 10, 16}, {57, 52, 32, 34}},
        {0, {7}, {57, 50, 32, 36}},
        {0, {8, 18}, {57, 51, 32, 35}},
        {0, {12}, {59, 50, 34, 36}},
        {0, {15}, {58, 52, 33, 34}},
        {0, {17}, {56, 53, 31, 33}},
        {0, freeSizes(), {60, 52, 27, 34}},
        {10, {0}, {62, 49, 28, 37}},
        {10, {1}, {61, 49, 27, 37}},
        {10, {2, 7}, {61, 50, 27, 36}},
        {10, {3}, {62, 51, 28, 35}},
        {10, {4}, {63, 51, 28, 34}},
        {10, {5, 9}, {62, 52, 27, 34}},
        {10, {6}, {62, 49, 29, 37}},
        {10, {8}, {61, 51, 27, 35}},
        {10, {10}, {61, 52, 27, 34}},
        {10, {12}, {63, 50, 30, 36}},
        {10, {13, 14}, {62, 51, 29, 35}},
        {10, {15}, {62, 52, 29, 34}},
        {10, {16}, {61, 52, 28, 34}},
        {10, {17}, {60, 53, 27, 33}},
        {10, {18}, {61, 51, 28, 35}},
        {10, freeSizes(), {60, 52, 27, 34}},
    };
    // Records every (layout, size) pair the frames table checked, so the loop below can find sizes
    // the table leaves out.
    std::set<std::pair<int, int>> covered;
    for (const SizeRow& row : frames) {
        for (int size : row.sizes) {
            SCOPED_TRACE(testing::Message() << "layout " << row.layout << ", size " << size);
            EXPECT_EQ(morvik::blockDefaults(row.layout, size).address, row.address);
            covered.insert({row.layout, size});
        }
    }
    // Every size but the double postcard has its row in the size table.
    for (int layout : {0, 10})
        for (int size : allBut({11}))
            EXPECT_TRUE(covered.count({layout, size})) << "layout " << layout << ", size " << size;
}
