#pragma once

// Keeps a top-level window open and unminimised while it lives: close
// requests (the close box, Alt+F4) are refused and a minimised window is
// brought straight back. The address list's print preview holds one on the
// main window, which must stay while the preview draws from the form.

#include <QObject>
#include <QPointer>

class QWidget;

namespace morvik {

class MainWindowLock : public QObject {
    Q_OBJECT
public:
    explicit MainWindowLock(QWidget* window);
    ~MainWindowLock() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
};

} // namespace morvik
