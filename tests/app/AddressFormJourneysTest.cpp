// The address form's journeys across commands, on the form the program's own
// factory and services build: each sequence ends in what the user gets — the
// page printed through the program's own printer layout table onto a
// recording context, the data file's bytes, or the form's fields and
// enabled commands. A command that leaves the preview without its texts, or
// a search state behind for the next record, shows here as a blank or wrong
// page or a wrong record.

#include "app/AddressFormIds.h"
#include "app/MainFrame.h"
#include "app/MorvikView1.h"
#include "app/PrintCommandIds.h"
#include "app/PrinterLayoutTable.h"
#include "data/AddressRecord.h"
#include "data/DataFileWriter.h"
#include "data/SenderRecord.h"
#include "dialogs/DlgSosaOptionDirty.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/RecordingDc.h"
#include "platform/gdi/Dc.h"
#include "platform/print/PrintInfo.h"
#include "platform/print/PrintLoop.h"
#include "platform/print/PrinterDefaults.h"
#include "platform/registry/Registry.h"
#include "platform/shell/Shell.h"
#include "platform/ui/CommandRouter.h"
#include "platform/ui/CommandUi.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "platform/ui/TimerSet.h"
#include "platform/ui/UpDown.h"
#include "preview/PreviewState.h"
#include "tests/app/ProgramAddressForm.h"
#include "tests/support/RecordedPrintJob.h"
#include "tests/data/PostcodeTableFixture.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Typing.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace morvik {
namespace {

using test::retype;

using namespace Qt::StringLiterals;

// One printed text as the page holds it: what and where.
struct PrintedText {
    QString text;
    QPointF at;
    bool operator==(const PrintedText&) const = default;
};

struct PrintedPage {
    std::vector<PrintedText> texts;
    QString joined() const
    {
        QString all;
        for (const PrintedText& t : texts)
            all += t.text;
        return all;
    }
};

void PrintTo(const PrintedText& t, std::ostream* os)
{
    *os << t.text.toStdString() << " at (" << t.at.x() << ", " << t.at.y() << ")";
}

// The job Ctrl+P starts, each page drawn through the form's printer layout
// table (the program's own): the texts of its pages.
std::vector<PrintedPage> printJob(CMorvikView1& form)
{
    std::vector<PrintedPage> pages;
    test::recordPrintJob(form, [&pages](const platform::RecordingDc& dc) {
        PrintedPage printed;
        for (const platform::TextRun& run : dc.texts())
            printed.texts.push_back({run.text, run.reference});
        pages.push_back(printed);
    });
    return pages;
}

// Closes the next modal dialog that opens: `act` gets it and says whether
// it is accepted.
void answerNextModal(std::function<bool(QDialog&)> act)
{
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            answerNextModal(act);
            return;
        }
        if (act(*dialog))
            dialog->accept();
        else
            dialog->reject();
    });
}

// 設定のエキスポート into a scratch folder, as the user names it in the dialog.
void exportSettings(CMorvikView1& form)
{
    const QString folder = test::scratchDir();
    answerNextModal([folder](QDialog& d) {
        if (auto* edit = d.findChild<QPlainTextEdit*>(u"edit21151"_s))
            edit->setPlainText(folder);
        return true;
    });
    EXPECT_TRUE(form.onCommand(3511));
    EXPECT_TRUE(QFile::exists(folder + u"/RegistryOfMorvik.reg"_s));
}

class AddressFormJourneys : public testing::Test {
protected:
    void SetUp() override
    {
        store.writeInt(u"Common"_s, u"Unicode"_s, 0);
        store.writeInt(u"Common"_s, u"SwitchNumber"_s, 0);
        store.writeInt(u"Common"_s, u"Ikken Print"_s, 1);
        store.writeInt(u"Common"_s, u"DirtyWarning"_s, 1);
        store.writeInt(u"Common"_s, u"FutoSize"_s, 0);
    }

    // An addressee book of three records on the form's file.
    void book(const std::vector<std::array<QString, 3>>& rows)  // postcode, address, name
    {
        std::vector<AddressRecord> records(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            records[i][AddressRecord::Torokumei] = u"R%1"_s.arg(i + 1);
            records[i][AddressRecord::Yubin] = rows[i][0];
            records[i][AddressRecord::Jusho1] = rows[i][1];
            records[i][AddressRecord::Namae] = rows[i][2];
            records[i][AddressRecord::Keisho] = u"様"_s;
        }
        path = test::scratchDir() + u"/journeys.csv"_s;
        ASSERT_TRUE(DataFileWriter::write(records, path, DataEncoding::ShiftJis, DataFileWriter::Mode::Replace, false)
                        .ok());
        store.writeString(u"FileAtesaki"_s, u"Path"_s, path);
        store.writeInt(u"FileAtesaki"_s, u"Page"_s, 1);
    }

