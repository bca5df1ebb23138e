// Where the landscape addressee block's lines land on paper and on the
// preview: each orientation (〒右, 〒左), preview turned or not, 180-degree
// option, gives the escapement and the reference points of the first lines,
// worked out by hand from the block's edges. Then the way name parts and the
// small 行 move along and across, and the side note's point and face.

#include "print/AddresseeLandscapeLayout.h"
#include "print/LayoutTarget.h"
#include "print/LineRules.h"
#include "tests/print/VerticalFixtures.h"

#include <gtest/gtest.h>

using namespace morvik;
using namespace morvik::verticalfixtures;

namespace {

constexpr int kBand = 24;

int halfStepExtent(const QString& text, const platform::LogFont& font)
{
    return runUnits(runCharacters(text)) * font.width;
}

// The block stands at 40..140 x 100..400 page pixels: 80..280 x 200..800
// page units. A turned preview shows it at 62..362 x 64..164 (〒右: x is the
// page length less the page's y, y the page's x below the band) or
// 100..400 x 120..220 (〒左: x is the page's y, y the page width less the
// page's x, below the band).
// Postcode 40 (head 5), address 1 32 + 8 (head 10): 80 needed of 200 across.
AddresseeLandscapeInput landscape(int orientation, int turned)
{
    AddresseeLandscapeInput in;
    in.block.texts.postcode = QStringLiteral("1000001");
    in.block.texts.address1 = QString::fromUtf8("東京都千代田区");
    in.block.attributes = addresseeAttributes();
    in.block.yubinIchi = 1;
    in.block.landscape.landscape = true;
    in.orientation = orientation;
    in.previewTurned = turned;
    in.captionBandPx = kBand;
    in.pageWidthPixels = kPageWidthPixels;
    in.pageLengthPixels = kPageLengthPixels;
    if (turned == 0)
        in.block.frame = {40, 100, 140, 400};
    else if (orientation == 1)
        in.block.frame = {62, 64, 362, 164};
    else
        in.block.frame = {100, 120, 400, 220};
    return in;
}

struct Row {
    const char* what;
    bool printer;
    int orientation;
    int turned;
    int upsideDown;
    int centred;
    int escapement;
    platform::Point address1;
    platform::Point postcode;
};

TEST(AddresseeLandscapeMapping, EscapementAndReferencePointsPerOrientation)
{
    platform::installFaceSubstitutes();
    const Row rows[] = {
        // Paper, y up: 〒右 from the right edge (280 - 60 offset - 32), reading
        // up from the bottom (800) by the head; 〒左 from the left edge (80 +
        // 60 + 32), reading down from the top (200).
        {"paper 〒右", true, 1, 0, 0, 0, -900, {188, -740}, {140, -770}},
        {"paper 〒右, preview turned", true, 1, 1, 0, 0, -900, {188, -740}, {140, -770}},
        {"paper 〒右, 180 degrees", true, 1, 0, 1, 0, 900, {472 - 188, 740 - 925}, {472 - 140, 770 - 925}},
        {"paper 〒右, centred on 500", true, 1, 0, 0, 1, -900, {188, -500}, {140, -500}},
        {"paper 〒右, turned, centred", true, 1, 1, 0, 1, -900, {188, -500}, {140, -500}},
        {"paper 〒左", true, 2, 0, 0, 0, 900, {172, -260}, {220, -230}},
        {"paper 〒左, preview turned", true, 2, 1, 0, 0, 900, {172, -260}, {220, -230}},
        {"paper 〒左, 180 degrees", true, 2, 0, 1, 0, -900, {472 - 172, 260 - 925}, {472 - 220, 230 - 925}},
        {"paper 〒左, turned, 180 degrees", true, 2, 1, 1, 0, -900, {472 - 172, 260 - 925}, {472 - 220, 230 - 925}},
        // Preview pixels, y down: sizes 20 and 16 + 4, 40 needed of 100,
        // offset 30; heads of 300 are 15 and 30.
        {"screen 〒右", false, 1, 0, 0, 0, 900, {140 - 30 - 16, 400 - 30}, {140 - 30 - 16 - 24, 400 - 15}},
        {"screen 〒右, centred", false, 1, 0, 0, 1, 900, {94, 250}, {70, 250}},
        {"screen 〒左", false, 2, 0, 0, 0, -900, {40 + 30 + 16, 100 + 30}, {40 + 30 + 16 + 24, 100 + 15}},
        {"screen turned", false, 1, 1, 0, 0, 0, {62 + 30, 164 - 30 - 16}, {62 + 15, 164 - 30 - 16 - 24}},
        {"screen turned, centred", false, 1, 1, 0, 1, 0, {212, 118}, {212, 94}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        AddresseeLandscapeInput in = landscape(r.orientation, r.turned);
        in.block.yokoCenter = r.centred;
        const LayoutTarget target = r.printer ? printerTarget(r.upsideDown) : screenTarget();
        const DrawItems items = layoutAddresseeLandscape(in, target, halfStepExtent);
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items[0].text, in.block.texts.postcode);
        EXPECT_EQ(items[0].at, r.postcode);
        EXPECT_EQ(items[0].font.width, 0);   // the domestic postcode keeps the face's width
        EXPECT_EQ(items[1].text, in.block.texts.address1);
        EXPECT_EQ(items[1].at, r.address1);
        for (const DrawItem& item : items) {
            EXPECT_EQ(item.font.escapement, r.escapement);
            EXPECT_EQ(item.align, r.centred ? platform::TA_CENTER : 0u);
        }
    }
}

// Forward is the way the text runs, feet the way from the characters' tops
// to their bottoms, both in the target's coordinates.
struct Sense {
    const char* what;
    bool printer;
    int orientation;
    int turned;
    int upsideDown;
    platform::Point forward;
    platform::Point feet;
};

TEST(AddresseeLandscapeMapping, HonorificFollowsAlongTheTextAndTheSmall行DropsTowardTheFeet)
{
    platform::installFaceSubstitutes();
    const Sense senses[] = {
        {"paper 〒右", true, 1, 0, 0, {0, 1}, {1, 0}},
        {"paper 〒右, 180 degrees", true, 1, 0, 1, {0, -1}, {-1, 0}},
        {"paper 〒左", true, 2, 0, 0, {0, -1}, {-1, 0}},
        {"paper 〒左, 180 degrees", true, 2, 0, 1, {0, 1}, {1, 0}},
        {"screen 〒右", false, 1, 0, 0, {0, -1}, {1, 0}},
        {"screen 〒左", false, 2, 0, 0, {0, 1}, {-1, 0}},
        {"screen turned", false, 1, 1, 0, {1, 0}, {0, 1}},
    };
    for (const Sense& c : senses) {
        SCOPED_TRACE(c.what);
        AddresseeLandscapeInput in = landscape(c.orientation, c.turned);
        in.block.texts = AddresseeVerticalTexts{};
        in.block.texts.name = QString::fromUtf8("山田太郎様");
        in.block.texts.nameLength = 4;
        in.block.texts.jointNames[0] = QString::fromUtf8("佐藤花子行");
        in.block.texts.jointNameLengths = {4, 0, 0};
        in.block.texts.jointHonorifics = {QString::fromUtf8("行"), QString(), QString()};
        in.block.keishoIkiSmall = 1;
        const LayoutTarget target = c.printer ? printerTarget(c.upsideDown) : screenTarget();
        const DrawItems items = layoutAddresseeLandscape(in, target, halfStepExtent);
        ASSERT_EQ(items.size(), 4u);
        const int size = items[0].font.height;
        const int width = items[0].font.width;
        // 山田太郎 then 様 eight half-steps on; 佐藤花子 then the small 行
        // eight half-steps and two thirds of a width on, a quarter size lower.
        const platform::Point name = items[0].at;
        EXPECT_EQ(items[1].at, (platform::Point{name.x + c.forward.x * 8 * width, name.y + c.forward.y * 8 * width}));
        const platform::Point joint = items[2].at;
        const int jointWidth = items[2].font.width;
        const int along = 8 * jointWidth + jointWidth * 2 / 3;
        const int across = items[2].font.height / 4;
        EXPECT_EQ(items[3].at, (platform::Point{joint.x + c.forward.x * along + c.feet.x * across,
                                                joint.y + c.forward.y * along + c.feet.y * across}));
        EXPECT_EQ(items[3].font.height, items[2].font.height * 2 / 3);
        // The joint name lies after the name toward the feet.
        const int step = (joint.x - name.x) * c.feet.x + (joint.y - name.y) * c.feet.y;
        EXPECT_GE(step, size);
    }
}

struct NoteRow {
    const char* what;
    bool printer;
    int orientation;
    int turned;
    int upsideDown;
    int muki;
    platform::Point at;
    int escapement;
};

TEST(AddresseeLandscapeMapping, SideNoteMovesByHalfItsHeightAcrossTheTurnedText)
{
    // Centre (60, 100) page pixels: 120, 200 page units. Text height 32 on
    // paper, 16 on screen.
    const NoteRow rows[] = {
        {"paper 〒右 horizontal", true, 1, 0, 0, 1, {104, -200}, -900},
        {"paper 〒右 vertical", true, 1, 0, 0, 0, {120, -184}, 0},
        {"paper 〒左 horizontal", true, 2, 0, 0, 1, {136, -200}, 900},
        {"paper 〒左 vertical", true, 2, 0, 0, 0, {120, -216}, 1800},
        {"paper 〒右 180 degrees horizontal", true, 1, 0, 1, 1, {368, -724}, 900},
        {"paper 〒右 180 degrees vertical", true, 1, 0, 1, 0, {352, -740}, 1800},
        {"paper 〒左 180 degrees horizontal", true, 2, 0, 1, 1, {336, -724}, -900},
        {"paper 〒左 180 degrees vertical", true, 2, 0, 1, 0, {352, -708}, 0},
        {"paper 〒右 preview turned: the same", true, 1, 1, 0, 1, {104, -200}, -900},
        {"screen 〒右 vertical", false, 1, 0, 0, 0, {60, 92}, 0},
        {"screen 〒右 horizontal", false, 1, 0, 0, 1, {52, 100}, 900},
        {"screen 〒左 vertical", false, 2, 0, 0, 0, {60, 108}, -1800},
        {"screen 〒左 horizontal", false, 2, 0, 0, 1, {68, 100}, -900},
        {"screen turned 〒右 vertical", false, 1, 1, 0, 0, {462 - 100 + 8, kBand + 60}, -900},
        {"screen turned 〒右 horizontal", false, 1, 1, 0, 1, {462 - 100, kBand + 60 - 8}, 0},
        {"screen turned 〒左 vertical", false, 2, 1, 0, 0, {100 + 8, 236 - 60 + kBand}, -900},
        {"screen turned 〒左 horizontal", false, 2, 1, 0, 1, {100, 236 - 60 - 8 + kBand}, 0},
    };
    for (const NoteRow& r : rows) {
        SCOPED_TRACE(r.what);
        SideNoteInput note;
        note.print = 1;
        note.text = QString::fromUtf8("親展");
        note.size = 32;
        note.face = mincho();
        note.muki = r.muki;
        note.waku = 1;
        note.centre = QPoint(60, 100);
        note.textHeight = r.printer ? 32 : 16;
        note.box = {10, 20, 30, 40};
        const LayoutTarget target = r.printer ? printerTarget(r.upsideDown) : screenTarget();
        const DrawItems items = layoutLandscapeSideNote(note, target, r.orientation, r.turned != 0,
                                                        kPageWidthPixels, kPageLengthPixels, kBand);
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items[0].kind, DrawItem::Kind::Frame);
        EXPECT_EQ(items[0].rect, (platform::Rect{6, 16, 34, 44}));
        EXPECT_EQ(items[1].at, r.at);
        EXPECT_EQ(items[1].font.escapement, r.escapement);
        EXPECT_EQ(items[1].font.faceName, r.muki == 0 ? u'@' + mincho() : mincho());
        EXPECT_EQ(items[1].font.height, r.printer ? 32 : 16);
        EXPECT_EQ(items[1].align, platform::TA_CENTER);
    }
}

} // namespace
