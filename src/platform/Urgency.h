#pragma once
// A window that calls the player without taking the keyboard: the window
// system marks it (a blinking task-bar entry, an urgent workspace).
class QWidget;

namespace vz {

// X11: the window manager's demands-attention hint. Wayland has no such hint:
// the window asks to be activated with a token no input stands behind, which a
// compositor refuses and marks the window urgent instead (KWin, sway, mutter).
void MarkUrgent(QWidget& window);

}  // namespace vz
