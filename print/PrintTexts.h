#pragma once

// The texts the envelope layouts and the preview draw, one set per side and
// form line, prepared from the form, the data files or a side's no-file
// record before anything is drawn. Never stored; rebuilt whenever their
// sources may have changed. All texts start empty.

#include <QString>

#include <cstdint>

namespace morvik {

// The slots of one text line (address, company, title, name, joint name,
// other line).
struct PrintLineTexts {
    // The line as taken from its source; for a name, the name followed
    // directly by its honorific.
    QString WorkingText;
    // The working text after the kanji numeral rule; vertical writing only.
    QString VerticalText;
    // Addressee names on the international form: honorific, blank, name.
    QString InternationalText;
    // What the layouts draw. Slots the preparers leave alone keep their text.
    QString PrintText;
    // Addressee names only: the name alone without its honorific, in UTF-16
    // code units; the layouts split PrintText there.
    std::int32_t NameLength = 0;

    bool operator==(const PrintLineTexts&) const = default;
};

// The postcode line of one side.
struct PostcodePrintTexts {
    QString PostcodeSource;   // as found in the form, record or no-file record
    QString PostcodeDigits;   // normalised, with the program's own hyphens
    QString VerticalText;     // vertical postcode line only
    QString PrintText;

    bool operator==(const PostcodePrintTexts&) const = default;
};

struct AddresseePrintTexts {
    PostcodePrintTexts Yubin;
    PrintLineTexts Jusho1;
    PrintLineTexts Jusho2;
    PrintLineTexts Kaisha1;
    PrintLineTexts Kaisha2;
    PrintLineTexts Mibun;
    PrintLineTexts Namae;
    PrintLineTexts Renmei1;
    PrintLineTexts Renmei2;
    PrintLineTexts Renmei3;

    bool operator==(const AddresseePrintTexts&) const = default;
};

struct SenderPrintTexts {
    PostcodePrintTexts Yubin;
    PrintLineTexts Jusho1;
    PrintLineTexts Jusho2;
    PrintLineTexts Kaisha1;
    PrintLineTexts Kaisha2;
    PrintLineTexts Mibun;
    PrintLineTexts Namae;   // no honorific, NameLength unused
    PrintLineTexts Sonota1;
    PrintLineTexts Sonota2;
    // The sending date as the form's date field holds it.
    QString DateText;

    bool operator==(const SenderPrintTexts&) const = default;
};

struct PrintTexts {
    AddresseePrintTexts A;
    SenderPrintTexts S;
    // The address part of the customer barcode, built from the addressee's
    // address lines; empty until its builder fills it.
    QString BarcodeAddressPart;

    bool operator==(const PrintTexts&) const = default;
};

} // namespace morvik
