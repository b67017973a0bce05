#include "platform/ClipProcess.h"

#include "platform/ClipDecoder.h"
#include "platform/ClipWire.h"
#include "platform/Resources.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vz {

namespace {
using Deadline = std::chrono::steady_clock::time_point;

Deadline After(int ms) { return std::chrono::steady_clock::now() + std::chrono::milliseconds(ms); }

// One decoder child and the game's end of its socket. Dropping it kills and
// reaps the child, whatever state it is in.
class Child {
public:
    static std::unique_ptr<Child> Start(const std::string& program, std::string& error);
    ~Child() {
        ::close(fd_);
        ::kill(pid_, SIGKILL);
        while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Each fails at the deadline, or when the child has gone.
    bool Send(const void* data, std::size_t size, Deadline deadline) {
        return Transfer(true, const_cast<char*>(static_cast<const char*>(data)), size, deadline);
    }
    bool Receive(void* data, std::size_t size, Deadline deadline) {
        return Transfer(false, static_cast<char*>(data), size, deadline);
    }
    // Why the last Send or Receive failed.
    const std::string& Error() const { return error_; }
    bool TimedOut() const { return timedOut_; }

private:
    Child(pid_t pid, int fd) : pid_(pid), fd_(fd) {}
    bool Wait(short events, Deadline deadline);
    bool Transfer(bool out, char* p, std::size_t size, Deadline deadline);
    pid_t pid_;
    int fd_;
    std::string error_;
    bool timedOut_ = false;
};

// The child's environment: nothing of the game's, but the sanitizers' options
// in a sanitizer build, where the child is built with them too.
std::vector<std::string> ChildEnvironment() {
    std::vector<std::string> env;
#if defined(__SANITIZE_ADDRESS__)
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (const char* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
#endif
    return env;
}

std::unique_ptr<Child> Child::Start(const std::string& program, std::string& error) {
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) {
        error = std::string("socketpair: ") + std::strerror(errno);
        return nullptr;
    }
    const int ours = fds[0];
    int theirs = fds[1];
    if (theirs < 3) {  // dup2 onto itself would keep close-on-exec: move it out of the way
        const int moved = ::fcntl(theirs, F_DUPFD_CLOEXEC, 3);
        ::close(theirs);
        theirs = moved;
    }
    if (theirs < 0 || ::fcntl(ours, F_SETFL, O_NONBLOCK) != 0) {
        error = std::string("socket: ") + std::strerror(errno);
        ::close(ours);
        if (theirs >= 0) ::close(theirs);
        return nullptr;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, theirs, 0);
    posix_spawn_file_actions_adddup2(&actions, theirs, 1);
    // Standard error stays the game's, for FFmpeg's word on a damaged clip; nothing else goes along.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);  // the game ignores SIGXFSZ; the child starts afresh
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::vector<std::string> env = ChildEnvironment();
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string name = "vzclipd";
    char* argv[] = {name.data(), nullptr};
    pid_t pid = 0;
    const int rc = ::posix_spawn(&pid, program.c_str(), &actions, &attr, argv, envp.data());
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    ::close(theirs);
    if (rc != 0) {
        error = program + ": " + std::strerror(rc);
        ::close(ours);
        return nullptr;
    }
    return std::unique_ptr<Child>(new Child(pid, ours));
}

bool Child::Wait(short events, Deadline deadline) {
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            error_ = "no answer in time";
            timedOut_ = true;
            return false;
        }
        pollfd p{fd_, events, 0};
        const int n = ::poll(&p, 1, int(std::min<std::int64_t>(left.count(), 60000)));
        if (n > 0) return true;  // readable, writable, or hung up: the call that follows says which
        if (n < 0 && errno != EINTR) {
            error_ = std::string("poll: ") + std::strerror(errno);
            return false;
        }
    }
}

// MSG_NOSIGNAL: a child that went away is an error here, not a SIGPIPE.
bool Child::Transfer(bool out, char* p, std::size_t size, Deadline deadline) {
    while (size > 0) {
        const ssize_t n = out ? ::send(fd_, p, size, MSG_NOSIGNAL) : ::recv(fd_, p, size, 0);
        if (n > 0) {
            p += n;
            size -= std::size_t(n);
        } else if (n == 0) {
            error_ = "the decoder ended";
            return false;
        } else if (errno == EINTR) {
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!Wait(out ? POLLOUT : POLLIN, deadline)) return false;
        } else {
            error_ = std::string("the decoder went away: ") + std::strerror(errno);
            return false;
        }
    }
    return true;
}

