#include "platform/MediaFile.h"

#include "platform/Resources.h"
#include "platform/SafeFile.h"

#include <QCoreApplication>
#include <QDir>

#include <cctype>
#include <cstdint>
#include <cstring>

#include <sys/stat.h>

namespace vz {

namespace {
std::uint32_t Le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

bool EndsWith(const std::string& s, const char* tail) {
    const std::size_t n = std::strlen(tail);
    if (s.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != tail[i]) return false;
    return true;
}

// A regular file that is not empty and holds at least what its header says:
// RIFF (WAV, AVI) and BMP carry their own length. The safe reader's checks keep
// a FIFO or a device unopened.
bool WholeFile(const std::string& path) {
    QByteArray bytes;
    std::int64_t size = 0;
    if (ReadRegularFileHead(path, 14, bytes, size) != FileRead::Ok || size <= 0) return false;
    unsigned char head[14] = {};
    std::memcpy(head, bytes.constData(), std::size_t(bytes.size()));
    const bool riff = EndsWith(path, ".wav") || EndsWith(path, ".avi");
    const bool bmp = EndsWith(path, ".bmp");
    // A header cut short is a cut file; a file of some other shape is the player's own and stays theirs.
    if ((riff && size < 12) || (bmp && size < 14)) return false;
    if (riff && std::memcmp(head, "RIFF", 4) == 0) return std::int64_t(Le32(head + 4)) + 8 <= size;
    if (bmp && std::memcmp(head, "BM", 2) == 0) return Le32(head + 2) <= size && Le32(head + 10) <= size;
    return true;
}
}  // namespace

std::string InstalledMediaDir() {
    const QString here = QCoreApplication::applicationDirPath();
    const QString gameDir = QStringLiteral("/" VZ_INSTALL_GAMEDIR);
    if (here.isEmpty() || !here.endsWith(gameDir)) return {};
    const QString media = QDir::cleanPath(here + QStringLiteral("/" VZ_MEDIA_FROM_GAMEDIR));
    return QDir(media).exists() ? media.toStdString() : std::string();
}

std::string MediaPath(const std::string& workDir, const std::string& name, const std::string& installedDir) {
    const std::string work = ResolveCaseInsensitive(workDir, name);
    if (installedDir.empty() || WholeFile(work)) return work;
    std::string relative = name;
    const std::string inside = QDir(QString::fromStdString(workDir)).absolutePath().toStdString() + "/";
    if (relative.rfind(inside, 0) == 0) relative.erase(0, inside.size());
    else if (QDir::isAbsolutePath(QString::fromStdString(relative))) return work;  // not one of the media
    const std::string installed = ResolveCaseInsensitive(installedDir, relative);
    struct stat st {};
    return ::stat(installed.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? installed : work;
}

}  // namespace vz
