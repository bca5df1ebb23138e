/*
 * Manages named label sheet presets kept in the registry: choosing, registering, updating and
 * deleting them. It also edits the column and row counts, six margins, writing direction and print
 * direction, and draws a miniature sheet. values_ holds the working preset, which change handlers
 * update and paintEvent draws. showValues writes a preset into the controls under the showing_
 * guard, so the change handlers ignore those writes. m_nReady is set only once ReadyTimer fires
 * after opening. m_nChanged marks unsaved edits and drives the prompts on switching and closing.
 * The name list shows order_ reversed, newest entry at the top.
 */
#include "dialogs/DlgLabelSettei.h"

#include "dialogs/LabelMiniSheet.h"
#include "labels/LabelPresetStore.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/PainterDc.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TimerSet.h"
#include "platform/ui/UpDown.h"
#include "settings/LabelSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace morvik {

using labelsettei::Margin;

namespace {

// F1 opens the page itself; the help button opens the dialog's anchor on it.
const QString kHelpTopic = QStringLiteral("Morvik.chm::/LabelSheet.htm");
const QString kHelpButtonTopic = QStringLiteral("Morvik.chm::/LabelSheet.htm#label-settei");
constexpr char kRegisterCaption[] = "ラベル設定の登録";
constexpr char kUpdateCaption[] = "ラベル設定の更新";
constexpr char kDeleteCaption[] = "ラベル設定の削除";

// Sets the flag for one scope and restores its earlier value, so a nested guard leaves the flag
// set until the outer scope ends.
class FlagGuard
{
  public:
    explicit FlagGuard(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~FlagGuard() { flag_ = old_; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

  private:
    bool& flag_;
    bool old_;
};

// Reads the edit as GetDlgItemInt does without a sign: anything but digits
// reads as 0; very long numbers stay above every limit.
int unsignedValue(const QString& text)
{
    // Empty text, a sign or any non-digit fails the conversion and reads as 0, as does a number
    // too large for qulonglong.
    bool ok = false;
    const qulonglong v = text.trimmed().toULongLong(&ok);
    if (!ok)
        return 0;
    // For example, "99999999999" reads as 1000000, which the caller then lowers to its limit.
    return v > 1000000 ? 1000000 : static_cast<int>(v);
}

} // namespace

// Shown as the edit text when no preset exists; register and update refuse it as a name.
QString CDlgLabelSettei::placeholderName()
{
    return QStringLiteral("＜ここに設定の名称を入力＞");
}

CDlgLabelSettei::CDlgLabelSettei(QWidget* parent) : TemplateDialog(QSize(209, 310), parent)
{
    setWindowTitle(QStringLiteral("ラベル印刷の設定"));
    timers_ = new platform::TimerSet([this](int id) { onTimer(id); }, this);

    // With autoDefault off, focusing one of these buttons does not take Enter away from the
    // default ＯＫ button.
    auto makeButton = [this](const QString& caption, int id, int x, int y, int cy) {
        auto* button = place(new QPushButton(caption, this), x, y, 82, cy);
        button->setObjectName(QString::number(id));
        button->setAutoDefault(false);
        return button;
    };
    register_ = makeButton(QStringLiteral("新しい名称で\n設定を登録(&N)"), IdRegister, 120, 16, 24);
    update_ = makeButton(QStringLiteral("この設定を更新(&U)"), IdUpdate, 120, 46, 14);
    delete_ = makeButton(QStringLiteral("この設定を削除(&D)"), IdDelete, 120, 64, 14);
    help_ = makeButton(QStringLiteral("ヘルプ(&Z)"), IdHelp, 120, 92, 14);
    // ＯＫ is wired to reject, so it closes with the unsaved-change prompt rather than saving.
    close_ = makeButton(QStringLiteral("ＯＫ"), IdClose, 120, 116, 14);
    close_->setDefault(true);

    auto* nameLabel = place(new QLabel(QStringLiteral("設定名(&S)"), this), 7, 150, 38, 8);
    name_ = place(new QComboBox(this), 45, 148, 157, 14);
    name_->setObjectName(QString::number(IdName));
    // The typed text is the name that register and update use.
    name_->setEditable(true);
    nameLabel->setBuddy(name_);

    place(new QGroupBox(QStringLiteral("ラベルの数"), this), 7, 166, 95, 42);
    auto makeCount = [this](const char* caption, int y, int editId, int spinId, QLineEdit*& edit,
                            platform::UpDown*& spin) {
        auto* label = place(new QLabel(QString::fromUtf8(caption), this), 12, y + 2, 46, 8);
        edit = place(new QLineEdit(this), 60, y, 26, 12);
        edit->setObjectName(QString::number(editId));
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setBuddy(edit);
        spin = place(new platform::UpDown(this), 86, y, 10, 12);
        spin->setObjectName(QString::number(spinId));
        spin->setBuddy(edit);
    };
    makeCount("【横】列数(&X)", 176, IdColumns, IdColumnsSpin, columns_, columnsSpin_);
    makeCount("【縦】段数(&Y)", 191, IdRows, IdRowsSpin, rows_, rowsSpin_);
    columnsSpin_->setRange(1, labels::kMaxColumns);
    rowsSpin_->setRange(1, labels::kMaxRows);

    place(new QGroupBox(QStringLiteral("余白（ｍｍ）"), this), 107, 166, 95, 98);
    struct MarginControl {
        const char* caption;
        int editId;
        int spinId;
    };
    // Looked up by index cast to Margin, so these entries must stay in the order of the Margin
    // enum.
    const MarginControl margins[] = {
        {"左(&L)", IdLeft, 55624},      {"右(&R)", IdRight, 55625},        {"上(&T)", IdTop, 55627},
        {"下(&B)", IdBottom, 55622}, {"列間(&E)", IdColumnGap, 55623}, {"段間(&F)", IdRowGap, 55626},
    };
    for (int i = 0; i < labelsettei::MarginCount; ++i) {
        const int y = 178 + i * 14;
        auto* label = place(new QLabel(QString::fromUtf8(margins[i].caption), this), 112, y + 2, 32, 8);
        auto* edit = place(new QLineEdit(this), 145, y, 35, 12);
        edit->setObjectName(QString::number(margins[i].editId));
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit->setMaxLength(5);
        label->setBuddy(edit);
        auto* spin = place(new platform::UpDown(this), 180, y, 10, 12);
        spin->setObjectName(QString::number(margins[i].spinId));
        // The margin spins keep their own position in tenths; the edit shows
        // millimetres with one decimal, written by the dialog.
        auto* position = new QLineEdit(spin);
        // Spin steps write this hidden edit; onMarginSpin then formats the visible text itself.
        position->hide();
        spin->setBuddy(position);
        spin->setRange(0, labels::kMaxMargin);
        marginEdits_[i] = edit;
        marginSpins_[i] = spin;
    }

    place(new QGroupBox(QStringLiteral("文字の向き"), this), 7, 212, 95, 50);
    vertical_ = place(new QRadioButton(QStringLiteral("縦書き(&V)"), this), 14, 223, 80, 10);
    horizontal_ = place(new QRadioButton(QStringLiteral("横書き(&H)"), this), 14, 235, 80, 10);
    centre_ = place(new QCheckBox(QStringLiteral("中央揃え(&C)"), this), 24, 247, 72, 10);
    place(new QGroupBox(QStringLiteral("印刷の向き"), this), 7, 266, 95, 38);
    upright_ = place(new QRadioButton(QStringLiteral("縦(&P)"), this), 14, 277, 80, 10);
    turned_ = place(new QRadioButton(QStringLiteral("９０度回転(&Q)"), this), 14, 289, 80, 10);
    vertical_->setObjectName(QString::number(IdVertical));
    horizontal_->setObjectName(QString::number(IdHorizontal));
    centre_->setObjectName(QString::number(IdCentre));
    upright_->setObjectName(QString::number(IdUpright));
    turned_->setObjectName(QString::number(IdTurned));
    // Two radio groups in one parent: each pair excludes only its partner.
    for (const auto& pair : {std::pair{vertical_, horizontal_}, std::pair{upright_, turned_}}) {
        // Plain pointers: clang before 16 cannot capture a structured binding.
        QRadioButton* a = pair.first;
        QRadioButton* b = pair.second;
        a->setAutoExclusive(false);
        b->setAutoExclusive(false);
        // Clicking either button checks it and unchecks its partner; the connection's context is
        // the partner.
        connect(a, &QRadioButton::clicked, b, [a, b] { a->setChecked(true); b->setChecked(false); });
        connect(b, &QRadioButton::clicked, a, [a, b] { b->setChecked(true); a->setChecked(false); });
    }

    connect(register_, &QPushButton::clicked, this, &CDlgLabelSettei::onRegister);
    connect(update_, &QPushButton::clicked, this, &CDlgLabelSettei::onUpdate);
    connect(delete_, &QPushButton::clicked, this, &CDlgLabelSettei::onDelete);
    connect(help_, &QPushButton::clicked, this, &CDlgLabelSettei::onHelpButton);
    connect(close_, &QPushButton::clicked, this, &CDlgLabelSettei::reject);
    // A choice is the user's (activated); what the dialog selects runs nothing.
    connect(name_, &QComboBox::activated, this, &CDlgLabelSettei::onSelchangeName);
    // textEdited fires only for typing, so names the dialog writes with setEditText do not mark a
    // change.
    connect(name_->lineEdit(), &QLineEdit::textEdited, this, [this] { m_nChanged = 1; });

    // The entries run on every change of their edit, the dialog's own writes
    // included (a spin step, a value written back), as they always have.
    connect(columns_, &QLineEdit::textChanged, this, [this] { onColumnsChange(); });
    connect(rows_, &QLineEdit::textChanged, this, [this] { onRowsChange(); });
    for (int i = 0; i < labelsettei::MarginCount; ++i) {
        const auto m = static_cast<Margin>(i);
        connect(marginEdits_[i], &QLineEdit::textChanged, this, [this, m] { onMarginChange(m); });
        connect(marginSpins_[i], &platform::UpDown::stepped, this, [this, m](int p) { onMarginSpin(m, p); });
    }
    // Spin steps count as changes only after the ready delay.
    for (platform::UpDown* spin : {columnsSpin_, rowsSpin_})
        connect(spin, &platform::UpDown::deltaPos, this, [this] {
            if (m_nReady)
                m_nChanged = 1;
        });
    for (platform::UpDown* spin : marginSpins_)
        connect(spin, &platform::UpDown::deltaPos, this, [this] {
            if (m_nReady)
                m_nChanged = 1;
        });

    connect(vertical_, &QRadioButton::clicked, this, [this] { onWriting(0); });
    connect(horizontal_, &QRadioButton::clicked, this, [this] { onWriting(1); });
    // The centre box writes values_ directly; no edit handler is involved.
    connect(centre_, &QCheckBox::clicked, this, [this](bool checked) {
        m_nChanged = 1;
        values_.YokoCenter = checked ? 1 : 0;
    });
    connect(upright_, &QRadioButton::clicked, this, [this] { onPrintDirection(0); });
    connect(turned_, &QRadioButton::clicked, this, [this] { onPrintDirection(1); });
}

CDlgLabelSettei::~CDlgLabelSettei() = default;

void CDlgLabelSettei::onInitDialog()
{
    // Timers still pending from a previous opening are cancelled, and readiness is cleared so that
    // handlers fired while filling are ignored.
    TemplateDialog::onInitDialog();
    platform::Registry& reg = registry();
    timers_->killAll();
    m_nReady = 0;

    labels::rebuildPresetOrderIfEmpty(reg);
    order_ = labels::readPresetOrder(reg);
    // The list is rebuilt from order_ before the current preset is selected, so listPositionOf
    // indexes the fresh list.
    fillList();

    // Values kept from outside the dialog are brought within its limits;
    // the store keeps them as they are until the user registers or updates.
    current_ = labels::readPresetIndex(reg);
    showValues(labels::readLabelPreset(reg, current_));

    if (!order_.empty()) {
        listPosition_ = listPositionOf(current_);
        name_->setCurrentIndex(listPosition_);
    } else {
        listPosition_ = -1;
        name_->setCurrentIndex(-1);
        name_->setEditText(placeholderName());
    }
    m_nChanged = 0;
    // Edits made before this timer fires are not counted as changes.
    timers_->set(ReadyTimer, ReadyDelayMs);
}

void CDlgLabelSettei::fillList()
{
    // Signals are blocked while filling. Inserting at index 0 reverses the order: order_ {3, 5, 8}
    // lists 8, 5, 3.
    const QSignalBlocker block(name_);
    name_->clear();
    for (int number : order_)
        name_->insertItem(0, registry().readString(label::presetSection(number),
                                                   QStringLiteral("LabelSetteiName"), QString()));
}

// Maps a preset number to its list row; with order_ {3, 5, 8}, number 3 is at row 2. A number not
// in order_ gives -1, which clears the selection.
int CDlgLabelSettei::listPositionOf(int number) const
{
    const int count = static_cast<int>(order_.size());
    for (int e = 0; e < count; ++e)
        if (order_[e] == number)
            return count - 1 - e;
    return -1;
}

void CDlgLabelSettei::selectCurrentAgain()
{
    if (name_->count() > 0)
        name_->setCurrentIndex(listPositionOf(current_));
}

void CDlgLabelSettei::showValues(const labels::LabelPreset& p)
{
    FlagGuard guard(showing_);
    values_ = p;
    vertical_->setChecked(p.MojiMuki == 0);
    horizontal_->setChecked(p.MojiMuki == 1);
    centre_->setChecked(p.YokoCenter != 0);
    // Centring applies only to horizontal writing (1).
    centre_->setEnabled(p.MojiMuki != 0);
    upright_->setChecked(p.PrintMuki == 0);
    turned_->setChecked(p.PrintMuki == 1);
    // While showing_ is set, the change handlers ignore any edit change these writes set off.
    columnsSpin_->setPos(p.Retsusu);
    rowsSpin_->setPos(p.Dansu);
    for (int i = 0; i < labelsettei::MarginCount; ++i) {
        const int value = labelsettei::marginOf(p, static_cast<Margin>(i));
        marginSpins_[i]->setPos(value);
        // Kept as the last accepted text, so a restore timer can put it back.
        marginTexts_[i] = labelsettei::marginDisplayText(value);
        marginEdits_[i]->setText(marginTexts_[i]);
    }
    enableGaps();
    update();
}

void CDlgLabelSettei::enableGaps()
{
    for (Margin m : {labelsettei::ColumnGap, labelsettei::RowGap}) {
        const bool on = labelsettei::marginEditable(values_, m);
        marginEdits_[m]->setEnabled(on);
        marginSpins_[m]->setEnabled(on);
    }
}

void CDlgLabelSettei::onTimer(int id)
{
    timers_->kill(id);
    if (id == ReadyTimer) {
        m_nReady = 1;
        // Changes made while the dialog was still settling are forgotten.
        m_nChanged = 0;
        return;
    }
    if (id >= CaretTimerFirst && id < CaretTimerFirst + labelsettei::MarginCount) {
        QLineEdit* edit = marginEdits_[id - CaretTimerFirst];
        edit->deselect();
        // Moves the caret to the start after a spin step has rewritten the text.
        edit->setCursorPosition(0);
        return;
    }
    if (id >= RestoreTimerFirst && id < RestoreTimerFirst + labelsettei::MarginCount) {
        const int m = id - RestoreTimerFirst;
        // Putting the saved text back makes onMarginChange run again with a valid value.
        marginEdits_[m]->setText(marginTexts_[m]);
    }
}

void CDlgLabelSettei::onSelchangeName(int position)
{
    // Answering No puts the previous selection back and loads nothing.
    if (m_nChanged) {
        if (platform::messageBox(this, QStringLiteral("設定が変更されましたが更新せずに切り替えますか？"),
                                 platform::MbButtons::YesNo)
            != platform::MbResult::Yes) {
            selectCurrentAgain();
            return;
        }
    }
    const int count = static_cast<int>(order_.size());
    if (position < 0 || position >= count)
        return;
    listPosition_ = position;
    // For example, with three presets, list row 0 is order_[2].
    current_ = order_[count - position - 1];
    // The choice is stored as soon as it is made, before any update.
    labels::choosePreset(registry(), current_);
    showValues(labels::readLabelPreset(registry(), current_));
    m_nChanged = 0;
}

void CDlgLabelSettei::onColumnsChange()
{
    if (!m_nReady || showing_)
        return;
    m_nChanged = 1;
    // A value above the limit is lowered, and one below 1 is raised to 1. For example, with a
    // limit of 4, typing 7 gives 4 and the spin follows.
    int columns = unsignedValue(columns_->text());
    // The limit depends on the current left and right margins and the column gap, so changing a
    // margin can change how many columns fit.
    const int max = labels::maxColumns(values_.MarginLeft, values_.MarginRight, values_.MarginCol);
    if (columns > max) {
        columns = max;
        columnsSpin_->setPos(max);
    } else if (columns < 1) {
        columns = 1;
        columnsSpin_->setPos(1);
    }
    values_.Retsusu = columns;
    enableGaps();
    update();
}

void CDlgLabelSettei::onRowsChange()
{
    if (!m_nReady || showing_)
        return;
    m_nChanged = 1;
    int rows = unsignedValue(rows_->text());
    const int max = labels::maxRows(values_.MarginTop, values_.MarginBottom, values_.MarginRow);
    if (rows > max) {
        rows = max;
        rowsSpin_->setPos(max);
    } else if (rows < 1) {
        rows = 1;
        rowsSpin_->setPos(1);
    }
    values_.Dansu = rows;
    enableGaps();
    update();
}

void CDlgLabelSettei::onMarginChange(Margin m)
{
    // Changes to a gap edit that the current counts disable are ignored.
    if (!m_nReady || showing_ || !labelsettei::marginEditable(values_, m))
        return;
    m_nChanged = 1;
    const QString text = marginEdits_[m]->text();
    // Bad characters beep and schedule a restore of the last good text; the value is still parsed
    // from what was typed.
    if (!labelsettei::marginCharactersValid(text)) {
        platform::beep();
        timers_->set(RestoreTimerFirst + m, RestoreDelayMs);
    }
    int value = labelsettei::marginTenths(text);
    const int limit = labelsettei::marginLimit(values_, m);
    // Over the limit, the value is lowered at once, and the edit is rewritten with the limit's
    // text after the delay.
    if (value > limit) {
        value = limit;
        marginTexts_[m] = labelsettei::limitText(limit);
        timers_->set(RestoreTimerFirst + m, RestoreDelayMs);
    }
    // marginOf returns a reference into values_, so this stores the value.
    labelsettei::marginOf(values_, m) = value;
    marginSpins_[m]->setPos(value);
    update();
}

void CDlgLabelSettei::onMarginSpin(Margin m, int position)
{
    if (m_nReady)
        m_nChanged = 1;
    // Positions are in tenths and are shown as millimetres with one decimal.
    marginTexts_[m] = labelsettei::marginDisplayText(position);
    marginEdits_[m]->setText(marginTexts_[m]);
    timers_->set(CaretTimerFirst + m, CaretDelayMs);
}

void CDlgLabelSettei::onWriting(int mojiMuki)
{
    // Re-clicking the current direction does not count as a change.
    if (values_.MojiMuki != mojiMuki)
        m_nChanged = 1;
    values_.MojiMuki = mojiMuki;
    centre_->setEnabled(mojiMuki == 1);
    update();
}

void CDlgLabelSettei::onPrintDirection(int printMuki)
{
    if (values_.PrintMuki != printMuki)
        m_nChanged = 1;
    values_.PrintMuki = printMuki;
    update();
}

labels::LabelPreset CDlgLabelSettei::controlValues() const
{
    labels::LabelPreset p = values_;
    p.Name = name_->currentText();
    // Counts and margins come from the spin positions rather than the edit texts; the name comes
    // from the combo's current text.
    p.Retsusu = columnsSpin_->pos();
    p.Dansu = rowsSpin_->pos();
    for (int i = 0; i < labelsettei::MarginCount; ++i)
        labelsettei::marginOf(p, static_cast<Margin>(i)) = marginSpins_[i]->pos();
    return p;
}

void CDlgLabelSettei::refuse(const char* text, const char* caption)
{
    platform::messageBox(this, QString::fromUtf8(text), platform::MbButtons::Ok, platform::MbIcon::Exclamation,
                         QString::fromUtf8(caption));
}

void CDlgLabelSettei::onRegister()
{
    const QString name = name_->currentText();
    const auto refuseAndReselect = [this](const char* text) {
        refuse(text, kRegisterCaption);
        selectCurrentAgain();
    };
    // The checks run in order: room, empty name, placeholder, duplicate. A duplicate also clears
    // the change flag.
    if (name_->count() >= labels::kMaxPresets)
        return refuseAndReselect(labels::kNoMoreRoom);
    if (name.isEmpty())
        return refuseAndReselect("名称が空白です。");
    if (name == placeholderName())
        return refuseAndReselect("名称を入力してください");
    for (int i = 0; i < name_->count(); ++i)
        if (name_->itemText(i) == name) {
            refuseAndReselect("名称が重複しています。");
            m_nChanged = 0;
            return;
        }

    const labels::RegisterOutcome outcome = labels::registerPreset(registry(), controlValues());
    if (!outcome.Registered) {
        // Every number carries a name although fewer are listed: no named
        // preset is ever overwritten.
        return refuseAndReselect(labels::kNoMoreRoom);
    }
    current_ = outcome.Number;
    // Appended to order_ and inserted at the top of the list, matching the order fillList would
    // give; the dialog then closes.
    order_.push_back(outcome.Number);
    {
        const QSignalBlocker block(name_);
        name_->insertItem(0, name);
        name_->setCurrentIndex(0);
    }
    listPosition_ = 0;
    accept();
}

void CDlgLabelSettei::onUpdate()
{
    const QString name = name_->currentText();
    // The placeholder means nothing has been registered, hence the register caption.
    if (name == placeholderName()) {
        refuse("まだ登録されたものがありません", kRegisterCaption);
        return;
    }
    if (name.isEmpty()) {
        refuse("文字が空白です。", kUpdateCaption);
        selectCurrentAgain();
        return;
    }
    // The duplicate check skips the current row, so a preset may keep its own name.
    for (int i = 0; i < name_->count(); ++i)
        if (i != listPosition_ && name_->itemText(i) == name) {
            refuse("名称が重複しています。", kUpdateCaption);
            selectCurrentAgain();
            m_nChanged = 0;
            return;
        }
    // Saved under the current preset's number; the dialog then closes.
    labels::updateCurrentPreset(registry(), controlValues());
    accept();
}

void CDlgLabelSettei::onDelete()
{
    if (name_->count() == 0) {
        refuse("削除するものがありません", kDeleteCaption);
        return;
    }
    if (platform::messageBox(this, QStringLiteral("本当に削除しますか？"), platform::MbButtons::YesNo,
                             platform::MbIcon::Auto, QString::fromUtf8(kDeleteCaption))
        != platform::MbResult::Yes)
        return;

    platform::Registry& reg = registry();
    labels::deleteCurrentPreset(reg);
    order_ = labels::readPresetOrder(reg);
    fillList();
    // Row 0 is the newest preset, order_.back(), which becomes current.
    name_->setCurrentIndex(0);
    listPosition_ = 0;
    if (!order_.empty()) {
        current_ = order_.back();
        showValues(labels::readLabelPreset(reg, current_));
    } else {
        current_ = 0;
        name_->setEditText(placeholderName());
        // A default preset is shown, keeping only the centring setting of the deleted one.
        labels::LabelPreset defaults;
        defaults.YokoCenter = values_.YokoCenter;
        showValues(defaults);
    }
    m_nChanged = 0;
}

void CDlgLabelSettei::onHelpButton()
{
    openHelp(kHelpButtonTopic, m_strProgramFolder);
}

void CDlgLabelSettei::reject()
{
    // Also reached by the ＯＫ button and by Escape; answering No keeps the dialog open.
    if (m_nChanged
        && platform::messageBox(this, QStringLiteral("設定が変更されましたが、更新せずに閉じますか？"),
                                platform::MbButtons::YesNo)
               != platform::MbResult::Yes)
        return;
    // No timer is left to fire after the dialog closes.
    timers_->killAll();
    TemplateDialog::reject();
}

void CDlgLabelSettei::keyPressEvent(QKeyEvent* event)
{
    // Only a bare F1 opens help; F1 with modifiers goes to the base handler.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        openHelp(kHelpTopic, m_strProgramFolder);
        event->accept();
        return;
    }
    TemplateDialog::keyPressEvent(event);
}

void CDlgLabelSettei::paintEvent(QPaintEvent* event)
{
    TemplateDialog::paintEvent(event);
    QPainter painter(this);
    platform::PainterDc dc(painter, platform::DeviceCaps::forDevice(*this));
    // Drawn from values_, so each update() call in the handlers redraws the sheet with the working
    // values.
    labelsettei::drawLabelMiniSheet(dc, size(), values_);
}

} // namespace morvik
