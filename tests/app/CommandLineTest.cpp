/*
 * Checks how CommandLine turns the process arguments into the first form to show, and whether it
 * keeps the named path and adjusts the ribbon. Only the argument after the program path counts.
 * With no argument, firstForm returns the stored view number unchanged. Any present argument
 * adjusts the ribbon, even an unknown file. A name ending in nos gives form 2 even without a dot,
 * while yf gives form 3 only as ".yf" or as the bare name "yf".
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using morvik::CommandLine;

// Only fills the first list entry; fromArguments reads the entry after it.
constexpr const char* kProgram = "/usr/bin/morvik";

// storedViewNumber is passed to firstForm, and form is the result it must give.
struct Case {
    const char* what;
    bool hasArgument;
    const char* argument;
    int storedViewNumber;
    int form;
    bool keepsPath;
    bool adjustsRibbon;
};

TEST(CommandLine, FirstFormAndKeptPath)
{
    const Case cases[] = {
        {"no argument: the stored form", false, "", 2, 2, false, false},
        {"no argument, stored address form", false, "", 1, 1, false, false},
        {"empty argument: address form, nothing kept", true, "", 3, 1, false, false},
        {"noshi file", true, "/home/u/gift.nos", 1, 2, true, true},
        {"transfer file, upper case", true, "/home/u/a.YF", 1, 3, true, true},
        {"transfer file, lower case", true, "/home/u/pay.yf", 2, 3, true, true},
        {"address file chooses the address form", true, "/home/u/list.csv", 3, 1, false, true},
        {"ending in kanos without a dot", true, "/home/u/kanos", 1, 2, true, true},
        {"ending in ayf is not a transfer file", true, "/home/u/ayf", 2, 1, false, true},
        {"two-character name yf", true, "yf", 1, 3, true, true},
        {"blank in the path", true, "/home/u/お祝い 2024.nos", 1, 2, true, true},
        {"mixed case Nos", true, "x.Nos", 1, 2, true, true},
    };
    for (const Case& c : cases) {
        QStringList args{QString::fromUtf8(kProgram)};
        // Without this branch the list has no second entry, which differs from an empty second
        // entry: that gives form 1 and keeps nothing.
        if (c.hasArgument)
            args << QString::fromUtf8(c.argument);
        const CommandLine line = CommandLine::fromArguments(args);
        EXPECT_EQ(line.fileNamed(), c.hasArgument) << c.what;
        // An absent argument reads back as the empty string too.
        EXPECT_EQ(line.fileText(), QString::fromUtf8(c.argument)) << c.what;
        EXPECT_EQ(line.firstForm(c.storedViewNumber), c.form) << c.what;
        EXPECT_EQ(line.keepsPath(), c.keepsPath) << c.what;
        EXPECT_EQ(line.adjustsRibbon(), c.adjustsRibbon) << c.what;
    }
}

TEST(CommandLine, OnlyTheFirstArgumentCounts)
{
    // b.yf is ignored: a.nos gives form 2 over the stored 1.
    const CommandLine line =
        CommandLine::fromArguments({QString::fromUtf8(kProgram), QStringLiteral("a.nos"), QStringLiteral("b.yf")});
    EXPECT_EQ(line.fileText(), QStringLiteral("a.nos"));
    EXPECT_EQ(line.firstForm(1), 2);
}

TEST(CommandLine, NoArgumentsAtAll)
{
    // Not even a program path: no file, and the stored 3 comes back.
    const CommandLine line = CommandLine::fromArguments({});
    EXPECT_FALSE(line.fileNamed());
    EXPECT_EQ(line.firstForm(3), 3);
}

} // namespace
