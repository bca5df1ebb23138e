/*
 * Tests for CMorvikView2, the noshi form, run against an in-memory Registry, a MessageBoxRecorder
 * and a scratch folder. Bench supplies the services the view needs. It answers file dialogs with
 * `chosen`, rejects modal dialogs by default, and records form switches and menu rebuilds. Tests
 * drive the view through its controls, its on... handlers, size timers fired by hand and
 * commandMap dispatches. They then check the controls, State, the preview, stored registry values,
 * written files and the message texts shown. The groups cover start and close, sizes, the picture,
 * files and calibration.
 */
#include "app/PreviewRendererTable.h"
#include "app/RecentFileList.h"
#include "dialogs/DlgDeleteRecent.h"
#include "dialogs/DlgFutoSizeFree.h"
#include "dialogs/DlgPrintPos.h"
#include "dialogs/DlgPrinterMargin.h"
#include "noshi/NoshiDataFile.h"
#include "noshi/NoshiView.h"
#include "platform/print/PrintInfo.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "platform/ui/TimerSet.h"
#include "preview/BlockGeometry.h"
#include "preview/CDlgPreview.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;

const QString Sec = u"SizeNoshi"_s;
const QString Recent = u"Common\\RecentNoshi"_s;

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Shared fixture. The store is both the view's registry and what the tests read back; boxes
// records every message box the view shows.
struct Bench {
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    QString dir = test::scratchDir();
    QString chosen;          // what the next file dialog answers
    int menuRebuilds = 0;
    // Each form number passed to switchForm, in order.
    std::vector<int> switchedTo;

    NoshiViewServices services()
    {
        // The recent-file push goes through RecentFileList on the same store, so tests can read
        // the FilePath entries back. Association data is kept under the scratch folder with
        // associationRunsTools false, so the association test only has to look at files there.
        NoshiViewServices s;
        s.programFolder = [] { return u"/opt/morvik/"_s; };
        s.programPath = [] { return u"/opt/morvik/morvik"_s; };
        s.rebuildRecentFileMenu = [this] { ++menuRebuilds; };
        s.pushRecentFile = [this](const QString& section, const QString& path) {
            RecentFileList::pushFront(store, section, path);
        };
        // Always reports success, so the view sees every switch go through.
        s.switchForm = [this](int form) {
            switchedTo.push_back(form);
            return true;
        };
        s.associationDataHome = dir + u"/xdg"_s;
        s.associationRunsTools = false;
        return s;
    }

    std::unique_ptr<CMorvikView2> form(bool start = true)
    {
        auto f = std::make_unique<CMorvikView2>(store, services());
        // The int argument is ignored; every file dialog returns whatever `chosen` holds at that
        // moment.
        f->ChooseFile = [this](int) { return chosen; };
        // Every modal dialog is rejected unless a test replaces this.
        f->RunModalDialog = [](QDialog&) { return int(QDialog::Rejected); };
        if (start) {
            f->onInitialUpdate();
            // The first fill armed the size timers; they are run by hand.
            f->timers().killAll();
        }
        return f;
    }

    QString path(const QString& name) const { return dir + u'/' + name; }

    // A picture file of one colour in the folder; empty when it cannot be saved.
    QString picture(const QString& name, QSize size, const QColor& colour) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        return image.save(path(name)) ? path(name) : QString();
    }
};

void typed(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
}

// ---- start and close -------------------------------------------------------------------

TEST(NoshiView, FirstStartShowsTheDefaultsAndRaisesTheVersion)
{
    Bench b;
    auto f = b.form();
    const NoshiFormControls& c = f->controls();
    // Thirteen entries with no free size stored; a later test shows fourteen once one is
    // registered.
    EXPECT_EQ(c.SizeList->count(), 13);
    EXPECT_EQ(c.SizeList->currentText(), u"のし袋"_s);
    EXPECT_EQ(c.Haba->text(), u"105"_s);
    EXPECT_EQ(c.Nagasa->text(), u"185"_s);
    EXPECT_EQ(c.Futa->text(), u"0"_s);
    EXPECT_TRUE(c.Muki[0]->isChecked());
    for (const auto& frame : c.Frames) {
        EXPECT_EQ(frame.Face->text(), u"ＭＳ ゴシック"_s);
        EXPECT_TRUE(frame.Kotei->isChecked());
        EXPECT_FALSE(frame.Centering->isChecked());
        EXPECT_TRUE(frame.Text->toPlainText().isEmpty());
    }
    EXPECT_FALSE(c.Bitmap->isChecked());
    EXPECT_FALSE(c.BitmapFile->isEnabled());
    EXPECT_FALSE(c.BitmapWidth->isEnabled());
    EXPECT_EQ(c.BitmapWidth->text(), u"30"_s);
    EXPECT_EQ(c.BitmapHeight->text(), u"20"_s);
    EXPECT_FALSE(c.Store->isEnabled());
    EXPECT_TRUE(c.FilePath->text().isEmpty());
    // The first start writes Common/Version2 as 2203.
    EXPECT_EQ(b.store.readInt(u"Common"_s, u"Version2"_s, 0), 2203);
    ASSERT_NE(f->preview(), nullptr);
    EXPECT_EQ(f->preview()->State.PreviewMode, 1);
    EXPECT_EQ(b.boxes.count(), 0);
}

