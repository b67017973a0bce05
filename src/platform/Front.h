#pragma once
// Bringing a window to the player. A program only asks; the window system
// decides. X11 window managers mostly do as asked. A Wayland client cannot raise
// a window: it asks for activation, with a token where a launcher handed one
// over, and the compositor may refuse, mark the window urgent or not answer at
// all; not every compositor keeps a transient window above its parent either.
// A window that is mapped anew is put on top by every one of them.
#include <QString>

class QWidget;

namespace vz {

// Whether the windows are X11's (through XCB): the window manager then restores
// and keeps windows on top as asked, and takes a pointer's hot spot in pixels.
bool OnX11();

// Asks for the window to come to the front with the keyboard, with the token a
// launcher handed over (an XDG activation token on Wayland, a startup id on
// X11), if any. Where the window is not active a moment later it is mapped
// again, on top; if even that does not make it active, it is marked urgent.
void BringToFront(QWidget& window, const QString& token = {});
// True while BringToFront maps the window again: that show is no new opening.
bool Remapping(const QWidget& window);
// A box that a held window hides: from now on, a window that a modal box holds
// and that becomes active brings the box in front of it again.
void KeepBoxesInFront();
// A dialog is mapped again only when it says so: hiding a dialog ends its exec().
inline constexpr char kMayRemap[] = "vzMayRemap";

// How long the window system has to act on an activation request before the
// window is mapped again.
inline constexpr int kActivationGraceMs = 400;

}  // namespace vz
