/*
 * Runs the print option dialog for one side of an envelope or label sheet. That side is either a
 * side note (脇付) with its own saved presets, or a date line, plus a pasted picture, a customer
 * barcode and a stamp. Each control is tagged with its numeric id as object name, so control(),
 * setEnabled() and setShown() reach it by id. onInitDialog first shows and enables everything,
 * then hides or disables by m_LabelMode, m_SwitchNumber (0 is the addressee side), m_Kokusai and
 * the current values. Values live in the m_ members and move to or from the controls through
 * updateData and doDataExchange. m_WakiChanged marks side note edits not yet added or updated, so
 * switching presets asks first and OK and Apply refuse.
 */
#include "dialogs/DlgPrintOption.h"

#include "dialogs/DlgFont.h"
#include "dialogs/DlgPrintOptionPresets.h"
#include "dialogs/DlgPrintOptionRules.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Picture.h"
#include "platform/registry/Registry.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TimerSet.h"
#include "platform/ui/UpDown.h"
#include "print/PrinterCalibrationRules.h"
#include "settings/CommonSettings.h"
#include "settings/LayoutSection.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>

namespace morvik {

namespace po = printoption;

namespace {

// The same topic is opened by the help button and by a bare F1.
const QString kHelpTopic = QStringLiteral("Morvik.chm::/InsatsuOption.htm");
// The face emptyWaki gives a side note that has no preset.
const QString kDefaultFace = QStringLiteral("ＭＳ ゴシック");

// SizeTyped, WidthTyped and HeightTyped start on each text change while loading_ is clear.
// SizeLeft starts when editing of the size edit finishes. onTimer handles all four.
enum Timer { SizeTyped = 1, SizeLeft = 2, WidthTyped = 3, HeightTyped = 4 };
constexpr int kCheckDelayMs = 100;

// Controls by id.
enum : int {
    // tag turns these ids into object names. The OK and cancel buttons use the ids 1 and 2.
    IdApply = 12111, IdHelp = 12241, IdWaki = 14391, IdWakiLabel = 56341, IdWakiList = 16291,
    IdFrame = 14392, IdSizeLabel = 56274, IdSize = 21337, IdSizeUpDown = 55734, IdPoints = 56273,
    IdFontButton = 12211, IdFaceLabel = 56201, IdFace = 21170, IdColour = 12171, IdVertical = 53311,
    IdHorizontal = 53312, IdAdd = 12352, IdUpdate = 12262, IdDelete = 12341, IdDate = 14161,
    IdDateLabel = 56182, IdDateList = 16141, IdReiwa = 51141, IdWestern = 51142, IdBitmap = 14134,
    IdFile = 21123, IdBrowse = 12132, IdBitmapSize = 14136, IdMm = 56164, IdWidthLabel = 56165,
    IdHeightLabel = 56163, IdWidth = 21126, IdHeight = 21125, IdWidthUpDown = 55442,
    IdHeightUpDown = 55441, IdStar = 12131, IdBarcode = 14131, IdBarcodeLabel = 56150,
    IdBarcodeList = 16121, IdStamp = 14346, IdStampButton = 12343,
};

// enableWakiGroup switches these together with the side note checkbox. IdWaki is not among them,
// so the checkbox itself stays usable to turn them back on.
const std::initializer_list<int> kWakiGroup = {IdWakiLabel, IdWakiList, IdFrame,    IdSizeLabel, IdSize,
                                               IdSizeUpDown, IdPoints,  IdFace,     IdFontButton, IdColour,
                                               IdVertical,  IdHorizontal, IdAdd,    IdUpdate,    IdDelete};
// These are enabled only while both the picture box and the size box are ticked.
const std::initializer_list<int> kPictureSize = {IdWidthLabel, IdHeightLabel, IdWidth, IdHeight,
                                                 IdWidthUpDown, IdHeightUpDown, IdStar};

// Captions of the side note message boxes.
const QString kSideNoteAdd = QStringLiteral("脇付の追加");
const QString kSideNoteUpdate = QStringLiteral("脇付の更新");
const QString kSideNoteDelete = QStringLiteral("脇付の削除");

} // namespace

// Lays out every control at fixed positions inside a 215 by 253 template, then wires each signal
// to its handler.
CDlgPrintOption::CDlgPrintOption(QWidget* parent) : TemplateDialog(QSize(215, 253), parent)
{
    setWindowTitle(QStringLiteral("印刷オプション"));
    // The decimal id as object name is what control() searches for.
    const auto tag = [](QWidget* w, int id) {
        w->setObjectName(QString::number(id));
        return w;
    };
    const auto label = [&](int id, const QString& text, int x, int y, int cx, int cy) {
        tag(place(new QLabel(text, this), x, y, cx, cy), id);
    };
    const auto check = [&](int id, const QString& text, int x, int y, int cx) {
        auto* b = place(new QCheckBox(text, this), x, y, cx, 10);
        tag(b, id);
        return b;
    };
    const auto button = [&](int id, const QString& text, int x, int y, int cx) {
        auto* b = place(new QPushButton(text, this), x, y, cx, 14);
        tag(b, id);
        return b;
    };
    const auto edit = [&](int id, int x, int y, int cx) {
        auto* e = place(new QLineEdit(this), x, y, cx, 12);
        tag(e, id);
        return e;
    };

    // Side note; the date group lies at the same place.
    waki_ = check(IdWaki, QStringLiteral("脇付印刷(&W)"), 7, 7, 90);
    // The side note group and the date group share the same rectangles. onInitDialog hides one of
    // them for each side.
    label(IdWakiLabel, QStringLiteral("文字(&M)"), 14, 22, 30, 8);
    wakiList_ = place(new QComboBox(this), 46, 20, 100, 12);
    tag(wakiList_, IdWakiList);
    // Editable, so new side note text is typed straight into the combo. Its line edit's textEdited
    // marks the edit as unsaved.
    wakiList_->setEditable(true);
    frame_ = check(IdFrame, QStringLiteral("枠線囲い(&Q)"), 150, 22, 60);
    date_ = check(IdDate, QStringLiteral("日付印刷(&D)"), 7, 7, 90);
    label(IdDateLabel, QStringLiteral("日付形式(&K)"), 14, 22, 40, 8);
    dateList_ = place(new QComboBox(this), 56, 20, 90, 12);
    tag(dateList_, IdDateList);
    // Captions in po order, so the list index is m_DateType itself.
    for (int i = 0; i < po::kDateFormatCount; ++i)
        dateList_->addItem(po::dateFormatCaption(i));
    reiwa_ = place(new QRadioButton(QStringLiteral("令和(&J)"), this), 150, 20, 50, 10);
    tag(reiwa_, IdReiwa);
    western_ = place(new QRadioButton(QStringLiteral("西暦(&U)"), this), 150, 31, 50, 10);
    tag(western_, IdWestern);
    // Their handlers set both; formats without a year leave both unset.
    reiwa_->setAutoExclusive(false);
    western_->setAutoExclusive(false);

    label(IdSizeLabel, QStringLiteral("文字サイズ(&P)"), 14, 40, 44, 8);
    sizeEdit_ = edit(IdSize, 60, 38, 28);
    sizeUpDown_ = place(new platform::UpDown(this), 88, 38, 10, 12);
    tag(sizeUpDown_, IdSizeUpDown);
    sizeUpDown_->setBuddy(sizeEdit_);
    label(IdPoints, QStringLiteral("ポイント"), 100, 40, 30, 8);
    button(IdFontButton, QStringLiteral("フォント"), 14, 54, 40);
    // Placed with zero size. onInitDialog keeps it hidden while showing every other child.
    label(IdFaceLabel, QStringLiteral("フォント名"), 0, 0, 0, 0);
    faceEdit_ = edit(IdFace, 58, 55, 100);
    // The face changes only through onFont, which writes the text.
    faceEdit_->setReadOnly(true);
    button(IdColour, QStringLiteral("色"), 162, 54, 30);
    vertical_ = place(new QRadioButton(QStringLiteral("縦書き"), this), 14, 72, 40, 10);
    tag(vertical_, IdVertical);
    horizontal_ = place(new QRadioButton(QStringLiteral("横書き"), this), 58, 72, 40, 10);
    tag(horizontal_, IdHorizontal);
    // The group makes the two directions exclusive. dx.radio stores the checked one's position in
    // m_WakiMuki.
    auto* direction = new QButtonGroup(this);
    direction->addButton(vertical_);
    direction->addButton(horizontal_);
    button(IdAdd, QStringLiteral("追加"), 104, 70, 30);
    button(IdUpdate, QStringLiteral("更新"), 136, 70, 30);
    button(IdDelete, QStringLiteral("削除"), 168, 70, 30);

    // Picture.
    bitmap_ = check(IdBitmap, QStringLiteral("画像貼り付け(&B)"), 7, 92, 100);
    // The path is written only by onBrowse.
    fileEdit_ = edit(IdFile, 14, 105, 150);
    fileEdit_->setReadOnly(true);
    button(IdBrowse, QStringLiteral("参照"), 168, 104, 36);
    bitmapSize_ = check(IdBitmapSize, QStringLiteral("寸法指定"), 14, 122, 50);
    label(IdMm, QStringLiteral("(mm)"), 66, 122, 20, 8);
    label(IdWidthLabel, QStringLiteral("幅"), 20, 137, 10, 8);
    widthEdit_ = edit(IdWidth, 32, 135, 28);
    widthUpDown_ = place(new platform::UpDown(this), 60, 135, 10, 12);
    tag(widthUpDown_, IdWidthUpDown);
    widthUpDown_->setBuddy(widthEdit_);
    label(IdHeightLabel, QStringLiteral("高さ"), 76, 137, 16, 8);
    heightEdit_ = edit(IdHeight, 94, 135, 28);
    heightUpDown_ = place(new platform::UpDown(this), 122, 135, 10, 12);
    tag(heightUpDown_, IdHeightUpDown);
    heightUpDown_->setBuddy(heightEdit_);
    // The ＊ button runs LoadPasteImage, which derives the other side of the picture from the
    // image's own proportions.
    button(IdStar, QStringLiteral("＊"), 138, 134, 16);

    // Barcode and stamp.
    barcode_ = check(IdBarcode, QStringLiteral("カスタマバーコード印刷(&X)"), 7, 158, 150);
    label(IdBarcodeLabel, QStringLiteral("番号の種別"), 14, 173, 40, 8);
    barcodeList_ = place(new QComboBox(this), 56, 171, 140, 12);
    tag(barcodeList_, IdBarcodeList);
    // The list index becomes m_BarcodeType. Kinds from index 4 on get a one-time hint in
    // onBarcodeTypeSelected.
    for (int i = 0; i < po::kBarcodeKindCount; ++i)
        barcodeList_->addItem(po::barcodeKindCaption(i));
    stamp_ = check(IdStamp, QStringLiteral("スタンプ印刷(&#)"), 7, 192, 80);
    stampButton_ = button(IdStampButton, QStringLiteral("種類の選択および設定"), 90, 190, 118);

    auto* ok = button(1, QStringLiteral("OK"), 7, 232, 46);
    ok->setDefault(true);
    auto* cancel = button(2, QStringLiteral("キャンセル"), 57, 232, 46);
    auto* apply = button(IdApply, QStringLiteral("適用"), 107, 232, 46);
    auto* help = button(IdHelp, QStringLiteral("ヘルプ(&Z)"), 157, 232, 50);

    // Each expiring timer calls onTimer with its id.
    timers_ = new platform::TimerSet([this](int id) { onTimer(id); }, this);

    connect(waki_, &QCheckBox::clicked, this, &CDlgPrintOption::onWakiClicked);
    // textEdited comes only from typing, not from setEditText or updateData, so filling the combo
    // never marks a change.
    connect(wakiList_->lineEdit(), &QLineEdit::textEdited, this, &CDlgPrintOption::onWakiEdited);
    connect(wakiList_, &QComboBox::activated, this, &CDlgPrintOption::onWakiSelected);
    connect(frame_, &QCheckBox::clicked, this, &CDlgPrintOption::onFrameClicked);
    // While loading_ is set, updateData(false) filling the edit must not start a check.
    connect(sizeEdit_, &QLineEdit::textChanged, this, [this] {
        if (!loading_)
            timers_->set(SizeTyped, kCheckDelayMs);
    });
    // editingFinished comes on Return or on leaving the edit. It is not gated by loading_, which
    // is why onInitDialog kills all timers at its end.
    connect(sizeEdit_, &QLineEdit::editingFinished, this, [this] { timers_->set(SizeLeft, kCheckDelayMs); });
    connect(qobject_cast<QPushButton*>(control(IdFontButton)), &QPushButton::clicked, this, &CDlgPrintOption::onFont);
    connect(qobject_cast<QPushButton*>(control(IdColour)), &QPushButton::clicked, this, &CDlgPrintOption::onColour);
    // Choosing a direction counts as an unsaved side note edit.
    for (QRadioButton* r : {vertical_, horizontal_})
        connect(r, &QRadioButton::clicked, this, [this] { m_WakiChanged = 1; });
    connect(qobject_cast<QPushButton*>(control(IdAdd)), &QPushButton::clicked, this, &CDlgPrintOption::onAdd);
    connect(qobject_cast<QPushButton*>(control(IdUpdate)), &QPushButton::clicked, this, &CDlgPrintOption::onUpdate);
    connect(qobject_cast<QPushButton*>(control(IdDelete)), &QPushButton::clicked, this, &CDlgPrintOption::onDelete);
    connect(date_, &QCheckBox::clicked, this, &CDlgPrintOption::onDateClicked);
    connect(dateList_, &QComboBox::activated, this, &CDlgPrintOption::onDateTypeSelected);
    connect(reiwa_, &QRadioButton::clicked, this, [this] { onEraClicked(0); });
    connect(western_, &QRadioButton::clicked, this, [this] { onEraClicked(1); });
    connect(bitmap_, &QCheckBox::clicked, this, &CDlgPrintOption::onBitmapClicked);
    connect(qobject_cast<QPushButton*>(control(IdBrowse)), &QPushButton::clicked, this, &CDlgPrintOption::onBrowse);
    connect(bitmapSize_, &QCheckBox::clicked, this, &CDlgPrintOption::onBitmapSizeClicked);
    connect(widthEdit_, &QLineEdit::textChanged, this, [this] {
        if (!loading_)
            timers_->set(WidthTyped, kCheckDelayMs);
    });
    connect(heightEdit_, &QLineEdit::textChanged, this, [this] {
        if (!loading_)
            timers_->set(HeightTyped, kCheckDelayMs);
    });
    connect(qobject_cast<QPushButton*>(control(IdStar)), &QPushButton::clicked, this, &CDlgPrintOption::LoadPasteImage);
    connect(barcode_, &QCheckBox::clicked, this, &CDlgPrintOption::onBarcodeClicked);
    connect(barcodeList_, &QComboBox::activated, this, &CDlgPrintOption::onBarcodeTypeSelected);
    connect(stamp_, &QCheckBox::clicked, this, &CDlgPrintOption::onStampClicked);
    // OpenStamp is optional; without it the button does nothing.
    connect(stampButton_, &QPushButton::clicked, this, [this] {
        if (OpenStamp)
            OpenStamp();
    });
    connect(ok, &QPushButton::clicked, this, &CDlgPrintOption::accept);
    connect(cancel, &QPushButton::clicked, this, &CDlgPrintOption::reject);
    connect(apply, &QPushButton::clicked, this, &CDlgPrintOption::onApply);
    connect(help, &QPushButton::clicked, this, [this] { openHelp(kHelpTopic, m_ProgramFolder); });
}

CDlgPrintOption::~CDlgPrintOption() = default;

// Searches direct children only, and returns null for an id no control carries. setEnabled and
// setShown then skip that id.
QWidget* CDlgPrintOption::control(int id) const
{
    return findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

void CDlgPrintOption::setEnabled(std::initializer_list<int> ids, bool on)
{
    for (int id : ids) {
        if (QWidget* w = control(id))
            w->setEnabled(on);
    }
}

void CDlgPrintOption::setShown(std::initializer_list<int> ids, bool on)
{
    for (int id : ids) {
        if (QWidget* w = control(id))
            w->setVisible(on);
    }
}

// Pairs each control with its member. Checkboxes map to 0 or 1, and lists and radios map to
// positions.
void CDlgPrintOption::doDataExchange(platform::DataExchange& dx)
{
    dx.check(waki_, m_Waki);
    dx.text(wakiList_, m_WakiMoji);
    dx.check(frame_, m_WakiWaku);
    dx.number(sizeEdit_, m_MojiSize);
    dx.text(faceEdit_, m_FontName);
    dx.radio({vertical_, horizontal_}, m_WakiMuki);
    dx.check(date_, m_Date);
    dx.listIndex(dateList_, m_DateType);
    dx.check(bitmap_, m_Bitmap);
    dx.text(fileEdit_, m_BitmapFile);
    dx.check(bitmapSize_, m_BitmapSize);
    dx.number(widthEdit_, m_BitmapWidth);
    dx.number(heightEdit_, m_BitmapHeight);
    dx.check(barcode_, m_Barcode);
    dx.listIndex(barcodeList_, m_BarcodeType);
    dx.check(stamp_, m_StampPrint);
}

// Both limits come from po::pictureLimits. In label mode (m_LabelMode 1) they depend on the label
// cell, otherwise on the envelope's width and length.
int CDlgPrintOption::widthLimit() const
{
    return po::pictureLimits(m_LabelMode == 1, m_FutoHaba, m_FutoNagasa, m_LabelCellWidth, m_LabelCellHeight).width;
}

int CDlgPrintOption::heightLimit() const
{
    return po::pictureLimits(m_LabelMode == 1, m_FutoHaba, m_FutoNagasa, m_LabelCellWidth, m_LabelCellHeight).height;
}

void CDlgPrintOption::onInitDialog()
{
    // Blocks the check timers while the controls are filled below.
    loading_ = true;
    platform::Registry& store = registry();
    const QString order = common::FreeSizeOrder.read(store);
    m_LayoutSection = LayoutSection::envelopeSection(m_FutoSize, order);
    // Label mode shows "ラベル" in the title; otherwise the paper name is looked up for m_FutoSize.
    m_SizeName = m_LabelMode == 1 ? QStringLiteral("ラベル") : calibration::paperName(m_FutoSize, store);
    const bool addressee = m_SwitchNumber == 0;

    // Everything shown and enabled, then taken away by the side's rules.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Each opening starts from everything enabled and visible, so rules from an earlier
        // opening do not linger.
        w->setEnabled(true);
        w->setVisible(w->objectName() != QString::number(IdFaceLabel));
    }
    // Reset because the international case below changes the caption.
    stampButton_->setText(QStringLiteral("種類の選択および設定"));

    // In label mode the addressee side loses the stamp, and the sender side loses the size, font,
    // colour and date controls.
    if (m_LabelMode == 1) {
        if (addressee) {
            setShown({IdStamp, IdStampButton}, false);
            // m_BarcodeFits 0 forces the barcode off and locks its checkbox.
            if (m_BarcodeFits == 0) {
                m_Barcode = 0;
                setEnabled({IdBarcode}, false);
            }
        } else {
            setShown({IdSizeLabel, IdSize, IdSizeUpDown, IdPoints, IdFontButton, IdFace, IdColour, IdDate,
                      IdDateLabel, IdDateList, IdReiwa, IdWestern},
                     false);
        }
    }

    if (addressee) {
        setWindowTitle(QStringLiteral("印刷オプション(宛先) - ") + m_SizeName);
        // The date controls belong to the sender side only.
        setEnabled({IdDate, IdDateLabel, IdDateList, IdReiwa}, false);
        setShown({IdDate, IdDateLabel, IdDateList, IdReiwa, IdWestern}, false);
        // International mail disables the barcode altogether; otherwise its kind list is usable
        // only while the barcode is on.
        if (m_Kokusai == 1)
            setEnabled({IdBarcode, IdBarcodeLabel, IdBarcodeList}, false);
        else if (m_Barcode == 0)
            setEnabled({IdBarcodeLabel, IdBarcodeList}, false);
        if (m_StampPrint == 0)
            setEnabled({IdStampButton}, false);
        if (m_Kokusai == 1)
            stampButton_->setText(QStringLiteral("種類の選択および設定＜国際郵便＞"));

        // The list is reloaded from the store at each opening.
        wakiList_->clear();
        const QStringList texts = SideNotePresetStore(store).loadList();
        wakiList_->addItems(texts);
        // A stored index outside the list means no preset is chosen. Then the side note is off,
        // index 0, m_CharSet 128, with empty text in the sender's writing direction.
        const bool chosen = m_WakiIndex >= 0 && m_WakiIndex < texts.size();
        if (chosen) {
            loadPresetValues(m_WakiIndex);
        } else {
            m_Waki = 0;
            m_WakiIndex = 0;
            m_CharSet = 128;
            emptyWaki(m_SenderMojiMuki);
        }
        sizeUpDown_->setRange(12, 128);
        updateData(false);
        // Set after updateData(false), so the list shows the chosen entry, or nothing with an
        // empty text when none is chosen.
        wakiList_->setCurrentIndex(chosen ? m_WakiIndex : -1);
        if (!chosen)
            wakiList_->setEditText(QString());
        enableWakiGroup(m_Waki == 1);
    } else {
        setWindowTitle(QStringLiteral("印刷オプション(差出人) - ") + m_SizeName);
        // The sender side hides the side note, barcode and stamp controls. The size, font and
        // colour controls stay for the date.
        setEnabled({IdBarcode, IdBarcodeLabel, IdBarcodeList, IdStamp, IdStampButton, IdWaki, IdWakiLabel,
                    IdWakiList, IdFrame},
                   false);
        setShown({IdBarcode, IdBarcodeLabel, IdBarcodeList, IdStamp, IdStampButton, IdWaki, IdWakiLabel,
                  IdWakiList, IdFrame, IdVertical, IdHorizontal, IdAdd, IdUpdate, IdDelete},
                 false);
        sizeUpDown_->setRange(8, 64);
        updateData(false);
        // With the date off, its font controls are disabled with it.
        if (m_Date == 0)
            setEnabled({IdDateLabel, IdDateList, IdReiwa, IdWestern, IdSizeLabel, IdSize, IdSizeUpDown, IdPoints,
                        IdFace, IdFontButton, IdColour},
                       false);
        applyEraRule();
    }
    applyPictureRule();
    // The spinners run from 0 to the limits of the current sheet.
    widthUpDown_->setRange(0, widthLimit());
    heightUpDown_->setRange(0, heightLimit());
    showFaceColour();
    // The opening's own writes are not counted as edits.
    m_WakiChanged = 0;
    m_WidthEditedLast = 0;
    m_HeightEditedLast = 0;
    // Drops any timer started while filling, such as SizeLeft from editingFinished.
    timers_->killAll();
    loading_ = false;
}

void CDlgPrintOption::keyPressEvent(QKeyEvent* event)
{
    // Only F1 without modifiers opens help; every other key goes to the base dialog.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        openHelp(kHelpTopic, m_ProgramFolder);
        return;
    }
    TemplateDialog::keyPressEvent(event);
}

