#pragma once

#include "platform/gdi/Dc.h"
#include "platform/print/PrintInfo.h"
#include "platform/print/PrintView.h"

#include <QPointF>
#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace morvik::test {

// A view for the print loop's tests: it logs every hook and prints on page n a
// black square 20 hundredths of an inch wide whose top-left corner is at
// (100 + 50 (n - 1), 200) hundredths of an inch from the printable area's
// corner, drawn in MM_LOENGLISH as the printer layouts draw.
class MarkView : public platform::PrintView {
public:
    int pageCount = 1; // < 0: the view sets no page count
    int stopAtPage = 0;
    QString title = QStringLiteral("Morvik");
    std::vector<std::string> calls;
    std::vector<bool> previewFlags;
    platform::DeviceCaps caps;
    std::function<void(int page)> whilePrinting; // called in onPrint, after the page is drawn

    // Where page n's square has its centre, in millimetres from the corner.
    static QPointF markCentreMm(int page)
    {
        return QPointF((110 + 50 * (page - 1)) * 0.254, 210 * 0.254);
    }

    bool onPreparePrinting(platform::PrintInfo& info) override
    {
        calls.push_back("prepare");
        if (pageCount >= 0)
            info.setPageCount(pageCount);
        return info.doPreparePrinting();
    }
    void onBeginPrinting(platform::Dc& dc, platform::PrintInfo&) override
    {
        calls.push_back("begin");
        caps = dc.deviceCaps();
    }
    void onPrepareDC(platform::Dc&, platform::PrintInfo& info) override
    {
        calls.push_back("dc" + std::to_string(info.currentPage));
        if (info.currentPage == stopAtPage)
            info.continuePrinting = false;
    }
    void onPrint(platform::Dc& dc, platform::PrintInfo& info) override
    {
        calls.push_back("print" + std::to_string(info.currentPage));
        previewFlags.push_back(info.preview);
        dc.setMapMode(platform::MM_LOENGLISH);
        const int left = 100 + 50 * (info.currentPage - 1);
        dc.fillRect(platform::Rect{left, -200, left + 20, -220}, platform::Brush::solid(0));
        if (whilePrinting)
            whilePrinting(info.currentPage);
    }
    void onEndPrinting(platform::Dc&, platform::PrintInfo&) override { calls.push_back("end"); }
    void onEndPrintPreview() override { calls.push_back("endPreview"); }
    QString printJobTitle() const override { return title; }
};

} // namespace morvik::test
