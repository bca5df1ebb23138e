/*
 * Lets the user shift the printout by quarter millimetres on two axes, and keeps each axis's edit
 * field, up-down and slider in step with m_Yoko or m_Tate. Each handler stores the new value and
 * writes it into the other two controls while writing_ is set, so the change signals those writes
 * raise return at once instead of echoing back. A TimerSet does the delayed work: it moves the
 * caret home, writes back the last good text after a refused character, and sets m_Ready. Every
 * change repaints the sketch, which is drawn from m_Yoko and m_Tate.
 */
#include "dialogs/DlgPrintPos.h"

#include "platform/gdi/Brush.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/PainterDc.h"
#include "platform/gdi/Pen.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TimerSet.h"
#include "platform/ui/UpDown.h"
#include "print/PrinterCalibrationRules.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSlider>

#include <algorithm>

namespace morvik {

namespace cal = calibration;

namespace {

const QString kHelpKey = QStringLiteral("Morvik.chm::/PrinterKanren.htm/#chosetsu");
const QString kHelpButton = QStringLiteral("Morvik.chm::/PrinterKanren.htm#chosetsu");
// Timers: caret home after a slider move (1, 2), the last text back after a
// refused character (11, 12), ready after opening (77).
enum Timer { CaretYoko = 1, CaretTate = 2, RestoreYoko = 11, RestoreTate = 12, Ready = 77 };

} // namespace

CDlgPrintPos::CDlgPrintPos(QWidget* parent) : TemplateDialog(QSize(227, 239), parent)
{
    setWindowTitle(QStringLiteral("印刷位置の調節"));
    auto* note = place(new QLabel(QStringLiteral("最大±10mm、端数は 0.25mm 刻みの値に自動修正"), this), 10, 8, 200, 10);
    note->setObjectName(QStringLiteral("56282"));
    place(new QLabel(QStringLiteral("左右"), this), 10, 26, 20, 8);
    yokoEdit_ = place(new QLineEdit(this), 32, 24, 36, 12);
    yokoEdit_->setObjectName(QStringLiteral("21375"));
    yokoUpDown_ = place(new platform::UpDown(this), 68, 24, 10, 12);
    place(new QLabel(QStringLiteral("mm"), this), 80, 26, 14, 8);
    place(new QLabel(QStringLiteral("上下"), this), 110, 26, 20, 8);
    tateEdit_ = place(new QLineEdit(this), 132, 24, 36, 12);
    tateEdit_->setObjectName(QStringLiteral("21374"));
    tateUpDown_ = place(new platform::UpDown(this), 168, 24, 10, 12);
    place(new QLabel(QStringLiteral("mm"), this), 180, 26, 14, 8);
    place(new QLabel(QStringLiteral("横方向微調節"), this), 10, 186, 60, 8);
    yokoSlider_ = place(new QSlider(Qt::Horizontal, this), 10, 196, 160, 14);
    place(new QLabel(QStringLiteral("縦方向微調節"), this), 176, 44, 50, 8);
    tateSlider_ = place(new QSlider(Qt::Vertical, this), 190, 56, 14, 120);
    // -40 at the top: the vertical slider counts downwards.
    tateSlider_->setInvertedAppearance(true);
    tateSlider_->setInvertedControls(true);
    for (QSlider* s : {yokoSlider_, tateSlider_}) {
        // A slider value is the offset itself, and a tick every 4 steps falls on each whole
        // millimetre.
        s->setRange(-cal::kOffsetLimit, cal::kOffsetLimit);
        s->setTickInterval(4);
        s->setTickPosition(QSlider::TicksBelow);
    }
    for (QLineEdit* e : {yokoEdit_, tateEdit_})
        e->setMaxLength(6);

    auto* ok = place(new QPushButton(QStringLiteral("OK"), this), 56, 218, 50, 14);
    ok->setDefault(true);
    auto* cancel = place(new QPushButton(QStringLiteral("キャンセル"), this), 110, 218, 50, 14);
    auto* help = place(new QPushButton(QStringLiteral("ヘルプ(&Z)"), this), 164, 218, 50, 14);

    // Every timer reaches onTimer with its id, and onTimer kills it first, so each one fires once
    // per set.
    timers_ = new platform::TimerSet([this](int id) { onTimer(id); }, this);
    connect(yokoEdit_, &QLineEdit::textChanged, this, [this] { onTextChanged(0); });
    connect(tateEdit_, &QLineEdit::textChanged, this, [this] { onTextChanged(1); });
    connect(yokoSlider_, &QSlider::valueChanged, this, [this] { onSliderMoved(0); });
    connect(tateSlider_, &QSlider::valueChanged, this, [this] { onSliderMoved(1); });
    // The arrows' positions (0 to 80) are not the millimetre texts the
    // dialog writes into the fields: each up-down keeps its position in a
    // hidden buddy of its own.
    for (platform::UpDown* u : {yokoUpDown_, tateUpDown_}) {
        auto* position = new QLineEdit(this);
        position->hide();
        u->setBuddy(position);
    }
    connect(yokoUpDown_, &platform::UpDown::stepped, this, [this](int pos) { onUpDown(0, pos); });
    connect(tateUpDown_, &platform::UpDown::stepped, this, [this](int pos) { onUpDown(1, pos); });
    connect(ok, &QPushButton::clicked, this, &CDlgPrintPos::accept);
    connect(cancel, &QPushButton::clicked, this, &CDlgPrintPos::reject);
    connect(help, &QPushButton::clicked, this, [this] { openHelp(kHelpButton, m_ProgramFolder); });
}

CDlgPrintPos::~CDlgPrintPos() = default;

void CDlgPrintPos::onInitDialog()
{
    m_Ready = 0;
    setWindowTitle(cal::positionTitle(m_FormKind, m_SizeNumber, registry()));
    // Stored offsets are pulled into ±kOffsetLimit before any control shows them, so 55 becomes
    // 40, which is 10 mm.
    m_Yoko = std::clamp(m_Yoko, -cal::kOffsetLimit, cal::kOffsetLimit);
    m_Tate = std::clamp(m_Tate, -cal::kOffsetLimit, cal::kOffsetLimit);
    // Filling the controls below fires their change signals, and writing_ makes those handlers
    // return, so the loaded values are not read back.
    writing_ = true;
    for (platform::UpDown* u : {yokoUpDown_, tateUpDown_})
        u->setRange(0, 2 * cal::kOffsetLimit);
    // The up-down counts from 0, so the offset is shifted by kOffsetLimit: -12 (−3 mm) becomes
    // position 28, and 0 becomes 40.
    yokoUpDown_->setPos(m_Yoko + cal::kOffsetLimit);
    tateUpDown_->setPos(m_Tate + cal::kOffsetLimit);
    writeText(0, cal::offsetText(m_Yoko));
    writeText(1, cal::offsetText(m_Tate));
    yokoSlider_->setValue(m_Yoko);
    tateSlider_->setValue(m_Tate);
    writing_ = false;
    // Any timers set while filling are dropped, and m_Ready becomes 1 only 500 ms later.
    timers_->killAll();
    timers_->set(Ready, 500);
}

void CDlgPrintPos::writeText(int axis, const QString& text)
{
    QLineEdit* edit = axis == 0 ? yokoEdit_ : tateEdit_;
    // lastText_ holds the last text the dialog wrote itself, and the restore timer puts it back.
    lastText_[axis] = text;
    // The old flag is restored rather than cleared, because onSliderMoved and onUpDown already
    // hold writing_ and still set other controls after this returns.
    const bool was = writing_;
    writing_ = true;
    edit->setText(text);
    writing_ = was;
}

void CDlgPrintPos::onTextChanged(int axis)
{
    if (writing_)
        return;
    // Before the dialog is ready the text is not read, and each keystroke restarts the 500 ms
    // Ready timer, so readiness waits until typing has paused.
    if (m_Ready == 0) {
        timers_->set(Ready, 500);
        return;
    }
    const QLineEdit* edit = axis == 0 ? yokoEdit_ : tateEdit_;
    const cal::TypedOffset typed = cal::parseOffset(edit->text());
    const int restore = axis == 0 ? RestoreYoko : RestoreTate;
    // A refused character leaves lastText_ unchanged, so 100 ms later the previous text is written
    // back and parsed again.
    if (typed.badCharacter) {
        timers_->set(restore, 100);
        platform::beep();
    }
    // A cut text becomes the text to restore; if both flags are set, the same timer is set twice
    // and the beep sounds twice.
    if (typed.cut) {
        lastText_[axis] = typed.cutText;
        timers_->set(restore, 100);
        platform::beep();
    }
    (axis == 0 ? m_Yoko : m_Tate) = typed.quarters;
    // The typed value is stored even when a restore is pending, and the restore pass then stores
    // the value of the restored text. The arrows and slider are set under writing_ so that
    // onSliderMoved does not rewrite the field being typed in.
    writing_ = true;
    (axis == 0 ? yokoUpDown_ : tateUpDown_)->setPos(typed.quarters + cal::kOffsetLimit);
    (axis == 0 ? yokoSlider_ : tateSlider_)->setValue(typed.quarters);
    writing_ = false;
    update();
}

void CDlgPrintPos::onSliderMoved(int axis)
{
    // Only the horizontal slider waits for m_Ready; the vertical slider responds from the start.
    if (writing_ || (axis == 0 && m_Ready == 0))
        return;
    const int value = (axis == 0 ? yokoSlider_ : tateSlider_)->value();
    (axis == 0 ? m_Yoko : m_Tate) = value;
    writing_ = true;
    writeText(axis, cal::offsetText(value));
    (axis == 0 ? yokoUpDown_ : tateUpDown_)->setPos(value + cal::kOffsetLimit);
    writing_ = false;
    timers_->set(axis == 0 ? CaretYoko : CaretTate, 200);
    update();
}

void CDlgPrintPos::onUpDown(int axis, int position)
{
    // The position is turned back into an offset, so 52 gives +12, which is 3 mm to the right.
    // Unlike the other handlers, this one has no m_Ready check, so the arrows work before the
    // dialog is ready.
    const int value = position - cal::kOffsetLimit;
    (axis == 0 ? m_Yoko : m_Tate) = value;
    writing_ = true;
    writeText(axis, cal::offsetText(value));
    (axis == 0 ? yokoSlider_ : tateSlider_)->setValue(value);
    writing_ = false;
    timers_->set(axis == 0 ? CaretYoko : CaretTate, 200);
    update();
}

void CDlgPrintPos::onTimer(int id)
{
    timers_->kill(id);
    switch (id) {
    case CaretYoko:
        yokoEdit_->setCursorPosition(0);
        break;
    case CaretTate:
        tateEdit_->setCursorPosition(0);
        break;
    case RestoreYoko:
    case RestoreTate: {
        // The text written back is read again like typing, which settles the value.
        QLineEdit* edit = id == RestoreYoko ? yokoEdit_ : tateEdit_;
        // This write is not under writing_, so onTextChanged parses it.
        edit->setText(lastText_[id == RestoreYoko ? 0 : 1]);
        break;
    }
    case Ready:
        m_Ready = 1;
        break;
    default:
        break;
    }
}

void CDlgPrintPos::accept()
{
    // Every path sets the slider, so the sliders hold the current offsets, kept within their
    // ±kOffsetLimit range.
    m_Yoko = yokoSlider_->value();
    m_Tate = tateSlider_->value();
    TemplateDialog::accept();
}

void CDlgPrintPos::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        openHelp(kHelpKey, m_ProgramFolder);
        return;
    }
    TemplateDialog::keyPressEvent(event);
}

