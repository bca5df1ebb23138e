/*
 * Shows an address file as a checkable, sortable report list in a dialog, where rows can be
 * searched, checked, edited cell by cell, reordered and printed, and hands the outcome back
 * through shared fields when it closes. Showing the window runs start(), which reads the file into
 * model_, fills the list and lays out the controls; done() runs storeResults(), which writes the
 * new page order, the check marks and the column widths. model_ holds the records, their order,
 * checks and marks, and each change is mirrored by hand into the list's own model so the two stay
 * in step. While a bulk postcode lookup runs, setBulkRunning() disables controls and most handlers
 * return early, so the list cannot be closed or reordered mid-run. Two small button classes draw
 * wrapped captions so the top row can be fitted to the window's width.
 */
#include "addresslist/DlgAddressList.h"

#include "data/DataFileMessages.h"
#include "data/DataFileReader.h"
#include "data/RecordChecks.h"
#include "platform/gdi/FaceSubstitutes.h"
#include "platform/registry/Registry.h"
#include "platform/shell/Shell.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OuterWindowRect.h"
#include "platform/ui/ScreenAreas.h"
#include "platform/ui/WaitCursor.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>

#include <algorithm>
#include <iterator>
#include <memory>

namespace morvik {

namespace {

using platform::WaitCursor;

const QString HelpTopic = QStringLiteral("Morvik.chm::/AteListHyoji.htm");

// The list's buttons and its check box are multi-line: their captions wrap
// to the width the window gives them, as the system's multi-line buttons do.
class WrapButton : public QPushButton {
public:
    WrapButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
    {
        setProperty("wordWrap", true);
    }

    // The width that shows each of the caption's own lines whole.
    int captionWidth() const { return fontMetrics().size(Qt::TextShowMnemonic, text()).width() + 8; }
    // The caption, broken where it meets the edge, shows whole in a button
    // of `size`: no word wider than the room, no line below it.
    bool showsWhole(QSize size) const
    {
        // Measures the caption as it would wrap inside the inset text room; a word wider than the
        // room overflows the width, and too many lines overflow the height.
        const QRect room = textRoom(QRect(QPoint(0, 0), size));
        const QRect text = fontMetrics().boundingRect(room, Flags, this->text());
        return text.width() <= room.width() && text.height() <= room.height();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        // The style draws only the button face; with its text cleared it cannot also draw the
        // caption on one line, so the wrapped caption drawn below is the only one.
        option.text.clear();
        p.drawControl(QStyle::CE_PushButton, option);
        // The pen follows the enabled state, so a disabled button's caption greys out.
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        p.drawText(textRoom(rect()), Flags, text());
    }

private:
    // Word-wrapped and centred, with the & mnemonic drawn as an underline rather than printed.
    static constexpr int Flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    // Insets 4 pixels at each side and 2 at top and bottom; the +8 in captionWidth adds back the
    // two side insets.
    static QRect textRoom(const QRect& button) { return button.adjusted(4, 2, -4, -2); }
};

// A check box whose caption stands on one line where the box is wide enough
// and otherwise takes the line break of its two-line form, as the list's
// buttons write theirs; a still narrower box breaks the lines at its edge.
// Its text is the form it shows.
class WrapCheckBox : public QCheckBox {
public:
    WrapCheckBox(const QString& text, const QString& twoLines, QWidget* parent)
        : QCheckBox(text, parent), oneLine_(text), twoLines_(twoLines)
    {
        setProperty("wordWrap", true);
    }

    // The width that shows the two-line form whole.
    int captionWidth() const
    {
        // A wide probe of the box's own height: its width minus the style's text room leaves the
        // indicator and spacing, to which the two-line caption's width is added.
        const QSize probe(1000, height());
        return probe.width() - textRoom(probe).width() + fontMetrics().size(Qt::TextShowMnemonic, twoLines_).width();
    }
    // A box of `size` shows one of its two forms whole.
    bool showsWhole(QSize size) const
    {
        // Tested against the two-line form only; resizeEvent picks the one-line form whenever its
        // width fits as well.
        const QSize text = fontMetrics().size(Qt::TextShowMnemonic, twoLines_);
        const QRect room = textRoom(size);
        return room.width() >= text.width() && room.height() >= text.height();
    }

protected:
    // Any point of the widget toggles the box, since paintEvent draws the caption in its own
    // rectangle rather than where the base class would.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void resizeEvent(QResizeEvent* event) override
    {
        QCheckBox::resizeEvent(event);
        // Chosen on every resize: the one-line caption when its width fits the text room,
        // otherwise the two-line caption, which may still wrap at the edge when drawn.
        const int room = textRoom(size()).width();
        setText(fontMetrics().size(Qt::TextShowMnemonic, oneLine_).width() <= room ? oneLine_ : twoLines_);
    }
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        // The style draws only the indicator, at the vertically centred rectangle from
        // indicator(); the caption is drawn by hand so it can wrap.
        option.rect = indicator();
        p.drawPrimitive(QStyle::PE_IndicatorCheckBox, option);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p.drawText(textRoom(size()), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap | Qt::TextShowMnemonic,
                   text());
    }

private:
    QRect indicator() const
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        const QRect box = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
        // Keeps the style's x and size for the indicator but centres it vertically, since the box
        // may be taller than one line.
        return QRect(box.x(), (height() - box.height()) / 2, box.width(), box.height());
    }
    // The room the style leaves the caption beside the box, in a box of
    // `size`.
    QRect textRoom(QSize size) const
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        option.rect = QRect(QPoint(0, 0), size);
        // The same sub-element the style lays out with, so the room matches what the base class
        // would give the text.
        return style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    }

    // The single-line caption and the form with an explicit line break; after a resize text()
    // holds one of the two.
    QString oneLine_;
    QString twoLines_;
};

