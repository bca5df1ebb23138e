/*
 * Carries out the transfer form's file commands on a TransferFormState and the registry: reading a
 * .yf file into the form, saving or overwriting it, closing it, and building the message of each
 * command. A read goes through TransferDataFile::open, so an older layout is rewritten on disk,
 * and the file's blocks are then stored in the registry. A save takes the open preview's blocks
 * when given, and otherwise the stored ones, so a save made without a preview writes back the last
 * read or closed file's blocks. written records the shown requester as the file's own.
 */
#include "transfer/TransferFileCommands.h"

#include "platform/registry/Registry.h"

#include <QFile>

namespace morvik {

namespace {

const QString kCreateCaption = QStringLiteral("郵便振替用紙ファイル作成");

} // namespace

TransferReadOutcome TransferFileCommands::readInto(const QString& path, TransferFormState& form,
                                                   ::platform::Registry& registry)
{
    TransferReadOutcome outcome;
    const TransferOpenResult opened = TransferDataFile::open(path);
    // A failed read leaves both the form and the registry untouched. A missing file gets its own
    // message asking the user to close it.
    if (!opened.read.ok()) {
        outcome.messages.push_back(opened.read.status == TransferReadStatus::NotFound
                                       ? notFound()
                                       : readFailed(path, opened.read));
        return outcome;
    }
    TransferDataFile::applyToForm(opened.read.data, form);
    // The blocks are stored so that a later save with no preview open writes this file's block
    // places back.
    TransferDataFile::storeBlocks(opened.read.data.blocks, registry);
    outcome.read = true;
    // A failed rewrite still counts as a good read and only adds a warning after the values are
    // applied.
    if (opened.migrationFailed())
        outcome.messages.push_back(DataMessage{TransferDataFile::migrationFailureMessage(path, opened.migration),
                                               TransferDataFile::readCaption(), DataMessage::Icon::Exclamation});
    return outcome;
}

TransferWriteResult TransferFileCommands::save(const QString& path, const TransferFormState& form,
                                               const std::optional<TransferBlockValues>& previewBlocks,
                                               const ::platform::Registry& registry)
{
    // With no preview open, the registry blocks are used. After readInto these are the file's
    // blocks, and after close they are the defaults.
    const TransferBlockValues blocks = previewBlocks ? *previewBlocks : TransferDataFile::storedBlocks(registry);
    return TransferDataFile::write(path, TransferDataFile::fromForm(form, blocks));
}

TransferWriteResult TransferFileCommands::overwrite(const QString& path, const TransferFormState& form,
                                                    const std::optional<TransferBlockValues>& previewBlocks,
                                                    const ::platform::Registry& registry)
{
    // QFile::copy does not replace, so an older copy goes first.
    const QString backup = path + QStringLiteral(".bak");
    // The backup is made only when the file exists. The results of remove and copy are not
    // checked, and the save runs either way.
    if (QFile::exists(path)) {
        QFile::remove(backup);
        QFile::copy(path, backup);
    }
    return save(path, form, previewBlocks, registry);
}

void TransferFileCommands::close(TransferFormState& form, ::platform::Registry& registry)
{
    form.kouzabangou.clear();
    form.kouzabangouDigits.clear();
    form.kanyushamei.clear();
    form.kanyushameiLine = {};
    form.tsushinran.clear();
    form.yenmark = true;
    // The form's own values go with the file, requester printing on or
    // off, so switching it off later brings no values of the closed file
    // back. A requester shown stays shown.
    form.setOwnValues({});
    // fileOwn is cleared whether or not requester printing is on, so no requester values of the
    // closed file survive.
    form.fileOwn = {};
    if (!form.sashidasFile)
        form.showRequester({});
    // The character set and font go back to the same defaults that TransferFileData starts with.
    form.charSet = 128;
    form.font = QStringLiteral("ＭＳ ゴシック");
    form.blocks = TransferBlockValues{};
    // The default blocks are stored as well, so the next save made without a preview writes them.
    TransferDataFile::storeBlocks(form.blocks, registry);
}

void TransferFileCommands::written(TransferFormState& form)
{
    // The shown requester becomes the file's own values only while form.sashidasFile is false.
    if (!form.sashidasFile)
        form.fileOwn = form.shownRequester();
}

DataMessage TransferFileCommands::newFileSaved()
{
    return {QStringLiteral("新しいファイルを作成し、現在のデータを保存しました。"), kCreateCaption,
            DataMessage::Icon::Information};
}

DataMessage TransferFileCommands::saveAsSaved()
{
    return {QStringLiteral("別名のファイルを作成し、現在のデータを保存しました。"), kCreateCaption,
            DataMessage::Icon::Information};
}

DataMessage TransferFileCommands::overwriteQuestion()
{
    // Shown with OK and Cancel and the question mark.
    return {QStringLiteral("上書きしますか？"), QStringLiteral("郵便振替用紙データ"), DataMessage::Icon::None};
}

DataMessage TransferFileCommands::overwritten()
{
    return {QStringLiteral("上書きしました。"), TransferDataFile::writeCaption(), DataMessage::Icon::Information};
}

DataMessage TransferFileCommands::notFound()
{
    return {TransferDataFile::notFoundMessage(), TransferDataFile::readCaption(), DataMessage::Icon::Exclamation};
}

DataMessage TransferFileCommands::readFailed(const QString& path, const TransferReadResult& result)
{
    return {TransferDataFile::readFailureMessage(path, result), TransferDataFile::readCaption(),
            DataMessage::Icon::Exclamation};
}

DataMessage TransferFileCommands::writeFailed(const QString& path, const TransferWriteResult& result)
{
    return {TransferDataFile::writeFailureMessage(path, result), TransferDataFile::writeCaption(),
            DataMessage::Icon::Exclamation};
}

} // namespace morvik
