/*
 * Drives the frame as the program starts it: startFirstForm reads a command line and the store,
 * opens the first form and returns its form number. The first test writes a .yf file, starts from
 * it, checks the fields and the recent-file list, then routes commands to the address form and
 * back. The second test starts from a stored view number alone. A MessageBoxRecorder in each test
 * collects any message box, so a count of zero shows none was raised.
 */
#include "app/CommandLine.h"
#include "app/MainFrame.h"
#include "app/MorvikApp.h"
#include "app/MorvikView1.h"
#include "platform/registry/Registry.h"
#include "platform/ui/CommandRouter.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "tests/support/TestSupport.h"
#include "transfer/TransferDataFile.h"
#include "transfer/TransferView.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;

// The program's own forms in a frame: a .yf on the command line starts the
// transfer form with that file (opened once, first in the recent list), and
// the form commands switch to the address form and back, each form saving
// its values as it goes.
TEST(TransferFormSwitch, CommandLineFileStartsTheTransferFormAndTheFormCommandsSwitch)
{
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    TransferFileData d;
    d.kouzabangou = u"00120-3-45678"_s;
    d.tsushinran = u"会費"_s;
    const QString path = QDir(test::scratchDir()).filePath(u"dues.yf"_s);
    ASSERT_TRUE(TransferDataFile::write(path, d).ok);
    // An older entry seeded at FilePath0 lets the test see the started file pushed ahead of it and
    // the old path moved down to FilePath1.
    store.writeString(u"Common\\RecentYF"_s, u"FilePath0"_s, u"/old/first.yf"_s);

    CMainFrame frame(store);
    EXPECT_EQ(CMorvikApp::startFirstForm(frame, CommandLine::fromArguments({u"/usr/bin/morvik"_s, path}), store), 3);
    auto* transfer = dynamic_cast<CMorvikView3*>(frame.activeView());
    ASSERT_NE(transfer, nullptr);
    EXPECT_EQ(transfer->controls().Kouzabangou->text(), u"00120-3-45678"_s);
    EXPECT_EQ(transfer->controls().Tsushinran->toPlainText(), u"会費"_s);
    // The default "x" comes back only when the key is absent, so an empty result shows the key is
    // present and empty after the start.
    EXPECT_TRUE(store.readString(u"Common"_s, u"DblClickedFilePath"_s, u"x"_s).isEmpty());
    EXPECT_EQ(store.readString(u"Common\\RecentYF"_s, u"FilePath0"_s, QString()), path);
    EXPECT_EQ(store.readString(u"Common\\RecentYF"_s, u"FilePath1"_s, QString()), u"/old/first.yf"_s);
    // Command 3228 is off while the transfer form is active and on once the address form is, as
    // checked below.
    EXPECT_FALSE(frame.router().isEnabled(3228));

    transfer->controls().Yubinbango->setText(u"100-0001"_s);
    ASSERT_TRUE(frame.router().execute(3225));
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.FormNumber, 1);
    EXPECT_NE(dynamic_cast<CMorvikView1*>(frame.activeView()), nullptr);
    // Leaving the transfer form saves it: the Yubinbango text set above reaches
    // YFurikae/Yubinbango, and Common/Label is written as 0.
    EXPECT_EQ(store.readInt(u"Common"_s, u"Label"_s, -1), 0);
    EXPECT_EQ(store.readString(u"YFurikae"_s, u"Yubinbango"_s, QString()), u"100-0001"_s);

    // 郵便振替用紙印刷 from the address form: the file in use opens again.
    ASSERT_TRUE(frame.router().isEnabled(3228));
    ASSERT_TRUE(frame.router().execute(3228));
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.FormNumber, 3);
    transfer = dynamic_cast<CMorvikView3*>(frame.activeView());
    ASSERT_NE(transfer, nullptr);
    EXPECT_EQ(transfer->FilePath, path);
    EXPECT_EQ(transfer->controls().Tsushinran->toPlainText(), u"会費"_s);
    // FilePath1 still holding the old path shows that reopening the file in use did not add it to
    // the recent list again.
    EXPECT_EQ(store.readString(u"Common\\RecentYF"_s, u"FilePath1"_s, QString()), u"/old/first.yf"_s);
    EXPECT_NE(transfer->preview(), nullptr);
    EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
}

TEST(TransferFormSwitch, StoredViewNumberThreeStartsTheTransferForm)
{
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    // Without a file argument the stored View Number chooses the form, and the start also writes
    // Version3, which is checked below.
    store.writeInt(u"Common"_s, u"View Number"_s, 3);
    CMainFrame frame(store);
    EXPECT_EQ(CMorvikApp::startFirstForm(frame, CommandLine::fromArguments({u"/usr/bin/morvik"_s}), store), 3);
    auto* transfer = dynamic_cast<CMorvikView3*>(frame.activeView());
    ASSERT_NE(transfer, nullptr);
    EXPECT_TRUE(transfer->controls().Kouzabangou->text().isEmpty());
    EXPECT_EQ(store.readInt(u"Common"_s, u"Version3"_s, 0), 2203);
    EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
}

} // namespace
} // namespace morvik
