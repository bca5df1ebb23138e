// The reference of the start-up benchmark: a bare Qt main window, built with
// the program's flags, shown and left to run until it is ended.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare main window"));
    window.resize(800, 603);
    window.show();
    return QApplication::exec();
}
