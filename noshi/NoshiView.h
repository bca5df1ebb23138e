#pragma once

// The noshi form (template 1002): paper size, flap and feed orientation,
// four text frames (green, yellow, blue, red) with their face, colour,
// centring and 1:1 aspect, and a picture pasted on the page. Its state is
// one NoshiFormState; it starts from "SizeNoshi", opens the .nos file in use
// (or the one the command line named), keeps a preview window in the noshi
// mode beside the main window and writes its state back when it closes or
// the user switches to another form.
//
// The handlers live in files named NoshiView<Topic>.cpp: Template (the
// controls), Lifecycle (start, close, timers, form switch), Frames (frame
// and picture controls), Files (file commands, recent list, association,
// settings transfer), Calibration (start margins and print position),
// Preview (the preview window and printing).

#include "forms/FormViewServices.h"
#include "noshi/NoshiFormState.h"
#include "noshi/NoshiViewHooks.h"
#include "platform/print/PrintView.h"
#include "platform/ui/FormView.h"
#include "preview/CDlgPreview.h"

#include <QPoint>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialog;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class Registry;
class TimerSet;
class UpDown;
}

namespace morvik {

// What the noshi form needs from the system and the program around it.
struct NoshiViewServices : FormViewServices {
    static NoshiViewServices system();
};

// The controls of template 1002 that the handlers use.
struct NoshiFormControls {
    QComboBox* SizeList = nullptr;          // 16232
    QLineEdit* Haba = nullptr;              // 21353
    platform::UpDown* HabaSpin = nullptr;   // 55781
    QLineEdit* Nagasa = nullptr;            // 21354
    platform::UpDown* NagasaSpin = nullptr; // 55782
    QPushButton* Store = nullptr;           // 12342 "記憶"
    QLineEdit* Futa = nullptr;              // 21192
    platform::UpDown* FutaSpin = nullptr;   // 55452
    std::array<QRadioButton*, 4> Muki{};    // 52821, 53151, 51555, 51171
    QLineEdit* FilePath = nullptr;          // 21161

    struct Frame {
        QPlainTextEdit* Text = nullptr;
        QCheckBox* Centering = nullptr;
        QLineEdit* Face = nullptr;
        QPushButton* Font = nullptr;
        QPushButton* Color = nullptr;
        QCheckBox* Kotei = nullptr;
    };
    std::array<Frame, 4> Frames{};          // green, yellow, blue, red
    QCheckBox* RendoLeft = nullptr;         // 14321

    QCheckBox* Bitmap = nullptr;            // 14135
    QLineEdit* BitmapFile = nullptr;        // 21124
    QPushButton* BitmapBrowse = nullptr;    // 12133 "参照"
    QCheckBox* BitmapSize = nullptr;        // 14136 "寸法指定"
    QLineEdit* BitmapWidth = nullptr;       // 21126
    platform::UpDown* BitmapWidthSpin = nullptr;   // 55442
    QLineEdit* BitmapHeight = nullptr;      // 21125
    platform::UpDown* BitmapHeightSpin = nullptr;  // 55441
    QPushButton* BitmapAspect = nullptr;    // 12131 "＊"
};

class CMorvikView2 : public platform::FormView, public platform::PrintView {
    Q_OBJECT
public:
    static constexpr int TemplateId = 1002;
    static constexpr int TemplateWidthDlu = 247;
    static constexpr int TemplateHeightDlu = 300;
    static constexpr int FormNumber = 2;
    static constexpr int FormKind = 1;   // the file-history and calibration dialogs' kind

    // Timers: 1 width, 2 length, 3 flap, 4 after a size choice, 5 picture
    // width, 6 picture height.
    enum Timer { WidthTimer = 1, LengthTimer, FlapTimer, SizeChosenTimer, PictureWidthTimer, PictureHeightTimer };

    static QString noFileText();   // "ファイルを使用しない"
    static bool fileInUse(const QString& path);
    static QString helpTopic() { return QStringLiteral("Morvik.chm::/Noshibukuro.htm"); }

    CMorvikView2(platform::Registry& store, NoshiViewServices services, QWidget* parent = nullptr);
    ~CMorvikView2() override;

    platform::Registry& store() const { return *store_; }
    NoshiViewServices& services() { return services_; }
    platform::TimerSet& timers() const { return *timers_; }
    const NoshiFormControls& controls() const { return controls_; }

    NoshiFormState State;
    NoshiViewHooks Hooks = NoshiViewHooks::program();

