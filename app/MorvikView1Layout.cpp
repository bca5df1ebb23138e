// Loading the layout of the current envelope size or label preset into the
// form, and the preview window's place in it. The loaders fill what the form
// itself shows (the size, the size list, the flap, the turn, the data files
// and pages) and decide how the page comes up: at once, or after the
// addressee file was read by the refresh timer. The layout values that only
// printing and the preview use join as those parts are written.

#include "app/AddressFormIds.h"
#include "app/MorvikView1.h"
#include "platform/registry/Registry.h"
#include "platform/ui/TimerSet.h"
#include "platform/ui/UpDown.h"
#include "settings/CheckedSettings.h"
#include "settings/LayoutSection.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace morvik {

namespace ids = AddressFormIds;

namespace {
const QString Common = QStringLiteral("Common");
}

void CMorvikView1::loadEnvelopeSettings()
{
    platform::Registry& s = *store_;
    AddressFormFields& f = FormFields;
    AddressFormControls& c = FormControls;

    // Size.
    FreeSizeOrder = s.readString(Common, QStringLiteral("FreeSizeOrder"), QStringLiteral("!"));
    f.FutoSize = CheckedSettings::clampFutoSize(s.readInt(Common, QStringLiteral("FutoSize"), 0), FreeSizeOrder);
    LayoutSectionName = LayoutSection::envelopeSection(f.FutoSize, FreeSizeOrder);
    const LayoutSection::Dimensions size = LayoutSection::dimensions(f.FutoSize, FreeSizeOrder, s);
    f.FutoHaba = size.widthMm;
    f.FutoNagasa = size.lengthMm;

    FormState.PreviewTurned = s.readInt(Common, QStringLiteral("PreviewYoko"), 0);

    // Size list: the standard sizes, the registered free sizes, then the entry
    // that registers a new one.
    QStringList captions;
    for (const StandardSize& standard : LayoutSection::standardSizes())
        captions << QString::fromUtf16(standard.caption);
    for (int i = 1; i < FreeSizeOrder.size(); ++i)
        captions << s.readString(LayoutSection::freeSizeSection(FreeSizeOrder.at(i)), QStringLiteral("SizeName"),
                                 QString());
    captions << QStringLiteral("自由サイズ登録");
    c.SizeList->clear();
    c.SizeList->addItems(captions);

    const bool standardSize = !LayoutSection::isFreeSize(f.FutoSize);
    c.Width->setReadOnly(standardSize);
    c.Length->setReadOnly(standardSize);
    c.WidthSpin->setEnabled(!standardSize);
    c.LengthSpin->setEnabled(!standardSize);

    f.ASDojiPrint = s.readInt(LayoutSectionName, QStringLiteral("ASDojiPrint"), 0);
    f.Futa = s.readInt(LayoutSectionName, QStringLiteral("Futa"), 0);
    const bool postcard = LayoutSection::isPostcard(f.FutoSize);
    if (postcard)
        f.Futa = 0;
    setEnabledIds({ids::LabelFlap, ids::Flap, ids::FlapSpin, ids::LabelFlapUnit}, !postcard);

    FormSettings.Shikirisen = s.readInt(LayoutSectionName, QStringLiteral("Shikirisen"), 0);
    Calibration.PrinterMarginLeft = s.readInt(LayoutSectionName, QStringLiteral("PrinterMarginLeft"), 0);
    Calibration.PrinterMarginTop = s.readInt(LayoutSectionName, QStringLiteral("PrinterMarginTop"), 0);
    FormState.AutoStartMargin = s.readInt(LayoutSectionName, QStringLiteral("PrinterMarginAutoGet"), 1);
    Calibration.PositionAdjustYoko = s.readInt(LayoutSectionName, QStringLiteral("PositionAdjustYoko"), 0);
    Calibration.PositionAdjustTate = s.readInt(LayoutSectionName, QStringLiteral("PositionAdjustTate"), 0);
    Calibration.PrinterMarginLeftList = s.readInt(Common, QStringLiteral("PrinterMarginLeftList"), 0);
    Calibration.PrinterMarginTopList = s.readInt(Common, QStringLiteral("PrinterMarginTopList"), 0);
    FormState.ListAutoStartMargin = s.readInt(Common, QStringLiteral("PrinterMarginAutoGetList"), 1);

    if (f.SwitchNumber == 0) {
        c.NameCaption->setText(QStringLiteral("名前+敬称"));
        f.UpSideDown = s.readInt(LayoutSectionName, QStringLiteral("A UpSideDown"), 0);
        f.MibunPosition = s.readInt(LayoutSectionName, QStringLiteral("A Mibun"), 0);
        FormState.OneRecordPrint = s.readInt(Common, QStringLiteral("Ikken Print"), 1);
    } else {
        c.NameCaption->setText(QStringLiteral("名前"));
        f.UpSideDown = s.readInt(LayoutSectionName, QStringLiteral("S UpSideDown"), 0);
        FormSettings.SenderDate = s.readInt(LayoutSectionName, QStringLiteral("S Date"), 0);
        c.Sashidashibi->setEnabled(FormSettings.SenderDate == 1);
        if (FormSettings.SenderDate == 1)
            f.Sashidashibi = s.readString(LayoutSectionName, QStringLiteral("S DateMoji"), QString());
    }
    updateData(false);
    c.WidthSpin->setRange(90, 999);
    c.LengthSpin->setRange(140, 999);
    c.FlapSpin->setRange(0, 300);

    loadDataFiles();
}

