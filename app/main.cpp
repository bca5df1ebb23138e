/*
 * Starts the program: the print-job heap and the Japanese locale are set up before the Qt
 * application object exists, then the app initializes. A failed initInstance ends the process with
 * 0 without entering the event loop.
 */
#include "app/MorvikApp.h"
#include "platform/print/JobHeap.h"
#include "platform/ui/JapaneseLocale.h"

#include <QApplication>

int main(int argc, char** argv)
{
    platform::setUpHeapForPrintJobs();
    platform::useJapaneseLocale();
    QApplication qt(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvik"));
    QApplication::setOrganizationName(QStringLiteral("Halvessund"));
    morvik::CMorvikApp app;
    if (!app.initInstance(QApplication::arguments()))
        return 0;
    return QApplication::exec();
}
