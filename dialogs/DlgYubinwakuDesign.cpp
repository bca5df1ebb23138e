/*
 * Edits the design of the postal-code boxes, for the addressee when m_SwitchNumber is 0 and for
 * the sender otherwise, and paints a live sample of seven boxes above the controls. The owner
 * calls setDesign before opening. onInitDialog then finds the size's section, sets the title and
 * which controls apply, and pushes the members into the controls. Clicks change the members
 * directly and repaint the sample. OK and 適用 go through storeFrameDesign, which writes the
 * section, hands the designs to the owning CDlgShoshiki through its optional callbacks, and then
 * calls its Apply.
 */
#include "dialogs/DlgYubinwakuDesign.h"

#include "dialogs/DlgShoshiki.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/PainterDc.h"
#include "platform/registry/Registry.h"
#include "platform/ui/DataExchange.h"
#include "settings/SizeNameTable.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace morvik {

namespace {
const QString kHelpTopic = QStringLiteral("Morvik.chm::/Shoshiki.htm#zip_frame_design");
}

CDlgYubinwakuDesign::CDlgYubinwakuDesign(CDlgShoshiki& owner)
    : TemplateDialog(QSize(223, 254), &owner), owner_(owner)
{
    setWindowTitle(QStringLiteral("郵便番号枠のデザイン"));
    // Each control is given its id as object name and recorded in controls_, where control() and
    // button() look it up.
    const auto keep = [this](int id, QWidget* w) {
        w->setObjectName(QString::number(id));
        controls_[id] = w;
        return w;
    };
    // Each call makes its own button group, so the shape radios and the colour radios are
    // exclusive only within their own set.
    const auto radios = [&](std::initializer_list<std::tuple<int, const char16_t*, int, int, int>> items) {
        auto* g = new QButtonGroup(this);
        for (const auto& [id, caption, x, y, cx] : items) {
            auto* r = place(new QRadioButton(QString::fromUtf16(caption), this), x, y, cx, 10);
            keep(id, r);
            g->addButton(r);
        }
    };
    // The upper part of the client area holds the sample.
    place(new QGroupBox(QStringLiteral("枠の形"), this), 7, 40, 100, 62)->lower();
    radios({{IdRectangle, u"標準（長方形）", 14, 51, 88},
            {IdShadow, u"シャドー", 14, 63, 88},
            {IdChamfered, u"面取り", 14, 75, 88},
            {IdEllipse, u"楕円形", 14, 87, 88}});
    place(new QGroupBox(QStringLiteral("枠の色"), this), 112, 40, 104, 62)->lower();
    radios({{IdRed, u"赤", 119, 51, 90}, {IdPaleGold, u"薄い金色（法事用）", 119, 63, 90}, {IdOther, u"その他", 119, 75, 40}});
    keep(IdMarker, place(new QLabel(QStringLiteral("【注１】"), this), 162, 75, 40, 10));
    keep(IdFrameColour, place(new QPushButton(QStringLiteral("枠の色の選択"), this), 119, 87, 90, 12));
    keep(IdFill, place(new QCheckBox(QStringLiteral("塗りつぶし"), this), 14, 108, 60, 10));
    keep(IdBackgroundColour, place(new QPushButton(QStringLiteral("地の色の選択"), this), 78, 107, 70, 12));
    keep(IdNoFrame, place(new QCheckBox(QStringLiteral("枠なし"), this), 154, 108, 60, 10));
    keep(IdShare, place(new QCheckBox(QStringLiteral("同時印刷の差出人の郵便番号枠も同じ形と色にする"), this), 14, 124,
                        200, 10));
    keep(IdNote1, place(new QLabel(QStringLiteral("【注１】定形郵便物の場合、黒および青インクが混ざる色は\n"
                                                  "　　　　推奨されません。"),
                                   this),
                        7, 140, 210, 18));
    keep(IdNote2, place(new QLabel(QStringLiteral("【注２】「郵便はがき」の文字も印刷する場合、枠と同じ色に\n"
                                                  "　　　　なります。"),
                                   this),
                        7, 160, 210, 18));
    place(new QLabel(QStringLiteral("【注３】面取りおよび楕円の曲線が、プレビューでは粗く表示\n"
                                    "　　　　されますが、印刷では綺麗になります。"),
                     this),
          7, 180, 210, 18);
    auto* ok = place(new QPushButton(QStringLiteral("OK"), this), 7, 234, 48, 14);
    ok->setDefault(true);
    auto* cancel = place(new QPushButton(QStringLiteral("キャンセル"), this), 61, 234, 48, 14);
    keep(IdApply, place(new QPushButton(QStringLiteral("適用"), this), 115, 234, 48, 14));
    keep(IdHelp, place(new QPushButton(QStringLiteral("ヘルプ"), this), 169, 234, 48, 14));

    const auto on = [this](int id, auto handler) {
        connect(button(id), &QAbstractButton::clicked, this, handler);
    };
    on(IdRectangle, [this] { onShape(0); });
    on(IdShadow, [this] { onShape(1); });
    on(IdChamfered, [this] { onShape(2); });
    on(IdEllipse, [this] { onShape(3); });
    on(IdRed, [this] { onColourChoice(0); });
    on(IdPaleGold, [this] { onColourChoice(1); });
    on(IdOther, [this] { onColourChoice(2); });
    on(IdFrameColour, [this] { chooseColour(m_Iro); });
    on(IdFill, [this] { onFill(); });
    on(IdBackgroundColour, [this] { chooseColour(m_BG); });
    // The no-frame and sharing boxes only flip their members here. No-frame repaints the sample;
    // sharing does not appear in it.
    on(IdNoFrame, [this] {
        m_Wakunashi = m_Wakunashi ? 0 : 1;
        repaintNow();
    });
    on(IdShare, [this] { m_SashidasOnaji = m_SashidasOnaji ? 0 : 1; });
    on(IdApply, [this] { onApply(); });
    on(IdHelp, [this] { openHelp(kHelpTopic, m_ProgramFolder); });
    connect(ok, &QPushButton::clicked, this, &CDlgYubinwakuDesign::accept);
    connect(cancel, &QPushButton::clicked, this, &CDlgYubinwakuDesign::reject);
}

