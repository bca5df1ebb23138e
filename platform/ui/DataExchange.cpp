/*
 * Runs one exchange pass, whose direction is fixed at construction. Loading writes members into
 * controls; saving reads them back and validates them. The first refusal goes through fail, which
 * sets failed_, shows a message and focuses the control. After that, every exchange method returns
 * at once, so the later members keep their values. Numbers are checked by parseInt, and text
 * limits become edit limits through limitEdit.
 */
#include "platform/ui/DataExchange.h"

#include "platform/ui/ComboTextIndex.h"
#include "platform/ui/MessageBox.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include <limits>

namespace platform {

namespace {

// Blanks around, an optional sign, ASCII digits, and a value that fits.
bool parseInt(const QString& text, int& out)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    // At most one leading sign is allowed.
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        ++i;
    // An empty text or a sign alone, such as " - ", is refused.
    if (i == t.size())
        return false;
    // Every character after the sign must be an ASCII digit, so "1 2", "1.0" or full-width digits
    // fail here.
    for (qsizetype k = i; k < t.size(); ++k)
        if (t[k] < QLatin1Char('0') || t[k] > QLatin1Char('9'))
            return false;
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    // Parsing as long long catches overflow of int. For example, "3000000000" parses but exceeds
    // the int maximum and is refused; a text too long even for long long leaves ok false.
    if (!ok || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(v);
    return true;
}

// The limit never cuts a text that is already longer (it came from a file):
// the text shows whole, and taking it back refuses it with the limit's
// message instead of dropping characters silently.
void limitEdit(QLineEdit* edit, int maxChars, const QString& value)
{
    // For example, with a limit of 10 and a loaded text of 14 characters, the maximum length
    // becomes 14. The text shows whole, and saving later refuses it because 14 > 10.
    if (maxChars > 0)
        edit->setMaxLength(qMax(maxChars, static_cast<int>(value.size())));
}

} // namespace

DataExchange::DataExchange(bool saveAndValidate, QWidget* owner)
    : save_(saveAndValidate), owner_(owner)
{
}

QString DataExchange::integerMessage() { return QStringLiteral("整数を入力してください。"); }

QString DataExchange::maxCharsMessage(int maxChars)
{
    return QStringLiteral("%1 文字以内で入力してください。").arg(maxChars);
}

void DataExchange::fail(QWidget* control, const QString& message)
{
    // Only the first refusal reports, so a pass shows at most one message box.
    if (failed_)
        return;
    failed_ = true;
    // failedControl_ is a QPointer, so it reads null if the control is destroyed later.
    failedControl_ = control;
    messageBox(owner_, message, MbButtons::Ok, MbIcon::Auto);
    if (control) {
        control->setFocus(Qt::OtherFocusReason);
        // The whole text is selected so the user can type over it; for a combo box, that is its
        // line edit when it has one.
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->selectAll();
        else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
            combo->lineEdit()->selectAll();
    }
}

void DataExchange::text(QLineEdit* edit, QString& value, int maxChars)
{
    if (failed_ || !edit)
        return;
    if (save_) {
        const QString t = edit->text();
        // The length is counted in UTF-16 units. On refusal, value keeps its old content.
        if (maxChars > 0 && t.size() > maxChars) {
            fail(edit, maxCharsMessage(maxChars));
            return;
        }
        value = t;
    } else {
        // The limit is set before setText, and qMax keeps it from cutting the text.
        limitEdit(edit, maxChars, value);
        edit->setText(value);
    }
}

void DataExchange::text(QComboBox* combo, QString& value, int maxChars)
{
    if (failed_ || !combo)
        return;
    if (save_) {
        const QString t = combo->currentText();
        if (maxChars > 0 && t.size() > maxChars) {
            fail(combo, maxCharsMessage(maxChars));
            return;
        }
        value = t;
    } else {
        if (combo->lineEdit())
            limitEdit(combo->lineEdit(), maxChars, value);
        // A negative result takes the not-found branches below: edit text for an editable box, no
        // selection otherwise.
        const int at = ComboTextIndex::find(combo, value);
        if (at >= 0) {
            // The edit shows the entry's text before the entry is selected:
            // a selection that changes the edit's text also sets that text as
            // the completer's prefix, which filters every entry of the list.
            // Typing sets the prefix anew, so nothing is lost by skipping it.
            if (QLineEdit* edit = combo->lineEdit(); edit && edit->text() != combo->itemText(at))
                edit->setText(combo->itemText(at));
            combo->setCurrentIndex(at);
        }
        else if (combo->isEditable())
            combo->setEditText(value);
        else
            combo->setCurrentIndex(-1);
    }
}

void DataExchange::number(QLineEdit* edit, int& value)
{
    if (failed_ || !edit)
        return;
    if (save_) {
        int v = 0;
        if (!parseInt(edit->text(), v)) {
            fail(edit, integerMessage());
            return;
        }
        value = v;
    } else {
        // Loading writes the plain decimal form, such as "-42".
        edit->setText(QString::number(value));
    }
}

void DataExchange::number(QSpinBox* spin, int& value)
{
    if (failed_ || !spin)
        return;
    if (save_) {
        int v = 0;
        // The typed text is parsed, not value(), so a text that is not a whole number is refused
        // with the integer message.
        if (!parseInt(spin->cleanText(), v)) {
            fail(spin, integerMessage());
            return;
        }
        value = v;
    } else {
        // QSpinBox clamps to its range: with a range of 0 to 99, a member of 150 shows 99.
        spin->setValue(value);
    }
}

void DataExchange::check(QAbstractButton* box, int& value)
{
    if (failed_ || !box)
        return;
    // Buttons that are not tristate check boxes exchange only 0 or 1.
    auto* cb = qobject_cast<QCheckBox*>(box);
    if (save_) {
        if (cb && cb->isTristate())
            value = cb->checkState() == Qt::PartiallyChecked ? 2 : (cb->isChecked() ? 1 : 0);
        else
            value = box->isChecked() ? 1 : 0;
    } else if (cb && cb->isTristate()) {
        // Any nonzero value other than 2 loads as checked; for example, 5 gives Qt::Checked.
        cb->setCheckState(value == 2 ? Qt::PartiallyChecked
                                     : (value ? Qt::Checked : Qt::Unchecked));
    } else {
        box->setChecked(value != 0);
    }
}

void DataExchange::radio(const QList<QAbstractButton*>& group, int& index)
{
    if (failed_ || group.isEmpty())
        return;
    if (save_) {
        // Stays -1 when no button is checked or every entry is null.
        index = -1;
        for (qsizetype i = 0; i < group.size(); ++i)
            if (group[i] && group[i]->isChecked()) {
                index = static_cast<int>(i);
                break;
            }
        return;
    }
    // An exclusive group cannot show "none checked": lift exclusivity while
    // setting the marks.
    QButtonGroup* bg = group.front() ? group.front()->group() : nullptr;
    // The group's exclusivity is saved here and restored after the marks are set.
    const bool bgExclusive = bg && bg->exclusive();
    if (bg)
        bg->setExclusive(false);
    for (qsizetype i = 0; i < group.size(); ++i) {
        QAbstractButton* b = group[i];
        if (!b)
            continue;
        const bool auto_ = b->autoExclusive();
        // An auto-exclusive button will not uncheck itself while it is the checked one, so the
        // flag is lifted around setChecked and then restored.
        b->setAutoExclusive(false);
        // An index outside the group, such as -1, unchecks every button.
        b->setChecked(i == index);
        b->setAutoExclusive(auto_);
    }
    if (bg)
        bg->setExclusive(bgExclusive);
}

void DataExchange::listIndex(QComboBox* combo, int& index)
{
    if (failed_ || !combo)
        return;
    // On load, an out-of-range index, such as 7 in a five-item list, becomes -1 (no selection).
    if (save_)
        index = combo->currentIndex();
    else
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

} // namespace platform
