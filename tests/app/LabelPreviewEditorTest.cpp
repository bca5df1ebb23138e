// The preview as the layout editor of the label cell, in the program: in
// every one of the eight label layouts (addressee or sender, vertical or
// horizontal writing, upright or turned cell) every block is dragged with
// real mouse events toward and past the cell's edges, moved and resized; no
// step leaves the cell, and what closing stores reads back into the same
// place in the next window.

#include "app/MorvikView1.h"
#include "app/PreviewWindowAdapter.h"
#include "data/AddressRecord.h"
#include "data/DataFileWriter.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "preview/CDlgPreview.h"
#include "preview/HitCode.h"
#include "preview/PreviewState.h"
#include "tests/app/LabelLayouts.h"
#include "tests/app/ProgramAddressForm.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;

using test::LabelLayout;
const QString& Preset = test::LabelPreset;

// A block's edges in window pixels.
struct Box {
    int left, top, right, bottom;
};

class LabelPreviewEditor : public ::testing::TestWithParam<LabelLayout> {
protected:
    void prepare(const LabelLayout& l)
    {
        const QString picture = books.filePath(u"cell.png"_s);
        QImage image(60, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(picture));
        std::vector<AddressRecord> records(2);
        for (AddressRecord& r : records) {
            r[AddressRecord::Torokumei] = u"R"_s;
            r[AddressRecord::Yubin] = u"100-0001"_s;
            r[AddressRecord::Jusho1] = u"東京都千代田区千代田１－１"_s;
            r[AddressRecord::Namae] = u"山田　太郎"_s;
            r[AddressRecord::Keisho] = u"様"_s;
        }
        const QString path = books.filePath(u"宛先.csv"_s);
        ASSERT_TRUE(
            DataFileWriter::write(records, path, DataEncoding::ShiftJis, DataFileWriter::Mode::Replace, false).ok());
        store.writeString(u"FileAtesaki"_s, u"Path"_s, path);
        test::writeLabelPreset(store, l, picture);
    }

    CDlgPreview* preview() const
    {
        auto* adapter = form ? dynamic_cast<PreviewWindowAdapter*>(form->PreviewWindow.get()) : nullptr;
        return adapter ? adapter->window() : nullptr;
    }

    // A point of `box` where the hit test finds `code`, by moving the mouse.
    std::optional<QPoint> pointOn(CDlgPreview& w, const Box& box, int code)
    {
        for (int i = 1; i < 8; ++i) {
            for (int j = 1; j < 8; ++j) {
                const QPoint p(box.left + (box.right - box.left) * j / 8, box.top + (box.bottom - box.top) * i / 8);
                QTest::mouseMove(&w, p);
                if (w.State.HitCode == code)
                    return p;
            }
        }
        return std::nullopt;
    }

    QTemporaryDir books;
    QWidget frame;
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    std::unique_ptr<CMorvikView1> form;
};

Box boxOf(const Polygon& p)
{
    return {p.left(), p.top(), p.right(), p.bottom()};
}

Box boxOf(const EdgeBox& b)
{
    return {b.left, b.top, b.right, b.bottom};
}

// The room of each block in the cell.
struct Room {
    int left, top, right, bottom;
};

void expectInside(const Box& b, const LabelCell& c, const Room& in, const char* what)
{
    EXPECT_GE(b.left, c.left + in.left) << what;
    EXPECT_GE(b.top, c.top + in.top) << what;
    EXPECT_LE(b.right, c.right - in.right) << what;
    EXPECT_LE(b.bottom, c.bottom - in.bottom) << what;
}

