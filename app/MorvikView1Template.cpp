// Template 1001 of the address form, laid out in dialog units (247 × 300).
//
// From top to bottom: the mode and both-sides switches; the envelope size,
// width, length, turn and flap (the label-sheet fields lie on the same rows
// and replace them in label mode); the data file and the page; the record
// fields. The sender's rows "その他 １", "その他 ２" and "差出日" lie on the
// joint-name rows and replace them in sender mode.

#include "app/AddressFormIds.h"
#include "app/HonorificLists.h"
#include "app/MorvikView1.h"
#include "platform/ui/UpDown.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace morvik {

namespace ids = AddressFormIds;

namespace {

// Column of the record captions and of the record fields.
constexpr int CaptionX = 7;
constexpr int CaptionW = 58;
constexpr int FieldX = 67;
constexpr int FieldW = 173;
constexpr int RowH = 12;     // edit height
constexpr int TextH = 8;     // one line of static text
constexpr int TextDy = 2;    // static text beside an edit sits this much lower
constexpr int RowPitch = 13; // from one record row to the next

} // namespace

void CMorvikView1::buildTemplate()
{
    AddressFormControls& c = FormControls;

    auto label = [this](int id, const QString& text, int x, int y, int w, int h = TextH) {
        auto* l = place(new QLabel(text, this), x, y, w, h);
        if (id != 0)
            setControlId(l, id);
        return l;
    };
    auto edit = [this](int id, int x, int y, int w) {
        auto* e = place(new QLineEdit(this), x, y, w, RowH);
        setControlId(e, id);
        return e;
    };
    auto numberEdit = [this, &edit](int id, int spinId, int x, int y, int w, platform::UpDown** spin) {
        QLineEdit* e = edit(id, x, y, w);
        e->setAlignment(Qt::AlignRight);
        auto* s = place(new platform::UpDown(this), x + w, y, 9, RowH);
        s->setBuddy(e);
        setControlId(s, spinId);
        *spin = s;
        return e;
    };
    auto check = [this](int id, const QString& text, int x, int y, int w) {
        auto* b = place(new QCheckBox(text, this), x, y, w, 10);
        setControlId(b, id);
        return b;
    };
    auto radio = [this](int id, const QString& text, int x, int y, int w) {
        auto* b = place(new QRadioButton(text, this), x, y, w, 10);
        if (id != 0)
            setControlId(b, id);
        return b;
    };
    auto combo = [this](int id, bool editable, int x, int y, int w) {
        auto* b = place(new QComboBox(this), x, y, w, RowH);
        b->setEditable(editable);
        b->setMaxVisibleItems(20);
        setControlId(b, id);
        return b;
    };
    auto rule = [this](int y) {
        auto* line = place(new QFrame(this), 4, y, TemplateWidthDlu - 8, 1);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
    };

    // ---- mode ----------------------------------------------------------------
    c.SwitchAddressee = radio(ids::SwitchAddressee, "宛先(&A)", 7, 5, 44);
    c.SwitchSender = radio(0, "差出人(&B)", 53, 5, 50);  // 52111 has no control object
    c.SwitchSender->setObjectName(QStringLiteral("control52111"));
    auto* modeGroup = new QButtonGroup(this);
    modeGroup->addButton(c.SwitchAddressee, 0);
    modeGroup->addButton(c.SwitchSender, 1);
    c.BothSides = check(ids::BothSides, "宛先と差出人同時印刷(&C)", 117, 5, 123);
    rule(17);

    // ---- envelope size (envelope mode) -----------------------------------------
    label(ids::LabelSizeGroup, "封筒サイズ", 7, 22 + TextDy, 40);
    c.SizeList = combo(ids::SizeList, false, 49, 22, 76);
    c.UpSideDown = check(ids::UpSideDown, "180度回転印刷(&O)", 140, 23, 100);
    label(ids::LabelWidth, "幅", 7, 36 + TextDy, 12);
    c.Width = numberEdit(ids::Width, ids::WidthSpin, 21, 36, 26, &c.WidthSpin);
    label(ids::LabelWidthUnit, "mm", 58, 36 + TextDy, 16);
    label(ids::LabelLength, "長さ", 76, 36 + TextDy, 18);
    c.Length = numberEdit(ids::Length, ids::LengthSpin, 95, 36, 26, &c.LengthSpin);
    label(ids::LabelLengthUnit, "mm", 132, 36 + TextDy, 16);
    QLabel* flapCaption = label(ids::LabelFlap, "蓋のりしろ寸法(&G)", 7, 50 + TextDy, 72);
    c.Flap = numberEdit(ids::Flap, ids::FlapSpin, 80, 50, 26, &c.FlapSpin);
    flapCaption->setBuddy(c.Flap);
    label(ids::LabelFlapUnit, "mm", 117, 50 + TextDy, 16);

    // ---- label sheets (label mode), on the same rows ---------------------------
    label(ids::LabelSheetFirst, "印刷するラベルの枚数", 7, 20 + TextDy, 92);
    c.LabelCount = numberEdit(ids::LabelCount, ids::LabelCountSpin, 156, 20, 30, &c.LabelCountSpin);
    label(ids::LabelSheetFirst + 1, "枚", 197, 20 + TextDy, 14);
    label(ids::LabelSheetFirst + 2, "１枚目のシートの印刷を開始するラベルの位置\n（横を先に数えます）", 7, 33, 147, 2 * TextH);
    c.LabelStart = numberEdit(ids::LabelStart, ids::LabelStartSpin, 156, 35, 30, &c.LabelStartSpin);
    label(ids::LabelSheetFirst + 3, "番目", 197, 35 + TextDy, 20);
    label(ids::LabelSheetFirst + 4, QString(), 7, 50, 0)->hide();
    // The hint of the side shown: two lines below the start position, over the full width.
    QLabel* hint = label(ids::LabelSheetLast, QString(), 7, 50, 236, 14);
    QFont small = hint->font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    hint->setFont(small);
    rule(64);

    // ---- data file and page ------------------------------------------------------
    label(ids::LabelFilePath, "ファイルパス", 7, 69 + TextDy, 44);
    c.Unicode = label(ids::LabelUnicode, "UNICODE ", 7, 81 + TextDy, 40);
    c.FilePath = edit(ids::FilePath, 53, 69, 187);
    c.FilePath->setReadOnly(true);
    c.PageCaption = label(ids::LabelPage, "ページ番号(&P)", 53, 83 + TextDy, 52);
    c.PagePrevious = place(new QPushButton("<<", this), 106, 83, 18, RowH);
    setControlId(c.PagePrevious, ids::PagePrevious);
    c.Page = numberEdit(ids::Page, ids::PageSpin, 126, 83, 30, &c.PageSpin);
    c.PageNext = place(new QPushButton(">>", this), 167, 83, 18, RowH);
    setControlId(c.PageNext, ids::PageNext);
    c.PageCaption->setBuddy(c.Page);
    c.NewEntry = check(ids::NewEntry, "新規入力(&N)", 188, 84, 54);
    rule(98);

    // ---- record fields -----------------------------------------------------------
    int y = 102;
    auto row = [&](int captionId, const QString& caption) {
        QLabel* l = label(captionId, caption, CaptionX, y + TextDy, CaptionW);
        return l;
    };
    QLabel* caption = row(ids::LabelRecordFirst, "登録名");
    c.Torokumei = combo(ids::Torokumei, true, FieldX, y, FieldW);
    caption->setBuddy(c.Torokumei);
    y += RowPitch;
    row(ids::LabelRecordFirst + 1, "郵便番号");
    c.Yubin = edit(ids::Yubin, FieldX, y, 60);
    y += RowPitch;
    row(0, "住所");
    c.Jusho1 = edit(ids::Jusho1, FieldX, y, FieldW);
    y += RowPitch;
    row(0, "同 ２行目");
    c.Jusho2 = edit(ids::Jusho2, FieldX, y, FieldW);
    y += RowPitch;
    row(0, "会社・機関等");
    c.Kaisha1 = edit(ids::Kaisha1, FieldX, y, FieldW);
    y += RowPitch;
    row(0, "同 ２行目");
    c.Kaisha2 = edit(ids::Kaisha2, FieldX, y, FieldW);
    y += RowPitch;
    row(0, "身分・役職等");
    c.Mibun = edit(ids::Mibun, FieldX, y, FieldW);
    y += 13;
    label(ids::LabelMibunRow, "→ 縦書き時の位置", FieldX, y + 1, 62);
    c.MibunAbove = radio(ids::MibunAbove, "名前の上(&U)", 131, y, 52);
    c.MibunRight = radio(ids::MibunRight, "名前の右(&M)", 186, y, 54);
    auto* mibunGroup = new QButtonGroup(this);
    mibunGroup->addButton(c.MibunAbove, 0);
    mibunGroup->addButton(c.MibunRight, 1);
    y += 12;

    // Name and joint names with their honorifics: edit on the left, combo on
    // the right.
    constexpr int NameW = 104;
    constexpr int HonorificCaptionX = FieldX + NameW + 2;
    constexpr int HonorificX = 199;
    constexpr int HonorificW = FieldX + FieldW - HonorificX;
    c.NameCaption = row(ids::LabelRecordFirst + 2, "名前+敬称");
    c.Namae = edit(ids::Namae, FieldX, y, NameW);
    label(ids::LabelRecordFirst + 3, "敬称", HonorificCaptionX, y + TextDy, 24);
    c.Keisho = combo(ids::Keisho, true, HonorificX, y, HonorificW);
    c.Keisho->addItems(HonorificLists::main());
    y += RowPitch;
    const int jointY = y;
    const int jointCaptions[] = {ids::LabelRenmei1, ids::LabelRenmei2, ids::LabelRenmei3};
    const int jointEdits[] = {ids::Renmei1, ids::Renmei2, ids::Renmei3};
    const int jointCombos[] = {ids::Keisho1, ids::Keisho2, ids::Keisho3};
    QLineEdit** jointEditPtrs[] = {&c.Renmei1, &c.Renmei2, &c.Renmei3};
    QComboBox** jointComboPtrs[] = {&c.Keisho1, &c.Keisho2, &c.Keisho3};
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::fromUtf8(i == 0 ? "１" : i == 1 ? "２" : "３");
        label(jointCaptions[i], "連名+敬称 " + n, CaptionX, y + TextDy, CaptionW);
        *jointEditPtrs[i] = edit(jointEdits[i], FieldX, y, NameW);
        label(0, "敬称 " + n, HonorificCaptionX, y + TextDy, 24);
        *jointComboPtrs[i] = combo(jointCombos[i], true, HonorificX, y, HonorificW);
        (*jointComboPtrs[i])->addItems(HonorificLists::joint(i + 1));
        y += RowPitch;
    }
    // The sender's rows over the joint-name rows.
    label(ids::LabelSonota1, "その他 １", CaptionX, jointY + TextDy, CaptionW);
    c.Sonota1 = edit(ids::Sonota1, FieldX, jointY, FieldW);
    label(ids::LabelSonota2, "その他 ２", CaptionX, jointY + RowPitch + TextDy, CaptionW);
    c.Sonota2 = edit(ids::Sonota2, FieldX, jointY + RowPitch, FieldW);
    label(ids::LabelSashidashibi, "差出日", CaptionX, jointY + 2 * RowPitch + TextDy, CaptionW);
    c.Sashidashibi = edit(ids::Sashidashibi, FieldX, jointY + 2 * RowPitch, FieldW);

    c.KeishoIkiSmall = check(ids::KeishoIkiSmall, "「行」「宛」を小さく記す(&S)", FieldX, y, 150);
    y += 12;
    label(ids::LabelBikou1, "｛備考１｝", CaptionX, y + TextDy, CaptionW);
    c.Bikou1 = edit(ids::Bikou1, FieldX, y, FieldW);
    y += RowPitch;
    label(ids::LabelBikou2, "｛備考２｝", CaptionX, y + TextDy, CaptionW);
    c.Bikou2 = edit(ids::Bikou2, FieldX, y, FieldW);

    // The labels name their fields for the keyboard (the captions with &).
    for (QLabel* l : findChildren<QLabel*>())
        l->setTextFormat(Qt::PlainText);

    // Typing marks the form as edited; filling the fields from the program
    // does not (only the user-only signals are connected). The date field,
    // the title position and the small-honorific box are not edits.
    for (QLineEdit* e : {c.Yubin, c.Jusho1, c.Jusho2, c.Kaisha1, c.Kaisha2, c.Mibun, c.Namae, c.Renmei1,
                         c.Renmei2, c.Renmei3, c.Bikou1, c.Bikou2, c.Sonota1, c.Sonota2})
        connect(e, &QLineEdit::textEdited, this, [this] { FormState.FormDirty = 1; });
    for (QComboBox* b : {c.Keisho, c.Keisho1, c.Keisho2, c.Keisho3}) {
        connect(b, &QComboBox::activated, this, [this] { FormState.FormDirty = 1; });
        connect(b->lineEdit(), &QLineEdit::textEdited, this, [this] { FormState.FormDirty = 1; });
    }

    // Controls whose handlers the form does not have yet stay disabled, so a
    // click cannot change the mode, the size or the page behind the form's
    // back (the close would then store a state the form never loaded).
    for (QWidget* w : std::initializer_list<QWidget*>{c.SwitchAddressee, c.SwitchSender, c.BothSides, c.SizeList,
                                                      c.NewEntry, c.PagePrevious, c.PageNext, c.Page, c.PageSpin})
        w->setEnabled(false);
}

} // namespace morvik
