#pragma once

#include "platform/ui/CommandTarget.h"
#include "platform/ui/DialogUnits.h"

#include <QPointer>
#include <QSize>
#include <QWidget>

#include <map>

namespace platform {

class DataExchange;

// A view made of a dialog template: a widget of the template's size in
// dialog units, whose controls are placed at unit rectangles and known by
// their control ids. It takes commands (CommandTarget) and keys before the
// accelerators (preTranslateKeyEvent). Subclasses build their controls in
// the constructor, bind them in doDataExchange() and start up in
// onInitialUpdate(), which the frame calls once the view exists.
class FormView : public QWidget, public CommandTarget {
    Q_OBJECT
public:
    explicit FormView(QSize templateSizeDlu, QWidget* parent = nullptr,
                      const QFont& templateFont = DialogUnits::templateFont());
    ~FormView() override;

    const DialogUnits& units() const { return units_; }
    QSize templateSizeDlu() const { return templateDlu_; }
    QSize templateSizePixels() const;
    QSize sizeHint() const override { return templateSizePixels(); }

    // Places `control` (a child of this view) at a rectangle in dialog units
    // and gives it the template font. Returns it for chaining.
    template <class W>
    W* place(W* control, int x, int y, int cx, int cy)
    {
        placeWidget(control, QRect(x, y, cx, cy));
        return control;
    }
    void placeWidget(QWidget* control, const QRect& dluRect);

    // Control ids of the template.
    void setControlId(QWidget* control, int id);
    QWidget* control(int id) const;
    template <class T>
    T* controlAs(int id) const { return qobject_cast<T*>(control(id)); }
    int controlId(const QWidget* control) const;

    // Called once after the view's window exists, before it becomes active.
    virtual void onInitialUpdate();
    // Binds controls to members both ways; see DataExchange.
    virtual void doDataExchange(DataExchange& dx);
    // true: controls -> members, with validation; false: members -> controls.
    // Returns false when a value was refused (the user was told; the focus is
    // on the control).
    bool updateData(bool saveAndValidate = true);

protected:
    bool event(QEvent* e) override;

private:
    QSize templateDlu_;
    DialogUnits units_;
    QFont font_;
    std::map<int, QPointer<QWidget>> controls_;  // children, owned by Qt
};

} // namespace platform
