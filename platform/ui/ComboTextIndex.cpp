#include "platform/ui/ComboTextIndex.h"

#include <QAbstractItemModel>
#include <QComboBox>

namespace platform {

int ComboTextIndex::find(QComboBox* combo, const QString& text)
{
    if (!combo)
        return -1;
    auto* index = combo->findChild<ComboTextIndex*>(QString(), Qt::FindDirectChildrenOnly);
    if (!index)
        index = new ComboTextIndex(combo);
    return index->lookUp(text);
}

ComboTextIndex::ComboTextIndex(QComboBox* combo) : QObject(combo), combo_(combo) {}

int ComboTextIndex::lookUp(const QString& text)
{
    // The combo box may have been given another model, column or root since
    // the last look-up; their signals were not watched then.
    if (combo_->model() != model_ || combo_->modelColumn() != column_
        || combo_->rootModelIndex() != root_) {
        watch(combo_->model());
        column_ = combo_->modelColumn();
        root_ = combo_->rootModelIndex();
        stale_ = true;
    }
    if (stale_)
        rebuild();
    return first_.value(text, -1);
}

void ComboTextIndex::watch(QAbstractItemModel* model)
{
    if (model_)
        disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    if (!model)
        return;
    const auto stale = [this] { stale_ = true; };
    connect(model, &QAbstractItemModel::rowsInserted, this, stale);
    connect(model, &QAbstractItemModel::rowsRemoved, this, stale);
    connect(model, &QAbstractItemModel::rowsMoved, this, stale);
    connect(model, &QAbstractItemModel::columnsInserted, this, stale);
    connect(model, &QAbstractItemModel::columnsRemoved, this, stale);
    connect(model, &QAbstractItemModel::columnsMoved, this, stale);
    connect(model, &QAbstractItemModel::dataChanged, this, stale);
    connect(model, &QAbstractItemModel::layoutChanged, this, stale);
    connect(model, &QAbstractItemModel::modelReset, this, stale);
}

void ComboTextIndex::rebuild()
{
    first_.clear();
    const int count = combo_->count();
    first_.reserve(count);
    // From the last entry to the first, so that of equal texts the first
    // entry's row is the one kept.
    for (int row = count - 1; row >= 0; --row)
        first_.insert(combo_->itemText(row), row);
    stale_ = false;
}

} // namespace platform
