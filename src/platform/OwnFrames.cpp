/*
 * Draws a title strip of its own on fixed-size windows under Wayland when the compositor offers no
 * decoration manager. FrameFixedWindows installs the Framer filter on the application. On a Show
 * event of an unframed Window, Dialog or Tool that is fixed and not frameless, Frame makes the
 * native window frameless, makes room at the top and adds a TitleStrip. The strip carries a known
 * object name, which Framed finds so no window is framed twice. The strip follows the window's
 * size through an event filter on the window.
 */
#include "platform/OwnFrames.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QWidget>
#include <QWindow>

#include <vector>

#include "platform/Language.h"
#include "platform/Wayland.h"

namespace vz {

namespace {

// The object name by which Framed recognises a window that already has a strip.
constexpr char kStripName[] = "vzTitleStrip";

// A button of the strip: a mark drawn in the strip's ink, no keyboard focus (the
// window's own keys and tab order stay as they are).
QToolButton* StripButton(QWidget& strip, const QString& name, bool cross) {
    auto* button = new QToolButton(&strip);
    button->setAccessibleName(name);
    button->setToolTip(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    // A 12 by 12 mark: a cross for close, a low line for minimize, in the same colour as the
    // strip's title so it shows on the highlight background.
    QPixmap mark(12, 12);
    mark.fill(Qt::transparent);
    QPainter p(&mark);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(strip.palette().color(QPalette::Active, QPalette::HighlightedText), 1.6));
    if (cross) {
        p.drawLine(QPointF(1.5, 1.5), QPointF(10.5, 10.5));
        p.drawLine(QPointF(1.5, 10.5), QPointF(10.5, 1.5));
    } else {
        p.drawLine(QPointF(1.5, 9.5), QPointF(10.5, 9.5));
    }
    p.end();
    button->setIcon(mark);
    return button;
}

class TitleStrip : public QWidget {
public:
    explicit TitleStrip(QWidget& window) : QWidget(&window) {
        setObjectName(QLatin1String(kStripName));
        setFocusPolicy(Qt::NoFocus);
        setAccessibleName(QTr("Dialogs", "Title bar"));
        const Qt::WindowFlags flags = window.windowFlags();
        // Without the customize hint a window asks for the window system's usual buttons.
        const bool usual = !(flags & Qt::CustomizeWindowHint);
        // Minimize goes only to a plain Window without the customize hint, or to a window that
        // asks for it. Close goes to any window without the customize hint, or with the close
        // hint; a Dialog without the customize hint thus gets only close.
        if ((usual && window.windowType() == Qt::Window) || (flags & Qt::WindowMinimizeButtonHint)) {
            buttons_.push_back(
                StripButton(*this, QTr("Dialogs", "Minimize", "a button of a window's title bar"), false));
            connect(buttons_.back(), &QToolButton::clicked, &window, &QWidget::showMinimized);
        }
        if (usual || (flags & Qt::WindowCloseButtonHint)) {
            buttons_.push_back(StripButton(*this, QTr("Dialogs", "Close", "a button of a window's title bar"), true));
            connect(buttons_.back(), &QToolButton::clicked, &window, &QWidget::close);
        }
        // Filtering the window's events lets a resize refit the strip and a title or activation
        // change repaint it.
        window.installEventFilter(this);
        Follow();
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize) Follow();
        if (e->type() == QEvent::WindowTitleChange || e->type() == QEvent::ActivationChange) update();
        // Always false, so the window still handles every event itself.
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QPalette::ColorGroup group = window()->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
        p.fillRect(rect(), palette().color(group, QPalette::Highlight));
        QFont bold = font();
        bold.setBold(true);
        p.setFont(bold);
        p.setPen(palette().color(group, QPalette::HighlightedText));
        // The title runs from 8 pixels in to just before the buttons, each a square as wide as the
        // strip is high: two buttons of height 24 reserve 48 pixels on the right.
        const QRect text = rect().adjusted(8, 0, -int(buttons_.size()) * height(), 0);
        p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                   p.fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight, text.width()));
    }

    void mousePressEvent(QMouseEvent* e) override {
        // The strip lies inside the window's client area, so the window system is asked to carry
        // out the move.
        if (e->button() == Qt::LeftButton && window()->windowHandle()) window()->windowHandle()->startSystemMove();
    }

    // A double click on a title maximizes elsewhere; a fixed window stays as it is.
    void mouseDoubleClickEvent(QMouseEvent*) override {}

private:
    // The strip across the top of the window, its buttons at the right end.
    void Follow() {
        // The buttons are placed from the right end, each a square of the strip's height.
        setGeometry(0, 0, parentWidget()->width(), kTitleStripHeight);
        int x = width();
        for (auto it = buttons_.rbegin(); it != buttons_.rend(); ++it) {
            x -= height();
            (*it)->setGeometry(x, 0, height(), height());
        }
        // Raised so the strip stays above the window's other children.
        raise();
    }

    std::vector<QToolButton*> buttons_;
};

bool Fixed(const QWidget& window) {
    // A message box counts as fixed whatever its size limits; any other window only when its
    // minimum and maximum sizes are equal.
    return qobject_cast<const QMessageBox*>(&window) || window.minimumSize() == window.maximumSize();
}

bool Framed(const QWidget& window) {
    return window.findChild<QWidget*>(QLatin1String(kStripName), Qt::FindDirectChildrenOnly);
}

void Frame(QWidget& window) {
    QWindow* handle = window.windowHandle();
    if (!handle) return;
    // Before it is mapped: Qt's Wayland client then makes no frame of its own.
    handle->setFlags(handle->flags() | Qt::FramelessWindowHint);
    if (QLayout* layout = window.layout()) {
        const QMargins m = window.contentsMargins();
        // With a layout, the larger top margin alone moves the content below the strip.
        window.setContentsMargins(m.left(), m.top() + kTitleStripHeight, m.right(), m.bottom());
        layout->activate();
    } else {
        // Children placed by hand move down; the window grows by the strip.
        for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow()) child->move(child->x(), child->y() + kTitleStripHeight);
        // Example: a 300 by 200 window becomes fixed at 300 by 224.
        window.setFixedSize(window.width(), window.height() + kTitleStripHeight);
    }
    auto* strip = new TitleStrip(window);
    strip->show();
}

class Framer : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // Always returns false, so the Show event goes on as usual.
        if (e->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || Framed(*window)) return false;
        const Qt::WindowType type = window->windowType();
        if (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool) return false;
        // Frameless windows want no frame, and resizable ones keep Qt's own.
        if ((window->windowFlags() & Qt::FramelessWindowHint) || !Fixed(*window)) return false;
        Frame(*window);
        return false;
    }
};

}  // namespace

void FrameFixedWindows() {
    // Off Wayland, or with Qt's decorations switched off by the environment, windows are left as
    // they are.
    if (!OnWayland() || qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION")) return;
    if (CompositorOffers("zxdg_decoration_manager_v1")) return;  // Qt asks for the compositor's frames
    // The Framer has no parent and stays installed for the rest of the program.
    qApp->installEventFilter(new Framer);
}

}  // namespace vz
