/*
 * Tests the address form's printing at four levels. The first is the pure rules of a job: page
 * count, job title, paper size, page units, and box and date extents. The second is
 * drawEnvelopePage, where a table of recording lambdas shows which layouts run and in what order.
 * The third is the form's print hooks, run through its print loop into a PDF in a temporary
 * directory with the print dialog replaced. These check refusals, envelope paper, automatic
 * margins, preview updates during a job and the print toggles. The fourth is the routing of print
 * and printer set-up commands through the main frame and the application.
 */
#include "app/AddressFormPreview.h"
#include "app/AddressFormPrintRules.h"
#include "app/MainFrame.h"
#include "app/MorvikApp.h"
#include "app/MorvikDoc.h"
#include "app/MorvikView1.h"
#include "app/PrintCommandIds.h"
#include "app/PrinterLayoutTable.h"
#include "noshi/NoshiPrint.h"
#include "noshi/NoshiView.h"

#include "platform/gdi/RecordingDc.h"
#include "platform/print/PrintInfo.h"
#include "platform/print/PrintLoop.h"
#include "platform/print/PrinterDefaults.h"
#include "platform/registry/Registry.h"
#include "platform/ui/CommandRouter.h"
#include "platform/ui/CommandUi.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "platform/ui/TimerSet.h"
#include "platform/ui/UpDown.h"
#include "tests/app/PrintedPdf.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
namespace rules = AddressFormPrintRules;
using Strings = std::vector<std::string>;

// ---- rules of a job ------------------------------------------------------------

