#pragma once

// What the transfer form's file commands do to the form, the store and the
// disk, without dialogs: the view asks, chooses the file, destroys and
// re-creates the preview, keeps the recent list and shows the messages.
//
// Nothing is changed before a file has been read whole, and nothing is
// reported as saved unless it is on disk.

#include "data/DataFileMessages.h"
#include "transfer/TransferDataFile.h"
#include "transfer/TransferFormState.h"

#include <optional>
#include <vector>

namespace platform {
class Registry;
}

namespace morvik {

struct TransferReadOutcome {
    bool read = false;                   // the form holds the file's values
    std::vector<DataMessage> messages;   // in the order to show them
};

class TransferFileCommands {
public:
    // Reads path into the form. On success: the file's values (the
    // requester ones as the form's own, shown unless requester printing is
    // on), its blocks into the form and into "YFurikae" for the next
    // preview, and an older file rewritten as "1510" (a failed rewrite is
    // told; the values read stay). On failure: one message naming the file
    // and the reason, and the form and the store untouched.
    static TransferReadOutcome readInto(const QString& path, TransferFormState& form, ::platform::Registry& registry);

    // Writes the form as shown. The blocks are the preview's when one is
    // open, else those the last preview stored.
    static TransferWriteResult save(const QString& path, const TransferFormState& form,
                                    const std::optional<TransferBlockValues>& previewBlocks,
                                    const ::platform::Registry& registry);

    // データ上書き: the file's current content is first copied to the name
    // with ".bak" appended (replacing an older copy; a failed copy does not
    // stop the overwrite), then the form is saved.
    static TransferWriteResult overwrite(const QString& path, const TransferFormState& form,
                                         const std::optional<TransferBlockValues>& previewBlocks,
                                         const ::platform::Registry& registry);

    // What a file written by 新規作成, 名前を付けて保存 or データ上書き
    // leaves in the form: written while requester printing is off it holds
    // the form's requester values, now the file's own; written while it is
    // on it holds a requester's, and the file's own stay. The form's own
    // values never change by a write.
    static void written(TransferFormState& form);

    // 閉じる: the account number, subscriber and message emptied, the yen
    // mark on, the face back to "ＭＳ ゴシック" 128, the form's own values
    // and the file's emptied, and, while requester printing is off, the
    // amount and the requester shown emptied too; the blocks back to their
    // first places in the form and in "YFurikae". Orientation, receipt
    // address and requester printing stay.
    static void close(TransferFormState& form, ::platform::Registry& registry);

    // The messages of the commands.
    static DataMessage newFileSaved();
    static DataMessage saveAsSaved();
    static DataMessage overwriteQuestion();
    static DataMessage overwritten();
    static DataMessage notFound();
    static DataMessage readFailed(const QString& path, const TransferReadResult& result);
    static DataMessage writeFailed(const QString& path, const TransferWriteResult& result);
};

} // namespace morvik
