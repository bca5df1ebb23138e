/*
 * Checks how the format dialog sets up its controls for each side, size, orientation and label
 * mode, and what it does with its values on OK and Apply. A table of EnablingCase rows drives one
 * parameterised test. Each row sets members before show, clicks buttons by id, then checks which
 * controls are enabled, disabled, shown or hidden and what the members and check marks became.
 * Other tests check the title and layout section chosen for a size, that reopening the same dialog
 * object starts from the template, and that OK and Apply hand the stamp face to the form.
 */
#include "dialogs/DlgShoshiki.h"
#include "platform/registry/Registry.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;
using D = CDlgShoshiki;

// A starting state, the clicks made after the dialog opened, and what the
// controls and values show then.
struct EnablingCase {
    const char* name;
    std::function<void(D&)> start;
    // Ids clicked in order after the dialog is shown.
    std::vector<int> clicks;
    std::vector<int> enabled;
    std::vector<int> disabled;
    std::vector<int> shown;
    std::vector<int> hidden;
    // Optional: an empty function skips the value checks.
    std::function<void(const D&)> values;
};

void addressee(D& d, int size, int width)
{
    // Puts the dialog on the addressee side with the given envelope size code and width, the
    // starting point of most rows.
    d.m_SwitchNumber = 0;
    d.m_FutoSize = size;
    d.m_FutoHaba = width;
}

