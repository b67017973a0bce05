/*
 * Keeps a history of the pet's stats text in a private backup folder under the work directory.
 * Backups are named with a rising number and the time they were taken, which BackupsByName reads
 * to order them newest first; PlaceBackup, shared by KeepBackup and AdoptRecoveryCopy, numbers a
 * new one, places it and deletes what KeptByRotation no longer keeps. Beside them the folder holds
 * one recovery copy and up to five damaged copies shifted by age. Each writer opens the folder
 * through OpenBackupFolder first, and a failure comes back as a message in the player's words with
 * the system's reason, with nothing meaning success.
 */
#include "pet/Backups.h"

#include "pet/PetState.h"
#include "platform/Language.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace vz {

namespace {
// The rotation keeps the ten newest backups, plus the newest of each of up to 14 dates.
constexpr int kNewestKept = 10;
constexpr int kDaysKept = 14;
// The number of damaged copies kept, the newest under kDamagedName.
constexpr int kDamagedKept = 5;
const QString kRecoveryName = QStringLiteral("recovery-Stats.TXT");
const QString kDamagedName = QStringLiteral("damaged-Stats.TXT");

QString FolderOf(const std::string& workDir) {
    return QString::fromStdString(workDir) + QLatin1Char('/') + QLatin1String(kBackupFolder);
}

std::string PathIn(const std::string& workDir, const QString& name) {
    return (FolderOf(workDir) + QLatin1Char('/') + name).toStdString();
}

// What failed, in the player's words, and the system's reason. errno is read
// first: making the words may change it.
std::string Why(const std::function<QString()>& what) {
    const int error = errno;
    return what().toStdString() + ": " + std::strerror(error);
}

// "Stats-n42-20261216-140501-123.TXT": the 42nd backup kept, and when. Earlier
// versions wrote no number, and "-2", "-3" ... when two fell in one millisecond.
const QRegularExpression& NamePattern() {
    // Capture 1 is the order, at most 15 digits so toLongLong cannot overflow; capture 2 is the
    // time, and capture 3 an old same-millisecond suffix.
    static const QRegularExpression pattern(
        QStringLiteral("^Stats-(?:n(\\d{1,15})-)?(\\d{8}-\\d{6}-\\d{3})(?:-(\\d+))?\\.TXT$"));
    return pattern;
}

// "damaged-Stats.TXT", then "damaged-Stats-2.TXT" ... for the older ones.
QString DamagedName(int age) {
    // Age 1 and below all give the plain name.
    return age <= 1 ? kDamagedName : QStringLiteral("damaged-Stats-%1.TXT").arg(age);
}

QDateTime ToDateTime(const LocalTime& t) {
    return QDateTime(QDate(t.Year, t.Month, t.Day), QTime(t.Hour, t.Minute, t.Second, t.Millisecond));
}

QString StageName(const SavedStats& s) {
    const char* words = StageWords(ChooseStage(s.AgeHalfYears, s.Weight, s.Intelligence));
    // A stage with no words shows as "unknown".
    return words ? ShownStage(words) : QTr("Backups", "unknown", "the stage of life of a backup's pet");
}

bool IsRegular(const std::string& path) {
    struct stat st {};
    // lstat, so a symbolic link to a file does not count as a regular file.
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The backups' paths, order and time from their names alone, newest first.
std::vector<Backup> BackupsByName(const std::string& workDir) {
    std::vector<std::pair<Backup, int>> found;  // and the suffix that orders one millisecond's backups
    const QDir folder(FolderOf(workDir));
    // Symbolic links are left out, and names that the pattern or the date parse rejects are
    // skipped.
    for (const QString& name : folder.entryList(QDir::Files | QDir::NoSymLinks)) {
        const auto match = NamePattern().match(name);
        if (!match.hasMatch()) continue;
        const QDateTime taken = QDateTime::fromString(match.captured(2), QStringLiteral("yyyyMMdd-HHmmss-zzz"));
        if (!taken.isValid()) continue;
        // An old name with no number gives Order 0, so it sorts after every numbered backup.
        Backup b{folder.filePath(name).toStdString(), taken, match.captured(1).toLongLong(), {}, {}};
        found.push_back({std::move(b), match.captured(3).toInt()});
    }
    // Newest first: by Order, then by time, then by the old suffix, so "-2" comes before the plain
    // name of the same millisecond.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        if (a.first.Order != b.first.Order) return a.first.Order > b.first.Order;
        return a.first.Taken != b.first.Taken ? a.first.Taken > b.first.Taken : a.second > b.second;
    });
    std::vector<Backup> backups;
    for (auto& f : found) backups.push_back(std::move(f.first));
    return backups;
}

