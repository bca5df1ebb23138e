/*
 * Shows the postcode search results as a modal list. The first showing clears the selection
 * fields, sets up columns and window from stored settings, and reads and filters the chosen table;
 * closing stores the placement and reads the selection back. Values share one section, with names
 * prefixed by the table, so the address and business lists keep separate rectangles and widths.
 * started_ links both ends: set before start runs and cleared in done, so each opening searches
 * once and storePlacement writes only for a started list.
 */
#include "dialogs/DlgZipView.h"

#include "data/PostcodeSearch.h"
#include "platform/registry/Registry.h"
#include "platform/ui/FramedWindow.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScreenAreas.h"
#include "platform/ui/WaitCursor.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace morvik {

namespace {

using platform::WaitCursor;

// One section serves both tables; valuePrefix keeps their value names apart.
const QString Section = QStringLiteral("Settings\\ZipView");

} // namespace

CDlgZipView::CDlgZipView(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("郵便番号検索結果一覧表"));
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ResultList = new platform::ReportList(this);
    ResultList->setObjectName(QStringLiteral("8482"));
    layout->addWidget(ResultList);
    connect(ResultList, &platform::ReportList::rowClicked, this, [this](int row) { onListClick(row); });
    connect(ResultList, &platform::ReportList::rowDoubleClicked, this, [this](int row) { onListDoubleClick(row); });
}

CDlgZipView::~CDlgZipView() = default;

platform::Registry& CDlgZipView::store() const
{
    return registry_ ? *registry_ : platform::Registry::app();
}

QString CDlgZipView::valuePrefix() const
{
    return ZipFileChoice == 0 ? QStringLiteral("Jusho ") : QStringLiteral("Jigyosho ");
}

// The address table has five columns and the business table seven; defaultWidths keeps the same
// counts so setColumns gets one width per heading.
QStringList CDlgZipView::headings(int zipFileChoice)
{
    if (zipFileChoice == 0)
        return {QStringLiteral("郵便番号"), QStringLiteral("都道府県"), QStringLiteral("区市郡町"),
                QStringLiteral("町・地区名等"), QString()};
    return {QStringLiteral("郵便番号"),     QStringLiteral("事業所名"),     QStringLiteral("都道府県"),
            QStringLiteral("区市郡町"),     QStringLiteral("町・地区名等"), QStringLiteral("丁目・番地等"),
            QString()};
}

QList<int> CDlgZipView::defaultWidths(int zipFileChoice)
{
    if (zipFileChoice == 0)
        return {75, 75, 120, 280, 100};
    return {75, 320, 75, 130, 130, 260, 80};
}

// The address list opens 640 by 480, centred in the work area; the business list takes the middle
// four fifths. For a 1920 by 1040 work area at the origin, that is 192,104 and 1536 by 832.
QRect CDlgZipView::defaultRect(int zipFileChoice, const QRect& work)
{
    const int w = work.width();
    const int h = work.height();
    if (zipFileChoice == 0)
        return QRect(work.left() + (w - 640) / 2, work.top() + (h - 480) / 2, 640, 480);
    return QRect(work.left() + w / 10, work.top() + h / 10, 4 * w / 5, 4 * h / 5);
}

// Any overlap with a screen keeps the stored rectangle unchanged. Otherwise it is shrunk to the
// work area and its corner clamped so it lies wholly inside. For work 0,0 1920x1040, an 800x600
// rectangle at 5000,100 lands at 1120,100.
QRect CDlgZipView::onScreenRect(const QRect& stored, const QList<QRect>& screens, const QRect& work)
{
    for (const QRect& screen : screens)
        if (screen.intersects(stored))
            return stored;
    QRect moved = stored;
    moved.setWidth(qMin(stored.width(), work.width()));
    moved.setHeight(qMin(stored.height(), work.height()));
    moved.moveLeft(qBound(work.left(), stored.left(), work.right() + 1 - moved.width()));
    moved.moveTop(qBound(work.top(), stored.top(), work.bottom() + 1 - moved.height()));
    return moved;
}

void CDlgZipView::setVisible(bool visible)
{
    // The search runs once per opening, before the window first shows.
    if (visible && !started_) {
        started_ = true;
        start();
    }
    QDialog::setVisible(visible);
}

void CDlgZipView::start()
{
    // Results of an earlier opening are cleared, so a failed or oversized search hands back
    // nothing.
    SelectedPostcode.clear();
    SelectedAddress.clear();
    SelectedCompany.clear();
    SelectedRow = -1;
    RowChosen = 0;
    // Grid lines show unless NoGridLines is nonzero.
    ResultList->setGridLines(NoGridLines == 0);

    const QStringList heads = headings(ZipFileChoice);
    QList<int> widths = defaultWidths(ZipFileChoice);
    platform::Registry& s = store();
    // Each stored width falls back to the table's default; names run "LVCol 0", "LVCol 1" and so
    // on after the table prefix.
    for (int i = 0; i < widths.size(); ++i)
        widths[i] = s.readInt(Section, valuePrefix() + QStringLiteral("LVCol %1").arg(i), widths[i]);
    ResultList->setColumns(heads, widths);

    // The rectangle, as the main window's screen offers room.
    const QRect work = platform::workAreaOf(parentWidget() ? parentWidget()->window() : nullptr);
    const QRect fallback = defaultRect(ZipFileChoice, work);
    const QString window = valuePrefix() + QStringLiteral("Window ");
    QRect stored;
    stored.setLeft(s.readInt(Section, window + QStringLiteral("Left"), fallback.left()));
    stored.setTop(s.readInt(Section, window + QStringLiteral("Top"), fallback.top()));
    // Right and Bottom are stored as exclusive edges (left plus width), so 1 is taken off to reach
    // QRect's inclusive edges. With nothing stored, the rectangle comes back exactly as the
    // fallback.
    stored.setRight(s.readInt(Section, window + QStringLiteral("Right"), fallback.left() + fallback.width()) - 1);
    stored.setBottom(s.readInt(Section, window + QStringLiteral("Bottom"), fallback.top() + fallback.height()) - 1);
    // A stored rectangle narrower than 100 or lower than 60 pixels is replaced by the default.
    if (stored.width() < 100 || stored.height() < 60)
        stored = fallback;
    QList<QRect> screens;
    for (const QScreen* each : QGuiApplication::screens())
        screens << each->geometry();
    // With no screens reported, the work area is the only screen checked for overlap.
    if (screens.isEmpty())
        screens << work;
    // The stored rectangle is the frame's.
    platform::FramedWindow::place(*this, onScreenRect(stored, screens, work));

    searchTable();
}

