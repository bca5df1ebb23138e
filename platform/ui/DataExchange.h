#pragma once

#include <QList>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QSpinBox;
#include <QWidget>

namespace platform {

// One pass of data exchange between controls and members.
//
// Loading (saveAndValidate false) fills the controls with the programmatic
// setters, which never emit the user-only signals (textEdited, activated,
// clicked), so dirty tracking tied to those stays quiet. A length limit also
// becomes the control's input limit, so the user cannot type past it.
//
// Saving (saveAndValidate true) takes the values back; the first refusal
// (a number that does not parse, a text over its limit) tells the user in a
// message box, puts the focus on the control and stops the pass: every later
// call does nothing and the members from that field on keep their values.
class DataExchange {
public:
    // `owner` parents the message box.
    DataExchange(bool saveAndValidate, QWidget* owner);

    bool saveAndValidate() const { return save_; }
    bool failed() const { return failed_; }
    QWidget* failedControl() const { return failedControl_; }

    // An edit and a text; `maxChars` > 0 applies a length limit (UTF-16 units).
    void text(QLineEdit* edit, QString& value, int maxChars = 0);
    // A combo box with an edit: its text. Loading selects an item equal to
    // the text, or puts the text into the edit field.
    void text(QComboBox* combo, QString& value, int maxChars = 0);
    // An edit holding a signed integer. Saving parses it (blanks around are
    // allowed); a failure says "整数を入力してください。".
    void number(QLineEdit* edit, int& value);
    void number(QSpinBox* spin, int& value);
    // A check box: 0 unchecked, 1 checked, 2 indeterminate.
    void check(QAbstractButton* box, int& value);
    // A radio group by index of the checked button, -1 for none.
    void radio(const QList<QAbstractButton*>& group, int& index);
    // A drop-down list by item index, -1 for none.
    void listIndex(QComboBox* combo, int& index);

    // Refuses the pass on `control` with `message` (for the caller's own
    // checks after an exchange).
    void fail(QWidget* control, const QString& message);

    // The messages used.
    static QString integerMessage();              // "整数を入力してください。"
    static QString maxCharsMessage(int maxChars); // "%1 文字以内で入力してください。"

private:
    bool save_ = false;
    bool failed_ = false;
    QWidget* owner_ = nullptr;
    QPointer<QWidget> failedControl_;
};

} // namespace platform
