#pragma once

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

namespace morvik::test {

// Folder of the test fixtures (the postal service's postcode files):
// tests/fixtures of this repository, or $MORVIK_FIXTURES when it is set.
QString fixturesDir();

// Path of one fixture file, relative to fixturesDir().
QString fixturePath(const QString &relative);

// The bytes of one fixture file. A file that cannot be read throws, so the
// test (or its suite's set-up) fails with the path it looked for instead of
// going on with nothing.
QByteArray fixtureBytes(const QString &relative);

// A fresh temporary folder for one test, removed when the process ends.
QString scratchDir();

// True when the suite runs under CI (CI=true), where every tool the suite
// calls must be installed: scripts/deps.sh installs them all.
bool underCi();

// Full path of a program on PATH, or an empty text.
QString findTool(const QString &program);

} // namespace morvik::test

// Leaves the current test when something it needs is missing from this
// machine: a skip on a developer's machine, a failure under CI, where a
// missing tool means a missing install step. `what` names the package.
#define MORVIK_SKIP_UNLESS_AVAILABLE(available, what)                                                   \
    do {                                                                                                \
        if (!(available)) {                                                                             \
            if (::morvik::test::underCi())                                                              \
                GTEST_FAIL() << "missing under CI: " << (what) << " (scripts/deps.sh installs it)";   \
            GTEST_SKIP() << "not on this machine: " << (what);                                          \
        }                                                                                               \
    } while (false)

// The same for one program on PATH, named with its Debian package.
#define MORVIK_REQUIRE_TOOL(program, package)                                                           \
    MORVIK_SKIP_UNLESS_AVAILABLE(!::morvik::test::findTool(QStringLiteral(program)).isEmpty(),          \
                                 std::string(program) + " (Debian package " + (package) + ")")
