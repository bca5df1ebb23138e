/*
 * Builds the sub-dialog of the format dialog that picks one of seven horizontal layouts for the
 * sender's postcode, plus the size, face, script, bold, italic and colour of its text. The owner
 * copies its values into the public members before each opening. onInitDialog then resolves the
 * size's layout section and caption and pushes the members into the controls through
 * doDataExchange. Face, script and colour are set by the two chooser buttons straight into the
 * members. A short timer clamps a typed size to 99. OK and 適用 both go through storeSenderZipStyle,
 * which copies the values into the owner, writes them under the layout section and runs the
 * owner's Apply.
 */
#include "dialogs/DlgSZipYokoStyle.h"

#include "dialogs/DlgFont.h"
#include "dialogs/DlgShoshiki.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/registry/Registry.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/TimerSet.h"
#include "platform/ui/UpDown.h"
#include "settings/SizeNameTable.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

namespace morvik {

namespace {
// The captions show the layout; "\n" breaks the line inside the radio.
const char16_t* const kStyleCaptions[CDlgSZipYokoStyle::kStyleCount] = {
    u" 〒123-4567", u" 123-4567", u"〒123\n -4567", u" 123-\n 4567", u"〒123\n|\n4567", u"123\n|\n4567", u"〒\n123\n|\n4567",
};
} // namespace

// Every control that code or tests look up gets its numeric id as object name, because control()
// finds buttons by comparing object names.
CDlgSZipYokoStyle::CDlgSZipYokoStyle(CDlgShoshiki& owner) : TemplateDialog(QSize(237, 150), &owner), owner_(owner)
{
    setWindowTitle(QStringLiteral("差出人郵便番号の横書きスタイル"));
    auto* group = new QButtonGroup(this);
    // The one- and two-line layouts on the first row, the taller ones on the
    // second, all left of the buttons.
    struct Cell {
        int x, y, cx, cy;
    };
    // Entry i lays out the radio for style i, matching kStyleCaptions[i]; for example style 3 sits
    // at (8, 32) and is 40 by 40.
    static constexpr Cell kCells[kStyleCount] = {
        {8, 8, 60, 20}, {70, 8, 50, 20}, {122, 8, 50, 20},
        {8, 32, 40, 40}, {50, 32, 40, 40}, {92, 32, 40, 40}, {134, 32, 38, 40},
    };
    for (int i = 0; i < kStyleCount; ++i) {
        const Cell& cell = kCells[i];
        auto* r = place(new QRadioButton(QString::fromUtf16(kStyleCaptions[i]), this), cell.x, cell.y, cell.cx,
                        cell.cy);
        // Style i is named IdFirstStyle + i, so "52713" is style 2, the same arithmetic control()
        // uses for its fallback.
        r->setObjectName(QString::number(IdFirstStyle + i));
        group->addButton(r);
        // The list order is the style index, so dx.radio maps m_ZipYokoStyle 0 to 6 onto these
        // buttons by position.
        styles_ << r;
    }
    auto* box = place(new QGroupBox(QStringLiteral("設定"), this), 8, 96, 160, 48);
    // Lowered so the frame stays behind the size, bold, italic, face and button controls drawn
    // over it.
    box->lower();
    place(new QLabel(QStringLiteral("文字サイズ"), this), 14, 108, 36, 10);
    size_ = place(new QLineEdit(this), 52, 106, 24, 12);
    size_->setObjectName(QString::number(IdSize));
    // The pattern takes digits only, so the edit can hold no sign, but any length; the upper limit
    // is applied by onTimer and storeSenderZipStyle.
    size_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), size_));
    spin_ = place(new platform::UpDown(this), 76, 106, 10, 12);
    spin_->setObjectName(QString::number(IdSizeSpin));
    spin_->setBuddy(size_);
    // The spin and the timer share kMaxSize, so both keep the size within 0 to 99.
    spin_->setRange(0, kMaxSize);
    bold_ = place(new QCheckBox(QStringLiteral(" 太字"), this), 94, 107, 30, 10);
    bold_->setObjectName(QString::number(IdBold));
    italic_ = place(new QCheckBox(QStringLiteral(" 斜体"), this), 128, 107, 30, 10);
    italic_->setObjectName(QString::number(IdItalic));
    face_ = place(new QLineEdit(this), 14, 126, 90, 12);
    face_->setObjectName(QString::number(IdFace));
    // Read-only because the face changes only through onFont, which also sets m_Font and m_CharSet
    // together.
    face_->setReadOnly(true);
    font_ = place(new QPushButton(QStringLiteral("フォント"), this), 106, 125, 28, 14);
    font_->setObjectName(QString::number(IdFont));
    colour_ = place(new QPushButton(QStringLiteral("文字色"), this), 136, 125, 28, 14);
    colour_->setObjectName(QString::number(IdColour));
    // The note's two lines, each whole, in the band above the settings.
    place(new QLabel(QStringLiteral("印字位置はプレビュー上で\nドラッグして調節してください"), this), 8, 76, 164, 19);

    auto* ok = place(new QPushButton(QStringLiteral("OK"), this), 178, 8, 52, 14);
    ok->setDefault(true);
    auto* cancel = place(new QPushButton(QStringLiteral("キャンセル"), this), 178, 26, 52, 14);
    apply_ = place(new QPushButton(QStringLiteral("適用"), this), 178, 44, 52, 14);
    apply_->setObjectName(QString::number(IdApply));

    // The timer set reports every timer by id; onTimer acts only on SizeTimer.
    timers_ = new platform::TimerSet([this](int id) { onTimer(id); }, this);
    connect(size_, &QLineEdit::textChanged, this, &CDlgSZipYokoStyle::onSizeEdited);
    connect(font_, &QPushButton::clicked, this, &CDlgSZipYokoStyle::onFont);
    connect(colour_, &QPushButton::clicked, this, &CDlgSZipYokoStyle::onColour);
    // OK goes through the overridden accept, so the values are stored before the dialog closes.
    connect(ok, &QPushButton::clicked, this, &CDlgSZipYokoStyle::accept);
    connect(cancel, &QPushButton::clicked, this, &CDlgSZipYokoStyle::reject);
    connect(apply_, &QPushButton::clicked, this, &CDlgSZipYokoStyle::onApply);
}

