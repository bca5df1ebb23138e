// The transfer form's entries: fit rules, digit cells, split postcode and
// telephone, and where every entry stands on screen and on paper.

#include "platform/gdi/GdiTypes.h"
#include "transfer/TransferFormState.h"
#include "transfer/TransferLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace morvik {
namespace {

using platform::TA_BOTTOM;
using platform::TA_CENTER;
using platform::TA_LEFT;
using platform::TA_RIGHT;
using platform::TA_TOP;

const QString CRLF = QStringLiteral("\r\n");

// A face whose every character is as wide as the font is high.
int squareWidth(const QString& text, int heightPx)
{
    return static_cast<int>(text.size()) * heightPx;
}

QString lines(int count, const QString& line = QStringLiteral("あ"))
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << line;
    return out.join(CRLF);
}

// At base scale 1 a pixel is a hundredth of an inch.
struct Page {
    TransferPreviewCopies copies;
    Polygon a = Polygon::fromEdges(100, 100, 400, 200);
    Polygon s = Polygon::fromEdges(60, 240, 300, 330);
    double scale = 1.0;

    TransferDerivedValues derive(const TransferTextWidth& width = squareWidth)
    {
        return deriveTransferValues(copies, a, s, scale, width);
    }
};

std::vector<TransferTextRun> runsWithText(const std::vector<TransferTextRun>& runs, const QString& text)
{
    std::vector<TransferTextRun> out;
    for (const TransferTextRun& r : runs) {
        if (r.text == text)
            out.push_back(r);
    }
    return out;
}

TEST(TransferFit, MessageColumnTakesTheSmallestOfLineRoomWidthAndEighteen)
{
    struct Case {
        const char* what;
        int frameWidth, frameHeight;
        QString message;
        int height;
    } cases[] = {
        // L = (100 + 2 − 16) ÷ 8 = 10.
        {"8 lines in 100 px", 300, 100, lines(8), 10},
        // One short line: L = (100 + 2 − 2) = 100, R = 18 wins.
        {"one short line", 300, 100, QStringLiteral("あいう"), 18},
        // 20 characters at 18 px are 360 px: F = 300 × 18 ÷ 360 = 15.
        {"a wide line", 300, 100, QString(20, QChar(u'あ')), 15},
        // Ten lines are cut to eight before the room is shared.
        {"ten lines count as eight", 300, 100, lines(10), 10},
        // Nothing to measure: F is 0.
        {"empty", 300, 100, QString(), 0},
    };
    for (const Case& c : cases) {
        Page p;
        p.a = Polygon::fromEdges(50, 50, 50 + c.frameWidth, 50 + c.frameHeight);
        p.copies.m_strYfTsushinran = c.message;
        EXPECT_EQ(p.derive().m_nYfTsushinHeight, c.height) << c.what;
    }
}

TEST(TransferFit, SubscriberNameShrinksToItsWidthLimitOnBothParts)
{
    struct Case {
        QString line1, line2;
        double scale;
        int payment, receipt;
    } cases[] = {
        // Narrow: p(20) one line, p(16) two lines; the receipt's p(14).
        {QStringLiteral("株式会社"), QString(), 1.0, 20, 14},
        {QStringLiteral("株式会社"), QStringLiteral("営業部"), 1.0, 16, 14},
        // 12 characters: 240 px at 20 > 226, h = 20 × 226 ÷ 240 + 0.7 = 19;
        // at 14: 168 > 128, h = 14 × 128 ÷ 168 + 0.7 = 11.
        {QString(12, QChar(u'あ')), QString(), 1.0, 19, 11},
        // The wider of two lines decides: 15 × 16 = 240, 16 × 226 ÷ 240 + 0.7 = 15.
        {QStringLiteral("あ"), QString(15, QChar(u'あ')), 1.0, 15, 9},
        // At scale 2 the limits double with the heights: p(20) = 40, p(226) = 452;
        // 12 × 40 = 480, h = 2 × 20 × 2 × 226 ÷ 480 + 0.7 = 38.
        {QString(12, QChar(u'あ')), QString(), 2.0, 38, 22},
    };
    for (const Case& c : cases) {
        Page p;
        p.scale = c.scale;
        p.copies.m_strYfKanyushamei = {c.line1, c.line2};
        const TransferDerivedValues d = p.derive();
        EXPECT_EQ(d.m_nYfKanyushaHeight, c.payment) << c.line1.size() << "/" << c.line2.size() << " at " << c.scale;
        EXPECT_EQ(d.m_nYfKanyushaReceiptHeight, c.receipt) << c.line1.size() << "/" << c.line2.size();
    }
}

