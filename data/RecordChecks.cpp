/*
 * Checks a record's fields against two limits before the form writes or shows it: whether CP932
 * can hold every character, and whether each field fits the form's input length. Address and
 * sender records run through the same templates and differ only in how many fields are checked.
 */
#include "data/RecordChecks.h"

#include "platform/text/Cp932.h"

namespace morvik {

namespace {

template <class Record>
ShiftJisFault firstFault(const Record& record, int fieldCount)
{
    for (int f = 0; f < fieldCount; ++f) {
        const platform::CharFault fault = platform::Cp932::firstUnholdable(record[f]);
        if (fault.found())
            return ShiftJisFault{f, fault.index, fault.character};
    }
    return {};
}

template <class Record>
std::vector<int> overLimit(const Record& record)
{
    std::vector<int> fields;
    for (int f = 0; f < Record::FieldCount; ++f) {
        const int limit = Record::inputLimit(f);
        // A limit of 0 means no limit. Sizes are UTF-16 units, so a field of 101 units against a
        // limit of 100 is reported.
        if (limit > 0 && record[f].size() > limit)
            fields.push_back(f);
    }
    return fields;
}

} // namespace

ShiftJisFault RecordChecks::firstShiftJisFault(const AddressRecord& record)
{
    // Passing CheckMark as the count checks only the fields before it.
    return firstFault(record, AddressRecord::CheckMark);
}

ShiftJisFault RecordChecks::firstShiftJisFault(const SenderRecord& record)
{
    return firstFault(record, SenderRecord::FieldCount);
}

std::vector<int> RecordChecks::fieldsOverLimit(const AddressRecord& record)
{
    return overLimit(record);
}

std::vector<int> RecordChecks::fieldsOverLimit(const SenderRecord& record)
{
    return overLimit(record);
}

} // namespace morvik