TEST(NoshiView, ClosingAndSwitchingWriteTheFormsValues)
{
    Bench b;
    auto f = b.form();
    const NoshiFormControls& c = f->controls();
    c.Frames[0].Text->setPlainText(u"御祝\n山田"_s);
    c.Muki[2]->click();
    // Centering of frame 1 turns on and kotei of frame 3 turns off; they are stored below as
    // CenteringYellow 1 and KoteiRed 0.
    f->onCentering(1);
    f->onKotei(3);
    c.SizeList->setCurrentIndex(3);   // Ａ４判
    f->onSelchangeNoshiSize();
    // Choosing an entry writes the size number right away, not only at close.
    EXPECT_EQ(b.store.readInt(Sec, u"NoshiSizeNumber"_s, -1), 3);
    EXPECT_EQ(c.Haba->text(), u"297"_s);

    // The switch asks switchForm for form 1, drops the preview and writes Common/Label 1. It
    // writes every form value, including width and length for a named size.
    f->switchToForm(3226);
    EXPECT_EQ(b.switchedTo, std::vector<int>{1});
    EXPECT_EQ(f->preview(), nullptr);
    EXPECT_EQ(b.store.readInt(u"Common"_s, u"Label"_s, -1), 1);
    EXPECT_EQ(b.store.readInt(Sec, u"NoshiHaba"_s, -1), 297);
    EXPECT_EQ(b.store.readInt(Sec, u"NoshiNagasa"_s, -1), 210);
    // A "\n" in the text box is stored as "\r\n".
    EXPECT_EQ(b.store.readString(Sec, u"MojiGreen"_s, QString()), u"御祝\r\n山田"_s);
    EXPECT_EQ(b.store.readInt(Sec, u"NoshiMuki"_s, -1), 2);
    EXPECT_EQ(b.store.readInt(Sec, u"CenteringYellow"_s, -1), 1);
    EXPECT_EQ(b.store.readInt(Sec, u"KoteiRed"_s, -1), 0);

    // The close writes the size number and leaves a named size's own alone.
    b.store.writeInt(Sec, u"NoshiHaba"_s, 111);
    // Destroying the view runs the close writing.
    f.reset();
    EXPECT_EQ(b.store.readInt(Sec, u"NoshiSizeNumber"_s, -1), 3);
    EXPECT_EQ(b.store.readInt(Sec, u"NoshiHaba"_s, -1), 111);
    EXPECT_EQ(b.store.readInt(u"SizeNoshi\\NoshiSizeA4"_s, u"Haba"_s, -1), -1);
    EXPECT_EQ(b.store.readString(Sec, u"MojiGreen"_s, QString()), u"御祝\r\n山田"_s);
}

TEST(NoshiView, AfterASettingsImportTheCloseWritesNothing)
{
    Bench b;
    auto f = b.form();
    f->controls().Frames[0].Text->setPlainText(u"寿"_s);
    // With ImportedFlag set, onDestroy writes nothing, so MojiGreen reads back as the "none"
    // fallback.
    f->ImportedFlag = 1;
    f->onDestroy();
    EXPECT_EQ(b.store.readString(Sec, u"MojiGreen"_s, u"none"_s), u"none"_s);
}

// ---- sizes --------------------------------------------------------------------------------

TEST(NoshiView, SizeTimersDropAndRestoreThePreview)
{
    Bench b;
    auto f = b.form();
    const NoshiFormControls& c = f->controls();
    CDlgPreview* first = f->preview();
    ASSERT_NE(first, nullptr);

    typed(c.Haba, u"30"_s);
    // The width timer applies the typed 30 and turns Store on.
    f->onTimer(CMorvikView2::WidthTimer);
    EXPECT_EQ(f->preview(), first) << "a width below 40 leaves the preview";
    EXPECT_TRUE(c.Store->isEnabled());

    typed(c.Haba, u"105"_s);
    typed(c.Nagasa, u"50"_s);
    // A length of 50 (width back at 105) drops the preview; 150 brings it back.
    f->onTimer(CMorvikView2::LengthTimer);
    EXPECT_EQ(f->preview(), nullptr);

    typed(c.Nagasa, u"150"_s);
    f->onTimer(CMorvikView2::LengthTimer);
    ASSERT_NE(f->preview(), nullptr);
    EXPECT_EQ(f->State.nagasa, 150);

    typed(c.Futa, u"350"_s);
    f->onTimer(CMorvikView2::FlapTimer);
    // A flap of 350 is clamped to 300 in both State and the edit box.
    EXPECT_EQ(f->State.futa, 300);
    EXPECT_EQ(c.Futa->text(), u"300"_s);

    // A narrower paper takes the given picture width with it.
    f->State.bitmapWidth = 90;
    typed(c.BitmapWidth, u"90"_s);
    typed(c.Haba, u"60"_s);
    f->onTimer(CMorvikView2::WidthTimer);
    // Paper width 60 pulls the picture width down from 90 to 60.
    EXPECT_EQ(f->State.bitmapWidth, 60);
    EXPECT_EQ(c.BitmapWidth->text(), u"60"_s);
}

