#include "app/Settings.h"

#include "platform/SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace vz {

namespace {
// QSettings reads the file before it writes it: it may only see a missing file
// or a small regular one, never a FIFO or a device that would hold the game.
bool SafeToOpen(const std::string& path) {
    if (!QFileInfo::exists(QString::fromStdString(path)) && !QFileInfo(QString::fromStdString(path)).isSymLink())
        return true;
    return CheckRegularFile(path, kMaxSaveFileBytes) == FileRead::Ok;
}
}  // namespace

std::string Settings::DefaultPath() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base)) base = QDir::homePath() + QStringLiteral("/.config");
    return (base + QStringLiteral("/virtual-zibble/settings.conf")).toStdString();
}

void Settings::Load(const std::string& path) {
    if (path.empty() || !SafeToOpen(path)) return;
    QSettings file(QString::fromStdString(path), QSettings::IniFormat);
    AwayMode = file.value(QStringLiteral("pet/waitsWhileAway"), AwayMode).toBool();
    NeedNotifications = file.value(QStringLiteral("alerts/notifications"), NeedNotifications).toBool();
}

bool Settings::Save(const std::string& path) const {
    if (path.empty()) return true;
    if (!SafeToOpen(path)) return false;
    QSettings file(QString::fromStdString(path), QSettings::IniFormat);
    file.setValue(QStringLiteral("pet/waitsWhileAway"), AwayMode);
    file.setValue(QStringLiteral("alerts/notifications"), NeedNotifications);
    file.sync();
    return file.status() == QSettings::NoError;
}

}  // namespace vz
