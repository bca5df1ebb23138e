/*
 * Copies the form's print texts into the preview's text shape one print line at a time.
 * layoutTextsOf runs copyLineTexts over every line with both sides marked as prepared, then adds
 * the barcode address part and the date text.
 */
#include "print/LayoutTexts.h"

namespace morvik {

void copyLineTexts(PreviewTexts& to, const PrintTexts& from, const std::array<QString, 4>& honorifics,
                   PrintLine line, PreparedSides ran)
{
    const AddresseePrintTexts& fa = from.A;
    const SenderPrintTexts& fs = from.S;
    PreviewAddresseeTexts& a = to.A;
    PreviewSenderTexts& s = to.S;
    switch (line) {
    case PrintLine::Yubin:
        // The postcode is the only line whose copy depends on which parts ran; every other case
        // copies its fields unconditionally.
        if (ran.addressee) {
            a.Yubin = fa.Yubin.PrintText;
            a.PostcodeDigits = fa.Yubin.PostcodeDigits;
        }
        if (ran.sender)
            s.Yubin = fs.Yubin.PrintText;
        break;
    case PrintLine::Jusho1:
        a.Jusho1 = fa.Jusho1.PrintText;
        s.Jusho1 = fs.Jusho1.PrintText;
        break;
    case PrintLine::Jusho2:
        a.Jusho2 = fa.Jusho2.PrintText;
        s.Jusho2 = fs.Jusho2.PrintText;
        break;
    case PrintLine::Kaisha1:
        a.Kaisha1 = fa.Kaisha1.PrintText;
        s.Kaisha1 = fs.Kaisha1.PrintText;
        break;
    case PrintLine::Kaisha2:
        a.Kaisha2 = fa.Kaisha2.PrintText;
        s.Kaisha2 = fs.Kaisha2.PrintText;
        break;
    case PrintLine::Mibun:
        a.Mibun = fa.Mibun.PrintText;
        s.Mibun = fs.Mibun.PrintText;
        break;
    // The main name fills slot 0 of the name lengths and honorifics, and joint names 1 to 3 fill
    // slots 1 to 3; only the addressee side has joint names.
    case PrintLine::Namae:
        a.Namae = fa.Namae.PrintText;
        a.NameLength[0] = fa.Namae.NameLength;
        a.Honorifics[0] = honorifics[0];
        s.Namae = fs.Namae.PrintText;
        break;
    case PrintLine::Renmei1:
        a.Renmei1 = fa.Renmei1.PrintText;
        a.NameLength[1] = fa.Renmei1.NameLength;
        a.Honorifics[1] = honorifics[1];
        break;
    case PrintLine::Renmei2:
        a.Renmei2 = fa.Renmei2.PrintText;
        a.NameLength[2] = fa.Renmei2.NameLength;
        a.Honorifics[2] = honorifics[2];
        break;
    case PrintLine::Renmei3:
        a.Renmei3 = fa.Renmei3.PrintText;
        a.NameLength[3] = fa.Renmei3.NameLength;
        a.Honorifics[3] = honorifics[3];
        break;
    // The other lines are copied only to the sender's side.
    case PrintLine::Sonota1:
        s.Sonota1 = fs.Sonota1.PrintText;
        break;
    case PrintLine::Sonota2:
        s.Sonota2 = fs.Sonota2.PrintText;
        break;
    }
}

PreviewTexts layoutTextsOf(const PrintTexts& from, const LayoutTextExtras& extras)
{
    PreviewTexts to;
    // Every integer from Yubin to Sonota2 is cast back to a PrintLine, and a value with no case
    // copies nothing. Marking both sides as run makes the postcode copy the addressee and sender
    // texts as well.
    for (int l = static_cast<int>(PrintLine::Yubin); l <= static_cast<int>(PrintLine::Sonota2); ++l)
        copyLineTexts(to, from, extras.honorifics, static_cast<PrintLine>(l), PreparedSides{true, true});
    to.BarcodeAddressPart = from.BarcodeAddressPart;
    to.S.DateText = extras.dateText;
    return to;
}

} // namespace morvik
