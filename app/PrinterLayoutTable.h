#pragma once

// The printer layouts one envelope or postcard page is drawn with, as a
// table of optional entries, and the one routine that runs them in the order
// a page is printed. An entry the program does not have yet is empty and its
// block is simply left off the page: no other layout stands in for it.
//
// Each entry draws on the page's Dc (page units: hundredths of an inch, y
// upwards, set by the caller) from the form and its preview window.

#include <functional>
#include <string>
#include <vector>

namespace platform {
class Dc;
}

namespace morvik {

class CMorvikView1;

struct PrinterLayoutTable {
    using Layout = std::function<void(platform::Dc&, CMorvikView1&)>;

    Layout drawPostageMarks;
    Layout drawPrintImage;
    // The side-note and date boxes are measured before the postcode boxes;
    // the layouts that draw the side note and the date read them.
    Layout measureSideNoteAndDate;
    Layout drawPostcodeFrame;
    Layout drawAddresseeVertical;
    Layout drawAddresseeHorizontal;
    Layout drawAddresseeLandscape;
    Layout drawCustomerBarcode;
    Layout drawExpressMark;
    Layout drawSenderVertical;
    Layout drawSenderHorizontal;
    Layout drawSenderLandscape;
    // Whole-page printouts of the other print modes.
    Layout printLabelSheet;
    Layout printAddressListPage;

    // The layouts the program has, filled in one place.
    static const PrinterLayoutTable& program();
};

// The switches of the form that choose a page's layouts.
struct EnvelopePageSwitches {
    int listPrintMode = 0;
    int labelMode = 0;
    int switchNumber = 0;      // 0 addressee, 1 sender
    int bothSides = 0;         // "ASDojiPrint": the sender beside the addressee
    int envelopeOrientation = 0;  // "A FutoMuki": 0 upright, 1 and 2 landscape
    int addresseeWriting = 0;  // "A MojiMuki": 0 vertical, 1 horizontal
    int senderWriting = 0;     // "S MojiMuki"
    int international = 0;     // "A Kokusai"
    int stampPrint = 0;        // the stamp marks of "Ukebarai"
    int stampKind = 0;
    int picture = 0;           // the image switch
    int barcode = 0;           // "A Barcode"
    int express = 0;           // "A SokutatsuPrint"
};

// Draws one page: in list or label mode the whole-page printout, otherwise
// the envelope's blocks in print order. Returns the names of the entries
// that drew, in order (an empty entry is left out).
std::vector<std::string> drawEnvelopePage(const PrinterLayoutTable& table, const EnvelopePageSwitches& on,
                                          platform::Dc& dc, CMorvikView1& form);

} // namespace morvik