TEST(AddressFormPrintRules, PageCountByMode)
{
    // One row per mode: its name, the nine values given to pageCount, and the page count it must
    // return.
    struct Case {
        const char* what;
        rules::PageCountInput in;
        int pages;
    };
    // The rows are read against each other. In the last row, the address list's 9 pages win over 4
    // label sheets and 7 checked records.
    const Case cases[] = {
        {"addressee, one page per record", {0, 0, 0, 0, 0, 0, 0, 0, 120}, 120},
        {"addressee, one-record printing", {0, 0, 0, 0, 0, 0, 0, 1, 120}, 1},
        {"sender mode ignores one-record printing", {0, 0, 0, 0, 0, 0, 1, 0, 120}, 1},
        {"sender mode with it on", {0, 0, 0, 0, 0, 0, 1, 1, 0}, 1},
        {"no records: no pages, not an empty form", {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {"checked records of the list", {0, 0, 0, 0, 1, 7, 0, 1, 120}, 7},
        {"label sheets", {0, 0, 1, 4, 1, 7, 0, 0, 120}, 4},
        {"the address list first", {1, 9, 1, 4, 1, 7, 0, 0, 120}, 9},
    };
    // The row's name is printed with any failure.
    for (const Case& c : cases)
        EXPECT_EQ(rules::pageCount(c.in), c.pages) << c.what;
}

TEST(AddressFormPrintRules, JobTitleNamesTheDataFile)
{
    EXPECT_EQ(rules::jobTitle(u"/home/u/書類/宛先.csv"_s, true), u"Morvik - 宛先.csv"_s);
    EXPECT_EQ(rules::jobTitle(u"C:\\Users\\u\\宛先.csv"_s, true), u"Morvik - 宛先.csv"_s);
    EXPECT_EQ(rules::jobTitle(u"宛先.csv"_s, true), u"Morvik - 宛先.csv"_s);
    // With the flag false the title is just "Morvik", whatever the path.
    EXPECT_EQ(rules::jobTitle(CMorvikView1::noFileText(), false), u"Morvik"_s);
    EXPECT_EQ(rules::jobTitle(QString(), false), u"Morvik"_s);
}

TEST(AddressFormPrintRules, PaperAndPageUnits)
{
    // Paper is in tenths of a millimetre, so 120 mm gives 1200.
    EXPECT_EQ(rules::envelopePaper(120, 235, 0).width, 1200);
    EXPECT_EQ(rules::envelopePaper(120, 235, 0).length, 2350);
    EXPECT_EQ(rules::envelopePaper(120, 235, 30).length, 2650);  // the flap is part of the paper
    // The factor is 100/25.4 (hundredths of an inch), and the result is truncated after adding
    // 0.7.
    EXPECT_EQ(rules::mmToPageUnits(120), 473);   // 472.44 + 0.7
    EXPECT_EQ(rules::mmToPageUnits(235), 925);   // 925.195 + 0.7
    EXPECT_EQ(rules::mmToPageUnits(0), 0);
}

TEST(AddressFormPrintRules, SideNoteAndDateBoxes)
{
    rules::BoxPlacement at;
    // At scale 0.5, one preview pixel is two page units, so x 100 px becomes 200.
    at.scale = 0.5;
    at.previewPageWidth = 236;
    at.previewPageHeight = 463;
    at.marginLeftMm = 3;
    at.marginTopMm = 5;
    at.adjustX = 2;
    at.adjustY = 1;
    at.flapMm = 30;

    // Upright: x 100 px = 200 units; top = 4·(5 − 30) − 400 − 1 + 60.
    const rules::PageBox up = rules::placeBox(at, 100, 200, 12, 120);
    // Upright gives left 184, right 196, top −441 and bottom −561: y falls as the box goes down
    // the page.
    EXPECT_EQ(up, (rules::PageBox{200 + 2 - 12 - 6, -100 - 400 - 1 + 60, 200 + 2 - 12 - 6 + 12, -441 - 120}));

    // Turned by 180 degrees: mirrored against the preview page, the flap not
    // taken off, right < left and bottom > top.
    at.upsideDown = true;
    const rules::PageBox down = rules::placeBox(at, 100, 200, 12, 120);
    // The x is mirrored as (236 − 100) / 0.5 = 272, so left = 272 − 12 − 2 + 6 = 264 and right =
    // 252.
    EXPECT_EQ(down.left, int((236 - 100) / 0.5 + 0.7) - 12 - 2 + 6);
    EXPECT_EQ(down.right, down.left - 12);
    // Top = 4·5 − 526 − 60 + 1 = −565 and bottom −445. The flap is not subtracted here, unlike
    // upright.
    EXPECT_EQ(down.top, 20 - int((463 - 200) / 0.5 + 0.7) - 60 + 1);
    EXPECT_EQ(down.bottom, down.top + 120);

    int ex = 0;
    int ey = 0;
    // Ten full-width characters of size 12: L = 240.
    ASSERT_TRUE(rules::dateExtent(u"令和八年三月十五日ま"_s, 12, 0, 0, ex, ey));
    EXPECT_EQ(ex, 12);
    EXPECT_EQ(ey, 120);
    // Orientation 1 swaps the two extents.
    ASSERT_TRUE(rules::dateExtent(u"令和八年三月十五日ま"_s, 12, 0, 1, ex, ey));
    EXPECT_EQ(ex, 120);
    EXPECT_EQ(ey, 12);
    // Kind 2 with nine half-width characters of size 16 gives 9 × 16 / 2 = 72.
    ASSERT_TRUE(rules::dateExtent(u"2026.3.15"_s, 16, 2, 1, ex, ey));
    EXPECT_EQ(ex, 16);
    EXPECT_EQ(ey, 9 * 16 / 2);
    ex = ey = -1;
    // Kind 3 is refused and the outputs are left as they were.
    EXPECT_FALSE(rules::dateExtent(u"x"_s, 16, 3, 0, ex, ey));
    EXPECT_EQ(ex, -1);
    // Only the first 32 characters count.
    EXPECT_EQ(rules::dateHalfWidthUnits(QString(40, u'日')), 64);

    // With the flag true the two sizes come back swapped, and a third argument of 1 swaps them
    // even with the flag false.
    rules::sideNoteExtent(90, 30, 0, true, ex, ey);
    EXPECT_EQ(std::pair(ex, ey), std::pair(30, 90));
    rules::sideNoteExtent(90, 30, 0, false, ex, ey);
    EXPECT_EQ(std::pair(ex, ey), std::pair(90, 30));
    rules::sideNoteExtent(90, 30, 1, false, ex, ey);
    EXPECT_EQ(std::pair(ex, ey), std::pair(30, 90));
}

// ---- the page's layouts ----------------------------------------------------------

// A table whose every entry notes its name.
PrinterLayoutTable recordingTable(Strings& log)
{
    // Each entry appends its name to log when called, so log must outlive the table.
    PrinterLayoutTable t;
    auto note = [&log](const char* name) {
        // name points at a string literal, which lives for the whole program, so the inner lambda
        // may keep the pointer.
        return [&log, name](platform::Dc&, CMorvikView1&) { log.emplace_back(name); };
    };
    t.drawPostageMarks = note("drawPostageMarks");
    t.drawPrintImage = note("drawPrintImage");
    t.measureSideNoteAndDate = note("measureSideNoteAndDate");
    t.drawPostcodeFrame = note("drawPostcodeFrame");
    t.drawAddresseeVertical = note("drawAddresseeVertical");
    t.drawAddresseeHorizontal = note("drawAddresseeHorizontal");
    t.drawAddresseeLandscape = note("drawAddresseeLandscape");
    t.drawCustomerBarcode = note("drawCustomerBarcode");
    t.drawExpressMark = note("drawExpressMark");
    t.drawSenderVertical = note("drawSenderVertical");
    t.drawSenderHorizontal = note("drawSenderHorizontal");
    t.drawSenderLandscape = note("drawSenderLandscape");
    t.printLabelSheet = note("printLabelSheet");
    t.printAddressListPage = note("printAddressListPage");
    return t;
}

// ---- the print hooks on a PDF ------------------------------------------------------

struct StubPreview : AddressFormPreview {
    int* draws;
    explicit StubPreview(int* d) : draws(d) {}
    void setShiftFlag(bool) override {}
    void setDateText(const QString&) override {}
    void draw() override { ++*draws; }
    int screenLeft() const override { return 0; }
    void setFormEdited() override {}
};

using test::PdfFacts;
using test::pdfFacts;

// Each test gets a fresh temporary directory, a PDF path inside it, its own registry and printer
// defaults, and counters for preview draws and print dialogs.
class PrintHooks : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        pdf = dir.filePath(QStringLiteral("job.pdf"));
    }

    // Folders point at the temporary directory, today is fixed, file readers do nothing, and each
    // preview created is a StubPreview counting into draws.
    AddressFormServices services()
    {
        AddressFormServices s;
        s.documentsFolder = [this] { return dir.path(); };
        s.programFolder = [] { return QStringLiteral("/opt/morvik/"); };
        s.today = [] { return QDate(2026, 3, 15); };
        s.openHelp = [](const QString&) { return QString(); };
        s.readAddressFile = [](CMorvikView1&) {};
        s.readSenderFile = [](CMorvikView1&) {};
        s.createPreview = [this](CMorvikView1&) { return std::make_unique<StubPreview>(&draws); };
        return s;
    }

    // A shown form that prints into the test's PDF without a dialog.
    std::unique_ptr<CMorvikView1> printingForm()
    {
        auto form = std::make_unique<CMorvikView1>(store, services());
        // Every dialog the form runs is accepted at once.
        form->RunModalDialog = [](QDialog&) { return static_cast<int>(QDialog::Accepted); };
        form->onInitialUpdate();
        // The timers started by the initial update are stopped so none of them fires while the
        // test drives the form.
        form->timers().killAll();
        // The form writes each job's device mode into printer, which the tests then read back.
        form->PrinterSettings = &printer;
        // Each print loop writes a PDF to pdf. Its dialog step counts and accepts, so dialogs == 0
        // means a job was refused before its dialog.
        form->SetUpPrintLoop = [this](platform::PrintLoop& loop) {
            loop.setPrinterConfig([this](QPrinter& p) {
                p.setOutputFormat(QPrinter::PdfFormat);
                p.setOutputFileName(pdf);
            });
            loop.setDialogStep([this](QPrinter&, platform::PrintInfo&, QWidget*) {
                ++dialogs;
                return true;
            });
        };
        // The job's rules alone: what the pages hold is printed through the
        // program's own layouts in AddressFormJourneysTest.
        form->PrinterLayouts = PrinterLayoutTable{};
        return form;
    }

    // An addressee file of `count` records whose names are 名前1, 名前2, …
    void loadRecords(CMorvikView1& form, int count, const QString& path)
    {
        form.FormFields.FilePathText = path;
        form.AddressPath = path;
        form.FormControls.Torokumei->clear();
        for (int i = 0; i < count; ++i) {
            auto& row = form.Tables.AddressTable[i];
            row[0] = QStringLiteral("R%1").arg(i + 1);
            row[1] = QStringLiteral("100-000%1").arg(i + 1);
            row[7] = QStringLiteral("名前%1").arg(i + 1);
            form.FormControls.Torokumei->addItem(row[0]);
        }
        form.Pages.RecordCount = count;
        // The lower bound of 1 keeps the spinner range valid for an empty file.
        form.FormControls.PageSpin->setRange(1, std::max(1, count));
        // One page per record, as pageCount counts in addressee mode.
        form.FormState.OneRecordPrint = 0;
        form.placePreviewWindow();
        // With no records no page is loaded and the fields keep what they held.
        if (count > 0)
            form.loadPage(1);
    }

    QTemporaryDir dir;
    QString pdf;
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    platform::PrinterDefaults printer;
    int draws = 0;
    int dialogs = 0;
};

