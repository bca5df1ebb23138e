// The address form's settings dialogs opened from the main frame with their
// keys, four times each as a user opens them: 行属性の設定 (Ctrl+G),
// 印刷オプション (Ctrl+R) and 書式設定 (Ctrl+Y), which the form keeps and
// shows again, and 操作オプション (Ctrl+J), made anew each time. Each stands
// with the same frame at every opening, centred over the main window's
// frame or kept within the work area of its screen. ctest runs these on
// screens whose windows get frames and on one whose windows get none, as
// without a window manager.

#include "StartedProgram.h"
#include "tests/support/CentredFrame.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace morvik {
namespace {

using test::describe;
using test::StartedProgram;

// The frame of the modal dialog `key` opens, as it stands shown; the dialog
// is then cancelled.
std::optional<QRect> frameOfDialogOpenedBy(const StartedProgram& program, Qt::Key key)
{
    std::optional<QRect> frame;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&frame] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || frame || !dialog->windowHandle() || !dialog->windowHandle()->isExposed())
            return;
        frame = dialog->frameGeometry();
        dialog->reject();
    });
    look.start(20);
    program.type(key, Qt::ControlModifier);
    return frame;
}

TEST(DialogsOverTheFrame, EachDialogOpensCentredOverTheMainWindowWithTheSameFrameEveryTime)
{
    StartedProgram program(1);
    ASSERT_TRUE(program.cameUp());
    const QRect main = program.frame->frameGeometry();
    const QRect work = program.frame->screen()->availableGeometry();
    const struct {
        Qt::Key key;
        const char* what;
    } dialogs[] = {
        {Qt::Key_G, "行属性の設定"},
        {Qt::Key_R, "印刷オプション"},
        {Qt::Key_Y, "書式設定"},
        {Qt::Key_J, "操作オプション"},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.what);
        std::optional<QRect> first;
        for (int opening = 1; opening <= 4; ++opening) {
            SCOPED_TRACE(opening);
            const std::optional<QRect> frame = frameOfDialogOpenedBy(program, d.key);
            ASSERT_TRUE(frame) << "no dialog came up";
            if (!first)
                first = frame;
            EXPECT_EQ(*frame, *first) << "it stands at " << describe(*frame).toStdString() << ", first at "
                                      << describe(*first).toStdString();
            EXPECT_TRUE(test::standsCentredOver(*frame, main, work));
            ASSERT_TRUE(program.settled());
        }
    }
    EXPECT_EQ(program.frame->frameGeometry(), main) << "the main window moved";
}

} // namespace
} // namespace morvik