void CDlgPrintOption::showFaceColour()
{
    QPalette palette = faceEdit_->palette();
    // The face name is drawn in the chosen colour. m_Color holds a COLORREF value.
    palette.setColor(QPalette::Text, platform::toQColor(platform::COLORREF(m_Color)));
    faceEdit_->setPalette(palette);
}

void CDlgPrintOption::enableWakiGroup(bool on)
{
    setEnabled(kWakiGroup, on);
}

void CDlgPrintOption::applyPictureRule()
{
    // The file controls need the picture ticked; the size controls need both boxes ticked.
    setEnabled({IdFile, IdBrowse, IdBitmapSize, IdMm}, m_Bitmap == 1);
    setEnabled(kPictureSize, m_Bitmap == 1 && m_BitmapSize == 1);
}

void CDlgPrintOption::applyEraRule()
{
    // po::eraRule may rewrite m_DateTypeNen, and it sets both radios and whether they can be used.
    const po::EraRadios r = po::eraRule(m_DateType, m_DateTypeNen, m_Date == 1);
    m_DateTypeNen = r.era;
    reiwa_->setChecked(r.reiwaChecked);
    western_->setChecked(r.westernChecked);
    reiwa_->setEnabled(r.enabled);
    western_->setEnabled(r.enabled);
}