TEST(NoshiView, StoreMakesTheTypedSizeTheEntrysOwn)
{
    Bench b;
    auto f = b.form();
    const NoshiFormControls& c = f->controls();
    c.SizeList->setCurrentIndex(3);
    f->onSelchangeNoshiSize();
    typed(c.Haba, u"300"_s);
    // Storing writes width 300 into the A4 subkey and turns Store off. Going to entry 0 and back
    // to 3 then shows 300 with the table length 210.
    f->onStoreNoshiSize();
    EXPECT_FALSE(c.Store->isEnabled());
    EXPECT_EQ(b.store.readInt(u"SizeNoshi\\NoshiSizeA4"_s, u"Haba"_s, -1), 300);
    c.SizeList->setCurrentIndex(0);
    f->onSelchangeNoshiSize();
    c.SizeList->setCurrentIndex(3);
    f->onSelchangeNoshiSize();
    EXPECT_EQ(c.Haba->text(), u"300"_s);
    EXPECT_EQ(c.Nagasa->text(), u"210"_s);
}

TEST(NoshiView, RegisteringAFreeSizeChoosesItOrFallsBackToTheNoshiEnvelope)
{
    Bench b;
    auto f = b.form();
    const NoshiFormControls& c = f->controls();
    int kind = -1;
    int selected = 0;
    // For the free-size dialog: records its kind, writes what the dialog stores on registering,
    // and answers with `selected` as the chosen size. Every dialog is accepted.
    f->RunModalDialog = [&](QDialog& dialog) {
        if (auto* sizes = dynamic_cast<DlgFutoSizeFree*>(&dialog)) {
            kind = sizes->m_nSizeKind;
            // What the dialog stores when the user registers a size.
            b.store.writeString(Sec, u"FreeSizeOrder"_s, u"!1"_s);
            b.store.writeString(u"SizeNoshi\\NoshiFreeSize1"_s, u"Namae"_s, u"特大"_s);
            b.store.writeInt(u"SizeNoshi\\NoshiFreeSize1"_s, u"Haba"_s, 90);
            b.store.writeInt(u"SizeNoshi\\NoshiFreeSize1"_s, u"Nagasa"_s, 180);
            sizes->m_nSelected = selected;
        }
        return int(QDialog::Accepted);
    };
    c.SizeList->setCurrentIndex(12);   // 自由サイズ登録
    // After registering, the list grows to fourteen. The new name sits at 12 and the register
    // entry moves to 13. Entry 12 is chosen with width 90 and length 180, and the size number 12
    // is stored.
    f->onSelchangeNoshiSize();
    EXPECT_EQ(kind, 1);
    ASSERT_EQ(c.SizeList->count(), 14);
    EXPECT_EQ(c.SizeList->itemText(12), u"特大"_s);
    EXPECT_EQ(c.SizeList->itemText(13), u"自由サイズ登録"_s);
    EXPECT_EQ(c.SizeList->currentIndex(), 12);
    EXPECT_EQ(c.Haba->text(), u"90"_s);
    EXPECT_EQ(c.Nagasa->text(), u"180"_s);
    EXPECT_EQ(b.store.readInt(Sec, u"NoshiSizeNumber"_s, -1), 12);
    EXPECT_NE(f->preview(), nullptr);

    // A choice of -1 sends the form back to entry 0, のし袋: width 105 and size number 0.
    selected = -1;
    c.SizeList->setCurrentIndex(13);
    f->onSelchangeNoshiSize();
    EXPECT_EQ(c.SizeList->currentIndex(), 0);
    EXPECT_EQ(c.Haba->text(), u"105"_s);
    EXPECT_EQ(b.store.readInt(Sec, u"NoshiSizeNumber"_s, -1), 0);
}

// ---- picture ------------------------------------------------------------------------------

TEST(NoshiView, PictureHintOnceThenAspectFromThePicturesProportions)
{
    Bench b;
    auto f = b.form();
    const NoshiFormControls& c = f->controls();
    const QString png = b.picture(u"p400x300.png"_s, QSize(400, 300), Qt::red);
    ASSERT_FALSE(png.isEmpty());

    c.Bitmap->click();
    // The first tick shows this one-time hint; the two later clicks add no box.
    EXPECT_EQ(b.boxes.texts(),
              QStringList{u"「参照」ボタンを押して、画像ファイルを指定してください。\n\n（このメッセージは今後表示されません。）"_s});
    EXPECT_TRUE(c.BitmapBrowse->isEnabled());
    EXPECT_FALSE(c.BitmapWidth->isEnabled());
    c.Bitmap->click();
    c.Bitmap->click();
    EXPECT_EQ(b.boxes.count(), 1);

    b.chosen = png;
    f->onBitmapBrowse();
    EXPECT_EQ(c.BitmapFile->text(), png);
    ASSERT_TRUE(f->State.picture);
    c.BitmapSize->click();
    EXPECT_TRUE(c.BitmapWidth->isEnabled());

    typed(c.BitmapWidth, u"40"_s);
    f->onTimer(CMorvikView2::PictureWidthTimer);
    // 40 × 300 / 400 = 30, from the picture's 400 × 300 proportions.
    f->onPictureAspect();
    EXPECT_EQ(f->State.bitmapHeight, 30);
    EXPECT_EQ(c.BitmapHeight->text(), u"30"_s);
    // Nothing edited since: the button does nothing.
    typed(c.BitmapHeight, u"99"_s);
    // The height timer has not run, so the typed 99 is not taken and the width stays 40.
    f->onPictureAspect();
    EXPECT_EQ(c.BitmapWidth->text(), u"40"_s);

    // The height typed last, capped at the paper width.
    typed(c.BitmapHeight, u"150"_s);
    f->onTimer(CMorvikView2::PictureHeightTimer);
    // 150 × 400 / 300 = 200, capped at the paper width of 105.
    f->onPictureAspect();
    EXPECT_EQ(f->State.bitmapWidth, 105);
    EXPECT_EQ(b.boxes.count(), 1);
}

