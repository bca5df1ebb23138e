// The address list printout and the print of the records checked in the
// address list, through the address form as the program builds it: the
// commands' rules and stored values, jobs written to a PDF and through the
// CUPS queue of scripts/start-cups.sh, and the form's record after a job.

#include "addresslist/DlgAddressList.h"
#include "addresslist/DlgListPrintPage.h"
#include "app/MorvikView1.h"
#include "app/PrintCommandIds.h"
#include "data/AddressRecord.h"
#include "data/DataFileWriter.h"
#include "dialogs/DlgPrinterMargin.h"
#include "dialogs/DlgSosaOptionDirty.h"
#include "platform/print/PrintInfo.h"
#include "platform/print/PrintLoop.h"
#include "platform/print/PrinterDefaults.h"
#include "platform/registry/Registry.h"
#include "platform/ui/CommandUi.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "platform/ui/UpDown.h"
#include "tests/app/CupsPrintQueue.h"
#include "tests/app/PrintedPdf.h"
#include "tests/app/ProgramAddressForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;

// Records R1, R2, … with a postcode, five address parts (an 88-unit row:
// ten a portrait page, six a landscape one) and a name.
std::vector<AddressRecord> addressBook(int count)
{
    std::vector<AddressRecord> book(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        AddressRecord& r = book[static_cast<std::size_t>(i)];
        r[AddressRecord::Torokumei] = u"R%1"_s.arg(i + 1);
        r[AddressRecord::Yubin] = u"１２３－４５６７"_s;
        r[AddressRecord::Jusho1] = u"東京都千代田区千代田%1"_s.arg(i + 1);
        r[AddressRecord::Jusho2] = u"二丁目"_s;
        r[AddressRecord::Kaisha1] = u"株式会社"_s;
        r[AddressRecord::Kaisha2] = u"総務部"_s;
        r[AddressRecord::Mibun] = u"部長"_s;
        r[AddressRecord::Namae] = u"山田%1"_s.arg(i + 1);
        r[AddressRecord::Keisho] = u"様"_s;
    }
    return book;
}

platform::CommandUi updated(CMorvikView1& form, int id)
{
    platform::CommandUi ui(id);
    form.commandMap().update(ui);
    return ui;
}

QString pdfText(const QString& pdf, int page)
{
    QProcess p;
    p.start(u"pdftotext"_s, {u"-f"_s, QString::number(page), u"-l"_s, QString::number(page), pdf, u"-"_s});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

class AddressListPrint : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(books.isValid());
        pdf = books.filePath(u"job.pdf"_s);
    }

    // The program's form on an addressee file of `records` records (none:
    // no file), printing into the test's PDF without a dialog.
    std::unique_ptr<CMorvikView1> build(int records, int labelMode = 0)
    {
        if (records >= 0) {
            path = books.filePath(u"年賀状.csv"_s);
            if (!DataFileWriter::write(addressBook(records), path, DataEncoding::ShiftJis,
                                       DataFileWriter::Mode::Replace, false)
                     .ok())
                return nullptr;
            store.writeString(u"FileAtesaki"_s, u"Path"_s, path);
        }
        store.writeInt(u"Common"_s, u"Unicode"_s, 0);
        store.writeInt(u"Common"_s, u"Label"_s, labelMode);
        store.writeInt(u"Common"_s, u"PrinterPaperSize"_s, 1);
        auto form = test::startProgramAddressForm(frame, store);
        if (!form)
            return nullptr;
        form->PrinterSettings = &printer;
        form->SetUpPrintLoop = [this](platform::PrintLoop& loop) {
            loop.setPrinterConfig([this](QPrinter& p) {
                p.setOutputFormat(QPrinter::PdfFormat);
                p.setOutputFileName(pdf);
            });
            loop.setDialogStep([](QPrinter&, platform::PrintInfo&, QWidget*) { return true; });
        };
        return form;
    }

    QTemporaryDir books;
    QString path;
    QString pdf;
    QWidget frame;
    platform::Registry store{QString()};
    platform::MessageBoxRecorder boxes;
    platform::PrinterDefaults printer;
};

