/*
 * Drives the format dialog's two sub-dialogs, the sender postcode style and the postcode frame
 * design, through an Owner that gives the format dialog a registry store of its own, counts its
 * Apply callbacks and opens each sub-dialog without blocking, so the test can click on it while it
 * stays up. Each test sets the format dialog's members and opens a sub-dialog with onStyle or
 * onFrameDesign. It then checks the controls, the value names written to the size's section in
 * their write order, and the members copied back. The frame sample is drawn into a RecordingDc and
 * judged by the shape calls it records, counted by kind, pen style and pen colour.
 */
#include "dialogs/DlgSZipYokoStyle.h"
#include "dialogs/DlgShoshiki.h"
#include "dialogs/DlgYubinwakuDesign.h"
#include "platform/gdi/RecordingDc.h"
#include "platform/registry/Registry.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "platform/ui/TimerSet.h"
#include "platform/ui/UpDown.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;
using platform::ShapeCall;

// The format dialog the sub-dialogs belong to, on a store of its own,
// counting its applies.
struct Owner {
    // A store per Owner, so values written in one test never show up in another.
    platform::Registry store;
    CDlgShoshiki format;
    int applies = 0;
    Owner()
    {
        format.setRegistry(&store);
        // Counts every apply the sub-dialogs ask of the format dialog; the tests compare this
        // count with 0, 1 or 2.
        format.Apply = [this] { ++applies; };
        // Shows the dialog and returns at once instead of running it modally, so the test goes on
        // with the dialog open; 0 is what the format dialog gets back as the result.
        format.RunSubDialog = [](QDialog& d) {
            d.show();
            return 0;
        };
    }
};

// ---- sender postcode style ------------------------------------------------

TEST(DlgSZipYokoStyle, OpensWithTheFormatDialogsValuesAndWritesThemAllInOrder)
{
    Owner o;
    // Size 12 selects the SizeKaku2 section and the 角２号 in the title checked below.
    o.format.m_FutoSize = 12;
    o.format.m_ZipYokoStyle = 4;
    o.format.m_SZipMoji = 14;
    o.format.m_SZipFont = u"ＭＳ 明朝"_s;
    o.format.m_SZipCharSet = 128;
    // Colours are kept as 0x00BBGGRR integers: 0x0000FF shows as QColor(255, 0, 0), and the blue
    // picked later is stored as 0xFF0000.
    o.format.m_SZipColor = 0x0000FF;
    o.format.onStyle();
    CDlgSZipYokoStyle& d = o.format.zipStyleDialog();
    EXPECT_EQ(d.windowTitle(), u"差出人郵便番号の横書きスタイル - 角２号"_s);
    EXPECT_TRUE(d.styleButton(4)->isChecked());
    EXPECT_EQ(d.sizeEdit()->text(), u"14"_s);
    EXPECT_EQ(d.faceEdit()->text(), u"ＭＳ 明朝"_s);
    // The face is shown in the line's colour.
    EXPECT_EQ(d.faceEdit()->palette().color(QPalette::Text), QColor(255, 0, 0));

    // The stubs stand in for the font and colour pickers, so the clicks below get fixed picks
    // without a system dialog; the colour stub also checks that the picker starts from the current
    // red.
    d.ChooseFace = [](QString& face, quint8& charSet) {
        face = u"IPAGothic"_s;
        charSet = 0;
        return true;
    };
    d.ChooseColour = [](const QColor& start) {
        EXPECT_EQ(start, QColor(255, 0, 0));
        return std::optional<QColor>(QColor(0, 0, 255));
    };
    static_cast<QAbstractButton*>(d.control(CDlgSZipYokoStyle::IdFont))->click();
    static_cast<QAbstractButton*>(d.control(CDlgSZipYokoStyle::IdColour))->click();
    // Style 6 and the bold box change before Apply, so both must appear in what is written.
    d.styleButton(6)->click();
    static_cast<QAbstractButton*>(d.control(CDlgSZipYokoStyle::IdBold))->click();
    EXPECT_EQ(d.faceEdit()->text(), u"IPAGothic"_s);
    EXPECT_EQ(d.faceEdit()->palette().color(QPalette::Text), QColor(0, 0, 255));

    // Apply writes all seven values and keeps the dialog open; OK later applies a second time and
    // closes it.
    static_cast<QAbstractButton*>(d.control(CDlgSZipYokoStyle::IdApply))->click();
    EXPECT_EQ(o.applies, 1);
    EXPECT_TRUE(d.isVisible());
    // The list is in write order: the style first, then size, char set, face, bold, slant and
    // colour.
    EXPECT_EQ(o.store.valueNames(u"SizeKaku2"_s),
              (QStringList{u"S ZipYokoStyle"_s, u"S Tategaki Yubin Moji"_s, u"S Tategaki Yubin CharSet"_s,
                           u"S Tategaki Yubin Font"_s, u"S Tategaki Yubin Futoji"_s, u"S Tategaki Yubin Shatai"_s,
                           u"S Tategaki Yubin Color"_s}));
    EXPECT_EQ(o.store.readInt(u"SizeKaku2"_s, u"S ZipYokoStyle"_s, -1), 6);
    EXPECT_EQ(o.store.readInt(u"SizeKaku2"_s, u"S Tategaki Yubin CharSet"_s, -1), 0);
    EXPECT_EQ(o.store.readString(u"SizeKaku2"_s, u"S Tategaki Yubin Font"_s), u"IPAGothic"_s);
    EXPECT_EQ(o.store.readInt(u"SizeKaku2"_s, u"S Tategaki Yubin Futoji"_s, -1), 1);
    EXPECT_EQ(o.store.readInt(u"SizeKaku2"_s, u"S Tategaki Yubin Color"_s, -1), 0xFF0000);
    // The format dialog keeps them for its own later apply.
    EXPECT_EQ(o.format.m_ZipYokoStyle, 6);
    EXPECT_EQ(o.format.m_SZipFont, u"IPAGothic"_s);
    EXPECT_EQ(o.format.m_SZipColor, 0xFF0000);
    EXPECT_EQ(o.format.m_SZipFutoji, 1);

    d.accept();
    // OK applies again even with nothing changed since Apply.
    EXPECT_EQ(o.applies, 2);
    EXPECT_FALSE(d.isVisible());
}

