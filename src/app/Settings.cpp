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
    if (path.empty() || !SafeToOpen(path)) return;
    QSettings file(QString::fromStdString(path), QSettings::IniFormat);
    AwayMode = file.value(QStringLiteral("pet/waitsWhileAway"), AwayMode).toBool();
    NeedNotifications = file.value(QStringLiteral("alerts/notifications"), NeedNotifications).toBool();
    bool number = false;
    const int volume = file.value(QStringLiteral("sound/volume"), Volume).toInt(&number);
    if (number && volume >= 0 && volume <= 100) Volume = volume;
    Muted = file.value(QStringLiteral("sound/muted"), Muted).toBool();
    AlwaysOnTop = file.value(QStringLiteral("window/alwaysOnTop"), AlwaysOnTop).toBool();
    StartAtLogin = file.value(QStringLiteral("session/startAtLogin"), StartAtLogin).toBool();
    const int zoom = file.value(QStringLiteral("window/zoom"), Zoom).toInt(&number);
    if (number && zoom >= 1 && zoom <= 3) Zoom = zoom;
}

bool Settings::Save(const std::string& path) const {
    if (path.empty()) return true;
    if (!SafeToOpen(path)) return false;
    QSettings file(QString::fromStdString(path), QSettings::IniFormat);
    file.setValue(QStringLiteral("pet/waitsWhileAway"), AwayMode);
    file.setValue(QStringLiteral("alerts/notifications"), NeedNotifications);
    file.setValue(QStringLiteral("sound/volume"), Volume);
    file.setValue(QStringLiteral("sound/muted"), Muted);
    file.setValue(QStringLiteral("window/alwaysOnTop"), AlwaysOnTop);
    file.setValue(QStringLiteral("session/startAtLogin"), StartAtLogin);
    file.setValue(QStringLiteral("window/zoom"), Zoom);
    file.sync();
    return file.status() == QSettings::NoError;
}

}  // namespace vz
