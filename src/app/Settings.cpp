#include "app/Settings.h"

#include "platform/Language.h"
#include "platform/SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <map>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace vz {

namespace {
// Every option once: where it is kept, and which values it takes. The default
// is the member's own initial value; an entry that is missing, unreadable or
// out of bounds keeps it.
struct Row {
    const char* section;
    const char* key;
    bool Settings::*flag;
    int Settings::*number;
    int low, high;
    const char* (*word)(int) = nullptr;  // a choice kept by its word: word(low..high)
};
constexpr Row kRows[] = {
    {"pet", "waitsWhileAway", &Settings::AwayMode, nullptr, 0, 0},
    {"alerts", "notifications", &Settings::NeedNotifications, nullptr, 0, 0},
    {"sound", "volume", nullptr, &Settings::Volume, 0, 100},
    {"sound", "muted", &Settings::Muted, nullptr, 0, 0},
    {"window", "alwaysOnTop", &Settings::AlwaysOnTop, nullptr, 0, 0},
    {"session", "startAtLogin", &Settings::StartAtLogin, nullptr, 0, 0},
    {"window", "zoom", nullptr, &Settings::Zoom, 1, 3},
    {"window", "language", nullptr, &Settings::Language, 0, kLanguageChoices - 1, LanguageKey},
};

// The value as the file writes it.
QString Written(const Row& row, const Settings& s) {
    if (row.flag) return QLatin1String(s.*row.flag ? "true" : "false");
    if (row.word) return QLatin1String(row.word(s.*row.number));
    return QString::number(s.*row.number);
}

// The file as sections of keys and values, in the order they stand; entries the
// game does not know (a later version's) are written back as they were.
using Section = std::vector<std::pair<QString, QString>>;
using Entries = std::vector<std::pair<QString, Section>>;

QString* Find(Entries& entries, const QString& section, const QString& key, bool make) {
    auto s = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == section; });
    if (s == entries.end()) {
        if (!make) return nullptr;
        entries.push_back({section, {}});
        s = entries.end() - 1;
    }
    for (auto& [k, v] : s->second)
        if (k == key) return &v;
    if (!make) return nullptr;
    s->second.push_back({key, QString()});
    return &s->second.back().second;
}

// A settings file may only be missing or a small regular file, never a FIFO or
// a device that would hold the game.
bool ReadEntries(const std::string& path, Entries& entries) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;
    QByteArray bytes;
    if (ReadRegularFile(path, kMaxSaveFileBytes, bytes) != FileRead::Ok) return false;
    QString section = QStringLiteral("General");
    for (const QByteArray& raw : bytes.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed();
        } else if (const int eq = int(line.indexOf(QLatin1Char('='))); eq > 0 && !line.startsWith(QLatin1Char(';'))) {
            *Find(entries, section, line.left(eq).trimmed(), true) = line.mid(eq + 1).trimmed();
        }
    }
    return true;
}

// The XDG configuration folder; a relative $XDG_CONFIG_HOME is ignored, as the XDG rules say.
QString ConfigHome() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base)) base = QDir::homePath() + QStringLiteral("/.config");
    return base;
}
}  // namespace

std::string Settings::DefaultPath() { return (ConfigHome() + QStringLiteral("/virtual-zibble/settings.conf")).toStdString(); }

std::string Settings::AutostartPath() {
    return (ConfigHome() + QStringLiteral("/autostart/virtual-zibble.desktop")).toStdString();
}

void Settings::Load(const std::string& path) {
    Entries entries;
    if (path.empty() || !ReadEntries(path, entries)) return;
    for (const Row& row : kRows) {
        const QString* value = Find(entries, QLatin1String(row.section), QLatin1String(row.key), false);
        if (!value) continue;
        if (row.flag) {
            if (value->compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) this->*row.flag = true;
            else if (value->compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) this->*row.flag = false;
        } else if (row.word) {
            for (int n = row.low; n <= row.high; ++n)
                if (*value == QLatin1String(row.word(n))) this->*row.number = n;
        } else {
            bool number = false;
            const int n = value->toInt(&number);
            if (number && n >= row.low && n <= row.high) this->*row.number = n;
        }
    }
}

bool Settings::Save(const std::string& path) const {
    if (path.empty()) return true;
    Entries entries;
    if (!ReadEntries(path, entries)) return false;
    for (const Row& row : kRows)
        *Find(entries, QLatin1String(row.section), QLatin1String(row.key), true) = Written(row, *this);
    QByteArray text;
    for (const auto& [section, keys] : entries) {
        if (!text.isEmpty()) text += '\n';
        text += '[' + section.toUtf8() + "]\n";
        for (const auto& [key, value] : keys) text += key.toUtf8() + '=' + value.toUtf8() + '\n';
    }
    // The player's options are theirs alone, as the pet is.
    const QString folder = QFileInfo(QString::fromStdString(path)).absolutePath();
    if (!QFileInfo::exists(folder)) {
        if (!QDir().mkpath(folder)) return false;
        ::chmod(QFile::encodeName(folder).constData(), 0700);
    }
    RemoveStaleSaveFilesOf(path);
    return !SaveWholeFile(SaveSteps::System(), path, text.toStdString(), 0600);
}

}  // namespace vz
