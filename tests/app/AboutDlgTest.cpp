#include "app/AboutDlg.h"
#include "app/MorvikApp.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(AboutDlg, ShowsIconVersionAndOk)
{
    morvik::CAboutDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("バージョン情報 Morvik_x64"));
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

TEST(AboutDlg, AboutCommandOfTheApplicationOpensItModally)
{
    morvik::CMorvikApp app;
    QString shown;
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
