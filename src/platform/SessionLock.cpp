/*
 * Tracks whether the desktop session is locked by folding several D-Bus signals into one flag. The
 * constructor hooks the screen saver's ActiveChanged under both saver names on the session bus.
 * When given a login session id, it also hooks the login manager's Lock, Unlock and
 * PropertiesChanged on that session's object path on the system bus. Each connect that succeeds is
 * recorded so the destructor undoes exactly those. Every slot funnels into Set, which calls
 * OnChanged only when the flag really flips.
 */
#include "platform/SessionLock.h"

namespace vz {

namespace {
const QString kLogin = QStringLiteral("org.freedesktop.login1");
}

SessionLockWatcher::SessionLockWatcher(QDBusConnection sessionBus, QDBusConnection systemBus,
                                       const QString& loginSession)
    : session_(std::move(sessionBus)), system_(std::move(systemBus)) {
    // GNOME's screen saver has a name of its own; KDE, Xfce and others use the freedesktop one.
    const struct {
        const char* path;
        const char* interface;
    } savers[] = {{"/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver"},
                  {"/org/gnome/ScreenSaver", "org.gnome.ScreenSaver"}};
    // Both saver names are hooked with an empty service, so a signal from any sender on that path
    // and interface is taken; Listen records only the connects that succeed.
    for (const auto& s : savers)
        Listen(session_, QString(), QLatin1String(s.path), QLatin1String(s.interface), QStringLiteral("ActiveChanged"),
               SLOT(ScreenSaverActive(bool)));
    // Without a session id only the screen saver is watched.
    if (loginSession.isEmpty()) return;
    const QString path = LoginSessionPath(loginSession);
    const QString session = kLogin + QStringLiteral(".Session");
    Listen(system_, kLogin, path, session, QStringLiteral("Lock"), SLOT(LoginLocked()));
    Listen(system_, kLogin, path, session, QStringLiteral("Unlock"), SLOT(LoginUnlocked()));
    // Lockers that tell only the login manager's LockedHint property.
    Listen(system_, kLogin, path, QStringLiteral("org.freedesktop.DBus.Properties"),
           QStringLiteral("PropertiesChanged"), SLOT(LoginProperties(QString, QVariantMap, QStringList)));
}

SessionLockWatcher::~SessionLockWatcher() {
    // Each disconnect repeats the exact arguments of its connect; since failed connects were never
    // recorded, none is undone that was not made.
    for (const Hook& h : hooks_) h.bus->disconnect(h.service, h.path, h.interface, h.name, this, h.slot);
}

void SessionLockWatcher::Listen(QDBusConnection& bus, const QString& service, const QString& path,
                                const QString& interface, const QString& name, const char* slot) {
    if (bus.connect(service, path, interface, name, this, slot))
        hooks_.append({&bus, service, path, interface, name, slot});
}

// The login manager's escaping: letters and digits stay, but not a leading
// digit; every other byte becomes _ and two hex digits ("2" is "_32").
QString SessionLockWatcher::LoginSessionPath(const QString& id) {
    QString label;
    const QByteArray bytes = id.toUtf8();
    // Works on UTF-8 bytes, not characters: "c2" stays "c2", "2" becomes "_32", and "a-b" becomes
    // "a_2db".
    for (int i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (letter || (digit && i > 0)) label += QLatin1Char(c);
        else label += QStringLiteral("_%1").arg(uint(uchar(c)), 2, 16, QLatin1Char('0'));
    }
    // An empty id would otherwise leave the path ending in a bare slash.
    if (label.isEmpty()) label = QStringLiteral("_");
    return QStringLiteral("/org/freedesktop/login1/session/") + label;
}

void SessionLockWatcher::ScreenSaverActive(bool active) { Set(active); }
void SessionLockWatcher::LoginLocked() { Set(true); }
void SessionLockWatcher::LoginUnlocked() { Set(false); }

void SessionLockWatcher::LoginProperties(const QString& interface, const QVariantMap& changed, const QStringList&) {
    const auto hint = changed.find(QStringLiteral("LockedHint"));
    // Only the Session interface's LockedHint counts; other properties changing on the same path
    // are ignored.
    if (interface == kLogin + QStringLiteral(".Session") && hint != changed.end()) Set(hint->toBool());
}

void SessionLockWatcher::Set(bool locked) {
    // The screen saver and the login manager often both report one lock; the repeat is dropped
    // here. Since the flag starts false, an unlock arriving first reports nothing.
    if (locked == locked_) return;
    locked_ = locked;
    if (OnChanged) OnChanged(locked);
}

}  // namespace vz
