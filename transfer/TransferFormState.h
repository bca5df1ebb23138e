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

// The amount and the four requester fields as one group.
struct RequesterValues {
    QString kingaku;
    QString yubinbango;
    QString haraikominin;
    QString haraikominin2;
    QString denwabango;

    bool operator==(const RequesterValues&) const = default;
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

    // The form's own amount and requester fields. They change only by the
    // user's typing (requester printing off, or the amount on a requester
    // page without an amount of its own), by reading a .yf file, by
    // 全てクリア and by 閉じる; the program showing a requester page never
    // changes them. Requester printing keeps them here and puts them back
    // when it is switched off, and a requester without an amount of its own
    // shows ownKingaku as it stands.
    QString ownKingaku;
    QString ownYubinbango;
    QString ownHaraikominin;
    QString ownHaraikominin2;
    QString ownDenwabango;

    // The own values of the .yf file in use: those read from it, or those
    // last written into it while requester printing was off (a form written
    // while it is on holds a requester's values, which are nobody's own).
    // 全てクリア goes back to them; empty while no file is in use.
    RequesterValues fileOwn;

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

    RequesterValues ownValues() const
    {
        return {ownKingaku, ownYubinbango, ownHaraikominin, ownHaraikominin2, ownDenwabango};
    }
    void setOwnValues(const RequesterValues& v)
    {
        ownKingaku = v.kingaku;
        ownYubinbango = v.yubinbango;
        ownHaraikominin = v.haraikominin;
        ownHaraikominin2 = v.haraikominin2;
        ownDenwabango = v.denwabango;
    }
    // The five values the form shows (a requester's while requester
    // printing shows one).
    RequesterValues shownRequester() const { return {kingaku, yubinbango, haraikominin, haraikominin2, denwabango}; }
    void showRequester(const RequesterValues& v)
    {
        kingaku = v.kingaku;
        yubinbango = v.yubinbango;
        haraikominin = v.haraikominin;
        haraikominin2 = v.haraikominin2;
        denwabango = v.denwabango;
    }

    bool operator==(const TransferFormState&) const = default;
};

} // namespace morvik
