// The noshi frames' texts on paper and on the preview: the fitting rule,
// the start points and steps of the four feed orientations, the picture's
// placement, and where the ink of each frame lands on the sheet.

#include "noshi/NoshiFormState.h"
#include "noshi/NoshiLayout.h"
#include "noshi/NoshiPrint.h"
#include "platform/gdi/Picture.h"
#include "platform/gdi/RecordingDc.h"
#include "platform/registry/Registry.h"
#include "preview/NoshiBlocks.h"
#include "preview/PreviewState.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace morvik {
namespace {

using platform::RecordingDc;
using platform::TextRun;

const QString Gothic = QStringLiteral("ＭＳ ゴシック");
const QString Mincho = QStringLiteral("ＭＳ 明朝");

// A printer of 100 dots per inch: one hundredth of an inch is one pixel,
// device y = − logical y in MM_LOENGLISH.
platform::DeviceCaps printerCaps()
{
    return platform::DeviceCaps::forPage(100, 100, QSize(3000, 3000), QRect(0, 0, 3000, 3000));
}

NoshiFrameDrawing frame(const QStringList& lines, Polygon polygon, int kotei = 0, const QString& face = Gothic,
                        int colour = 0)
{
    NoshiFrameDrawing f;
    f.face = face;
    f.charSet = 128;
    f.color = colour;
    f.kotei = kotei;
    f.lines = lines;
    f.polygon = polygon;
    return f;
}

// Only the first frame holds text; the others are empty.
NoshiFrames oneFrame(const NoshiFrameDrawing& f)
{
    NoshiFrames frames;
    frames[0] = f;
    for (int i = 1; i < 4; ++i)
        frames[size_t(i)] = frame({QString()}, Polygon::fromEdges(0, 0, 10, 10));
    return frames;
}

std::vector<TextRun> inkRuns(const RecordingDc& dc)
{
    std::vector<TextRun> out;
    for (const TextRun& run : dc.texts())
        if (!run.text.isEmpty())
            out.push_back(run);
    return out;
}

TEST(NoshiFitting, TheRuleStepByStep)
{
    const NoshiFrameBox tall{0, 150, 0, 1000};
    // A line measuring 800 in the reference font fills 1000 at width 125.
    EXPECT_EQ(noshiCharWidth(tall, 800), 125);
    EXPECT_EQ(noshiCharWidth(tall, 0), 10);   // nothing to measure: the starting width
    // Aspect 1:1: a narrow frame narrows the characters, a wide one the step.
    EXPECT_EQ(noshiKeepSquare({150, 125}), (NoshiFit{150, 75}));
    EXPECT_EQ(noshiKeepSquare({400, 125}), (NoshiFit{250, 125}));
    EXPECT_EQ(noshiKeepSquare({250, 125}), (NoshiFit{250, 125}));
    // The linked blue frame: 93 % of green, integer division.
    EXPECT_EQ(noshiLinkedBlue({250, 125}), (NoshiFit{232, 116}));
    // The step: the frame's width shared by the lines; no lines, 0 on
    // paper and 20 on the preview.
    EXPECT_EQ(noshiLineStep(tall, 2, 0), 75);
    EXPECT_EQ(noshiLineStep(tall, 0, NoshiTarget::printer(1.0, {}).emptyLineStep()), 0);
    EXPECT_EQ(noshiLineStep(tall, 0, NoshiTarget::screen().emptyLineStep()), 20);
}

TEST(NoshiFitting, ALineFillsItsFrameHeightAndAspectKeepsCharactersSquare)
{
    struct Case {
        const char* what;
        int frameWidth;
        int kotei;
        NoshiFit fit;
    };
    // One line of four full-width characters in a frame 1000 high: 800 in
    // the reference font.
    const Case cases[] = {
        {"free proportions", 150, 0, {150, 125}},
        {"1:1 in a narrow frame", 150, 1, {150, 75}},
        {"1:1 in a wide frame", 400, 1, {250, 125}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingDc dc(printerCaps());
        dc.setMapMode(platform::MM_LOENGLISH);
        const NoshiFrames frames = oneFrame(
            frame({QStringLiteral("ＡＢＣＤ")}, Polygon::fromEdges(100, 200, 100 + c.frameWidth, 1200), c.kotei));
        ASSERT_EQ(noshiLongestExtent(dc, Gothic, 128, frames[0].lines), 800);
        const NoshiTarget paper = NoshiTarget::printer(1.0, NoshiPaper{});
        EXPECT_EQ(fitNoshiFrames(dc, paper, frames, 0)[0], c.fit);

        drawNoshiFrames(dc, paper, frames, 0);
        const std::vector<TextRun> runs = inkRuns(dc);
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].font.height, c.fit.p);
        EXPECT_EQ(runs[0].font.width, c.fit.w);
        EXPECT_EQ(runs[0].font.escapement, 900);
        EXPECT_EQ(runs[0].font.faceName, QStringLiteral("@") + Gothic);
        // Four characters at 2w each along the column.
        EXPECT_NEAR(runs[0].extent, 8.0 * c.fit.w, 2.0);
    }
}

