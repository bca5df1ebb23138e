// The transfer form's input rules on its edits, the yen mark, the receipt
// address, the face and Clear. Every accepted change goes on to the
// preview, which redraws the page.
//
// The one-line edits (account, amount, postcode, telephone) answer every
// change of their text, the program's own included; the multi-line ones the
// user's only. A handler that puts the previous text back marks it, so the
// change it makes itself is not answered again.

#include "dialogs/DlgFont.h"
#include "forms/EditLineBreaks.h"
#include "platform/ui/MessageBox.h"
#include "transfer/TransferFieldRules.h"
#include "transfer/TransferView.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

namespace morvik {

namespace {

void exclaim(QWidget* parent, const QString& text)
{
    platform::messageBox(parent, text, platform::MbButtons::Ok, platform::MbIcon::Exclamation);
}

} // namespace

void CMorvikView3::onYoshimuki(int value)
{
    State.yoshimuki = value;
}

void CMorvikView3::onChangeKouzabangou()
{
    if (puttingBack_)
        return;
    QLineEdit* edit = controls_.Kouzabangou;
    const AccountNumberCheck check = TransferFieldRules::checkAccountNumber(edit->text(), State.kouzabangou);
    if (check.refused()) {
        exclaim(this, check.message);
        puttingBack_ = true;
        edit->setText(check.text);
        edit->end(false);
        puttingBack_ = false;
    }
    State.kouzabangou = edit->text();
    State.kouzabangouDigits = TransferFieldRules::foldAccountNumber(State.kouzabangou);
    copyToPreview();
}

void CMorvikView3::onChangeKanyushamei()
{
    QPlainTextEdit* edit = controls_.Kanyushamei;
    const int caret = edit->textCursor().selectionEnd();
    const QString text = memberTextFromEdit(edit->toPlainText());
    if (TransferFieldRules::exceedsLines(text, TransferFieldRules::kSubscriberLines)) {
        fillingTexts_ = true;
        edit->setPlainText(editTextFromMember(State.kanyushamei));
        fillingTexts_ = false;
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(std::min(caret, int(edit->document()->characterCount() - 1)));
        edit->setTextCursor(cursor);
        edit->ensureCursorVisible();
        platform::messageBox(this, TransferFieldMessages::subscriberTooManyLines(), platform::MbButtons::Ok,
                             platform::MbIcon::None, platform::defaultMessageCaption());
        return;
    }
    State.kanyushamei = text;
    const std::array<QString, 2> lines = TransferFieldRules::splitSubscriber(text);
    State.kanyushameiLine = lines;
    copyToPreview();
}

void CMorvikView3::onChangeKingaku()
{
    if (puttingBack_)
        return;
    QLineEdit* edit = controls_.Kingaku;
    State.kingaku = edit->text();
    const bool rulesApply =
        !State.kingaku.isEmpty() && (!State.sashidasFile || State.amountState == AmountState::FormAmount);
    if (rulesApply) {
        const AmountCheck check = TransferFieldRules::filterAmount(State.kingaku);
        if (check.changed) {
            puttingBack_ = true;
            edit->setText(check.text);
            edit->end(false);
            puttingBack_ = false;
            State.kingaku = check.text;
        }
        for (const QString& message : check.messages)
            exclaim(this, message);
    }
    // Typed, the amount is the form's own, with a file open or not, like the
    // requester fields, also on a requester page that shows the form's
    // amount; a requester's own amount, or none, is not. What the program
    // itself shows is no typing.
    const bool formsAmount = !State.sashidasFile || State.amountState == AmountState::FormAmount;
    if (formsAmount && !showingValues_)
        State.ownKingaku = State.kingaku;
    copyToPreview();
}

void CMorvikView3::onYenmark()
{
    if (!State.yenmark) {
        const platform::MbResult answer =
            platform::messageBox(this, TransferFieldMessages::yenMarkQuestion(), platform::MbButtons::YesNo,
                                 platform::MbIcon::None, TransferFieldMessages::yenMarkCaption());
        State.yenmark = answer == platform::MbResult::Yes;
        controls_.Yenmark->setChecked(State.yenmark);
    } else {
        State.yenmark = false;
        controls_.Yenmark->setChecked(false);
    }
    copyToPreview();
}

void CMorvikView3::onChangeLimitedLines(int which)
{
    const std::array<QPlainTextEdit*, 3> edits{controls_.Tsushinran, controls_.Haraikominin, controls_.Haraikominin2};
    const std::array<QString*, 3> members{&State.tsushinran, &State.haraikominin, &State.haraikominin2};
    QPlainTextEdit* edit = edits[size_t(which)];
    QString& member = *members[size_t(which)];
    const int limit = which == 0 ? TransferFieldRules::kMessageLines : TransferFieldRules::kRequesterLines;
    const QString text = memberTextFromEdit(edit->toPlainText());
    if (TransferFieldRules::exceedsLines(text, limit)) {
        exclaim(this, which == 0 ? TransferFieldMessages::messageTooManyLines()
                                 : TransferFieldMessages::requesterTooManyLines());
        fillingTexts_ = true;
        edit->setPlainText(editTextFromMember(member));
        fillingTexts_ = false;
    } else {
        member = text;
        // Typed by the user while requester printing is off: the form's own.
        if (which > 0 && !State.sashidasFile) {
            if (which == 1)
                State.ownHaraikominin = text;
            else
                State.ownHaraikominin2 = text;
        }
    }
    copyToPreview();
}

void CMorvikView3::onChangeYubinbango()
{
    State.yubinbango = controls_.Yubinbango->text();
    if (!State.sashidasFile && !showingValues_)
        State.ownYubinbango = State.yubinbango;
    copyToPreview();
}

void CMorvikView3::onChangeDenwabango()
{
    State.denwabango = controls_.Denwabango->text();
    if (!State.sashidasFile && !showingValues_)
        State.ownDenwabango = State.denwabango;
    copyToPreview();
}

void CMorvikView3::onPrintJusho()
{
    State.printJusho = controls_.PrintJusho->isChecked();
    copyToPreview();
}

void CMorvikView3::onFont()
{
    const std::optional<FaceChoice> choice =
        ChooseFaceAndCharset(State.font, State.charSet, this, FormKind, 1, RunModalDialog);
    if (!choice)
        return;
    State.charSet = choice->charSet;
    State.font = choice->face;
    controls_.FontName->setText(State.font);
    copyToPreview();
}

void CMorvikView3::onClearAll()
{
    TransferFormState& s = State;
    s.kouzabangou.clear();
    s.kanyushamei.clear();
    s.kingaku.clear();
    s.tsushinran.clear();
    s.yubinbango.clear();
    s.haraikominin.clear();
    s.haraikominin2.clear();
    s.denwabango.clear();
    s.kanyushameiLine = {};
    s.kouzabangouDigits.clear();
    // The form's own values: with a file in use they go back to the file's,
    // with none they were only what was typed, which the user has just
    // cleared. Either way nothing typed and cleared comes back when
    // requester printing is switched off, or prints for a requester
    // without an amount of its own.
    s.setOwnValues(fileInUse(FilePath) ? s.fileOwn : RequesterValues{});
    showInControls();
    // A requester comes from the sender file, which clearing does not
    // touch, and its slip prints it whole: the page shown comes back too.
    showRequesterPageAgain();
    copyToPreview();
}

} // namespace morvik
