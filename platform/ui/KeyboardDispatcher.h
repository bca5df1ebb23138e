#pragma once

#include "platform/ui/AcceleratorTable.h"

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;

namespace platform {

class CommandRouter;
class Ribbon;

// The keyboard path of one main window, in this order for a key down:
//   1. the active view's preTranslateKeyEvent() (it may swallow the key);
//   2. the ribbon's key tips, while they are shown;
//   3. the accelerator table, whose command goes through the router (and is
//      dropped when it shows disabled);
//   4. Alt pressed and released alone shows the key tips; Alt pressed while
//      they show hides them;
//   5. everything else goes on to the focused control.
// Key ups reach only the active view. Installed as an application event
// filter so the accelerators win over the controls' own shortcuts, as they
// do on the platform the program was first written for; only keys going to
// this window while no popup or other modal window is up are looked at.
class KeyboardDispatcher : public QObject {
    Q_OBJECT
public:
    KeyboardDispatcher(QWidget* window, CommandRouter* router, QObject* parent = nullptr);
    ~KeyboardDispatcher() override;

    void setAccelerators(const AcceleratorTable& table) { table_ = table; }
    const AcceleratorTable& accelerators() const { return table_; }
    void setRibbon(Ribbon* ribbon);

    // One key event through the path above; true when it was consumed.
    // The event filter calls this; tests may call it directly.
    bool dispatchKey(QKeyEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    QPointer<CommandRouter> router_;
    QPointer<Ribbon> ribbon_;
    AcceleratorTable table_;
    bool altAlone_ = false;
};

} // namespace platform
