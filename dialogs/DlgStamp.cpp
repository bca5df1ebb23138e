/*
 * Builds the stamp-printing settings dialog for two kinds, 0 (受取人払) and 1 (別納/後納/区内特別), whose
 * controls share one area and are swapped by showKind. Controls are tagged with numeric ids as
 * object names and found again through control(). onInitDialog reads the values for
 * m_LayoutSection, adapts the layout to domestic or international and pushes the values to the
 * controls. store() validates, clamps the size, writes the values, calls the optional hooks and
 * applies the print options dialog. OK uses it to close and 適用 to stay open. Size input is
 * reformatted by a timer 100 ms after editing ends.
 */
#include "dialogs/DlgStamp.h"

#include "dialogs/DlgFont.h"
#include "dialogs/DlgPrintOption.h"
#include "platform/registry/Registry.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TimerSet.h"
#include "platform/ui/UpDown.h"
#include "settings/StampSettings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace morvik {

namespace sd = stampdlg;

namespace {

// Opened with m_ProgramFolder from both the Help button and a bare F1.
const QString kHelpTopic = QStringLiteral("Morvik.chm::/Stamp.htm");
// Timer id used with timers_; onTimer reformats the size field.
constexpr int SizeTimer = 1;

// The controls of each kind.
const std::initializer_list<int> kKind0 = {14381, 14322, 21491, 21425, 53472, 53471, 21493, 16313, 16312,
                                           16311, 14382, 56297, 56257, 56303, 56221, 56301, 56291, 56351,
                                           56275, 56183, 56311, 21441, 56011, 56355, 21492};
// setShown shows or hides these lists as a whole per kind. The ローマ字入力 label 56296 is in neither
// and is handled on its own.
const std::initializer_list<int> kKind1 = {56302, 21421, 56222, 16155, 56223, 16156, 56307, 52163, 52162,
                                           52161, 56252, 51321, 51322, 56304, 21435, 55861, 56272};

} // namespace

