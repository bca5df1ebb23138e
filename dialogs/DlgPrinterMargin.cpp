/*
 * Edits the printer origin margins m_Left and m_Top in whole millimetres through two digit-only
 * fields and their up-down arrows. Typing restarts a 100 ms timer for that field. When the timer
 * fires, onTimer reads both fields through doDataExchange, holds each value with clampMargin and
 * writes them back. accept repeats the read and the clamp, so a value typed less than 100 ms
 * before OK is still held.
 */
#include "dialogs/DlgPrinterMargin.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/TimerSet.h"
#include "platform/ui/UpDown.h"
#include "print/PrinterCalibrationRules.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace morvik {

namespace {

const QString kHelpTopic = QStringLiteral("Morvik.chm::/PrinterKanren.htm/#margin");
enum Timer { LeftTyped = 1, TopTyped = 2 };
constexpr int kCheckDelayMs = 100;

} // namespace

CDlgPrinterMargin::CDlgPrinterMargin(QWidget* parent) : TemplateDialog(QSize(223, 115), parent)
{
    setWindowTitle(QStringLiteral("プリンター始点マージンの手動設定"));
    place(new QLabel(QStringLiteral("左(&L)"), this), 14, 16, 24, 8);
    left_ = place(new QLineEdit(this), 40, 14, 36, 12);
    left_->setObjectName(QStringLiteral("21372"));
    leftUpDown_ = place(new platform::UpDown(this), 76, 14, 10, 12);
    leftUpDown_->setObjectName(QStringLiteral("55821"));
    place(new QLabel(QStringLiteral("mm"), this), 90, 16, 16, 8);
    place(new QLabel(QStringLiteral("上(&T)"), this), 14, 36, 24, 8);
    top_ = place(new QLineEdit(this), 40, 34, 36, 12);
    top_->setObjectName(QStringLiteral("21373"));
    topUpDown_ = place(new platform::UpDown(this), 76, 34, 10, 12);
    topUpDown_->setObjectName(QStringLiteral("55822"));
    place(new QLabel(QStringLiteral("mm"), this), 90, 36, 16, 8);
    auto* note = place(new QLabel(QStringLiteral("マイナスの値はスピンボタン（▼▲）で設定してください。\n"
                                                 "中央揃えのプリンタでは左マージンがマイナスの値になるでしょう。"),
                                  this),
                       14, 56, 200, 24);
    note->setWordWrap(true);
    // Digits only: a minus value comes from the arrows, as the note says.
    for (QLineEdit* e : {left_, top_}) {
        // A minus sign cannot be typed, so minus margins come only from the arrows.
        auto* digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e);
        e->setValidator(digits);
    }
    leftUpDown_->setBuddy(left_);
    topUpDown_->setBuddy(top_);

    auto* ok = place(new QPushButton(QStringLiteral("OK"), this), 52, 92, 50, 14);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    auto* cancel = place(new QPushButton(QStringLiteral("キャンセル"), this), 106, 92, 50, 14);
    cancel->setObjectName(QStringLiteral("2"));
    auto* help = place(new QPushButton(QStringLiteral("ヘルプ(&Z)"), this), 160, 92, 50, 14);
    help->setObjectName(QStringLiteral("12241"));

    timers_ = new platform::TimerSet([this](int id) { onTimer(id); }, this);
    // Each keystroke restarts its field's timer, so the check runs only after typing has paused
    // 100 ms.
    connect(left_, &QLineEdit::textChanged, this, [this] { timers_->set(LeftTyped, kCheckDelayMs); });
    connect(top_, &QLineEdit::textChanged, this, [this] { timers_->set(TopTyped, kCheckDelayMs); });
    connect(ok, &QPushButton::clicked, this, &CDlgPrinterMargin::accept);
    connect(cancel, &QPushButton::clicked, this, &CDlgPrinterMargin::reject);
    connect(help, &QPushButton::clicked, this, [this] { openHelp(kHelpTopic, m_ProgramFolder); });
}

CDlgPrinterMargin::~CDlgPrinterMargin() = default;

void CDlgPrinterMargin::doDataExchange(platform::DataExchange& dx)
{
    // updateData(true) reads the fields into m_Left and m_Top, and updateData(false) writes those
    // members into the fields.
    dx.number(left_, m_Left);
    dx.number(top_, m_Top);
}

void CDlgPrinterMargin::onInitDialog()
{
    // The title reads m_AddressList before the next line clears it, so the address list's title
    // shows on this opening only.
    setWindowTitle(calibration::marginTitle(m_FormKind, m_SizeNumber, m_LabelMode == 1, m_AddressList == 1,
                                            registry()));
    m_AddressList = 0;
    for (platform::UpDown* u : {leftUpDown_, topUpDown_})
        u->setRange(-calibration::kMarginLimit, calibration::kMarginLimit);
    leftUpDown_->setPos(m_Left);
    topUpDown_->setPos(m_Top);
    updateData(false);
    // Filling the fields fires textChanged, which starts both timers, so they are dropped here and
    // the loaded values are not checked as typing.
    timers_->killAll();
}

void CDlgPrinterMargin::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        openHelp(kHelpTopic, m_ProgramFolder);
        return;
    }
    TemplateDialog::keyPressEvent(event);
}

void CDlgPrinterMargin::onTimer(int id)
{
    timers_->kill(id);
    // A field without a number has been told; its value stays and is shown.
    updateData(true);
    m_Left = calibration::clampMargin(m_Left);
    m_Top = calibration::clampMargin(m_Top);
    // Signals are blocked during the write-back so that it does not restart the timers. For
    // example, a typed 750 is written back as the clamped value.
    const QSignalBlocker blockLeft(left_);
    const QSignalBlocker blockTop(top_);
    updateData(false);
}

void CDlgPrinterMargin::accept()
{
    // A failed read keeps the dialog open, and the clamp is repeated here because a recent
    // keystroke may not have been checked yet.
    if (!updateData(true))
        return;
    m_Left = calibration::clampMargin(m_Left);
    m_Top = calibration::clampMargin(m_Top);
    TemplateDialog::accept();
}

} // namespace morvik
