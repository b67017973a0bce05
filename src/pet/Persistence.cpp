/*
 * Reads and writes the pet's statistics and preferences files in the working directory, and keeps
 * copies of the pet among the backups. LoadStats runs at start: it parses the statistics, keeps
 * the loaded pet as a backup, takes in any recovery copy, and resets the statistics when the file
 * fails its check. Each write of either file goes through WriteFile or SaveForStop into
 * SaveRoomFirst, which can delete the game's own older copies when there is no room; a statistics
 * save first keeps the file it replaces. RecoveryTimer writes a recovery copy while the pet lives,
 * and SessionSaved removes it once both files are saved.
 */
#include "pet/Persistence.h"

#include "app/Zibble.h"
#include "pet/Backups.h"
#include "pet/StatsFormat.h"
#include "platform/Language.h"
#include "platform/MediaFile.h"
#include "platform/Resources.h"

#include <QLocale>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vz {

// One file on disk answers to every spelling of its name.
std::string Persistence::StatsPath() const { return ResolveCaseInsensitive(f.WorkDir, "Stats.TXT"); }
std::string Persistence::PrefsPath() const { return ResolveCaseInsensitive(f.WorkDir, "preferences.TXT"); }

// The timer's period is in milliseconds: 5 minutes times 60000 is 300000.
Persistence::Persistence(TForm1& form) : RecoveryTimer(form.platform.timers.Create(kRecoveryMinutes * 60000)), f(form) {
    RecoveryTimer->OnTimer = [this] { RecoveryTimerTimer(); };
}

int Persistence::LoadStats(bool keepBackup) {
    PetState& p = f.pet;
    // The file is found under any spelling. A file that exists but cannot be read leaves `read`
    // false, so nothing is parsed and `s` keeps SavedStats' defaults.
    const bool exists = FileExistsCaseInsensitive(f.WorkDir, "stats.txt");
    std::string text;
    const bool read = exists && ReadSmallFile(StatsPath(), text);
    const SavedStats s = read ? ParseStatsText(text) : SavedStats{};
    std::optional<AdoptedCopy> recovered;
    if (keepBackup) {
        RemoveStaleBackupFiles(f.WorkDir);
        // The pet as it starts: a death or a reset in this run can go back to it.
        if (s.Valid) KeepPet(text, StatsPath());
        // A text that fails its check is handed on as an empty string rather than as its damaged
        // contents.
        recovered = AdoptRecoveryCopy(f.WorkDir, s.Valid ? text : std::string());
    }
    // This shows a message only when a recovery copy was taken in. Both the no-file path and the
    // normal path call it last, after any error boxes.
    const auto tellRecovered = [&] {
        if (!recovered) return;
        f.platform.dialogs.Message(
            QTr("Files",
                "Virtual Zibble did not end properly last time, so your pet's last moments were not saved. %1 as it "
                "was at %2 is kept: to bring it back, choose the newest save in Options > Restore a backup.",
                "%1 is the pet's name, %2 the time it was kept")
                .arg(QString::fromStdString(recovered->PetName),
                     QLocale().toString(recovered->Kept, QTr("Files", "HH:mm, d MMMM", "a date format; the month in words")))
                .toStdString());
    };
    // With no file, the name is set to kNoPetName, which leads to the name dialog, and the weekday
    // returned is 0.
    if (!exists) {
        f.platform.dialogs.Error(
            Tr("Files", "Warning, the statistics file (stats.txt) cannot be found.\rYour pet will have to be reset!"));
        p.PetName = kNoPetName;
        f.FormCloseQuery();  // the room is not shown yet: this only writes both files
        tellRecovered();
        return 0;
    }
    // The values are copied before the check is judged. For a damaged file, ResetStats below
    // overwrites them.
    p.Happiness = s.Happiness;
    p.Weight = s.Weight;
    p.AgeHalfYears = s.AgeHalfYears;
    p.Intelligence = s.Intelligence;
    // A file too damaged to hold a name leads to the name dialog.
    p.PetName = s.NameRead ? s.PetName : kNoPetName;
    // The tick is held off while the boxes are up and the reset is written, then switched back on.
    if (!s.Valid) {
        f.TimerEvent->SetEnabled(false);
        // The damaged text is kept only when it was actually read. A failure to keep it is
        // reported, but the load goes on.
        if (read)
            if (const auto error = KeepDamagedStats(f.WorkDir, StatsPath(), text)) BackupTrouble(*error);
        std::string box =
            Tr("Files", "The data in the statistics file has been corrupted. The statistics will have to be reset.");
        // The hint is added only when at least one listed backup passes its check; the loop stops
        // at the first one found.
        for (const Backup& b : ListBackups(f.WorkDir))
            if (b.Stats.Valid) {
                box += "\r" +
                       Tr("Files", "An earlier save of your pet can be brought back with Options > Restore a backup.");
                break;
            }
        f.platform.dialogs.Error(box);
        f.platform.dialogs.Message(QTr("Files", "The checksum in the file was %1 while the calculated one is %2")
                                       .arg(QString::number(s.StoredCheck), QString::number(s.ComputedCheck))
                                       .toStdString());
        ResetStats();
        f.TimerEvent->SetEnabled(true);
    }
    tellRecovered();
    return s.Weekday;
}