// Puts a new backup in its place, newest of all, by `place` (a link, a copy or
// a rename into the given path); then the rotation drops what it no longer keeps.
std::optional<std::string> PlaceBackup(const std::string& workDir, const std::string& statsText, const QDateTime& taken,
                                       const std::function<std::optional<std::string>(const std::string&)>& place) {
    if (auto error = OpenBackupFolder(workDir)) return error;
    std::vector<Backup> backups;
    long long last = 0;
    // Only backups that parse as valid stats take part: they give the next number, and they are
    // the only ones the rotation may delete.
    for (Backup& b : ListBackups(workDir))
        if (b.Stats.Valid) {
            last = std::max(last, b.Order);
            backups.push_back(std::move(b));
        }
    // A save like the last one kept adds nothing.
    if (!backups.empty() && backups.front().Text == statsText) return std::nullopt;
    const QString stem =
        QStringLiteral("Stats-n%1-").arg(last + 1) + taken.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    std::string path = PathIn(workDir, stem + QStringLiteral(".TXT"));
    struct stat st {};
    for (int n = 2; ::lstat(path.c_str(), &st) == 0; ++n)  // whatever stands there, even a dangling link
        path = PathIn(workDir, stem + QStringLiteral("-%1.TXT").arg(n));
    if (auto error = place(path)) return error;

    // The new backup joins at the front, so index 0 is always kept; with 10 older ones, the 11th
    // newest is then dropped unless it is the newest of its date.
    backups.insert(backups.begin(), Backup{path, taken, last + 1, {}, statsText});
    std::vector<QDateTime> times;
    for (const Backup& b : backups) times.push_back(b.Taken);
    const std::vector<bool> kept = KeptByRotation(times);
    for (std::size_t i = 0; i < backups.size(); ++i)
        if (!kept[i]) ::unlink(backups[i].Path.c_str());
    return std::nullopt;
}

// A hard link to `from` when it is a plain file holding `text`: no new room on the
// disk, no new inode. Where links cannot be made (another file system), a copy.
std::optional<std::string> LinkOrCopy(const std::string& from, const std::string& to, const std::string& text) {
    // Only a regular file is linked, never through a symbolic link; the link is then read back,
    // since the source may have been rewritten after the caller's text was made.
    if (!from.empty() && IsRegular(from)) {
        if (::link(from.c_str(), to.c_str()) == 0) {
            std::string linked;
            if (ReadSmallFile(to, linked) && linked == text) return std::nullopt;
            ::unlink(to.c_str());  // the file changed under us: keep the text itself
        } else if (errno != EXDEV && errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK && errno != ENOSYS) {
            // EXDEV, EPERM, EOPNOTSUPP, EMLINK and ENOSYS mean no link can be made here and fall
            // through to the copy; any other error stops with this message.
            return Why([&] { return QTr("Backups", "Cannot write %1").arg(QString::fromStdString(to)); });
        }
    }
    // Also reached with an empty or non-regular source.
    return SaveWholeFile(SaveSteps::System(), to, text);
}
}  // namespace

std::optional<std::string> OpenBackupFolder(const std::string& workDir) {
    const QString shown = FolderOf(workDir);
    const std::string folder = shown.toStdString();
    const auto cannotOpen = [&] { return QTr("Backups", "Cannot open the folder %1").arg(shown); };
    struct stat st {};
    // lstat, so a link standing in the folder's place is seen as a link and refused below.
    if (::lstat(folder.c_str(), &st) != 0) {
        if (errno != ENOENT) return Why(cannotOpen);
        // The pet's history is the player's own: the folder is private.
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return Why([&] { return QTr("Backups", "Cannot make the folder %1").arg(shown); });
        // EEXIST is tolerated because the folder may appear between the two checks; it is looked
        // at again here.
        if (::lstat(folder.c_str(), &st) != 0) return Why(cannotOpen);
    }
    if (S_ISLNK(st.st_mode)) return QTr("Backups", "%1 is a link, not a folder of its own").arg(shown).toStdString();
    if (!S_ISDIR(st.st_mode)) return QTr("Backups", "%1 is not a folder").arg(shown).toStdString();
    // Opened with O_NOFOLLOW and changed through the descriptor, so the mode change reaches this
    // folder and not whatever a link might point to.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return Why(cannotOpen);
    if ((st.st_mode & 07777) != 0700) ::fchmod(fd, 0700);  // a read-only one says so at its first write
    ::close(fd);
    return std::nullopt;
}

