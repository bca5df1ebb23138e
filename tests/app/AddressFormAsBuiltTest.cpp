// The address form exactly as the program builds it: through the form
// factory with the program's own services (its preview window included), not
// with stand-ins. The page field, its arrows and the flap, label-count and
// start fields only act while the form has a preview window, so these show
// whether they act in the running program.

#include "app/AddressFormIds.h"
#include "app/FormFactory.h"
#include "app/MorvikView1.h"
#include "data/AddressRecord.h"
#include "data/DataFileWriter.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "platform/ui/TimerSet.h"
#include "platform/ui/UpDown.h"
#include "preview/PreviewState.h"
#include "tests/app/ProgramAddressForm.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace morvik {
namespace {

using test::retype;

using namespace Qt::StringLiterals;

// The fixture keeps a frame widget, a settings store and a message-box recorder alive for each
// test. Tests fill the store first and then call build(), so the form reads the prepared settings
// when it starts.
class AddressFormAsBuilt : public testing::Test {
protected:
    // The form the frame would put in, with the store holding `setup`.
    std::unique_ptr<CMorvikView1> build()
    {
        return test::startProgramAddressForm(frame, store);
    }

    // An addressee book of three records, named as the form's file.
    void addresseeBook()
    {
        std::vector<AddressRecord> records(3);
        for (int i = 0; i < 3; ++i) {
            // Records get the registration names R1 to R3 and the names 名前1 to 名前3, so a test can
            // tell from the form's Namae field which record is on screen.
            records[static_cast<std::size_t>(i)][AddressRecord::Torokumei] = u"R%1"_s.arg(i + 1);
            records[static_cast<std::size_t>(i)][AddressRecord::Namae] = u"名前%1"_s.arg(i + 1);
        }
        const QString path = test::scratchDir() + u"/built.csv"_s;
        ASSERT_TRUE(DataFileWriter::write(records, path, DataEncoding::ShiftJis, DataFileWriter::Mode::Replace, false)
                        .ok());
        store.writeInt(u"Common"_s, u"Unicode"_s, 0);
        // SwitchNumber 0 is the mode whose file path lives under FileAtesaki, as the close
        // writer's tests show, so the form opens this book.
        store.writeInt(u"Common"_s, u"SwitchNumber"_s, 0);
        store.writeString(u"FileAtesaki"_s, u"Path"_s, path);
    }

    // Skips when the program's services make no preview window yet.
    bool hasPreview(const CMorvikView1& form) const { return form.PreviewWindow != nullptr; }

    QWidget frame;
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
};

// This is a macro rather than a function so that the ASSERTs return from the test body itself. The
// streamed message says why the test stopped when no preview window exists.
#define REQUIRE_PROGRAM_PREVIEW(form)                                                                          \
    ASSERT_TRUE(form);                                                                                         \
    ASSERT_TRUE(hasPreview(*form)) << "the program's services made no preview window"

TEST_F(AddressFormAsBuilt, PageFieldAndArrowsBringUpRecords)
{
    addresseeBook();
    auto form = build();
    REQUIRE_PROGRAM_PREVIEW(form);
    // The three written records must load as three pages, otherwise the names checked below would
    // belong to other records.
    ASSERT_EQ(form->Pages.RecordCount, 3);

    const AddressFormControls& c = form->FormControls;
    // The expected names trace the shown page through a typed page number, the next and previous
    // buttons and one spin step up.
    retype(c.Page, u"2"_s);
    EXPECT_EQ(form->FormFields.Namae, u"名前2"_s);
    c.PageNext->click();
    EXPECT_EQ(form->FormFields.Namae, u"名前3"_s);
    c.PagePrevious->click();
    EXPECT_EQ(form->FormFields.Namae, u"名前1"_s);
    c.PageSpin->step(1);
    EXPECT_EQ(form->FormFields.Namae, u"名前2"_s);
}

TEST_F(AddressFormAsBuilt, FlapIsClampedAndTaken)
{
    auto form = build();
    REQUIRE_PROGRAM_PREVIEW(form);
    // 400 lies above the flap's limit and is held at 300, while 25 lies within range and is taken
    // as typed.
    retype(form->FormControls.Flap, u"400"_s);
    EXPECT_EQ(form->FormFields.Futa, 300);
    retype(form->FormControls.Flap, u"25"_s);
    EXPECT_EQ(form->FormFields.Futa, 25);
}

TEST_F(AddressFormAsBuilt, LabelCountAndStartAreClampedAndTaken)
{
    // Label is written before build() so that the form starts in label mode, where the label count
    // and start fields act.
    store.writeInt(u"Common"_s, u"Label"_s, 1);
    auto form = build();
    REQUIRE_PROGRAM_PREVIEW(form);
    ASSERT_EQ(form->Labels.LabelMode, 1);
    // 0 is below the lowest count and becomes 1. 9999 is held at the grid's cell count, or at 1
    // when the grid has no cells.
    retype(form->FormControls.LabelCount, u"0"_s);
    EXPECT_EQ(form->FormFields.LabelCount, 1);
    retype(form->FormControls.LabelStart, u"9999"_s);
    EXPECT_EQ(form->FormFields.LabelStart, std::max(1, form->LabelGridCells));
}

TEST_F(AddressFormAsBuilt, TitlePositionAndSmallHonorificReachTheOpenPreview)
{
    auto form = build();
    REQUIRE_PROGRAM_PREVIEW(form);
    PreviewState* preview = form->PreviewWindow->state();
    ASSERT_NE(preview, nullptr);
    const AddressFormControls& c = form->FormControls;

    // The title-position buttons reach the open preview at once: right gives 1 and above gives 0.
    c.MibunRight->click();
    EXPECT_EQ(preview->Settings.AMibun, 1);
    c.MibunAbove->click();
    EXPECT_EQ(preview->Settings.AMibun, 0);

    // The box starts from the form's own value, and each click flips the preview's value between 0
    // and 1.
    const int before = form->FormFields.KeishoIkiSmall;
    c.KeishoIkiSmall->click();
    EXPECT_EQ(preview->Settings.KeishoIkiSmall, 1 - before);
    c.KeishoIkiSmall->click();
    EXPECT_EQ(preview->Settings.KeishoIkiSmall, before);
}

TEST_F(AddressFormAsBuilt, OpeningADataFileShowsThePageInPlaceOfTheFirstUseHelp)
{
    auto form = build();
    REQUIRE_PROGRAM_PREVIEW(form);
    PreviewState* preview = form->PreviewWindow->state();
    ASSERT_NE(preview, nullptr);
    // The preview starts with no data file made and no edits, so a 1 after the open can only come
    // from the open itself.
    ASSERT_EQ(preview->DataFileCreated, 0);
    ASSERT_EQ(preview->FormEdited, 0);

    addresseeBook();
    const QString path = store.readString(u"FileAtesaki"_s, u"Path"_s, QString());
    // Replacing the chooser with a lambda that returns the book's path lets onFileOpenData run
    // without showing a dialog.
    form->ChooseDataFile = [&](const CMorvikView1::DataFileChoice&) { return path; };
    form->onFileOpenData();
    EXPECT_EQ(preview->DataFileCreated, 1);
    // The open also writes the flag to the store under Common, so it outlasts this form.
    EXPECT_EQ(store.readInt(u"Common"_s, u"File Sakusei Keiken"_s, 0), 1);
}

} // namespace
} // namespace morvik