TEST(NoshiFitting, EmptyLinesKeepTheirColumnsAndEmptyFramesDrawNothing)
{
    RecordingDc dc(printerCaps());
    dc.setMapMode(platform::MM_LOENGLISH);
    NoshiFrames frames = oneFrame(frame({QStringLiteral("ＡＢ"), QString(), QStringLiteral("ＣＤ")},
                                        Polygon::fromEdges(100, 0, 400, 1000)));
    drawNoshiFrames(dc, NoshiTarget::printer(1.0, NoshiPaper{}), frames, 0);
    const std::vector<TextRun> runs = inkRuns(dc);
    ASSERT_EQ(runs.size(), 2u);
    // Three columns of 100; the third line two steps left of the first.
    EXPECT_EQ(runs[0].reference.x() - runs[1].reference.x(), 200);
    EXPECT_EQ(runs[0].font.width, 1000 * 100 / 400);
}

TEST(NoshiFitting, BlueLinkedToGreenTakesGreensLookAndWithItsAspect93Percent)
{
    const Polygon greenBox = Polygon::fromEdges(100, 0, 300, 1000);
    const Polygon blueBox = Polygon::fromEdges(500, 0, 560, 300);
    for (const int blueKotei : {0, 1}) {
        SCOPED_TRACE(blueKotei);
        RecordingDc dc(printerCaps());
        dc.setMapMode(platform::MM_LOENGLISH);
        NoshiFrames frames = oneFrame(frame({QStringLiteral("ＡＢＣＤ")}, greenBox, 1, Gothic, 0x0000FF));
        frames[2] = frame({QStringLiteral("ＡＢ")}, blueBox, blueKotei, Mincho, 0xFF0000);
        const NoshiTarget paper = NoshiTarget::printer(1.0, NoshiPaper{});
        const auto fits = fitNoshiFrames(dc, paper, frames, 1);
        drawNoshiFrames(dc, paper, frames, 1);
        const std::vector<TextRun> runs = inkRuns(dc);
        ASSERT_EQ(runs.size(), 2u);
        const TextRun& blue = runs[1];
        EXPECT_EQ(blue.font.faceName, QStringLiteral("@") + Gothic);
        EXPECT_EQ(blue.color, 0x0000FFu);
        if (blueKotei == 1) {
            EXPECT_EQ(fits[2], noshiLinkedBlue(fits[0]));
            EXPECT_EQ(blue.font.height, fits[0].p * 93 / 100);
        } else {
            // Fitted to its own frame: 60 wide, 300 high for two characters.
            EXPECT_EQ(fits[2], (NoshiFit{60, 300 * 100 / 400}));
        }
    }
}

