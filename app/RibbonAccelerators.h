#pragma once

// The keys of the main window that run ribbon commands wherever the focus is.

namespace platform {
class AcceleratorTable;
}

namespace morvik {

class RibbonAccelerators {
public:
    static platform::AcceleratorTable table();
};

} // namespace morvik
