#include "noshi/NoshiPreviewShow.h"

#include "noshi/NoshiFormState.h"
#include "noshi/NoshiFrameText.h"
#include "platform/registry/Registry.h"
#include "platform/ui/CaptionButton.h"
#include "platform/ui/OuterWindowRect.h"
#include "platform/ui/ScreenAreas.h"
#include "platform/ui/StoredWindowPlace.h"
#include "preview/CDlgPreview.h"
#include "preview/PreviewBaseScale.h"

#include <QWidget>

#include <algorithm>

namespace morvik {

namespace {

const QString Section = QStringLiteral("SizeNoshi");

// The right and bottom edges as Windows rectangles hold them: one past the
// last pixel.
int rightOf(const QRect& r)
{
    return r.x() + r.width();
}

int bottomOf(const QRect& r)
{
    return r.y() + r.height();
}

} // namespace

int noshiPagePixels(int mm, double baseScale)
{
    return static_cast<int>(mm * 3.937 * baseScale + 0.7);
}

namespace {

// The place on one side; `room` is the room the zoom was worked from and
// `overMain` tells that there was none, the page then fitted into the whole
// work area over the main window.
struct SidePlace {
    NoshiPreviewPlace place;
    int room = 0;
    bool overMain = false;
};

SidePlace placeOnSide(const NoshiPreviewRoom& in, bool right)
{
    const QRect& main = in.mainWindow;
    const int bw = in.borderX;
    const int bh = in.borderY;
    const int pw = std::max(1, in.pageWidthPx);
    const int ph = std::max(1, in.pageLengthPx);

    // Beside the main window, the edges are those of the main window's
    // screen's work area, and a place left of its left edge counts as off
    // the screen. A stored place is measured on the screen that holds it.
    // The room on the left runs from the work area's left edge, which need
    // not be the desktop's origin. A stored place on a screen above or below
    // the main window (one that shares no rows with it) can never meet the
    // main window: its room runs to the work area's right edge whatever the
    // side, and it is not moved clear of the main window.
    QRect work = in.workArea;
    int x = 0, y = 0, room = 0, top = 0;
    bool offLeft = false;
    bool besideMain = true;
    if (in.storedLeft < 0) {
        x = right ? rightOf(main) + 14 : main.x() - pw - bw;
        y = main.y() + 6;
        offLeft = x < work.x();
        room = right ? rightOf(work) - x : main.x() - work.x();
        top = y;
        if (offLeft) {
            room = right ? rightOf(work) - rightOf(main) : main.x() - work.x();
            top = main.y();
        }
    } else {
        x = platform::boundedWindowPlace(in.storedLeft);
        y = platform::boundedWindowPlace(in.storedTop);
        const QList<platform::ScreenArea> screens =
            in.screens.isEmpty() ? QList<platform::ScreenArea>{{in.workArea, in.workArea}} : in.screens;
        const platform::ScreenArea holding = platform::screenAreaAt(QPoint(x, y), screens);
        work = holding.workArea;
        besideMain = in.screens.isEmpty() || platform::sharesRows(holding.geometry, main);
        room = right || !besideMain ? rightOf(work) - x : main.x() - work.x();
        top = y;
    }

    NoshiPreviewPlace out;
    double zoom = std::min(double(room - bw) / pw, double(bottomOf(work) - top - bh) / ph);
    bool fitToWorkArea = false;
    if (zoom >= 1.0) {
        zoom = 1.0;
    } else if (zoom <= 0.0 || int(pw * zoom) < 1 || int(ph * zoom) < 1) {
        // No room beside the main window: the whole work area, overlap allowed.
        zoom = std::min({1.0, double(work.width() - bw) / pw, double(work.height() - bh) / ph});
        // Even a work area smaller than the window's frame keeps a page of a pixel.
        zoom = std::max(zoom, 1.0 / std::min(pw, ph));
        fitToWorkArea = true;
    }
    out.zoom = zoom;
    out.pageWidthPx = zoom >= 1.0 ? pw : std::max(1, int(pw * zoom));
    out.pageLengthPx = zoom >= 1.0 ? ph : std::max(1, int(ph * zoom));

    if (!right && besideMain) {
        const int beside = main.x() - bw - out.pageWidthPx;
        if (beside < x || offLeft)
            x = beside;
    }
    if (fitToWorkArea) {
        x = std::max(work.x(), std::min(x, rightOf(work) - bw - out.pageWidthPx));
        y = std::max(work.y(), std::min(y, bottomOf(work) - bh - out.pageLengthPx));
    }
    out.topLeft = QPoint(x, y);
    return {out, room, fitToWorkArea};
}

} // namespace

NoshiPreviewPlace placeNoshiPreview(const NoshiPreviewRoom& given)
{
    // A stored place that no screen holds (its monitor was taken away) is no
    // place: the preview goes beside the main window as if none were stored.
    NoshiPreviewRoom in = given;
    if (in.storedLeft >= 0 &&
        !platform::onAScreen(platform::boundedWindowPlace(QPoint(in.storedLeft, in.storedTop)),
                             in.screens, in.workArea)) {
        in.storedLeft = -1;
        in.storedTop = -1;
    }
    const bool right = in.rightSide != 0;
    const SidePlace own = placeOnSide(in, right);
    if (in.storedLeft >= 0)
        return own.place;
    // Placed automatically, the page goes to the other side of the main
    // window in two cases. Laid over the main window, it goes where there is
    // more room. Beside it, it goes only where the room on its side shrinks
    // it below five caption buttons less the frame, and the other side, not
    // over the main window, gives a wider page. A page that narrow at its
    // own size, or one zoomed by its length (the same on both sides), keeps
    // its side.
    const int minimum = 5 * in.captionButtonWidth - in.borderX;
    if (own.overMain) {
        const SidePlace other = placeOnSide(in, !right);
        return other.room > own.room ? other.place : own.place;
    }
    if (in.pageWidthPx >= minimum && own.place.pageWidthPx < minimum) {
        const SidePlace other = placeOnSide(in, !right);
        if (!other.overMain && other.place.pageWidthPx > own.place.pageWidthPx)
            return other.place;
    }
    return own.place;
}

void ShowNoshiPreview(NoshiFormState& form, QPointer<CDlgPreview>& preview, QWidget& view, platform::Registry& store)
{
    QWidget* main = view.window();
    const QRect mainRect = platform::outerWindowRect(*main);
    if (form.baseScale <= 0)
        form.baseScale = previewBaseScale(main);

    NoshiPreviewRoom room;
    room.mainWindow = mainRect;
    room.workArea = platform::workAreaOf(main);
    room.screens = platform::screenAreas();
    room.storedLeft = store.readInt(Section, QStringLiteral("PreviewLeft"), -1);
    room.storedTop = store.readInt(Section, QStringLiteral("PreviewTop"), -1);
    room.rightSide = store.readInt(Section, QStringLiteral("Right Side Preview"),
                                   store.readInt(QStringLiteral("Common"), QStringLiteral("Right Side Preview"), 0));
    room.borderX = form.frameBorderX;
    room.captionButtonWidth = platform::CaptionButtonWidth;
    room.borderY = form.frameBorderY;
    room.pageWidthPx = noshiPagePixels(form.haba, form.baseScale);
    room.pageLengthPx = noshiPagePixels(form.nagasa, form.baseScale);
    const NoshiPreviewPlace place = placeNoshiPreview(room);
    form.zoom = place.zoom;
    form.scale = place.zoom * form.baseScale;
    form.pageWidthPx = place.pageWidthPx;
    form.pageLengthPx = place.pageLengthPx;

    if (!preview) {
        auto* window = new CDlgPreview(store, &view);
        PreviewState& s = window->State;
        s.PageWidthPx = form.pageWidthPx;
        s.PageHeightPx = form.pageLengthPx;
        s.Zoom = form.zoom;
        s.BaseScale = form.baseScale;
        s.PreviewScale = form.scale;
        s.PreviewMode = int(PreviewModeKind::Noshi);
        window->onInitDialog();
        preview = window;
    }
    const PreviewState& s = preview->State;
    preview->resize(s.PageWidthPx, s.PageHeightPx);
    preview->move(place.topLeft);
    preview->show();
    preview->raise();
    if (main != preview.data())
        CDlgPreview::giveKeyboardBack(main);
}

void SplitFrameText(const NoshiFormState& form, int i, PreviewState& preview)
{
    if (i < 0 || i >= NoshiFormState::kFrameCount)
        return;
    copyNoshiFrameLines(splitNoshiFrameText(form.frames[std::size_t(i)].text), preview.NoshiCopy[std::size_t(i)]);
}

void copyNoshiToPreview(CDlgPreview& preview, const NoshiFormState& form)
{
    PreviewState& s = preview.State;
    for (int i = 0; i < NoshiFormState::kFrameCount; ++i) {
        const NoshiFrameState& f = form.frames[std::size_t(i)];
        NoshiFrameCopy& copy = s.NoshiCopy[std::size_t(i)];
        copy.charSet = f.charSet;
        copy.face = f.face;
        copy.color = f.color;
        copy.kotei = f.kotei;
        copy.centering = f.centering;
        SplitFrameText(form, i, s);
    }
    s.NoshiRendoLeft = form.rendoLeft;
    s.Settings.Picture.on = form.bitmapOn;
    s.Settings.Picture.file = form.bitmapFile;
    if (form.bitmapOn == 1) {
        s.Settings.Picture.givenSize = form.bitmapSizeOn;
        if (form.bitmapSizeOn == 1) {
            s.Settings.Picture.widthMm = form.bitmapWidth;
            s.Settings.Picture.heightMm = form.bitmapHeight;
        }
    }
    s.LoadedPicture = form.picture;
}

} // namespace morvik
