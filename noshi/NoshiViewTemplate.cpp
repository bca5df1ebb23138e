// Template 1002 of the noshi form, laid out in dialog units (247 × 300).
//
// From top to bottom: the paper size with width, length and "記憶"; the flap;
// the feed orientation; the file in use; the four frame groups (green top
// left, yellow top right, blue bottom left with its link to green, red
// bottom right); the picture.

#include "noshi/NoshiView.h"
#include "platform/ui/TimerSet.h"
#include "platform/ui/UpDown.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace morvik {

namespace {

// Row height of edits, lists and checks, and height of labels, in dialog units. TextDy moves a
// label down so its text lines up with a 12-unit edit on the same row.
constexpr int RowH = 12;
constexpr int TextH = 8;
constexpr int TextDy = 2;

// Ids per frame, green, yellow, blue, red.
struct FrameIds {
    // Ids of the group box, text, centring check, face edit, font button, colour button and aspect
    // check. Entry f matches groupX[f], groupY[f] and controls_.Frames[f].
    int group, text, centering, face, font, color, kotei;
    const char* caption;
};
constexpr FrameIds kFrameIds[4] = {
    {23142, 21352, 14152, 21172, 12214, 12173, 14264, "緑枠"},
    {23145, 21356, 14154, 21182, 12223, 12175, 14266, "黄枠"},
    {23141, 21351, 14151, 21171, 12213, 12172, 14263, "青枠"},
    {23144, 21355, 14153, 21179, 12221, 12174, 14265, "赤枠"},
};

} // namespace

// Creates every control at dialog-unit coordinates through place, gives each its id and keeps the
// pointers in controls_. It must run before connectControls, which uses those pointers.
void CMorvikView2::buildTemplate()
{
    NoshiFormControls& c = controls_;
    // One validator, owned by the form, is shared by every number edit. It accepts only digits,
    // and the empty text too.
    auto* digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);

    // An id of 0 leaves the label without an id.
    auto label = [this](int id, const QString& text, int x, int y, int w, int h = TextH) {
        auto* l = place(new QLabel(text, this), x, y, w, h);
        if (id != 0)
            setControlId(l, id);
        return l;
    };
    // Puts a right-aligned digit edit with a 9-unit UpDown buddied to it just past its right edge.
    // The edit is returned and the spin is handed back through `spin`. For example, the width edit
    // at x 114, 22 wide, gets its spin at x 136.
    auto numberEdit = [&](int id, int spinId, int x, int y, int w, platform::UpDown** spin) {
        auto* e = place(new QLineEdit(this), x, y, w, RowH);
        e->setAlignment(Qt::AlignRight);
        e->setValidator(digits);
        setControlId(e, id);
        auto* s = place(new platform::UpDown(this), x + w, y, 9, RowH);
        s->setBuddy(e);
        setControlId(s, spinId);
        *spin = s;
        return e;
    };
    auto button = [this](int id, const QString& text, int x, int y, int w) {
        // Buttons are one unit taller than a row.
        auto* b = place(new QPushButton(text, this), x, y, w, RowH + 1);
        setControlId(b, id);
        return b;
    };
    auto check = [this](int id, const QString& text, int x, int y, int w, int h = 10) {
        auto* b = place(new QCheckBox(text, this), x, y, w, h);
        setControlId(b, id);
        return b;
    };
    auto readOnly = [this](int id, int x, int y, int w) {
        auto* e = place(new QLineEdit(this), x, y, w, RowH);
        e->setReadOnly(true);
        setControlId(e, id);
        return e;
    };

    // ---- paper ----------------------------------------------------------------
    label(0, QStringLiteral("サイズ"), 7, 5 + TextDy, 24);
    c.SizeList = place(new QComboBox(this), 32, 5, 66, RowH);
    c.SizeList->setMaxVisibleItems(21);
    setControlId(c.SizeList, 16232);
    label(0, QStringLiteral("幅"), 103, 5 + TextDy, 10);
    c.Haba = numberEdit(21353, 55781, 114, 5, 22, &c.HabaSpin);
    label(0, QStringLiteral("長さ"), 149, 5 + TextDy, 16);
    c.Nagasa = numberEdit(21354, 55782, 166, 5, 22, &c.NagasaSpin);
    label(0, QStringLiteral("mm"), 198, 5 + TextDy, 14);
    c.Store = button(12342, QStringLiteral("記憶"), 213, 4, 28);

    label(56204, QStringLiteral("蓋のりしろ"), 7, 20 + TextDy, 40);
    c.Futa = numberEdit(21192, 55452, 48, 20, 22, &c.FutaSpin);
    label(56205, QStringLiteral("mm"), 81, 20 + TextDy, 16);

    auto* mukiBox = place(new QGroupBox(QStringLiteral("プリンタにセットする向き"), this), 4, 33, 239, 25);
    setControlId(mukiBox, 23143);
    const int mukiIds[4] = {52821, 53151, 51555, 51171};
    const char* mukiCaptions[4] = {"縦向き", "180度回転", "右向き", "左向き"};
    auto* mukiGroup = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        // The four orientation buttons sit 58 units apart from x 12, at 12, 70, 128 and 186, each
        // 54 wide. Their id in the button group is their index in Muki, and the group keeps
        // exactly one checked.
        auto* r = place(new QRadioButton(QString::fromUtf8(mukiCaptions[i]), this), 12 + 58 * i, 45, 54, 10);
        setControlId(r, mukiIds[i]);
        mukiGroup->addButton(r, i);
        c.Muki[size_t(i)] = r;
    }

    label(0, QStringLiteral("ファイルパス"), 7, 61 + TextDy, 44);
    c.FilePath = readOnly(21161, 52, 61, 189);

    // ---- frames -----------------------------------------------------------------
    const int groupX[4] = {4, 125, 4, 125};
    const int groupY[4] = {75, 75, 159, 159};
    for (int f = 0; f < 4; ++f) {
        const FrameIds& ids = kFrameIds[f];
        const int gx = groupX[f];
        const int gy = groupY[f];
        // Top groups start at 75 and are 82 high, ending at 157 above the bottom row at 159.
        // Bottom groups are 96 high, ending at 255, which leaves room under the blue group's
        // aspect check (y 225) for the link check at y 237.
        const int gh = gy < 100 ? 82 : 96;
        auto* group = place(new QGroupBox(QString::fromUtf8(ids.caption), this), gx, gy, 118, gh);
        setControlId(group, ids.group);
        NoshiFormControls::Frame& fc = c.Frames[size_t(f)];
        // Text; the centring with the two buttons; the face; the aspect.
        fc.Text = place(new QPlainTextEdit(this), gx + 5, gy + 9, 108, 28);
        // Frame text keeps its lines as typed without wrapping. Tab moves the focus on instead of
        // typing a tab.
        fc.Text->setLineWrapMode(QPlainTextEdit::NoWrap);
        fc.Text->setTabChangesFocus(true);
        setControlId(fc.Text, ids.text);
        fc.Centering = check(ids.centering, QStringLiteral("センタリング"), gx + 5, gy + 40, 54);
        fc.Font = button(ids.font, QStringLiteral("フォント"), gx + 60, gy + 38, 29);
        fc.Color = button(ids.color, QStringLiteral("文字色"), gx + 90, gy + 38, 24);
        label(0, QStringLiteral("フォント名"), gx + 5, gy + 52 + TextDy, 36);
        fc.Face = readOnly(ids.face, gx + 42, gy + 52, 71);
        fc.Kotei = check(ids.kotei, QStringLiteral("文字縦横比１：１"), gx + 5, gy + 66, 72);
    }
    // Placed inside the blue group, which spans x 4 to 122 and y 159 to 255.
    c.RendoLeft = check(14321, QStringLiteral("緑枠に連動\n（文字サイズ、フォント、色）"), 9, 237, 108, 17);

    // ---- picture ------------------------------------------------------------------
    c.Bitmap = check(14135, QStringLiteral("画像貼り付け"), 7, 259, 60);
    label(56153, QStringLiteral("ビットマップのファイルパス"), 70, 260, 100);
    c.BitmapFile = readOnly(21124, 7, 270, 196);
    c.BitmapBrowse = button(12133, QStringLiteral("参照"), 206, 269, 35);
    c.BitmapSize = check(14136, QStringLiteral("寸法指定"), 7, 286, 44);
    label(56164, QStringLiteral("(mm)"), 52, 286 + 1, 19);
    label(56165, QStringLiteral("幅"), 72, 286 + 1, 10);
    c.BitmapWidth = numberEdit(21126, 55442, 83, 285, 24, &c.BitmapWidthSpin);
    label(56163, QStringLiteral("高さ"), 124, 286 + 1, 16);
    c.BitmapHeight = numberEdit(21125, 55441, 141, 285, 24, &c.BitmapHeightSpin);
    c.BitmapAspect = button(12131, QStringLiteral("＊"), 180, 284, 16);
}

