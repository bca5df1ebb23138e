// The address form's print texts: the preparers gather what they read from
// the form (mode, texts, layout switches, both data files and pages, the
// no-file records) and leave the work to the print library; the preview
// gets its copy of each line as it is prepared.

#include "app/AddressFormIds.h"
#include "app/MorvikView1.h"
#include "preview/PreviewState.h"
#include "print/CustomerBarcodeData.h"
#include "print/PrintTextPreparer.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace morvik {

namespace ids = AddressFormIds;

namespace {

// The preview's own state, null while the form holds no preview (or one
// that keeps no copies).
PreviewState* previewStateOf(const CMorvikView1& form)
{
    return form.PreviewWindow ? form.PreviewWindow->state() : nullptr;
}

// The preview's copy of what a preparer of `line` wrote: each text line
// copies both sides' print texts whether or not each part ran; the names
// add their lengths and the form's honorific fields as typed; the postcode
// copies only the parts that ran.
void copyTextsToPreview(const CMorvikView1& form, PrintLine line, PreparedSides ran)
{
    PreviewState* p = previewStateOf(form);
    if (!p)
        return;
    const morvik::PrintTexts& t = form.PrintTexts;
    const AddressFormFields& f = form.FormFields;
    PreviewAddresseeTexts& a = p->Texts.A;
    PreviewSenderTexts& s = p->Texts.S;
    switch (line) {
    case PrintLine::Yubin:
        if (ran.addressee) {
            a.Yubin = t.A.Yubin.PrintText;
            a.PostcodeDigits = t.A.Yubin.PostcodeDigits;
        }
        if (ran.sender)
            s.Yubin = t.S.Yubin.PrintText;
        break;
    case PrintLine::Jusho1:
        a.Jusho1 = t.A.Jusho1.PrintText;
        s.Jusho1 = t.S.Jusho1.PrintText;
        break;
    case PrintLine::Jusho2:
        a.Jusho2 = t.A.Jusho2.PrintText;
        s.Jusho2 = t.S.Jusho2.PrintText;
        break;
    case PrintLine::Kaisha1:
        a.Kaisha1 = t.A.Kaisha1.PrintText;
        s.Kaisha1 = t.S.Kaisha1.PrintText;
        break;
    case PrintLine::Kaisha2:
        a.Kaisha2 = t.A.Kaisha2.PrintText;
        s.Kaisha2 = t.S.Kaisha2.PrintText;
        break;
    case PrintLine::Mibun:
        a.Mibun = t.A.Mibun.PrintText;
        s.Mibun = t.S.Mibun.PrintText;
        break;
    case PrintLine::Namae:
        a.Namae = t.A.Namae.PrintText;
        a.NameLength[0] = t.A.Namae.NameLength;
        a.Honorifics[0] = f.Keisho;
        s.Namae = t.S.Namae.PrintText;
        break;
    case PrintLine::Renmei1:
        a.Renmei1 = t.A.Renmei1.PrintText;
        a.NameLength[1] = t.A.Renmei1.NameLength;
        a.Honorifics[1] = f.Keisho1;
        break;
    case PrintLine::Renmei2:
        a.Renmei2 = t.A.Renmei2.PrintText;
        a.NameLength[2] = t.A.Renmei2.NameLength;
        a.Honorifics[2] = f.Keisho2;
        break;
    case PrintLine::Renmei3:
        a.Renmei3 = t.A.Renmei3.PrintText;
        a.NameLength[3] = t.A.Renmei3.NameLength;
        a.Honorifics[3] = f.Keisho3;
        break;
    case PrintLine::Sonota1:
        s.Sonota1 = t.S.Sonota1.PrintText;
        break;
    case PrintLine::Sonota2:
        s.Sonota2 = t.S.Sonota2.PrintText;
        break;
    }
}

void prepareLine(CMorvikView1& form, const PrintTextInputs& in, PrintLine line)
{
    const PreparedSides ran = PrepareLineText(form.PrintTexts, in, line);
    copyTextsToPreview(form, line, ran);
    // The barcode's address part follows the address lines, whoever
    // prepared them: a field edit, a record loaded or printed, a loader.
    if ((line == PrintLine::Jusho1 || line == PrintLine::Jusho2) && form.FormSettings.Barcode == 1)
        BuildCustomerBarcode(form.PrintTexts, form.Envelope.values.aBarcodeType, previewStateOf(form));
}

void prepareLine(CMorvikView1& form, PrintLine line)
{
    prepareLine(form, form.printTextInputs(), line);
}

} // namespace

