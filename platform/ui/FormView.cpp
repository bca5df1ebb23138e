#include "platform/ui/FormView.h"

#include "platform/ui/DataExchange.h"

namespace platform {

FormView::FormView(QSize templateSizeDlu, QWidget* parent, const QFont& templateFont)
    : QWidget(parent), templateDlu_(templateSizeDlu), units_(templateFont), font_(templateFont)
{
    setFont(font_);
    setFixedSize(templateSizePixels());
}

FormView::~FormView() = default;

QSize FormView::templateSizePixels() const { return units_.toPixels(templateDlu_); }

void FormView::placeWidget(QWidget* control, const QRect& dluRect)
{
    if (!control)
        return;
    if (control->parentWidget() == nullptr)
        control->setParent(this);
    control->setFont(font_);
    control->setGeometry(units_.toPixels(dluRect));
}

void FormView::setControlId(QWidget* control, int id)
{
    if (!control)
        return;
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
    for (const auto& [id, w] : controls_)
        if (w && w == control)
            return id;
    return 0;
}

void FormView::onInitialUpdate() { updateData(false); }

void FormView::doDataExchange(DataExchange&) {}

bool FormView::updateData(bool saveAndValidate)
{
    DataExchange dx(saveAndValidate, this);
    doDataExchange(dx);
    return !dx.failed();
}

} // namespace platform