CDlgSZipYokoStyle::~CDlgSZipYokoStyle() = default;

QAbstractButton* CDlgSZipYokoStyle::styleButton(int style) const
{
    // Out-of-range indices such as -1 or 7 give nullptr instead of indexing past the list.
    return style >= 0 && style < styles_.size() ? styles_[style] : nullptr;
}

QAbstractButton* CDlgSZipYokoStyle::control(int id) const
{
    // Named buttons are checked first; any other id is treated as a style id, so ids of the edits
    // give a negative index and therefore nullptr.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{bold_, italic_, colour_, font_, apply_})
        if (b->objectName() == QString::number(id))
            return b;
    return styleButton(id - IdFirstStyle);
}

void CDlgSZipYokoStyle::doDataExchange(platform::DataExchange& dx)
{
    // updateData(false) writes these members into the controls; updateData(true) reads them back,
    // and face_ is read back too, so it must always show m_Font.
    dx.radio(styles_, m_ZipYokoStyle);
    dx.number(size_, m_Moji);
    dx.text(face_, m_Font);
    dx.check(bold_, m_Futoji);
    dx.check(italic_, m_Shatai);
}

void CDlgSZipYokoStyle::onInitDialog()
{
    // The section found here is where storeSenderZipStyle writes, and the size name goes into the
    // title.
    const SizeName size = sizeNameOf(m_FutoSize, registry());
    m_LayoutSection = size.section;
    setWindowTitle(QStringLiteral("差出人郵便番号の横書きスタイル - ") + size.name);
    updateData(false);
    // Colour is not part of the exchange, so it is drawn separately after the controls are filled.
    showColour();
}

void CDlgSZipYokoStyle::showColour()
{
    // The face is shown in the chosen colour.
    QPalette p = face_->palette();
    // m_Color holds a 0x00BBGGRR value and goes through COLORREF to become a QColor.
    p.setColor(QPalette::Text, platform::toQColor(platform::COLORREF(m_Color)));
    face_->setPalette(p);
}

