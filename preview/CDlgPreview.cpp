/*
 * Runs the preview window. Construction builds the turn button in dialog units. onInitDialog reads
 * the turn, side, envelope size and label mode from the store's "Common" section and picks the
 * layout section and title. compose() draws the whole page into the window image through
 * DrawPreview. While a StartingUp guard lives, showPlaced queues windows instead of showing them;
 * the last guard's destructor shows them and hands the keyboard back, and settleComposition or
 * getDc force any composition still waiting. Mouse events go through beginDrag, mouseMove and
 * endDrag, and the DragPaint they return is drawn straight onto the device context until the next
 * composition. The turn button and onDestroy store the window place and block positions;
 * SavedByTurn keeps the close that follows a turn from storing them again.
 */
#include "preview/CDlgPreview.h"

#include "platform/registry/Registry.h"
#include "platform/ui/DialogUnits.h"
#include "preview/BlockDrag.h"
#include "preview/BlockPositions.h"
#include "preview/PreviewComposition.h"
#include "preview/HitTest.h"
#include "preview/TextBlockMoves.h"
#include "preview/PreviewTitle.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace morvik {

// Each constructor sets this; the destructor clears it only when it still names that window.
CDlgPreview* g_pDlgPreview = nullptr;

namespace {

const QString Common = QStringLiteral("Common");

} // namespace

