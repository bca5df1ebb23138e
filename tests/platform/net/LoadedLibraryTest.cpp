#include "platform/LoadedLibrary.h"

#include <gtest/gtest.h>

namespace {

using Function = void (*)();

// A library loaded on first need: present with the function, present
// without it, and absent; each says why it cannot be used.
TEST(LoadedLibraryTest, TakesFunctionsOrSaysWhyNot)
{
    struct Case {
        const char* name;
        int version;
        const char* symbol;
        const char* problem;  // a part of the problem; null: none
    };
    const Case cases[] = {
        {"curl", 4, "curl_easy_init", nullptr},
        {"curl", 4, "curl_no_such_function", "lacks curl_no_such_function"},
        {"morvik_no_such_library", 1, "anything", "libmorvik_no_such_library.so.1 could not be loaded"},
    };
    for (const Case& c : cases) {
        platform::LoadedLibrary library(QString::fromLatin1(c.name), c.version);
        Function function = reinterpret_cast<Function>(1);
        library.take(function, c.symbol);
        const QString problem = library.problem();
        if (c.problem) {
            EXPECT_TRUE(problem.contains(QLatin1String(c.problem))) << problem.toStdString();
            EXPECT_EQ(function, nullptr) << c.symbol;
        } else {
            EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
            EXPECT_NE(function, nullptr) << c.symbol;
        }
    }
}

} // namespace
