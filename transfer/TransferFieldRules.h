#pragma once

// The input rules of the transfer form's fields and the values its page
// derives from them, without widgets: which characters an account number may
// hold and how it folds to digits, what survives of a typed or pasted
// amount, how many lines the multi-line fields take, and how the folded
// texts fall into the printed digit cells, postcode boxes and telephone
// parts. The view shows the messages; the preview and printout draw the
// cells.
//
// Line breaks are CR LF pairs, as the form's multi-line edits hold them.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

namespace morvik {

struct TransferFieldMessages {
    static QString invalidAccountCharacter() { return QStringLiteral("無効な文字・記号です"); }
    static QString accountTooLong() { return QStringLiteral("入力できるのは１３桁までです"); }
    static QString subscriberTooManyLines() { return QStringLiteral("２行以上は入力できません"); }
    static QString amountTooLong() { return QStringLiteral("８桁以上は入力できません"); }
    static QString amountNotDigits() { return QStringLiteral("半角数字を入力してください"); }
    static QString messageTooManyLines() { return QStringLiteral("８行以上は入力できません"); }
    static QString requesterTooManyLines() { return QStringLiteral("４行以上は入力できません"); }
    static QString yenMarkQuestion()
    {
        return QStringLiteral("郵便局では機械の誤読を防ぐため\n￥マークは付けないよう要望しています。\n\n￥マークを付けますか？");
    }
    static QString yenMarkCaption() { return QStringLiteral("金額欄の￥マーク"); }
};

// What the account-number edit keeps after a change.
struct AccountNumberCheck {
    QString text;      // the text the edit keeps: the new one, or the previous one
    QString digits;    // its folding
    QString message;   // empty when the change was taken
    bool refused() const { return !message.isEmpty(); }
};

// What the amount edit keeps after a change while its rules apply.
struct AmountCheck {
    QString text;            // what the edit and the form keep
    bool emptiedForZero = false;  // a leading "0": emptied without a message
    QStringList messages;    // in the order shown
    bool changed = false;    // text differs from the input: the edit is rewritten
};

struct TransferFieldRules {
    static constexpr int kAccountDigits = 13;
    static constexpr int kAmountDigits = 8;
    static constexpr int kSubscriberLines = 2;
    static constexpr int kMessageLines = 8;
    static constexpr int kRequesterLines = 4;  // address and name each
    static constexpr int kAccountCells = 13;
    static constexpr int kAmountCells = 8;
    static constexpr int kAccountFrontCells = 6;

    // ---- account number ---------------------------------------------------
    // The 25 characters: 0–9, "-", " ", ０–９, "－", "ー", "　".
    static bool isAccountCharacter(QChar c);
    // Index of the first character that is not one of the 25, or -1.
    static qsizetype firstInvalidAccountCharacter(QStringView text);
    // Full-width digits to half-width, then every "－", "ー", "　", "-", " "
    // removed. Other characters stay as they are.
    static QString foldAccountNumber(QStringView text);
    // The account edit's handler: a character outside the 25, or more than 13
    // characters once folded, puts the previous text back.
    static AccountNumberCheck checkAccountNumber(QStringView text, QStringView previous);

    // ---- amount -----------------------------------------------------------
    // The amount edit's rules: a leading "0" empties it silently; more than 8
    // characters keep the first 8; then the text is cut before the first
    // character that is not a half-width digit (full-width digits included).
    static AmountCheck filterAmount(QStringView text);
    // The leading half-width digits as a number: 0 when there are none;
    // saturates at 999,999,999 (more than any amount the form holds) so a
    // long digit run cannot overflow.
    static qint64 leadingAmountNumber(QStringView text);

    // ---- lines ------------------------------------------------------------
    static qsizetype lineBreakCount(QStringView text);  // CR LF pairs
    // True when the text holds more than maxLines lines (maxLines breaks or more).
    static bool exceedsLines(QStringView text, int maxLines);
    // The subscriber name's two lines: split at the first line break; without
    // one the first line is the whole text and the second empty.
    static std::array<QString, 2> splitSubscriber(QStringView text);
    // Cuts at CR LF pairs into at most maxLines lines; an empty text gives one
    // empty line, and the text after the last kept line's break is dropped.
    static QStringList splitLines(QStringView text, int maxLines);
    // An old file's requester text: the name after the last line break, the
    // address before it; without a break all of it is the name.
    struct AddressAndName { QString address; QString name; };
    static AddressAndName splitAtLastLineBreak(QStringView text);

    // ---- page values ------------------------------------------------------
    // The 13 account cells (index 0 = cell 1): the first 13 characters; up to
    // 6 into cells 1–6, the rest right-aligned into cells 7–13.
    static std::array<QString, kAccountCells> accountCells(QStringView digits);
    // The 8 amount cells: the first 8 characters right-aligned; with fewer
    // than 8 and the yen mark on, "￥" stands in the cell before them.
    static std::array<QString, kAmountCells> amountCells(QStringView amount, bool yenmark);
    // The postcode folded (full-width digits; "－", "ー", "　", "-", " ", "〒",
    // "郵便番号" removed), then its first 3 and next 4 characters.
    static QString foldPostcode(QStringView postcode);
    static std::array<QString, 2> postcodeParts(QStringView postcode);
    // Area code, exchange and line number by the four telephone shapes; a
    // number of another shape goes, as typed, into the middle part.
    static std::array<QString, 3> telephoneParts(QStringView telephone);
};

} // namespace morvik
