#include "platform/text/Iconv.h"

#include <QSysInfo>
#include <cerrno>
#include <iconv.h>

namespace platform {

namespace {
iconv_t toIconv(void* h) { return static_cast<iconv_t>(h); }
void* const kInvalid = reinterpret_cast<void*>(static_cast<intptr_t>(-1));
} // namespace

Iconv::Iconv(const char* to, const char* from)
    : handle_(static_cast<void*>(iconv_open(to, from)))
{
}

Iconv::~Iconv()
{
    if (isValid())
        iconv_close(toIconv(handle_));
}

bool Iconv::isValid() const { return handle_ != kInvalid && handle_ != nullptr; }

qsizetype Iconv::convert(QByteArrayView input, QByteArray& output)
{
    output.clear();
    if (!isValid())
        return 0;
    if (input.isEmpty())
        return -1;

    // Every target used here needs at most 4 bytes per 2 source bytes
    // (UTF-16 to UTF-8) or 2 per 1 (CP932 to UTF-16), so one generous buffer
    // is enough; the loop still grows it should iconv ask for more room.
    output.resize(input.size() * 2 + 16);
    char* in = const_cast<char*>(input.data());
    size_t inLeft = static_cast<size_t>(input.size());
    size_t used = 0;
    for (;;) {
        char* out = output.data() + used;
        size_t outLeft = static_cast<size_t>(output.size()) - used;
        const size_t rc = iconv(toIconv(handle_), &in, &inLeft, &out, &outLeft);
        used = static_cast<size_t>(out - output.data());
        if (rc != static_cast<size_t>(-1)) {
            // Flush any shift state (none for these encodings, but cheap).
            iconv(toIconv(handle_), nullptr, nullptr, nullptr, nullptr);
            output.resize(static_cast<qsizetype>(used));
            return -1;
        }
        if (errno == E2BIG) {
            output.resize(output.size() * 2);
            continue;
        }
        // EILSEQ or EINVAL: in points at the offending sequence.
        const qsizetype offset = in - input.data();
        output.clear();
        return offset;
    }
}

const char* hostUtf16Name()
{
    return QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE";
}

} // namespace platform
