/*
 * Exercises CDlgZipFileGetSet through its public int fields: a caller sets them before open(), the
 * dialog shows them as a radio pair and four check boxes, and OK copies the controls back while
 * Cancel leaves the fields as they were. The two exception boxes are enabled only while the
 * prefecture-cut box is ticked, and they keep their ticks either way. The download button first
 * asks through a recorded message box. On OK it calls DownloadPostcodeFiles and reports that
 * callback's result in a second box, without closing the dialog.
 */
#include "dialogs/DlgZipFileGetSet.h"
#include "platform/ui/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

using morvik::CDlgZipFileGetSet;

TEST(DlgZipFileGetSet, ShowsTheValuesItWasGivenUnderTheirCaptions)
{
    struct Case {
        int choice, cut, tokyo, gun, silent;
    };
    // The four rows put each box both on and off, and they include exception ticks while the cut
    // box is off.
    for (const Case c : {Case{0, 0, 0, 0, 0}, Case{1, 1, 1, 0, 1}, Case{0, 1, 0, 1, 0}, Case{1, 0, 1, 1, 0}}) {
        CDlgZipFileGetSet dlg;
        dlg.ZipFileChoice = c.choice;
        dlg.TodofukenCut = c.cut;
        dlg.TodofukenTokyoKuNoCut = c.tokyo;
        dlg.TodofukenGunNoCut = c.gun;
        dlg.ZipSearchSilent = c.silent;
        dlg.open();
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("検索ファイル取得・設定"));
        EXPECT_EQ(dlg.radio(CDlgZipFileGetSet::IdAddressTable)->isChecked(), c.choice == 0);
        EXPECT_EQ(dlg.radio(CDlgZipFileGetSet::IdBusinessTable)->isChecked(), c.choice == 1);
        EXPECT_EQ(dlg.checkBox(14260)->isChecked(), c.cut == 1);
        EXPECT_EQ(dlg.checkBox(14361)->isChecked(), c.tokyo == 1);
        EXPECT_EQ(dlg.checkBox(14211)->isChecked(), c.gun == 1);
        EXPECT_EQ(dlg.checkBox(14344)->isChecked(), c.silent == 1);
        // The exceptions only mean something while the prefecture is cut,
        // but keep their ticks either way.
        EXPECT_EQ(dlg.checkBox(14361)->isEnabled(), c.cut == 1);
        EXPECT_EQ(dlg.checkBox(14211)->isEnabled(), c.cut == 1);
        dlg.reject();
    }
    // Captions are checked on a dialog that was never opened, so they are in place as soon as it
    // is built.
    CDlgZipFileGetSet dlg;
    EXPECT_EQ(dlg.checkBox(14260)->text(), QStringLiteral("住所検索結果の都道府県名を省く(&T)"));
    EXPECT_EQ(dlg.checkBox(14361)->text(), QStringLiteral("東京都の区の場合は省かない(&K)"));
    EXPECT_EQ(dlg.checkBox(14211)->text(), QStringLiteral("郡の場合は省かない(&G)"));
    EXPECT_EQ(dlg.checkBox(14344)->text(), QStringLiteral("住所検索時の音を鳴らさない(&M)"));
    EXPECT_EQ(dlg.downloadButton()->text(), QStringLiteral("郵便番号ファイルの取得／更新(&D)"));
}