TEST(DlgSZipYokoStyle, ASizeOverNinetyNineBecomesNinetyNineAfterATenthOfASecond)
{
    Owner o;
    o.format.onStyle();
    CDlgSZipYokoStyle& d = o.format.zipStyleDialog();
    EXPECT_EQ(d.sizeSpin()->maximum(), 99);
    d.sizeEdit()->setText(u"150"_s);
    // Typing a size starts SizeTimer at 100 ms; the test calls onTimer itself rather than waiting,
    // and the handler clamps 150 to the spin box maximum of 99 and stops the timer.
    ASSERT_EQ(d.timers().interval(CDlgSZipYokoStyle::SizeTimer), 100);
    d.onTimer(CDlgSZipYokoStyle::SizeTimer);
    EXPECT_EQ(d.sizeEdit()->text(), u"99"_s);
    EXPECT_FALSE(d.timers().isActive(CDlgSZipYokoStyle::SizeTimer));
    // Digits only: a minus sign never reaches the edit.
    d.sizeEdit()->selectAll();
    QTest::keyClicks(d.sizeEdit(), u"-5"_s);
    EXPECT_FALSE(d.sizeEdit()->text().startsWith(u'-'));
    d.reject();
}

TEST(DlgSZipYokoStyle, ARefusedSizeWritesAndAppliesNothing)
{
    Owner o;
    platform::MessageBoxRecorder boxes;
    o.format.onStyle();
    CDlgSZipYokoStyle& d = o.format.zipStyleDialog();
    // An empty size fails the integer exchange, so Apply and OK each raise the integer message,
    // and neither writes, applies nor closes the dialog.
    d.sizeEdit()->setText(QString());
    static_cast<QAbstractButton*>(d.control(CDlgSZipYokoStyle::IdApply))->click();
    d.accept();
    EXPECT_EQ(boxes.texts(), (QStringList{platform::DataExchange::integerMessage(),
                                          platform::DataExchange::integerMessage()}));
    EXPECT_EQ(o.applies, 0);
    EXPECT_TRUE(o.store.valueNames(u"SizeCho3"_s).isEmpty());
    EXPECT_TRUE(d.isVisible());
    d.reject();
}

