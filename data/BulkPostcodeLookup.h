#pragma once

// One run of the address list's bulk postcode lookup, without a window: the
// records are visited in the order the list shows them, one at a time, so
// the caller can move its progress bar, colour cells and let the user press
// the stop button between two of them.
//
// A record is looked up when its postcode is empty and its address line 1 is
// not; a postcode found goes into the record's postcode field, nothing else
// of the record changes. Records that already have a postcode are never
// touched, whatever the table says.

#include "data/AddressRecord.h"
#include "data/BulkPostcodeTable.h"

#include <QString>

#include <functional>
#include <span>
#include <vector>

namespace morvik {

struct BulkPostcodeStep {
    enum class Outcome { Skipped, Found, NotFound };
    int position = 0;  // list position (0-based)
    int row = 0;       // 1-based row of the record in the list's own table
    Outcome outcome = Outcome::Skipped;
    QString postcode;  // Found: the seven digits
};

class BulkPostcodeLookup {
public:
    // `records`: the list's copy of the file in file order; `itemRows`: for
    // each list position the 1-based row of its record; `count`: the number
    // of positions (the list's record count). Positions whose row lies
    // outside `records` are skipped.
    BulkPostcodeLookup(const BulkPostcodeTable& table, std::span<AddressRecord> records,
                       std::span<const int> itemRows, int count);

    bool atEnd() const { return next_ >= count_; }
    int nextPosition() const { return next_; }
    int count() const { return count_; }

    // Looks up the record at the next position and moves on.
    BulkPostcodeStep step();

    // Steps to the end; `onStep` after each record, `stop` before each
    // further one (it may let events through; true ends the run there).
    // Returns true when the run was stopped before the end.
    bool run(const std::function<void(const BulkPostcodeStep&)>& onStep, const std::function<bool()>& stop);

    int examinedCount() const { return examined_; }
    int foundCount() const { return found_; }
    int notFoundCount() const { return static_cast<int>(notFound_.size()); }
    // List positions of the records that stayed without postcode, in order.
    const std::vector<int>& notFoundPositions() const { return notFound_; }

    // The records among the first `count` whose postcode is empty (with or
    // without an address): none means there is nothing to do.
    static int blankCount(std::span<const AddressRecord> records, int count);

    // The box after a run of a list with more than 20 records.
    static QString closingMessage(int notFound);
    // Above this many blank postcodes the user is told to wait.
    static constexpr int QuietBlankLimit = 20;
    // A list of more than this many records gets the closing message.
    static constexpr int QuietRecordLimit = 20;

private:
    const BulkPostcodeTable& table_;
    std::span<AddressRecord> records_;
    std::span<const int> itemRows_;
    int count_ = 0;
    int next_ = 0;
    int examined_ = 0;
    int found_ = 0;
    std::vector<int> notFound_;
};

} // namespace morvik
