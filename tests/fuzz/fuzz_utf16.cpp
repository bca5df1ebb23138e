// The UTF-16LE codec: bytes that decode are the encoding of their text,
// mark and all (code units are carried as they are); an odd byte count is a
// fault at the last byte.

#include "platform/text/Utf16Le.h"

#include "tests/fuzz/FuzzSupport.h"

using platform::Utf16Le;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The bytes exactly as given: a zero-byte input is a null pointer here,
    // as a zero-byte file is.
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    bool bom = false;
    const platform::DecodeResult decoded = Utf16Le::decode(bytes, &bom);
    FUZZ_CHECK(bom == Utf16Le::startsWithBom(bytes));
    if (size % 2 == 0) {
        FUZZ_CHECK(decoded.ok());
        FUZZ_CHECK(Utf16Le::encode(decoded.text, bom) == bytes);
    } else {
        FUZZ_CHECK(!decoded.ok() && decoded.errorOffset == qsizetype(size) - 1);
        FUZZ_CHECK(decoded.text.isEmpty());
    }
    return 0;
}