    void standardBook()
    {
        book({{u"1000001"_s, u"東京都千代田区千代田"_s, u"山田太郎"_s},
              {u"5300001"_s, u"大阪府大阪市北区梅田"_s, u"鈴木花子"_s},
              {u"9000001"_s, u"沖縄県那覇市港町"_s, u"比嘉次郎"_s}});
    }

    // The form as the program builds it; "いいえ" to the unsaved-edit
    // question while `answerNo` is set, every other dialog accepted.
    std::unique_ptr<CMorvikView1> build()
    {
        std::unique_ptr<CMorvikView1> form = test::startProgramAddressForm(frame, store);
        if (form)
            answerQuestions(*form);
        return form;
    }

    void answerQuestions(CMorvikView1& form)
    {
        form.RunModalDialog = [this](QDialog& dialog) {
            if (auto* question = dynamic_cast<DlgSosaOptionDirty*>(&dialog)) {
                questions << question->m_strQuestion;
                return static_cast<int>(answerNo ? QDialog::Rejected : QDialog::Accepted);
            }
            return static_cast<int>(QDialog::Accepted);
        };
    }

    // The deferred read a file switch leaves for the refresh timer.
    static void runRefreshTimer(CMorvikView1& form)
    {
        if (form.timers().isActive(AddressFormIds::RefreshTimer))
            form.onRefreshTimer();
    }

    static bool enabled(CMorvikView1& form, int command)
    {
        platform::CommandUi ui(command);
        form.onUpdateCommand(ui);
        return ui.isEnabled();
    }

    QWidget frame;
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    QString path;
    bool answerNo = false;
    QStringList questions;
};

#define REQUIRE_FORM(form)                                                                                      \
    ASSERT_TRUE(form);                                                                                          \
    ASSERT_TRUE((form)->PreviewWindow) << "the program's services made no preview window"

// ---- Ctrl+P after commands that make the preview anew -----------------------------

TEST_F(AddressFormJourneys, TheTypedRecordPrintsAfterEveryCommandThatRemakesThePreview)
{
    struct Journey {
        const char* what;
        std::function<void(CMorvikView1&)> run;
    };
    const auto command = [](int id) { return [id](CMorvikView1& f) { EXPECT_TRUE(f.onCommand(id)) << id; }; };
    const Journey journeys[] = {
        {"nothing in between", [](CMorvikView1&) {}},
        {"差出人 refused with いいえ",
         [this](CMorvikView1& f) {
             answerNo = true;
             f.onSwitchToSender();
             answerNo = false;
             EXPECT_EQ(f.FormFields.SwitchNumber, 0);
         }},
        {"設定のエキスポート", exportSettings},
        {"設定のインポート refused",
         [](CMorvikView1& f) {
             answerNextModal([](QDialog&) { return false; });
             EXPECT_TRUE(f.onCommand(3512));
         }},
        {"書式設定 applied", command(3541)},
        {"行属性 applied", command(3522)},
        {"印刷オプション applied", command(3526)},
        {"印刷位置 applied", command(3527)},
        {"the preview turned", [](CMorvikView1& f) {
             f.FormState.PreviewTurned = 0;
             f.FormState.PreviewTextsPending = 1;
             f.destroyPreviewWindow();
             f.placePreviewWindow();
         }},
    };

    // The sender's date prints with the sender beside the addressee.
    store.writeInt(u"SizeCho3"_s, u"S Date"_s, 1);
    for (const int both : {0, 1}) {
        store.writeInt(u"SizeCho3"_s, u"ASDojiPrint"_s, both);
        for (const Journey& j : journeys) {
            SCOPED_TRACE(std::string(j.what) + (both ? ", both sides" : ""));
            standardBook();
            questions.clear();
            std::unique_ptr<CMorvikView1> form = build();
            REQUIRE_FORM(form);
            retype(form->FormControls.Namae, u"田中一子"_s);
            retype(form->FormControls.Jusho1, u"京都府京都市左京区"_s);
            const std::vector<PrintedPage> before = printJob(*form);
            ASSERT_EQ(before.size(), 1u);
            ASSERT_TRUE(before[0].joined().contains(u"田中一子"_s)) << before[0].joined().toStdString();
            ASSERT_TRUE(before[0].joined().contains(u"京都府京都市左京区"_s));
            const QString date = form->FormFields.Sashidashibi;
            ASSERT_FALSE(date.isEmpty());
            EXPECT_EQ(before[0].joined().contains(date), both == 1) << before[0].joined().toStdString();

            j.run(*form);
            ASSERT_TRUE(form->PreviewWindow);
            // The preview shows the form's record and, with both sides, the
            // sender's date; the page prints them where it printed them
            // before the command.
            EXPECT_EQ(form->PreviewWindow->state()->Texts.A.Namae, u"田中一子様"_s);
            if (both == 1) {
                EXPECT_EQ(form->PreviewWindow->state()->Texts.S.DateText, date);
            }
            const std::vector<PrintedPage> after = printJob(*form);
            ASSERT_EQ(after.size(), 1u);
            EXPECT_EQ(after[0].texts, before[0].texts);
            EXPECT_EQ(form->FormControls.Namae->text(), u"田中一子"_s);
        }
    }
}

