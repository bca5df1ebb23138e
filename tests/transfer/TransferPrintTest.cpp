// The transfer form on paper, drawn on a recording Dc: the page as fed and
// turned, start margins and offsets, and the preview it needs.

#include "platform/gdi/RecordingDc.h"
#include "platform/print/DeviceMode.h"
#include "platform/print/PrintInfo.h"
#include "platform/registry/Registry.h"
#include "preview/PreviewState.h"
#include "transfer/TransferFormState.h"
#include "transfer/TransferPrint.h"
#include "transfer/TransferPreviewWindow.h"

#include <gtest/gtest.h>

namespace morvik {
namespace {

// A 600 dpi printer page whose printable area starts 3 mm and 5 mm in
// (71 and 118 pixels: whole millimetres 3 and 5).
platform::DeviceCaps printerCaps()
{
    // 4252 × 2717 pixels at 600 dpi is 180 × 115 mm, the paper as fed; 71 and 118 pixels are 3.0
    // and 4.99 mm.
    return platform::DeviceCaps::forPage(600, 600, QSize(4252, 2717), QRect(71, 118, 4000, 2500));
}

struct PrintedPage : ::testing::Test {
    TransferFormState form;
    PreviewState preview;

    PrintedPage()
    {
        preview.PreviewMode = int(PreviewModeKind::Transfer);
        preview.BaseScale = 1.0;
        // 709 × 449 pixels at scale 1 stand for 7.09 × 4.49 inches, so one pixel is one logical
        // unit of the print: the A frame's corner (100, 100) prints at (100, −100).
        preview.PageWidthPx = 709;
        preview.PageHeightPx = 449;
        preview.AddressPolygon = Polygon::fromEdges(100, 100, 400, 200);
        preview.SenderPolygon = Polygon::fromEdges(60, 240, 300, 330);
        form.kouzabangouDigits = QStringLiteral("12345678901");
        form.kingaku = QStringLiteral("1500");
        form.yenmark = true;
        form.tsushinran = QStringLiteral("ご注文ありがとうございます");
        // The feed, margins and offsets are read from the form at print time, since the cases
        // below change them without copying again. Fields that go into the preview's copies need
        // this call after each change.
        copyIntoPreview();
    }

    void copyIntoPreview() { copyTransferFormIntoPreview(form, preview); }

    // Only the text runs are returned; shapes and other calls stay in the Dc.
    std::vector<platform::TextRun> print(platform::RecordingDc& dc)
    {
        PrintTransferPage(dc, form, &preview);
        return dc.texts();
    }