// The parent is the view's top-level window, not the view itself. With CustomizeWindowHint the
// frame gets a title, system menu, minimise and close but no maximise box.
CDlgPreview::CDlgPreview(platform::Registry& store, QWidget* view)
    : QDialog(view ? view->window() : nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      store_(&store),
      view_(view),
      image_(*this)
{
    setModal(false);
    // Shown, it stands beside the form without taking the keyboard from it
    // (the window manager gives a newly mapped window the focus otherwise,
    // after the main window has asked for it back).
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The font is set before DialogUnits is built, so dialog units are measured in the shell
    // dialog font. The template's 187 × 91 units become pixels at that size.
    setFont(platform::DialogUnits::shellDlgFont());
    const platform::DialogUnits units(font());
    resize(units.toPixels(QSize(TemplateWidthDlu, TemplateHeightDlu)));
    setWindowTitle(QStringLiteral("プレビュー"));

    TurnButton = new QPushButton(QStringLiteral("プレビューの向きを変える(&X)"), this);
    // The object name carries the same number as TurnButtonId, so a lookup by the template's
    // control id finds the button.
    TurnButton->setObjectName(QStringLiteral("12714"));
    TurnButton->setGeometry(units.toPixels(5, 2, 109, 12));
    // Enter must not press it: the window takes no Enter at all.
    TurnButton->setAutoDefault(false);
    TurnButton->setDefault(false);
    connect(TurnButton, &QPushButton::clicked, this, [this] { onTurnPreview(); });

    // The pointer is followed with no button held, for the cursor shapes.
    setMouseTracking(true);

    // HitCode is cleared so nothing counts as hit before the first pointer move.
    State.HitCode = hit::Nothing;
    g_pDlgPreview = this;
}

CDlgPreview::~CDlgPreview()
{
    onDestroy();
    // Only the newest preview is named; an older one going leaves it alone.
    if (g_pDlgPreview == this)
        g_pDlgPreview = nullptr;
}

void CDlgPreview::onInitDialog()
{
    PreviewState& s = State;
    // LoadBlockPositions clears this at the first redraw. onDestroy tests it and saves block
    // positions only once a load has happened.
    s.FirstDrawPending = 1;
    if (s.PreviewMode == int(PreviewModeKind::Address)) {
        const platform::Registry& r = *store_;
        s.PreviewTurned = r.readInt(Common, QStringLiteral("PreviewYoko"), 0);
        s.Side = r.readInt(Common, QStringLiteral("SwitchNumber"), 0);
        s.EnvelopeSize = r.readInt(Common, QStringLiteral("FutoSize"), 0);
        // The free-size order string goes to previewLayoutName together with the envelope size and
        // label settings; the name and section it returns drive the title and every later read and
        // write.
        const QString order = r.readString(Common, QStringLiteral("FreeSizeOrder"), QStringLiteral("!"));
        s.LabelMode = r.readInt(Common, QStringLiteral("Label"), 0);
        // LabelIndex is read only in label mode; otherwise it keeps whatever the view set.
        if (s.LabelMode == 1)
            s.LabelIndex = r.readInt(QStringLiteral("Label"), QStringLiteral("SetteiIndex"), 0);
        const PreviewLayoutName layout = previewLayoutName(s.EnvelopeSize, order, s.LabelMode, s.LabelIndex, r);
        s.LayoutSection = layout.section;
        setWindowTitle(previewTitle(layout.name, s.Zoom));
    } else if (s.PreviewMode == int(PreviewModeKind::Noshi)) {
        setWindowTitle(noshiPreviewTitle(s.Zoom));
    } else if (s.PreviewMode == int(PreviewModeKind::Transfer)) {
        setWindowTitle(QStringLiteral("プレビュー　-　郵便振替用紙"));
        s.LayoutSection = QStringLiteral("YFurikae");
    }
    // Drag state, the turn marker, frame hiding and the hit code are reset on every init, so a
    // window made anew after a turn starts with nothing pending.
    s.DragState = BlockDrags{};
    s.SavedByTurn = 0;
    s.FramesHidden = 0;
    s.HitCode = hit::Nothing;
    // The button shows only on an address form with a nonzero envelope orientation outside label
    // mode. These are the pages StoreBlockPositionsForTurn handles.
    TurnButton->setVisible(s.PreviewMode == int(PreviewModeKind::Address) && s.EnvelopeOrientation != 0
                           && s.LabelMode != 1);
}

void CDlgPreview::drawPreview()
{
    // While the window waits to be shown at the end of start-up and the image recomposes at paint,
    // the composition is only marked and a paint requested; the paint composes once.
    if (showWaits_ && image_.recomposesAtPaint()) {
        compositionWaits_ = true;
        update();
        return;
    }
    compose();
}

void CDlgPreview::showPlaced()
{
    // During start-up the window is queued once; showWaits_ keeps repeated calls from adding it
    // twice.
    if (startingUp_ > 0) {
        if (!showWaits_)
            waitingShows_.emplace_back(this);
        showWaits_ = true;
        return;
    }
    show();
    raise();
}

CDlgPreview::StartingUp::~StartingUp()
{
    // Guards can nest; only the outermost one going shows the queued windows.
    if (--startingUp_ > 0)
        return;
    // std::exchange takes the list and leaves it empty for the next start. QPointer entries of
    // deleted previews read as null and are skipped.
    for (const QPointer<CDlgPreview>& preview : std::exchange(waitingShows_, {})) {
        if (!preview || !preview->showWaits_)
            continue;
        preview->showWaits_ = false;
        preview->show();
        preview->raise();
        // The parent is the view's main window, which gets the keyboard back after each queued
        // preview shows.
        giveKeyboardBack(preview->parentWidget());
    }
}

namespace {

// Gives the keyboard back to the main window once a modal dialog that stood
// over a new preview is gone: the window manager would hand it to the
// preview, the newest window under the dialog.
class KeyboardBackOnHide : public QObject {
public:
    // The same name is set as the object name and searched by findChild, so a modal dialog carries
    // at most one such filter.
    static constexpr const char* Name = "keyboardBackOnHide";

    KeyboardBackOnHide(QWidget* modal, QWidget* main) : QObject(modal), main_(main)
    {
        setObjectName(QLatin1String(Name));
        modal->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only the Hide of the watched modal dialog counts. Returning false lets every event, the
        // Hide included, go on normally.
        if (event->type() == QEvent::Hide && watched == parent()) {
            if (main_)
                QTimer::singleShot(0, main_, [main = main_] { CDlgPreview::giveKeyboardBack(main); });
            // The filter removes itself after one hide.
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> main_;
};

} // namespace

void CDlgPreview::giveKeyboardBack(QWidget* main)
{
    // When a modal dialog is open, that dialog, not the main window, is raised and activated; the
    // main window is activated later, through the filter, once the dialog hides.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
        if (main && !modal->findChild<QObject*>(QLatin1String(KeyboardBackOnHide::Name), Qt::FindDirectChildrenOnly))
            new KeyboardBackOnHide(modal, main);
    } else if (main) {
        main->activateWindow();
    }
}

void CDlgPreview::settleComposition()
{
    // This composes only when drawPreview deferred a composition; otherwise the image already
    // holds the page.
    if (compositionWaits_)
        compose();
}

void CDlgPreview::compose()
{
    // The flag is cleared first. ClientRect is taken anew each time, so a resize takes effect at
    // the next composition.
    compositionWaits_ = false;
    State.ClientRect = rect();
    const auto dc = image_.getDc();
    DrawPreview(State, dc->dc(), Renderers, store_);
}

void CDlgPreview::paintEvent(QPaintEvent* event)
{
    // A paint the window system asks for recomposes through this callback. The header notes that
    // painting copies the image out.
    image_.paint(event, [this] { compose(); });
}

// ---- keys --------------------------------------------------------------------

void CDlgPreview::keyPressEvent(QKeyEvent* event)
{
    // Return, Enter and Escape are accepted and dropped before QDialog sees them, so none of them
    // presses a button or rejects the dialog.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->accept();
        return;
    case Qt::Key_Shift:
        // The grid follows at the next redraw; the key itself redraws nothing.
        State.ShiftHeld = 1;
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void CDlgPreview::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Shift) {
        State.ShiftHeld = 0;
        event->accept();
        return;
    }
    QDialog::keyReleaseEvent(event);
}

// ---- closing -----------------------------------------------------------------

void CDlgPreview::storeWindowPlace()
{
    const PreviewState& s = State;
    platform::Registry& r = *store_;
    const QRect frame = frameGeometry();
    // Negative frame positions, from a window partly off the screen's left or top, are stored as
    // 0.
    const int left = std::max(0, frame.x());
    const int top = std::max(0, frame.y());
    QString section;
    if (s.PreviewMode == int(PreviewModeKind::Address)) {
        section = s.LayoutSection;
        // Label mode writes the plain key names, whatever the turn or SavedByTurn.
        if (s.LabelMode == 1) {
            r.writeInt(section, QStringLiteral("PreviewLeft"), left);
            r.writeInt(section, QStringLiteral("PreviewTop"), top);
        } else if (s.SavedByTurn == 0) {
            // The "Yoko" keys are used only when the preview is turned and the envelope
            // orientation is 1 or more.
            const bool turnedNames = s.PreviewTurned == 1 && s.EnvelopeOrientation >= 1;
            r.writeInt(section, turnedNames ? QStringLiteral("PreviewYokoLeft") : QStringLiteral("PreviewLeft"), left);
            r.writeInt(section, turnedNames ? QStringLiteral("PreviewYokoTop") : QStringLiteral("PreviewTop"), top);
        }
    } else {
        // Any mode other than address or noshi writes to the transfer form's section.
        section = s.PreviewMode == int(PreviewModeKind::Noshi) ? QStringLiteral("SizeNoshi") : QStringLiteral("YFurikae");
        r.writeInt(section, QStringLiteral("PreviewLeft"), left);
        r.writeInt(section, QStringLiteral("PreviewTop"), top);
    }
    const QWidget* main = parentWidget();
    const int mainLeft = main ? main->frameGeometry().x() : 0;
    // Written in every mode, even after a turn. For example, a main window at x 0 and a preview at
    // x 800 give 1; a preview left of the main window gives 0.
    r.writeInt(section, QStringLiteral("Right Side Preview"), mainLeft < frame.x() ? 1 : 0);
}

void CDlgPreview::onDestroy()
{
    // The destructor calls this again after an explicit close; the flag makes the second call do
    // nothing.
    if (destroyed_)
        return;
    // The block places stored below are those the composition loads.
    settleComposition();
    destroyed_ = true;
    // A minimised window's frame is not stored as its place.
    if (!isMinimized())
        storeWindowPlace();
    // A window that never drew never loaded its blocks: its polygons are
    // empty and would overwrite the stored places with nothing.
    if (State.FirstDrawPending == 0)
        SaveBlockPositions(State, *store_);
}

// ---- the turn ----------------------------------------------------------------

void CDlgPreview::onTurnPreview()
{
    PreviewState& s = State;
    platform::Registry& r = *store_;
    // The place of the orientation shown now, as it stands (minimised or
    // not); "Right Side Preview" is left to the close that follows.
    const QRect frame = frameGeometry();
    const bool turned = s.PreviewTurned == 1;
    // The key names follow the orientation shown now, before the flip below.
    r.writeInt(s.LayoutSection, turned ? QStringLiteral("PreviewYokoLeft") : QStringLiteral("PreviewLeft"), frame.x());
    r.writeInt(s.LayoutSection, turned ? QStringLiteral("PreviewYokoTop") : QStringLiteral("PreviewTop"), frame.y());
    StoreBlockPositionsForTurn(s, r);
    s.SavedByTurn = 1;
    // The flipped turn is written back to "Common", where the next onInitDialog reads it.
    s.PreviewTurned = turned ? 0 : 1;
    r.writeInt(Common, QStringLiteral("PreviewYoko"), s.PreviewTurned);
    if (OnTurned) {
        // The view replaces this window: not while its button is still
        // delivering the click.
        const int now = s.PreviewTurned;
        // The hook is copied into the lambda, so it stays alive even if it deletes this window.
        // Because the timer's context is this, the call is dropped if the window is already gone.
        auto turnedHook = OnTurned;
        QTimer::singleShot(0, this, [turnedHook, now] { turnedHook(now); });
    }
}

// ---- mouse -------------------------------------------------------------------

void CDlgPreview::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        onLButtonDown(p);
    else if (event->button() == Qt::RightButton)
        onRButtonDown();
    // The base handler still runs after the preview's own handling.
    QDialog::mousePressEvent(event);
}

