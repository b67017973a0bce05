/*
 * Reads and writes files with checks. Every read goes through OpenRegularFile, which stats the
 * name, opens it, then stats the open descriptor again, so only a regular file within a size cap
 * is read; callers get a FileRead that tells success, a file that cannot be opened, or a refused
 * one. A save writes the whole text to a temporary file beside the target, syncs and closes it,
 * then renames it over the target, taking each system call from a SaveSteps whose System() holds
 * the real calls. Temporaries left by interrupted saves are found by their name pattern and
 * removed.
 */
#include "platform/SafeFile.h"

#include "platform/Language.h"

#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vz {

namespace {
// Opens `path` for reading only when it is a regular file of at most `cap`
// bytes; -1 otherwise, with `result` telling why. O_NONBLOCK keeps the open
// from waiting for a FIFO's writer should the name be swapped after the stat.
int OpenRegularFile(const std::string& path, std::int64_t cap, FileRead& result, std::string* error,
                    std::int64_t* size = nullptr) {
    auto refuse = [&](FileRead why, const std::string& text) {
        result = why;
        if (error) *error = text;
        return -1;
    };
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return refuse(FileRead::CannotOpen, std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return refuse(FileRead::Refused, "Not a regular file");
    if (st.st_size > cap) return refuse(FileRead::Refused, "File too large");
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return refuse(FileRead::CannotOpen, std::strerror(errno));
    // The second check is on the descriptor actually opened, since the name may point elsewhere
    // after the first stat.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > cap) {
        ::close(fd);
        return refuse(FileRead::Refused, "Not a regular file of a readable size");
    }
    if (size) *size = st.st_size;
    result = FileRead::Ok;
    return fd;
}
}  // namespace

FileRead CheckRegularFile(const std::string& path, std::int64_t cap, std::string* error) {
    FileRead result = FileRead::Ok;
    const int fd = OpenRegularFile(path, cap, result, error);
    if (fd >= 0) ::close(fd);
    return result;
}

FileRead ReadRegularFileHead(const std::string& path, std::size_t count, QByteArray& head, std::int64_t& size) {
    head.clear();
    FileRead result = FileRead::Ok;
    // No cap here, because only the head is read; `size` still reports the whole file's length.
    const int fd = OpenRegularFile(path, std::numeric_limits<std::int64_t>::max(), result, nullptr, &size);
    if (fd < 0) return result;
    QByteArray bytes(qsizetype(count), Qt::Uninitialized);
    // A single read from offset 0; a short read is kept as it is, so a 10-byte file read with
    // count 64 gives a 10-byte head.
    const ssize_t got = ::pread(fd, bytes.data(), count, 0);
    ::close(fd);
    if (got < 0) return FileRead::CannotOpen;
    bytes.resize(got);
    head = std::move(bytes);
    return FileRead::Ok;
}

FileRead ReadRegularFile(const std::string& path, std::int64_t cap, QByteArray& bytes, std::string* error) {
    bytes.clear();
    FileRead result = FileRead::Ok;
    std::int64_t size = 0;
    const int fd = OpenRegularFile(path, cap, result, error, &size);
    if (fd < 0) return result;
    // One byte more than the file had: a file that grew meanwhile is read no further than its cap.
    QByteArray data(qsizetype(size) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    for (;;) {
        // The buffer doubles but never past cap + 1. With size 100 and cap 1000, it starts at 101,
        // then grows to min(1001, 202) = 202. Once got reaches 1001, the loop stops and the file
        // is refused below.
        if (got == data.size()) {
            if (got > cap) break;
            data.resize(std::min<qsizetype>(qsizetype(cap) + 1, data.size() * 2));
        }
        const ssize_t n = ::read(fd, data.data() + got, std::size_t(data.size() - got));
        if (n == 0) break;
        if (n < 0) {
            // An interrupted read is retried, not reported.
            if (errno == EINTR) continue;
            const std::string text = std::strerror(errno);
            ::close(fd);
            if (error) *error = text;
            return FileRead::CannotOpen;
        }
        got += n;
    }
    ::close(fd);
    if (got > cap) {
        if (error) *error = "File too large";
        return FileRead::Refused;
    }
    data.resize(got);
    bytes = std::move(data);
    return FileRead::Ok;
}

bool ReadSmallFile(const std::string& path, std::string& text) {
    QByteArray bytes;
    // Any failure or refusal gives only false, with no reason.
    if (ReadRegularFile(path, kMaxSaveFileBytes, bytes) != FileRead::Ok) return false;
    text.assign(bytes.constData(), std::size_t(bytes.size()));
    return true;
}

SaveSteps SaveSteps::System() {
    SaveSteps s;
    // mkostemp fills the X's of the template in place, so the caller's string then holds the
    // temporary's real name.
    s.Create = [](char* t) { return ::mkostemp(t, O_CLOEXEC); };
    s.Write = [](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); };
    s.Sync = ::fsync;
    s.Close = ::close;
    s.Rename = ::rename;
    return s;
}

