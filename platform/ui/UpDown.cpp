/*
 * Two auto-repeating arrow buttons, stacked with no margins, step a number that is stored as text
 * in a buddy line edit. The buttons never take focus, so the buddy keeps it. The range is only
 * stored: pos() reads and clamps the buddy's text on each call, and step() writes the clamped
 * result back through setPos().
 */
#include "platform/ui/UpDown.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace platform {

UpDown::UpDown(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    up_ = new QToolButton(this);
    down_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(b);
    }
    connect(up_, &QToolButton::clicked, this, [this] { step(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
}

void UpDown::setBuddy(QLineEdit* buddy) { buddy_ = buddy; }

// No ordering is enforced. Each reader orders the ends with qMin and qMax itself.
void UpDown::setRange(int min, int max)
{
    min_ = min;
    max_ = max;
}

int UpDown::pos() const
{
    const int lo = qMin(min_, max_);
    const int hi = qMax(min_, max_);
    bool ok = false;
    // With no buddy, or with text that is not an integer, ok stays false and min_ is returned
    // unclamped. For the range (10, 0) with the text "abc", the result is 10.
    const int v = buddy_ ? buddy_->text().trimmed().toInt(&ok) : 0;
    return ok ? qBound(lo, v, hi) : min_;
}

void UpDown::setPos(int pos)
{
    if (buddy_)
        buddy_->setText(QString::number(qBound(qMin(min_, max_), pos, qMax(min_, max_))));
}

void UpDown::step(int delta)
{
    // An upside-down range counts the other way.
    const int dir = max_ >= min_ ? delta : -delta;
    const int old = pos();
    // Emitted on every step, even one that cannot move the position. It carries the raw delta, not
    // the direction after the range is reversed.
    emit deltaPos(old, delta);
    const int next = qBound(qMin(min_, max_), old + dir, qMax(min_, max_));
    // With range 0..100 and the buddy showing "100", up gives next 100, which equals the text, so
    // nothing is written or emitted. With "150", pos() is 100 but the text differs, so the buddy
    // is rewritten to "100" and stepped(100) fires.
    if (next == old && buddy_ && buddy_->text().trimmed() == QString::number(old))
        return;
    setPos(next);
    emit stepped(next);
}

} // namespace platform
