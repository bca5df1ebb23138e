#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>

class QAbstractItemModel;
class QComboBox;

namespace platform {

// The entries of a combo box by their text, so that an entry is found in
// constant time however long the list is. A form's 登録名 list holds one
// entry a record of the book and a job selects the record's entry for every
// page: a search through the list would make the job grow with the square
// of the book.
//
// It finds what `QComboBox::findText(text, Qt::MatchExactly |
// Qt::MatchCaseSensitive)` finds through QAbstractItemModel's own match():
// the first row under the combo box's root whose display value in the combo
// box's model column equals the text as QVariant compares them. So an entry
// is found by its display text, also in an editable box over a model whose
// edit text differs from it; an entry without a display value
// is never found; a number is found by its digits ("7"); and no entry is
// found when the model has no such column. A model with a match() of its own
// may find otherwise. Entries whose display value is not a string are
// compared one by one at every look-up; a list of strings is looked up in
// constant time. The index lives beside the combo box (a child of it), is
// built at the first look-up and built again at the first look-up after any
// change of the list or of its model.
class ComboTextIndex : public QObject {
    Q_OBJECT
public:
    // The row of the first entry of `combo` showing `text`, or -1.
    static int find(QComboBox* combo, const QString& text);

private:
    explicit ComboTextIndex(QComboBox* combo);
    int lookUp(const QString& text);
    void watch(QAbstractItemModel* model);
    void rebuild();

    QComboBox* combo_ = nullptr;
    QPointer<QAbstractItemModel> model_;
    int column_ = 0;
    QPersistentModelIndex root_;
    bool stale_ = true;
    QHash<QString, int> first_;
    QList<int> others_; // the rows whose display value is no string, in order
};

} // namespace platform
