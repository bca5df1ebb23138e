#pragma once

// What the address list shows and does, without a widget: the records of the
// addressee file in file order, the order they are shown in (ItemRows), the
// check marks, the keyword search and its walk through the hits, the sorts
// and single-cell edits. The dialog draws this and turns clicks into calls.
//
// Positions are 0-based places in the shown list; rows are 1-based rows of
// the file (the dialog's own table), as the form's page map counts them.

#include "data/AddressRecord.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace morvik {

// The keyword search's folding and matching. The search compares a folded
// copy of each record; the records themselves are never changed by it.
class AddressListSearch {
public:
    static constexpr int MaxKeywordLength = 100;
    static constexpr int MaxWords = 50;

    // The keyword as words: cut to 100 UTF-16 units, full-width digits made
    // ASCII, "ー", "－" and "-" made blanks, letters lower case, split at
    // blanks into at most 50 words (text after the fiftieth blank is
    // dropped). Empty words stay: they match every record.
    static QStringList keywordWords(const QString& keyword);

    // The text a record is searched in: "###" before each of fields 0 to 16,
    // the postcode without "ー", "－" and "-", full-width digits made ASCII,
    // "ー" and "－" made "-", letters lower case.
    static QString searchText(const AddressRecord& record);

    // Every word occurs in the text.
    static bool matches(const QStringList& words, const QString& text);
};

class AddressListModel {
public:
    static constexpr int ColumnCount = 19;
    static constexpr int PageColumn = 0;
    static constexpr int PostcodeColumn = 2;

    // The records in file order (at most 3000 are taken); shown in file
    // order, checked where field 17 is "#C".
    void load(std::vector<AddressRecord> records);

    int count() const { return static_cast<int>(records_.size()); }
    // Record of 1-based file row `row`.
    const AddressRecord& record(int row) const { return records_[static_cast<size_t>(row - 1)]; }
    const std::vector<AddressRecord>& records() const { return records_; }

    // For each position the 1-based file row shown there.
    const std::vector<int>& itemRows() const { return itemRows_; }
    int rowAt(int position) const;
    // The position of file row `row`, -1 when there is none.
    int positionOfRow(int row) const;

    // Column 0 the position + 1, columns 1 to 17 fields 0 to 16, column 18
    // (the check mark's place) empty.
    QString cellText(int position, int column) const;

    // ---- check marks (kept per record: a sort carries them along) --------
    bool isChecked(int position) const;
    void setChecked(int position, bool checked);
    void clearChecks();
    bool anyChecked() const;
    // File rows of the checked records, in shown order.
    std::vector<int> checkedRows() const;

    // ---- sorting --------------------------------------------------------------
    // Checked records first, then the others, each group in its shown order.
    void sortByCheck();
    // A header click: false for column 0 (the page column never sorts).
    // Sorts by the column's text compared as unsigned UTF-16 code units,
    // ascending when the column differs from the last one sorted, then the
    // other way at each further click on it. Equal texts keep their order.
    bool sortByColumn(int column);
    // The column of the last column sort (0 before any) and whether that sort
    // was descending: the header's arrow.
    int lastSortColumn() const { return lastSortColumn_; }
    bool lastSortDescending() const { return lastDescending_; }
    // A sort or a check sort has changed the shown order since loading.
    bool reordered() const { return reordered_; }

    // ---- keyword search -----------------------------------------------------
    enum class SearchOutcome { Ignored, NotFound, Found };
    // An empty keyword is ignored. `all` (Shift) marks every hit from the
    // top; otherwise the next single hit in file order from where the last
    // search left off. A failed search starts the next one at the top.
    SearchOutcome search(const QString& keyword, bool all);
    // The keyword changed: the next search starts at the top.
    void restartSearch() { nextSearchRow_ = 0; }
    // 1-based file rows of the last search's hits, in file order.
    const std::vector<int>& hitRows() const { return hitRows_; }
    // Positions of those hits, and whether a position is marked as a hit.
    const std::vector<int>& hitPositions() const { return hitPositions_; }
    bool isHit(int position) const;

    // Positions whose postcode the bulk lookup could not find.
    void setPostcodeNotFound(int position, bool notFound);
    bool isPostcodeNotFound(int position) const;
    // Both colour marks cleared, as every sort does.
    void clearMarks();

    // ---- cell edits ---------------------------------------------------------
    // Columns 1 to 17 take an edit; column 0 (the page) and column 18 (the
    // check mark, which has no text) do not.
    static bool editableColumn(int column) { return column >= 1 && column <= 17; }
    // The text a cell edit stores: an emptied registered name becomes "***",
    // as the file reader makes it, so no rewrite ever stops at that record.
    static QString storedCellText(int column, const QString& text);
    // Puts the edit into the record shown at `position`; false when the cell
    // takes no edit. Returns the stored text through `stored`.
    bool setCell(int position, int column, const QString& text, QString* stored = nullptr);
    // A field of file row `row` set directly (the bulk lookup's postcodes).
    void setField(int row, int field, const QString& text);

private:
    void rebuildPositions();
    const QString& searchTextOf(int row) const;

    std::vector<AddressRecord> records_;
    std::vector<int> itemRows_;      // position -> row
    std::vector<int> positions_;     // row - 1 -> position
    std::vector<char> checked_;      // row - 1 -> checked
    std::vector<char> hit_;          // position -> hit colour
    std::vector<char> notFound_;     // position -> not-found colour
    std::vector<int> hitRows_;
    std::vector<int> hitPositions_;
    mutable std::vector<QString> searchTexts_;  // row - 1 -> folded copy, built when first searched
    mutable std::vector<char> searchTextReady_;
    int nextSearchRow_ = 0;          // 0-based file row the next single search starts at
    int lastSortColumn_ = 0;
    bool descending_ = false;        // direction of the next sort of lastSortColumn_
    bool lastDescending_ = false;
    bool reordered_ = false;
};

} // namespace morvik
