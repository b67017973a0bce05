#pragma once
// The statistics file "Stats.TXT" and the preferences file "preferences.TXT"
// in the working directory.
#include "platform/Platform.h"
#include "platform/SafeFile.h"

#include <cstddef>
#include <memory>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>

class QString;

namespace vz {

class TForm1;

// The pet's two files' temporaries that a kill at the wrong moment left behind.
void RemoveStaleSaveFiles(const std::string& dir);

class Persistence {
public:
    explicit Persistence(TForm1& form);
    // Fills the saved statistics; returns the saved weekday (0 when there was no file).
    // A start keeps the pet it loads among the backups, so that what happens to
    // it in this run can be undone, and takes in the recovery copy a session
    // that did not end by a save left behind.
    int LoadStats(bool keepBackup = true);
    void ResetStats();
    bool WriteStats();
    bool WritePrefs();
    // Both files, for a stop request that cannot wait for a box: the error's text, or nothing.
    std::optional<std::string> SaveForStop();
    // Writes a kept backup's text as the saved pet; the pet it replaces is not kept again.
    bool WriteRestored(const std::string& statsText);
    SaveSteps Steps = SaveSteps::System();
    void LoadPrefs();
    // Keeps the pet as it is now among the backups (before a reset or a restore):
    // the error's text when it cannot, which a caller that stops for it tells itself.
    std::optional<std::string> KeepCurrentPet(bool tellTrouble = true);

    // While the pet lives, a copy of it is kept in the backups every few minutes
    // of play, so a session that ends without a save (a kill, a crash, a lost
    // display, a power cut) costs those minutes, not the session.
    static constexpr int kRecoveryMinutes = 5;
    std::unique_ptr<Timer> RecoveryTimer;
    void RecoveryTimerTimer();
    // The session ended by a save: its recovery copy has nothing more to keep.
    void SessionSaved();

    std::string StatsPath() const;
    std::string PrefsPath() const;

private:
    // Keeps a saved text among the backups when it holds a pet that passes its check;
    // `sameFile` is a file that holds this very text, which the backup can share.
    std::optional<std::string> KeepPet(const std::string& statsText, const std::string& sameFile = {},
                                       bool tellTrouble = true);
    // The file a save is about to replace, kept first.
    void KeepReplacedStats();
    // A save that finds no room lets go of the game's own copies of the pet, one at a time, until it fits.
    std::optional<SaveError> SaveRoomFirst(const std::string& path, const std::string& text,
                                           const std::function<void()>& beforeReplace = {});
    bool WriteFile(const std::string& path, const std::string& text, const std::function<void()>& beforeReplace = {});
    // Backups that cannot be kept never stop a save; the player hears of it once a session.
    void BackupTrouble(const std::string& error);
    std::string StatsText();
    std::string PrefsText() const;
    TForm1& f;
    bool quiet_ = false;  // a stop request: no box can be answered
    bool toldTrouble_ = false;
    std::string recoveryKept_;
};

}  // namespace vz
