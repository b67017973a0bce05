/*
 * Posts notifications through the freedesktop Notifications service and tracks the one on screen
 * by the id the server returns. Post sends Notify without waiting and keeps at most one call in
 * flight. Text posted meanwhile waits in next_, only the latest kept, and is sent when the reply
 * arrives. The signal slots act only for the id in shown_: a token is kept for the click that
 * follows, a click on the default action hands it to OnClicked, and a close clears shown_ so the
 * next post makes a new notification.
 */
#include "platform/Notifier.h"

#include "platform/Language.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace vz {

Notifier::Notifier(QDBusConnection bus) : bus_(std::move(bus)) {
    const QString iface = QString::fromLatin1(kService);
    bus_.connect(iface, QString::fromLatin1(kPath), iface, QStringLiteral("ActionInvoked"), this,
                 SLOT(ActionInvoked(uint, QString)));
    bus_.connect(iface, QString::fromLatin1(kPath), iface, QStringLiteral("ActivationToken"), this,
                 SLOT(ActivationToken(uint, QString)));
    bus_.connect(iface, QString::fromLatin1(kPath), iface, QStringLiteral("NotificationClosed"), this,
                 SLOT(Closed(uint, uint)));
}

void Notifier::Post(const QString& text) {
    if (waiting_) {  // without the id, a second call would add a notification, not replace one
        // A later text overwrites an earlier one still waiting, so only the newest is sent.
        next_ = text;
        return;
    }
    waiting_ = true;
    const QString iface = QString::fromLatin1(kService);
    QDBusMessage call = QDBusMessage::createMethodCall(iface, QString::fromLatin1(kPath), iface, QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("virtual-zibble"));
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(1)));
    const QString show = QTr("Dialogs", "Show", "a notification's action: brings the game's window to the front");
    // Notify's arguments in order: application name, the id to replace (0 makes a new one), icon,
    // summary, empty body, action key and label pairs, hints, and timeout -1 for the server's
    // default.
    call << QStringLiteral("Virtual Zibble") << shown_ << QStringLiteral("virtual-zibble") << text << QString()
         << QStringList{QStringLiteral("default"), show} << hints << -1;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<uint> reply = *w;
        // On an error shown_ keeps its previous id.
        if (!reply.isError()) shown_ = reply.value();
        w->deleteLater();
        waiting_ = false;
        // std::exchange empties next_ before the nested Post, so the queued text is sent once.
        if (!next_.isEmpty()) Post(std::exchange(next_, QString()));
    });
}

void Notifier::ActivationToken(uint id, const QString& token) {
    if (id == shown_) token_ = token;  // comes just before the click it belongs to
}

void Notifier::ActionInvoked(uint id, const QString& action) {
    if (id != shown_ || action != QLatin1String("default")) return;
    // The token is used for one click only; a click without one passes an empty string.
    const QString token = std::exchange(token_, QString());
    if (OnClicked) OnClicked(token);
}

void Notifier::Closed(uint id, uint) {
    if (id == shown_) shown_ = 0;
}

}  // namespace vz
