#include "pet/Persistence.h"

#include "app/Zibble.h"
#include "pet/Backups.h"
#include "pet/StatsFormat.h"
#include "platform/MediaFile.h"
#include "platform/Resources.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vz {

bool ReadSmallFile(const std::string& path, std::string& text) {
    QByteArray bytes;
    if (ReadRegularFile(path, kMaxSaveFileBytes, bytes) != FileRead::Ok) return false;
    text.assign(bytes.constData(), std::size_t(bytes.size()));
    return true;
}

// One file on disk answers to every spelling of its name.
std::string Persistence::StatsPath() const { return ResolveCaseInsensitive(f.WorkDir, "Stats.TXT"); }
std::string Persistence::PrefsPath() const { return ResolveCaseInsensitive(f.WorkDir, "preferences.TXT"); }

int Persistence::LoadStats(bool keepBackup) {
    PetState& p = f.pet;
    if (!FileExistsCaseInsensitive(f.WorkDir, "stats.txt")) {
        f.platform.dialogs.Error(
            "Warning, the statistics file (stats.txt) cannot be found.\rYour pet will have to be reset!");
        p.PetName = kNoPetName;
        f.FormCloseQuery();  // the room is not shown yet: this only writes both files
        return 0;
    }
    std::string text;
    const bool read = ReadSmallFile(StatsPath(), text);
    const SavedStats s = read ? ParseStatsText(text) : SavedStats{};
    p.Happiness = s.Happiness;
    p.Weight = s.Weight;
    p.AgeHalfYears = s.AgeHalfYears;
    p.Intelligence = s.Intelligence;
    // A file too damaged to hold a name leads to the name dialog.
    p.PetName = s.NameRead ? s.PetName : kNoPetName;
    if (!s.Valid) {
        f.TimerEvent->SetEnabled(false);
        if (read) KeepDamagedStats(f.WorkDir, text);
        std::string box = "The data in the statistics file has been corrupted. The statistics will have to be reset.";
        for (const Backup& b : ListBackups(f.WorkDir))
            if (b.Stats.Valid) {
                box += "\rAn earlier save of your pet can be brought back with Options > Restore a backup.";
                break;
            }
        f.platform.dialogs.Error(box);
        f.platform.dialogs.Message("The checksum in the file was " + std::to_string(s.StoredCheck) +
                                   " while the calculated one is " + std::to_string(s.ComputedCheck));
        ResetStats();
        f.TimerEvent->SetEnabled(true);
    } else if (keepBackup && read) {
        KeepPet(text);  // the pet as it starts: a death or a reset in this run can go back to it
    }
    return s.Weekday;
}

void Persistence::KeepPet(const std::string& statsText) {
    if (!IsPetWorthKeeping(statsText)) return;
    // A backup that cannot be written must not stop the save it comes before.
    if (const auto error = KeepBackup(SaveSteps::System(), f.WorkDir, statsText, f.platform.clock.Now()))
        std::fprintf(stderr, "Virtual Zibble: no backup of the pet was kept: %s\n", error->c_str());
}

void Persistence::KeepCurrentPet() { KeepPet(StatsText()); }

void Persistence::KeepReplacedStats() {
    std::string old;
    if (FileExistsCaseInsensitive(f.WorkDir, "stats.txt") && ReadSmallFile(StatsPath(), old)) KeepPet(old);
}

void Persistence::ResetStats() {
    ResetStatistics(f.pet);
    WriteStats();
}

SaveSteps SaveSteps::System() {
    SaveSteps s;
    s.Create = [](char* t) { return ::mkostemp(t, O_CLOEXEC); };
    s.Write = [](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); };
    s.Sync = ::fsync;
    s.Close = ::close;
    s.Rename = ::rename;
    return s;
}

std::optional<std::string> SaveWholeFile(const SaveSteps& steps, const std::string& path, const std::string& text,
                                         mode_t mode) {
    std::string temp = path + ".XXXXXX";
    const int fd = steps.Create(temp.data());
    if (fd < 0) return std::string("Cannot write ") + path + ": " + std::strerror(errno);
    const auto fail = [&](const char* step) {
        const std::string error = std::string("Cannot ") + step + " " + path + ": " + std::strerror(errno);
        ::unlink(temp.c_str());
        return error;
    };
    // Whatever mode an older file had.
    ::fchmod(fd, mode);
    // Every step is checked: a full disk often shows only at the sync or the close.
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = steps.Write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            const std::string error = fail("write");
            steps.Close(fd);
            return error;
        }
        done += std::size_t(n);
    }
    if (steps.Sync(fd) != 0) {
        const std::string error = fail("write");
        steps.Close(fd);
        return error;
    }
    if (steps.Close(fd) != 0) return fail("write");
    if (steps.Rename(temp.c_str(), path.c_str()) != 0) return fail("replace");
    return std::nullopt;
}

void RemoveStaleSaveFiles(const std::string& dir) {
    // Our temporary names are the file's own name and six characters from mkstemp.
    QDir folder(QString::fromStdString(dir));
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        const QString lower = name.toLower();
        for (const QString& base : {QStringLiteral("stats.txt."), QStringLiteral("preferences.txt.")})
            if (lower.startsWith(base) && lower.size() == base.size() + 6) folder.remove(name);
    }
}

bool Persistence::WriteFile(const std::string& path, const std::string& text) {
    if (const auto error = SaveWholeFile(Steps, path, text)) {
        f.platform.dialogs.Error(*error);
        return false;
    }
    return true;
}

std::string Persistence::StatsText() {
    const PetState& p = f.pet;
    std::int32_t check = 0;
    std::string text = WriteStatsText(p.Happiness, p.Weight, p.AgeHalfYears, p.Intelligence,
                                      f.platform.clock.Weekday(), p.PetName, &check);
    f.pet.Checksum = check;
    return text;
}

std::string Persistence::PrefsText() const {
    SavedPrefs prefs;
    prefs.WallpaperFile = f.pet.WallpaperFile;
    prefs.EventRange = f.pet.EventRange;
    prefs.NoisyButtons = f.Noisybuttons1->isChecked() ? 1 : 0;
    prefs.AlertMethod = f.AlertWav->isChecked() ? 0 : 1;
    return WritePrefsText(prefs);
}

bool Persistence::WriteStats() {
    KeepReplacedStats();
    return WriteFile(StatsPath(), StatsText());
}

bool Persistence::WritePrefs() { return WriteFile(PrefsPath(), PrefsText()); }

std::optional<std::string> Persistence::SaveForStop() {
    KeepReplacedStats();
    if (auto error = SaveWholeFile(Steps, StatsPath(), StatsText())) return error;
    return SaveWholeFile(Steps, PrefsPath(), PrefsText());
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
    if (p.EventRange == 50) f.tick.Fast1Click();
    else if (p.EventRange == 200) f.tick.Normal1Click();
    else if (p.EventRange == 300) f.tick.Slow1Click();
    f.Noisybuttons1->setChecked(prefs->NoisyButtons == 1);
    if (prefs->AlertMethod == 0) f.AlertWavClick();
    else f.MaximizeClick();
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
