#pragma once

// Everything the print-text preparers read: the form's mode and texts, the
// layout's switches, both sides' data files with their current pages, and
// the texts each side showed when it was left without a data file.

#include "data/AddressRecord.h"
#include "data/AddressRecordTable.h"
#include "data/SenderRecord.h"
#include "data/SenderRecordTable.h"
#include "settings/LineAttributes.h"

#include <QDate>
#include <QString>

#include <array>
#include <span>

namespace morvik {

struct PrintTextInputs {
    int SwitchNumber = 0;     // 0 the form edits the addressee, 1 the sender
    int ASDojiPrint = 0;      // 1: both sides print on one envelope
    int LabelMode = 0;        // 1: label sheets
    int AMojiMuki = 0;        // 0 vertical, 1 horizontal
    int SMojiMuki = 0;
    int LabelMojiMuki = 0;    // the label preset's "Moji Muki"
    int AKokusai = 0;         // 1: international addressee
    int AYubinIchi = 0;       // 0 postcode boxes, 1 line before the address
    int SYubinIchi = 1;       // … 2 horizontal
    int StampPrint = 0;       // "Ukebarai": with "RyokinShurui" 0, business reply
    int RyokinShurui = 0;
    // The kanji numeral switches per form line (Yubin … Namae, then the
    // joint names or the other lines), from each side's line attributes.
    std::array<int, kFormLineCount> AKansuji{1, 1, 1, 1, 1, 1, 1, 1};
    std::array<int, kFormLineCount> SKansuji{1, 1, 1, 1, 1, 1, 1, 1};

    // The form's texts: the addressee fields while SwitchNumber is 0, the
    // sender fields while it is 1 (the other one is not read).
    AddressRecord FormAddressee;
    SenderRecord FormSender;

    QString AddressPath;
    QString SenderPath;
    QString NoFileText;
    const AddressRecordTable* AddressTable = nullptr;
    int AddressPage = 1;
    const SenderRecordTable* SenderTable = nullptr;
    int SenderPage = 1;
    // Per side the form's texts in record field order as they stood when the
    // side was last left without a data file (17 and 10 texts, or more).
    std::span<const QString> AddresseeNoFileRecord;
    std::span<const QString> SenderNoFileRecord;

    // The date.
    QDate Today;
    int SDateType = 0;
    int SDateTypeNen = 0;
};

} // namespace morvik