TEST(NoshiPrintLayout, StartPointsEscapementsAndStepsOfTheFourOrientations)
{
    NoshiPaper paper;
    paper.futaMm = 20;
    paper.habaMm = 105;      // 413 hundredths
    paper.nagasaMm = 185;    // 728 hundredths
    paper.marginLeftMm = 3;
    paper.marginTopMm = 5;
    paper.adjustYoko = 2;
    paper.adjustTate = 1;
    struct Case {
        int muki;
        int escapement;
        QPoint first;
        QPoint step;
    };
    // c = 300 (right edge of the block of lines), top 200, step 50.
    const Case cases[] = {
        {0, 900, {300 - 12 + 2, 4 * (5 - 20) - 1 - 200}, {-50, 0}},
        {1, -900, {413 - 300 - 12 - 2, 20 - 728 + 1 + 200}, {50, 0}},
        {2, 1800, {728 - 20 - 1 - 200, 12 - 300 - 2}, {0, 50}},
        {3, 0, {4 * (20 - 5) + 1 + 200, 300 - 413 + 12 + 2}, {0, -50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.muki);
        paper.muki = c.muki;
        const NoshiLinePlacement at = NoshiTarget::printer(1.0, paper).placement(300, 200, 50);
        EXPECT_EQ(at.escapement, c.escapement);
        EXPECT_EQ(at.first, c.first);
        EXPECT_EQ(at.step, c.step);
    }
    // The preview: upright, one pixel in from the corner, lines leftwards.
    const NoshiLinePlacement screen = NoshiTarget::screen().placement(300, 200, 50);
    EXPECT_EQ(screen.escapement, -900);
    EXPECT_EQ(screen.first, QPoint(301, 201));
    EXPECT_EQ(screen.step, QPoint(-50, 0));
}

TEST(NoshiPrintLayout, PicturePlacementOfTheFourOrientations)
{
    NoshiPaper paper;
    paper.futaMm = 20;
    paper.marginLeftMm = 3;
    paper.marginTopMm = 5;
    paper.adjustYoko = 2;
    paper.adjustTate = 1;
    // Corner (100, 200), from the far edges (313, 528), printed 80 × 60.
    paper.muki = 0;
    NoshiPicturePlacement at = noshiPicturePlacement(paper, 100, 200, 313, 528, 80, 60);
    EXPECT_TRUE(at.drawn && !at.parallelogram);
    EXPECT_EQ(QRect(at.x, at.y, at.cx, at.cy), QRect(90, -261, 80, -60));
    paper.muki = 1;
    at = noshiPicturePlacement(paper, 100, 200, 313, 528, 80, 60);
    EXPECT_EQ(QRect(at.x, at.y, at.cx, at.cy), QRect(299, -507, -80, 60));
    paper.muki = 2;
    at = noshiPicturePlacement(paper, 100, 200, 313, 528, 80, 60);
    EXPECT_TRUE(at.parallelogram);
    EXPECT_EQ(at.corners, (std::array<QPoint, 3>{QPoint(518, -81), QPoint(518, -161), QPoint(458, -81)}));
    paper.muki = 3;
    at = noshiPicturePlacement(paper, 100, 200, 313, 528, 80, 60);
    EXPECT_EQ(at.corners, (std::array<QPoint, 3>{QPoint(270, -294), QPoint(270, -214), QPoint(330, -294)}));
    paper.muki = 4;
    EXPECT_FALSE(noshiPicturePlacement(paper, 100, 200, 313, 528, 80, 60).drawn);
}

TEST(NoshiPrintLayout, LeftFeedMarginsMoveTextsAndPictureAlongDifferentAxes)
{
    // 左向き with start margins left 3 and top 5 mm: the texts move 4·5
    // along x and 4·3 along y, the picture 4·3 along x and 4·5 along y.
    NoshiPaper none;
    none.muki = 3;
    none.habaMm = 105;
    NoshiPaper margins = none;
    margins.marginLeftMm = 3;
    margins.marginTopMm = 5;
    const QPoint textMove = NoshiTarget::printer(1.0, margins).placement(300, 200, 50).first
                            - NoshiTarget::printer(1.0, none).placement(300, 200, 50).first;
    EXPECT_EQ(textMove, QPoint(-20, 12));
    const QPoint pictureMove = noshiPicturePlacement(margins, 100, 200, 313, 528, 80, 60).corners[0]
                               - noshiPicturePlacement(none, 100, 200, 313, 528, 80, 60).corners[0];
    EXPECT_EQ(pictureMove, QPoint(-12, 20));
}

// The form and preview of a 105 × 185 mm face at preview scale 1: the page
// is 413 × 728 pixels, one per hundredth of an inch.
struct PrintedNoshi {
    NoshiFormState form;
    PreviewState preview;

    PrintedNoshi()
    {
        form.haba = 105;
        form.nagasa = 185;
        form.futa = 20;
        form.printerMarginAutoGet = 0;
        const QString texts[] = {QStringLiteral("寿\r\n御祝"), QStringLiteral("ー"), QStringLiteral("山田太郎"),
                                 QStringLiteral("内祝ー")};
        const Polygon boxes[] = {Polygon::fromEdges(150, 50, 260, 300), Polygon::fromEdges(300, 60, 340, 200),
                                 Polygon::fromEdges(170, 420, 240, 700), Polygon::fromEdges(40, 400, 100, 650)};
        for (int i = 0; i < 4; ++i) {
            form.frames[size_t(i)].text = texts[i];
            form.frames[size_t(i)].kotei = i % 2;
            preview.NoshiPolygon[size_t(i)] = boxes[i];
        }
        preview.PreviewMode = int(PreviewModeKind::Noshi);
        preview.PreviewScale = 1.0;
        preview.PageWidthPx = 413;
        preview.PageHeightPx = 728;
    }

    // A red picture of 40 × 30 pixels saved in `dir`, printed at the given
    // size; false when it cannot be saved or loaded.
    bool givePicture(const QTemporaryDir& dir, int widthMm, int heightMm)
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = dir.filePath(QStringLiteral("p.png"));
        if (!image.save(path))
            return false;
        platform::Picture::Result loaded = platform::Picture::load(path);
        if (!loaded.ok())
            return false;
        form.picture = std::make_shared<const platform::Picture>(loaded.picture);
        form.bitmapOn = 1;
        form.bitmapSizeOn = 1;
        form.bitmapWidth = widthMm;
        form.bitmapHeight = heightMm;
        return true;
    }
};

