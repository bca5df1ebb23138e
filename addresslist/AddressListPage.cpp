/*
 * Turns address records into table rows and draws one page of them on a printer Dc.
 * buildAddressListRowsFor picks the domestic or the international builder. Each builder joins a
 * record's non-empty fields into CR LF blocks and counts their lines into ListRowLines, then calls
 * paginateAddressList to split the rows into pages by height. PrintAddressListPage takes the
 * columns from addressListColumns and shifts them by the start margins. It draws the page's first
 * to last row, then restores the Dc's font, pen, alignment, colour and background mode.
 */
#include "addresslist/AddressListPage.h"

#include "platform/gdi/Dc.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace morvik {

namespace {

const QString LineBreak = QStringLiteral("\r\n");

// Empty parts are dropped before joining, so a block has no blank lines and count is its number of
// lines: {"A", "", "B"} gives A, CR LF, B and a count of 2.
QString joinParts(const QStringList& parts, int& count)
{
    QStringList kept;
    for (const QString& part : parts)
        if (!part.isEmpty())
            kept << part;
    count = static_cast<int>(kept.size());
    return kept.join(LineBreak);
}

// "honorific name", or whichever of the two there is.
QString honorificFirst(const QString& honorific, const QString& name)
{
    if (honorific.isEmpty())
        return name;
    if (name.isEmpty())
        return honorific;
    return honorific + QLatin1Char(' ') + name;
}

void addRemarks(AddressListRows& rows, const AddressRecord& r, const AddressListOptions& options, int& lines)
{
    QString remarks;
    if (options.sharedRemarks()) {
        int count = 0;
        remarks = joinParts({r[AddressRecord::Bikou1], r[AddressRecord::Bikou2]}, count);
        // The shared cell is two lines high and must not reach the next row.
        if (count == 2)
            lines = std::max(lines, 2);
    }
    // An empty text is pushed when remarks are not shared, so ListRemarksText keeps one entry per
    // record like the other vectors.
    rows.ListRemarksText.push_back(remarks);
}

void reserve(AddressListRows& rows, std::size_t n)
{
    rows.ListPostcodeText.reserve(n);
    rows.ListAddressText.reserve(n);
    rows.ListNameText.reserve(n);
    rows.ListRemarksText.reserve(n);
    rows.ListRowLines.reserve(n);
}

// ---- drawing ----------------------------------------------------------------------

// The table moves with the start margins: 4 units a millimetre, left and up.
struct Shift {
    // PrintAddressListPage sets dx to -4 times the left margin and dy to 4 times the top margin; a
    // 5 mm left margin gives dx -20.
    int dx = 0;
    int dy = 0;
    int x(int v) const { return v + dx; }
    int y(int v) const { return v + dy; }
};

// Code points of a line (a surrogate pair stays whole).
QStringList characters(const QString& line)
{
    QStringList out;
    for (qsizetype i = 0; i < line.size(); ++i) {
        // A high surrogate is taken together with its low one, so fitToWidth never measures or
        // prints half a pair.
        if (line.at(i).isHighSurrogate() && i + 1 < line.size() && line.at(i + 1).isLowSurrogate()) {
            out << line.mid(i, 2);
            ++i;
        } else {
            out << QString(line.at(i));
        }
    }
    return out;
}

// The longest start of `line` whose extent fits `width`: what a cell clipped
// at its right edge shows (a character cut by the edge is left off whole).
QString fitToWidth(const platform::Dc& dc, const QString& line, int width)
{
    // The whole line is measured first, so a line that fits costs one measurement.
    if (dc.getTextExtentPoint32(line).cx <= width)
        return line;
    const QStringList chars = characters(line);
    qsizetype low = 0;  // chars that fit
    qsizetype high = chars.size();
    // A binary search on the number of leading characters that fit. mid rounds up, so low = mid
    // always makes progress. With five characters and room for three: mid 3 fits (low 3), then mid
    // 4 does not (high 3), and the loop stops at three.
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (dc.getTextExtentPoint32(chars.mid(0, mid).join(QString())).cx <= width)
            low = mid;
        else
            high = mid - 1;
    }
    return chars.mid(0, low).join(QString());
}

