/*
 * A read-only list of text rows under column headings, built on a QTableView over its own
 * ReportListModel. The model holds cells, optional per-row check flags and an optional colour
 * callback, and it resets on new headings, rows or checkability. Check boxes are never toggled by
 * the view: clicks and Space only emit checkBoxClicked, and the owner calls setChecked. In
 * RowSelection::Several mode, Qt's own selection is switched off through selectionCommand. Mouse,
 * key and typing handlers move only the current index, and selectReached then applies Shift and
 * Ctrl rules around the list's own anchor_.
 */
#include "platform/ui/ReportList.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include <algorithm>

namespace platform {

namespace {

// Draws cells without the selection's highlight: with check boxes the rows'
// colours alone show which are checked.
class UnselectedDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Only the Selected bit is cleared; focus and the other state bits still reach the
        // drawing.
        option->state &= ~QStyle::State_Selected;
    }
};

} // namespace

// Rows are dropped along with the old headings, so setRows is needed after this.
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
    // Every new row starts unchecked. The reset also makes the view forget its selection, and the
    // list resets anchor_ on modelReset.
    checks_.assign(rows_.size(), 0);
    endResetModel();
}

void ReportListModel::setCheckable(bool on)
{
    beginResetModel();
    checkable_ = on;
    checks_.assign(rows_.size(), 0);
    endResetModel();
}

bool ReportListModel::isChecked(int row) const
{
    // Rows out of range read as unchecked.
    return row >= 0 && static_cast<size_t>(row) < checks_.size() && checks_[static_cast<size_t>(row)] != 0;
}

void ReportListModel::setChecked(int row, bool checked)
{
    // An unchanged state emits nothing. A change repaints the whole row.
    if (row < 0 || static_cast<size_t>(row) >= checks_.size() || isChecked(row) == checked)
        return;
    checks_[static_cast<size_t>(row)] = checked ? 1 : 0;
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void ReportListModel::setChecked(int first, int last, bool checked)
{
    // The range is clamped to existing rows. For example, (-3, 10) on 5 rows becomes 0..4, and on
    // an empty model last becomes -1, so nothing happens.
    first = std::max(first, 0);
    last = std::min(last, static_cast<int>(checks_.size()) - 1);
    if (first > last)
        return;
    std::fill(checks_.begin() + first, checks_.begin() + last + 1, checked ? 1 : 0);
    emit dataChanged(index(first, 0), index(last, columnCount() - 1));
}

void ReportListModel::setCell(int row, int column, const QString& text)
{
    if (row < 0 || static_cast<size_t>(row) >= rows_.size() || column < 0 || column >= headings_.size())
        return;
    QStringList& cells = rows_[static_cast<size_t>(row)];
    // Columns must lie within the headings. A shorter row is padded with empty cells, so setting
    // column 4 of a 2-cell row first grows it to 5 cells.
    while (cells.size() <= column)
        cells << QString();
    cells[column] = text;
    emit dataChanged(index(row, column), index(row, column));
}

void ReportListModel::setBackground(CellColour colour)
{
    background_ = std::move(colour);
    refreshColours();
}

void ReportListModel::refreshColours()
{
    // Only the colour roles are announced, across every cell, so the callback is asked again for
    // each cell.
    if (!rows_.empty() && !headings_.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                         {Qt::BackgroundRole, Qt::ForegroundRole});
}

Qt::ItemFlags ReportListModel::flags(const QModelIndex& index) const
{
    // There is no ItemIsUserCheckable, so the view's delegate never toggles a check state itself.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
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
    if (!index.isValid())
        return QVariant();
    if (role == Qt::CheckStateRole && checkable_ && index.column() == 0)
        return isChecked(index.row()) ? Qt::Checked : Qt::Unchecked;
    // An invalid colour from the callback leaves the cell in its default colours. A valid one also
    // forces black text.
    if ((role == Qt::BackgroundRole || role == Qt::ForegroundRole) && background_) {
        const QColor colour = background_(index.row(), index.column());
        if (!colour.isValid())
            return QVariant();
        return role == Qt::BackgroundRole ? QVariant(colour) : QVariant(QColor(Qt::black));
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    const QStringList& cells = rows_[static_cast<size_t>(index.row())];
    // Cells past the end of a short row show as empty.
    return index.column() < cells.size() ? cells[index.column()] : QString();
}

QVariant ReportListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= headings_.size())
        return QVariant();
    if (role == Qt::DisplayRole)
        return headings_[section];
    // Headings are left-aligned, matching setDefaultAlignment in the list's constructor.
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
    // The list is one stop of the window's Tab order: Tab and Shift+Tab go on
    // to the next and the previous control, the arrows move in the list
    // (Qt's table walks its cells with Tab and never lets the focus go).
    setTabKeyNavigation(false);
    setWordWrap(false);
    setFrameShape(QFrame::StyledPanel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed row height: the font's height plus 4 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &ReportList::columnClicked);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection&) {
                // Only newly selected ranges are reported, one signal per range; deselection emits
                // nothing.
                for (const QItemSelectionRange& range : selected)
                    emit rowsSelected(range.top(), range.bottom());
            });
    // A reset leaves no rows to anchor to, so the next Shift selection starts from the row it
    // moves from.
    connect(&model_, &QAbstractItemModel::modelReset, this, [this] { anchor_ = -1; });
}

