/*
 * Checks the catalogue of noshi paper sizes: the twelve named sizes with their store sections and
 * millimetre defaults, free sizes listed in the order a key string gives, the register entry after
 * them, and the printer paper built from the face plus the flap and turned by the feed. It also
 * checks the clamps applied to form input and to stored numbers. Each test calls NoshiPaperSize's
 * static helpers directly, so no state passes between tests.
 */
#include "noshi/NoshiPaperSize.h"

#include <gtest/gtest.h>

using morvik::NoshiMuki;
using morvik::NoshiPaperSize;
using morvik::NoshiSizeEntry;

TEST(NoshiPaperSize, NamedSizesKeepTheirSectionsAndDefaults)
{
    struct Row {
        const char16_t* name;
        const char16_t* section;
        int width, length;
    };
    const Row rows[] = {
        {u"のし袋", u"SizeNoshi", 105, 185},
        {u"Ａ５判", u"SizeNoshi\\NoshiSizeA5", 210, 148},
        {u"Ｂ５判", u"SizeNoshi\\NoshiSizeB5", 257, 182},
        {u"Ａ４判", u"SizeNoshi\\NoshiSizeA4", 297, 210},
        {u"Ｂ４判", u"SizeNoshi\\NoshiSizeB4", 364, 257},
        {u"Ａ３判", u"SizeNoshi\\NoshiSizeA3", 420, 297},
        {u"切手判", u"SizeNoshi\\NoshiSizeKitte", 273, 195},
        {u"半紙判", u"SizeNoshi\\NoshiSizeHanshi", 317, 227},
        {u"美濃判", u"SizeNoshi\\NoshiSizeMino", 390, 273},
        {u"反物判", u"SizeNoshi\\NoshiSizeTanmono", 448, 327},
        {u"中杉判", u"SizeNoshi\\NoshiSizeChusugi", 455, 317},
        {u"大杉判", u"SizeNoshi\\NoshiSizeDaisugi", 540, 395},
    };
    // The order "!" adds no free-size caption, so the list holds the twelve named sizes and the
    // register entry: thirteen in all.
    const QString order = QStringLiteral("!");
    const QStringList captions = NoshiPaperSize::listCaptions(order, [](QChar) { return QString(); });
    ASSERT_EQ(captions.size(), 13);
    EXPECT_EQ(captions.last(), QStringLiteral("自由サイズ登録"));
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(captions[i], QString::fromUtf16(rows[i].name));
        const auto e = NoshiPaperSize::entryAt(i, order);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->kind, NoshiSizeEntry::Kind::Named);
        EXPECT_EQ(e->section, QString::fromUtf16(rows[i].section));
        // Only のし袋 at index 0 reads NoshiHaba and NoshiNagasa from the top section; every other
        // named size reads Haba and Nagasa from its own subsection.
        EXPECT_EQ(e->widthValue, i == 0 ? QStringLiteral("NoshiHaba") : QStringLiteral("Haba"));
        EXPECT_EQ(e->lengthValue, i == 0 ? QStringLiteral("NoshiNagasa") : QStringLiteral("Nagasa"));
        EXPECT_EQ(e->defaultWidthMm, rows[i].width);
        EXPECT_EQ(e->defaultLengthMm, rows[i].length);
    }
}

TEST(NoshiPaperSize, FreeSizesFollowTheOrderStringThenTheRegisterEntry)
{
    // With "!bA", b and A follow the named sizes at 12 and 13 in the string's order, and the
    // register entry moves to 14; each caption comes from the callback, here 名 plus the key.
    const QString order = QStringLiteral("!bA");
    const auto captions = NoshiPaperSize::listCaptions(order, [](QChar k) { return QStringLiteral("名") + k; });
    ASSERT_EQ(captions.size(), 15);
    EXPECT_EQ(captions[12], QStringLiteral("名b"));
    EXPECT_EQ(captions[13], QStringLiteral("名A"));
    EXPECT_EQ(captions[14], QStringLiteral("自由サイズ登録"));
    EXPECT_EQ(NoshiPaperSize::registerPosition(order), 14);

    const auto second = NoshiPaperSize::entryAt(13, order);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->kind, NoshiSizeEntry::Kind::Free);
    EXPECT_EQ(second->freeKey, QChar(u'A'));
    EXPECT_EQ(second->section, QStringLiteral("SizeNoshi\\NoshiFreeSizeA"));
    EXPECT_EQ(second->widthValue, QStringLiteral("Haba"));
    // A free size starts at 40 × 70 mm, the smallest width and length that widthShowable and
    // lengthShowable accept.
    EXPECT_EQ(second->defaultWidthMm, 40);
    EXPECT_EQ(second->defaultLengthMm, 70);
    EXPECT_EQ(NoshiPaperSize::entryAt(14, order)->kind, NoshiSizeEntry::Kind::Register);
    // An index past the register entry, or below zero, yields no entry.
    EXPECT_FALSE(NoshiPaperSize::entryAt(15, order));
    EXPECT_FALSE(NoshiPaperSize::entryAt(-1, order));
    // An empty order (never stored) lists no free size.
    EXPECT_EQ(NoshiPaperSize::registerPosition(QString()), 12);
}