// Fills the members only; the controls change on the next updateData(false).
void CDlgPrintOption::loadPresetValues(int index)
{
    const SideNotePreset p = SideNotePresetStore(registry()).read(index);
    m_WakiIndex = index;
    m_WakiMoji = p.text;
    m_WakiWaku = p.frame;
    m_CharSet = p.charSet;
    m_FontName = p.face;
    m_Color = p.colour;
    m_WakiMuki = p.direction;
    m_MojiSize = p.size;
}

// Leaves m_CharSet as it was, and uses size 32 for the empty side note.
void CDlgPrintOption::emptyWaki(int direction)
{
    m_WakiMoji.clear();
    m_WakiWaku = 0;
    m_FontName = kDefaultFace;
    m_Color = 0;
    m_WakiMuki = direction;
    m_MojiSize = 32;
}

// Puts the list back on the stored index when that still exists, after a refusal or a declined
// switch.
void CDlgPrintOption::reselect()
{
    if (m_WakiIndex >= 0 && m_WakiIndex < wakiList_->count())
        wakiList_->setCurrentIndex(m_WakiIndex);
}

void CDlgPrintOption::onWakiClicked()
{
    // Toggles the member rather than reading the checkbox, relying on clicked to keep the two in
    // step.
    m_Waki = m_Waki ? 0 : 1;
    enableWakiGroup(m_Waki == 1);
}

