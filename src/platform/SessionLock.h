#pragma once
// Whether the desktop session is locked, as the desktop tells it over D-Bus:
// the screen saver's ActiveChanged on the session bus, and the login
// manager's Lock and Unlock and its LockedHint property for this session on
// the system bus.
#include <QDBusConnection>
#include <QObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

namespace vz {

class SessionLockWatcher : public QObject {
    Q_OBJECT
public:
    // `loginSession` is the login manager's id of this session (XDG_SESSION_ID); empty: not watched.
    SessionLockWatcher(QDBusConnection sessionBus, QDBusConnection systemBus, const QString& loginSession);
    ~SessionLockWatcher() override;
    // The object path the login manager gives a session id.
    static QString LoginSessionPath(const QString& id);
    std::function<void(bool locked)> OnChanged;

private Q_SLOTS:
    void ScreenSaverActive(bool active);
    void LoginLocked();
    void LoginUnlocked();
    void LoginProperties(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);

private:
    struct Hook {
        QDBusConnection* bus;
        QString service, path, interface, name;
        const char* slot;
    };
    void Listen(QDBusConnection& bus, const QString& service, const QString& path, const QString& interface,
                const QString& name, const char* slot);
    void Set(bool locked);
    bool locked_ = false;
    // Held until every hook is undone: a bus whose last user lets it go is closed on
    // Qt's bus thread, which must not meet this watcher half destroyed.
    QDBusConnection session_, system_;
    QList<Hook> hooks_;
};

}  // namespace vz
