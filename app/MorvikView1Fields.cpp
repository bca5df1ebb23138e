// Typing in the record fields of the address form: every edit updates the
// form's copy of the field, marks the form as edited and redraws the preview.
// The title position, the small-honorific box and the date field change what
// prints but are not edits of the record.

#include "app/AddressFormIds.h"
#include "app/HonorificLists.h"
#include "app/MorvikView1.h"
#include "preview/PreviewState.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QLineEdit>

namespace morvik {

namespace ids = AddressFormIds;

namespace {

const QString ZeroPostcodeCaption = QStringLiteral("ゼロで始まる郵便番号");
const QString ZeroPostcodeText = QStringLiteral(
    "ゼロで始まる７桁の郵便番号が入力されました。\n\nこれを保存したファイルをエクセルで編集する場合、以下の注意が必要です。\n"
    "◆「セルの書式設定」で、「表示形式」→「その他」→「郵便番号」に設定する\n\n"
    "あるいは入力時に３桁目の次にハイフンを入れると、エクセル編集に適します。\n\n\n"
    "このメッセージが再び表示されることはありません。");

struct FieldRow {
    int id;
    QString AddressFormFields::*field;
    int copyTarget;  // -1: never copied into 登録名
    bool redraw;
};

const FieldRow kFieldRows[] = {
    {ids::Yubin, &AddressFormFields::Yubin, FormFieldRules::Yubin, true},
    {ids::Jusho1, &AddressFormFields::Jusho1, FormFieldRules::Jusho1, true},
    {ids::Jusho2, &AddressFormFields::Jusho2, FormFieldRules::Jusho2, true},
    {ids::Kaisha1, &AddressFormFields::Kaisha1, FormFieldRules::Kaisha1, true},
    {ids::Kaisha2, &AddressFormFields::Kaisha2, FormFieldRules::Kaisha2, true},
    {ids::Mibun, &AddressFormFields::Mibun, FormFieldRules::Mibun, true},
    {ids::Namae, &AddressFormFields::Namae, FormFieldRules::Namae, true},
    {ids::Renmei1, &AddressFormFields::Renmei1, -1, true},
    {ids::Renmei2, &AddressFormFields::Renmei2, -1, true},
    {ids::Renmei3, &AddressFormFields::Renmei3, -1, true},
    {ids::Bikou1, &AddressFormFields::Bikou1, -1, false},  // remarks do not print
    {ids::Bikou2, &AddressFormFields::Bikou2, -1, false},
    {ids::Sonota1, &AddressFormFields::Sonota1, -1, true},
    {ids::Sonota2, &AddressFormFields::Sonota2, -1, true},
};

struct HonorificRow {
    int id;
    QString AddressFormFields::*field;
};

const HonorificRow kHonorificRows[] = {
    {ids::Keisho, &AddressFormFields::Keisho},
    {ids::Keisho1, &AddressFormFields::Keisho1},
    {ids::Keisho2, &AddressFormFields::Keisho2},
    {ids::Keisho3, &AddressFormFields::Keisho3},
};

} // namespace

void CMorvikView1::onFieldEdited(int controlId)
{
    const FieldRow* row = nullptr;
    for (const FieldRow& r : kFieldRows)
        if (r.id == controlId)
            row = &r;
    auto* edit = qobject_cast<QLineEdit*>(control(controlId));
    if (!row || !edit)
        return;
    AddressFormFields& f = FormFields;
    FormState.FormDirty = 1;

    const bool nameRow = controlId == ids::Namae || controlId == ids::Renmei1 || controlId == ids::Renmei2
                         || controlId == ids::Renmei3;
    if (nameRow) {
        // A name prints with its honorific: both are taken as they stand.
        const AddressFormControls& c = FormControls;
        f.Namae = FormFieldRules::cut(c.Namae->text(), FormFieldRules::FieldMax);
        f.Renmei1 = FormFieldRules::cut(c.Renmei1->text(), FormFieldRules::FieldMax);
        f.Renmei2 = FormFieldRules::cut(c.Renmei2->text(), FormFieldRules::FieldMax);
        f.Renmei3 = FormFieldRules::cut(c.Renmei3->text(), FormFieldRules::FieldMax);
        for (const HonorificRow& h : kHonorificRows)
            if (auto* box = qobject_cast<QComboBox*>(control(h.id)))
                f.*h.field = FormFieldRules::cut(box->currentText(), FormFieldRules::HonorificMax);
    } else {
        f.*row->field = FormFieldRules::cut(edit->text(), FormFieldRules::FieldMax);
    }

    if (row->copyTarget >= 0
        && FormFieldRules::copiesToRegisteredName(OperationOptions.TorokumeiTensha,
                                                  OperationOptions.SideTorokumeiTensha,
                                                  static_cast<FormFieldRules::CopyTarget>(row->copyTarget))) {
        f.Torokumei = f.*row->field;
        FormControls.Torokumei->setEditText(f.Torokumei);
    }

    if (controlId == ids::Yubin) {
        if (Pages.ZeroZipMessage == 0 && FormFieldRules::zeroPostcodeNeedsHint(f.Yubin)) {
            // Marked first: the hint is shown at most once, even if the box
            // is still open when the next digit arrives.
            Pages.ZeroZipMessage = 1;
            platform::messageBox(this, ZeroPostcodeText, platform::MbButtons::Ok, platform::MbIcon::Information,
                                 ZeroPostcodeCaption);
            store_->writeInt(QStringLiteral("Common"), QStringLiteral("ZeroZipMessage"), 1);
        }
    }

    // The remarks do not print: the page stays as it is.
    if (row->redraw)
        prepareTextOfControl(controlId);
    if (row->redraw && PreviewWindow) {
        PreviewWindow->setFormEdited();
        drawPreview();
    }
}

void CMorvikView1::onHonorificChosen(int controlId)
{
    for (const HonorificRow& h : kHonorificRows) {
        if (h.id != controlId)
            continue;
        auto* box = qobject_cast<QComboBox*>(control(h.id));
        if (!box)
            return;
        FormState.FormDirty = 1;
        FormFields.*h.field = FormFieldRules::cut(box->currentText(), FormFieldRules::HonorificMax);
        updateSmallHonorificBox();
        prepareTextOfControl(controlId);
        if (PreviewWindow) {
            PreviewWindow->setFormEdited();
            drawPreview();
        }
        return;
    }
}

void CMorvikView1::onTitlePosition(int position)
{
    FormFields.MibunPosition = position;
    if (PreviewState* preview = PreviewWindow ? PreviewWindow->state() : nullptr)
        preview->Settings.AMibun = position;
    // The vertical layout blanks the title it has drawn; the preview gets
    // the prepared title back.
    PrepareMibunText();
    drawPreview();
}

void CMorvikView1::onToggleSmallHonorific()
{
    FormFields.KeishoIkiSmall = FormFields.KeishoIkiSmall == 0 ? 1 : 0;
    if (PreviewState* preview = PreviewWindow ? PreviewWindow->state() : nullptr)
        preview->Settings.KeishoIkiSmall = FormFields.KeishoIkiSmall;
    drawPreview();
}

void CMorvikView1::startPostcodeSearchAfresh()
{
    PostcodeOptions.NewSearch = 1;
    PostcodeOptions.SearchEnabled = 1;
}

void CMorvikView1::onDateFieldChange()
{
    FormFields.Sashidashibi = FormControls.Sashidashibi->text();
    PrintTexts.S.DateText = FormFields.Sashidashibi;
    if (PreviewWindow) {
        PreviewWindow->setDateText(FormFields.Sashidashibi);
        drawPreview();
    }
}

} // namespace morvik
