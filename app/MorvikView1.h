#pragma once

// The address form: the form view in which the user types, browses, prints
// and files addressee and sender records. One object holds the whole state of
// the form as plain members, grouped by what they serve:
//
//   FormControls   the controls of template 1001 (children of the view)
//   FormFields     the values bound to the controls (DoDataExchange)
//   FormState      working values: scale, folders, today, flags
//   Tables         the record tables of both data files, the F9 copy buffer
//                  and the page-to-row map
//   Pages, Calibration, PostcodeOptions, FormSettings, OperationOptions,
//   Labels         the remaining groups of the form's state
//
// The view keeps the lifecycle (first showing, keys, timers, closing) and
// delegates every computation to plain helpers (AddressForm*.h) that need no
// widget. Settings are read and written through the store given at
// construction (the program's store unless a test passes its own); the parts
// of the program the form calls out to are reached through
// AddressFormServices, and each one that is not there is simply skipped.
//
// The form's command handlers live in files named MorvikView1<Topic>.cpp.

#include "app/AddressFormCalibration.h"
#include "app/AddressFormControls.h"
#include "app/AddressFormFields.h"
#include "app/AddressFormLabelState.h"
#include "app/AddressFormListPrint.h"
#include "app/AddressFormOptions.h"
#include "app/AddressFormPages.h"
#include "app/AddressFormPostcodeOptions.h"
#include "app/AddressFormPreview.h"
#include "app/AddressFormServices.h"
#include "app/AddressFormSettings.h"
#include "app/AddressFormSide.h"
#include "app/AddressFormState.h"
#include "app/AddressFormTables.h"
#include "app/EnvelopeLayoutLoader.h"
#include "app/PreviewFrameGate.h"
#include "app/PrinterLayoutTable.h"
#include "app/UnsavedEditGuard.h"
#include "data/PostcodeSearchKeywords.h"
#include "platform/print/PrintResult.h"
#include "platform/print/PrintView.h"
#include "platform/ui/FormView.h"
#include "print/PrintTextInputs.h"
#include "print/PrintTexts.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QDialog;

namespace platform {
class Picture;
class PrintLoop;
class PrinterDefaults;
class Registry;
class TimerSet;
}

namespace morvik {

class CDlgShoshiki;
struct PrinterPage;
struct PreviewTexts;
class CDlgPrintOption;
class CDlgPrinterMargin;
class CDlgPrintPos;

class CDlgGyozokusei;
class CDlgLabelSettei;
class CDlgListView;
class CDlgExcelFileHenkan;

class CMorvikView1 : public platform::FormView, public platform::PrintView {
    Q_OBJECT
public:
    // The template: 247 × 300 dialog units in "MS UI Gothic" 9 pt.
    static constexpr int TemplateWidthDlu = 247;
    static constexpr int TemplateHeightDlu = 300;

    // The text in a file-path field when no data file is in use.
    static QString noFileText();  // "ファイルを使用しない"
    // A data file is in use when its path is neither empty nor the no-file text.
    static bool fileInUse(const QString& path);

    explicit CMorvikView1(QWidget* parent = nullptr);
    CMorvikView1(platform::Registry& store, AddressFormServices services, QWidget* parent = nullptr);
    ~CMorvikView1() override;

    // The address form while one exists, else null. The dialogs and the
    // preview that work for the form reach it through this.
    static CMorvikView1* addressForm();

    platform::Registry& store() const { return *store_; }
    AddressFormServices& services() { return services_; }
    platform::TimerSet& timers() const { return *timers_; }

    // ---- lifecycle ---------------------------------------------------------
    void onInitialUpdate() override;
    void doDataExchange(platform::DataExchange& dx) override;
    bool preTranslateKeyEvent(QKeyEvent* event) override;
    // The destroy handler: saves the form's state unless a settings import
    // is closing the program. Runs once; the destructor runs it when the
    // owner did not.
    void onDestroy();