std::vector<Backup> ListBackups(const std::string& workDir) {
    std::vector<Backup> backups = BackupsByName(workDir);
    for (Backup& b : backups) {
        // An unreadable file keeps an empty Text and is not parsed.
        if (ReadSmallFile(b.Path, b.Text)) b.Stats = ParseStatsText(b.Text);
        else b.Text.clear();
    }
    return backups;
}

std::vector<bool> KeptByRotation(const std::vector<QDateTime>& newestFirst) {
    std::vector<bool> kept(newestFirst.size(), false);
    std::set<QDate> days;
    // Taken newest first, the first time a date is met is that date's newest backup. Twelve
    // backups from one date keep only the ten newest, and the dates of those ten count toward the
    // 14.
    for (std::size_t i = 0; i < newestFirst.size(); ++i) {
        if (i < std::size_t(kNewestKept)) kept[i] = true;
        if (days.size() < std::size_t(kDaysKept) && days.insert(newestFirst[i].date()).second) kept[i] = true;
    }
    return kept;
}

bool IsPetWorthKeeping(const std::string& statsText) {
    const SavedStats s = ParseStatsText(statsText);
    return s.Valid && s.PetName != kNoPetName;
}

std::optional<std::string> KeepBackup(const SaveSteps& steps, const std::string& workDir,
                                      const std::string& statsText, const LocalTime& now,
                                      const std::string& sameFile) {
    return PlaceBackup(workDir, statsText, ToDateTime(now), [&](const std::string& path) -> std::optional<std::string> {
        // With sameFile set the backup is a hard link to it where possible; otherwise the text is
        // written by the caller's steps.
        if (!sameFile.empty()) return LinkOrCopy(sameFile, path, statsText);
        return SaveWholeFile(steps, path, statsText);
    });
}

std::optional<std::string> KeepDamagedStats(const std::string& workDir, const std::string& path,
                                            const std::string& text) {
    if (auto error = OpenBackupFolder(workDir)) return error;
    // The older ones move down a place; the oldest goes.
    ::unlink(PathIn(workDir, DamagedName(kDamagedKept)).c_str());
    for (int age = kDamagedKept - 1; age >= 1; --age)
        ::rename(PathIn(workDir, DamagedName(age)).c_str(), PathIn(workDir, DamagedName(age + 1)).c_str());
    return LinkOrCopy(path, PathIn(workDir, kDamagedName), text);
}

std::optional<std::string> WriteRecoveryCopy(const SaveSteps& steps, const std::string& workDir,
                                             const std::string& statsText) {
    if (auto error = OpenBackupFolder(workDir)) return error;
    return SaveWholeFile(steps, PathIn(workDir, kRecoveryName), statsText);
}

void RemoveRecoveryCopy(const std::string& workDir) {
    const std::string path = PathIn(workDir, kRecoveryName);
    // Only a regular file is removed; a link or a folder under that name stays.
    if (IsRegular(path)) ::unlink(path.c_str());
}

