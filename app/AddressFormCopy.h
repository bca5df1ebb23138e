#pragma once

#include "app/AddressFormFields.h"
#include "data/AddressRecord.h"

namespace morvik {

// F9: the shown record into the copy buffer.
class AddressFormCopy {
public:
    // Places 0 to 7 take the fields both sides share; in addressee mode places
    // 8 to 16 take the honorifics, joint names and remarks, in sender mode
    // places 8 and 9 the other lines. Places not written keep what they held.
    static void take(const AddressFormFields& fields, AddressRecord& buffer);
};

} // namespace morvik
