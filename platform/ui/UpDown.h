#pragma once

#include <QPointer>
#include <QWidget>

#include <QLineEdit>
class QToolButton;

namespace platform {

// An up-down (spin) control beside a buddy edit that holds the number as
// text, so the edit can show any value the program puts there while the
// arrows step within the range. A step writes the new position into the
// buddy (with setText, so the buddy's textEdited is not emitted) and emits
// stepped(); the buddy's own change signal follows as for any text change.
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    void setBuddy(QLineEdit* buddy);
    QLineEdit* buddy() const { return buddy_; }

    // The range may be given upside down (max < min): up then counts down.
    void setRange(int min, int max);
    int minimum() const { return min_; }
    int maximum() const { return max_; }

    // The position: the buddy's number clamped into the range (the lower end
    // when the buddy does not hold a number).
    int pos() const;
    void setPos(int pos);

    // One step up (+1) or down (-1), as the arrows do.
    void step(int delta);

signals:
    // Before the position changes: the old position and the step.
    void deltaPos(int pos, int delta);
    void stepped(int newPos);

private:
    QPointer<QLineEdit> buddy_;
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
    int min_ = 0;
    int max_ = 100;
};

} // namespace platform
