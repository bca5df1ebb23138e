/*
 * Tests CMorvikView1::ApplyFormatSettings, which stores the format dialog's values under the
 * form's layout section, reloads the attribute families they select and makes a new preview.
 * Harness builds the form over an in-memory registry with fixed folders, date and file readers.
 * Its preview factory hands out KeepingPreview objects, whose draws are counted. The table test
 * checks the order of newly written names, the new preview's prepared lines, the reloaded postcode
 * family and the sender's date. The other tests each cover one rule, or the dialog and command
 * paths that lead into the apply.
 */
#include "app/AddressFormIds.h"
#include "app/AddressFormPreview.h"
#include "app/MorvikView1.h"
#include "dialogs/DlgShoshiki.h"
#include "platform/registry/Registry.h"
#include "platform/ui/CommandUi.h"
#include "platform/ui/TimerSet.h"
#include "preview/PreviewState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;
namespace ids = AddressFormIds;

// A preview that keeps its copies and counts what the form does with it.
struct KeepingPreview : AddressFormPreview {
    // state() returns this, so whatever the form sets through it can be read back here.
    PreviewState state_;
    // Points at the Harness counter and is shared by every preview it made, so old and new draws
    // add up together. ownDraws counts this preview alone.
    int* draws;
    int ownDraws = 0;
    explicit KeepingPreview(int* d) : draws(d) {}
    void setShiftFlag(bool) override {}
    // Keeps the date the form hands over, so it can be compared with the form's Sashidashibi.
    void setDateText(const QString& text) override { state_.Texts.S.DateText = text; }
    void draw() override
    {
        ++*draws;
        ++ownDraws;
    }
    int screenLeft() const override { return 0; }
    void setFormEdited() override {}
    PreviewState* state() override { return &state_; }
};

struct Harness {
    platform::Registry store;
    int draws = 0;
    int previewsMade = 0;
    KeepingPreview* preview = nullptr;  // the last one made
    std::unique_ptr<CMorvikView1> form;

    // setUp runs before the form is built, so the constructor and onInitialUpdate read the seeded
    // values.
    explicit Harness(const std::function<void(platform::Registry&)>& setUp = {})
    {
        if (setUp)
            setUp(store);
        AddressFormServices s;
        s.documentsFolder = [] { return u"/tmp/morvik-apply-format-documents"_s; };
        s.programFolder = [] { return u"/opt/morvik/"_s; };
        s.today = [] { return QDate(2026, 3, 15); };
        s.openHelp = [](const QString&) { return QString(); };
        s.readAddressFile = [](CMorvikView1&) {};
        s.readSenderFile = [](CMorvikView1&) {};
        // This captures this, so the Harness must stay where it was built while the form lives.
        // preview always points to the newest preview, and the returned unique_ptr hands ownership
        // to the form.
        s.createPreview = [this](CMorvikView1&) {
            ++previewsMade;
            auto p = std::make_unique<KeepingPreview>(&draws);
            preview = p.get();
            return p;
        };
        form = std::make_unique<CMorvikView1>(store, s);
        // Every modal dialog is accepted at once, unless a test replaces this function.
        form->RunModalDialog = [](QDialog&) { return static_cast<int>(QDialog::Accepted); };
        form->onInitialUpdate();
        // Stops the form's timers so nothing fires between a test's steps.
        form->timers().killAll();
    }

    // The section's value names written since `before`, in the order first
    // written.
    QStringList newNames(const QString& section, const QStringList& before) const
    {
        QStringList out;
        // Relies on valueNames listing names in first-written order. A name that existed before
        // the snapshot and is written again is not reported.
        for (const QString& n : store.valueNames(section))
            if (!before.contains(n))
                out << n;
        return out;
    }
};

// The 19 names an addressee apply writes, in order. Shikirisen has no side prefix.
const QStringList kAddresseeWrites = {
    u"A FutoMuki"_s, u"A MojiMuki"_s, u"A YokoCenter"_s, u"A YubinIchi"_s, u"A ZipSmall"_s,
    u"A YubinWakuLarge"_s, u"A YubinWakuPrint"_s, u"A YubinwakuShape"_s, u"A YubinwakuColor"_s,
    u"A YubinwakuNuritsubushi"_s, u"A YubinwakuWakunashi"_s, u"A YubinwakuIro"_s, u"A YubinwakuBG"_s,
    u"A SokutatsuPrint"_s, u"A SokutatsuStamp"_s, u"A YubinHagakiPrint"_s, u"A UpSideDown"_s,
    u"Shikirisen"_s, u"A Kokusai"_s};

