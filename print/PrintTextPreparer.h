#pragma once

// The preparers of the print texts: for every form line of the addressee
// and of the sender, the exact text the layouts draw, taken from the right
// source (the form, the other side's data file at its page, or the other
// side's no-file record), joined with its honorific, and in kanji numerals
// for vertical writing where the line asks for them.
//
// Each preparer has an addressee part and a sender part; which of them run
// follows the form's mode, both-sides printing and label mode. A part that
// does not run leaves its side's texts as they were.

#include "print/PrintTextInputs.h"
#include "print/PrintTexts.h"

#include <QString>

#include <optional>

namespace morvik {

// Which parts of a preparer ran.
struct PreparedSides {
    bool addressee = false;
    bool sender = false;
};

// The lines of the print texts in the order every full run prepares them.
enum class PrintLine { Yubin, Jusho1, Jusho2, Kaisha1, Kaisha2, Mibun, Namae, Renmei1, Renmei2, Renmei3, Sonota1, Sonota2 };

bool addresseePartRuns(const PrintTextInputs& in);
bool senderPartRuns(const PrintTextInputs& in);
// True when the side's texts are written horizontally (label mode: the
// preset's direction decides).
bool addresseeHorizontal(const PrintTextInputs& in);
bool senderHorizontal(const PrintTextInputs& in);

// The text of a record field of a side from the source rule.
QString addresseeSourceText(const PrintTextInputs& in, int field);
QString senderSourceText(const PrintTextInputs& in, int field);

PreparedSides PrepareYubinText(PrintTexts& texts, const PrintTextInputs& in);
// Jusho1, Jusho2, Kaisha1, Kaisha2, Mibun, Sonota1, Sonota2 (the last two
// the sender's only).
PreparedSides PreparePlainLineText(PrintTexts& texts, const PrintTextInputs& in, PrintLine line);
PreparedSides PrepareNamaeText(PrintTexts& texts, const PrintTextInputs& in);
// Joint name n (1 to 3), the addressee's only.
PreparedSides PrepareRenmeiText(PrintTexts& texts, const PrintTextInputs& in, int n);
// Any line by its token.
PreparedSides PrepareLineText(PrintTexts& texts, const PrintTextInputs& in, PrintLine line);

// The sender's date text for the form's date field; none when the format
// is not one of the twelve (the field keeps its text).
std::optional<QString> BuildPrintDateText(const PrintTextInputs& in);

// The slots of a text line of a side; null for the postcode and for a line
// the side does not have (the addressee's other lines, the sender's joint
// names).
PrintLineTexts* addresseeLine(PrintTexts& texts, PrintLine line);
PrintLineTexts* senderLine(PrintTexts& texts, PrintLine line);

} // namespace morvik
