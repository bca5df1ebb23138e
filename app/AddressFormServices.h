#pragma once

#include "app/MorvikView1PostcodeJob.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>

namespace morvik {

class AddressFormPreview;
class CMorvikView1;

// What the address form needs from the system and from the parts of the
// program around it. The defaults (system()) use the shell layer; a service
// left empty is not available and the form does without it, as it does
// without a preview window. Tests replace any of them.
struct AddressFormServices {
    std::function<QString()> documentsFolder;  // empty result: there is none
    std::function<QString()> programFolder;
    // Opens a help topic ("Morvik.chm::/Konnichiwa.htm"); returns an empty
    // text on success, else the sentence to show the user.
    std::function<QString(const QString& topic)> openHelp;
    std::function<QDate()> today;

    // Reads the addressee data file into the form's tables; the form's
    // RecordCount is set by it. Not available yet: the file is left unread.
    std::function<void(CMorvikView1&)> readAddressFile;
    std::function<void(CMorvikView1&)> readSenderFile;
    // Downloads and converts the postcode tables; true when they were renewed.
    std::function<bool(CMorvikView1&)> downloadPostcodeFiles;
    // host[:port] the postcode archives are fetched from: the postal service's
    // site, fixed in the program (no setting names it); tests point it at a
    // server of their own.
    QString postcodeHost = QString::fromLatin1(kPostcodeSiteHost);
    // Recounts the label sheets (and the first record of each later sheet)
    // from the label count, the start cell and the records.
    std::function<void(CMorvikView1&)> countLabelPages;
    // Creates the preview window of the form.
    std::function<std::unique_ptr<AddressFormPreview>(CMorvikView1&)> createPreview;
    // The frame's recent-file menu after a list changed.
    std::function<void()> rebuildRecentFileMenu;
    // The frame's ribbon after the caption of a command changed.
    std::function<void(int id, const QString& text)> setRibbonCaption;
    // Replaces the address form by form 2 (noshi) or 3 (transfer) once the
    // command that asks has returned; false when there is no frame to do it.
    std::function<bool(int form)> switchForm;

    static AddressFormServices system();
};

} // namespace morvik
