#pragma once
// The XDG autostart entry that starts the installed game with the desktop
// session. It runs the launcher exactly as its menu entry does, with no
// argument: a pet started at login ages as one started by hand.
#include "platform/SafeFile.h"

#include <optional>
#include <string>

namespace vz {

// The entry as the game writes it, starting `launcher` (an absolute path).
std::string AutostartEntryText(const std::string& launcher);
// What stands under the entry's name: nothing, our entry, or the player's own
// (any file without our mark, or a link), which the game never touches.
enum class AutostartEntry { None, Ours, Players };
AutostartEntry FindAutostartEntry(const std::string& path);
bool IsOurAutostartEntry(const std::string& path);
// Writes the entry, atomically and private to the player (0600), making its
// folder when needed; the error's text when it cannot, or when the player's
// own entry stands there.
std::optional<std::string> WriteAutostartEntry(const SaveSteps& steps, const std::string& path,
                                               const std::string& launcher);
// Removes the entry when it is ours; anything else there is left alone.
std::optional<std::string> RemoveAutostartEntry(const std::string& path);

// The installed launcher, found from where the game lies; empty when this game
// runs from where it was built.
std::string InstalledLauncher();

}  // namespace vz