TEST_F(AddressFormJourneys, AfterALabelRoundTripThePageHoldsTheShownRecord)
{
    standardBook();
    std::unique_ptr<CMorvikView1> form = build();
    REQUIRE_FORM(form);
    const std::vector<PrintedPage> first = printJob(*form);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_TRUE(first[0].joined().contains(u"山田太郎"_s));

    EXPECT_TRUE(form->onCommand(3226));  // ラベル
    runRefreshTimer(*form);
    ASSERT_EQ(form->Labels.LabelMode, 1);
    EXPECT_TRUE(form->onCommand(3225));  // 宛名
    runRefreshTimer(*form);
    ASSERT_EQ(form->Labels.LabelMode, 0);
    ASSERT_TRUE(form->PreviewWindow);
    const std::vector<PrintedPage> back = printJob(*form);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].texts, first[0].texts);
}

TEST_F(AddressFormJourneys, LabelSheetsHoldTheBooksRecordsAfterCommandsThatRemakeThePreview)
{
    struct Journey {
        const char* what;
        std::function<void(CMorvikView1&)> run;
    };
    const Journey journeys[] = {
        {"nothing in between", [](CMorvikView1&) {}},
        {"差出人 refused with いいえ",
         [this](CMorvikView1& f) {
             retype(f.FormControls.Namae, u"田中一子"_s);
             answerNo = true;
             f.onSwitchToSender();
             answerNo = false;
             EXPECT_EQ(f.FormFields.SwitchNumber, 0);
         }},
        {"設定のエキスポート", exportSettings},
        {"書式設定 applied", [](CMorvikView1& f) { EXPECT_TRUE(f.onCommand(3541)); }},
    };
    store.writeInt(u"Common"_s, u"Label"_s, 1);
    for (const Journey& j : journeys) {
        SCOPED_TRACE(j.what);
        standardBook();
        std::unique_ptr<CMorvikView1> form = build();
        REQUIRE_FORM(form);
        ASSERT_EQ(form->Labels.LabelMode, 1);
        j.run(*form);
        ASSERT_TRUE(form->PreviewWindow);
        form->countLabelPages();
        const std::vector<PrintedPage> sheets = printJob(*form);
        ASSERT_EQ(sheets.size(), 1u);
        for (const QString& name : {u"山田太郎"_s, u"鈴木花子"_s, u"比嘉次郎"_s})
            EXPECT_TRUE(sheets[0].joined().contains(name)) << sheets[0].joined().toStdString();
    }
}

TEST_F(AddressFormJourneys, TheSendersDateAndOtherLinesPrintOnTheSendersPage)
{
    // The sender alone and with the addressee beside it, written down and
    // across: every line typed and the date reach the printed page.
    store.writeInt(u"Common"_s, u"SwitchNumber"_s, 1);
    store.writeInt(u"SizeCho3"_s, u"S Date"_s, 1);
    for (const int both : {0, 1}) {
        for (const int across : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "both " << both << " across " << across);
            store.writeInt(u"SizeCho3"_s, u"ASDojiPrint"_s, both);
            store.writeInt(u"SizeCho3"_s, u"S MojiMuki"_s, across);
            std::unique_ptr<CMorvikView1> form = build();
            REQUIRE_FORM(form);
            ASSERT_EQ(form->FormFields.SwitchNumber, 1);
            retype(form->FormControls.Namae, u"差出太郎"_s);
            retype(form->FormControls.Sonota1, u"電話一二三"_s);
            retype(form->FormControls.Sonota2, u"内線四五六"_s);
            const QString date = form->FormFields.Sashidashibi;
            ASSERT_FALSE(date.isEmpty());
            const std::vector<PrintedPage> pages = printJob(*form);
            ASSERT_EQ(pages.size(), 1u);
            const QString page = pages[0].joined();
            for (const QString& text : {u"差出太郎"_s, u"電話一二三"_s, u"内線四五六"_s, date})
                EXPECT_TRUE(page.contains(text)) << text.toStdString() << " not in " << page.toStdString();
        }
    }
}

// ---- the print loop's record loads ---------------------------------------------

