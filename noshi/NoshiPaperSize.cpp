/*
 * Resolves the noshi size list and its stored values. The list holds twelve named sizes from a
 * fixed table, then one free size per character of the order string after its first, then the
 * register entry. listCaptions and entryAt walk the same order, so a caption's index is the
 * position entryAt resolves. The rest turns a size and feed orientation into the printer's paper
 * in tenths of a millimetre and reads stored numbers back with fallbacks.
 */
#include "noshi/NoshiPaperSize.h"

namespace morvik {

const std::array<NoshiNamedSize, NoshiPaperSize::kNamedCount>& NoshiPaperSize::namedSizes()
{
    // Table order fixes list positions 0–11, and each named size has its own settings section.
    static const std::array<NoshiNamedSize, kNamedCount> sizes{{
        {u"のし袋", u"SizeNoshi", u"NoshiHaba", u"NoshiNagasa", 105, 185},
        {u"Ａ５判", u"SizeNoshi\\NoshiSizeA5", u"Haba", u"Nagasa", 210, 148},
        {u"Ｂ５判", u"SizeNoshi\\NoshiSizeB5", u"Haba", u"Nagasa", 257, 182},
        {u"Ａ４判", u"SizeNoshi\\NoshiSizeA4", u"Haba", u"Nagasa", 297, 210},
        {u"Ｂ４判", u"SizeNoshi\\NoshiSizeB4", u"Haba", u"Nagasa", 364, 257},
        {u"Ａ３判", u"SizeNoshi\\NoshiSizeA3", u"Haba", u"Nagasa", 420, 297},
        {u"切手判", u"SizeNoshi\\NoshiSizeKitte", u"Haba", u"Nagasa", 273, 195},
        {u"半紙判", u"SizeNoshi\\NoshiSizeHanshi", u"Haba", u"Nagasa", 317, 227},
        {u"美濃判", u"SizeNoshi\\NoshiSizeMino", u"Haba", u"Nagasa", 390, 273},
        {u"反物判", u"SizeNoshi\\NoshiSizeTanmono", u"Haba", u"Nagasa", 448, 327},
        {u"中杉判", u"SizeNoshi\\NoshiSizeChusugi", u"Haba", u"Nagasa", 455, 317},
        {u"大杉判", u"SizeNoshi\\NoshiSizeDaisugi", u"Haba", u"Nagasa", 540, 395},
    }};
    return sizes;
}

int NoshiPaperSize::freeCount(const QString& freeSizeOrder)
{
    // The first character is not a size: "!ab" gives 2 and an empty string gives 0.
    return freeSizeOrder.isEmpty() ? 0 : int(freeSizeOrder.size() - 1);
}

QString NoshiPaperSize::freeSizeSection(QChar key)
{
    return QStringLiteral("SizeNoshi\\NoshiFreeSize") + key;
}

QStringList NoshiPaperSize::listCaptions(const QString& freeSizeOrder,
                                         const std::function<QString(QChar)>& nameOfFree)
{
    QStringList captions;
    for (const NoshiNamedSize& s : namedSizes())
        captions << QString::fromUtf16(s.name);
    for (int i = 1; i <= freeCount(freeSizeOrder); ++i)
        captions << nameOfFree(freeSizeOrder[i]);
    captions << registerCaption();
    return captions;
}

std::optional<NoshiSizeEntry> NoshiPaperSize::entryAt(int position, const QString& freeSizeOrder)
{
    NoshiSizeEntry e;
    if (position < 0 || position > registerPosition(freeSizeOrder))
        return std::nullopt;
    if (position < kNamedCount) {
        const NoshiNamedSize& s = namedSizes()[size_t(position)];
        e.kind = NoshiSizeEntry::Kind::Named;
        e.section = QString::fromUtf16(s.section);
        e.widthValue = QString::fromUtf16(s.widthValue);
        e.lengthValue = QString::fromUtf16(s.lengthValue);
        e.defaultWidthMm = s.widthMm;
        e.defaultLengthMm = s.lengthMm;
        return e;
    }
    if (position == registerPosition(freeSizeOrder)) {
        e.kind = NoshiSizeEntry::Kind::Register;
        return e;
    }
    e.kind = NoshiSizeEntry::Kind::Free;
    // With "!ab", position 12 reads key 'a' at index 1 and 13 reads 'b'; 14 is the register entry,
    // and 15 gives none.
    e.freeKey = freeSizeOrder[position - kNamedCount + 1];
    e.section = freeSizeSection(e.freeKey);
    e.widthValue = QStringLiteral("Haba");
    e.lengthValue = QStringLiteral("Nagasa");
    e.defaultWidthMm = kFreeDefaultWidthMm;
    e.defaultLengthMm = kFreeDefaultLengthMm;
    return e;
}

NoshiPrinterPaper NoshiPaperSize::printerPaper(int habaMm, int nagasaMm, int futaMm, NoshiMuki muki)
{
    const int across = habaMm * 10;
    // The flap adds to the length: haba 105, nagasa 185 and futa 20 give 1050 across and 2050
    // along, swapped for 右向き and 左向き.
    const int along = (futaMm + nagasaMm) * 10;
    if (muki == NoshiMuki::Right || muki == NoshiMuki::Left)
        return {along, across};
    return {across, along};
}

NoshiMuki NoshiPaperSize::storedMuki(int stored)
{
    // Any number outside 0–3 maps to Tate, not to the nearest orientation.
    return stored >= 0 && stored <= 3 ? NoshiMuki(stored) : NoshiMuki::Tate;
}

int NoshiPaperSize::storedSizeMm(int stored, int defaultMm)
{
    // Any value from 0 through 999 is kept as stored.
    return stored < 0 || stored > kMaxSizeMm ? defaultMm : stored;
}

QString NoshiPaperSize::mukiCaption(NoshiMuki muki)
{
    switch (muki) {
    case NoshiMuki::Tate:
        return QStringLiteral("縦向き");
    case NoshiMuki::Turned180:
        return QStringLiteral("180度回転");
    case NoshiMuki::Right:
        return QStringLiteral("右向き");
    case NoshiMuki::Left:
        return QStringLiteral("左向き");
    }
    // Reached only for a value outside the four enumerators.
    return QString();
}

} // namespace morvik
