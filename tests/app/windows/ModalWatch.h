#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <utility>

namespace morvik::test {

// Handles each modal window that comes up while it lives (by default it is
// rejected), noting its title: a key that opens one runs its event loop. A
// modal window already up when it starts is left alone.
class ModalWatch {
public:
    explicit ModalWatch(std::function<void(QDialog&)> handle = [](QDialog& d) { d.reject(); })
        : up_(qobject_cast<QDialog*>(QApplication::activeModalWidget()))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this, handle = std::move(handle)] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog == last_ || dialog == up_)
                return;
            last_ = dialog;
            titles << dialog->windowTitle();
            handle(*dialog);
        });
        timer_.start(20);
    }
    QStringList titles;

private:
    QPointer<QDialog> up_;
    QTimer timer_;
    QPointer<QDialog> last_;
};

} // namespace morvik::test
