// The envelope size, the free width and length, the 180-degree turn, the flap
// and the label-sheet counts at the top of the address form.

#include "app/AddressFormIds.h"
#include "app/EnvelopeLayoutLoader.h"
#include "app/MorvikView1.h"
#include "dialogs/DlgFutoSizeFree.h"
#include "platform/registry/Registry.h"
#include "platform/ui/UpDown.h"
#include "preview/PreviewState.h"
#include "settings/LayoutSection.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace morvik {

namespace ids = AddressFormIds;

namespace {
const QString Common = QStringLiteral("Common");
using namespace EnvelopeLimits;
constexpr int MaxLabelCount = 3000;
const QString SizeQuestion = UnsavedEditGuard::withNote(QStringLiteral("このまま封筒サイズを切り替えますか？"));
} // namespace

void CMorvikView1::onEnvelopeSizeChange()
{
    AddressFormFields& f = FormFields;
    platform::Registry& s = *store_;
    // The new size's layout reads the data file again, over the typing.
    // Refused, the list shows the size still in use.
    if (!askBeforeLeaving(SizeQuestion, UnsavedEditGuard::FileRule::NeedsFile)) {
        const QSignalBlocker block(FormControls.SizeList);
        FormControls.SizeList->setCurrentIndex(f.FutoSize);
        return;
    }
    FormState.SizeChanging = 1;
    const int chosen = FormControls.SizeList->currentIndex();
    {
        // The list's new entry is taken below; the old size is stored first.
        const QSignalBlocker block(FormControls.SizeList);
        FormControls.SizeList->setCurrentIndex(f.FutoSize);
        updateData(true);
    }

    // The old size's values into its own section.
    const QString old = LayoutSectionName;
    s.writeInt(old, QStringLiteral("ASDojiPrint"), f.ASDojiPrint);
    s.writeInt(old, QStringLiteral("Futa"), f.Futa);
    if (f.SwitchNumber == 0) {
        s.writeInt(old, QStringLiteral("A Waki Banmen"), FormState.SideNoteOnFace);
        s.writeInt(old, QStringLiteral("A Mibun"), f.MibunPosition);
        s.writeInt(old, QStringLiteral("FutoHaba"), f.FutoHaba);
        s.writeInt(old, QStringLiteral("FutoNagasa"), f.FutoNagasa);
        s.writeInt(old, QStringLiteral("A UpSideDown"), f.UpSideDown);
        s.writeInt(QStringLiteral("FileAtesaki"), QStringLiteral("Page"), f.PageNumber);
    } else {
        s.writeInt(old, QStringLiteral("S Date"), FormSettings.SenderDate);
        s.writeInt(old, QStringLiteral("FutoHaba"), f.FutoHaba);
        s.writeInt(old, QStringLiteral("FutoNagasa"), f.FutoNagasa);
        if (f.ASDojiPrint == 0)
            s.writeInt(old, QStringLiteral("S UpSideDown"), f.UpSideDown);
        s.writeInt(QStringLiteral("FileSashidas"), QStringLiteral("Page"), f.PageNumber);
    }
    storeWindowPlacement(old);

    const int freeCount = LayoutSection::freeSizeCount(FreeSizeOrder);
    const int registration = LayoutSection::kFirstFreeSize + freeCount;
    int index = std::clamp(chosen, 0, registration);
    if (index == registration) {
        DlgFutoSizeFree dialog(this);
        dialog.setRegistry(store_);
        dialog.m_nSizeKind = 0;
        dialog.m_strProgramFolder = FormState.ProgramFolder;
        runModal(dialog);
        FreeSizeOrder = EnvelopeLayoutLoader::readFreeSizeOrder(s);
        const int count = LayoutSection::freeSizeCount(FreeSizeOrder);
        index = dialog.m_nSelected >= 0 && dialog.m_nSelected < count ? LayoutSection::kFirstFreeSize + dialog.m_nSelected
                                                                       : 0;
        const QSignalBlocker block(FormControls.SizeList);
        FormControls.SizeList->clear();
        FormControls.SizeList->addItems(EnvelopeLayoutLoader::sizeCaptions(s, FreeSizeOrder));
        FormControls.SizeList->setCurrentIndex(index);
    }
    f.FutoSize = index;
    s.writeInt(Common, QStringLiteral("FutoSize"), index);

    // The loader reads the new size's section, fills the list and the
    // dimensions, moves the window to the new size's place and brings the
    // page up again.
    destroyPreviewWindow();
    loadEnvelopeSettings();
    FormState.SizeChanging = 0;
}

namespace {

bool parsesInRange(const QString& text, int low, int high, int& value)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok || v < low || v > high)
        return false;
    value = v;
    return true;
}

} // namespace

void CMorvikView1::onFreeWidthChange()
{
    if (!LayoutSection::isFreeSize(FormFields.FutoSize) || FormState.SizeChanging != 0)
        return;
    destroyPreviewWindow();
    // Out of range: the form stays without a preview until the value is valid.
    if (!parsesInRange(FormControls.Width->text(), MinFreeWidth, MaxFreeDimension, FormFields.FutoHaba))
        return;
    Envelope.widthMm = FormFields.FutoHaba;
    makePreviewAnew();
}

void CMorvikView1::onFreeLengthChange()
{
    if (!LayoutSection::isFreeSize(FormFields.FutoSize) || FormState.SizeChanging != 0)
        return;
    destroyPreviewWindow();
    if (!parsesInRange(FormControls.Length->text(), MinFreeLength, MaxFreeDimension, FormFields.FutoNagasa))
        return;
    Envelope.lengthMm = FormFields.FutoNagasa;
    makePreviewAnew();
}

void CMorvikView1::onToggleUpsideDown()
{
    FormFields.UpSideDown = FormFields.UpSideDown == 0 ? 1 : 0;
    Envelope.upsideDown = FormFields.UpSideDown;
    // The preview's copy turns the arrow of a turned envelope.
    if (PreviewState* preview = PreviewWindow ? PreviewWindow->state() : nullptr)
        preview->UpsideDown = FormFields.UpSideDown;
    drawPreview();
}

namespace {

// The field as an unsigned whole number clamped to [low, high]; the clamped
// value goes back into the field when it differs.
int takeClamped(QLineEdit* field, platform::UpDown* spin, int low, int high)
{
    bool ok = false;
    const uint typed = field->text().trimmed().toUInt(&ok);
    const int value = static_cast<int>(std::clamp<qint64>(ok ? static_cast<qint64>(typed) : low, low, high));
    if (field->text().trimmed() != QString::number(value)) {
        const QSignalBlocker block(field);
        spin->setPos(value);
        field->setText(QString::number(value));
    }
    return value;
}

} // namespace

void CMorvikView1::onFlapMarginChange()
{
    if (!PreviewWindow)
        return;
    FormFields.Futa = takeClamped(FormControls.Flap, FormControls.FlapSpin, 0, MaxFlap);
}

void CMorvikView1::onLabelCountChange()
{
    if (!PreviewWindow)
        return;
    FormFields.LabelCount = takeClamped(FormControls.LabelCount, FormControls.LabelCountSpin, 1, MaxLabelCount);
    if (services_.countLabelPages)
        services_.countLabelPages(*this);
}

void CMorvikView1::onLabelStartChange()
{
    if (!PreviewWindow)
        return;
    FormFields.LabelStart =
        takeClamped(FormControls.LabelStart, FormControls.LabelStartSpin, 1, std::max(1, LabelGridCells));
    if (services_.countLabelPages)
        services_.countLabelPages(*this);
}

} // namespace morvik
