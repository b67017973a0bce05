#pragma once
// The options of our own, in one room: their items at the end of the
// Preferences menu and what each does, the settings file they are kept in, the
// room kept on top with every window it opens, the pet's clock standing still
// while the player is away, a need as a desktop notification, the start at
// login, and the zoom and language the program starts with. Each option's default keeps the
// game exactly as it plays without it.
#include "app/Settings.h"
#include "platform/Language.h"

#include <QAction>
#include <QByteArray>
#include <QMenu>
#include <QObject>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace vz {

class Platform;
class Timer;
class SessionLockWatcher;
class AboveRoom;
struct SaveSteps;

// What a start gives the options: where they are kept and what they start.
struct ComfortsSetup {
    std::string SettingsPath;   // where the options are kept; empty: nowhere
    std::string AutostartPath;  // where the autostart entry goes; empty: nowhere
    std::string LauncherPath;   // what the autostart entry starts: the installed launcher
    std::optional<Settings> Read;  // the options read already; else read from SettingsPath
    int RunningZoom = 1;  // the zoom this start draws at: a new choice shows from the next start
    int RunningLanguage = 0;  // the LanguageChoice this start speaks, likewise
    // Makes the watcher of the session's lock, when the away option first needs it.
    std::function<std::unique_ptr<SessionLockWatcher>()> MakeLockWatcher;

    // The player's own files and session, for the installed game.
    static ComfortsSetup Players(const Settings& read, int runningZoom);
};

class Comforts final : public QObject {
public:
    // `petClock`: the timers that stand still while the player is away.
    Comforts(QWidget& room, QMenu& preferences, Platform& platform, SaveSteps& steps, std::vector<Timer*> petClock);
    ~Comforts() override;

    // The one call of a start: the options read (or taken) and applied.
    void Open(ComfortsSetup setup);
    // Applies the options as they stand.
    void Apply();

    Settings options;
    std::string SettingsPath;
    std::string AutostartPath;
    std::string LauncherPath;
    int RunningZoom = 1;
    int RunningLanguage = 0;
    // Whether the window system lets a window keep itself above the others:
    // X11 window managers do, Wayland does not.
    bool CanStayOnTop = false;
    std::function<std::unique_ptr<SessionLockWatcher>()> MakeLockWatcher;

    QAction* AwayMode1;
    QAction* NeedNotify1;
    QMenu* Volume1;
    QAction* Volume100;
    QAction* Volume75;
    QAction* Volume50;
    QAction* Volume25;
    QAction* Mute1;
    QAction* OnTop1;
    QAction* StartAtLogin1;
    QMenu* Zoom1;
    QAction* Zoom1x;
    QAction* Zoom2x;
    QAction* Zoom3x;
    QMenu* Language1;
    std::array<QAction*, kLanguageChoices> Languages;  // in LanguageChoice's order

    void AwayMode1Click();
    void NeedNotify1Click();
    void VolumeClick(int percent);
    void Mute1Click();
    void OnTop1Click();
    void StartAtLogin1Click();
    void ZoomClick(int zoom);
    void LanguageClick(LanguageChoice choice);
    // A need's words as a desktop notification, when the player asked for them and is in another window.
    void NotifyNeed(const std::string& words);
    // The desktop session was locked or unlocked. With the away option on, the
    // pet's tick and need timers stand still while it is locked.
    void SessionLocked(bool locked);
    bool SessionIsLocked = false;

private:
    void BuildMenu(QMenu& preferences);
    void SuspendForAway();
    void SaveOptions();
    void ToggleOption(bool Settings::*option);  // a yes-or-no option flipped, kept and applied
    void ChooseForNextStart(int Settings::*option, int value, int running, const std::string& said);
    void KeepOnTop();

    // Each choice's value and item, once for the handlers and the check marks.
    std::array<std::pair<int, QAction*>, 4> volumes_;
    std::array<std::pair<int, QAction*>, 3> zooms_;
    QWidget& room_;
    Platform& platform_;
    SaveSteps& steps_;
    std::vector<Timer*> petClock_;
    std::unique_ptr<SessionLockWatcher> lockWatcher_;
    std::unique_ptr<AboveRoom> aboveRoom_;  // while the room is kept on top
};

// The zoom is Qt's own scale factor, times any the desktop gives; Qt reads it
// once, as the application starts, so it is set before the application exists
// and taken back after, for the programs the game starts (the link's browser).
class StartZoom {
public:
    // Sets the scale for the application about to be made.
    explicit StartZoom(const Settings& read);
    // With the application made: the desktop's own scale back, and a zoom too
    // large for the screen runs the program again at the largest that fits.
    void AfterApplication(char** argv);
    // The zoom this start draws at, and the toolkit's whole scale.
    int Zoom() const { return zoom_; }
    double ToolkitScale() const { return toolkitScale_; }
    // Says, once the event loop runs, that the chosen zoom gave way to one that fits.
    void SayIfFitted(QObject& context, Platform& platform) const;

private:
    int chosen_;
    int zoom_;
    bool fitted_ = false;
    bool desktopScaled_;
    QByteArray desktopScale_;
    double toolkitScale_ = 1;
};

}  // namespace vz
