// Label mode of the address form as the program builds it: F8 and F7, the
// preset's grid in the form and the preview, and the sheet count from the
// records, the checked records and the sender's label count.

#include "app/AddressFormIds.h"
#include "app/MorvikView1.h"
#include "data/AddressRecord.h"
#include "data/DataFileWriter.h"
#include "dialogs/DlgSosaOptionDirty.h"
#include "platform/registry/Registry.h"
#include "platform/ui/CommandUi.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "platform/ui/UpDown.h"
#include "preview/PreviewState.h"
#include "tests/app/ProgramAddressForm.h"

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;
namespace ids = AddressFormIds;

// Dispatching PrintLabel is the F8 switch to labels, and PrintAddress is the F7 switch back. Each
// command is enabled only while the other mode is active.
constexpr int PrintAddress = 3225;
constexpr int PrintLabel = 3226;

// Each test gets its own temporary directory, store, parent widget and message box recorder.
// Anything written to the store before start() is therefore what the new form reads.
class LabelMode : public ::testing::Test {
protected:
    std::unique_ptr<CMorvikView1> start() { return test::startProgramAddressForm(frame, store); }

    // This is false when the command map has no update handler for the id, and otherwise it
    // returns the enabled state the handler set.
    bool enabled(CMorvikView1& form, int id)
    {
        platform::CommandUi ui(id);
        return form.commandMap().update(ui) && ui.isEnabled();
    }
    // A control the form does not have counts as not shown.
    bool shown(CMorvikView1& form, int id)
    {
        QWidget* w = form.control(id);
        return w && !w->isHidden();
    }

    // An addressee file of `count` records, in use by the form.
    void bookOf(int count)
    {
        std::vector<AddressRecord> records(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            records[static_cast<std::size_t>(i)][AddressRecord::Torokumei] = u"R%1"_s.arg(i + 1);
            records[static_cast<std::size_t>(i)][AddressRecord::Namae] = u"名前%1"_s.arg(i + 1);
        }
        const QString path = books.filePath(u"宛先.csv"_s);
        ASSERT_TRUE(
            DataFileWriter::write(records, path, DataEncoding::ShiftJis, DataFileWriter::Mode::Replace, false).ok());
        store.writeInt(u"Common"_s, u"Unicode"_s, 0);
        store.writeString(u"FileAtesaki"_s, u"Path"_s, path);
    }

    QTemporaryDir books;
    QWidget frame;
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
};

