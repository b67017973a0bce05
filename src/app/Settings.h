#pragma once
// Options of our own, beyond the game's preferences file: kept in a settings
// file under $XDG_CONFIG_HOME/virtual-zibble/, never in preferences.TXT. Each
// option's default keeps the game exactly as it plays without it.
#include <string>

namespace vz {

struct Settings {
    bool AwayMode = false;  // the pet's clock stands still while the session is locked
    bool NeedNotifications = false;  // a need's alert is also a desktop notification while the room is not active

    // $XDG_CONFIG_HOME/virtual-zibble/settings.conf, or ~/.config/... when that is unset.
    static std::string DefaultPath();
    // Missing or unreadable entries keep their defaults.
    void Load(const std::string& path);
    bool Save(const std::string& path) const;
};

}  // namespace vz
