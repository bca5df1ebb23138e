#pragma once

// The form's text attributes of one side in the side's current writing style:
// per form line start offset (percent of the block length), size and spacing
// to the line before (hundredths of an inch), face, character set, bold,
// italic and colour (0x00BBGGRR), the kanji-numeral flags of the vertical
// style, the international postcode line's spacing, the addressee's
// name-to-honorific gap in tenths of the name size, and the no-shrink flag.

#include <QString>

#include <array>

namespace morvik {

enum class Party { Addressee = 0, Sender = 1 };
enum class WritingStyle { Tategaki = 0, Yokogaki = 1, Kokusai = 2 };

// The eight form lines in block order; the last is the addressee's joint
// names ("Renmei") or the sender's other lines ("Sonota").
enum class FormLine { Yubin, Jusho1, Jusho2, Kaisha1, Kaisha2, Mibun, Namae, Last };
inline constexpr int kFormLineCount = 8;

// Indices into LineAttributes::lines and ::kansuji by form line; the last
// slot is the addressee's joint names and the sender's other lines.
inline constexpr int kYubin = static_cast<int>(FormLine::Yubin);
inline constexpr int kJusho1 = static_cast<int>(FormLine::Jusho1);
inline constexpr int kJusho2 = static_cast<int>(FormLine::Jusho2);
inline constexpr int kKaisha1 = static_cast<int>(FormLine::Kaisha1);
inline constexpr int kKaisha2 = static_cast<int>(FormLine::Kaisha2);
inline constexpr int kMibun = static_cast<int>(FormLine::Mibun);
inline constexpr int kNamae = static_cast<int>(FormLine::Namae);
inline constexpr int kRenmei = static_cast<int>(FormLine::Last);
inline constexpr int kSonota = static_cast<int>(FormLine::Last);

struct LineAttribute {
    int head = 0;
    int size = 0;
    int spacing = 0;
    QString face;
    quint8 charSet = 128;
    int bold = 0;
    int italic = 0;
    int color = 0;

    bool operator==(const LineAttribute&) const = default;
};

struct LineAttributes {
    std::array<LineAttribute, kFormLineCount> lines{};
    std::array<int, kFormLineCount> kansuji{1, 1, 1, 1, 1, 1, 1, 1};
    int kokusaiPostcodeSpacing = 0;
    int clearance = 0;  // addressee only
    int kotei = 0;

    bool operator==(const LineAttributes&) const = default;
};

// The style in force for a side: international when its "Kokusai" is 1,
// otherwise horizontal when its "MojiMuki" is 1, otherwise vertical.
WritingStyle writingStyleOf(int kokusai, int mojiMuki);

} // namespace morvik
