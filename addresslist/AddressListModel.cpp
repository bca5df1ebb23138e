/*
 * Keeps the loaded address records, the shown order and the marks of the address list, and runs
 * its keyword search and sorts. load sizes every vector to the record count. itemRows_ maps a
 * position to a 1-based file row, and positions_, rebuilt after each reorder, maps a row back to
 * its position. Check marks are stored by row, so sorts carry them along; hit and not-found marks
 * are stored by position, so each sort clears them. Search walks file rows over folded texts that
 * are built lazily and that setField invalidates.
 */
#include "addresslist/AddressListModel.h"

#include <algorithm>
#include <numeric>

namespace morvik {

namespace {

// The hyphen forms below are folded in both the keyword and the record text. Full-width digits
// from FullZero to FullZero + 9 become ASCII.
constexpr char16_t LongVowel = u'ー';      // U+30FC
constexpr char16_t FullHyphen = u'－';     // U+FF0D
constexpr char16_t FullZero = u'０';       // U+FF10

bool isHyphen(QChar c)
{
    return c == QChar(LongVowel) || c == QChar(FullHyphen) || c == u'-';
}

QChar asciiDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= FullZero && u <= FullZero + 9)
        return QChar(char16_t(u'0' + (u - FullZero)));
    return c;
}

} // namespace

// Folds the keyword like searchText folds records, except that every hyphen form becomes a blank
// and so splits words: "A-1" becomes "a 1", giving the words "a" and "1". Two blanks in a row give
// an empty word.
QStringList AddressListSearch::keywordWords(const QString& keyword)
{
    QString folded = keyword.left(MaxKeywordLength);
    for (QChar& c : folded) {
        c = asciiDigit(c);
        if (isHyphen(c))
            c = u' ';
    }
    folded = folded.toLower();
    QStringList words;
    qsizetype start = 0;
    // Each pass takes the text up to the next blank; the piece after the last blank is taken
    // whole, and anything after MaxWords words is dropped.
    while (words.size() < MaxWords) {
        const qsizetype blank = folded.indexOf(u' ', start);
        if (blank < 0) {
            words << folded.mid(start);
            break;
        }
        words << folded.mid(start, blank - start);
        start = blank + 1;
    }
    return words;
}

// The "###" before each field keeps a word from matching across the end of one field and the start
// of the next, unless the word holds '#'. The postcode loses its hyphens, so the keyword
// "123-4567" (words "123" and "4567") still finds it.
QString AddressListSearch::searchText(const AddressRecord& record)
{
    QString text;
    text.reserve(400);
    for (int f = 0; f <= AddressRecord::Bikou2; ++f) {
        text += QStringLiteral("###");
        if (f == AddressRecord::Yubin) {
            for (QChar c : record[f])
                if (!isHyphen(c))
                    text += c;
        } else {
            text += record[f];
        }
    }
    for (QChar& c : text) {
        c = asciiDigit(c);
        if (c == QChar(LongVowel) || c == QChar(FullHyphen))
            c = u'-';
    }
    return text.toLower();
}

// Empty words are skipped, so a list of only empty words matches every text.
bool AddressListSearch::matches(const QStringList& words, const QString& text)
{
    for (const QString& word : words)
        if (!word.isEmpty() && !text.contains(word))
            return false;
    return true;
}

void AddressListModel::load(std::vector<AddressRecord> records)
{
    // Records past 3000 are dropped before anything is sized, so every per-row vector holds at
    // most 3000 entries.
    if (records.size() > 3000)
        records.resize(3000);
    records_ = std::move(records);
    const size_t n = records_.size();
    itemRows_.resize(n);
    // Shown order starts as file order: position p shows row p + 1.
    std::iota(itemRows_.begin(), itemRows_.end(), 1);
    checked_.assign(n, 0);
    for (size_t i = 0; i < n; ++i)
        checked_[i] = records_[i][AddressRecord::CheckMark] == AddressRecord::checkedMark() ? 1 : 0;
    hit_.assign(n, 0);
    notFound_.assign(n, 0);
    hitRows_.clear();
    hitPositions_.clear();
    searchTexts_.assign(n, QString());
    searchTextReady_.assign(n, 0);
    nextSearchRow_ = 0;
    lastSortColumn_ = 0;
    descending_ = false;
    lastDescending_ = false;
    reordered_ = false;
    rebuildPositions();
}

// Inverts itemRows_: with itemRows_ {3, 1, 2}, positions_ becomes {1, 2, 0}.
void AddressListModel::rebuildPositions()
{
    positions_.assign(records_.size(), -1);
    for (size_t p = 0; p < itemRows_.size(); ++p)
        positions_[static_cast<size_t>(itemRows_[p] - 1)] = static_cast<int>(p);
}

// Out-of-range positions give row 0, which the callers here test before indexing by row - 1.
int AddressListModel::rowAt(int position) const
{
    return position >= 0 && position < count() ? itemRows_[static_cast<size_t>(position)] : 0;
}

int AddressListModel::positionOfRow(int row) const
{
    return row >= 1 && row <= count() ? positions_[static_cast<size_t>(row - 1)] : -1;
}

QString AddressListModel::cellText(int position, int column) const
{
    if (position < 0 || position >= count())
        return QString();
    // Column 0 numbers the shown places, so it stays put after a sort while the other columns move
    // with their records.
    if (column == PageColumn)
        return QString::number(position + 1);
    if (column >= 1 && column <= 17)
        return record(rowAt(position))[column - 1];
    return QString();
}

bool AddressListModel::isChecked(int position) const
{
    const int row = rowAt(position);
    return row > 0 && checked_[static_cast<size_t>(row - 1)] != 0;
}

