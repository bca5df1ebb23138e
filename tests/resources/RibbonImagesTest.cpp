/*
 * Checks the ribbon's image strips and string table: each index the ribbon uses must give a square
 * pixmap of its strip's size with at least one pixel not fully transparent. Indices outside a
 * strip, or an unknown strip, give a null pixmap and no count. The application icon must be drawn
 * and offer 48 × 48, and each string entry must hold one line break between description and
 * tooltip.
 */
#include "resources/RibbonImages.h"
#include "resources/StringTable.h"

#include <QImage>
#include <gtest/gtest.h>

#include <vector>

namespace {

using morvik::RibbonImages;

// Converts to ARGB32 so qAlpha reads a real alpha channel; returns at the first visible pixel, and
// false for an empty image.
bool hasInk(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

// Every image index the ribbon refers to must show something: a blank image
// would leave a button without a picture.
TEST(RibbonImages, EveryIndexInUseIsDrawn)
{
    struct Use {
        int bitmap;
        std::vector<int> indices;
        int size;
    };
    // Each row lists the indices one strip is used at and the edge length its images must have.
    const Use uses[] = {
        {RibbonImages::kMenuSmall, {0, 1, 2, 3, 5, 6, 9, 11, 12, 16, 17}, 16},
        {RibbonImages::kMenuLarge, {0, 1, 2, 3, 5, 6, 9}, 32},
        {RibbonImages::kTabSmall, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}, 16},
        {RibbonImages::kTabLarge, {0, 1, 3, 4, 5, 6}, 32},
        {RibbonImages::kPanelImages, {0, 27}, 16},
        {RibbonImages::kApplicationButton, {0}, 45},
    };
    for (const Use& use : uses) {
        EXPECT_EQ(RibbonImages::imageSize(use.bitmap), use.size) << use.bitmap;
        for (int index : use.indices) {
            const QPixmap image = RibbonImages::image(use.bitmap, index);
            // ASSERT ends the test at the first null image, since its size and ink checks would
            // mean nothing.
            ASSERT_FALSE(image.isNull()) << use.bitmap << " #" << index;
            EXPECT_EQ(image.size(), QSize(use.size, use.size));
            EXPECT_TRUE(hasInk(image)) << use.bitmap << " #" << index;
        }
    }
}

TEST(RibbonImages, OutsideTheStripIsNull)
{
    // The small tab strip is used at 0..24, so 25 and -1 lie just outside; 999 names no strip.
    EXPECT_TRUE(RibbonImages::image(RibbonImages::kTabSmall, 25).isNull());
    EXPECT_TRUE(RibbonImages::image(RibbonImages::kTabSmall, -1).isNull());
    EXPECT_TRUE(RibbonImages::image(999, 0).isNull());
    EXPECT_EQ(RibbonImages::imageCount(999), 0);
}

TEST(RibbonImages, ApplicationIconHasTheUsualSizes)
{
    const QIcon icon = RibbonImages::applicationIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_TRUE(hasInk(icon.pixmap(16, 16)));
    EXPECT_TRUE(icon.availableSizes().contains(QSize(48, 48)));
}

TEST(StringTable, EntriesAreDescriptionThenTooltip)
{
    EXPECT_EQ(morvik::StringTable::text(3262), QStringLiteral("盤面のデータ１件を新しいファイルに保存します\n新規作成"));
    EXPECT_TRUE(morvik::StringTable::text(3523).isEmpty());
    EXPECT_TRUE(morvik::StringTable::text(3521).isEmpty());
    // Every entry, not only the one checked above, must hold exactly one line break.
    for (const auto& [id, text] : morvik::StringTable::entries())
        EXPECT_EQ(text.count(QLatin1Char('\n')), 1) << id;
}

} // namespace