    // ---- timers --------------------------------------------------------------
    void onTimer(int id);
    void onPostcodeAgeTimer();
    void onRefreshTimer();

    // ---- keys and help -------------------------------------------------------
    void onHelp();
    void toggleCopyMode();
    void toggleZipFile();
    void onOperationOptions();  // 3543 "操作オプション"

    // ---- format settings (MorvikView1ApplyFormat.cpp) -----------------------
    void OnFormatSettings();  // 3541 "書式設定", Ctrl+Y
    // Makes the format dialog's values take effect on the side being edited:
    // the form's settings, the layout section, the line attributes of the
    // style now in force, a new preview and every print text.
    void ApplyFormatSettings();
    // The form's one format dialog, made at first use; it keeps its values
    // between openings.
    CDlgShoshiki& formatDialog();

    // ---- print options (MorvikView1ApplyOptions.cpp) ------------------------
    void OnPrintOptions();  // 3526 "印刷オプション", Ctrl+R
    // The print option dialog's values of the side being edited take effect:
    // the form's settings, the layout section, a new preview and every text.
    void ApplyPrintOptions();
    // The form's one print option dialog, made at first use; it keeps its
    // values between openings.
    CDlgPrintOption& printOptionDialog();
    void registerPrintOptionCommands();
    // The refresh after an apply step: a new preview with the settings, the
    // texts of the sides that print, the picture when no preview could read
    // it, the sender's date (`senderDate`, rebuilt first when
    // `buildSenderDate`) and the barcode's address part.
    void refreshPreviewAfterApply(int senderDate, bool buildSenderDate);
    // "種類の選択および設定": the stamp dialog, a child of the print option dialog.
    void runStampDialog(CDlgPrintOption& options);
    CDlgPrintOption* printOptionDialog_ = nullptr;  // child of this view

    // ---- printer calibration (MorvikView1Calibration.cpp) --------------------
    void OnTogglePrinterMarginAutoGet();  // 3721
    void OnSetPrinterMarginManually();    // 3528, while 3721 is off
    void OnAdjustPrintPosition();         // 3527, Ctrl+L; not on label sheets
    void registerCalibrationCommands();
    // "Label" on label sheets, else the size's layout section.
    QString startMarginSection() const;
    CDlgPrinterMargin* marginDialog_ = nullptr;  // children of this view
    CDlgPrintPos* positionDialog_ = nullptr;

    // ---- layout loading and the preview --------------------------------------
    void loadEnvelopeSettings();
    void loadLabelSettings();
    void placePreviewWindow();
    void pushSettingsToPreview();
    void drawPreview();
    void destroyPreviewWindow();
    // The one routine every road that loads a record or makes a preview
    // ends in: every print text prepared from the form (which hands the
    // preview its copy of each line and of the barcode's address part), the
    // sender's date copied while the sender prints with a date, and a redraw.
    void rebuildTextsAndPreview();
    // A preview made anew for a changed page or layout: the old window gone,
    // a new one placed with the form's settings, then the routine above.
    void makePreviewAnew();

    // ---- line attributes (MorvikView1ApplyLines.cpp) -------------------------
    // 3522 "行属性": the line attribute dialog with the edited side's line
    // attributes of the style in force; OK applies them.
    void OnLineAttributes();
    // The dialog's values into the side's line attributes and its one stored
    // family, then the preview re-created and the print texts rebuilt.
    void ApplyLineAttributes();
    // Created at the first 3522, a child of the view; keeps its values.
    CDlgGyozokusei* LineAttributeDialog = nullptr;
    void registerLineAttributeCommands();

