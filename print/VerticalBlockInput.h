#pragma once

// What the vertical addressee and sender layouts read, gathered into plain
// values by their callers (the printer layouts from the form, the preview
// renderers from the preview's copies). Lengths are hundredths of an inch,
// block corners preview pixels, colours 0x00BBGGRR. Boxes that the caller
// measured (the side-note box, the date box) are in the target's own units.

#include "platform/gdi/GdiTypes.h"
#include "settings/LineAttributes.h"

#include <QPoint>
#include <QString>

#include <array>

namespace morvik {

// A block frame: top-left, top-right, bottom-right, bottom-left, in preview
// pixels from the page's top-left corner.
using BlockPolygon = std::array<QPoint, 4>;

struct AddresseeVerticalTexts {
    QString postcode;
    QString address1;
    QString address2;
    QString company1;
    QString company2;
    QString title;
    QString name;                              // followed by its honorific
    std::array<QString, 3> jointNames;         // each followed by its honorific
    int nameLength = 0;                        // UTF-16 code units before the honorific
    std::array<int, 3> jointNameLengths{};
    QString nameHonorific;                     // the honorific fields as typed
    std::array<QString, 3> jointHonorifics;
};

struct AddresseeVerticalInput {
    AddresseeVerticalTexts texts;
    LineAttributes attributes;   // the "A Tategaki" family
    int yubinIchi = 1;           // "A YubinIchi"
    int mibun = 0;               // "A Mibun": 0 above the name, 1 a column of its own
    int keishoIkiSmall = 0;      // "Keisho Iki Small"
    int futoSize = 0;            // "FutoSize": 11 the double postcard
    BlockPolygon frame{};        // the address frame
    int pageWidthPixels = 0;
    int pageLengthPixels = 0;
};

struct SenderVerticalTexts {
    QString postcode;
    QString address1;
    QString address2;
    QString company1;
    QString company2;
    QString title;
    QString name;     // with any "（連名）" markers
    QString other1;
    QString other2;
};

struct DateBlock {
    int print = 0;               // "S Date"
    QString text;
    int size = 0;                // "S DateSize"
    QString face;                // "S DateFont"
    int charSet = 128;
    int color = 0;
    platform::Rect box;          // target units
};

struct SenderVerticalInput {
    SenderVerticalTexts texts;
    LineAttributes attributes;   // the "S Tategaki" family
    int yubinIchi = 1;           // "S YubinIchi"
    BlockPolygon frame{};        // the sender frame
    DateBlock date;
};

struct SideNoteInput {
    int print = 0;               // "A Waki Banmen"
    QString text;                // "WakiMoji"
    int size = 0;                // "WakiSize"
    QString face;                // "WakiFont"
    int charSet = 128;
    int color = 0;
    int muki = 0;                // 0 vertical, else horizontal
    int waku = 0;                // 1: framed
    QPoint centre;               // preview pixels
    int textHeight = 0;          // target units, as measured in the note's font
    platform::Rect box;          // the text's box, target units
};

} // namespace morvik
