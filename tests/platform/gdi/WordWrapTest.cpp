// DrawText's word wrap on the recording Dc: Japanese line breaking (no line
// begins with a closing mark or small kana, none ends with an opening
// bracket), Latin words kept whole, over-long units broken by character, no
// character lost, every line inside the box, and DT_CALCRECT sizing the same
// lines that are drawn.

#include "platform/gdi/FaceSubstitutes.h"
#include "platform/gdi/HalfWidth.h"
#include "platform/gdi/RecordingDc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

// Lines read as text in a failure message.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

using namespace platform;

namespace {

// What a Japanese reader never sees at the start of a line, and at its end.
const QString kNoLineStart = QString::fromUtf8(
    "、。，．,.）)」』】〕〉》］｝!！?？：；・ー…‥々ゝゞヽヾ"
    "ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ");
const QString kNoLineEnd = QString::fromUtf8("（(「『【〔〈《［｛");

// Monospaced: a full-width character is 20 units, a half-width one 10.
LogFont gothic(const QString& face = QString::fromUtf8("ＭＳ ゴシック"))
{
    return createFont(20, 0, 0, 0, FW_NORMAL, false, false, false, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, 0,
                      DEFAULT_QUALITY, DEFAULT_PITCH, face);
}

bool isBreakSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == QChar(0x3000) || c == QChar(0x00A0) || c == u'\r' || c == u'\n';
}

bool isLatin(QChar c)
{
    return c.unicode() < 0x80 && c.isLetterOrNumber();
}

struct Drawn {
    QStringList lines;     // the drawn lines, top to bottom (empty lines are not drawn)
    std::vector<int> rows; // the row of each drawn line, counting empty ones
    std::vector<int> widths;
    int height = 0;
};

Drawn draw(RecordingDc& dc, const QString& text, int width, unsigned format = DT_LEFT | DT_WORDBREAK)
{
    dc.clear();
    Drawn d;
    Rect box{100, 50, 100 + width, 2000};
    d.height = dc.drawText(text, box, format);
    for (const TextRun& run : dc.texts()) {
        d.lines << run.text;
        d.rows.push_back(int(std::lround(run.reference.y() - 50)) / 20);
        d.widths.push_back(int(std::lround(run.extent)));
    }
    return d;
}

struct WrapCase {
    const char* name;
    const char* utf8;
};

void PrintTo(const WrapCase& c, std::ostream* out)
{
    *out << c.name;
}

class WordWrapTable : public ::testing::TestWithParam<WrapCase> {
protected:
    void SetUp() override { installFaceSubstitutes(); }
};

