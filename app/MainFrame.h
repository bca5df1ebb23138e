#pragma once

// The program's one top-level window: a fixed-size frame titled
// "Morvik_x64" with the ribbon at the top and exactly one form view below it
// (the address form, the noshi form or the transfer form). The frame keeps
// which form is shown (FormNumber, Common "View Number"), the paper-size
// switch (PaperSizeAuto, Common "PrinterPaperSize"), the visual style
// (Workspace "ApplicationLook") and its position (Common "Window Left" and
// "Window Top", and the same values in the current layout's section), and
// replaces the form view on request (selectView).
//
// Commands are routed through the frame's CommandRouter: active view, then
// the frame, then the application.

#include "platform/ui/CommandTarget.h"
#include "platform/ui/ScreenAreas.h"
#include "platform/ui/StoredWindowPlace.h"

#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <QRect>

#include <memory>

class QScreen;

namespace platform {
class CommandRouter;
class FormScrollArea;
class FormView;
class KeyboardDispatcher;
class Registry;
class Ribbon;
class VisualStyleManager;
}

namespace morvik {

class CMorvikDoc;

class CMainFrame : public QMainWindow, public platform::CommandTarget {
    Q_OBJECT
public:
    static QString title() { return QStringLiteral("Morvik_x64"); }
    static constexpr int DefaultApplicationLook = 215;

    // Builds the frame with its ribbon for the stored form and places it
    // where it was left. `store` is the settings store (the program's own
    // unless a test passes another).
    explicit CMainFrame(platform::Registry& store, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // The frame while one exists, else null. Form views and dialogs reach it
    // through this.
    static CMainFrame* mainFrame();

    platform::Registry& store() const { return *store_; }
    platform::Ribbon& ribbon() const { return *ribbon_; }
    platform::CommandRouter& router() const { return *router_; }
    CMorvikDoc& document() const { return *document_; }
    platform::FormView* activeView() const { return view_.get(); }

    int FormNumber = 0;     // 1 address, 2 noshi, 3 transfer
    int PaperSizeAuto = 0;  // 0 or 1
    int applicationLook() const { return applicationLook_; }

    // ---- form views -----------------------------------------------------------
    // Puts the empty view of the template's size in and sizes the frame to it.
    void createPlaceholderView();
    // Makes the frame exactly as large as the ribbon over `view`, or as
    // large as the work area of the screen holding the stored position
    // holds, the form then scrolling inside the frame.
    void resizeToFitView(const platform::FormView& view);
    // The client size of a frame that asks for `wanted` on `workArea`, with
    // the standard window frame around it: `wanted` where it fits; else as
    // much as fits, widened (or made taller) by `scrollBarExtent` for the
    // scroll bar the form then needs, as far as the work area allows.
    static QSize clientSizeOnWorkArea(QSize wanted, const QRect& workArea, int scrollBarExtent);
    // Makes the frame as large as the ribbon over the form, or as large as
    // the work area of the screen holding `at` (the nearest one where none
    // does) holds.
    void fitToScreenAt(QPoint at);
    // Replaces the active view by a new view of `form`, initialises it and
    // rebuilds the recent-file menu. Returns false, leaving the old view, the
    // ribbon and FormNumber as they were, when there is no active view, the
    // form number is not 1 to 3 or that form cannot be created (the last is
    // told to the user).
    bool selectView(int form);
    // のし印刷 and 郵便振替用紙印刷: the ribbon adapted to `form` and the view
    // replaced by it, the ribbon given back when the new view cannot be made.
    // Nothing while `form` is shown.
    void switchToForm(int form);

    // ---- ribbon -----------------------------------------------------------------
    void initializeRibbon();
    void adjustRibbonForView(int form);
    void rebuildRecentFileMenu();
    // A changed caption of an element ("住所を検索\nR" of 3582).
    void setRibbonCaption(int id, const QString& caption);

    // ---- commands ---------------------------------------------------------------
    void onApplicationLook(int id);
    void onPaperSizeAuto();

    // A second start asked for the window: restore it and bring it forward.
    void restoreAndRaise();

    // ---- position ---------------------------------------------------------------
    // Where a first start puts the frame: 700 pixels left of the primary
    // screen's full-screen right (platform::fullScreenRight), at the top of
    // its work area.
    static QPoint defaultPosition(const QRect& screen, const QRect& workArea);
    // A stored frame rectangle that lies wholly off every screen is moved
    // into `workArea` (that of the screen nearest to the stored place); one
    // that shows on some screen, even in part, stays where it is.
    static QPoint onScreenPosition(const QRect& frame, const QList<QRect>& screens, const QRect& workArea);
    // Where a frame of outer size `outer` goes for a stored place. Where a
    // screen holds the stored point, at the place, as onScreenPosition keeps
    // it. Where none does (its monitor gone), wholly within the work area of
    // the screen nearest to the stored point, as near the place as it gets:
    // the place after Common's limit may touch another screen, or lie
    // nearer to another one, and the window still comes back on one screen,
    // the same for the same stored point.
    static QPoint framePosition(const platform::WindowPlace& place, QSize outer,
                                const QList<platform::ScreenArea>& screens);
    // The stored position, or the default place where none is stored.
    QPoint storedPosition() const;
    // Reads the stored position (with the defaults) and moves the frame there.
    void placeFromSettings();
    // Moves `window` to a stored place by framePosition's rule; the frame
    // is fitted first to the screen that holds the stored point, or the
    // nearest one. The layout loaders and the noshi and transfer forms place
    // the main window through this too.
    static void moveOnScreen(QWidget& window, const platform::WindowPlace& place);
    static void moveOnScreen(QWidget& window, QPoint stored);

    // ---- closing ----------------------------------------------------------------
    // The section of the layout in use: the label preset's in label mode, the
    // envelope size's otherwise, "SizeNoshi" or "YFurikae" for forms 2 and 3.
    static QString closingLayoutSection(int form, const platform::Registry& store);
    // What closing writes: the position into "Common" and into the layout's
    // section unless the window is minimised, and always "View Number".
    void writeClosingState();
    // Writes the closing state and destroys the active view (which saves its
    // own state). Runs once.
    void onDestroy();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void registerCommands();
    void installView(std::unique_ptr<platform::FormView> view);

    platform::Registry* store_ = nullptr;
    QSize formClientSize_;  // the client size the ribbon over the form asks for
    std::unique_ptr<CMorvikDoc> document_;
    platform::CommandRouter* router_ = nullptr;  // child of this frame
    platform::Ribbon* ribbon_ = nullptr;         // child of this frame
    platform::KeyboardDispatcher* keyboard_ = nullptr;
    std::unique_ptr<platform::VisualStyleManager> styles_;
    platform::FormScrollArea* scrollArea_ = nullptr;  // child of this frame
    QWidget* viewArea_ = nullptr;                     // the scroll area's widget
    std::unique_ptr<platform::FormView> view_;
    int applicationLook_ = DefaultApplicationLook;
    bool destroyed_ = false;
};

} // namespace morvik
