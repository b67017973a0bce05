#pragma once
// Backups of the saved pet: every save keeps the file it replaces in the
// "backups" folder beside it, so a mistaken reset, a damaged file or a death
// can be undone from the Options menu.
#include "pet/Persistence.h"
#include "pet/StatsFormat.h"
#include "platform/Platform.h"

#include <QDateTime>
#include <optional>
#include <string>
#include <vector>

namespace vz {

inline constexpr const char* kBackupFolder = "backups";

struct Backup {
    std::string Path;
    QDateTime Taken;    // local time, from its file name
    SavedStats Stats;   // Valid is false for a file changed or damaged since
};

// The backups in the folder beside the saves, newest first.
std::vector<Backup> ListBackups(const std::string& workDir);

// Which of these backups (newest first, by when they were taken) the rotation
// keeps: the newest ten, and the newest of each of the fourteen days up to
// today; never more than 24.
std::vector<bool> KeptByRotation(const std::vector<QDateTime>& newestFirst, const QDate& today);

// Whether a saved text is worth keeping: it passes its check and holds a pet.
bool IsPetWorthKeeping(const std::string& statsText);

// Keeps `statsText` as a new backup taken at `now`, written as every save is,
// then lets the rotation drop what it no longer keeps. The error's text, or nothing.
std::optional<std::string> KeepBackup(const SaveSteps& steps, const std::string& workDir,
                                      const std::string& statsText, const LocalTime& now);

// A saved file that failed its check, put aside beside the backups before the
// game resets it; never restored, but not lost either.
void KeepDamagedStats(const std::string& workDir, const std::string& text);

// One line for the restore list: when, the pet's name, stage, age, weight and whether it lived.
std::string DescribeBackup(const Backup& backup);

}  // namespace vz
