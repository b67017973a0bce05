#include "pet/Backups.h"

#include "pet/PetState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <set>
#include <sys/stat.h>

namespace vz {

namespace {
constexpr int kNewestKept = 10;
constexpr int kDaysKept = 14;

QString FolderOf(const std::string& workDir) {
    return QString::fromStdString(workDir) + QLatin1Char('/') + QLatin1String(kBackupFolder);
}

// The pet's history is the player's own: the folder is private.
bool MakeFolder(const QString& folder) {
    if (!QDir().mkpath(folder)) return false;
    ::chmod(folder.toLocal8Bit().constData(), 0700);
    return true;
}

// "Stats-20261216-140501-123.TXT", with "-2", "-3" ... when two fall in one millisecond.
const QRegularExpression& NamePattern() {
    static const QRegularExpression pattern(QStringLiteral("^Stats-(\\d{8}-\\d{6}-\\d{3})(?:-(\\d+))?\\.TXT$"));
    return pattern;
}

QDateTime ToDateTime(const LocalTime& t) {
    return QDateTime(QDate(t.Year, t.Month, t.Day), QTime(t.Hour, t.Minute, t.Second, t.Millisecond));
}

std::string StageName(const SavedStats& s) {
    switch (ChooseStage(s.AgeHalfYears, s.Weight, s.Intelligence)) {
        case StageKind::Baby: return "baby";
        case StageKind::Kid: return "kid";
        case StageKind::Teen: return "teenager";
        case StageKind::Adult: return "grown up";
        case StageKind::None: break;
    }
    return "unknown";
}
}  // namespace

namespace {
// The backups' paths and when each was taken, newest first, from their names alone.
std::vector<Backup> BackupsByName(const std::string& workDir) {
    std::vector<std::pair<Backup, int>> found;  // and the suffix that orders one millisecond's backups
    const QDir folder(FolderOf(workDir));
    for (const QString& name : folder.entryList(QDir::Files | QDir::NoSymLinks)) {
        const auto match = NamePattern().match(name);
        if (!match.hasMatch()) continue;
        const QDateTime taken = QDateTime::fromString(match.captured(1), QStringLiteral("yyyyMMdd-HHmmss-zzz"));
        if (taken.isValid()) found.push_back({Backup{folder.filePath(name).toStdString(), taken, {}}, match.captured(2).toInt()});
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first.Taken != b.first.Taken ? a.first.Taken > b.first.Taken : a.second > b.second;
    });
    std::vector<Backup> backups;
    for (auto& f : found) backups.push_back(std::move(f.first));
    return backups;
}
}  // namespace

std::vector<Backup> ListBackups(const std::string& workDir) {
    std::vector<Backup> backups = BackupsByName(workDir);
    for (Backup& b : backups) {
        std::string text;
        if (ReadSmallFile(b.Path, text)) b.Stats = ParseStatsText(text);
    }
    return backups;
}

std::vector<bool> KeptByRotation(const std::vector<QDateTime>& newestFirst, const QDate& today) {
    std::vector<bool> kept(newestFirst.size(), false);
    std::set<QDate> days;
    for (std::size_t i = 0; i < newestFirst.size(); ++i) {
        if (i < std::size_t(kNewestKept)) kept[i] = true;
        const QDate day = newestFirst[i].date();
        const qint64 daysAgo = day.daysTo(today);
        if (daysAgo >= 0 && daysAgo < kDaysKept && days.insert(day).second) kept[i] = true;
    }
    return kept;
}

bool IsPetWorthKeeping(const std::string& statsText) {
    const SavedStats s = ParseStatsText(statsText);
    return s.Valid && s.PetName != kNoPetName;
}

std::optional<std::string> KeepBackup(const SaveSteps& steps, const std::string& workDir,
                                      const std::string& statsText, const LocalTime& now) {
    const QString folder = FolderOf(workDir);
    if (!MakeFolder(folder)) return "Cannot make the folder " + folder.toStdString();
    // Only the newest is read: a save like the last one kept adds nothing.
    std::vector<Backup> backups = BackupsByName(workDir);
    std::string newest;
    if (!backups.empty() && ReadSmallFile(backups.front().Path, newest) && newest == statsText) return std::nullopt;
    const QDateTime taken = ToDateTime(now);
    const QString stem = QStringLiteral("Stats-") + taken.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    QString name = stem + QStringLiteral(".TXT");
    for (int n = 2; QFileInfo::exists(folder + QLatin1Char('/') + name); ++n)
        name = stem + QLatin1Char('-') + QString::number(n) + QStringLiteral(".TXT");
    const std::string path = (folder + QLatin1Char('/') + name).toStdString();
    if (auto error = SaveWholeFile(steps, path, statsText)) return error;

    // In its place by time (a clock set back puts it further down), first among its millisecond.
    const auto at = std::find_if(backups.begin(), backups.end(), [&](const Backup& b) { return b.Taken <= taken; });
    backups.insert(at, Backup{path, taken, {}});
    std::vector<QDateTime> times;
    for (const Backup& b : backups) times.push_back(b.Taken);
    const std::vector<bool> kept = KeptByRotation(times, taken.date());
    for (std::size_t i = 0; i < backups.size(); ++i)
        if (!kept[i]) QFile::remove(QString::fromStdString(backups[i].Path));
    return std::nullopt;
}

void KeepDamagedStats(const std::string& workDir, const std::string& text) {
    const QString folder = FolderOf(workDir);
    if (!MakeFolder(folder)) return;
    SaveWholeFile(SaveSteps::System(), (folder + QStringLiteral("/damaged-Stats.TXT")).toStdString(), text);
}

std::string DescribeBackup(const Backup& b) {
    const std::string when = b.Taken.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    const SavedStats& s = b.Stats;
    if (!s.Valid) return when + "  (changed or damaged since it was kept: cannot be restored)";
    char weight[32];
    std::snprintf(weight, sizeof weight, "%.2f kg", double(s.Weight));
    const int years = s.AgeHalfYears / 2;
    const bool half = s.AgeHalfYears % 2 != 0;
    const std::string age = std::to_string(years) + (years == 1 ? " year" : " years") + (half ? " and 6 months" : "");
    const bool alive = s.Weight >= kLeastWeight;
    return when + "  " + s.PetName + ", " + StageName(s) + ", " + age + ", " + weight + ", " +
           (alive ? "alive" : "dead");
}

}  // namespace vz
