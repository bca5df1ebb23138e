/*
 * Builds the format dialog for one side of the envelope or postcard and keeps the enabled and
 * visible states of its controls consistent with the chosen options. The constructor creates every
 * control, records it by id in controls_ for control and button, and creates the two sub-dialogs
 * once for reuse. The form sets the public members; onInitDialog resets every control, applies the
 * addressee or sender rules, then pushes the members into the controls. Click handlers either flip
 * a member directly or read all controls back first, then re-enable, disable or hide the dependent
 * controls. OK and 適用 read the controls back and refresh the stamp face, and 適用 also runs Apply.
 */
#include "dialogs/DlgShoshiki.h"

#include "dialogs/DlgSZipYokoStyle.h"
#include "dialogs/DlgYubinwakuDesign.h"
#include "platform/ui/DataExchange.h"
#include "settings/SizeNameTable.h"
#include "settings/StampSettings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace morvik {

namespace {
// The general topic is used for ordinary help and for F1; the second topic only for the help
// button in label mode.
const QString kHelpTopic = QStringLiteral("Morvik.chm::/Shoshiki.htm");
const QString kLabelHelpTopic = QStringLiteral("Morvik.chm::/KokusaiYubin.htm");
} // namespace

CDlgShoshiki::CDlgShoshiki(QWidget* parent) : TemplateDialog(QSize(199, 252), parent)
{
    setWindowTitle(QStringLiteral("書式設定"));

    // Each widget is named by its id and recorded in controls_, so every id used by enable, hide
    // and button must be kept here.
    const auto keep = [this](int id, QWidget* w) {
        w->setObjectName(QString::number(id));
        controls_[id] = w;
        return w;
    };
    // Lowered so the frame lies behind the radios and checkboxes placed inside it.
    const auto group = [&](int id, const QString& caption, int x, int y, int cx, int cy) {
        auto* g = place(new QGroupBox(caption, this), x, y, cx, cy);
        keep(id, g);
        g->lower();
        return g;
    };
    // Each call makes its own QButtonGroup, so exclusivity holds only within one list; for example
    // the dotted and solid radios do not affect the postcode-position radios.
    const auto radios = [&](std::initializer_list<std::tuple<int, const char16_t*, int, int, int, int>> items) {
        auto* g = new QButtonGroup(this);
        for (const auto& [id, caption, x, y, cx, cy] : items) {
            auto* r = place(new QRadioButton(QString::fromUtf16(caption), this), x, y, cx, cy);
            keep(id, r);
            g->addButton(r);
        }
    };
    const auto check = [&](int id, const QString& caption, int x, int y, int cx, int cy) {
        // keep returns the widget it was given, so the cast only restores the type created on the
        // same line.
        return static_cast<QCheckBox*>(keep(id, place(new QCheckBox(caption, this), x, y, cx, cy)));
    };
    const auto push = [&](int id, const QString& caption, int x, int y, int cx, int cy) {
        return static_cast<QPushButton*>(keep(id, place(new QPushButton(caption, this), x, y, cx, cy)));
    };

    group(IdOrientationGroup, QStringLiteral("封筒の向き"), 7, 4, 90, 74);
    radios({{IdTategata, u"縦向き(&T)", 14, 15, 80, 10},
            {IdYokoRight, u"横向き：〒右(&R)", 14, 27, 80, 10},
            {IdYokoLeft, u"横向き：〒左(&L)", 14, 39, 80, 10}});
    // Left empty here; onInitDialog sets the text for the side being edited.
    note_ = place(new QLabel(this), 14, 53, 80, 20);
    keep(IdOrientationNote, note_);

    group(IdWritingGroup, QStringLiteral("文字の向き"), 102, 4, 90, 50);
    radios({{IdTategaki, u"縦書き(&V)", 109, 15, 78, 10}, {IdYokogaki, u"横書き(&H)", 109, 27, 78, 10}});
    check(IdYokoCenter, QStringLiteral("中央揃え(&C)"), 117, 39, 70, 10);

    group(IdZipPositionGroup, QStringLiteral("郵便番号印刷位置"), 7, 82, 90, 66);
    radios({{IdInFrame, u"枠の中(&A)", 14, 93, 78, 10},
            {IdLineBefore, u"住所の前行(&N)", 14, 105, 78, 10},
            {IdZipYoko, u"横書き", 14, 117, 40, 10}});
    push(IdStyle, QStringLiteral("スタイル"), 54, 116, 38, 12);
    check(IdZipSmall, QStringLiteral("小さめの文字(&$)"), 14, 131, 78, 10);

    group(IdZipFrameGroup, QStringLiteral("郵便番号枠"), 102, 58, 90, 90);
    // Its two lines start below the frame line under the caption.
    check(IdWakuLarge, QStringLiteral("大きい枠(&E)\n（定形外封筒用）"), 109, 70, 80, 19);
    check(IdWakuPrint, QStringLiteral("枠も印刷する(&G)"), 109, 90, 80, 10);
    radios({{IdDotted, u"点線(&D)", 117, 102, 34, 10}, {IdSolid, u"実線(&B)", 153, 102, 34, 10}});
    push(IdFrameDesign, QStringLiteral("枠のデザイン(&F)"), 109, 116, 78, 14);

    check(IdKokusai, QStringLiteral("国際郵便(&I)"), 10, 153, 180, 10);
    check(IdSokutatsuPrint, QStringLiteral("速達スタンプを印刷する(&Q)"), 10, 166, 180, 10);
    radios({{IdStampStyle, u"郵便局スタンプ風(&X)", 20, 178, 84, 10}, {IdRedLine, u"赤線のみ(&W)", 108, 178, 80, 10}});
    check(IdHagakiPrint, QStringLiteral("郵便はがきの文字を印刷する(&J)"), 10, 192, 180, 10);
    check(IdShikirisen, QStringLiteral("同時印刷する差出人の前に\n仕切線を入れる(&S)"), 10, 205, 180, 20);

    auto* ok = push(IdOk, QStringLiteral("OK"), 7, 232, 44, 14);
    ok->setDefault(true);
    auto* cancel = push(IdCancel, QStringLiteral("キャンセル"), 55, 232, 44, 14);
    auto* apply = push(IdApply, QStringLiteral("適用"), 103, 232, 44, 14);
    auto* help = push(IdHelp, QStringLiteral("ヘルプ(&Z)"), 151, 232, 44, 14);

    // button(id) must find a control, which holds for every id connected below since each is
    // created above.
    const auto on = [this](int id, auto handler) {
        connect(button(id), &QAbstractButton::clicked, this, handler);
    };
    // The argument is the m_FutoMuki value: 0 upright, 1 landscape with 〒 right, 2 landscape with
    // 〒 left.
    on(IdTategata, [this] { onOrientation(0); });
    on(IdYokoRight, [this] { onOrientation(1); });
    on(IdYokoLeft, [this] { onOrientation(2); });
    on(IdTategaki, [this] { onTategaki(); });
    on(IdYokogaki, [this] { onYokogaki(); });
    // Checkbox clicks flip their member instead of reading the box, so member and box stay equal
    // as long as they start equal, which updateData(false) at each opening ensures.
    on(IdYokoCenter, [this] { m_YokoCenter = m_YokoCenter ? 0 : 1; });
    on(IdInFrame, [this] { onInFrame(); });
    on(IdZipSmall, [this] { m_ZipSmall = m_ZipSmall ? 0 : 1; });
    on(IdLineBefore, [this] { onLineBefore(); });
    on(IdZipYoko, [this] { onZipYoko(); });
    on(IdStyle, [this] { onStyle(); });
    on(IdWakuLarge, [this] { m_YubinWakuLarge = m_YubinWakuLarge ? 0 : 1; });
    on(IdWakuPrint, [this] { onWakuPrint(); });
    // Each line-style radio sets its fixed value rather than toggling.
    on(IdDotted, [this] { m_ZipLine = 0; });
    on(IdSolid, [this] { m_ZipLine = 1; });
    on(IdFrameDesign, [this] { onFrameDesign(); });
    on(IdKokusai, [this] { onKokusai(); });
    on(IdSokutatsuPrint, [this] { onSokutatsuPrint(); });
    connect(ok, &QPushButton::clicked, this, &CDlgShoshiki::accept);
    connect(cancel, &QPushButton::clicked, this, &CDlgShoshiki::reject);
    connect(apply, &QPushButton::clicked, this, &CDlgShoshiki::onApply);
    connect(help, &QPushButton::clicked, this, &CDlgShoshiki::onHelp);

    // Created once with this dialog as owner; onStyle and onFrameDesign copy current values into
    // them before each run.
    zipStyle_ = new CDlgSZipYokoStyle(*this);
    frameDesign_ = new CDlgYubinwakuDesign(*this);
}

