/*
 * Keys a picture's bottom-left colour out to transparency, and shows pictures in a control that
 * passes its mouse events to its owner's callbacks. SetPicture keeps the source image and name and
 * builds the pixmap that paintEvent draws, reusing cached keyed forms in a transparent control. A
 * press followed by a release inside the control makes a click, and Space makes a Press for a
 * pressable one.
 */
#include "platform/widgets/Picture.h"

#include "platform/widgets/Access.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace vz {

QImage WithTransparentKey(const QImage& image) {
    if (image.isNull()) return image;
    // ARGB32 holds one 32-bit QRgb per pixel, so scan lines can be read as QRgb arrays; the key is
    // taken from this converted copy.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    // Forcing the alpha byte on both sides compares only red, green and blue, so a pixel matches
    // the key whatever its own alpha; matches become 0, fully transparent.
    const QRgb key = out.pixel(0, out.height() - 1) | 0xff000000u;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] | 0xff000000u) == key) line[x] = 0;
    }
    return out;
}

Picture::Picture(QWidget* parent, bool autoSize, bool stretch, bool transparent)
    : QWidget(parent), autoSize_(autoSize), stretch_(stretch), transparent_(transparent) {
    if (transparent_) setAttribute(Qt::WA_TranslucentBackground);
    // Tracking makes mouseMoveEvent arrive with no button held, so OnMouseMove sees every hover.
    setMouseTracking(true);
    InstallAccessibility();
}

void Picture::SetPressable(const QString& accessibleName) {
    pressable_ = true;
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(accessibleName);
}

void Picture::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    // Space, as on a push button; Enter stays the window's (Master Mind scores on it).
    if (pressable_ && !e->isAutoRepeat() && k == Qt::Key_Space) {
        Press();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Picture::SetPicture(const QImage& image, const std::string& name) {
    image_ = image;
    name_ = name;
    if (transparent_ && !image.isNull()) {
        // Copies of the same image share a cacheKey, so a picture shown again reuses its keyed
        // pixmap instead of keying every pixel anew.
        auto it = keyed_.find(image.cacheKey());
        if (it == keyed_.end()) {
            // At 64 entries the whole cache is dropped rather than one entry, which bounds it
            // without tracking use.
            if (keyed_.size() >= 64) keyed_.clear();
            it = keyed_.emplace(image.cacheKey(), QPixmap::fromImage(WithTransparentKey(image))).first;
        }
        shown_ = it->second;
    } else {
        shown_ = QPixmap::fromImage(image);
    }
    // Only a real picture resizes the control; Clear keeps its size.
    if (autoSize_ && !image.isNull()) resize(image.size());
    update();
}

void Picture::Clear() { SetPicture(QImage(), {}); }

void Picture::SetHint(const std::string& hint) {
    // The hint is the tooltip and the accessible name at once; Hint reads it back from the
    // tooltip, and whichever of this and SetPressable runs last sets the accessible name.
    setToolTip(QString::fromStdString(hint));
    setAccessibleName(QString::fromStdString(hint));
}

std::string Picture::Hint() const { return toolTip().toStdString(); }

void Picture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!shown_.isNull()) {
        if (stretch_) p.drawPixmap(rect(), shown_);
        else p.drawPixmap(0, 0, shown_);
    }
    if (pressable_ && hasFocus()) DrawFocusMark(p, rect());
}

void Picture::mousePressEvent(QMouseEvent* e) {
    pressed_ = true;
    if (OnMouseDown) OnMouseDown(e->button());
    if (OnMouseDownAt) OnMouseDownAt(e->button(), e->position().toPoint());
}

void Picture::mouseReleaseEvent(QMouseEvent* e) {
    if (OnMouseUp) OnMouseUp(e->button());
    // OnClick needs a press received by this control and a release inside its rect; dragging out
    // before letting go runs OnMouseUp but no click.
    if (pressed_ && rect().contains(e->position().toPoint()) && OnClick) OnClick();
    pressed_ = false;
}

void Picture::mouseDoubleClickEvent(QMouseEvent* e) {
    // A double-click counts as a press too, so the release that follows it also runs OnClick.
    pressed_ = true;
    if (OnMouseDown) OnMouseDown(e->button());
    if (OnDblClick) OnDblClick(e->button());
}

void Picture::mouseMoveEvent(QMouseEvent*) {
    if (OnMouseMove) OnMouseMove();
}

}  // namespace vz
