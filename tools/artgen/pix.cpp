/*
 * Draws pixel-art pictures on a transparent ARGB canvas and writes them out as PNG files. Shapes
 * can be unioned in a boolean Mask first, then Pix::paint fills the mask and gives pixels on its
 * edge the outline colour; Pix also draws directly with rectangles, lines, character patterns and
 * a 3x5 font, and every write goes through set(), which drops out-of-range pixels. keyed turns a
 * finished ARGB image into RGB32 with the key colour wherever alpha is below 128, and keyedChecked
 * also requires the bottom-left pixel to be background. buttonStrip renders one glyph into normal,
 * disabled and pressed cells side by side, and save writes the PNG or exits the process.
 */
#include "pix.h"

#include <QDir>
#include <QPainter>

#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>

namespace art {

// Tests pixel centres, so cx=4, rx=2 covers columns 2..5: column 2 gives (2.5-4)/2=-0.75 and is
// inside, column 1 gives -1.25 and is outside. Passing on=false erases the shape.
void Mask::ellipse(double cx, double cy, double rx, double ry, bool on)
{
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0)
                m_[size_t(y) * w_ + x] = on;
        }
}

// Each pixel is clipped on its own, so partly off-mask rectangles are allowed; a zero or negative
// w or h sets nothing.
void Mask::rect(int x, int y, int w, int h, bool on)
{
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (i >= 0 && j >= 0 && i < w_ && j < h_)
                m_[size_t(j) * w_ + i] = on;
}