CDlgStamp::CDlgStamp(QWidget* parent) : TemplateDialog(QSize(243, 266), parent)
{
    setWindowTitle(QStringLiteral("スタンプ印刷の選択・設定"));
    // The id becomes the object name, which is how control(), setShown and setEnabled find the
    // widget later.
    const auto tag = [](QWidget* w, int id) {
        w->setObjectName(QString::number(id));
        return w;
    };
    const auto label = [&](int id, const QString& text, int x, int y, int cx) {
        auto* l = place(new QLabel(text, this), x, y, cx, 8);
        tag(l, id);
        return l;
    };
    const auto edit = [&](int id, int x, int y, int cx) {
        auto* e = place(new QLineEdit(this), x, y, cx, 12);
        tag(e, id);
        return e;
    };
    // The index given here is the value dx.radio exchanges for the group, such as kind 0 or 1.
    const auto radio = [&](QButtonGroup* group, int index, int id, const QString& text, int x, int y, int cx) {
        auto* r = place(new QRadioButton(text, this), x, y, cx, 10);
        tag(r, id);
        group->addButton(r, index);
        return r;
    };
    const auto check = [&](int id, const QString& text, int x, int y, int cx) {
        auto* c = place(new QCheckBox(text, this), x, y, cx, 10);
        tag(c, id);
        return c;
    };
    const auto list = [&](int id, int x, int y, int cx) {
        auto* l = place(new QComboBox(this), x, y, cx, 12);
        tag(l, id);
        return l;
    };

    place(new QLabel(QStringLiteral("料金扱いの種類(&R)"), this), 8, 6, 80, 8);
    kind_ = new QButtonGroup(this);
    radio(kind_, 0, 53131, QStringLiteral("受取人払"), 14, 17, 60);
    radio(kind_, 1, 51121, QStringLiteral("別納／後納／区内（市内）特別"), 80, 17, 150);
    // Empty until showKind sets it from titleOf.
    title_ = label(56308, QString(), 8, 32, 220);

    // Kind 0.
    check(14322, QStringLiteral("料金・手数料後納(&A)"), 14, 46, 100);
    label(56297, QStringLiteral("（後納の場合は、承認局番号の枠が二重となります）"), 20, 57, 210);
    check(14381, QStringLiteral("郵便局指定の整理番号がある(&B)"), 14, 68, 160);
    label(56257, QStringLiteral("郵便局名(&Y)"), 14, 83, 44);
    edit(21491, 60, 81, 70);
    label(56355, QStringLiteral("ローマ字"), 134, 83, 30);
    edit(21492, 166, 81, 68);
    label(56303, QStringLiteral("承認番号(&S)"), 14, 99, 44);
    edit(21425, 60, 97, 70);
    label(56221, QStringLiteral("（半角入力）"), 134, 99, 50);
    label(56301, QStringLiteral("差出有効期間(&K)"), 14, 116, 60);
    yearType_ = new QButtonGroup(this);
    radio(yearType_, 0, 53472, QStringLiteral("西暦"), 78, 115, 30);
    radio(yearType_, 1, 53471, QStringLiteral("令和"), 110, 115, 30);
    // The Western-year field and the 令和 list share the row; showYearType shows one of them.
    western_ = edit(21493, 14, 129, 34);
    label(56291, QStringLiteral("令和"), 14, 131, 16);
    reiwa_ = list(16313, 30, 129, 30);
    // Entry index is the year minus kFirstReiwaYear; the sd:: helpers convert between index and
    // text.
    for (int y = sd::kFirstReiwaYear; y <= sd::kLastReiwaYear; ++y)
        reiwa_->addItem(sd::reiwaEntryText(y - sd::kFirstReiwaYear));
    label(56351, QStringLiteral("年"), 62, 131, 10);
    month_ = list(16312, 74, 129, 28);
    for (int m = 1; m <= 12; ++m)
        month_->addItem(QString::number(m));
    label(56275, QStringLiteral("月"), 104, 131, 10);
    day_ = list(16311, 116, 129, 28);
    // Listed from 31 down, so index 0 is day 31; dayEntryOfText maps stored text back to an index.
    for (int d = 31; d >= 1; --d)
        day_->addItem(QString::number(d));
    label(56183, QStringLiteral("日まで"), 146, 131, 24);
    check(14382, QStringLiteral("「有効期間」の代わりに「有効期限」と印字する(&L)"), 14, 145, 220);
    label(56311, QStringLiteral("追記することば(&T)"), 14, 160, 70);
    words_ = place(new QPlainTextEdit(this), 14, 170, 150, 30);
    tag(words_, 21441);
    label(56011, QStringLiteral("３行以内"), 168, 172, 40);

    // Kind 1, at the same place.
    label(56302, QStringLiteral("差  出  局  (&D)"), 14, 48, 50);
    // Kind-1 controls sit over the kind-0 area at y 46–134 and are visible only one kind at a
    // time.
    edit(21421, 66, 46, 90);
    label(56296, QStringLiteral("ローマ字入力"), 160, 48, 60);
    label(56222, QStringLiteral("表記文字(&M)"), 14, 66, 50);
    mark_ = list(16155, 66, 64, 100);
    for (const QString& w : sd::markWordings())
        mark_->addItem(w);
    label(56223, QStringLiteral("枠外表記文字(&N)"), 14, 84, 50);
    outside_ = list(16156, 66, 82, 100);
    for (const QString& w : sd::outsideWordings())
        outside_->addItem(w);
    label(56307, QStringLiteral("送達余裕承諾(&U)"), 14, 102, 60);
    delay_ = new QButtonGroup(this);
    radio(delay_, 0, 52163, QStringLiteral("なし"), 76, 101, 30);
    radio(delay_, 1, 52162, QStringLiteral("３日程度"), 108, 101, 44);
    radio(delay_, 2, 52161, QStringLiteral("１週間程度"), 154, 101, 50);
    label(56252, QStringLiteral("スタンプの形(&Q)"), 14, 118, 60);
    shape_ = new QButtonGroup(this);
    radio(shape_, 0, 51321, QStringLiteral("丸"), 76, 117, 30);
    radio(shape_, 1, 51322, QStringLiteral("四角"), 108, 117, 30);
    label(56304, QStringLiteral("サイズ(&P)"), 14, 134, 40);
    size_ = edit(21435, 56, 132, 26);
    // The up-down steps the size field; its range is set per layout in onInitDialog.
    sizeUpDown_ = place(new platform::UpDown(this), 82, 132, 10, 12);
    tag(sizeUpDown_, 55861);
    sizeUpDown_->setBuddy(size_);
    label(56272, QStringLiteral("mm"), 94, 134, 14);

    auto* font = place(new QPushButton(QStringLiteral("フォント(&F)"), this), 14, 208, 50, 14);
    tag(font, 12211);
    face_ = edit(21181, 68, 209, 120);
    // Read-only; only onFont changes the face shown.
    face_->setReadOnly(true);

    auto* ok = place(new QPushButton(QStringLiteral("OK"), this), 14, 244, 50, 14);
    tag(ok, 1);
    ok->setDefault(true);
    auto* cancel = place(new QPushButton(QStringLiteral("キャンセル"), this), 68, 244, 50, 14);
    tag(cancel, 2);
    auto* apply = place(new QPushButton(QStringLiteral("適用"), this), 122, 244, 50, 14);
    tag(apply, 12111);
    auto* help = place(new QPushButton(QStringLiteral("ヘルプ(&Z)"), this), 176, 244, 56, 14);
    tag(help, 12241);

    // Timers call back with their id; onTimer handles SizeTimer.
    timers_ = new platform::TimerSet([this](int id) { onTimer(id); }, this);
    connect(kind_, &QButtonGroup::idClicked, this, &CDlgStamp::onKindClicked);
    connect(yearType_, &QButtonGroup::idClicked, this, &CDlgStamp::onYearTypeClicked);
    // activated fires only on a user choice, not on setCurrentIndex, so the code that sets a
    // selection does not re-run onMarkSelected.
    connect(mark_, &QComboBox::activated, this, &CDlgStamp::onMarkSelected);
    connect(outside_, &QComboBox::activated, this, [this] { m_Values.markOutside = outside_->currentText(); });
    // Each finished edit restarts the 100 ms timer; onTimer then clamps and rewrites the field.
    connect(size_, &QLineEdit::editingFinished, this, [this] { timers_->set(SizeTimer, 100); });
    connect(font, &QPushButton::clicked, this, &CDlgStamp::onFont);
    connect(ok, &QPushButton::clicked, this, &CDlgStamp::accept);
    connect(cancel, &QPushButton::clicked, this, &CDlgStamp::reject);
    // 適用 stores without closing; its bool result is dropped.
    connect(apply, &QPushButton::clicked, this, [this] { store(false); });
    connect(help, &QPushButton::clicked, this, [this] { openHelp(kHelpTopic, m_ProgramFolder); });
}

