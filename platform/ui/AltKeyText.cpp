#include "platform/ui/AltKeyText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace platform {

namespace {

// The same key without its text: its time, native codes and device stay.
class TextlessKey final : public QKeyEvent {
public:
    explicit TextlessKey(const QKeyEvent& key) : QKeyEvent(key) { m_text.clear(); }
};

// A key press whose text goes: Alt held, not AltGr, and some text.
bool typesNothing(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    return key.type() == QEvent::KeyPress && modifiers.testFlag(Qt::AltModifier)
        && !modifiers.testFlag(Qt::GroupSwitchModifier) && !key.text().isEmpty();
}

} // namespace

void AltKeyText::watch()
{
    // A child of the application: it goes with it, and a later application
    // is watched again.
    static QPointer<AltKeyText> watching;
    if (watching || !qApp)
        return;
    watching = new AltKeyText(qApp);
    qApp->installEventFilter(watching);
}

bool AltKeyText::eventFilter(QObject* watched, QEvent* event)
{
    // A key from the window system goes to its window, after the shortcuts
    // were offered it, and the window hands it to the focus widget (or the
    // popup): taken at the window, the text is gone before any widget or
    // any other filter on the widgets sees the key.
    if (event->type() != QEvent::KeyPress || !watched->isWindowType())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!typesNothing(*key))
        return false;
    TextlessKey textless(*key);
    QCoreApplication::sendEvent(watched, &textless);
    key->setAccepted(textless.isAccepted());
    return true;
}

} // namespace platform