void ReportList::setRowSelection(RowSelection rule)
{
    rowSelection_ = rule;
    // Switching rules drops the anchor and the selection, so nothing from the old mode carries
    // over.
    anchor_ = -1;
    clearSelection();
    setSelectionMode(rule == RowSelection::Several ? QAbstractItemView::ExtendedSelection
                                                   : QAbstractItemView::SingleSelection);
}

QItemSelectionModel::SelectionFlags ReportList::selectionCommand(const QModelIndex& index,
                                                                 const QEvent* event) const
{
    // Several rows are selected by the rules of selectReached alone: Qt's
    // extended selection keeps an anchor of its own, moves nothing on
    // Ctrl+arrow and selects the rows a drag passes over.
    if (rowSelection_ == RowSelection::Several)
        return QItemSelectionModel::NoUpdate;
    // Outside Several mode, Qt's single selection works unchanged.
    return QTableView::selectionCommand(index, event);
}

void ReportList::selectRows(int first, int last, QItemSelectionModel::SelectionFlags how)
{
    // Either order works, and the Rows flag widens the selection to whole rows.
    if (first > last)
        std::swap(first, last);
    const QItemSelection rows(model_.index(first, 0), model_.index(last, model_.columnCount() - 1));
    selectionModel()->select(rows, how | QItemSelectionModel::Rows);
}

void ReportList::selectReached(int from, int row, Qt::KeyboardModifiers modifiers, bool click)
{
    // For example, with no anchor and a Shift+Down from row 2 to row 5, the anchor becomes 2 and
    // rows 2..5 replace the selection. A later Shift+Down to 6 keeps anchor 2 and selects 2..6.
    if (modifiers & Qt::ShiftModifier) {
        if (anchor_ < 0)
            anchor_ = from;
        if (click && (modifiers & Qt::ControlModifier)) {
            // Ctrl+Shift+click adds the range and starts the next one.
            selectRows(anchor_, row, QItemSelectionModel::Select);
            anchor_ = row;
        } else {
            selectRows(anchor_, row, QItemSelectionModel::ClearAndSelect);
        }
    } else if (modifiers & Qt::ControlModifier) {
        // Ctrl with a key (not a click) only moves the current row and leaves the selection and
        // the anchor as they are.
        if (click) {
            anchor_ = row;
            selectRows(row, row, QItemSelectionModel::Select);
        }
    } else {
        anchor_ = row;
        selectRows(row, row, QItemSelectionModel::ClearAndSelect);
    }
}

