#include "platform/Front.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include "platform/Urgency.h"
#include "platform/Wayland.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace vz {

bool OnX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

namespace {

constexpr char kRemapping[] = "vzRemapping";

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

xcb_window_t Root(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

// The launcher's startup id carries the time of the user's click ("…_TIME<n>"):
// the window manager weighs an activation by it against the focused window's.
void ActivateOnX11(QWidget& window, const QString& startupId) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return;
    const auto time = QRegularExpression(QStringLiteral("_TIME(\\d+)$")).match(startupId);
    xcb_client_message_event_t event {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window.winId());
    event.type = Atom(c, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 1;  // from an application
    event.data.data32[1] = time.hasMatch() ? time.captured(1).toUInt() : XCB_CURRENT_TIME;
    xcb_send_event(c, 0, Root(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    // The launch is complete: the launcher's busy feedback ends.
    QByteArray message = "remove: ID=\"";
    for (const char ch : startupId.toUtf8()) {
        if (ch == '"' || ch == '\\' || ch == ' ') message += '\\';
        message += ch;
    }
    message += "\"";
    message += '\0';
    xcb_client_message_event_t part {};
    part.response_type = XCB_CLIENT_MESSAGE;
    part.format = 8;
    part.window = xcb_window_t(window.winId());
    const xcb_atom_t begin = Atom(c, "_NET_STARTUP_INFO_BEGIN"), more = Atom(c, "_NET_STARTUP_INFO");
    for (int at = 0; at < message.size(); at += 20) {
        part.type = at == 0 ? begin : more;
        std::memset(part.data.data8, 0, sizeof part.data.data8);
        std::memcpy(part.data.data8, message.constData() + at, size_t(std::min<qsizetype>(20, message.size() - at)));
        xcb_send_event(c, 0, Root(c), XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char*>(&part));
    }
    xcb_flush(c);
}

// A token from a launcher that is no printable text is not passed on.
QString CleanToken(const QString& token) {
    if (token.size() > 512) return {};
    for (const QChar ch : token)
        if (ch.unicode() < 0x21 || ch.unicode() > 0x7e) return {};
    return token;
}

void Ask(QWidget& window, const QString& token) {
    window.raise();
    if (!token.isEmpty() && OnWayland() && window.windowHandle()) {
        // Qt's Wayland client activates the window with this token, once.
        qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
        window.windowHandle()->requestActivate();
        return;
    }
    if (!token.isEmpty() && OnX11()) ActivateOnX11(window, token);
    // Asked from the window that has the keyboard (the room clicked while it
    // is held): KWin moves the keyboard without the window being mapped anew.
    QWindow* focused = QGuiApplication::focusWindow();
    if (OnWayland() && window.windowHandle() && focused && focused != window.windowHandle() &&
        RequestActivation(*window.windowHandle(), focused))
        return;
    window.activateWindow();
}

bool MayRemap(const QWidget& window) {
    return !qobject_cast<const QDialog*>(&window) || window.property(kMayRemap).toBool();
}

void Remap(QWidget& window) {
    window.setProperty(kRemapping, true);
    window.hide();
    window.show();
    window.setProperty(kRemapping, false);
    window.raise();
    window.activateWindow();
}

bool Active(const QWidget& window) {
    return window.isActiveWindow() || (window.windowHandle() && QGuiApplication::focusWindow() == window.windowHandle());
}

}  // namespace

void BringToFront(QWidget& window, const QString& token) {
    if (window.isMinimized()) window.showNormal();
    Ask(window, CleanToken(token));
    QPointer<QWidget> w(&window);
    QTimer::singleShot(kActivationGraceMs, &window, [w] {
        if (!w || !w->isVisible() || Active(*w)) return;
        if (MayRemap(*w)) Remap(*w);
        QTimer::singleShot(kActivationGraceMs, w, [w] {
            if (w && w->isVisible() && !Active(*w)) MarkUrgent(*w);
        });
    });
}

bool Remapping(const QWidget& window) { return window.property(kRemapping).toBool(); }

void KeepBoxesInFront() {
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow* now) {
        QWidget* box = QApplication::activeModalWidget();
        if (!now || !box || !box->isVisible() || box->windowHandle() == now) return;
        // A window the box holds took the focus: the box may now be hidden behind it.
        const QWidget* parent = box->parentWidget() ? box->parentWidget()->window() : nullptr;
        if (box->windowModality() == Qt::ApplicationModal || (parent && parent->windowHandle() == now))
            BringToFront(*box);
    });
}

}  // namespace vz
