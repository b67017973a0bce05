// Small pixel-art toolkit shared by every artgen drawing.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <functional>
#include <map>
#include <vector>

namespace art {

// The game keys pictures by their bottom-left pixel; nothing we draw uses this.
inline const QColor kKey(255, 0, 255);
// Background of button glyph strips: plain, so they look right keyed or not.
inline const QColor kFace(0xE4, 0xE0, 0xD8);

using Palette = std::map<char, QColor>;
using Pattern = std::vector<const char*>;

// Boolean silhouette: shapes are unioned, then painted with one outline so
// joined parts (head + body) read as one figure.
class Mask {
public:
    Mask(int w, int h) : w_(w), h_(h), m_(size_t(w) * h, 0) {}
    void ellipse(double cx, double cy, double rx, double ry, bool on = true);
    void rect(int x, int y, int w, int h, bool on = true);
    void line(int x0, int y0, int x1, int y1, int thick, bool on = true);
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_ && m_[size_t(y) * w_ + x]; }
    int width() const { return w_; }
    int height() const { return h_; }

private:
    int w_, h_;
    std::vector<unsigned char> m_;
};

// An ARGB canvas that starts fully transparent and is drawn pixel by pixel.
class Pix {
public:
    Pix(int w, int h);
    explicit Pix(const QImage& img);
    int w() const { return img.width(); }
    int h() const { return img.height(); }

    void set(int x, int y, const QColor& c);
    QColor get(int x, int y) const;
    bool opaque(int x, int y) const;
    void fill(const QColor& c) { img.fill(c); }
    void rect(int x, int y, int w, int h, const QColor& c);
    void frame(int x, int y, int w, int h, const QColor& c);
    void line(int x0, int y0, int x1, int y1, const QColor& c, int thick = 1);
    // Fill plus a 1-pixel outline along the shape's own edge.
    void ellipse(double cx, double cy, double rx, double ry, const QColor& fill,
                 const QColor& outline = QColor());
    void paint(const Mask& m, const QColor& fill, const QColor& outline = QColor());
    // Only paints where `where` is set (e.g. a diaper clipped to the body).
    void paintClipped(const Mask& shape, const Mask& where, const QColor& c);
    void stamp(int x, int y, const Pattern& rows, const Palette& pal, bool mirror = false);
    // 3x5 capitals font; returns the width used.
    int text(int x, int y, const QString& s, const QColor& c, int scale = 1);
    static int textWidth(const QString& s, int scale = 1);
    void blit(const Pix& src, int x, int y);
    // Adds a dark edge around every opaque area (for props drawn without one).
    void outlineAll(const QColor& c);

    QImage img;
};

// Finished picture with every non-opaque pixel set to the key colour.
QImage keyed(const QImage& argb);
// Same as keyed() but checks the picture is usable with bottom-left keying.
QImage keyedChecked(const QImage& argb, const QString& name);

QColor mix(const QColor& a, const QColor& b, double t);
QColor grey(const QColor& c);

// A horizontal strip of button images: normal, disabled, pressed (`count` of them).
QImage buttonStrip(int cellW, int cellH, int count, const std::function<void(Pix&)>& glyph);

void save(const QImage& img, const QString& dir, const QString& name);

} // namespace art