CDlgShoshiki::~CDlgShoshiki() = default;

QWidget* CDlgShoshiki::control(int id) const
{
    // Unknown ids give nullptr; enable and hide dereference the result without a check.
    const auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second;
}

QAbstractButton* CDlgShoshiki::button(int id) const
{
    // Group boxes and the note label are not buttons, so their ids give nullptr here.
    return qobject_cast<QAbstractButton*>(control(id));
}

void CDlgShoshiki::enable(std::initializer_list<int> ids, bool on)
{
    for (int id : ids)
        control(id)->setEnabled(on);
}

void CDlgShoshiki::hide(std::initializer_list<int> ids)
{
    for (int id : ids)
        control(id)->setVisible(false);
}

void CDlgShoshiki::setMark(int id, bool checked)
{
    QAbstractButton* b = button(id);
    // A radio is unchecked only with its group's exclusivity lifted.
    QButtonGroup* g = b->group();
    // The previous exclusivity is kept so it can be restored exactly; checkboxes have no group and
    // are set directly.
    const bool exclusive = g && g->exclusive();
    if (g && !checked)
        g->setExclusive(false);
    b->setChecked(checked);
    if (g && !checked)
        g->setExclusive(exclusive);
}

void CDlgShoshiki::doDataExchange(platform::DataExchange& dx)
{
    // The list order is the member's value order: the first id is value 0, the second value 1, and
    // so on.
    const auto group = [this](std::initializer_list<int> ids) {
        QList<QAbstractButton*> list;
        for (int id : ids)
            list << button(id);
        return list;
    };
    // For example m_FutoMuki 2 checks IdYokoLeft when writing and becomes 2 again when IdYokoLeft
    // is read back.
    dx.radio(group({IdTategata, IdYokoRight, IdYokoLeft}), m_FutoMuki);
    dx.radio(group({IdTategaki, IdYokogaki}), m_MojiMuki);
    dx.check(button(IdYokoCenter), m_YokoCenter);
    dx.radio(group({IdInFrame, IdLineBefore, IdZipYoko}), m_YubinIchi);
    dx.check(button(IdZipSmall), m_ZipSmall);
    dx.check(button(IdWakuLarge), m_YubinWakuLarge);
    dx.check(button(IdWakuPrint), m_YubinWakuPrint);
    dx.radio(group({IdDotted, IdSolid}), m_ZipLine);
    dx.check(button(IdKokusai), m_Kokusai);
    dx.check(button(IdSokutatsuPrint), m_SokutatsuPrint);
    dx.radio(group({IdStampStyle, IdRedLine}), m_SokutatsuStamp);
    dx.check(button(IdHagakiPrint), m_YubinHagakiPrint);
    dx.check(button(IdShikirisen), m_Shikirisen);
}

