// The label sheet driver on a recording device: which record lands in which
// cell of which sheet, from the start cell on, for the address file, the
// checked records and the repeated sender.

#include "app/LabelCellLayouts.h"
#include "app/MorvikView1.h"
#include "data/AddressRecord.h"
#include "data/DataFileWriter.h"
#include "platform/gdi/RecordingDc.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "print/VerticalPrinterLayouts.h"
#include "platform/ui/UpDown.h"
#include "tests/app/ProgramAddressForm.h"

#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;

// One drawn cell as the recorder saw it; the defaulted equality compares name and origin, so a
// cell can be checked against cellAt.
struct Cell {
    QString name;  // the form's name field while the cell is drawn
    int x = 0;
    int y = 0;
    bool operator==(const Cell&) const = default;
};

// The side-note box copied from the page for one drawn cell. In these values top lies above
// bottom, so the box's height is top minus bottom.
struct NoteBox {
    int left, top, right, bottom;
};

class LabelSheetDriver : public ::testing::Test {
protected:
    // The program-wide cell drawer is saved before any test replaces it, and label mode with
    // non-Unicode data is set before a form starts.
    void SetUp() override
    {
        saved = LabelCellLayouts::program().drawCellText;
        store.writeInt(u"Common"_s, u"Label"_s, 1);
        store.writeInt(u"Common"_s, u"Unicode"_s, 0);
    }
    // Put back after each test, so the recorder, which holds the form's raw pointer, is not called
    // once that form is gone.
    void TearDown() override { LabelCellLayouts::program().drawCellText = saved; }

    // Writes a file holding only registered names and names, then puts in a drawer that reads the
    // form's fields at drawing time. The name noted for a cell therefore shows which record the
    // driver loaded into the form for it.
    std::unique_ptr<CMorvikView1> start(int records)
    {
        if (records > 0) {
            std::vector<AddressRecord> book(static_cast<std::size_t>(records));
            for (int i = 0; i < records; ++i) {
                book[static_cast<std::size_t>(i)][AddressRecord::Torokumei] = u"R%1"_s.arg(i + 1);
                book[static_cast<std::size_t>(i)][AddressRecord::Namae] = u"N%1"_s.arg(i + 1);
            }
            const QString path = dir.filePath(u"宛先.csv"_s);
            // EXPECT, not ASSERT, because this helper returns a value; a failed write is reported
            // and the test goes on.
            EXPECT_TRUE(
                DataFileWriter::write(book, path, DataEncoding::ShiftJis, DataFileWriter::Mode::Replace, false).ok());
            store.writeString(u"FileAtesaki"_s, u"Path"_s, path);
        }
        auto form = test::startProgramAddressForm(frame, store);
        LabelCellLayouts::program().drawCellText = [this, f = form.get()](const PreviewState&,
                                                                          const PrinterPage& page, int x, int y,
                                                                          platform::Dc&) {
            // Addressee cells note the name field; any other SwitchNumber notes "S" for a sender
            // cell.
            cells.push_back({f->FormFields.SwitchNumber == 0 ? f->FormFields.Namae : u"S"_s, x, y});
            notes.push_back({page.sideNoteBox.left, page.sideNoteBox.top, page.sideNoteBox.right,
                             page.sideNoteBox.bottom});
            flaps.push_back(page.paper.futa);
        };
        return form;
    }

    void setStart(CMorvikView1& form, int cell)
    {
        // setText alone does not emit textEdited, so the signal is sent by hand for the form to
        // take the value.
        form.FormControls.LabelStart->setText(QString::number(cell));
        emit form.FormControls.LabelStart->textEdited(QString::number(cell));
    }

    // Every sheet of the job, as the print loop runs them.
    std::vector<std::vector<Cell>> printAll(CMorvikView1& form)
    {
        std::vector<std::vector<Cell>> sheets;
        form.countLabelPages();
        for (int page = 1; page <= form.Labels.LabelPageCount; ++page) {
            // Only `cells` is cleared per sheet; `notes` and `flaps` gather over the whole job,
            // one entry per drawn cell.
            cells.clear();
            form.Labels.LabelCurrentPage = page;
            platform::RecordingDc dc;
            // A fresh recording device for each sheet, with LabelCurrentPage picking which sheet
            // the driver draws.
            form.printLabelSheet(dc);
            sheets.push_back(cells);
        }
        return sheets;
    }

