#include "platform/Urgency.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <cstring>
#include <string>

#include "xdg-activation-v1-client-protocol.h"

namespace vz {

namespace {

struct Request {
    xdg_activation_v1* activation = nullptr;
    std::string token;
};

void Announced(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto* request = static_cast<Request*>(data);
    if (!request->activation && std::strcmp(interface, xdg_activation_v1_interface.name) == 0)
        request->activation =
            static_cast<xdg_activation_v1*>(wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
}
void Withdrawn(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistry{Announced, Withdrawn};

void Done(void* data, xdg_activation_token_v1*, const char* token) { static_cast<Request*>(data)->token = token; }
const xdg_activation_token_v1_listener kToken{Done};

// On a queue of our own: Qt's events are not dispatched from inside this call.
// A compositor without xdg-activation (weston) has nothing to mark.
void AskWithoutInput(wl_display* display, wl_surface* surface) {
    wl_event_queue* queue = wl_display_create_queue(display);
    auto* ours = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(ours), queue);
    Request request;
    wl_registry* registry = wl_display_get_registry(ours);
    wl_registry_add_listener(registry, &kRegistry, &request);
    if (wl_display_roundtrip_queue(display, queue) >= 0 && request.activation) {
        // No serial and no seat: the compositor knows no click stands behind it.
        xdg_activation_token_v1* token = xdg_activation_v1_get_activation_token(request.activation);
        xdg_activation_token_v1_add_listener(token, &kToken, &request);
        xdg_activation_token_v1_commit(token);
        if (wl_display_roundtrip_queue(display, queue) >= 0 && !request.token.empty())
            xdg_activation_v1_activate(request.activation, request.token.c_str(), surface);
        xdg_activation_token_v1_destroy(token);
    }
    if (request.activation) xdg_activation_v1_destroy(request.activation);
    wl_registry_destroy(registry);
    wl_proxy_wrapper_destroy(ours);
    wl_display_flush(display);
    wl_event_queue_destroy(queue);
}

}  // namespace

void MarkUrgent(QWidget& window) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        QApplication::alert(&window);
        return;
    }
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    QWindow* handle = window.windowHandle();
    if (!native || !handle) return;
    auto* display = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
    auto* surface = static_cast<wl_surface*>(native->nativeResourceForWindow("surface", handle));
    if (display && surface) AskWithoutInput(display, surface);
}

}  // namespace vz