void CMorvikView1::loadLabelSettings()
{
    platform::Registry& s = *store_;
    const int preset = s.readInt(QStringLiteral("Label"), QStringLiteral("SetteiIndex"), 0);
    FreeSizeOrder = s.readString(Common, QStringLiteral("FreeSizeOrder"), QStringLiteral("!"));
    LayoutSectionName = LayoutSection::name(FormFields.FutoSize, FreeSizeOrder, true, preset);
    FormFields.MibunPosition = s.readInt(LayoutSectionName, QStringLiteral("A Mibun"), 0);
    updateData(false);
    loadDataFiles();
}

void CMorvikView1::loadDataFiles()
{
    platform::Registry& s = *store_;
    AddressFormFields& f = FormFields;
    auto disableNavigation = [this] {
        setEnabledIds({ids::LabelPage, ids::Page, ids::PageSpin, ids::PagePrevious, ids::PageNext}, false);
    };
    auto notePath = [this, &s](const char* list, const QString& path) {
        s.writeString(QString::fromLatin1(list), QStringLiteral("FilePath0"), path);
        if (services_.rebuildRecentFileMenu)
            services_.rebuildRecentFileMenu();
    };

    if (f.SwitchNumber == 0) {
        SenderPath = s.readString(QStringLiteral("FileSashidas"), QStringLiteral("Path"), noFileText());
        Pages.SenderPage = s.readInt(QStringLiteral("FileSashidas"), QStringLiteral("Page"), 1);
        if (f.ASDojiPrint != 0 && Labels.LabelMode == 0 && fileInUse(SenderPath) && services_.readSenderFile)
            services_.readSenderFile(*this);
        f.FilePathText = s.readString(QStringLiteral("FileAtesaki"), QStringLiteral("Path"), noFileText());
        Pages.AddressPage = s.readInt(QStringLiteral("FileAtesaki"), QStringLiteral("Page"), 1);
        Pages.RegisteredNameIndex = Pages.AddressPage - 1;
        FormControls.FilePath->setText(f.FilePathText);
        if (f.NewEntry == 0) {
            if (fileInUse(f.FilePathText)) {
                FormState.OneRecordPrintAvailable = 1;
                notePath("Common\\RecentAte", f.FilePathText);
                AddressPath = f.FilePathText;
                timers_->set(ids::RefreshTimer, ids::RefreshDelayMs);
                return;
            }
            FormState.OneRecordPrint = 1;
            FormState.OneRecordPrintAvailable = 0;
            disableNavigation();
        }
        if (!PreviewWindow) {
            placePreviewWindow();
            pushSettingsToPreview();
        }
        if (f.ASDojiPrint != 0 && FormSettings.SenderDate == 1 && PreviewWindow)
            PreviewWindow->setDateText(f.Sashidashibi);
        drawPreview();
        return;
    }

    f.FilePathText = s.readString(QStringLiteral("FileSashidas"), QStringLiteral("Path"), noFileText());
    Pages.SenderPage = s.readInt(QStringLiteral("FileSashidas"), QStringLiteral("Page"), 1);
    Pages.RegisteredNameIndex = Pages.SenderPage - 1;
    FormControls.FilePath->setText(f.FilePathText);
    if (f.NewEntry == 0) {
        if (fileInUse(f.FilePathText)) {
            notePath("Common\\RecentSashi", f.FilePathText);
            SenderPath = f.FilePathText;
            FormState.OneRecordPrintAvailable = 1;
            if (services_.readSenderFile)
                services_.readSenderFile(*this);
        } else {
            FormState.OneRecordPrintAvailable = 0;
            disableNavigation();
        }
    }
    Pages.SavedRecordCount = Pages.RecordCount;
    AddressPath = s.readString(QStringLiteral("FileAtesaki"), QStringLiteral("Path"), noFileText());
    Pages.AddressPage = s.readInt(QStringLiteral("FileAtesaki"), QStringLiteral("Page"), 1);
    if (f.ASDojiPrint != 0 && Labels.LabelMode == 0 && fileInUse(AddressPath)) {
        timers_->set(ids::RefreshTimer, ids::RefreshDelayMs);
        return;
    }
    Pages.RecordCount = Pages.SavedRecordCount;
    placePreviewWindow();
    pushSettingsToPreview();
    if (FormSettings.SenderDate == 1 && PreviewWindow)
        PreviewWindow->setDateText(f.Sashidashibi);
    drawPreview();
}

void CMorvikView1::placePreviewWindow()
{
    if (!PreviewWindow && services_.createPreview)
        PreviewWindow = services_.createPreview(*this);
}

void CMorvikView1::pushSettingsToPreview()
{
    // The preview's copies of the layout settings are handed over by the
    // preview itself once it exists; nothing to copy while there is none.
}

void CMorvikView1::drawPreview()
{
    if (PreviewWindow)
        PreviewWindow->draw();
}

void CMorvikView1::destroyPreviewWindow()
{
    PreviewWindow.reset();
}

} // namespace morvik