    // ---- the address list (MorvikView1AddressList.cpp) ----------------------
    void OnShowAddressList();  // 3315 "表示／検索 選択印刷", Ctrl+W
    // Addressee side with a file in use.
    bool addressListAvailable() const;
    void registerAddressListCommand();
    // The form's one address list, made at first use.
    CDlgListView& addressListDialog();
    CDlgListView* addressListDialog_ = nullptr;  // child of this view
    // "ページ番号が変わりました。…", with 【この並びの解除】 after a renumbering.
    static QString pagesChangedText(bool renumbered);
    // The list's results kept by 3315: rewrite in the shown order (8252),
    // a cell was edited, the checks were saved (after a rewrite: some record
    // carries "#C").
    int RewriteRequested = 0;
    int ListEdited = 0;
    int AnyChecked = 0;
    // The list's "選択されたページを印刷する" prints the checked records
    // (in shown order) through this; without it the button stays disabled.
    std::function<void(const std::vector<AddressRecord>&)> PrintCheckedFromList;

    // ---- records and data files (MorvikView1Records.cpp, MorvikView1Files.cpp)
    void onDataAdd();        // 3233; Shift held: insert at the current page
    void onDataOverwrite();  // 3234
    void onDataDelete();     // 3231
    bool dataAddAvailable() const;
    bool dataOverwriteAvailable() const;  // also delete
    // True when every field of the form's record survives Shift_JIS; else the
    // user has been told which field does not.
    bool checkShiftJisFields();
    // The notices the refresh timer shows after an addressee add or delete.
    void showAddNotices();
    void showDeleteNotice();
    // The form-side reads: the file of the side into its tables, the form
    // brought to the side's page when that side is being edited.
    void readAddressFile();
    void readSenderFile();
    void onUnicodeFile();    // 3761
    void onFileNewData();    // 3262
    void onFileOpenData();   // 3263
    void onFileCloseData();  // 3261
    void onFileSaveAsData(); // 3264
    void onRecentFile(int id);  // 3401…3421
    void switchDataFile(const QString& path);

    // What a file dialog of the data-file commands asks; the answer is the
    // chosen path, empty on Cancel.
    struct DataFileChoice {
        bool save = false;
        QString title;
        QString proposedName;
    };
    // Replaceable for headless runs: the file dialog, and the run of a modal
    // dialog (returns its result code) — the unsaved-edit question, the
    // notices, the option, history and free-size dialogs. Empty: the real
    // dialogs.
    std::function<QString(const DataFileChoice&)> ChooseDataFile;
    std::function<int(QDialog&)> RunModalDialog;