// The width a control of the top row needs for its caption.
int captionWidth(const QWidget* control)
{
    // Anything that is not a WrapCheckBox is cast to WrapButton, so every control passed here must
    // be one of the two classes.
    if (const auto* box = dynamic_cast<const WrapCheckBox*>(control))
        return box->captionWidth();
    return static_cast<const WrapButton*>(control)->captionWidth();
}

// `control` shows its whole caption at `size`.
bool showsWhole(const QWidget* control, QSize size)
{
    if (const auto* box = dynamic_cast<const WrapCheckBox*>(control))
        return box->showsWhole(size);
    return static_cast<const WrapButton*>(control)->showsWhole(size);
}

// Lays `controls` out in a row from `left` to `right` with a gap of 4
// between them, each as wide as its caption and the room left over shared
// out in that proportion.
void spreadByCaption(const QList<QWidget*>& controls, int left, int right, int top, int height)
{
    // The sum of the captions' widths is the denominator of each control's share of the room.
    int needed = 0;
    for (const QWidget* c : controls)
        needed += captionWidth(c);
    // Room for the controls themselves, after one 4-pixel gap between each pair.
    const int room = right - left - 4 * (static_cast<int>(controls.size()) - 1);
    const auto edge = [&](int upTo) {
        // Edges come from cumulative caption widths, so rounding never piles up and the last
        // control ends exactly at right; the 64-bit product avoids overflow and max keeps the
        // divisor non-zero. Example: captions 100, 200 and 100 between 0 and 808 give room 800 and
        // controls at x 0, 204 and 608, widths 200, 400 and 200.
        return static_cast<int>(static_cast<long long>(room) * upTo / std::max(needed, 1));
    };
    int before = 0;
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const int width = captionWidth(controls[i]);
        const int x = left + 4 * static_cast<int>(i) + edge(before);
        controls[i]->setGeometry(x, top, edge(before + width) - edge(before), height);
        before += width;
    }
}