// ---- postcode frame design ------------------------------------------------

FrameDesign design(int shape, int fill, int noFrame, int colour = 255, int background = 0x00FFFF)
{
    // Frame colour defaults to 255 and background to 0x00FFFF; every other FrameDesign field keeps
    // its default.
    FrameDesign d;
    d.shape = shape;
    d.fill = fill;
    d.noFrame = noFrame;
    d.color = colour;
    d.background = background;
    return d;
}

// One row of the sample table: the side and zip line given to the dialog, the design, and what the
// recorded calls after the white area must add up to.
struct SampleCase {
    const char* name;
    int side;
    int zipLine;
    FrameDesign design;
    std::map<ShapeCall::Kind, int> kinds;  // calls after the white area
    int dottedPens;                        // calls with a dotted pen
    int backgroundPens;                    // calls outlined in the background colour
    bool hyphen;
};

class FrameDesignSample : public ::testing::TestWithParam<SampleCase> {};

TEST_P(FrameDesignSample, DrawsTheBoxesAsDesigned)
{
    const SampleCase& c = GetParam();
    Owner o;
    CDlgYubinwakuDesign& d = o.format.frameDesignDialog();
    d.m_SwitchNumber = c.side;
    d.m_ZipLine = c.zipLine;
    d.setDesign(c.design);
    platform::RecordingDc dc;
    // At this client size the white area runs from 0.03 × 446 = 13.38 → 13 to 0.7 × 446 = 312.2 →
    // 312 across, and from 0.018 × 508 = 9.144 → 9 to 0.13 × 508 = 66.04 → 66 down.
    const QSize client(446, 508);
    d.drawSample(dc, client);
    const std::vector<ShapeCall> shapes = dc.shapes();
    ASSERT_FALSE(shapes.empty());
    // The white sample area first: 0.03 W … 0.7 W across, 0.018 H … 0.13 H down.
    EXPECT_EQ(shapes[0].kind, ShapeCall::FillRect);
    EXPECT_EQ(shapes[0].rect, QRectF(QPointF(13, 9), QPointF(312, 66)));
    std::map<ShapeCall::Kind, int> kinds;
    int dotted = 0;
    int background = 0;
    bool hyphen = false;
    // The hyphen is told apart from box edges as a horizontal two-point line at the area's middle
    // height, (9 + 66) / 2 = 37.
    const int cy = (9 + 66) / 2;
    for (size_t i = 1; i < shapes.size(); ++i) {
        const ShapeCall& s = shapes[i];
        ++kinds[s.kind];
        // Fills are counted by kind but left out of the pen checks.
        if (s.kind == ShapeCall::FillRect)
            continue;
        if (s.pen.style == platform::PS_DOT)
            ++dotted;
        // Lines are left out, so this count covers only box outlines.
        if (s.pen.color == platform::COLORREF(c.design.background) && s.kind != ShapeCall::Line)
            ++background;
        if (s.kind == ShapeCall::Line && s.points.size() == 2 && s.points[0].y() == s.points[1].y()
            && int(s.points[0].y()) == cy)
            hyphen = true;
    }
    EXPECT_EQ(kinds, c.kinds);
    EXPECT_EQ(dotted, c.dottedPens);
    EXPECT_EQ(background, c.backgroundPens);
    EXPECT_EQ(hyphen, c.hyphen);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FrameDesignSample,
    ::testing::Values(
        SampleCase{"Rectangles", 0, 0, design(0, 0, 0), {{ShapeCall::Rectangle, 7}, {ShapeCall::Line, 1}}, 0, 0, true},
        SampleCase{"Chamfered", 0, 0, design(2, 0, 0), {{ShapeCall::RoundRect, 7}, {ShapeCall::Line, 1}}, 0, 0, true},
        SampleCase{"Ellipses", 0, 0, design(3, 0, 0), {{ShapeCall::Ellipse, 7}, {ShapeCall::Line, 1}}, 0, 0, true},
        // Shadow: two edges per box, then the hyphen.
        SampleCase{"Shadow", 0, 0, design(1, 0, 0), {{ShapeCall::Line, 15}}, 0, 0, true},
        SampleCase{"ShadowFilled", 0, 0, design(1, 1, 0), {{ShapeCall::FillRect, 7}, {ShapeCall::Line, 15}}, 0, 0,
                   true},
        SampleCase{"ShadowFilledWithoutFrame", 0, 0, design(1, 1, 1), {{ShapeCall::FillRect, 7}}, 0, 0, false},
        // Filled without outline: the boxes outlined in the fill colour, no hyphen.
        SampleCase{"FilledWithoutFrame", 0, 0, design(0, 1, 1), {{ShapeCall::Rectangle, 7}}, 0, 7, false},
        // "枠なし" means nothing without filling.
        SampleCase{"NoFrameWithoutFilling", 0, 0, design(0, 0, 1), {{ShapeCall::Rectangle, 7}, {ShapeCall::Line, 1}},
                   0, 0, true},
        SampleCase{"SenderDotted", 1, 0, design(0, 0, 0), {{ShapeCall::Rectangle, 7}, {ShapeCall::Line, 1}}, 8, 0,
                   true},
        SampleCase{"SenderSolid", 1, 1, design(0, 0, 0), {{ShapeCall::Rectangle, 7}, {ShapeCall::Line, 1}}, 0, 0,
                   true}),
    [](const ::testing::TestParamInfo<SampleCase>& info) { return std::string(info.param.name); });