    // ---- modes, sizes, navigation and field editing
    //      (MorvikView1Modes.cpp, MorvikView1Size.cpp, MorvikView1Navigation.cpp,
    //       MorvikView1Fields.cpp)
    void onPrintAddress();                // 3225: label sheets back to envelopes
    void onPrintLabel();                  // 3226 "ラベル" (F8): envelopes to label sheets
    // 3227 "のし" (Ctrl+K) with `form` 2 and 3228 "郵便振替" (Ctrl+F) with 3:
    // asked about unsaved edits, the window's place stored, then the frame
    // replaces the address form.
    void onSwitchToOtherForm(int form);
    // ---- the label settings dialog (MorvikView1LabelSettings.cpp)
    void onLabelSettings();               // 3523 "ラベル設定", label mode only
    void registerLabelSettingsCommand();
    // The form's one label settings dialog, made at first use.
    CDlgLabelSettei& labelSettingsDialog();
    CDlgLabelSettei* labelSettingsDialog_ = nullptr;  // child of this view
    // ---- comma/tab conversion (MorvikView1TabConversion.cpp)
    void OnExcelFileConvert();            // 3251 "エクセル編集用ファイル変換"
    void registerExcelFileCommand();
    // The form's one conversion dialog, made at first use; it closes the
    // form's data file through onFileCloseData.
    CDlgExcelFileHenkan& excelFileDialog();
    CDlgExcelFileHenkan* excelFileDialog_ = nullptr;  // child of this view
    // ---- label sheets (MorvikView1Labels.cpp)
    // The sheets the current print needs and the first record of each, from
    // the grid, the start cell and the label count or the records.
    void countLabelPages();
    // Label sheet Labels.LabelCurrentPage on the printer (hundredths of an
    // inch, y up): one record per cell, or the sender repeated.
    void printLabelSheet(platform::Dc& dc);
    // One addressee record into the form's fields and print texts, as the
    // label being printed.
    void loadLabelRecord(const AddressRecord& record);
    void registerLabelCommands();
    bool printAddressAvailable() const;   // in label mode only
    bool printLabelAvailable() const;     // outside label mode only
    void onSwitchToAddressee();
    void onSwitchToSender();
    void onToggleSimultaneousPrint();
    void onEnvelopeSizeChange();
    void onFreeWidthChange();
    void onFreeLengthChange();
    void onToggleUpsideDown();
    void onFlapMarginChange();
    void onLabelCountChange();
    void onLabelStartChange();
    void onPageFieldChange();
    void onFirstPage();
    void onLastPage();
    void onRegisteredNameSelect();
    void onRegisteredNameEdit();
    void onNewEntry();
    // Page `page` (1-based) of the current side's table into the form, each
    // field cut to what the form takes; page 0 empties the record fields,
    // a page beyond the tables changes nothing.
    void loadPage(int page);
    void onFieldEdited(int controlId);     // a record field's text was typed
    void onHonorificChosen(int controlId); // an honorific combo's entry was chosen
    void onTitlePosition(int position);    // 0 above the name, 1 right of it
    void onToggleSmallHonorific();
    void onDateFieldChange();
    // The postcode field changed, however it changed, or a data file was
    // read: the next F3 searches anew, and F3 is enabled.
    void startPostcodeSearchAfresh();

    // ---- postcode tables (MorvikView1Postcode.cpp) ---------------------------
    // Fetches the postal service's two archives, converts them and replaces
    // both postcode tables in Documents. 1 when both tables were written; 0
    // after the user has been told why not, with both tables left as they were.
    int DownloadPostcodeFiles();
    // 3581 "ファイル取得・設定" (MorvikView1PostcodeSettings.cpp): the postcode
    // file settings dialog with the form's five values; on OK they go back
    // into the form and the store ("Zip File", "Todofuken Cut", "Todofuken
    // TokyoKu NoCut", "Todofuken Gun NoCut", "ZipSearch Silent", in this
    // order) and 3582 takes the caption of the chosen table. A change of
    // table starts F3 afresh.
    void OnZipFileSettings();

    // ---- postcode search from the form (MorvikView1ZipSearch.cpp) ----------
    void OnZipToAddress();  // 3582, F3: the address (and business) of the postcode
    void OnAddressToZip();  // 3583, F4: the postcode of address line 1 or company line 1
    // What F3 found for the last postcode searched, kept while F3 steps
    // through it: addresses, business names (empty for the address table),
    // how many, the number of the next to show, and the table they came from.
    QStringList ZipHits;
    QStringList ZipHitCompanies;
    int ZipHitCount = 0;
    int ZipHitIndex = 0;
    int ZipHitsTable = -1;
    // The keywords of the last F4, kept until the next.
    PostcodeKeywords ZipKeywords;


