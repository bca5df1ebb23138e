#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace morvik::test {

// Zip archives made in memory for tests, with libarchive's writer.
struct ZipItem {
    QString name;
    QByteArray data;
    bool directory = false;
    bool symlink = false;  // data is then the link target
};

struct ZipOptions {
    bool store = false;          // no compression
    QByteArray passphrase;       // set: traditional zip encryption
};

QByteArray makeZip(const QList<ZipItem>& items, const ZipOptions& options = {});

// Rewrites every uncompressed size the archive states (local headers and
// the central directory) to `size`: a zip whose entries claim to be smaller
// than they inflate to.
QByteArray withClaimedSize(QByteArray zip, quint32 size);

} // namespace morvik::test
