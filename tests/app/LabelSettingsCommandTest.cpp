// Command 3523 "ラベル設定" of the address form as the program builds it: only
// in label mode; the preview is gone while the label settings dialog is open,
// and afterwards the form, its preview cell and the main window follow the
// preset the dialog left current.

#include "app/MorvikView1.h"
#include "dialogs/DlgLabelSettei.h"
#include "platform/registry/Registry.h"
#include "platform/ui/CommandUi.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "preview/PreviewState.h"
#include "tests/app/ProgramAddressForm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;

constexpr int PrintAddress = 3225;
constexpr int PrintLabel = 3226;
constexpr int LabelSettings = 3523;

class LabelSettingsCommand : public ::testing::Test {
protected:
    std::unique_ptr<CMorvikView1> start() { return test::startProgramAddressForm(frame, store); }

    bool enabled(CMorvikView1& form, int id)
    {
        platform::CommandUi ui(id);
        return form.commandMap().update(ui) && ui.isEnabled();
    }
    void preset(int number, const QString& name, int columns)
    {
        const QString section = u"Label\\Settei%1"_s.arg(number, 2, 10, QLatin1Char('0'));
        store.writeString(section, u"LabelSetteiName"_s, name);
        store.writeInt(section, u"Retsusu"_s, columns);
    }

    QWidget frame;
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
};

TEST_F(LabelSettingsCommand, EnabledOnlyInLabelMode)
{
    auto form = start();
    ASSERT_TRUE(form);
    EXPECT_FALSE(enabled(*form, LabelSettings));
    int runs = 0;
    form->RunModalDialog = [&](QDialog&) {
        ++runs;
        return int(QDialog::Rejected);
    };
    form->onLabelSettings();
    EXPECT_EQ(runs, 0) << "no dialog outside label mode";

    ASSERT_TRUE(form->commandMap().dispatch(PrintLabel));
    EXPECT_TRUE(enabled(*form, LabelSettings));
    ASSERT_TRUE(form->commandMap().dispatch(LabelSettings));
    EXPECT_EQ(runs, 1);

    ASSERT_TRUE(form->commandMap().dispatch(PrintAddress));
    EXPECT_FALSE(enabled(*form, LabelSettings));
}

TEST_F(LabelSettingsCommand, ThePreviewReturnsForThePresetTheDialogLeftCurrent)
{
    preset(0, u"A"_s, 2);
    preset(1, u"B"_s, 3);
    store.writeInt(u"Label\\Settei01"_s, u"Window Left"_s, 40);
    store.writeInt(u"Label\\Settei01"_s, u"Window Top"_s, 30);
    store.writeString(u"Label"_s, u"LabelOrder"_s, u"0001"_s);
    store.writeInt(u"Label"_s, u"SetteiIndex"_s, 0);
    auto form = start();
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->commandMap().dispatch(PrintLabel));
    ASSERT_EQ(form->LayoutSectionName, u"Label\\Settei00"_s);
    ASSERT_NE(form->PreviewWindow, nullptr);
    frame.move(200, 100);

    CDlgLabelSettei* seen = nullptr;
    bool previewWhileOpen = true;
    int readyAtStart = -1;
    form->RunModalDialog = [&](QDialog& d) {
        seen = qobject_cast<CDlgLabelSettei*>(&d);
        previewWhileOpen = form->PreviewWindow != nullptr;
        if (!seen)
            return int(QDialog::Rejected);
        readyAtStart = seen->m_nReady;
        seen->open();
        seen->onTimer(CDlgLabelSettei::ReadyTimer);
        // The list shows B above A; choose B, then close.
        seen->nameBox()->setCurrentIndex(0);
        emit seen->nameBox()->activated(0);
        seen->closeButton()->click();
        return seen->result();
    };
    form->FormState.ProgramFolder = u"/opt/morvik/"_s;
    ASSERT_TRUE(form->commandMap().dispatch(LabelSettings));
    ASSERT_NE(seen, nullptr);
    EXPECT_FALSE(previewWhileOpen);
    EXPECT_EQ(readyAtStart, 0);
    EXPECT_EQ(seen->m_strProgramFolder, u"/opt/morvik/"_s);

    // The place of the preset that was in use, kept for it and for the program.
    EXPECT_EQ(store.readInt(u"Label\\Settei00"_s, u"Window Left"_s, -1), 200);
    EXPECT_EQ(store.readInt(u"Label\\Settei00"_s, u"Window Top"_s, -1), 100);
    EXPECT_EQ(store.readInt(u"Common"_s, u"Window Left"_s, -1), 200);
    EXPECT_TRUE(store.hasValue(u"Label\\Settei00"_s, u"Right Side Preview"_s));

    // B is current: three columns of 56.6 mm, its preview cell, its place.
    EXPECT_EQ(store.readInt(u"Label"_s, u"SetteiIndex"_s, -1), 1);
    EXPECT_EQ(form->LayoutSectionName, u"Label\\Settei01"_s);
    EXPECT_EQ(form->LabelGridCells, 18);
    EXPECT_EQ(form->Labels.Grid.CellWidth, 566);
    ASSERT_NE(form->PreviewWindow, nullptr);
    if (PreviewState* p = form->PreviewWindow->state()) {
        EXPECT_EQ(p->PreviewLabelCell.widthTenthMm, 566);
        EXPECT_EQ(p->PreviewLabelCell.heightTenthMm, 378);
        EXPECT_EQ(p->Settings.LabelPresetName, u"B"_s);
    }
    EXPECT_EQ(frame.pos(), QPoint(40, 30));

    // The same dialog serves every opening, made ready afresh.
    CDlgLabelSettei* first = seen;
    ASSERT_TRUE(form->commandMap().dispatch(LabelSettings));
    EXPECT_EQ(seen, first);
    EXPECT_EQ(readyAtStart, 0);
}

} // namespace
} // namespace morvik