// Builds a font from the platform's window font for a fixed face, at a pixel height and weight;
// the dialog uses 14 px at 400 for its controls and 15 px at 700 for the stop button.
QFont listFont(int pixelHeight, int weight)
{
    QFont font = platform::windowFont(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPixelSize(pixelHeight);
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

} // namespace

// Column captions: a page column, then one per record field, then an empty trailing column; the 19
// entries pair with defaultWidths() one for one.
QStringList CDlgListView::headings()
{
    return {QStringLiteral("頁"),       QStringLiteral("登録名"),     QStringLiteral("郵便番号"),
            QStringLiteral("住所１行目"), QStringLiteral("住所２行目"), QStringLiteral("会社等１行目"),
            QStringLiteral("会社等２行目"), QStringLiteral("身分等"),    QStringLiteral("名前"),
            QStringLiteral("敬称"),     QStringLiteral("連名１"),     QStringLiteral("敬称１"),
            QStringLiteral("連名２"),   QStringLiteral("敬称２"),     QStringLiteral("連名３"),
            QStringLiteral("敬称３"),   QStringLiteral("備考１"),     QStringLiteral("備考２"),
            QString()};
}

// Pixel widths used when the registry holds none, in heading order.
QList<int> CDlgListView::defaultWidths()
{
    return {65, 90, 80, 150, 80, 136, 80, 80, 90, 40, 50, 40, 50, 40, 50, 40, 90, 90, 32};
}

QString CDlgListView::widthSection()
{
    return QStringLiteral("Settings\\AteLVColWidth");
}

// Zero-padded to two digits: column 3 gives Col03, column 12 gives Col12.
QString CDlgListView::widthValue(int column)
{
    return QStringLiteral("Col%1").arg(column, 2, 10, QLatin1Char('0'));
}

CDlgListView::CDlgListView(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinMaxButtonsHint)
    , font_(listFont(14, 400))
    , boldFont_(listFont(15, 700))
{
    setWindowTitle(QStringLiteral("宛先一覧表"));
    createControls();
    // Ready stays 0 until this timer fires ReadyDelayMs after start(); onRowsSelected ignores
    // selections until then, so selection changes made while the list opens check no rows.
    readyTimer_ = new QTimer(this);
    readyTimer_->setSingleShot(true);
    connect(readyTimer_, &QTimer::timeout, this, [this] {
        readyTimer_->stop();
        Ready = 1;
    });
}

CDlgListView::~CDlgListView() = default;

platform::Registry& CDlgListView::store() const
{
    // A registry set in registry_ replaces the application's registry for the column widths.
    return registry_ ? *registry_ : platform::Registry::app();
}

QWidget* CDlgListView::control(int id) const
{
    // Looks a control up by the object name createControls gives it from its id, so ids must be
    // unique among the dialog's children.
    return findChild<QWidget*>(QString::number(id));
}

void CDlgListView::createControls()
{
    // Each control takes its id as object name for control(); all but the list and the cell editor
    // take the dialog's font, the editor copying the list's so edited text matches the cells.
    const auto named = [this](QWidget* w, int id) {
        w->setObjectName(QString::number(id));
        if (w != list_ && w != editor_)
            w->setFont(font_);
        return w;
    };
    const auto button = [&](int id, const QString& caption) {
        auto* b = new WrapButton(caption, this);
        named(b, id);
        return b;
    };
    keywordCaption_ = new QLabel(QStringLiteral("キーワード"), this);
    keywordCaption_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    named(keywordCaption_, KeywordCaptionId);
    keyword_ = new QLineEdit(this);
    named(keyword_, KeywordId);
    search_ = button(SearchId, QStringLiteral("検索(&S)"));
    bulk_ = button(BulkLookupId, QStringLiteral("住所から郵便番号を一括検索(&Y)"));
    // The stop button shares the bulk button's place and is shown only while a lookup runs;
    // setBulkRunning swaps the two.
    stop_ = button(BulkStopId, QStringLiteral("郵便番号検索 中止 (&T)"));
    stop_->setFont(boldFont_);
    stop_->hide();
    progress_ = new QProgressBar(this);
    progress_->setTextVisible(false);
    named(progress_, ProgressId);
    sortByCheck_ = button(SortByCheckId, QStringLiteral("チェック（選択）の有無で\n並べ替える(&C)"));
    clearChecks_ = button(ClearChecksId, QStringLiteral("チェック（選択）をすべて\nクリアする(&N)"));
    saveChecks_ = new WrapCheckBox(QStringLiteral("チェック（選択）をファイルに保存する(&F)"),
                                   QStringLiteral("チェック（選択）を\nファイルに保存する(&F)"), this);
    named(saveChecks_, SaveChecksId);
    printChecked_ = button(PrintCheckedId, QStringLiteral("選択されたページを\n印刷する(&P)"));
    sortNote_ = new QLabel(QStringLiteral("列見出しのどれかをクリックすると、その列でソートされます"), this);
    sortNote_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    sortNote_->setWordWrap(true);
    named(sortNote_, SortNoteId);
    rewrite_ = button(RewriteId, QStringLiteral("この並びでファイルを書き換える(&A)"));
    renumber_ = button(RenumberId, QStringLiteral("ページ番号をこの並びに変更する（ファイルは元のまま）(&B)"));
    help_ = button(HelpId, QStringLiteral("ヘルプ(&Z)"));
    close_ = button(CloseId, QStringLiteral("閉じる(&X)"));
    list_ = new platform::ReportList(this);
    named(list_, ListId);
    list_->setCheckBoxes(true);
    list_->setRowSelection(platform::ReportList::RowSelection::Several);
    list_->model().setBackground([this](int row, int column) { return cellColour(row, column); });
    editor_ = new QLineEdit(this);
    named(editor_, CellEditorId);
    editor_->setFont(list_->font());
    editor_->setGeometry(0, 0, 0, 0);
    editor_->hide();

    // Controls left of x 420 have fixed places; the rest and the list are placed by placeControls
    // on each resize.
    keywordCaption_->setGeometry(0, 14, 90, 16);
    keyword_->setGeometry(92, 12, 228, 20);
    search_->setGeometry(320, 7, 80, 30);
    bulk_->setGeometry(22, 46, 378, 34);
    stop_->setGeometry(22, 46, 378, 34);
    progress_->setGeometry(22, 84, 378, 16);

    // No button takes Enter for itself: Enter commits a cell edit or does
    // nothing, so it never closes the list.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    // Every keystroke keeps Keyword in step with the box and calls the model's restartSearch.
    connect(keyword_, &QLineEdit::textChanged, this, [this](const QString& text) {
        Keyword = text;
        model_.restartSearch();
    });
    // Shift is read from the press that clicked the button (mouse or key),
    // or from the keyboard when the click came another way.
    search_->installEventFilter(this);
    connect(search_, &QPushButton::clicked, this, [this] {
        const Qt::KeyboardModifiers m = searchModifiers_ | QGuiApplication::keyboardModifiers();
        // Cleared after use, so a Shift held on one click does not carry over to a later click
        // made another way.
        searchModifiers_ = {};
        search(m.testFlag(Qt::ShiftModifier));
    });
    connect(bulk_, &QPushButton::clicked, this, [this] { OnBulkPostcodeLookup(); });
    // Only sets StopRequested; nothing here ends the run.
    connect(stop_, &QPushButton::clicked, this, [this] { StopRequested = 1; });
    connect(sortByCheck_, &QPushButton::clicked, this, [this] { sortByCheck(); });
    connect(clearChecks_, &QPushButton::clicked, this, [this] { clearChecks(); });
    // SaveChecks follows the box and is read by storeResults when the list closes.
    connect(saveChecks_, &QCheckBox::clicked, this, [this](bool on) { SaveChecks = on ? 1 : 0; });
    connect(printChecked_, &QPushButton::clicked, this, [this] { printChecked(); });
    // Both order buttons close the list: one asks for the file to be rewritten in this order, the
    // other only for the pages to be renumbered.
    connect(rewrite_, &QPushButton::clicked, this, [this] { chooseOrder(true); });
    connect(renumber_, &QPushButton::clicked, this, [this] { chooseOrder(false); });
    connect(help_, &QPushButton::clicked, this, [this] {
        // The program's own help folder is listed ahead of the shell's; a failure shows the
        // shell's message.
        QStringList folders;
        if (!ProgramFolder.isEmpty())
            folders << QDir(ProgramFolder).filePath(QStringLiteral("help"));
        folders += platform::shell::helpFolders();
        const auto result = platform::shell::openHelpTopic(HelpTopic + QStringLiteral("#dekirukoto"), folders);
        if (!result.ok)
            platform::messageBox(this, result.message);
    });
    // Closes through done(), so results are stored and the result is 0 however the list closes.
    connect(close_, &QPushButton::clicked, this, [this] { done(0); });
    connect(list_, &platform::ReportList::checkBoxClicked, this, [this](int row) { onCheckBoxClicked(row); });
    connect(list_, &platform::ReportList::rowsSelected, this,
            [this](int first, int last) { onRowsSelected(first, last); });
    connect(list_, &platform::ReportList::cellClicked, this,
            [this](int row, int column, Qt::KeyboardModifiers m) { clickCell(row, column, m); });
    // Window managers take Alt+click for moving windows: F2 opens the same
    // edit on the list's current cell.
    connect(list_, &platform::ReportList::editKeyPressed, this,
            [this](int row, int column) { startEdit(row, column); });
    connect(list_, &platform::ReportList::rowDoubleClicked, this, [this](int row) { doubleClickItem(row); });
    connect(list_, &platform::ReportList::columnClicked, this, [this](int column) { sortByColumn(column); });
}

bool CDlgListView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == search_) {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)
            searchModifiers_ = static_cast<QInputEvent*>(event)->modifiers();
    }
    // Nothing is consumed here; the button still receives every event.
    return QDialog::eventFilter(watched, event);
}

