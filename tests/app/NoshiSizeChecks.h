#pragma once

// The noshi form's first fill arms its size checks (timers 1, 2, 3, 5 and 6),
// which about 100 ms after its start make the preview again and enable
// "記憶". A test that starts the form waits for them before it looks at what
// its own steps change.

#include "noshi/NoshiView.h"
#include "platform/ui/TimerSet.h"
#include "tests/support/Settling.h"

#include <QTest>

namespace morvik::test {

inline bool noshiSizeChecksPending(const CMorvikView2& form)
{
    using V = CMorvikView2;
    for (int id : {V::WidthTimer, V::LengthTimer, V::FlapTimer, V::PictureWidthTimer, V::PictureHeightTimer})
        if (form.timers().isActive(id))
            return true;
    return false;
}

// True once the checks have run (at once when none is pending).
inline bool noshiSizeChecksRun(const CMorvikView2& form, int timeoutMs = kPatienceMs)
{
    return QTest::qWaitFor([&form] { return !noshiSizeChecksPending(form); }, timeoutMs);
}

} // namespace morvik::test
