#pragma once

#include <QString>

namespace morvik {

// The values bound to the controls of the address form. In addressee mode the
// record fields hold an addressee record, in sender mode a sender record (the
// same controls serve the fields both sides share).
struct AddressFormFields {
    int SwitchNumber = 0;    // 0 addressee mode, 1 sender mode
    int ASDojiPrint = 0;     // print addressee and sender on one envelope
    int FutoSize = 0;        // index in the size list
    int FutoHaba = 0;        // mm
    int FutoNagasa = 0;      // mm
    int UpSideDown = 0;      // 180-degree printing
    int Futa = 0;            // flap allowance, mm
    int LabelCount = 0;      // sender labels to print
    int LabelStart = 0;      // first cell of the first sheet, counted along the rows
    QString FilePathText;    // data file of the current mode, or the no-file text
    int PageNumber = 0;
    int NewEntry = 0;

    QString Torokumei;       // registered name
    QString Yubin;           // postcode
    QString Jusho1;
    QString Jusho2;
    QString Kaisha1;
    QString Kaisha2;
    QString Mibun;           // title
    int MibunPosition = 0;   // vertical writing: 0 above the name, 1 right of it
    QString Namae;
    QString Keisho;
    QString Renmei1;
    QString Keisho1;
    QString Renmei2;
    QString Keisho2;
    QString Renmei3;
    QString Keisho3;
    int KeishoIkiSmall = 0;  // 行/宛 drawn small
    QString Bikou1;
    QString Bikou2;
    QString Sonota1;         // the sender's other lines
    QString Sonota2;
    QString Sashidashibi;    // the sender's date text
};

} // namespace morvik