void CDlgPreview::mouseMoveEvent(QMouseEvent* event)
{
    onMouseMove(event->position().toPoint());
    QDialog::mouseMoveEvent(event);
}

void CDlgPreview::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        onLButtonUp();
    else if (event->button() == Qt::RightButton)
        updateCursor(false);
    QDialog::mouseReleaseEvent(event);
}

void CDlgPreview::onLButtonDown(QPoint p)
{
    State.LeftButtonDown = 1;
    // The page is composed with guides before the drag begins. The mouse is grabbed only when
    // beginDrag hit a block, so moves outside the window still reach the drag.
    State.GuidesShown = 1;
    drawPreview();
    State.FramesHidden = 0;
    updateCursor(false);
    const DragPaint paint = beginDrag(State, p);
    if (paint.block != DragBlock::None)
        grabMouse();
    drawDragPaint(paint);
}

void CDlgPreview::onRButtonDown()
{
    // A right click hides guides and frames and recomposes the page without them.
    State.GuidesShown = 0;
    State.FramesHidden = 1;
    updateCursor(false);
    drawPreview();
}

void CDlgPreview::onMouseMove(QPoint p)
{
    const DragPaint paint = mouseMove(State, p);
    // The cursor is chosen after mouseMove has updated the state, with fromMove set so cursorFor
    // can tell a move from a button change.
    updateCursor(true);
    drawDragPaint(paint);
}

