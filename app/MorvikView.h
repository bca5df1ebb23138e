#pragma once

#include "platform/ui/FormView.h"

namespace morvik {

// The empty view the frame holds from its creation until the first form is
// in place. Its template has the size every form shares, 247 × 300 dialog
// units in "MS UI Gothic" 9 pt, so it gives the frame its size.
class CMorvikView : public platform::FormView {
    Q_OBJECT
public:
    static constexpr int TemplateWidthDlu = 247;
    static constexpr int TemplateHeightDlu = 300;

    explicit CMorvikView(QWidget* parent = nullptr);
};

} // namespace morvik