void CDlgShoshiki::onInitDialog()
{
    // The object lives on between openings: every control starts shown and
    // enabled, with its template caption, before this opening's rules.
    for (auto& [id, w] : controls_) {
        w->setVisible(true);
        w->setEnabled(true);
    }
    // Restored because size 11 replaces this caption below, and the object is reused between
    // openings.
    button(IdHagakiPrint)->setText(QStringLiteral("郵便はがきの文字を印刷する(&J)"));

    const SizeName size = sizeNameOf(m_FutoSize, registry());
    m_LayoutSection = size.section;
    QString sizeName = size.name;
    // Only m_SwitchNumber 1 is the sender; any other value takes the addressee rules.
    const bool sender = m_SwitchNumber == 1;

    // Label mode hides all but the four dialog buttons and international mail; the rules below
    // still change the hidden controls' enabled state.
    if (m_LabelMode == 1) {
        sizeName = QStringLiteral("ラベル");
        for (auto& [id, w] : controls_) {
            if (id != IdOk && id != IdCancel && id != IdApply && id != IdHelp && id != IdKokusai)
                w->setVisible(false);
        }
    }
    // The two stamp styles are usable only while express printing is on.
    enable({IdStampStyle, IdRedLine}, m_SokutatsuPrint == 1);

    // In label mode international mail is offered only when the label writing direction is not 0;
    // otherwise it is hidden and forced off.
    const auto labelKokusai = [this] {
        if (m_LabelMode != 1)
            return;
        control(IdKokusai)->setVisible(m_LabelMojiMuki != 0);
        control(IdKokusai)->setEnabled(m_LabelMojiMuki != 0);
        if (m_LabelMojiMuki == 0)
            m_Kokusai = 0;
    };
    // Upright disables international mail, 〒 right disables vertical writing, and 〒 left disables
    // both.
    const auto orientationRule = [this] {
        if (m_FutoMuki == 0)
            enable({IdKokusai}, false);
        else if (m_FutoMuki == 1)
            enable({IdTategaki}, false);
        else if (m_FutoMuki == 2)
            enable({IdTategaki, IdKokusai}, false);
    };

    if (!sender) {
        setWindowTitle(QStringLiteral("書式設定（宛先）　-　") + sizeName);
        note_->setText(QStringLiteral("〒は\n郵便番号枠の位置"));
        // The line styles, the horizontal postcode radio and its style button are for the sender
        // only, so the addressee side disables and hides them.
        enable({IdDotted, IdSolid, IdZipYoko, IdStyle}, false);
        hide({IdDotted, IdSolid, IdZipYoko, IdStyle});
        if (m_YubinWakuPrint == 0)
            enable({IdFrameDesign}, false);
        orientationRule();
        if (m_MojiMuki == 0)
            enable({IdYokoCenter}, false);
        // The large frame needs a width of at least 137 mm and a size other than 11; a width of
        // 120 clears m_YubinWakuLarge and locks it.
        if (m_FutoHaba < 137 || m_FutoSize == 11) {
            m_YubinWakuLarge = 0;
            enable({IdWakuLarge}, false);
        }
        if (m_YubinIchi == 1)
            enable({IdZipSmall, IdWakuPrint}, false);
        // The postcard heading applies only to sizes 10 and 11, and size 11 gets the
        // return-postcard caption.
        if (m_FutoSize != 10 && m_FutoSize != 11)
            enable({IdHagakiPrint}, false);
        if (m_FutoSize == 11)
            button(IdHagakiPrint)->setText(QStringLiteral("郵便往復はがきの文字を印刷する"));
        labelKokusai();
        // International mail disables every postcode, frame, heading and express option, since
        // none apply abroad.
        if (m_Kokusai == 1)
            enable({IdZipPositionGroup, IdInFrame, IdLineBefore, IdZipSmall, IdZipFrameGroup, IdWakuLarge,
                    IdWakuPrint, IdFrameDesign, IdHagakiPrint, IdSokutatsuPrint, IdStampStyle, IdRedLine},
                   false);
        // The dividing line needs joint printing, domestic mail and a horizontal partner; a
        // vertical partner also clears the value.
        if (m_ASDojiPrint == 0 || m_Kokusai == 1 || m_PartnerMojiMuki == 0)
            enable({IdShikirisen}, false);
        if (m_PartnerMojiMuki == 0)
            m_Shikirisen = 0;
    } else {
        setWindowTitle(QStringLiteral("書式設定（差出人）　-　") + sizeName);
        note_->setText(QStringLiteral("〒は おもて面の\n郵便番号枠の位置"));
        // The sender side never offers the large frame.
        enable({IdWakuLarge}, false);
        // Frame options need the postcode in the frame (0); the style button needs the horizontal
        // postcode (2).
        if (m_YubinIchi > 0)
            enable({IdZipSmall, IdWakuPrint, IdFrameDesign}, false);
        if (m_YubinIchi < 2)
            enable({IdStyle}, false);
        enable({IdSokutatsuPrint, IdStampStyle, IdRedLine, IdHagakiPrint}, false);
        hide({IdSokutatsuPrint, IdStampStyle, IdRedLine, IdHagakiPrint});
        // When printed with the addressee, the orientation follows the addressee, and a horizontal
        // partner forces horizontal writing here.
        if (m_ASDojiPrint == 1) {
            enable({IdTategata, IdYokoRight, IdYokoLeft, IdOrientationNote}, false);
            if (m_PartnerMojiMuki == 1) {
                m_MojiMuki = 1;
                enable({IdTategaki}, false);
            }
            enable({IdKokusai}, false);
            hide({IdKokusai});
        } else {
            orientationRule();
        }
        // The sender's dividing line is offered only with joint printing, domestic mail and
        // horizontal writing.
        if (!(m_ASDojiPrint == 1 && m_Kokusai == 0 && m_MojiMuki == 1))
            enable({IdShikirisen}, false);
        if (m_MojiMuki == 0) {
            m_Shikirisen = 0;
            enable({IdYokoCenter}, false);
        }
        // Horizontal writing has no horizontal-postcode choice, as onYokogaki also shows by moving
        // value 2 to 1.
        if (m_MojiMuki == 1)
            hide({IdZipYoko, IdStyle});
        if (m_YubinIchi > 0 || m_YubinWakuPrint == 0)
            enable({IdDotted, IdSolid, IdFrameDesign}, false);
        if (m_Kokusai == 1)
            enable({IdZipPositionGroup, IdInFrame, IdLineBefore, IdZipSmall, IdZipFrameGroup, IdWakuPrint, IdDotted,
                    IdSolid, IdFrameDesign},
                   false);
        labelKokusai();
        if (m_LabelMode == 1)
            hide({IdFrameDesign});
    }
    // Done last so the values forced above, such as m_MojiMuki, m_Kokusai, m_YubinWakuLarge and
    // m_Shikirisen, show in the controls.
    updateData(false);
}

