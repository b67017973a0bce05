#pragma once
// What the game asks of a Wayland compositor beyond what Qt's Wayland client
// does, on Qt's own connection to it.
class QWindow;

namespace vz {

// Whether the windows are a Wayland compositor's (Qt's native Wayland client).
bool OnWayland();

// Whether the compositor announces the protocol of that name (read once).
bool CompositorOffers(const char* interface);

// Asks for the window to be activated with an xdg-activation token that the
// window `from` asks for. From the window that has the keyboard, KWin grants it:
// the keyboard moves to the window without mapping it anew (which would place it
// anew). From none, no input stands behind the token, and a compositor refuses
// it and marks the window urgent instead. False where the compositor has no
// xdg-activation (weston).
bool RequestActivation(QWindow& window, QWindow* from);

}  // namespace vz