void CDlgPrintOption::onWakiEdited()
{
    m_WakiChanged = 1;
}

void CDlgPrintOption::onFrameClicked()
{
    // Counts as an edit even while the side note is off, but the frame flips only while it is on.
    m_WakiChanged = 1;
    if (m_Waki == 1)
        m_WakiWaku = m_WakiWaku ? 0 : 1;
}

void CDlgPrintOption::onWakiSelected(int index)
{
    if (m_WakiChanged == 1) {
        const auto answer = platform::messageBox(
            this,
            QStringLiteral("脇付について変更がありましたが、\n「追加」または「更新」ボタンが\nまだ押されていません。\n\n"
                           "このまま切り替えますか？"),
            platform::MbButtons::YesNo, platform::MbIcon::Question);
        // Declining keeps the unsaved edits and shows the previous entry again.
        if (answer != platform::MbResult::Yes) {
            reselect();
            return;
        }
    }
    // Also covers an index of -1.
    if (index < 0 || index >= wakiList_->count())
        return;
    // Keeps updateData(false) from starting the size check.
    loading_ = true;
    loadPresetValues(index);
    updateData(false);
    wakiList_->setCurrentIndex(index);
    // The spinner must show the preset's size too, since onAdd and onUpdate read the size from it.
    sizeUpDown_->setPos(m_MojiSize);
    showFaceColour();
    loading_ = false;
    m_WakiChanged = 0;
}

