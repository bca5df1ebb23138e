#pragma once

#include <QString>

namespace morvik {

// The settings of the current layout and mode as the layout loaders fill them.
// Only the switches the form itself consults are here; the rest of a layout's
// values join as their loaders are written.
struct AddressFormSettings {
    int FutoMuki = 0;        // orientation slot: 0 upright, above 0 landscape
    int AMojiMuki = 0;       // 0 vertical, 1 horizontal
    int SMojiMuki = 0;
    int Kokusai = 0;         // international form slot
    int Barcode = 0;         // "A Barcode"
    int Picture = 0;         // picture slot
    QString PictureFile;
    int SenderDate = 0;      // "S Date"
    int Shikirisen = 0;
    int PrinterMarginAutoGet = 1;
    int PrinterMarginAutoGetList = 1;

    int ListPrintPageYoshiMuki = 0;
    int ListPrintPageBikou1 = 0;
    int ListPrintPageBikou2 = 0;
};

} // namespace morvik