TEST_F(AddressListPrint, CommandRules)
{
    auto form = build(3);
    ASSERT_TRUE(form);
    for (const int id : {3311, 3312, 3313, 3722})
        EXPECT_TRUE(updated(*form, id).isEnabled()) << id;
    EXPECT_TRUE(updated(*form, 3722).isChecked());
    EXPECT_FALSE(updated(*form, 3529).isEnabled()) << "typed margins only while measuring is off";

    form->commandMap().dispatch(3722);
    EXPECT_EQ(store.readInt(u"Common"_s, u"PrinterMarginAutoGetList"_s, -1), 0);
    EXPECT_FALSE(updated(*form, 3722).isChecked());
    EXPECT_TRUE(updated(*form, 3529).isEnabled());

    // The list is the addressee file's: not in sender mode, not without a file.
    form->FormFields.SwitchNumber = 1;
    EXPECT_FALSE(updated(*form, 3311).isEnabled());
    EXPECT_FALSE(updated(*form, 3313).isEnabled());
    form->FormFields.SwitchNumber = 0;
    form->AddressPath = CMorvikView1::noFileText();
    EXPECT_FALSE(updated(*form, 3311).isEnabled());
    EXPECT_FALSE(updated(*form, 3313).isEnabled());
    EXPECT_TRUE(updated(*form, 3312).isEnabled());
}

TEST_F(AddressListPrint, PageSetupAndTypedMarginsAreStored)
{
    auto form = build(3);
    ASSERT_TRUE(form);
    form->RunModalDialog = [](QDialog& dialog) {
        auto& d = dynamic_cast<CDlgListPrintPage&>(dialog);
        d.open();
        EXPECT_EQ(d.windowTitle(), u"宛先一覧表印刷ページ設定"_s);
        EXPECT_TRUE(d.portraitButton()->isChecked());
        d.landscapeButton()->click();
        d.remark2Box()->click();
        d.okButton()->click();
        return d.result();
    };
    form->commandMap().dispatch(3312);
    EXPECT_EQ(store.readInt(u"Common"_s, u"A ListPrintPageYoshiMuki"_s, -1), 1);
    EXPECT_EQ(store.readInt(u"Common"_s, u"A ListPrintPageBikou1"_s, -1), 0);
    EXPECT_EQ(store.readInt(u"Common"_s, u"A ListPrintPageBikou2"_s, -1), 1);
    EXPECT_EQ(form->FormSettings.ListPrintPageYoshiMuki, 1);
    EXPECT_EQ(form->FormSettings.ListPrintPageBikou2, 1);

    // Cancel keeps what the form had.
    form->RunModalDialog = [](QDialog& dialog) {
        auto& d = dynamic_cast<CDlgListPrintPage&>(dialog);
        d.open();
        EXPECT_TRUE(d.landscapeButton()->isChecked());
        d.portraitButton()->click();
        d.reject();
        return d.result();
    };
    form->commandMap().dispatch(3312);
    EXPECT_EQ(form->FormSettings.ListPrintPageYoshiMuki, 1);
    EXPECT_EQ(store.readInt(u"Common"_s, u"A ListPrintPageYoshiMuki"_s, -1), 1);

    form->commandMap().dispatch(3722);  // typed margins from now on
    form->RunModalDialog = [](QDialog& dialog) {
        auto& d = dynamic_cast<CDlgPrinterMargin&>(dialog);
        d.open();
        EXPECT_EQ(d.windowTitle(), u"始点マージン設定 - 宛先一覧表"_s);
        d.leftEdit()->setText(u"3"_s);
        d.topEdit()->setText(u"4"_s);
        d.accept();
        return d.result();
    };
    const QString section = form->LayoutSectionName;
    const int envelopeLeft = store.readInt(section, u"PrinterMarginLeft"_s, 0);
    form->commandMap().dispatch(3529);
    EXPECT_EQ(store.readInt(u"Common"_s, u"PrinterMarginLeftList"_s, -1), 3);
    EXPECT_EQ(store.readInt(u"Common"_s, u"PrinterMarginTopList"_s, -1), 4);
    EXPECT_EQ(form->Calibration.PrinterMarginLeftList, 3);
    EXPECT_EQ(form->Calibration.PrinterMarginTopList, 4);
    EXPECT_EQ(store.readInt(section, u"PrinterMarginLeft"_s, 0), envelopeLeft) << "the envelope's margins stay";
}