const std::vector<EnablingCase>& enablingCases()
{
    // Static, so the table is built once; ValuesIn takes its rows from it when the suite is set
    // up.
    static const std::vector<EnablingCase> cases = {
        {"NarrowEnvelopeHasNoLargeFrame",
         [](D& d) {
             // Size 2 at width 90 forces a stored large frame back to 0 and unchecks and disables
             // its box. The sender-only postcode controls stay hidden on the addressee side.
             addressee(d, 2, 90);
             d.m_YubinWakuLarge = 1;
         },
         {}, {}, {D::IdWakuLarge, D::IdHagakiPrint}, {}, {D::IdDotted, D::IdSolid, D::IdZipYoko, D::IdStyle},
         [](const D& d) {
             EXPECT_EQ(d.m_YubinWakuLarge, 0);
             EXPECT_FALSE(d.button(D::IdWakuLarge)->isChecked());
         }},
        {"ReturnPostcardHasNoLargeFrameAndItsOwnHeading",
         [](D& d) {
             // Size 11 at width 200 also drops the large frame, but it keeps the postcard box
             // enabled with the return-postcard wording, which has no accelerator.
             addressee(d, 11, 200);
             d.m_YubinWakuLarge = 1;
         },
         {}, {D::IdHagakiPrint}, {D::IdWakuLarge}, {}, {},
         [](const D& d) {
             EXPECT_EQ(d.m_YubinWakuLarge, 0);
             EXPECT_EQ(d.button(D::IdHagakiPrint)->text(), u"郵便往復はがきの文字を印刷する"_s);
         }},
        {"UprightRadioEnablesTheLargeFrameAgain",
         [](D& d) {
             // Clicking the upright radio sets FutoMuki to 0 and enables the large frame and
             // vertical writing again.
             addressee(d, 2, 90);
             d.m_FutoMuki = 1;
             d.m_MojiMuki = 1;
         },
         {D::IdTategata}, {D::IdWakuLarge, D::IdTategaki}, {D::IdKokusai, D::IdHagakiPrint}, {}, {},
         [](const D& d) { EXPECT_EQ(d.m_FutoMuki, 0); }},
        {"WideEnvelopeOffersTheLargeFrame", [](D& d) { addressee(d, 12, 240); }, {}, {D::IdWakuLarge},
         {D::IdHagakiPrint, D::IdYokoCenter, D::IdKokusai}, {}, {}, {}},
        {"LandscapeForcesHorizontalWriting",
         [](D& d) {
             // Starting vertical on size 0, clicking landscape right sets both orientation members
             // to 1 and switches the writing radio to horizontal, which disables vertical.
             addressee(d, 0, 120);
             d.m_MojiMuki = 0;
         },
         {D::IdYokoRight}, {D::IdYokoCenter, D::IdKokusai}, {D::IdTategaki}, {}, {},
         [](const D& d) {
             EXPECT_EQ(d.m_FutoMuki, 1);
             EXPECT_EQ(d.m_MojiMuki, 1);
             EXPECT_TRUE(d.button(D::IdYokogaki)->isChecked());
             EXPECT_FALSE(d.button(D::IdTategaki)->isChecked());
         }},
        {"LandscapeLeftClearsInternational",
         [](D& d) {
             // Landscape left unticks and disables international and keeps the in-frame postcode
             // choices enabled.
             addressee(d, 0, 120);
             d.m_FutoMuki = 1;
             d.m_MojiMuki = 1;
             d.m_Kokusai = 1;
         },
         {D::IdYokoLeft}, {D::IdInFrame, D::IdZipFrameGroup}, {D::IdKokusai, D::IdTategaki}, {}, {},
         [](const D& d) {
             EXPECT_EQ(d.m_Kokusai, 0);
             EXPECT_FALSE(d.button(D::IdKokusai)->isChecked());
         }},
        {"InternationalDisablesThePostcodeAndMarks",
         [](D& d) {
             // With international on, both sides printed and a horizontal partner, the postcode
             // position, frame and mark controls are all disabled, and so is the divider.
             addressee(d, 10, 100);
             d.m_FutoMuki = 1;
             d.m_MojiMuki = 1;
             d.m_Kokusai = 1;
             d.m_ASDojiPrint = 1;
             d.m_PartnerMojiMuki = 1;
         },
         {},
         {D::IdKokusai},
         {D::IdZipPositionGroup, D::IdInFrame, D::IdLineBefore, D::IdZipSmall, D::IdZipFrameGroup, D::IdWakuLarge,
          D::IdWakuPrint, D::IdFrameDesign, D::IdHagakiPrint, D::IdSokutatsuPrint, D::IdStampStyle, D::IdRedLine,
          D::IdShikirisen},
         {}, {}, {}},
        {"InternationalUntickedEnablesThemAgain",
         [](D& d) {
             // Unticking international enables its dependents again and sets m_Kokusai to 0.
             addressee(d, 10, 100);
             d.m_FutoMuki = 1;
             d.m_MojiMuki = 1;
             d.m_Kokusai = 1;
             d.m_YubinWakuPrint = 1;
         },
         {D::IdKokusai},
         {D::IdZipPositionGroup, D::IdInFrame, D::IdZipSmall, D::IdWakuPrint, D::IdFrameDesign, D::IdHagakiPrint,
          D::IdSokutatsuPrint},
         {},
         {},
         {},
         [](const D& d) { EXPECT_EQ(d.m_Kokusai, 0); }},
        {"FramePrintingEnablesTheDesign", [](D& d) { addressee(d, 0, 120); }, {D::IdWakuPrint}, {D::IdFrameDesign}, {},
         {}, {}, [](const D& d) { EXPECT_EQ(d.m_YubinWakuPrint, 1); }},
        {"LineBeforeAddressDisablesTheFrameChoices",
         [](D& d) {
             // YubinIchi 1 puts the postcode line before the address, which disables the
             // small-postcode and frame printing boxes.
             addressee(d, 0, 120);
             d.m_YubinIchi = 1;
         },
         {}, {}, {D::IdZipSmall, D::IdWakuPrint}, {}, {}, {}},
        {"InFrameEnablesThemAgain",
         [](D& d) {
             // Clicking in-frame sets YubinIchi back to 0 and enables those boxes; the design
             // button stays disabled because frame printing is still off.
             addressee(d, 0, 120);
             d.m_YubinIchi = 1;
         },
         {D::IdInFrame}, {D::IdZipSmall, D::IdWakuPrint}, {D::IdFrameDesign}, {}, {},
         [](const D& d) { EXPECT_EQ(d.m_YubinIchi, 0); }},
        {"VerticalPartnerClearsTheDivider",
         [](D& d) {
             // With both sides printed and a vertical partner, the divider is unticked and
             // disabled.
             addressee(d, 0, 120);
             d.m_ASDojiPrint = 1;
             d.m_PartnerMojiMuki = 0;
             d.m_Shikirisen = 1;
         },
         {}, {}, {D::IdShikirisen}, {}, {}, [](const D& d) { EXPECT_EQ(d.m_Shikirisen, 0); }},
        {"ExpressMarkStyleFollowsItsBox", [](D& d) { addressee(d, 0, 120); }, {D::IdSokutatsuPrint},
         {D::IdStampStyle, D::IdRedLine}, {}, {}, {}, [](const D& d) { EXPECT_EQ(d.m_SokutatsuPrint, 1); }},
        {"SenderWithBothSidesKeepsTheAddresseesOrientation",
         [](D& d) {
             // On the sender side with both sides printed, the writing follows the addressee's
             // horizontal partner. MojiMuki becomes 1, the orientation and writing controls are
             // disabled, and the addressee-only marks are hidden.
             d.m_SwitchNumber = 1;
             d.m_FutoSize = 0;
             d.m_FutoHaba = 120;
             d.m_ASDojiPrint = 1;
             d.m_PartnerMojiMuki = 1;
             d.m_MojiMuki = 0;
         },
         {},
         {D::IdShikirisen},
         {D::IdTategata, D::IdYokoRight, D::IdYokoLeft, D::IdOrientationNote, D::IdTategaki, D::IdWakuLarge},
         {},
         {D::IdKokusai, D::IdSokutatsuPrint, D::IdStampStyle, D::IdRedLine, D::IdHagakiPrint, D::IdZipYoko,
          D::IdStyle},
         [](const D& d) {
             EXPECT_EQ(d.m_MojiMuki, 1);
             EXPECT_TRUE(d.button(D::IdYokogaki)->isChecked());
         }},
        {"SenderVerticalOffersTheHorizontalPostcodeStyle",
         [](D& d) {
             // With the sender written vertically and YubinIchi 2, the horizontal postcode radio
             // and its enabled style button are shown, the frame choices are disabled, and the
             // divider is cleared.
             d.m_SwitchNumber = 1;
             d.m_MojiMuki = 0;
             d.m_YubinIchi = 2;
             d.m_YubinWakuPrint = 1;
             d.m_Shikirisen = 1;
         },
         {},
         {D::IdStyle},
         {D::IdZipSmall, D::IdWakuPrint, D::IdFrameDesign, D::IdDotted, D::IdSolid, D::IdYokoCenter, D::IdShikirisen},
         {D::IdZipYoko, D::IdStyle},
         {},
         [](const D& d) { EXPECT_EQ(d.m_Shikirisen, 0); }},
        {"LandscapeMovesTheSendersHorizontalPostcode",
         [](D& d) {
             // Landscape on the sender side moves YubinIchi from 2 to 1 and hides the horizontal
             // postcode controls.
             d.m_SwitchNumber = 1;
             d.m_MojiMuki = 0;
             d.m_YubinIchi = 2;
         },
         {D::IdYokoRight}, {}, {D::IdTategaki}, {}, {D::IdZipYoko, D::IdStyle},
         [](const D& d) {
             EXPECT_EQ(d.m_YubinIchi, 1);
             EXPECT_TRUE(d.button(D::IdLineBefore)->isChecked());
             EXPECT_FALSE(d.button(D::IdZipYoko)->isChecked());
         }},
        {"SenderVerticalClickShowsTheStyleAgain",
         [](D& d) {
             // Clicking vertical on the sender side shows them again.
             d.m_SwitchNumber = 1;
             d.m_MojiMuki = 1;
         },
         {D::IdTategaki}, {}, {D::IdYokoCenter, D::IdShikirisen}, {D::IdZipYoko, D::IdStyle}, {},
         [](const D& d) { EXPECT_EQ(d.m_MojiMuki, 0); }},
        {"VerticalLabelOffersNoInternational",
         [](D& d) {
             // In vertical label mode, international is cleared and hidden along with the
             // envelope-only controls, and the title ends in ラベル.
             d.m_LabelMode = 1;
             d.m_LabelMojiMuki = 0;
             d.m_Kokusai = 1;
         },
         {}, {}, {}, {}, {D::IdKokusai, D::IdTategata, D::IdInFrame, D::IdShikirisen, D::IdFrameDesign},
         [](const D& d) {
             EXPECT_EQ(d.m_Kokusai, 0);
             EXPECT_EQ(d.windowTitle(), u"書式設定（宛先）　-　ラベル"_s);
         }},
        {"HorizontalLabelOffersInternationalAlone",
         [](D& d) {
             // In horizontal label mode on the sender side, international stays ticked and
             // enabled, the five dialog buttons stay visible, and the title names the sender.
             d.m_LabelMode = 1;
             d.m_LabelMojiMuki = 1;
             d.m_SwitchNumber = 1;
             d.m_Kokusai = 1;
         },
         {}, {D::IdKokusai, D::IdOk, D::IdApply}, {}, {D::IdKokusai, D::IdOk, D::IdCancel, D::IdApply, D::IdHelp},
         {D::IdTategata, D::IdYokogaki, D::IdWakuPrint, D::IdFrameDesign, D::IdShikirisen},
         [](const D& d) {
             EXPECT_EQ(d.m_Kokusai, 1);
             EXPECT_EQ(d.windowTitle(), u"書式設定（差出人）　-　ラベル"_s);
         }},
    };
    return cases;
}

