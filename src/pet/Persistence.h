#pragma once
// The statistics file "Stats.TXT" and the preferences file "preferences.TXT"
// in the working directory.
#include <cstddef>
#include <optional>
#include <string>
#include <sys/types.h>

namespace vz {

class TForm1;

// The system calls of a save, one by one, so that a test can make each fail
// in turn as a full disk, a quota or a yanked drive would.
struct SaveSteps {
    int (*Create)(char* pathTemplate) = nullptr;  // mkstemp
    ssize_t (*Write)(int fd, const void* data, std::size_t size) = nullptr;
    int (*Sync)(int fd) = nullptr;
    int (*Close)(int fd) = nullptr;
    int (*Rename)(const char* from, const char* to) = nullptr;
    static SaveSteps System();
};

// Writes `text` beside `path` and renames it over the old file once every byte
// is on the disk; on any failure the old file stays whole and the error's text
// comes back. The file gets `mode` (a pet is the player's alone).
std::optional<std::string> SaveWholeFile(const SaveSteps& steps, const std::string& path, const std::string& text,
                                         mode_t mode = 0600);
// Reads one of the game's small text files whole; false when it cannot.
bool ReadSmallFile(const std::string& path, std::string& text);
// Removes temporary save files that a kill at the wrong moment left behind.
void RemoveStaleSaveFiles(const std::string& dir);

class Persistence {
public:
    explicit Persistence(TForm1& form) : f(form) {}
    // Fills the saved statistics; returns the saved weekday (0 when there was no file).
    // A start keeps the pet it loads among the backups, so that what happens to
    // it in this run can be undone.
    int LoadStats(bool keepBackup = true);
    void ResetStats();
    bool WriteStats();
    bool WritePrefs();
    // Both files, for a stop request that cannot wait for a box: the error's text, or nothing.
    std::optional<std::string> SaveForStop();
    SaveSteps Steps = SaveSteps::System();
    void LoadPrefs();
    // Keeps the pet as it is now among the backups (before a reset or a restore).
    void KeepCurrentPet();

    std::string StatsPath() const;
    std::string PrefsPath() const;

private:
    // Keeps a saved text among the backups when it holds a pet that passes its check.
    void KeepPet(const std::string& statsText);
    // The file a save is about to replace, kept first.
    void KeepReplacedStats();
    bool WriteFile(const std::string& path, const std::string& text);
    std::string StatsText();
    std::string PrefsText() const;
    TForm1& f;
};

}  // namespace vz