PrintTextInputs CMorvikView1::printTextInputs() const
{
    const AddressFormFields& f = FormFields;
    const LayoutValues& v = Envelope.values;
    PrintTextInputs in;
    in.SwitchNumber = f.SwitchNumber;
    in.ASDojiPrint = f.ASDojiPrint;
    in.LabelMode = Labels.LabelMode;
    in.AMojiMuki = FormSettings.AMojiMuki;
    in.SMojiMuki = FormSettings.SMojiMuki;
    in.LabelMojiMuki = Labels.MojiMuki;
    in.AKokusai = v.aKokusai;
    in.AYubinIchi = v.aYubinIchi;
    in.SYubinIchi = v.sYubinIchi;
    in.StampPrint = Envelope.stamps.print;
    in.RyokinShurui = Envelope.stamps.feeKind;
    in.AKansuji = Envelope.addresseeAttributes.kansuji;
    in.SKansuji = Envelope.senderAttributes.kansuji;

    // The form's texts as the side being edited holds them.
    if (f.SwitchNumber == 0) {
        AddressRecord& r = in.FormAddressee;
        r[AddressRecord::Yubin] = f.Yubin;
        r[AddressRecord::Jusho1] = f.Jusho1;
        r[AddressRecord::Jusho2] = f.Jusho2;
        r[AddressRecord::Kaisha1] = f.Kaisha1;
        r[AddressRecord::Kaisha2] = f.Kaisha2;
        r[AddressRecord::Mibun] = f.Mibun;
        r[AddressRecord::Namae] = f.Namae;
        r[AddressRecord::Keisho] = f.Keisho;
        r[AddressRecord::Renmei1] = f.Renmei1;
        r[AddressRecord::Keisho1] = f.Keisho1;
        r[AddressRecord::Renmei2] = f.Renmei2;
        r[AddressRecord::Keisho2] = f.Keisho2;
        r[AddressRecord::Renmei3] = f.Renmei3;
        r[AddressRecord::Keisho3] = f.Keisho3;
    } else {
        SenderRecord& r = in.FormSender;
        r[SenderRecord::Yubin] = f.Yubin;
        r[SenderRecord::Jusho1] = f.Jusho1;
        r[SenderRecord::Jusho2] = f.Jusho2;
        r[SenderRecord::Kaisha1] = f.Kaisha1;
        r[SenderRecord::Kaisha2] = f.Kaisha2;
        r[SenderRecord::Mibun] = f.Mibun;
        r[SenderRecord::Namae] = f.Namae;
        r[SenderRecord::Sonota1] = f.Sonota1;
        r[SenderRecord::Sonota2] = f.Sonota2;
    }

    in.AddressPath = AddressPath;
    in.SenderPath = SenderPath;
    in.NoFileText = noFileText();
    in.AddressTable = &Tables.AddressTable;
    in.AddressPage = Pages.AddressPage;
    in.SenderTable = &Tables.SenderTable;
    in.SenderPage = Pages.SenderPage;
    in.AddresseeNoFileRecord = AddresseeWorkingTexts;
    in.SenderNoFileRecord = SenderWorkingTexts;

    const AddressFormState::Date& d = FormState.Today;
    in.Today = QDate(d.Year1900 + 1900, d.Month, d.Day);
    in.SDateType = v.sDateType;
    in.SDateTypeNen = v.sDateTypeNen;
    return in;
}

