#pragma once

namespace platform {

// What the print loop shows while a job goes to the printer: the page being
// drawn, and whether the user asked to stop. The loop checks the request after
// every page, so a job stops after the page being drawn.
class PrintProgress {
public:
    virtual ~PrintProgress() = default;

    // Called before the page is drawn; pages count from the job's first page.
    virtual void showPage(int page) = 0;
    virtual bool stopRequested() const = 0;
};

} // namespace platform