    LabelCellLayouts::CellText saved;
    std::vector<Cell> cells;
    std::vector<NoteBox> notes;
    std::vector<int> flaps;
    QTemporaryDir dir;
    QWidget frame;
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
};

// Default preset: 2 × 6, origins x 39 / 433, y −39 … −981.
const int Xs[] = {39, 433};
const int Ys[] = {-39, -227, -416, -604, -792, -981};

Cell cellAt(const QString& name, int k)  // k: cell number from 1, across first
{
    // Example: k = 12 gives Xs[11 % 2] = 433 and Ys[11 / 2] = −981, the last cell of the sheet.
    return {name, Xs[(k - 1) % 2], Ys[(k - 1) / 2]};
}

TEST_F(LabelSheetDriver, RecordKInTheKthCellAcrossTheSheets)
{
    auto form = start(13);
    ASSERT_TRUE(form && form->PreviewWindow);
    ASSERT_EQ(form->Pages.RecordCount, 13);
    // Every recorded flap must still be 0, so the driver does not carry the envelope's value onto
    // a label sheet.
    form->FormFields.Futa = 30;  // left over from the last envelope
    const auto sheets = printAll(*form);
    ASSERT_EQ(flaps.size(), 13u);
    for (int flap : flaps)
        EXPECT_EQ(flap, 0) << "no flap allowance on a label sheet";
    ASSERT_EQ(sheets.size(), 2u);
    ASSERT_EQ(sheets[0].size(), 12u);
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(sheets[0][static_cast<std::size_t>(k - 1)], cellAt(u"N%1"_s.arg(k), k)) << k;
    ASSERT_EQ(sheets[1].size(), 1u);
    EXPECT_EQ(sheets[1][0], cellAt(u"N13"_s, 1));
    EXPECT_EQ(form->Labels.LastLabelRecord, 13);
}

TEST_F(LabelSheetDriver, StartFiveLeavesTheFirstFourCellsEmpty)
{
    auto form = start(13);
    ASSERT_TRUE(form && form->PreviewWindow);
    // Starting at cell 5 leaves room for N1–N8 in cells 5–12. N9–N13 then fill cells 1–5 of the
    // next sheet.
    setStart(*form, 5);
    const auto sheets = printAll(*form);
    ASSERT_EQ(sheets.size(), 2u);
    ASSERT_EQ(sheets[0].size(), 8u);
    EXPECT_EQ(sheets[0].front(), cellAt(u"N1"_s, 5));
    EXPECT_EQ(sheets[0].back(), cellAt(u"N8"_s, 12));
    ASSERT_EQ(sheets[1].size(), 5u);
    EXPECT_EQ(sheets[1].front(), cellAt(u"N9"_s, 1)) << "the second sheet begins at cell 1";
    EXPECT_EQ(sheets[1].back(), cellAt(u"N13"_s, 5));
}

TEST_F(LabelSheetDriver, CheckedRecordsInsteadOfTheFile)
{
    auto form = start(13);
    ASSERT_TRUE(form && form->PreviewWindow);
    form->Tables.SelectedPrintTable.assign(3, AddressRecord{});
    for (std::size_t i = 0; i < 3; ++i) {
        form->Tables.SelectedPrintTable[i][AddressRecord::Torokumei] = u"C%1"_s.arg(i);
        form->Tables.SelectedPrintTable[i][AddressRecord::Namae] = u"checked %1"_s.arg(i);
    }
    form->Tables.SelectedPrintCount = 3;
    // With PrintSelected set, the three checked rows are printed instead of the file's 13 records,
    // so one sheet of 3 cells.
    form->OperationOptions.PrintSelected = 1;
    const auto sheets = printAll(*form);
    ASSERT_EQ(sheets.size(), 1u);
    ASSERT_EQ(sheets[0].size(), 3u);
    EXPECT_EQ(sheets[0][2], cellAt(u"checked 2"_s, 3));
}

