#include "platform/SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>

namespace vz {

QString SingleInstance::MarkerName(const QString& title) {
    QString name = QStringLiteral("OnlyOne") + title.left(20);
    // A socket name must not hold path separators or blanks.
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    return name;
}

namespace {
bool AskOtherToShow(const QString& name) {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(500)) return false;
    socket.write("raise\n");
    socket.waitForBytesWritten(500);
    socket.waitForReadyRead(500);  // the first answers once it has raised its window
    return true;
}
}  // namespace

SingleInstance::SingleInstance(const QString& title) {
    const QString name = MarkerName(title);
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    // The lock file decides the race between two starts at the same moment; a
    // lock left by a crashed run is stale and taken over.
    lock_ = std::make_unique<QLockFile>(dir + '/' + name + QStringLiteral(".lock"));
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(200)) {
        another_ = true;
        AskOtherToShow(name);
        return;
    }
    if (AskOtherToShow(name)) {  // someone without our lock still answers: it runs
        another_ = true;
        return;
    }
    QLocalServer::removeServer(name);  // a socket of a crashed run blocks listen()
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    server_->listen(name);
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
        while (QLocalSocket* peer = server_->nextPendingConnection()) {
            QObject::connect(peer, &QLocalSocket::readyRead, peer, [this, peer] {
                if (peer->readAll().startsWith("raise") && OnRaiseRequest) OnRaiseRequest();
                peer->write("ok\n");
                peer->flush();
                peer->disconnectFromServer();
            });
            QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        }
    });
}

SingleInstance::~SingleInstance() {
    if (server_) server_->close();
    if (lock_ && !another_) lock_->unlock();
}

}  // namespace vz
