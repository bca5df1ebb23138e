// The reference for dialog_latency.sh: a bare Qt window whose Q key opens a
// dialog titled "RefDialog" with a label and a button, so that the time a
// dialog needs on this display, window manager and load is measured the same
// way next to the program's own.
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
class Main : public QWidget {
protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() != Qt::Key_Q)
            return;
        QDialog d(this);
        d.setWindowTitle(QStringLiteral("RefDialog"));
        auto* column = new QVBoxLayout(&d);
        column->addWidget(new QLabel(QStringLiteral("reference")));
        column->addWidget(new QPushButton(QStringLiteral("OK")));
        d.exec();
    }
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Main m;
    m.setWindowTitle(QStringLiteral("RefMain"));
    m.resize(300, 200);
    m.show();
    return app.exec();
}
