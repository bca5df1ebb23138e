/*
 * Checks the about dialog both on its own and as the application opens it. The tests cover its
 * title, version label, icon and single OK button, that its width follows the width of its title,
 * and that the application's command shows it as a modal dialog.
 */
#include "app/AboutDlg.h"
#include "app/MorvikApp.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(AboutDlg, ShowsIconVersionAndOk)
{
    morvik::CAboutDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("バージョン情報 Morvik_x64"));
    // The labels are found by object name, so renaming "version" or "icon" in the dialog breaks
    // these lookups; ASSERT_NE ends the test before a null pointer is used.
    const auto* version = dialog.findChild<QLabel*>(QStringLiteral("version"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), QStringLiteral("Morvik Ver 26.0  64bit"));
    const auto* icon = dialog.findChild<QLabel*>(QStringLiteral("icon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->pixmap().isNull());
    const auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    ASSERT_EQ(buttons->buttons().size(), 1);
    EXPECT_EQ(buttons->buttons().front()->text(), QStringLiteral("OK"));
}

// Its contents need less width than its title: the box takes the title's,
// so that the title bar does not cut "バージョン情報 Morvik_x64" short.
TEST(AboutDlg, IsWideEnoughForItsTitle)
{
    morvik::CAboutDlg dialog;
    QFont bold = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    bold.setBold(true);
    const QFontMetrics title(bold);
    // The width must exceed the bold title font's advance of the title plus six line heights, and
    // titleWidth() must equal the width exactly.
    EXPECT_GT(dialog.width(), title.horizontalAdvance(dialog.windowTitle()) + 6 * title.height());
    EXPECT_EQ(dialog.width(), dialog.titleWidth());
}

TEST(AboutDlg, AboutCommandOfTheApplicationOpensItModally)
{
    morvik::CMorvikApp app;
    QString shown;
    // onCommand stays inside the modal loop until the dialog closes, so this check is queued on a
    // zero timer. It runs once that loop handles events, records the title and accepts the dialog,
    // which lets onCommand return.
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<morvik::CAboutDlg*>(QApplication::activeModalWidget())) {
            shown = dialog->windowTitle();
            dialog->accept();
        }
    });
    ASSERT_TRUE(app.onCommand(57664));
    EXPECT_EQ(shown, QStringLiteral("バージョン情報 Morvik_x64"));
}

} // namespace
