// The format command and its apply step. The format dialog (and its two
// sub-dialogs, through the same step) hands the values of the side being
// edited to the form: the form's settings take them, the layout section
// stores them, the line attributes of the style now in force are reloaded,
// the preview is made anew and every print text is rebuilt before it draws.
//
// While both sides print on one envelope the orientation, the international
// form and the 180-degree turn belong to the addressee: a sender apply leaves
// them, and their "S" values, alone.

#include "app/AddressFormIds.h"
#include "app/MorvikView1.h"
#include "dialogs/DlgShoshiki.h"
#include "platform/registry/Registry.h"
#include "preview/PreviewState.h"
#include "print/CustomerBarcodeData.h"
#include "settings/LineAttributeFamily.h"

#include <QCheckBox>

namespace morvik {

namespace ids = AddressFormIds;

namespace {

// The number under which registerFormatCommands ties both the format handler and its update
// handler; the update handler enables the command unconditionally.
constexpr int FormatSettingsCommand = 3541;

} // namespace

void CMorvikView1::registerFormatCommands()
{
    commandMap().on(FormatSettingsCommand, [this] { OnFormatSettings(); });
    // Every layout, envelope or label sheet, has its format.
    commandMap().onUpdate(FormatSettingsCommand, [](platform::CommandUi& ui) { ui.enable(true); });
}

// The dialog is built on first use and kept. Its callbacks are wired only here, once, so later
// calls just return the same instance. ApplyFormatSettings reads its values through this accessor
// too, so it always finds the dialog that OnFormatSettings filled.
CDlgShoshiki& CMorvikView1::formatDialog()
{
    if (formatDialog_)
        return *formatDialog_;
    formatDialog_ = new CDlgShoshiki(this);
    CDlgShoshiki& d = *formatDialog_;
    d.setRegistry(store_);
    d.Apply = [this] { ApplyFormatSettings(); };
    d.SetStampFace = [this](const QString& face, int charSet) {
        Envelope.stamps.face = face;
        Envelope.stamps.charSet = charSet;
    };
    // Side 0 replaces the addressee frame and any other value the sender frame. senderFrame is
    // then derived again from the values, because senderFrameInUse reads them and would otherwise
    // lag behind the change.
    d.SetFrameDesign = [this](int side, const FrameDesign& design) {
        (side == 0 ? Envelope.values.aFrame : Envelope.values.sFrame) = design;
        Envelope.senderFrame = Envelope.values.senderFrameInUse();
    };
    // The setting is held on the addressee values, yet it also feeds senderFrameInUse, so
    // senderFrame is recomputed right after it.
    d.SetSashidasOnaji = [this](int sashidasOnaji) {
        Envelope.values.aSashidasOnaji = sashidasOnaji;
        Envelope.senderFrame = Envelope.values.senderFrameInUse();
    };
    d.RunSubDialog = [this](QDialog& dialog) { return runModal(dialog); };
    return d;
}

// Copies the state of the side being edited into the dialog. In label mode only the label
// direction goes in, plus the international switch when that direction is 1. On envelopes the
// shared values go in first, then the addressee's or the sender's own, picked by SwitchNumber 0 or
// not.
void CMorvikView1::OnFormatSettings()
{
    CDlgShoshiki& d = formatDialog();
    const AddressFormFields& f = FormFields;
    const LayoutValues& v = Envelope.values;
    d.m_SwitchNumber = f.SwitchNumber;
    d.m_LabelMode = Labels.LabelMode;
    if (Labels.LabelMode == 1) {
        d.m_LabelMojiMuki = Labels.MojiMuki;
        if (Labels.MojiMuki == 1)
            d.m_Kokusai = FormSettings.Kokusai;
    } else {
        d.m_FutoSize = f.FutoSize;
        d.m_FutoHaba = f.FutoHaba;
        d.m_ASDojiPrint = f.ASDojiPrint;
        d.m_FutoMuki = FormSettings.FutoMuki;
        d.m_YokoCenter = Envelope.centring;
        d.m_Kokusai = FormSettings.Kokusai;
        d.m_Shikirisen = FormSettings.Shikirisen;
        if (f.SwitchNumber == 0) {
            d.m_MojiMuki = FormSettings.AMojiMuki;
            d.m_PartnerMojiMuki = FormSettings.SMojiMuki;
            d.m_YubinIchi = v.aYubinIchi;
            d.m_ZipSmall = v.aZipSmall;
            d.m_YubinWakuLarge = v.aYubinWakuLarge;
            d.m_YubinWakuPrint = v.aYubinWakuPrint;
            d.m_SokutatsuPrint = v.aSokutatsuPrint;
            d.m_SokutatsuStamp = v.aSokutatsuStamp;
            d.m_YubinHagakiPrint = v.aYubinHagakiPrint;
            d.m_AFrameDesign = v.aFrame;
        } else {
            d.m_MojiMuki = FormSettings.SMojiMuki;
            d.m_PartnerMojiMuki = FormSettings.AMojiMuki;
            d.m_YubinIchi = v.sYubinIchi;
            d.m_ZipSmall = v.sZipSmall;
            d.m_ZipYokoStyle = v.sZipYokoStyle;
            // The sender side shows its postcode line's font settings, taken from the sender
            // family's kYubin line, which must already be loaded.
            const LineAttribute& zip = Envelope.senderAttributes.lines[size_t(kYubin)];
            d.m_SZipMoji = zip.size;
            d.m_SZipFont = zip.face;
            d.m_SZipFutoji = zip.bold;
            d.m_SZipShatai = zip.italic;
            d.m_SZipColor = zip.color;
            d.m_SZipCharSet = zip.charSet;
            d.m_YubinWakuPrint = v.sYubinWakuPrint;
            d.m_ZipLine = v.sZipLine;
            d.m_SFrameDesign = v.sFrame;
        }
    }
    d.m_ProgramFolder = FormState.ProgramFolder;
    // Only an accepted dialog reaches the apply step and sets FileSakuseiKeiken; a rejected one
    // returns with the form untouched by this method.
    if (runModal(d) != QDialog::Accepted)
        return;
    // From now on a new preview shows the page, not the first-use help.
    FormState.FileSakuseiKeiken = 1;
    ApplyFormatSettings();
}

// Takes one of three branches, label sheet, addressee envelope or sender envelope. Each copies
// dialog values into the form, stores them, reloads the affected line attribute families and
// remakes the preview. Values are read from the dialog as it stands, so its fields must hold what
// OnFormatSettings or a sub-dialog left there.
void CMorvikView1::ApplyFormatSettings()
{
    const CDlgShoshiki& d = formatDialog();
    platform::Registry& s = *store_;
    const QString& section = LayoutSectionName;
    AddressFormFields& f = FormFields;
    LayoutValues& v = Envelope.values;
    const bool label = Labels.LabelMode == 1;
    const bool sender = f.SwitchNumber == 1;
    const bool both = f.ASDojiPrint != 0;

    // Every value is written as the form now holds it.
    const auto put = [&](const char* name, int& held, int value) {
        // The held member is set before the write, so the in-memory layout value and the stored
        // key always end up with the same number.
        held = value;
        s.writeInt(section, QString::fromLatin1(name), value);
    };
    // Both copies of the international switch are set together so the form settings and the
    // envelope state cannot disagree.
    const auto setInternational = [&](int value) {
        FormSettings.Kokusai = value;
        Envelope.international = value;
    };
    const auto setOrientation = [&](int value) {
        FormSettings.FutoMuki = value;
        Envelope.orientation = value;
    };
    // The small 行/宛 box: hidden on the international form, shown when an
    // honorific asks for it, otherwise left as it is.
    const auto ruleH = [&] {
        QCheckBox* box = FormControls.KeishoIkiSmall;
        if (!box)
            return;
        if (FormSettings.Kokusai == 1) {
            box->hide();
            return;
        }
        // Checks the four honorific fields in turn and stops at the first 行 or 宛. For example, an
        // empty Keisho with Keisho2 set to "行" shows the box.
        for (const QString* h : {&f.Keisho, &f.Keisho1, &f.Keisho2, &f.Keisho3}) {
            if (*h == QStringLiteral("行") || *h == QStringLiteral("宛")) {
                box->show();
                return;
            }
        }
    };
    // A side's family of the style in force, read afresh as the loaders
    // read it.
    const auto reload = [&](Party party) {
        // For a sender on an envelope this reads SMojiMuki, so a direction forced to 1 before the
        // reload is the one the reloaded family follows.
        const int writing = label ? Labels.MojiMuki
                                  : (party == Party::Addressee ? FormSettings.AMojiMuki : FormSettings.SMojiMuki);
        const WritingStyle style = writingStyleOf(FormSettings.Kokusai, writing);
        LineAttributes fresh;
        // The fresh family replaces the side's attributes wholesale, and the loaded flag is raised
        // with it.
        LineAttributeFamily::load(s, section, party, style, f.FutoSize, label, fresh);
        if (party == Party::Addressee) {
            Envelope.addresseeAttributes = fresh;
            Envelope.addresseeAttributesLoaded = true;
        } else {
            Envelope.senderAttributes = fresh;
            Envelope.senderAttributesLoaded = true;
        }
    };
    // The sender's date text is built anew after the sender's format changes.
    const auto refresh = [this, &v, sender] { refreshPreviewAfterApply(v.sDate, sender); };

    if (label) {
        // A label sheet takes the international switch alone, into the
        // label preset's section.
        setInternational(d.m_Kokusai);
        // In label mode the side only decides which key, "A Kokusai" or "S Kokusai", receives the
        // switch; nothing else in the layout is written.
        if (!sender) {
            put("A Kokusai", v.aKokusai, d.m_Kokusai);
            ruleH();
            reload(Party::Addressee);
            refresh();
        } else {
            put("S Kokusai", v.sKokusai, d.m_Kokusai);
            reload(Party::Sender);
            // refreshPreviewAfterApply rebuilds the sender date only when LabelMode is 0, so here
            // it just remakes the preview.
            refresh();
        }
        return;
    }

    if (!sender) {
        setOrientation(d.m_FutoMuki);
        FormSettings.AMojiMuki = Envelope.aMojiMuki = d.m_MojiMuki;
        // True only for a direction value of 1 while both sides share one envelope.
        const bool senderFollows = d.m_MojiMuki == 1 && both;
        // The three 身分 controls are enabled for direction 0 and disabled for any other value.
        setEnabledIds({ids::LabelMibunRow, ids::MibunAbove, ids::MibunRight}, d.m_MojiMuki == 0);
        if (senderFollows) {
            // A horizontal addressee takes the sender printed beside it along.
            FormSettings.SMojiMuki = Envelope.sMojiMuki = 1;
            // A stored sender postcode position of 2 becomes 1 and every other value is kept. For
            // example, 2 gives 1 and 0 gives 0. It is written at once.
            put("S YubinIchi", v.sYubinIchi, v.sYubinIchi == 2 ? 1 : v.sYubinIchi);
            // The date text is rebuilt only if the sender prints a date at all.
            if (v.sDate == 1)
                BuildPrintDate();
        }
        Envelope.centring = d.m_YokoCenter;
        v.aYubinIchi = d.m_YubinIchi;
        v.aZipSmall = d.m_ZipSmall;
        v.aYubinWakuLarge = d.m_YubinWakuLarge;
        v.aYubinWakuPrint = d.m_YubinWakuPrint;
        v.aFrame = d.m_AFrameDesign;
        v.aSokutatsuPrint = d.m_SokutatsuPrint;
        v.aSokutatsuStamp = d.m_SokutatsuStamp;
        v.aYubinHagakiPrint = d.m_YubinHagakiPrint;
        setInternational(d.m_Kokusai);
        ruleH();
        FormSettings.Shikirisen = d.m_Shikirisen;

        // The members assigned above are set again by put with the same dialog values; these calls
        // are what store them in the layout section.
        put("A FutoMuki", v.aFutoMuki, d.m_FutoMuki);
        put("A MojiMuki", v.aMojiMuki, d.m_MojiMuki);
        if (senderFollows)
            put("S MojiMuki", v.sMojiMuki, 1);
        put("A YokoCenter", v.aYokoCenter, d.m_YokoCenter);
        put("A YubinIchi", v.aYubinIchi, d.m_YubinIchi);
        put("A ZipSmall", v.aZipSmall, d.m_ZipSmall);
        put("A YubinWakuLarge", v.aYubinWakuLarge, d.m_YubinWakuLarge);
        put("A YubinWakuPrint", v.aYubinWakuPrint, d.m_YubinWakuPrint);
        put("A YubinwakuShape", v.aFrame.shape, d.m_AFrameDesign.shape);
        put("A YubinwakuColor", v.aFrame.colorChoice, d.m_AFrameDesign.colorChoice);
        put("A YubinwakuNuritsubushi", v.aFrame.fill, d.m_AFrameDesign.fill);
        put("A YubinwakuWakunashi", v.aFrame.noFrame, d.m_AFrameDesign.noFrame);
        put("A YubinwakuIro", v.aFrame.color, d.m_AFrameDesign.color);
        put("A YubinwakuBG", v.aFrame.background, d.m_AFrameDesign.background);
        put("A SokutatsuPrint", v.aSokutatsuPrint, d.m_SokutatsuPrint);
        put("A SokutatsuStamp", v.aSokutatsuStamp, d.m_SokutatsuStamp);
        put("A YubinHagakiPrint", v.aYubinHagakiPrint, d.m_YubinHagakiPrint);
        // The turn is taken from the form field, not from the dialog, so the stored value follows
        // the form's current state.
        put("A UpSideDown", v.aUpSideDown, f.UpSideDown);
        put("Shikirisen", v.shikirisen, d.m_Shikirisen);
        put("A Kokusai", v.aKokusai, d.m_Kokusai);
        // Recomputed after both frame designs may have changed.
        Envelope.senderFrame = v.senderFrameInUse();

        reload(Party::Addressee);
        // The sender family is reloaded too, because its direction may have just been forced to 1
        // and its attributes depend on that direction.
        if (both)
            reload(Party::Sender);
        refresh();
        return;
    }

    // Unlike the addressee branch, this one neither calls ruleH nor enables or disables controls,
    // so the small box and the 身分 rows stay as they were.
    if (!both)
        setOrientation(d.m_FutoMuki);
    FormSettings.SMojiMuki = Envelope.sMojiMuki = d.m_MojiMuki;
    // centring is a single field for both sides, so a sender apply changes what the addressee
    // shows; only the stored key, "S YokoCenter", is the sender's own.
    Envelope.centring = d.m_YokoCenter;
    if (!both)
        setInternational(d.m_Kokusai);
    FormSettings.Shikirisen = d.m_Shikirisen;

    if (!both)
        put("S FutoMuki", v.sFutoMuki, d.m_FutoMuki);
    put("S MojiMuki", v.sMojiMuki, d.m_MojiMuki);
    put("S YokoCenter", v.sYokoCenter, d.m_YokoCenter);
    put("S YubinIchi", v.sYubinIchi, d.m_YubinIchi);
    put("S ZipSmall", v.sZipSmall, d.m_ZipSmall);
    put("S ZipYokoStyle", v.sZipYokoStyle, d.m_ZipYokoStyle);
    put("S YubinWakuPrint", v.sYubinWakuPrint, d.m_YubinWakuPrint);
    put("S ZipLine", v.sZipLine, d.m_ZipLine);
    put("S YubinwakuShape", v.sFrame.shape, d.m_SFrameDesign.shape);
    put("S YubinwakuColor", v.sFrame.colorChoice, d.m_SFrameDesign.colorChoice);
    put("S YubinwakuNuritsubushi", v.sFrame.fill, d.m_SFrameDesign.fill);
    put("S YubinwakuWakunashi", v.sFrame.noFrame, d.m_SFrameDesign.noFrame);
    put("S YubinwakuIro", v.sFrame.color, d.m_SFrameDesign.color);
    put("S YubinwakuBG", v.sFrame.background, d.m_SFrameDesign.background);
    if (!both)
        put("S UpSideDown", v.sUpSideDown, f.UpSideDown);
    // "Shikirisen" has no side prefix, so whichever side is applied last sets it for both.
    put("Shikirisen", v.shikirisen, d.m_Shikirisen);
    if (!both)
        put("S Kokusai", v.sKokusai, d.m_Kokusai);
    Envelope.senderFrame = v.senderFrameInUse();

    reload(Party::Sender);
    // When both sides print, the addressee family is read again as well, so both come from the
    // section as it now stands.
    if (both)
        reload(Party::Addressee);
    // With sender true, the sender's date is rebuilt before the new preview if it prints one.
    refresh();
}

} // namespace morvik
