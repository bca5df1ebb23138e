// The printer calibration commands of the address form as the program builds
// it: their update rules, and where OK of each dialog stores its values.

#include "app/MorvikView1.h"
#include "dialogs/DlgPrintPos.h"
#include "dialogs/DlgPrinterMargin.h"
#include "platform/registry/Registry.h"
#include "platform/ui/CommandUi.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "tests/app/ProgramAddressForm.h"

#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

namespace morvik {
namespace {

// Builds a fresh CommandUi for the id and lets the form's command map set its checked and enabled
// state, so each call reads the current state.
platform::CommandUi updated(CMorvikView1& form, int id)
{
    platform::CommandUi ui(id);
    form.commandMap().update(ui);
    return ui;
}

TEST(CalibrationCommands, ManualMarginsOnlyWhileAutomaticMeasurementIsOff)
{
    platform::MessageBoxRecorder boxes;
    platform::Registry store{QString()};
    QWidget frame;
    auto form = test::startProgramAddressForm(frame, store);
    ASSERT_TRUE(form);
    // Kept before the dispatches because every later store read looks under this section.
    const QString section = form->LayoutSectionName;
    // On an empty store 3721 starts checked and 3528 is disabled, while 3527 is enabled either
    // way.
    EXPECT_TRUE(updated(*form, 3721).isChecked());
    EXPECT_FALSE(updated(*form, 3528).isEnabled());
    EXPECT_TRUE(updated(*form, 3527).isEnabled());

    // One dispatch flips the check, enables 3528 and stores 0 under PrinterMarginAutoGet.
    form->commandMap().dispatch(3721);
    EXPECT_FALSE(updated(*form, 3721).isChecked());
    EXPECT_TRUE(updated(*form, 3528).isEnabled());
    EXPECT_EQ(store.readInt(section, "PrinterMarginAutoGet", -1), 0);

    // OK of the margin dialog with 600 typed: 500 is stored.
    form->RunModalDialog = [](QDialog& dialog) {
        // If the form runs any other dialog the cast throws std::bad_cast and the test fails.
        auto& d = dynamic_cast<CDlgPrinterMargin&>(dialog);
        d.open();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("始点マージン設定 - 長３号"));
        d.leftEdit()->setText(QStringLiteral("600"));
        d.topEdit()->setText(QStringLiteral("5"));
        d.accept();
        // The form stores the typed values only when this returns Accepted.
        return d.result();
    };
    form->commandMap().dispatch(3528);
    // The top value 5 passes unchanged, and the in-memory field holds the same limited left value
    // as the store.
    EXPECT_EQ(store.readInt(section, "PrinterMarginLeft", -1), 500);
    EXPECT_EQ(store.readInt(section, "PrinterMarginTop", -1), 5);
    EXPECT_EQ(form->Calibration.PrinterMarginLeft, 500);

    // Label sheets keep their start margins in "Label" and have no offsets.
    form->Labels.LabelMode = 1;
    // The toggle starts from the Label section's own flag, not the 0 stored under the layout
    // section, so it stores 1 here.
    form->commandMap().dispatch(3721);
    EXPECT_EQ(store.readInt("Label", "PrinterMarginAutoGet", -1), 1);
    EXPECT_FALSE(updated(*form, 3527).isEnabled());
}

TEST(CalibrationCommands, ThePositionOffsetsGoToTheLayoutSection)
{
    platform::MessageBoxRecorder boxes;
    platform::Registry store{QString()};
    QWidget frame;
    auto form = test::startProgramAddressForm(frame, store);
    ASSERT_TRUE(form);
    form->RunModalDialog = [](QDialog& dialog) {
        auto& d = dynamic_cast<CDlgPrintPos&>(dialog);
        d.open();
        d.onTimer(77);
        // Typed 10 stores 40 and typed -0.3 stores -1, so typed values are scaled by four and
        // brought to whole numbers.
        d.yokoEdit()->setText(QStringLiteral("10"));
        d.tateEdit()->setText(QStringLiteral("-0.3"));
        d.accept();
        return d.result();
    };
    form->commandMap().dispatch(3527);
    EXPECT_EQ(store.readInt(form->LayoutSectionName, "PositionAdjustYoko", 0), 40);
    EXPECT_EQ(store.readInt(form->LayoutSectionName, "PositionAdjustTate", 0), -1);
    EXPECT_EQ(form->Calibration.PositionAdjustYoko, 40);

    // Returning Rejected must leave the field alone; it is set to 3 first so any reload from the
    // store would show.
    form->RunModalDialog = [](QDialog&) { return int(QDialog::Rejected); };
    form->Calibration.PositionAdjustYoko = 3;
    form->commandMap().dispatch(3527);
    EXPECT_EQ(form->Calibration.PositionAdjustYoko, 3);
}

} // namespace
} // namespace morvik
