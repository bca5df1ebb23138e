/*
 * Tests the message box wrapper: the icon it picks when none is named, the default caption, the
 * buttons with their Japanese texts, and which boxes Esc may close and with what answer.
 * MessageBoxRecorder catches boxes and beeps while it lives and answers them in order. The last
 * two tests show the real box and answer it from a timer that fires while the box waits for its
 * answer.
 */
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageBoxRecorder.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform;

// Auto resolves by the buttons: Ok and OkCancel give Exclamation, YesNo and YesNoCancel give
// Question, and the retry sets give None. Any other icon passes through unchanged.
TEST(MessageBox, IconConventionWhenNoneIsNamed)
{
    struct Case {
        MbButtons buttons;
        MbIcon asked;
        MbIcon shown;
    };
    const Case cases[] = {
        {MbButtons::Ok, MbIcon::Auto, MbIcon::Exclamation},
        {MbButtons::OkCancel, MbIcon::Auto, MbIcon::Exclamation},
        {MbButtons::YesNo, MbIcon::Auto, MbIcon::Question},
        {MbButtons::YesNoCancel, MbIcon::Auto, MbIcon::Question},
        {MbButtons::RetryCancel, MbIcon::Auto, MbIcon::None},
        {MbButtons::AbortRetryIgnore, MbIcon::Auto, MbIcon::None},
        // A named icon is kept, "no icon" included.
        {MbButtons::OkCancel, MbIcon::Information, MbIcon::Information},
        {MbButtons::YesNo, MbIcon::Exclamation, MbIcon::Exclamation},
        {MbButtons::Ok, MbIcon::None, MbIcon::None},
        {MbButtons::Ok, MbIcon::Error, MbIcon::Error},
    };
    // Each case checks the rule twice: once through resolveMessageIcon, and once by what
    // messageBox hands on, as the recorder saw it.
    for (const Case& c : cases) {
        EXPECT_EQ(resolveMessageIcon(c.buttons, c.asked), c.shown)
            << "buttons " << static_cast<int>(c.buttons) << " icon " << static_cast<int>(c.asked);
        // A new recorder for each case, so that count() is 1 and boxes()[0] is this case's box.
        MessageBoxRecorder rec;
        messageBox(nullptr, QStringLiteral("x"), c.buttons, c.asked);
        ASSERT_EQ(rec.count(), 1);
        EXPECT_EQ(rec.boxes()[0].icon, c.shown);
    }
}

TEST(MessageBox, CaptionDefaultsToTheApplicationTitle)
{
    MessageBoxRecorder rec;
    messageBox(nullptr, QStringLiteral("追加しました。"));
    messageBox(nullptr, QStringLiteral("b"), MbButtons::Ok, MbIcon::Auto, QStringLiteral("保存確認"));
    // With no caption given, the box takes the application title; a caption that is given is kept.
    EXPECT_EQ(rec.boxes()[0].caption, QStringLiteral("Morvik"));
    EXPECT_EQ(rec.boxes()[1].caption, QStringLiteral("保存確認"));
    EXPECT_EQ(rec.texts(), (QStringList{QStringLiteral("追加しました。"), QStringLiteral("b")}));
}

TEST(MessageBox, ButtonsAndTheirJapaneseTexts)
{
    const QList<MbResult> yesNo = messageButtons(MbButtons::YesNo);
    ASSERT_EQ(yesNo, (QList<MbResult>{MbResult::Yes, MbResult::No}));
    EXPECT_EQ(messageButtonText(MbResult::Ok), QStringLiteral("OK"));
    EXPECT_EQ(messageButtonText(MbResult::Cancel), QStringLiteral("キャンセル"));
    EXPECT_EQ(messageButtonText(MbResult::Yes), QStringLiteral("はい(&Y)"));
    EXPECT_EQ(messageButtonText(MbResult::No), QStringLiteral("いいえ(&N)"));

    // closeAs starts as Yes, so the checks below show that messageBoxClosable writes the answer:
    // Ok for an Ok box, Cancel for YesNoCancel.
    MbResult closeAs = MbResult::Yes;
    EXPECT_FALSE(messageBoxClosable(MbButtons::YesNo)) << "Esc must not answer a Yes/No box";
    EXPECT_TRUE(messageBoxClosable(MbButtons::Ok, &closeAs));
    EXPECT_EQ(closeAs, MbResult::Ok);
    EXPECT_TRUE(messageBoxClosable(MbButtons::YesNoCancel, &closeAs));
    EXPECT_EQ(closeAs, MbResult::Cancel);
}

// Recorders nest. The inner one takes the boxes while it lives; once its queued answers run out, a
// box gets its first button (Ok for OkCancel). After the inner one ends, the outer one takes boxes
// again with its own answer, and it saw none of the inner one's boxes or beeps.
TEST(MessageBox, RecorderAnswersInOrderThenWithTheFirstButtonAndRestoresTheHook)
{
    {
        MessageBoxRecorder outer;
        outer.answer(MbResult::No);
        {
            MessageBoxRecorder inner;
            inner.answer(MbResult::Cancel);
            EXPECT_EQ(messageBox(nullptr, QStringLiteral("1"), MbButtons::OkCancel), MbResult::Cancel);
            EXPECT_EQ(messageBox(nullptr, QStringLiteral("2"), MbButtons::OkCancel), MbResult::Ok);
            beep(BeepSound::Information);
            EXPECT_EQ(inner.count(), 2);
            EXPECT_EQ(inner.beeps(), std::vector<BeepSound>{BeepSound::Information});
        }
        EXPECT_EQ(messageBox(nullptr, QStringLiteral("3"), MbButtons::YesNo), MbResult::No);
        EXPECT_EQ(outer.texts(), QStringList{QStringLiteral("3")});
        EXPECT_TRUE(outer.beeps().empty());
    }
}

// The real box, answered by clicking its button: texts, icon and result.
TEST(MessageBox, TheRealBoxShowsTheJapaneseButtonsAndReturnsTheClickedOne)
{
    QStringList seenButtons;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    QString seenTitle;
    // messageBox blocks until it is answered, so the box is read and clicked from a timer that
    // fires inside its modal loop.
    QTimer::singleShot(50, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seenIcon = box->icon();
        seenTitle = box->windowTitle();
        for (QAbstractButton* b : box->buttons())
            seenButtons << b->text();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == QStringLiteral("いいえ(&N)"))
                b->click();
    });
    const MbResult r = messageBox(nullptr, QStringLiteral("月が変わりました。"), MbButtons::YesNo);
    EXPECT_EQ(r, MbResult::No);
    EXPECT_EQ(seenIcon, QMessageBox::Question);
    EXPECT_EQ(seenTitle, QStringLiteral("Morvik"));
    // Sorted, so that the order of buttons() does not matter.
    seenButtons.sort();
    EXPECT_EQ(seenButtons, (QStringList{QStringLiteral("いいえ(&N)"), QStringLiteral("はい(&Y)")}));
}

TEST(MessageBox, TheRealOkCancelBoxAnswersCancelToEscape)
{
    // OkCancel with Auto resolves to Exclamation, which the real box shows as
    // QMessageBox::Warning; Escape then answers Cancel.
    QTimer::singleShot(50, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        QTest::keyClick(box, Qt::Key_Escape);
    });
    EXPECT_EQ(messageBox(nullptr, QStringLiteral("インターネット接続を確認してください。"),
                         MbButtons::OkCancel),
              MbResult::Cancel);
}
