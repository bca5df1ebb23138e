#pragma once

#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>

class QAbstractItemView;
class QComboBox;
class QEvent;
class QWidget;

namespace platform {

// The combo box whose list's window holds `receiver` (the list, its
// viewport, its frame), or null.
QComboBox* comboBoxOfList(const QWidget& receiver);

// One rule for every close of a combo box's open list, in every window:
// - a key that closes the list accepting it (Return or Enter, Alt+Up,
//   Alt+Down, and F4 in a dialog) takes the highlighted entry only once the
//   highlight moved since the list opened, even when it moved back to where
//   it started: moved by a key (an arrow, Page Up or Down, Home, End, a typed
//   letter) or by the mouse, whose pointer the highlight follows over the
//   list. The highlight the list opens with is no move, and neither is the
//   pointer moving within the entry already highlighted. Without a move the
//   key only closes the list;
// - a click on an entry takes that entry;
// - the entry taken is one pick (activated), as Qt's list reports one,
//   unless it is the box's choice and the box shows that entry's text
//   unchanged: then nothing is reported, so nothing is asked or reloaded.
// Qt's list instead reports Return on the entry the box shows as a new
// choice, and F4 and Alt+Down close it dropping the entry moved to. Escape
// and a click outside the list keep what the box shows, as Qt does. F4 in a
// form is the form's own key (the postcode search): there it only closes
// the list, as in Qt.
class ComboListClose : public QObject {
    Q_OBJECT
public:
    // Watches the application's events once, whatever the number of calls.
    static void watch();
    // Closes the open list of `box` as a key that accepts it does.
    static void closeAccepting(QComboBox& box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;

    // The open list `receiver` is in, from its opening on; null otherwise.
    QAbstractItemView* openList(const QObject* receiver) const;
    void opened(const QAbstractItemView* list);
    // A key pressed or the pointer moved in the open list: what came before
    // it has been handled by now, and what it does to the highlight is seen
    // at the next look.
    void inputCame(const QAbstractItemView& list);
    void settle(const QAbstractItemView& list);
    bool moved(const QAbstractItemView& list);
    void close(QComboBox& box);
    bool quietRelease(QObject* watched, QEvent* event, QComboBox& box);

    QPointer<const QAbstractItemView> list_;  // the list open last
    bool moved_ = false;                      // its highlight moved
    bool inputPending_ = false;               // input came since the last look
    QPersistentModelIndex beforeInput_;       // the highlight before it
    bool picking_ = false;                    // the list is taking its entry
    const QEvent* redelivered_ = nullptr;     // a click handed on once more
};

} // namespace platform