    // ---- print texts (MorvikView1PrintTexts.cpp) -----------------------------
    // The texts the layouts and the preview draw, per side and line, made
    // from the form, the other side's data file at its page or its no-file
    // record. Each preparer fills its line and, while a preview exists,
    // copies it there; none redraws.
    morvik::PrintTexts PrintTexts;
    void PrepareYubinText();
    void PrepareJusho1Text();
    void PrepareJusho2Text();
    void PrepareKaisha1Text();
    void PrepareKaisha2Text();
    void PrepareMibunText();
    void PrepareNamaeText();
    void PrepareRenmei1Text();
    void PrepareRenmei2Text();
    void PrepareRenmei3Text();
    void PrepareSonota1Text();
    void PrepareSonota2Text();
    // Today's date into the date field in the format of the layout, then the
    // field's change handler; a format outside the list leaves the field.
    void BuildPrintDate();
    // Every line preparer in line order (Yubin … Sonota2), and Yubin to
    // Renmei3 only, as printing and label sheets run them per record.
    void prepareLineTexts();
    void prepareAddresseeLineTexts();
    // The preparer of the line a record field's control (or honorific box)
    // prints; nothing for a control that prints no line.
    void prepareTextOfControl(int controlId);
    // What the preparers read, gathered from the form.
    morvik::PrintTextInputs printTextInputs() const;
    // The texts the printer layouts draw on the page being printed: the
    // print texts above with the honorific fields and the date field, never
    // the preview's copies.
    PreviewTexts pageTexts() const;

    // ---- printing (MorvikView1Print.cpp) --------------------------------------
    // "プレビューが表示されていないと\n印刷できません": a job is refused
    // while there is no preview window to take the block positions from.
    static QString noPreviewPrintText();
    bool onPreparePrinting(platform::PrintInfo& info) override;
    void onBeginPrinting(platform::Dc& dc, platform::PrintInfo& info) override;
    void onPrepareDC(platform::Dc& dc, platform::PrintInfo& info) override;
    void onPrint(platform::Dc& dc, platform::PrintInfo& info) override;
    void onEndPrinting(platform::Dc& dc, platform::PrintInfo& info) override;
    void onEndPrintPreview() override;
    QString printJobTitle() const override { return PrintJobTitle; }
    void onFilePrintCommand();      // 3221
    void onPrintSetup();            // 3352
    void onToggleOneRecordPrint();  // 3731
    void onToggleSideNote();        // 3771
    // Runs the print loop for 57607 (print), 57608 (direct) or 57609
    // (preview) and tells the user why a job did not print.
    platform::PrintResult runPrintLoop(int command);
    // The side-note and date boxes of the page (page units) from the
    // preview's block centres and the measured side-note text.
    void measureSideNoteAndDate(platform::Dc& dc);
    EnvelopePageSwitches printPageSwitches() const;
    // The page the engine's printer layouts draw on: paper placement, the
    // side-note and date boxes.
    PrinterPage printerPage() const;

    int ListPrintMode = 0;     // the address list prints itself
    QString PrintJobTitle;     // the document title that names the job
    int SideNoteTextHeight = 0;  // the side note's height in its font, page units
    PrinterLayoutTable PrinterLayouts = PrinterLayoutTable::program();
    // Replaceable for headless runs: adjusts each print loop before it runs
    // (PDF output, the dialog steps). Null printer settings: the application's.
    std::function<void(platform::PrintLoop&)> SetUpPrintLoop;
    platform::PrinterDefaults* PrinterSettings = nullptr;
    // The clock that spaces what the form and its preview show of a job's
    // records (at most once a screen frame); the steady clock unless a test
    // puts its own.
    PreviewFrameGate::Clock PreviewFrameClock;

    // ---- the address list printout (MorvikView1ListPrint.cpp) ----------------
    void onListPageSetup();              // 3312 "ページ設定"
    void onListPreview();                // 3313 "プレビュー"
    void onListPrint();                  // 3311 "印刷"
    void onToggleListStartMargin();      // 3722 "始点マージン自動取得"
    void onSetListStartMarginManually(); // 3529, while 3722 is off
    void registerListPrintCommands();
    // The addressee side with a file: the list has something to print.
    bool listPrintAvailable() const;
    // The rows and pages of the addressee table as it stands, with the page
    // options and the layout's international form.
    void buildAddressListRows();
    // Page ListPrint.ListCurrentPage of the list on the printer (page units).
    void PrintAddressListPage(platform::Dc& dc);
    AddressFormListPrint ListPrint;
    // The address list's "選択されたページを印刷する": prints `records` (the
    // checked ones, in the list's order) as envelopes or labels, one page
    // each or as many labels, then shows the form's record and page as
    // before the job.
    platform::PrintResult printSelectedRecords(const std::vector<AddressRecord>& records);

