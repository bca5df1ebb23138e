#include "dialogs/DlgRegImport.h"
#include "platform/shell/Shell.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>

#include <gtest/gtest.h>

using morvik::DlgRegImport;

TEST(DlgRegImport, OkFollowsTheNameOfThePickedFile)
{
    struct Case {
        const char* picked;  // "" = the chooser was cancelled
        bool okAfter;
    };
    // Each row follows the one before in the same dialog.
    const Case steps[] = {
        {"", false},
        {"/home/u/settings.REG", true},
        {"", true},                       // cancelling keeps the earlier choice
        {"/home/u/settings.txt", false},
        {"/home/u/my settings.reg", true},
        {"reg", false},                   // too short
        {"/home/u/x.Reg", true},
        {"/home/u/xreg", true},           // only the last three letters count
    };
    DlgRegImport dlg;
    EXPECT_EQ(dlg.windowTitle(), u"設定のインポート"_qs);
    dlg.show();
    EXPECT_FALSE(dlg.okEnabled());
    QString lastPicked;
    for (const Case& c : steps) {
        SCOPED_TRACE(c.picked);
        dlg.setFileChooser([&](QWidget*) { return QString(c.picked); });
        dlg.browse();
        if (*c.picked)
            lastPicked = c.picked;
        EXPECT_EQ(dlg.okEnabled(), c.okAfter);
        EXPECT_EQ(dlg.filePath(), lastPicked);
    }
}

TEST(DlgRegImport, EveryOpeningStartsWithOkDisabled)
{
    DlgRegImport dlg;
    dlg.setFileChooser([](QWidget*) { return QString("/a/b.reg"); });
    dlg.show();
    dlg.browse();
    EXPECT_TRUE(dlg.okEnabled());
    dlg.hide();
    dlg.show();
    EXPECT_FALSE(dlg.okEnabled());
}

// "参照" opens in the Documents folder with the filter alone, never in the
// working folder with "*.reg" typed in as a file name.
TEST(DlgRegImport, FileChooserStartsInTheDocumentsFolderWithTheFilterAlone)
{
    const QString documents = platform::shell::documentsFolder();
    if (documents.isEmpty())
        GTEST_SKIP() << "the test environment has no Documents folder";
    const QString workingBefore = QDir::currentPath();
    const std::unique_ptr<QFileDialog> chooser = DlgRegImport::fileDialog(nullptr);
    EXPECT_EQ(QDir(chooser->directory()).absolutePath(), QDir(documents).absolutePath());
    EXPECT_EQ(chooser->nameFilters(), QStringList{u"登録エントリ(*.reg)"_qs});
    EXPECT_EQ(chooser->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(chooser->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(QDir::currentPath(), workingBefore);
}

// The notes say what happens here: Morvik asks, ends, and the values hold from
// the next start; no registry editor of another system is involved.
TEST(DlgRegImport, NotesDescribeWhatThisProgramDoes)
{
    DlgRegImport dlg;
    QString all;
    for (const QLabel* label : dlg.findChildren<QLabel*>())
        all += label->text();
    EXPECT_FALSE(all.contains(u"ウインドウズ"_qs)) << all.toStdString();
    EXPECT_TRUE(all.contains(u"Morvik が確認のメッセージを出します"_qs)) << all.toStdString();
    EXPECT_TRUE(all.contains(u"Morvik は終了し、次の起動から新しい設定で動作します"_qs)) << all.toStdString();
}
