// The address form's print texts: the preparers gather what they read from
// the form (mode, texts, layout switches, both data files and pages, the
// no-file records) and leave the work to the print library; the preview
// gets its copy of each line as it is prepared.

#include "app/AddressFormIds.h"
#include "app/MorvikView1.h"
#include "preview/PreviewState.h"
#include "print/CustomerBarcodeData.h"
#include "print/LayoutTexts.h"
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

// The form's honorific fields as typed, as the layouts read them.
std::array<QString, 4> honorificsOf(const AddressFormFields& f)
{
    return {f.Keisho, f.Keisho1, f.Keisho2, f.Keisho3};
}

// The preview's copy of what a preparer of `line` wrote.
void copyTextsToPreview(const CMorvikView1& form, PrintLine line, PreparedSides ran)
{
    if (PreviewState* p = previewStateOf(form))
        copyLineTexts(p->Texts, form.PrintTexts, honorificsOf(form.FormFields), line, ran);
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

PreviewTexts CMorvikView1::pageTexts() const
{
    LayoutTextExtras extras;
    extras.honorifics = honorificsOf(FormFields);
    extras.dateText = FormFields.Sashidashibi;
    return layoutTextsOf(PrintTexts, extras);
}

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