// A cell's text from its top edge down: each line left- or right-aligned,
// no wrapping, cut at the cell's edges. Line height is the font's cell.
void drawCell(platform::Dc& dc, const QString& text, int left, int top, int right, int bottom, bool alignRight)
{
    if (text.isEmpty() || right <= left)
        return;
    const int width = right - left;
    // y grows upwards, so top is the larger value and top - bottom is positive.
    const int height = top - bottom;  // y upwards
    const int lineHeight = dc.getTextMetrics().height;
    QString t = text;
    // CR LF and any lone CR become LF first, so each one breaks a line only once.
    t.replace(LineBreak, QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    int offset = 0;
    for (const QString& raw : t.split(QLatin1Char('\n'))) {
        // Lines stop once their top would be at or below the cell's bottom; a line that starts
        // inside the cell may still reach past it.
        if (offset >= height)
            break;  // below the cell
        const QString line = fitToWidth(dc, raw, width);
        if (!line.isEmpty()) {
            const int x = alignRight ? right - dc.getTextExtentPoint32(line).cx : left;
            dc.textOut(x, top - offset, line);
        }
        // An empty line still advances the offset, which keeps later lines in their places.
        offset += lineHeight;
    }
}

void drawColumnCell(platform::Dc& dc, const AddressListColumn& c, const QString& text, int top, int height,
                    const Shift& s)
{
    // Columns of width 0, such as the postcode in the international layout or an unused remark
    // column, are skipped. Every column cell is left-aligned.
    if (c.shown())
        drawCell(dc, text, s.x(c.x), top, s.x(c.x + c.width), top - height, false);
}

platform::LogFont listFont(int height, const QString& face)
{
    platform::LogFont lf;
    lf.height = height;
    lf.weight = platform::FW_NORMAL;
    lf.charSet = platform::SHIFTJIS_CHARSET;
    lf.clipPrecision = platform::CLIP_LH_ANGLES;
    lf.faceName = face;
    return lf;
}

} // namespace

QString addressListPostcodeText(const QString& postcode)
{
    QString t;
    t.reserve(postcode.size());
    for (const QChar c : postcode) {
        const char16_t u = c.unicode();
        if (u >= u'０' && u <= u'９')
            t += QChar(u'0' + (u - u'０'));
        else if (u == u'－' || u == u'ー' || u == u'\u3000' || u == u'〒' || u == u'-' || u == u' ')
            continue;
        else
            t += c;
    }
    // "１２３－４５６７" becomes "1234567" and then "123-4567". "12" stays "12", "1234" becomes "123-4",
    // and "123456789" is cut to "123-4567".
    if (t.size() < 4)
        return t;
    t.truncate(7);
    return t.left(3) + QLatin1Char('-') + t.mid(3);
}