TEST_F(PrintHooks, PageDrawsItsBlocksInPrintOrder)
{
    auto owned = printingForm();
    CMorvikView1& form = *owned;
    // One device context serves every case, since the table's lambdas ignore it.
    platform::RecordingDc dc;

    EnvelopePageSwitches all;
    // Default switches are off; all turns on the stamp, the picture, the barcode and the express
    // mark.
    all.stampPrint = all.picture = all.barcode = all.express = 1;
    EnvelopePageSwitches international = all;
    international.international = 1;
    EnvelopePageSwitches internationalStamp0 = international;
    internationalStamp0.stampKind = 0;
    internationalStamp0.stampPrint = 1;
    EnvelopePageSwitches intlNoStamp = international;
    intlNoStamp.stampPrint = 0;
    EnvelopePageSwitches horizontal;
    horizontal.addresseeWriting = 1;
    EnvelopePageSwitches landscape;
    landscape.envelopeOrientation = 2;
    EnvelopePageSwitches sender;
    sender.switchNumber = 1;
    sender.stampPrint = 1;  // the stamp goes with the addressee side
    EnvelopePageSwitches senderHorizontal = sender;
    senderHorizontal.senderWriting = 1;
    EnvelopePageSwitches senderBoth = sender;
    senderBoth.bothSides = 1;
    EnvelopePageSwitches label;
    label.labelMode = 1;
    EnvelopePageSwitches list;
    list.listPrintMode = 1;
    list.labelMode = 1;

    struct Case {
        const char* what;
        EnvelopePageSwitches on;
        Strings drawn;
    };
    const Case cases[] = {
        {"every addressee block",
         all,
         {"drawPostageMarks", "drawPrintImage", "measureSideNoteAndDate", "drawPostcodeFrame",
          "drawAddresseeVertical", "drawCustomerBarcode", "drawExpressMark"}},
        {"international: no barcode, no express mark, boxes with stamp kind 0",
         internationalStamp0,
         {"drawPostageMarks", "drawPrintImage", "measureSideNoteAndDate", "drawPostcodeFrame",
          "drawAddresseeVertical"}},
        {"international without a stamp: no postcode boxes",
         intlNoStamp,
         {"drawPrintImage", "measureSideNoteAndDate", "drawAddresseeVertical"}},
        {"horizontal writing", horizontal, {"measureSideNoteAndDate", "drawPostcodeFrame", "drawAddresseeHorizontal"}},
        {"landscape envelope", landscape, {"measureSideNoteAndDate", "drawPostcodeFrame", "drawAddresseeLandscape"}},
        {"sender alone", sender, {"measureSideNoteAndDate", "drawPostcodeFrame", "drawSenderVertical"}},
        {"sender alone, horizontal",
         senderHorizontal,
         {"measureSideNoteAndDate", "drawPostcodeFrame", "drawSenderHorizontal"}},
        {"sender mode with both sides: the addressee layout draws both",
         senderBoth,
         {"drawPostageMarks", "measureSideNoteAndDate", "drawPostcodeFrame", "drawAddresseeVertical"}},
        {"label sheets", label, {"printLabelSheet"}},
        {"address list", list, {"printAddressListPage"}},
    };
    // Each case gets a fresh log. The names returned and the calls logged must both match the
    // expected order.
    for (const Case& c : cases) {
        Strings log;
        const PrinterLayoutTable table = recordingTable(log);
        const Strings drawn = drawEnvelopePage(table, c.on, dc, form);
        EXPECT_EQ(drawn, c.drawn) << c.what;
        EXPECT_EQ(log, c.drawn) << c.what;
    }

    // A layout the program does not have is left off: nothing stands in.
    Strings log;
    PrinterLayoutTable partial = recordingTable(log);
    // Entries left null are skipped without any fallback, so only measureSideNoteAndDate remains.
    partial.drawAddresseeHorizontal = nullptr;
    partial.drawPostcodeFrame = nullptr;
    EXPECT_EQ(drawEnvelopePage(partial, horizontal, dc, form), Strings{"measureSideNoteAndDate"});
    EXPECT_EQ(log, Strings{"measureSideNoteAndDate"});
}