// 23 records of 88 units: three portrait pages of ten, four landscape pages
// of six; the list needs no preview window.
TEST_F(AddressListPrint, ListPagesPrintWithoutAPreview)
{
    auto form = build(23);
    ASSERT_TRUE(form);
    ASSERT_EQ(form->Pages.RecordCount, 23);
    form->destroyPreviewWindow();

    form->commandMap().dispatch(3311);
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();
    test::PdfFacts facts = test::pdfFacts(pdf);
    EXPECT_EQ(facts.pages, 3);
    EXPECT_NEAR(facts.sizePt.width(), 595.0, 1.0);
    EXPECT_NEAR(facts.sizePt.height(), 842.0, 1.0);
    EXPECT_EQ(form->ListPrintMode, 1);
    EXPECT_EQ(form->ListPrint.ListCurrentPage, 3);
    // The header: the file's name without ".csv" and "page / count"; the
    // postcodes as 123-4567; the third page holds records 21 to 23.
    const QString first = pdfText(pdf, 1);
    EXPECT_TRUE(first.contains(u"年賀状"_s)) << first.toStdString();
    EXPECT_FALSE(first.contains(u"年賀状.csv"_s)) << first.toStdString();
    // pdftotext may drop the blanks around the slash.
    EXPECT_TRUE(QString(first).remove(u' ').contains(u"1/3"_s)) << first.toStdString();
    EXPECT_TRUE(first.contains(u"123-4567"_s)) << first.toStdString();
    EXPECT_FALSE(first.contains(u"R11"_s)) << first.toStdString();
    const QString third = pdfText(pdf, 3);
    EXPECT_TRUE(QString(third).remove(u' ').contains(u"3/3"_s)) << third.toStdString();
    EXPECT_TRUE(third.contains(u"R21"_s) && third.contains(u"R23"_s)) << third.toStdString();

    QFile::remove(pdf);
    form->FormSettings.ListPrintPageYoshiMuki = 1;
    form->commandMap().dispatch(3311);
    facts = test::pdfFacts(pdf);
    EXPECT_EQ(facts.pages, 4);
    EXPECT_NEAR(facts.sizePt.width(), 842.0, 1.0);
    EXPECT_NEAR(facts.sizePt.height(), 595.0, 1.0);
}

TEST_F(AddressListPrint, UnsavedTypingIsAskedAboutFirst)
{
    auto form = build(2);
    ASSERT_TRUE(form);
    form->FormState.FormDirty = 1;
    form->OperationOptions.DirtyWarning = 1;
    QString asked;
    form->RunModalDialog = [&asked](QDialog& dialog) {
        asked = dynamic_cast<DlgSosaOptionDirty&>(dialog).m_strQuestion;
        return static_cast<int>(QDialog::Rejected);
    };
    form->commandMap().dispatch(3311);
    EXPECT_EQ(asked, u"ファイルに保存されているデータが印刷されます。"_s);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(form->FormState.FormDirty, 1);

    form->RunModalDialog = [](QDialog&) { return static_cast<int>(QDialog::Accepted); };
    form->commandMap().dispatch(3311);
    EXPECT_EQ(test::pdfFacts(pdf).pages, 1);
}

// The list's preview keeps the main window: it refuses to close while the
// preview is open and can close again afterwards.
TEST_F(AddressListPrint, PreviewHoldsTheMainWindow)
{
    auto form = build(2);
    ASSERT_TRUE(form);
    QWidget* main = form->window();
    main->show();
    int previewPages = 0;
    bool closeRefused = false;
    form->PrinterLayouts.printAddressListPage = [&](platform::Dc&, CMorvikView1&) {
        if (previewPages++ == 0)
            closeRefused = !main->close();
    };
    // The preview window is modal: close it once it has drawn.
    QTimer::singleShot(1000, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && qobject_cast<QDialog*>(w))
                w->close();
    });
    form->commandMap().dispatch(3313);
    EXPECT_FALSE(form->ListPrint.PreviewLock);
    if (previewPages == 0)
        GTEST_SKIP() << "the print preview drew no page offscreen";
    EXPECT_TRUE(closeRefused);
    EXPECT_TRUE(main->close()) << "the main window closes again after the preview";
}

