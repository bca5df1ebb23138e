/*
 * Builds the main window's key table, which maps keys to ribbon command ids: Ctrl with a letter
 * for most commands, plus F3, F4, F7 and F8. The table is a new value on each call.
 */
#include "app/RibbonAccelerators.h"

#include "platform/ui/AcceleratorTable.h"

namespace morvik {

platform::AcceleratorTable RibbonAccelerators::table()
{
    // Ctrl plus the given key, as one sequence.
    const auto ctrl = [](Qt::Key key) { return QKeySequence(QKeyCombination(Qt::ControlModifier, key)); };
    return platform::AcceleratorTable{
        {ctrl(Qt::Key_B), 3751}, {ctrl(Qt::Key_D), 3231}, {ctrl(Qt::Key_E), 3251}, {ctrl(Qt::Key_F), 3228},
        {ctrl(Qt::Key_G), 3522}, {ctrl(Qt::Key_H), 3313}, {ctrl(Qt::Key_I), 3111}, {ctrl(Qt::Key_J), 3543},
        {ctrl(Qt::Key_K), 3227}, {ctrl(Qt::Key_L), 3527}, {ctrl(Qt::Key_M), 3261}, {ctrl(Qt::Key_N), 3262},
        {ctrl(Qt::Key_O), 3263}, {ctrl(Qt::Key_P), 3221}, {ctrl(Qt::Key_Q), 3352}, {ctrl(Qt::Key_R), 3526},
        {ctrl(Qt::Key_S), 3312}, {ctrl(Qt::Key_T), 3233}, {ctrl(Qt::Key_U), 3234}, {ctrl(Qt::Key_W), 3315},
        {ctrl(Qt::Key_Y), 3541}, {QKeySequence(Qt::Key_F3), 3582}, {QKeySequence(Qt::Key_F4), 3583},
        // Shift+F4 lists the postcodes without grid lines.
        {QKeySequence(QKeyCombination(Qt::ShiftModifier, Qt::Key_F4)), 3583},
        {QKeySequence(Qt::Key_F7), 3225}, {QKeySequence(Qt::Key_F8), 3226},
    };
}

} // namespace morvik