// With no records the job stops before its dialog, shows one message, writes no PDF and leaves the
// typed name in both the control and the field.
TEST_F(PrintHooks, NoRecordsIsRefusedAndTheTypingStays)
{
    auto form = printingForm();
    loadRecords(*form, 0, dir.filePath(QStringLiteral("空.csv")));
    form->FormControls.Namae->setText(QStringLiteral("入力中"));
    form->FormFields.Namae = QStringLiteral("入力中");

    const platform::PrintResult result = form->runPrintLoop(PrintCommandIds::Print);
    EXPECT_EQ(result.status, platform::PrintResult::Status::NothingToPrint);
    EXPECT_EQ(boxes.texts(), QStringList{u"印刷するページがありません。"_s});
    EXPECT_EQ(form->FormControls.Namae->text(), u"入力中"_s);
    EXPECT_EQ(form->FormFields.Namae, u"入力中"_s);
    EXPECT_EQ(dialogs, 0);
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PrintHooks, NoPreviewWindowIsRefusedBeforeTheJob)
{
    // Each command gets a fresh form with its preview window destroyed, and each must refuse with
    // the no-preview message.
    for (const int command : {PrintCommandIds::Print, PrintCommandIds::PrintDirect, PrintCommandIds::Preview}) {
        boxes.clear();
        auto form = printingForm();
        loadRecords(*form, 3, dir.filePath(QStringLiteral("宛先.csv")));
        form->destroyPreviewWindow();
        const platform::PrintResult result = form->runPrintLoop(command);
        EXPECT_FALSE(result.printed()) << command;
        EXPECT_EQ(boxes.texts(), QStringList{CMorvikView1::noPreviewPrintText()}) << command;
        EXPECT_EQ(dialogs, 0) << command;
        EXPECT_FALSE(QFile::exists(pdf)) << command;
        // The refusal leaves the form on its first page.
        EXPECT_EQ(form->Pages.AddressPage, 1) << command;
    }
    EXPECT_EQ(CMorvikView1::noPreviewPrintText(), u"プレビューが表示されていないと\n印刷できません"_s);
}

