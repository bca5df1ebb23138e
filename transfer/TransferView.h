#pragma once

// The postal transfer form (template 1003): account number, subscriber,
// amount with its yen mark, message column, the requester's postcode,
// address, name and telephone, the printed face, the paper feed and
// requester printing from the sender file. Its values are one
// TransferFormState; it starts from "YFurikae", opens the .yf file in use
// (or the one the command line named), keeps its preview window beside the
// main window and writes its values back when it closes or the user switches
// to another form.
//
// The handlers live in files named TransferView<Topic>.cpp: Template (the
// controls), Lifecycle (start, close, colours, keys, form switch), Fields
// (input rules, Clear, yen mark, face), Files (file commands, recent list,
// association, settings transfer, calibration), Requesters (requester
// printing and its page), Print (the preview window and the print hooks).

#include "forms/FormViewServices.h"
#include "platform/print/PrintView.h"
#include "platform/ui/FormView.h"
#include "transfer/TransferFormState.h"
#include "transfer/TransferRequesters.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class PrintLoop;
struct PrintResult;
class PrinterDefaults;
class Registry;
class UpDown;
}

namespace morvik {

class CDlgPreview;
struct DataMessage;

// What the transfer form needs from the system and the program around it.
struct TransferViewServices : FormViewServices {
    // The frame's "用紙サイズ自動変更" switch.
    std::function<bool()> paperSizeAuto;

    static TransferViewServices system();
};

// The controls of template 1003 that the handlers use.
struct TransferFormControls {
    QRadioButton* AsIs = nullptr;           // 53332 "そのまま"
    QRadioButton* Rotated = nullptr;        // 53331 "右９０度回転"
    QLineEdit* FilePath = nullptr;          // 21161
    QPushButton* Clear = nullptr;           // 12331
    QLineEdit* Kouzabangou = nullptr;       // 21277
    QPlainTextEdit* Kanyushamei = nullptr;  // 21273
    QLineEdit* Kingaku = nullptr;           // 21275
    QCheckBox* Yenmark = nullptr;           // 14411
    QPlainTextEdit* Tsushinran = nullptr;   // 21442
    QLineEdit* Yubinbango = nullptr;        // 21474
    QPlainTextEdit* Haraikominin = nullptr; // 21471
    QCheckBox* PrintJusho = nullptr;        // 14311
    QPlainTextEdit* Haraikominin2 = nullptr;// 21472
    QLineEdit* Denwabango = nullptr;        // 21142
    QPushButton* Font = nullptr;            // 12713
    QLineEdit* FontName = nullptr;          // 21481
    QCheckBox* SashidasFile = nullptr;      // 14412
    QLabel* Unicode = nullptr;              // 56321
    QLabel* PageLabel = nullptr;            // 56352
    QLineEdit* Page = nullptr;              // 21473
    platform::UpDown* PageSpin = nullptr;   // 55881
    QPushButton* PagePrev = nullptr;        // 12712 "<<"
    QPushButton* PageNext = nullptr;        // 12711 ">>"
};

class CMorvikView3 : public platform::FormView, public platform::PrintView {
    Q_OBJECT
public:
    static constexpr int TemplateId = 1003;
    static constexpr int TemplateWidthDlu = 247;
    static constexpr int TemplateHeightDlu = 300;
    static constexpr int FormNumber = 3;
    static constexpr int FormKind = 2;   // the file-history and calibration dialogs' kind

    static QString helpTopic() { return QStringLiteral("Morvik.chm::/YubinFurikae.htm"); }
    static bool fileInUse(const QString& path);

    CMorvikView3(platform::Registry& store, TransferViewServices services, QWidget* parent = nullptr);
    ~CMorvikView3() override;

    platform::Registry& store() const { return *store_; }
    TransferViewServices& services() { return services_; }
    const TransferFormControls& controls() const { return controls_; }
    const TransferRequesters& requesters() const { return requesters_; }

    TransferFormState State;
    QString FilePath;       // the file in use, or NoFileText
    QString OpenFilePath;   // the file the file commands read and write
    int Version3 = 0;
    int Unicode = 0;
    int UwagakiMessage = 1;
    int ImportedFlag = 0;
    int InvalidKingaku = 0;
    QString ProgramFolder;
    double BaseScale = 1.0;
    int FrameBorderX = 0;
    int FrameBorderY = 0;

    // ---- tests and headless runs ---------------------------------------------
    // Chooses a file: kind 0 new, 1 save as, 2 open; empty = cancelled.
    std::function<QString(int kind)> ChooseFile;
    std::function<int(QDialog&)> RunModalDialog;
    // The settings export's folder and the import's file; nullopt = cancelled.
    std::function<std::optional<QString>()> AskExportFolder;
    std::function<std::optional<QString>()> AskImportFile;
    std::function<void(platform::PrintLoop&)> SetUpPrintLoop;
    platform::PrinterDefaults* PrinterSettings = nullptr;