    // The layout as the envelope loader read it.
    EnvelopeLayout Envelope;
    // What each side showed last: the addressee's seventeen fields (登録名 to
    // 備考２) and the sender's ten fields plus the date text.
    std::array<QString, 17> AddresseeWorkingTexts;
    std::array<QString, 11> SenderWorkingTexts;
    // Cells of the current label sheet (columns × rows), set by the label
    // loader; the start position is limited to it.
    int LabelGridCells = 0;

    // ---- members -------------------------------------------------------------
    std::unique_ptr<AddressFormPreview> PreviewWindow;
    AddressFormControls FormControls;
    AddressFormFields FormFields;
    AddressFormState FormState;
    // The print image, shared with the preview window; null when none is
    // loaded. LoadPrintImage replaces it in both.
    std::shared_ptr<const platform::Picture> PrintPicture;
    void LoadPrintImage();

    QString FreeSizeOrder = QStringLiteral("!");
    QString LayoutSectionName;
    QString AddressPath;
    QString SenderPath;

    AddressFormTables Tables;
    AddressFormPages Pages;
    AddressFormCalibration Calibration;
    int ImportedFlag = 0;
    AddressFormPostcodeOptions PostcodeOptions;
    AddressFormSettings FormSettings;
    AddressFormOptions OperationOptions;
    AddressFormLabelState Labels;

private:
    void buildTemplate();
    void registerCommands();
    void applyModeVisibility();
    void readCommonSettings();
    void loadDataFiles();
    int layoutReadDelayMs() const;
    void paintUnicodeLabel();
    void showAndEnable(std::initializer_list<int> ids, bool shown, bool enabled);
    void setEnabledIds(std::initializer_list<int> ids, bool enabled);

    platform::Registry* store_ = nullptr;
    AddressFormServices services_;
    platform::TimerSet* timers_ = nullptr;  // child of this view
    bool destroyed_ = false;

    // ---- postcode search: helpers
    void registerZipSearchCommands();

    // ---- format settings: helpers
    void registerFormatCommands();
    CDlgShoshiki* formatDialog_ = nullptr;  // child of this view
    // The chosen table is there, or was fetched after asking; false when the
    // command ends.
    bool ensurePostcodeTable();
    // A field the search fills takes the text as if typed.
    void fillSearchedField(int controlId, const QString& text);
    void applyDeterminedPostcode(const QString& postcode);
    void openZipResultList();

    // ---- records and data files: helpers
    void registerRecordCommands();
    void registerFileCommands();
    int runModal(QDialog& dialog);
    // The notice "追加しました。" and its kin while `shown` is 1; the box
    // "今後このメッセージを表示しない" sets `shown` to 0. True when shown.
    bool showSavedNotice(int& shown, const QString& text);
    // The form's record of the side `Record` belongs to; a blank registered
    // name becomes "***" in the form too.
    template <class Record> void takeFormRecord(Record& record);
    // The side's record list and page range reset, the record fields emptied.
    void emptyRecordForm();
    void fillRegisteredNames();
    void setPageRange(int count, int position);
    // Writes the records of `table` as the side's file; a rewrite (not
    // `replace`) is refused while the side's tables never held the file.
    template <class Record>
    bool writeSideFile(const RecordTable<Record>& table, const QString& path, bool replace, bool backup, int command);
    // The two sides, and a call of `f` with the side being edited.
    AddressFormSide<AddressRecord> addresseeSide();
    AddressFormSide<SenderRecord> senderSide();
    template <class F> decltype(auto) withEditedSide(F&& f)
    {
        return FormFields.SwitchNumber == 0 ? f(addresseeSide()) : f(senderSide());
    }
    // The side's file into its tables; true when records were read.
    template <class Record> bool readSideFile(const AddressFormSide<Record>& side);
    // After a file of the edited side was chosen: the addressee's read waits
    // for the refresh timer, the sender's runs now.
    void readChosenFile(bool inUse);
    void noteDataFilePath(const QString& path);
    // A data file was made or opened: "File Sakusei Keiken" set, in the form
    // and in the open preview.
    void markDataFileExperience();
    QString chooseDataFile(bool save, const QString& title);
    // The addressee tables wait for a read of a file just chosen: no command
    // may write them to the file until it has run.
    bool addressReadPending() const;
    // The addressee file holds exactly the rows of the file table (or cannot
    // be read); false when it was changed outside the program.
    bool addressTablesMatchFile();
    // The page-order table made a copy of the file-order table.
    void syncPagesWithFile();
    QString fieldsCutToldFor_[2];  // per side: the file whose over-long fields were reported
    // Per side (0 addressee, 1 sender): the tables hold what the side's file
    // holds (read, or written by this form). Until then a rewrite from the
    // tables would replace records that were never loaded.
    bool tablesHoldFile_[2] = {false, false};

