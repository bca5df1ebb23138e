#pragma once

// Fixture bytes of the archive stream spelled out field by field,
// independent of the program's own writer.

#include <QByteArray>
#include <QString>

#include <initializer_list>

namespace morvik::test {

class ArchiveBytes {
public:
    ArchiveBytes& i32(qint32 v)
    {
        const quint32 x = quint32(v);
        for (int i = 0; i < 4; ++i)
            m_b.append(char((x >> (8 * i)) & 0xFF));
        return *this;
    }
    ArchiveBytes& u8(quint8 v)
    {
        m_b.append(char(v));
        return *this;
    }
    // A marked UTF-16 text whose length fits one byte.
    ArchiveBytes& wide(const QString& s)
    {
        m_b.append("\xFF\xFE\xFF", 3);
        m_b.append(char(s.size()));
        for (QChar c : s) {
            m_b.append(char(c.unicode() & 0xFF));
            m_b.append(char(c.unicode() >> 8));
        }
        return *this;
    }
    // An unmarked 8-bit text given as CP932 hex.
    ArchiveBytes& ansi(const char* hexBytes)
    {
        const QByteArray raw = QByteArray::fromHex(hexBytes);
        m_b.append(char(raw.size()));
        m_b.append(raw);
        return *this;
    }
    // An unmarked 8-bit text of any length, with the length form its size takes.
    ArchiveBytes& ansiBytes(const QByteArray& raw)
    {
        const qint64 n = raw.size();
        if (n < 0xFF) {
            u8(quint8(n));
        } else if (n < 0xFFFE) {
            u8(0xFF).u8(quint8(n & 0xFF)).u8(quint8(n >> 8));
        } else {
            u8(0xFF).u8(0xFF).u8(0xFF).i32(qint32(n));
        }
        m_b.append(raw);
        return *this;
    }
    ArchiveBytes& ints(std::initializer_list<qint32> vs)
    {
        for (qint32 v : vs)
            i32(v);
        return *this;
    }
    ArchiveBytes& raw(const QByteArray& b)
    {
        m_b.append(b);
        return *this;
    }
    const QByteArray& bytes() const { return m_b; }

private:
    QByteArray m_b;
};

} // namespace morvik::test