void AddressListModel::setChecked(int position, bool checked)
{
    const int row = rowAt(position);
    if (row > 0)
        checked_[static_cast<size_t>(row - 1)] = checked ? 1 : 0;
}

void AddressListModel::clearChecks()
{
    std::fill(checked_.begin(), checked_.end(), 0);
}

bool AddressListModel::anyChecked() const
{
    return std::find(checked_.begin(), checked_.end(), 1) != checked_.end();
}

std::vector<int> AddressListModel::checkedRows() const
{
    std::vector<int> rows;
    // Walking itemRows_ rather than checked_ gives the rows in shown order.
    for (int row : itemRows_)
        if (checked_[static_cast<size_t>(row - 1)])
            rows.push_back(row);
    return rows;
}

void AddressListModel::clearMarks()
{
    std::fill(hit_.begin(), hit_.end(), 0);
    std::fill(notFound_.begin(), notFound_.end(), 0);
    hitPositions_.clear();
}

void AddressListModel::sortByCheck()
{
    // Position-indexed marks are cleared because the partition moves records to other positions;
    // stable_partition keeps each group's shown order.
    clearMarks();
    std::stable_partition(itemRows_.begin(), itemRows_.end(),
                          [this](int row) { return checked_[static_cast<size_t>(row - 1)] != 0; });
    rebuildPositions();
    reordered_ = true;
}

bool AddressListModel::sortByColumn(int column)
{
    clearMarks();
    // clearMarks has already run, so even a rejected column clears the colour marks.
    if (column <= PageColumn || column >= ColumnCount)
        return false;
    // A new column starts ascending, and descending_ flips at the end. Clicking column 3 twice
    // sorts ascending (lastDescending_ false), then descending (lastDescending_ true).
    if (column != lastSortColumn_)
        descending_ = false;
    lastSortColumn_ = column;
    lastDescending_ = descending_;
    // Only columns 1 to 17 have a field to compare; column 18 passes the check above and leaves
    // the order as it is while the direction still flips.
    if (column <= 17) {
        const int field = column - 1;
        // QString's ordering is by unsigned UTF-16 code units.
        const auto less = [this, field](int a, int b) {
            return record(a)[field] < record(b)[field];
        };
        if (descending_)
            std::stable_sort(itemRows_.begin(), itemRows_.end(), [&less](int a, int b) { return less(b, a); });
        else
            std::stable_sort(itemRows_.begin(), itemRows_.end(), less);
        rebuildPositions();
    }
    descending_ = !descending_;
    reordered_ = true;
    return true;
}

const QString& AddressListModel::searchTextOf(int row) const
{
    const size_t i = static_cast<size_t>(row - 1);
    // The folded copy is built on first use and kept until setField clears its ready flag.
    if (!searchTextReady_[i]) {
        searchTexts_[i] = AddressListSearch::searchText(records_[i]);
        searchTextReady_[i] = 1;
    }
    return searchTexts_[i];
}

AddressListModel::SearchOutcome AddressListModel::search(const QString& keyword, bool all)
{
    if (keyword.isEmpty())
        return SearchOutcome::Ignored;
    const QStringList words = AddressListSearch::keywordWords(keyword);
    // start is a 0-based file row, not a position, so search runs in file order whatever the shown
    // order.
    const int start = all ? 0 : nextSearchRow_;
    std::vector<int> found;
    for (int r = start; r < count(); ++r) {
        if (AddressListSearch::matches(words, searchTextOf(r + 1))) {
            found.push_back(r + 1);
            if (!all)
                break;
        }
    }
    if (found.empty()) {
        nextSearchRow_ = 0;
        return SearchOutcome::NotFound;
    }
    // The next single search starts on the row after the (first) hit.
    nextSearchRow_ = found.front();
    hitRows_ = std::move(found);
    // hit_ is indexed by position, so each hit row is mapped through positionOfRow.
    std::fill(hit_.begin(), hit_.end(), 0);
    hitPositions_.clear();
    hitPositions_.reserve(hitRows_.size());
    for (int row : hitRows_) {
        const int p = positionOfRow(row);
        hitPositions_.push_back(p);
        hit_[static_cast<size_t>(p)] = 1;
    }
    return SearchOutcome::Found;
}

bool AddressListModel::isHit(int position) const
{
    return position >= 0 && position < count() && hit_[static_cast<size_t>(position)] != 0;
}

void AddressListModel::setPostcodeNotFound(int position, bool notFound)
{
    if (position >= 0 && position < count())
        notFound_[static_cast<size_t>(position)] = notFound ? 1 : 0;
}

bool AddressListModel::isPostcodeNotFound(int position) const
{
    return position >= 0 && position < count() && notFound_[static_cast<size_t>(position)] != 0;
}

QString AddressListModel::storedCellText(int column, const QString& text)
{
    if (column == 1 && text.isEmpty())
        return QStringLiteral("***");
    return text;
}

bool AddressListModel::setCell(int position, int column, const QString& text, QString* stored)
{
    const int row = rowAt(position);
    if (row <= 0 || !editableColumn(column))
        return false;
    const QString value = storedCellText(column, text);
    setField(row, column - 1, value);
    if (stored)
        *stored = value;
    return true;
}

void AddressListModel::setField(int row, int field, const QString& text)
{
    if (row < 1 || row > count() || field < 0 || field >= AddressRecord::FieldCount)
        return;
    const size_t i = static_cast<size_t>(row - 1);
    records_[i][field] = text;
    // Clearing the flag makes the next search refold this record.
    searchTextReady_[i] = 0;
}

} // namespace morvik