std::optional<std::string> Persistence::KeepPet(const std::string& statsText, const std::string& sameFile,
                                                bool tellTrouble) {
    // A text that IsPetWorthKeeping rejects is not kept, and this counts as no error.
    if (!IsPetWorthKeeping(statsText)) return std::nullopt;
    auto error = KeepBackup(SaveSteps::System(), f.WorkDir, statsText, f.platform.clock.Now(), sameFile);
    if (error && tellTrouble) BackupTrouble(*error);
    return error;
}

void Persistence::BackupTrouble(const std::string& error) {
    std::fprintf(stderr, "Virtual Zibble: no backup of the pet was kept: %s\n", error.c_str());
    // Every failure goes to stderr. The box appears at most once per run, and never while
    // SaveForStop holds quiet_.
    if (toldTrouble_ || quiet_) return;
    toldTrouble_ = true;
    f.platform.dialogs.Error(QTr("Files", "No backup of your pet can be kept: %1.\rYour pet is still saved as always; "
                                          "Options > Restore a backup has nothing new.",
                                 "%1 says what went wrong")
                                 .arg(QString::fromStdString(error))
                                 .toStdString());
}

std::optional<std::string> Persistence::KeepCurrentPet(bool tellTrouble) {
    // The text is built from the record as it is now, so no file holds it and no `sameFile` is
    // given.
    return KeepPet(StatsText(), {}, tellTrouble);
}

void Persistence::KeepReplacedStats() {
    std::string old;
    // This is called as the `beforeReplace` step, so the old file is still on disk. If it is
    // missing or unreadable, nothing is kept.
    if (FileExistsCaseInsensitive(f.WorkDir, "stats.txt") && ReadSmallFile(StatsPath(), old)) KeepPet(old, StatsPath());
}

void Persistence::RecoveryTimerTimer() {
    // An unnamed or gone pet gets no recovery copy. Text identical to the last copy written is
    // skipped, and recoveryKept_ changes only after a successful write, so a failed write is tried
    // again at the next tick.
    if (f.pet.IsGone || f.pet.PetName == kNoPetName) return;
    const std::string text = StatsText();
    if (text == recoveryKept_) return;
    if (const auto error = WriteRecoveryCopy(Steps, f.WorkDir, text)) BackupTrouble(*error);
    else recoveryKept_ = text;
}

void Persistence::SessionSaved() {
    // Clearing recoveryKept_ makes the next tick write a copy even if the text has not changed
    // since.
    RemoveRecoveryCopy(f.WorkDir);
    recoveryKept_.clear();
}

void Persistence::ResetStats() {
    ResetStatistics(f.pet);
    WriteStats();
}

void RemoveStaleSaveFiles(const std::string& dir) {
    RemoveStaleSaveFiles(dir, [](const QString& name) {
        const QString lower = name.toLower();
        return lower == QStringLiteral("stats.txt") || lower == QStringLiteral("preferences.txt");
    });
}

