#pragma once

// The stored form of LineAttributes: values named party, style, line and
// attribute joined by single blanks ("A Tategaki Namae Moji"), and the block
// values "A Tategaki Clearance", "S Yokogaki Kotei". Which names exist and
// their defaults (which differ between envelope and label sections, and for
// the vertical addressee by envelope size) are kept here.

#include "platform/registry/Registry.h"
#include "settings/LineAttributes.h"

#include <QString>

namespace morvik {

class LineAttributeFamily {
public:
    enum class Attribute { Head, Moji, Gyokan, CharSet, Font, Futoji, Shatai, Color, Kansuji };

    static QString partyToken(Party p);
    static QString styleToken(WritingStyle s);
    static QString lineToken(Party p, int line);
    static QString attributeToken(Attribute a);

    static QString valueName(Party p, WritingStyle s, int line, Attribute a);
    // "A Tategaki Clearance", "S Kokusai Kotei"...
    static QString blockValueName(Party p, WritingStyle s, const QString& what);
    // The line-attribute dialog's all-lines switches, "A Tategaki All Futoji".
    static QString allLinesName(Party p, WritingStyle s, Attribute a);

    static bool exists(Party p, WritingStyle s, int line, Attribute a);
    static bool hasClearance(Party p, WritingStyle s);

    // The default of an int attribute; `sizeNumber` matters only for the
    // vertical addressee's sizes in an envelope section.
    static int defaultInt(Party p, WritingStyle s, int line, Attribute a, int sizeNumber,
                          bool labelSection);
    static QString defaultFace();

    // Reads the family of one style into `out`, leaving what that style has
    // no value for as it was (the name's spacing in the international style,
    // the kanji numerals outside the vertical style).
    static void load(const platform::Registry& r, const QString& section, Party p, WritingStyle s,
                     int sizeNumber, bool labelSection, LineAttributes& out);
    // Writes every value that exists for the side and style.
    static void store(platform::Registry& r, const QString& section, Party p, WritingStyle s,
                      const LineAttributes& in);
};

} // namespace morvik