    // ---- lifecycle (TransferViewLifecycle.cpp) -------------------------------
    void onInitialUpdate() override;
    void doDataExchange(platform::DataExchange& dx) override;
    bool preTranslateKeyEvent(QKeyEvent* event) override;
    // Writes the form's values unless a settings import closes the program.
    // Runs once; the destructor runs it when nobody did.
    void onDestroy();
    void onHelp();
    // 3225, 3226, 3227: the form's values saved, then the other form.
    void switchToForm(int command);
    // The values that closing and switching write ("YFurikae"; the sender
    // page while requester printing is on).
    void writeFormValues();
    void paintFields();

    // ---- fields (TransferViewFields.cpp) -------------------------------------
    void onYoshimuki(int value);
    void onChangeKouzabangou();
    void onChangeKanyushamei();
    void onChangeKingaku();
    void onYenmark();
    void onChangeLimitedLines(int which);   // 0 message, 1 address, 2 name
    void onChangeYubinbango();
    void onChangeDenwabango();
    void onPrintJusho();
    void onFont();
    void onClearAll();

    // ---- files (TransferViewFiles.cpp) ---------------------------------------
    void onNewFile();
    void onSaveFileAs();
    // Asks for a file (new or save-as dialog, by `kind`), writes the form
    // into it and takes it as the file in use.
    void saveToChosenFile(int kind, const DataMessage& done);
    void onOverwriteFile();
    void onOpenFile();
    void onRecentFile(int id);
    void openRecentFile(const QString& path);
    void onCloseFile();
    void onFileAssociation();
    void onExportSettings();
    void onImportSettings();
    // Reads OpenFilePath into the form; on any failure one message and
    // nothing changed. True when read.
    bool readTransferFormFile();
    void makeFileInUse(const QString& path);
    void pushRecent(const QString& path);

    // ---- requester printing (TransferViewRequesters.cpp) ---------------------
    void onToggleRequesterPrinting();
    void onChangeRequesterPage();
    void onFirstRequesterPage();
    void onLastRequesterPage();
    // The requester of page p into the form, its edits and the preview.
    void showRequesterPage(int p);
    // The form's own amount changed without typing (a file read or
    // closed): a requester page that shows it is shown again, so the form,
    // the preview and the printed slip agree.
    void showFormAmountPageAgain();
    // The requester shown put back in full, whatever its amount: what the
    // form shows while requester printing is on is what its slip prints.
    void showRequesterPageAgain();
    void enablePageControls(bool on);

    // ---- preview and printing (TransferViewPrint.cpp) ------------------------
    CDlgPreview* preview() const { return m_pPreview.get(); }
    void showTransferPreview();
    void copyToPreview();
    void destroyPreview();
    std::optional<TransferBlockValues> previewBlocks() const;

    bool onPreparePrinting(platform::PrintInfo& info) override;
    void onBeginPrinting(platform::Dc& dc, platform::PrintInfo& info) override;
    void onPrepareDC(platform::Dc& dc, platform::PrintInfo& info) override;
    void onPrint(platform::Dc& dc, platform::PrintInfo& info) override;
    void onEndPrinting(platform::Dc& dc, platform::PrintInfo& info) override;
    QString printJobTitle() const override { return jobTitle_; }
    platform::PrintResult runPrintLoop(int command);
    void onFilePrint();
    void onPrintSetup();
    platform::PrinterDefaults& printerDefaults() const;

    int runModal(QDialog& dialog);
    // Members from the controls (updateData(true) and the multi-line texts),
    // and back.
    void takeFromControls();
    void showInControls();

protected:
    void buildTemplate();
    void connectControls();
    void registerCommands();
    void registerFileCommands();

private:
    platform::Registry* store_;
    TransferViewServices services_;
    TransferFormControls controls_;
    TransferRequesters requesters_;
    std::unique_ptr<CDlgPreview> m_pPreview;
    QString jobTitle_ = QStringLiteral("Morvik");
    bool destroyed_ = false;
    // Set while the program itself puts text into the edits: the multi-line
    // handlers run on the user's changes only, and a handler putting the
    // previous text back does not run itself again.
    bool fillingTexts_ = false;
    bool puttingBack_ = false;
    // Set while the program shows the form's values in the one-line edits:
    // their handlers still run, but what they see is no typing, so the
    // form's own values stay.
    bool showingValues_ = false;
    bool pageUpdating_ = false;
    bool printingPages_ = false;   // between the job's begin and end
};

} // namespace morvik