void CDlgPreview::onLButtonUp()
{
    State.LeftButtonDown = 0;
    endDrag(State);
    releaseMouse();
    updateCursor(false);
    // The page is composed before the outlines are drawn, since a composition afterwards would
    // paint over them.
    drawPreview();
    // The frames stay outlined until the page is next composed.
    const std::vector<OutlineStroke> outlines = releaseOutlines(State);
    if (outlines.empty())
        return;
    const auto dc = getDc();
    drawStrokes(dc->dc(), outlines);
}

void CDlgPreview::updateCursor(bool fromMove)
{
    switch (cursorFor(State, fromMove)) {
    case PreviewCursor::Unchanged:
        break;
    case PreviewCursor::Arrow:
        setCursor(Qt::ArrowCursor);
        break;
    case PreviewCursor::SizeAll:
        setCursor(Qt::SizeAllCursor);
        break;
    case PreviewCursor::SizeWE:
        setCursor(Qt::SizeHorCursor);
        break;
    case PreviewCursor::SizeNS:
        setCursor(Qt::SizeVerCursor);
        break;
    case PreviewCursor::SizeNWSE:
        setCursor(Qt::SizeFDiagCursor);
        break;
    case PreviewCursor::SizeNESW:
        setCursor(Qt::SizeBDiagCursor);
        break;
    }
}

// ---- drawing during a drag ---------------------------------------------------

