/*
 * Checks that texts, ints and bytes written by ArchiveWriter read back through ArchiveReader. A
 * text is written after the FF FE FF mark as UTF-16 with the shortest length prefix. The reader
 * must also accept the longer prefixes and unmarked CP932 texts. Damaged input must fail with the
 * offset and field name of the first error and leave the output untouched. Every later read must
 * then fail with that same error.
 */
#include "data/ArchiveText.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

using morvik::ArchiveReader;
using morvik::ArchiveWriter;

namespace {

QByteArray hex(const char* h) { return QByteArray::fromHex(h); }

// Builds n UTF-16 units that cycle through 80 consecutive hiragana starting at ぁ. Each is a single
// unit, so the written body takes exactly 2n bytes.
QString units(qsizetype n)
{
    QString s(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i)
        s[i] = QChar(char16_t(u'ぁ' + (i % 80)));
    return s;
}

// The bytes of the length prefix the writer chose, after the FF FE FF mark.
QByteArray prefixOf(const QByteArray& written, qsizetype units)
{
    // Drops the three mark bytes and the body of two bytes per unit. For 255 units, a 516-byte
    // output less 3 and 510 leaves the 3-byte prefix FF FF 00.
    return written.mid(3, written.size() - 3 - units * 2);
}

} // namespace

TEST(ArchiveText, WriterPicksTheShortestLengthFormAndReadsBack)
{
    struct Case {
        qsizetype length;
        const char* prefix;
    };
    // Each case sits at a boundary of a form. Up to 254 fits one byte. 255 needs FF and a 16-bit
    // count (FF 00, little-endian). 65534 already needs FF FF FF and a 32-bit count, so 16-bit
    // counts stop at 65533. The 32-bit count for 70000 is 0x00011170, written 70 11 01 00.
    const Case cases[] = {
        {0, "00"},
        {1, "01"},
        {254, "fe"},
        {255, "ffff00"},
        {65533, "fffdff"},
        {65534, "fffffffeff0000"},
        {70000, "ffffff70110100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const QString text = units(c.length);
        ArchiveWriter w;
        w.writeText(text);
        ASSERT_TRUE(w.bytes().startsWith(hex("fffeff")));
        EXPECT_EQ(prefixOf(w.bytes(), c.length).toHex(), QByteArray(c.prefix));
        ArchiveReader r(w.bytes());
        QString back;
        ASSERT_TRUE(r.readText(QStringLiteral("t"), &back)) << r.error().describe().toStdString();
        EXPECT_EQ(back, text);
        // The reader must use up exactly the prefix and body the writer produced, leaving no stray
        // bytes.
        EXPECT_EQ(r.bytesLeft(), 0);
    }
}

TEST(ArchiveText, IntsAndBytesAreLittleEndianWithoutPadding)
{
    ArchiveWriter w;
    w.writeInt(-2);
    w.writeByte(0x80);
    w.writeInt(0x01020304);
    // -2 becomes FE FF FF FF, the byte 80 follows with no alignment gap, and 0x01020304 appears
    // reversed.
    EXPECT_EQ(w.bytes().toHex(), QByteArray("feffffff8004030201"));
    ArchiveReader r(w.bytes());
    qint32 a = 0, b = 0;
    quint8 c = 0;
    ASSERT_TRUE(r.readInt(QStringLiteral("a"), &a));
    ASSERT_TRUE(r.readByte(QStringLiteral("c"), &c));
    ASSERT_TRUE(r.readInt(QStringLiteral("b"), &b));
    EXPECT_EQ(a, -2);
    EXPECT_EQ(c, 0x80);
    EXPECT_EQ(b, 0x01020304);
}

TEST(ArchiveText, ReaderAcceptsEveryLengthFormInBothEncodings)
{
    struct Case {
        const char* bytes;
        QString expected;
    };
    // Without the mark, the first byte counts CP932 bytes rather than units, so あい has a length of
    // 4. Bytes 5C and 7E are expected back as backslash and tilde, and B1 B2 as half-width
    // katakana.
    const Case cases[] = {
        // Marked UTF-16 with a one-byte, 16-bit and 32-bit length (the
        // longer forms are legal for short texts too).
        {"fffeff0242304430", QStringLiteral("あい")},
        {"fffeffff020042304430", QStringLiteral("あい")},
        {"fffeffffffff0200000042304430", QStringLiteral("あい")},
        // 8-bit CP932 with each length form.
        {"0482a082a2", QStringLiteral("あい")},
        {"ff040082a082a2", QStringLiteral("あい")},
        {"ffffff0400000082a082a2", QStringLiteral("あい")},
        {"00", QString()},
        {"fffeff00", QString()},
        {"035c7e41", QStringLiteral("\\~A")},
        {"02b1b2", QStringLiteral("ｱｲ")},
    };
    for (const Case& c : cases) {
        const QByteArray h(c.bytes);
        ASSERT_EQ(h.size() % 2, 0) << c.bytes;
        SCOPED_TRACE(c.bytes);
        const QByteArray bytes = QByteArray::fromHex(h);
        ArchiveReader r(bytes);
        // Seeded with a non-empty value, so the two empty-text cases prove that the reader really
        // assigns an empty result.
        QString out = QStringLiteral("unchanged");
        ASSERT_TRUE(r.readText(QStringLiteral("t"), &out)) << r.error().describe().toStdString();
        EXPECT_EQ(out, c.expected);
        EXPECT_EQ(r.bytesLeft(), 0);
    }
}

TEST(ArchiveText, DamagedTextsAreRefusedWithOffsetAndField)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        qsizetype offset;  // where the error points: the start of the text
                           // field, or the undecodable byte
    };
    // The four leading bytes are read as an int below, so this error must point at offset 4, where
    // the text field starts.
    QByteArray pastEnd32 = hex("12345678fffeffffffff");
    pastEnd32 += hex("ffffff7f");  // 2^31 units asked, none there
    const Case cases[] = {
        {"empty input", QByteArray(), 0},
        {"mark cut short", hex("fffe"), 0},
        {"16-bit length cut", hex("ff05"), 0},
        {"32-bit length cut", hex("ffffff0100"), 0},
        {"UTF-16 length past the end", hex("fffeff05410042"), 0},
        {"8-bit length past the end", hex("0541"), 0},
        {"UTF-16 unit cut in half", hex("fffeff0141"), 0},
        {"32-bit length past the end after an int", pastEnd32, 4},
        {"64-bit form (0xFFFFFFFF)", hex("ffffffffffffff0100000000000000"), 0},
        {"64-bit form after the mark", hex("fffeffffffffffffffff"), 0},
        {"mark twice", hex("fffefffffeff00"), 0},
        {"bad CP932 lead byte", hex("0341a042"), 2},
        {"CP932 lead byte without trail", hex("024182"), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ArchiveReader r(c.bytes);
        // Only the case whose text does not start at offset 0 reads the leading int first; its
        // expected offset doubles as the marker for this.
        if (c.offset == 4) {
            qint32 skip = 0;
            ASSERT_TRUE(r.readInt(QStringLiteral("n"), &skip));
        }
        QString out = QStringLiteral("unchanged");
        EXPECT_FALSE(r.readText(QStringLiteral("緑の文字"), &out));
        // A failed text read must not write to its output, hence the sentinel value.
        EXPECT_EQ(out, QStringLiteral("unchanged"));
        ASSERT_TRUE(r.failed());
        EXPECT_EQ(r.error().offset, c.offset);
        EXPECT_EQ(r.error().field, QStringLiteral("緑の文字"));
        EXPECT_TRUE(r.error().describe().contains(QStringLiteral("緑の文字")));
        // Later reads fail too and keep the first error.
        qint32 more = 7;
        EXPECT_FALSE(r.readInt(QStringLiteral("later"), &more));
        EXPECT_EQ(more, 7);
        EXPECT_EQ(r.error().field, QStringLiteral("緑の文字"));
    }
}

