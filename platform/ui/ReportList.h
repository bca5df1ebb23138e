#pragma once

// A report-style list: a table of text rows under column headings, as the
// postcode result list and the address list show their rows. A QTableView
// over ReportListModel, with what those lists ask of it: grid lines on or
// off, column widths in pixels, the selection mark, click and double-click by
// row, scrolling a row into view. The list is one Tab stop; the arrows move
// inside it.
//
// The current cell is the one last clicked or moved to with the keys. Up,
// Down, Page Up, Page Down, Home and End move it to another row, keeping its
// column, and select that row; Left and Right move it to the next column and
// select nothing, as a report list's Left and Right select nothing on the
// platform the program was first written for. F2 asks the owner to edit the
// current cell; the list edits nothing itself.
//
// The owner chooses how many rows the user's clicks and keys select:
// - one (the postcode result list, which hands back one row): the selection
//   mark is the row selected;
// - several, the desktop's way (the address list): a click or a moving key
//   selects its row alone and makes it the anchor; with Shift they select
//   every row from the anchor to the row reached (the anchor stays); Ctrl
//   with a moving key moves the current cell and selects nothing, Ctrl with
//   a click adds the row clicked (with Shift too, the rows from the anchor)
//   and makes it the anchor. A drag selects nothing, and Ctrl+A is no key of
//   the list. The anchor is the selection mark, whether its row is selected
//   or not: the row last clicked outside its check box, the row last reached
//   by a moving key without Shift or Ctrl, or the current row when Space
//   reports its check box; a press on a check box keeps it, and so does a
//   click on the empty part of the list.
//
// With check boxes on (the address list), column 0 of every row carries a
// check box that the list owner keeps: a press on the box, and Space with
// several rows, is reported for the row, never toggled here, and the
// selection is not drawn: the owner colours the rows (the checked ones too)
// through a background function. A press with Alt held selects nothing and
// is reported as a cell click only; with several rows Alt with a moving key
// or Space does nothing.

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <QTableView>

#include <functional>
#include <vector>

namespace platform {

class ReportListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setHeadings(const QStringList& headings);
    // Rows shorter than the headings show empty cells.
    void setRows(std::vector<QStringList> rows);
    const QStringList& row(int index) const { return rows_[static_cast<size_t>(index)]; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Check boxes in column 0, one per row, all unchecked after setRows.
    void setCheckable(bool on);
    bool checkable() const { return checkable_; }
    bool isChecked(int row) const;
    void setChecked(int row, bool checked);
    // Rows first to last (clamped to the rows there are), redrawn at once.
    void setChecked(int first, int last, bool checked);
    // One cell's text, redrawn.
    void setCell(int row, int column, const QString& text);

    // Background of a cell; an invalid colour leaves the list's own. Text is
    // drawn black on a coloured cell.
    using CellColour = std::function<QColor(int row, int column)>;
    void setBackground(CellColour colour);
    // Every cell asks for its colour again.
    void refreshColours();

private:
    QStringList headings_;
    std::vector<QStringList> rows_;
    bool checkable_ = false;
    std::vector<char> checks_;
    CellColour background_;
};

class ReportList : public QTableView {
    Q_OBJECT
public:
    explicit ReportList(QWidget* parent = nullptr);

    enum class RowSelection { One, Several };
    // One row until the owner chooses several.
    void setRowSelection(RowSelection rule);
    RowSelection rowSelection() const { return rowSelection_; }

    ReportListModel& model() { return model_; }
    const ReportListModel& model() const { return model_; }
    int rowCount() const { return model_.rowCount(); }

    // Headings left-aligned, with their widths (pixels); the rows emptied.
    void setColumns(const QStringList& headings, const QList<int>& widths);
    void setRows(std::vector<QStringList> rows);
    QList<int> columnWidths() const;

    void setGridLines(bool on) { setShowGrid(on); }
    bool gridLines() const { return showGrid(); }

    // With one row, the row selected; with several, the anchor. -1 for none.
    int selectionMark() const;
    // That row alone selected; out of range: none.
    void selectRow(int row);
    // One row added to the selection or taken out of it, the others kept.
    void setRowSelected(int row, bool selected);
    void scrollToRow(int row);

    // Check boxes in column 0, the selection drawn by the background colours.
    void setCheckBoxes(bool on);
    // The header's sort arrow on `column` (down when descending); -1 none.
    void setSortArrow(int column, bool descending);
    // Where a cell lies, in this widget's coordinates.
    QRect cellRect(int row, int column) const;
    // Where a row's check box lies, in viewport coordinates; empty without
    // check boxes.
    QRect checkBoxRect(int row) const;

    // With several rows, a row found by typing is reached as by a moving key.
    void keyboardSearch(const QString& search) override;

signals:
    // A click or double-click in the list; `row` is the row under the mouse
    // after the click's selection, -1 on the empty part of the list.
    void rowClicked(int row);
    void rowDoubleClicked(int row);
    // With check boxes: a press on a row's box.
    void checkBoxClicked(int row);
    // A click with the modifiers held at the press; row and column -1 off
    // the cells.
    void cellClicked(int row, int column, Qt::KeyboardModifiers modifiers);
    // Rows first to last became selected, by the mouse, the keyboard or
    // the owner; rows that were selected before are not reported again.
    void rowsSelected(int first, int last);
    // A click on a column's heading.
    void columnClicked(int column);
    // F2: the current cell, brought into view; -1 and -1 without one.
    void editKeyPressed(int row, int column);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // With several rows: the keys that move between rows and Space; false
    // for the keys left to the table.
    bool severalRowsKey(QKeyEvent* event);
    // With several rows: what reaching `row` selects, by a click or a key,
    // `from` the current row before it.
    void selectReached(int from, int row, Qt::KeyboardModifiers modifiers, bool click);
    void selectRows(int first, int last, QItemSelectionModel::SelectionFlags how);

    ReportListModel model_;
    RowSelection rowSelection_ = RowSelection::One;
    int anchor_ = -1;  // with several rows, the selection mark
    Qt::KeyboardModifiers pressModifiers_;
    bool altPress_ = false;
};

} // namespace platform