// Returns true when the key was handled here. False lets QTableView handle it.
bool ReportList::severalRowsKey(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    CursorAction action;
    switch (event->key()) {
    case Qt::Key_Up:
        action = MoveUp;
        break;
    case Qt::Key_Down:
        action = MoveDown;
        break;
    case Qt::Key_PageUp:
        action = MovePageUp;
        break;
    case Qt::Key_PageDown:
        action = MovePageDown;
        break;
    case Qt::Key_Home:
        action = MoveHome;
        break;
    case Qt::Key_End:
        action = MoveEnd;
        break;
    case Qt::Key_Space:
        // The focused row's check box, as a press on it; Space with a
        // modifier does nothing (Qt would select or toggle the row).
        if (!(modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
            && model_.checkable() && currentIndex().isValid()) {
            anchor_ = currentIndex().row();
            emit checkBoxClicked(anchor_);
        }
        // Space is always consumed in this mode, even when it does nothing.
        return true;
    default:
        // Qt's table would select every row.
        return event->matches(QKeySequence::SelectAll);
    }
    // Alt with a moving key is swallowed: it moves nothing.
    if (modifiers & Qt::AltModifier)
        return true;
    const QModelIndex from = currentIndex();
    const QModelIndex to = moveCursor(action, modifiers);
    if (!to.isValid() || !model_.rowCount())
        return true;
    // NoUpdate moves the current index without letting Qt select anything. selectReached then
    // applies the selection rules.
    selectionModel()->setCurrentIndex(to, QItemSelectionModel::NoUpdate);
    scrollTo(to);
    // When there was no current row, the target itself serves as the starting point for Shift.
    selectReached(from.isValid() ? from.row() : to.row(), to.row(), modifiers, false);
    return true;
}

void ReportList::keyboardSearch(const QString& search)
{
    const QModelIndex before = currentIndex();
    QTableView::keyboardSearch(search);
    // A row found by typing is reached as by a moving key.
    const QModelIndex found = currentIndex();
    // In single mode, Qt's keyboard search already selects the row it finds.
    if (rowSelection_ == RowSelection::Several && found.isValid() && found != before)
        selectReached(found.row(), found.row(), {}, false);
}

void ReportList::setCheckBoxes(bool on)
{
    model_.setCheckable(on);
    // Turning check boxes off keeps whatever delegate is already set.
    if (on)
        setItemDelegate(new UnselectedDelegate(this));
}

void ReportList::setSortArrow(int column, bool descending)
{
    QHeaderView* header = horizontalHeader();
    // A negative column hides the arrow.
    if (column < 0) {
        header->setSortIndicatorShown(false);
        return;
    }
    header->setSortIndicatorShown(true);
    // Qt draws its ascending indicator as a down arrow; the list shows the
    // system's arrows: up for ascending, down for descending.
    header->setSortIndicator(column, descending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

QRect ReportList::cellRect(int row, int column) const
{
    const QRect inView = visualRect(model_.index(row, column));
    if (!inView.isValid())
        return QRect();
    // visualRect is in viewport coordinates. Moving it by the viewport's offset gives coordinates
    // in the list widget, below the header. A cell out of range gives an empty rectangle.
    return inView.translated(viewport()->pos());
}

QRect ReportList::checkBoxRect(int row) const
{
    const QModelIndex index = model_.index(row, 0);
    if (!model_.checkable() || !index.isValid())
        return QRect();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    option.checkState = model_.isChecked(row) ? Qt::Checked : Qt::Unchecked;
    // Asks the style where it draws the indicator for this row's first cell, so hits are tested
    // against the drawn box.
    return style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
}

void ReportList::mousePressEvent(QMouseEvent* event)
{
    // Kept for cellClicked, which reports the modifiers held at the press, not at the release.
    pressModifiers_ = event->modifiers();
    altPress_ = false;
    if (event->button() == Qt::LeftButton && model_.checkable()) {
        const QModelIndex at = indexAt(event->position().toPoint());
        if (event->modifiers() & Qt::AltModifier) {
            // altPress_ makes the matching release skip QTableView as well.
            altPress_ = true;  // no selection: the owner edits the cell
            return;
        }
        if (at.isValid() && at.column() == 0 && checkBoxRect(at.row()).contains(event->position().toPoint())) {
            // A hit on the box reports the row and returns before Qt sees the press, so neither
            // the current cell nor the selection moves.
            emit checkBoxClicked(at.row());
            return;
        }
    }
    const QModelIndex before = currentIndex();
    QTableView::mousePressEvent(event);
    if (rowSelection_ != RowSelection::Several
        || !(event->button() == Qt::LeftButton || event->button() == Qt::RightButton))
        return;
    const QModelIndex at = indexAt(event->position().toPoint());
    // Right presses select too, so a context menu acts on the row under the pointer.
    if (at.isValid())
        selectReached(before.isValid() ? before.row() : at.row(), at.row(), event->modifiers(),
                      true);
    else if (!(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
        clearSelection();
}

void ReportList::mouseMoveEvent(QMouseEvent* event)
{
    // A drag over several rows moves neither the current cell nor the
    // selection.
    if (rowSelection_ == RowSelection::Several && event->buttons() != Qt::NoButton)
        return;
    QTableView::mouseMoveEvent(event);
}

QModelIndex ReportList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // Home and End go to the first and the last row, as in a list, where a
    // table would go to the first and the last cell of the row.
    if ((action == MoveHome || action == MoveEnd) && model_.rowCount() > 0) {
        // The current column is kept, so Home and End move only vertically.
        const int column = currentIndex().isValid() ? currentIndex().column() : 0;
        return model_.index(action == MoveHome ? 0 : model_.rowCount() - 1, column);
    }
    return QTableView::moveCursor(action, modifiers);
}

void ReportList::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex at = currentIndex();
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Qt's table would select the row again on the way: a row the owner
        // unchecked and deselected would come back selected.
        if (at.isValid()) {
            const int step = event->key() == Qt::Key_Right ? 1 : -1;
            // The column is clamped at the edges. For example, Left in column 0 stays in column 0,
            // and the selection is not touched.
            const int column = std::clamp(at.column() + step, 0, model_.columnCount() - 1);
            const QModelIndex to = model_.index(at.row(), column);
            selectionModel()->setCurrentIndex(to, QItemSelectionModel::NoUpdate);
            scrollTo(to);
        }
        event->accept();
        return;
    case Qt::Key_F2:
        // F2 with any modifier goes on to the normal handling below.
        if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            break;
        if (at.isValid())
            scrollTo(at);
        // (-1, -1) is reported when no cell is current.
        emit editKeyPressed(at.isValid() ? at.row() : -1, at.isValid() ? at.column() : -1);
        event->accept();
        return;
    default:
        break;
    }
    if (rowSelection_ == RowSelection::Several && severalRowsKey(event)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void ReportList::setColumns(const QStringList& headings, const QList<int>& widths)
{
    model_.setHeadings(headings);
    // Extra widths are ignored. Columns with no width keep their default.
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
    // In Several mode this is the anchor, -1 after a reset or a rule change. Otherwise it is the
    // first selected row, or -1 when none is selected.
    if (rowSelection_ == RowSelection::Several)
        return anchor_;
    const QModelIndexList rows = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void ReportList::selectRow(int row)
{
    // Any row out of range, including -1, clears the selection.
    if (row < 0 || row >= model_.rowCount()) {
        clearSelection();
        return;
    }
    if (rowSelection_ == RowSelection::Several) {
        const int column = std::max(currentIndex().column(), 0);
        // The current column is kept, or column 0 when nothing is current. The row is then
        // selected as a plain move would select it, which also makes it the anchor.
        selectionModel()->setCurrentIndex(model_.index(row, column), QItemSelectionModel::NoUpdate);
        selectReached(row, row, {}, false);
        return;
    }
    QTableView::selectRow(row);
}

void ReportList::setRowSelected(int row, bool selected)
{
    // The row is added to or removed from the selection; the anchor and the current index stay
    // where they are.
    if (row >= 0 && row < model_.rowCount())
        selectRows(row, row,
                   selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

void ReportList::scrollToRow(int row)
{
    if (row >= 0 && row < model_.rowCount())
        scrollTo(model_.index(row, 0));
}

void ReportList::mouseReleaseEvent(QMouseEvent* event)
{
    if (!altPress_)
        QTableView::mouseReleaseEvent(event);
    // Reset here so the next press starts clean, whether or not this release followed an Alt
    // press.
    altPress_ = false;
    if (event->button() == Qt::LeftButton) {
        const QModelIndex at = indexAt(event->position().toPoint());
        emit rowClicked(at.isValid() ? at.row() : -1);
        // Both signals report -1 when the release is outside every row.
        emit cellClicked(at.isValid() ? at.row() : -1, at.isValid() ? at.column() : -1, pressModifiers_);
    }
}

void ReportList::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) {
        const QModelIndex at = indexAt(event->position().toPoint());
        // Emitted after Qt's own handling, with -1 outside the rows.
        emit rowDoubleClicked(at.isValid() ? at.row() : -1);
    }
}

} // namespace platform
