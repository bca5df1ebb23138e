#include "app/CommandLine.h"
#include "app/MainFrame.h"
#include "app/MorvikApp.h"
#include "app/MorvikView1.h"
#include "noshi/NoshiDataFile.h"
#include "noshi/NoshiView.h"
#include "platform/registry/Registry.h"
#include "platform/ui/CommandRouter.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "platform/ui/Ribbon.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;

int saveAsId(CMainFrame& frame)
{
    return frame.ribbon().model().mainPanel()->subItem(4)->id();
}

// The program's own forms in a frame: a .nos on the command line starts the
// noshi form with that file, and the ribbon's form commands switch away and
// back, each form saving its state as it goes.
TEST(NoshiFormSwitch, CommandLineFileStartsTheNoshiFormAndTheFormCommandsSwitch)
{
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    NoshiFileData d;
    d.frames[0].text = u"御中元"_s;
    const QString path = test::scratchDir() + u"/summer.nos"_s;
    ASSERT_TRUE(NoshiDataFile::write(path, d).ok);

    CMainFrame frame(store);
    EXPECT_EQ(CMorvikApp::startFirstForm(frame, CommandLine::fromArguments({u"/usr/bin/morvik"_s, path}), store), 2);
    auto* noshi = dynamic_cast<CMorvikView2*>(frame.activeView());
    ASSERT_NE(noshi, nullptr);
    EXPECT_EQ(noshi->controls().Frames[0].Text->toPlainText(), u"御中元"_s);
    EXPECT_TRUE(store.readString(u"Common"_s, u"DblClickedFilePath"_s, u"x"_s).isEmpty());
    EXPECT_EQ(saveAsId(frame), 3265);
    EXPECT_FALSE(frame.router().isEnabled(3227));

    noshi->controls().Frames[1].Text->setPlainText(u"山田"_s);
    ASSERT_TRUE(frame.router().execute(3225));
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.FormNumber, 1);
    EXPECT_NE(dynamic_cast<CMorvikView1*>(frame.activeView()), nullptr);
    EXPECT_EQ(saveAsId(frame), 3264);
    EXPECT_EQ(store.readInt(u"Common"_s, u"Label"_s, -1), 0);
    EXPECT_EQ(store.readString(u"SizeNoshi"_s, u"MojiYellow"_s, QString()), u"山田"_s);

    ASSERT_TRUE(frame.router().isEnabled(3227));
    ASSERT_TRUE(frame.router().execute(3227));
    QCoreApplication::processEvents();  // the address form's switch runs once its command has returned
    EXPECT_EQ(frame.FormNumber, 2);
    noshi = dynamic_cast<CMorvikView2*>(frame.activeView());
    ASSERT_NE(noshi, nullptr);
    EXPECT_EQ(saveAsId(frame), 3265);
    // The file in use is opened again from "FileNoshi".
    EXPECT_EQ(noshi->State.filePath, path);
    EXPECT_EQ(noshi->controls().Frames[0].Text->toPlainText(), u"御中元"_s);
    EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
}

} // namespace
} // namespace morvik