TEST(DlgYubinwakuDesign, TheSampleFillsWithTheBackgroundAndUsesTheFramePens)
{
    Owner o;
    CDlgYubinwakuDesign& d = o.format.frameDesignDialog();
    // Filled rectangles with frame colour 0x123456 on background 0x00FFFF: the nine calls are the
    // white area, seven boxes and the hyphen.
    d.setDesign(design(0, 1, 0, 0x123456, 0x00FFFF));
    platform::RecordingDc dc;
    d.drawSample(dc, QSize(446, 508));
    const std::vector<ShapeCall> shapes = dc.shapes();
    ASSERT_EQ(shapes.size(), 9u);
    for (size_t i = 1; i <= 7; ++i) {
        EXPECT_EQ(shapes[i].brush.color, platform::COLORREF(0x00FFFF));
        EXPECT_EQ(shapes[i].pen.color, platform::COLORREF(0x123456));
        // The first three boxes use a pen 2 wide and the last four a pen 1 wide.
        EXPECT_EQ(shapes[i].pen.width, i <= 3 ? 2 : 1);
    }
}

TEST(DlgYubinwakuDesign, EveryClickRedrawsTheSample)
{
    Owner o;
    CDlgShoshiki& f = o.format;
    f.m_FutoSize = 0;
    f.m_AFrameDesign = design(0, 0, 0);
    f.onFrameDesign();
    CDlgYubinwakuDesign& d = f.frameDesignDialog();
    // The sample must be on screen for paint events to arrive and be counted.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                ++paints;
            // Returning false lets each paint still reach the dialog after it is counted.
            return false;
        }
    } counter;
    d.installEventFilter(&counter);
    // Both "その他" and the background colour button call this stub, so both colours end as rgb(1, 2,
    // 3).
    d.ChooseColour = [](const QColor&) { return std::optional<QColor>(QColor(1, 2, 3)); };
    for (int id : {CDlgYubinwakuDesign::IdShadow, CDlgYubinwakuDesign::IdEllipse, CDlgYubinwakuDesign::IdFill,
                   CDlgYubinwakuDesign::IdNoFrame, CDlgYubinwakuDesign::IdPaleGold, CDlgYubinwakuDesign::IdOther,
                   CDlgYubinwakuDesign::IdBackgroundColour}) {
        const int before = counter.paints;
        d.button(id)->click();
        EXPECT_GT(counter.paints, before) << id;
    }
    // Ellipse was the last shape clicked, and it is stored as 3.
    EXPECT_EQ(d.m_Shape, 3);
    EXPECT_EQ(d.m_Iro, int(platform::rgb(1, 2, 3)));
    EXPECT_EQ(d.m_BG, int(platform::rgb(1, 2, 3)));
    // The custom colour choice enables the frame colour button.
    EXPECT_TRUE(d.button(CDlgYubinwakuDesign::IdFrameColour)->isEnabled());
    // A fixed colour after "その他" replaces the custom one.
    d.button(CDlgYubinwakuDesign::IdRed)->click();
    EXPECT_EQ(d.m_Iro, 255);
    EXPECT_FALSE(d.button(CDlgYubinwakuDesign::IdFrameColour)->isEnabled());
    d.reject();
}

