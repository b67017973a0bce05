#pragma once
// How the desktop knows the game: one icon on every window, and a window class
// without the version, which the desktop entry names (StartupWMClass) and a
// new version keeps.
#include <QIcon>

namespace vz {

inline constexpr const char* kWindowClass = "VirtualZibble";
inline constexpr const char* kDesktopFileName = "virtual-zibble";

// The alien's head at every size the program carries.
QIcon AppIcon();
// Call once the application object exists and before the first window is made:
// X11 takes the window class from the first window.
void SetUpIdentity();

}  // namespace vz
