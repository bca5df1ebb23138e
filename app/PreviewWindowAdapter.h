#pragma once

// The address form's preview window: a CDlgPreview behind the interface the
// form talks to. Created by the program's services (AddressFormServices::
// system().createPreview) with the page, scales and face values the form has
// just worked out; going, it stores the window's place and the block
// positions (the window's destroy handler) and deletes the window.

#include "app/AddressFormPreview.h"

#include <QPointer>

#include <memory>

namespace morvik {

class CDlgPreview;
class CMorvikView1;

class PreviewWindowAdapter : public AddressFormPreview {
public:
    explicit PreviewWindowAdapter(CDlgPreview* window);
    ~PreviewWindowAdapter() override;

    void setShiftFlag(bool held) override;
    void setDateText(const QString& text) override;
    void draw() override;
    void requestRepaint() override;
    int screenLeft() const override;
    void setFormEdited() override;
    PreviewState* state() override;
    void place(QPoint topLeft, QSize client) override;

    CDlgPreview* window() const;

private:
    // Null once the window went with its owner (the main window closing
    // before the form).
    QPointer<CDlgPreview> window_;
};

// The preview window of `form`, filled from the form's state before its
// window is initialised (page, zoom, scales, face values, the beginner's
// flags), with the form's part of the turn wired in.
std::unique_ptr<AddressFormPreview> createPreviewWindow(CMorvikView1& form);

} // namespace morvik