// Example: both false gives 17 names. Both true gives 14, without S FutoMuki, S UpSideDown and S
// Kokusai, which the apply leaves alone while both sides print.
QStringList senderWrites(bool both)
{
    QStringList out;
    if (!both)
        out << u"S FutoMuki"_s;
    out << u"S MojiMuki"_s << u"S YokoCenter"_s << u"S YubinIchi"_s << u"S ZipSmall"_s << u"S ZipYokoStyle"_s
        << u"S YubinWakuPrint"_s << u"S ZipLine"_s << u"S YubinwakuShape"_s << u"S YubinwakuColor"_s
        << u"S YubinwakuNuritsubushi"_s << u"S YubinwakuWakunashi"_s << u"S YubinwakuIro"_s << u"S YubinwakuBG"_s;
    if (!both)
        out << u"S UpSideDown"_s;
    out << u"Shikirisen"_s;
    if (!both)
        out << u"S Kokusai"_s;
    return out;
}

// label means the label section replaces the envelope one. side is SwitchNumber, where 0 is the
// addressee and 1 the sender. both is ASDojiPrint.
struct ApplyCase {
    const char* name;
    bool label;
    int side;
    bool both;
    int mojiMuki;          // the dialog's writing
    QStringList writes;    // in the order written
    bool renmeiPrepared;   // the joint names reach the new preview
    bool sonotaPrepared;   // the sender's other lines reach it
    int senderFamilySize;  // "S … Yubin Moji" the form holds after the apply
    QString date;          // the sender's date the form and the new preview hold; null: not printed
};

// The date of the harness's today in the default format.
const QString kDownDate = u"令和八年三月十五日"_s;
const QString kAcrossDate = u"令和8年3月15日"_s;

class ApplyFormatTable : public ::testing::TestWithParam<ApplyCase> {};

TEST_P(ApplyFormatTable, StoresInOrderReloadsFamiliesAndRunsThePreparers)
{
    const ApplyCase& c = GetParam();
    const QString envelope = u"SizeCho3"_s;
    const QString labelSection = u"Label\\Settei00"_s;
    // Families with values of their own, so a reload is seen: the addressee
    // horizontal name, the sender's postcode line in each writing.
    Harness h([&](platform::Registry& s) {
        // SwitchNumber picks the side the dialog edits, and this is checked right after
        // construction.
        s.writeInt(u"Common"_s, u"SwitchNumber"_s, c.side);
        for (const QString& sec : {envelope, labelSection}) {
            // The sizes 41, 23 and 17 are distinct, so the checks can tell which family was loaded
            // after the apply.
            s.writeInt(sec, u"A Yokogaki Namae Moji"_s, 41);
            s.writeInt(sec, u"S Yokogaki Yubin Moji"_s, 23);
            s.writeInt(sec, u"S Tategaki Yubin Moji"_s, 17);
            s.writeInt(sec, u"S Date"_s, 1);
            s.writeInt(sec, u"ASDojiPrint"_s, c.both ? 1 : 0);
        }
    });
    CMorvikView1& f = *h.form;
    ASSERT_EQ(f.FormFields.SwitchNumber, c.side);
    f.FormFields.ASDojiPrint = c.both ? 1 : 0;
    // Switches to label mode with horizontal writing, and the label section becomes the one the
    // apply writes to.
    if (c.label) {
        f.Labels.LabelMode = 1;
        f.Labels.MojiMuki = 1;
        f.LayoutSectionName = labelSection;
    }
    // Each text goes into both the fields and the working copies, so any preparer that runs has
    // something to pass to the preview.
    f.FormFields.Renmei1 = u"花子"_s;
    f.AddresseeWorkingTexts[AddressRecord::Renmei1] = u"花子"_s;
    f.FormFields.Sonota1 = u"内線3"_s;
    f.SenderWorkingTexts[SenderRecord::Sonota1] = u"内線3"_s;

    CDlgShoshiki& d = f.formatDialog();
    d.m_MojiMuki = c.mojiMuki;
    d.m_FutoMuki = 0;
    d.m_YubinIchi = 1;
    // Taken after the label switch, so the snapshot and the later check look at the section the
    // apply writes.
    const QString section = f.LayoutSectionName;
    const QStringList before = h.store.valueNames(section);
    const int previewsBefore = h.previewsMade;
    const int drawsBefore = h.draws;

    f.ApplyFormatSettings();

    // The whole list is compared, order included. Seeded names never appear because they were in
    // the snapshot.
    EXPECT_EQ(h.newNames(section, before), c.writes);
    if (!c.label) {
        // Each apply stays in its own section: an envelope apply writes no Kokusai value to the
        // label section, and a label apply writes none to the envelope.
        EXPECT_FALSE(h.store.hasValue(labelSection, u"A Kokusai"_s));
    } else {
        EXPECT_FALSE(h.store.hasValue(envelope, u"A Kokusai"_s) || h.store.hasValue(envelope, u"S Kokusai"_s));
    }

    // A new preview, drawn once, holding the lines prepared for it; the
    // old one is drawn again only with a sender's date made anew.
    EXPECT_EQ(h.previewsMade, previewsBefore + 1);
    ASSERT_NE(h.preview, nullptr);
    EXPECT_EQ(h.preview->ownDraws, 1);
    // With a date the old preview is redrawn as well, so only a case without a date gives an exact
    // total: one draw, from the new preview.
    if (c.date.isNull()) {
        EXPECT_EQ(h.draws, drawsBefore + 1);
    }
    EXPECT_EQ(!h.preview->state_.Texts.A.Renmei1.isEmpty(), c.renmeiPrepared);
    EXPECT_EQ(!h.preview->state_.Texts.S.Sonota1.isEmpty(), c.sonotaPrepared);
    // Zero means this case does not check the family.
    if (c.senderFamilySize != 0) {
        EXPECT_EQ(f.Envelope.senderAttributes.lines[size_t(kYubin)].size, c.senderFamilySize);
    }
    // A horizontal addressee reloads the horizontal name size, the 41 that was seeded.
    if (c.side == 0 && c.mojiMuki == 1) {
        EXPECT_EQ(f.Envelope.addresseeAttributes.lines[size_t(kNamae)].size, 41);
    }
    // The date is made anew in the sender's writing: kanji numerals down,
    // Arabic ones across.
    if (!c.date.isNull()) {
        EXPECT_EQ(f.FormFields.Sashidashibi, c.date);
        EXPECT_EQ(h.preview->state_.Texts.S.DateText, c.date);
    }
}