// Bresenham line stepping in every direction, stamping a thick x thick square at each visited
// point.
void Mask::line(int x0, int y0, int x1, int y1, int thick, bool on)
{
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    // thick=3 gives lo=-1 (square spans -1..1); thick=4 also gives lo=-1, so even widths extend
    // one extra pixel right and down.
    const int lo = -(thick - 1) / 2;
    for (;;) {
        rect(x0 + lo, y0 + lo, thick, thick, on);
        if (x0 == x1 && y0 == y1)
            break;
        const int e2 = 2 * err;
        // e2 is compared with both error terms, so a diagonal step moves x and y in the same
        // iteration; the walk lands exactly on (x1, y1), which ends the loop.
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

Pix::Pix(int w, int h) : img(w, h, QImage::Format_ARGB32)
{
    // Starting transparent means opaque() is false everywhere until something is drawn.
    img.fill(Qt::transparent);
}

// Converting means pixel reads and writes always see ARGB, whatever format the source had.
Pix::Pix(const QImage& i) : img(i.convertToFormat(QImage::Format_ARGB32)) {}

void Pix::set(int x, int y, const QColor& c)
{
    if (x >= 0 && y >= 0 && x < w() && y < h())
        img.setPixelColor(x, y, c);
}

QColor Pix::get(int x, int y) const
{
    // Reads outside the canvas return fully transparent, so neighbour tests treat the outside as
    // empty.
    if (x >= 0 && y >= 0 && x < w() && y < h())
        return img.pixelColor(x, y);
    return QColor(0, 0, 0, 0);
}

bool Pix::opaque(int x, int y) const
{
    // The same 128 threshold that keyed() uses to decide what becomes background.
    return get(x, y).alpha() >= 128;
}

void Pix::rect(int x, int y, int w, int h, const QColor& c)
{
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            set(i, j, c);
}

void Pix::frame(int x, int y, int w, int h, const QColor& c)
{
    rect(x, y, w, 1, c);
    rect(x, y + h - 1, w, 1, c);
    rect(x, y, 1, h, c);
    rect(x + w - 1, y, 1, h, c);
}

void Pix::line(int x0, int y0, int x1, int y1, const QColor& c, int thick)
{
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    // thick=1 gives lo=hi=0; thick=2 gives 0..1; thick=3 gives -1..1, the same square Mask::line
    // stamps.
    const int lo = -(thick - 1) / 2, hi = thick / 2;
    for (;;) {
        for (int j = lo; j <= hi; ++j)
            for (int i = lo; i <= hi; ++i)
                set(x0 + i, y0 + j, c);
        if (x0 == x1 && y0 == y1)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

void Pix::ellipse(double cx, double cy, double rx, double ry, const QColor& fill, const QColor& outline)
{
    // A canvas-sized mask lets paint() find the ellipse's own edge, including where it meets the
    // canvas border.
    Mask m(w(), h());
    m.ellipse(cx, cy, rx, ry);
    paint(m, fill, outline);
}

void Pix::paint(const Mask& m, const QColor& fill, const QColor& outline)
{
    for (int y = 0; y < h(); ++y)
        for (int x = 0; x < w(); ++x) {
            if (!m.at(x, y))
                continue;
            // A pixel is edge if any 4-neighbour is off or it touches the canvas border; with a
            // default (invalid) outline colour every pixel gets the fill.
            const bool edge = !m.at(x - 1, y) || !m.at(x + 1, y) || !m.at(x, y - 1) || !m.at(x, y + 1)
                || x == 0 || y == 0 || x == w() - 1 || y == h() - 1;
            set(x, y, (edge && outline.isValid()) ? outline : fill);
        }
}

void Pix::paintClipped(const Mask& shape, const Mask& where, const QColor& c)
{
    for (int y = 0; y < h(); ++y)
        for (int x = 0; x < w(); ++x)
            if (shape.at(x, y) && where.at(x, y))
                set(x, y, c);
}

void Pix::stamp(int x, int y, const Pattern& rows, const Palette& pal, bool mirror)
{
    for (size_t j = 0; j < rows.size(); ++j) {
        const int n = int(std::strlen(rows[j]));
        for (int i = 0; i < n; ++i) {
            // Mirroring reads each row from its own end, so rows of different length flip
            // independently. Characters missing from the palette leave the pixel untouched and act
            // as transparent.
            const char ch = rows[j][mirror ? n - 1 - i : i];
            auto it = pal.find(ch);
            if (it != pal.end())
                set(x + i, y + int(j), it->second);
        }
    }
}

namespace {
// 3x5 glyphs, one row per 3 bits (MSB left).
struct Glyph { char ch; unsigned char rows[5]; };
// Each row value uses bit 4 for the left column and bit 1 for the right, so 7 is a full row and 2
// is the middle pixel only.
const Glyph kFont[] = {
    {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}}, {'C', {3, 4, 4, 4, 3}}, {'D', {6, 5, 5, 5, 6}},
    {'E', {7, 4, 6, 4, 7}}, {'F', {7, 4, 6, 4, 4}}, {'G', {3, 4, 5, 5, 3}}, {'H', {5, 5, 7, 5, 5}},
    {'I', {7, 2, 2, 2, 7}}, {'J', {1, 1, 1, 5, 2}}, {'K', {5, 5, 6, 5, 5}}, {'L', {4, 4, 4, 4, 7}},
    {'M', {5, 7, 7, 5, 5}}, {'N', {6, 5, 5, 5, 5}}, {'O', {2, 5, 5, 5, 2}}, {'P', {6, 5, 6, 4, 4}},
    {'Q', {2, 5, 5, 6, 3}}, {'R', {6, 5, 6, 5, 5}}, {'S', {3, 4, 2, 1, 6}}, {'T', {7, 2, 2, 2, 2}},
    {'U', {5, 5, 5, 5, 7}}, {'V', {5, 5, 5, 5, 2}}, {'W', {5, 5, 7, 7, 5}}, {'X', {5, 5, 2, 5, 5}},
    {'Y', {5, 5, 2, 2, 2}}, {'Z', {7, 1, 2, 4, 7}}, {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}},
    {'2', {6, 1, 2, 4, 7}}, {'3', {6, 1, 2, 1, 6}}, {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 6, 1, 6}},
    {'!', {2, 2, 2, 0, 2}}, {'?', {6, 1, 2, 0, 2}}, {'.', {0, 0, 0, 0, 2}}, {' ', {0, 0, 0, 0, 0}},
};
const Glyph* glyph(QChar c)
{
    // Letters are upper-cased before lookup, so lowercase draws as capitals; characters missing
    // from the table return nullptr.
    for (const auto& g : kFont)
        if (g.ch == c.toUpper().toLatin1())
            return &g;
    return nullptr;
}
} // namespace

int Pix::textWidth(const QString& s, int scale)
{
    // Each character takes 3 columns plus a 1-column gap, and the last gap is dropped: "HI" at
    // scale 2 is (2*4-1)*2 = 14.
    return s.isEmpty() ? 0 : (int(s.size()) * 4 - 1) * scale;
}

int Pix::text(int x, int y, const QString& s, const QColor& c, int scale)
{
    int cx = x;
    for (QChar ch : s) {
        if (const Glyph* g = glyph(ch))
            for (int r = 0; r < 5; ++r)
                for (int b = 0; b < 3; ++b)
                    if (g->rows[r] & (4 >> b))
                        rect(cx + b * scale, y + r * scale, scale, scale, c);
        // The pen advances even for characters without a glyph, so they leave a blank cell.
        cx += 4 * scale;
    }
    // Subtracting the trailing gap makes a non-empty string return the same width as textWidth.
    return cx - x - scale;
}

void Pix::blit(const Pix& src, int x, int y)
{
    for (int j = 0; j < src.h(); ++j)
        for (int i = 0; i < src.w(); ++i)
            if (src.opaque(i, j))
                set(x + i, y + j, src.get(i, j));
}

void Pix::outlineAll(const QColor& c)
{
    // Tests run on a snapshot, so outline pixels written in this pass never count as opaque and
    // cannot grow into a thicker border.
    Pix copy(img);
    for (int y = 0; y < h(); ++y)
        for (int x = 0; x < w(); ++x)
            if (!copy.opaque(x, y)
                && (copy.opaque(x - 1, y) || copy.opaque(x + 1, y) || copy.opaque(x, y - 1) || copy.opaque(x, y + 1)))
                set(x, y, c);
}

QImage keyed(const QImage& argb)
{
    QImage out(argb.size(), QImage::Format_RGB32);
    const QImage src = argb.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            QColor c = src.pixelColor(x, y);
            if (c.alpha() < 128) {
                out.setPixelColor(x, y, kKey);
                continue;
            }
            // Forcing full alpha makes the comparison with kKey catch figure pixels of exactly the
            // key colour.
            c.setAlpha(255);
            if (c == kKey) // never let the figure itself vanish
                c = QColor(254, 0, 254);
            out.setPixelColor(x, y, c);
        }
    return out;
}