namespace {
// The error of a save's step, as the player reads it in a box: "Cannot write <path>: <why>".
constexpr const char* kCannotWrite = QT_TRANSLATE_NOOP("Files", "Cannot write %1: %2");
constexpr const char* kCannotReplace = QT_TRANSLATE_NOOP("Files", "Cannot replace %1: %2");

// `step` is a translatable format: %1 is the path and %2 the system's text for `code`.
std::string FailedStep(const char* step, const std::string& path, int code) {
    const QString why = QString::fromLocal8Bit(std::strerror(code));
    return QTr("Files", step).arg(QString::fromStdString(path), why).toStdString();
}
}  // namespace

// True for a full disk or an exceeded quota.
bool SaveError::ForRoom() const { return Code == ENOSPC || Code == EDQUOT; }

std::optional<std::string> SaveWholeFile(const SaveSteps& steps, const std::string& path, const std::string& text,
                                         mode_t mode) {
    if (auto error = SaveFile(steps, path, text, mode)) return error->Text;
    return std::nullopt;
}

std::optional<SaveError> SaveFile(const SaveSteps& steps, const std::string& path, const std::string& text,
                                  mode_t mode, const std::function<void()>& beforeReplace) {
    // The temporary lies in the target's directory, so the final rename stays on one file system
    // and replaces the target in one step.
    std::string temp = path + ".XXXXXX";
    const int fd = steps.Create(temp.data());
    if (fd < 0) {
        const int code = errno;
        return SaveError{FailedStep(kCannotWrite, path, code), code};
    }
    // errno is taken before unlink, which could change it. The temporary is removed, but the
    // descriptor is left to the caller.
    const auto fail = [&](const char* step) {
        const int code = errno;
        SaveError error{FailedStep(step, path, code), code};
        ::unlink(temp.c_str());
        return error;
    };
    // Whatever mode an older file had.
    ::fchmod(fd, mode);
    // Every step is checked: a full disk often shows only at the sync or the close.
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = steps.Write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of zero bytes would otherwise loop forever, so it counts as a full disk.
            if (n == 0) errno = ENOSPC;
            const SaveError error = fail(kCannotWrite);
            steps.Close(fd);
            return error;
        }
        done += std::size_t(n);
    }
    if (steps.Sync(fd) != 0) {
        const SaveError error = fail(kCannotWrite);
        steps.Close(fd);
        return error;
    }
    // The descriptor is already closed here, whether or not the close succeeded, so fail is not
    // followed by a second Close.
    if (steps.Close(fd) != 0) return fail(kCannotWrite);
    // Runs only once the temporary is fully written, synced and closed, just before it replaces
    // the target.
    if (beforeReplace) beforeReplace();
    if (steps.Rename(temp.c_str(), path.c_str()) != 0) return fail(kCannotReplace);
    return std::nullopt;
}

void RemoveStaleSaveFiles(const std::string& dir, const std::function<bool(const QString& savedName)>& ours) {
    QDir folder(QString::fromStdString(dir));
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        // A temporary is named "<saved name>.XXXXXX", with the dot seven characters from the end.
        // "game.sav.a1B2c3" gives "game.sav". At least one character must come before the dot.
        if (name.size() < 8 || name[name.size() - 7] != QLatin1Char('.')) continue;
        if (ours(name.left(name.size() - 7))) folder.remove(name);
    }
}

void RemoveStaleSaveFilesOf(const std::string& path) {
    const QFileInfo file(QString::fromStdString(path));
    // Only temporaries of this one file, in its own directory, are removed.
    RemoveStaleSaveFiles(file.absolutePath().toStdString(), [name = file.fileName()](const QString& saved) {
        return saved == name;
    });
}

}  // namespace vz
