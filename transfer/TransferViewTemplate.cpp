// Template 1003 of the transfer form, laid out in dialog units (247 × 300).
//
// From top to bottom: the paper feed; the file in use; account number,
// subscriber, amount with the yen mark, message column; the requester's
// postcode, address (with the receipt switch), name and telephone; the face;
// requester printing with its page controls.

#include "platform/ui/FlatPushButton.h"
#include "platform/ui/UpDown.h"
#include "transfer/TransferView.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace morvik {

namespace {

// The amount edit's number style: typed characters other than the
// half-width digits are dropped, as the Windows edit does. It is a key
// filter, not a validator, so a paste still brings any text and the
// amount's own rules answer it.
class DigitKeysOnly : public QObject {
public:
    using QObject::QObject;

protected:
    // Dropping a key means returning true, so the edit never receives it; every other event goes
    // to the base filter.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            // Keys with Ctrl, Alt or Meta pass, so copy, paste and select-all still work.
            const bool shortcut = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
            // Only printable text is tested, so keys with empty or non-printing text, such as
            // Backspace, the arrows and Enter, always pass.
            if (!shortcut && !text.isEmpty() && text.at(0).isPrint()) {
                for (QChar c : text) {
                    // One non-digit drops the whole key; a full-width "１" lies above u'9' and is
                    // dropped.
                    if (c < u'0' || c > u'9')
                        return true;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// Controls are placed in dialog units by place and given their ids; Qt's default tab order follows
// the order the controls are created here.
void CMorvikView3::buildTemplate()
{
    TransferFormControls& c = controls_;

    // An id of 0 leaves the label without an id; the buddy lets the label's &-mnemonic move focus
    // to its edit.
    auto label = [this](int id, const QString& text, int x, int y, int w, int h, QWidget* buddy = nullptr) {
        auto* l = place(new QLabel(text, this), x, y, w, h);
        if (id != 0)
            setControlId(l, id);
        if (buddy)
            l->setBuddy(buddy);
        return l;
    };
    auto lineEdit = [this](int id, int x, int y, int w, int h) {
        auto* e = place(new QLineEdit(this), x, y, w, h);
        setControlId(e, id);
        return e;
    };
    // Lines stay as typed with no wrapping, and Tab moves focus instead of inserting a tab
    // character.
    auto multiLine = [this](int id, int x, int y, int w, int h) {
        auto* e = place(new QPlainTextEdit(this), x, y, w, h);
        e->setLineWrapMode(QPlainTextEdit::NoWrap);
        e->setTabChangesFocus(true);
        setControlId(e, id);
        return e;
    };
    auto check = [this](int id, const QString& text, int x, int y, int w, int h) {
        auto* b = place(new QCheckBox(text, this), x, y, w, h);
        setControlId(b, id);
        return b;
    };

    // The group box only draws the frame; the radios are children of the view, not the box, so the
    // QButtonGroup below makes them exclusive.
    auto* feed = place(new QGroupBox(QStringLiteral("用紙の向き(&M)"), this), 7, 7, 228, 16);
    setControlId(feed, 23181);
    c.AsIs = place(new QRadioButton(QStringLiteral("そのまま"), this), 90, 13, 58, 8);
    setControlId(c.AsIs, 53332);
    c.Rotated = place(new QRadioButton(QStringLiteral("右９０度回転"), this), 151, 13, 80, 8);
    setControlId(c.Rotated, 53331);
    // Ids 0 and 1 match the radio order used in doDataExchange.
    auto* feedGroup = new QButtonGroup(this);
    feedGroup->addButton(c.AsIs, 0);
    feedGroup->addButton(c.Rotated, 1);

    c.FilePath = lineEdit(21161, 50, 28, 185, 12);
    c.FilePath->setReadOnly(true);
    label(0, QStringLiteral("ファイルパス\n        (&O)"), 6, 28, 43, 16, c.FilePath);

    // Created early, so it is early in the tab order, even though it sits near the bottom of the
    // form.
    c.Clear = place(new platform::FlatPushButton(QStringLiteral("すべての\n入力欄を\nクリア(&R)"), this), 190,
                    208, 40, 32);
    setControlId(c.Clear, 12331);

    c.Kouzabangou = lineEdit(21277, 50, 50, 80, 10);
    label(0, QStringLiteral("口座番号(&G)"), 5, 50, 45, 8, c.Kouzabangou);
    c.Kanyushamei = multiLine(21273, 50, 63, 185, 19);
    label(0, QStringLiteral("加入者名(&P)"), 5, 68, 40, 8, c.Kanyushamei);
    c.Kingaku = lineEdit(21275, 50, 88, 65, 10);
    // The filter is parented to the edit and is deleted with it.
    c.Kingaku->installEventFilter(new DigitKeysOnly(c.Kingaku));
    label(0, QStringLiteral("金額(&Q)"), 5, 89, 40, 8, c.Kingaku);
    c.Yenmark = check(14411, QStringLiteral("８桁未満のとき\n先頭に￥マークを付ける(&L)"), 130, 84, 105, 16);
    c.Tsushinran = multiLine(21442, 50, 104, 185, 39);
    label(0, QStringLiteral("通信欄(&D)"), 5, 118, 40, 8, c.Tsushinran);
    c.Yubinbango = lineEdit(21474, 50, 148, 55, 10);
    label(0, QStringLiteral("ご依頼人の\n郵便番号(&X)"), 5, 146, 45, 16, c.Yubinbango);
    c.Haraikominin = multiLine(21471, 50, 162, 125, 35);
    label(0, QStringLiteral("おところ(&Y)"), 5, 176, 40, 8, c.Haraikominin);
    c.PrintJusho = check(14311, QStringLiteral("受領証に\n依頼人の住所も\n印字する(&J)"), 177, 162, 60, 30);
    c.Haraikominin2 = multiLine(21472, 50, 200, 125, 36);
    label(0, QStringLiteral("おなまえ(&N)"), 5, 214, 41, 8, c.Haraikominin2);
    c.Denwabango = lineEdit(21142, 50, 240, 100, 10);
    label(0, QStringLiteral("ご連絡先\n電話番号(&Z)"), 5, 240, 40, 16, c.Denwabango);
    label(0, QStringLiteral("入力形式例： 0111-22-3333"), 50, 250, 100, 8);

    c.Font = place(new QPushButton(QStringLiteral("フォント(&T)"), this), 180, 244, 55, 14);
    setControlId(c.Font, 12713);
    c.FontName = lineEdit(21481, 180, 258, 55, 12);
    c.FontName->setReadOnly(true);
    // Read-only and clickable only, so Tab passes over the font name.
    c.FontName->setFocusPolicy(Qt::ClickFocus);

    c.SashidasFile = check(14412, QStringLiteral("差出人ファイルを使って\n依頼人を連続印刷(&K)"), 15, 274, 90, 16);
    // The label's visibility and red colour are set by paintFields.
    c.Unicode = label(56321, QStringLiteral("UNICODE "), 45, 266, 31, 8);
    c.Page = lineEdit(21473, 155, 276, 30, 12);
    // The page edit takes digits only; onChangeRequesterPage still falls back to page 1 for text
    // that does not parse as a number.
    c.Page->installEventFilter(new DigitKeysOnly(c.Page));
    c.PageLabel = label(56352, QStringLiteral("ページ番号(&B)"), 105, 278, 50, 8, c.Page);
    // Right-aligned so the text ends against the page edit.
    c.PageLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The arrows end where "<<" begins.
    c.PageSpin = place(new platform::UpDown(this), 185, 276, 15, 13);
    // onFirstRequesterPage and onLastRequesterPage only move the spin, so the page reaches the
    // form through this buddy edit's text change.
    c.PageSpin->setBuddy(c.Page);
    setControlId(c.PageSpin, 55881);
    c.PagePrev = place(new QPushButton(QStringLiteral("<<"), this), 200, 276, 15, 13);
    setControlId(c.PagePrev, 12712);
    c.PageNext = place(new QPushButton(QStringLiteral(">>"), this), 215, 276, 15, 13);
    setControlId(c.PageNext, 12711);
}

void CMorvikView3::connectControls()
{
    TransferFormControls& c = controls_;
    // clicked fires only for user action, not for setChecked.
    connect(c.AsIs, &QRadioButton::clicked, this, [this] { onYoshimuki(0); });
    connect(c.Rotated, &QRadioButton::clicked, this, [this] { onYoshimuki(1); });
    connect(c.Clear, &QPushButton::clicked, this, [this] { onClearAll(); });
    // The one-line edits answer every change, the program's own too.
    connect(c.Kouzabangou, &QLineEdit::textChanged, this, [this] { onChangeKouzabangou(); });
    connect(c.Kingaku, &QLineEdit::textChanged, this, [this] { onChangeKingaku(); });
    connect(c.Yubinbango, &QLineEdit::textChanged, this, [this] { onChangeYubinbango(); });
    connect(c.Denwabango, &QLineEdit::textChanged, this, [this] { onChangeDenwabango(); });
    // The multi-line edits answer the user's changes only.
    connect(c.Kanyushamei, &QPlainTextEdit::textChanged, this, [this] {
        if (!fillingTexts_)
            onChangeKanyushamei();
    });
    // Index i is 0 for Tsushinran, 1 for Haraikominin and 2 for Haraikominin2 when it is passed to
    // onChangeLimitedLines.
    const std::array<QPlainTextEdit*, 3> limited{c.Tsushinran, c.Haraikominin, c.Haraikominin2};
    for (int i = 0; i < 3; ++i) {
        connect(limited[size_t(i)], &QPlainTextEdit::textChanged, this, [this, i] {
            if (!fillingTexts_)
                onChangeLimitedLines(i);
        });
    }
    connect(c.Yenmark, &QCheckBox::clicked, this, [this] { onYenmark(); });
    connect(c.PrintJusho, &QCheckBox::clicked, this, [this] { onPrintJusho(); });
    connect(c.Font, &QPushButton::clicked, this, [this] { onFont(); });
    // enablePageControls calls setChecked, which does not emit clicked, so the toggle handler runs
    // only for a user click, after the box has flipped.
    connect(c.SashidasFile, &QCheckBox::clicked, this, [this] { onToggleRequesterPrinting(); });
    // textChanged also fires when the program sets the text, which is why the page changes made by
    // the program are wrapped in pageUpdating_.
    connect(c.Page, &QLineEdit::textChanged, this, [this] { onChangeRequesterPage(); });
    connect(c.PagePrev, &QPushButton::clicked, this, [this] { onFirstRequesterPage(); });
    connect(c.PageNext, &QPushButton::clicked, this, [this] { onLastRequesterPage(); });
}

} // namespace morvik