    // ---- tests and headless runs ---------------------------------------------
    // Chooses a file: kind 0 new, 1 save as, 2 open, 3 picture; empty = cancelled.
    std::function<QString(int kind)> ChooseFile;
    std::function<std::optional<int>(int color)> ChooseColor;
    std::function<std::optional<std::pair<QString, int>>(const QString& face, int charSet)> ChooseFont;
    std::function<int(QDialog&)> RunModalDialog;
    // The settings export's folder and the import's file; nullopt = cancelled.
    std::function<std::optional<QString>()> AskExportFolder;
    std::function<std::optional<QString>()> AskImportFile;
    std::function<void(platform::PrintLoop&)> SetUpPrintLoop;

    // ---- lifecycle (NoshiViewLifecycle.cpp) ---------------------------------
    void onInitialUpdate() override;
    void doDataExchange(platform::DataExchange& dx) override;
    bool preTranslateKeyEvent(QKeyEvent* event) override;
    // Writes the form's state unless a settings import closes the program.
    // Runs once; the destructor runs it when nobody did.
    void onDestroy();
    void onTimer(int id);
    // Timers 1, 2, 3, 5 and 6: the size check of a changed field, 100 ms on;
    // a further change within them starts the wait again.
    void armSizeTimer(int timer);
    void onHelp();
    // 3225, 3226, 3228: the form's state saved, then the other form.
    void switchToForm(int command);

    int ControlsReady = 0;
    int ImportedFlag = 0;
    int Version2 = 0;
    int UwagakiMessage = 1;
    QString ProgramFolder;
    int PictureWidthEdited = 0;
    int PictureHeightEdited = 0;

    // ---- paper (NoshiViewPaper.cpp) ------------------------------------------
    void onSelchangeNoshiSize();
    void onStoreNoshiSize();
    void fillSizeList();
    void setSizeSpins();

    // ---- frames and picture (NoshiViewFrames.cpp) ----------------------------
    void onFrameTextChanged(int frame);
    void onCentering(int frame);
    void onFont(int frame);
    void onColor(int frame);
    void onKotei(int frame);
    void onRendoLeft();
    void onBitmap();
    void onBitmapBrowse();
    void onBitmapSize();
    void onPictureAspect();
    // Loads State.bitmapFile into State.picture; tells the user and clears
    // the picture when it cannot be loaded. True when loaded.
    bool loadPictureFile();
    void enablePictureControls();
    // The face field of `frame` in its frame's colour.
    void paintFaceField(int frame);

    // ---- files (NoshiViewFiles.cpp) ------------------------------------------
    void onFileNew();
    void onFileSaveAs();
    // Asks for a file (new or save-as dialog, by `kind`), writes the form
    // into it and takes it as the file in use.
    void saveToChosenFile(int kind, const QString& doneMessage);
    void onFileOverwrite();
    void onFileOpen();
    void openNoshiFile(const QString& path);
    void onRecentFile(int id);
    void onFileClose();
    void onFilePrint();
    void onPrintSetup();                  // 3352
    void onFileAssociation();
    void onExportSettings();
    void onImportSettings();
    void registerFileCommands();
    // Reads State.currentFile into the form; on any failure one message and
    // nothing changed. True when read.
    bool readNoshiFile();
    bool writeNoshiFile(const QString& path);
    void setFilePath(const QString& path);
    void pushRecent(const QString& path);

    // ---- printer calibration (NoshiViewCalibration.cpp) ---------------------
    void registerCalibrationCommands();

    // ---- preview and printing (NoshiViewPreview.cpp) -------------------------
    CDlgPreview* preview() const;
    void showNoshiPreview();
    void copyToPreview();
    void drawPreview();
    void destroyPreview();
    // The refresh of timers 1 and 2 and the file commands: a placed preview
    // with the form's values, redrawn.
    void refreshPreview();
    bool requirePreview(const QString& text);

    bool onPreparePrinting(platform::PrintInfo& info) override;
    void onBeginPrinting(platform::Dc& dc, platform::PrintInfo& info) override;
    void onPrint(platform::Dc& dc, platform::PrintInfo& info) override;
    QString printJobTitle() const override { return jobTitle_; }
    void runPrintLoop(int command);

    int runModal(QDialog& dialog);
    void takeFromControls();   // updateData(true) and the multi-line texts
    void showInControls();     // updateData(false) and the multi-line texts
    // The number a digits-only field holds, from its leading digits (0
    // without any); large numbers stop at 1000000.
    static int leadingNumber(const QString& text);

protected:
    void registerCommands();
    void buildTemplate();
    void connectControls();

private:
    platform::Registry* store_;
    NoshiViewServices services_;
    platform::TimerSet* timers_ = nullptr;  // child of this view
    NoshiFormControls controls_;
    QPointer<CDlgPreview> m_pPreview;
    QString jobTitle_ = QStringLiteral("Morvik");
    bool destroyed_ = false;
    bool fillingTexts_ = false;
};

} // namespace morvik