// Re-enables what domestic mail allows after an orientation that disables international mail;
// frame print needs the postcode in the frame, and design and line styles also need frame print
// on.
void CDlgShoshiki::commonOrientationEnabling()
{
    enable({IdZipPositionGroup, IdInFrame, IdLineBefore, IdZipSmall, IdZipFrameGroup, IdWakuLarge}, true);
    if (m_YubinIchi == 0) {
        enable({IdWakuPrint}, true);
        if (m_YubinWakuPrint == 1)
            enable({IdFrameDesign, IdDotted, IdSolid}, true);
    }
    enable({IdHagakiPrint}, m_FutoSize == 10 || m_FutoSize == 11);
    enable({IdSokutatsuPrint, IdStampStyle, IdRedLine, IdShikirisen}, true);
}

void CDlgShoshiki::onOrientation(int futoMuki)
{
    m_FutoMuki = futoMuki;
    // Upright turns international mail off and its box unchecked, so the domestic options come
    // back.
    if (futoMuki == 0) {
        enable({IdOrientationNote}, false);
        enable({IdTategaki}, true);
        m_Kokusai = 0;
        setMark(IdKokusai, false);
        enable({IdKokusai}, false);
        commonOrientationEnabling();
        return;
    }
    // Landscape writes horizontally; a horizontal sender postcode moves to
    // the line before the address.
    enable({IdTategaki}, false);
    m_MojiMuki = 1;
    setMark(IdYokogaki, true);
    setMark(IdTategaki, false);
    // Value 2 has no meaning in landscape, so it moves to the line before the address, both in the
    // member and on the radios.
    if (m_YubinIchi == 2) {
        m_YubinIchi = 1;
        setMark(IdLineBefore, true);
        setMark(IdZipYoko, false);
    }
    // 〒 right keeps international mail available and returns before commonOrientationEnabling, so
    // options disabled by international mail stay disabled.
    if (futoMuki == 1) {
        enable({IdKokusai, IdYokoCenter}, true);
        hide({IdZipYoko, IdStyle});
        return;
    }
    m_Kokusai = 0;
    setMark(IdKokusai, false);
    enable({IdKokusai}, false);
    enable({IdYokoCenter}, true);
    hide({IdZipYoko, IdStyle});
    commonOrientationEnabling();
}

