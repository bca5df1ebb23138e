#include "platform/ui/ComboTextIndex.h"

#include <QAbstractItemModel>
#include <QComboBox>

#include <algorithm>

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
    const int row = first_.value(text, -1);
    if (others_.isEmpty())
        return row;
    const QVariant wanted(text);
    for (int other : others_) {
        if (row >= 0 && other > row)
            break;
        if (wanted == model_->data(model_->index(other, column_, root_), Qt::DisplayRole))
            return other;
    }
    return row;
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
    others_.clear();
    if (model_) {
        const int count = model_->rowCount(root_);
        first_.reserve(count);
        // From the last entry to the first, so that of equal texts the first
        // entry's row is the one kept.
        for (int row = count - 1; row >= 0; --row) {
            const QModelIndex entry = model_->index(row, column_, root_);
            if (!entry.isValid())
                continue;
            // A string equals a text as strings do; other values are left to
            // QVariant at the look-up.
            const QVariant shown = model_->data(entry, Qt::DisplayRole);
            if (shown.metaType() == QMetaType::fromType<QString>())
                first_.insert(shown.toString(), row);
            else
                others_.append(row);
        }
        std::reverse(others_.begin(), others_.end());
    }
    stale_ = false;
}

} // namespace platform
