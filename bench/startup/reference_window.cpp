// The reference of the start-up benchmark: a Qt main window showing one
// Japanese label, built with the program's flags, shown and left to run
// until it is ended. The label makes it load and shape a Japanese face as
// any window of the program must, so the pair compares the program's own
// work rather than the first use of the font system.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Reference window"));
    window.setCentralWidget(new QLabel(QStringLiteral("宛名印刷")));
    window.resize(800, 603);
    window.show();
    return QApplication::exec();
}
