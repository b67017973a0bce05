#pragma once
// Only one game runs at a time. The marker is "OnlyOne" plus the first 20
// characters of the title. A second start asks the first to restore or raise
// its window, handing over the activation token or startup id its launcher
// gave it, and then ends without saving anything.
//
// The lock file and the socket live in a folder that only this user can write:
// the runtime folder, or else a private folder among the user's caches. So no
// other user can hold the marker, and the copy a start defers to is checked to
// be this same user's.
#include <QByteArray>
#include <QString>
#include <functional>
#include <map>
#include <memory>

class QLockFile;
class QSocketNotifier;

namespace vz {

class SingleInstance {
public:
    explicit SingleInstance(const QString& title);
    ~SingleInstance();
    // True when another instance runs and this start is to end. The other has
    // been asked to show itself, unless Problem() says it did not answer.
    bool AnotherRunning() const { return another_; }
    // Why the guard could not do its work, in words for the user; empty when it could.
    const QString& Problem() const { return problem_; }
    // Called in the first instance when a later start asks it to show itself,
    // with the token that start was launched with (empty when it had none).
    std::function<void(const QString& token)> OnRaiseRequest;
    // The token this start was launched with: Wayland's XDG_ACTIVATION_TOKEN or X11's DESKTOP_STARTUP_ID.
    static QString LaunchToken();
    static QString MarkerName(const QString& title);

private:
    void Listen(const QString& path);
    void Accept();
    void Answer(QSocketNotifier& notifier, int peer);

    bool another_ = false;
    QString problem_;
    std::unique_ptr<QLockFile> lock_;
    // The socket later starts ask through: a plain Unix socket, so the game
    // needs no network library for it.
    int listening_ = -1;
    QByteArray socketPath_;
    std::unique_ptr<QSocketNotifier> server_;
    // A request line and its token; a longer line is cut there.
    static constexpr int kLongestRequest = 600;
    std::map<int, QByteArray> pending_;  // by the peer's descriptor
};

}  // namespace vz