TEST_F(AddressFormJourneys, EveryRecordPrintsOnItsOwnPageThroughTheProgramsLayouts)
{
    standardBook();
    store.writeInt(u"Common"_s, u"Ikken Print"_s, 0);
    std::unique_ptr<CMorvikView1> form = build();
    REQUIRE_FORM(form);
    form->FormState.OneRecordPrint = 0;
    const std::vector<PrintedPage> pages = printJob(*form);
    ASSERT_EQ(pages.size(), 3u);
    const QString names[] = {u"山田太郎"_s, u"鈴木花子"_s, u"比嘉次郎"_s};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(pages[i].joined().contains(names[i])) << i << ": " << pages[i].joined().toStdString();
        for (std::size_t k = 0; k < 3; ++k) {
            if (k != i) {
                EXPECT_FALSE(pages[i].joined().contains(names[k])) << i;
            }
        }
    }
    // The form is left on the last printed record.
    EXPECT_EQ(form->Pages.AddressPage, 3);
    EXPECT_EQ(form->FormControls.Namae->text(), u"比嘉次郎"_s);
}

TEST_F(AddressFormJourneys, OneRecordPrintingPrintsTheTypingAndAPreviewOfTheJobLoadsNoRecord)
{
    standardBook();
    std::unique_ptr<CMorvikView1> form = build();
    REQUIRE_FORM(form);
    retype(form->FormControls.Namae, u"入力中"_s);
    std::vector<PrintedPage> pages = printJob(*form);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages[0].joined().contains(u"入力中"_s));
    EXPECT_FALSE(pages[0].joined().contains(u"山田太郎"_s));

    // In sender mode too, whatever one-record printing says.
    form->onSwitchToSender();
    ASSERT_EQ(form->FormFields.SwitchNumber, 1);
    form->FormState.OneRecordPrint = 0;
    retype(form->FormControls.Namae, u"差出人名"_s);
    pages = printJob(*form);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages[0].joined().contains(u"差出人名"_s)) << pages[0].joined().toStdString();
    form->onSwitchToAddressee();
    runRefreshTimer(*form);
    ASSERT_EQ(form->FormFields.SwitchNumber, 0);
    ASSERT_TRUE(form->PreviewWindow);
    retype(form->FormControls.Namae, u"入力中"_s);

    // The print preview draws the form as it stands on every page.
    form->FormState.OneRecordPrint = 0;
    platform::PrintInfo info;
    info.preview = true;
    platform::RecordingDc dc(platform::DeviceCaps::forPage(600, 600, QSize(2835, 5551), {}));
    for (int page = 1; page <= 3; ++page) {
        info.currentPage = page;
        dc.clear();
        form->onPrepareDC(dc, info);
        form->onPrint(dc, info);
        QString all;
        for (const platform::TextRun& run : dc.texts())
            all += run.text;
        EXPECT_TRUE(all.contains(u"入力中"_s)) << page;
    }
}

// ---- typing not yet written, before a size change or a job of records ---------------

class UnsavedTypingJourneys : public AddressFormJourneys {
protected:
    static constexpr int Hagaki = 10;

    // The side the form starts on, with its data file or none.
    void start(int mode, bool file)
    {
        store.writeInt(u"Common"_s, u"SwitchNumber"_s, mode);
        store.writeInt(u"Common"_s, u"FutoSize"_s, 0);
        const QString none = CMorvikView1::noFileText();
        store.writeString(u"FileAtesaki"_s, u"Path"_s, none);
        store.writeString(u"FileSashidas"_s, u"Path"_s, none);
        if (!file)
            return;
        if (mode == 0) {
            standardBook();
            return;
        }
        SenderRecord sender;
        sender[SenderRecord::Torokumei] = u"本社"_s;
        sender[SenderRecord::Namae] = u"本社太郎"_s;
        const QString senderPath = test::scratchDir() + u"/journeys-sender.csv"_s;
        ASSERT_TRUE(DataFileWriter::write(std::vector{sender}, senderPath, DataEncoding::ShiftJis,
                                          DataFileWriter::Mode::Replace, false)
                        .ok());
        store.writeString(u"FileSashidas"_s, u"Path"_s, senderPath);
        store.writeInt(u"FileSashidas"_s, u"Page"_s, 1);
    }

