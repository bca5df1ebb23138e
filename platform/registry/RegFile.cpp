#include "platform/registry/RegFile.h"

#include "platform/text/Cp932.h"
#include "platform/text/Utf16Le.h"
#include "platform/text/Utf8.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

const QString kHeader5 = QStringLiteral("Windows Registry Editor Version 5.00");
const QString kHeader4 = QStringLiteral("REGEDIT4");

// ---- writing -----------------------------------------------------------------

QString quoted(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            out += QLatin1Char('\\');
        out += c;
    }
    out += QLatin1Char('"');
    return out;
}

QString valueNameText(const QString& name)
{
    return name.isEmpty() ? QStringLiteral("@") : quoted(name);
}

bool needsHexText(const QString& text)
{
    for (const QChar c : text)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c.unicode() == 0)
            return true;
    return false;
}

QByteArray utf16Bytes(const QString& text, bool terminate)
{
    QByteArray out = Utf16Le::encode(text, false);
    if (terminate)
        out.append(2, '\0');
    return out;
}

// The editor breaks hex data so that no line passes 80 columns, going on with
// a backslash and two blanks.
void appendHex(QString& out, const QString& lead, const QByteArray& bytes)
{
    static const char digits[] = "0123456789abcdef";
    QString line = lead;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = quint8(bytes[i]);
        line += QLatin1Char(digits[b >> 4]);
        line += QLatin1Char(digits[b & 15]);
        if (i + 1 < bytes.size()) {
            line += QLatin1Char(',');
            if (line.size() > 76) {
                out += line;
                out += QStringLiteral("\\\r\n");
                line = QStringLiteral("  ");
            }
        }
    }
    out += line;
}

void appendValue(QString& out, const RegValue& v)
{
    const QString lead = valueNameText(v.name) + QLatin1Char('=');
    switch (RegType(v.type)) {
    case RegType::Sz:
        if (needsHexText(v.text))
            appendHex(out, lead + QStringLiteral("hex(1):"), utf16Bytes(v.text, true));
        else
            out += lead + quoted(v.text);
        break;
    case RegType::Dword:
        // hex(4) data of other than four bytes stays as it came.
        if (!v.raw.isEmpty()) {
            appendHex(out, lead + QStringLiteral("hex(4):"), v.raw);
            break;
        }
        out += lead + QStringLiteral("dword:")
             + QStringLiteral("%1").arg(quint32(v.dword), 8, 16, QLatin1Char('0'));
        break;
    case RegType::Binary:
        appendHex(out, lead + QStringLiteral("hex:"), v.raw);
        break;
    default:
        appendHex(out, lead + QStringLiteral("hex(%1):").arg(v.type, 0, 16), v.raw);
        break;
    }
    out += QStringLiteral("\r\n");
}

void appendKeyLine(QString& out, const RegistryKey& key, const QString& path)
{
    out += QLatin1Char('[');
    out += path;
    out += QStringLiteral("]\r\n");
    for (const RegValue& v : key.values())
        appendValue(out, v);
    out += QStringLiteral("\r\n");
}

// Calls visit(key, path) for the key and every key below it, depth first in
// the editor's order. One path text grows and shrinks as the walk goes down
// and up, and the stack lives on the heap, so the depth of the tree never
// reaches the call stack.
template <class Visit>
void walkTree(const RegistryKey& top, const QString& topPath, const Visit& visit)
{
    struct Level {
        std::vector<const RegistryKey*> children;
        size_t next = 0;
        qsizetype pathSize = 0;  // the path of this level's key
    };
    QString path = topPath;
    visit(top, path);
    std::vector<Level> stack;
    stack.push_back(Level{top.children(), 0, path.size()});
    while (!stack.empty()) {
        Level& level = stack.back();
        if (level.next == level.children.size()) {
            stack.pop_back();
            continue;
        }
        const RegistryKey* child = level.children[level.next++];
        path.truncate(level.pathSize);
        path += QLatin1Char('\\');
        path += child->name();
        visit(*child, path);
        stack.push_back(Level{child->children(), 0, path.size()});  // `level` is gone now
    }
}