TEST(NoshiView, AChosenPictureShowsOnTheProgramsPreview)
{
    // Installs the program's preview renderers, which set Hooks.showPreview on the view.
    installProgramPreviewRenderers();
    Bench b;
    // Set before the form is built, this keeps the one-time picture hint from showing, so no box
    // is expected.
    b.store.writeInt(u"Common"_s, u"BmpNoshiMessage"_s, 1);
    auto f = b.form();
    ASSERT_TRUE(f->Hooks.showPreview) << "the program's preview hooks are in place";
    const QString png = b.picture(u"orange.png"_s, QSize(400, 300), QColor(255, 128, 0));
    ASSERT_FALSE(png.isEmpty());
    f->controls().Bitmap->click();
    b.chosen = png;
    f->onBitmapBrowse();
    ASSERT_NE(f->preview(), nullptr);
    f->drawPreview();
    const QImage shown = f->preview()->windowImage();
    // Every second pixel in each direction is sampled, and only exact matches of the fill colour
    // are counted.
    int orange = 0;
    for (int y = 0; y < shown.height(); y += 2)
        for (int x = 0; x < shown.width(); x += 2)
            orange += shown.pixelColor(x, y) == QColor(255, 128, 0) ? 1 : 0;
    EXPECT_GT(orange, 0);
    EXPECT_EQ(b.boxes.count(), 0) << b.boxes.texts().join(u'|').toStdString();
}

TEST(NoshiView, APictureThatDoesNotLoadIsToldAndDropped)
{
    Bench b;
    auto f = b.form();
    b.store.writeInt(u"Common"_s, u"BmpNoshiMessage"_s, 1);
    const QString text = b.path(u"note.txt"_s);
    ASSERT_TRUE(writeBytes(text, "not a picture\n"));
    b.chosen = text;
    f->onBitmapBrowse();
    EXPECT_EQ(b.boxes.texts(), QStringList{u"画像ロード失敗のため\n画像の表示・印刷を中止します"_s});
    EXPECT_FALSE(f->State.picture);

    b.boxes.clear();
    // Marking the width as edited makes onPictureAspect act; with no picture loaded it repeats the
    // load-failure message.
    f->PictureWidthEdited = 1;
    f->onPictureAspect();
    EXPECT_EQ(b.boxes.texts(), QStringList{u"画像ロード失敗のため\n画像の表示・印刷を中止します"_s});

    b.boxes.clear();
    b.chosen = b.path(u"missing.png"_s);
    // A path with no file gets its own message, not the load-failure one.
    f->onBitmapBrowse();
    EXPECT_EQ(b.boxes.texts(), QStringList{u"画像ファイルが見つかりません"_s});
}

// ---- files ---------------------------------------------------------------------------------

TEST(NoshiView, NewWritesTheFileAndMakesItTheFileInUse)
{
    Bench b;
    auto f = b.form();
    f->controls().Frames[3].Text->setPlainText(u"内祝"_s);
    b.chosen = b.path(u"a.nos"_s);
    f->onFileNew();
    EXPECT_EQ(b.boxes.texts(), QStringList{u"新しいファイルを作成し、現在のデータを保存しました。"_s});
    const QByteArray bytes = fileBytes(b.chosen);
    ASSERT_GE(bytes.size(), 16);
    // The fixed leading bytes, checked exactly, then twelve more bytes that must match as well.
    EXPECT_EQ(bytes.left(4), QByteArray::fromHex("FFFEFF06"));
    EXPECT_EQ(bytes.mid(4, 12), QByteArray("#\0M\0V\0" "9\0.\0" "8\0", 12));
    // A new file becomes the file in use: it appears in the path box, in FileNoshi/Path and as
    // recent entry 0.
    EXPECT_EQ(f->controls().FilePath->text(), b.chosen);
    EXPECT_EQ(b.store.readString(u"FileNoshi"_s, u"Path"_s, QString()), b.chosen);
    EXPECT_EQ(b.store.readString(Recent, u"FilePath0"_s, QString()), b.chosen);
    const NoshiReadResult back = NoshiDataFile::read(b.chosen, 0);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.data.frames[3].text, u"内祝"_s);
}

