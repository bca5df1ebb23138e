// The line attribute command and its apply step: the edited side's line
// attributes of the style in force go into the line attribute dialog, and its
// values come back into the form, into that one stored family, a new preview
// and the print texts.

#include "app/MorvikView1.h"
#include "dialogs/DlgGyozokusei.h"
#include "platform/registry/Registry.h"
#include "platform/ui/CommandUi.h"
#include "settings/LineAttributeFamily.h"

namespace morvik {

namespace {
constexpr int LineAttributesCommand = 3522;  // "行属性", Ctrl+G
}

void CMorvikView1::registerLineAttributeCommands()
{
    commandMap().on(LineAttributesCommand, [this] { OnLineAttributes(); });
    commandMap().onUpdate(LineAttributesCommand, [](platform::CommandUi& ui) { ui.enable(true); });
}

namespace {

// The writing value the side's lines follow: the label preset's direction in
// label mode, else the side's own.
int writingValueOf(const CMorvikView1& form)
{
    if (form.Labels.LabelMode == 1)
        return form.Labels.MojiMuki;
    return form.FormFields.SwitchNumber == 0 ? form.FormSettings.AMojiMuki : form.FormSettings.SMojiMuki;
}

} // namespace

void CMorvikView1::OnLineAttributes()
{
    if (!LineAttributeDialog) {
        LineAttributeDialog = new CDlgGyozokusei(this);
        LineAttributeDialog->ApplyLineAttributes = [this] { ApplyLineAttributes(); };
    }
    CDlgGyozokusei& d = *LineAttributeDialog;
    d.setRegistry(store_);
    const bool addressee = FormFields.SwitchNumber == 0;
    d.m_LabelMode = Labels.LabelMode;
    d.m_SwitchNumber = FormFields.SwitchNumber;
    d.m_FutoSize = FormFields.FutoSize;
    d.m_Kokusai = FormSettings.Kokusai;
    d.m_AYubinIchi = Envelope.values.aYubinIchi;
    d.m_SYubinIchi = Envelope.values.sYubinIchi;
    d.m_MojiMuki = writingValueOf(*this);

    const LineAttributes& a = addressee ? Envelope.addresseeAttributes : Envelope.senderAttributes;
    for (int i = 0; i < kFormLineCount; ++i) {
        const LineAttribute& l = a.lines[size_t(i)];
        CDlgGyozokusei::Row& row = d.m_Rows[size_t(i)];
        row.head = l.head;
        row.moji = l.size;
        // The postcode row's spacing is the international postcode line's.
        row.gyokan = i == kYubin ? a.kokusaiPostcodeSpacing : l.spacing;
        row.face = l.face;
        row.charSet = l.charSet;
        row.futoji = l.bold;
        row.shatai = l.italic;
        row.color = l.color;
        row.kansuji = a.kansuji[size_t(i)];
    }
    if (addressee)
        d.m_Clearance = a.clearance;
    d.m_Kotei = a.kotei;
    d.m_ProgramFolder = FormState.ProgramFolder;

    if (runModal(d) == QDialog::Accepted)
        ApplyLineAttributes();
}

void CMorvikView1::ApplyLineAttributes()
{
    if (!LineAttributeDialog)
        return;
    const CDlgGyozokusei& d = *LineAttributeDialog;
    const bool addressee = FormFields.SwitchNumber == 0;
    // In label mode the loader has made this the label preset's section.
    const QString section = LayoutSectionName;
    const Party party = addressee ? Party::Addressee : Party::Sender;
    const WritingStyle style = writingStyleOf(FormSettings.Kokusai == 1 ? 1 : 0, writingValueOf(*this));

    LineAttributes& a = addressee ? Envelope.addresseeAttributes : Envelope.senderAttributes;
    for (int i = 0; i < kFormLineCount; ++i) {
        const CDlgGyozokusei::Row& row = d.m_Rows[size_t(i)];
        LineAttribute& l = a.lines[size_t(i)];
        l.head = row.head;
        l.size = row.moji;
        if (i == kYubin)
            a.kokusaiPostcodeSpacing = row.gyokan;
        else
            l.spacing = row.gyokan;
        l.charSet = row.charSet;
        l.face = row.face;
        l.bold = row.futoji;
        l.italic = row.shatai;
        l.color = row.color;
        a.kansuji[size_t(i)] = row.kansuji;
    }
    if (addressee)
        a.clearance = d.m_Clearance;
    a.kotei = d.m_Kotei;
    LineAttributeFamily::store(*store_, section, party, style, a);

    // The refresh: a new preview with the settings and the texts of the
    // sides that print. Every new preview loads the picture itself.
    makePreviewAnew();
}

} // namespace morvik
