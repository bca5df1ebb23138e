#include "app/MorvikApp.h"

#include "app/AboutDlg.h"
#include "app/CommandLine.h"
#include "app/MainFrame.h"
#include "app/PrintCommandIds.h"
#include "app/RibbonContent.h"
#include "platform/gdi/FaceSubstitutes.h"
#include "platform/print/PrintLoop.h"
#include "platform/print/PrintView.h"
#include "platform/registry/Registry.h"
#include "platform/ui/CentredDialogs.h"
#include "platform/ui/CommandRouter.h"
#include "platform/ui/FileDialogColumns.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/QtJapaneseTexts.h"
#include "platform/ui/SingleInstance.h"
#include "preview/CDlgPreview.h"
#include "resources/RibbonImages.h"
#include "settings/CommonSettings.h"
#include "settings/SettingsVersion.h"

#include <QApplication>
#include <QTimer>

namespace morvik {

namespace {

// The print set-up needs no view: it only changes the printer settings later
// jobs start from.
class NoPrintView final : public platform::PrintView {
public:
    bool onPreparePrinting(platform::PrintInfo&) override { return false; }
    void onPrint(platform::Dc&, platform::PrintInfo&) override {}
    QString printJobTitle() const override { return QStringLiteral("Morvik"); }
};

} // namespace

CMorvikApp::CMorvikApp(QObject* parent) : QObject(parent)
{
    commandMap().on(RibbonContent::About, [this] { onAppAbout(); });
    commandMap().on(PrintCommandIds::PrintSetup, [this] { onFilePrintSetup(); });
    commandMap().on(RibbonContent::Exit, [this] {
        if (frame_)
            frame_->close();
    });
}

CMorvikApp::~CMorvikApp()
{
    // A second start never opened the store and must not create it now.
    if (!frame_)
        return;
    frame_.reset();
    platform::Registry::app().flush();
}

void CMorvikApp::installFonts()
{
    platform::installFaceSubstitutes();
}

void CMorvikApp::installStandardDialogTexts()
{
    platform::QtJapaneseTexts::install();
}

void CMorvikApp::reportStoreLoad(const platform::Registry& store)
{
    const platform::Registry::LoadReport& report = store.loadReport();
    if (report.kind != platform::Registry::LoadReport::Kind::Damaged)
        return;
    platform::messageBox(nullptr,
                         QStringLiteral("設定ファイルを読み込めなかったため、%1 に退避し、既定の設定で起動します。")
                             .arg(report.setAsidePath),
                         platform::MbButtons::Ok);
}

bool CMorvikApp::wipeObsoleteSettings(platform::Registry& store)
{
    if (!SettingsVersion::isObsolete(common::Version.read(store)))
        return false;
    platform::messageBox(nullptr,
                         QStringLiteral("かなり古いバージョンの設定が見つかりました。\nこのバージョンと互換性がないので、\n"
                                        "古い設定をすべて消去して起動します。"),
                         platform::MbButtons::Ok);
    if (!SettingsVersion::wipe(store)) {
        platform::messageBox(nullptr, QStringLiteral("レジストリの消去に失敗しました。"), platform::MbButtons::Ok);
        return false;
    }
    return true;
}

int CMorvikApp::startFirstForm(CMainFrame& frame, const CommandLine& line, platform::Registry& store)
{
    const int form = line.firstForm(frame.FormNumber);
    if (line.keepsPath())
        common::DblClickedFilePath.write(line.fileText(), store);
    if (line.adjustsRibbon())
        frame.adjustRibbonForView(form);
    if (frame.selectView(form))
        return form;
    // The form asked for is not available: the user gets the address form
    // rather than an empty window.
    if (form != 1) {
        frame.adjustRibbonForView(1);
        if (frame.selectView(1))
            return 1;
    }
    return 0;
}

bool CMorvikApp::initInstance(const QStringList& arguments)
{
    instance_ = std::make_unique<platform::SingleInstance>(CMainFrame::title());
    if (instance_->start() == platform::SingleInstance::Outcome::AlreadyRunning)
        return false;

    installFonts();
    installStandardDialogTexts();
    platform::fitEveryFileDialogsColumns();
    // From the first message box on, before the main window stands.
    platform::CentredDialogs::watch();
    platform::Registry& store = platform::Registry::app();
    reportStoreLoad(store);

    frame_ = std::make_unique<CMainFrame>(store);
    frame_->router().setApplication(this);
    connect(instance_.get(), &platform::SingleInstance::activationRequested, frame_.get(),
            &CMainFrame::restoreAndRaise);

    wipeObsoleteSettings(store);
    {
        // The main window comes up first: the preview the first form places
        // is shown after it and composes its page when first painted.
        const CDlgPreview::StartingUp starting;
        startFirstForm(*frame_, CommandLine::fromArguments(arguments), store);
        frame_->show();
    }
    // The icon is drawn in seven sizes: once the window stands, so the start
    // does not wait for it. Every window of the program takes it.
    QTimer::singleShot(0, frame_.get(), [] { QApplication::setWindowIcon(RibbonImages::applicationIcon()); });
    return true;
}

bool CMorvikApp::onFilePrintSetup()
{
    NoPrintView none;
    platform::PrintLoop loop(none);
    loop.setParent(frame_.get());
    if (PrintSetupStep)
        loop.setSetupStep(PrintSetupStep);
    return loop.printSetup();
}

void CMorvikApp::onAppAbout()
{
    CAboutDlg dialog(frame_.get());
    dialog.exec();
}

} // namespace morvik