QRectF boundsOf(const std::array<QPointF, 4>& box)
{
    QRectF r;
    for (const QPointF& p : box)
        r = r.united(QRectF(p, QSizeF(0.001, 0.001)));
    return r;
}

TEST(NoshiPrintLayout, EveryFramesInkLiesInsideItsRectangleOnTheSheetInEveryOrientation)
{
    PrintedNoshi n;
    const int PW = 413, PL = 728, F = 80;
    for (int muki = 0; muki < 4; ++muki) {
        SCOPED_TRACE(muki);
        n.form.muki = muki;
        RecordingDc dc(printerCaps());
        printNoshiPage(dc, n.form, &n.preview);
        const std::vector<TextRun> runs = inkRuns(dc);
        ASSERT_EQ(runs.size(), 5u);
        // Each run belongs to the frame whose text holds it.
        for (const TextRun& run : runs) {
            int i = 0;
            while (i < 4 && !n.form.frames[size_t(i)].text.contains(run.text))
                ++i;
            ASSERT_LT(i, 4) << run.text.toStdString();
            const Polygon& q = n.preview.NoshiPolygon[size_t(i)];
            const int X0 = q.left(), X1 = q.right(), T = q.top(), B = q.bottom();
            QRect sheet;
            switch (muki) {
            case 0: sheet = QRect(QPoint(X0, T + F), QPoint(X1, B + F)); break;
            case 1: sheet = QRect(QPoint(PW - X1, PL - B), QPoint(PW - X0, PL - T)); break;
            case 2: sheet = QRect(QPoint(PL - B, X0), QPoint(PL - T, X1)); break;
            case 3: sheet = QRect(QPoint(F + T, PW - X1), QPoint(F + B, PW - X0)); break;
            }
            const QRectF ink = boundsOf(run.deviceBox);
            SCOPED_TRACE(run.text.toStdString());
            EXPECT_GE(ink.left(), sheet.left() - 2);
            EXPECT_LE(ink.right(), sheet.right() + 2);
            EXPECT_GE(ink.top(), sheet.top() - 2);
            EXPECT_LE(ink.bottom(), sheet.bottom() + 2);
        }
    }
}

