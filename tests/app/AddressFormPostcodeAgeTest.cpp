/*
 * Tests AddressFormPostcodeAge, which decides whether the postcode tables in a folder are out of
 * date. monthNumber folds a date into year times 100 plus month, and outdated compares the
 * modification month of each table present with today's month. Each case writes its tables into a
 * fresh scratch folder with a chosen timestamp. The table expects a missing table to count as not
 * outdated, and one old table to be enough to ask.
 */
#include "app/AddressFormPostcodeAge.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <optional>

namespace morvik {
namespace {

// Writes a small table file and sets its modification time to `when`, so the age check reads a
// controlled stamp instead of the clock.
void writeTable(const QString& folder, const QString& name, const QDateTime& when)
{
    QFile file(QDir(folder).filePath(name));
    // ASSERT in a void helper returns only from the helper; the calling test then carries on with
    // a missing file.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1,2,3\r\n");
    file.close();
    // Stamped after the data is on disk, so closing does not stamp it again.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
}

TEST(AddressFormPostcodeAge, MonthNumberIsYearTimesHundredPlusMonth)
{
    // 31 January 2026 gives 2026 * 100 + 1 = 202601; the day is dropped.
    EXPECT_EQ(AddressFormPostcodeAge::monthNumber(QDate(2026, 1, 31)), 202601);
    EXPECT_EQ(AddressFormPostcodeAge::monthNumber(QDate(2025, 12, 1)), 202512);
}

TEST(AddressFormPostcodeAge, AsksOnlyWhenAnExistingTableIsFromAnEarlierMonth)
{
    const QDate today(2026, 3, 15);
    const QDateTime thisMonth(QDate(2026, 3, 1), QTime(0, 30));
    const QDateTime lastMonth(QDate(2026, 2, 28), QTime(23, 0));
    // Same month as today, a year earlier: 202503 is below 202603, which a comparison of the month
    // alone would miss.
    const QDateTime lastYearSameMonth(QDate(2025, 3, 20), QTime(12, 0));

    struct Case {
        const char* what;
        std::optional<QDateTime> address;
        std::optional<QDateTime> business;
        bool outdated;
    };
    const Case cases[] = {
        {"no tables at all", std::nullopt, std::nullopt, false},
        {"both written this month", thisMonth, thisMonth, false},
        {"both written last month", lastMonth, lastMonth, true},
        {"one this month, the other missing", thisMonth, std::nullopt, false},
        {"one missing, the other old", std::nullopt, lastMonth, true},
        {"same month number of an earlier year", lastYearSameMonth, thisMonth, true},
    };
    for (const Case& c : cases) {
        // A new folder per case, so tables written for an earlier case cannot change this one's
        // answer.
        const QString folder = test::scratchDir();
        if (c.address)
            writeTable(folder, AddressFormPostcodeAge::AddressTableName, *c.address);
        if (c.business)
            writeTable(folder, AddressFormPostcodeAge::BusinessTableName, *c.business);
        EXPECT_EQ(AddressFormPostcodeAge::outdated(folder, today), c.outdated) << c.what;
    }
}

TEST(AddressFormPostcodeAge, WithoutDocumentsFolderNothingIsLookedUp)
{
    // An empty folder must not turn into the root folder of the drive.
    EXPECT_FALSE(AddressFormPostcodeAge::outdated(QString(), QDate(2026, 3, 15)));
}

} // namespace
} // namespace morvik