void CDlgShoshiki::onTategaki()
{
    // Reads all controls first so the members include this click and any unsaved checkbox state.
    updateData(true);
    enable({IdYokoCenter}, false);
    const bool sender = m_SwitchNumber == 1;
    // Vertical writing clears and locks the dividing line for the sender, or for the addressee
    // when the partner writes vertically.
    if (sender || m_PartnerMojiMuki == 0) {
        m_Shikirisen = 0;
        setMark(IdShikirisen, false);
        enable({IdShikirisen}, false);
    }
    // Vertical writing restores the sender's horizontal-postcode radio and style button hidden by
    // horizontal writing.
    if (sender) {
        control(IdZipYoko)->setVisible(true);
        control(IdStyle)->setVisible(true);
    }
}

void CDlgShoshiki::onYokogaki()
{
    updateData(true);
    enable({IdYokoCenter}, true);
    // The dividing line returns only with joint printing and domestic mail.
    if (m_ASDojiPrint == 1 && m_Kokusai == 0)
        enable({IdShikirisen}, true);
    if (m_YubinIchi == 2) {
        m_YubinIchi = 1;
        setMark(IdLineBefore, true);
        setMark(IdZipYoko, false);
    }
    hide({IdZipYoko, IdStyle});
}

void CDlgShoshiki::onInFrame()
{
    updateData(true);
    enable({IdZipSmall, IdWakuPrint}, true);
    // Line styles and design follow the frame-print member read just above.
    enable({IdDotted, IdSolid, IdFrameDesign}, m_YubinWakuPrint == 1);
    enable({IdStyle}, false);
}

