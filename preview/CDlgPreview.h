#pragma once

// The preview window of a form view (template 1211): a modeless dialog
// beside the main window that shows the page at the preview scale and is its
// layout editor. It holds the live block positions and its own copies of
// the form's settings and print texts (State), from which the page is
// composed and which printing reads.
//
// Drawing outside the paint event (the composition, the movers' rubber
// bands, the outlines after a drag) goes through the window's device
// context: an image of the client area that the paint event copies out, so
// what was drawn stays until the next composition, as on Windows. A paint
// the window system asks for (shown, uncovered) recomposes the page.
//
// The close box only hides the window; the view shows it again at its next
// placement. Enter and Esc do nothing.

#include "platform/ui/WindowImage.h"
#include "preview/BlockDrag.h"
#include "preview/PreviewRenderers.h"
#include "preview/PreviewState.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QPushButton;

namespace platform {
class Registry;
}

namespace morvik {

class CDlgPreview : public QDialog {
    Q_OBJECT
public:
    static constexpr int TemplateId = 1211;
    static constexpr int TurnButtonId = 12714;
    // "MS Shell Dlg" 8 pt units.
    static constexpr int TemplateWidthDlu = 187;
    static constexpr int TemplateHeightDlu = 91;

    // A preview for the form view `view`; the window belongs to the view's
    // main window (it stays above it and goes with it). Block positions and
    // window places are read from and written to `store`. Every member of
    // State starts cleared; the view sets what it sets before onInitDialog().
    CDlgPreview(platform::Registry& store, QWidget* view);
    ~CDlgPreview() override;

    // Once, after the view has set the page, scales and face values: the
    // layout's section and name, the title, the turn button.
    void onInitDialog();

    // Composes the whole page anew through the window's device context. A
    // window still waiting to be shown at the end of the program's start
    // (see showPlaced) leaves the composition to its first paint; whatever
    // needs the page or its state before then (a device context, the image,
    // the form's reads and writes, closing) has it composed at once.
    void drawPreview();
    // Composes the page now if a composition waits for the first paint.
    void settleComposition();

    // Shows the window at its place, in front. While the program starts,
    // the window comes up when the start is over, after the main window.
    void showPlaced();

    // After a preview was made or shown: the keyboard stays with the main
    // window `main`, its focus where it was; a modal dialog open over it (an
    // apply button that makes the preview again) stays the active window.
    static void giveKeyboardBack(QWidget* main);

    // The program's start, from its first form's making to its main
    // window's showing. The main window comes up first: previews placed
    // meanwhile are shown as the last one goes, and each composes its page
    // when it is first painted.
    class StartingUp {
    public:
        StartingUp() { ++startingUp_; }
        ~StartingUp();
        StartingUp(const StartingUp&) = delete;
        StartingUp& operator=(const StartingUp&) = delete;
    };

    // Stores the window's place and the block positions, unless the turn
    // did already; runs once (the destructor runs it when nobody did).
    void onDestroy();

    // The window's device context; the window shows what was drawn when the
    // returned object goes.
    std::unique_ptr<platform::WindowImage::Dc> getDc()
    {
        settleComposition();
        return image_.getDc();
    }
    // What the window shows: a composition still waiting for the first
    // paint is done first (the page shown is the same either way).
    const QImage& windowImage() const
    {
        const_cast<CDlgPreview*>(this)->settleComposition();
        return image_.image();
    }

    QPushButton* turnButton() const { return TurnButton; }

    PreviewState State;
    // The screen renderers this window calls; the program's table unless a
    // test puts its own.
    PreviewRenderers Renderers = PreviewRenderers::program();
    // The view's part of the turn, called after the positions were stored
    // and "PreviewYoko" flipped: it takes the new turned state, marks the
    // next preview to be filled and replaces this window by a new one. It
    // runs from the event loop after the button's click has returned, so it
    // may delete this window.
    std::function<void(int turned)> OnTurned;

    platform::Registry& store() const { return *store_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void compose();
    void onTurnPreview();
    void onLButtonDown(QPoint p);
    void onLButtonUp();
    void onRButtonDown();
    void onMouseMove(QPoint p);
    void updateCursor(bool fromMove);
    void drawDragPaint(const DragPaint& paint);
    static void drawStrokes(platform::Dc& dc, const std::vector<OutlineStroke>& strokes);
    void storeWindowPlace();

    platform::Registry* store_;
    QWidget* view_;
    QPushButton* TurnButton = nullptr;
    platform::WindowImage image_;
    bool destroyed_ = false;
    bool compositionWaits_ = false;  // the first paint composes the page
    bool showWaits_ = false;         // shown when the start is over
    static inline int startingUp_ = 0;
    static inline std::vector<QPointer<CDlgPreview>> waitingShows_;
};

// The most recently constructed preview window while it exists, else null.
// The stamp dialog writes its values into the preview through it.
extern CDlgPreview* g_pDlgPreview;

} // namespace morvik
