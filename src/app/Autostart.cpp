/*
 * Writes, recognises and removes the XDG autostart entry. Each entry the game writes ends with a
 * marker line. FindAutostartEntry sorts the file at the path into none, ours or the player's by
 * lstat and that marker, and both writing and removing ask it first, so only a marked regular file
 * is replaced or deleted. Writing also needs an executable launcher and a folder it can make, then
 * saves the whole file as 0600.
 */
#include "app/Autostart.h"

#include "platform/Language.h"
#include "platform/SafeFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace vz {

namespace {
// The line that tells our entry from one the player wrote under the same name.
constexpr const char* kOurs = "X-Virtual-Zibble-Autostart=true";

// A command line argument of a desktop entry: quoted, with the characters the
// specification reserves escaped, and a percent sign doubled.
std::string Quoted(const std::string& path) {
    // Two escapes apply: the argument's own escaping, then the string value's, which doubles each
    // backslash. So a"b becomes "a\\"b", a backslash becomes four, and % becomes %%.
    std::string quoted = "\"";
    for (const char c : path) {
        // The string's own escape comes first: a backslash before a reserved character is written twice.
        if (c == '\\') quoted += "\\\\\\\\";
        else if (c == '"' || c == '`' || c == '$') quoted += std::string("\\\\") + c;
        else if (c == '%') quoted += "%%";
        else quoted += c;
    }
    return quoted + "\"";
}
}  // namespace

// Exec holds only the quoted launcher with no argument; the marker line comes last.
std::string AutostartEntryText(const std::string& launcher) {
    return std::string(
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=Virtual Zibble\n"
               "Comment=Look after a small green alien in its room\n"
               "Exec=") +
           Quoted(launcher) +
           "\n"
           "Icon=virtual-zibble\n"
           "Terminal=false\n"
           "X-GNOME-Autostart-enabled=true\n" +
           kOurs + "\n";
}

AutostartEntry FindAutostartEntry(const std::string& path) {
    struct stat st {};
    // lstat, not stat: a symlink is judged as itself and never followed. Any lstat failure, a
    // missing file included, counts as no entry.
    if (::lstat(path.c_str(), &st) != 0) return AutostartEntry::None;
    if (!S_ISREG(st.st_mode)) return AutostartEntry::Players;  // a link or anything else is never ours
    QByteArray bytes;
    // Any read result other than Ok counts as the player's file, so it is never overwritten.
    if (ReadRegularFile(path, kMaxSaveFileBytes, bytes) != FileRead::Ok) return AutostartEntry::Players;
    // The marker must be a whole line exactly; trailing spaces or a carriage return make the file
    // the player's.
    return bytes.split('\n').contains(QByteArray(kOurs)) ? AutostartEntry::Ours : AutostartEntry::Players;
}

bool IsOurAutostartEntry(const std::string& path) { return FindAutostartEntry(path) == AutostartEntry::Ours; }

std::optional<std::string> WriteAutostartEntry(const SaveSteps& steps, const std::string& path,
                                               const std::string& launcher) {
    // Both no entry and our own entry go on, and ours is then replaced.
    if (FindAutostartEntry(path) == AutostartEntry::Players)
        return QTr("Options", "%1 is your own entry: it is left as it is")
            .arg(QString::fromStdString(path))
            .toStdString();
    // access with X_OK checks that the launcher is executable for this process.
    if (launcher.empty() || ::access(launcher.c_str(), X_OK) != 0)
        return Tr("Options", "The game cannot find its launcher virtual-zibble, so it cannot start itself at login "
                             "(it runs from where it was built, not where it is installed)");
    const QString folder = QFileInfo(QString::fromStdString(path)).absolutePath();
    if (!QDir().mkpath(folder)) return QTr("Options", "Cannot make the folder %1").arg(folder).toStdString();
    RemoveStaleSaveFilesOf(path);
    // The entry stays private to the player, mode 0600.
    return SaveWholeFile(steps, path, AutostartEntryText(launcher), 0600);
}

std::string InstalledLauncher() {
    const QString here = QCoreApplication::applicationDirPath();
    // The launcher is derived only when the executable's folder ends in the install's game folder;
    // anywhere else the result is empty.
    if (here.isEmpty() || !here.endsWith(QStringLiteral("/" VZ_INSTALL_GAMEDIR))) return {};
    const std::string launcher = QDir::cleanPath(here + QStringLiteral("/" VZ_LAUNCHER_FROM_GAMEDIR)).toStdString();
    return ::access(launcher.c_str(), X_OK) == 0 ? launcher : std::string();
}

std::optional<std::string> RemoveAutostartEntry(const std::string& path) {
    // Nothing to remove here is not an error: no entry, or the player's own.
    if (!IsOurAutostartEntry(path)) return std::nullopt;
    // A file that vanished between the check and the unlink (ENOENT) still counts as removed.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        return QTr("Options", "Cannot remove %1: %2").arg(QString::fromStdString(path), why).toStdString();
    }
    return std::nullopt;
}

}  // namespace vz
