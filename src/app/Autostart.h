#pragma once
// The XDG autostart entry that starts the installed game with the desktop
// session. It runs the launcher exactly as its menu entry does, with no
// argument: a pet started at login ages as one started by hand.
#include "pet/Persistence.h"

#include <optional>
#include <string>

namespace vz {

// The entry as the game writes it.
std::string AutostartEntryText();
// Whether the file is an entry this game wrote, not one the player made.
bool IsOurAutostartEntry(const std::string& path);
// Writes the entry, atomically and readable by the session (0644), making its
// folder when needed; the error's text when it cannot.
std::optional<std::string> WriteAutostartEntry(const SaveSteps& steps, const std::string& path);
// Removes the entry when it is ours; anything else there is left alone.
std::optional<std::string> RemoveAutostartEntry(const std::string& path);

}  // namespace vz
