#include "app/Autostart.h"

#include "platform/SafeFile.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace vz {

namespace {
// The line that tells our entry from one the player wrote under the same name.
constexpr const char* kOurs = "X-Virtual-Zibble-Autostart=true";
}  // namespace

std::string AutostartEntryText() {
    return std::string(
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=Virtual Zibble\n"
               "Comment=Look after a small green alien in its room\n"
               "Exec=virtual-zibble\n"
               "Icon=virtual-zibble\n"
               "Terminal=false\n"
               "X-GNOME-Autostart-enabled=true\n") +
           kOurs + "\n";
}

bool IsOurAutostartEntry(const std::string& path) {
    QByteArray bytes;
    if (ReadRegularFile(path, kMaxSaveFileBytes, bytes) != FileRead::Ok) return false;
    return bytes.split('\n').contains(QByteArray(kOurs));
}

std::optional<std::string> WriteAutostartEntry(const SaveSteps& steps, const std::string& path) {
    const QString folder = QFileInfo(QString::fromStdString(path)).absolutePath();
    if (!QDir().mkpath(folder)) return "Cannot make the folder " + folder.toStdString();
    return SaveWholeFile(steps, path, AutostartEntryText(), 0644);
}

std::optional<std::string> RemoveAutostartEntry(const std::string& path) {
    if (!IsOurAutostartEntry(path)) return std::nullopt;
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return "Cannot remove " + path + ": " + std::strerror(errno);
    return std::nullopt;
}

}  // namespace vz