void CDlgSZipYokoStyle::onFont()
{
    // Works on copies so that a cancelled chooser leaves m_Font and m_CharSet unchanged.
    QString face = m_Font;
    quint8 charSet = m_CharSet;
    // A set ChooseFace hook replaces the program's chooser; tests can answer through it without a
    // real dialog.
    if (ChooseFace) {
        if (!ChooseFace(face, charSet))
            return;
    } else {
        // The chooser without its vertical-font button.
        const std::optional<FaceChoice> choice
            = ChooseFaceAndCharset(face, charSet, this, 0, 1, owner_.RunSubDialog);
        if (!choice)
            return;
        face = choice->face;
        charSet = choice->charSet;
    }
    m_Font = face;
    m_CharSet = charSet;
    // Keeps the read-only edit equal to m_Font, because the next updateData(true) reads the member
    // back from it.
    face_->setText(m_Font);
}

void CDlgSZipYokoStyle::onColour()
{
    const QColor start = platform::toQColor(platform::COLORREF(m_Color));
    std::optional<QColor> chosen;
    if (ChooseColour) {
        chosen = ChooseColour(start);
    } else {
        const QColor c = QColorDialog::getColor(start, this);
        // An invalid colour is how the platform dialog reports a cancel, so chosen stays empty and
        // nothing changes.
        if (c.isValid())
            chosen = c;
    }
    if (!chosen)
        return;
    // Stored back in COLORREF form so the owner and the registry get the same 0x00BBGGRR layout.
    m_Color = static_cast<int>(platform::fromQColor(*chosen));
    showColour();
    update();
}

void CDlgSZipYokoStyle::onSizeEdited()
{
    // Each keystroke restarts the 100 ms timer, so a size is clamped only once typing pauses.
    timers_->set(SizeTimer, SizeTimerMs);
}

void CDlgSZipYokoStyle::onTimer(int id)
{
    if (id != SizeTimer)
        return;
    // Killed first so the timer fires once per pause rather than repeating.
    timers_->kill(SizeTimer);
    // A refused exchange leaves the text as typed and changes no member.
    if (!updateData(true))
        return;
    // For example, typing 150 becomes 99 100 ms after the last keystroke.
    if (m_Moji > kMaxSize)
        m_Moji = kMaxSize;
    // Writing the clamped size back is no new typing to wait for.
    const QSignalBlocker block(size_);
    updateData(false);
}

bool CDlgSZipYokoStyle::storeSenderZipStyle()
{
    // On refusal the owner and the registry keep their previous values.
    if (!updateData(true))
        return false;
    // The edit takes digits only; a size typed past the limit that the timer
    // has not clamped yet is stored clamped.
    m_Moji = std::clamp(m_Moji, 0, kMaxSize);
    CDlgShoshiki& f = owner_;
    // The owner's members are set before the registry write, so its own copy matches even when
    // Apply is not set.
    f.m_ZipYokoStyle = m_ZipYokoStyle;
    f.m_SZipMoji = m_Moji;
    f.m_SZipFont = m_Font;
    f.m_SZipFutoji = m_Futoji;
    f.m_SZipShatai = m_Shatai;
    f.m_SZipColor = m_Color;
    f.m_SZipCharSet = m_CharSet;

    platform::Registry& r = registry();
    const QString& s = m_LayoutSection;
    r.writeInt(s, QStringLiteral("S ZipYokoStyle"), m_ZipYokoStyle);
    r.writeInt(s, QStringLiteral("S Tategaki Yubin Moji"), m_Moji);
    r.writeInt(s, QStringLiteral("S Tategaki Yubin CharSet"), m_CharSet);
    r.writeString(s, QStringLiteral("S Tategaki Yubin Font"), m_Font);
    r.writeInt(s, QStringLiteral("S Tategaki Yubin Futoji"), m_Futoji);
    r.writeInt(s, QStringLiteral("S Tategaki Yubin Shatai"), m_Shatai);
    r.writeInt(s, QStringLiteral("S Tategaki Yubin Color"), m_Color);
    // The form takes the line's attributes with the sender's family, which
    // the apply step reloads from what was just written.
    if (f.Apply)
        f.Apply();
    return true;
}

void CDlgSZipYokoStyle::onApply()
{
    // The result is not needed: 適用 leaves the dialog open whether or not anything was stored.
    storeSenderZipStyle();
}

void CDlgSZipYokoStyle::accept()
{
    // A refused control keeps the dialog open so the value can be corrected.
    if (!storeSenderZipStyle())
        return;
    TemplateDialog::accept();
}

} // namespace morvik
