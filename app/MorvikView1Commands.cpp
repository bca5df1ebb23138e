// The commands the address form answers. A command the form does not answer
// reaches the frame and the application, and shows disabled when nobody
// answers it.

#include "app/MorvikView1.h"

namespace morvik {

namespace {
constexpr int HelpCommand = 3111;  // ribbon help, Ctrl+I
}

void CMorvikView1::registerCommands()
{
    commandMap().on(HelpCommand, [this] { onHelp(); });
}

} // namespace morvik