TEST(TransferFit, RequesterBlockFitsTheSFrame)
{
    struct Case {
        const char* what;
        QString address, name;
        int frameHeight;
        int height;
    } cases[] = {
        // 2 address lines + 1 name line in 90 px: L = (90 − 6) ÷ 3 = 28, R = 18.
        {"roomy", QStringLiteral("東京都"), QStringLiteral("山田"), 90, 18},
        // 4 + 4 lines in 90 px: L = (90 − 16) ÷ 8 = 9.
        {"eight lines", lines(4), lines(4), 90, 9},
        // Empty name lines after the first are dropped on screen: 2 + 1 lines.
        {"empty name lines dropped", QStringLiteral("東京都"), QStringLiteral("山田") + CRLF + CRLF + CRLF, 60, 18},
        // 20 characters at 18 are 360 px in a 240 px frame: F = 240 × 18 ÷ 360 = 12.
        {"wide address", QString(20, QChar(u'あ')), QStringLiteral("山田"), 90, 12},
    };
    for (const Case& c : cases) {
        Page p;
        p.s = Polygon::fromEdges(60, 240, 300, 240 + c.frameHeight);
        p.copies.m_strYfHaraikominin = c.address;
        p.copies.m_strYfHaraikominin2 = c.name;
        EXPECT_EQ(p.derive().m_nYfRequesterHeight, c.height) << c.what;
    }
}

TEST(TransferFit, ReceiptBlockMeasuresOnlyTheLinesItShows)
{
    // The address is very wide, the name short. Without the address on the
    // receipt only the name lines are measured: the wide address must not
    // shrink them.
    Page p;
    p.copies.m_strYfHaraikominin = QString(40, QChar(u'あ'));
    p.copies.m_strYfHaraikominin2 = QStringLiteral("山田太郎");
    p.copies.m_bYfPrintJusho = 0;
    // Name lines 1 (fewer than 3): V = 72 − 18 = 54, L = (54 − 1 + 1) ÷ 1 = 54;
    // W = 4 × 18 = 72, F = 2520 ÷ 72 + 0.7 = 35; last line G = 2160 ÷ 72 + 0.7 = 30;
    // R = 18.
    EXPECT_EQ(p.derive().m_nYfReceiptHeight, 18);
    // With the address: 3 lines, n ≤ 6: V = 72 − 2 − 4 = 66, L = (66 − 3 + 1) ÷ 3 = 21;
    // W = 40 × 18 = 720: F = 2520 ÷ 720 + 0.7 = 4.
    p.copies.m_bYfPrintJusho = 1;
    EXPECT_EQ(p.derive().m_nYfReceiptHeight, 4);

    // A long last line alone: G = 2160 ÷ (10 × 18) + 0.7 = 12, while the
    // widest line gives F = 2520 ÷ 180 + 0.7 = 14.
    p.copies.m_bYfPrintJusho = 0;
    p.copies.m_strYfHaraikominin = QStringLiteral("東京都");
    p.copies.m_strYfHaraikominin2 = QString(10, QChar(u'あ'));
    EXPECT_EQ(p.derive().m_nYfReceiptHeight, 12);

    // An empty name with the address on the receipt: the address lines are
    // still fitted by their widths (10 × 18 = 180: F = 14), and the empty
    // last line sets no limit of its own.
    p.copies.m_bYfPrintJusho = 1;
    p.copies.m_strYfHaraikominin = QString(10, QChar(u'あ'));
    p.copies.m_strYfHaraikominin2.clear();
    EXPECT_EQ(p.derive().m_nYfReceiptHeight, 14);
}