    // 封筒サイズ as the user picks an entry from it.
    static void chooseSize(CMorvikView1& form, int index)
    {
        QComboBox* list = form.FormControls.SizeList;
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    // Jobs go through the program's print loop into a PDF file without the
    // print dialog; `pages` gets, for every page drawn, the texts of the
    // addressee's block (the sender's in sender mode) as the program's own
    // layout draws them.
    void recordPages(CMorvikView1& form)
    {
        form.PrinterSettings = &printer;
        form.SetUpPrintLoop = [this](platform::PrintLoop& loop) {
            loop.setPrinterConfig([this](QPrinter& p) {
                p.setOutputFormat(QPrinter::PdfFormat);
                p.setOutputFileName(jobs.filePath(u"job.pdf"_s));
            });
            loop.setDialogStep([](QPrinter&, platform::PrintInfo&, QWidget*) { return true; });
        };
        for (PrinterLayoutTable::Layout* layout :
             {&form.PrinterLayouts.drawAddresseeVertical, &form.PrinterLayouts.drawSenderVertical}) {
            *layout = [this, draw = *layout](platform::Dc& dc, CMorvikView1& f) {
                platform::RecordingDc copy(dc.deviceCaps());
                copy.setMapMode(platform::MM_LOENGLISH);
                draw(copy, f);
                QString texts;
                for (const platform::TextRun& run : copy.texts())
                    texts += run.text;
                pages << texts;
                draw(dc, f);
            };
        }
    }

    QTemporaryDir jobs;
    platform::PrinterDefaults printer;
    QStringList pages;
};

// 封筒サイズ reads the data file again for the new size: typing not yet
// written is asked about first, as the other commands that drop it do.
TEST_F(UnsavedTypingJourneys, ASizeChangeAsksBeforeTheFileIsReadOverTheTyping)
{
    const QString question = u"このまま封筒サイズを切り替えますか？\n\n【ご注意】\n"
                             u"「いいえ」の場合、次回はこの表示が出ないで切り替わります。"_s;
    const QString typed = u"田中一子"_s;
    for (const int mode : {0, 1}) {
        for (const bool file : {true, false}) {
            for (const bool typing : {true, false}) {
                for (const int warning : {1, 0}) {
                    for (const bool yes : {true, false}) {
                        SCOPED_TRACE(testing::Message() << (mode == 0 ? "addressee" : "sender")
                                                        << (file ? ", file" : ", no file")
                                                        << (typing ? ", typed" : "") << ", DirtyWarning "
                                                        << warning << (yes ? ", はい" : ", いいえ"));
                        start(mode, file);
                        store.writeInt(u"Common"_s, u"DirtyWarning"_s, warning);
                        std::unique_ptr<CMorvikView1> form = build();
                        REQUIRE_FORM(form);
                        ASSERT_EQ(form->FormFields.SwitchNumber, mode);
                        const QString stored = !file ? QString() : mode == 0 ? u"山田太郎"_s : u"本社太郎"_s;
                        ASSERT_EQ(form->FormControls.Namae->text(), stored);
                        if (typing)
                            retype(form->FormControls.Namae, typed);
                        const QString shown = typing ? typed : stored;

                        questions.clear();
                        answerNo = !yes;
                        chooseSize(*form, Hagaki);
                        runRefreshTimer(*form);
                        answerNo = false;

                        const bool asks = typing && warning == 1 && file;
                        EXPECT_EQ(questions, asks ? QStringList{question} : QStringList{});
                        if (asks && !yes) {
                            // Nothing changed but the edited mark: the old
                            // size, shown in the list, and the typing.
                            EXPECT_EQ(form->FormFields.FutoSize, 0);
                            EXPECT_EQ(form->FormFields.FutoHaba, 120);
                            EXPECT_EQ(form->FormControls.SizeList->currentIndex(), 0);
                            EXPECT_EQ(form->FormControls.SizeList->currentText(), u"長３号"_s);
                            EXPECT_EQ(store.readInt(u"Common"_s, u"FutoSize"_s, -1), 0);
                            EXPECT_EQ(form->FormControls.Namae->text(), typed);
                            EXPECT_EQ(form->FormFields.Namae, typed);
                            ASSERT_TRUE(form->PreviewWindow);
                            EXPECT_EQ(form->FormState.FormDirty, 0);

                            // The same choice goes through the next time.
                            chooseSize(*form, Hagaki);
                            runRefreshTimer(*form);
                            EXPECT_EQ(questions.size(), 1);
                        }
                        EXPECT_EQ(form->FormFields.FutoSize, Hagaki);
                        EXPECT_EQ(form->FormFields.FutoHaba, 100);
                        EXPECT_EQ(form->FormControls.SizeList->currentText(), u"ハガキ"_s);
                        EXPECT_EQ(store.readInt(u"Common"_s, u"FutoSize"_s, -1), Hagaki);
                        ASSERT_TRUE(form->PreviewWindow);
                        // The file's record is read again; without a file
                        // the form keeps what it showed.
                        EXPECT_EQ(form->FormControls.Namae->text(), file ? stored : shown);
                    }
                }
            }
        }
    }
}

// A job that loads records into the form prints them as the file holds
// them, over the typing: it asks first. Jobs that print the form as it
// stands never ask.
TEST_F(UnsavedTypingJourneys, AJobOfRecordsAsksBeforeItLoadsThemOverTheTyping)
{
    const QString question = u"ファイルに保存されているデータが印刷されます（編集中の内容は印刷されません）。"
                             u"このまま印刷しますか？\n\n【ご注意】\n"
                             u"「いいえ」の場合、次回はこの表示が出ないで印刷されます。"_s;
    const QString typed = u"田中一子"_s;
    const QStringList book{u"山田太郎"_s, u"鈴木花子"_s, u"比嘉次郎"_s};
    enum class Route { Print, Preview, Checked };
    struct Row {
        const char* what;
        int mode;
        bool file;
        bool typing;
        int warning;
        int oneRecord;  // １件印刷
        Route route;
        bool loadsRecords;
    };
    const Row rows[] = {
        {"every record of the file", 0, true, true, 1, 0, Route::Print, true},
        {"DirtyWarning 0", 0, true, true, 0, 0, Route::Print, true},
        {"nothing typed", 0, true, false, 1, 0, Route::Print, true},
        {"no file in use", 0, false, true, 1, 0, Route::Print, true},
        {"１件印刷 on", 0, true, true, 1, 1, Route::Print, false},
        {"sender mode", 1, true, true, 1, 0, Route::Print, false},
        {"print preview", 0, true, true, 1, 0, Route::Preview, false},
        {"checked in the address list", 0, true, true, 1, 1, Route::Checked, true},
        {"checked, nothing typed", 0, true, false, 1, 0, Route::Checked, true},
    };
    for (const Row& r : rows) {
        for (const bool yes : {true, false}) {
            SCOPED_TRACE(testing::Message() << r.what << (yes ? ", はい" : ", いいえ"));
            start(r.mode, r.file);
            store.writeInt(u"Common"_s, u"DirtyWarning"_s, r.warning);
            std::unique_ptr<CMorvikView1> form = build();
            REQUIRE_FORM(form);
            ASSERT_EQ(form->FormFields.SwitchNumber, r.mode);
            form->FormState.OneRecordPrint = r.oneRecord;
            recordPages(*form);
            if (r.typing)
                retype(form->FormControls.Namae, typed);
            const QString shown = form->FormControls.Namae->text();
            const std::vector<AddressRecord> checked = [&] {
                std::vector<AddressRecord> picked(2);
                picked[0] = form->Tables.AddressTable[2];
                picked[1] = form->Tables.AddressTable[1];
                return picked;
            }();
            const QStringList records = r.route == Route::Checked ? QStringList{book[2], book[1]}
                                        : r.file                  ? book
                                                                  : QStringList{};

            const auto job = [&] {
                pages.clear();
                switch (r.route) {
                case Route::Print:
                    EXPECT_TRUE(form->onCommand(3221));
                    break;
                case Route::Preview: {
                    // The preview window is modal: closed once it is up.
                    QTimer closer;
                    QObject::connect(&closer, &QTimer::timeout, [] {
                        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                            dialog->reject();
                    });
                    closer.start(0);
                    EXPECT_TRUE(form->onCommand(PrintCommandIds::Preview));
                    break;
                }
                case Route::Checked:
                    ASSERT_TRUE(form->PrintCheckedFromList);
                    form->PrintCheckedFromList(checked);
                    break;
                }
            };
            questions.clear();
            answerNo = !yes;
            job();
            answerNo = false;

            const bool asks = r.loadsRecords && r.typing && r.warning == 1 && r.file;
            EXPECT_EQ(questions, asks ? QStringList{question} : QStringList{});
            if (asks && !yes) {
                // No page, the typing and its page stay, the edited mark is
                // cleared; the same job then goes through without asking.
                EXPECT_EQ(pages, QStringList{});
                EXPECT_EQ(form->FormControls.Namae->text(), typed);
                EXPECT_EQ(form->FormFields.Namae, typed);
                EXPECT_EQ(form->Pages.AddressPage, 1);
                EXPECT_EQ(form->FormState.FormDirty, 0);
                job();
                EXPECT_EQ(questions.size(), 1);
            }
            if (r.loadsRecords) {
                EXPECT_EQ(pages.size(), records.size()) << pages.join(u" | "_s).toStdString();
                for (qsizetype i = 0; i < std::min(records.size(), pages.size()); ++i)
                    EXPECT_TRUE(pages[i].contains(records[i])) << i << ": " << pages[i].toStdString();
            } else {
                EXPECT_FALSE(pages.isEmpty()) << "no page was drawn";
                for (const QString& page : pages)
                    EXPECT_TRUE(page.contains(typed)) << page.toStdString();
            }
            // The file's job leaves the form on its last record; the
            // checked records' job gives the form back as it was.
            const bool walked = r.loadsRecords && r.route == Route::Print && r.file;
            EXPECT_EQ(form->FormControls.Namae->text(), walked ? book.back() : shown);
        }
    }
}

// ---- postcode search across records --------------------------------------------

class PostcodeJourneys : public AddressFormJourneys {
protected:
    void SetUp() override
    {
        AddressFormJourneys::SetUp();
        const QString documents = platform::shell::documentsFolder();
        ASSERT_FALSE(documents.isEmpty());
        ASSERT_TRUE(QDir().mkpath(documents));
        const QString table = u"\"1000001\",\"東京都\",\"千代田区\",\"一番町\"\n"
                              u"\"1000001\",\"東京都\",\"千代田区\",\"二番町\"\n"
                              u"\"5300001\",\"大阪府\",\"大阪市北区\",\"梅田\"\n"
                              u"\"9000001\",\"沖縄県\",\"那覇市\",\"港町\"\n"_s;
        ASSERT_TRUE(test::writePostcodeTable(documents + u"/MVUNIJUSHO.CSV"_s, table));
        store.writeInt(u"Common"_s, u"Zip File"_s, 0);
        store.writeInt(u"Common"_s, u"Todofuken Cut"_s, 0);
        store.writeInt(u"Common"_s, u"ZipSearch Silent"_s, 1);
    }
};

TEST_F(PostcodeJourneys, EachRecordGetsItsOwnPostcodesAddress)
{
    book({{u"1000001"_s, QString(), u"山田太郎"_s},
          {u"5300001"_s, QString(), u"鈴木花子"_s},
          {u"9000001"_s, QString(), u"比嘉次郎"_s}});
    std::unique_ptr<CMorvikView1> form = build();
    REQUIRE_FORM(form);
    ASSERT_TRUE(enabled(*form, 3582));

    // Two hits: the first, then the second.
    EXPECT_TRUE(form->onCommand(3582));
    EXPECT_EQ(form->FormControls.Jusho1->text(), u"東京都千代田区一番町"_s);
    EXPECT_TRUE(form->onCommand(3582));
    EXPECT_EQ(form->FormControls.Jusho1->text(), u"東京都千代田区二番町"_s);

    // The next record through the page field: its own postcode is searched.
    form->FormControls.PageSpin->setPos(2);
    form->onPageFieldChange();
    ASSERT_EQ(form->Pages.AddressPage, 2);
    ASSERT_TRUE(enabled(*form, 3582));
    EXPECT_TRUE(form->onCommand(3582));
    EXPECT_EQ(form->FormControls.Jusho1->text(), u"大阪府大阪市北区梅田"_s);
    // One hit: F3 is off until the postcode changes.
    EXPECT_FALSE(enabled(*form, 3582));
    EXPECT_TRUE(form->onCommand(3234));  // 上書き

    // ">>" to the last record: F3 is on again and finds that record's address.
    form->onLastPage();
    ASSERT_EQ(form->Pages.AddressPage, 3);
    EXPECT_TRUE(enabled(*form, 3582));
    EXPECT_TRUE(form->onCommand(3582));
    EXPECT_EQ(form->FormControls.Jusho1->text(), u"沖縄県那覇市港町"_s);

    // "<<" back to the first record, which was never written: F3 searches
    // anew and gives the first hit, not the hit after the one shown last.
    form->onFirstPage();
    ASSERT_EQ(form->Pages.AddressPage, 1);
    EXPECT_TRUE(form->onCommand(3582));
    EXPECT_EQ(form->FormControls.Jusho1->text(), u"東京都千代田区一番町"_s);

    // The file: record 2 holds its own postcode's address, the others none.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = platform::Cp932::decode(file.readAll()).text.split(u"\r\n"_s);
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[0].contains(u",1000001,,"_s)) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(u",5300001,大阪府大阪市北区梅田,"_s)) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].contains(u",9000001,,"_s)) << lines[2].toStdString();
}

