#pragma once

#include "platform/ui/VisualStyle.h"

namespace platform {

// Chooses the ribbon's colours from a visual-style command id:
//   205 plain (Windows 2000), 206 Office XP, 207 Windows XP, 208 Office 2003,
//   209 Visual Studio 2005, 210 Visual Studio 2008, 219 Windows 7,
//   215 blue, 216 black, 217 silver, 218 aqua (Office 2007);
// every other id is Office 2007 keeping the scheme chosen before (blue at
// first). Stores nothing: the frame keeps the id.
class VisualStyleManager {
public:
    static constexpr int FirstId = 205;
    static constexpr int LastId = 219;
    static constexpr int DefaultId = 215;

    // Chooses the style for `id`, remembers it and returns it.
    VisualStyle apply(int id);
    int currentId() const { return current_; }
    VisualStyle current() const;
    bool windows7Look() const { return current_ == 219; }

    // The style of `id`, with `office2007Scheme` (215..218) standing for the
    // scheme set before when `id` keeps it.
    static VisualStyle styleFor(int id, int office2007Scheme = DefaultId);

private:
    int current_ = DefaultId;
    int scheme_ = DefaultId;  // Office 2007 colour scheme in force
};

} // namespace platform
