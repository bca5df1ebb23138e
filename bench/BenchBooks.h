/*
 * Writes generated addressee and sender records as data files for the benchmarks and points a
 * registry store at them. The two writers fill `count` records whose registration name and first
 * address line are numbered by index. prepareBothSidesStore writes both files into a directory,
 * records their paths and the both-sides printing settings in the store, and can add a generated
 * picture. Any write failure makes it return false.
 */
#pragma once

// The generated data files the address-form benchmarks read: `count`
// addressees (登録名i, 100-0001, 東京都千代田区千代田i-1, 山田 太郎i 様) and as many
// senders (差出i, 530-0001, 大阪府大阪市北区梅田i-2, 鈴木 花子i), Shift_JIS.

#include "data/AddressRecord.h"
#include "data/DataFileWriter.h"
#include "data/SenderRecord.h"
#include "platform/registry/Registry.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <span>
#include <vector>

namespace morvik::bench {

inline bool writeAddresseeBook(const QString& path, int count)
{
    // The records start default-constructed, so every field not set below is left at its default.
    std::vector<AddressRecord> rows(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        AddressRecord& a = rows[static_cast<std::size_t>(i)];
        a[AddressRecord::Torokumei] = QStringLiteral("登録名%1").arg(i);
        a[AddressRecord::Yubin] = QStringLiteral("100-0001");
        a[AddressRecord::Jusho1] = QStringLiteral("東京都千代田区千代田%1-1").arg(i);
        a[AddressRecord::Namae] = QStringLiteral("山田 太郎%1").arg(i);
        a[AddressRecord::Keisho] = QStringLiteral("様");
    }
    // Replace mode writes the file afresh. The call returns a result whose ok() becomes this
    // function's answer.
    return DataFileWriter::write(std::span<const AddressRecord>(rows), path, DataEncoding::ShiftJis,
                                 DataFileWriter::Mode::Replace, false)
        .ok();
}

inline bool writeSenderBook(const QString& path, int count)
{
    std::vector<SenderRecord> rows(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        SenderRecord& s = rows[static_cast<std::size_t>(i)];
        s[SenderRecord::Torokumei] = QStringLiteral("差出%1").arg(i);
        s[SenderRecord::Yubin] = QStringLiteral("530-0001");
        s[SenderRecord::Jusho1] = QStringLiteral("大阪府大阪市北区梅田%1-2").arg(i);
        s[SenderRecord::Namae] = QStringLiteral("鈴木 花子%1").arg(i);
    }
    return DataFileWriter::write(std::span<const SenderRecord>(rows), path, DataEncoding::ShiftJis,
                                 DataFileWriter::Mode::Replace, false)
        .ok();
}

// A store naming a 3000-record addressee file and a 3000-record sender file
// written into dir, both sides printed together on 長３号, and optionally a
// 1600 × 1250 picture.
inline bool prepareBothSidesStore(platform::Registry& store, const QString& dir, bool picture)
{
    const QString addressPath = QDir(dir).filePath("book.csv");
    const QString senderPath = QDir(dir).filePath("senders.csv");
    // The sender file is written only if the addressee file was; either failure stops before the
    // store is touched.
    if (!writeAddresseeBook(addressPath, 3000) || !writeSenderBook(senderPath, 3000))
        return false;
    store.writeString("FileAtesaki", "Path", addressPath);
    store.writeString("FileSashidas", "Path", senderPath);
    // SwitchNumber 0 selects the addressee side.
    store.writeInt("Common", "SwitchNumber", 0);
    // Both settings go under the SizeCho3 section, which the header ties to 長３号.
    store.writeInt("SizeCho3", "ASDojiPrint", 1);
    store.writeInt("SizeCho3", "S Date", 1);
    if (picture) {
        const QString picturePath = QDir(dir).filePath("picture.png");
        QImage image(1600, 1250, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        // QImage chooses the format from the ".png" suffix. If saving fails, the store already
        // names both data files but no picture.
        if (!image.save(picturePath))
            return false;
        // The picture is switched on only after the file exists on disk.
        store.writeInt("SizeCho3", "A Bitmap", 1);
        store.writeString("SizeCho3", "A BitmapFile", picturePath);
    }
    return true;
}

} // namespace morvik::bench