// The frames as the child sends them, each read when it is asked for. Every
// size is checked against the decoder's own limits before anything is allocated.
class ChildFrames final : public FrameStream {
public:
    ChildFrames(std::unique_ptr<Child> child, std::uint32_t frames, int frameMs)
        : child_(std::move(child)), left_(frames), frameMs_(frameMs) {}

    std::optional<QImage> Next() override {
        if (!child_) return std::nullopt;
        const Deadline deadline = After(frameMs_);
        clipwire::FrameHeader size;
        if (!child_->Receive(&size, sizeof size, deadline)) return Fail(child_->Error());
        const std::int64_t pixels = std::int64_t(size.Width) * size.Height;
        taken_ += pixels * 4;
        if (size.Width == 0 || size.Height == 0 || pixels > kMaxClipFramePixels || taken_ > kMaxClipFramesBytes)
            return Fail("a frame of " + std::to_string(size.Width) + " x " + std::to_string(size.Height) +
                        " beyond the clips' limits");
        QImage frame(int(size.Width), int(size.Height), QImage::Format_RGB32);
        if (frame.isNull()) return Fail("no memory for a frame");
        for (int y = 0; y < frame.height(); ++y)
            if (!child_->Receive(frame.scanLine(y), std::size_t(frame.width()) * 4, deadline))
                return Fail(child_->Error());
        if (--left_ == 0) child_.reset();  // that was the last: the child is done
        return frame;
    }
    bool Failed() const override { return failed_; }

private:
    std::optional<QImage> Fail(const std::string& why) {
        qWarning("The clip ends early: %s", why.c_str());
        failed_ = true;
        child_.reset();
        return std::nullopt;
    }
    std::unique_ptr<Child> child_;
    std::uint32_t left_;
    int frameMs_;
    std::int64_t taken_ = 0;
    bool failed_ = false;
};
}  // namespace

ClipProcess::ClipProcess(std::string program, Limits limits) : program_(std::move(program)), limits_(limits) {}

std::string ClipProcess::In(const std::string& programDir) { return programDir + "/vzclipd"; }

std::string ClipProcess::BesideProgram() { return In(QCoreApplication::applicationDirPath().toStdString()); }

std::optional<DecodedClip> ClipProcess::Decode(const std::string& path, int first, int last) {
    // Read here, safely, before any decoder starts: a FIFO, a device or a file
    // far beyond a clip's size is refused like an unplayable clip.
    QByteArray bytes;
    if (ReadRegularFile(path, kMaxClipFileBytes, bytes) != FileRead::Ok) return std::nullopt;
    std::string error;
    std::unique_ptr<Child> child = Child::Start(program_, error);
    if (!child) {
        if (!warned_) qWarning("The clip decoder cannot be started; clips will not play: %s", error.c_str());
        warned_ = true;
        return std::nullopt;
    }
    const Deadline deadline = After(limits_.HeaderMs);
    clipwire::Request request;
    request.First = first;
    request.Last = last;
    request.Size = std::uint32_t(bytes.size());
    const bool sent = child->Send(&request, sizeof request, deadline) &&
                      child->Send(bytes.constData(), std::size_t(bytes.size()), deadline);
    bytes = QByteArray();  // the child has them now
    clipwire::Header header;
    if (!sent || !child->Receive(&header, sizeof header, deadline)) {
        // A clip the decoder refuses ends its answer before the header; only worse is worth a word.
        if (child->TimedOut()) qWarning("The clip decoder did not answer in time: %s", path.c_str());
        return std::nullopt;
    }
    // At most the frames asked for, and never more than the frame budget holds at one pixel each.
    std::int64_t most = kMaxClipFramesBytes / 4;
    if (last > 0) most = std::min<std::int64_t>(most, std::int64_t(last) - std::max(first, 1) + 1);
    const double fps = header.FramesPerSecond;
    if (header.Magic != clipwire::kHeaderMagic || header.Frames < 1 || header.Frames > most || !std::isfinite(fps) ||
        fps <= 0 || fps > 120) {
        qWarning("The clip decoder answered nonsense for %s", path.c_str());
        return std::nullopt;
    }
    DecodedClip clip;
    clip.FramesPerSecond = fps;
    clip.Stream = std::make_shared<ChildFrames>(std::move(child), header.Frames, limits_.FrameMs);
    return clip;
}

}  // namespace vz