TEST(DlgZipFileGetSet, TickingTheCutEnablesTheExceptionsAtOnce)
{
    CDlgZipFileGetSet dlg;
    // The Tokyo exception starts ticked while the cut box is off, so it opens ticked but disabled.
    dlg.TodofukenTokyoKuNoCut = 1;
    dlg.open();
    QCheckBox* cut = dlg.checkBox(14260);
    QCheckBox* tokyo = dlg.checkBox(14361);
    QCheckBox* gun = dlg.checkBox(14211);
    ASSERT_FALSE(tokyo->isEnabled());

    // Clicks change the enabled state at once, before OK; unticking the cut box disables both
    // exceptions but keeps their ticks, and the final click ticks it again so it is stored as 1.
    cut->click();
    EXPECT_TRUE(tokyo->isEnabled());
    EXPECT_TRUE(gun->isEnabled());
    gun->click();
    cut->click();
    EXPECT_FALSE(tokyo->isEnabled());
    EXPECT_FALSE(gun->isEnabled());
    EXPECT_TRUE(tokyo->isChecked());
    EXPECT_TRUE(gun->isChecked());
    cut->click();

    dlg.radio(CDlgZipFileGetSet::IdBusinessTable)->click();
    dlg.checkBox(14344)->click();
    // OK copies every control back, so all five fields read 1.
    dlg.okButton()->click();
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.ZipFileChoice, 1);
    EXPECT_EQ(dlg.TodofukenCut, 1);
    EXPECT_EQ(dlg.TodofukenTokyoKuNoCut, 1);
    EXPECT_EQ(dlg.TodofukenGunNoCut, 1);
    EXPECT_EQ(dlg.ZipSearchSilent, 1);
}

TEST(DlgZipFileGetSet, CancelTakesNothingBack)
{
    CDlgZipFileGetSet dlg;
    dlg.open();
    dlg.radio(CDlgZipFileGetSet::IdBusinessTable)->click();
    dlg.checkBox(14344)->click();
    // The controls were changed, but Cancel leaves the fresh dialog's fields at 0.
    dlg.cancelButton()->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(dlg.ZipFileChoice, 0);
    EXPECT_EQ(dlg.ZipSearchSilent, 0);
}

TEST(DlgZipFileGetSet, DownloadButtonAsksFirstAndTellsTheOutcome)
{
    struct Case {
        const char* what;
        platform::MbResult answer;
        int downloadResult;
        int downloads;
        QString outcome;  // null: no second box
    };
    // A Cancel answer skips the callback and shows no second box; after OK, a nonzero callback
    // result reports success and 0 reports failure.
    const Case cases[] = {
        {"cancelled", platform::MbResult::Cancel, 1, 0, QString()},
        {"renewed", platform::MbResult::Ok, 1, 1, QStringLiteral("郵便番号ファイルが取得／更新されました。")},
        {"failed", platform::MbResult::Ok, 0, 1, QStringLiteral("郵便番号ファイルは取得／更新されませんでした。")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::MessageBoxRecorder boxes;
        boxes.answer(c.answer);
        CDlgZipFileGetSet dlg;
        int downloads = 0;
        dlg.DownloadPostcodeFiles = [&] {
            ++downloads;
            return c.downloadResult;
        };
        dlg.open();
        dlg.downloadButton()->click();
        EXPECT_EQ(downloads, c.downloads);
        // A null outcome means only the question box was recorded.
        ASSERT_EQ(boxes.count(), c.outcome.isNull() ? 1 : 2);
        const platform::MessageBoxRequest& question = boxes.boxes()[0];
        EXPECT_EQ(question.text, QStringLiteral("日本郵便のホームページから\n郵便番号ファイルの最新版をダウンロードします。\n\n"
                                                "インターネットに接続していることを確認してください。\n\n"
                                                "これには少々時間がかかります。"));
        EXPECT_EQ(question.buttons, platform::MbButtons::OkCancel);
        EXPECT_EQ(question.icon, platform::MbIcon::Information);
        EXPECT_EQ(question.caption, QStringLiteral("Morvik"));
        if (!c.outcome.isNull()) {
            EXPECT_EQ(boxes.boxes()[1].text, c.outcome);
            EXPECT_EQ(boxes.boxes()[1].icon, platform::MbIcon::None);
            EXPECT_EQ(boxes.boxes()[1].buttons, platform::MbButtons::Ok);
        }
        EXPECT_TRUE(dlg.isVisible()) << "the dialog stays open";
        dlg.reject();
    }
}

} // namespace
