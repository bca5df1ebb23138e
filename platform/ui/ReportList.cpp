#include "platform/ui/ReportList.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace platform {

void ReportListModel::setHeadings(const QStringList& headings)
{
    beginResetModel();
    headings_ = headings;
    rows_.clear();
    endResetModel();
}

void ReportListModel::setRows(std::vector<QStringList> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int ReportListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ReportListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(headings_.size());
}

QVariant ReportListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return QVariant();
    const QStringList& cells = rows_[static_cast<size_t>(index.row())];
    return index.column() < cells.size() ? cells[index.column()] : QString();
}

QVariant ReportListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= headings_.size())
        return QVariant();
    if (role == Qt::DisplayRole)
        return headings_[section];
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    return QVariant();
}

ReportList::ReportList(QWidget* parent)
    : QTableView(parent)
{
    setModel(&model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setFrameShape(QFrame::StyledPanel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
}

void ReportList::setColumns(const QStringList& headings, const QList<int>& widths)
{
    model_.setHeadings(headings);
    for (int i = 0; i < headings.size() && i < widths.size(); ++i)
        setColumnWidth(i, widths[i]);
}

void ReportList::setRows(std::vector<QStringList> rows)
{
    model_.setRows(std::move(rows));
}

QList<int> ReportList::columnWidths() const
{
    QList<int> widths;
    for (int i = 0; i < model_.columnCount(); ++i)
        widths << columnWidth(i);
    return widths;
}

int ReportList::selectionMark() const
{
    const QModelIndexList rows = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void ReportList::selectRow(int row)
{
    if (row < 0 || row >= model_.rowCount()) {
        clearSelection();
        return;
    }
    QTableView::selectRow(row);
}

void ReportList::scrollToRow(int row)
{
    if (row >= 0 && row < model_.rowCount())
        scrollTo(model_.index(row, 0));
}

void ReportList::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) {
        const QModelIndex at = indexAt(event->position().toPoint());
        emit rowClicked(at.isValid() ? at.row() : -1);
    }
}

void ReportList::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) {
        const QModelIndex at = indexAt(event->position().toPoint());
        emit rowDoubleClicked(at.isValid() ? at.row() : -1);
    }
}

} // namespace platform