void CDlgShoshiki::onLineBefore()
{
    updateData(true);
    enable({IdZipSmall, IdWakuPrint, IdDotted, IdSolid, IdFrameDesign, IdStyle}, false);
}

void CDlgShoshiki::onZipYoko()
{
    updateData(true);
    enable({IdStyle}, true);
    enable({IdZipSmall, IdWakuPrint, IdDotted, IdSolid, IdFrameDesign}, false);
}

void CDlgShoshiki::onWakuPrint()
{
    // Flipped rather than read, then the dependent controls follow the new value.
    m_YubinWakuPrint = m_YubinWakuPrint ? 0 : 1;
    enable({IdDotted, IdSolid, IdFrameDesign}, m_YubinWakuPrint == 1);
}

void CDlgShoshiki::onKokusai()
{
    m_Kokusai = m_Kokusai ? 0 : 1;
    const bool domestic = m_Kokusai == 0;
    // For example, clearing international mail with m_YubinIchi 1 re-enables the frame group but
    // leaves frame print, design and line styles disabled.
    enable({IdZipPositionGroup, IdInFrame, IdLineBefore, IdZipSmall, IdZipFrameGroup, IdWakuLarge}, domestic);
    enable({IdWakuPrint}, domestic && m_YubinIchi == 0);
    enable({IdFrameDesign, IdDotted, IdSolid}, domestic && m_YubinIchi == 0 && m_YubinWakuPrint == 1);
    enable({IdHagakiPrint}, domestic && (m_FutoSize == 10 || m_FutoSize == 11));
    enable({IdSokutatsuPrint, IdStampStyle, IdRedLine, IdShikirisen}, domestic);
}

