// The transfer form's preview page on a recording Dc: the blue pre-printed
// form, the black entries and the values each redraw leaves for printing.

#include "platform/gdi/RecordingDc.h"
#include "preview/PreviewState.h"
#include "transfer/TransferPreviewDrawing.h"

#include <gtest/gtest.h>

namespace morvik {
namespace {

// The colour of the pre-printed form; the entries are drawn in black.
constexpr platform::COLORREF kBlue = platform::rgb(0, 0, 255);

// Each test starts from a 709 × 449 transfer page at scale 1, drawn on a 96 dpi recording Dc. The
// two frames, the font, an 11-digit account number and a full-width postal code are already in the
// copies.
struct PreviewPage : ::testing::Test {
    PreviewState s;
    platform::RecordingDc dc{platform::DeviceCaps::forPage(96, 96, {}, {})};

    PreviewPage()
    {
        s.PreviewMode = int(PreviewModeKind::Transfer);
        s.BaseScale = 1.0;
        s.PageWidthPx = 709;
        s.PageHeightPx = 449;
        s.AddressPolygon = Polygon::fromEdges(100, 100, 400, 200);
        s.SenderPolygon = Polygon::fromEdges(60, 240, 300, 330);
        s.TransferCopies.m_strYfFont = QStringLiteral("ＭＳ ゴシック");
        s.TransferCopies.m_nYfCharSet = 128;
        s.TransferCopies.m_strYfKouzabangou = QStringLiteral("12345678901");
        s.TransferCopies.m_strYfYubinbango = QStringLiteral("〒１２３－４５６７");
    }

    // Returns the index among all recorded calls, not only texts, so it can be ordered against
    // shapes such as the perforation. It matches the text exactly, returns the first hit, and
    // gives −1 when the text was never drawn.
    qsizetype indexOfText(const QString& text) const
    {
        const auto& calls = dc.calls();
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (const auto* t = std::get_if<platform::TextRun>(&calls[i]); t && t->text == text)
                return qsizetype(i);
        }
        return -1;
    }
    const platform::TextRun& text(const QString& t) const
    {
        // Expects the text to have been drawn; a caller in doubt asks indexOfText first.
        return std::get<platform::TextRun>(dc.calls()[std::size_t(indexOfText(t))]);
    }
};

TEST_F(PreviewPage, DrawsTheFormInBlueAndThePerforationBetweenItsParts)
{
    DrawTransferFormPreview(s, dc);
    const std::vector<platform::ShapeCall> shapes = dc.shapes();
    ASSERT_FALSE(shapes.empty());
    // The payment part's six-cornered outline, 2 pixels wide, unfilled.
    EXPECT_EQ(shapes.front().kind, platform::ShapeCall::Polygon);
    EXPECT_EQ(shapes.front().points.size(), 6);
    EXPECT_EQ(shapes.front().pen.width, 2);
    EXPECT_EQ(shapes.front().pen.color, kBlue);
    EXPECT_EQ(shapes.front().brush.style, platform::BS_NULL);

    // The perforation: dotted at x 495 over the whole page.
    qsizetype perforation = -1;
    const auto& calls = dc.calls();
    // The loop keeps the last dotted line that runs from (495, 0) to (495, 449), the page's full
    // height.
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const auto* line = std::get_if<platform::ShapeCall>(&calls[i]);
        if (line && line->kind == platform::ShapeCall::Line && line->pen.style == platform::PS_DOT
            && line->points.front() == QPointF(495, 0) && line->points.back() == QPointF(495, 449))
            perforation = qsizetype(i);
    }
    ASSERT_GE(perforation, 0);

