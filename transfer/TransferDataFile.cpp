/*
 * Reads and writes the transfer form's data file in the archive text format, and moves its values
 * to and from the form and the registry. parse() picks one of three layouts from the file's first
 * text, then reads fields in order through Parser, which wraps ArchiveReader and also records the
 * first value outside its allowed range. readFront() and readBack() hold the field order that all
 * layouts share. encode() always writes the current layout, so open() rewrites an older file in
 * place after reading it. The eight block values keep one fixed order in blockFields(),
 * blockArray(), kBlockFieldNames and blockValueNames().
 */
#include "transfer/TransferDataFile.h"

#include "data/ArchiveText.h"
#include "platform/registry/Registry.h"
#include "transfer/TransferFieldRules.h"

#include <algorithm>

namespace morvik {

namespace {

// First text of the current layout; encode() writes it and parse() compares against it.
const QString kTagCurrent = QStringLiteral("1510");
const QString kTagMV961 = QStringLiteral("#MV9.61");

// The older layouts measured the blocks' horizontal values on a page 710
// units wide; the current page is 497.
constexpr qint64 kOldWidth = 710;
constexpr qint64 kNewWidth = 497;

// The order here must match blockArray(), kBlockFieldNames and blockValueNames(), because
// isHorizontal() and isHalfSize() pick fields by their index.
std::array<qint32*, 8> blockFields(TransferBlockValues& b)
{
    return {&b.aCentreX, &b.aCentreY, &b.aHalfWidth, &b.aHalfHeight,
            &b.sCentreX, &b.sCentreY, &b.sHalfWidth, &b.sHalfHeight};
}

std::array<qint32, 8> blockArray(const TransferBlockValues& b)
{
    return {b.aCentreX, b.aCentreY, b.aHalfWidth, b.aHalfHeight, b.sCentreX, b.sCentreY, b.sHalfWidth, b.sHalfHeight};
}

// Centre X and half width of both frames: the even places of the eight.
bool isHorizontal(int i) { return i % 2 == 0; }
// True for indices 2, 3, 6 and 7, the half width and half height of both frames.
bool isHalfSize(int i) { return i % 4 >= 2; }

const char16_t* const kBlockFieldNames[8] = {
    u"通信欄の枠の中心X", u"通信欄の枠の中心Y", u"通信欄の枠の半幅", u"通信欄の枠の半高",
    u"依頼人の枠の中心X", u"依頼人の枠の中心Y", u"依頼人の枠の半幅", u"依頼人の枠の半高",
};

// Reads fields in file order. A failed read stops the ArchiveReader, but a value out of range only
// records a fault, so reading goes on and failed() reports it at the end.
class Parser {
public:
    explicit Parser(QByteArrayView bytes) : m_in(bytes) {}

    // Either kind of failure counts, so a caller checks once after all reads.
    bool failed() const { return m_in.failed() || m_valueFault.found(); }
    // A recorded value fault takes priority over the reader's own error.
    const ArchiveError& error() const { return m_valueFault.found() ? m_valueFault : m_in.error(); }

    void text(const char16_t* field, QString* out) { m_in.readText(QString::fromUtf16(field), out); }
    void byte(const char16_t* field, quint8* out) { m_in.readByte(QString::fromUtf16(field), out); }
    void anyInt(const char16_t* field, qint32* out) { m_in.readInt(QString::fromUtf16(field), out); }

    // Any nonzero value is stored as 1. If the read fails, *out is left unchanged.
    void flag(const char16_t* field, qint32* out)
    {
        qint32 v = 0;
        if (m_in.readInt(QString::fromUtf16(field), &v))
            *out = v != 0 ? 1 : 0;
    }

    // Accepts low..high inclusive. A value outside that range leaves *out unchanged.
    void ranged(const char16_t* field, qint32* out, qint32 low, qint32 high)
    {
        // The offset is taken before the read, so an error points at the start of the bad value
        // rather than past it.
        const qsizetype at = m_in.offset();
        qint32 v = 0;
        if (!m_in.readInt(QString::fromUtf16(field), &v))
            return;
        if (v < low || v > high)
            return outOfRange(at, field, v);
        *out = v;
    }

