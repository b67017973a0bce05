#pragma once
// Whether the desktop session is locked, as the desktop tells it over D-Bus:
// the screen saver's ActiveChanged on the session bus, and the login
// manager's Lock and Unlock for this session on the system bus.
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <functional>

namespace vz {

class SessionLockWatcher : public QObject {
    Q_OBJECT
public:
    // `loginSession` is the login manager's id of this session (XDG_SESSION_ID); empty: not watched.
    SessionLockWatcher(QDBusConnection sessionBus, QDBusConnection systemBus, const QString& loginSession);
    // The object path the login manager gives a session id.
    static QString LoginSessionPath(const QString& id);
    std::function<void(bool locked)> OnChanged;

private Q_SLOTS:
    void ScreenSaverActive(bool active);
    void LoginLocked();
    void LoginUnlocked();

private:
    void Set(bool locked);
    bool locked_ = false;
};

}  // namespace vz