CDlgYubinwakuDesign::~CDlgYubinwakuDesign() = default;

QWidget* CDlgYubinwakuDesign::control(int id) const
{
    const auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second;
}

QAbstractButton* CDlgYubinwakuDesign::button(int id) const
{
    return qobject_cast<QAbstractButton*>(control(id));
}

void CDlgYubinwakuDesign::setDesign(const FrameDesign& d)
{
    m_Shape = d.shape;
    m_Color = d.colorChoice;
    m_Nuritsubushi = d.fill;
    m_Wakunashi = d.noFrame;
    m_Iro = d.color;
    m_BG = d.background;
}

FrameDesign CDlgYubinwakuDesign::design() const
{
    FrameDesign d;
    d.shape = m_Shape;
    d.colorChoice = m_Color;
    d.fill = m_Nuritsubushi;
    d.noFrame = m_Wakunashi;
    d.color = m_Iro;
    d.background = m_BG;
    return d;
}

void CDlgYubinwakuDesign::doDataExchange(platform::DataExchange& dx)
{
    // The radio order gives the same shape numbers as onShape: 0 rectangle, 1 shadow, 2 chamfered,
    // 3 ellipse.
    dx.radio({button(IdRectangle), button(IdShadow), button(IdChamfered), button(IdEllipse)}, m_Shape);
    dx.radio({button(IdRed), button(IdPaleGold), button(IdOther)}, m_Color);
    dx.check(button(IdFill), m_Nuritsubushi);
    dx.check(button(IdNoFrame), m_Wakunashi);
    dx.check(button(IdShare), m_SashidasOnaji);
}