void CDlgListView::setVisible(bool visible)
{
    // Every opening starts afresh, before the window first shows.
    if (visible && !started_) {
        // started_ is cleared only in done(), so showing a list that is already open does not
        // restart it.
        started_ = true;
        start();
    }
    QDialog::setVisible(visible);
}

void CDlgListView::start()
{
    // Every flag and shared field is reset here, so nothing from the previous opening carries into
    // this one.
    finished_ = false;
    bulkRunning_ = false;
    setWindowTitle(QStringLiteral("宛先一覧表　-　") + AddressPath);
    const WaitCursor wait;
    sortByCheck_->setEnabled(false);
    clearChecks_->setEnabled(false);
    printChecked_->setEnabled(false);
    saveChecks_->setEnabled(false);
    rewrite_->hide();
    renumber_->hide();
    stop_->hide();
    bulk_->show();
    bulk_->setEnabled(bulkLookupAvailable());
    progress_->setValue(0);
    RewriteFile = 0;
    RenumberPages = 0;
    CellEdited = 0;
    saveChecks_->setChecked(false);
    SaveChecks = 0;
    // The form's record comes back unchanged unless a click, double click or order choice picks
    // another.
    ResultRow = GivenRow;
    Ready = 0;
    AnyMarked = 0;
    StopRequested = 0;
    Editing = 0;
    EditItem = -1;
    EditColumn = -1;
    editor_->hide();
    editor_->setGeometry(0, 0, 0, 0);
    Keyword.clear();
    {
        // Blocked, so clearing the box does not run the textChanged handler.
        const QSignalBlocker block(keyword_);
        keyword_->clear();
    }

    // Grid lines show only when NoGridLines is zero.
    list_->setGridLines(NoGridLines == 0);
    QList<int> widths = defaultWidths();
    platform::Registry& s = store();
    // Each stored width overrides its default; widths is indexed up to ColumnCount, so ColumnCount
    // must not exceed the defaults' length.
    for (int c = 0; c < ColumnCount; ++c)
        widths[c] = s.readInt(widthSection(), widthValue(c), widths[c]);
    list_->setColumns(headings(), widths);
    list_->setSortArrow(-1, false);

    readFile();
    fillList();
    // Checks read from the file enable the check buttons and turn saving on; printing also needs
    // PrintChecked to be set.
    if (model_.anyChecked()) {
        sortByCheck_->setEnabled(true);
        clearChecks_->setEnabled(true);
        printChecked_->setEnabled(static_cast<bool>(PrintChecked));
        saveChecks_->setEnabled(true);
        saveChecks_->setChecked(true);
        SaveChecks = 1;
        AnyMarked = 1;
    }

    // The work area of the main window's screen, 20 pixels in, less 40 in
    // width and 20 in height: the window's outer rectangle, frame and all,
    // so that it ends at the work area's bottom edge.
    const QRect work = platform::workAreaOf(parentWidget() ? parentWidget()->window() : nullptr);
    move(work.x() + 20, work.y() + 20);
    // Example: a 1920×1040 work area at the origin puts the window at (20, 20) with an outer size
    // of 1880×1020; a small area still gives at least 640×400 before the frame is taken off.
    resize(QSize(std::max(work.width() - 40, 640), std::max(work.height() - 20, 400)) -
           QSize(platform::kStandardFrameWidth, platform::kStandardFrameHeight));
    // Placed here from the size just set, as well as on each later resize.
    placeControls();
    // Started last, so the ready delay counts from the end of opening.
    readyTimer_->start(ReadyDelayMs);
}

