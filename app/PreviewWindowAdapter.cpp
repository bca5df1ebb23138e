/*
 * Wraps a CDlgPreview behind the AddressFormPreview interface and builds that window from the
 * address form's state. Each setter calls settleComposition first and only then writes into the
 * window's State. Each call does nothing, or returns 0 or null, once the QPointer has gone null.
 * createPreviewWindow copies the form's values into State before onInitDialog runs, and wires
 * OnTurned so that a turn makes the form replace the window.
 */
#include "app/PreviewWindowAdapter.h"

#include "app/MorvikView1.h"
#include "preview/CDlgPreview.h"


namespace morvik {

PreviewWindowAdapter::PreviewWindowAdapter(CDlgPreview* window) : window_(window) {}

PreviewWindowAdapter::~PreviewWindowAdapter()
{
    // The destroy handler runs before the delete, while the window still exists. A window that
    // already went with its owner is skipped, because the QPointer is then null.
    if (window_) {
        window_->onDestroy();
        delete window_.data();
    }
}

CDlgPreview* PreviewWindowAdapter::window() const
{
    return window_.data();
}

void PreviewWindowAdapter::setShiftFlag(bool held)
{
    if (!window_)
        return;
    window_->settleComposition();
    window_->State.ShiftHeld = held ? 1 : 0;
}

void PreviewWindowAdapter::setDateText(const QString& text)
{
    if (!window_)
        return;
    window_->settleComposition();
    window_->State.Texts.S.DateText = text;
}

void PreviewWindowAdapter::draw()
{
    if (window_)
        window_->drawPreview();
}

void PreviewWindowAdapter::requestRepaint()
{
    if (window_)
        window_->update();
}

int PreviewWindowAdapter::screenLeft() const
{
    // The frame's left edge in screen coordinates, or 0 when no window is left.
    return window_ ? window_->frameGeometry().x() : 0;
}

void PreviewWindowAdapter::setFormEdited()
{
    if (!window_)
        return;
    window_->settleComposition();
    window_->State.FormEdited = 1;
}

PreviewState* PreviewWindowAdapter::state()
{
    // What the form reads or writes here follows the page as drawn so far.
    if (!window_)
        return nullptr;
    window_->settleComposition();
    return &window_->State;
}

void PreviewWindowAdapter::place(QPoint topLeft, QSize client)
{
    if (!window_)
        return;
    // The window is fixed to the client size before it is moved and shown, so it appears at its
    // final size and place.
    window_->setFixedSize(client);
    window_->move(topLeft);
    window_->showPlaced();
}

std::unique_ptr<AddressFormPreview> createPreviewWindow(CMorvikView1& form)
{
    auto* window = new CDlgPreview(form.store(), &form);
    PreviewState& s = window->State;
    const AddressFormState& f = form.FormState;
    s.DataFileCreated = f.FileSakuseiKeiken;
    s.FormEdited = f.FormDirty;
    s.EnvelopeOrientation = form.FormSettings.FutoMuki;
    s.PageWidthPx = f.PreviewPageWidth;
    s.PageHeightPx = f.PreviewPageHeight;
    s.EnvelopeWidthMm = form.FormFields.FutoHaba;
    s.Zoom = f.PreviewZoom;
    s.BaseScale = f.BaseScale;
    s.PreviewScale = f.PreviewScale;
    s.PreviewMode = int(PreviewModeKind::Address);
    s.UpsideDown = form.FormFields.UpSideDown;
    // Only label mode copies the barcode-fit flag; otherwise State keeps its own value.
    if (form.Labels.LabelMode == 1)
        s.LabelBarcodeFits = f.BarcodeCellFits;
    // Runs after every copy above, so the dialog starts from the form's values.
    window->onInitDialog();

    // The turn has stored everything; the form takes the new state and puts
    // a new window in this one's place once the click has returned.
    QPointer<CMorvikView1> owner(&form);
    // The QPointer makes a turn reported after the form is gone a no-op. The old window is
    // destroyed before the new one is placed.
    window->OnTurned = [owner](int turned) {
        if (!owner)
            return;
        owner->FormState.PreviewTurned = turned;
        owner->FormState.PreviewTextsPending = 1;
        owner->destroyPreviewWindow();
        owner->placePreviewWindow();
    };
    return std::make_unique<PreviewWindowAdapter>(window);
}

} // namespace morvik
