/*
 * Fills the program's printer layout table once and runs it for one page. Most entries wrap an
 * engine function through fromPreviewState, so they draw only while the form has a preview window
 * that yields a state; the other entries call the form directly. drawEnvelopePage chooses entries
 * from the switches and passes each to Run. Run skips empty entries and records, in call order,
 * the names of the entries it called.
 */
#include "app/PrinterLayoutTable.h"

#include "app/AddressFormPreview.h"
#include "app/LabelCellLayouts.h"
#include "app/MorvikView1.h"
#include "print/AddresseeHorizontalPrinter.h"
#include "print/AddresseeLandscapePrinter.h"
#include "print/CustomerBarcodePaper.h"
#include "print/LabelCellPrinter.h"
#include "print/PostageMarks.h"
#include "print/PostcodeBoxPrinter.h"
#include "print/ExpressMark.h"
#include "print/PrintImage.h"
#include "print/SenderHorizontalPrinterLayouts.h"
#include "print/SenderLandscapePrinter.h"
#include "print/VerticalPrinterLayouts.h"

namespace morvik {

namespace {

// A printer layout of the engine, drawn from the preview window's state;
// without a preview state the block has no place and is left off.
using EngineLayout = void (*)(const PreviewState&, const PrinterPage&, platform::Dc&);

PrinterLayoutTable::Layout fromPreviewState(EngineLayout layout)
{
    // Reading state() settles the preview's composition first. With no preview window the layout
    // draws nothing, yet Run still records its name, since the entry itself is not empty.
    return [layout](platform::Dc& dc, CMorvikView1& form) {
        if (const PreviewState* state = form.PreviewWindow ? form.PreviewWindow->state() : nullptr)
            layout(*state, form.printerPage(), dc);
    };
}

// Holds references only, so it must not outlive the call that made it. drawn grows by one name for
// each non-empty entry called.
struct Run {
    const PrinterLayoutTable& table;
    platform::Dc& dc;
    CMorvikView1& form;
    std::vector<std::string> drawn;

    void operator()(const PrinterLayoutTable::Layout& layout, const char* name)
    {
        if (!layout)
            return;
        layout(dc, form);
        drawn.emplace_back(name);
    }
};

} // namespace

const PrinterLayoutTable& PrinterLayoutTable::program()
{
    // Every layout joins here as it is written.
    static const PrinterLayoutTable table = [] {
        PrinterLayoutTable t;
        t.drawPostageMarks = fromPreviewState(&DrawPostageMarks);
        t.measureSideNoteAndDate = [](platform::Dc& dc, CMorvikView1& form) { form.measureSideNoteAndDate(dc); };
        t.printLabelSheet = [](platform::Dc& dc, CMorvikView1& form) { form.printLabelSheet(dc); };
        t.printAddressListPage = [](platform::Dc& dc, CMorvikView1& form) { form.PrintAddressListPage(dc); };
        t.drawPostcodeFrame = fromPreviewState(&DrawPostcodeFrame);
        t.drawAddresseeVertical = fromPreviewState(&DrawAddresseeVertical);
        t.drawAddresseeHorizontal = fromPreviewState(&DrawAddresseeHorizontal);
        t.drawAddresseeLandscape = fromPreviewState(&DrawAddresseeLandscape);
        t.drawSenderVertical = fromPreviewState(&DrawSenderVertical);
        t.drawSenderHorizontal = fromPreviewState(&DrawSenderHorizontal);
        t.drawCustomerBarcode = fromPreviewState(&DrawCustomerBarcode);
        t.drawExpressMark = fromPreviewState(&DrawExpressMark);
        // The picture the form holds, at the block the preview holds.
        t.drawPrintImage = [](platform::Dc& dc, CMorvikView1& form) {
            if (const PreviewState* state = form.PreviewWindow ? form.PreviewWindow->state() : nullptr)
                DrawPrintImage(*state, form.printerPage(), form.PrintPicture.get(), dc);
        };
        t.drawSenderLandscape = fromPreviewState(&DrawSenderLandscape);
        // The addressee layouts draw the horizontal sender beside them.
        DrawSenderHorizontalWithAddresseeEntry() = &DrawSenderHorizontalWithAddressee;
        DrawSenderLandscapeWithAddresseeEntry() = &DrawSenderLandscapeWithAddressee;
        // Each filled label cell's text and side note.
        LabelCellLayouts::program().drawCellText = &DrawLabelCellTextAt;
        return t;
    }();
    return table;
}

std::vector<std::string> drawEnvelopePage(const PrinterLayoutTable& table, const EnvelopePageSwitches& on,
                                          platform::Dc& dc, CMorvikView1& form)
{
    Run run{table, dc, form, {}};
    // List mode is checked before label mode, so with both set only the address list page prints.
    // Each mode returns at once, so no envelope block is added.
    if (on.listPrintMode == 1) {
        run(table.printAddressListPage, "printAddressListPage");
        return run.drawn;
    }
    if (on.labelMode == 1) {
        run(table.printLabelSheet, "printLabelSheet");
        return run.drawn;
    }

    // Example: switchNumber 1 with bothSides 0 prints the sender face only. With bothSides 1 the
    // addressee path runs even though the switch names the sender.
    const bool addresseePrints = on.switchNumber == 0 || on.bothSides != 0;
    const bool upright = on.envelopeOrientation == 0;
    // Postage marks go only on the addressee face and are drawn first, under the later blocks.
    if (on.stampPrint != 0 && addresseePrints)
        run(table.drawPostageMarks, "drawPostageMarks");
    if (on.picture != 0)
        run(table.drawPrintImage, "drawPrintImage");
    // Runs on every envelope page, between the picture and the postcode boxes.
    run(table.measureSideNoteAndDate, "measureSideNoteAndDate");
    // Domestic pages always get the frame. Example: international 1, switchNumber 0, stampPrint 1,
    // stampKind 0 draws it; the same with stampKind 1 leaves it off.
    if (on.international == 0 || (on.switchNumber == 0 && on.stampPrint != 0 && on.stampKind == 0))
        run(table.drawPostcodeFrame, "drawPostcodeFrame");
    if (addresseePrints) {
        // Orientation 1 or 2 takes the landscape layout whatever the writing direction.
        if (!upright)
            run(table.drawAddresseeLandscape, "drawAddresseeLandscape");
        else if (on.addresseeWriting == 0)
            run(table.drawAddresseeVertical, "drawAddresseeVertical");
        else
            run(table.drawAddresseeHorizontal, "drawAddresseeHorizontal");
        // Barcode and express mark are drawn only on a domestic addressee face, after the
        // addressee text.
        if (on.barcode != 0 && on.international == 0)
            run(table.drawCustomerBarcode, "drawCustomerBarcode");
        if (on.express != 0 && on.international == 0)
            run(table.drawExpressMark, "drawExpressMark");
    } else {
        if (!upright)
            run(table.drawSenderLandscape, "drawSenderLandscape");
        else if (on.senderWriting == 0)
            run(table.drawSenderVertical, "drawSenderVertical");
        else
            run(table.drawSenderHorizontal, "drawSenderHorizontal");
    }
    return run.drawn;
}

} // namespace morvik