void CDlgListView::readFile()
{
    std::vector<AddressRecord> records;
    auto pages = std::make_unique<AddressRecordTable>();
    auto file = std::make_unique<AddressRecordTable>();
    PageToRowMap map{};
    // The reader fills a page-order table, a file-order table and a page-to-row map; only the
    // file-order table's rows reach the model.
    const ReadResult r = DataFileReader::readAddressFile(
        AddressPath, UnicodeFile != 0 ? DataEncoding::Utf16 : DataEncoding::ShiftJis, *pages, *file, map);
    // Only running out of memory is reported; any other failure leaves records empty and the list
    // opens with no rows.
    if (r.status == ReadStatus::OutOfMemory)
        platform::messageBox(this, QStringLiteral("メモリーを確保できませんでした"), platform::MbButtons::Ok,
                             platform::MbIcon::Exclamation, QStringLiteral("ファイル読み込み"));
    if (r.ok()) {
        // At most MaxDataRecords rows are taken, however many the file held.
        const int n = std::min(r.recordCount, MaxDataRecords);
        records.assign(file->rows().begin(), file->rows().begin() + n);
    }
    model_.load(std::move(records));
    ListRecordCount = model_.count();
}

void CDlgListView::fillList()
{
    // filling_ and the signal blocker together keep the rebuilt rows and checks from reaching
    // onRowsSelected or onCheckBoxClicked.
    filling_ = true;
    const QSignalBlocker block(list_);
    const int n = model_.count();
    std::vector<QStringList> rows(static_cast<size_t>(n));
    for (int p = 0; p < n; ++p) {
        QStringList& cells = rows[static_cast<size_t>(p)];
        cells.reserve(ColumnCount);
        // Column 0 is the row's 1-based page number in the current order, not its row in the file.
        cells << QString::number(p + 1);
        // rowAt maps a list position to the record's file row, which record() takes.
        const AddressRecord& r = model_.record(model_.rowAt(p));
        // Fields 0 to Bikou2 fill columns 1 onward, one column to the right of their field index.
        for (int f = 0; f <= AddressRecord::Bikou2; ++f)
            cells << r[f];
    }
    list_->setRows(std::move(rows));
    for (int p = 0; p < n; ++p)
        if (model_.isChecked(p))
            list_->model().setChecked(p, true);
    // A sort column of 0 or less shows no arrow, so the page column never has one.
    list_->setSortArrow(model_.lastSortColumn() > 0 ? model_.lastSortColumn() : -1, model_.lastSortDescending());
    filling_ = false;
}

void CDlgListView::placeControls()
{
    const int w = width();
    const int h = height();
    const int span = w - 540;
    // Places controls right of the search in 64ths of the width beyond 540, starting at x 420; in
    // a 1180-pixel window span is 640 and from(18) is 600.
    const auto from = [span](int part) { return span * part / 64 + 420; };
    // Close and help keep a 120-pixel column at the right edge, close above help.
    help_->setGeometry(w - 120, 78, 120, 30);
    close_->setGeometry(w - 120, 0, 120, 74);
    const QList<QWidget*> checks{sortByCheck_, clearChecks_, saveChecks_, printChecked_};
    const QList<QWidget*> order{rewrite_, renumber_};
    // The four check controls take the upper 64-pixel band and the two order buttons the lower
    // 44-pixel band, in the order of row below.
    const QRect beside[] = {QRect(420, 0, span * 17 / 64, 64),
                            QRect(from(18), 0, from(30) - from(18), 64),
                            QRect(from(31), 0, from(45) - from(31), 64),
                            QRect(from(46), 0, from(63) - from(46), 64),
                            QRect(from(20), 64, from(39) - from(20), 44),
                            QRect(from(40), 64, from(63) - from(40), 44)};
    // row pairs index by index with beside, so both must keep the same length and order.
    const QList<QWidget*> row = checks + order;
    // Captions may break at the buttons' edges, but only the whole of each
    // keeps the row beside the search.
    bool fits = true;
    for (qsizetype i = 0; i < row.size(); ++i)
        fits = fits && showsWhole(row[i], beside[i].size());
    if (fits) {
        for (qsizetype i = 0; i < row.size(); ++i)
            row[i]->setGeometry(beside[i]);
        // The note's lines may stand taller than 14 pixels: it grows into
        // the room above the list.
        const int noteWidth = (w - 549) * 19 / 64;
        sortNote_->setGeometry(420, 72, noteWidth, std::clamp(sortNote_->heightForWidth(noteWidth), 28, 36));
        list_->setGeometry(0, 108, w, std::max(h - 108, 0));
        return;
    }
    // A window too narrow for the row beside the search (a small screen, or
    // a large scale): the note stands between the search and the close
    // button, and the check buttons and the two order buttons take rows of
    // their own above the list, each as wide as its caption asks.
    const int noteWidth = std::max(w - 548, 0);
    // The note's height follows its wrapping, capped at 100 pixels.
    sortNote_->setGeometry(424, 4, noteWidth, std::min(sortNote_->heightForWidth(noteWidth), 100));
    spreadByCaption(checks, 0, w, 108, 64);
    spreadByCaption(order, 0, w, 176, 44);
    // The check row spans y 108 to 172, the order row starts 4 pixels lower at 176 and ends at
    // 220, where the list begins.
    list_->setGeometry(0, 220, w, std::max(h - 220, 0));
}