void CDlgYubinwakuDesign::onInitDialog()
{
    // Every control is first shown and enabled, so the hiding and disabling below depends only on
    // the current side.
    for (auto& [id, w] : controls_) {
        w->setVisible(true);
        w->setEnabled(true);
    }
    const SizeName size = sizeNameOf(m_FutoSize, registry());
    m_LayoutSection = size.section;
    const auto paintRed = [this](int id, bool red) {
        QPalette p = control(id)->palette();
        // Red marks the note for the addressee. Otherwise the label takes the dialog's own text
        // colour.
        p.setColor(QPalette::WindowText, red ? QColor(255, 0, 0) : palette().color(QPalette::WindowText));
        control(id)->setPalette(p);
    };
    if (m_SwitchNumber == 0) {
        setWindowTitle(QStringLiteral("郵便番号枠のデザイン(宛先) - ") + size.name);
        // The sharing switch is this size's own, read at every opening: a
        // value left from another size must never be written here.
        m_SashidasOnaji = registry().readInt(m_LayoutSection, QStringLiteral("A SashidasOnaji"), 0);
        // The sharing box can be changed only when m_ASDojiPrint is nonzero, but its stored value
        // is still written on OK.
        control(IdShare)->setEnabled(m_ASDojiPrint != 0);
        paintRed(IdMarker, true);
        paintRed(IdNote1, true);
    } else {
        setWindowTitle(QStringLiteral("郵便番号枠のデザイン(差出人) - ") + size.name);
        for (int id : {IdMarker, IdNote1, IdNote2})
            control(id)->setEnabled(false);
        control(IdShare)->setVisible(false);
        paintRed(IdMarker, false);
        paintRed(IdNote1, false);
    }
    // The colour button works only for "その他". Background colour and no-frame work only while
    // filling is on, matching onColourChoice and onFill.
    control(IdFrameColour)->setEnabled(m_Color == 2);
    control(IdBackgroundColour)->setEnabled(m_Nuritsubushi != 0);
    control(IdNoFrame)->setEnabled(m_Nuritsubushi != 0);
    updateData(false);
}

void CDlgYubinwakuDesign::repaintNow()
{
    // repaint paints at once, so the sample follows each click without waiting for the event loop.
    update();
    repaint();
}

void CDlgYubinwakuDesign::onShape(int shape)
{
    m_Shape = shape;
    repaintNow();
}

void CDlgYubinwakuDesign::onColourChoice(int choice)
{
    m_Color = choice;
    control(IdFrameColour)->setEnabled(choice == 2);
    // The first two choices set a fixed colour. "その他" opens the chooser on the current colour, and
    // cancelling it keeps the old colour with the choice still at 2.
    if (choice == 0)
        m_Iro = kRed;
    else if (choice == 1)
        m_Iro = kPaleGold;
    else
        chooseColour(m_Iro);
    repaintNow();
}

void CDlgYubinwakuDesign::onFill()
{
    m_Nuritsubushi = m_Nuritsubushi ? 0 : 1;
    control(IdBackgroundColour)->setEnabled(m_Nuritsubushi == 1);
    control(IdNoFrame)->setEnabled(m_Nuritsubushi == 1);
    repaintNow();
}

void CDlgYubinwakuDesign::chooseColour(int& colour)
{
    const QColor start = platform::toQColor(platform::COLORREF(colour));
    std::optional<QColor> chosen;
    // A ChooseColour callback, when set, replaces the standard colour dialog. An empty result
    // counts as cancelled.
    if (ChooseColour) {
        chosen = ChooseColour(start);
    } else {
        const QColor c = QColorDialog::getColor(start, this);
        if (c.isValid())
            chosen = c;
    }
    // On cancel the colour and the sample stay unchanged.
    if (!chosen)
        return;
    colour = static_cast<int>(platform::fromQColor(*chosen));
    repaintNow();
}