TEST(NoshiView, TheWrittenFileHoldsThePaperTheFramesPlacesAndThePicture)
{
    // Fields 22 to 50 as the form and its preview hold them, each a value
    // of its own: the link, paper, flap and feed, the preview's four frames
    // and picture corner (past the page's top edge), the picture's file and
    // given size.
    Bench b;
    b.store.writeInt(u"Common"_s, u"BmpNoshiMessage"_s, 1);
    auto f = b.form();
    const NoshiFormControls& c = f->controls();
    const QString png = b.picture(u"written.png"_s, QSize(40, 30), Qt::red);
    ASSERT_FALSE(png.isEmpty());
    c.RendoLeft->setChecked(true);
    typed(c.Haba, u"120"_s);
    typed(c.Nagasa, u"210"_s);
    typed(c.Futa, u"25"_s);
    c.Muki[2]->setChecked(true);
    c.Bitmap->click();
    b.chosen = png;
    f->onBitmapBrowse();
    c.BitmapSize->click();
    typed(c.BitmapWidth, u"44"_s);
    typed(c.BitmapHeight, u"33"_s);
    ASSERT_NE(f->preview(), nullptr);
    PreviewState& p = f->preview()->State;
    // Four frames with distinct values, so a swapped field or frame would show in the read-back.
    const std::array<FramePercents, 4> frames{FramePercents{51, 26, 7, 10}, FramePercents{62, 21, 5, 9},
                                               FramePercents{48, 73, 6, 13}, FramePercents{33, 68, 4, 11}};
    for (int i = 0; i < 4; ++i)
        p.NoshiFrame[size_t(i)] = frames[size_t(i)];
    // 30 % across, 20 % above the page's top edge.
    p.ImagePosition = QPoint(p.PageWidthPx * 3 / 10 + 1, -(p.PageHeightPx / 5 + 1));

    b.chosen = b.path(u"written.nos"_s);
    f->onFileNew();
    const NoshiReadResult back = NoshiDataFile::read(b.chosen, 0);
    ASSERT_TRUE(back.ok()) << back.reason.toStdString();
    const NoshiFileData& d = back.data;
    EXPECT_EQ(d.rendoLeft, 1);
    EXPECT_EQ(d.haba, 120);
    EXPECT_EQ(d.nagasa, 210);
    EXPECT_EQ(d.futa, 25);
    EXPECT_EQ(d.muki, 2);
    for (int i = 0; i < 4; ++i) {
        const FramePercents& want = frames[size_t(i)];
        // Each frame's percents come back as geometry in the same order: centre X, centre Y, half
        // width, half length.
        EXPECT_EQ(d.geometry[size_t(i)], (NoshiFrameGeometry{want.centreX, want.centreY, want.halfWidth,
                                                              want.halfLength}))
            << i;
    }
    EXPECT_EQ(d.bitmapOn, 1);
    EXPECT_EQ(d.bitmapFile, png);
    // The picture corner is kept as percents of the page: 30 across and -20, above the top edge.
    EXPECT_EQ(d.bitmapX, 30);
    EXPECT_EQ(d.bitmapY, -20);
    EXPECT_EQ(d.bitmapSizeOn, 1);
    EXPECT_EQ(d.bitmapWidth, 44);
    EXPECT_EQ(d.bitmapHeight, 33);
    // Field 23, between the link and the paper width, is written 0.
    const QByteArray bytes = fileBytes(b.chosen);
    // 120 and 210 as little-endian four-byte values, per the note above.
    const QByteArray paper = QByteArray::fromHex("78000000d2000000");  // 120, 210
    // The pattern is the link 1 and the zero field, followed by the paper; a hit shows the three
    // fields lie next to each other in that order.
    const qsizetype at = bytes.indexOf(QByteArray::fromHex("0100000000000000") + paper);
    EXPECT_GT(at, 0);
}

TEST(NoshiView, ASaveThatFailsChangesNoPath)
{
    Bench b;
    auto f = b.form();
    b.chosen = b.path(u"no-such-folder/b.nos"_s);
    // The failing save shows one box naming the path and changes neither the path box,
    // FileNoshi/Path nor the recent list.
    f->onFileSaveAs();
    ASSERT_EQ(b.boxes.count(), 1);
    EXPECT_TRUE(b.boxes.texts()[0].contains(b.chosen)) << b.boxes.texts()[0].toStdString();
    EXPECT_TRUE(f->controls().FilePath->text().isEmpty());
    EXPECT_EQ(b.store.readString(u"FileNoshi"_s, u"Path"_s, u"unset"_s), u"unset"_s);
    EXPECT_TRUE(b.store.readString(Recent, u"FilePath0"_s, QString()).isEmpty());
}

TEST(NoshiView, SavingWithoutAPreviewIsRefused)
{
    Bench b;
    auto f = b.form();
    f->destroyPreview();
    b.chosen = b.path(u"c.nos"_s);
    // Pointers to the three save handlers, each called in turn; all are refused with the same
    // message, and no file is created.
    for (auto save : {&CMorvikView2::onFileNew, &CMorvikView2::onFileSaveAs, &CMorvikView2::onFileOverwrite}) {
        b.boxes.clear();
        ((*f).*save)();
        EXPECT_EQ(b.boxes.texts(), QStringList{u"プレビューが表示されていないと\n保存できません"_s});
    }
    EXPECT_FALSE(QFile::exists(b.chosen));
}

TEST(NoshiView, OverwriteKeepsTheFormerFileAsBak)
{
    Bench b;
    auto f = b.form();
    b.chosen = b.path(u"d.nos"_s);
    f->controls().Frames[0].Text->setPlainText(u"一回目"_s);
    f->onFileNew();
    const QByteArray first = fileBytes(b.chosen);
    f->controls().Frames[0].Text->setPlainText(u"二回目"_s);
    b.boxes.clear();
    f->onFileOverwrite();
    // The first overwrite asks, then confirms, and the .bak holds the file as it was before.
    EXPECT_EQ(b.boxes.texts(), (QStringList{u"上書きしますか？"_s, u"上書きしました。"_s}));
    EXPECT_EQ(fileBytes(b.chosen + u".bak"_s), first);
    f->controls().Frames[0].Text->setPlainText(u"三回目"_s);
    // The third text is not saved yet, so `second` is the file as the first overwrite left it.
    const QByteArray second = fileBytes(b.chosen);
    // With UwagakiMessage at 0 only the question is shown; the confirmation is dropped.
    f->UwagakiMessage = 0;
    b.boxes.clear();
    f->onFileOverwrite();
    EXPECT_EQ(b.boxes.count(), 1) << "the question only";
    EXPECT_EQ(fileBytes(b.chosen + u".bak"_s), second);
    EXPECT_EQ(NoshiDataFile::read(b.chosen, 0).data.frames[0].text, u"三回目"_s);
}

