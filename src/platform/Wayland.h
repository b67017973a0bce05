#pragma once
// What the game asks of a Wayland compositor beyond what Qt's Wayland client
// does, on Qt's own connection to it.
class QWindow;

namespace vz {

// Whether the windows are a Wayland compositor's (Qt's native Wayland client).
bool OnWayland();

// Whether the compositor announces the protocol of that name (read once).
bool CompositorOffers(const char* interface);

// Asks for the window to be activated with a token that no input stands behind:
// a compositor with xdg-activation refuses it and marks the window urgent.
void ActivateWithoutInput(QWindow& window);

}  // namespace vz