// Every width from below one character to wider than the text: nothing is
// lost or split inside a character at any width, and from five full-width
// characters on (wider than any unit of these texts but their long Latin
// words and numbers) every break the greedy fill makes keeps the rules.
TEST_P(WordWrapTable, BreaksOnlyWhereJapaneseAllowsAndLosesNothing)
{
    const QString text = QString::fromUtf8(GetParam().utf8);
    for (const QString& face : {QString::fromUtf8("ＭＳ ゴシック"), QString::fromUtf8("ＭＳ Ｐ明朝")}) {
        RecordingDc dc;
        dc.selectObject(Font(gothic(face)));
        for (int width = 5; width <= 420; width += 5) {
            SCOPED_TRACE(QStringLiteral("%1 at width %2").arg(face).arg(width).toStdString());
            const Drawn d = draw(dc, text, width);
            qsizetype at = 0;
            for (qsizetype k = 0; k < d.lines.size(); ++k) {
                const QString& line = d.lines[k];
                ASSERT_FALSE(line.isEmpty());
                // Between two lines only whitespace and line breaks are left out.
                const qsizetype before = at;
                while (at < text.size() && isBreakSpace(text.at(at)) && !text.mid(at).startsWith(line))
                    ++at;
                ASSERT_EQ(text.mid(at, line.size()), line) << "line " << k << " after " << at;
                const QStringView skipped = QStringView(text).mid(before, at - before);
                const bool wrapped = k > 0 && !skipped.contains(u'\n') && !skipped.contains(u'\r');
                at += line.size();

                EXPECT_FALSE(line.front().isLowSurrogate()) << line.toStdString();
                EXPECT_FALSE(line.back().isHighSurrogate()) << line.toStdString();
                EXPECT_NE(line.front().unicode(), 0xDB40) << "a variation selector begins " << line.toStdString();
                if (splitCharacters(line).size() > 1) {
                    EXPECT_LE(d.widths[size_t(k)], width) << line.toStdString();
                }
                // Below five full-width characters a unit of the texts may be
                // wider than the line and break anywhere.
                if (!wrapped || width < 100)
                    continue;
                const QString& previous = d.lines[k - 1];
                EXPECT_FALSE(kNoLineStart.contains(line.front()))
                    << "line " << k << " begins with " << QString(line.front()).toStdString();
                EXPECT_FALSE(kNoLineEnd.contains(previous.back()))
                    << "line " << k - 1 << " ends with " << QString(previous.back()).toStdString();
                if (skipped.isEmpty() && isLatin(previous.back()) && isLatin(line.front())) {
                    // Inside a word only when the word alone is wider than the line.
                    qsizetype s = at - line.size();
                    qsizetype e = s;
                    while (s > 0 && isLatin(text.at(s - 1)))
                        --s;
                    while (e < text.size() && isLatin(text.at(e)))
                        ++e;
                    EXPECT_GT(dc.getTextExtentPoint32(text.mid(s, e - s)).cx, width)
                        << "the word " << text.mid(s, e - s).toStdString() << " was broken";
                }
            }
            // After the last drawn line only line breaks add rows: whitespace
            // hangs past it.
            int breaksAfter = 0;
            for (; at < text.size(); ++at) {
                ASSERT_TRUE(isBreakSpace(text.at(at))) << "lost from " << at;
                const bool crlf = text.at(at) == u'\r' && at + 1 < text.size() && text.at(at + 1) == u'\n';
                if ((text.at(at) == u'\n' || text.at(at) == u'\r') && !crlf)
                    ++breaksAfter;
            }
            if (!d.rows.empty()) {
                EXPECT_EQ(d.height, (d.rows.back() + 1 + breaksAfter) * 20);
            }

            // DT_CALCRECT sizes exactly the lines that are drawn.
            Rect calc{100, 50, 100 + width, 50};
            const int calcHeight = dc.drawText(text, calc, DT_LEFT | DT_WORDBREAK | DT_CALCRECT);
            EXPECT_EQ(calcHeight, d.height);
            EXPECT_EQ(calc.bottom - calc.top, d.height);
            EXPECT_EQ(calc.right - calc.left, d.widths.empty() ? 0 : *std::max_element(d.widths.begin(), d.widths.end()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WordWrapTable,
    ::testing::Values(
        WrapCase{"HelpPanel", "プレビュー上で、住所氏名、脇付、日付、画像、バーコード等をドラッグして、配置を調整出来ます。"},
        WrapCase{"BracketsAndMarks", "彼は「はい。」と言った！？本当に（たぶん）そうだ、『まさか』【重要】〔注〕。"},
        WrapCase{"SmallKanaAndLongVowel", "ちょっと待ってください。キャッシュ、ジャーナル、ファイル、データー、シャッター。"},
        WrapCase{"IterationMarksAndDots", "人々、時々、いすゞ、こゝろ……それ・あれ：これ；どれ。"},
        WrapCase{"LatinWords", "The quick brown fox jumps over the lazy dog, twice (or thrice)!"},
        WrapCase{"Mixed", "Morvik では、まず最初に盤面に住所・名前等のデータを１件入力します。Version 3.14 (beta) です。"},
        WrapCase{"OverLongRuns", "Supercalifragilisticexpialidocious 0123456789012345678901234567890123456789 です。"},
        WrapCase{"SurrogatesAndSelectors", "𠮷野家の𩸽定食、𠮷田さん「𡈽」。葛\xF3\xA0\x84\x80城市の𠮷、𩸽、𡈽。"},
        WrapCase{"ExplicitBreaks", "一行目です、\r\n二行目です。\n\n「三行目」は\rここ。\r\n"},
        WrapCase{"Spaces", "  先頭の空白、 abc   def  　全角の空白　です。 end  "},
        WrapCase{"NoBreakSpaces", "あい\u3000\u00A0\r\nうえお\u3000\u00A0か\u00A0\u00A0き\u3000\u00A0"}),
    [](const auto& info) { return std::string(info.param.name); });

class WordWrap : public ::testing::Test {
protected:
    void SetUp() override
    {
        installFaceSubstitutes();
        dc.selectObject(Font(gothic()));
    }
    RecordingDc dc;
};

TEST_F(WordWrap, PunctuationGoesWithTheWordBeforeIt)
{
    // 21 full-width characters fit; the 22nd is "、", which may not begin the
    // next line, so "像" goes down with it.
    const Drawn d = draw(dc, QString::fromUtf8("プレビュー上で、住所氏名、脇付、日付、画像、バーコード等"), 420);
    EXPECT_EQ(d.lines, QStringList({QString::fromUtf8("プレビュー上で、住所氏名、脇付、日付、画"),
                                    QString::fromUtf8("像、バーコード等")}));
    // An opening bracket goes down with what it opens.
    EXPECT_EQ(draw(dc, QString::fromUtf8("一二三四「五六」"), 100).lines,
              QStringList({QString::fromUtf8("一二三四"), QString::fromUtf8("「五六」")}));
    // A small kana or the long vowel mark stays with the kana before it.
    EXPECT_EQ(draw(dc, QString::fromUtf8("一二三四ジャー"), 100).lines,
              QStringList({QString::fromUtf8("一二三四"), QString::fromUtf8("ジャー")}));
}

TEST_F(WordWrap, LatinWordsStayWholeAndSpacesHangAtTheBreak)
{
    const Drawn d = draw(dc, QStringLiteral("The quick brown fox jumps over the lazy dog"), 100);
    EXPECT_EQ(d.lines, QStringList({QStringLiteral("The quick"), QStringLiteral("brown fox"), QStringLiteral("jumps over"),
                                    QStringLiteral("the lazy"), QStringLiteral("dog")}));
    // The spaces at a break are neither drawn nor measured: the line centres
    // on its letters.
    const Drawn centred = draw(dc, QStringLiteral("abc   def"), 60, DT_CENTER | DT_WORDBREAK);
    EXPECT_EQ(centred.lines, QStringList({QStringLiteral("abc"), QStringLiteral("def")}));
    ASSERT_EQ(dc.texts().size(), 2u);
    EXPECT_EQ(dc.texts()[0].reference.x(), 100 + (60 - 30) / 2);
}

TEST_F(WordWrap, AnOverLongUnitBreaksBetweenCharactersAndKeepsEveryOne)
{
    // The rest of the broken unit stays open for what follows it.
    EXPECT_EQ(draw(dc, QStringLiteral("0123456789012 a bc"), 50).lines,
              QStringList({QStringLiteral("01234"), QStringLiteral("56789"), QStringLiteral("012 a"),
                           QStringLiteral("bc")}));
    // Narrower than one character: one a line, a surrogate pair kept whole.
    EXPECT_EQ(draw(dc, QString::fromUtf8("𠮷a。"), 1).lines,
              QStringList({QString::fromUtf8("𠮷"), QStringLiteral("a"), QString::fromUtf8("。")}));
}

// Whitespace that wraps alone hangs past the line before it: it adds no
// empty line, so DT_CALCRECT and the drawing end on the last drawn row.
// Empty paragraphs, explicit or all whitespace, still take a row of their
// own.
TEST_F(WordWrap, WhitespaceAtAParagraphsEndAddsNoLine)
{
    struct Case {
        const char* name;
        const char* utf8;
        int width;
        QStringList lines;
        std::vector<int> rows;
        int heightInLines;
    };
    const QString ai = QString::fromUtf8("あい");
    const QString u = QString::fromUtf8("う");
    const Case cases[] = {
        // The ideographic space may end the line, the no-break space after
        // it then starts a unit of its own and wraps.
        {"IdeographicThenNoBreakSpace", "あい\u3000\u00A0", 40, {ai}, {0}, 1},
        {"OrdinarySpaces", "あい   ", 40, {ai}, {0}, 1},
        {"IdeographicSpacesWiderThanTheBox", "あい\u3000\u3000\u3000", 40, {ai}, {0}, 1},
        // The no-break space holds on to the word after it.
        {"TextAfterTheWrappedSpace", "あい\u3000\u00A0う", 40, {ai, QString::fromUtf8("\u00A0う")}, {0, 1}, 2},
        {"NextParagraph", "あい\u3000\u00A0\r\nう", 40, {ai, u}, {0, 1}, 2},
        {"EmptyLineBetweenParagraphs", "あい\u3000\u00A0\r\n\r\nう", 40, {ai, u}, {0, 2}, 3},
        {"OnlyWhitespace", "\u3000\u3000\u3000\u00A0", 40, {}, {}, 1},
        {"OnlyWhitespaceBetweenParagraphs", "あ\n\u3000\u3000\u3000  \nう", 40, {QString::fromUtf8("あ"), u}, {0, 2}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = QString::fromUtf8(c.utf8);
        const Drawn d = draw(dc, text, c.width);
        EXPECT_EQ(d.lines, c.lines);
        EXPECT_EQ(d.rows, c.rows);
        EXPECT_EQ(d.height, c.heightInLines * 20);
        Rect calc{100, 50, 100 + c.width, 50};
        EXPECT_EQ(dc.drawText(text, calc, DT_LEFT | DT_WORDBREAK | DT_CALCRECT), c.heightInLines * 20);
        EXPECT_EQ(calc.bottom - calc.top, c.heightInLines * 20);
    }
}

TEST_F(WordWrap, ExplicitBreaksComeFirstAndEmptyLinesKeepTheirRow)
{
    const Drawn d = draw(dc, QString::fromUtf8("一二三四五六\r\n\r\n七\n"), 100);
    EXPECT_EQ(d.lines, QStringList({QString::fromUtf8("一二三四五"), QString::fromUtf8("六"), QString::fromUtf8("七")}));
    EXPECT_EQ(d.rows, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(d.height, 5 * 20); // the text's last line break ends in an empty line
    // A paragraph's leading whitespace is kept while the line has room.
    EXPECT_EQ(draw(dc, QString::fromUtf8("　字下げ"), 100).lines, QStringList({QString::fromUtf8("　字下げ")}));
}

} // namespace
