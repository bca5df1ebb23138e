// The postage marks printed from the address form as the program builds it,
// with the stamp settings as a .reg import leaves them: the stamp and the
// business-reply marking land where the paper needs them.

#include "app/MorvikView1.h"
#include "app/PreviewRendererTable.h"
#include "preview/PreviewRenderers.h"
#include "preview/PreviewState.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/RecordingDc.h"
#include "platform/print/PrintInfo.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "tests/app/ProgramAddressForm.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;

// At this resolution mm() turns device pixels into millimetres: 467.7 pixels × 25.4 / 600 is about
// 19.8 mm, the stamp centre's expected x.
constexpr int Dpi = 600;

double mm(double devicePixels)
{
    return devicePixels * 25.4 / Dpi;
}

// Each test calls stamps() first and print() after, so the stamp settings are in the store before
// the form is started from it.
class PostageMarksPrint : public testing::Test {
protected:
    // One page of the form on a 600 dpi device the size of a 長形3号 envelope.
    platform::RecordingDc& print()
    {
        std::unique_ptr<CMorvikView1> form = test::startProgramAddressForm(frame, store);
        EXPECT_TRUE(form);
        if (!form)
            return *dc;
        // 2835 × 5551 pixels at 600 dpi is 120.0 × 235.0 mm, the envelope's size; emplace replaces
        // any earlier recording, so the lookups read only this page.
        dc.emplace(platform::DeviceCaps::forPage(Dpi, Dpi, QSize(2835, 5551), {}));
        platform::PrintInfo info;
        info.preview = true;
        info.currentPage = 1;
        // onPrepareDC runs before onPrint on the same device and page info, as a print loop would
        // call them.
        form->onPrepareDC(*dc, info);
        form->onPrint(*dc, info);
        return *dc;
    }

    // kind goes to RyokinShurui: 1 is used for the round stamp test and 0 for the business-reply
    // marking test below.
    void stamps(int kind)
    {
        store.writeInt(u"Common"_s, u"SwitchNumber"_s, 0);
        store.writeInt(u"Ukebarai"_s, u"StampPrint"_s, 1);
        store.writeInt(u"Ukebarai"_s, u"RyokinShurui"_s, kind);
        store.writeString(u"Ukebarai"_s, u"Hyokimoji"_s, u"料金別納郵便"_s);
        store.writeString(u"Ukebarai"_s, u"HyokimojiWakugai"_s, u"市内特別郵便"_s);
        store.writeString(u"Ukebarai"_s, u"ShoninBango"_s, u"1234"_s);
    }

    // Gives the first recorded run whose text matches exactly, or nullopt; it reads dc, so print()
    // must have run.
    std::optional<platform::TextRun> text(const QString& s) const
    {
        for (const platform::TextRun& run : dc->texts())
            if (run.text == s)
                return run;
        return std::nullopt;
    }

    QWidget frame;
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    std::optional<platform::RecordingDc> dc;
};

TEST_F(PostageMarksPrint, RoundStampOfTwentyFiveMillimetres)
{
    stamps(1);
    print();
    // If several ellipses were recorded, the last one is taken as the stamp.
    std::optional<platform::ShapeCall> circle;
    for (const platform::ShapeCall& s : dc->shapes())
        if (s.kind == platform::ShapeCall::Ellipse)
            circle = s;
    ASSERT_TRUE(circle) << "no stamp printed";
    EXPECT_NEAR(mm(circle->rect.center().x()), 19.8, 0.3);
    EXPECT_NEAR(mm(circle->rect.center().y()), 22.4, 0.3);
    // Half the bounding rectangle's width is the radius: 12.4 mm for a 25 mm stamp.
    EXPECT_NEAR(mm(circle->rect.width() / 2), 12.4, 0.3);
    const auto top = text(u"料金別納"_s);
    const auto bottom = text(u"郵 便"_s);
    const auto under = text(u"市内特別郵便"_s);
    ASSERT_TRUE(top && bottom && under);
    // Device y grows downwards, so "料金別納" stands above "郵 便".
    EXPECT_LT(top->deviceReference.y(), bottom->deviceReference.y());
    // The text outside the frame lies below the circle's bottom edge, 22.4 + 12.4 = 34.8 mm from
    // the top.
    EXPECT_GT(mm(under->deviceReference.y()), 22.4 + 12.4);
}

TEST_F(PostageMarksPrint, BusinessReplyMarking)
{
    stamps(0);
    print();
    const auto title = text(u"料金受取人払郵便"_s);
    ASSERT_TRUE(title) << "no marking printed";
    // 長形3号 is 120 mm wide: the marking's centre line stands 79 hundredths in.
    EXPECT_NEAR(mm(title->deviceReference.x()), 79 * 0.254, 0.3);
    EXPECT_TRUE(text(u"1234"_s));
    ASSERT_TRUE(text(u"差出有効期間"_s));
}

TEST(PostageMarksPreview, ProgramRenderersDrawTheStamp)
{
    PreviewRenderers table;
    installPreviewRenderers(table);
    ASSERT_TRUE(table.PreviewPostageMarks);
    PreviewState state;
    state.PreviewScale = 1.0;
    state.PageWidthPx = 473;
    state.PageHeightPx = 925;
    state.Settings.Stamps.print = 1;
    state.Settings.Stamps.feeKind = 1;
    platform::RecordingDc dc(platform::DeviceCaps::forPage(96, 96, QSize(473, 925), {}));
    // The renderer comes from the program's table installed above; at preview scale 1 it must draw
    // exactly one ellipse, the round stamp.
    table.PreviewPostageMarks(state, dc);
    int circles = 0;
    for (const platform::ShapeCall& s : dc.shapes())
        circles += s.kind == platform::ShapeCall::Ellipse;
    EXPECT_EQ(circles, 1);
}

} // namespace
} // namespace morvik
