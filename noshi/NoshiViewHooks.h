#pragma once

// What the noshi form asks of its preview window and its printout, kept as
// replaceable functions so the form builds and runs on its own while each
// side can be filled in (and tests can put stand-ins).
//
// The form owns its preview window (a CDlgPreview in the noshi mode) and
// calls, in the order the form's commands need them:
//   showPreview    sizes the page for the form's paper (state.pageWidthPx,
//                  pageLengthPx, zoom, scale), creates the window when
//                  `preview` is null (page, scales, PreviewMode 1 set before
//                  onInitDialog), places and shows it;
//   copyToPreview  copies the frames' attributes and lines, the blue frame's
//                  link and the picture's values into the window's copies;
// and then redraws the window with drawPreview().
// The print hooks run inside the print loop on the form (platform::PrintView).

#include <QPointer>

#include <functional>

class QWidget;

namespace platform {
class Dc;
class PrintInfo;
class PrintLoop;
class Registry;
}

namespace morvik {

class CDlgPreview;
class CMorvikView2;
struct NoshiFormState;

struct NoshiViewHooks {
    std::function<void(NoshiFormState& state, QPointer<CDlgPreview>& preview, QWidget& view,
                       platform::Registry& store)>
        showPreview;
    std::function<void(CDlgPreview& preview, const NoshiFormState& state)> copyToPreview;

    // Before the loop runs (printer defaults, paper size for the job).
    std::function<void(CMorvikView2& form, platform::PrintLoop& loop)> setUpPrintLoop;
    // The application's printer defaults made the form's: its orientation and,
    // when the program chooses the paper, the form's paper. Before a job and
    // before the print set-up.
    std::function<void(CMorvikView2& form)> preparePaper;
    // After the form has checked that a preview exists and named the job.
    std::function<bool(CMorvikView2& form, platform::PrintInfo& info)> preparePrinting;
    std::function<void(CMorvikView2& form, platform::Dc& dc, platform::PrintInfo& info)> beginPrinting;
    // Draws the one page from the form's state and its preview's positions.
    std::function<void(CMorvikView2& form, platform::Dc& dc, platform::PrintInfo& info)> printPage;

    // The program's hooks; the form copies them when it is made.
    static NoshiViewHooks& program();
};

} // namespace morvik
