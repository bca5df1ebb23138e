// Starts as Morvik starts (the Japanese locale first, then the application)
// and prints what Qt's file dialog shows for one file: its size, type and
// date columns, then the LC_ALL the process environment holds afterwards.
// Argument: the file.

#include "platform/ui/JapaneseLocale.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QTextStream>

int main(int argc, char** argv)
{
    platform::useJapaneseLocale();
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QFileInfo file(QString::fromLocal8Bit(argv[1]));
    QFileSystemModel model;
    model.setRootPath(file.absolutePath());
    QElapsedTimer waited;
    waited.start();
    QModelIndex index = model.index(file.absoluteFilePath());
    while (waited.elapsed() < 10000 && model.data(index.siblingAtColumn(1)).toString().isEmpty()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        index = model.index(file.absoluteFilePath());
    }
    QTextStream out(stdout);
    out << model.data(index.siblingAtColumn(1)).toString() << '\n'
        << model.data(index.siblingAtColumn(2)).toString() << '\n'
        << model.data(index.siblingAtColumn(3)).toString() << '\n'
        << qEnvironmentVariable("LC_ALL", QStringLiteral("(unset)")) << '\n';
    return 0;
}
