#pragma once

#include <QString>

namespace morvik::test {

// Folder of the shared fixtures (postcode files), from MORVIK_FIXTURES.
QString fixturesDir();

// A fresh temporary folder for one test, removed when the process ends.
QString scratchDir();

} // namespace morvik::test