TEST(NoshiView, OpeningADamagedFileChangesNothingAndKeepsThePreview)
{
    Bench b;
    auto f = b.form();
    f->controls().Frames[0].Text->setPlainText(u"そのまま"_s);
    // Copies the controls into State, so `before` includes the typed text.
    f->takeFromControls();
    b.store.writeInt(Sec, u"WakuGreenCRatioX"_s, 33);
    const NoshiFormState before = f->State;

    const QString bad = b.path(u"bad.nos"_s);
    QByteArray bytes = NoshiDataFile::encode(NoshiFileData{});
    // Dropping the last three bytes leaves a file that read rejects.
    bytes.chop(3);
    ASSERT_TRUE(writeBytes(bad, bytes));
    b.chosen = bad;
    f->onFileOpen();
    ASSERT_EQ(b.boxes.count(), 1);
    EXPECT_TRUE(b.boxes.texts()[0].contains(u"bad.nos"_s)) << b.boxes.texts()[0].toStdString();
    // The failed open keeps the preview, the text, the frames and the width as they were.
    EXPECT_NE(f->preview(), nullptr);
    EXPECT_EQ(f->controls().Frames[0].Text->toPlainText(), u"そのまま"_s);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(f->State.frames[size_t(i)], before.frames[size_t(i)]);
    EXPECT_EQ(f->State.haba, before.haba);
    // The preview stored its own frames going; the file wrote none.
    EXPECT_NE(b.store.readInt(Sec, u"WakuGreenCRatioX"_s, -1), 0);
    // The path is the file in use, so close can end it.
    EXPECT_EQ(f->State.filePath, bad);
}

TEST(NoshiView, OpenReadsEveryMemberAndTheGeometry)
{
    Bench b;
    NoshiFileData d;
    d.frames[1].text = u"松\r\n竹"_s;
    d.frames[1].face = u"ＭＳ 明朝"_s;
    d.frames[1].color = 255;
    d.haba = 120;
    d.nagasa = 200;
    d.futa = 20;
    d.muki = 3;
    d.geometry[2] = {40, 60, 7, 11};
    const QString path = b.path(u"e.nos"_s);
    ASSERT_TRUE(NoshiDataFile::write(path, d).ok);

    auto f = b.form();
    f->controls().SizeList->setCurrentIndex(3);
    // A4 is chosen first, to show that the open resets the size choice to 0 and takes the file's
    // width of 120.
    f->onSelchangeNoshiSize();
    b.chosen = path;
    f->onFileOpen();
    EXPECT_EQ(b.boxes.count(), 0);
    const NoshiFormControls& c = f->controls();
    // The file's "\r\n" is shown as "\n".
    EXPECT_EQ(c.Frames[1].Text->toPlainText(), u"松\n竹"_s);
    EXPECT_EQ(c.Frames[1].Face->text(), u"ＭＳ 明朝"_s);
    EXPECT_EQ(c.Haba->text(), u"120"_s);
    EXPECT_EQ(c.Futa->text(), u"20"_s);
    EXPECT_TRUE(c.Muki[3]->isChecked());
    EXPECT_EQ(c.SizeList->currentIndex(), 0);
    EXPECT_EQ(f->State.sizeNumber, 0);
    // Frame 2's half width of 7 is stored as WakuBlueHWRatio.
    EXPECT_EQ(b.store.readInt(Sec, u"WakuBlueHWRatio"_s, -1), 7);
    EXPECT_EQ(b.store.readString(Recent, u"FilePath0"_s, QString()), path);
}

TEST(NoshiView, CloseForgetsTheFileAndResetsTheFrames)
{
    Bench b;
    auto f = b.form();
    b.chosen = b.path(u"f.nos"_s);
    f->controls().Frames[2].Text->setPlainText(u"寿"_s);
    f->onFileNew();
    // Close stores a fixed text as the path, clears the frame text, and resets centering to 1, 0,
    // 1 for frames 0 to 2. Width and length go back to 105 and 185, and the preview stays.
    f->onFileClose();
    EXPECT_EQ(b.store.readString(u"FileNoshi"_s, u"Path"_s, QString()), u"ファイルを使用しない"_s);
    EXPECT_TRUE(f->controls().Frames[2].Text->toPlainText().isEmpty());
    EXPECT_EQ(f->State.frames[0].centering, 1);
    EXPECT_EQ(f->State.frames[1].centering, 0);
    EXPECT_EQ(f->State.frames[2].centering, 1);
    EXPECT_EQ(f->State.haba, 105);
    EXPECT_EQ(f->State.nagasa, 185);
    EXPECT_NE(f->preview(), nullptr);
}