TEST_F(PostcodeJourneys, AReadStartsTheSearchAfreshEvenForTheSamePostcode)
{
    book({{u"1000001"_s, QString(), u"山田太郎"_s}, {u"1000001"_s, QString(), u"鈴木花子"_s}});
    store.writeInt(u"Common"_s, u"Ikken Print"_s, 0);
    std::unique_ptr<CMorvikView1> form = build();
    REQUIRE_FORM(form);
    EXPECT_TRUE(form->onCommand(3582));
    EXPECT_EQ(form->FormControls.Jusho1->text(), u"東京都千代田区一番町"_s);
    // The print loop walks through the records without changing the
    // postcode shown; a read of the file starts the search afresh all the same.
    form->FormState.OneRecordPrint = 0;
    ASSERT_EQ(printJob(*form).size(), 2u);
    form->readAddressFile();
    EXPECT_TRUE(enabled(*form, 3582));
    EXPECT_EQ(form->PostcodeOptions.NewSearch, 1);
    EXPECT_TRUE(form->onCommand(3582));
    EXPECT_EQ(form->FormControls.Jusho1->text(), u"東京都千代田区一番町"_s);
}

// ---- leaving the address form ----------------------------------------------------

class FormSwitchJourneys : public AddressFormJourneys {
protected:
    // The program's frame showing the address form on the book.
    CMorvikView1* start(CMainFrame& main)
    {
        if (!main.selectView(1))
            return nullptr;
        auto* form = dynamic_cast<CMorvikView1*>(main.activeView());
        if (!form)
            return nullptr;
        answerQuestions(*form);
        runRefreshTimer(*form);
        return form;
    }
};