void CDlgYubinwakuDesign::drawSample(platform::Dc& dc, QSize client) const
{
    using platform::Brush;
    using platform::Pen;
    const double w = client.width();
    const double h = client.height();
    // The white strip spans 3 % to 70 % of the width and 1.8 % to 13 % of the height, so it scales
    // with the dialog.
    const int left = int(0.03 * w);
    const int top = int(0.018 * h);
    const int right = int(0.7 * w);
    const int bottom = int(0.13 * h);
    dc.fillRect(platform::Rect{left, top, right, bottom}, Brush::solid(platform::rgb(255, 255, 255)));

    const int cx = (left + right) / 2;
    const int cy = (top + bottom) / 2;
    const int c = int(0.037 * w);
    const int d = int(0.085 * w);
    const int s = int(0.007 * w);
    const int half = int(0.05 * w);
    std::array<int, 7> lefts{};
    // The boxes are 3 + 4, each 2c wide at pitch d, with the second group's first box centred on
    // cx. For w = 400: cx = 146, c = 14, d = 34 and s = 2, giving lefts 28, 62, 96 and 132, 166,
    // 200, 234.
    for (int i = 0; i < 3; ++i)
        lefts[size_t(i)] = cx - s - c - (3 - i) * d;
    for (int i = 0; i < 4; ++i)
        lefts[size_t(3 + i)] = cx - c + i * d;
    const int boxTop = cy - half;
    const int boxBottom = cy + half;

    const auto colour = [](int v) { return platform::COLORREF(v); };
    const bool filled = m_Nuritsubushi != 0;
    const bool outlineless = filled && m_Wakunashi != 0;
    // The sender's sample is drawn dotted when m_ZipLine is 0. A filled frame with no frame uses
    // the background colour for every outline, so the outline disappears into the fill.
    const bool dotted = m_SwitchNumber == 1 && m_ZipLine == 0;
    Pen upper = Pen::solid(2, colour(m_Iro));
    Pen lower = Pen::solid(1, colour(m_Iro));
    if (dotted)
        upper = lower = Pen::dotted(colour(m_Iro));
    if (outlineless)
        upper = lower = Pen::solid(1, colour(m_BG));
    const Brush fill = filled ? Brush::solid(colour(m_BG)) : Brush::null();
    // The first three boxes take the 2-pixel pen and the last four the 1-pixel one, unless the
    // cases above made both pens the same.
    const auto penFor = [&](int i) { return i < 3 ? upper : lower; };

    if (m_Shape == 1) {
        // Shadow: the boxes filled without outline, then only their bottom
        // and right edges.
        if (filled)
            for (int i = 0; i < 7; ++i)
                dc.fillRect(platform::Rect{lefts[size_t(i)], boxTop, lefts[size_t(i)] + 2 * c, boxBottom}, fill);
        // Unless the frame is filled with no frame, only the bottom and right edges are drawn,
        // which gives the shadow look.
        if (m_Wakunashi == 0 || !filled) {
            for (int i = 0; i < 7; ++i) {
                const int l = lefts[size_t(i)];
                dc.selectObject(penFor(i));
                dc.moveTo(l, boxBottom);
                dc.lineTo(l + 2 * c, boxBottom);
                dc.lineTo(l + 2 * c, boxTop);
            }
        }
    } else {
        // The fill brush is selected once and stays for all seven shapes, with a null brush when
        // filling is off. The chamfer is drawn as an 8 × 8 rounded corner.
        dc.selectObject(fill);
        for (int i = 0; i < 7; ++i) {
            const int l = lefts[size_t(i)];
            dc.selectObject(penFor(i));
            if (m_Shape == 2)
                dc.roundRect(l, boxTop, l + 2 * c, boxBottom, 8, 8);
            else if (m_Shape == 3)
                dc.ellipse(l, boxTop, l + 2 * c, boxBottom);
            else
                dc.rectangle(l, boxTop, l + 2 * c, boxBottom);
        }
    }
    // The dash joins the right edge of the third box to the left of the fourth at mid-height: 124
    // to 132 in the w = 400 example. It is left out when there is no visible outline.
    if (!outlineless) {
        dc.selectObject(lower);
        dc.moveTo(lefts[2] + 2 * c, cy);
        dc.lineTo(lefts[3], cy);
    }
}

