// The strict UTF-8 codec (registry files with a UTF-8 mark, the check for
// UTF-8 address books): bytes that decode are the encoding of their text;
// isValid agrees with decode; a fault lies inside the input.

#include "platform/text/Utf8.h"

#include "tests/fuzz/FuzzSupport.h"

using platform::Utf8;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const platform::DecodeResult decoded = Utf8::decode(bytes);
    FUZZ_CHECK(Utf8::isValid(bytes) == decoded.ok());
    if (decoded.ok()) {
        const platform::EncodeResult encoded = Utf8::encode(decoded.text);
        FUZZ_CHECK(encoded.ok());
        const QByteArrayView body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
        FUZZ_CHECK(encoded.bytes == body);
    } else {
        FUZZ_CHECK(decoded.text.isEmpty());
        FUZZ_CHECK(decoded.errorOffset >= 0 && decoded.errorOffset < bytes.size());
    }
    return 0;
}