AddressListRows BuildAddressListRows(std::span<const AddressRecord> records, const AddressListOptions& options)
{
    AddressListRows rows;
    reserve(rows, records.size());
    for (const AddressRecord& r : records) {
        int addressLines = 0;
        int nameLines = 0;
        rows.ListPostcodeText.push_back(addressListPostcodeText(r[AddressRecord::Yubin]));
        rows.ListAddressText.push_back(joinParts({r[AddressRecord::Jusho1], r[AddressRecord::Jusho2],
                                                  r[AddressRecord::Kaisha1], r[AddressRecord::Kaisha2],
                                                  r[AddressRecord::Mibun]},
                                                 addressLines));
        // Domestic names run straight into their honorific with no blank. A joint honorific whose
        // joint name is empty is left out; an empty main entry is dropped by joinParts.
        QStringList names{r[AddressRecord::Namae] + r[AddressRecord::Keisho]};
        for (const auto& [joint, honorific] : {std::pair{AddressRecord::Renmei1, AddressRecord::Keisho1},
                                               std::pair{AddressRecord::Renmei2, AddressRecord::Keisho2},
                                               std::pair{AddressRecord::Renmei3, AddressRecord::Keisho3}})
            if (!r[joint].isEmpty())
                names << r[joint] + r[honorific];
        rows.ListNameText.push_back(joinParts(names, nameLines));
        // The row is as tall as its taller block; addRemarks may raise it to 2, and the max below
        // keeps a row with no address or name at one line.
        int lines = std::max(addressLines, nameLines);
        addRemarks(rows, r, options, lines);
        rows.ListRowLines.push_back(std::max(lines, 1));
    }
    paginateAddressList(rows, options.landscape != 0);
    return rows;
}

AddressListRows BuildAddressListRowsInternational(std::span<const AddressRecord> records,
                                                  const AddressListOptions& options)
{
    AddressListRows rows;
    reserve(rows, records.size());
    for (const AddressRecord& r : records) {
        int addressLines = 0;
        int nameLines = 0;
        // The international layout has no postcode column; the postcode becomes the last line of
        // the address block instead.
        rows.ListPostcodeText.push_back(QString());
        rows.ListAddressText.push_back(joinParts({r[AddressRecord::Mibun], r[AddressRecord::Kaisha1],
                                                  r[AddressRecord::Kaisha2], r[AddressRecord::Jusho1],
                                                  r[AddressRecord::Jusho2], r[AddressRecord::Yubin]},
                                                 addressLines));
        QStringList names{honorificFirst(r[AddressRecord::Keisho], r[AddressRecord::Namae])};
        for (const auto& [joint, honorific] : {std::pair{AddressRecord::Renmei1, AddressRecord::Keisho1},
                                               std::pair{AddressRecord::Renmei2, AddressRecord::Keisho2},
                                               std::pair{AddressRecord::Renmei3, AddressRecord::Keisho3}})
            if (!r[joint].isEmpty())
                names << honorificFirst(r[honorific], r[joint]);
        rows.ListNameText.push_back(joinParts(names, nameLines));
        int lines = std::max(addressLines, nameLines);
        addRemarks(rows, r, options, lines);
        rows.ListRowLines.push_back(std::max(lines, 1));
    }
    paginateAddressList(rows, options.landscape != 0);
    return rows;
}

AddressListRows buildAddressListRowsFor(std::span<const AddressRecord> records, const AddressListOptions& options)
{
    return options.international != 0 ? BuildAddressListRowsInternational(records, options)
                                      : BuildAddressListRows(records, options);
}

void paginateAddressList(AddressListRows& rows, bool landscape)
{
    const int limit = landscape ? AddressListLandscapeHeight : AddressListPortraitHeight;
    rows.ListPageFirstRow.clear();
    rows.ListPageLastRow.clear();
    int used = 0;
    for (int r = 0; r < rows.rowCount(); ++r) {
        const int need = addressListRowHeight(rows.ListRowLines[static_cast<std::size_t>(r)]);
        // The first row always opens a page, even one taller than the page, and so does any row
        // that would pass the limit. In portrait, one-line rows need 24 each: 39 of them fill 936
        // of 940, and the 40th starts page 2.
        if (rows.ListPageFirstRow.empty() || used + need > limit) {
            rows.ListPageFirstRow.push_back(r);
            rows.ListPageLastRow.push_back(r);
            used = need;
        } else {
            rows.ListPageLastRow.back() = r;
            used += need;
        }
    }
    rows.ListPageCount = static_cast<int>(rows.ListPageFirstRow.size());
}

