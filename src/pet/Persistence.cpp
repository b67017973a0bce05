#include "pet/Persistence.h"

#include "app/Zibble.h"
#include "pet/StatsFormat.h"
#include "platform/Resources.h"

#include <QFile>
#include <QSaveFile>

namespace vz {

namespace {
constexpr qint64 kMaxFileSize = 64 * 1024;  // far above any real pet

bool ReadSmallFile(const std::string& path, std::string& text) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return false;
    if (file.size() > kMaxFileSize) return false;
    const QByteArray bytes = file.read(kMaxFileSize + 1);
    if (bytes.size() > kMaxFileSize) return false;
    text.assign(bytes.constData(), std::size_t(bytes.size()));
    return true;
}
}  // namespace

// One file on disk answers to every spelling of its name.
std::string Persistence::StatsPath() const { return ResolveCaseInsensitive(f.WorkDir, "Stats.TXT"); }
std::string Persistence::PrefsPath() const { return ResolveCaseInsensitive(f.WorkDir, "preferences.TXT"); }

int Persistence::LoadStats() {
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
        f.platform.dialogs.Error(
            "The data in the statistics file has been corrupted. The statistics will have to be reset.");
        f.platform.dialogs.Message("The checksum in the file was " + std::to_string(s.StoredCheck) +
                                   " while the calculated one is " + std::to_string(s.ComputedCheck));
        ResetStats();
        f.TimerEvent->SetEnabled(true);
    }
    return s.Weekday;
}

void Persistence::ResetStats() {
    ResetStatistics(f.pet);
    WriteStats();
}

bool Persistence::WriteFile(const std::string& path, const std::string& text) {
    // Written beside the old file and renamed over it: a crash, a kill or a
    // full disk never leaves a truncated pet.
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) {
        f.platform.dialogs.Error(file.errorString().toStdString());
        return false;
    }
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size())) {
        const std::string error = file.errorString().toStdString();
        file.cancelWriting();
        f.platform.dialogs.Error(error);
        return false;
    }
    if (!file.commit()) {
        f.platform.dialogs.Error(file.errorString().toStdString());
        return false;
    }
    return true;
}

bool Persistence::WriteStats() {
    const PetState& p = f.pet;
    std::int32_t check = 0;
    const std::string text = WriteStatsText(p.Happiness, p.Weight, p.AgeHalfYears, p.Intelligence,
                                            f.platform.clock.Weekday(), p.PetName, &check);
    f.pet.Checksum = check;
    return WriteFile(StatsPath(), text);
}

bool Persistence::WritePrefs() {
    SavedPrefs prefs;
    prefs.WallpaperFile = f.pet.WallpaperFile;
    prefs.EventRange = f.pet.EventRange;
    prefs.NoisyButtons = f.Noisybuttons1->isChecked() ? 1 : 0;
    prefs.AlertMethod = f.AlertWav->isChecked() ? 0 : 1;
    return WriteFile(PrefsPath(), WritePrefsText(prefs));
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
        const std::string path = ResolveCaseInsensitive(f.pet.StartDir, p.WallpaperFile);
        if (QFile::exists(QString::fromStdString(path))) {
            // A file that is no readable picture keeps the room's current wallpaper.
            const QImage picture = LoadPictureFile(path);
            if (!picture.isNull()) f.Wallpaper->SetPicture(picture, p.WallpaperFile);
        }
    }
}

}  // namespace vz
