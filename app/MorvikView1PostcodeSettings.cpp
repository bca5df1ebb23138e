/*
 * Shows the postcode settings dialog filled from PostcodeOptions and FormState. On acceptance it
 * copies the five choices back, writes each to the settings store, and retitles the search command
 * on the ribbon. Cancelling leaves the options, the store and the caption untouched.
 */
#include "app/MorvikView1.h"
#include "dialogs/DlgZipFileGetSet.h"
#include "settings/CommonSettings.h"

namespace morvik {

void CMorvikView1::OnZipFileSettings()
{
    AddressFormPostcodeOptions& o = PostcodeOptions;
    CDlgZipFileGetSet dialog(this);
    dialog.ProgramFolder = FormState.ProgramFolder;
    dialog.ZipFileChoice = o.ZipFile;
    dialog.TodofukenCut = o.TodofukenCut;
    dialog.TodofukenTokyoKuNoCut = o.TodofukenTokyoKuNoCut;
    dialog.TodofukenGunNoCut = o.TodofukenGunNoCut;
    dialog.ZipSearchSilent = o.ZipSearchSilent;
    // The dialog gets a callback into this view, so it can start DownloadPostcodeFiles while it is
    // open.
    dialog.DownloadPostcodeFiles = [this] { return DownloadPostcodeFiles(); };

    if (runModal(dialog) != QDialog::Accepted)
        return;

    // F3's stored hits belong to the table they came from.
    if (dialog.ZipFileChoice != o.ZipFile)
        o.NewSearch = 1;
    // NewSearch is decided by comparing against the old ZipFile, so this assignment must come
    // after that comparison.
    o.ZipFile = dialog.ZipFileChoice;
    o.TodofukenCut = dialog.TodofukenCut;
    o.TodofukenTokyoKuNoCut = dialog.TodofukenTokyoKuNoCut;
    o.TodofukenGunNoCut = dialog.TodofukenGunNoCut;
    o.ZipSearchSilent = dialog.ZipSearchSilent;

    common::ZipFile.write(o.ZipFile, *store_);
    common::TodofukenCut.write(o.TodofukenCut, *store_);
    common::TodofukenTokyoKuNoCut.write(o.TodofukenTokyoKuNoCut, *store_);
    common::TodofukenGunNoCut.write(o.TodofukenGunNoCut, *store_);
    common::ZipSearchSilent.write(o.ZipSearchSilent, *store_);

    // The caption is set only when the service is provided; a ZipFile of 0 picks the address
    // caption, and any other value picks the business one.
    if (services_.setRibbonCaption)
        services_.setRibbonCaption(3582, o.ZipFile == 0 ? QStringLiteral("住所を検索\nR")
                                                        : QStringLiteral("事業所を検索\nR"));
}

} // namespace morvik
