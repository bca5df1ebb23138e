#include "platform/ui/FormScrollArea.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QScrollBar>

namespace platform {

FormScrollArea::FormScrollArea(QWidget* parent) : QScrollArea(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // The control taking the focus (a key, a mnemonic, the form itself)
    // scrolls into sight, the whole of it where the window has the room.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        QWidget* content = widget();
        if (!now || !content || !content->isAncestorOf(now))
            return;
        const QRect at(now->mapTo(content, QPoint(0, 0)), now->size());
        ensureVisible(at.center().x(), at.center().y(), at.width() / 2 + 2, at.height() / 2 + 2);
    });
}

void FormScrollArea::startAtTopLeft()
{
    if (QWidget* content = widget(); content && content->layout())
        content->layout()->activate();
    // The content takes its new size and the bars their new ranges now,
    // not once the layout request queued by the change comes.
    QEvent request(QEvent::LayoutRequest);
    QApplication::sendEvent(this, &request);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

void FormScrollArea::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
}

} // namespace platform
