#pragma once
// Frames for the fixed windows where the compositor leaves frames to its
// programs (weston, mutter). Qt 6.4's own frame there offers maximize to every
// window, whatever its flags and size, and a fixed window that a compositor
// maximizes breaks the protocol: weston ends the program. Such a window gets a
// title strip of ours instead, with only the buttons its flags ask for. Where
// the compositor draws frames itself (KWin, sway), it reads the fixed size and
// offers no maximize; nothing is changed there, nor on X11.

namespace vz {

// From now on, every fixed window (a message box too) is framed by us when it
// is first shown, if the compositor is one that leaves frames to its programs.
void FrameFixedWindows();

// The height our title strip adds above a window's content.
inline constexpr int kTitleStripHeight = 24;

}  // namespace vz
