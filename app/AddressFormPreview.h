#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

namespace morvik {

struct PreviewState;

// What the address form asks of its preview window. The preview window
// implements it; while the form holds none, the form skips these calls.
class AddressFormPreview {
public:
    virtual ~AddressFormPreview() = default;

    // Shift held: blocks move on a 5 mm grid.
    virtual void setShiftFlag(bool held) = 0;
    // The sender's date text, drawn when the date option is on.
    virtual void setDateText(const QString& text) = 0;
    // Recomposes and redraws the whole page.
    virtual void draw() = 0;
    // Asks for a redraw at the next turn of the event loop; many requests
    // before it make one redraw (the label print loop asks once per cell).
    virtual void requestRepaint() {}
    // The left edge of the preview window on the screen, in pixels; the form
    // stores from it whether the preview stands right of the main window.
    virtual int screenLeft() const = 0;
    // The user has typed into the form: from now on the preview shows the
    // page in place of the beginner's help. Stays set for the preview's life.
    virtual void setFormEdited() = 0;

    // The preview window's own state: its block positions, which printing
    // reads, and its copies of the settings and print texts. Null for a
    // preview that keeps none.
    virtual PreviewState* state() { return nullptr; }
    // Moves the window's frame to `topLeft` with a client area of `client`
    // and shows it (again, after its close box hid it).
    virtual void place(QPoint topLeft, QSize client)
    {
        (void)topLeft;
        (void)client;
    }
};

} // namespace morvik
