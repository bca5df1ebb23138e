#pragma once

// The .yf data file: one filled-in transfer form (account number, subscriber,
// amount, yen mark, message column, requester, face) and the places of its
// two movable blocks, shared byte for byte with the Windows program.
//
// Written always in the layout tagged "1510"; read in that layout, the older
// "#MV9.61" (the four horizontal block values were measured on a wider page
// and are scaled by 497 / 710) and the untagged one (no tag, and the
// requester's address and name in one text), whose texts may be 8-bit CP932.
// A file is parsed whole into a fresh TransferFileData before anything is
// handed back, so a damaged or short file changes nothing: the caller gets
// one reason and keeps its own values.

#include "data/ArchiveFile.h"
#include "transfer/TransferFormState.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>

namespace platform {
class Registry;
}

namespace morvik {

struct TransferFileData {
    QString kouzabangou;       // as typed, separators included
    QString kanyushamei;       // at most two lines
    qint32 kingaku = 0;        // 0 … 99,999,999; 0 is an empty amount
    qint32 yenmark = 0;        // 0 or 1
    QString tsushinran;
    QString yubinbango;
    QString haraikominin;
    QString haraikominin2;
    QString denwabango;
    qint32 reserved = -1;      // -1 from the commands; an older file's own value
    quint8 charSet = 128;
    QString font = QStringLiteral("ＭＳ ゴシック");
    TransferBlockValues blocks;

    bool operator==(const TransferFileData&) const = default;
};

enum class TransferLayout { Current, MV961, Untagged };

using TransferReadStatus = ArchiveReadStatus;
using TransferReadResult = ArchiveReadResult<TransferLayout, TransferFileData>;
using TransferWriteResult = ArchiveWriteResult;

// A read followed, for an older layout, by its rewrite as "1510".
struct TransferOpenResult {
    TransferReadResult read;
    bool migrated = false;           // an older file is now "1510" on disk
    TransferWriteResult migration;   // meaningful when the layout was older
    bool migrationFailed() const { return read.ok() && read.layout != TransferLayout::Current && !migrated; }
};

class TransferDataFile {
public:
    static constexpr qint64 kMaxFileBytes = ArchiveFile::kMaxFileBytes;
    static constexpr qint32 kMaxAmount = 99'999'999;

    static QByteArray encode(const TransferFileData& data);
    static TransferReadResult parse(QByteArrayView bytes);
    // Reads path whole (regular files only, at most kMaxFileBytes) and parses it.
    static TransferReadResult read(const QString& path);
    // Writes through a temporary file that replaces path only once all is on
    // disk, so a failed write leaves the old file as it was. Refuses an
    // amount outside 0 … kMaxAmount and a file above kMaxFileBytes: what this
    // program writes always reads back.
    static TransferWriteResult write(const QString& path, const TransferFileData& data);
    // read(), then an older layout is rewritten as "1510" in place. A failed
    // rewrite leaves the old file; what was read is still good.
    static TransferOpenResult open(const QString& path);

    // What a writing command saves: the form as shown (while requester
    // printing is on, the requester shown), reserved -1, and the blocks.
    static TransferFileData fromForm(const TransferFormState& form, const TransferBlockValues& blocks);
    // What a read puts into the form: the file's values, the amount (empty
    // for 0) and the requester fields as the form's own and as the file's
    // own, shown unless requester printing is on; the derived account
    // digits and subscriber lines; and the blocks.
    static void applyToForm(const TransferFileData& data, TransferFormState& form);

    // The "YFurikae" values that hold the block places between previews, in
    // the order of TransferBlockValues.
    static const std::array<QString, 8>& blockValueNames();
    static QString blockSection() { return QStringLiteral("YFurikae"); }
    // The blocks as the last preview stored them (what a file written with
    // no preview open carries), within 0…100 and half sizes at least 2 as a
    // preview would load them; the values after 閉じる when none are stored.
    static TransferBlockValues storedBlocks(const ::platform::Registry& registry);
    static void storeBlocks(const TransferBlockValues& blocks, ::platform::Registry& registry);

    // The one message box text of a failed read or write, naming the file.
    static QString readFailureMessage(const QString& path, const TransferReadResult& result);
    static QString writeFailureMessage(const QString& path, const TransferWriteResult& result);
    // A file read well whose rewrite as "1510" failed.
    static QString migrationFailureMessage(const QString& path, const TransferWriteResult& result);
    static QString readCaption() { return QStringLiteral("郵便振替用紙ファイルの読み込み"); }
    static QString writeCaption() { return QStringLiteral("郵便振替用紙のファイル保存"); }
    static QString notFoundMessage()
    {
        return QStringLiteral("指定されたファイルがありません。\nファイルを「閉じる」で、指定を解除してください。");
    }
};

} // namespace morvik