CDlgStamp::~CDlgStamp() = default;

QWidget* CDlgStamp::control(int id) const
{
    // Direct children only, matched by object name; returns nullptr when no control carries that
    // id.
    return findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

void CDlgStamp::setShown(std::initializer_list<int> ids, bool on)
{
    // Ids without a control are skipped rather than failing.
    for (int id : ids) {
        if (QWidget* w = control(id))
            w->setVisible(on);
    }
}

void CDlgStamp::setEnabled(std::initializer_list<int> ids, bool on)
{
    for (int id : ids) {
        if (QWidget* w = control(id))
            w->setEnabled(on);
    }
}

void CDlgStamp::selectText(QComboBox* list, const QString& text)
{
    // findText returns -1 for a missing text, which clears the selection.
    list->setCurrentIndex(list->findText(text));
}

QString CDlgStamp::titleOf(int kind) const
{
    if (kind == 0)
        return QStringLiteral("受取人払の設定");
    // The international layout drops 区内特別 from the kind-1 title.
    return m_Kokusai == 1 ? QStringLiteral("別納／後納の設定") : QStringLiteral("別納／後納／区内（市内）特別の設定");
}

void CDlgStamp::doDataExchange(platform::DataExchange& dx)
{
    sd::Values& v = m_Values;
    dx.check(control<QCheckBox>(14322), v.feesLater);
    dx.check(control<QCheckBox>(14381), v.reference);
    dx.text(control<QLineEdit>(21491), v.office);
    dx.text(control<QLineEdit>(21492), v.officeLatin);
    dx.text(control<QLineEdit>(21425), v.approval);
    dx.radio(yearType_->buttons(), v.yearType);
    dx.text(western_, v.westernYear);
    dx.check(control<QCheckBox>(14382), v.validityWord);
    dx.radio(kind_->buttons(), v.kind);
    dx.text(control<QLineEdit>(21421), v.postingOffice);
    dx.radio(delay_->buttons(), v.deliveryDelay);
    dx.radio(shape_->buttons(), v.shape);
    dx.number(size_, v.size);
    dx.text(face_, v.face);
    // The combo boxes and the text box are handled by hand. On save their texts go to the members;
    // on load the texts are mapped back to indices.
    if (dx.saveAndValidate()) {
        v.reiwaYear = reiwa_->currentText();
        v.month = month_->currentText();
        v.day = day_->currentText();
        // A list without a selection (the local-delivery marks, the
        // international layout) keeps the member: "なし" rather than nothing.
        if (mark_->currentIndex() >= 0)
            v.mark = mark_->currentText();
        if (outside_->currentIndex() >= 0)
            v.markOutside = outside_->currentText();
        // The control uses \n and the stored form uses \r\n; for example, "a\nb" is stored as
        // "a\r\nb" and converted back on load.
        v.addedWords = words_->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    } else {
        reiwa_->setCurrentIndex(sd::reiwaEntryOfText(v.reiwaYear));
        month_->setCurrentIndex(sd::monthEntryOfText(v.month));
        day_->setCurrentIndex(sd::dayEntryOfText(v.day));
        selectText(mark_, v.mark);
        selectText(outside_, v.markOutside);
        words_->setPlainText(QString(v.addedWords).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
}

void CDlgStamp::onInitDialog()
{
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    const sd::Opening o = sd::read(registry(), m_LayoutSection);
    m_Values = o.values;
    m_Kokusai = o.international ? 1 : 0;
    m_KokusaiRireki = o.usedInternationalReply ? 1 : 0;
    // An earlier run may have hidden or disabled controls, so everything is reset before this
    // layout is applied.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        w->setVisible(true);
        w->setEnabled(true);
    }
    if (m_Kokusai == 0) {
        setWindowTitle(QStringLiteral("スタンプ印刷の選択・設定"));
        control<QRadioButton>(51121)->setText(QStringLiteral("別納／後納／区内（市内）特別"));
        // The ローマ字入力 label appears only in the international layout.
        setShown({56296}, false);
        // The domestic and international layouts use different lower size limits.
        sizeUpDown_->setRange(stamp::kMinSizeMm, stamp::kMaxSizeMm);
    } else {
        setWindowTitle(QStringLiteral("スタンプ印刷の選択・設定＜国際郵便＞"));
        control<QRadioButton>(51121)->setText(QStringLiteral("別納／後納"));
        sizeUpDown_->setRange(stamp::kMinInternationalSizeMm, stamp::kMaxSizeMm);
    }
    updateData(false);
    // Runs after the values reach the controls, so clearing the outside list is not undone by the
    // exchange.
    if (m_Kokusai == 0 && sd::markTakesNoOutsideWords(m_Values.mark)) {
        m_Values.markOutside = sd::outsideWordings()[0];
        outside_->setCurrentIndex(-1);
        setEnabled({56223, 16156}, false);
    }
    showKind(m_Values.kind);
    // Checked only at opening; a barcode setting disables the reference box for kind 0.
    if (m_Values.kind == 0 && m_Barcode == 1)
        setEnabled({14381}, false);
    // Drops any size timer left pending from an earlier run.
    timers_->killAll();
}

void CDlgStamp::showYearType(int type)
{
    // On kind 1 both year controls stay hidden whatever the type.
    const bool kind0 = m_Values.kind == 0;
    setShown({21493}, kind0 && type == 0);
    setShown({16313, 56291}, kind0 && type == 1);
}

void CDlgStamp::showKind(int kind)
{
    title_->setText(titleOf(kind));
    setShown(kKind0, kind == 0);
    setShown(kKind1, kind == 1);
    // Latin name hint only for international kind 1.
    setShown({56296}, kind == 1 && m_Kokusai == 1);
    // The added words are hidden on kind 1, never emptied: switching back and
    // pressing OK stores them as they were.
    if (m_Kokusai == 1)
        setShown({56311, 21441, 56011}, false);
    else
        setShown({56355, 21492}, false);
    if (kind == 0)
        showYearType(m_Values.yearType);
    // International kind 1 takes no wording, delay or outside marks, so these are disabled and
    // their lists cleared.
    if (kind == 1 && m_Kokusai == 1) {
        setEnabled({56222, 16155, 56223, 16156, 56307, 52163, 52162, 52161}, false);
        mark_->setCurrentIndex(-1);
        outside_->setCurrentIndex(-1);
    }
}

void CDlgStamp::onKindClicked(int kind)
{
    // Saves what was typed under the old kind before switching; its result is ignored, so a field
    // that fails to parse does not block the switch.
    updateData(true);
    m_Values.kind = kind;
    if (kind == 1) {
        if (m_Kokusai == 0) {
            selectText(mark_, m_Values.mark);
            selectText(outside_, m_Values.markOutside);
        }
        // Kind 1 has no reference number, so the box and the member are cleared together.
        control<QCheckBox>(14381)->setChecked(false);
        m_Values.reference = 0;
    }
    showKind(kind);
}

void CDlgStamp::onYearTypeClicked(int type)
{
    m_Values.yearType = type;
    // Carries the year across. Switching to Western fills the field from the selected 令和 entry;
    // switching to 令和 selects the entry for the typed Western year.
    if (type == 0)
        western_->setText(QString::number(sd::westernYearOfReiwaEntry(reiwa_->currentIndex())));
    else
        reiwa_->setCurrentIndex(sd::reiwaEntryOfWesternYear(sd::numberOf(western_->text())));
    showYearType(type);
}

void CDlgStamp::onMarkSelected()
{
    m_Values.mark = mark_->currentText();
    // Marks without outside words reset the outside choice to the first wording and disable its
    // label and list.
    const bool outsideWords = !sd::markTakesNoOutsideWords(m_Values.mark);
    if (outsideWords) {
        selectText(outside_, m_Values.markOutside);
    } else {
        m_Values.markOutside = sd::outsideWordings()[0];
        outside_->setCurrentIndex(-1);
    }
    setEnabled({56223, 16156}, outsideWords);
}

void CDlgStamp::onTimer(int id)
{
    // One shot per edit. Text that is not a number keeps the previous size and shows it again,
    // while a number is clamped for the current layout.
    timers_->kill(id);
    bool ok = false;
    const int typed = size_->text().trimmed().toInt(&ok);
    if (ok)
        m_Values.size = stamp::clampSize(typed, m_Kokusai == 1);
    size_->setText(QString::number(m_Values.size));
}

void CDlgStamp::onFont()
{
    QString face = m_Values.face;
    int charSet = m_Values.charSet;
    // When the ChooseFace callback is set, it replaces the font dialog. Cancelling either one
    // returns with the values unchanged.
    if (ChooseFace) {
        if (!ChooseFace(face, charSet))
            return;
    } else {
        const std::optional<FaceChoice> chosen = ChooseFaceAndCharset(face, quint8(charSet), this, 2, 0);
        if (!chosen)
            return;
        face = chosen->face;
        charSet = chosen->charSet;
    }
    m_Values.face = face;
    m_Values.charSet = charSet;
    face_->setText(face);
}

void CDlgStamp::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        openHelp(kHelpTopic, m_ProgramFolder);
        return;
    }
    TemplateDialog::keyPressEvent(event);
}