void CDlgPrintOption::onAdd()
{
    // Cleared first, so even a refused add stops the switch prompt.
    m_WakiChanged = 0;
    const int n = wakiList_->count();
    // With kLimit entries listed, nothing is stored.
    if (n >= SideNotePresetStore::kLimit) {
        platform::messageBox(this, QStringLiteral("これ以上登録できません。"), platform::MbButtons::Ok,
                             platform::MbIcon::Exclamation, kSideNoteAdd);
        reselect();
        return;
    }
    // For the editable combo this is the typed text, which may differ from the selected entry.
    const QString text = wakiList_->currentText();
    if (text.isEmpty()) {
        platform::messageBox(this, QStringLiteral("文字が空白です。"), platform::MbButtons::Ok,
                             platform::MbIcon::Exclamation, kSideNoteAdd);
        // With an empty list there is nothing to reselect.
        if (n > 0)
            reselect();
        return;
    }
    // Stops without storing when a value does not parse.
    if (!updateData(true))
        return;
    m_WakiMoji = text;
    // The size is taken from the spinner, not from the edit text.
    m_MojiSize = sizeUpDown_->pos();
    SideNotePreset p{m_WakiMoji, m_WakiWaku, m_MojiSize, m_CharSet, m_FontName, m_Color, m_WakiMuki};
    // The store gets the count before the addition. The list shows the new text at position 0 and
    // selects it.
    SideNotePresetStore(registry()).add(n, p);
    wakiList_->insertItem(0, text);
    m_WakiIndex = 0;
    wakiList_->setCurrentIndex(0);
}