void CDlgListView::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    placeControls();
    // The editor sits over a cell's old place after a resize, so the edit is dropped.
    if (Editing)
        cancelEdit();
}

QColor CDlgListView::cellColour(int position, int column) const
{
    // Later rules win: checked, then a search hit, then a postcode not found.
    if (column == AddressListModel::PostcodeColumn && model_.isPostcodeNotFound(position))
        return notFoundColour();
    if (model_.isHit(position))
        return hitColour();
    if (model_.isChecked(position))
        return checkedColour();
    // An invalid colour leaves the cell on the list's own background.
    return QColor();
}

void CDlgListView::refreshColours()
{
    list_->model().refreshColours();
}

void CDlgListView::updateButtons()
{
    const bool any = model_.anyChecked();
    // AnyMarked tracks the checks even during a bulk run; the buttons themselves are left for
    // setBulkRunning to restore when the run ends.
    AnyMarked = any ? 1 : 0;
    if (bulkRunning_)
        return;
    sortByCheck_->setEnabled(any);
    clearChecks_->setEnabled(any);
    printChecked_->setEnabled(any && PrintChecked);
    // Saving is only enabled here, never disabled, so clearing all checks leaves the save box as
    // it was.
    if (any)
        saveChecks_->setEnabled(true);
}

void CDlgListView::onCheckBoxClicked(int position)
{
    // Ignored while a cell is being edited and for positions outside the list.
    if (position < 0 || position >= model_.count() || Editing)
        return;
    // The click toggles the model's state, which is then mirrored into the list's model.
    const bool checked = !model_.isChecked(position);
    model_.setChecked(position, checked);
    list_->model().setChecked(position, checked);
    // The selection follows the check: an unchecked row is no longer selected,
    // so that clicking it again, or a range over it, checks it.
    list_->setRowSelected(position, checked);
    updateButtons();
}

void CDlgListView::onRowsSelected(int first, int last)
{
    // Clamps the range to rows that exist; an empty result returns without change.
    first = std::max(first, 0);
    last = std::min(last, model_.count() - 1);
    if (filling_ || !Ready || first > last)
        return;
    // Alt belongs to cell editing, so an Alt selection checks nothing.
    if (QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier))
        return;
    // A range (Shift+End over the whole book) is checked at once: one
    // redraw and one look at the buttons, not one per row.
    for (int p = first; p <= last; ++p)
        model_.setChecked(p, true);
    list_->model().setChecked(first, last, true);
    updateButtons();
}

void CDlgListView::clickCell(int position, int column, Qt::KeyboardModifiers modifiers)
{
    // Alt+click edits the cell instead of changing the result row; startEdit itself refuses during
    // a bulk run.
    if (modifiers.testFlag(Qt::AltModifier)) {
        startEdit(position, column);
        return;
    }
    if (bulkRunning_)
        return;
    if (Editing)
        cancelEdit();
    // The form shows the record the selection starts from, not the row
    // clicked: a Shift+click ranges from the mark and leaves it the record.
    const int mark = list_->selectionMark();
    // Falls back to GivenRow when there is no mark or it lies outside the list.
    ResultRow = mark >= 0 && mark < model_.count() ? model_.rowAt(mark) : GivenRow;
    updateButtons();
}

void CDlgListView::startEdit(int position, int column)
{
    // Only one edit at a time: a pending one is dropped, not committed.
    if (Editing)
        cancelEdit();
    // Refused during a bulk run, outside the rows, or on a column the model marks not editable.
    if (bulkRunning_ || position < 0 || position >= model_.count() || !AddressListModel::editableColumn(column))
        return;
    list_->clearSelection();
    EditItem = position;
    EditColumn = column;
    Editing = 1;
    const QRect cell = list_->cellRect(position, column);
    editor_->setText(model_.cellText(position, column));
    // cellRect is in the list's coordinates; moving it by the list's position places the editor
    // over the cell in the dialog.
    editor_->setGeometry(cell.translated(list_->pos()));
    editor_->show();
    editor_->raise();
    editor_->setFocus();
    // The text is selected, so typing replaces the cell's value.
    editor_->selectAll();
}

void CDlgListView::cancelEdit()
{
    if (!Editing)
        return;
    Editing = 0;
    editor_->hide();
    editor_->setGeometry(0, 0, 0, 0);
    EditItem = -1;
    EditColumn = -1;
    list_->setFocus();
}