// Label sheets and the address list print whole pages the program cannot
// draw yet: the job is refused instead of feeding blank sheets.
TEST_F(PrintHooks, PrintoutsWithoutTheirLayoutAreRefused)
{
    struct Case {
        const char* what;
        int labelMode;
        int listMode;
        QString message;
    };
    // When both modes are on, the address-list message is the one shown.
    const Case cases[] = {
        {"label sheets", 1, 0, u"ラベル印刷はこのバージョンでは使用できません。"_s},
        {"address list", 0, 1, u"住所録の印刷はこのバージョンでは使用できません。"_s},
        {"address list in label mode", 1, 1, u"住所録の印刷はこのバージョンでは使用できません。"_s},
    };
    for (const Case& c : cases) {
        boxes.clear();
        auto form = printingForm();
        loadRecords(*form, 2, dir.filePath(QStringLiteral("宛先.csv")));
        form->Labels.LabelMode = c.labelMode;
        form->Labels.LabelPageCount = 1;
        form->ListPrintMode = c.listMode;
        const platform::PrintResult result = form->runPrintLoop(PrintCommandIds::Print);
        EXPECT_FALSE(result.printed()) << c.what;
        EXPECT_EQ(boxes.texts(), QStringList{c.message}) << c.what;
        EXPECT_EQ(dialogs, 0) << c.what;
        EXPECT_FALSE(QFile::exists(pdf)) << c.what;
    }

    // With its layout the job prints.
    boxes.clear();
    // Once printLabelSheet exists, LabelPageCount sheets are printed and LabelCurrentPage ends on
    // the last one.
    auto form = printingForm();
    loadRecords(*form, 2, dir.filePath(QStringLiteral("宛先.csv")));
    form->Labels.LabelMode = 1;
    form->Labels.LabelPageCount = 2;
    int sheets = 0;
    form->PrinterLayouts.printLabelSheet = [&sheets](platform::Dc&, CMorvikView1&) { ++sheets; };
    EXPECT_TRUE(form->runPrintLoop(PrintCommandIds::Print).printed());
    EXPECT_EQ(sheets, 2);
    EXPECT_EQ(form->Labels.LabelCurrentPage, 2);
}

TEST_F(PrintHooks, EnvelopePaperOnlyWhenTheProgramChoosesThePaper)
{
    auto form = printingForm();
    loadRecords(*form, 1, dir.filePath(QStringLiteral("宛先.csv")));
    form->FormFields.FutoHaba = 120;
    form->FormFields.FutoNagasa = 235;
    form->FormFields.Futa = 0;

    // "PrinterPaperSize" off: the printer's paper is kept.
    store.writeInt(QStringLiteral("Common"), QStringLiteral("PrinterPaperSize"), 0);
    ASSERT_TRUE(form->runPrintLoop(PrintCommandIds::Print).printed());
    // The paper size stays at the default and the orientation at portrait.
    EXPECT_EQ(printer.deviceMode().paperSize, platform::DeviceMode::kPaperDefault);
    EXPECT_EQ(printer.deviceMode().orientation, platform::DeviceMode::kPortrait);

    // On: 長形3号, 340 × 666 pt, and a 30 mm flap lengthens the paper.
    store.writeInt(QStringLiteral("Common"), QStringLiteral("PrinterPaperSize"), 1);
    ASSERT_TRUE(form->runPrintLoop(PrintCommandIds::Print).printed());
    // The device mode gets 1200 × 2350 tenths of a millimetre; in the PDF, 120 mm ≈ 340.2 pt and
    // 235 mm ≈ 666.1 pt.
    EXPECT_EQ(printer.deviceMode().paperWidth, 1200);
    EXPECT_EQ(printer.deviceMode().paperLength, 2350);
    PdfFacts facts = pdfFacts(pdf);
    EXPECT_NEAR(facts.sizePt.width(), 340.0, 1.0);
    EXPECT_NEAR(facts.sizePt.height(), 666.0, 1.0);

    form->FormFields.Futa = 30;
    ASSERT_TRUE(form->runPrintLoop(PrintCommandIds::Print).printed());
    // With the flap, 235 + 30 = 265 mm, so 2650 tenths and about 751 pt in the PDF.
    EXPECT_EQ(printer.deviceMode().paperLength, 2650);
    facts = pdfFacts(pdf);
    EXPECT_NEAR(facts.sizePt.height(), 265 / 25.4 * 72, 1.0);
}

