#pragma once

#include <QObject>

class QWidget;

namespace platform {

// The wheel over a form scrolls the form. A combo box or a spin box on a
// form view takes the wheel only while it has the focus, and the wheel gives
// it none (Qt's boxes take the focus from the wheel and step on every notch
// over them); otherwise the wheel goes on to the form and the scroll area it
// sits in, so scrolling past the boxes changes no honorific, record or size.
// Boxes in windows of their own, a dialog a form opens included, keep Qt's
// ways. Every form view calls watch(); the boxes a form makes at any time are
// caught as they are first polished, before they can be shown.
class FormBoxWheel : public QObject {
    Q_OBJECT
public:
    // Watches the application's events once, whatever the number of calls.
    static void watch();

    // True for a combo box or a spin box inside a form view's window part.
    static bool isFormBox(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace platform