void CDlgListView::commitEdit()
{
    if (!Editing)
        return;
    const int position = EditItem;
    const int column = EditColumn;
    const QString text = editor_->text();
    // Only a Shift-JIS file checks the text: a record holding just this field is probed, column
    // minus one being the field index since column 0 is the page.
    if (UnicodeFile == 0) {
        AddressRecord probe{};
        probe[column - 1] = text;
        if (RecordChecks::firstShiftJisFault(probe).found()) {
            const DataMessage m = DataFileMessages::shiftJisRefusal(headings().at(column));
            // The refusal names the column by its heading; the edit stays open with focus back in
            // the editor, so the text can be corrected.
            platform::messageBox(this, m.text, platform::MbButtons::Ok, platform::MbIcon::None, m.caption);
            editor_->setFocus();
            return;
        }
    }
    QString stored;
    // setCell reports whether the model took the text and fills stored with what it keeps, which
    // is what the list and form tables receive.
    if (model_.setCell(position, column, text, &stored)) {
        CellEdited = 1;
        list_->model().setCell(position, column, stored);
        const int row = model_.rowAt(position);
        // While the list is open the form's two tables are both in file order.
        if (FormAddressTable)
            (*FormAddressTable)[row - 1][column - 1] = stored;
        // Rows are 1-based, so row 1 is index 0 of each table.
        if (FormAddressFileTable)
            (*FormAddressFileTable)[row - 1][column - 1] = stored;
    }
    // The editor closes whether or not the model changed.
    cancelEdit();
}

void CDlgListView::search(bool all)
{
    Keyword = keyword_->text();
    // Ignored returns silently and NotFound only beeps; neither changes the colours.
    switch (model_.search(Keyword, all)) {
    case AddressListModel::SearchOutcome::Ignored:
        return;
    case AddressListModel::SearchOutcome::NotFound:
        platform::beep(platform::BeepSound::Exclamation);
        return;
    case AddressListModel::SearchOutcome::Found:
        break;
    }
    // Scrolls to the first hit's position, then repaints so the hits take their colour.
    list_->scrollToRow(model_.hitPositions().front());
    refreshColours();
}

void CDlgListView::sortByCheck()
{
    if (Editing)
        cancelEdit();
    // A new order makes the two order buttons available; they stay shown until the next opening
    // hides them.
    rewrite_->show();
    renumber_->show();
    const WaitCursor wait;
    model_.sortByCheck();
    // Rebuilt from the model, so page numbers follow the new order and checks are reapplied.
    fillList();
}

void CDlgListView::clearChecks()
{
    model_.clearChecks();
    // Unchecks every row of the list in one call; with no rows the range is 0 to -1.
    list_->model().setChecked(0, model_.count() - 1, false);
    list_->clearSelection();
    updateButtons();
}

void CDlgListView::sortByColumn(int column)
{
    if (bulkRunning_)
        return;
    // A header click while editing only ends the edit; a further click sorts.
    if (Editing) {
        cancelEdit();
        return;
    }
    // The page column is not sorted: its click clears the model's marks, repaints and shows a
    // message instead.
    if (column == AddressListModel::PageColumn) {
        model_.clearMarks();
        refreshColours();
        platform::messageBox(this, QStringLiteral("頁の降順表示はできません"), platform::MbButtons::Ok,
                             platform::MbIcon::Information);
        return;
    }
    rewrite_->show();
    renumber_->show();
    const WaitCursor wait;
    model_.sortByColumn(column);
    fillList();
}

void CDlgListView::chooseOrder(bool rewrite)
{
    // Exactly one of the two flags is set; storeResults writes the page map when either is.
    RewriteFile = rewrite ? 1 : 0;
    RenumberPages = rewrite ? 0 : 1;
    const int position = model_.positionOfRow(ResultRow);
    // The result becomes the chosen record's 1-based page in the new order: file row 5 now at
    // position 2 gives 3, and a record not in the list gives 0.
    ResultRow = position >= 0 ? position + 1 : 0;
    done(0);
}

void CDlgListView::doubleClickItem(int position)
{
    if (Editing || bulkRunning_)
        return;
    ResultRow = position >= 0 && position < model_.count() ? model_.rowAt(position) : GivenRow;
    // Closes only when a record was found; a ResultRow of 0 or below keeps the list open.
    if (ResultRow > 0)
        done(0);
}

void CDlgListView::printChecked()
{
    // PrintChecked is a callable; with none set nothing is printed.
    if (!PrintChecked)
        return;
    std::vector<AddressRecord> records;
    // Rows come in the model's checkedRows order, each copied and its check-mark field emptied;
    // the model's records stay as they are.
    for (int row : model_.checkedRows()) {
        AddressRecord r = model_.record(row);
        r[AddressRecord::CheckMark].clear();
        records.push_back(r);
    }
    // Nothing is passed on when no row is checked.
    if (records.empty())
        return;
    PrintChecked(records);
}

