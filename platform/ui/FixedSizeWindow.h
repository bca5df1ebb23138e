#pragma once

#include <QObject>
#include <QSize>

class QWidget;

namespace platform {

// Keeps a top-level window at one size: no maximise button, no resizing by
// the border, and a maximise request (double click on the caption, window
// manager keys) put back to the normal state. Moving and minimising stay.
class FixedSizeWindow : public QObject {
    Q_OBJECT
public:
    // Fixes `window` at `size` (its outer client size) and watches it.
    FixedSizeWindow(QWidget* window, QSize size);

    static void apply(QWidget* window, QSize size);
    void setSize(QSize size);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_ = nullptr;
};

} // namespace platform