// 8245 of the address list: the checked records print, then the form shows
// its record, page and typing as before.
TEST_F(AddressListPrint, CheckedRecordsPrintAndTheFormComesBack)
{
    auto form = build(5);
    ASSERT_TRUE(form);
    ASSERT_FALSE(!form->PreviewWindow) << "the program's services make no preview window";
    form->FormControls.PageSpin->setPos(3);
    form->onPageFieldChange();
    ASSERT_EQ(form->Pages.AddressPage, 3);
    form->FormControls.Namae->setText(u"入力中"_s);
    form->FormFields.Namae = u"入力中"_s;
    form->FormState.FormDirty = 1;

    QStringList printed;
    QList<int> pages;
    form->PrinterLayouts.drawAddresseeVertical = [&](platform::Dc&, CMorvikView1& f) {
        printed << f.FormFields.Namae;
        pages << f.Pages.AddressPage;
    };
    const std::vector<AddressRecord> book = addressBook(5);
    std::vector<AddressRecord> checked{book[4], book[0]};
    checked[0][AddressRecord::CheckMark] = AddressRecord::checkedMark();
    const platform::PrintResult result = form->printSelectedRecords(checked);
    EXPECT_TRUE(result.printed()) << result.message.toStdString();
    EXPECT_EQ(printed, (QStringList{u"山田5"_s, u"山田1"_s}));
    EXPECT_EQ(pages, (QList<int>{1, 2}));
    EXPECT_EQ(test::pdfFacts(pdf).pages, 2);

    EXPECT_EQ(form->Pages.AddressPage, 3);
    EXPECT_EQ(form->FormFields.Namae, u"入力中"_s);
    EXPECT_EQ(form->FormControls.Namae->text(), u"入力中"_s);
    EXPECT_EQ(form->FormFields.Jusho1, u"東京都千代田区千代田3"_s);
    EXPECT_EQ(form->FormControls.Jusho1->text(), u"東京都千代田区千代田3"_s);
    EXPECT_EQ(form->FormControls.Torokumei->currentText(), u"R3"_s);
    EXPECT_EQ(form->FormControls.Page->text(), u"3"_s);
    EXPECT_EQ(form->FormState.FormDirty, 1);
    EXPECT_EQ(form->OperationOptions.PrintSelected, 0);
}

TEST_F(AddressListPrint, CheckedRecordLabelsLeaveTheFormOnItsRecord)
{
    auto form = build(5, 1);
    ASSERT_TRUE(form);
    ASSERT_FALSE(!form->PreviewWindow) << "the program's services make no preview window";
    ASSERT_EQ(form->Labels.LabelMode, 1);
    form->FormControls.PageSpin->setPos(4);
    form->onPageFieldChange();
    ASSERT_EQ(form->Pages.AddressPage, 4);
    const std::vector<AddressRecord> book = addressBook(5);
    const platform::PrintResult result = form->printSelectedRecords({book[0], book[1], book[2]});
    EXPECT_TRUE(result.printed()) << result.message.toStdString();
    EXPECT_EQ(test::pdfFacts(pdf).pages, 1);
    EXPECT_EQ(form->Labels.LastLabelRecord, 3) << "the third checked record was the last label";
    EXPECT_EQ(form->Pages.AddressPage, 4);
    EXPECT_EQ(form->FormFields.Namae, u"山田4"_s);
    EXPECT_EQ(form->FormControls.Namae->text(), u"山田4"_s);
    EXPECT_EQ(form->OperationOptions.PrintSelected, 0);
}