void appendTree(QString& out, const RegistryKey& top, const QString& topPath, RegFile::KeyLines keyLines)
{
    // A key without values but with children is made again by its
    // children's lines when read; the store's own file leaves its line out.
    const bool skipImplied = keyLines == RegFile::KeyLines::SkipImpliedEmpty;
    auto written = [&](const RegistryKey& key) {
        return !skipImplied || !key.values().empty() || key.isEmpty();
    };
    // In the export every key line repeats the whole path, so a deep tree
    // writes far more than it holds: room for it all first (values
    // guessed), to fill without copying.
    qsizetype room = 0;
    walkTree(top, topPath, [&](const RegistryKey& key, const QString& path) {
        if (written(key))
            room += path.size() + 6 + 64 * qsizetype(key.values().size());
    });
    out.reserve(out.size() + room);
    walkTree(top, topPath, [&](const RegistryKey& key, const QString& path) {
        if (written(key))
            appendKeyLine(out, key, path);
    });
}

// ---- reading -----------------------------------------------------------------

// 1-based line of byte `offset`: the parser's lines end at LF, and 0x0A is
// never the second byte of a CP932 character nor part of a UTF-8 sequence.
int lineOfByte(QByteArrayView bytes, qsizetype offset)
{
    return 1 + int(bytes.first(qMin(offset, bytes.size())).count('\n'));
}

QString trimmedStart(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i].isSpace())
        ++i;
    return s.mid(i);
}

// Number of key names in a path ("A\\B\C" has three; empty parts do not count).
qsizetype keyDepth(QStringView path)
{
    qsizetype depth = 0;
    bool inName = false;
    for (const QChar c : path) {
        if (c == QLatin1Char('\\')) {
            inName = false;
        } else if (!inName) {
            inName = true;
            ++depth;
        }
    }
    return depth;
}

struct Parser {
    QStringList lines;
    int version = 5;
    RegFileParse result;
    int index = 0;  // next line, 0-based

    void fail(RegFileError::Code code, int line, QString detail = {})
    {
        if (!result.error)
            result.error = RegFileError{code, line, std::move(detail)};
    }

    // A quoted text starting at s[pos] == '"'. On success returns the text
    // and leaves pos after the closing quote. A text left open goes on over
    // the following lines.
    std::optional<QString> quotedText(QString& s, qsizetype& pos, int startLine)
    {
        QString out;
        ++pos;
        for (;;) {
            while (pos < s.size()) {
                const QChar c = s[pos];
                if (c == QLatin1Char('\\') && pos + 1 < s.size()) {
                    out += s[pos + 1];
                    pos += 2;
                    continue;
                }
                if (c == QLatin1Char('"')) {
                    ++pos;
                    return out;
                }
                out += c;
                ++pos;
            }
            if (index >= lines.size()) {
                fail(RegFileError::Code::UnterminatedText, startLine);
                return std::nullopt;
            }
            out += QStringLiteral("\r\n");
            s = lines[index++];
            pos = 0;
        }
    }

    std::optional<QByteArray> hexBytes(QString data, int line)
    {
        // Gather continuation lines: a trailing backslash joins the next line.
        QString all;
        for (;;) {
            QString t = data.trimmed();
            const bool more = t.endsWith(QLatin1Char('\\'));
            if (more)
                t.chop(1);
            all += t;
            if (!more)
                break;
            if (index >= lines.size())
                break;
            data = lines[index++];
        }
        QByteArray out;
        const QStringList parts = all.split(QLatin1Char(','));
        if (all.trimmed().isEmpty())
            return out;
        for (const QString& part : parts) {
            const QString p = part.trimmed();
            bool ok = false;
            const uint b = p.toUInt(&ok, 16);
            if (!ok || p.size() > 2 || b > 255) {
                fail(RegFileError::Code::BadHex, line);
                return std::nullopt;
            }
            out += char(b);
        }
        return out;
    }

