#include "platform/SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <sys/socket.h>
#include <sys/stat.h>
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

// True when a copy run by this same user answered that it has shown itself.
bool AskOtherToShow(const QString& path, const QString& token) {
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(1000)) return false;
    ucred peer {};
    socklen_t size = sizeof peer;
    if (::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 ||
        peer.uid != ::geteuid())
        return false;
    socket.write("raise " + token.toUtf8() + "\n");
    socket.waitForBytesWritten(1000);
    // The first answers once it has raised its window; a copy that is stopped or
    // busy in a synchronous sound answers late or never.
    QByteArray answer;
    while (!answer.contains('\n') && socket.waitForReadyRead(3000)) answer += socket.readAll();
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
        problem_ = QStringLiteral("There is no private folder for the marker that keeps a second copy of the "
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
            problem_ = QStringLiteral("The marker that keeps a second copy of the game from starting cannot be "
                                      "made in %1, so more than one copy can run.").arg(dir);
            qWarning("%s", qPrintable(problem_));
            return;
        }
        another_ = true;
        if (!AskOtherToShow(path, LaunchToken())) {
            qint64 pid = 0;
            QString host, app;
            lock_->getLockInfo(&pid, &host, &app);
            problem_ = QStringLiteral("Another copy of the game is running (process %1) but does not answer.\n"
                                      "Close it or end that process, then start the game again.").arg(pid);
            qWarning("%s", qPrintable(problem_));
        }
        return;
    }
    if (AskOtherToShow(path, {})) {  // someone without our lock still answers: it runs
        another_ = true;
        return;
    }
    QLocalServer::removeServer(path);  // a socket of a crashed run blocks listen()
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(path)) {
        // The lock still keeps a second copy out; it just cannot ask this one to show itself.
        qWarning("Cannot listen at %s: %s", qPrintable(path), qPrintable(server_->errorString()));
    }
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
        while (QLocalSocket* peer = server_->nextPendingConnection()) {
            QObject::connect(peer, &QLocalSocket::readyRead, peer, [this, peer] {
                QByteArray& line = pending_[peer];
                line += peer->read(kLongestRequest + 1 - line.size());
                if (!line.contains('\n') && line.size() <= kLongestRequest) return;  // the rest is on its way
                const QByteArray request = line.left(line.indexOf('\n'));
                pending_.remove(peer);
                if ((request == "raise" || request.startsWith("raise ")) && OnRaiseRequest)
                    OnRaiseRequest(QString::fromLatin1(request.mid(6)));
                peer->write("ok\n");
                peer->flush();
                peer->disconnectFromServer();
            });
            QObject::connect(peer, &QLocalSocket::disconnected, peer, [this, peer] {
                pending_.remove(peer);
                peer->deleteLater();
            });
        }
    });
}

SingleInstance::~SingleInstance() {
    if (server_) server_->close();
    if (lock_ && !another_) lock_->unlock();
}

}  // namespace vz