    // Returns the first run with exactly this text, or nullptr if there is none.
    static const platform::TextRun* find(const std::vector<platform::TextRun>& runs, const QString& text)
    {
        for (const platform::TextRun& r : runs) {
            if (r.text == text)
                return &r;
        }
        return nullptr;
    }
};

TEST_F(PrintedPage, FirstAccountCellAndMarkAsFedAndTurnedWithMarginsAndOffsets)
{
    struct Case {
        int yoshimuki;
        int marginLeft, marginTop, adjustYoko, adjustTate;
        QPoint cell, mark;     // logical, y up
        // Escapement is in tenths of a degree: 900 turns the cell 90°, and 0 leaves it upright.
        int cellEscapement;
    } cases[] = {
        {0, 0, 0, 0, 0, {31, -65}, {10, -340}, 0},
        // 3 mm and 5 mm start margins: 31 − 12 = 19 across, 65 − 20 = 45 down.
        {0, 3, 5, 0, 0, {19, -45}, {-2, -320}, 0},
        // Offsets of 8 and −4 quarter millimetres move everything by that many units.
        {0, 0, 0, 8, -4, {39, -61}, {18, -336}, 0},
        // Turned: (449 − 65, 31) = (384, 31); the mark at (100, 10) upright.
        {1, 0, 0, 0, 0, {384, -31}, {100, -10}, 900},
        {1, 3, 5, 8, -4, {384 - 12 + 8, -(31 - 20 - 4)}, {100 - 12 + 8, -(10 - 20 - 4)}, 900},
    };
    // Margins become hundredths of an inch: 3 mm is 11.8, so 12, and 5 mm is 19.7, so 20. As fed,
    // the mark (10, 340) becomes (−2, −320).
    for (const Case& c : cases) {
        // In the last case the turned cell lands at 384 − 12 + 8 = 380 across and 31 − 20 − 4 = 7
        // down, so at (380, −7): the left margin and the across offset still move x, and the top
        // ones move y.
        form.yoshimuki = c.yoshimuki;
        form.printerMarginLeft = c.marginLeft;
        form.printerMarginTop = c.marginTop;
        form.positionAdjustYoko = c.adjustYoko;
        form.positionAdjustTate = c.adjustTate;
        // Each case gets a fresh Dc, so no map mode or runs carry over from the previous case.
        platform::RecordingDc dc(printerCaps());
        const std::vector<platform::TextRun> runs = print(dc);
        // MM_LOENGLISH uses hundredths of an inch with y growing upward, hence the negative y of
        // every position down the page.
        EXPECT_EQ(dc.getMapMode(), platform::MM_LOENGLISH);
        ASSERT_FALSE(runs.empty());
        // The mark comes first, then account cell 1 of the payment part.
        const platform::TextRun& mark = runs[0];
        const platform::TextRun& cell = runs[1];
        EXPECT_EQ(mark.text, QStringLiteral("0"));
        EXPECT_EQ(mark.reference.toPoint(), c.mark) << c.yoshimuki << " " << c.marginLeft;
        EXPECT_EQ(mark.font.height, 3);
        EXPECT_EQ(mark.font.escapement, 0);
        EXPECT_EQ(cell.text, QStringLiteral("1"));
        EXPECT_EQ(cell.reference.toPoint(), c.cell) << c.yoshimuki << " " << c.marginLeft;
        EXPECT_EQ(cell.font.height, 18);
        EXPECT_EQ(cell.font.escapement, c.cellEscapement);
        // Every cell, turned or not, uses CLIP_LH_ANGLES with the form's face and character set,
        // in black on a transparent background.
        EXPECT_EQ(cell.font.clipPrecision, platform::CLIP_LH_ANGLES);
        EXPECT_EQ(cell.font.faceName, form.font);
        EXPECT_EQ(cell.font.charSet, int(form.charSet));
        EXPECT_EQ(cell.color, platform::rgb(0, 0, 0));
        EXPECT_EQ(cell.bkMode, platform::TRANSPARENT);
    }
}

TEST_F(PrintedPage, YenMarkAndDigitsLandInTheirCells)
{
    platform::RecordingDc dc(printerCaps());
    const std::vector<platform::TextRun> runs = print(dc);
    // Amount 1500 with ￥ in cell 4: x 391 on the payment part, 611 on the receipt.
    std::vector<QPoint> yen;
    for (const platform::TextRun& r : runs) {
        if (r.text == QStringLiteral("￥"))
            yen.push_back(r.reference.toPoint());
    }
    // The payment part's yen mark is drawn before the receipt's, 65 down against 191 down.
    EXPECT_EQ(yen, (std::vector<QPoint>{{391, -65}, {611, -191}}));
    // The message prints in the A frame, from its top-left corner.
    const platform::TextRun* message = find(runs, form.tsushinran);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->reference.toPoint(), QPoint(100, -100));
}

TEST_F(PrintedPage, RequesterFieldsChangedSinceTheLastRedrawPrintTheirOwnValues)
{
    // A redraw computed the cells of one requester; the next requester's
    // values went into the copies without a redraw yet.
    preview.TransferDerived.m_strYfYubinPart = {QStringLiteral("999"), QStringLiteral("9999")};
    form.yubinbango = QStringLiteral("123-4567");
    copyIntoPreview();
    platform::RecordingDc dc(printerCaps());
    const std::vector<platform::TextRun> runs = print(dc);
    // Printing splits the current postal code itself: the stale "999" never appears, and "123"
    // sits where the preview draws it, (90, 232), with y made negative.
    EXPECT_EQ(find(runs, QStringLiteral("999")), nullptr);
    ASSERT_NE(find(runs, QStringLiteral("123")), nullptr);
    EXPECT_EQ(find(runs, QStringLiteral("123"))->reference.toPoint(), QPoint(90, -232));
}

TEST_F(PrintedPage, TurnedMessageStepsAlongX)
{
    form.yoshimuki = 1;
    form.tsushinran = QStringLiteral("一行目\r\n二行目");
    copyIntoPreview();
    platform::RecordingDc dc(printerCaps());
    const std::vector<platform::TextRun> runs = print(dc);
    const platform::TextRun* first = find(runs, QStringLiteral("一行目"));
    const platform::TextRun* second = find(runs, QStringLiteral("二行目"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Line k at (449 − (100 + k (h + 2)), 100).
    const int h = first->font.height;
    EXPECT_EQ(first->reference.toPoint(), QPoint(449 - 100, -100));
    EXPECT_EQ(second->reference.toPoint(), QPoint(449 - 100 - (h + 2), -100));
    EXPECT_EQ(second->font.escapement, 900);
}

TEST_F(PrintedPage, NoPreviewLeavesThePageBlank)
{
    platform::RecordingDc dc(printerCaps());
    // With no preview nothing at all is recorded, not even the map mode.
    PrintTransferPage(dc, form, nullptr);
    EXPECT_TRUE(dc.calls().empty());
}

TEST(TransferPrintJob, PaperTitleAndStartMargins)
{
    // Paper sides are in tenths of a millimetre: 180 × 115 mm as fed, with the sides swapped when
    // turned.
    EXPECT_EQ(transferPaper(0).width, 1800);
    EXPECT_EQ(transferPaper(0).length, 1150);
    EXPECT_EQ(transferPaper(1).width, 1150);
    EXPECT_EQ(transferPaper(1).length, 1800);

    // A path equal to this text counts as no file, like an empty one; otherwise the name after the
    // last slash or backslash follows "Morvik - ".
    const QString none = QStringLiteral("ファイルが選択されていません");
    EXPECT_EQ(transferJobTitle(QString(), none), QStringLiteral("Morvik"));
    EXPECT_EQ(transferJobTitle(none, none), QStringLiteral("Morvik"));
    EXPECT_EQ(transferJobTitle(QStringLiteral("/home/a/払込.yf"), none), QStringLiteral("Morvik - 払込.yf"));
    EXPECT_EQ(transferJobTitle(QStringLiteral("C:\\data\\a.yf"), none), QStringLiteral("Morvik - a.yf"));

    platform::Registry store;
    platform::RecordingDc dc(printerCaps());
    platform::PrintInfo info;
    TransferFormState form;
    // With auto-get off, the form's margin stays at 7 and nothing is written to the store.
    form.printerMarginAutoGet = 0;
    form.printerMarginLeft = 7;
    TransferBeginPrinting(dc, info, form, store);
    EXPECT_EQ(form.printerMarginLeft, 7);
    EXPECT_FALSE(store.hasValue(QStringLiteral("YFurikae"), QStringLiteral("PrinterMarginLeft")));

    form.printerMarginAutoGet = 1;
    // With auto-get on, the margins come from the Dc's printable-area offset: 71 and 118 pixels at
    // 600 dpi are 3 and 5 mm. They are also saved under YFurikae.
    TransferBeginPrinting(dc, info, form, store);
    EXPECT_EQ(form.printerMarginLeft, 3);
    EXPECT_EQ(form.printerMarginTop, 5);
    EXPECT_EQ(store.readInt(QStringLiteral("YFurikae"), QStringLiteral("PrinterMarginLeft"), -1), 3);
    EXPECT_EQ(store.readInt(QStringLiteral("YFurikae"), QStringLiteral("PrinterMarginTop"), -1), 5);
}

TEST(TransferPrintJob, PagesPaperAndTheRequestersChosen)
{
    struct Case {
        bool requesters;
        int yoshimuki;
        bool paperAuto;
        int pages;
        int width, length;   // the defaults' paper afterwards; 0: untouched
    } cases[] = {
        {false, 0, true, 1, 1800, 1150},
        {false, 1, true, 1, 1150, 1800},
        {true, 0, true, 12, 1800, 1150},
        {true, 1, false, 12, 0, 0},
    };
    for (const Case& c : cases) {
        TransferFormState form;
        form.sashidasFile = c.requesters;
        form.yoshimuki = c.yoshimuki;
        platform::PrintInfo info;
        platform::DeviceMode defaults;
        // Starting the orientation at 2 lets the check below see the value prepareTransferJob sets
        // for itself.
        defaults.orientation = 2;
        // The 12 becomes the page count only when sashidasFile is set; otherwise the job has one
        // page. With paperAuto, the paper takes transferPaper's sides for the feed.
        prepareTransferJob(info, defaults, form, 12, c.paperAuto);
        EXPECT_EQ(info.minPage(), 1);
        EXPECT_EQ(info.maxPage(), c.pages);
        EXPECT_EQ(defaults.orientation, platform::DeviceMode::kPortrait);
        if (c.width != 0) {
            EXPECT_EQ(defaults.paperWidth, c.width);
            EXPECT_EQ(defaults.paperLength, c.length);
        } else {
            // Without paperAuto the paper sides are not set, and the paper size stays at
            // kPaperDefault.
            EXPECT_EQ(defaults.paperSize, platform::DeviceMode::kPaperDefault);
        }
    }

    // Pages 5 to 7 chosen in the print dialog: the job is exactly those.
    platform::Registry store;
    platform::RecordingDc dc(printerCaps());
    TransferFormState form;
    form.sashidasFile = true;
    form.printerMarginAutoGet = 0;
    platform::PrintInfo info;
    info.setPageCount(12);
    info.setFromPage(5);
    info.setToPage(7);
    // TransferBeginPrinting narrows the 12-page job to the chosen pages 5 to 7.
    TransferBeginPrinting(dc, info, form, store);
    EXPECT_EQ(info.minPage(), 5);
    EXPECT_EQ(info.maxPage(), 7);
}

} // namespace
} // namespace morvik