TEST(NoshiPrintLayout, TheFirstLineIsTheRightmostColumnOnTheFace)
{
    PrintedNoshi n;
    RecordingDc dc(printerCaps());
    printNoshiPage(dc, n.form, &n.preview);
    const std::vector<TextRun> runs = inkRuns(dc);
    ASSERT_GE(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, QStringLiteral("寿"));
    EXPECT_EQ(runs[1].text, QStringLiteral("御祝"));
    EXPECT_GT(boundsOf(runs[0].deviceBox).left(), boundsOf(runs[1].deviceBox).left());
}

TEST(NoshiPrintLayout, NoPreviewPrintsABlankPageAndThePictureLiesUnderTheTexts)
{
    PrintedNoshi n;
    {
        RecordingDc dc(printerCaps());
        printNoshiPage(dc, n.form, nullptr);
        EXPECT_TRUE(dc.calls().empty());
    }
    QTemporaryDir dir;
    ASSERT_TRUE(n.givePicture(dir, 30, 20));
    n.preview.ImagePosition = QPoint(100, 100);
    for (int muki = 0; muki < 4; ++muki) {
        SCOPED_TRACE(muki);
        n.form.muki = muki;
        RecordingDc dc(printerCaps());
        printNoshiPage(dc, n.form, &n.preview);
        ASSERT_FALSE(dc.calls().empty());
        ASSERT_TRUE(std::holds_alternative<platform::ImageCall>(dc.calls().front()));
        ASSERT_EQ(dc.images().size(), 1u);
        // 30 × 20 mm printed: 118 × 78 hundredths, turned with the face.
        const auto d = dc.images()[0].device; // a copy: images() returns a new list
        const QPointF across = d[1] - d[0];
        const QPointF down = d[2] - d[0];
        const double width = std::hypot(across.x(), across.y());
        const double height = std::hypot(down.x(), down.y());
        EXPECT_NEAR(width, 118, 1.5);
        EXPECT_NEAR(height, 78, 1.5);
        const QPointF wantAcross[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        EXPECT_NEAR(across.x() / width, wantAcross[muki].x(), 1e-6);
        EXPECT_NEAR(across.y() / width, wantAcross[muki].y(), 1e-6);
    }
    n.form.bitmapOn = 0;
    RecordingDc dc(printerCaps());
    printNoshiPage(dc, n.form, &n.preview);
    EXPECT_TRUE(dc.images().empty());
}

TEST(NoshiPrintLayout, ATallPictureAsFarLeftAsTheStoreCanSayPrintsThere)
{
    // A picture taller than the page keeps its left edge wherever it is:
    // a store saying the least int puts it as far left as a drag can, 100
    // page widths, and printing it runs out of no int.
    PrintedNoshi n;
    QTemporaryDir dir;
    ASSERT_TRUE(n.givePicture(dir, 30, 999));
    platform::Registry store;
    store.writeInt(QStringLiteral("SizeNoshi"), QStringLiteral("BMPCenterX"), INT_MIN);
    store.writeInt(QStringLiteral("SizeNoshi"), QStringLiteral("BMPCenterY"), 40);
    LoadNoshiBlocks(n.preview, store);
    ASSERT_EQ(n.preview.ImagePosition.x(), -41300);

    RecordingDc dc(printerCaps());
    printNoshiPage(dc, n.form, &n.preview);
    ASSERT_EQ(dc.images().size(), 1u);
    // Left at −41,300 (+ 0.7, truncated), top at 3 below the 80 of the flap.
    EXPECT_EQ(dc.images()[0].device[0], QPointF(-41299, 83));
}

} // namespace
} // namespace morvik