TEST(ArchiveText, ShortIntAndByteNameTheirOffset)
{
    const QByteArray bytes = hex("0100000002");
    ArchiveReader r(bytes);
    qint32 a = 0;
    ASSERT_TRUE(r.readInt(QStringLiteral("a"), &a));
    qint32 b = 0;
    // Only one byte remains after a, so the int cannot be read, and the error points where it
    // would have started.
    EXPECT_FALSE(r.readInt(QStringLiteral("幅"), &b));
    EXPECT_EQ(r.error().offset, 4);
    EXPECT_EQ(r.error().field, QStringLiteral("幅"));

    // With an empty view, even a one-byte read fails, and it fails at offset 0.
    ArchiveReader empty{QByteArrayView()};
    quint8 c = 0;
    EXPECT_FALSE(empty.readByte(QStringLiteral("文字セット"), &c));
    EXPECT_EQ(empty.error().offset, 0);
}

TEST(ArchiveText, UnpairedSurrogatesAndNulSurviveARoundTrip)
{
    // A lone high surrogate, a NUL, a supplementary character stored as a surrogate pair, and CR
    // LF must all come back unit for unit.
    QString text;
    text += QChar(char16_t(0xD800));
    text += QChar(u'\0');
    text += QStringLiteral("𠮷\r\n");
    ArchiveWriter w;
    w.writeText(text);
    ArchiveReader r(w.bytes());
    QString back;
    ASSERT_TRUE(r.readText(QStringLiteral("t"), &back));
    EXPECT_EQ(back, text);
}