// Example, EnvelopeAddresseeBothHorizontal: it writes S YubinIchi first, then A FutoMuki and A
// MojiMuki, then S MojiMuki, then the rest of the addressee list. Both label cases write only
// their side's Kokusai name. Each test is named after the case's name field.
INSTANTIATE_TEST_SUITE_P(
    EnvelopeAndLabel, ApplyFormatTable,
    ::testing::Values(
        ApplyCase{"EnvelopeAddressee", false, 0, false, 1, kAddresseeWrites, true, false, 0, {}},
        // A horizontal addressee takes the sender along: its postcode
        // position is written at once, its writing among the addressee's.
        ApplyCase{"EnvelopeAddresseeBothHorizontal", false, 0, true, 1,
                  QStringList{u"S YubinIchi"_s} + kAddresseeWrites.mid(0, 2) + QStringList{u"S MojiMuki"_s}
                      + kAddresseeWrites.mid(2),
                  true, true, 23, kAcrossDate},
        ApplyCase{"EnvelopeAddresseeBothVertical", false, 0, true, 0, kAddresseeWrites, true, true, 17, kDownDate},
        ApplyCase{"EnvelopeSender", false, 1, false, 1, senderWrites(false), false, true, 23, kAcrossDate},
        ApplyCase{"EnvelopeSenderBoth", false, 1, true, 0, senderWrites(true), true, true, 17, kDownDate},
        ApplyCase{"LabelAddressee", true, 0, false, 0, QStringList{u"A Kokusai"_s}, true, false, 0, {}},
        // The label preset writes horizontally whatever the dialog says.
        ApplyCase{"LabelSender", true, 1, false, 0, QStringList{u"S Kokusai"_s}, false, true, 23, {}}),
    [](const ::testing::TestParamInfo<ApplyCase>& info) { return std::string(info.param.name); });

