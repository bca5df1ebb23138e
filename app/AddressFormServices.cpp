/*
 * Builds the address form's default services: shell calls for folders and help, the system clock,
 * and the form's own methods for reading files, counting label pages, downloading postcode tables
 * and creating its preview. The ribbon, recent-file and form-switch hooks stay empty.
 */
#include "app/AddressFormServices.h"

#include "app/MorvikView1.h"
#include "app/PreviewWindowAdapter.h"

#include "platform/shell/Shell.h"

#include <QDir>

namespace morvik {

AddressFormServices AddressFormServices::system()
{
    AddressFormServices s;
    s.documentsFolder = [] { return platform::shell::documentsFolder(); };
    s.programFolder = [] {
        const QString folder = platform::shell::programFolder();
        // A trailing slash is ensured so that callers can append a file name directly.
        return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    };
    s.openHelp = [](const QString& topic) {
        const platform::shell::ShellResult result = platform::shell::openHelpTopic(topic);
        // An empty text means success; only a failure passes on the shell's message.
        return result.ok ? QString() : result.message;
    };
    s.today = [] { return QDate::currentDate(); };
    s.readAddressFile = [](CMorvikView1& form) { form.readAddressFile(); };
    s.readSenderFile = [](CMorvikView1& form) { form.readSenderFile(); };
    s.countLabelPages = [](CMorvikView1& form) { form.countLabelPages(); };
    s.downloadPostcodeFiles = [](CMorvikView1& form) { return form.DownloadPostcodeFiles() == 1; };
    s.createPreview = [](CMorvikView1& form) { return createPreviewWindow(form); };
    return s;
}

} // namespace morvik