TEST_F(FormSwitchJourneys, NoshiAndTransferAskBeforeTheTypingIsLost)
{
    struct Case {
        int command;
        int form;
        QString question;
    };
    const Case cases[] = {
        {3227, 2,
         u"このまま、のし袋・のし紙印刷に切り替えますか？\n\n【ご注意】\n「いいえ」の場合、次回はこの表示が出ないで切り替わります。"_s},
        {3228, 3,
         u"このまま、郵便振替用紙印刷に切り替えますか？\n\n【ご注意】\n「いいえ」の場合、次回はこの表示が出ないで切り替わります。"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        standardBook();
        CMainFrame main(store);
        CMorvikView1* form = start(main);
        ASSERT_TRUE(form);
        ASSERT_TRUE(form->PreviewWindow);
        retype(form->FormControls.Namae, u"田中一子"_s);

        // いいえ: the form, its typing and its preview stay; the next try
        // goes through without asking.
        questions.clear();
        answerNo = true;
        EXPECT_TRUE(main.router().execute(c.command));
        QApplication::processEvents();
        answerNo = false;
        EXPECT_EQ(questions, QStringList{c.question});
        ASSERT_EQ(main.activeView(), form);
        EXPECT_EQ(main.FormNumber, 1);
        EXPECT_EQ(form->FormControls.Namae->text(), u"田中一子"_s);
        EXPECT_EQ(form->FormFields.Namae, u"田中一子"_s);
        ASSERT_TRUE(form->PreviewWindow);
        EXPECT_EQ(form->FormState.FormDirty, 0);
        EXPECT_EQ(form->OperationOptions.DirtyWarning, 1);

        // Copy mode turns the command off.
        form->FormState.CopyMode = 1;
        EXPECT_FALSE(main.router().isEnabled(c.command));
        form->FormState.CopyMode = 0;
        EXPECT_TRUE(main.router().isEnabled(c.command));

        main.move(123, 45);
        const int previewRight = form->PreviewWindow->screenLeft() > main.pos().x() ? 1 : 0;
        for (const QString& section : {u"Common"_s, u"SizeCho3"_s})
            store.writeInt(section, u"Right Side Preview"_s, 1 - previewRight);
        EXPECT_TRUE(main.router().execute(c.command));
        QApplication::processEvents();
        EXPECT_EQ(questions.size(), 1);
        EXPECT_EQ(main.FormNumber, c.form);
        EXPECT_EQ(dynamic_cast<CMorvikView1*>(main.activeView()), nullptr);
        for (const QString& section : {u"Common"_s, u"SizeCho3"_s}) {
            EXPECT_EQ(store.readInt(section, u"Window Left"_s, -1), main.pos().x()) << section.toStdString();
            EXPECT_EQ(store.readInt(section, u"Window Top"_s, -1), main.pos().y()) << section.toStdString();
            EXPECT_EQ(store.readInt(section, u"Right Side Preview"_s, -1), previewRight) << section.toStdString();
        }
    }
}

TEST_F(FormSwitchJourneys, YesOrNoWarningSwitchesAndTheRoundTripPrintsTheShownRecord)
{
    for (const int warning : {1, 0}) {
        SCOPED_TRACE(warning);
        standardBook();
        store.writeInt(u"Common"_s, u"DirtyWarning"_s, warning);
        CMainFrame main(store);
        CMorvikView1* form = start(main);
        ASSERT_TRUE(form);
        retype(form->FormControls.Namae, u"田中一子"_s);
        questions.clear();
        EXPECT_TRUE(main.router().execute(3227));
        QApplication::processEvents();
        EXPECT_EQ(questions.size(), warning == 1 ? 1 : 0);
        ASSERT_EQ(main.FormNumber, 2);

        // Back to the address form, which shows the file's record.
        EXPECT_TRUE(main.router().execute(3225));
        QApplication::processEvents();
        ASSERT_EQ(main.FormNumber, 1);
        auto* back = dynamic_cast<CMorvikView1*>(main.activeView());
        ASSERT_TRUE(back);
        runRefreshTimer(*back);
        ASSERT_TRUE(back->PreviewWindow);
        const std::vector<PrintedPage> pages = printJob(*back);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_TRUE(pages[0].joined().contains(u"山田太郎"_s)) << pages[0].joined().toStdString();
        EXPECT_TRUE(pages[0].joined().contains(u"東京都千代田区千代田"_s));
    }
}

} // namespace
} // namespace morvik