TEST_P(LabelPreviewEditor, NoDragLeavesTheCellAndClosingStoresWhereTheBlocksWereLeft)
{
    const LabelLayout l = GetParam();
    prepare(l);
    form = test::startProgramAddressForm(frame, store);
    ASSERT_TRUE(form);
    ASSERT_EQ(form->Labels.LabelMode, 1);
    CDlgPreview* w = preview();
    ASSERT_NE(w, nullptr);
    w->show();
    w->drawPreview();
    PreviewState& s = w->State;
    const LabelCell cell = s.PreviewLabelCell;
    ASSERT_GT(cell.widthPx, 50);
    ASSERT_EQ(s.Settings.LabelPrintMuki, l.printMuki);
    const bool addressee = l.side == 0;
    ASSERT_EQ(s.Settings.AWakiBanmen, addressee ? 1 : 0);
    ASSERT_EQ(s.Settings.Picture.on, 1);
    ASSERT_FALSE(s.ImagePolygon.isEmpty()) << "the picture is drawn in the cell";
    if (addressee) {
        ASSERT_FALSE(s.BarcodePolygon.isEmpty()) << "the barcode is drawn in the cell";
    }

    const int frameCode = addressee ? hit::AddressFrame : hit::SenderFrame;
    auto frameBox = [&] { return boxOf(addressee ? s.AddressPolygon : s.SenderPolygon); };
    struct Block {
        const char* what;
        int code;
        std::function<Box()> box;
        Room room;
        QPoint farStop;   // how far in from the right and bottom a drag past them stops
    };
    std::vector<Block> blocks = {
        {"frame", frameCode, frameBox, {3, 3, 3, 3}, {3, 3}},
        {"picture", hit::Image, [&] { return boxOf(s.ImagePolygon); }, {1, 1, 1, 1}, {5, 6}},
    };
    if (addressee) {
        blocks.push_back({"side note", hit::SideNote, [&] { return boxOf(s.SideNoteBox); }, {4, 4, 4, 4}, {4, 4}});
        blocks.push_back({"barcode", hit::Barcode, [&] { return boxOf(s.BarcodePolygon); }, {3, 3, 5, 6}, {5, 6}});
    }
    const QPoint far[] = {{-3000, -3000}, {3000, 3000}, {-3000, 3000}, {3000, -3000}, {cell.left + 20, cell.top + 20}};
    for (const Block& b : blocks) {
        SCOPED_TRACE(b.what);
        w->drawPreview();
        const std::optional<QPoint> grab = pointOn(*w, b.box(), b.code);
        ASSERT_TRUE(grab) << "the block is found under the mouse";
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, *grab);
        for (const QPoint& to : far) {
            QTest::mouseMove(w, to);
            expectInside(b.box(), cell, b.room, b.what);
            // Pressed against the limits it went past.
            if (to == far[0]) {
                EXPECT_EQ(b.box().left, cell.left + b.room.left);
                EXPECT_EQ(b.box().top, cell.top + b.room.top);
            } else if (to == far[1]) {
                EXPECT_EQ(b.box().right, cell.right - b.farStop.x());
                EXPECT_EQ(b.box().bottom, cell.bottom - b.farStop.y());
            }
        }
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, far[4]);
        w->drawPreview();
        expectInside(b.box(), cell, b.room, b.what);
    }

    // The frame resized by its bottom-right corner: inward it keeps half
    // the cell each way, outward it stops 3 pixels inside the cell.
    w->drawPreview();
    const Box before = frameBox();
    const std::optional<QPoint> corner =
        pointOn(*w, {before.right - 2, before.bottom - 2, before.right + 2, before.bottom + 2}, frameCode + 7);
    ASSERT_TRUE(corner) << "the bottom-right corner is found under the mouse";
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, *corner);
    QTest::mouseMove(w, {-3000, -3000});
    EXPECT_GE(frameBox().right - frameBox().left, cell.widthPx / 2);
    EXPECT_GE(frameBox().bottom - frameBox().top, cell.heightPx / 2);
    QTest::mouseMove(w, {3000, 3000});
    expectInside(frameBox(), cell, {3, 3, 3, 3}, "resized frame");
    EXPECT_EQ(frameBox().right, cell.right - 3);
    EXPECT_EQ(frameBox().bottom, cell.bottom - 3);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, {3000, 3000});
    w->drawPreview();

    // Closed and made anew: every block is where it was left, to the
    // percent of the cell, and still inside it.
    const Box frameLeft = frameBox();
    const QPoint imageLeft = s.ImagePosition;
    const QPoint noteLeft = s.SideNoteCentre;
    const QPoint barcodeLeft = s.BarcodeCentre;
    form->destroyPreviewWindow();
    for (const char* name : {"WakuACenterX", "WakuSCenterX", "WakiCenterX", "BarcodeCenterX"}) {
        const int v = store.readInt(Preset, QString::fromLatin1(name), 50);
        EXPECT_GE(v, 0) << name;
        EXPECT_LE(v, 100) << name;
    }
    form->placePreviewWindow();
    w = preview();
    ASSERT_NE(w, nullptr);
    w->drawPreview();
    const PreviewState& again = w->State;
    const int dx = cell.widthPx / 100 + 1;
    const int dy = cell.heightPx / 100 + 1;
    const Box frameBack = boxOf(addressee ? again.AddressPolygon : again.SenderPolygon);
    EXPECT_NEAR(frameBack.left, frameLeft.left, dx);
    EXPECT_NEAR(frameBack.right, frameLeft.right, dx);
    EXPECT_NEAR(frameBack.top, frameLeft.top, dy);
    EXPECT_NEAR(frameBack.bottom, frameLeft.bottom, dy);
    EXPECT_NEAR(again.ImagePosition.x(), imageLeft.x(), dx);
    EXPECT_NEAR(again.ImagePosition.y(), imageLeft.y(), dy);
    if (addressee) {
        EXPECT_NEAR(again.SideNoteCentre.x(), noteLeft.x(), dx);
        EXPECT_NEAR(again.SideNoteCentre.y(), noteLeft.y(), dy);
        EXPECT_NEAR(again.BarcodeCentre.x(), barcodeLeft.x(), dx);
        EXPECT_NEAR(again.BarcodeCentre.y(), barcodeLeft.y(), dy);
    }
    // Whole percents round the edges by up to a percent and a half.
    expectInside(frameBack, again.PreviewLabelCell, {-(3 * dx) / 2, -(3 * dy) / 2, -(3 * dx) / 2, -(3 * dy) / 2},
                 "frame read back");
    form.reset();
}

INSTANTIATE_TEST_SUITE_P(EveryLabelLayout, LabelPreviewEditor, test::everyLabelLayout(), test::labelLayoutName);

} // namespace
} // namespace morvik
