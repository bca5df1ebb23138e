/*
 * Tests CDlgPrinterMargin, which edits the left and top start margins. It opens on m_Left and
 * m_Top with a title naming what is printed, and holds typed values after the timer pause.
 */
#include "dialogs/DlgPrinterMargin.h"
#include "platform/registry/Registry.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "platform/ui/UpDown.h"

#include <gtest/gtest.h>

#include <QLineEdit>

namespace {

using morvik::CDlgPrinterMargin;

TEST(DlgPrinterMargin, OpensWithTheMarginsAndTheTitleOfWhatIsPrinted)
{
    platform::Registry store{QString()};
    CDlgPrinterMargin dlg;
    dlg.setRegistry(&store);
    dlg.m_Left = -7;
    dlg.m_Top = 13;
    // Size 12 is what the reopened title names as 角２号.
    dlg.m_SizeNumber = 12;
    dlg.m_AddressList = 1;
    dlg.open();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("始点マージン設定 - 宛先一覧表"));
    EXPECT_EQ(dlg.leftEdit()->text(), QStringLiteral("-7"));
    EXPECT_EQ(dlg.topEdit()->text(), QStringLiteral("13"));
    EXPECT_EQ(dlg.leftUpDown()->minimum(), -500);
    EXPECT_EQ(dlg.leftUpDown()->maximum(), 500);
    dlg.reject();
    // The list title is shown once; the envelope command then names the paper.
    dlg.open();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("始点マージン設定 - 角２号"));
    dlg.reject();
    dlg.m_FormKind = 2;
    dlg.open();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("始点マージン設定 - 郵便振替用紙"));
    dlg.reject();
}

TEST(DlgPrinterMargin, TypedMarginsAreHeldToFiveHundredAfterThePause)
{
    platform::Registry store{QString()};
    platform::MessageBoxRecorder boxes;
    CDlgPrinterMargin dlg;
    dlg.setRegistry(&store);
    dlg.m_Left = 3;
    dlg.open();
    dlg.leftEdit()->setText(QStringLiteral("600"));
    // Timer 1 follows typing in the left field; 600 is held at the up-down's limit of 500.
    dlg.onTimer(1);
    EXPECT_EQ(dlg.leftEdit()->text(), QStringLiteral("500"));
    EXPECT_EQ(dlg.m_Left, 500);
    // An empty field is refused and shows the value it had.
    dlg.topEdit()->setText(QString());
    // An empty top field is refused with the integer message and reset to m_Top, here still 0.
    dlg.onTimer(2);
    EXPECT_EQ(boxes.texts().value(0), platform::DataExchange::integerMessage());
    EXPECT_EQ(dlg.topEdit()->text(), QStringLiteral("0"));
    dlg.topEdit()->setText(QString());
    // OK with the field still empty leaves the dialog open; a valid 6 is then accepted and stored
    // in m_Top.
    dlg.accept();
    EXPECT_TRUE(dlg.isVisible());
    dlg.topEdit()->setText(QStringLiteral("6"));
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_Top, 6);
}

} // namespace
