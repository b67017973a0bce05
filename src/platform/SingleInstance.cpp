#include "platform/SingleInstance.h"

#include "platform/Language.h"

#include <QDir>
#include <QLockFile>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace vz {

QString SingleInstance::MarkerName(const QString& title) {
    QString name = QStringLiteral("OnlyOne") + title.left(20);
    // A socket name must not hold path separators or blanks.
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    return name;
}

namespace {
// A folder of this user's that no other user can write to.
bool IsPrivateFolder(const struct stat& st) {
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 022) == 0;
}

// The folder for the marker, or an empty string when there is none to trust.
QString GuardFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    struct stat st {};
    if (QDir::isAbsolutePath(runtime) && ::stat(QFile::encodeName(runtime).constData(), &st) == 0 &&
        IsPrivateFolder(st))
        return runtime;
    // Not the shared temporary folder: there another user could make the folder first.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!QDir::isAbsolutePath(cache) || !QDir().mkpath(cache)) return {};
    const QString dir = cache + QStringLiteral("/VirtualZibble");
    const QByteArray path = QFile::encodeName(dir);
    ::mkdir(path.constData(), 0700);  // it may be there from an earlier run
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return {};
    if ((st.st_mode & 077) != 0 && ::chmod(path.constData(), 0700) != 0) return {};
    return dir;
}

// The socket's address; false when the path is too long for one.
bool AddressOf(const QByteArray& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    return true;
}

// Waits up to `ms` for the socket to be ready for `events`.
bool Ready(int fd, short events, int ms) {
    pollfd p{fd, events, 0};
    int n;
    do n = ::poll(&p, 1, ms);
    while (n < 0 && errno == EINTR);
    return n > 0;
}

// True when a copy run by this same user answered that it has shown itself.
bool AskOtherToShow(const QString& path, const QString& token) {
    sockaddr_un address;
    if (!AddressOf(QFile::encodeName(path), address)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    // Not blocking: a copy that is stopped, its queue full, does not hold this start.
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return false;
    ucred peer {};
    socklen_t size = sizeof peer;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != ::geteuid()) return false;
    const QByteArray request = "raise " + token.toUtf8() + "\n";
    for (qsizetype sent = 0; sent < request.size();) {
        if (!Ready(fd, POLLOUT, 1000)) return false;
        const ssize_t n = ::send(fd, request.constData() + sent, std::size_t(request.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno != EAGAIN && errno != EINTR) return false;
        if (n > 0) sent += n;
    }
    // The first answers once it has raised its window; a copy that is stopped or
    // busy in a synchronous sound answers late or never.
    QByteArray answer;
    char buffer[64];
    while (!answer.contains('\n') && Ready(fd, POLLIN, 3000)) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) break;
        if (n > 0) answer.append(buffer, n);
    }
    return answer.startsWith("ok");
}
}  // namespace

QString SingleInstance::LaunchToken() {
    const QString wayland = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    return wayland.isEmpty() ? qEnvironmentVariable("DESKTOP_STARTUP_ID") : wayland;
}

SingleInstance::SingleInstance(const QString& title) {
    const QString name = MarkerName(title);
    const QString dir = GuardFolder();
    if (dir.isEmpty()) {
        problem_ = QTr("Launcher", "There is no private folder for the marker that keeps a second copy of the "
                                   "game from starting, so more than one copy can run.");
        qWarning("%s", qPrintable(problem_));
        return;
    }
    const QString path = dir + '/' + name;
    // The lock file decides the race between two starts at the same moment; a
    // lock left by a crashed run is stale and taken over.
    lock_ = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(200)) {
        if (lock_->error() != QLockFile::LockFailedError) {
            problem_ = QTr("Launcher", "The marker that keeps a second copy of the game from starting cannot be "
                                       "made in %1, so more than one copy can run.")
                           .arg(dir);
            qWarning("%s", qPrintable(problem_));
            return;
        }
        another_ = true;
        if (!AskOtherToShow(path, LaunchToken())) {
            qint64 pid = 0;
            QString host, app;
            lock_->getLockInfo(&pid, &host, &app);
            problem_ = QTr("Launcher", "Another copy of the game is running (process %1) but does not answer.\n"
                                       "Close it or end that process, then start the game again.")
                           .arg(pid);
            qWarning("%s", qPrintable(problem_));
        }
        return;
    }
    if (AskOtherToShow(path, {})) {  // someone without our lock still answers: it runs
        another_ = true;
        return;
    }
    Listen(path);
}

void SingleInstance::Listen(const QString& path) {
    sockaddr_un address;
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    ::unlink(name.constData());  // a socket of a crashed run blocks bind()
    // Only this user may connect (the folder is private too). The lock still
    // keeps a second copy out when this fails; it just cannot ask this one to show itself.
    if (fd < 0 || !AddressOf(name, address) ||
        ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(name.constData(), 0600) != 0 || ::listen(fd, 8) != 0) {
        qWarning("Cannot listen at %s: %s", qPrintable(path), std::strerror(errno));
        if (fd >= 0) ::close(fd);
        return;
    }
    listening_ = fd;
    socketPath_ = name;
    server_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(server_.get(), &QSocketNotifier::activated, server_.get(), [this] { Accept(); });
}

void SingleInstance::Accept() {
    for (int peer; (peer = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0;) {
        pending_[peer];  // closed by its answer, or with the guard
        auto* notifier = new QSocketNotifier(peer, QSocketNotifier::Read, server_.get());
        QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                         [this, notifier, peer] { Answer(*notifier, peer); });
    }
}

void SingleInstance::Answer(QSocketNotifier& notifier, int peer) {
    QByteArray& line = pending_[peer];
    char buffer[kLongestRequest + 1];
    const ssize_t n = ::recv(peer, buffer, std::size_t(kLongestRequest + 1 - line.size()), 0);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (n > 0) line.append(buffer, n);
    const bool whole = line.contains('\n') || line.size() > kLongestRequest;
    if (n > 0 && !whole) return;  // the rest is on its way
    if (whole) {
        const QByteArray request = line.left(line.indexOf('\n'));
        if ((request == "raise" || request.startsWith("raise ")) && OnRaiseRequest)
            OnRaiseRequest(QString::fromLatin1(request.mid(6)));
        ::send(peer, "ok\n", 3, MSG_NOSIGNAL);
    }
    pending_.erase(peer);
    notifier.setEnabled(false);
    notifier.deleteLater();
    ::close(peer);
}

SingleInstance::~SingleInstance() {
    server_.reset();  // and the peers' notifiers with it
    for (const auto& [peer, line] : pending_) ::close(peer);
    if (listening_ >= 0) {
        ::close(listening_);
        ::unlink(socketPath_.constData());
    }
    if (lock_ && !another_) lock_->unlock();
}

}  // namespace vz
