// The printer calibration through the CUPS queue: +40/+40 quarter
// millimetres set with command 3527 move everything printed on a 長３号
// 10.16 mm right and down (one quarter millimetre is a hundredth of an inch
// on the printer); start margins of 5 mm typed with 3528, automatic
// measurement off, move it 5.08 mm left and up (4 hundredths per millimetre).
// Without a queue the tests skip.

#include "app/MorvikView1.h"
#include "data/AddressRecord.h"
#include "data/DataFileWriter.h"
#include "dialogs/DlgPrintPos.h"
#include "dialogs/DlgPrinterMargin.h"
#include "platform/print/PrintInfo.h"
#include "platform/print/PrintLoop.h"
#include "platform/print/PrinterDefaults.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "tests/app/CupsPrintQueue.h"
#include "tests/app/PrintedPdf.h"
#include "tests/app/ProgramAddressForm.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;

constexpr int Dpi = 600;

class PrintPositionCupsPrint : public test::CupsPrintQueue {
protected:
    // The ink of the printed page, in mm, with the given offsets.
    // With `manualMarginMm` >= 0 automatic measurement is switched off (3721)
    // and that start margin typed for both edges (3528).
    QRectF printedInk(int offsetMm, int manualMarginMm = -1)
    {
        platform::Registry store;
        const QString path = books.filePath(u"宛先.csv"_s);
        if (!writeBook(path))
            return {};
        store.writeInt(u"Common"_s, u"SwitchNumber"_s, 0);
        store.writeInt(u"Common"_s, u"Ikken Print"_s, 0);
        store.writeInt(u"Common"_s, u"PrinterPaperSize"_s, 1);
        store.writeInt(u"Common"_s, u"File Sakusei Keiken"_s, 1);
        store.writeString(u"FileAtesaki"_s, u"Path"_s, path);
        QWidget frame;
        auto form = startFormOnQueue(frame, store, printer);
        if (!form)
            return {};
        const QString typed = QString::number(offsetMm);
        form->RunModalDialog = [typed](QDialog& dialog) {
            auto& d = dynamic_cast<CDlgPrintPos&>(dialog);
            d.open();
            d.onTimer(77);
            d.yokoEdit()->setText(typed);
            d.tateEdit()->setText(typed);
            d.accept();
            return d.result();
        };
        form->commandMap().dispatch(3527);
        if (manualMarginMm >= 0) {
            form->commandMap().dispatch(3721);
            const QString margin = QString::number(manualMarginMm);
            form->RunModalDialog = [margin](QDialog& dialog) {
                auto& d = dynamic_cast<CDlgPrinterMargin&>(dialog);
                d.open();
                d.leftEdit()->setText(margin);
                d.topEdit()->setText(margin);
                d.accept();
                return d.result();
            };
            form->commandMap().dispatch(3528);
        }
        const QString pdf = printThroughCups(*form, 1);
        if (pdf.isEmpty())
            return {};
        const QImage raster = test::rasterPage(pdf, 1, Dpi);
        form->onDestroy();
        return test::inkOf(raster, Dpi).boxMm;
    }

    QTemporaryDir books;
    platform::MessageBoxRecorder boxes;
    platform::PrinterDefaults printer;
};

TEST_F(PrintPositionCupsPrint, OffsetsOfTenMillimetresMoveEveryMarkRightAndDown)
{
    const QRectF normal = printedInk(0);
    ASSERT_FALSE(normal.isEmpty()) << "nothing printed into " << output.toStdString();
    const QRectF shifted = printedInk(10);
    ASSERT_FALSE(shifted.isEmpty());
    EXPECT_NEAR(shifted.left() - normal.left(), 10.16, 0.2);
    EXPECT_NEAR(shifted.top() - normal.top(), 10.16, 0.2);
}

} // namespace
} // namespace morvik

namespace morvik {
namespace {

TEST_F(PrintPositionCupsPrint, ManualStartMarginsMoveEveryMarkLeftAndUp)
{
    const QRectF normal = printedInk(0);
    ASSERT_FALSE(normal.isEmpty()) << "nothing printed into " << output.toStdString();
    // A PDF queue measures no margin: the typed 5 mm count in full.
    const QRectF shifted = printedInk(0, 5);
    ASSERT_FALSE(shifted.isEmpty());
    EXPECT_NEAR(normal.right() - shifted.right(), 5.08, 0.2);
    EXPECT_NEAR(normal.bottom() - shifted.bottom(), 5.08, 0.2);
}

} // namespace
} // namespace morvik
