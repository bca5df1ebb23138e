/*
 * Tests UnsavedEditGuard::run, which decides whether to ask before edited values are left, and
 * withNote, which builds its questions. run takes the dirty mark and the warning flag by
 * reference, plus a file-in-use flag, a FileRule, the question, an ask callback and a beep
 * callback. It returns Proceed or Cancel and may change both flags according to the reply. The
 * tests feed scripted replies and check the calls and the flags afterwards.
 */
#include "app/UnsavedEditGuard.h"

#include <gtest/gtest.h>

namespace morvik {
namespace {

using Rule = UnsavedEditGuard::FileRule;
using Outcome = UnsavedEditGuard::Outcome;

// Noted ends in the note block that withNote adds and Plain has none; the table shows that only a
// question carrying the note makes "no" clear the dirty mark.
const QString Noted = QStringLiteral("このままページを切り替えますか？\n\n【ご注意】\n「いいえ」の場合、次回はこの表示が出ないで切り替わります。");
const QString Plain = QStringLiteral("このまま元のページに戻りますか？");

struct Case {
    const char* name;
    int dirty;
    int dirtyWarning;
    bool fileInUse;
    Rule rule;
    bool answerYes;
    bool noShow;
    const QString* message;
    // expected
    bool asks;
    Outcome outcome;
    int dirtyAfter;
    int dirtyWarningAfter;
};

TEST(UnsavedEditGuard, DecidesAsksAndAppliesTheAnswer)
{
    // Each row reads: dirty, warning, file in use, rule, yes?, do-not-show?, message, then whether
    // it asks, the outcome and both flags afterwards. For example, the row with 1, 1, file,
    // NeedsFile, no and Noted asks once, returns Cancel and leaves dirty 0 and warning 1.
    const Case cases[] = {
        {"clean form never asks", 0, 1, true, Rule::NeedsFile, false, false, &Noted, false, Outcome::Proceed, 0, 1},
        {"warning off never asks", 1, 0, true, Rule::NeedsFile, false, false, &Noted, false, Outcome::Proceed, 1, 0},
        {"no file, file rule: no question", 1, 1, false, Rule::NeedsFile, false, false, &Noted, false,
         Outcome::Proceed, 1, 1},
        {"no file, always rule: asks", 1, 1, false, Rule::Always, false, false, &Noted, true, Outcome::Cancel, 0, 1},
        {"yes proceeds, mark left for the caller", 1, 1, true, Rule::NeedsFile, true, false, &Noted, true,
         Outcome::Proceed, 1, 1},
        {"no with the note clears the mark", 1, 1, true, Rule::NeedsFile, false, false, &Noted, true, Outcome::Cancel,
         0, 1},
        {"no without the note keeps the mark", 1, 1, true, Rule::NeedsFile, false, false, &Plain, true,
         Outcome::Cancel, 1, 1},
        {"do-not-show ticked turns the warning off", 1, 1, true, Rule::NeedsFile, true, true, &Noted, true,
         Outcome::Proceed, 1, 0},
        {"do-not-show with no", 1, 1, true, Rule::NeedsFile, false, true, &Noted, true, Outcome::Cancel, 0, 0},
        {"a dirty value other than 1 is not edited", 2, 1, true, Rule::NeedsFile, false, false, &Noted, false,
         Outcome::Proceed, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int dirty = c.dirty;
        int warning = c.dirtyWarning;
        int asked = 0;
        int beeps = 0;
        QString seen;
        const Outcome out = UnsavedEditGuard::run(
            dirty, warning, c.fileInUse, c.rule, *c.message,
            [&](const QString& m) {
                ++asked;
                seen = m;
                return UnsavedEditGuard::Reply{c.answerYes, c.noShow};
            },
            [&] { ++beeps; });
        EXPECT_EQ(asked, c.asks ? 1 : 0);
        // The beep count must equal the ask count, so a run that asks nothing never beeps.
        EXPECT_EQ(beeps, asked) << "the question beeps first, and only then";
        if (c.asks) {
            EXPECT_EQ(seen, *c.message);
        }
        EXPECT_EQ(out, c.outcome);
        EXPECT_EQ(dirty, c.dirtyAfter);
        EXPECT_EQ(warning, c.dirtyWarningAfter);
    }
}

// The first "no" to the noted question clears dirty to 0, so the second run meets a clean form and
// proceeds without asking.
TEST(UnsavedEditGuard, SecondRunAfterNoGoesThroughWithoutAsking)
{
    int dirty = 1;
    int warning = 1;
    int asked = 0;
    auto ask = [&](const QString&) {
        ++asked;
        return UnsavedEditGuard::Reply{false, false};
    };
    EXPECT_EQ(UnsavedEditGuard::run(dirty, warning, true, Rule::NeedsFile, Noted, ask), Outcome::Cancel);
    EXPECT_EQ(UnsavedEditGuard::run(dirty, warning, true, Rule::NeedsFile, Noted, ask), Outcome::Proceed);
    EXPECT_EQ(asked, 1);
}

// The questions are put together with the note; "いいえ" to each of them
// clears the mark, whatever follows the note.
TEST(UnsavedEditGuard, QuestionsPutTogetherWithTheNote)
{
    struct Built {
        QString built;
        QString text;
    };
    // withNote(q) gives q, a blank line, the note and its default ending 切り替わります。. A second
    // argument follows the note on its own line, and a third replaces that ending, as the last row
    // shows: it ends 印刷されます。 and then a new line with 二行目。.
    const Built questions[] = {
        {UnsavedEditGuard::withNote(QStringLiteral("このままページを切り替えますか？")), Noted},
        {UnsavedEditGuard::withNote(QStringLiteral("このまま宛名印刷に切り替えますか？"),
                                    QStringLiteral("保存しなければファイルは書き換えられません。")),
         QStringLiteral("このまま宛名印刷に切り替えますか？\n\n【ご注意】\n「いいえ」の場合、次回はこの表示が出ないで"
                        "切り替わります。\n保存しなければファイルは書き換えられません。")},
        {UnsavedEditGuard::withNote(QStringLiteral("このまま印刷しますか？"), QStringLiteral("二行目。"),
                                    QStringLiteral("印刷されます")),
         QStringLiteral("このまま印刷しますか？\n\n【ご注意】\n「いいえ」の場合、次回はこの表示が出ないで"
                        "印刷されます。\n二行目。")},
    };
    for (const Built& q : questions) {
        SCOPED_TRACE(q.text.toStdString());
        EXPECT_EQ(q.built, q.text);
        int dirty = 1;
        int warning = 1;
        EXPECT_EQ(UnsavedEditGuard::run(dirty, warning, true, Rule::NeedsFile, q.built,
                                        [](const QString&) { return UnsavedEditGuard::Reply{false, false}; }),
                  Outcome::Cancel);
        EXPECT_EQ(dirty, 0);
    }
}

TEST(UnsavedEditGuard, NobodyToAskKeepsTheEdits)
{
    int dirty = 1;
    int warning = 1;
    // With an empty ask callback there is no one to answer, so run cancels and keeps dirty at 1
    // rather than dropping the edits.
    EXPECT_EQ(UnsavedEditGuard::run(dirty, warning, true, Rule::NeedsFile, Plain, {}), Outcome::Cancel);
    EXPECT_EQ(dirty, 1);
}

} // namespace
} // namespace morvik
