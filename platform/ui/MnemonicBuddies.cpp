#include "platform/ui/MnemonicBuddies.h"

#include <QLabel>
#include <QWidget>

namespace platform {

bool hasMnemonic(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return true;
        ++i; // "&&" is a literal ampersand
    }
    return false;
}

namespace {

// The first control after `label` in the tab order that takes the focus by
// Tab and lies inside `window`; labels are passed over.
QWidget* nextControl(QWidget* window, QLabel* label)
{
    for (QWidget* w = label->nextInFocusChain(); w && w != label; w = w->nextInFocusChain()) {
        if (!window->isAncestorOf(w) || qobject_cast<QLabel*>(w))
            continue;
        if (w->focusPolicy() & Qt::TabFocus)
            return w;
    }
    return nullptr;
}

} // namespace

void giveLabelsTheirBuddies(QWidget* window)
{
    if (!window)
        return;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy() || label->textFormat() == Qt::RichText || !hasMnemonic(label->text()))
            continue;
        if (QWidget* next = nextControl(window, label))
            label->setBuddy(next);
    }
}

} // namespace platform