class DlgShoshikiEnabling : public ::testing::TestWithParam<EnablingCase> {};

TEST_P(DlgShoshikiEnabling, ControlsAndValuesAfterOpeningAndClicks)
{
    const EnablingCase& c = GetParam();
    platform::Registry store;
    D d;
    d.setRegistry(&store);
    // Members are set before show, because opening sets up the controls from them.
    c.start(d);
    d.show();
    for (int id : c.clicks)
        d.button(id)->click();
    for (int id : c.enabled)
        EXPECT_TRUE(d.control(id)->isEnabled()) << id;
    for (int id : c.disabled)
        EXPECT_FALSE(d.control(id)->isEnabled()) << id;
    for (int id : c.shown)
        EXPECT_FALSE(d.control(id)->isHidden()) << id;
    for (int id : c.hidden)
        EXPECT_TRUE(d.control(id)->isHidden()) << id;
    if (c.values)
        c.values(d);
    d.reject();
}

// Each row's name becomes the test's suffix.
INSTANTIATE_TEST_SUITE_P(Table, DlgShoshikiEnabling, ::testing::ValuesIn(enablingCases()),
                         [](const ::testing::TestParamInfo<EnablingCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(DlgShoshiki, TitlesNameTheSideAndTheSize)
{
    platform::Registry store;
    // With this free-size order, size 19 resolves to section SizeFreek, and that section's
    // SizeName becomes the size part of the title.
    store.writeString(u"Common"_s, u"FreeSizeOrder"_s, u"!k"_s);
    store.writeString(u"SizeFreek"_s, u"SizeName"_s, u"社用封筒"_s);
    struct Case {
        int side, size;
        QString title, section;
    };
    for (const Case& c : {Case{0, 0, u"書式設定（宛先）　-　長３号"_s, u"SizeCho3"_s},
                          Case{1, 12, u"書式設定（差出人）　-　角２号"_s, u"SizeKaku2"_s},
                          Case{0, 19, u"書式設定（宛先）　-　社用封筒"_s, u"SizeFreek"_s}}) {
        // Each case gets a fresh dialog, and all of them share the one store.
        D d;
        d.setRegistry(&store);
        d.m_SwitchNumber = c.side;
        d.m_FutoSize = c.size;
        d.show();
        EXPECT_EQ(d.windowTitle(), c.title);
        EXPECT_EQ(d.m_LayoutSection, c.section);
        d.reject();
    }
}

// The one dialog object is opened again and again: every opening starts
// from the template, not from what the last one hid or disabled.
TEST(DlgShoshiki, ASecondOpeningStartsFromTheTemplate)
{
    platform::Registry store;
    D d;
    d.setRegistry(&store);
    d.m_LabelMode = 1;
    d.show();
    d.reject();
    // Label mode hid the upright radio; the reopening below must show it again.
    ASSERT_TRUE(d.control(D::IdTategata)->isHidden());

    d.m_LabelMode = 0;
    d.m_FutoSize = 11;
    d.m_FutoHaba = 200;
    d.show();
    EXPECT_FALSE(d.control(D::IdTategata)->isHidden());
    EXPECT_FALSE(d.control(D::IdHagakiPrint)->isHidden());
    EXPECT_TRUE(d.control(D::IdHagakiPrint)->isEnabled());
    d.reject();
    // Size 10 gives the ordinary postcard wording with its &J accelerator, in place of the text
    // size 11 set.
    d.m_FutoSize = 10;
    d.show();
    EXPECT_EQ(d.button(D::IdHagakiPrint)->text(), u"郵便はがきの文字を印刷する(&J)"_s);
    d.reject();
}

TEST(DlgShoshiki, OkTakesTheControlsAndTheStampFaceOfTheInternationalSwitch)
{
    platform::Registry store;
    // The domestic stamp face comes from the Ukebarai section; the international switch uses its
    // own default instead.
    store.writeString(u"Ukebarai"_s, u"FontStamp"_s, u"Domestic Face"_s);
    D d;
    d.setRegistry(&store);
    QString face;
    int charSet = -1;
    int applies = 0;
    d.SetStampFace = [&](const QString& f, int cs) {
        face = f;
        charSet = cs;
    };
    d.Apply = [&] { ++applies; };
    d.m_FutoMuki = 1;
    d.m_MojiMuki = 1;
    d.show();
    d.button(D::IdKokusai)->click();
    // OK passes the stamp face to the form but leaves applying to the form.
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.m_Kokusai, 1);
    EXPECT_EQ(face, u"MS UI Gothic"_s);  // the international default
    EXPECT_EQ(charSet, 128);
    EXPECT_EQ(applies, 0);  // the form applies after OK

    // Reopened with international off, Apply hands over the domestic face and applies at once.
    d.m_Kokusai = 0;
    d.show();
    static_cast<QAbstractButton*>(d.control(D::IdApply))->click();
    EXPECT_EQ(face, u"Domestic Face"_s);
    EXPECT_EQ(applies, 1);
    d.reject();
}

} // namespace
} // namespace morvik