QImage keyedChecked(const QImage& argb, const QString& name)
{
    QImage out = keyed(argb);
    // The bottom-left pixel must be background; otherwise the tool prints the name and exits with
    // status 1.
    if (out.pixelColor(0, out.height() - 1) != kKey) {
        std::fprintf(stderr, "artgen: %s: bottom-left pixel is not background\n", qPrintable(name));
        std::exit(1);
    }
    return out;
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    // Linear interpolation per channel, alpha included, rounded: kFace red 228 mixed 0.12 toward
    // black gives 200.64, so 201.
    return QColor(int(std::lround(a.red() + (b.red() - a.red()) * t)),
                  int(std::lround(a.green() + (b.green() - a.green()) * t)),
                  int(std::lround(a.blue() + (b.blue() - a.blue()) * t)),
                  int(std::lround(a.alpha() + (b.alpha() - a.alpha()) * t)));
}

QColor grey(const QColor& c)
{
    // qGray weights red, green and blue into one luminance value; the original alpha is kept.
    const int g = qGray(c.rgb());
    return QColor(g, g, g, c.alpha());
}

QImage buttonStrip(int cellW, int cellH, int count, const std::function<void(Pix&)>& glyph)
{
    // The glyph callback draws once on a transparent cell-sized canvas, and that one drawing is
    // reused for every cell.
    Pix g(cellW, cellH);
    glyph(g);
    Pix strip(cellW * count, cellH);
    strip.fill(kFace);
    const QColor pressedFace = mix(kFace, Qt::black, 0.12);
    for (int k = 0; k < count; ++k) {
        const int ox = k * cellW;
        // Only the third cell gets the darker face; cells past the third are drawn like the
        // pressed one but on the plain face.
        if (k == 2)
            strip.rect(ox, 0, cellW, cellH, pressedFace);
        for (int y = 0; y < cellH; ++y)
            for (int x = 0; x < cellW; ++x) {
                if (!g.opaque(x, y))
                    continue;
                QColor c = g.get(x, y);
                c.setAlpha(255);
                if (k == 0) {
                    strip.set(ox + x, y, c);
                } else if (k == 1) {
                    // Disabled: washed-out grey with a light emboss shadow.
                    strip.set(ox + x + 1, y + 1, QColor(0xFA, 0xF8, 0xF4));
                } else {
                    // Pressed: pushed one pixel down-right and a little darker.
                    strip.set(ox + x + 1, y + 1, mix(c, Qt::black, 0.18));
                }
            }
        // Drawn after the shadow so the grey glyph covers it, leaving only the one-pixel light rim
        // below and to the right.
        if (k == 1)
            for (int y = 0; y < cellH; ++y)
                for (int x = 0; x < cellW; ++x)
                    if (g.opaque(x, y))
                        strip.set(ox + x, y, mix(grey(g.get(x, y)), kFace, 0.45));
    }
    // Dropping alpha is fine because every pixel was already painted over the opaque face colour.
    return strip.img.convertToFormat(QImage::Format_RGB32);
}

void save(const QImage& img, const QString& dir, const QString& name)
{
    // Creates any missing directories first; a failed write prints the path and exits with status
    // 1.
    QDir().mkpath(dir);
    const QString path = dir + "/" + name + ".png";
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

} // namespace art
