#pragma once

// Everything the postal transfer form holds, as plain values: what the view
// edits, what its printout and preview draw, and what a .yf file keeps.
// Texts hold their line breaks as CR LF, as the Windows edits do.
//
// The view owns one of these; the printout and the preview read it (through
// a copy taken when a page is drawn), the .yf reader fills the file's part
// of it, and the requester table puts one requester at a time into the five
// requester fields.

#include <QString>

#include <array>

namespace morvik {

// How a requester of the sender file fills the amount.
enum class AmountState : int {
    FormAmount = 0,  // none of its own: the form's own amount is shown, editable
    Own = 1,         // its own amount, shown read-only
    NotANumber = 2,  // something other than a number: no amount, field pale red
};

// The two movable blocks of the page in whole percent of the page: the
// message column (A frame) and the requester block (S frame). Kept in
// "YFurikae" as "CYF WakuACenterX" … "CYF WakuSHNagasa"; the member order is
// the order of a .yf file's last eight ints.
struct TransferBlockValues {
    qint32 aCentreX = 36;     // "CYF WakuACenterX"
    qint32 aCentreY = 40;     // "CYF WakuACenterY"
    qint32 aHalfWidth = 29;   // "CYF WakuAHHaba"
    qint32 aHalfHeight = 8;   // "CYF WakuAHNagasa"
    qint32 sCentreX = 26;     // "CYF WakuSCenterX"
    qint32 sCentreY = 65;     // "CYF WakuSCenterY"
    qint32 sHalfWidth = 17;   // "CYF WakuSHHaba"
    qint32 sHalfHeight = 9;   // "CYF WakuSHNagasa"

    bool operator==(const TransferBlockValues&) const = default;
};

struct TransferFormState {
    static constexpr int kSubscriberLines = 2;

    // Paper feed: 0 そのまま (as is), 1 右９０度回転 (turned 90° right).
    // "Yoshimuki"; any other stored value reads as 0.
    int yoshimuki = 0;

    // 口座番号 as typed, separators included ("Kouzabangou"), and the folded
    // digits that are shown and printed (at most 13 characters).
    QString kouzabangou;
    QString kouzabangouDigits;

    // 加入者名 ("Kanyushamei", at most two lines) and its two lines, split at
    // the first line break.
    QString kanyushamei;
    std::array<QString, kSubscriberLines> kanyushameiLine;

    // 金額: empty or 1–8 half-width digits without a leading zero
    // ("Kingaku"). While requester printing is on this is the requester's.
    QString kingaku;
    // Print "￥" before an amount of fewer than eight digits ("Yenmark").
    bool yenmark = false;

    // 通信欄, at most eight lines ("Tsushinran").
    QString tsushinran;

    // The requester (ご依頼人): postcode, address (≤ 4 lines), name (≤ 4
    // lines), telephone. While requester printing is on these show the
    // requester of `page`.
    QString yubinbango;       // "Yubinbango"
    QString haraikominin;     // "Haraikominin"
    QString haraikominin2;    // "Haraikominin2"
    QString denwabango;       // "Denwabango"
    // Print the requester's address on the receipt too ("Print Jusho").
    bool printJusho = false;

    // The one face of every printed text and its Windows character set.
    QString font = QStringLiteral("ＭＳ ゴシック");  // "Font"
    quint8 charSet = 128;                            // "CharSet" (Shift_JIS)

    // The form's own amount and requester fields: what the last .yf file
    // (or, for the amount, typing without a file) gave. Requester printing
    // keeps them here and puts them back when it is switched off.
    QString ownKingaku;
    QString ownYubinbango;
    QString ownHaraikominin;
    QString ownHaraikominin2;
    QString ownDenwabango;

    // The .yf file's reserved int, written back unchanged on migration.
    qint32 reserved = -1;

    // Requester printing from the sender file ("SashidasFile"), the page
    // shown (1 = first requester, kept within 1…requester count) and the
    // amount state of the requester shown.
    bool sashidasFile = false;
    int page = 1;
    AmountState amountState = AmountState::FormAmount;

    // Printer start margins in whole millimetres and the print-position
    // offsets in quarter millimetres ("PrinterMarginLeft", …).
    int printerMarginLeft = 0;
    int printerMarginTop = 0;
    int printerMarginAutoGet = 1;
    int positionAdjustTate = 0;
    int positionAdjustYoko = 0;

    // Where the preview's A and S frames stand.
    TransferBlockValues blocks;

    bool operator==(const TransferFormState&) const = default;
};

} // namespace morvik
