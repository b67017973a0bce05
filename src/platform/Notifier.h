#pragma once
// Desktop notifications, by the freedesktop Notifications interface on the
// session bus. The game's notification replaces its earlier one rather than
// piling up; clicking it asks for the game to be shown. Calls do not wait for
// the server: a desktop without one simply shows nothing.
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <functional>

namespace vz {

class Notifier : public QObject {
    Q_OBJECT
public:
    explicit Notifier(QDBusConnection bus);
    // Posts the text, in place of the game's notification still shown.
    void Post(const QString& text);
    // The player clicked the notification; with the server's activation token, if it gave one.
    std::function<void(const QString& token)> OnClicked;
    static constexpr char kService[] = "org.freedesktop.Notifications";
    static constexpr char kPath[] = "/org/freedesktop/Notifications";

private Q_SLOTS:
    void ActionInvoked(uint id, const QString& action);
    void ActivationToken(uint id, const QString& token);
    void Closed(uint id, uint reason);

private:
    QDBusConnection bus_;
    uint shown_ = 0;  // the server's id of our notification on screen; 0 for none
    bool waiting_ = false;  // for the server's id of the notification just posted
    QString next_;          // posted meanwhile: it replaces that one once its id is known
    QString token_;
};

}  // namespace vz
