#pragma once

#include <QHash>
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
// Qt::MatchCaseSensitive)` finds: the first entry whose display text equals
// the text. The index lives beside the combo box (a child of it), is built at
// the first look-up and built again at the first look-up after any change of
// the list or of its model.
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
};

} // namespace platform