TEST(NoshiView, StartUpOpensTheCommandLineFileOnce)
{
    Bench b;
    NoshiFileData d;
    d.frames[0].text = u"御礼"_s;
    const QString path = b.path(u"g.nos"_s);
    ASSERT_TRUE(NoshiDataFile::write(path, d).ok);
    b.store.writeString(Recent, u"FilePath0"_s, u"/old.nos"_s);
    b.store.writeString(Recent, u"FilePath1"_s, path);
    // Read once at start; after the open it is cleared, so a later start does not reopen the file.
    b.store.writeString(u"Common"_s, u"DblClickedFilePath"_s, path);

    auto f = b.form();
    EXPECT_EQ(f->controls().Frames[0].Text->toPlainText(), u"御礼"_s);
    EXPECT_EQ(f->controls().FilePath->text(), path);
    EXPECT_TRUE(b.store.readString(u"Common"_s, u"DblClickedFilePath"_s, u"x"_s).isEmpty());
    EXPECT_EQ(b.store.readString(u"FileNoshi"_s, u"Path"_s, QString()), path);
    // The opened file moves to the front and its old entry at 1 is removed: 0 is the file, 1 the
    // former first, 2 empty.
    EXPECT_EQ(b.store.readString(Recent, u"FilePath0"_s, QString()), path);
    EXPECT_EQ(b.store.readString(Recent, u"FilePath1"_s, QString()), u"/old.nos"_s);
    EXPECT_TRUE(b.store.readString(Recent, u"FilePath2"_s, QString()).isEmpty());
    EXPECT_EQ(b.boxes.count(), 0);
}

TEST(NoshiView, StartUpWithADamagedFileKeepsTheStoredValues)
{
    Bench b;
    const QString path = b.path(u"h.nos"_s);
    // Only the leading header bytes, so the file cannot be read.
    ASSERT_TRUE(writeBytes(path, QByteArray::fromHex("FFFEFF06")));
    b.store.writeString(Sec, u"MojiRed"_s, u"登録"_s);
    b.store.writeString(u"FileNoshi"_s, u"Path"_s, path);
    auto f = b.form();
    // One box for the failed read; the stored values are shown and the path stays the file in use.
    EXPECT_EQ(b.boxes.count(), 1);
    EXPECT_EQ(f->controls().Frames[3].Text->toPlainText(), u"登録"_s);
    EXPECT_EQ(f->State.filePath, path);
    EXPECT_NE(f->preview(), nullptr);
}

TEST(NoshiView, AssociationAsksRegistersAndRemovesOnlyOurs)
{
    Bench b;
    auto f = b.form();
    const QString apps = b.dir + u"/xdg/applications"_s;
    // Sets the answer for the boxes that follow.
    b.boxes.answer(platform::MbResult::Yes);
    f->onFileAssociation();
    ASSERT_EQ(b.boxes.count(), 2);
    EXPECT_EQ(b.boxes.boxes()[0].caption, u"Morvikの関連付け設定"_s);
    EXPECT_TRUE(b.boxes.texts()[0].contains(u"（拡張子.nos）"_s));
    EXPECT_EQ(b.boxes.texts()[1], u"関連付けができました"_s);
    EXPECT_FALSE(QDir(apps).isEmpty());

    // A No changes nothing.
    b.boxes.clear();
    b.boxes.answer(platform::MbResult::No);
    // With the association in place the call asks to remove it instead; a No leaves the files
    // there.
    f->onFileAssociation();
    EXPECT_EQ(b.boxes.count(), 1);
    EXPECT_EQ(b.boxes.boxes()[0].caption, u"Morvikの関連付け解除"_s);
    EXPECT_FALSE(QDir(apps).isEmpty());

    b.boxes.clear();
    b.boxes.answer(platform::MbResult::Yes);
    f->onFileAssociation();
    EXPECT_EQ(b.boxes.texts().value(1), u"関連付けを解除しました"_s);
    // A Yes removes them, leaving the applications folder empty.
    EXPECT_TRUE(QDir(apps).isEmpty());
}

TEST(NoshiView, RecentEntriesOpenTheirFileAndTheLastItemTheHistoryDialog)
{
    Bench b;
    NoshiFileData d;
    d.frames[0].text = u"二番目"_s;
    const QString second = b.path(u"second.nos"_s);
    ASSERT_TRUE(NoshiDataFile::write(second, d).ok);
    b.store.writeString(Recent, u"FilePath0"_s, b.path(u"first.nos"_s));
    b.store.writeString(Recent, u"FilePath1"_s, second);
    auto f = b.form();
    int historyKind = -1;
    f->RunModalDialog = [&](QDialog& dialog) {
        if (auto* history = dynamic_cast<DlgDeleteRecent*>(&dialog))
            historyKind = history->m_nFormKind;
        return int(QDialog::Rejected);
    };
    // Dispatching 3403 opens the recent-history dialog with form kind 1; it is rejected, so no
    // file opens.
    f->commandMap().dispatch(3403);
    EXPECT_EQ(historyKind, 1);
    EXPECT_TRUE(f->controls().FilePath->text().isEmpty());

    // Dispatching 3402 opens the file stored second, moves it to the front and rebuilds the menu.
    f->commandMap().dispatch(3402);
    EXPECT_EQ(f->controls().Frames[0].Text->toPlainText(), u"二番目"_s);
    EXPECT_EQ(b.store.readString(Recent, u"FilePath0"_s, QString()), second);
    EXPECT_EQ(b.store.readString(Recent, u"FilePath1"_s, QString()), b.path(u"first.nos"_s));
    EXPECT_GE(b.menuRebuilds, 1);
}