// The same through the address list as 3315 opens it: rows clicked (checked)
// and "選択されたページを印刷する" pressed while the list stays open.
TEST_F(AddressListPrint, TheListsPrintButtonPrintsTheCheckedRows)
{
    auto form = build(5);
    ASSERT_TRUE(form);
    ASSERT_FALSE(!form->PreviewWindow) << "the program's services make no preview window";
    form->FormControls.PageSpin->setPos(3);
    form->onPageFieldChange();
    ASSERT_EQ(form->Pages.AddressPage, 3);
    QStringList printed;
    form->PrinterLayouts.drawAddresseeVertical = [&printed](platform::Dc&, CMorvikView1& f) {
        printed << f.FormFields.Namae;
    };
    bool stayedOpen = false;
    int pageAfterJob = 0;
    QString nameAfterJob;
    CMorvikView1* shown = form.get();
    form->RunModalDialog = [&, shown](QDialog& dialog) {
        auto* list = dynamic_cast<CDlgListView*>(&dialog);
        if (!list)
            return static_cast<int>(QDialog::Accepted);
        list->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(list));
        list->Ready = 1;
        for (const int position : {1, 4}) {
            const QPoint at = list->list()->visualRect(list->list()->model().index(position, 3)).center();
            QTest::mouseClick(list->list()->viewport(), Qt::LeftButton, {}, at);
        }
        QWidget* button = list->control(CDlgListView::PrintCheckedId);
        EXPECT_TRUE(button && button->isEnabled());
        if (button)
            QTest::mouseClick(button, Qt::LeftButton);
        stayedOpen = list->isVisible();
        pageAfterJob = shown->Pages.AddressPage;
        nameAfterJob = shown->FormFields.Namae;
        list->done(0);
        return list->result();
    };
    ASSERT_TRUE(form->commandMap().dispatch(3315));
    EXPECT_EQ(printed, (QStringList{u"山田2"_s, u"山田5"_s}));
    EXPECT_EQ(test::pdfFacts(pdf).pages, 2);
    EXPECT_TRUE(stayedOpen);
    // Back on its page and record while the list is still open ...
    EXPECT_EQ(pageAfterJob, 3);
    EXPECT_EQ(nameAfterJob, u"山田3"_s);
    // ... and after it closed on the last row clicked, that record under its
    // own page.
    EXPECT_EQ(form->Pages.AddressPage, 5);
    EXPECT_EQ(form->FormFields.Namae, u"山田5"_s);
    EXPECT_EQ(form->FormControls.Page->text(), u"5"_s);
}

// ---- through the CUPS queue ----------------------------------------------------------

class AddressListCupsPrint : public test::CupsPrintQueue {
protected:
    std::unique_ptr<CMorvikView1> build(int records)
    {
        const QString path = books.filePath(u"年賀状.csv"_s);
        if (!DataFileWriter::write(addressBook(records), path, DataEncoding::ShiftJis,
                                   DataFileWriter::Mode::Replace, false)
                 .ok())
            return nullptr;
        store.writeString(u"FileAtesaki"_s, u"Path"_s, path);
        store.writeInt(u"Common"_s, u"Unicode"_s, 0);
        store.writeInt(u"Common"_s, u"PrinterPaperSize"_s, 1);
        auto form = startFormOnQueue(frame, store, printer);
        if (!form)
            return nullptr;
        return form;
    }

    QTemporaryDir books;
    QWidget frame;
    platform::Registry store{QString()};
    platform::MessageBoxRecorder boxes;
    platform::PrinterDefaults printer;
};

// The queue's PDF is distilled again by cups-pdf, whose Type 3 fonts carry
// no readable text layer: the header's text is read from the PDF job above.
// A landscape job comes out as the printer feeds it, A4 with the table
// turned, so its sheet may read either way round; its six rows a page show
// in the count.
TEST_F(AddressListCupsPrint, A4PagesPortraitAndLandscape)
{
    auto form = build(23);
    ASSERT_TRUE(form);
    struct Case {
        int landscape;
        int pages;
    };
    for (const Case c : {Case{0, 3}, Case{1, 4}}) {
        form->FormSettings.ListPrintPageYoshiMuki = c.landscape;
        form->ListPrintMode = 1;
        form->buildAddressListRows();
        const QString pdf = printThroughCups(*form, c.pages);
        ASSERT_FALSE(pdf.isEmpty()) << "cups-pdf wrote no PDF into " << output.toStdString();
        const test::PdfFacts facts = test::pdfFacts(pdf);
        EXPECT_EQ(facts.pages, c.pages) << c.landscape;
        const double shorter = std::min(facts.sizePt.width(), facts.sizePt.height());
        const double longer = std::max(facts.sizePt.width(), facts.sizePt.height());
        EXPECT_NEAR(shorter, 595.0, 1.0) << c.landscape;
        EXPECT_NEAR(longer, 842.0, 1.0) << c.landscape;
        if (c.landscape == 0) {
            EXPECT_LT(facts.sizePt.width(), facts.sizePt.height());
        }
        // The table's rules: across the sheet upright, along it turned.
        const QImage page = test::rasterPage(pdf, 1, 50);
        ASSERT_FALSE(page.isNull());
        const test::Ink ink = test::inkOf(page, 50);
        if (c.landscape == 0) {
            EXPECT_LT(ink.boxMm.width(), 190.0) << "the portrait table is 770 units wide at most";
        } else {
            EXPECT_GT(std::max(ink.boxMm.width(), ink.boxMm.height()), 240.0) << "the landscape rules run 261 mm";
        }
    }
}

} // namespace
} // namespace morvik
