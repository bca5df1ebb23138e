/*
 * Tests the UTF-16LE and UTF-8 codecs: writing text with or without the byte-order mark, removing
 * a leading mark on decode, carrying or rejecting lone surrogates, and reporting where malformed
 * input starts. Decoding is checked through ok(), text and errorOffset, and UTF-8 encoding faults
 * through fault.index.
 */
#include "platform/text/Utf16Le.h"
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

namespace {

using platform::Utf16Le;
using platform::Utf8;

QByteArray hex(const char* h) { return QByteArray::fromHex(h); }

TEST(Utf16Le, EncodesLittleEndianWithAndWithoutMark)
{
    const QString text = QString::fromUtf16(u"A\u6771\U00020BB7");
    EXPECT_EQ(Utf16Le::encode(text, true), hex("fffe4100716742d8b7df"));
    EXPECT_EQ(Utf16Le::encode(text, false), hex("4100716742d8b7df"));
    EXPECT_EQ(Utf16Le::encode(QString(), true), hex("fffe"));
}

TEST(Utf16Le, DecodesWithOrWithoutMark)
{
    struct Row {
        const char* bytes;
        const char16_t* text;
        bool bom;
    } rows[] = {
        {"fffe41007167", u"A\u6771", true},
        {"41007167", u"A\u6771", false},
        {"fffe", u"", true},
        {"", u"", false},
        {"fffefffe", u"\uFEFF", true},  // only the first mark is taken off
        {"00d8", u"\xD800", false},     // a lone surrogate is carried as it is
    };
    for (const Row& r : rows) {
        // bom starts at the opposite of the expected value, so the check proves that decode set
        // it.
        bool bom = !r.bom;
        const platform::DecodeResult dec = Utf16Le::decode(hex(r.bytes), &bom);
        ASSERT_TRUE(dec.ok()) << r.bytes;
        EXPECT_EQ(dec.text, QStringView(r.text).toString()) << r.bytes;  // fromUtf16 would eat a mark
        EXPECT_EQ(bom, r.bom) << r.bytes;
    }
}

// A zero-byte file gives a view with a null pointer: the empty text, with
// nothing copied from it (the sanitizers of the fuzz build watch the copy).
TEST(Utf16Le, NullViewsAreTheEmptyText)
{
    bool bom = true;
    const platform::DecodeResult dec = Utf16Le::decode(QByteArrayView(), &bom);
    EXPECT_TRUE(dec.ok());
    EXPECT_TRUE(dec.text.isEmpty());
    EXPECT_FALSE(bom);
    // A view holding only the mark decodes to empty text and sets bom.
    EXPECT_TRUE(Utf16Le::decode(QByteArrayView("\xFF\xFE", 2), &bom).text.isEmpty());
    EXPECT_TRUE(bom);
    EXPECT_TRUE(Utf16Le::encode(QStringView(), false).isEmpty());
    EXPECT_EQ(Utf16Le::encode(QStringView(), true), hex("fffe"));
}

TEST(Utf16Le, OddLengthIsAFaultAtTheLastByte)
{
    // A leftover odd byte is reported at its own offset, counted with the mark included, so five
    // bytes give offset 4.
    EXPECT_EQ(Utf16Le::decode(hex("fffe410042")).errorOffset, 4);
    EXPECT_EQ(Utf16Le::decode(hex("41")).errorOffset, 0);
}

TEST(Utf16Le, LoneSurrogateRoundTrips)
{
    // A lone low surrogate survives encoding with the mark and decoding, which removes the mark
    // again.
    const QString odd = QString(QChar(0xDC00)) + QLatin1Char('x');
    EXPECT_EQ(Utf16Le::decode(Utf16Le::encode(odd, true)).text, odd);
}

TEST(Utf8, RoundTripAndMark)
{
    const QString text = QString::fromUtf16(u"〒100-0001 東京都\U00020BB7");
    const platform::EncodeResult enc = Utf8::encode(text);
    ASSERT_TRUE(enc.ok());
    EXPECT_EQ(Utf8::decode(enc.bytes).text, text);
    // A leading UTF-8 mark is dropped on decode.
    EXPECT_EQ(Utf8::decode(QByteArray("\xEF\xBB\xBF") + enc.bytes).text, text);
}

TEST(Utf8, MalformedBytesReportTheirOffset)
{
    struct Row {
        const char* bytes;
        qsizetype offset;
    } rows[] = {
        {"41c0af", 1},        // overlong '/'
        {"4142eda080", 2},    // encoded surrogate
        {"41e69d", 1},        // truncated at the end
        {"efbbbf41ff", 4},    // offset counts the mark
        {"4180", 1},          // stray continuation byte
    };
    // isValid rejects every row that decode rejects.
    for (const Row& r : rows) {
        const platform::DecodeResult dec = Utf8::decode(hex(r.bytes));
        EXPECT_FALSE(dec.ok()) << r.bytes;
        EXPECT_EQ(dec.errorOffset, r.offset) << r.bytes;
        EXPECT_FALSE(Utf8::isValid(hex(r.bytes)));
    }
}

TEST(Utf8, LoneSurrogateCannotBeEncoded)
{
    const QString text = QStringLiteral("ab") + QChar(0xD83D);
    const platform::EncodeResult enc = Utf8::encode(text);
    EXPECT_FALSE(enc.ok());
    // The fault index is the position of the unpaired high surrogate, counted in UTF-16 units.
    EXPECT_EQ(enc.fault.index, 2);
    EXPECT_TRUE(enc.bytes.isEmpty());
}

} // namespace