void CMorvikView1::PrepareYubinText() { prepareLine(*this, PrintLine::Yubin); }
void CMorvikView1::PrepareJusho1Text() { prepareLine(*this, PrintLine::Jusho1); }
void CMorvikView1::PrepareJusho2Text() { prepareLine(*this, PrintLine::Jusho2); }
void CMorvikView1::PrepareKaisha1Text() { prepareLine(*this, PrintLine::Kaisha1); }
void CMorvikView1::PrepareKaisha2Text() { prepareLine(*this, PrintLine::Kaisha2); }
void CMorvikView1::PrepareMibunText() { prepareLine(*this, PrintLine::Mibun); }
void CMorvikView1::PrepareNamaeText() { prepareLine(*this, PrintLine::Namae); }
void CMorvikView1::PrepareRenmei1Text() { prepareLine(*this, PrintLine::Renmei1); }
void CMorvikView1::PrepareRenmei2Text() { prepareLine(*this, PrintLine::Renmei2); }
void CMorvikView1::PrepareRenmei3Text() { prepareLine(*this, PrintLine::Renmei3); }
void CMorvikView1::PrepareSonota1Text() { prepareLine(*this, PrintLine::Sonota1); }
void CMorvikView1::PrepareSonota2Text() { prepareLine(*this, PrintLine::Sonota2); }

void CMorvikView1::prepareLineTexts()
{
    // The inputs are gathered once: no preparer changes what another reads.
    const PrintTextInputs in = printTextInputs();
    for (int l = static_cast<int>(PrintLine::Yubin); l <= static_cast<int>(PrintLine::Sonota2); ++l)
        prepareLine(*this, in, static_cast<PrintLine>(l));
}

void CMorvikView1::prepareAddresseeLineTexts()
{
    const PrintTextInputs in = printTextInputs();
    for (int l = static_cast<int>(PrintLine::Yubin); l <= static_cast<int>(PrintLine::Renmei3); ++l)
        prepareLine(*this, in, static_cast<PrintLine>(l));
}

void CMorvikView1::prepareTextOfControl(int controlId)
{
    static constexpr struct {
        int id;
        PrintLine line;
    } kLines[] = {
        {ids::Yubin, PrintLine::Yubin},     {ids::Jusho1, PrintLine::Jusho1},   {ids::Jusho2, PrintLine::Jusho2},
        {ids::Kaisha1, PrintLine::Kaisha1}, {ids::Kaisha2, PrintLine::Kaisha2}, {ids::Mibun, PrintLine::Mibun},
        {ids::Namae, PrintLine::Namae},     {ids::Keisho, PrintLine::Namae},    {ids::Renmei1, PrintLine::Renmei1},
        {ids::Keisho1, PrintLine::Renmei1}, {ids::Renmei2, PrintLine::Renmei2}, {ids::Keisho2, PrintLine::Renmei2},
        {ids::Renmei3, PrintLine::Renmei3}, {ids::Keisho3, PrintLine::Renmei3}, {ids::Sonota1, PrintLine::Sonota1},
        {ids::Sonota2, PrintLine::Sonota2},
    };
    for (const auto& l : kLines)
        if (l.id == controlId)
            prepareLine(*this, l.line);
}

void CMorvikView1::BuildPrintDate()
{
    const std::optional<QString> text = BuildPrintDateText(printTextInputs());
    if (!text)
        return;
    PrintTexts.S.DateText = *text;
    FormFields.Sashidashibi = *text;
    if (FormControls.Sashidashibi) {
        // Setting a line edit's text raises no edit signal: the change
        // handler runs here, as it does for the user's typing.
        const QSignalBlocker block(FormControls.Sashidashibi);
        FormControls.Sashidashibi->setText(*text);
        onDateFieldChange();
    } else if (PreviewWindow) {
        PreviewWindow->setDateText(*text);
    }
}

} // namespace morvik