void CDlgPrintOption::onUpdate()
{
    m_WakiChanged = 0;
    const QString text = wakiList_->currentText();
    if (text.isEmpty()) {
        platform::messageBox(this, QStringLiteral("文字が空白です。"), platform::MbButtons::Ok,
                             platform::MbIcon::Exclamation, kSideNoteUpdate);
        reselect();
        return;
    }
    if (!updateData(true))
        return;
    m_WakiMoji = text;
    m_MojiSize = sizeUpDown_->pos();
    // With no entries, an update creates the first entry at position 0.
    if (wakiList_->count() == 0) {
        m_WakiIndex = 0;
        wakiList_->addItem(text);
    } else {
        // Otherwise the entry at m_WakiIndex is renamed to the typed text.
        wakiList_->setItemText(m_WakiIndex, text);
    }
    wakiList_->setCurrentIndex(m_WakiIndex);
    SideNotePreset p{m_WakiMoji, m_WakiWaku, m_MojiSize, m_CharSet, m_FontName, m_Color, m_WakiMuki};
    SideNotePresetStore(registry()).update(m_WakiIndex, p);
}

void CDlgPrintOption::onDelete()
{
    const int n = wakiList_->count();
    if (n == 0) {
        platform::messageBox(this, QStringLiteral("削除するものがありません。"), platform::MbButtons::Ok,
                             platform::MbIcon::Exclamation, kSideNoteDelete);
        return;
    }
    // Keeps the index within the list. For example, 3 entries and m_WakiIndex 5 remove entry 2.
    const int index = std::clamp(m_WakiIndex, 0, n - 1);
    wakiList_->removeItem(index);
    // The store gets the count from before the removal.
    SideNotePresetStore(registry()).remove(index, n);
    m_WakiIndex = 0;
    loading_ = true;
    // After the last entry is removed, the side note is turned off and its controls are emptied,
    // with size 32.
    if (wakiList_->count() == 0) {
        m_Waki = 0;
        emptyWaki(m_WakiMuki);
        updateData(false);
        wakiList_->setEditText(QString());
        sizeUpDown_->setPos(32);
    } else {
        // Otherwise the top entry is loaded and selected.
        loadPresetValues(0);
        updateData(false);
        wakiList_->setCurrentIndex(0);
        sizeUpDown_->setPos(m_MojiSize);
    }
    showFaceColour();
    loading_ = false;
}

void CDlgPrintOption::onDateClicked()
{
    m_Date = m_Date ? 0 : 1;
    // The date's font, size and colour controls follow the date checkbox.
    setEnabled({IdDateLabel, IdDateList, IdSizeLabel, IdSize, IdSizeUpDown, IdPoints, IdFace, IdFontButton, IdColour},
               m_Date == 1);
    applyEraRule();
}