void CDlgListView::setRecordField(int row, int field, const QString& text)
{
    model_.setField(row, field, text);
    // The visible cell changes only when the record is in the list and the field has a column; the
    // column is one past the field index.
    const int position = model_.positionOfRow(row);
    if (position >= 0 && field <= AddressRecord::Bikou2)
        list_->model().setCell(position, field + 1, text);
}

void CDlgListView::markPostcodeNotFound(int row, bool notFound)
{
    // Takes a file row and converts it to the list position by which the model keeps its marks.
    model_.setPostcodeNotFound(model_.positionOfRow(row), notFound);
    refreshColours();
}

void CDlgListView::setBulkRunning(bool running)
{
    // A repeated call with the same state does nothing, so the saved enabled states are not
    // overwritten.
    if (running == bulkRunning_)
        return;
    QWidget* const controls[] = {keyword_, search_, sortByCheck_, clearChecks_, saveChecks_, printChecked_,
                                 rewrite_, renumber_, help_, close_};
    if (running) {
        if (Editing)
            cancelEdit();
        // Each control's state is saved in the array's order, so the end of the run restores
        // exactly what was enabled before.
        enabledBeforeRun_.clear();
        for (QWidget* w : controls) {
            enabledBeforeRun_.push_back(w->isEnabled());
            w->setEnabled(false);
        }
        // A new run clears any earlier stop request and the progress bar.
        StopRequested = 0;
        progress_->setValue(0);
        bulk_->hide();
        stop_->show();
        stop_->setEnabled(true);
        bulkRunning_ = true;
    } else {
        // Cleared before updateButtons, which returns early while a run is flagged.
        bulkRunning_ = false;
        for (size_t i = 0; i < std::size(controls) && i < enabledBeforeRun_.size(); ++i)
            controls[i]->setEnabled(enabledBeforeRun_[i]);
        stop_->hide();
        bulk_->show();
        // After restoring, the check buttons are brought in line with checks made during the run.
        updateButtons();
    }
}

void CDlgListView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter commits an open edit; otherwise it presses the focused enabled button, except
        // during a bulk run.
        if (Editing)
            commitEdit();
        else if (auto* b = qobject_cast<QPushButton*>(focusWidget()); b && b->isEnabled() && !bulkRunning_)
            b->click();  // as the system's dialogs do for the focused button
        return;
    case Qt::Key_Escape:
        // Escape backs out of an edit first and closes the list only when no edit is open.
        if (Editing)
            cancelEdit();
        else
            reject();
        return;
    case Qt::Key_F1: {
        QStringList folders;
        if (!ProgramFolder.isEmpty())
            folders << QDir(ProgramFolder).filePath(QStringLiteral("help"));
        folders += platform::shell::helpFolders();
        // F1 opens the topic without the anchor the help button adds.
        const auto result = platform::shell::openHelpTopic(HelpTopic, folders);
        if (!result.ok)
            platform::messageBox(this, result.message);
        return;
    }
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

void CDlgListView::reject()
{
    // During a bulk run Escape does not dismiss the list.
    if (bulkRunning_)
        return;
    if (Editing)
        cancelEdit();
    done(0);
}

void CDlgListView::closeEvent(QCloseEvent* event)
{
    if (bulkRunning_) {
        // Closing the window is refused while a lookup runs.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void CDlgListView::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // During a run minimising is undone at once, so the window stays visible.
    if (event->type() == QEvent::WindowStateChange && bulkRunning_ && (windowState() & Qt::WindowMinimized))
        setWindowState(windowState() & ~Qt::WindowMinimized);
}

void CDlgListView::done(int result)
{
    // During a run done() does nothing, so no path closes the list until the run ends.
    if (bulkRunning_)
        return;
    if (Editing)
        cancelEdit();
    // Results are stored before started_ is cleared, since storeResults does nothing once started_
    // is false.
    storeResults();
    started_ = false;
    readyTimer_->stop();
    QDialog::done(result);
}

void CDlgListView::storeResults()
{
    // Runs once per opening; a second done() or a call before start() does nothing.
    if (finished_ || !started_)
        return;
    finished_ = true;
    const int n = model_.count();
    // Position p takes the file row now shown there, so the form's page p+1 leads to that row;
    // written only when a new order was chosen.
    if ((RewriteFile || RenumberPages) && FormPageToRowMap)
        for (int p = 0; p < n; ++p)
            (*FormPageToRowMap)[static_cast<size_t>(p)] = model_.rowAt(p);
    if (SaveChecks && FormAddressFileTable)
        for (int p = 0; p < n; ++p) {
            // With saving on, each record's check-mark field in the file table is set to the
            // checked mark or emptied, reaching file rows through rowAt.
            const int row = model_.rowAt(p);
            (*FormAddressFileTable)[row - 1][AddressRecord::CheckMark]
                = model_.isChecked(p) ? AddressRecord::checkedMark() : QString();
        }
    platform::Registry& s = store();
    // Widths are saved as the list leaves them, up to ColumnCount and the list's own column count,
    // for the next start() to read.
    const QList<int> widths = list_->columnWidths();
    for (int c = 0; c < ColumnCount && c < widths.size(); ++c)
        s.writeInt(widthSection(), widthValue(c), widths[c]);
}

} // namespace morvik