TEST(DlgYubinwakuDesign, AddresseeOkWritesItsDesignAndReadsTheSendersBackWithTheLoadersDefaults)
{
    Owner o;
    CDlgShoshiki& f = o.format;
    std::map<int, FrameDesign> toForm;
    int sharingToForm = -1;
    // The two form callbacks record what OK hands to the form: the design for each side and the
    // sharing flag.
    f.SetFrameDesign = [&](int side, const FrameDesign& d) { toForm[side] = d; };
    f.SetSashidasOnaji = [&](int n) { sharingToForm = n; };
    f.m_SwitchNumber = 0;
    f.m_FutoSize = 0;
    f.m_ASDojiPrint = 1;
    f.m_AFrameDesign = design(2, 1, 0, 3200228, 0x00FFFF);
    f.m_AFrameDesign.colorChoice = 1;
    f.onFrameDesign();
    CDlgYubinwakuDesign& d = f.frameDesignDialog();
    EXPECT_EQ(d.windowTitle(), u"郵便番号枠のデザイン(宛先) - 長３号"_s);
    EXPECT_TRUE(d.button(CDlgYubinwakuDesign::IdChamfered)->isChecked());
    EXPECT_TRUE(d.button(CDlgYubinwakuDesign::IdShare)->isEnabled());
    d.accept();

    // OK writes the addressee's design values and the sharing flag to the size's section, in this
    // order, with no sender values.
    EXPECT_EQ(o.store.valueNames(u"SizeCho3"_s),
              (QStringList{u"A YubinwakuShape"_s, u"A YubinwakuColor"_s, u"A YubinwakuNuritsubushi"_s,
                           u"A YubinwakuWakunashi"_s, u"A YubinwakuIro"_s, u"A YubinwakuBG"_s,
                           u"A SashidasOnaji"_s}));
    EXPECT_EQ(o.store.readInt(u"SizeCho3"_s, u"A YubinwakuIro"_s, -1), 3200228);
    EXPECT_EQ(toForm[0], f.m_AFrameDesign);
    // No sender values stored: red boxes on white, as the loader reads them.
    EXPECT_EQ(f.m_SFrameDesign.color, 255);
    EXPECT_EQ(f.m_SFrameDesign.background, 16777215);
    EXPECT_EQ(toForm[1], f.m_SFrameDesign);
    EXPECT_EQ(sharingToForm, 0);
    // OK applies once through the format dialog.
    EXPECT_EQ(o.applies, 1);
}