void CDlgPrintPos::paintEvent(QPaintEvent* event)
{
    TemplateDialog::paintEvent(event);
    QPainter painter(this);
    platform::PainterDc dc(painter, platform::DeviceCaps::forDevice(*this));
    drawPositionSketch(dc, width(), height());
}

void CDlgPrintPos::drawPositionSketch(platform::Dc& dc, int W, int H) const
{
    using platform::rgb;
    // The paper fills fixed fractions of the client area: 400 × 400 gives a rectangle from 36,60
    // to 304,288.
    const int left = int(0.09 * W), top = int(0.15 * H), right = int(0.76 * W), bottom = int(0.72 * H);
    const platform::Brush oldBrush = dc.selectObject(platform::Brush::solid(rgb(255, 255, 255)));
    dc.rectangle(left, top, right, bottom);
    // For 400 × 400 the cross centre is 171,176, each arm reaches 44 from it, and the circle
    // radius is 24.
    const int a = int(0.428 * W), b = int(0.44 * H), d = int(0.11 * W), c = int(0.06 * W);
    dc.selectObject(platform::Brush::stock(platform::NULL_BRUSH));
    // The grey cross and circle mark the unshifted position, and the null brush leaves the circles
    // unfilled.
    const platform::Pen oldPen = dc.selectObject(platform::Pen::solid(2, rgb(0x80, 0x80, 0x80)));
    dc.moveTo(a - d, b);
    dc.lineTo(a + d, b);
    dc.moveTo(a, b - d);
    dc.lineTo(a, b + d);
    dc.ellipse(a - c, b - c, a + c, b + c);
    // Two pixels per quarter millimetre; the lines stay on the paper.
    const int e = 2 * m_Yoko, f = 2 * m_Tate;
    dc.selectObject(platform::Pen::solid(2, rgb(0, 0xFF, 0)));
    dc.moveTo(std::max(a + e - d, left + 1), b + f);
    dc.lineTo(std::min(a + e + d, right - 1), b + f);
    dc.moveTo(a + e, std::max(b + f - d, top + 1));
    // With H 400 and m_Tate 40, f is 80 and the arm would end at 300, so it is cut at 287. The
    // circle is not clipped.
    dc.lineTo(a + e, std::min(b + f + d, bottom - 1));
    dc.ellipse(a + e - c, b + f - c, a + e + c, b + f + c);
    // The first pen and brush are put back, in reverse order of selection.
    dc.selectObject(oldPen);
    dc.selectObject(oldBrush);
}

} // namespace morvik
