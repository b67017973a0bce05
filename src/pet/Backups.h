#pragma once
// Backups of the saved pet: every save keeps the file it replaces in the
// "backups" folder beside it, so a mistaken reset, a damaged file or a death
// can be undone from the Options menu.
#include "platform/SafeFile.h"
#include "pet/StatsFormat.h"
#include "platform/Platform.h"

#include <QDateTime>
#include <QtGlobal>
#include <optional>
#include <string>
#include <vector>

namespace vz {

// Why a kept backup is not restored: its file no longer holds what was kept.
// Shown through Tr("Backups", kChangedBackup).
inline constexpr const char* kChangedBackup =
    QT_TRANSLATE_NOOP("Backups", "This backup was changed or damaged after it was kept, so it cannot be restored.");

inline constexpr const char* kBackupFolder = "backups";

struct Backup {
    std::string Path;
    QDateTime Taken;    // local time, from its file name: shown, never used to order
    long long Order = 0;  // the order backups were kept in; 0 for those of earlier versions
    SavedStats Stats;   // Valid is false for a file changed or damaged since
    std::string Text;   // as read when listed: a restore brings back exactly this
};

// The folder beside the saves, ready for a backup: made private when missing,
// and never anything but a folder of its own (a link, a file, a FIFO are
// refused, not followed). The error's text, or nothing.
std::optional<std::string> OpenBackupFolder(const std::string& workDir);

// The backups in the folder beside the saves, newest first by the order they
// were kept in, whatever the clock said then.
std::vector<Backup> ListBackups(const std::string& workDir);

// Which of these backups (newest first, by the order they were kept in) the
// rotation keeps: the newest ten, and the newest of each of the fourteen
// latest days on which one was kept; never more than 24. A clock that jumps
// changes the days, never the order.
std::vector<bool> KeptByRotation(const std::vector<QDateTime>& newestFirst);

// Whether a saved text is worth keeping: it passes its check and holds a pet.
bool IsPetWorthKeeping(const std::string& statsText);

// Keeps `statsText` as the newest backup, taken at `now`, then lets the
// rotation drop what it no longer keeps (only backups that can be restored
// count). When `sameFile` holds this very text the backup is a hard link to
// it, which needs no new room on the disk. The error's text, or nothing.
std::optional<std::string> KeepBackup(const SaveSteps& steps, const std::string& workDir,
                                      const std::string& statsText, const LocalTime& now,
                                      const std::string& sameFile = {});

// A saved file that failed its check, put aside beside the backups before the
// game resets it: never restored, but not lost either. The newest is
// "damaged-Stats.TXT", four older ones are numbered after it.
std::optional<std::string> KeepDamagedStats(const std::string& workDir, const std::string& path,
                                            const std::string& text);

// The recovery copy of the pet in play.
std::optional<std::string> WriteRecoveryCopy(const SaveSteps& steps, const std::string& workDir,
                                             const std::string& statsText);
void RemoveRecoveryCopy(const std::string& workDir);
// At a start: a recovery copy left by a session that did not end by a save
// joins the backups as the newest, unless it holds `loadedText`. Its pet's
// name and when it was kept, when it did.
struct AdoptedCopy {
    std::string PetName;
    QDateTime Kept;
};
std::optional<AdoptedCopy> AdoptRecoveryCopy(const std::string& workDir, const std::string& loadedText);

// The game's own copies of the pet, in the order a save that finds no room
// lets go of them: the recovery copy, the damaged ones, the backups from the
// oldest; those sharing `savedPath`'s file (which free nothing) come last.
std::vector<std::string> CopiesToLetGo(const std::string& workDir, const std::string& savedPath);
// The backup folder itself, once nothing is left in it.
void RemoveEmptyBackupFolder(const std::string& workDir);

// Temporary files a kill left in the backup folder.
void RemoveStaleBackupFiles(const std::string& workDir);

// One line for the restore list: when, the pet's name, stage, age, weight and whether it lived.
std::string DescribeBackup(const Backup& backup);

}  // namespace vz