void CMorvikView2::connectControls()
{
    NoshiFormControls& c = controls_;
    // activated comes only from the user, so the index fillSizeList sets in code does not run the
    // handler again.
    connect(c.SizeList, &QComboBox::activated, this, [this] { onSelchangeNoshiSize(); });
    connect(c.Store, &QPushButton::clicked, this, [this] { onStoreNoshiSize(); });
    // textChanged also fires when the text is set in code, so the edit's own timer is armed only
    // once ControlsReady is 1.
    const auto armOnChange = [this](QLineEdit* edit, int timer) {
        connect(edit, &QLineEdit::textChanged, this, [this, timer] {
            if (ControlsReady == 1)
                armSizeTimer(timer);
        });
    };
    armOnChange(c.Haba, WidthTimer);
    armOnChange(c.Nagasa, LengthTimer);
    armOnChange(c.Futa, FlapTimer);
    armOnChange(c.BitmapWidth, PictureWidthTimer);
    armOnChange(c.BitmapHeight, PictureHeightTimer);
    for (QRadioButton* r : c.Muki)
        connect(r, &QRadioButton::clicked, this, [this] { takeFromControls(); });
    for (int f = 0; f < 4; ++f) {
        NoshiFormControls::Frame& fc = c.Frames[size_t(f)];
        // Each lambda captures its own frame index f. While fillingTexts_ is set, text changes do
        // not reach onFrameTextChanged.
        connect(fc.Text, &QPlainTextEdit::textChanged, this, [this, f] {
            if (!fillingTexts_)
                onFrameTextChanged(f);
        });
        connect(fc.Centering, &QCheckBox::clicked, this, [this, f] { onCentering(f); });
        connect(fc.Font, &QPushButton::clicked, this, [this, f] { onFont(f); });
        connect(fc.Color, &QPushButton::clicked, this, [this, f] { onColor(f); });
        connect(fc.Kotei, &QCheckBox::clicked, this, [this, f] { onKotei(f); });
    }
    connect(c.RendoLeft, &QCheckBox::clicked, this, [this] { onRendoLeft(); });
    connect(c.Bitmap, &QCheckBox::clicked, this, [this] { onBitmap(); });
    connect(c.BitmapBrowse, &QPushButton::clicked, this, [this] { onBitmapBrowse(); });
    connect(c.BitmapSize, &QCheckBox::clicked, this, [this] { onBitmapSize(); });
    connect(c.BitmapAspect, &QPushButton::clicked, this, [this] { onPictureAspect(); });
}

} // namespace morvik
