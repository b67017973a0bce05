#include "platform/SafeFile.h"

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
    const int fd = OpenRegularFile(path, std::numeric_limits<std::int64_t>::max(), result, nullptr, &size);
    if (fd < 0) return result;
    QByteArray bytes(qsizetype(count), Qt::Uninitialized);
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
        if (got == data.size()) {
            if (got > cap) break;
            data.resize(std::min<qsizetype>(qsizetype(cap) + 1, data.size() * 2));
        }
        const ssize_t n = ::read(fd, data.data() + got, std::size_t(data.size() - got));
        if (n == 0) break;
        if (n < 0) {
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

}  // namespace vz