TEST(NoshiView, PrintingNeedsThePreviewAndNamesTheJobAfterTheFile)
{
    Bench b;
    auto f = b.form();
    // The hook is replaced so that preparing needs no printer.
    f->Hooks.preparePrinting = [](CMorvikView2&, platform::PrintInfo&) { return true; };
    platform::PrintInfo info;
    EXPECT_TRUE(f->onPreparePrinting(info));
    EXPECT_EQ(f->printJobTitle(), u"Morvik"_s);
    EXPECT_EQ(info.maxPage(), 1);

    b.chosen = b.path(u"present.nos"_s);
    f->onFileNew();
    EXPECT_TRUE(f->onPreparePrinting(info));
    // Once a file is in use, the job title adds the file's name.
    EXPECT_EQ(f->printJobTitle(), u"Morvik - present.nos"_s);

    f->destroyPreview();
    b.boxes.clear();
    // Without a preview printing is refused with a message.
    EXPECT_FALSE(f->onPreparePrinting(info));
    EXPECT_EQ(b.boxes.texts(), QStringList{u"プレビューが表示されていないと\n印刷できません"_s});
}

TEST(NoshiView, ExportSavesTheFormFirstAndImportLeavesTheImportedValues)
{
    Bench b;
    auto f = b.form();
    f->controls().Frames[1].Text->setPlainText(u"熨斗"_s);
    // The folder answer stands in for asking the user.
    f->AskExportFolder = [&] { return std::optional<QString>(b.dir); };
    // The export first writes the form's values, including MojiYellow and NoshiHaba, and sets View
    // Number 2. It then writes RegistryOfMorvik.reg and brings the preview back.
    f->commandMap().dispatch(3511);
    EXPECT_EQ(b.boxes.texts(), QStringList{u"エキスポート完了！"_s});
    EXPECT_EQ(b.store.readInt(u"Common"_s, u"View Number"_s, -1), 2);
    EXPECT_EQ(b.store.readString(Sec, u"MojiYellow"_s, QString()), u"熨斗"_s);
    EXPECT_EQ(b.store.readInt(Sec, u"NoshiHaba"_s, -1), 105);
    const QString exported = b.path(u"RegistryOfMorvik.reg"_s);
    ASSERT_TRUE(QFile::exists(exported));
    EXPECT_NE(f->preview(), nullptr) << "the preview comes back after the export";

    // Importing the export leaves its values; the form's close adds nothing.
    b.boxes.clear();
    f->controls().Frames[1].Text->setPlainText(u"変更"_s);
    f->AskImportFile = [&] { return std::optional<QString>(exported); };
    b.boxes.answer(platform::MbResult::Yes);
    // Importing with a Yes answer sets ImportedFlag. The close then writes nothing, so the
    // imported 熨斗 stays in place of the typed 変更.
    f->commandMap().dispatch(3512);
    EXPECT_EQ(f->ImportedFlag, 1) << b.boxes.texts().join(u'|').toStdString();
    f.reset();
    EXPECT_EQ(b.store.readString(Sec, u"MojiYellow"_s, QString()), u"熨斗"_s);
}

// ---- calibration ------------------------------------------------------------------------

TEST(NoshiView, CalibrationCommandsKeepTheirValuesInSizeNoshi)
{
    Bench b;
    b.store.writeInt(Sec, u"PrinterMarginLeft"_s, 3);
    auto f = b.form();
    EXPECT_EQ(f->State.printerMarginAutoGet, 1);
    // Dispatching 3721 stores PrinterMarginAutoGet as 0; State had it at 1.
    f->commandMap().dispatch(3721);
    EXPECT_EQ(b.store.readInt(Sec, u"PrinterMarginAutoGet"_s, -1), 0);

    int kinds = 0;
    // The margin dialog is expected to open with the stored left margin 3. Both dialogs are
    // accepted with new values, which must land in SizeNoshi.
    f->RunModalDialog = [&](QDialog& d) {
        if (auto* m = dynamic_cast<CDlgPrinterMargin*>(&d)) {
            kinds += m->m_FormKind;
            EXPECT_EQ(m->m_Left, 3);
            m->m_Left = 5;
            m->m_Top = 7;
        } else if (auto* p = dynamic_cast<CDlgPrintPos*>(&d)) {
            kinds += p->m_FormKind;
            p->m_Yoko = -12;
            p->m_Tate = 40;
        }
        return int(QDialog::Accepted);
    };
    f->commandMap().dispatch(3528);
    f->commandMap().dispatch(3527);
    // The two dialogs' form kinds are summed and expected to total 2.
    EXPECT_EQ(kinds, 2) << "both dialogs are told the noshi form";
    EXPECT_EQ(b.store.readInt(Sec, u"PrinterMarginLeft"_s, -1), 5);
    EXPECT_EQ(b.store.readInt(Sec, u"PrinterMarginTop"_s, -1), 7);
    EXPECT_EQ(b.store.readInt(Sec, u"PositionAdjustYoko"_s, -1), -12);
    EXPECT_EQ(b.store.readInt(Sec, u"PositionAdjustTate"_s, -1), 40);
    // The vertical adjustment is also taken into State, not only stored.
    EXPECT_EQ(f->State.positionAdjustTate, 40);
}

} // namespace
} // namespace morvik