std::optional<SaveError> Persistence::SaveRoomFirst(const std::string& path, const std::string& text,
                                                    const std::function<void()>& beforeReplace) {
    auto error = SaveFile(Steps, path, text, 0600, beforeReplace);
    // On success, or on any error that is not about room, this returns at once.
    if (!error || !error->ForRoom()) return error;
    // The pet in play comes before every older copy of it.
    for (const std::string& copy : CopiesToLetGo(f.WorkDir, path)) {
        std::fprintf(stderr, "Virtual Zibble: no room for the save: %s is let go\n", copy.c_str());
        ::unlink(copy.c_str());
        error = SaveFile(Steps, path, text, 0600, beforeReplace);
        if (!error || !error->ForRoom()) return error;
    }
    RemoveEmptyBackupFolder(f.WorkDir);
    return SaveFile(Steps, path, text, 0600, beforeReplace);
}

bool Persistence::WriteFile(const std::string& path, const std::string& text,
                            const std::function<void()>& beforeReplace) {
    if (const auto error = SaveRoomFirst(path, text, beforeReplace)) {
        f.platform.dialogs.Error(error->Text);
        return false;
    }
    return true;
}

std::string Persistence::StatsText() {
    const PetState& p = f.pet;
    std::int32_t check = 0;
    std::string text = WriteStatsText(p.Happiness, p.Weight, p.AgeHalfYears, p.Intelligence,
                                      f.platform.clock.Weekday(), p.PetName, &check);
    // Writing the checksum into the record is why StatsText is not const.
    f.pet.Checksum = check;
    return text;
}

std::string Persistence::PrefsText() const {
    SavedPrefs prefs;
    prefs.WallpaperFile = f.pet.WallpaperFile;
    prefs.EventRange = f.pet.EventRange;
    // NoisyButtons is 1 when checked. AlertMethod is 0 for the wave alert and 1 otherwise.
    // LoadPrefs reads these back the same way.
    prefs.NoisyButtons = f.Noisybuttons1->isChecked() ? 1 : 0;
    prefs.AlertMethod = f.AlertWav->isChecked() ? 0 : 1;
    return WritePrefsText(prefs);
}

bool Persistence::WriteStats() {
    // The replaced file is kept once the new one is whole, so a backup never takes the save's room.
    return WriteFile(StatsPath(), StatsText(), [this] { KeepReplacedStats(); });
}

bool Persistence::WriteRestored(const std::string& statsText) { return WriteFile(StatsPath(), statsText); }

bool Persistence::WritePrefs() { return WriteFile(PrefsPath(), PrefsText()); }

std::optional<std::string> Persistence::SaveForStop() {
    // With quiet_ set, backup trouble opens no box. The preferences are written only after the
    // statistics succeed, and the recovery copy is removed only when both are saved.
    quiet_ = true;
    auto error = SaveRoomFirst(StatsPath(), StatsText(), [this] { KeepReplacedStats(); });
    if (!error) error = SaveRoomFirst(PrefsPath(), PrefsText());
    quiet_ = false;
    if (error) return error->Text;
    SessionSaved();
    return std::nullopt;
}

void Persistence::LoadPrefs() {
    if (!FileExistsCaseInsensitive(f.WorkDir, "preferences.txt")) return;
    std::string text;
    if (!ReadSmallFile(PrefsPath(), text)) return;
    const auto prefs = ParsePrefsText(text);
    if (!prefs) return;  // an unreadable file leaves the defaults in force
    PetState& p = f.pet;
    p.WallpaperFile = prefs->WallpaperFile;
    p.EventRange = prefs->EventRange;
    // 50, 200 and 300 select a speed; for example, 200 calls Normal1Click. Any other value selects
    // no speed but stays in EventRange as read.
    if (p.EventRange == 50) f.tick.Fast1Click();
    else if (p.EventRange == 200) f.tick.Normal1Click();
    else if (p.EventRange == 300) f.tick.Slow1Click();
    f.Noisybuttons1->setChecked(prefs->NoisyButtons == 1);
    // Any AlertMethod other than 0 selects maximising.
    if (prefs->AlertMethod == 0) f.prefs.AlertWavClick();
    else f.prefs.MaximizeClick();
    if (!p.WallpaperFile.empty()) {
        // The beach picked from an earlier version's copy in the player's folder is now read where it is installed.
        const std::string path = MediaPath(f.pet.StartDir, p.WallpaperFile);
        if (QFile::exists(QString::fromStdString(path))) {
            // A file that is no readable picture keeps the room's current wallpaper.
            const QImage picture = LoadPictureFile(path);
            if (!picture.isNull()) f.Wallpaper->SetPicture(picture, p.WallpaperFile);
        }
    }
}

}  // namespace vz