TEST(TransferFit, ReceiptRoomAndPrintedBaselineFollowTheLineCounts)
{
    struct Case {
        bool jusho;
        int nameLines, allLines;
        int printed;             // hundredths of an inch
        int screenHeight, screenBaseline;  // pixels at scale 1
    } cases[] = {
        {false, 1, 3, 285, 54, 285},
        {false, 2, 4, 285, 54, 285},
        {false, 3, 5, 297, 66, 297},
        {false, 4, 8, 297, 66, 297},
        {true, 4, 8, 303, 72, 303},
        {true, 3, 7, 301, 70, 301},
        {true, 4, 6, 297, 66, 297},
        {true, 1, 3, 297, 66, 297},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(printedReceiptBaseline(c.jusho, c.nameLines, c.allLines), c.printed)
            << c.jusho << " " << c.nameLines << "/" << c.allLines;
        const ReceiptRoom room = screenReceiptRoom(1.0, c.jusho, c.nameLines, c.allLines);
        EXPECT_EQ(room.height, c.screenHeight) << c.jusho << " " << c.nameLines << "/" << c.allLines;
        EXPECT_EQ(room.baseline, c.screenBaseline) << c.jusho << " " << c.nameLines << "/" << c.allLines;
    }
    // On screen each term is rounded by itself: at 1.5, p(303) − p(18) = 455 − 27.
    EXPECT_EQ(screenReceiptRoom(1.5, false, 2, 4).baseline, 428);
}

TEST(TransferFit, DerivedCellsPartsAndMarkComeFromTheCopies)
{
    Page p;
    p.copies.m_strYfKouzabangou = QStringLiteral("12345678901234");
    p.copies.m_strYfKingaku = QStringLiteral("1500");
    p.copies.m_bYfYenmark = 1;
    p.copies.m_strYfYubinbango = QStringLiteral("〒１２３－４５６７");
    p.copies.m_strYfDenwabango = QStringLiteral("（０３）１２３４－５６７８");
    const TransferDerivedValues d = p.derive();
    // The copy keeps the cut account and the folded postcode.
    EXPECT_EQ(p.copies.m_strYfKouzabangou, QStringLiteral("1234567890123"));
    EXPECT_EQ(p.copies.m_strYfYubinbango, QStringLiteral("1234567"));
    EXPECT_EQ(d.m_strYfKouzaCell[12], QStringLiteral("3"));
    EXPECT_EQ(d.m_strYfKingakuCell[3], QStringLiteral("￥"));
    EXPECT_EQ(d.m_strYfKingakuCell[4], QStringLiteral("1"));
    EXPECT_EQ(d.m_strYfMark, QStringLiteral("0"));
    EXPECT_EQ(d.m_strYfYubinPart, (std::array<QString, 2>{QStringLiteral("123"), QStringLiteral("4567")}));
    EXPECT_EQ(d.m_strYfDenwaPart,
              (std::array<QString, 3>{QStringLiteral("03"), QStringLiteral("1234"), QStringLiteral("5678")}));
}

// ---- positions -------------------------------------------------------------

struct Entries {
    TransferPreviewCopies copies;
    TransferFormState form;
    TransferDerivedValues derived;
    Polygon a = Polygon::fromEdges(100, 100, 400, 200);
    Polygon s = Polygon::fromEdges(60, 240, 300, 330);