TEST(NoshiPaperSize, PrinterPaperIsFacePlusFlapTurnedByTheFeed)
{
    struct Case {
        NoshiMuki muki;
        int width, length;
    };
    // Tenths of a millimetre: 105 across and 185 + 20 flap = 205 along give 1050 × 2050; the Right
    // and Left feeds swap the two.
    const Case cases[] = {
        {NoshiMuki::Tate, 1050, 2050},
        {NoshiMuki::Turned180, 1050, 2050},
        {NoshiMuki::Right, 2050, 1050},
        {NoshiMuki::Left, 2050, 1050},
    };
    for (const Case& c : cases) {
        const auto p = NoshiPaperSize::printerPaper(105, 185, 20, c.muki);
        EXPECT_EQ(p.widthTenths, c.width) << NoshiPaperSize::mukiCaption(c.muki).toStdString();
        EXPECT_EQ(p.lengthTenths, c.length);
    }
    // The largest sizes the form allows still fit the printer's 16-bit fields.
    const auto big = NoshiPaperSize::printerPaper(999, 999, 300, NoshiMuki::Right);
    // 999 + 300 flap = 1299 mm, 12990 tenths across once the Right feed turns it.
    EXPECT_EQ(big.widthTenths, 12990);
    EXPECT_LE(big.widthTenths, 32767);
}

TEST(NoshiPaperSize, BoundsAndStoredValues)
{
    // Shown widths run from 40 to 999 inclusive; shown lengths start at 70.
    EXPECT_FALSE(NoshiPaperSize::widthShowable(39));
    EXPECT_TRUE(NoshiPaperSize::widthShowable(40));
    EXPECT_TRUE(NoshiPaperSize::widthShowable(999));
    EXPECT_FALSE(NoshiPaperSize::widthShowable(1000));
    EXPECT_FALSE(NoshiPaperSize::lengthShowable(69));
    EXPECT_TRUE(NoshiPaperSize::lengthShowable(70));
    // The flap is held between 0 and 300.
    EXPECT_EQ(NoshiPaperSize::clampedFuta(350), 300);
    EXPECT_EQ(NoshiPaperSize::clampedFuta(-1), 0);
    EXPECT_EQ(NoshiPaperSize::clampedFuta(20), 20);

    // A negative stored size number reads as 0, and a stored muki outside 0 to 3 reads as Tate.
    EXPECT_EQ(NoshiPaperSize::storedSizeNumber(-3), 0);
    EXPECT_EQ(NoshiPaperSize::storedSizeNumber(40), 40);
    EXPECT_EQ(NoshiPaperSize::storedMuki(4), NoshiMuki::Tate);
    EXPECT_EQ(NoshiPaperSize::storedMuki(-1), NoshiMuki::Tate);
    EXPECT_EQ(NoshiPaperSize::storedMuki(3), NoshiMuki::Left);
    // −1 and 1000 fall back to the given default, while 999 and 0 are kept, so 0 passes here even
    // though widthShowable rejects it.
    EXPECT_EQ(NoshiPaperSize::storedSizeMm(-1, 105), 105);
    EXPECT_EQ(NoshiPaperSize::storedSizeMm(1000, 185), 185);
    EXPECT_EQ(NoshiPaperSize::storedSizeMm(999, 185), 999);
    EXPECT_EQ(NoshiPaperSize::storedSizeMm(0, 185), 0);
}