void CDlgPreview::drawStrokes(platform::Dc& dc, const std::vector<OutlineStroke>& strokes)
{
    for (const OutlineStroke& stroke : strokes) {
        // Each stroke selects its own one-pixel pen and restores the previous one, so the device
        // context's pen is unchanged afterwards.
        const platform::Pen old = dc.selectObject(platform::Pen::solid(1, platform::fromQColor(QColor(stroke.colour))));
        const Polygon& q = stroke.polygon;
        // From the bottom-left corner round through the other three.
        dc.moveTo(q.bottomLeft.x(), q.bottomLeft.y());
        dc.lineTo(q.topLeft.x(), q.topLeft.y());
        dc.lineTo(q.topRight.x(), q.topRight.y());
        dc.lineTo(q.bottomRight.x(), q.bottomRight.y());
        dc.lineTo(q.bottomLeft.x(), q.bottomLeft.y());
        dc.selectObject(old);
    }
}

void CDlgPreview::drawDragPaint(const DragPaint& paint)
{
    // The method returns before getDc, which would otherwise settle a waiting composition for
    // nothing.
    if (paint.block == DragBlock::None || (paint.strokes.empty() && !paint.erase && !paint.redrawText))
        return;
    const auto window = getDc();
    platform::Dc& dc = window->dc();
    if (paint.erase) {
        const EdgeBox& e = *paint.erase;
        // The erase box is filled with white, clearing where the text stood before it moved.
        dc.fillRect({e.left, e.top, e.right, e.bottom}, platform::Brush::solid(platform::rgb(255, 255, 255)));
    }
    drawStrokes(dc, paint.strokes);
    if (!paint.redrawText)
        return;
    const PreviewSettings& set = State.Settings;
    // Transparent background keeps the text from painting its cell; the old mode is restored at
    // the end.
    const int oldMode = dc.setBkMode(platform::TRANSPARENT);
    if (paint.block == DragBlock::SideNote) {
        const SideNoteText how = sideNoteText(State);
        // An '@' in front of a face name asks GDI for the font's vertical-writing form. The height
        // is scaled and truncated, for example size 20 at scale 0.5 gives 10.
        const QString face = how.atFace ? QStringLiteral("@") + set.SideNote.face : set.SideNote.face;
        const platform::Font old = dc.selectObject(platform::Font(platform::createFont(
            int(set.SideNote.size * State.PreviewScale), 0, how.escapement, 0, 400, false, false, false,
            set.SideNote.charSet, 0, 0, 0, 0, face)));
        const platform::COLORREF oldColour = dc.setTextColor(platform::COLORREF(set.SideNote.colour));
        const unsigned oldAlign = dc.setTextAlign(platform::TA_CENTER | platform::TA_TOP);
        dc.textOut(how.reference.x(), how.reference.y(), set.SideNote.text);
        // The frame is drawn 4 pixels outside the text box with a null brush, so the text inside
        // is not covered.
        if (set.SideNote.frame != 0) {
            const EdgeBox b = sideNoteBox(State);
            const platform::Brush oldBrush = dc.selectObject(platform::Brush::null());
            const platform::Pen oldPen = dc.selectObject(platform::Pen::solid(1, platform::COLORREF(set.SideNote.colour)));
            dc.rectangle(b.left - 4, b.top - 4, b.right + 4, b.bottom + 4);
            dc.selectObject(oldPen);
            dc.selectObject(oldBrush);
        }
        dc.setTextAlign(oldAlign);
        dc.setTextColor(oldColour);
        dc.selectObject(old);
    } else if (paint.block == DragBlock::Date) {
        const DateText how = dateText(State);
        const QString face = how.atFace ? QStringLiteral("@") + set.SDateFont : set.SDateFont;
        const platform::Font old = dc.selectObject(platform::Font(
            platform::createFont(int(set.SDateSize * State.PreviewScale), 0, how.escapement, 0, 400, false, false,
                                 false, set.SDateCharSet, 0, 0, 0, 0, face)));
        const platform::COLORREF oldColour = dc.setTextColor(platform::COLORREF(set.SDateColor));
        const EdgeBox b = dateBox(State);
        platform::Rect r{b.left, b.top, b.right, b.bottom};
        // DT_BOTTOM takes effect only with DT_SINGLELINE. DT_NOCLIP lets the text run past the
        // box.
        unsigned format = platform::DT_SINGLELINE | platform::DT_NOCLIP;
        if (how.align == DateAlign::Bottom)
            format |= platform::DT_BOTTOM;
        else if (how.align == DateAlign::Right)
            format |= platform::DT_RIGHT;
        dc.drawText(State.Texts.S.DateText, r, format);
        dc.setTextColor(oldColour);
        dc.selectObject(old);
    }
    dc.setBkMode(oldMode);
}

} // namespace morvik