    // The eight block values; an older layout's horizontal ones scaled
    // first, then every value checked against the page.
    void blocks(TransferBlockValues* out, bool scale)
    {
        const std::array<qint32*, 8> fields = blockFields(*out);
        for (int i = 0; i < 8; ++i) {
            const qsizetype at = m_in.offset();
            qint32 raw = 0;
            if (!m_in.readInt(QString::fromUtf16(kBlockFieldNames[i]), &raw))
                return;
            // Truncated toward zero, as the Windows program's integer division.
            const qint64 v = scale && isHorizontal(i) ? qint64(raw) * kNewWidth / kOldWidth : raw;
            // For example, with scaling a raw 100 becomes 100*497/710 = 70 and a raw 50 becomes
            // 35. The check applies to the scaled value, but the message reports the raw one, so a
            // raw 200 (scaled to 140) is reported as 200. Reading stops at the first bad block
            // value.
            if (v < 0 || v > 100)
                return outOfRange(at, kBlockFieldNames[i], raw);
            *fields[size_t(i)] = qint32(v);
        }
    }

private:
    // Only the first fault is kept, so the message names the earliest bad field.
    void outOfRange(qsizetype at, const char16_t* field, qint32 v)
    {
        if (!m_valueFault.found())
            m_valueFault = ArchiveError{at, QString::fromUtf16(field), QStringLiteral("値 %1 は範囲外です。").arg(v)};
    }

