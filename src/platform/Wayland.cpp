/*
 * Talks to the Wayland compositor beneath Qt. Display fetches Qt's wl_display, but only under a
 * Wayland platform. Registry lists the compositor's globals on a private event queue and binds one
 * by name. CompositorOffers asks once and keeps the set of global names for the whole process.
 * RequestActivation binds xdg_activation_v1 afresh on each call, requests a token, waits for it
 * with a roundtrip, and then activates the target surface with it.
 */
#include "platform/Wayland.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

#include "xdg-activation-v1-client-protocol.h"

namespace vz {

namespace {

wl_display* Display() {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    // Null off Wayland, which makes every caller below give up early.
    return native && OnWayland() ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"))
                                 : nullptr;
}

// A registry on a queue of our own: Qt's events are not dispatched from inside
// our calls, and Qt's view of the globals is left as it is.
class Registry {
public:
    explicit Registry(wl_display* display)
        : display_(display),
          queue_(wl_display_create_queue(display)),
          wrapped_(static_cast<wl_display*>(wl_proxy_create_wrapper(display))) {
        // The registry is made through the wrapper, so it and its events belong to queue_, and
        // only roundtrips on queue_ dispatch them.
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapped_), queue_);
        registry_ = wl_display_get_registry(wrapped_);
        wl_registry_add_listener(registry_, &kListener, this);
        // This roundtrip makes the compositor announce every global. When it fails, ok_ stays
        // false, and Bind and Roundtrip then do nothing.
        ok_ = wl_display_roundtrip_queue(display_, queue_) >= 0;
    }
    ~Registry() {
        // The proxies on the queue go first. The flush sends their destroy requests before the
        // queue itself is destroyed.
        wl_registry_destroy(registry_);
        wl_proxy_wrapper_destroy(wrapped_);
        wl_display_flush(display_);
        wl_event_queue_destroy(queue_);
    }
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    bool Roundtrip() { return ok_ && wl_display_roundtrip_queue(display_, queue_) >= 0; }
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& [name, id] : ids_) names.insert(name);
        return names;
    }
    template <typename T>
    T* Bind(const wl_interface& interface) {
        const auto found = ids_.find(interface.name);
        // Binds at version 1 whatever version was announced.
        return ok_ && found != ids_.end()
                   ? static_cast<T*>(wl_registry_bind(registry_, found->second, &interface, 1))
                   : nullptr;
    }

private:
    static void Announced(void* data, wl_registry*, uint32_t id, const char* interface, uint32_t) {
        // emplace keeps the first id when a name is announced twice.
        static_cast<Registry*>(data)->ids_.emplace(interface, id);
    }
    // A withdrawal is ignored; a Registry lives only for one call.
    static void Withdrawn(void*, wl_registry*, uint32_t) {}
    static constexpr wl_registry_listener kListener{Announced, Withdrawn};

    wl_display* display_;
    wl_event_queue* queue_;
    wl_display* wrapped_;
    wl_registry* registry_ = nullptr;
    bool ok_ = false;
    std::map<std::string, uint32_t> ids_;  // each global's name and its first id
};

// data points at RequestActivation's local token string, which lives until after the roundtrip.
void TokenDone(void* data, xdg_activation_token_v1*, const char* token) { *static_cast<std::string*>(data) = token; }
constexpr xdg_activation_token_v1_listener kToken{TokenDone};

}  // namespace

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

bool CompositorOffers(const char* interface) {
    // Filled on the first call only; if there was no display then, the set stays empty for the
    // rest of the run.
    static const std::set<std::string> names = [] {
        wl_display* display = Display();
        return display ? Registry(display).Names() : std::set<std::string>{};
    }();
    return names.count(interface) > 0;
}

bool RequestActivation(QWindow& window, QWindow* from) {
    wl_display* display = Display();
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto surface = [native](QWindow* w) {
        return w ? static_cast<wl_surface*>(native->nativeResourceForWindow("surface", w)) : nullptr;
    };
    // Fails when not on Wayland or when the window has no surface yet.
    wl_surface* target = display ? surface(&window) : nullptr;
    if (!target) return false;
    Registry registry(display);
    auto* activation = registry.Bind<xdg_activation_v1>(xdg_activation_v1_interface);
    // False when the compositor offers no xdg_activation_v1.
    if (!activation) return false;
    // No serial and no seat: a click is not claimed, only the window it comes from.
    std::string token;
    xdg_activation_token_v1* request = xdg_activation_v1_get_activation_token(activation);
    xdg_activation_token_v1_add_listener(request, &kToken, &token);
    // With a null from, as MarkUrgent passes, no surface is set on the request.
    if (wl_surface* source = surface(from)) xdg_activation_token_v1_set_surface(request, source);
    xdg_activation_token_v1_commit(request);
    // The roundtrip dispatches the done event into token. An empty token, or a failed roundtrip,
    // skips the activation.
    if (registry.Roundtrip() && !token.empty()) xdg_activation_v1_activate(activation, token.c_str(), target);
    xdg_activation_token_v1_destroy(request);
    xdg_activation_v1_destroy(activation);
    // True means a token was requested, not that the window was activated.
    return true;
}

}  // namespace vz
