#pragma once

// The address list printout: the addressee file as a table on A4 paper, one
// row per record with its page number, registered name, postcode, address
// block, name block and, on request, the remarks.
//
// Three steps, each usable without a window: the row texts of every record
// (BuildAddressListRows, BuildAddressListRowsInternational), the pages they
// fill, and the drawing of one page on a printer Dc in hundredths of an inch
// with y upwards (PrintAddressListPage). The column layout of the sixteen
// combinations of orientation, remarks and international form is a table
// (addressListColumns).
//
// Two rules differ on purpose from a plain port of the old printout: a row
// without address and name still takes one line, so its number and
// registered name show; and there is no cap on the number of pages, so no
// record of a long file is left off.

#include "data/AddressRecord.h"

#include <QString>

#include <span>
#include <vector>

namespace platform {
class Dc;
}

namespace morvik {

// The page options of the printout (Common "A ListPrintPage…") and the
// layout's international form.
struct AddressListOptions {
    int landscape = 0;      // "A ListPrintPageYoshiMuki": 0 portrait, 1 landscape
    int remark1 = 0;        // "A ListPrintPageBikou1"
    int remark2 = 0;        // "A ListPrintPageBikou2"
    int international = 0;  // "A Kokusai"

    // Portrait with both remarks: one cell holds remark 1 over remark 2.
    bool sharedRemarks() const { return landscape == 0 && remark1 != 0 && remark2 != 0; }
};

// The row texts of every record and the pages they fill. Row r is the
// record of page r + 1 (page order); line breaks are CR LF.
struct AddressListRows {
    std::vector<QString> ListPostcodeText;
    std::vector<QString> ListAddressText;
    std::vector<QString> ListNameText;
    std::vector<QString> ListRemarksText;  // the shared remarks cell, else empty
    std::vector<int> ListRowLines;         // text lines of the row, at least 1

    int ListPageCount = 0;                 // 0 without records
    std::vector<int> ListPageFirstRow;     // per page (index page − 1), 0-based rows
    std::vector<int> ListPageLastRow;

    int rowCount() const { return static_cast<int>(ListRowLines.size()); }
};

// Field 1 as the list prints it: full-width digits made half-width, "－",
// "ー", "〒", "-" and blanks (also the ideographic one) removed; then four to
// seven characters as the first three, "-" and the rest, a longer text cut to
// seven first, a shorter one (and an empty one) as it is.
QString addressListPostcodeText(const QString& postcode);

// The row texts of `records` (page order) with the domestic blocks — address
// lines, companies and title; each name with its honorific — or the
// international ones — title, companies, address lines and the postcode as
// typed; each honorific, a blank and its name. Both paginate at the end.
AddressListRows BuildAddressListRows(std::span<const AddressRecord> records, const AddressListOptions& options);
AddressListRows BuildAddressListRowsInternational(std::span<const AddressRecord> records,
                                                  const AddressListOptions& options);
// The builder the layout asks for.
AddressListRows buildAddressListRowsFor(std::span<const AddressRecord> records, const AddressListOptions& options);

// Page heights in hundredths of an inch, and the height one row takes.
inline constexpr int AddressListPortraitHeight = 940;
inline constexpr int AddressListLandscapeHeight = 610;
inline constexpr int addressListRowHeight(int lines) { return 8 + 16 * lines; }

// Fills the pages of `rows` from its ListRowLines: a page takes rows while
// their heights stay within the page height; the row that would pass it
// starts the next page, and a page always takes at least one row.
void paginateAddressList(AddressListRows& rows, bool landscape);

// One column of the table: left edge and width in hundredths of an inch; a
// column of width 0 is not drawn.
struct AddressListColumn {
    int x = 0;
    int width = 0;
    bool shown() const { return width > 0; }
    bool operator==(const AddressListColumn&) const = default;
};

struct AddressListColumns {
    int right = 0;  // the table's right end: the rules and the page number end there
    AddressListColumn registeredName;
    AddressListColumn postcode;
    AddressListColumn address;
    AddressListColumn name;
    AddressListColumn remark1;  // with shared remarks: the shared cell
    AddressListColumn remark2;
    bool sharedRemarks = false;
    bool operator==(const AddressListColumns&) const = default;
};

// The columns of the layout, before the start-margin shift.
AddressListColumns addressListColumns(const AddressListOptions& options);

// The header's title: the file's name without its folder and without its
// extension, when it has one.
QString addressListTitle(const QString& path);

// What one page needs besides the Dc.
struct AddressListPageInput {
    const AddressListRows* rows = nullptr;
    std::span<const AddressRecord> records;  // the rows' records: field 0 and the remarks
    AddressListOptions options;
    QString title;           // addressListTitle of the addressee file
    int marginLeftMm = 0;    // the list's start margins: the table moves 4 units a millimetre
    int marginTopMm = 0;
    int page = 1;            // 1 … ListPageCount
};

// Draws page `in.page` on `dc`, which must be in MM_LOENGLISH (hundredths of
// an inch, y upwards): the two rules, the header with the title and
// "page / count", the column headings and the page's rows, each cell's text
// left-aligned with its line breaks, unwrapped and cut at the cell's edges.
// Fonts and pen are given back as they were.
void PrintAddressListPage(platform::Dc& dc, const AddressListPageInput& in);

} // namespace morvik
