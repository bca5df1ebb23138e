#pragma once

// The standard print commands every view and the frame share.
namespace morvik::PrintCommandIds {

inline constexpr int PrintSetup = 57606;   // the application's printer set-up
inline constexpr int Print = 57607;        // the print dialog, then the pages
inline constexpr int PrintDirect = 57608;  // the pages without the dialog
inline constexpr int Preview = 57609;      // the print preview

} // namespace morvik::PrintCommandIds
