/*
 * Tests DlgRegExport, which picks the folder a settings export is written to. The shown folder
 * drops a trailing separator, and browsing goes through an injectable folder browser. OK asks
 * through a message box before replacing an existing RegistryOfMorvik.reg and closes only on Ok.
 */
#include "dialogs/DlgRegExport.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

using morvik::DlgRegExport;
using platform::MbResult;

TEST(DlgRegExport, ShowsTheStartFolderWithoutItsTrailingSeparator)
{
    DlgRegExport dlg;
    EXPECT_EQ(dlg.windowTitle(), u"設定のエキスポート"_qs);
    dlg.setInitialFolder("/opt/morvik/");
    dlg.show();
    EXPECT_EQ(dlg.folderText(), "/opt/morvik");
    // A bare root keeps its separator, while a drive root loses it.
    EXPECT_EQ(DlgRegExport::withoutTrailingSeparator("/"), "/");
    EXPECT_EQ(DlgRegExport::withoutTrailingSeparator("C:\\"), "C:");
    EXPECT_EQ(DlgRegExport::withoutTrailingSeparator("/a b/"), "/a b");
}

TEST(DlgRegExport, BrowsingReplacesTheFolderAndCancellingKeepsIt)
{
    DlgRegExport dlg;
    dlg.setInitialFolder("/opt/morvik");
    dlg.show();
    QString answer = "/home/u/with blank/";
    QString startSeen;
    // The injected browser records the start folder it was given and returns answer; an empty
    // answer counts as a cancel.
    dlg.setFolderBrowser([&](QWidget*, const QString& start) {
        startSeen = start;
        return answer;
    });
    dlg.browse();
    EXPECT_EQ(startSeen, "/opt/morvik");
    EXPECT_EQ(dlg.folderText(), "/home/u/with blank");
    answer.clear();
    dlg.browse();
    EXPECT_EQ(dlg.folderText(), "/home/u/with blank");
}

TEST(DlgRegExport, OkAsksBeforeReplacingAnExistingExport)
{
    const QString folder = morvik::test::scratchDir();
    platform::MessageBoxRecorder boxes;
    {
        DlgRegExport dlg;
        dlg.setInitialFolder(folder);
        dlg.show();
        // With no export file in the folder, OK closes at once without asking.
        dlg.accept();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(dlg.chosenFolder(), folder);
        EXPECT_EQ(boxes.count(), 0);
    }
    // An empty file with the export name is enough to trigger the question.
    QFile existing(folder + "/RegistryOfMorvik.reg");
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    for (const MbResult answer : {MbResult::Cancel, MbResult::Ok}) {
        boxes.clear();
        boxes.answer(answer);
        DlgRegExport dlg;
        dlg.setInitialFolder(folder);
        dlg.show();
        dlg.accept();
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.texts()[0], u"すでに同名のファイルがあります。\n上書きしますか？"_qs);
        EXPECT_EQ(boxes.boxes()[0].caption, "Morvik");
        EXPECT_EQ(boxes.boxes()[0].buttons, platform::MbButtons::OkCancel);
        EXPECT_EQ(dlg.isVisible(), answer == MbResult::Cancel);  // Cancel keeps it open
    }
}
