#pragma once

// The archive stream of the Windows program's .nos and .yf files: fields
// follow one another with no header, padding or object tags.
//   int  : 4 bytes, signed, little-endian
//   byte : 1 byte
//   text : FF FE FF (the byte FF, then 0xFFFE) marks UTF-16; then the length
//          in UTF-16 units: one byte when below 255, else FF and a 16-bit
//          length when below 0xFFFE, else FF FF FF and a 32-bit length; then
//          the units in UTF-16LE, no terminator. The same length without the
//          mark is followed by that many bytes of CP932 text (older files).
// The reader checks every length against the bytes left before it copies
// anything, so a damaged prefix cannot make it allocate gigabytes.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace morvik {

// Where and why reading stopped: the byte offset of the field that could not
// be read, the caller's name of that field and a Japanese reason.
struct ArchiveError {
    qsizetype offset = -1;
    QString field;
    QString reason;

    bool found() const { return offset >= 0; }
    // "12 バイト目（緑の文字）: ファイルが途中で終わっています。"
    QString describe() const;
};

class ArchiveReader {
public:
    // Reads from bytes in place: they must outlive the reader.
    explicit ArchiveReader(QByteArrayView bytes) : m_bytes(bytes) {}
    explicit ArchiveReader(QByteArray&&) = delete;

    // Each read returns false once any read has failed and leaves *out
    // untouched then; the first failure is kept in error().
    bool readInt(const QString& field, qint32* out);
    bool readByte(const QString& field, quint8* out);
    bool readText(const QString& field, QString* out);

    qsizetype offset() const { return m_pos; }
    qsizetype bytesLeft() const { return m_bytes.size() - m_pos; }
    bool failed() const { return m_error.found(); }
    const ArchiveError& error() const { return m_error; }

private:
    bool fail(qsizetype at, const QString& field, const QString& reason);
    bool take(qsizetype count, const QString& field, qsizetype fieldStart, const char** data);

    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
    ArchiveError m_error;
};

class ArchiveWriter {
public:
    // Room for a file of about this many bytes (saves copies of large texts).
    void reserve(qsizetype bytes);
    void writeInt(qint32 value);
    void writeByte(quint8 value);
    // Always the UTF-16 form with its FF FE FF mark.
    void writeText(QStringView text);

    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

} // namespace morvik
