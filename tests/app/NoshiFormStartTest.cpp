// The noshi form as the program starts it, left to run its start: the first
// fill counts as a change of every size field whatever the store holds, so
// about 100 ms later the size checks have run, the preview has been made
// again and "記憶" is enabled, and "＊" follows the picture size checked last.

#include "app/CommandLine.h"
#include "app/MainFrame.h"
#include "app/MorvikApp.h"
#include "noshi/NoshiView.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "preview/CDlgPreview.h"
#include "tests/app/NoshiSizeChecks.h"
#include "tests/support/TestSupport.h"

#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <utility>

#include <gtest/gtest.h>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;

const QString Sec = u"SizeNoshi"_s;

TEST(NoshiFormStart, TheSizeChecksRunOnceAfterTheStartWhateverTheStoredSizes)
{
    // A picture twice as wide as high.
    const QString picture = test::scratchDir() + u"/wide.png"_s;
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    ASSERT_TRUE(image.save(picture));

    struct Case {
        const char* what;
        std::function<void(platform::Registry&)> fill;
        QString width, length;
        bool picture = false;
    };
    const Case cases[] = {
        {"a fresh store", [](platform::Registry&) {}, u"105"_s, u"185"_s},
        {"the default sizes stored",
         [](platform::Registry& r) {
             r.writeInt(Sec, u"NoshiHaba"_s, 105);
             r.writeInt(Sec, u"NoshiNagasa"_s, 185);
             r.writeInt(Sec, u"Futa"_s, 0);
             r.writeInt(Sec, u"BitmapNoshiWidth"_s, 30);
             r.writeInt(Sec, u"BitmapNoshiHeight"_s, 20);
         },
         u"105"_s, u"185"_s},
        {"a picture of the default size given (30 × 20 mm)",
         [&picture](platform::Registry& r) {
             r.writeInt(Sec, u"BitmapNoshi"_s, 1);
             r.writeString(Sec, u"BitmapFileNoshi"_s, picture);
             r.writeInt(Sec, u"BitmapNoshiSize"_s, 1);
         },
         u"105"_s, u"185"_s, true},
        {"Ａ４判 with a flap",
         [](platform::Registry& r) {
             r.writeInt(Sec, u"NoshiSizeNumber"_s, 3);
             r.writeInt(Sec, u"Futa"_s, 12);
         },
         u"297"_s, u"210"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Registry store;
        platform::MessageBoxRecorder boxes;
        store.writeInt(u"Common"_s, u"View Number"_s, 2);
        c.fill(store);

        CMainFrame frame(store);
        ASSERT_EQ(CMorvikApp::startFirstForm(frame, CommandLine::fromArguments({u"/usr/bin/morvik"_s}), store), 2);
        auto* noshi = dynamic_cast<CMorvikView2*>(frame.activeView());
        ASSERT_NE(noshi, nullptr);
        const NoshiFormControls& controls = noshi->controls();
        EXPECT_FALSE(controls.Store->isEnabled()) << "until the size checks have run";
        const QPointer<CDlgPreview> first = noshi->preview();
        ASSERT_FALSE(first.isNull());

        using V = CMorvikView2;
        const std::pair<int, const char*> checks[] = {
            {V::WidthTimer, "the width"},
            {V::LengthTimer, "the length"},
            {V::FlapTimer, "the flap"},
            {V::PictureWidthTimer, "the picture width"},
            {V::PictureHeightTimer, "the picture height"}};
        for (const auto& [timer, field] : checks)
            EXPECT_TRUE(noshi->timers().isActive(timer))
                << "the first fill armed no check of " << field;
        ASSERT_TRUE(test::noshiSizeChecksRun(*noshi));
        EXPECT_TRUE(controls.Store->isEnabled());
        EXPECT_TRUE(first.isNull()) << "the preview of the start is still the one shown";
        ASSERT_NE(noshi->preview(), nullptr) << "no preview after the size checks";
        EXPECT_EQ(controls.Haba->text(), c.width);
        EXPECT_EQ(controls.Nagasa->text(), c.length);

        if (c.picture) {
            // The picture height's check is armed after the width's and
            // runs last, so the height counts as edited: "＊" gives the
            // width the picture's proportions (a width edited last would
            // make 30 × 15).
            ASSERT_TRUE(controls.BitmapAspect->isEnabled());
            controls.BitmapAspect->click();
            EXPECT_EQ(controls.BitmapWidth->text(), u"40"_s);
            EXPECT_EQ(controls.BitmapHeight->text(), u"20"_s);
        }
        EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
    }
}

} // namespace
} // namespace morvik
