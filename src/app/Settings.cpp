#include "app/Settings.h"

#include <QDir>
#include <QSettings>

namespace vz {

std::string Settings::DefaultPath() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base)) base = QDir::homePath() + QStringLiteral("/.config");
    return (base + QStringLiteral("/virtual-zibble/settings.conf")).toStdString();
}

void Settings::Load(const std::string& path) {
    if (path.empty()) return;
    QSettings file(QString::fromStdString(path), QSettings::IniFormat);
    AwayMode = file.value(QStringLiteral("pet/waitsWhileAway"), AwayMode).toBool();
}

bool Settings::Save(const std::string& path) const {
    if (path.empty()) return true;
    QSettings file(QString::fromStdString(path), QSettings::IniFormat);
    file.setValue(QStringLiteral("pet/waitsWhileAway"), AwayMode);
    file.sync();
    return file.status() == QSettings::NoError;
}

}  // namespace vz
