#pragma once

// The application: start-up in this order —
//   1. one instance per user: a second start brings the running window to
//      the front and ends at once, before the settings are touched;
//   2. the Windows face names of the settings mapped to installed faces;
//   3. the settings store (a damaged one is set aside with a message);
//   4. the main frame with its ribbon, its position and the empty view;
//   5. settings of a very old version erased after a message;
//   6. the command line: the file named chooses the first form;
//   7. the first form put in, the frame shown.
// The application takes the commands nobody else does (About, exit).

#include "platform/print/PrintLoop.h"
#include "platform/ui/CommandTarget.h"

#include <QObject>
#include <QStringList>

#include <memory>

namespace platform {
class Registry;
class SingleInstance;
}

namespace morvik {

class CMainFrame;
class CommandLine;

class CMorvikApp : public QObject, public platform::CommandTarget {
    Q_OBJECT
public:
    explicit CMorvikApp(QObject* parent = nullptr);
    ~CMorvikApp() override;

    // Runs the start-up. False: end the program now (exit code 0), because
    // another instance runs and was asked to come forward.
    bool initInstance(const QStringList& arguments);

    CMainFrame* mainFrame() const { return frame_.get(); }

    // ---- steps of the start-up, usable on their own ----------------------------
    static void installFonts();
    // Qt's own dialogs (file chooser, colour chooser, print dialog) speak
    // Japanese like the rest of the program, whatever the user's locale.
    static void installStandardDialogTexts();
    // Tells the user when the store was unreadable and set aside.
    static void reportStoreLoad(const platform::Registry& store);
    // Erases the settings of a version from 1 to 1499 after telling the user.
    // True when they were erased.
    static bool wipeObsoleteSettings(platform::Registry& store);
    // Chooses the first form from the command line, keeps the file's path for
    // the form that opens it, adapts the ribbon and puts the form in. A form
    // that cannot be shown leaves the address form in its place. Returns the
    // form shown.
    static int startFirstForm(CMainFrame& frame, const CommandLine& line, platform::Registry& store);

    void onAppAbout();
    // 57606: the printer set-up dialog; its choice is where later jobs start.
    // False when the user cancelled.
    bool onFilePrintSetup();
    // Replaceable for headless runs: the set-up dialog.
    platform::PrintLoop::SetupStep PrintSetupStep;

private:
    std::unique_ptr<platform::SingleInstance> instance_;
    std::unique_ptr<CMainFrame> frame_;
};

} // namespace morvik