    // The text of a hex(1) value: CP932 bytes in REGEDIT4, UTF-16LE code
    // units in REGEDIT5, both up to their terminating NULs. Bytes that are no
    // text give nothing: the caller refuses the file rather than keep an
    // empty or shortened text.
    std::optional<QString> textFromHex(const QByteArray& raw)
    {
        if (version == 4) {
            QByteArrayView b = raw;
            while (b.endsWith('\0'))
                b.chop(1);
            DecodeResult d = Cp932::decode(b);
            if (!d.ok())
                return std::nullopt;
            return std::move(d.text);
        }
        if (raw.size() % 2 != 0)
            return std::nullopt;
        DecodeResult d = Utf16Le::decode(raw);
        QString s = std::move(d.text);
        while (s.endsWith(QChar(0)))
            s.chop(1);
        return s;
    }

    void valueLine(QString s, int line, const QString& keyPath)
    {
        qsizetype pos = 0;
        QString name;
        if (s.startsWith(QLatin1Char('@'))) {
            pos = 1;
        } else if (s.startsWith(QLatin1Char('"'))) {
            auto n = quotedText(s, pos, line);
            if (!n)
                return;
            name = *n;
        } else {
            fail(RegFileError::Code::BadValueName, line);
            return;
        }
        while (pos < s.size() && s[pos].isSpace())
            ++pos;
        if (pos >= s.size() || s[pos] != QLatin1Char('=')) {
            fail(RegFileError::Code::BadValueData, line, name);
            return;
        }
        ++pos;
        while (pos < s.size() && s[pos].isSpace())
            ++pos;
        if (keyPath.isNull()) {
            fail(RegFileError::Code::ValueOutsideKey, line, name);
            return;
        }
        RegFileEntry e;
        e.line = line;
        e.keyPath = keyPath;
        e.kind = RegFileEntry::Kind::Value;
        const QString rest = s.mid(pos);
        if (rest.trimmed() == QLatin1String("-")) {
            e.kind = RegFileEntry::Kind::DeleteValue;
            e.value.name = name;
        } else if (rest.startsWith(QLatin1Char('"'))) {
            qsizetype p = pos;
            auto text = quotedText(s, p, line);
            if (!text)
                return;
            if (!s.mid(p).trimmed().isEmpty()) {
                fail(RegFileError::Code::BadValueData, line, name);
                return;
            }
            // NULs at the end terminate a text in whatever form it comes
            // (hex(1) data loses them too): kept, they would not survive the
            // next save, which writes such a text as hex(1).
            while (text->endsWith(QChar(0)))
                text->chop(1);
            e.value = RegValue::string(name, *text);
        } else if (rest.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
            const QString digits = rest.mid(6).trimmed();
            bool ok = false;
            const uint v = digits.toUInt(&ok, 16);
            if (!ok || digits.isEmpty() || digits.size() > 8 || digits.startsWith(QLatin1Char('+'))
                || digits.startsWith(QLatin1Char('-'))) {
                fail(RegFileError::Code::BadDword, line, name);
                return;
            }
            e.value = RegValue::number(name, qint32(v));
        } else if (rest.startsWith(QLatin1String("hex"), Qt::CaseInsensitive)) {
            quint32 type = quint32(RegType::Binary);
            qsizetype colon = rest.indexOf(QLatin1Char(':'));
            if (colon < 0) {
                fail(RegFileError::Code::BadHex, line, name);
                return;
            }
            const QString kind = rest.left(colon).trimmed();
            if (kind.size() > 3) {
                // hex(n)
                if (!kind.mid(3).startsWith(QLatin1Char('(')) || !kind.endsWith(QLatin1Char(')'))) {
                    fail(RegFileError::Code::BadHex, line, name);
                    return;
                }
                bool ok = false;
                type = kind.mid(4, kind.size() - 5).toUInt(&ok, 16);
                if (!ok) {
                    fail(RegFileError::Code::BadHex, line, name);
                    return;
                }
            }
            auto bytes = hexBytes(rest.mid(colon + 1), line);
            if (!bytes)
                return;
            if (type == quint32(RegType::Sz)) {
                std::optional<QString> text = textFromHex(*bytes);
                if (!text) {
                    fail(RegFileError::Code::BadEncoding, line, name.isEmpty() ? QStringLiteral("@") : name);
                    return;
                }
                e.value = RegValue::string(name, *text);
            } else if (type == quint32(RegType::Dword) && bytes->size() == 4)
                e.value = RegValue::number(
                    name, qint32(quint32(quint8((*bytes)[0])) | quint32(quint8((*bytes)[1])) << 8
                                 | quint32(quint8((*bytes)[2])) << 16
                                 | quint32(quint8((*bytes)[3])) << 24));
            else
                e.value = RegValue::bytes(name, type, *bytes);
        } else {
            fail(RegFileError::Code::BadValueData, line, name);
            return;
        }
        result.entries.push_back(std::move(e));
    }