    Entries()
    {
        copies.m_strYfKouzabangou = form.kouzabangouDigits = QStringLiteral("12345678901");
        copies.m_strYfKingaku = form.kingaku = QStringLiteral("1500");
        copies.m_bYfYenmark = 1;
        form.yenmark = true;
        copies.m_strYfYubinbango = form.yubinbango = QStringLiteral("〒１２３－４５６７");
        copies.m_strYfDenwabango = form.denwabango = QStringLiteral("03-1234-5678");
    }
    std::vector<TransferTextRun> screen(double scale = 1.0)
    {
        derived = deriveTransferValues(copies, a, s, scale, squareWidth);
        return transferScreenEntries(copies, derived, a, s, scale);
    }
    std::vector<TransferTextRun> print(double scale = 1.0)
    {
        screen(scale);
        return transferPrintEntries(form, derived, form.tsushinran, a, s, scale);
    }
};

TEST(TransferEntries, CellsStandWhereEachTargetPutsThem)
{
    // 11 digits: cells 1–6 and 9–13; 1500 with ￥ in cell 4.
    struct Cell {
        QString text;
        int x;
        int printY, screenY;
    } cells[] = {
        {QStringLiteral("1"), 31, 65, 66},    {QStringLiteral("1"), 551, 65, 66},
        {QStringLiteral("6"), 141, 65, 66},   {QStringLiteral("6"), 661, 65, 66},
        {QStringLiteral("7"), 211, 65, 66},   {QStringLiteral("7"), 611, 103, 105},
        {QStringLiteral("￥"), 391, 65, 66},  {QStringLiteral("￥"), 611, 191, 191},
    };
    Entries e;
    const std::vector<TransferTextRun> printed = e.print();
    const std::vector<TransferTextRun> shown = e.screen();
    for (const Cell& c : cells) {
        auto find = [&](const std::vector<TransferTextRun>& runs, int y) {
            for (const TransferTextRun& r : runsWithText(runs, c.text)) {
                if (r.x == c.x && r.y == y)
                    return r;
            }
            return TransferTextRun{};
        };
        const TransferTextRun p = find(printed, c.printY);
        EXPECT_EQ(p.text, c.text) << "printed at " << c.x << ", " << c.printY;
        EXPECT_EQ(p.height, 18);
        EXPECT_EQ(p.align, TA_CENTER | TA_TOP);
        EXPECT_EQ(find(shown, c.screenY).text, c.text) << "shown at " << c.x << ", " << c.screenY;
    }
    // Cells 7 and 8 stay empty: no "8" follows the "7" at 171 or 191.
    for (const TransferTextRun& r : printed)
        EXPECT_FALSE(r.y == 65 && (r.x == 171 || r.x == 191)) << r.text.toStdString();
    // The mark, 3 units high, centre-top at (10, 340) on both.
    const TransferTextRun mark = runsWithText(printed, QStringLiteral("0")).front();
    EXPECT_TRUE(mark.mark);
    EXPECT_EQ(mark.x, 10);
    EXPECT_EQ(mark.y, 340);
    EXPECT_EQ(mark.height, 3);
}

TEST(TransferEntries, PostcodeAndTelephoneParts)
{
    Entries e;
    for (const auto& runs : {e.print(), e.screen()}) {
        const TransferTextRun first = runsWithText(runs, QStringLiteral("123")).front();
        EXPECT_EQ(first.x, 90);
        EXPECT_EQ(first.y, 232);
        EXPECT_EQ(first.align, TA_RIGHT | TA_TOP);
        EXPECT_EQ(first.height, 14);
        const TransferTextRun second = runsWithText(runs, QStringLiteral("4567")).front();
        EXPECT_EQ(second.x, 107);
        EXPECT_EQ(second.align, TA_LEFT | TA_TOP);
        const int xs[] = {144, 184, 224};
        const QString parts[] = {QStringLiteral("03"), QStringLiteral("1234"), QStringLiteral("5678")};
        for (int i = 0; i < 3; ++i) {
            const std::vector<TransferTextRun> found = runsWithText(runs, parts[i]);
            ASSERT_EQ(found.size(), 1u) << parts[i].toStdString();
            EXPECT_EQ(found.front().x, xs[i]);
            EXPECT_EQ(found.front().y, 338);
            EXPECT_EQ(found.front().height, 11);
        }
    }
    // Ten digits without a separator: the whole number in the middle box.
    e.copies.m_strYfDenwabango = QStringLiteral("0312345678");
    const std::vector<TransferTextRun> runs = e.screen();
    ASSERT_EQ(runsWithText(runs, QStringLiteral("0312345678")).size(), 1u);
    EXPECT_EQ(runsWithText(runs, QStringLiteral("0312345678")).front().x, 184);
}

