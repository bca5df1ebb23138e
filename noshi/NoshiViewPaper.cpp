// The noshi form's paper: the size list, "記憶", and the spins of the
// width and length. The timers that check typed sizes are in
// NoshiViewLifecycle.cpp.

#include "dialogs/DlgFutoSizeFree.h"
#include "noshi/NoshiPaperSize.h"
#include "noshi/NoshiSettings.h"
#include "noshi/NoshiView.h"
#include "platform/registry/Registry.h"
#include "platform/ui/TimerSet.h"
#include "platform/ui/UpDown.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace morvik {

// Rebuilds the size list from the captions NoshiPaperSize::listCaptions gives for the current
// free-size order, with each free size's name read from the store. The list's signals are blocked
// while it is cleared and refilled, so nothing connected to it sees the empty or half-filled list.
void CMorvikView2::fillSizeList()
{
    QComboBox* list = controls_.SizeList;
    const QSignalBlocker block(list);
    list->clear();
    const platform::Registry& s = store();
    list->addItems(NoshiPaperSize::listCaptions(State.freeSizeOrder,
                                                [&s](QChar key) { return NoshiSettings::freeSizeName(s, key); }));
    // A number past the list selects nothing.
    list->setCurrentIndex(State.sizeNumber < list->count() ? State.sizeNumber : -1);
}

void CMorvikView2::setSizeSpins()
{
    controls_.HabaSpin->setPos(State.haba);
    controls_.NagasaSpin->setPos(State.nagasa);
}

// Handles a choice in the size list. The preview is destroyed first and shown again at the end
// with the new size. The one entry at the registration position opens the free-size dialog instead
// of being a size itself.
void CMorvikView2::onSelchangeNoshiSize()
{
    platform::Registry& s = store();
    destroyPreview();
    int chosen = controls_.SizeList->currentIndex();
    // Nothing is selected: State and the stored size number stay as they were.
    if (chosen < 0)
        return;
    const int registration = NoshiPaperSize::registerPosition(State.freeSizeOrder);
    State.sizeNumber = chosen;
    // Only entries before the registration position are written straight away as the stored size
    // number.
    if (chosen < registration)
        s.writeInt(NoshiSettings::section(), QStringLiteral("NoshiSizeNumber"), chosen);
    if (chosen == registration) {
        DlgFutoSizeFree dialog(this);
        dialog.setRegistry(store_);
        dialog.m_nSizeKind = 1;
        dialog.m_strProgramFolder = ProgramFolder;
        runModal(dialog);
        State.freeSizeOrder = NoshiSettings::readFreeSizeOrder(s);
        const int count = NoshiPaperSize::freeCount(State.freeSizeOrder);
        // Maps the dialog's pick back to a list index. For example, a pick of 2 among 5 free sizes
        // gives kNamedCount + 2. A pick that is negative or past the reread count falls back to
        // entry 0.
        chosen = dialog.m_nSelected >= 0 && dialog.m_nSelected < count ? NoshiPaperSize::kNamedCount + dialog.m_nSelected
                                                                       : 0;
        State.sizeNumber = chosen;
        // The dialog may have changed the free sizes, so the list is rebuilt with the new choice
        // selected.
        fillSizeList();
        s.writeInt(NoshiSettings::section(), QStringLiteral("NoshiSizeNumber"), chosen);
    }
    NoshiSettings::readSize(s, State.sizeNumber, State.freeSizeOrder, State.haba, State.nagasa);
    setSizeSpins();
    showNoshiPreview();
    if (m_pPreview) {
        copyToPreview();
        drawPreview();
    }
    // The 20 ms timer is armed only once ControlsReady is 1.
    if (ControlsReady == 1)
        timers_->set(SizeChosenTimer, 20);
}

// Reads the leading numbers of the width and length texts into State, saves them for the current
// size, and disables "記憶".
void CMorvikView2::onStoreNoshiSize()
{
    controls_.Store->setEnabled(false);
    State.haba = leadingNumber(controls_.Haba->text());
    State.nagasa = leadingNumber(controls_.Nagasa->text());
    NoshiSettings::storeSize(store(), State.sizeNumber, State.freeSizeOrder, State.haba, State.nagasa);
}

} // namespace morvik