TEST_F(LabelMode, F8SwitchesToLabelSheetsAndF7Back)
{
    auto form = start();
    ASSERT_TRUE(form);
    EXPECT_TRUE(enabled(*form, PrintLabel));
    EXPECT_FALSE(enabled(*form, PrintAddress));

    // Dispatch returns true only when a handler ran, so a missing F8 handler fails here rather
    // than at the mode checks.
    ASSERT_TRUE(form->commandMap().dispatch(PrintLabel));
    EXPECT_EQ(form->Labels.LabelMode, 1);
    // The default of 0 means only a written 1 passes this check.
    EXPECT_EQ(store.readInt(u"Common"_s, u"Label"_s, 0), 1);
    EXPECT_TRUE(store.hasValue(u"SizeCho3"_s, u"Window Left"_s)) << "the envelope's place is kept";
    EXPECT_FALSE(enabled(*form, PrintLabel));
    EXPECT_TRUE(enabled(*form, PrintAddress));
    EXPECT_EQ(form->FormControls.PageCaption->text(), u"データ番号(&P)"_s);
    EXPECT_TRUE(shown(*form, ids::LabelStart));
    EXPECT_TRUE(shown(*form, ids::LabelStartSpin));
    EXPECT_FALSE(shown(*form, ids::SizeList));
    EXPECT_FALSE(shown(*form, ids::BothSides));
    EXPECT_FALSE(shown(*form, ids::LabelCount)) << "the label count is the sender's";
    EXPECT_FALSE(shown(*form, ids::LabelSheetFirst)) << "印刷するラベルの枚数";
    EXPECT_TRUE(shown(*form, ids::LabelSheetFirst + 2)) << "the start cell's caption";
    EXPECT_TRUE(shown(*form, ids::LabelSheetFirst + 3)) << "番目";

    // Fresh store: the default preset, 2 × 6 cells of 90.0 × 37.8 mm.
    EXPECT_EQ(form->LayoutSectionName, u"Label\\Settei00"_s);
    // The 12 cells are 2 columns × 6 rows, and sizes are in tenths of a millimetre: 900 is 90.0 mm
    // and 378 is 37.8 mm.
    EXPECT_EQ(form->LabelGridCells, 12);
    EXPECT_EQ(form->Labels.Grid.CellWidth, 900);
    EXPECT_EQ(form->Labels.Grid.CellHeight, 378);
    EXPECT_EQ(form->Labels.CellOrigins[1].X, 433);
    EXPECT_EQ(form->Labels.CellOrigins[7].Y, -227);
    EXPECT_EQ(form->FormState.BarcodeCellFits, 1);
    EXPECT_EQ(form->FormFields.LabelStart, 1);
    EXPECT_EQ(form->FormControls.LabelStartSpin->pos(), 1);
    ASSERT_NE(form->PreviewWindow, nullptr);
    // The checks on the preview state run only when the window has a state.
    if (PreviewState* p = form->PreviewWindow->state()) {
        EXPECT_EQ(p->PreviewLabelCell.widthTenthMm, 900);
        EXPECT_EQ(p->PreviewLabelCell.heightTenthMm, 378);
        EXPECT_EQ(p->Settings.LabelPresetName, u"（未登録）"_s);
        EXPECT_EQ(p->Settings.LabelMojiMuki, 1);
        EXPECT_EQ(p->LayoutSection, u"Label\\Settei00"_s) << "moved blocks go to the preset's key";
    }

    // The sender side prints its label count; back on the addressee side the
    // count goes again.
    form->FormControls.SwitchSender->click();
    // Clicking the sender button switches the form to the sender side, which is SwitchNumber 1.
    ASSERT_EQ(form->FormFields.SwitchNumber, 1);
    EXPECT_TRUE(shown(*form, ids::LabelCount));
    EXPECT_TRUE(shown(*form, ids::LabelSheetFirst));
    EXPECT_EQ(form->FormFields.LabelCount, 1);
    EXPECT_EQ(form->FormControls.NameCaption->text(), u"名前"_s) << "a sender's name has no honorific";
    form->FormControls.SwitchAddressee->click();
    ASSERT_EQ(form->FormFields.SwitchNumber, 0);
    EXPECT_FALSE(shown(*form, ids::LabelCount));
    EXPECT_EQ(form->FormControls.NameCaption->text(), u"名前+敬称"_s);

    // Label mode survives a restart.
    form.reset();
    // The old form is destroyed first, so the new one starts only from what the store holds: the
    // Label value of 1 written by F8.
    form = start();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Labels.LabelMode, 1);
    EXPECT_EQ(form->LayoutSectionName, u"Label\\Settei00"_s);
    EXPECT_EQ(form->LabelGridCells, 12);
    EXPECT_EQ(form->FormControls.PageCaption->text(), u"データ番号(&P)"_s);

    ASSERT_TRUE(form->commandMap().dispatch(PrintAddress));
    EXPECT_EQ(form->Labels.LabelMode, 0);
    // The default of 1 means only a written 0 passes this check.
    EXPECT_EQ(store.readInt(u"Common"_s, u"Label"_s, 1), 0);
    EXPECT_TRUE(store.hasValue(u"Label\\Settei00"_s, u"Window Left"_s)) << "the preset keeps its own place";
    EXPECT_EQ(form->LayoutSectionName, u"SizeCho3"_s);
    EXPECT_EQ(form->FormControls.PageCaption->text(), u"ページ番号(&P)"_s);
    EXPECT_TRUE(shown(*form, ids::SizeList));
    EXPECT_FALSE(shown(*form, ids::LabelStart));
}