TEST_F(PrintHooks, AutomaticStartMarginIsMeasuredAndStored)
{
    auto form = printingForm();
    loadRecords(*form, 1, dir.filePath(QStringLiteral("宛先.csv")));
    // The margins are stored under the form's layout section, which must be named.
    const QString section = form->LayoutSectionName;
    ASSERT_FALSE(section.isEmpty());

    // 100 unprintable pixels at 600 dpi on the left: (42 + 5) / 10 = 4 mm.
    platform::RecordingDc dc(platform::DeviceCaps::forPage(600, 600, QSize(2835, 5551), QRect(100, 260, 2600, 5000)));
    platform::PrintInfo info;
    form->FormState.AutoStartMargin = 1;
    // With AutoStartMargin on, onBeginPrinting reads the printable area from dc, sets the
    // calibration margins and writes them to the store.
    form->onBeginPrinting(dc, info);
    EXPECT_EQ(form->Calibration.PrinterMarginLeft, 4);
    EXPECT_EQ(form->Calibration.PrinterMarginTop, 11);  // 260 px: 110 / 10 + (0 + 5) / 10
    EXPECT_EQ(store.readInt(section, QStringLiteral("PrinterMarginLeft"), -1), 4);
    EXPECT_EQ(store.readInt(section, QStringLiteral("PrinterMarginTop"), -1), 11);

    // Off: the stored margins stand.
    form->FormState.AutoStartMargin = 0;
    form->Calibration.PrinterMarginLeft = 7;
    platform::RecordingDc none(platform::DeviceCaps::forPage(600, 600, QSize(2835, 5551), QRect(0, 0, 2835, 5551)));
    // With it off the field keeps its 7 and the stored 4 is not overwritten.
    form->onBeginPrinting(none, info);
    EXPECT_EQ(form->Calibration.PrinterMarginLeft, 7);
    EXPECT_EQ(store.readInt(section, QStringLiteral("PrinterMarginLeft"), -1), 4);

    // Through a whole job on the PDF printer, which prints to the edge.
    form->FormState.AutoStartMargin = 1;
    ASSERT_TRUE(form->runPrintLoop(PrintCommandIds::Print).printed());
    // The PDF's printable area is the whole page, so both margins are measured as 0.
    EXPECT_EQ(store.readInt(section, QStringLiteral("PrinterMarginLeft"), -1), 0);
    EXPECT_EQ(store.readInt(section, QStringLiteral("PrinterMarginTop"), -1), 0);
}

// ---- the preview during a job --------------------------------------------------------

// A preview that notes, at each drawing, the name the form's field shows.
struct NamingPreview : AddressFormPreview {
    // Must be set before the first draw(), which reads the form's name control.
    const CMorvikView1* form = nullptr;
    QStringList drawn;
    void setShiftFlag(bool) override {}
    void setDateText(const QString&) override {}
    void draw() override { drawn << form->FormControls.Namae->text(); }
    int screenLeft() const override { return 0; }
    void setFormEdited() override {}
};

// Records printed faster than the screen shows pictures are shown in the
// form and its preview at most once a frame; the record printed last is the
// one they show when the job is over.
TEST_F(PrintHooks, AJobShowsItsRecordsAtMostOnceAFrameAndEndsOnTheLast)
{
    struct Case {
        const char* what;
        std::chrono::milliseconds step;  // how far the clock moves at each reading
        QStringList drawn;
    };
    const Case cases[] = {
        {"the whole job within one frame: its first record, and its last at the end", 0ms,
         {u"名前1"_s, u"名前5"_s}},
        {"a frame between the records: every record", 20ms, {u"名前1"_s, u"名前2"_s, u"名前3"_s, u"名前4"_s, u"名前5"_s}},
        {"half a frame between them: every other one", 10ms, {u"名前1"_s, u"名前3"_s, u"名前5"_s}},
    };
    for (const Case& c : cases) {
        auto form = printingForm();
        loadRecords(*form, 5, dir.filePath(QStringLiteral("宛先.csv")));
        auto preview = std::make_unique<NamingPreview>();
        preview->form = form.get();
        NamingPreview& shown = *preview;
        form->PreviewWindow = std::move(preview);
        // The clock moves only when it is read, by the case's step each time.
        auto now = std::chrono::steady_clock::time_point{} + 1h;
        // Each reading adds step and returns the new time.
        form->PreviewFrameClock = [&now, step = c.step] { return now += step; };

        ASSERT_TRUE(form->runPrintLoop(PrintCommandIds::PrintDirect).printed()) << c.what;
        EXPECT_EQ(shown.drawn, c.drawn) << c.what;
        // After the job the form shows the last record: name 名前5, page 5, entry R5, and the PDF
        // has all five pages.
        EXPECT_EQ(form->FormFields.Namae, u"名前5"_s) << c.what;
        EXPECT_EQ(form->FormControls.Page->text(), u"5"_s) << c.what;
        EXPECT_EQ(form->FormControls.Torokumei->currentText(), u"R5"_s) << c.what;
        EXPECT_EQ(pdfFacts(pdf).pages, 5) << c.what;

        // After the job the form shows at once again.
        shown.drawn.clear();
        // Once the job is over, a page load draws the preview at once.
        form->loadPage(2);
        EXPECT_EQ(shown.drawn, QStringList{u"名前2"_s}) << c.what;
    }
}

