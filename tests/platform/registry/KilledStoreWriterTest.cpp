// A settings save killed at any moment (SIGKILL) leaves settings.reg exactly
// as it was or exactly as written, never in between.

#include "platform/registry/Registry.h"
#include "tests/support/KilledChild.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <limits>
#include <random>

using platform::Registry;

namespace {

using morvik::test::fileBytesOrMissing;
using morvik::test::killMoment;
using morvik::test::runKilledChild;

void fill(Registry& r, const QString& tag)
{
    for (int i = 0; i < 5000; ++i)
        r.writeString(QStringLiteral("Size%1\\Sub").arg(i % 50), QStringLiteral("Line%1").arg(i),
                      QStringLiteral("%1 ＭＳ ゴシック %2").arg(tag).arg(i));
}

} // namespace

TEST(KilledStoreWriter, SettingsFileIsAlwaysTheOldOrTheNewOne)
{
    const QString dir = morvik::test::scratchDir();
    const QString path = dir + "/settings.reg";
    QByteArray oldBytes;
    {
        Registry old(path);
        fill(old, "old");
        ASSERT_TRUE(old.flush());
        oldBytes = fileBytesOrMissing(path);
    }
    // The parent's store holds the new settings unsaved; only the children
    // save them. Its own save at the end of the test comes after the checks.
    Registry store(path);
    fill(store, "new");
    store.writeInt("Common", "Version", 2203);
    QByteArray newBytes;

    auto reset = [&] {
        for (const QString& name : QDir(dir).entryList(QDir::Files))
            QFile::remove(QDir(dir).filePath(name));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(oldBytes);
    };

    qint64 saveUs = std::numeric_limits<qint64>::max();
    for (int i = 0; i < 3; ++i) {
        reset();
        const qint64 us = runKilledChild([&] { store.flush(); }, -1);
        ASSERT_GE(us, 0);
        saveUs = std::min(saveUs, us);
        newBytes = fileBytesOrMissing(path);
        ASSERT_NE(newBytes, oldBytes);
    }

    std::mt19937 random(20240617u);
    int keptOld = 0;
    int tornWrites = 0;  // killed with the new file half written beside the old one
    int becameNew = 0;
    for (int trial = 0; trial < 16; ++trial) {
        reset();
        const qint64 delay = killMoment(random, trial, saveUs);
        ASSERT_GE(runKilledChild([&] { store.flush(); }, delay), -1);
        SCOPED_TRACE(trial);
        SCOPED_TRACE(delay);
        const QByteArray now = fileBytesOrMissing(path);
        if (now == oldBytes) {
            ++keptOld;
            if (QDir(dir).entryList(QDir::Files).size() > 1)
                ++tornWrites;
        } else {
            ASSERT_EQ(now, newBytes) << "neither the old nor the new settings file";
            ++becameNew;
        }
    }
    std::cout << "[ killed   ] " << keptOld << " kept the old file (" << tornWrites << " of them mid-write), "
              << becameNew << " had the new one; a save takes " << saveUs << " us\n";
    reset();
}
