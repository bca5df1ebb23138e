/*
 * Tests the postcode-file settings command of the address form. Each test builds a CMorvikView1
 * over its own registry and a service set that records ribbon caption changes. It then swaps
 * RunModalDialog for a lambda that drives the CDlgZipFileGetSet by clicking its controls, calls
 * OnZipFileSettings, and checks three things: the form's PostcodeOptions, the values under
 * "Common" and the captions recorded. The cases cover OK with a new table, OK with the same table,
 * cancel, and the enable state of command 3581.
 */
#include "app/AddressFormServices.h"
#include "app/MorvikView1.h"
#include "dialogs/DlgZipFileGetSet.h"
#include "platform/registry/Registry.h"
#include "platform/ui/CommandUi.h"
#include "platform/ui/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace morvik;

// Owns everything a test's form writes to, so it must be declared before the form and outlive it.
struct SettingsHarness {
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    // One (command id, text) pair per setRibbonCaption call, in call order.
    QList<std::pair<int, QString>> captions;

    // Only setRibbonCaption is filled in, and its lambda captures this, so the harness must
    // outlive any form given these services.
    AddressFormServices services()
    {
        AddressFormServices s;
        s.setRibbonCaption = [this](int id, const QString& text) { captions.append({id, text}); };
        return s;
    }
};

TEST(OnZipFileSettings, OkStoresTheFiveValuesAndRenamesTheSearchCommand)
{
    SettingsHarness h;
    CMorvikView1 form(h.store, h.services());
    // Starting values the dialog must show on open, and a NewSearch of 0 whose change to 1 is
    // checked below.
    form.PostcodeOptions.TodofukenGunNoCut = 1;
    form.PostcodeOptions.NewSearch = 0;
    bool shownAsGiven = false;
    // The lambda receives the dialog the form built, drives it like a user, and returns its result
    // as a modal run would.
    form.RunModalDialog = [&](QDialog& d) {
        auto& dlg = dynamic_cast<CDlgZipFileGetSet&>(d);
        dlg.open();
        // The dialog must open on the address-table radio with box 14211 ticked but disabled.
        shownAsGiven = dlg.radio(CDlgZipFileGetSet::IdAddressTable)->isChecked()
            && dlg.checkBox(14211)->isChecked() && !dlg.checkBox(14211)->isEnabled();
        // Switching to the business table is what must force NewSearch to 1 below.
        dlg.radio(CDlgZipFileGetSet::IdBusinessTable)->click();
        dlg.checkBox(14260)->click();
        dlg.checkBox(14361)->click();
        dlg.checkBox(14344)->click();
        // OK sets the dialog's result to Accepted, which the lambda hands back to the form.
        dlg.okButton()->click();
        return dlg.result();
    };
    form.OnZipFileSettings();

    EXPECT_TRUE(shownAsGiven);
    const AddressFormPostcodeOptions& o = form.PostcodeOptions;
    EXPECT_EQ(o.ZipFile, 1);
    EXPECT_EQ(o.TodofukenCut, 1);
    EXPECT_EQ(o.TodofukenTokyoKuNoCut, 1);
    EXPECT_EQ(o.TodofukenGunNoCut, 1);
    EXPECT_EQ(o.ZipSearchSilent, 1);
    EXPECT_EQ(o.NewSearch, 1) << "F3 must not step through the other table's hits";
    // A default of -1 tells a missing key apart from a stored 0.
    for (const char* name : {"Zip File", "Todofuken Cut", "Todofuken TokyoKu NoCut", "Todofuken Gun NoCut",
                             "ZipSearch Silent"})
        EXPECT_EQ(h.store.readInt(QStringLiteral("Common"), QString::fromLatin1(name), -1), 1) << name;
    // Exactly one caption change: command 3582 gets the business-table search text.
    ASSERT_EQ(h.captions.size(), 1);
    EXPECT_EQ(h.captions.front(), (std::pair<int, QString>{3582, QStringLiteral("事業所を検索\nR")}));
}

// ZipFile already says business table and the radio is left alone, so only ZipSearchSilent changes
// and NewSearch keeps its 0.
TEST(OnZipFileSettings, OkWithTheSameTableKeepsF3Stepping)
{
    SettingsHarness h;
    CMorvikView1 form(h.store, h.services());
    form.PostcodeOptions.ZipFile = 1;
    form.PostcodeOptions.NewSearch = 0;
    form.RunModalDialog = [](QDialog& d) {
        auto& dlg = dynamic_cast<CDlgZipFileGetSet&>(d);
        dlg.open();
        dlg.checkBox(14344)->click();
        dlg.okButton()->click();
        return dlg.result();
    };
    form.OnZipFileSettings();
    EXPECT_EQ(form.PostcodeOptions.NewSearch, 0);
    EXPECT_EQ(form.PostcodeOptions.ZipSearchSilent, 1);
    EXPECT_EQ(h.store.readInt(QStringLiteral("Common"), QStringLiteral("Zip File"), -1), 1);
    ASSERT_EQ(h.captions.size(), 1);
    // The caption is set again even though the table did not change.
    EXPECT_EQ(h.captions.front().second, QStringLiteral("事業所を検索\nR"));
}

// Cancel after switching the radio must leave options, registry and captions untouched.
TEST(OnZipFileSettings, CancelChangesNothing)
{
    SettingsHarness h;
    CMorvikView1 form(h.store, h.services());
    form.RunModalDialog = [](QDialog& d) {
        auto& dlg = dynamic_cast<CDlgZipFileGetSet&>(d);
        dlg.open();
        dlg.radio(CDlgZipFileGetSet::IdBusinessTable)->click();
        dlg.cancelButton()->click();
        return dlg.result();
    };
    // Taken before the call because the constructor chooses the starting value.
    const int newSearch = form.PostcodeOptions.NewSearch;
    form.OnZipFileSettings();
    EXPECT_EQ(form.PostcodeOptions.ZipFile, 0);
    EXPECT_EQ(form.PostcodeOptions.NewSearch, newSearch);
    EXPECT_FALSE(h.store.hasValue(QStringLiteral("Common"), QStringLiteral("Zip File")));
    EXPECT_TRUE(h.captions.isEmpty());
}

TEST(OnZipFileSettings, Command3581OpensTheDialogOutsideCopyMode)
{
    SettingsHarness h;
    CMorvikView1 form(h.store, h.services());
    int opened = 0;
    form.RunModalDialog = [&](QDialog& d) {
        // Counts only dialogs of this type, and returns Rejected so nothing is stored.
        opened += dynamic_cast<CDlgZipFileGetSet*>(&d) != nullptr;
        return int(QDialog::Rejected);
    };
    // Runs the command map's update handler for 3581 into a fresh CommandUi and reports whether it
    // enabled it.
    const auto enabled = [&form] {
        platform::CommandUi ui(3581);
        form.commandMap().update(ui);
        return ui.isEnabled();
    };
    EXPECT_TRUE(enabled());
    EXPECT_TRUE(form.commandMap().dispatch(3581));
    EXPECT_EQ(opened, 1);
    // In copy mode the command must be disabled.
    form.FormState.CopyMode = 1;
    EXPECT_FALSE(enabled());
}

} // namespace
