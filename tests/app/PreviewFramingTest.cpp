// The preview beside the main window has one scale, size and place however
// its form was reached: at start-up, before the window manager has framed
// the main window, and after a form switch, when it has. The offscreen
// platform frames a shown window too (a 2-pixel frame), which is what these
// tests rely on; a main window kept off the screen reports no frame, as one
// not framed yet does.

#include "app/CommandLine.h"
#include "app/MainFrame.h"
#include "app/MorvikApp.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "platform/ui/OuterWindowRect.h"
#include "preview/CDlgPreview.h"
#include "preview/PreviewBaseScale.h"

#include <QApplication>
#include <QCoreApplication>

#include <optional>

#include <gtest/gtest.h>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;

struct Seen {
    double baseScale = 0;
    double scale = 0;
    QSize size;
    QPoint place;
    QRect frame;
};

CDlgPreview* shownPreview()
{
    CDlgPreview* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* p = qobject_cast<CDlgPreview*>(w);
        if (p && p->isVisible()) {
            EXPECT_EQ(found, nullptr) << "one preview at a time";
            found = p;
        }
    }
    return found;
}

Seen seenPreview()
{
    CDlgPreview* p = shownPreview();
    if (!p)
        return {};
    return {p->State.BaseScale, p->State.PreviewScale, p->size(), p->pos(), p->frameGeometry()};
}

TEST(PreviewFraming, OuterRectangleIsTheSameFramedOrNot)
{
    const QPoint corner(300, 40);
    const QSize client(480, 630);
    const QRect unframed = platform::outerWindowRect(corner, client);
    EXPECT_EQ(unframed, QRect(corner, QSize(480 + platform::kStandardFrameWidth, 630 + platform::kStandardFrameHeight)));
    EXPECT_DOUBLE_EQ(previewBaseScale(unframed.height()), 669 / 603.0);
    EXPECT_DOUBLE_EQ(previewBaseScale(603), 1.0);
    EXPECT_DOUBLE_EQ(previewBaseScale(0), 1.0);
    EXPECT_DOUBLE_EQ(previewBaseScale(-5), 1.0);
    EXPECT_DOUBLE_EQ(previewBaseScale(nullptr), 1.0);

    for (const bool frameless : {false, true}) {
        SCOPED_TRACE(frameless);
        QWidget window;
        window.setWindowFlag(Qt::FramelessWindowHint, frameless);
        window.move(corner);
        window.resize(client);
        const QRect before = platform::outerWindowRect(window);
        const double scaleBefore = previewBaseScale(&window);
        window.show();
        QCoreApplication::processEvents();
        if (!frameless) {
            ASSERT_NE(window.frameGeometry().size(), window.size()) << "the platform framed the window";
        }
        EXPECT_EQ(platform::outerWindowRect(window), before);
        EXPECT_EQ(before, unframed);
        EXPECT_DOUBLE_EQ(previewBaseScale(&window), scaleBefore);
    }
}

// A main window made smaller than its forms to fit a small screen gives the
// previews the scale of the size its forms were made for.
TEST(PreviewFraming, AMainWindowMadeSmallerForItsScreenKeepsThePreviewsScale)
{
    const QSize design(432, 667);
    QWidget window;
    window.move(300, 0);
    window.resize(446, 501);
    EXPECT_DOUBLE_EQ(previewBaseScale(&window), (501 + platform::kStandardFrameHeight) / 603.0)
        << "a window never made smaller has its own size";
    platform::setDesignClientSize(window, design);
    EXPECT_EQ(platform::designOuterWindowRect(window),
              platform::outerWindowRect(window.frameGeometry().topLeft(), design));
    EXPECT_EQ(platform::outerWindowRect(window).size(),
              QSize(446 + platform::kStandardFrameWidth, 501 + platform::kStandardFrameHeight))
        << "the window's own rectangle, for placing beside it, stays its own";
    EXPECT_DOUBLE_EQ(previewBaseScale(&window), (667 + platform::kStandardFrameHeight) / 603.0);
}

// Each form started, then reached again by the form commands, on a main
// window without a frame (as before the window manager frames it) and on a
// framed one: the same preview at the same place every time, clear of the
// main window where the screen leaves room beside it.
TEST(PreviewFraming, EachFormsPreviewKeepsItsScaleSizeAndPlace)
{
    struct Case {
        int form;
        int other;        // the form switched to and back from
        bool roomBeside;  // the screen leaves room for the page beside the main window
    };
    const Case cases[] = {{1, 2, true}, {2, 1, true}, {3, 1, false}};
    for (const Case& c : cases) {
        std::optional<Seen> first;
        for (const bool frameless : {true, false}) {
            SCOPED_TRACE(testing::Message() << "form " << c.form << (frameless ? ", frameless" : ", framed"));
            platform::Registry store;
            platform::MessageBoxRecorder boxes;
            store.writeInt(u"Common"_s, u"View Number"_s, c.form);
            for (const char* section : {"Common", "SizeNoshi", "YFurikae"}) {
                store.writeInt(QString::fromLatin1(section), u"Window Left"_s, 780);
                store.writeInt(QString::fromLatin1(section), u"Window Top"_s, 0);
            }

            CMainFrame frame(store);
            // A window kept off the screen reports no frame, as one the
            // window manager has not framed yet.
            frame.setAttribute(Qt::WA_DontShowOnScreen, frameless);
            frame.show();
            QCoreApplication::processEvents();
            ASSERT_EQ(frame.frameGeometry().size() == frame.size(), frameless);
            ASSERT_EQ(CMorvikApp::startFirstForm(frame, CommandLine::fromArguments({u"/usr/bin/morvik"_s}), store),
                      c.form);
            QCoreApplication::processEvents();
            const Seen atStart = seenPreview();
            ASSERT_GT(atStart.baseScale, 0);
            EXPECT_DOUBLE_EQ(atStart.baseScale, previewBaseScale(&frame));

            ASSERT_TRUE(frame.selectView(c.other));
            QCoreApplication::processEvents();
            ASSERT_TRUE(frame.selectView(c.form));
            QCoreApplication::processEvents();
            const Seen after = seenPreview();

            const Seen& expected = first ? *first : atStart;
            for (const Seen* seen : {&atStart, &after}) {
                EXPECT_DOUBLE_EQ(seen->baseScale, expected.baseScale);
                EXPECT_DOUBLE_EQ(seen->scale, expected.scale);
                EXPECT_EQ(seen->size, expected.size);
                EXPECT_EQ(seen->place, expected.place);
                if (c.roomBeside) {
                    EXPECT_FALSE(seen->frame.intersects(frame.frameGeometry()))
                        << "preview from " << seen->frame.x() << " wide " << seen->frame.width() << ", main from "
                        << frame.frameGeometry().x();
                }
            }
            first = atStart;
            EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
        }
    }
}

} // namespace
} // namespace morvik