    // Captions in their faces, blue, centre-top; the payment part's before
    // the perforation, the receipt's after it.
    struct Caption {
        QString text, face;
        int height, weight, x, y;
        bool receipt;
    } captions[] = {
        {QStringLiteral("00"), QStringLiteral("ＭＳ ゴシック"), 16, 800, 38, 25, false},
        {QStringLiteral("払　込　取　扱　票"), QStringLiteral("ＭＳ 明朝"), 18, 400, 250, 12, false},
        {QStringLiteral("口座番号（右詰めで記入）"), QStringLiteral("ＭＳ Ｐゴシック"), 9, 400, 233, 47, false},
        {QStringLiteral("振替払込請求書兼受領証"), QStringLiteral("ＭＳ Ｐ明朝"), 13, 400, 604, 24, true},
        {QStringLiteral("日　　付　　印"), QStringLiteral("ＭＳ 明朝"), 12, 400, 638, 314, true},
    };
    // Each caption's face, size, weight, reference point, colour and centre-top alignment are
    // checked, and its call index, set against the perforation's, tells which part it was drawn
    // in.
    for (const Caption& c : captions) {
        const qsizetype at = indexOfText(c.text);
        ASSERT_GE(at, 0) << c.text.toStdString();
        const platform::TextRun& run = text(c.text);
        EXPECT_EQ(run.font.faceName, c.face) << c.text.toStdString();
        EXPECT_EQ(run.font.height, c.height) << c.text.toStdString();
        EXPECT_EQ(run.font.weight, c.weight) << c.text.toStdString();
        EXPECT_EQ(run.reference.toPoint(), QPoint(c.x, c.y)) << c.text.toStdString();
        EXPECT_EQ(run.color, kBlue);
        EXPECT_EQ(run.align, platform::TA_CENTER | platform::TA_TOP);
        // A caption drawn after the perforation was drawn as part of the receipt.
        EXPECT_EQ(at > perforation, c.receipt) << c.text.toStdString();
    }
}

TEST_F(PreviewPage, EntriesInBlackAndTheDerivedValuesLeftForPrinting)
{
    DrawTransferFormPreview(s, dc);
    // 11 digits: cell 1 at (31, 66) on screen, cell 9 at (211, 66).
    const platform::TextRun& first = text(QStringLiteral("1"));
    // Cells step by (211 − 31) ÷ 8 = 22.5 pixels from cell 1.
    EXPECT_EQ(first.reference.toPoint(), QPoint(31, 66));
    EXPECT_EQ(first.color, platform::rgb(0, 0, 0));
    EXPECT_EQ(first.font.faceName, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(first.font.height, 18);
    // The full-width postal code comes out as half-width "123" and "4567", drawn at x 90 and 107.
    EXPECT_EQ(text(QStringLiteral("123")).reference.toPoint(), QPoint(90, 232));
    EXPECT_EQ(text(QStringLiteral("4567")).reference.toPoint(), QPoint(107, 232));

    // The redraw leaves the split account number, the postal code parts, the mark and the fitted
    // heights in TransferDerived.
    EXPECT_EQ(s.TransferDerived.m_strYfKouzaCell[8], QStringLiteral("7"));
    EXPECT_EQ(s.TransferDerived.m_strYfKouzaCell[6], QString());
    EXPECT_EQ(s.TransferDerived.m_strYfYubinPart[0], QStringLiteral("123"));
    EXPECT_EQ(s.TransferDerived.m_strYfMark, QStringLiteral("0"));
    // The fitted heights of empty texts: the reference heights.
    EXPECT_EQ(s.TransferDerived.m_nYfKanyushaHeight, 20);
    EXPECT_EQ(s.TransferDerived.m_nYfRequesterHeight, 18);

    // The same values without a window.
    PreviewState fresh = s;
    fresh.TransferDerived = {};
    refreshTransferDerived(fresh);
    EXPECT_EQ(fresh.TransferDerived, s.TransferDerived);
}

TEST_F(PreviewPage, AFrameTooSmallForItsLinesDrawsThemNotAtTheDefaultSize)
{
    // 8 lines in a frame 10 pixels high: L = (10 + 2 − 16) ÷ 8 = 0.
    s.AddressPolygon = Polygon::fromEdges(100, 100, 400, 110);
    s.TransferCopies.m_strYfTsushinran = QStringLiteral("a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh");
    DrawTransferFormPreview(s, dc);
    // The fitted line height comes out no higher than 0.
    EXPECT_LE(s.TransferDerived.m_nYfTsushinHeight, 0);
    // With that height no line is drawn at all, not even "a" at a default size.
    EXPECT_LT(indexOfText(QStringLiteral("a")), 0);
}

} // namespace
} // namespace morvik
