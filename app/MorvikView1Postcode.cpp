#include "app/MorvikView1.h"

#include "app/MorvikView1PostcodeJob.h"
#include "app/MorvikView1PostcodeProgress.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QEventLoop>
#include <QScopeGuard>
#include <QTimer>

#include <thread>

namespace morvik {

namespace {
// One run at a time: the progress window keeps events flowing, so a timer
// (the age check) could otherwise start a second run over the same tables.
bool running = false;
} // namespace

int CMorvikView1::DownloadPostcodeFiles()
{
    if (running)
        return 0;
    running = true;
    const auto endRun = qScopeGuard([] { running = false; });

    PostcodeJobSettings settings;
    settings.host = services_.postcodeHost;
    settings.documentsFolder = FormState.DocumentsFolder;
    if (settings.documentsFolder.isEmpty() && services_.documentsFolder)
        settings.documentsFolder = services_.documentsFolder();

    // The fetch and the conversion run on a thread of their own while this
    // thread keeps the windows painted under a modal progress window.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PostcodeJobProgress progress;
    std::atomic<bool> done{false};
    PostcodeJobFailure failure = PostcodeJobFailure::None;
    PostcodeProgressWindow window(this);
    window.showProgress(progress);
    window.show();

    QEventLoop loop;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        window.showProgress(progress);
        if (done)
            loop.quit();
    });
    std::thread worker([&] {
        failure = runPostcodeJob(settings, &progress);
        done = true;
    });
    poll.start();
    loop.exec();
    worker.join();
    poll.stop();
    window.hide();
    QApplication::restoreOverrideCursor();

    if (failure != PostcodeJobFailure::None) {
        platform::messageBox(this, postcodeJobMessage(failure), platform::MbButtons::Ok,
                             platform::MbIcon::Exclamation);
        return 0;
    }
    return 1;
}

} // namespace morvik