void CDlgZipView::keyPressEvent(QKeyEvent* event)
{
    // Both the main Return key and the keypad Enter accept.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CDlgZipView::searchTable()
{
    ResultTable.clear();
    const auto kind = ZipFileChoice == 0 ? PostcodeTableKind::Address : PostcodeTableKind::Business;
    PostcodeTableText table;
    {
        // The wait cursor lives only in this scope, so it is gone before any message box opens.
        const WaitCursor wait;
        table = readPostcodeTable(PostcodeTableFiles::path(PostcodeFolder, kind));
        if (table.status == PostcodeTableRead::Ok) {
            PostcodeKeywords k;
            k.PrefectureKeyword = PrefectureKeyword;
            k.CityKeyword = CityKeyword;
            k.TownKeyword = TownKeyword;
            k.CompanySearch = CompanySearch;
            ResultTable = findResultRows(table.text, kind, k);
        }
    }
    // On either read failure ResultTable stays empty and the list gets no rows.
    if (table.status == PostcodeTableRead::OutOfMemory) {
        platform::messageBox(this, QStringLiteral("メモリーを確保できませんでした"), platform::MbButtons::Ok,
                             platform::MbIcon::Exclamation, QStringLiteral("ファイル読み込み"));
        return;
    }
    if (table.status != PostcodeTableRead::Ok) {
        platform::messageBox(this,
                             ZipFileChoice == 0 ? QStringLiteral("住所ファイルを開くことが出来ませんでした")
                                                : QStringLiteral("事業所ファイルを開くことが出来ませんでした"),
                             platform::MbButtons::Ok, platform::MbIcon::Exclamation);
        return;
    }
    // Reaching MaxRows (2000) already counts as too many; the results are dropped and the list
    // stays empty.
    if (static_cast<int>(ResultTable.size()) >= MaxRows) {
        ResultTable.clear();
        platform::messageBox(this, QStringLiteral("ヒット数が多過ぎます。\nキーワードを変えてやり直しましょう。"));
        return;
    }
    ResultList->setRows(ResultTable);
}

void CDlgZipView::onListClick(int)
{
    // A single click records the row's postcode at once; takeSelection at closing still overrides
    // it from the final selection.
    RowChosen = 1;
    SelectedRow = ResultList->selectionMark();
    if (SelectedRow >= 0)
        SelectedPostcode = ResultTable[static_cast<size_t>(SelectedRow)].value(0);
}

void CDlgZipView::onListDoubleClick(int)
{
    RowChosen = 1;
    SelectedRow = ResultList->selectionMark();
    // A double-click that leaves no row selected marks RowChosen but does not close; takeSelection
    // resets it if nothing is selected at closing.
    if (SelectedRow >= 0)
        accept();
}

void CDlgZipView::done(int result)
{
    // Placement is stored before started_ is cleared, because storePlacement writes nothing for a
    // list that is not started.
    storePlacement();
    takeSelection();
    started_ = false;
    QDialog::done(result);
}

void CDlgZipView::storePlacement()
{
    // A maximised window keeps the rectangle stored before.
    if (isMaximized() || !started_)
        return;
    platform::Registry& s = store();
    const QRect r = platform::FramedWindow::frameOf(*this);
    const QString window = valuePrefix() + QStringLiteral("Window ");
    s.writeInt(Section, window + QStringLiteral("Left"), r.left());
    s.writeInt(Section, window + QStringLiteral("Top"), r.top());
    // Right and Bottom are written as exclusive edges, matching the 1 that start subtracts when
    // reading them.
    s.writeInt(Section, window + QStringLiteral("Right"), r.left() + r.width());
    s.writeInt(Section, window + QStringLiteral("Bottom"), r.top() + r.height());
    const QList<int> widths = ResultList->columnWidths();
    for (int i = 0; i < widths.size(); ++i)
        s.writeInt(Section, valuePrefix() + QStringLiteral("LVCol %1").arg(i), widths[i]);
}

void CDlgZipView::takeSelection()
{
    const int row = ResultList->selectionMark();
    if (row < 0 || row >= static_cast<int>(ResultTable.size())) {
        // Nothing selected as the list closes: nothing was chosen, whatever
        // was clicked on the way.
        RowChosen = 0;
        SelectedPostcode.clear();
        SelectedAddress.clear();
        SelectedCompany.clear();
        return;
    }
    const QStringList& cells = ResultTable[static_cast<size_t>(row)];
    SelectedRow = row;
    SelectedPostcode = cells.value(0);
    if (ZipFileChoice == 1) {
        SelectedCompany = cells.value(1);
        SelectedAddress = (TodofukenCut == 1 ? QString() : cells.value(2)) + cells.value(3) + cells.value(4)
                          + cells.value(5);
    }
}

} // namespace morvik