void CDlgYubinwakuDesign::paintEvent(QPaintEvent* event)
{
    // The sample is drawn after the base dialog paints, and it is sized from the whole dialog.
    TemplateDialog::paintEvent(event);
    QPainter painter(this);
    platform::PainterDc dc(painter, platform::DeviceCaps::forDevice(*this));
    drawSample(dc, size());
}

bool CDlgYubinwakuDesign::storeFrameDesign()
{
    // If validation fails, nothing is written and the dialog stays open.
    if (!updateData(true))
        return false;
    CDlgShoshiki& f = owner_;
    platform::Registry& r = registry();
    const QString& s = m_LayoutSection;
    const FrameDesign mine = design();
    const auto writeDesign = [&](const char* prefix) {
        const QString p = QString::fromLatin1(prefix);
        r.writeInt(s, p + QStringLiteral("YubinwakuShape"), mine.shape);
        r.writeInt(s, p + QStringLiteral("YubinwakuColor"), mine.colorChoice);
        r.writeInt(s, p + QStringLiteral("YubinwakuNuritsubushi"), mine.fill);
        r.writeInt(s, p + QStringLiteral("YubinwakuWakunashi"), mine.noFrame);
        r.writeInt(s, p + QStringLiteral("YubinwakuIro"), mine.color);
        r.writeInt(s, p + QStringLiteral("YubinwakuBG"), mine.background);
    };
    const auto toForm = [&f](int side, const FrameDesign& d) {
        (side == 0 ? f.m_AFrameDesign : f.m_SFrameDesign) = d;
        if (f.SetFrameDesign)
            f.SetFrameDesign(side, d);
    };
    if (m_SwitchNumber == 0) {
        toForm(0, mine);
        writeDesign("A ");
        r.writeInt(s, QStringLiteral("A SashidasOnaji"), m_SashidasOnaji);
        // With sharing on, the form's sender side takes this design, but only the "A " keys are
        // written to the section.
        if (m_SashidasOnaji == 1) {
            toForm(1, mine);
        } else {
            // The sender's own design as the section holds it, with the
            // loader's defaults (red boxes on white), never black.
            FrameDesign own;
            // The S keys are read with the loader's defaults, so a section without them still
            // gives red boxes on white.
            own.shape = layout::SYubinwakuShape.readIn(s, r);
            own.colorChoice = layout::SYubinwakuColor.readIn(s, r);
            own.fill = layout::SYubinwakuNuritsubushi.readIn(s, r);
            own.noFrame = layout::SYubinwakuWakunashi.readIn(s, r);
            own.color = layout::SYubinwakuIro.readIn(s, r);
            own.background = layout::SYubinwakuBG.readIn(s, r);
            toForm(1, own);
        }
        if (f.SetSashidasOnaji)
            f.SetSashidasOnaji(m_SashidasOnaji);
    } else {
        toForm(1, mine);
        writeDesign("S ");
        // Saving the sender's own design always switches sharing off, both in the section and in
        // the form.
        r.writeInt(s, QStringLiteral("A SashidasOnaji"), 0);
        if (f.SetSashidasOnaji)
            f.SetSashidasOnaji(0);
    }
    // The form's Apply runs last, after both designs and the sharing switch have reached it.
    if (f.Apply)
        f.Apply();
    return true;
}

void CDlgYubinwakuDesign::onApply()
{
    // 適用 stores without closing. If validation fails, nothing happens.
    storeFrameDesign();
}

void CDlgYubinwakuDesign::accept()
{
    if (!storeFrameDesign())
        return;
    TemplateDialog::accept();
}

} // namespace morvik