TEST(DlgYubinwakuDesign, SharingGivesTheSenderTheAddresseesDesign)
{
    Owner o;
    CDlgShoshiki& f = o.format;
    f.m_ASDojiPrint = 1;
    f.m_AFrameDesign = design(3, 0, 0, 0x00FF00);
    f.onFrameDesign();
    CDlgYubinwakuDesign& d = f.frameDesignDialog();
    // With sharing ticked, Apply copies the addressee's design to the sender in memory and writes
    // only the flag, no sender values.
    d.button(CDlgYubinwakuDesign::IdShare)->click();
    static_cast<QAbstractButton*>(d.control(CDlgYubinwakuDesign::IdApply))->click();
    EXPECT_EQ(o.store.readInt(u"SizeCho3"_s, u"A SashidasOnaji"_s, -1), 1);
    EXPECT_EQ(f.m_SFrameDesign, f.m_AFrameDesign);
    EXPECT_FALSE(o.store.hasValue(u"SizeCho3"_s, u"S YubinwakuShape"_s));
    EXPECT_TRUE(d.isVisible());
    d.reject();
}

// The sharing box belongs to the size: it is read from the size's section at
// every opening, so a tick left from one size is never written to another.
TEST(DlgYubinwakuDesign, SharingIsReadFromTheSizesSectionAtEveryOpening)
{
    Owner o;
    o.store.writeInt(u"SizeCho3"_s, u"A SashidasOnaji"_s, 1);
    CDlgShoshiki& f = o.format;
    f.m_ASDojiPrint = 1;
    f.m_FutoSize = 0;
    f.onFrameDesign();
    CDlgYubinwakuDesign& d = f.frameDesignDialog();
    EXPECT_TRUE(d.button(CDlgYubinwakuDesign::IdShare)->isChecked());
    d.reject();

    // The same dialog object is reopened for size 12 with both-sides printing off. The box is read
    // fresh from SizeKaku2, where nothing is stored, and it is disabled.
    f.m_ASDojiPrint = 0;
    f.m_FutoSize = 12;
    f.onFrameDesign();
    EXPECT_FALSE(d.button(CDlgYubinwakuDesign::IdShare)->isChecked());
    EXPECT_FALSE(d.button(CDlgYubinwakuDesign::IdShare)->isEnabled());
    d.accept();
    // OK writes the unticked box to SizeKaku2 only, and the tick stored for SizeCho3 stays.
    EXPECT_EQ(o.store.readInt(u"SizeKaku2"_s, u"A SashidasOnaji"_s, -1), 0);
    EXPECT_EQ(o.store.readInt(u"SizeCho3"_s, u"A SashidasOnaji"_s, -1), 1);
}

TEST(DlgYubinwakuDesign, SenderOkWritesItsDesignAndEndsSharing)
{
    Owner o;
    o.store.writeInt(u"SizeCho3"_s, u"A SashidasOnaji"_s, 1);
    CDlgShoshiki& f = o.format;
    f.m_SwitchNumber = 1;
    f.m_ZipLine = 0;
    f.m_SFrameDesign = design(0, 0, 0, 0x0000FF);
    f.onFrameDesign();
    CDlgYubinwakuDesign& d = f.frameDesignDialog();
    EXPECT_EQ(d.windowTitle(), u"郵便番号枠のデザイン(差出人) - 長３号"_s);
    // On the sender side the sharing box is hidden and its note is disabled.
    EXPECT_TRUE(d.control(CDlgYubinwakuDesign::IdShare)->isHidden());
    EXPECT_FALSE(d.control(CDlgYubinwakuDesign::IdNote1)->isEnabled());
    // "枠なし" and the background wait for filling.
    EXPECT_FALSE(d.button(CDlgYubinwakuDesign::IdNoFrame)->isEnabled());
    d.button(CDlgYubinwakuDesign::IdFill)->click();
    EXPECT_TRUE(d.button(CDlgYubinwakuDesign::IdNoFrame)->isEnabled());
    d.accept();
    EXPECT_EQ(o.store.readInt(u"SizeCho3"_s, u"S YubinwakuNuritsubushi"_s, -1), 1);
    // Writing the sender's own design clears the sharing flag the addressee had set.
    EXPECT_EQ(o.store.readInt(u"SizeCho3"_s, u"A SashidasOnaji"_s, -1), 0);
    EXPECT_EQ(f.m_SFrameDesign.fill, 1);
    EXPECT_EQ(o.applies, 1);
}

} // namespace
} // namespace morvik