TEST(TransferEntries, SubscriberNameCentresOneLineAndStacksTwo)
{
    Entries e;
    // Screen heights at scale 1: 20 one line, 16 two lines; receipt 14.
    struct Case {
        QString line2;
        int paymentY1, paymentY2, receiptY1, receiptY2;
    } cases[] = {
        // One line: centred on 112 and 154: 112 − 20 ÷ 2, 154 − 14 ÷ 2.
        {QString(), 102, -1, 147, -1},
        // Two lines: the second from 113 and 155, the first right above it.
        {QStringLiteral("営業部"), 111 - 16, 113, 153 - 14, 155},
    };
    for (const Case& c : cases) {
        e.copies.m_strYfKanyushamei = {QStringLiteral("会社"), c.line2};
        e.form.kanyushameiLine = {QStringLiteral("会社"), c.line2};
        for (const auto& runs : {e.print(), e.screen()}) {
            const std::vector<TransferTextRun> first = runsWithText(runs, QStringLiteral("会社"));
            ASSERT_EQ(first.size(), 2u);
            EXPECT_EQ(first[0].x, 48);
            EXPECT_EQ(first[0].y, c.paymentY1);
            EXPECT_EQ(first[1].x, 546);
            EXPECT_EQ(first[1].y, c.receiptY1);
            if (!c.line2.isEmpty()) {
                const std::vector<TransferTextRun> second = runsWithText(runs, c.line2);
                ASSERT_EQ(second.size(), 2u);
                EXPECT_EQ(second[0].y, c.paymentY2);
                EXPECT_EQ(second[1].y, c.receiptY2);
            }
        }
    }
}

TEST(TransferEntries, MessageLinesStepFromTheAFrameInUnitsOnPaper)
{
    Entries e;
    e.copies.m_strYfTsushinran = e.form.tsushinran = lines(10, QStringLiteral("い")) + QStringLiteral("x");
    // At scale 2 the A frame (100, 100)–(400, 200) is at 50, 50 on paper and
    // the fitted height of 8 lines, L = (100 + 2 − 16) ÷ 8 = 10 px, is 5 units.
    const std::vector<TransferTextRun> printed = e.print(2.0);
    const std::vector<TransferTextRun> message = runsWithText(printed, QStringLiteral("い"));
    ASSERT_EQ(message.size(), 8u);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(message[std::size_t(k)].x, 50);
        EXPECT_EQ(message[std::size_t(k)].y, 50 + k * (5 + 2));
        EXPECT_EQ(message[std::size_t(k)].height, 5);
    }
    const std::vector<TransferTextRun> shown = runsWithText(e.screen(2.0), QStringLiteral("い"));
    ASSERT_EQ(shown.size(), 8u);
    EXPECT_EQ(shown[7].y, 100 + 7 * (10 + 2));
}

