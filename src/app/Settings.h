#pragma once
// Options of our own, beyond the game's preferences file: kept in a settings
// file under $XDG_CONFIG_HOME/virtual-zibble/, never in preferences.TXT. Each
// option's default keeps the game exactly as it plays without it.
#include <string>

namespace vz {

struct Settings {
    bool AwayMode = false;     // the pet's clock stands still while the session is locked
    bool NeedNotifications = false;  // a need's alert is also a desktop notification while the room is not active
    int Volume = 100;          // percent of the mixer's full volume, 0..100
    bool Muted = false;        // nothing heard: alerts call the player as "Maximize program" does
    bool AlwaysOnTop = false;  // the room stays above other windows, where the window system allows it
    bool StartAtLogin = false; // an autostart entry starts the installed game with the session
    int Zoom = 1;              // the windows drawn 1, 2 or 3 times their size, from the next start
    int Language = 0;          // a LanguageChoice: the desktop's language, or one chosen, from the next start

    // $XDG_CONFIG_HOME/virtual-zibble/settings.conf, or ~/.config/... when that is unset.
    static std::string DefaultPath();
    // $XDG_CONFIG_HOME/autostart/virtual-zibble.desktop, or ~/.config/... when that is unset.
    static std::string AutostartPath();
    // Missing or unreadable entries keep their defaults.
    void Load(const std::string& path);
    bool Save(const std::string& path) const;
};

}  // namespace vz