// A record printed with another postcode starts F3 afresh, as the field
// showing it would, even when the job's end shows the first postcode again.
TEST_F(PrintHooks, APostcodeNotShownStillStartsTheSearchAfresh)
{
    auto form = printingForm();
    loadRecords(*form, 3, dir.filePath(QStringLiteral("宛先.csv")));
    // Record 3 gets record 1's postcode, while record 2 keeps its own.
    form->Tables.AddressTable[2][1] = form->Tables.AddressTable[0][1];
    auto now = std::chrono::steady_clock::time_point{} + 1h;
    // The clock never moves, so only the first record and the last are shown; record 2's postcode
    // never reaches the field.
    form->PreviewFrameClock = [&now] { return now; };
    form->PostcodeOptions.NewSearch = 0;
    ASSERT_TRUE(form->runPrintLoop(PrintCommandIds::PrintDirect).printed());
    EXPECT_EQ(form->FormControls.Yubin->text(), u"100-0001"_s);
    // Yet NewSearch is 1, because record 2 printed with a different postcode.
    EXPECT_EQ(form->PostcodeOptions.NewSearch, 1);
}

// ---- the print toggles ---------------------------------------------------------------

TEST_F(PrintHooks, OneRecordAndSideNoteToggles)
{
    auto form = printingForm();
    loadRecords(*form, 2, dir.filePath(QStringLiteral("宛先.csv")));

    struct Ui {
        bool enabled;
        bool checked;
    };
    // onUpdateCommand must handle the id; the lambda returns what it set on a fresh CommandUi.
    auto query = [&form](int id) {
        platform::CommandUi ui(id);
        EXPECT_TRUE(form->onUpdateCommand(ui)) << id;
        return Ui{ui.isEnabled(), ui.isChecked()};
    };

    form->FormState.OneRecordPrintAvailable = 1;
    form->FormState.OneRecordPrint = 0;
    // 3731 toggles OneRecordPrint and writes it under "Ikken Print". It is disabled in copy mode,
    // in label mode, or when one-record printing is unavailable.
    EXPECT_TRUE(form->onCommand(3731));
    EXPECT_EQ(form->FormState.OneRecordPrint, 1);
    EXPECT_EQ(store.readInt(QStringLiteral("Common"), QStringLiteral("Ikken Print"), -1), 1);
    EXPECT_TRUE(query(3731).checked);
    EXPECT_TRUE(query(3731).enabled);
    EXPECT_TRUE(form->onCommand(3731));
    EXPECT_EQ(store.readInt(QStringLiteral("Common"), QStringLiteral("Ikken Print"), -1), 0);
    EXPECT_FALSE(query(3731).checked);
    form->FormState.CopyMode = 1;
    EXPECT_FALSE(query(3731).enabled);
    form->FormState.CopyMode = 0;
    form->Labels.LabelMode = 1;
    EXPECT_FALSE(query(3731).enabled);
    form->Labels.LabelMode = 0;
    form->FormState.OneRecordPrintAvailable = 0;
    EXPECT_FALSE(query(3731).enabled);

    form->FormState.SideNoteAvailable = 1;
    form->FormState.SideNoteOnFace = 0;
    const int drawsBefore = draws;
    // 3771 toggles SideNoteOnFace, redraws the preview, and stores the value under "A Waki Banmen"
    // in the layout section.
    EXPECT_TRUE(form->onCommand(3771));
    EXPECT_EQ(form->FormState.SideNoteOnFace, 1);
    EXPECT_GT(draws, drawsBefore);
    EXPECT_EQ(store.readInt(form->LayoutSectionName, QStringLiteral("A Waki Banmen"), -1), 1);
    EXPECT_TRUE(query(3771).checked);
    EXPECT_TRUE(query(3771).enabled);
    form->FormState.CopyMode = 1;
    EXPECT_FALSE(query(3771).enabled);
    form->FormState.CopyMode = 0;
    form->FormState.SideNoteAvailable = 0;
    EXPECT_FALSE(query(3771).enabled);
}

