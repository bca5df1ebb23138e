// Requester printing on the transfer form: the check box, the page edit with
// its spin control and the "<<" and ">>" buttons. What the form holds is
// decided by TransferRequesterPrinting and TransferRequesters; here the
// controls follow.

#include "data/DataFileFormat.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UpDown.h"
#include "transfer/TransferRequesterPrinting.h"
#include "transfer/TransferView.h"
#include "transfer/TransferViewMessages.h"

#include <QCheckBox>
#include <QLineEdit>

namespace morvik {

void CMorvikView3::onToggleRequesterPrinting()
{
    // The box has already flipped itself; the form's value says what it was.
    const bool wasOn = State.sashidasFile;
    takeFromControls();
    State.sashidasFile = wasOn;
    platform::Registry& s = store();
    if (wasOn) {
        TransferRequesterPrinting::switchOff(State, s);
    } else {
        const RequesterPrintingResult r = TransferRequesterPrinting::switchOn(
            State, requesters_, s, Unicode == 1 ? DataEncoding::Utf16 : DataEncoding::ShiftJis);
        for (const DataMessage& m : r.messages)
            showTransferMessage(this, m);
    }
    enablePageControls(State.sashidasFile);
    if (State.sashidasFile && requesters_.count() > 0) {
        pageUpdating_ = true;
        controls_.PageSpin->setRange(1, requesters_.count());
        controls_.PageSpin->setPos(State.page);
        pageUpdating_ = false;
    }
    showInControls();
    copyToPreview();
}

void CMorvikView3::showRequesterPage(int p)
{
    requesters_.showPage(p, State);
    showInControls();
    copyToPreview();
}

void CMorvikView3::showFormAmountPageAgain()
{
    if (State.amountState == AmountState::FormAmount)
        showRequesterPageAgain();
}

void CMorvikView3::showRequesterPageAgain()
{
    if (State.sashidasFile && requesters_.clampPage(State.page) > 0)
        showRequesterPage(State.page);
}

void CMorvikView3::onChangeRequesterPage()
{
    if (pageUpdating_ || !m_pPreview || !State.sashidasFile)
        return;
    bool ok = false;
    int page = controls_.Page->text().trimmed().toInt(&ok);
    if (!ok)
        page = 1;
    page = std::max(page, 1);
    page = std::min(page, requesters_.count());
    if (page >= 1) {
        State.page = page;
        showRequesterPage(page);
    } else {
        showInControls();
        copyToPreview();
    }
}

void CMorvikView3::onFirstRequesterPage()
{
    controls_.PageSpin->setPos(1);
}

void CMorvikView3::onLastRequesterPage()
{
    controls_.PageSpin->setPos(requesters_.count());
}

} // namespace morvik