    ArchiveReader m_in;
    ArchiveError m_valueFault;
};

// These fields come in the same order in every layout. The layouts differ only in what comes
// before and after them.
void readFront(Parser& p, TransferFileData& d)
{
    p.text(u"口座番号", &d.kouzabangou);
    p.text(u"加入者名", &d.kanyushamei);
    p.ranged(u"金額", &d.kingaku, 0, TransferDataFile::kMaxAmount);
    p.flag(u"￥マーク", &d.yenmark);
    p.text(u"通信欄", &d.tsushinran);
    p.text(u"ご依頼人の郵便番号", &d.yubinbango);
}

// Pass scale as true for the older layouts, so their horizontal block values are converted to the
// current page width.
void readBack(Parser& p, TransferFileData& d, bool scale)
{
    p.text(u"電話番号", &d.denwabango);
    p.anyInt(u"予備", &d.reserved);
    p.byte(u"文字セット", &d.charSet);
    p.text(u"フォント", &d.font);
    p.blocks(&d.blocks, scale);
}

} // namespace

QByteArray TransferDataFile::encode(const TransferFileData& d)
{
    // Values go out within the bounds the reader accepts, so a file this
    // program writes always reads back (write() refuses an amount it would
    // have to change).
    ArchiveWriter w;
    // The reserve is a size hint: 128 bytes for the fixed fields plus two bytes per text unit.
    const qsizetype textUnits = d.kouzabangou.size() + d.kanyushamei.size() + d.tsushinran.size()
        + d.yubinbango.size() + d.haraikominin.size() + d.haraikominin2.size() + d.denwabango.size()
        + d.font.size();
    w.reserve(128 + 2 * textUnits);
    w.writeText(kTagCurrent);
    w.writeText(d.kouzabangou);
    w.writeText(d.kanyushamei);
    // This clamp matches the reader's 0..kMaxAmount check. The block values below are clamped to
    // the same 0..100 range that blocks() accepts.
    w.writeInt(std::clamp(d.kingaku, 0, kMaxAmount));
    w.writeInt(d.yenmark != 0 ? 1 : 0);
    w.writeText(d.tsushinran);
    w.writeText(d.yubinbango);
    w.writeText(d.haraikominin);
    w.writeText(d.haraikominin2);
    w.writeText(d.denwabango);
    w.writeInt(d.reserved);
    w.writeByte(d.charSet);
    w.writeText(d.font);
    for (qint32 v : blockArray(d.blocks))
        w.writeInt(std::clamp(v, 0, 100));
    return w.bytes();
}

TransferReadResult TransferDataFile::parse(QByteArrayView bytes)
{
    TransferReadResult result;
    // The size is checked before any parsing, so an oversized file is never scanned.
    if (bytes.size() > kMaxFileBytes) {
        result.status = TransferReadStatus::TooLarge;
        result.reason = ArchiveFile::tooLargeReason();
        return result;
    }

    // The first text decides the layout; anything but the two tags (an
    // empty text too) is the account number of the untagged layout. An
    // untagged file whose account number is "1510" reads as the current
    // layout, as it does in the Windows program.
    const ArchiveTagProbe probe = ArchiveFile::probeTag(bytes);
    if (!probe.ok) {
        result.status = TransferReadStatus::Damaged;
        result.reason = probe.reason;
        return result;
    }
    const QString& first = probe.first;
    if (first == kTagCurrent)
        result.layout = TransferLayout::Current;
    else if (first == kTagMV961)
        result.layout = TransferLayout::MV961;
    else
        result.layout = TransferLayout::Untagged;

    TransferFileData d;
    Parser p(bytes);
    // Only the current layout is already at the 497-wide scale. The untagged layout and the
    // #MV9.61 layout are both scaled.
    const bool scale = result.layout != TransferLayout::Current;
    if (result.layout == TransferLayout::Untagged) {
        readFront(p, d);
        QString addressAndName;
        p.text(u"おところ・おなまえ", &addressAndName);
        readBack(p, d, scale);
        // The untagged layout stores address and name as one text. It is split at its last line
        // break, so any earlier line breaks stay in the address.
        TransferFieldRules::AddressAndName split = TransferFieldRules::splitAtLastLineBreak(addressAndName);
        d.haraikominin = std::move(split.address);
        d.haraikominin2 = std::move(split.name);
    } else {
        QString tag;
        p.text(u"タグ", &tag);
        readFront(p, d);
        p.text(u"おところ", &d.haraikominin);
        p.text(u"おなまえ", &d.haraikominin2);
        readBack(p, d, scale);
    }
    if (p.failed()) {
        result.status = TransferReadStatus::Damaged;
        result.reason = ArchiveFile::damagedReason(p.error());
        return result;
    }
    // What opens must save: 8-bit texts double when written back.
    if (bytes.size() > ArchiveFile::kSurelyWritableBytes && encode(d).size() > kMaxFileBytes) {
        result.status = TransferReadStatus::TooLarge;
        result.reason = ArchiveFile::tooLargeToWriteBackReason();
        return result;
    }
    // Bytes after the layout are ignored, as the Windows program does.
    result.data = std::move(d);
    return result;
}

TransferReadResult TransferDataFile::read(const QString& path)
{
    // A missing or unreadable file passes its status and reason through unchanged, and parse() is
    // never reached.
    const ArchiveFileBytes file = ArchiveFile::readBytes(path, notFoundMessage());
    if (file.status != ArchiveReadStatus::Ok) {
        TransferReadResult result;
        result.status = file.status;
        result.reason = file.reason;
        return result;
    }
    return parse(file.bytes);
}

TransferWriteResult TransferDataFile::write(const QString& path, const TransferFileData& data)
{
    // An amount outside 0..kMaxAmount is refused here rather than clamped by encode(). The result
    // carries only the reason.
    if (data.kingaku < 0 || data.kingaku > kMaxAmount) {
        TransferWriteResult result;
        result.reason = QStringLiteral("金額が８桁を超えているため保存できません。");
        return result;
    }
    return ArchiveFile::writeBytes(path, encode(data));
}

TransferOpenResult TransferDataFile::open(const QString& path)
{
    TransferOpenResult result;
    result.read = read(path);
    // A file in the current layout, or one that failed to read, is returned without being
    // rewritten.
    if (!result.read.ok() || result.read.layout == TransferLayout::Current)
        return result;
    // The reserved value stays as the old file held it.
    result.migration = write(path, result.read.data);
    // A parsed amount is already within 0..kMaxAmount, so write() does not refuse it here. Any
    // failure comes from writing the bytes.
    result.migrated = result.migration.ok;
    return result;
}

TransferFileData TransferDataFile::fromForm(const TransferFormState& form, const TransferBlockValues& blocks)
{
    TransferFileData d;
    d.kouzabangou = form.kouzabangou;
    d.kanyushamei = form.kanyushamei;
    // At most 999,999,999: an amount beyond the eight digits reaches write(),
    // which refuses it rather than saving another amount.
    d.kingaku = qint32(TransferFieldRules::leadingAmountNumber(form.kingaku));
    d.yenmark = form.yenmark ? 1 : 0;
    d.tsushinran = form.tsushinran;
    d.yubinbango = form.yubinbango;
    d.haraikominin = form.haraikominin;
    d.haraikominin2 = form.haraikominin2;
    d.denwabango = form.denwabango;
    // Data built from the form always carries -1 here. A migrated file keeps the value it was read
    // with instead.
    d.reserved = -1;
    d.charSet = form.charSet;
    d.font = form.font;
    d.blocks = blocks;
    return d;
}

void TransferDataFile::applyToForm(const TransferFileData& d, TransferFormState& form)
{
    form.kouzabangou = d.kouzabangou;
    // Folded for every file, an empty account number too, so no digits of
    // the previous form stay behind.
    form.kouzabangouDigits = TransferFieldRules::foldAccountNumber(d.kouzabangou);
    form.kanyushamei = d.kanyushamei;
    form.kanyushameiLine = TransferFieldRules::splitSubscriber(d.kanyushamei);
    form.yenmark = d.yenmark != 0;
    form.tsushinran = d.tsushinran;
    // A zero amount is shown as an empty text rather than "0".
    form.fileOwn = RequesterValues{d.kingaku > 0 ? QString::number(d.kingaku) : QString(), d.yubinbango,
                                   d.haraikominin, d.haraikominin2, d.denwabango};
    form.setOwnValues(form.fileOwn);
    form.reserved = d.reserved;
    form.charSet = d.charSet;
    form.font = d.font;
    form.blocks = d.blocks;
    // The requester shown on the form and the amount state are replaced only when sashidasFile is
    // false. The stored fileOwn values above are set in every case.
    if (!form.sashidasFile) {
        form.showRequester(form.fileOwn);
        form.amountState = AmountState::FormAmount;
    }
}

const std::array<QString, 8>& TransferDataFile::blockValueNames()
{
    // These are the registry key names, in the same index order as blockFields(). They are built
    // once, on the first call.
    static const std::array<QString, 8> names = {
        QStringLiteral("CYF WakuACenterX"), QStringLiteral("CYF WakuACenterY"),
        QStringLiteral("CYF WakuAHHaba"),   QStringLiteral("CYF WakuAHNagasa"),
        QStringLiteral("CYF WakuSCenterX"), QStringLiteral("CYF WakuSCenterY"),
        QStringLiteral("CYF WakuSHHaba"),   QStringLiteral("CYF WakuSHNagasa"),
    };
    return names;
}

TransferBlockValues TransferDataFile::storedBlocks(const ::platform::Registry& registry)
{
    TransferBlockValues b;
    const std::array<qint32*, 8> fields = blockFields(b);
    for (int i = 0; i < 8; ++i) {
        qint32& v = *fields[size_t(i)];
        // The field's current value is passed as the fallback. The result is clamped to 2..100 for
        // half sizes and 0..100 otherwise; for example, a stored half width of 1 becomes 2 and 150
        // becomes 100.
        v = std::clamp(registry.readInt(blockSection(), blockValueNames()[size_t(i)], v), isHalfSize(i) ? 2 : 0, 100);
    }
    return b;
}

void TransferDataFile::storeBlocks(const TransferBlockValues& blocks, ::platform::Registry& registry)
{
    const std::array<qint32, 8> values = blockArray(blocks);
    // Values are written without clamping. storedBlocks() applies the bounds when they are read
    // back.
    for (size_t i = 0; i < 8; ++i)
        registry.writeInt(blockSection(), blockValueNames()[i], values[i]);
}

QString TransferDataFile::readFailureMessage(const QString& path, const TransferReadResult& result)
{
    return ArchiveFile::readFailureMessage(path, result.status, result.reason, notFoundMessage());
}

QString TransferDataFile::writeFailureMessage(const QString& path, const TransferWriteResult& result)
{
    return ArchiveFile::writeFailureMessage(path, result.reason);
}

QString TransferDataFile::migrationFailureMessage(const QString& path, const TransferWriteResult& result)
{
    return QStringLiteral("%1\nは古い形式のファイルです。読み込みましたが、新しい形式に書き換えられませんでした。\n"
                          "ファイルは元のままです。\n%2")
        .arg(path, result.reason);
}

} // namespace morvik
