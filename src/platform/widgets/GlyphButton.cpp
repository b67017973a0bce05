/*
 * Draws a flat button from a strip of equal-width images. SetGlyph keeps the strip and, once, a
 * copy with its see-through colour keyed out, and each paint cuts from that copy the image for the
 * button's state. The hint and the key are kept apart and joined into one tooltip, which is also
 * the accessible description, whenever either changes.
 */
#include "platform/widgets/GlyphButton.h"

#include "platform/widgets/Access.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Picture.h"

#include <QKeySequence>
#include <QPainter>
#include <qdrawutil.h>
#include <algorithm>

namespace vz {

GlyphButton::GlyphButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::TabFocus);  // reached by Tab; a click leaves the focus where it was
    setAttribute(Qt::WA_Hover);
    // OnClick is read at each click, so it may be set or replaced after construction; an empty one
    // does nothing.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (OnClick) OnClick();
    });
}

void GlyphButton::SetGlyph(const QImage& strip, int numGlyphs, const std::string& name) {
    strip_ = strip;
    keyed_ = WithTransparentKey(strip);
    // The count is clamped to at least 1, so the width division in paintEvent never divides by
    // zero.
    numGlyphs_ = std::clamp(numGlyphs, 1, 4);
    name_ = name;
    update();
}

void GlyphButton::SetHint(const std::string& hint) {
    hint_ = hint;
    UpdateTip();
}

void GlyphButton::SetKey(Qt::Key key) {
    key_ = key;
    UpdateTip();
}

void GlyphButton::UpdateTip() {
    QString tip = QString::fromStdString(hint_);
    // A key of 0 leaves the tip as the bare hint.
    if (key_) tip = WithKeyTip(tip, QKeySequence(key_).toString(QKeySequence::PortableText));
    setToolTip(tip);
    setAccessibleDescription(tip);
}

void GlyphButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool down = isDown();
    if (isEnabled() && (down || underMouse())) {
        // A flat button shows its bevel only under the mouse.
        qDrawShadePanel(&p, rect(), palette(), down, 1);
    }
    if (keyed_.isNull()) return;
    const int w = keyed_.width() / numGlyphs_;
    int index = 0;
    // Slice choice falls back to the normal image: pressed with fewer than three images, or
    // disabled with one, uses slice 0. Example: a 60-pixel strip of three glyphs gives w = 20, so
    // a pressed button copies x 40..59.
    if (!isEnabled() && numGlyphs_ >= 2) index = 1;
    else if (down && numGlyphs_ >= 3) index = 2;
    QImage glyph = keyed_.copy(index * w, 0, w, keyed_.height());
    if (!isEnabled() && numGlyphs_ < 2) {
        // No disabled image of its own: a faded grey one.
        for (int y = 0; y < glyph.height(); ++y)
            for (int x = 0; x < glyph.width(); ++x) {
                const QRgb c = glyph.pixel(x, y);
                // Halves the grey and lifts it by 128, so every shade lands in 128..255: black
                // becomes 128 and white stays 255, with each pixel's alpha kept.
                const int g = 128 + qGray(c) / 2;
                glyph.setPixel(x, y, qRgba(g, g, g, qAlpha(c)));
            }
    }
    const int offset = down ? 1 : 0;
    p.drawImage((width() - glyph.width()) / 2 + offset, (height() - glyph.height()) / 2 + offset, glyph);
    if (hasFocus()) DrawFocusMark(p, rect());
}

}  // namespace vz