AddressListColumns addressListColumns(const AddressListOptions& o)
{
    using C = AddressListColumn;
    const bool portrait = o.landscape == 0;
    const bool international = o.international != 0;
    // Bit 1 stands for remark 1 and bit 2 for remark 2, so remarks runs from 0 to 3 and 3 means
    // both.
    const int remarks = (o.remark1 != 0 ? 1 : 0) | (o.remark2 != 0 ? 2 : 0);

    AddressListColumns c;
    c.right = portrait ? 770 : 1115;
    c.sharedRemarks = o.sharedRemarks();
    if (portrait) {
        // Each remark column, and the shared cell, stands at 650.
        const C remark{650, 120};
        if (!international) {
            c.registeredName = {133, 92};
            c.postcode = {235, 70};
            c.address = remarks == 0 ? C{310, 280} : C{310, 200};
            c.name = remarks == 0 ? C{600, 170} : C{520, 120};
        } else {
            c.registeredName = {133, 117};
            c.address = remarks == 0 ? C{260, 290} : C{260, 215};
            c.name = remarks == 0 ? C{560, 210} : C{485, 155};
        }
        // With both remarks in portrait only remark1 is set, as the shared cell; remark2 keeps
        // width 0 and draws nothing.
        if (remarks == 1 || remarks == 3)
            c.remark1 = remark;
        else if (remarks == 2)
            c.remark2 = remark;
        return c;
    }
    if (!international) {
        c.registeredName = {133, 112};
        c.postcode = {255, 70};
        switch (remarks) {
        case 0: c.address = {330, 470}; c.name = {810, 305}; break;
        case 1: c.address = {330, 370}; c.name = {710, 210}; c.remark1 = {930, 185}; break;
        case 2: c.address = {330, 370}; c.name = {710, 210}; c.remark2 = {930, 185}; break;
        // With both remarks in landscape, each remark gets its own column.
        default:
            c.address = {330, 280}; c.name = {620, 165}; c.remark1 = {795, 155}; c.remark2 = {960, 155};
            break;
        }
    } else {
        c.registeredName = {133, 117};
        switch (remarks) {
        case 0: c.address = {260, 470}; c.name = {740, 375}; break;
        case 1: c.address = {260, 370}; c.name = {640, 280}; c.remark1 = {930, 185}; break;
        case 2: c.address = {260, 370}; c.name = {640, 280}; c.remark2 = {930, 185}; break;
        default:
            c.address = {260, 320}; c.name = {590, 195}; c.remark1 = {795, 155}; c.remark2 = {960, 155};
            break;
        }
    }
    return c;
}

QString addressListTitle(const QString& path)
{
    // Paths are kept with either separator (imported settings carry "\").
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const QString name = path.mid(cut + 1);
    // A name that only starts with a dot has no extension to drop.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // "dir\list.csv" gives "list", and "a/b.c.d" gives "b.c".
    return dot > 0 ? name.left(dot) : name;
}