// Unsaved typing in a file in use: F8 asks first; "いいえ" leaves the form
// printing envelopes, "はい" switches.
TEST_F(LabelMode, F8AsksAboutUnsavedTypingFirst)
{
    // Two records are enough to give the form a file in use, which the unsaved-typing question
    // needs.
    bookOf(2);
    auto form = start();
    ASSERT_TRUE(form);
    ASSERT_EQ(form->Pages.RecordCount, 2);
    QStringList asked;
    int answer = QDialog::Rejected;
    // Replaces the modal run so no window opens. The text of each dirty question is recorded and
    // `answer` is returned for every dialog.
    form->RunModalDialog = [&asked, &answer](QDialog& d) {
        if (auto* dirty = qobject_cast<DlgSosaOptionDirty*>(&d))
            asked << dirty->m_strQuestion;
        return answer;
    };
    // Both the dirty flag and the warning option are set, so F8 must ask before switching.
    form->FormState.FormDirty = 1;
    form->OperationOptions.DirtyWarning = 1;
    ASSERT_TRUE(form->commandMap().dispatch(PrintLabel));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].startsWith(u"このままラベル印刷に切り替えますか？"_s));
    // A rejected question leaves the mode and the stored Label value at 0.
    EXPECT_EQ(form->Labels.LabelMode, 0);
    EXPECT_EQ(store.readInt(u"Common"_s, u"Label"_s, 0), 0);

    answer = QDialog::Accepted;
    // The flag is set again so the second dispatch starts from the same unsaved state.
    form->FormState.FormDirty = 1;
    ASSERT_TRUE(form->commandMap().dispatch(PrintLabel));
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(form->Labels.LabelMode, 1);
    // Accepting switches to labels and clears the dirty flag.
    EXPECT_EQ(form->FormState.FormDirty, 0);
}

TEST_F(LabelMode, AHandEditedPresetLoadsWithinTheLimits)
{
    store.writeInt(u"Common"_s, u"Label"_s, 1);
    // The hand-written values lie outside the accepted ranges: index 150, 0 columns, 25 rows and a
    // writing direction of 5.
    store.writeInt(u"Label"_s, u"SetteiIndex"_s, 150);
    store.writeInt(u"Label\\Settei00"_s, u"Retsusu"_s, 0);
    store.writeInt(u"Label\\Settei00"_s, u"Dansu"_s, 25);
    store.writeInt(u"Label\\Settei00"_s, u"Margin Row"_s, 0);
    store.writeInt(u"Label\\Settei00"_s, u"Moji Muki"_s, 5);
    auto form = start();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->LayoutSectionName, u"Label\\Settei00"_s);
    // On load, 0 columns becomes 1 and 25 rows becomes 20, while index 150 still selects Settei00
    // and preview index 0.
    EXPECT_EQ(form->LabelGridCells, 20);  // 1 column × 20 rows
    EXPECT_EQ(form->Labels.Grid.CellWidth, 1900);
    EXPECT_EQ(form->Labels.Grid.CellHeight, 138);
    EXPECT_EQ(form->FormControls.LabelStartSpin->pos(), 1);
    ASSERT_NE(form->PreviewWindow, nullptr);
    if (PreviewState* p = form->PreviewWindow->state()) {
        EXPECT_EQ(p->LabelIndex, 0);
        EXPECT_EQ(p->LayoutSection, u"Label\\Settei00"_s) << "the preview stores blocks where the form reads";
    }
    // Nothing is written back.
    EXPECT_EQ(store.readInt(u"Label"_s, u"SetteiIndex"_s, 0), 150);
    EXPECT_EQ(store.readInt(u"Label\\Settei00"_s, u"Retsusu"_s, -1), 0);
    EXPECT_EQ(store.readInt(u"Label\\Settei00"_s, u"Moji Muki"_s, -1), 5);
}