    void run()
    {
        // The header is the first line that is not blank.
        while (index < lines.size() && lines[index].trimmed().isEmpty())
            ++index;
        if (index >= lines.size()) {
            fail(RegFileError::Code::NotRegFile, 1);
            return;
        }
        const QString header = lines[index].trimmed();
        if (header == kHeader5)
            version = 5;
        else if (header == kHeader4)
            version = 4;
        else {
            fail(RegFileError::Code::NotRegFile, index + 1);
            return;
        }
        result.version = version;
        ++index;
        QString keyPath;  // null before the first key
        while (index < lines.size() && !result.error) {
            const int line = index + 1;
            QString s = lines[index++];
            const QString t = s.trimmed();
            if (t.isEmpty() || t.startsWith(QLatin1Char(';')))
                continue;
            if (t.startsWith(QLatin1Char('['))) {
                if (!t.endsWith(QLatin1Char(']')) || t.size() < 3) {
                    fail(RegFileError::Code::BadKeyLine, line, t);
                    return;
                }
                // Blanks at the end belong to the last key name, as they do
                // to the names before it: the writer puts them there.
                QString path = trimmedStart(t.mid(1, t.size() - 2));
                RegFileEntry e;
                e.line = line;
                if (path.startsWith(QLatin1Char('-'))) {
                    e.kind = RegFileEntry::Kind::DeleteKey;
                    path = trimmedStart(path.mid(1));
                    keyPath = QString();  // values after a deleted key belong nowhere
                } else {
                    e.kind = RegFileEntry::Kind::Key;
                    keyPath = path;
                }
                if (path.isEmpty() || keyDepth(path) > RegFile::MaxKeyDepth) {
                    fail(RegFileError::Code::BadKeyLine, line, t);
                    return;
                }
                e.keyPath = path;
                result.entries.push_back(std::move(e));
                continue;
            }
            // Leading blanks before a value are allowed. Trailing ones are
            // passed over after the value's end, but belong to a quoted text
            // left open (its next line follows them).
            valueLine(trimmedStart(s), line, keyPath);
        }
    }
};

} // namespace