void CDlgPrintOption::onDateTypeSelected()
{
    // Reads the controls first, so the chosen format is in m_DateType.
    if (!updateData(true))
        return;
    // po::coerceDateType may replace the format for the sender's writing direction. The list is
    // then moved to match.
    const int coerced = po::coerceDateType(m_DateType, m_SenderMojiMuki);
    if (coerced != m_DateType) {
        m_DateType = coerced;
        dateList_->setCurrentIndex(coerced);
    }
    applyEraRule();
}

void CDlgPrintOption::onEraClicked(int era)
{
    // 0 is Reiwa and 1 is the Western year. Both radios are set by hand because they are not
    // auto-exclusive.
    m_DateTypeNen = era;
    reiwa_->setChecked(era == 0);
    western_->setChecked(era == 1);
}

void CDlgPrintOption::onBitmapClicked()
{
    m_Bitmap = m_Bitmap ? 0 : 1;
    applyPictureRule();
    // The hint shows once. BmpMessage 0 means it has not been shown, and 1 is written after it is.
    if (m_Bitmap == 1 && common::BmpMessage.read(registry()) == 0) {
        platform::messageBox(this,
                             QStringLiteral("「参照」ボタンを押して、画像ファイルを指定してください。\n\n"
                                            "（このメッセージは今後表示されません。）"),
                             platform::MbButtons::Ok, platform::MbIcon::Information);
        common::BmpMessage.write(1, registry());
    }
}

void CDlgPrintOption::onBitmapSizeClicked()
{
    m_BitmapSize = m_BitmapSize ? 0 : 1;
    setEnabled(kPictureSize, m_BitmapSize == 1);
}

void CDlgPrintOption::onBrowse()
{
    QString path;
    // ChoosePictureFile, when set, replaces the file dialog.
    if (ChoosePictureFile) {
        path = ChoosePictureFile();
    } else {
        QStringList patterns;
        // The filter lists every format QImageReader reads, such as "*.png *.jpg".
        for (const QByteArray& f : QImageReader::supportedImageFormats())
            patterns << QStringLiteral("*.") + QString::fromLatin1(f);
        const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        path = QFileDialog::getOpenFileName(this, QString(), docs,
                                            QStringLiteral("画像ファイル (%1)").arg(patterns.join(u' ')), nullptr,
                                            QFileDialog::ReadOnly);
    }
    if (path.isEmpty())
        return;
    // Typing elsewhere is kept: the controls are read before the path is shown.
    if (!updateData(true))
        return;
    m_BitmapFile = path;
    fileEdit_->setText(path);
    // With no side edited yet, a new file makes the width count as edited, so ＊ derives the height
    // from the width.
    if (m_WidthEditedLast == 0 && m_HeightEditedLast == 0)
        m_WidthEditedLast = 1;
}

void CDlgPrintOption::LoadPasteImage()
{
    // Does nothing unless a width or height was typed last, or a new file was chosen.
    if (m_WidthEditedLast == 0 && m_HeightEditedLast == 0)
        return;
    const platform::Picture::Result loaded = platform::Picture::load(m_BitmapFile, ScreenDpi, ScreenDpi);
    if (!loaded.ok()) {
        platform::messageBox(this, po::pictureLoadMessage(loaded.error));
        return;
    }
    const int w = loaded.picture.naturalWidth(ScreenDpi);
    const int h = loaded.picture.naturalHeight(ScreenDpi);
    // A picture with no width or height gives no proportions and is refused.
    if (w <= 0 || h <= 0) {
        platform::messageBox(this, po::pictureZeroSizeMessage());
        return;
    }
    if (!updateData(true))
        return;
    // po::derivePictureSize keeps the side edited last and derives the other within the limits. No
    // result leaves both values as they are.
    const auto size = po::derivePictureSize(w, h, {m_BitmapWidth, m_BitmapHeight}, m_WidthEditedLast == 1,
                                            m_HeightEditedLast == 1, {widthLimit(), heightLimit()});
    if (!size)
        return;
    m_BitmapWidth = size->width;
    m_BitmapHeight = size->height;
    // Writing back with loading_ set keeps the width and height timers from firing and flipping
    // the edited-last flags.
    loading_ = true;
    updateData(false);
    loading_ = false;
    // Another ＊ does nothing until a side is typed or a new file is chosen.
    m_WidthEditedLast = 0;
    m_HeightEditedLast = 0;
}

void CDlgPrintOption::onBarcodeClicked()
{
    // The new state comes from the member, not from the checkbox.
    const int on = m_Barcode ? 0 : 1;
    if (on == 1) {
        // What the user typed or ticked elsewhere is taken first, so that
        // filling the controls does not put back older values.
        if (!updateData(true)) {
            // When reading fails, the checkbox is unticked again and m_Barcode stays 0.
            barcode_->setChecked(false);
            return;
        }
        m_Barcode = 1;
        loading_ = true;
        updateData(false);
        loading_ = false;
        setEnabled({IdBarcodeLabel, IdBarcodeList}, true);
        // The kind list opens at once so a kind can be picked.
        barcodeList_->showPopup();
    } else {
        m_Barcode = 0;
        setEnabled({IdBarcodeLabel, IdBarcodeList}, false);
    }
}

void CDlgPrintOption::onBarcodeTypeSelected()
{
    m_BarcodeType = barcodeList_->currentIndex();
    // Kinds from index 4 on show a one-time hint. UkebaraiMessage turns 1 once it has been shown.
    if (m_BarcodeType >= 4 && common::UkebaraiMessage.read(registry()) == 0) {
        platform::messageBox(this,
                             QStringLiteral("料金受取人払のスタンプを同時印刷することができます。\n"
                                            "チェックボックス「スタンプ印刷」をONにし、\n"
                                            "「種類の選択および設定」ボタンを押して設定してください。\n\n"
                                            "（このメッセージは今後表示されません。）"),
                             platform::MbButtons::Ok, platform::MbIcon::Information);
        common::UkebaraiMessage.write(1, registry());
    }
}

