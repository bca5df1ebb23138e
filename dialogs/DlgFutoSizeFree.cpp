/*
 * Keeps the user's own sizes of one kind in the settings store and lets the user edit them through
 * a name list, two number fields and their spin buttons. onInitDialog reads the order text through
 * FreeSizeOrder::parse and fills the list with each key's stored name. Choosing a row reads that
 * key's width and length into m_nHaba and m_nNagasa and shows them in the spins. Add, update,
 * delete and the Shift reorder keys change order_ and the list together and write through
 * writeOrder and writeSize. Whenever the dialog itself changes the list, the selecting_ flag stops
 * onSelchangeSizeName from running.
 */
#include "dialogs/DlgFutoSizeFree.h"

#include "platform/registry/Registry.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UpDown.h"
#include "settings/CommonSettings.h"
#include "settings/LayoutSection.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace morvik
{

namespace
{

// Handed to openHelp together with m_strProgramFolder by onHelpButton.
const QString kHelpTopic = QStringLiteral("Morvik.chm::/FutoSize.htm#FreeSize");

// Restores the flag on every way out of a scope.
class FlagGuard
{
  public:
    // Saves the old value rather than setting it false afterwards, so a guard inside another guard
    // leaves the flag true until the outer one ends.
    explicit FlagGuard(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~FlagGuard() { flag_ = old_; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

  private:
    bool& flag_;
    bool old_;
};

// Noshi sizes get one section per key: the key character is appended directly to
// "SizeNoshi\NoshiFreeSize", with no separator.
QString noshiFreeSizeSection(QChar key)
{
    return QStringLiteral("SizeNoshi\\NoshiFreeSize") + key;
}

} // namespace

// Both kinds are function-local statics, built once on the first call and returned by reference.
// For the envelope kind, the section, value names and defaults after a deletion come from the
// common and freesize settings. The noshi kind names them here and falls back to its minimums, 40
// and 70, after a deletion.
const DlgFutoSizeFree::Kind& DlgFutoSizeFree::kind(int sizeKind)
{
    static const Kind envelope{
        QString::fromLatin1(common::kSection),
        &LayoutSection::freeSizeSection,
        freesize::SizeName.key(),
        freesize::FutoHaba.key(),
        freesize::FutoNagasa.key(),
        90,
        140,
        999,
        999,
        QStringLiteral("90～999"),
        QStringLiteral("140～999"),
        QStringLiteral(
            "封筒のサイズは\n幅 90 ～ 999 mm\n長さ 140 ～ 999 mm\nの範囲に設定してください"),
        freesize::kDialogWidthDefault,
        freesize::kDialogLengthDefault,
    };
    static const Kind noshi{
        QStringLiteral("SizeNoshi"),
        &noshiFreeSizeSection,
        QStringLiteral("Namae"),
        QStringLiteral("Haba"),
        QStringLiteral("Nagasa"),
        40,
        70,
        999,
        999,
        QStringLiteral("40～999"),
        QStringLiteral("70～999"),
        QStringLiteral(
            "のし袋のサイズは\n幅 40 ～ 999 mm\n長さ 70 ～ 999 mm\nの範囲に設定してください"),
        40,
        70,
    };
    // Only 1 picks the noshi kind; 0 and any other value, such as 2 or -1, get the envelope kind.
    return sizeKind == 1 ? noshi : envelope;
}

QString DlgFutoSizeFree::rangeCaption()
{
    return QStringLiteral("自由サイズの範囲");
}

DlgFutoSizeFree::DlgFutoSizeFree(QWidget* parent) : TemplateDialog(QSize(209, 128), parent)
{
    setWindowTitle(QStringLiteral("自由サイズの登録"));

    auto* nameLabel = place(new QLabel(QStringLiteral("名称(&N)"), this), 7, 7, 60, 8);
    // A simple combo box: an edit field above a list that is always shown.
    nameEdit_ = place(new QLineEdit(this), 7, 17, 102, 12);
    nameEdit_->setObjectName(QString::number(IdName));
    nameList_ = place(new QListWidget(this), 7, 29, 102, 92);
    nameList_->setObjectName(QString::number(IdName) + QStringLiteral("-list"));
    nameList_->setSelectionMode(QAbstractItemView::SingleSelection);
    nameList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The list belongs to the combo box: the keyboard reaches it through the
    // edit field (Up and Down there move the selection), and it never takes
    // the focus by Tab, which would select its first entry.
    nameList_->setFocusPolicy(Qt::ClickFocus);
    nameLabel->setBuddy(nameEdit_);

    // One validator serves both number fields and allows only digits, including the empty text. An
    // empty field is therefore refused later by updateData(true), and values above or below the
    // limits are caught by inRange, not here.
    auto* digitsOnly =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    // The range label starts with a placeholder text; onInitDialog replaces it with the current
    // kind's range text.
    auto makeNumber = [&](const char* caption, int y, int editId, int spinId, QLineEdit*& edit,
                          platform::UpDown*& spin, QLabel*& range, int rangeId) {
        auto* label = place(new QLabel(QString::fromUtf8(caption), this), 116, y + 2, 30, 8);
        edit = place(new QLineEdit(this), 146, y, 32, 12);
        edit->setObjectName(QString::number(editId));
        edit->setValidator(digitsOnly);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setBuddy(edit);
        spin = place(new platform::UpDown(this), 178, y, 10, 12);
        spin->setObjectName(QString::number(spinId));
        spin->setBuddy(edit);
        place(new QLabel(QStringLiteral("mm"), this), 191, y + 2, 14, 8);
        range = place(new QLabel(QStringLiteral("(0～999)"), this), 146, y + 14, 50, 8);
        range->setObjectName(QString::number(rangeId));
    };
    makeNumber("幅(&W)", 7, IdHaba, IdSpinHaba, habaEdit_, habaSpin_, habaRange_, IdHabaRange);
    makeNumber("長さ(&L)", 33, IdNagasa, IdSpinNagasa, nagasaEdit_, nagasaSpin_, nagasaRange_,
               IdNagasaRange);

    // Buttons are not auto-default, so Enter in a field never fires 追加 or 更新; only 閉じる is the
    // default button.
    auto makeButton = [this](const QString& caption, int id, int x, int y) {
        auto* button = place(new QPushButton(caption, this), x, y, 41, 14);
        button->setObjectName(QString::number(id));
        button->setAutoDefault(false);
        return button;
    };
    add_ = makeButton(QStringLiteral("追加"), IdAdd, 116, 62);
    update_ = makeButton(QStringLiteral("更新"), IdUpdate, 161, 62);
    delete_ = makeButton(QStringLiteral("削除"), IdDelete, 116, 80);
    close_ = makeButton(QStringLiteral("閉じる"), 1, 116, 107);
    close_->setDefault(true);
    help_ = makeButton(QStringLiteral("ヘルプ(&Z)"), IdHelp, 161, 107);

    // Only row changes made by the user reload the spins; the dialog's own changes run under
    // FlagGuard on selecting_.
    connect(nameList_, &QListWidget::currentRowChanged, this, [this] {
        if (!selecting_)
            onSelchangeSizeName();
    });
    connect(add_, &QPushButton::clicked, this, &DlgFutoSizeFree::onAddSize);
    connect(update_, &QPushButton::clicked, this, &DlgFutoSizeFree::onUpdateSize);
    connect(delete_, &QPushButton::clicked, this, &DlgFutoSizeFree::onDeleteSize);
    connect(close_, &QPushButton::clicked, this, &DlgFutoSizeFree::accept);
    connect(help_, &QPushButton::clicked, this, &DlgFutoSizeFree::onHelpButton);

    // The reorder keys work whichever control has the focus.
    installEventFilter(this);
    // The filter reaches only the children that exist at this point; a control added later would
    // not pass the reorder keys through.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

DlgFutoSizeFree::~DlgFutoSizeFree() = default;

QString DlgFutoSizeFree::sizeSection(QChar key) const
{
    return currentKind().sizeSection(key);
}

void DlgFutoSizeFree::doDataExchange(platform::DataExchange& dx)
{
    dx.text(nameEdit_, m_strName);
    dx.number(habaEdit_, m_nHaba);
    dx.number(nagasaEdit_, m_nNagasa);
}

void DlgFutoSizeFree::onInitDialog()
{
    const Kind& k = currentKind();
    platform::Registry& reg = registry();

    m_strName.clear();
    // Both fields start at the kind's minimums, for example 90 and 140 for envelopes;
    // updateData(false) then puts them into the edit fields.
    m_nHaba = k.minWidth;
    m_nNagasa = k.minLength;
    updateData(false);

    habaRange_->setText(k.widthRangeText);
    nagasaRange_->setText(k.lengthRangeText);

    // A damaged order text (foreign characters, repeats, more than eight
    // keys) is cut to its valid part and stored so, so that the list, the
    // caller's size list and the store agree.
    bool repaired = false;
    // When "FreeSizeOrder" is missing, the marker alone is read, which gives an empty order and an
    // empty list.
    order_ = FreeSizeOrder::parse(reg.readString(k.orderSection, QStringLiteral("FreeSizeOrder"),
                                                 QString(FreeSizeOrder::kMarker)),
                                  &repaired);
    m_strFreeSizeOrder = order_.text();
    if (repaired)
        writeOrder();

    {
        FlagGuard guard(selecting_);
        nameList_->clear();
        for (int i = 0; i < order_.count(); ++i)
            nameList_->addItem(reg.readString(sizeSection(order_.keyAt(i)), k.nameValue));
        // No row is current after filling, so 更新 and 削除 stay off until the user picks an entry.
        nameList_->setCurrentRow(-1);
        nameList_->clearSelection();
    }
    m_nSelected = -1;
    nameEdit_->clear();
    nameEdit_->setFocus();

    // The range is set before the position, so the starting minimum is inside the spin's limits.
    habaSpin_->setRange(k.minWidth, k.maxWidth);
    habaSpin_->setPos(k.minWidth);
    nagasaSpin_->setRange(k.minLength, k.maxLength);
    nagasaSpin_->setPos(k.minLength);

    // 追加 is off when the order already holds its maximum number of keys.
    add_->setEnabled(!order_.isFull());
    update_->setEnabled(false);
    delete_->setEnabled(false);
    m_bShiftDown = 0;
}

// Moves the list's current row without calling onSelchangeSizeName and copies the row's text into
// the edit field by hand; a row of -1 empties the field.
void DlgFutoSizeFree::selectRow(int row)
{
    FlagGuard guard(selecting_);
    nameList_->setCurrentRow(row);
    if (row < 0)
        nameList_->clearSelection();
    // As in a combo box, the edit field shows the selected entry.
    nameEdit_->setText(row >= 0 && nameList_->item(row) ? nameList_->item(row)->text() : QString());
}

void DlgFutoSizeFree::onSelchangeSizeName()
{
    m_nSelected = nameList_->currentRow();
    // A row outside the order, such as -1 after the list was cleared, only resets m_nSelected and
    // leaves the buttons as they are.
    if (m_nSelected < 0 || m_nSelected >= order_.count()) {
        m_nSelected = -1;
        return;
    }
    update_->setEnabled(true);
    delete_->setEnabled(true);
    const Kind& k = currentKind();
    // A size with no stored width or length shows the kind's minimums.
    readSize(order_.keyAt(m_nSelected), k.minWidth, k.minLength);
    showSizeInSpins();
    m_strName = nameList_->item(m_nSelected)->text();
    nameEdit_->setText(m_strName);
}

// Both limits are inclusive: an envelope width of 90 or 999 passes, and 89 fails.
bool DlgFutoSizeFree::inRange() const
{
    const Kind& k = currentKind();
    return m_nHaba >= k.minWidth && m_nHaba <= k.maxWidth && m_nNagasa >= k.minLength &&
           m_nNagasa <= k.maxLength;
}

void DlgFutoSizeFree::writeOrder()
{
    // m_strFreeSizeOrder is kept equal to order_'s text because the caller reads it after the
    // dialog closes.
    m_strFreeSizeOrder = order_.text();
    registry().writeString(currentKind().orderSection, QStringLiteral("FreeSizeOrder"),
                           m_strFreeSizeOrder);
}

void DlgFutoSizeFree::writeSize(QChar key)
{
    const Kind& k = currentKind();
    platform::Registry& reg = registry();
    const QString section = sizeSection(key);
    reg.writeString(section, k.nameValue, m_strName);
    reg.writeInt(section, k.widthValue, m_nHaba);
    reg.writeInt(section, k.lengthValue, m_nNagasa);
}

void DlgFutoSizeFree::readSize(QChar key, int defaultWidth, int defaultLength)
{
    const Kind& k = currentKind();
    const platform::Registry& reg = registry();
    const QString section = sizeSection(key);
    m_nHaba = reg.readInt(section, k.widthValue, defaultWidth);
    m_nNagasa = reg.readInt(section, k.lengthValue, defaultLength);
}

void DlgFutoSizeFree::showSizeInSpins()
{
    habaSpin_->setPos(m_nHaba);
    nagasaSpin_->setPos(m_nNagasa);
}

void DlgFutoSizeFree::onAddSize()
{
    if (!updateData(true))
        return;
    // An empty name is ignored without a message, and before the range check, so nothing reaches
    // the store.
    if (m_strName.isEmpty())
        return;
    const Kind& k = currentKind();
    if (!inRange()) {
        platform::messageBox(this, k.rangeMessage, platform::MbButtons::Ok, platform::MbIcon::Auto,
                             rangeCaption());
        return;
    }
    const QChar key = order_.append();
    if (key.isNull()) // eight sizes already; the button is off then
        return;

    nameList_->addItem(m_strName);
    m_nSelected = nameList_->count() - 1;
    selectRow(m_nSelected);
    // The new entry at row kMaxSizes - 1 fills the last free place, so 追加 turns off.
    if (m_nSelected >= FreeSizeOrder::kMaxSizes - 1)
        add_->setEnabled(false);
    update_->setEnabled(true);
    delete_->setEnabled(true);

    writeOrder();
    // A key is used again after its size was deleted; whatever its section
    // still holds (layout, margins) must not pass to the new size.
    registry().deleteKeyTree(sizeSection(key));
    writeSize(key);
}

void DlgFutoSizeFree::onUpdateSize()
{
    // Update only rewrites the selected key's name, width and length; the order and the key stay
    // the same.
    if (m_nSelected < 0 || m_nSelected >= order_.count())
        return;
    if (!updateData(true))
        return;
    if (!inRange()) {
        platform::messageBox(this, currentKind().rangeMessage, platform::MbButtons::Ok,
                             platform::MbIcon::Auto, rangeCaption());
        return;
    }
    // Unlike onAddSize, the range message comes before the empty-name check here.
    if (m_strName.isEmpty())
        return;
    nameList_->item(m_nSelected)->setText(m_strName);
    selectRow(m_nSelected);
    writeSize(order_.keyAt(m_nSelected));
}

void DlgFutoSizeFree::onDeleteSize()
{
    if (m_nSelected < 0 || m_nSelected >= order_.count())
        return;
    const Kind& k = currentKind();
    platform::Registry& reg = registry();

    // The size's section holds its whole layout too; it goes with its nested
    // keys, and a size whose section cannot be removed stays registered, so
    // that its key is not handed to a new size with the old layout.
    const QString section = sizeSection(order_.keyAt(m_nSelected));
    reg.deleteKeyTree(section);
    if (reg.hasKey(section)) {
        platform::messageBox(this, QStringLiteral("自由サイズ「%1」の設定を削除できませんでした。")
                                       .arg(nameList_->item(m_nSelected)->text()));
        return;
    }
    // The order is changed only after the section is gone. A failed deletion therefore leaves the
    // list, the order and the store as they were.
    order_.removeAt(m_nSelected);
    writeOrder();

    const int removed = m_nSelected;
    {
        FlagGuard guard(selecting_);
        delete nameList_->takeItem(removed);
    }
    const int remaining = nameList_->count();
    // The selection stays at the same index, or moves to the new last row. Deleting row 2 of 3
    // selects row 1; deleting row 0 of 3 selects the former row 1, now row 0.
    m_nSelected = remaining == 0 ? -1 : std::min(removed, remaining - 1);
    selectRow(m_nSelected);

    if (m_nSelected < 0) {
        m_nHaba = k.deletedWidth;
        m_nNagasa = k.deletedLength;
        update_->setEnabled(false);
        delete_->setEnabled(false);
    } else {
        // The next size is read here with the kind's defaults for after a deletion, not with the
        // minimums that onSelchangeSizeName would use; that is why the removal above ran under the
        // guard.
        readSize(order_.keyAt(m_nSelected), k.deletedWidth, k.deletedLength);
    }
    showSizeInSpins();
    // A deletion always frees a place, so 追加 can turn on again.
    add_->setEnabled(true);
}

// order_ decides whether the move is possible, for example not up from row 0. The list item and
// the stored order change only when it succeeds. With from 2 and delta -1, the item is taken from
// row 2 and put back at row 1.
bool DlgFutoSizeFree::moveSelected(int delta)
{
    const int from = m_nSelected;
    if (from < 0 || from >= order_.count())
        return false;
    if (!(delta < 0 ? order_.moveUp(from) : order_.moveDown(from)))
        return false;
    writeOrder();
    const int to = from + delta;
    {
        FlagGuard guard(selecting_);
        QListWidgetItem* item = nameList_->takeItem(from);
        nameList_->insertItem(to, item);
    }
    m_nSelected = to;
    selectRow(to);
    return true;
}

bool DlgFutoSizeFree::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The state of Shift comes from its own press and release events, not from the event's
        // modifiers, so it holds whichever control gets the keys.
        if (key->key() == Qt::Key_Shift) {
            m_bShiftDown = event->type() == QEvent::KeyPress ? 1 : 0;
        } else if (event->type() == QEvent::KeyPress && m_bShiftDown &&
                   (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            // Shift+Up or Shift+Down is swallowed only when the entry moved; otherwise the key
            // goes on to the control.
            if (moveSelected(key->key() == Qt::Key_Up ? -1 : 1))
                return true;
        } else if (watched == nameEdit_ && event->type() == QEvent::KeyPress && !m_bShiftDown &&
                   key->modifiers() == Qt::NoModifier &&
                   (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            // Plain Up or Down in the name field moves the list's current row without the guard,
            // so onSelchangeSizeName loads that size. The key is swallowed even at either end of
            // the list, where the row does not change.
            const int row = nameList_->currentRow() + (key->key() == Qt::Key_Up ? -1 : 1);
            if (row >= 0 && row < nameList_->count())
                nameList_->setCurrentRow(row);
            return true;
        }
    }
    return TemplateDialog::eventFilter(watched, event);
}

void DlgFutoSizeFree::onHelpButton()
{
    // The help topic is opened from the folder the caller put into m_strProgramFolder.
    openHelp(kHelpTopic, m_strProgramFolder);
}

void DlgFutoSizeFree::accept()
{
    // "閉じる" exchanges the values first; a field that holds no number keeps
    // the dialog open. Everything else has been written already.
    if (!updateData(true))
        return;
    TemplateDialog::accept();
}

} // namespace morvik
