#pragma once

#include <functional>
#include <optional>

class QPrinter;

namespace platform {

// What the print loop and a view tell each other about one job, as MFC's
// CPrintInfo: the pages the job may have (min..max, set by the view in
// onPreparePrinting), the pages the user chose (from..to), the page being
// printed, and whether the view wants to go on.
class PrintInfo {
public:
    // A view that sets no page count prints until it clears continuePrinting;
    // the loop's own rule then stops after page 1.
    static constexpr int kUnknownMaxPage = 0xffff;

    int minPage() const { return m_minPage; }
    int maxPage() const { return m_maxPage; }
    void setMinPage(int page) { m_minPage = page; }
    void setMaxPage(int page) { m_maxPage = page; }
    // Pages 1..count; a count of 0 leaves the job without pages.
    void setPageCount(int count)
    {
        m_minPage = 1;
        m_maxPage = count;
    }
    bool pageCountKnown() const { return m_maxPage != kUnknownMaxPage; }

    // The chosen range; the whole range until the print dialog narrows it.
    int fromPage() const { return m_fromPage.value_or(m_minPage); }
    int toPage() const { return m_toPage.value_or(m_maxPage); }
    void setFromPage(int page) { m_fromPage = page; }
    void setToPage(int page) { m_toPage = page; }

    // Runs the loop's preparation: applies the application's printer settings
    // and shows the print dialog (not when printing directly or previewing).
    // False when the user cancelled or the job cannot print; the loop then
    // reports why.
    bool doPreparePrinting() { return m_prepare ? m_prepare(*this) : false; }

    int currentPage = 1;
    bool preview = false;          // drawing into the print preview
    bool direct = false;           // printing without the print dialog
    bool continuePrinting = true;  // a view clears it in onPrepareDC to stop
    QPrinter* printer = nullptr;   // the job's printer, from doPreparePrinting on

private:
    friend class PrintLoop;

    int m_minPage = 1;
    int m_maxPage = kUnknownMaxPage;
    std::optional<int> m_fromPage;
    std::optional<int> m_toPage;
    std::function<bool(PrintInfo&)> m_prepare;
};

} // namespace platform
