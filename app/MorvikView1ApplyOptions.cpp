// The print option command and its apply step. The print option dialog hands
// the extras of the side being edited to the form: on the addressee side the
// side note, the picture, the customer barcode and the stamp switch; on the
// sender side the picture and the date. The form takes them, the layout
// section stores them, and the preview is made anew with every print text
// rebuilt before it draws.
//
// While both sides print on one envelope the picture belongs to the
// addressee: a sender apply takes none. Label sheets store into the label
// preset's section, keep "StampPrint" and leave the date alone.

#include "app/MorvikView1.h"
#include "dialogs/DlgPrintOption.h"
#include "dialogs/DlgStamp.h"
#include "platform/registry/Registry.h"
#include "preview/PreviewState.h"
#include "print/CustomerBarcodeData.h"
#include "settings/StampSettings.h"

#include <QLineEdit>

namespace morvik {

namespace {

constexpr int PrintOptionsCommand = 3526;

} // namespace

void CMorvikView1::registerPrintOptionCommands()
{
    commandMap().on(PrintOptionsCommand, [this] { OnPrintOptions(); });
    commandMap().onUpdate(PrintOptionsCommand, [](platform::CommandUi& ui) { ui.enable(true); });
}

CDlgPrintOption& CMorvikView1::printOptionDialog()
{
    if (printOptionDialog_)
        return *printOptionDialog_;
    printOptionDialog_ = new CDlgPrintOption(this);
    CDlgPrintOption& d = *printOptionDialog_;
    d.setRegistry(store_);
    d.Apply = [this] { ApplyPrintOptions(); };
    d.OpenStamp = [this, &d] { runStampDialog(d); };
    return d;
}

void CMorvikView1::runStampDialog(CDlgPrintOption& options)
{
    auto* stamp = options.findChild<CDlgStamp*>(QString(), Qt::FindDirectChildrenOnly);
    if (!stamp) {
        stamp = new CDlgStamp(&options);
        stamp->setRegistry(store_);
        stamp->PrintOptions = &options;
        // The form's own preview, looked up at each call: the apply step
        // replaces it.
        stamp->TakeStamp = [this](const stampdlg::Values& v, bool international) {
            StampMarks& m = Envelope.stamps;
            m.feeKind = v.kind;
            m.reference = v.reference;
            m.charSet = v.charSet;
            m.face = v.face;
            if (v.kind == 0) {
                m.feeNote = v.feesLater;
                m.office = v.office;
                if (international)
                    m.officeRomaji = v.officeLatin;
                m.approvalNumber = v.approval;
                m.yearType = v.yearType;
                m.year = v.yearType == 0 ? v.westernYear : v.reiwaYear;
                m.month = v.month;
                m.day = v.day;
                m.validity = v.validityWord;
                m.addedWords = v.addedWords;
            } else {
                m.postingOffice = v.postingOffice;
                m.mark = v.mark;
                m.markOutside = v.markOutside;
                m.deliveryMargin = v.deliveryDelay;
                m.shape = v.shape;
                m.size = v.size;
            }
            if (PreviewState* preview = PreviewWindow ? PreviewWindow->state() : nullptr)
                preview->Settings.Stamps = m;
            drawPreview();
        };
        // The first international business reply of a layout: the address
        // frame moves beside the mark, and the preview saves it there when
        // the apply step replaces it.
        stamp->MoveInternationalFrame = [this] {
            PreviewState* p = PreviewWindow ? PreviewWindow->state() : nullptr;
            if (!p)
                return;
            const auto c = stampdlg::internationalReplyFrame(p->PageWidthPx, p->PageHeightPx, p->Zoom,
                                                             p->PreviewTurned == 1);
            p->AddressPolygon = Polygon{c[0], c[1], c[2], c[3]};
        };
    }
    stamp->m_ProgramFolder = options.m_ProgramFolder;
    stamp->m_LayoutSection = options.m_LayoutSection;
    stamp->m_Barcode = options.m_Barcode;
    runModal(*stamp);
}

void CMorvikView1::OnPrintOptions()
{
    CDlgPrintOption& d = printOptionDialog();
    const AddressFormFields& f = FormFields;
    const LayoutValues& v = Envelope.values;
    const PictureOptions& picture = Envelope.picture;
    d.m_SwitchNumber = f.SwitchNumber;
    d.m_LabelMode = Labels.LabelMode;
    d.m_FutoSize = f.FutoSize;
    d.m_FutoHaba = f.FutoHaba;
    d.m_FutoNagasa = f.FutoNagasa;
    d.m_ProgramFolder = FormState.ProgramFolder;
    d.m_Bitmap = picture.on;
    d.m_BitmapFile = picture.file;
    d.m_BitmapSize = picture.givenSize;
    d.m_BitmapWidth = picture.widthMm;
    d.m_BitmapHeight = picture.heightMm;
    if (f.SwitchNumber == 0) {
        d.m_Barcode = FormSettings.Barcode;
        d.m_BarcodeType = v.aBarcodeType;
        d.m_StampPrint = Envelope.stamps.print;
        d.m_Waki = v.aWaki;
        d.m_WakiIndex = v.aWakiIndex;
        d.m_Kokusai = FormSettings.Kokusai;
    } else {
        d.m_SenderMojiMuki = FormSettings.SMojiMuki;
        d.m_Date = FormSettings.SenderDate;
        d.m_DateType = v.sDateType;
        d.m_DateTypeNen = v.sDateTypeNen;
        d.m_MojiSize = v.sDateSize;
        d.m_CharSet = v.sDateCharSet;
        d.m_FontName = v.sDateFont;
        d.m_Color = v.sDateColor;
    }
    if (runModal(d) != QDialog::Accepted)
        return;
    // From now on a new preview shows the page, not the first-use help.
    FormState.FileSakuseiKeiken = 1;
    ApplyPrintOptions();
}

void CMorvikView1::ApplyPrintOptions()
{
    const CDlgPrintOption& d = printOptionDialog();
    platform::Registry& s = *store_;
    const QString& section = LayoutSectionName;
    const AddressFormFields& f = FormFields;
    LayoutValues& v = Envelope.values;
    const bool label = Labels.LabelMode == 1;
    const bool both = f.ASDojiPrint != 0;
    const PictureOptions picture{d.m_Bitmap, d.m_BitmapFile, d.m_BitmapSize, d.m_BitmapWidth, d.m_BitmapHeight};

    const auto takePicture = [&](PictureOptions& side) {
        side = picture;
        Envelope.picture = picture;
        FormSettings.Picture = picture.on;
        FormSettings.PictureFile = picture.file;
    };
    const auto writePicture = [&](const char* prefix) {
        const QString p = QString::fromLatin1(prefix);
        s.writeInt(section, p + QStringLiteral("Bitmap"), picture.on);
        s.writeString(section, p + QStringLiteral("BitmapFile"), picture.file);
        s.writeInt(section, p + QStringLiteral("BitmapSize"), picture.givenSize);
        s.writeInt(section, p + QStringLiteral("BitmapWidth"), picture.widthMm);
        s.writeInt(section, p + QStringLiteral("BitmapHeight"), picture.heightMm);
    };

    const bool sender = f.SwitchNumber == 1;
    if (!sender) {
        FormSettings.Barcode = d.m_Barcode;
        v.aBarcode = d.m_Barcode;
        v.aBarcodeType = d.m_BarcodeType;
        Envelope.stamps.print = d.m_StampPrint;
        takePicture(v.aPicture);
        v.aWaki = d.m_Waki;
        v.aWakiIndex = d.m_WakiIndex;
        Envelope.sideNote = SideNotePreset{d.m_WakiMoji, d.m_WakiWaku, d.m_MojiSize, d.m_CharSet,
                                           d.m_FontName, d.m_Color,    d.m_WakiMuki};
        const int onFace = d.m_Waki == 1 && !d.m_WakiMoji.isEmpty() ? 1 : 0;
        Envelope.sideNotePrints = onFace == 1;
        v.aWakiBanmen = onFace;
        FormState.SideNoteOnFace = onFace;
        FormState.SideNoteAvailable = onFace;

        s.writeInt(section, QStringLiteral("A Waki Banmen"), onFace);
        s.writeInt(section, QStringLiteral("A Barcode"), d.m_Barcode);
        s.writeInt(section, QStringLiteral("A BarcodeType"), d.m_BarcodeType);
        writePicture("A ");
        s.writeInt(section, QStringLiteral("A Waki"), d.m_Waki);
        s.writeInt(section, QStringLiteral("A WakiIndex"), d.m_WakiIndex);
        if (!label)
            stamp::StampPrint.write(d.m_StampPrint, s);
    } else {
        const bool takesPicture = !both || label;
        if (takesPicture)
            takePicture(v.sPicture);
        if (!label) {
            FormSettings.SenderDate = d.m_Date;
            v.sDate = d.m_Date;
            if (FormControls.Sashidashibi)
                FormControls.Sashidashibi->setEnabled(d.m_Date == 1);
            v.sDateType = d.m_DateType;
            v.sDateTypeNen = d.m_DateTypeNen;
            v.sDateSize = d.m_MojiSize;
            v.sDateCharSet = d.m_CharSet;
            v.sDateFont = d.m_FontName;
            v.sDateColor = d.m_Color;
            if (d.m_Date == 1)
                BuildPrintDate();
        }
        if (takesPicture)
            writePicture("S ");
        if (!label) {
            s.writeInt(section, QStringLiteral("S Date"), v.sDate);
            s.writeInt(section, QStringLiteral("S DateType"), v.sDateType);
            s.writeInt(section, QStringLiteral("S DateTypeNen"), v.sDateTypeNen);
            s.writeInt(section, QStringLiteral("S DateSize"), v.sDateSize);
            s.writeInt(section, QStringLiteral("S DateCharSet"), v.sDateCharSet & 0xFF);
            s.writeString(section, QStringLiteral("S DateFont"), v.sDateFont);
            s.writeInt(section, QStringLiteral("S DateColor"), v.sDateColor);
        }
    }
    refreshPreviewAfterApply(FormSettings.SenderDate, false);
}

void CMorvikView1::refreshPreviewAfterApply(int senderDate, bool buildSenderDate)
{
    // The sender's date in the new format before the texts are handed over.
    if (FormFields.SwitchNumber == 1 && Labels.LabelMode == 0 && senderDate == 1 && buildSenderDate)
        BuildPrintDate();
    makePreviewAnew();
    // A new preview has read the picture as it was made; the form loads it
    // itself only when no preview could be made.
    if (FormSettings.Picture == 1 && !PreviewWindow)
        LoadPrintImage();
}

} // namespace morvik
