/*
 * Names each line attribute's registry value from four tokens (party, writing style, line and
 * attribute) and supplies its default from per-style tables. The vertical addressee's character
 * sizes come from a per-envelope table instead. load reads one party's lines for one style from a
 * section, falling back to those defaults value by value, and store writes the same set back. Both
 * consult exists and hasClearance, so values a style lacks are neither read nor written.
 */
#include "settings/LineAttributeFamily.h"

#include <array>

namespace morvik {

namespace {

using Row = std::array<int, kFormLineCount>;
// Marks a line whose Gyokan value does not exist. exists looks for it in gyokanEnv only, so
// gyokanLabel must carry kNone at the same places.
constexpr int kNone = -1;

// Rows are indexed by line. Head, gyokan and the label sizes come straight from here; mojiEnv is
// used only where the vertical addressee table does not apply.
struct StyleDefaults {
    Row head;
    Row mojiEnv;
    Row mojiLabel;
    Row gyokanEnv;    // kNone where the value does not exist
    Row gyokanLabel;
};

//                             Yubin Jusho1 Jusho2 Kaisha1 Kaisha2 Mibun Namae Last
constexpr StyleDefaults kAddressee[3] = {
    // Tategaki (envelope sizes come from kAddresseeVerticalSizes)
    {{0, 0, 12, 5, 10, 5, 7, 7},
     {0, 0, 0, 0, 0, 0, 0, 0},
     {14, 14, 14, 14, 14, 14, 18, 18},
     {kNone, 2, 2, 15, 2, 2, 20, 2},
     {kNone, 2, 2, 2, 2, 2, 2, 2}},
    // Yokogaki
    {{0, 0, 10, 0, 0, 0, 0, 0},
     {32, 32, 32, 32, 32, 24, 48, 48},
     {14, 14, 14, 14, 14, 14, 18, 18},
     {kNone, 2, 2, 20, 2, 20, 2, 2},
     {kNone, 2, 2, 2, 2, 2, 2, 2}},
    // Kokusai
    {{0, 0, 0, 0, 0, 0, 0, 0},
     {28, 28, 28, 28, 28, 28, 28, 28},
     {14, 14, 14, 14, 14, 14, 18, 18},
     {2, 20, 2, 20, 2, 2, kNone, 2},
     {2, 2, 2, 2, 2, 2, kNone, 2}},
};

// Indexed by int(WritingStyle) like kAddressee, so both arrays must keep the Tategaki, Yokogaki,
// Kokusai order.
constexpr StyleDefaults kSender[3] = {
    // Tategaki
    {{0, 0, 20, 5, 10, 5, 25, 35},
     {16, 20, 20, 20, 20, 16, 32, 16},
     {14, 14, 14, 14, 14, 14, 18, 14},
     {kNone, 2, 2, 8, 2, 8, 10, 2},
     {kNone, 2, 2, 2, 2, 2, 10, 2}},
    // Yokogaki
    {{0, 0, 10, 0, 0, 0, 0, 0},
     {16, 20, 20, 20, 20, 16, 32, 16},
     {14, 14, 14, 14, 14, 14, 18, 14},
     {kNone, 2, 2, 8, 2, 8, 2, 2},
     {kNone, 2, 2, 2, 2, 2, 2, 2}},
    // Kokusai
    {{0, 0, 0, 0, 0, 0, 0, 0},
     {20, 20, 20, 20, 20, 20, 20, 16},
     {14, 14, 14, 14, 14, 14, 18, 14},
     {2, 8, 2, 8, 2, 2, kNone, 2},
     {2, 2, 2, 2, 2, 2, kNone, 2}},
};

// The vertical addressee's sizes in an envelope section: postcode, the four
// address and company lines, title, name and joint names.
struct VerticalSizes {
    int sizeNumber;
    int yubin, jusho, mibun, namae;
};
// Size numbers without a row here, free sizes included, use kAddresseeVerticalOther.
constexpr VerticalSizes kAddresseeVerticalSizes[] = {
    {0, 30, 32, 28, 57},  {3, 27, 30, 26, 55},  {4, 26, 28, 25, 53},  {6, 26, 28, 24, 51},
    {12, 45, 48, 44, 88}, {13, 38, 40, 37, 77}, {14, 35, 37, 34, 70}, {15, 34, 36, 33, 68},
    {16, 32, 34, 30, 64}, {17, 30, 32, 28, 60}, {18, 28, 30, 27, 55},
};
constexpr VerticalSizes kAddresseeVerticalOther{-1, 25, 27, 23, 48};

// Scans the table for the size number, then picks by line. Size 13 gives 40 for Jusho1 and 77 for
// Namae; size 1 has no row and gives 27 and 48.
int addresseeVerticalSize(int sizeNumber, int line)
{
    VerticalSizes v = kAddresseeVerticalOther;
    for (const VerticalSizes& s : kAddresseeVerticalSizes)
        if (s.sizeNumber == sizeNumber)
            v = s;
    // Jusho1, Jusho2, Kaisha1 and Kaisha2 all reach the default branch and share the address size;
    // the last line takes the name size.
    switch (FormLine(line)) {
    case FormLine::Yubin: return v.yubin;
    case FormLine::Mibun: return v.mibun;
    case FormLine::Namae:
    case FormLine::Last: return v.namae;
    default: return v.jusho;
    }
}

const StyleDefaults& defaultsOf(Party p, WritingStyle s)
{
    return (p == Party::Addressee ? kAddressee : kSender)[int(s)];
}

} // namespace

// Kokusai wins whatever mojiMuki holds. Otherwise only 1 means Yokogaki, so kokusai 0 with
// mojiMuki 2 gives Tategaki.
WritingStyle writingStyleOf(int kokusai, int mojiMuki)
{
    if (kokusai == 1)
        return WritingStyle::Kokusai;
    return mojiMuki == 1 ? WritingStyle::Yokogaki : WritingStyle::Tategaki;
}

QString LineAttributeFamily::partyToken(Party p)
{
    return p == Party::Addressee ? QStringLiteral("A") : QStringLiteral("S");
}

QString LineAttributeFamily::styleToken(WritingStyle s)
{
    switch (s) {
    case WritingStyle::Tategaki: return QStringLiteral("Tategaki");
    case WritingStyle::Yokogaki: return QStringLiteral("Yokogaki");
    case WritingStyle::Kokusai: return QStringLiteral("Kokusai");
    }
    return {};
}

// line must be 0 to kFormLineCount - 1. Only the sender's last line has its own token, "Sonota" in
// place of "Renmei".
QString LineAttributeFamily::lineToken(Party p, int line)
{
    static const char* const names[kFormLineCount] = {"Yubin", "Jusho1", "Jusho2", "Kaisha1",
                                                      "Kaisha2", "Mibun", "Namae", "Renmei"};
    if (line == int(FormLine::Last) && p == Party::Sender)
        return QStringLiteral("Sonota");
    return QString::fromLatin1(names[line]);
}

QString LineAttributeFamily::attributeToken(Attribute a)
{
    // Indexed by int(a), so these names must stay in the order of the Attribute enumerators.
    static const char* const names[] = {"Head", "Moji", "Gyokan", "CharSet", "Font",
                                        "Futoji", "Shatai", "Color", "Kansuji"};
    return QString::fromLatin1(names[int(a)]);
}

// For example, the addressee's Tategaki Jusho1 size is stored as "A Tategaki Jusho1 Moji".
QString LineAttributeFamily::valueName(Party p, WritingStyle s, int line, Attribute a)
{
    return partyToken(p) + QLatin1Char(' ') + styleToken(s) + QLatin1Char(' ') + lineToken(p, line)
         + QLatin1Char(' ') + attributeToken(a);
}

QString LineAttributeFamily::blockValueName(Party p, WritingStyle s, const QString& what)
{
    return partyToken(p) + QLatin1Char(' ') + styleToken(s) + QLatin1Char(' ') + what;
}

QString LineAttributeFamily::allLinesName(Party p, WritingStyle s, Attribute a)
{
    return blockValueName(p, s, QStringLiteral("All ") + attributeToken(a));
}

// Out-of-range lines report false for every attribute. Kansuji exists only in Tategaki, and Gyokan
// wherever the envelope table has a value.
bool LineAttributeFamily::exists(Party p, WritingStyle s, int line, Attribute a)
{
    if (line < 0 || line >= kFormLineCount)
        return false;
    switch (a) {
    case Attribute::Gyokan:
        return defaultsOf(p, s).gyokanEnv[size_t(line)] != kNone;
    case Attribute::Kansuji:
        return s == WritingStyle::Tategaki;
    default:
        return true;
    }
}

// Only the addressee's Tategaki and Yokogaki blocks carry a "Clearance" value.
bool LineAttributeFamily::hasClearance(Party p, WritingStyle s)
{
    return p == Party::Addressee && s != WritingStyle::Kokusai;
}

int LineAttributeFamily::defaultInt(Party p, WritingStyle s, int line, Attribute a, int sizeNumber,
                                    bool labelSection)
{
    const StyleDefaults& d = defaultsOf(p, s);
    const auto i = size_t(line);
    switch (a) {
    case Attribute::Head:
        return d.head[i];
    // Moji prefers the label row in a label section. Otherwise the vertical addressee takes its
    // size from the size-number table, and every other case uses its mojiEnv row.
    case Attribute::Moji:
        if (labelSection)
            return d.mojiLabel[i];
        if (p == Party::Addressee && s == WritingStyle::Tategaki)
            return addresseeVerticalSize(sizeNumber, line);
        return d.mojiEnv[i];
    case Attribute::Gyokan:
        return labelSection ? d.gyokanLabel[i] : d.gyokanEnv[i];
    case Attribute::CharSet:
        return 128;
    case Attribute::Kansuji:
        return 1;
    case Attribute::Futoji:
    case Attribute::Shatai:
    case Attribute::Color:
    case Attribute::Font:
        return 0;
    }
    return 0;
}

QString LineAttributeFamily::defaultFace()
{
    return QStringLiteral("ＭＳ ゴシック");
}

void LineAttributeFamily::load(const platform::Registry& r, const QString& section, Party p,
                               WritingStyle s, int sizeNumber, bool labelSection, LineAttributes& out)
{
    // Each int read falls back to the matching default for this section kind and size number.
    auto readInt = [&](int line, Attribute a) {
        return r.readInt(section, valueName(p, s, line, a),
                         defaultInt(p, s, line, a, sizeNumber, labelSection));
    };
    for (int i = 0; i < kFormLineCount; ++i) {
        out.lines[size_t(i)].head = readInt(i, Attribute::Head);
        out.lines[size_t(i)].size = readInt(i, Attribute::Moji);
    }
    for (int i = 0; i < kFormLineCount; ++i) {
        if (!exists(p, s, i, Attribute::Gyokan))
            continue;
        const int v = readInt(i, Attribute::Gyokan);
        // Kokusai keeps a Yubin spacing, which goes into kokusaiPostcodeSpacing and leaves that
        // line's spacing untouched; store writes it back from there.
        if (s == WritingStyle::Kokusai && i == int(FormLine::Yubin))
            out.kokusaiPostcodeSpacing = v;
        else
            out.lines[size_t(i)].spacing = v;
    }
    // Only the addressee gets clearance set, and to 0 under Kokusai. For the sender, out.clearance
    // keeps whatever the caller passed in.
    if (p == Party::Addressee)
        out.clearance = hasClearance(p, s)
                          ? r.readInt(section, blockValueName(p, s, QStringLiteral("Clearance")), 0)
                          : 0;
    for (int i = 0; i < kFormLineCount; ++i) {
        LineAttribute& l = out.lines[size_t(i)];
        // quint8 keeps the low eight bits, so a stored 384 loads as 128.
        l.charSet = quint8(readInt(i, Attribute::CharSet));
        // The face is read as a string with the full-width default face, not through defaultInt.
        l.face = r.readString(section, valueName(p, s, i, Attribute::Font), defaultFace());
        l.bold = readInt(i, Attribute::Futoji);
        l.italic = readInt(i, Attribute::Shatai);
        l.color = readInt(i, Attribute::Color);
    }
    if (s == WritingStyle::Tategaki)
        for (int i = 0; i < kFormLineCount; ++i)
            out.kansuji[size_t(i)] = readInt(i, Attribute::Kansuji);
    out.kotei = r.readInt(section, blockValueName(p, s, QStringLiteral("Kotei")), 0);
}

void LineAttributeFamily::store(platform::Registry& r, const QString& section, Party p,
                                WritingStyle s, const LineAttributes& in)
{
    for (int i = 0; i < kFormLineCount; ++i) {
        const LineAttribute& l = in.lines[size_t(i)];
        r.writeInt(section, valueName(p, s, i, Attribute::Head), l.head);
        r.writeInt(section, valueName(p, s, i, Attribute::Moji), l.size);
        // Gyokan is written only where load reads it, and under Kokusai the Yubin entry takes
        // kokusaiPostcodeSpacing, mirroring load.
        if (exists(p, s, i, Attribute::Gyokan))
            r.writeInt(section, valueName(p, s, i, Attribute::Gyokan),
                       s == WritingStyle::Kokusai && i == int(FormLine::Yubin)
                           ? in.kokusaiPostcodeSpacing
                           : l.spacing);
        r.writeInt(section, valueName(p, s, i, Attribute::CharSet), l.charSet);
        r.writeString(section, valueName(p, s, i, Attribute::Font), l.face);
        r.writeInt(section, valueName(p, s, i, Attribute::Futoji), l.bold);
        r.writeInt(section, valueName(p, s, i, Attribute::Shatai), l.italic);
        r.writeInt(section, valueName(p, s, i, Attribute::Color), l.color);
        if (s == WritingStyle::Tategaki)
            r.writeInt(section, valueName(p, s, i, Attribute::Kansuji), in.kansuji[size_t(i)]);
    }
    // The sender's clearance is never written, matching load, which reads it only for the
    // addressee.
    if (hasClearance(p, s))
        r.writeInt(section, blockValueName(p, s, QStringLiteral("Clearance")), in.clearance);
    r.writeInt(section, blockValueName(p, s, QStringLiteral("Kotei")), in.kotei);
}

} // namespace morvik