void CDlgPrintOption::onStampClicked()
{
    m_StampPrint = m_StampPrint ? 0 : 1;
    setEnabled({IdStampButton}, m_StampPrint == 1);
}

void CDlgPrintOption::onFont()
{
    QString face = m_FontName;
    int charSet = m_CharSet;
    // ChooseFace, when set, replaces the font dialog. Returning false cancels.
    if (ChooseFace) {
        if (!ChooseFace(face, charSet))
            return;
    } else {
        // No value means the font dialog was cancelled, and nothing changes.
        const std::optional<FaceChoice> chosen = ChooseFaceAndCharset(face, quint8(charSet), this, 0, 0);
        if (!chosen)
            return;
        face = chosen->face;
        charSet = chosen->charSet;
    }
    m_FontName = face;
    m_CharSet = charSet;
    faceEdit_->setText(face);
    // Only on the addressee side does the font belong to a side note preset; on the sender side it
    // belongs to the date.
    if (m_SwitchNumber == 0)
        m_WakiChanged = 1;
}

void CDlgPrintOption::onColour()
{
    int colour = m_Color;
    // ChooseColour, when set, replaces the colour dialog. Returning false cancels.
    if (ChooseColour) {
        if (!ChooseColour(colour))
            return;
    } else {
        const QColor chosen = QColorDialog::getColor(platform::toQColor(platform::COLORREF(m_Color)), this);
        if (!chosen.isValid())
            return;
        colour = int(platform::fromQColor(chosen));
    }
    m_Color = colour;
    showFaceColour();
    if (m_SwitchNumber == 0)
        m_WakiChanged = 1;
}

void CDlgPrintOption::onTimer(int id)
{
    // Killed first, so each check runs once per start.
    timers_->kill(id);
    bool ok = false;
    // The setText calls below must not start the same timer again.
    loading_ = true;
    switch (id) {
    case SizeTyped:
    case SizeLeft: {
        // Text that does not parse puts the previous size back. For example, "abc" shows the old
        // m_MojiSize again.
        const int typed = sizeEdit_->text().trimmed().toInt(&ok);
        if (ok)
            m_MojiSize = po::clampTextSize(typed, m_SwitchNumber);
        sizeEdit_->setText(QString::number(m_MojiSize));
        // Only leaving the size edit on the addressee side counts as an unsaved side note edit.
        if (id == SizeLeft && m_SwitchNumber == 0)
            m_WakiChanged = 1;
        break;
    }
    case WidthTyped: {
        const int typed = widthEdit_->text().trimmed().toInt(&ok);
        // Negative or unparsable input keeps the old value, and values above the limit are cut.
        // For example, a limit of 90 turns 120 into 90.
        if (ok && typed >= 0)
            m_BitmapWidth = std::min(typed, widthLimit());
        widthEdit_->setText(QString::number(m_BitmapWidth));
        // Marks the width as the side ＊ keeps and the height as the one it derives.
        m_WidthEditedLast = 1;
        m_HeightEditedLast = 0;
        break;
    }
    case HeightTyped: {
        const int typed = heightEdit_->text().trimmed().toInt(&ok);
        if (ok && typed >= 0)
            m_BitmapHeight = std::min(typed, heightLimit());
        heightEdit_->setText(QString::number(m_BitmapHeight));
        m_WidthEditedLast = 0;
        m_HeightEditedLast = 1;
        break;
    }
    default:
        break;
    }
    loading_ = false;
}

// Shown when OK is refused; the dialog stays open.
QString CDlgPrintOption::pendingOkMessage()
{
    return QStringLiteral("脇付について変更がありましたが、\n「追加」または「更新」ボタンが\nまだ押されていません。\n\n"
                          "印刷オプション設定に戻るので、\n「追加」または「更新」ボタンを\n押してください。");
}

QString CDlgPrintOption::pendingApplyMessage()
{
    return QStringLiteral("脇付について変更がありましたが、\n「追加」または「更新」ボタンが\nまだ押されていません。\n\n"
                          "「追加」または「更新」ボタンを\n押してください。");
}

// Shows the message and returns true only while a side note edit is unsaved. The caller then
// stops.
bool CDlgPrintOption::refusedForPendingEdit(const QString& message)
{
    if (m_WakiChanged != 1)
        return false;
    platform::messageBox(this, message);
    return true;
}

void CDlgPrintOption::onApply()
{
    // Apply is refused in the same way while a side note edit is unsaved.
    if (refusedForPendingEdit(pendingApplyMessage()))
        return;
    // A value that did not parse has been told; nothing stale is applied.
    if (!updateData(true))
        return;
    // Apply is optional; without it only the members are updated.
    if (Apply)
        Apply();
}

void CDlgPrintOption::accept()
{
    // OK leaves the dialog open while a side note edit is unsaved.
    if (refusedForPendingEdit(pendingOkMessage()))
        return;
    // A value that does not parse keeps the dialog open.
    if (!updateData(true))
        return;
    TemplateDialog::accept();
}

} // namespace morvik
