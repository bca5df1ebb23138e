// Addressee data files (18 fields a line), Shift_JIS and UTF-16.

#include "tests/fuzz/DataFileFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    morvik::fuzz::fuzzDataFile<morvik::AddressRecord>(data, size);
    return 0;
}
