// The print image: what the user is told when a picture does not load, the
// printed and previewed sizes, the corner the preview keeps the picture at,
// and where the printer draws it (upright, turned 180 degrees, in a label
// cell), with or without a redraw of the preview before.

#include "print/PrintImage.h"

#include "platform/gdi/RecordingDc.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "preview/PreviewState.h"
#include "print/VerticalPrinterLayouts.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

using namespace morvik;

namespace {

const QString Stop = QStringLiteral("\n画像の表示・印刷を中止します");

QString writePicture(const QString& name, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString path = test::scratchDir() + u'/' + name;
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

QString writeBytes(const QString& name, const QByteArray& bytes)
{
    const QString path = test::scratchDir() + u'/' + name;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

platform::Picture pictureOf(QSize pixels)
{
    const platform::Picture::Result r = platform::Picture::load(
        writePicture(QStringLiteral("print_image_%1x%2.png").arg(pixels.width()).arg(pixels.height()), pixels),
        pictureScreenDpi(), pictureScreenDpi());
    EXPECT_TRUE(r.ok());
    return r.picture;
}

// A 長形3号 preview at scale 0.5: 237 × 463 pixels for 473 × 925 units.
PreviewState envelopeState()
{
    PreviewState s;
    s.PreviewScale = 0.5;
    s.PageWidthPx = 237;
    s.PageHeightPx = 463;
    s.Settings.Picture.on = 1;
    s.Settings.Picture.givenSize = 1;
    s.Settings.Picture.widthMm = 30;
    s.Settings.Picture.heightMm = 20;
    s.ImagePosition = QPoint(40, 60);
    return s;
}

PrinterPage paperOf(int upsideDown = 0)
{
    PrinterPage page;
    page.paper.paperWidth = 473;
    page.paper.paperLength = 925;
    page.paper.upsideDown = upsideDown;
    return page;
}

// The one picture drawn: where its top-left, top-right and bottom-left corners
// land in page units (the recording Dc runs at 100 dpi, y down the sheet).
std::vector<platform::ImageCall> printed(const PreviewState& s, const PrinterPage& page,
                                         const platform::Picture* picture)
{
    platform::RecordingDc dc(platform::DeviceCaps::forPage(100, 100, QSize(2000, 2000), QRect(0, 0, 2000, 2000)));
    dc.setMapMode(platform::MM_LOENGLISH);
    DrawPrintImage(s, page, picture, dc);
    return dc.images();
}

} // namespace

TEST(PrintImageLoad, EachRefusalTellsTheUserWhyOnce)
{
    const QString folder = test::scratchDir() + QStringLiteral("/a_folder.png");
    QDir().mkpath(folder);
    QFile big(test::scratchDir() + QStringLiteral("/huge.png"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(platform::Picture::maxFileBytes + 1));
    big.close();

    struct Case {
        const char* name;
        QString path;
        QString text;
        platform::MbIcon icon;
    };
    const Case cases[] = {
        {"missing file", test::scratchDir() + QStringLiteral("/no_such.png"),
         QStringLiteral("画像ファイルが見つかりません"), platform::MbIcon::Exclamation},
        {"empty path", QString(), QStringLiteral("画像ファイルが見つかりません"), platform::MbIcon::Exclamation},
        {"a folder", folder, QStringLiteral("画像ファイルが見つかりません"), platform::MbIcon::Exclamation},
        {"empty file", writeBytes(QStringLiteral("empty.png"), {}), QStringLiteral("画像ロード失敗のため") + Stop,
         platform::MbIcon::None},
        {"text file", writeBytes(QStringLiteral("text.png"), "not a picture at all"),
         QStringLiteral("画像ロード失敗のため") + Stop, platform::MbIcon::None},
        {"truncated picture", writeBytes(QStringLiteral("cut.png"), QByteArray::fromHex("89504e470d0a1a0a0000000d49484452")),
         QStringLiteral("画像ロード失敗のため") + Stop, platform::MbIcon::None},
        {"over the size cap", big.fileName(), QStringLiteral("メモリが確保できないので") + Stop, platform::MbIcon::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::MessageBoxRecorder boxes;
        EXPECT_EQ(loadPrintPicture(c.path, nullptr), nullptr);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.boxes().front().text, c.text);
        EXPECT_EQ(boxes.boxes().front().icon, c.icon);
    }

    platform::MessageBoxRecorder boxes;
    const std::shared_ptr<const platform::Picture> good
        = loadPrintPicture(writePicture(QStringLiteral("good.png"), QSize(40, 30)), nullptr);
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->image().size(), QSize(40, 30));
    EXPECT_EQ(boxes.count(), 0);
}

TEST(PrintImageLoad, MessageTableCoversEveryCause)
{
    using platform::PictureError;
    EXPECT_FALSE(printImageLoadMessage(PictureError::None));
    EXPECT_EQ(printImageLoadMessage(PictureError::NotRegular)->text, QStringLiteral("画像ファイルが見つかりません"));
    EXPECT_EQ(printImageLoadMessage(PictureError::ReadFailed)->text, QStringLiteral("読み込めないので") + Stop);
    EXPECT_EQ(printImageLoadMessage(PictureError::ReadFailed)->icon, platform::MbIcon::None);
    EXPECT_EQ(printImageLoadMessage(PictureError::Unreadable)->text, QStringLiteral("画像ロード失敗のため") + Stop);
}

TEST(PrintImageSize, GivenMillimetresAndNaturalSize)
{
    const platform::Picture picture = pictureOf(QSize(40, 30));
    const int dpi = pictureScreenDpi();
    PictureOptions given;
    given.givenSize = 1;
    given.widthMm = 30;
    given.heightMm = 20;
    // 30 × 20 mm print 118 × 78 hundredths (29.97 × 19.81 mm): truncated, no 0.7.
    EXPECT_EQ(printedImageSize(given, picture, dpi), QSize(118, 78));
    EXPECT_EQ(previewImageSize(given, picture, dpi, 1.0), QSize(118, 78));
    EXPECT_EQ(previewImageSize(given, picture, dpi, 0.5), QSize(59, 39));
    PictureOptions natural;
    // The picture's screen pixels taken as hundredths.
    EXPECT_EQ(printedImageSize(natural, picture, dpi), QSize(40, 30));
    EXPECT_EQ(previewImageSize(natural, picture, dpi, 0.5), QSize(20, 15));
    // A picture loaded at one resolution and measured at another keeps its
    // size in millimetres.
    EXPECT_EQ(printedImageSize(natural, picture, dpi * 2), QSize(80, 60));
}

TEST(PrintImageCorner, PageCorrections)
{
    struct Case {
        const char* name;
        QPoint corner;
        QSize size;
        bool doublePostcard;
        QPoint expected;
    };
    // Page 200 × 300 pixels.
    const Case cases[] = {
        {"a placed picture stays", {20, 30}, {50, 40}, false, {20, 30}},
        {"never placed: centred", {0, 0}, {50, 40}, false, {75, 130}},
        {"one axis at 0 centres both", {20, 0}, {50, 40}, false, {75, 130}},
        {"double postcard: centred in the left half", {0, 0}, {50, 40}, true, {25, 130}},
        {"as wide as the page: pinned at 3, not centred", {0, 0}, {200, 40}, false, {3, 0}},
        {"wider than the double postcard's half", {60, 50}, {100, 40}, true, {3, 50}},
        {"as high as the page", {20, 50}, {50, 300}, false, {20, 3}},
        {"left of the page with a picture that fits", {-5, 50}, {50, 40}, false, {75, 130}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(correctedPageCorner(c.corner, c.size, 200, 300, c.doublePostcard), c.expected);
    }
}

TEST(PrintImageCorner, LabelCellKeepsThePictureTwoPixelsInside)
{
    LabelCell cell;
    cell.widthPx = 100;
    cell.heightPx = 60;
    cell.left = 10;
    cell.top = 50;
    cell.right = 110;
    cell.bottom = 110;
    EXPECT_FALSE(labelCellRefuses({99, 59}, cell));
    EXPECT_TRUE(labelCellRefuses({100, 10}, cell));  // exactly as wide as the cell
    EXPECT_TRUE(labelCellRefuses({10, 60}, cell));
    EXPECT_EQ(correctedCellCorner({5, 40}, {30, 20}, cell), QPoint(12, 52));
    EXPECT_EQ(correctedCellCorner({90, 100}, {30, 20}, cell), QPoint(78, 88));
    EXPECT_EQ(correctedCellCorner({30, 70}, {30, 20}, cell), QPoint(30, 70));
}

TEST(PrintImageOnPaper, UprightAndTurnedAtTheBlock)
{
    const platform::Picture picture = pictureOf(QSize(40, 30));
    PreviewState s = envelopeState();

    // Corner (40, 60) pixels at scale 0.5: 80, 120 units; 118 × 78 downwards.
    std::vector<platform::ImageCall> up = printed(s, paperOf(0), &picture);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].device[0], QPointF(80, 120));
    EXPECT_EQ(up[0].device[1], QPointF(198, 120));
    EXPECT_EQ(up[0].device[2], QPointF(80, 198));

    // Turned: the corner mirrored through the sheet's centre, measured from
    // the far edges ((237 − 40) / 0.5 + 0.7 → 394, (463 − 60) / 0.5 + 0.7 → 806
    // from the right and bottom), the picture drawn back from there.
    std::vector<platform::ImageCall> turned = printed(s, paperOf(1), &picture);
    ASSERT_EQ(turned.size(), 1u);
    EXPECT_EQ(turned[0].device[0], QPointF(394, 806));
    EXPECT_EQ(turned[0].device[1], QPointF(276, 806));
    EXPECT_EQ(turned[0].device[2], QPointF(394, 728));

    // Offsets: the adjustment turns with the page, the flap only upright.
    PrinterPage moved = paperOf(0);
    moved.paper.adjustYoko = 5;
    moved.paper.adjustTate = 7;
    moved.paper.marginLeft = 1;
    moved.paper.futa = 2;
    EXPECT_EQ(printed(s, moved, &picture)[0].device[0], QPointF(80 + 5 - 4, 120 + 7 + 8));
    moved.paper.upsideDown = 1;
    EXPECT_EQ(printed(s, moved, &picture)[0].device[0], QPointF(394 - 5 - 4, 806 - 7));

    EXPECT_TRUE(printed(s, paperOf(0), nullptr).empty());
}

TEST(PrintImageOnPaper, PrintsWhereThePreviewWouldPutItWithoutARedraw)
{
    // A block never placed (0, 0) prints centred on the page, as the preview
    // would show it, even when the preview has not drawn it yet.
    const platform::Picture picture = pictureOf(QSize(40, 30));
    PreviewState s = envelopeState();
    s.ImagePosition = QPoint(0, 0);
    const std::vector<platform::ImageCall> up = printed(s, paperOf(0), &picture);
    ASSERT_EQ(up.size(), 1u);
    // Preview size 59 × 39: corner ((237 − 59) / 2, (463 − 39) / 2) = (89, 212).
    EXPECT_EQ(up[0].device[0], QPointF(178, 424));
}

TEST(PrintImageOnPaper, LabelCellsShareOneOffsetAndRefuseAPictureTooLarge)
{
    const platform::Picture picture = pictureOf(QSize(40, 30));
    PreviewState s = envelopeState();
    s.LabelMode = 1;
    s.PreviewScale = 1.0;
    s.PreviewLabelCell = LabelCell{0, 0, 300, 200, 20, 60, 320, 260};
    s.ImagePosition = QPoint(50, 90);   // 30, 30 inside the cell
    PrinterPage page = paperOf(1);      // the 180-degree flag plays no part on labels
    page.paper.adjustYoko = 9;          // nor the position adjustment
    page.paper.marginTop = 1;
    page.paper.futa = 1;

    // A hand-made sheet: cell (row, column) at 50 + 350 × column, 40 + 220 × row.
    auto cellOrigin = [](int row, int column) { return QPoint(50 + 350 * column, 40 + 220 * row); };
    for (const auto& [row, column] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{3, 0}}) {
        SCOPED_TRACE(row * 7 + column);
        platform::RecordingDc dc(platform::DeviceCaps::forPage(100, 100, QSize(2000, 2000), QRect(0, 0, 2000, 2000)));
        dc.setMapMode(platform::MM_LOENGLISH);
        DrawPrintImageInLabelCell(s, page, &picture, cellOrigin(row, column), dc);
        const std::vector<platform::ImageCall> images = dc.images();
        ASSERT_EQ(images.size(), 1u);
        const QPoint origin = cellOrigin(row, column);
        EXPECT_EQ(images[0].device[0], QPointF(origin.x() + 30, origin.y() + 30 + 4 - 4));
        EXPECT_EQ(images[0].device[1].x() - images[0].device[0].x(), 118.0);
        EXPECT_EQ(images[0].device[2].y() - images[0].device[0].y(), 78.0);
    }

    // As wide as the preview's cell: the preview refuses it, so does the sheet.
    s.PreviewLabelCell.widthPx = 118;
    platform::RecordingDc dc(platform::DeviceCaps::forPage(100, 100, QSize(2000, 2000), QRect(0, 0, 2000, 2000)));
    dc.setMapMode(platform::MM_LOENGLISH);
    DrawPrintImageInLabelCell(s, page, &picture, cellOrigin(0, 0), dc);
    EXPECT_TRUE(dc.images().empty());
}