TEST_F(LabelMode, SheetsFromTheRecordsTheCheckedRecordsAndTheLabelCount)
{
    store.writeInt(u"Common"_s, u"Label"_s, 1);
    bookOf(13);
    auto form = start();
    ASSERT_TRUE(form);
    ASSERT_EQ(form->Pages.RecordCount, 13);
    // 13 records in 12-cell sheets need 2 sheets. The second sheet's start is record 12, after the
    // first sheet's 12 cells.
    form->countLabelPages();
    EXPECT_EQ(form->Labels.LabelPageCount, 2);
    ASSERT_GE(form->Labels.LabelPageStarts.size(), 3u);
    EXPECT_EQ(form->Labels.LabelPageStarts[2], 12);

    // Start 5: cells 1 to 4 of the first sheet stay empty.
    form->FormControls.LabelStart->setText(u"5"_s);
    // setText does not emit textEdited, so the signal is emitted by hand to run the form's
    // handler.
    emit form->FormControls.LabelStart->textEdited(u"5"_s);
    EXPECT_EQ(form->FormFields.LabelStart, 5);
    EXPECT_EQ(form->Labels.LabelPageCount, 2);
    // Starting at cell 5 leaves 8 cells on the first sheet, so the second sheet starts at record
    // 8. The 5 records left still need 2 sheets in all.
    EXPECT_EQ(form->Labels.LabelPageStarts[2], 8);

    // Checked records that exactly fill the first sheet from cell 5.
    form->Tables.SelectedPrintTable.assign(8, AddressRecord{});
    for (std::size_t i = 0; i < 8; ++i)
        form->Tables.SelectedPrintTable[i][AddressRecord::Torokumei] = u"S%1"_s.arg(i);
    form->Tables.SelectedPrintCount = 8;
    form->OperationOptions.PrintSelected = 1;
    form->countLabelPages();
    EXPECT_EQ(form->Labels.LabelPageCount, 1);
    // Clearing only the first record's registered name is enough to bring the count to 0.
    form->Tables.SelectedPrintTable[0][AddressRecord::Torokumei].clear();
    form->countLabelPages();
    EXPECT_EQ(form->Labels.LabelPageCount, 0) << "a first record without a registered name is an empty source";
}

TEST_F(LabelMode, AnEmptyAddresseeFileGivesNoSheet)
{
    store.writeInt(u"Common"_s, u"Label"_s, 1);
    auto form = start();
    ASSERT_TRUE(form);
    // A fresh store names no addressee file, so there is nothing to place and no sheet.
    form->countLabelPages();
    EXPECT_EQ(form->Labels.LabelPageCount, 0);
}

// The picture, the hint and the cell come from the label preset, never from
// the envelope layout the form held before.
TEST_F(LabelMode, ThePresetsPictureHintAndCellAreShown)
{
    const QString picture = books.filePath(u"cell.png"_s);
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));
    bookOf(3);
    store.writeInt(u"Common"_s, u"Label"_s, 1);
    store.writeInt(u"Label\\Settei00"_s, u"A Bitmap"_s, 1);
    store.writeString(u"Label\\Settei00"_s, u"A BitmapFile"_s, picture);
    // The envelope layout names a picture that does not exist. No message box and the preset's
    // picture file together show that the form read the label preset instead.
    store.writeInt(u"SizeCho3"_s, u"A Bitmap"_s, 1);
    store.writeString(u"SizeCho3"_s, u"A BitmapFile"_s, books.filePath(u"gone.png"_s));
    auto form = start();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->FormSettings.PictureFile, picture);
    EXPECT_NE(form->PrintPicture, nullptr);
    // Joins any message box texts into the failure output.
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();
    auto* hint = qobject_cast<QLabel*>(form->control(ids::LabelSheetLast));
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->text().startsWith(u"宛先ファイルのデータを最初から最後まで順に印刷します"_s));
    ASSERT_NE(form->PreviewWindow, nullptr);
    PreviewState* p = form->PreviewWindow->state();
    ASSERT_NE(p, nullptr);
    // The cell's pixel size is checked only after a draw.
    form->PreviewWindow->draw();
    EXPECT_GT(p->PreviewLabelCell.widthPx, 0);
    EXPECT_GT(p->PreviewLabelCell.heightPx, 0);
}

} // namespace
} // namespace morvik