bool CDlgStamp::store(bool close)
{
    // Copies taken before the exchange and restored for the international layout, where the lists
    // hold no selection.
    const QString mark = m_Values.mark;
    const QString outside = m_Values.markOutside;
    // A failed exchange writes nothing and leaves the dialog open.
    if (!updateData(true))
        return false;
    const bool international = m_Kokusai == 1;
    // A size typed just before OK or 適用 comes before the field's own check
    // (100 ms after it loses the focus): held here, and shown so.
    m_Values.size = stamp::clampSize(m_Values.size, international);
    size_->setText(QString::number(m_Values.size));
    if (international) {
        // The wording lists are disabled there and hold no selection.
        m_Values.mark = mark;
        m_Values.markOutside = outside;
        // Only the international layout checks the Latin office name; a failure shows a message
        // and stops before anything is written.
        if (sd::needsLatinOfficeName(m_Values, true)) {
            platform::messageBox(this, sd::latinOfficeNameMessage(), platform::MbButtons::Ok,
                                 platform::MbIcon::Exclamation, sd::latinOfficeNameTitle());
            return false;
        }
    }
    // The registry is written before the hooks run, so they see the stored values.
    sd::write(registry(), m_Values, international);
    if (TakeStamp)
        TakeStamp(m_Values, international);
    // Happens once per layout: the flag is stored in m_LayoutSection and set here, so later stores
    // skip the frame move.
    if (international && m_Values.kind == 0 && m_KokusaiRireki == 0) {
        m_KokusaiRireki = 1;
        stamp::KokusaiUkebaraiStampRireki.writeIn(m_LayoutSection, 1, registry());
        if (MoveInternationalFrame)
            MoveInternationalFrame();
    }
    if (CDlgPrintOption* options = PrintOptions) {
        // Kind 1 turns off the barcode in the print options dialog, in its members and in its box
        // and list.
        if (m_Values.kind == 1) {
            options->m_Barcode = 0;
            options->m_BarcodeType = 0;
            if (auto* box = options->control<QAbstractButton>(14131))
                box->setChecked(false);
            if (auto* kinds = options->control<QComboBox>(16121))
                kinds->setCurrentIndex(0);
        }
        // The print option dialog's own 適用: refused while a side-note
        // edit is pending there, stopped by a field that does not parse.
        options->onApply();
    }
    if (close) {
        // Re-reads the controls so the members match what is shown, including the rewritten size,
        // before closing.
        updateData(true);
        TemplateDialog::accept();
    }
    return true;
}

void CDlgStamp::accept()
{
    // OK closes only when store succeeds; otherwise the dialog stays open.
    store(true);
}

} // namespace morvik
