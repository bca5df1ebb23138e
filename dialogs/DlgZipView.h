#pragma once

// "郵便番号検索結果一覧表": the modal list of the entries of a postcode table
// that match the keywords of the address-to-postcode search (F4), from which
// the user picks one. The dialog searches the table itself when it is shown,
// and hands back the picked row's postcode (and, from the business table, the
// business's address and name).
//
// The caller sets the keywords, flags and PostcodeFolder, runs the dialog and
// then takes SelectedPostcode (SelectedAddress, SelectedCompany) when
// RowChosen is 1. A click counts only while it leaves a row selected until the
// list closes: closing with nothing selected hands back nothing.
//
// Rectangle and column widths are kept per table in "Settings\ZipView"; a
// window closed maximised keeps what was stored before.

#include "platform/ui/ReportList.h"

#include <QDialog>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

namespace platform {
class Registry;
}

namespace morvik {

class CDlgZipView : public QDialog {
    Q_OBJECT
public:
    static constexpr int ResultListId = 8482;
    static constexpr int MaxRows = 2000;

    explicit CDlgZipView(QWidget* parent = nullptr);
    ~CDlgZipView() override;

    // The store the rectangles and widths live in; the program's own when never set.
    void setRegistry(platform::Registry* registry) { registry_ = registry; }

    platform::ReportList* ResultList = nullptr;
    QString PostcodeFolder;
    QString PrefectureKeyword = QStringLiteral("全国");
    int NoGridLines = 0;
    int ZipFileChoice = 0;   // 0 the address table, 1 the business table
    int CompanySearch = 0;
    int TodofukenCut = 0;
    QString SelectedPostcode;
    QString SelectedAddress;
    QString SelectedCompany;
    std::vector<QStringList> ResultTable;
    int SelectedRow = -1;
    QString CityKeyword;
    QString TownKeyword;
    int RowChosen = 0;

    // Headings (the last one empty) and default widths of a table's columns.
    static QStringList headings(int zipFileChoice);
    static QList<int> defaultWidths(int zipFileChoice);
    // Where a table's list opens on a first run, on a screen whose available
    // area is `work`.
    static QRect defaultRect(int zipFileChoice, const QRect& work);
    // A stored rectangle that shows on no screen is moved into `work`.
    static QRect onScreenRect(const QRect& stored, const QList<QRect>& screens, const QRect& work);

    void setVisible(bool visible) override;
    void done(int result) override;

protected:
    // Enter closes the list with OK, as the system's list dialogs do; there
    // is no button to be its default.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void start();
    void searchTable();
    void onListClick(int row);
    void onListDoubleClick(int row);
    void storePlacement();
    void takeSelection();
    QString valuePrefix() const;
    platform::Registry& store() const;

    platform::Registry* registry_ = nullptr;
    bool started_ = false;
};

} // namespace morvik