    // ---- modes, sizes, navigation and field editing: helpers
    void registerModeCommands();
    bool askBeforeLeaving(const QString& question, UnsavedEditGuard::FileRule rule);
    // The first steps of leaving side `from` (0 addressee, 1 sender): its
    // typing kept, the user asked. False when the user stays; the form is
    // back on `from`.
    bool beginSideSwitch(int from, const QString& question);
    // What both sides of an envelope share, into the layout section: the free
    // size's dimensions, both-sides printing and the flap.
    void storeSharedEnvelopeValues();
    // The form on side `side` (0 addressee, 1 sender) with that side's
    // working texts, on its first page and out of new-entry mode.
    void enterSide(int side);
    // After a side switch: the page of the side now edited into the form,
    // when that side has a file and the side left has none.
    void showEditedSidePage();
    void storeWindowPlacement(const QString& section);
    void applyEnvelopeLayout(const EnvelopeLayout& layout);
    void applySideControls();
    void keepWorkingTexts(int side);
    void fillFromWorkingTexts(int side);
    void emptyFieldsForNewEntry();
    void updateSmallHonorificBox();
    void setPageControls(int page);
    // "<<" and ">>": the page `target` picks from the record count.
    void goToEndPage(std::optional<int> (*target)(int recordCount));
    void enableNavigation(bool enabled);
    // ---- printing: helpers
    void registerPrintCommands();
    platform::PrinterDefaults& printerDefaults() const;
    bool paperSizeAuto() const;
    // The application's printer defaults made this form's: the orientation
    // and, while the program chooses the paper, the envelope's or the A4
    // sheet's size. Before a job and before the print set-up.
    void preparePrinterPaper();
    // Whether the job's pages load records into the form (the file's, one a
    // page, or those checked in the address list) rather than printing it
    // as it stands; `preview`: drawn into the print preview.
    bool printLoadsRecords(bool preview) const;
    void loadPrintRecord(const AddressRecord& record, int page);
    // The record loaded for page `page` of a job into the form's controls
    // and the preview.
    void showPrintedRecord(int page);
    void preparePageTexts();
    // While a job prints: the form and its preview show its records at most
    // once a screen frame.
    std::optional<PreviewFrameGate> jobPreviewGate_;
    // Where the preview holds the side-note and date blocks; empty while it
    // holds none.
    struct PrintPositions {
        double scale = 1.0;     // preview pixels per page unit
        int pageWidth = 0;      // the preview page, pixels
        int pageHeight = 0;
        QPoint sideNoteCentre;  // pixels, as the window holds them
        QPoint dateCentre;
    };
    std::optional<PrintPositions> printPositions() const;
};

} // namespace morvik
