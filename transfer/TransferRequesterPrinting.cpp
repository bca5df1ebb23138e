/*
 * Switches requester printing on and off. start turns it on, reads the saved page from
 * "FileSashidas", reads the file into the table and shows that page on the form. switchOn takes
 * the path from TransferRequesters::senderFilePath, and resume takes the section's stored "Path".
 * A path equal to NoFileText is refused: the switch goes off, the form shows its own values and
 * the result carries noSenderFileMessage.
 */
#include "transfer/TransferRequesterPrinting.h"

#include "platform/registry/Registry.h"

namespace morvik {

namespace {

const QString kSenderSection = QStringLiteral("FileSashidas");
const QString kPage = QStringLiteral("Page");
const QString kPath = QStringLiteral("Path");

// The result's on stays false and no page is shown.
RequesterPrintingResult refuse(TransferFormState& form)
{
    form.sashidasFile = false;
    TransferRequesters::showOwnValues(form);
    RequesterPrintingResult result;
    result.messages.push_back(TransferRequesters::noSenderFileMessage());
    return result;
}

} // namespace

RequesterPrintingResult TransferRequesterPrinting::start(const QString& path, TransferFormState& form,
                                                         TransferRequesters& table, ::platform::Registry& registry,
                                                         DataEncoding encoding)
{
    RequesterPrintingResult result;
    form.sashidasFile = true;
    result.on = true;
    // The page defaults to 1 when none is stored.
    form.page = registry.readInt(kSenderSection, kPage, 1);
    const RequesterReadResult read = table.read(path, encoding);
    // A read message is passed on, but printing stays on and the page is still shown.
    if (read.message)
        result.messages.push_back(*read.message);
    result.shownPage = table.showPage(form.page, form);
    return result;
}

RequesterPrintingResult TransferRequesterPrinting::switchOn(TransferFormState& form, TransferRequesters& table,
                                                            ::platform::Registry& registry, DataEncoding encoding)
{
    const QString path = TransferRequesters::senderFilePath(registry);
    if (path == NoFileText)
        return refuse(form);
    return start(path, form, table, registry, encoding);
}

void TransferRequesterPrinting::switchOff(TransferFormState& form, ::platform::Registry& registry)
{
    form.sashidasFile = false;
    TransferRequesters::showOwnValues(form);
    // The page is saved so that the next start reopens it.
    registry.writeInt(kSenderSection, kPage, form.page);
}

RequesterPrintingResult TransferRequesterPrinting::resume(TransferFormState& form, TransferRequesters& table,
                                                          ::platform::Registry& registry, DataEncoding encoding)
{
    const QString path = registry.readString(kSenderSection, kPath, QString());
    if (path == NoFileText)
        return refuse(form);
    // An empty path differs from NoFileText: printing stays on and no file is read.
    if (path.isEmpty()) {
        // Nothing chosen yet and nothing converted: stays on, reads nothing.
        RequesterPrintingResult result;
        form.sashidasFile = true;
        result.on = true;
        return result;
    }
    return start(path, form, table, registry, encoding);
}

} // namespace morvik