std::optional<AdoptedCopy> AdoptRecoveryCopy(const std::string& workDir, const std::string& loadedText) {
    const std::string path = PathIn(workDir, kRecoveryName);
    struct stat st {};
    // Nothing is adopted unless the folder is a real folder and the copy a regular file.
    if (::lstat(FolderOf(workDir).toStdString().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || !IsRegular(path))
        return std::nullopt;
    std::string text;
    // A copy that is unreadable, has no pet, or matches what was loaded is deleted.
    if (!ReadSmallFile(path, text) || !IsPetWorthKeeping(text) || text == loadedText) {
        ::unlink(path.c_str());
        return std::nullopt;
    }
    // The backup's time is the copy's modification time, not the present.
    const QDateTime kept = QFileInfo(QString::fromStdString(path)).lastModified();
    const auto error = PlaceBackup(workDir, text, kept, [&](const std::string& to) -> std::optional<std::string> {
        if (::rename(path.c_str(), to.c_str()) != 0)
            return Why([&] { return QTr("Backups", "Cannot keep %1").arg(QString::fromStdString(path)); });
        return std::nullopt;
    });
    if (error) return std::nullopt;  // left where it is: the next start tries again
    ::unlink(path.c_str());          // a copy like the newest backup was not moved
    return AdoptedCopy{ParseStatsText(text).PetName, kept};
}

std::vector<std::string> CopiesToLetGo(const std::string& workDir, const std::string& savedPath) {
    struct stat folder {};
    if (::lstat(FolderOf(workDir).toStdString().c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) return {};
    std::vector<std::string> copies, sharing;
    struct stat saved {};
    // stat follows links for the saved file, while candidates use lstat; a candidate with the
    // saved file's device and inode is a hard link to it.
    const bool haveSaved = ::stat(savedPath.c_str(), &saved) == 0;
    const auto add = [&](const std::string& path) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
        const bool shares = haveSaved && st.st_dev == saved.st_dev && st.st_ino == saved.st_ino;
        (shares ? sharing : copies).push_back(path);
    };
    // Order: the recovery copy, the damaged copies oldest first, then the valid backups oldest
    // first; hard links of the saved file go last.
    add(PathIn(workDir, kRecoveryName));
    for (int age = kDamagedKept; age >= 1; --age) add(PathIn(workDir, DamagedName(age)));
    const std::vector<Backup> backups = ListBackups(workDir);
    for (auto b = backups.rbegin(); b != backups.rend(); ++b)
        if (b->Stats.Valid) add(b->Path);
    copies.insert(copies.end(), sharing.begin(), sharing.end());
    return copies;
}

// rmdir fails on a folder that is not empty, so only an empty one is removed.
void RemoveEmptyBackupFolder(const std::string& workDir) { ::rmdir(FolderOf(workDir).toStdString().c_str()); }

void RemoveStaleBackupFiles(const std::string& workDir) {
    struct stat st {};
    if (::lstat(FolderOf(workDir).toStdString().c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return;
    // The names counted as this folder's own: the recovery copy, the damaged copies and backups
    // matching the name pattern.
    RemoveStaleSaveFiles(FolderOf(workDir).toStdString(), [](const QString& name) {
        return name == kRecoveryName || name.startsWith(QStringLiteral("damaged-Stats")) ||
               NamePattern().match(name).hasMatch();
    });
}

std::string DescribeBackup(const Backup& b) {
    const QString when = b.Taken.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const SavedStats& s = b.Stats;
    if (!s.Valid)
        return QTr("Backups", "%1  (changed or damaged since it was kept: cannot be restored)",
                   "%1 is when it was kept")
            .arg(when)
            .toStdString();
    const QString weight = QTr("Backups", "%1 kg").arg(ShownNumber(double(s.Weight), 2));
    // Half-years: 5 gives 2 years and 6 months, and 2 gives 1 year.
    const int years = s.AgeHalfYears / 2;
    const QString number = QString::number(years);
    // Beyond one, the language's own plural forms (French says "0 an"); Qt leaves %n of a
    // negative number, which only a hand-made file can hold, to the number itself.
    const QString age = s.AgeHalfYears % 2 != 0
        ? (years == 1 ? QTr("Backups", "%1 year and 6 months").arg(number)
                      : QTr("Backups", "%n years and 6 months", nullptr, years).replace(QLatin1String("%n"), number))
        : (years == 1 ? QTr("Backups", "%1 year").arg(number)
                      : QTr("Backups", "%n years", nullptr, years).replace(QLatin1String("%n"), number));
    const bool alive = LivesAtWeight(s.Weight);
    return QTr("Backups", "%1  %2, %3, %4, %5, %6",
               "a backup in the restore list: when it was kept, the pet's name, stage of life, age, weight, "
               "and alive or dead")
        .arg(when, QString::fromStdString(s.PetName), StageName(s), age, weight,
             alive ? QTr("Backups", "alive", "of a backup's pet") : QTr("Backups", "dead", "of a backup's pet"))
        .toStdString();
}

}  // namespace vz