QString RegFileError::message() const
{
    QString what;
    switch (code) {
    case Code::Unreadable: what = QStringLiteral("ファイルを読み込めませんでした。"); break;
    case Code::NotRegFile: what = QStringLiteral("登録エントリファイルではありません。"); break;
    case Code::BadEncoding: what = QStringLiteral("文字コードが正しくありません。"); break;
    case Code::BadKeyLine: what = QStringLiteral("キーの書き方が正しくありません。"); break;
    case Code::ValueOutsideKey: what = QStringLiteral("キーの指定より前に値があります。"); break;
    case Code::BadValueName: what = QStringLiteral("値の名前の書き方が正しくありません。"); break;
    case Code::BadValueData: what = QStringLiteral("値の書き方が正しくありません。"); break;
    case Code::UnterminatedText: what = QStringLiteral("文字列の終わりの「\"」がありません。"); break;
    case Code::BadDword: what = QStringLiteral("数値(dword)の書き方が正しくありません。"); break;
    case Code::BadHex: what = QStringLiteral("16進数データの書き方が正しくありません。"); break;
    case Code::ForeignKey: what = QStringLiteral("Morvik の設定以外のキーが含まれています。"); break;
    case Code::UnsupportedType: what = QStringLiteral("文字列と数値(dword)以外の種類の値は読み込めません。"); break;
    case Code::WriteFailed: what = QStringLiteral("ファイルを書き込めませんでした。"); break;
    }
    if (line > 0)
        what = QStringLiteral("%1 行目：").arg(line) + what;
    if (!detail.isEmpty()) {
        // A key line of a damaged file can be thousands of characters long:
        // its start is enough to find it.
        constexpr qsizetype kShown = 100;
        QString shown = detail;
        if (shown.size() > kShown) {
            shown.truncate(shown[kShown - 1].isHighSurrogate() ? kShown - 1 : kShown);
            shown += QStringLiteral("…");
        }
        what += QStringLiteral("（%1）").arg(shown);
    }
    return what;
}

QByteArray RegFile::write(const RegistryKey& key, const QString& keyPath,
                          const QStringList& parentPaths, KeyLines keyLines)
{
    QString text = kHeader5 + QStringLiteral("\r\n\r\n");
    for (const QString& parent : parentPaths)
        text += QLatin1Char('[') + parent + QStringLiteral("]\r\n\r\n");
    appendTree(text, key, keyPath, keyLines);
    return Utf16Le::encode(text, true);
}

RegFileParse RegFile::parse(const QByteArray& bytes)
{
    Parser p;
    DecodeResult decoded;
    if (bytes.startsWith("\xFF\xFE")) {
        decoded = Utf16Le::decode(bytes);
        if (!decoded.ok()) {
            // An odd byte count: the fault is on the line of the last byte.
            const QString head = Utf16Le::decode(QByteArrayView(bytes).chopped(1)).text;
            p.fail(RegFileError::Code::BadEncoding, 1 + int(head.count(QLatin1Char('\n'))));
            return std::move(p.result);
        }
    } else {
        // UTF-8 with its mark, else the ANSI code page of a REGEDIT4 file.
        decoded = bytes.startsWith("\xEF\xBB\xBF") ? Utf8::decode(bytes) : Cp932::decode(bytes);
        if (!decoded.ok()) {
            p.fail(RegFileError::Code::BadEncoding, lineOfByte(bytes, decoded.errorOffset));
            return std::move(p.result);
        }
    }
    QString text = std::move(decoded.text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    p.lines = text.split(QLatin1Char('\n'));
    p.result.entries.reserve(size_t(p.lines.size()));  // at most one a line
    p.run();
    return std::move(p.result);
}

RegFileParse RegFile::parseFile(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        RegFileParse r;
        r.error = RegFileError{RegFileError::Code::Unreadable, 0, file.errorString()};
        return r;
    }
    return parse(file.readAll());
}

bool RegFile::writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    auto failWith = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QFileInfo info(path);
    const QString dir = info.absolutePath();
    if (!QDir().mkpath(dir))
        return failWith(QStringLiteral("cannot create folder %1").arg(dir));
    QByteArray tmpl = QFile::encodeName(dir + QLatin1Char('/') + info.fileName() + QStringLiteral(".tmp-XXXXXX"));
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0)
        return failWith(QString::fromLocal8Bit(std::strerror(errno)));
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const QString why = QString::fromLocal8Bit(std::strerror(errno));
            ::close(fd);
            ::unlink(tmpl.constData());
            return failWith(why);
        }
        p += n;
        left -= n;
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        ::unlink(tmpl.constData());
        return failWith(why);
    }
    if (::rename(tmpl.constData(), QFile::encodeName(info.absoluteFilePath()).constData()) != 0) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        ::unlink(tmpl.constData());
        return failWith(why);
    }
    // The rename itself must reach the disk too.
    const int dfd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

} // namespace platform
