// The transfer form's preview window: its page, where it goes and what the
// form hands it.

#include "platform/registry/Registry.h"
#include "preview/CDlgPreview.h"
#include "transfer/TransferFormState.h"
#include "transfer/TransferPreviewWindow.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace morvik {
namespace {

TEST(TransferPreviewWindow, PageSizeAndPlaceBesideTheMainWindow)
{
    EXPECT_EQ(transferPreviewPage(1.0), QSize(709, 449));
    EXPECT_EQ(transferPreviewPage(1.5), QSize(1063, 673));

    // The main window at x 200..900 unless a case says otherwise; the
    // window is 709 + 8 wide.
    struct Case {
        const char* what;
        int storedLeft, storedTop, rightSide;
        QPoint at;
        int mainLeft = 200;
    } cases[] = {
        {"stored", 40, 70, 1, {40, 70}},
        {"stored at 0", 0, 0, 0, {0, 0}},
        {"stored over the main window stays", 300, 70, 0, {300, 70}},
        // Right: main right 900 + 14, but the work area ends at 1600 − 709 − 8.
        {"right of the main window", -1, -1, 1, {883, 106}},
        // Left: 200 − 709 − 8 is off the screen; the 686 pixels on the
        // right are more room than 200: it goes right.
        {"left, no room: to the right", -1, -1, 0, {883, 106}},
        // Main window at 850..1550: 836 pixels on the left, 36 on the right.
        {"right, no room: to the left", -1, -1, 1, {850 - 709 - 8, 106}, 850},
        // Main window at 500..1200: neither side holds the window, and the
        // left (500) has more room than the right (386): it stays left.
        {"left, no room, less on the right", -1, -1, 0, {0, 106}, 500},
    };
    for (const Case& c : cases) {
        TransferPreviewPlaceInput in;
        in.storedLeft = c.storedLeft;
        in.storedTop = c.storedTop;
        in.rightSide = c.rightSide;
        in.mainWindow = QRect(c.mainLeft, 100, 700, 600);
        in.workArea = QRect(0, 0, 1600, 1000);
        in.pageWidth = 709;
        in.frameBorderX = 8;
        EXPECT_EQ(transferPreviewPlace(in), c.at) << c.what;
    }
    TransferPreviewPlaceInput roomy;
    roomy.mainWindow = QRect(1000, 100, 700, 600);
    roomy.workArea = QRect(0, 0, 1920, 1000);
    roomy.pageWidth = 709;
    roomy.frameBorderX = 8;
    EXPECT_EQ(transferPreviewPlace(roomy), QPoint(1000 - 709 - 8, 106));
    roomy.rightSide = 1;
    roomy.mainWindow = QRect(100, 100, 700, 600);
    EXPECT_EQ(transferPreviewPlace(roomy), QPoint(814, 106));
}

TEST(TransferPreviewWindow, CreatedOnceThenMovedAndRefilled)
{
    platform::Registry store;
    QWidget main;
    main.setGeometry(300, 40, 200, 300);
    main.show();
    store.writeInt(QStringLiteral("YFurikae"), QStringLiteral("PreviewLeft"), 520);
    store.writeInt(QStringLiteral("YFurikae"), QStringLiteral("PreviewTop"), 60);

    TransferFormState form;
    form.kouzabangouDigits = QStringLiteral("0012345");
    form.kanyushameiLine = {QStringLiteral("株式会社"), QStringLiteral("営業部")};
    form.printJusho = true;
    std::unique_ptr<CDlgPreview> preview;
    const TransferPreviewHost host{&store, &main, 0.5, QSize(8, 30)};
    CDlgPreview* first = ShowTransferFormPreview(preview, host, form);
    ASSERT_NE(first, nullptr);
    const PreviewState& s = first->State;
    EXPECT_EQ(s.PreviewMode, int(PreviewModeKind::Transfer));
    EXPECT_EQ(s.BaseScale, 0.5);
    EXPECT_EQ(s.PageWidthPx, 355);
    EXPECT_EQ(s.PageHeightPx, 225);
    EXPECT_EQ(first->windowTitle(), QStringLiteral("プレビュー　-　郵便振替用紙"));
    EXPECT_EQ(first->pos(), QPoint(520, 60));
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(s.TransferCopies.m_strYfKouzabangou, QStringLiteral("0012345"));
    EXPECT_EQ(s.TransferCopies.m_strYfKanyushamei[1], QStringLiteral("営業部"));
    EXPECT_EQ(s.TransferCopies.m_bYfPrintJusho, 1);
    EXPECT_EQ(s.TransferCopies.m_strYfFont, QStringLiteral("ＭＳ ゴシック"));

    form.kingaku = QStringLiteral("3000");
    EXPECT_EQ(ShowTransferFormPreview(preview, host, form), first);
    EXPECT_EQ(first->State.TransferCopies.m_strYfKingaku, QStringLiteral("3000"));
    first->drawPreview();
    preview.reset();
    // Going, the window that drew stored its place and the blocks.
    EXPECT_EQ(store.readInt(QStringLiteral("YFurikae"), QStringLiteral("CYF WakuSHHaba"), -1), 17);
}

} // namespace
} // namespace morvik