// The seeded sender postcode position 2 becomes 1 in the store, in the form settings and in the
// new preview. The sender also takes horizontal writing.
TEST(ApplyFormat, BothSidesHorizontalAddresseeMovesTheHorizontalSenderPostcode)
{
    Harness h([](platform::Registry& s) {
        s.writeInt(u"SizeCho3"_s, u"S YubinIchi"_s, 2);
        s.writeInt(u"SizeCho3"_s, u"ASDojiPrint"_s, 1);
    });
    CMorvikView1& f = *h.form;
    ASSERT_EQ(f.FormFields.ASDojiPrint, 1);
    CDlgShoshiki& d = f.formatDialog();
    d.m_MojiMuki = 1;
    f.ApplyFormatSettings();
    EXPECT_EQ(h.store.readInt(u"SizeCho3"_s, u"S YubinIchi"_s, -1), 1);
    EXPECT_EQ(h.store.readInt(u"SizeCho3"_s, u"S MojiMuki"_s, -1), 1);
    EXPECT_EQ(f.FormSettings.SMojiMuki, 1);
    EXPECT_EQ(h.preview->state_.Settings.SYubinIchi, 1);
    EXPECT_EQ(h.preview->state_.Settings.SMojiMuki, 1);
}

// When the sender is edited while both sides print, the dialog's direction 2 and international 1
// are dropped. The form keeps 0 for both, and the sender's direction, international and turn names
// are not written.
TEST(ApplyFormat, SenderWithBothSidesLeavesTheAddresseesOrientationInternationalAndTurn)
{
    Harness h([](platform::Registry& s) {
        s.writeInt(u"Common"_s, u"SwitchNumber"_s, 1);
        s.writeInt(u"SizeCho3"_s, u"ASDojiPrint"_s, 1);
        s.writeInt(u"SizeCho3"_s, u"A FutoMuki"_s, 0);
    });
    CMorvikView1& f = *h.form;
    CDlgShoshiki& d = f.formatDialog();
    d.m_FutoMuki = 2;
    d.m_Kokusai = 1;
    f.ApplyFormatSettings();
    EXPECT_EQ(f.FormSettings.FutoMuki, 0);
    EXPECT_EQ(f.FormSettings.Kokusai, 0);
    for (const char* name : {"S FutoMuki", "S Kokusai", "S UpSideDown"})
        EXPECT_FALSE(h.store.hasValue(u"SizeCho3"_s, QString::fromLatin1(name))) << name;
}

TEST(ApplyFormat, SmallHonorificBoxAndTitlePositionFollowTheAddressee)
{
    Harness h;
    CMorvikView1& f = *h.form;
    QCheckBox* small = f.FormControls.KeishoIkiSmall;
    CDlgShoshiki& d = f.formatDialog();

    // "行" shows the box; the international form hides it whatever the
    // honorifics; neither leaves a box alone that nothing asks about.
    small->hide();
    // The box starts hidden, so seeing it shown proves the apply looked at Keisho2.
    f.FormFields.Keisho2 = u"行"_s;
    f.ApplyFormatSettings();
    EXPECT_FALSE(small->isHidden());
    d.m_Kokusai = 1;
    f.ApplyFormatSettings();
    EXPECT_TRUE(small->isHidden());
    d.m_Kokusai = 0;
    f.FormFields.Keisho2 = u"様"_s;
    f.ApplyFormatSettings();
    EXPECT_TRUE(small->isHidden());

    // EXPECT_NE records a missing control but still pushes false, so the vector always has three
    // entries.
    const auto titleControls = [&f] {
        std::vector<bool> out;
        for (int id : {ids::LabelMibunRow, ids::MibunAbove, ids::MibunRight}) {
            QWidget* w = f.control(id);
            EXPECT_NE(w, nullptr) << id;
            out.push_back(w && w->isEnabled());
        }
        return out;
    };
    // Horizontal writing disables all three title-position controls, and vertical writing enables
    // them again.
    d.m_MojiMuki = 1;
    f.ApplyFormatSettings();
    EXPECT_EQ(titleControls(), (std::vector<bool>{false, false, false}));
    d.m_MojiMuki = 0;
    f.ApplyFormatSettings();
    EXPECT_EQ(titleControls(), (std::vector<bool>{true, true, true}));
}