// The print commands of the ribbon go through the frame: 3221 sends 57607 to
// the form shown, 3352 sends 57606, which the application answers with the
// printer set-up.
TEST(PrintRouting, PrintAndSetUpReachTheirHandlers)
{
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    CMorvikApp app;
    int setups = 0;
    // Counts the set-up dialogs and cancels each one.
    app.PrintSetupStep = [&setups](QPrinter&, QWidget*) {
        ++setups;
        return false;
    };
    CMainFrame frame(store);
    frame.router().setApplication(&app);
    // View 1 is the address form.
    ASSERT_TRUE(frame.selectView(1));
    auto* form = dynamic_cast<CMorvikView1*>(frame.activeView());
    ASSERT_NE(form, nullptr);
    QTemporaryDir dir;
    platform::PrinterDefaults printer;
    form->PrinterSettings = &printer;
    form->SetUpPrintLoop = [&dir](platform::PrintLoop& loop) {
        loop.setPrinterConfig([&dir](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(dir.filePath(u"routed.pdf"_s));
        });
        loop.setDialogStep([](QPrinter&, platform::PrintInfo&, QWidget*) { return true; });
    };

    EXPECT_TRUE(frame.router().isEnabled(3352));
    EXPECT_TRUE(frame.router().execute(3352));
    EXPECT_EQ(setups, 1);

    // Cleared first, so finding it set proves the form's print hooks ran; with no data file the
    // title is "Morvik".
    form->PrintJobTitle.clear();
    EXPECT_TRUE(frame.router().execute(3221));
    EXPECT_EQ(form->PrintJobTitle, u"Morvik"_s);  // the form's print hooks ran
    EXPECT_EQ(frame.document().title(), u"Morvik"_s);

    // The print preview command is the frame's too; it is never checked, the
    // preview being a window of its own.
    EXPECT_TRUE(frame.router().isEnabled(PrintCommandIds::Preview));
    EXPECT_FALSE(frame.router().query(PrintCommandIds::Preview).isChecked());
    frame.router().setApplication(nullptr);
}

// The printer set-up (3352, Ctrl+Q) shows the paper the form in use prints
// on while the program chooses the paper, whichever form printed last: the
// transfer form's 180 × 115 mm sheet, the noshi form's paper, then the
// address form's envelope.
TEST(PrintRouting, TheSetUpShowsThePaperOfTheFormInUse)
{
    platform::Registry store;
    // With PrinterPaperSize at 1, the frame starts with PaperSizeAuto on, as asserted below.
    store.writeInt(u"Common"_s, u"PrinterPaperSize"_s, 1);
    platform::MessageBoxRecorder boxes;
    // These are the application-wide defaults shared with other tests, so they are saved here and
    // restored at the end.
    platform::PrinterDefaults& defaults = platform::PrinterDefaults::application();
    const platform::DeviceMode before = defaults.deviceMode();
    CMorvikApp app;
    QSizeF shown;
    app.PrintSetupStep = [&shown](QPrinter& printer, QWidget*) {
        // Notes the page size, in millimetres, that the set-up was given.
        shown = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
        return false;
    };
    CMainFrame frame(store);
    frame.router().setApplication(&app);
    ASSERT_EQ(frame.PaperSizeAuto, 1);

    // View 3 prints on a 180 × 115 mm sheet.
    ASSERT_TRUE(frame.selectView(3));
    ASSERT_TRUE(frame.router().execute(3352));
    EXPECT_NEAR(shown.width(), 180, 0.5);
    EXPECT_NEAR(shown.height(), 115, 0.5);

    ASSERT_TRUE(frame.selectView(2));
    auto* noshi = dynamic_cast<CMorvikView2*>(frame.activeView());
    ASSERT_NE(noshi, nullptr);
    platform::DeviceMode noshiPaper;
    // The expected noshi paper is built from the view's own state and is in tenths of a
    // millimetre, hence the /10 below.
    prepareNoshiDeviceMode(noshiPaper, noshi->State, true);
    ASSERT_TRUE(frame.router().execute(3352));
    EXPECT_NEAR(shown.width(), noshiPaper.paperWidth / 10.0, 0.5);
    EXPECT_NEAR(shown.height(), noshiPaper.paperLength / 10.0, 0.5);

    ASSERT_TRUE(frame.selectView(1));
    auto* form = dynamic_cast<CMorvikView1*>(frame.activeView());
    ASSERT_NE(form, nullptr);
    // The expected envelope comes from the form's own width, length and flap through the same rule
    // the job uses.
    const rules::PaperTenths envelope
        = rules::envelopePaper(form->FormFields.FutoHaba, form->FormFields.FutoNagasa, form->FormFields.Futa);
    ASSERT_TRUE(frame.router().execute(3352));
    EXPECT_NEAR(shown.width(), envelope.width / 10.0, 0.5);
    EXPECT_NEAR(shown.height(), envelope.length / 10.0, 0.5);

    frame.router().setApplication(nullptr);
    defaults.setDeviceMode(before);
}

} // namespace
} // namespace morvik
