/*
 * Marks a window urgent: Qt's alert on X11, an activation request without a source on Wayland.
 */
#include "platform/Urgency.h"

#include <QApplication>
#include <QWidget>

#include "platform/Wayland.h"

namespace vz {

void MarkUrgent(QWidget& window) {
    if (!OnWayland())
        QApplication::alert(&window);
    else if (QWindow* handle = window.windowHandle())
        RequestActivation(*handle, nullptr);
}

}  // namespace vz
