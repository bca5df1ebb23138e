// The print image and the express mark printed from the address form as the
// program builds it, with the layout values as a .reg import leaves them:
// the form and its preview share one picture, a failed load leaves neither
// with one, and the page prints both blocks where the paper needs them.

#include "app/AddressFormPreview.h"
#include "app/MorvikView1.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/Picture.h"
#include "platform/gdi/RecordingDc.h"
#include "platform/print/PrintInfo.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "preview/PreviewState.h"
#include "tests/app/ProgramAddressForm.h"
#include "tests/support/TestSupport.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;

constexpr int Dpi = 600;
const QString Section = u"SizeCho3"_s;

double mm(double devicePixels)
{
    return devicePixels * 25.4 / Dpi;
}

class PrintImageForm : public testing::Test {
protected:
    void SetUp() override
    {
        QImage image(QSize(64, 48), QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        picturePath = test::scratchDir() + u"/form_picture.png"_s;
        ASSERT_TRUE(image.save(picturePath, "PNG"));
        store.writeInt(u"Common"_s, u"SwitchNumber"_s, 0);
        store.writeInt(Section, u"A Bitmap"_s, 1);
        store.writeString(Section, u"A BitmapFile"_s, picturePath);
        store.writeInt(Section, u"A BitmapSize"_s, 1);
        store.writeInt(Section, u"A BitmapWidth"_s, 30);
        store.writeInt(Section, u"A BitmapHeight"_s, 20);
        store.writeInt(Section, u"A SokutatsuPrint"_s, 1);
        store.writeInt(Section, u"A SokutatsuStamp"_s, 0);
    }

    // One page of the form on a 600 dpi device the size of a 長形3号 envelope.
    platform::RecordingDc& print(CMorvikView1& form)
    {
        dc.emplace(platform::DeviceCaps::forPage(Dpi, Dpi, QSize(2835, 5551), {}));
        platform::PrintInfo info;
        info.preview = true;
        info.currentPage = 1;
        form.onPrepareDC(*dc, info);
        form.onPrint(*dc, info);
        return *dc;
    }

    static const PreviewState* previewOf(CMorvikView1& form)
    {
        return form.PreviewWindow ? form.PreviewWindow->state() : nullptr;
    }

    QWidget frame;
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    std::optional<platform::RecordingDc> dc;
    QString picturePath;
};

TEST_F(PrintImageForm, FormAndPreviewShareThePictureAndThePagePrintsIt)
{
    std::unique_ptr<CMorvikView1> form = test::startProgramAddressForm(frame, store);
    ASSERT_TRUE(form);
    const PreviewState* preview = previewOf(*form);
    ASSERT_TRUE(preview);
    ASSERT_TRUE(form->PrintPicture);
    EXPECT_EQ(preview->LoadedPicture, form->PrintPicture);
    EXPECT_EQ(boxes.count(), 0);

    const std::vector<platform::ImageCall> images = print(*form).images();
    ASSERT_EQ(images.size(), 1u);
    const platform::ImageCall& image = images.front();
    // 30 × 20 mm print 118 × 78 hundredths: 29.97 × 19.81 mm, upright.
    EXPECT_NEAR(mm(image.device[1].x() - image.device[0].x()), 29.97, 0.05);
    EXPECT_NEAR(mm(image.device[2].y() - image.device[0].y()), 19.81, 0.05);
    // Never placed: centred on the 120 × 235 mm page, as the preview shows it.
    EXPECT_NEAR(mm((image.device[0].x() + image.device[1].x()) / 2), 60.0, 1.0);
    EXPECT_NEAR(mm((image.device[0].y() + image.device[2].y()) / 2), 117.5, 1.0);

    // The express mark: 58.9 × 4.1 mm, 3.0 mm from the top, centred.
    std::vector<QRectF> bars;
    for (const platform::ShapeCall& s : dc->shapes())
        if (s.kind == platform::ShapeCall::FillRect && s.brush.color == 255u)
            bars.push_back(s.rect);
    ASSERT_EQ(bars.size(), 2u);
    const QRectF mark = bars[0].united(bars[1]);
    EXPECT_NEAR(mm(mark.width()), 58.9, 0.3);
    EXPECT_NEAR(mm(mark.height()), 4.1, 0.3);
    EXPECT_NEAR(mm(mark.top()), 3.0, 0.3);
    EXPECT_NEAR(mm(mark.center().x()), 60.0, 0.3);
    bool text = false;
    for (const platform::TextRun& run : dc->texts())
        text = text || run.text == u"速達"_s;
    EXPECT_TRUE(text);
}

TEST_F(PrintImageForm, AFailedLoadLeavesNeitherFormNorPreviewWithAPicture)
{
    std::unique_ptr<CMorvikView1> form = test::startProgramAddressForm(frame, store);
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->PrintPicture);
    const std::weak_ptr<const platform::Picture> before = form->PrintPicture;

    form->FormSettings.PictureFile = test::scratchDir() + u"/gone.png"_s;
    form->LoadPrintImage();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.boxes().front().text, u"画像ファイルが見つかりません"_s);
    EXPECT_EQ(boxes.boxes().front().icon, platform::MbIcon::Exclamation);
    EXPECT_FALSE(form->PrintPicture);
    const PreviewState* preview = previewOf(*form);
    ASSERT_TRUE(preview);
    EXPECT_FALSE(preview->LoadedPicture);
    EXPECT_TRUE(preview->ImagePolygon.isEmpty());
    // Released by both holders: nothing keeps the old picture alive.
    EXPECT_TRUE(before.expired());
    // The page prints without it.
    EXPECT_TRUE(print(*form).images().empty());
}

} // namespace
} // namespace morvik

namespace morvik {
namespace {

TEST_F(PrintImageForm, EveryNewPreviewReadsThePictureFileAfresh)
{
    std::unique_ptr<CMorvikView1> form = test::startProgramAddressForm(frame, store);
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->PrintPicture);
    EXPECT_EQ(form->PrintPicture->image().size(), QSize(64, 48));

    // The file changes on disk; the preview is made anew (a turn, a new size,
    // an apply step): form and preview hold the new picture.
    QImage replaced(QSize(20, 10), QImage::Format_RGB32);
    replaced.fill(Qt::black);
    ASSERT_TRUE(replaced.save(picturePath, "PNG"));
    form->destroyPreviewWindow();
    form->placePreviewWindow();
    ASSERT_TRUE(form->PrintPicture);
    EXPECT_EQ(form->PrintPicture->image().size(), QSize(20, 10));
    const PreviewState* preview = previewOf(*form);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->LoadedPicture, form->PrintPicture);

    // Re-placing the preview that is there reads nothing again.
    const platform::Picture* held = form->PrintPicture.get();
    form->placePreviewWindow();
    EXPECT_EQ(form->PrintPicture.get(), held);
    EXPECT_EQ(boxes.count(), 0);
}

} // namespace
} // namespace morvik
