#pragma once

#include "data/AddressRecord.h"
#include "data/SenderRecord.h"

#include <vector>

namespace morvik {

// The first field of a record that Shift_JIS cannot hold, and the character.
struct ShiftJisFault {
    int field = -1;
    qsizetype index = -1;     // UTF-16 index of the character in the field
    char32_t character = 0;

    bool found() const { return field >= 0; }
};

// Checks the form makes on a record before it writes or shows it.
class RecordChecks {
public:
    // The fields, in order, whose character CP932 cannot hold first; the
    // check mark (field 17) is not checked. Used before a Shift_JIS write.
    static ShiftJisFault firstShiftJisFault(const AddressRecord& record);
    static ShiftJisFault firstShiftJisFault(const SenderRecord& record);

    // Fields longer than the form's input limit (100, honorifics 20). A file
    // may hold longer fields; the codec keeps them whole, and the form tells
    // the user once which fields it shows cut to the limit.
    static std::vector<int> fieldsOverLimit(const AddressRecord& record);
    static std::vector<int> fieldsOverLimit(const SenderRecord& record);
};

} // namespace morvik
