// A data-file write killed at any moment (power cut aside: SIGKILL) leaves
// the file exactly as it was or exactly as written, never in between.

#include "data/DataFileReader.h"
#include "data/DataFileWriter.h"

#include "tests/support/KilledChild.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <limits>
#include <random>

namespace {

using namespace Qt::StringLiterals;
using morvik::AddressRecord;
using morvik::DataEncoding;
using morvik::DataFileWriter;

// A full table of MaxDataRecords rows whose names carry the tag, so the old and new books differ
// in every row; the company field needs quoting, so the write includes that work too.
std::vector<AddressRecord> book(const QString& tag)
{
    std::vector<AddressRecord> rows(morvik::MaxDataRecords);
    for (int i = 0; i < morvik::MaxDataRecords; ++i) {
        AddressRecord& r = rows[size_t(i)];
        r[AddressRecord::Torokumei] = u"%1 山田 太郎%2"_s.arg(tag).arg(i);
        r[AddressRecord::Yubin] = u"100-0001"_s;
        r[AddressRecord::Jusho1] = u"東京都千代田区千代田１－１"_s;
        r[AddressRecord::Kaisha1] = u"株式会社\"見本\",営業部"_s;
        r[AddressRecord::Namae] = u"山田 太郎"_s;
        r[AddressRecord::Keisho] = u"様"_s;
    }
    return rows;
}

using morvik::test::fileBytesOrMissing;
using morvik::test::killMoment;
using morvik::test::runKilledChild;

} // namespace

TEST(KilledDataWriter, TheFileIsAlwaysTheOldOrTheNewOne)
{
    for (const DataEncoding encoding : {DataEncoding::ShiftJis, DataEncoding::Utf16}) {
        SCOPED_TRACE(int(encoding));
        const QString dir = morvik::test::scratchDir();
        const QString path = QDir(dir).filePath(u"住所録.csv"_s);
        const std::vector<AddressRecord> oldRows = book(u"旧"_s);
        const std::vector<AddressRecord> newRows = book(u"新"_s);
        auto write = [&](const std::vector<AddressRecord>& rows) {
            return DataFileWriter::write(rows, path, encoding, DataFileWriter::Mode::Rewrite, true);
        };
        // Writing the new rows and then the old ones records the exact bytes of each result to
        // compare against after a kill.
        ASSERT_TRUE(write(newRows).ok());
        const QByteArray newBytes = fileBytesOrMissing(path);
        ASSERT_TRUE(write(oldRows).ok());
        const QByteArray oldBytes = fileBytesOrMissing(path);
        ASSERT_NE(oldBytes, newBytes);

        // Removes every file in the folder, including the .bak and anything a killed write left
        // behind, then puts the old bytes back.
        auto reset = [&] {
            for (const QString& name : QDir(dir).entryList(QDir::Files))
                QFile::remove(QDir(dir).filePath(name));
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(oldBytes);
        };

        // How long a write takes here.
        qint64 writeUs = std::numeric_limits<qint64>::max();
        for (int i = 0; i < 3; ++i) {
            reset();
            // With -1 the child must finish, as the file then has to hold newBytes; the fastest of
            // three timed runs sets the span for the kill moments.
            const qint64 us = runKilledChild([&] { write(newRows); }, -1);
            ASSERT_GE(us, 0);
            writeUs = std::min(writeUs, us);
            ASSERT_EQ(fileBytesOrMissing(path), newBytes);
        }

        // A write takes tens of milliseconds, most of it the flush to disk:
        // enough moments to land in every step, few enough for a quick test.
        std::mt19937 random(20240617u + unsigned(encoding));
        int keptOld = 0;
        int becameNew = 0;
        // Sixteen trials spread kill moments over the measured write time, using a seeded
        // generator so a failing moment can be repeated.
        for (int trial = 0; trial < 16; ++trial) {
            reset();
            const qint64 delay = killMoment(random, trial, writeUs);
            ASSERT_GE(runKilledChild([&] { write(newRows); }, delay), -1);
            SCOPED_TRACE(trial);
            SCOPED_TRACE(delay);
            const QByteArray now = fileBytesOrMissing(path);
            // Either outcome passes; only a file equal to neither fails the test.
            if (now == oldBytes) {
                ++keptOld;
            } else {
                ASSERT_EQ(now, newBytes) << "neither the old nor the new file";
                ++becameNew;
                // The ".bak" copy is made before the new file goes in.
                EXPECT_EQ(fileBytesOrMissing(DataFileWriter::backupPath(path)), oldBytes);
            }
        }
        // The counts are printed, not asserted, since how many kills land before or after the new
        // file goes in depends on timing.
        std::cout << "[ killed   ] " << keptOld << " kept the old file, " << becameNew
                  << " had the new one; a write takes " << writeUs << " us\n";
    }
}
