// Dialogs opened again and again over a main window on each screen of the
// desktop: a dialog kept and shown again, a dialog made anew for each modal
// opening and a message box each stand with the same frame at every
// opening, centred over the main window's frame, or brought into the work
// area where the main window stands at its edge. A dialog shown again
// follows its main window; one the program has placed itself keeps its
// place. ctest runs these on one screen with window frames, on one without
// (no window manager), and on desktops of two screens.

#include "platform/ui/CentredDialogs.h"
#include "tests/support/CentredFrame.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace platform {
namespace {

using morvik::test::describe;

constexpr int kPatienceMs = 20000;

// Where the main window stands on its screen's work area: in the middle,
// or where a dialog centred over it would run past the work area's edges.
struct Arrangement {
    const char* what;
    std::function<QPoint(const QRect& work, QSize main)> mainAt;
};

const Arrangement kArrangements[] = {
    {"in the middle of the screen",
     [](const QRect& work, QSize main) { return work.center() - QPoint(main.width() / 2, main.height() / 2); }},
    {"at the right edge, low down",
     [](const QRect& work, QSize main) {
         return QPoint(work.x() + work.width() - main.width() + 150, work.y() + work.height() - main.height() + 286);
     }},
    {"past the top left corner", [](const QRect& work, QSize) { return work.topLeft() + QPoint(-170, -290); }},
};

// How a dialog is opened: each opening gives the frame it stood with once
// shown and framed.
struct Kind {
    const char* what;
    std::function<std::optional<QRect>(QWidget& owner)> open;
};

// Runs a modal dialog's event loop, taking its frame once it is shown and
// then cancelling it.
std::optional<QRect> frameOfModal(const std::function<int()>& exec)
{
    std::optional<QRect> frame;
    QTimer::singleShot(0, [&frame] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !QTest::qWaitForWindowExposed(dialog, kPatienceMs))
            return;
        frame = dialog->frameGeometry();
        dialog->reject();
    });
    exec();
    return frame;
}

class Owner {
public:
    Owner()
    {
        main.setFixedSize(434, 651);
        form = new QWidget(&main);
    }
    QWidget main;
    QWidget* form;  // the owner's form, which dialogs are opened from
};

class CentredDialogs : public ::testing::Test {
protected:
    static void SetUpTestSuite() { platform::CentredDialogs::watch(); }

    // Opens a dialog of `kind` eight times over the main window standing as
    // `arrangement` puts it on `screen`.
    void openEightTimes(const Kind& kind, const Arrangement& arrangement, const QScreen& screen)
    {
        Owner owner;
        const QRect work = screen.availableGeometry();
        owner.main.move(arrangement.mainAt(work, owner.main.size()));
        owner.main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner.main));
        const QRect main = owner.main.frameGeometry();
        ASSERT_EQ(owner.main.screen(), &screen) << "the main window stands at " << describe(main).toStdString();
        std::optional<QRect> first;
        for (int opening = 1; opening <= 8; ++opening) {
            SCOPED_TRACE(opening);
            const std::optional<QRect> frame = kind.open(*owner.form);
            ASSERT_TRUE(frame) << "the dialog never showed";
            if (!first)
                first = frame;
            EXPECT_EQ(*frame, *first) << "it stands at " << describe(*frame).toStdString() << ", first at "
                                      << describe(*first).toStdString();
            EXPECT_TRUE(morvik::test::standsCentredOver(*frame, main, work));
        }
    }
};

TEST_F(CentredDialogs, ADialogOpensCentredOverItsOwnerWithTheSameFrameEveryTime)
{
    QPointer<QDialog> kept;  // made over each main window in turn, and gone with it
    const Kind kinds[] = {
        {"a dialog kept and shown again",
         [&kept](QWidget& form) -> std::optional<QRect> {
             if (!kept) {
                 kept = new QDialog(&form);
                 kept->setFixedSize(380, 290);
             }
             kept->show();
             if (!QTest::qWaitForWindowExposed(kept, kPatienceMs))
                 return std::nullopt;
             const QRect frame = kept->frameGeometry();
             kept->hide();
             return frame;
         }},
        {"a modal dialog made anew",
         [](QWidget& form) {
             QDialog dialog(&form);
             dialog.setFixedSize(411, 237);
             return frameOfModal([&dialog] { return dialog.exec(); });
         }},
        {"a message box",
         [](QWidget& form) {
             QMessageBox box(QMessageBox::Warning, QStringLiteral("Morvik"),
                             QStringLiteral("設定ファイルを読み込めなかったため、/home/user/.config/Halvessund/"
                                            "Morvik/settings.reg.damaged-20240101-120000 に退避し、既定の設定"
                                            "で起動します。元の設定ファイルは退避したファイルに残っています。"),
                             QMessageBox::Yes | QMessageBox::No, &form);
             return frameOfModal([&box] { return box.exec(); });
         }},
    };
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        for (const Arrangement& arrangement : kArrangements) {
            for (const Kind& kind : kinds) {
                SCOPED_TRACE(testing::Message() << kind.what << ", the main window " << arrangement.what << " of "
                                                << screen->name().toStdString());
                openEightTimes(kind, arrangement, *screen);
            }
        }
    }
}

// A dialog kept and shown again after its main window was moved stands
// centred over where the main window stands now.
TEST_F(CentredDialogs, ADialogShownAgainIsCentredOverWhereItsOwnerStandsNow)
{
    Owner owner;
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    QDialog kept(owner.form);
    kept.setFixedSize(300, 200);
    for (const QPoint at : {QPoint(10, 20), QPoint(260, 90), QPoint(10, 20)}) {
        SCOPED_TRACE(describe(QRect(at, owner.main.size())).toStdString());
        owner.main.move(work.topLeft() + at);
        owner.main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner.main));
        kept.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&kept));
        EXPECT_TRUE(morvik::test::standsCentredOver(kept.frameGeometry(), owner.main.frameGeometry(), work));
        kept.hide();
    }
}

// A dialog moved before it is shown, as the windows that keep a place of
// their own are, opens there: at every opening, kept or made anew.
TEST_F(CentredDialogs, ADialogPlacedByTheProgramKeepsItsPlace)
{
    Owner owner;
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    owner.main.move(work.topLeft() + QPoint(200, 10));
    owner.main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner.main));
    const QPoint place = work.topLeft() + QPoint(30, 40);
    QDialog kept(owner.form);
    kept.setFixedSize(300, 200);
    for (int opening = 1; opening <= 3; ++opening) {
        SCOPED_TRACE(opening);
        kept.move(place);
        kept.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&kept));
        EXPECT_EQ(kept.frameGeometry().topLeft(), place);
        kept.hide();

        QDialog dialog(owner.form);
        dialog.setFixedSize(300, 200);
        dialog.move(place);
        const std::optional<QRect> frame = frameOfModal([&dialog] { return dialog.exec(); });
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->topLeft(), place);
    }
}

} // namespace
} // namespace platform
