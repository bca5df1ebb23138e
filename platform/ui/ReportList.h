#pragma once

// A report-style list: a table of text rows under column headings, one row
// selected at a time, as the postcode result list and the address list show
// their rows. A QTableView over ReportListModel, with what those lists ask of
// it: grid lines on or off, column widths in pixels, the selection mark (the
// selected row, -1 for none), click and double-click by row, scrolling a row
// into view.

#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>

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

private:
    QStringList headings_;
    std::vector<QStringList> rows_;
};

class ReportList : public QTableView {
    Q_OBJECT
public:
    explicit ReportList(QWidget* parent = nullptr);

    ReportListModel& model() { return model_; }
    const ReportListModel& model() const { return model_; }
    int rowCount() const { return model_.rowCount(); }

    // Headings left-aligned, with their widths (pixels); the rows emptied.
    void setColumns(const QStringList& headings, const QList<int>& widths);
    void setRows(std::vector<QStringList> rows);
    QList<int> columnWidths() const;

    void setGridLines(bool on) { setShowGrid(on); }
    bool gridLines() const { return showGrid(); }

    // The selected row, -1 when none is.
    int selectionMark() const;
    void selectRow(int row);
    void scrollToRow(int row);

signals:
    // A click or double-click in the list; `row` is the row under the mouse
    // after the click's selection, -1 on the empty part of the list.
    void rowClicked(int row);
    void rowDoubleClicked(int row);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    ReportListModel model_;
};

} // namespace platform