TEST(ApplyFormat, InternationalBringsItsOwnFamilyWithoutTheNameGap)
{
    // A vertical clearance of 4 and an international name size of 29, so each can be told apart
    // after the apply.
    Harness h([](platform::Registry& s) {
        s.writeInt(u"SizeCho3"_s, u"A Tategaki Clearance"_s, 4);
        s.writeInt(u"SizeCho3"_s, u"A Kokusai Namae Moji"_s, 29);
    });
    CMorvikView1& f = *h.form;
    ASSERT_EQ(f.Envelope.addresseeAttributes.clearance, 4);
    CDlgShoshiki& d = f.formatDialog();
    d.m_Kokusai = 1;
    f.ApplyFormatSettings();
    EXPECT_EQ(f.Envelope.addresseeAttributes.lines[size_t(kNamae)].size, 29);
    // International sets the name gap to 0 and takes the name size from its own family. Turning it
    // off brings back the seeded clearance of 4.
    EXPECT_EQ(f.Envelope.addresseeAttributes.clearance, 0);
    EXPECT_EQ(h.preview->state_.International, 1);
    d.m_Kokusai = 0;
    f.ApplyFormatSettings();
    EXPECT_EQ(f.Envelope.addresseeAttributes.clearance, 4);
}

TEST(ApplyFormat, TheDialogsApplyButtonAppliesAndRefreshesTheStampFaceFirst)
{
    Harness h([](platform::Registry& s) {
        s.writeString(u"Ukebarai"_s, u"FontStamp Kokusai"_s, u"Kokusai Face"_s);
        s.writeInt(u"Ukebarai"_s, u"CharSetStamp Kokusai"_s, 0);
    });
    CMorvikView1& f = *h.form;
    CDlgShoshiki& d = f.formatDialog();
    d.m_FutoMuki = 1;
    d.m_MojiMuki = 1;
    d.show();
    // The preview made by the apply step must already see the new face.
    QString faceSeenByApply;
    // Records the stamp face at the moment Apply runs. It must already be the Ukebarai face for
    // the international stamp.
    d.Apply = [&] {
        faceSeenByApply = f.Envelope.stamps.face;
        f.ApplyFormatSettings();
    };
    // Clicking the international button sets m_Kokusai, and the face must be refreshed before
    // d.Apply runs.
    d.button(CDlgShoshiki::IdKokusai)->click();
    ASSERT_EQ(d.m_Kokusai, 1);
    static_cast<QAbstractButton*>(d.control(CDlgShoshiki::IdApply))->click();
    EXPECT_EQ(faceSeenByApply, u"Kokusai Face"_s);
    // charSet comes from the seeded CharSetStamp Kokusai value of 0.
    EXPECT_EQ(f.Envelope.stamps.charSet, 0);
    EXPECT_EQ(h.store.readInt(u"SizeCho3"_s, u"A Kokusai"_s, -1), 1);
    // Apply leaves the dialog open. The reject that follows closes it without undoing the stored
    // value.
    EXPECT_TRUE(d.isVisible());
    d.reject();
    // キャンセル afterwards keeps what was applied.
    EXPECT_EQ(h.store.readInt(u"SizeCho3"_s, u"A Kokusai"_s, -1), 1);
}

TEST(ApplyFormat, CommandIsEnabledAndOkOnAFreshStoreShowsThePage)
{
    Harness h;
    CMorvikView1& f = *h.form;
    ASSERT_EQ(f.FormState.FileSakuseiKeiken, 0);
    // The command map handles 3541 and turns it on even though FileSakuseiKeiken is still 0.
    platform::CommandUi ui(3541);
    ui.enable(false);
    ASSERT_TRUE(f.commandMap().update(ui));
    EXPECT_TRUE(ui.isEnabled());

    // Cancel applies nothing.
    f.RunModalDialog = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
    f.OnFormatSettings();
    EXPECT_FALSE(h.store.hasValue(u"SizeCho3"_s, u"A MojiMuki"_s));
    EXPECT_EQ(f.FormState.FileSakuseiKeiken, 0);

    f.RunModalDialog = [](QDialog& dialog) {
        auto& d = dynamic_cast<CDlgShoshiki&>(dialog);
        d.show();
        EXPECT_EQ(d.windowTitle(), u"書式設定（宛先）　-　長３号"_s);
        d.button(CDlgShoshiki::IdYokogaki)->click();
        d.accept();
        return d.result();
    };
    f.OnFormatSettings();
    EXPECT_EQ(h.store.readInt(u"SizeCho3"_s, u"A MojiMuki"_s, -1), 1);
    EXPECT_EQ(f.FormState.FileSakuseiKeiken, 1);
}

} // namespace
} // namespace morvik