TEST(TransferEntries, RequesterAndReceiptLinesKeepEachTargetsSteps)
{
    Entries e;
    e.copies.m_strYfHaraikominin = e.form.haraikominin = QStringLiteral("東京都") + CRLF + QStringLiteral("千代田区");
    // The name's middle line is empty: dropped on screen, kept on paper.
    e.copies.m_strYfHaraikominin2 = e.form.haraikominin2 =
        QStringLiteral("山田") + CRLF + CRLF + QStringLiteral("太郎");
    e.copies.m_bYfPrintJusho = 1;
    e.form.printJusho = true;

    const std::vector<TransferTextRun> shown = e.screen();
    // Screen: 2 + 2 lines in 90 px: L = (90 − 8) ÷ 4 = 20, h = 18.
    const int h = e.derived.m_nYfRequesterHeight;
    ASSERT_EQ(h, 18);
    const std::vector<TransferTextRun> taro = runsWithText(shown, QStringLiteral("太郎"));
    const std::vector<TransferTextRun> yamada = runsWithText(shown, QStringLiteral("山田"));
    ASSERT_EQ(taro.size(), 2u);
    ASSERT_EQ(yamada.size(), 2u);
    // Name lines from the S frame's bottom up, h + 2 apart, left-bottom.
    EXPECT_EQ(taro[0].y, 330);
    EXPECT_EQ(yamada[0].y, 330 - (h + 2));
    EXPECT_EQ(taro[0].align, TA_LEFT | TA_BOTTOM);
    // Address lines from its top down.
    EXPECT_EQ(runsWithText(shown, QStringLiteral("千代田区")).front().y, 240 + h + 2);
    // Receipt: 4 lines with the address, V = 66, L = (66 − 4 + 1) ÷ 4 = 15;
    // the lines follow each other h apart above B = 297.
    const int hr = e.derived.m_nYfReceiptHeight;
    EXPECT_EQ(hr, 15);
    EXPECT_EQ(taro[1].x, 544);
    EXPECT_EQ(taro[1].y, 297);
    EXPECT_EQ(yamada[1].y, 297 - hr);
    EXPECT_EQ(runsWithText(shown, QStringLiteral("東京都")).back().y, 297 - 3 * hr);

    const std::vector<TransferTextRun> printed = e.print();
    // Paper keeps the empty line: 2 + 3 lines, baseline 297 for 5 lines, step h + 1.
    const std::vector<TransferTextRun> ptaro = runsWithText(printed, QStringLiteral("太郎"));
    const std::vector<TransferTextRun> pyamada = runsWithText(printed, QStringLiteral("山田"));
    EXPECT_EQ(ptaro[0].y, 330);
    EXPECT_EQ(pyamada[0].y, 330 - 2 * (h + 2));
    EXPECT_EQ(ptaro[1].y, 297);
    EXPECT_EQ(pyamada[1].y, 297 - 2 * (hr + 1));
    EXPECT_EQ(runsWithText(printed, QStringLiteral("東京都")).back().y, 297 - 4 * (hr + 1));
}

TEST(TransferEntries, OneLineAddressCountsAsTwoForTheReceiptBaseline)
{
    Entries e;
    e.form.haraikominin = QStringLiteral("東京都");
    e.form.haraikominin2 = QStringLiteral("山田") + CRLF + QStringLiteral("太郎");
    e.copies.m_strYfHaraikominin = e.form.haraikominin;
    e.copies.m_strYfHaraikominin2 = e.form.haraikominin2;
    // Without the address: two name lines, baseline 285.
    EXPECT_EQ(runsWithText(e.print(), QStringLiteral("太郎")).back().y, 285);
    // With it: 2 + 2 = 4 lines, 297; the address's empty second line is
    // counted but draws nothing.
    e.form.printJusho = true;
    e.copies.m_bYfPrintJusho = 1;
    const std::vector<TransferTextRun> printed = e.print();
    EXPECT_EQ(runsWithText(printed, QStringLiteral("太郎")).back().y, 297);
    const int hr = transferUnits(1.0, e.derived.m_nYfReceiptHeight);
    EXPECT_EQ(runsWithText(printed, QStringLiteral("東京都")).back().y, 297 - 3 * (hr + 1));
}

} // namespace
} // namespace morvik
