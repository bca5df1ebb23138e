#include "platform/print/PrinterDefaults.h"

namespace platform {

// One function-local static, created on the first call and shared by every caller.
PrinterDefaults& PrinterDefaults::application()
{
    static PrinterDefaults defaults;
    return defaults;
}

} // namespace platform
