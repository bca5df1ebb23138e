// The Windows-31J codec both ways. Bytes that decode encode back to bytes
// that decode to the same text; a text that encodes decodes to its Windows
// form and encodes to the same bytes again; a refusal names a place inside
// its input.

#include "platform/text/Cp932.h"

#include "tests/fuzz/FuzzSupport.h"

using platform::Cp932;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = morvik::fuzz::bytesOf(data, size);
    const platform::DecodeResult decoded = Cp932::decode(bytes);
    if (decoded.ok()) {
        const platform::EncodeResult encoded = Cp932::encode(decoded.text);
        FUZZ_CHECK(encoded.ok());
        const platform::DecodeResult again = Cp932::decode(encoded.bytes);
        FUZZ_CHECK(again.ok() && again.text == decoded.text);
    } else {
        FUZZ_CHECK(decoded.text.isEmpty());
        FUZZ_CHECK(decoded.errorOffset >= 0 && decoded.errorOffset < bytes.size());
    }

    // The same bytes as UTF-16 code units: a text typed in the form.
    const QString text(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
    const platform::EncodeResult encoded = Cp932::encode(text);
    FUZZ_CHECK(Cp932::canHold(text) == encoded.ok());
    if (encoded.ok()) {
        const platform::DecodeResult back = Cp932::decode(encoded.bytes);
        FUZZ_CHECK(back.ok());
        FUZZ_CHECK(back.text == Cp932::withWindowsTwins(text));
        FUZZ_CHECK(Cp932::encode(back.text).bytes == encoded.bytes);
    } else {
        FUZZ_CHECK(encoded.bytes.isEmpty());
        FUZZ_CHECK(encoded.fault.index >= 0 && encoded.fault.index < text.size());
    }
    return 0;
}