void PrintAddressListPage(platform::Dc& dc, const AddressListPageInput& in)
{
    // A null rows pointer or a page outside 1 to ListPageCount draws nothing; the check also keeps
    // the page index below in range.
    if (!in.rows || in.page < 1 || in.page > in.rows->ListPageCount)
        return;
    const AddressListRows& rows = *in.rows;
    const AddressListColumns c = addressListColumns(in.options);
    const Shift s{-4 * in.marginLeftMm, 4 * in.marginTopMm};
    const int R = c.right;

    // Each setter returns the previous state, and the end of the function puts each one back in
    // reverse order.
    const int oldBkMode = dc.setBkMode(platform::TRANSPARENT);
    const platform::COLORREF oldColour = dc.setTextColor(platform::rgb(0, 0, 0));
    const unsigned oldAlign = dc.setTextAlign(platform::TA_LEFT | platform::TA_TOP);
    const platform::Pen oldPen = dc.selectObject(platform::Pen::solid(1, platform::rgb(0, 0, 0)));
    // Two rules run from x 88 to the table's right end, one above and one below the headings,
    // which span -138 to -152.
    for (const int y : {-134, -156}) {
        dc.moveTo(s.x(88), s.y(y));
        dc.lineTo(s.x(R), s.y(y));
    }

    // Header and column headings.
    const platform::Font oldFont
        = dc.selectObject(platform::Font(listFont(14, QStringLiteral("ＭＳ Ｐゴシック"))));
    drawCell(dc, in.title, s.x(100), s.y(-100), s.x(450), s.y(-114), false);
    // The page number is right-aligned within the last 100 units before the right end.
    drawCell(dc, QStringLiteral("%1 / %2").arg(in.page).arg(rows.ListPageCount), s.x(R - 100), s.y(-100), s.x(R),
             s.y(-114), true);
    const int headingTop = s.y(-138);
    const int headingHeight = 14;
    drawCell(dc, QStringLiteral("番号"), s.x(88), headingTop, s.x(118), headingTop - headingHeight, true);
    drawColumnCell(dc, c.registeredName, QStringLiteral("登録名"), headingTop, headingHeight, s);
    drawColumnCell(dc, c.postcode, QStringLiteral("郵便番号"), headingTop, headingHeight, s);
    drawColumnCell(dc, c.address, QStringLiteral("住所、会社・機関等、身分・役職等"), headingTop, headingHeight, s);
    drawColumnCell(dc, c.name, QStringLiteral("名前、連名、敬称"), headingTop, headingHeight, s);
    drawColumnCell(dc, c.remark1, c.sharedRemarks ? QStringLiteral("備考１／備考２") : QStringLiteral("備考１"),
                   headingTop, headingHeight, s);
    drawColumnCell(dc, c.remark2, QStringLiteral("備考２"), headingTop, headingHeight, s);

    // The page's rows.
    dc.selectObject(platform::Font(listFont(15, QStringLiteral("ＭＳ Ｐ明朝"))));
    const int first = rows.ListPageFirstRow[static_cast<std::size_t>(in.page - 1)];
    const int last = rows.ListPageLastRow[static_cast<std::size_t>(in.page - 1)];
    int top = s.y(-166);
    for (int r = first; r <= last && r < rows.rowCount(); ++r) {
        const auto i = static_cast<std::size_t>(r);
        // A row is 16 units per line, plus the 8-unit gap added at the end of the loop, the same
        // as addressListRowHeight used in pagination.
        const int h = 16 * rows.ListRowLines[i];
        static const AddressRecord none;
        // Rows past the end of in.records use an empty record, so field 0 and the unshared remarks
        // come out blank.
        const AddressRecord& record = i < in.records.size() ? in.records[i] : none;
        drawCell(dc, QString::number(r + 1), s.x(78), top, s.x(118), top - h, true);
        drawColumnCell(dc, c.registeredName, record[AddressRecord::Torokumei], top, h, s);
        drawColumnCell(dc, c.postcode, rows.ListPostcodeText[i], top, h, s);
        drawColumnCell(dc, c.address, rows.ListAddressText[i], top, h, s);
        drawColumnCell(dc, c.name, rows.ListNameText[i], top, h, s);
        if (c.sharedRemarks) {
            // The shared cell is two lines high. When both remarks are present, addRemarks made
            // the row at least two lines, so the second line stays inside it.
            drawColumnCell(dc, c.remark1, rows.ListRemarksText[i], top, 32, s);
        } else {
            // Unshared remark cells are one line high, so only the first line of each remark
            // shows.
            drawColumnCell(dc, c.remark1, record[AddressRecord::Bikou1], top, 16, s);
            drawColumnCell(dc, c.remark2, record[AddressRecord::Bikou2], top, 16, s);
        }
        top -= h + 8;
    }

    dc.selectObject(oldFont);
    dc.selectObject(oldPen);
    dc.setTextAlign(oldAlign);
    dc.setTextColor(oldColour);
    dc.setBkMode(oldBkMode);
}

} // namespace morvik
