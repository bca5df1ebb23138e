/*
 * Builds a widget whose size and controls are laid out in dialog units. The constructor fixes the
 * pixel size from the template size and font, and placeWidget turns each control's unit rectangle
 * into pixels. A map from ids to guarded pointers finds controls by id and ids by control.
 * updateData runs doDataExchange through one DataExchange and reports whether it failed;
 * onInitialUpdate uses it to load the members into the controls.
 */
#include "platform/ui/FormView.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/FormBoxWheel.h"
#include "platform/ui/MnemonicBuddies.h"
#include "platform/ui/TemplateControl.h"

#include <QEvent>

namespace platform {

FormView::FormView(QSize templateSizeDlu, QWidget* parent, const QFont& templateFont)
    : QWidget(parent), templateDlu_(templateSizeDlu), units_(templateFont), font_(templateFont)
{
    setFont(font_);
    setFixedSize(templateSizePixels());
    FormBoxWheel::watch();
}

FormView::~FormView() = default;

QSize FormView::templateSizePixels() const { return units_.toPixels(templateDlu_); }

void FormView::placeWidget(QWidget* control, const QRect& dluRect)
{
    if (!control)
        return;
    // A control that already has a parent keeps it; only a control without one is adopted by the
    // view.
    if (control->parentWidget() == nullptr)
        control->setParent(this);
    control->setFont(font_);
    control->setGeometry(units_.toPixels(dluRect));
    prepareTemplateControl(control);
}

void FormView::setControlId(QWidget* control, int id)
{
    if (!control)
        return;
    // A second control given the same id replaces the first in the map, while the first keeps its
    // controlId property.
    controls_[id] = control;
    control->setProperty("controlId", id);
}

QWidget* FormView::control(int id) const
{
    const auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second;
}

int FormView::controlId(const QWidget* control) const
{
    // Entries whose control was deleted hold a null pointer and are skipped; 0 comes back for
    // controls never given an id.
    for (const auto& [id, w] : controls_)
        if (w && w == control)
            return id;
    return 0;
}

void FormView::onInitialUpdate() { updateData(false); }

bool FormView::event(QEvent* e)
{
    // Before the first showing every control of the template exists.
    if (e->type() == QEvent::Polish)
        giveLabelsTheirBuddies(this);
    return QWidget::event(e);
}

void FormView::doDataExchange(DataExchange&) {}

bool FormView::updateData(bool saveAndValidate)
{
    DataExchange dx(saveAndValidate, this);
    doDataExchange(dx);
    return !dx.failed();
}

} // namespace platform