TEST_F(LabelSheetDriver, ThreeThousandRecordsOnASingleCellSheetEachGetASheet)
{
    // One column and one row in the default preset give a single-cell grid, so each record needs a
    // sheet.
    store.writeInt(u"Label\\Settei00"_s, u"Retsusu"_s, 1);
    store.writeInt(u"Label\\Settei00"_s, u"Dansu"_s, 1);
    auto form = start(1);
    ASSERT_TRUE(form && form->PreviewWindow);
    ASSERT_EQ(form->LabelGridCells, 1);
    form->Tables.SelectedPrintTable.assign(3000, AddressRecord{});
    for (std::size_t i = 0; i < 3000; ++i) {
        form->Tables.SelectedPrintTable[i][AddressRecord::Torokumei] = u"C%1"_s.arg(i);
        form->Tables.SelectedPrintTable[i][AddressRecord::Namae] = u"M%1"_s.arg(i + 1);
    }
    form->Tables.SelectedPrintCount = 3000;
    form->OperationOptions.PrintSelected = 1;
    form->countLabelPages();
    ASSERT_EQ(form->Labels.LabelPageCount, 3000);
    // Sheets 1, 2999 and 3000 show that sheet N draws record M(N), up to the very last.
    for (int page : {1, 2999, 3000}) {
        cells.clear();
        form->Labels.LabelCurrentPage = page;
        platform::RecordingDc dc;
        form->printLabelSheet(dc);
        ASSERT_EQ(cells.size(), 1u) << page;
        EXPECT_EQ(cells[0].name, u"M%1"_s.arg(page));
    }
}

// The side note is placed in every addressee cell: the same box, moved by
// the cell's origin.
TEST_F(LabelSheetDriver, SideNoteBoxMovesWithEachCell)
{
    store.writeInt(u"Label\\Settei00"_s, u"A Waki Banmen"_s, 1);
    store.writeInt(u"Label\\Settei00"_s, u"A Waki"_s, 1);
    store.writeString(u"Common\\Waki00"_s, u"WakiMoji"_s, u"親展"_s);
    auto form = start(3);
    ASSERT_TRUE(form && form->PreviewWindow);
    ASSERT_EQ(form->FormState.SideNoteOnFace, 1);
    const auto sheets = printAll(*form);
    ASSERT_EQ(notes.size(), 3u);
    const NoteBox& first = notes[0];
    EXPECT_GT(first.right - first.left, 0) << "the measured note has a width";
    EXPECT_GT(first.top - first.bottom, first.right - first.left) << "a vertical note runs down the sheet";
    // Cell 2 is across: its box moves right by 433 − 39 = 394 and keeps its top. Cell 3 starts the
    // next row in the first column: same left, top moved by −227 − (−39) = −188.
    EXPECT_EQ(notes[1].left - first.left, 433 - 39);
    EXPECT_EQ(notes[1].top, first.top);
    EXPECT_EQ(notes[2].left, first.left);
    EXPECT_EQ(notes[2].top - first.top, -227 + 39);
}

TEST_F(LabelSheetDriver, SenderRepeatedFromTheStartCell)
{
    // The sender is drawn with no address file. With 12 copies starting at cell 2, cells 2–12 take
    // 11 on the first sheet and cell 1 of the second takes the last.
    store.writeInt(u"Common"_s, u"SwitchNumber"_s, 1);
    auto form = start(0);
    ASSERT_TRUE(form && form->PreviewWindow);
    ASSERT_EQ(form->FormFields.SwitchNumber, 1);
    form->FormControls.LabelCount->setText(u"12"_s);
    emit form->FormControls.LabelCount->textEdited(u"12"_s);
    ASSERT_EQ(form->FormFields.LabelCount, 12);
    setStart(*form, 2);
    const auto sheets = printAll(*form);
    ASSERT_EQ(sheets.size(), 2u);
    ASSERT_EQ(sheets[0].size(), 11u);
    EXPECT_EQ(sheets[0].front(), cellAt(u"S"_s, 2));
    ASSERT_EQ(sheets[1].size(), 1u);
    EXPECT_EQ(sheets[1][0], cellAt(u"S"_s, 1));
}

} // namespace
} // namespace morvik