void CDlgShoshiki::onSokutatsuPrint()
{
    m_SokutatsuPrint = m_SokutatsuPrint ? 0 : 1;
    enable({IdStampStyle, IdRedLine}, m_SokutatsuPrint == 1);
}

void CDlgShoshiki::onStyle()
{
    // The sub-dialog starts from this dialog's members each time; its results come back only
    // through its own storeSenderZipStyle.
    CDlgSZipYokoStyle& d = *zipStyle_;
    d.m_FutoSize = m_FutoSize;
    d.m_ZipYokoStyle = m_ZipYokoStyle;
    d.m_Moji = m_SZipMoji;
    d.m_Font = m_SZipFont;
    d.m_Futoji = m_SZipFutoji;
    d.m_Shatai = m_SZipShatai;
    d.m_Color = m_SZipColor;
    d.m_CharSet = m_SZipCharSet;
    d.setRegistry(&registry());
    // The run result is ignored because the sub-dialog writes its values back itself when OK or 適用
    // is pressed.
    RunSubDialog ? RunSubDialog(d) : d.exec();
}

void CDlgShoshiki::onFrameDesign()
{
    CDlgYubinwakuDesign& d = *frameDesign_;
    d.m_ProgramFolder = m_ProgramFolder;
    d.m_SwitchNumber = m_SwitchNumber;
    d.m_FutoSize = m_FutoSize;
    // Side 0 edits the addressee's design with the joint-print switch; otherwise the sender's
    // design with its line style.
    d.setDesign(m_SwitchNumber == 0 ? m_AFrameDesign : m_SFrameDesign);
    if (m_SwitchNumber == 0)
        d.m_ASDojiPrint = m_ASDojiPrint;
    else
        d.m_ZipLine = m_ZipLine;
    d.setRegistry(&registry());
    RunSubDialog ? RunSubDialog(d) : d.exec();
}

void CDlgShoshiki::refreshStampFace()
{
    const platform::Registry& r = registry();
    QString face;
    int charSet = 128;
    // International mail uses its own stamp face and character set, read from the registry at each
    // call.
    if (m_Kokusai != 0) {
        face = stamp::FontStampKokusai.read(r);
        charSet = stamp::CharSetStampKokusai.read(r);
    } else {
        face = stamp::FontStamp.read(r);
        charSet = stamp::CharSetStamp.read(r);
    }
    if (SetStampFace)
        SetStampFace(face, charSet);
}

void CDlgShoshiki::onApply()
{
    // A refused control leaves the members half taken: nothing is applied.
    if (!updateData(true))
        return;
    // The stamp face first, so that the new preview draws the mark in the
    // face the print will use.
    refreshStampFace();
    // Apply is optional; without it only the members and the stamp face change.
    if (Apply)
        Apply();
}

void CDlgShoshiki::accept()
{
    // On refusal the dialog stays open and the stamp face is left as it was.
    if (!updateData(true))
        return;
    refreshStampFace();
    TemplateDialog::accept();
}

void CDlgShoshiki::onHelp()
{
    // In label mode the help button opens the label topic; otherwise the general topic.
    openHelp(m_LabelMode == 1 ? kLabelHelpTopic : kHelpTopic, m_ProgramFolder);
}

void CDlgShoshiki::keyPressEvent(QKeyEvent* event)
{
    // F1 opens the general topic even in label mode; other keys go to the default handling.
    if (event->key() == Qt::Key_F1) {
        openHelp(kHelpTopic, m_ProgramFolder);
        event->accept();
        return;
    }
    TemplateDialog::keyPressEvent(event);
}

} // namespace morvik
