#pragma once

// "宛先一覧表": the modal list of the whole addressee file, one row per
// record, for searching, sorting, checking records, editing single cells and
// printing the checked records. It reads the file itself at every opening, so
// it shows what is stored on disk; what it changes goes back to the form
// through the tables the form hands in (cell edits at once, the page order and
// the check marks when the list closes) and the result members.
//
// The form sets the "in" members and the table pointers, runs the dialog and
// reads the "out" members. Every way of closing ends with 0.
//
// Rows are 1-based rows of the file; positions 0-based places in the list.

#include "addresslist/AddressListModel.h"
#include "data/AddressRecordTable.h"
#include "platform/ui/ReportList.h"

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QString>

#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace platform {
class Registry;
}

namespace morvik {

class CDlgListView : public QDialog {
    Q_OBJECT
public:
    // Control ids, also the controls' object names.
    enum : int {
        KeywordCaptionId = 8731,
        KeywordId = 8382,
        SearchId = 8246,
        BulkLookupId = 8291,
        BulkStopId = 8292,
        ProgressId = 8691,
        SortByCheckId = 8251,
        ClearChecksId = 8211,
        SaveChecksId = 8331,
        PrintCheckedId = 8245,
        SortNoteId = 8732,
        RewriteId = 8252,
        RenumberId = 8253,
        HelpId = 8241,
        CloseId = 8212,
        ListId = 8481,
        CellEditorId = 8381,
    };
    static constexpr int ColumnCount = AddressListModel::ColumnCount;
    static constexpr int ReadyDelayMs = 500;

    // COLORREF values as RGB: checked #BFFFFF, search hit #FFFF7F, a postcode
    // the bulk lookup did not find #FFDFFF.
    static QColor checkedColour() { return QColor(0xBF, 0xFF, 0xFF); }
    static QColor hitColour() { return QColor(0xFF, 0xFF, 0x7F); }
    static QColor notFoundColour() { return QColor(0xFF, 0xDF, 0xFF); }

    static QStringList headings();
    static QList<int> defaultWidths();
    // "Settings\AteLVColWidth", values "Col00" … "Col18".
    static QString widthSection();
    static QString widthValue(int column);

    explicit CDlgListView(QWidget* parent = nullptr);
    ~CDlgListView() override;

    void setRegistry(platform::Registry* registry) { registry_ = registry; }

    // ---- in --------------------------------------------------------------
    QString ProgramFolder;
    QString PostcodeFolder;
    QString AddressPath;
    int GivenRow = 0;
    int NoGridLines = 0;
    int UnicodeFile = 0;
    // The form's tables: cell edits go into both at once; on closing the page
    // order into the map (after a reorder) and the check marks into the file
    // table (with SaveChecks). Null: nothing is written there.
    AddressRecordTable* FormAddressTable = nullptr;
    AddressRecordTable* FormAddressFileTable = nullptr;
    PageToRowMap* FormPageToRowMap = nullptr;
    // 8245: prints these records (the checked ones, in shown order) while the
    // list stays open. Without it the button stays disabled.
    std::function<void(const std::vector<AddressRecord>&)> PrintChecked;
    // 8291 without an address table: fetches and converts the tables after
    // the user agreed (the form's DownloadPostcodeFiles); returns non-zero
    // when they were renewed. Without it the lookup ends there.
    std::function<int()> DownloadPostcodeFiles;

    // ---- out -------------------------------------------------------------
    int ResultRow = 0;
    int RewriteFile = 0;
    int RenumberPages = 0;
    int CellEdited = 0;
    int SaveChecks = 0;

    // ---- state -----------------------------------------------------------
    int ListRecordCount = 0;
    QString Keyword;
    int Editing = 0;
    int EditItem = -1;
    int EditColumn = -1;
    int Ready = 0;
    int AnyMarked = 0;
    int StopRequested = 0;

    AddressListModel& model() { return model_; }
    const AddressListModel& model() const { return model_; }
    platform::ReportList* list() const { return list_; }
    QWidget* control(int id) const;

    // ---- commands, as the controls call them ------------------------------
    void search(bool all);        // 8246; `all` when Shift is held
    void sortByCheck();           // 8251
    void clearChecks();           // 8211
    void printChecked();          // 8245
    void chooseOrder(bool rewrite);  // 8252 (rewrite) / 8253
    void sortByColumn(int column);   // a header click
    void clickCell(int position, int column, Qt::KeyboardModifiers modifiers);
    // Alt+click on a cell, or F2 on the list's current cell: the editor over
    // the cell, unless the cell takes no edit or the bulk lookup runs.
    void startEdit(int position, int column);
    void doubleClickItem(int position);
    void commitEdit();            // Enter while a cell edit is open
    void cancelEdit();            // Esc, another click, a header click

    // ---- for the bulk postcode lookup -------------------------------------
    // 8291. Runs in DlgAddressListBulk.cpp.
    void OnBulkPostcodeLookup();
    // The lookup is there to run; 8291 stays disabled otherwise.
    static bool bulkLookupAvailable();
    // While a run lasts: every control but the list's check boxes disabled,
    // the stop button shown in 8291's place, the progress bar reset, and the
    // window refusing Esc, the close box, minimising, double clicks, header
    // clicks and cell edits. Off again: everything back as it was.
    void setBulkRunning(bool running);
    bool bulkRunning() const { return bulkRunning_; }
    QProgressBar* progressBar() const { return progress_; }
    // A field of file row `row` changed by the lookup: the list's copy and the
    // shown cell (the form's tables are the lookup's own business).
    void setRecordField(int row, int field, const QString& text);
    // The postcode cell of file row `row` coloured as not found (or not).
    void markPostcodeNotFound(int row, bool notFound);

    void done(int result) override;
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void setVisible(bool visible) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void runBulkLookup();  // OnBulkPostcodeLookup between the controls' switch-over
    void start();
    void readFile();
    void fillList();
    void placeControls();
    void updateButtons();
    void onCheckBoxClicked(int position);
    void onRowsSelected(int first, int last);
    void storeResults();
    void refreshColours();
    QColor cellColour(int position, int column) const;
    platform::Registry& store() const;

    AddressListModel model_;
    platform::Registry* registry_ = nullptr;
    bool started_ = false;
    bool finished_ = false;
    bool bulkRunning_ = false;
    bool filling_ = false;
    QFont font_;
    QFont boldFont_;

    QLabel* keywordCaption_ = nullptr;
    QLineEdit* keyword_ = nullptr;
    QPushButton* search_ = nullptr;
    QPushButton* bulk_ = nullptr;
    QPushButton* stop_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* sortByCheck_ = nullptr;
    QPushButton* clearChecks_ = nullptr;
    QCheckBox* saveChecks_ = nullptr;
    QPushButton* printChecked_ = nullptr;
    QLabel* sortNote_ = nullptr;
    QPushButton* rewrite_ = nullptr;
    QPushButton* renumber_ = nullptr;
    QPushButton* help_ = nullptr;
    QPushButton* close_ = nullptr;
    platform::ReportList* list_ = nullptr;
    QLineEdit* editor_ = nullptr;
    QTimer* readyTimer_ = nullptr;
    std::vector<bool> enabledBeforeRun_;
    Qt::KeyboardModifiers searchModifiers_;
};

} // namespace morvik
