// The address form's state as the settings export writes it before the file
// is made.

#include "app/AddressFormPreview.h"
#include "app/AddressFormTransferHost.h"
#include "app/MorvikView1.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "platform/ui/TimerSet.h"

#include <gtest/gtest.h>

#include <optional>

namespace morvik {
namespace {

// A preview that never moves. Its only real answer is screenLeft, the position the export compares
// with the main window; the other overrides do nothing.
struct StillPreview : AddressFormPreview {
    int left = 0;
    explicit StillPreview(int l) : left(l) {}
    void setShiftFlag(bool) override {}
    void setDateText(const QString&) override {}
    void draw() override {}
    int screenLeft() const override { return left; }
    void setFormEdited() override {}
};

TEST(AddressFormTransferHost, ExportStoresTheSideThePreviewStandsOn)
{
    struct Case {
        const char* what;
        std::optional<int> previewLeft;  // nullopt: no preview window
        int expected;
    };
    // The form is moved to x = 300 below. A preview at 900 stands right (1), at 20 left (0), and
    // exactly at 300 also counts as left.
    const Case cases[] = {
        {"preview right of the main window", 900, 1},
        {"preview left of the main window", 20, 0},
        {"preview at the main window's left edge", 300, 0},
        {"no preview window", std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Registry store;
        platform::MessageBoxRecorder boxes;
        // Stale values the export must replace.
        store.writeInt("Common", "Right Side Preview", 1 - c.expected);
        store.writeInt("SizeCho3", "Right Side Preview", 1 - c.expected);

        AddressFormServices services;
        services.documentsFolder = [] { return QStringLiteral("/tmp/morvik-transfer-host-documents"); };
        services.programFolder = [] { return QStringLiteral("/opt/morvik/"); };
        services.today = [] { return QDate(2026, 3, 15); };
        services.readAddressFile = [](CMorvikView1&) {};
        const std::optional<int> left = c.previewLeft;
        // Returning nullptr gives a form with no preview window; the ASSERT on PreviewWindow below
        // checks that the form followed this.
        services.createPreview = [left](CMorvikView1&) -> std::unique_ptr<AddressFormPreview> {
            if (!left)
                return nullptr;
            return std::make_unique<StillPreview>(*left);
        };
        CMorvikView1 form(store, services);
        form.onInitialUpdate();
        // Kills any timers onInitialUpdate started, so none fires between the setup and the
        // export.
        form.timers().killAll();
        ASSERT_EQ(form.LayoutSectionName, "SizeCho3");
        ASSERT_EQ(form.PreviewWindow != nullptr, c.previewLeft.has_value());
        // Puts the main window's left edge at 300, the point each case's preview position is
        // judged against.
        form.move(300, 40);

        AddressFormTransferHost(form).saveFormStateForExport();

        EXPECT_EQ(store.readInt("Common", "Right Side Preview", -1), c.expected);
        EXPECT_EQ(store.readInt("SizeCho3", "Right Side Preview", -1), c.expected);
        // Window Left is compared with the frame geometry's left edge, which includes the window
        // frame, not the client area.
        EXPECT_EQ(store.readInt("Common", "Window Left", -1), form.window()->frameGeometry().left());
        // The export proposes a folder the user can write, not the program's.
        EXPECT_EQ(AddressFormTransferHost(form).documentsFolder(), "/tmp/morvik-transfer-host-documents");
    }
}

} // namespace
} // namespace morvik
