// Pictures for the three mini-games: Master Mind, Memory Planets and
// Shoot the Saucers.
#include "drawings.h"
#include "pix.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <tuple>

namespace art {
namespace {

const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kInk(0x1A, 0x1A, 0x26);
// This is the dark night-sky colour that fills the opaque game icons before anything is drawn on
// them.
const QColor kSpace(0x0A, 0x0E, 0x2C);

// The seed fixes the sky, so the same arguments always give the same stars. Each star's grey level
// is bright minus 0..89, with blue raised by 30 up to 255. About one star in nine also gets its
// four neighbours lit, making a small cross; points past the edge fall outside the image.
void stars(QPainter& g, int w, int h, int count, unsigned seed, int bright)
{
    std::mt19937 rng(seed);
    for (int i = 0; i < count; ++i) {
        const int x = int(rng() % unsigned(w)), y = int(rng() % unsigned(h));
        const int b = bright - int(rng() % 90);
        g.setPen(QColor(b, b, std::min(255, b + 30)));
        g.drawPoint(x, y);
        if (rng() % 9 == 0) {
            g.drawPoint(x + 1, y);
            g.drawPoint(x - 1, y);
            g.drawPoint(x, y + 1);
            g.drawPoint(x, y - 1);
        }
    }
}

// The face of the Memory Planets window, which shows its planets keyed.
const QColor kMemoryFace(212, 208, 200);

// Lays a soft-edged drawing on a plain face: every pixel it touches becomes
// opaque, blended with the face; every pixel it leaves alone stays clear.
QImage onFace(const QImage& drawing, const QColor& face)
{
    // Converting to plain ARGB32 gives each pixel's colour apart from its alpha. That colour is
    // then mixed with the face, using the alpha as the weight.
    QImage out = drawing.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const QColor c = out.pixelColor(x, y);
            if (c.alpha() > 0)
                out.setPixelColor(x, y, mix(face, QColor(c.red(), c.green(), c.blue()), c.alphaF()));
        }
    return out;
}

// A shaded ball with a highlight; the look every planet shares.
void sphere(QPainter& g, QPointF c, double r, QColor base)
{
    // The gradient's centre sits 0.35r up and to the left, and it reaches 1.3r. This puts the
    // lightest point on the upper left and the darkest tone past the lower right. For r = 27 that
    // is an offset of 9.45 px and a reach of 35.1 px.
    QRadialGradient grad(c - QPointF(r * 0.35, r * 0.35), r * 1.3);
    grad.setColorAt(0.0, mix(base, kWhite, 0.45));
    grad.setColorAt(0.55, base);
    grad.setColorAt(1.0, mix(base, Qt::black, 0.55));
    g.setPen(QPen(mix(base, Qt::black, 0.65), 1.2));
    g.setBrush(grad);
    g.drawEllipse(c, r, r);
}

void saucerShape(QPainter& g, QRectF box, QColor hull, QColor hullLine, QColor dome, bool pilot)
{
    // Every size and position is a fraction of the box, so one shape serves from 16 px icons to
    // clip-sized saucers. The pen width w/28 is at least 1 px: about 1.14 px at w = 32. The dome
    // is drawn first so the hull covers its lower edge.
    const double w = box.width(), h = box.height();
    const QPointF c = box.center();
    // dome
    g.setPen(QPen(mix(dome, Qt::black, 0.55), std::max(1.0, w / 28)));
    g.setBrush(dome);
    g.drawEllipse(QPointF(c.x(), c.y() - h * 0.12), w * 0.22, h * 0.36);
    if (pilot) {
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(0x6D, 0xD4, 0x5A));
        g.drawEllipse(QPointF(c.x(), c.y() - h * 0.12), w * 0.09, h * 0.16);
        g.setBrush(kInk);
        // The +0.5 keeps the eyes visible on small saucers. At w = 16 the horizontal radius is
        // 0.29 + 0.5 = 0.79 px.
        g.drawEllipse(QPointF(c.x() - w * 0.035, c.y() - h * 0.15), w * 0.018 + 0.5, h * 0.04 + 0.5);
        g.drawEllipse(QPointF(c.x() + w * 0.035, c.y() - h * 0.15), w * 0.018 + 0.5, h * 0.04 + 0.5);
    }
    g.setPen(QPen(mix(dome, kWhite, 0.7), std::max(1.0, w / 30)));
    // Arc angles are in sixteenths of a degree. The arc starts at 12 o'clock and runs 70 degrees
    // anticlockwise, giving a highlight on the dome's upper left.
    g.drawArc(QRectF(c.x() - w * 0.16, c.y() - h * 0.42, w * 0.14, h * 0.3), 90 * 16, 70 * 16);
    // hull
    QLinearGradient lg(0, c.y() - h * 0.2, 0, c.y() + h * 0.3);
    lg.setColorAt(0, mix(hull, kWhite, 0.4));
    lg.setColorAt(1, mix(hull, Qt::black, 0.3));
    g.setPen(QPen(hullLine, std::max(1.0, w / 28)));
    g.setBrush(lg);
    // The hull sits 0.12h below the centre, with a half-width of 0.48w, so it nearly spans the box
    // and covers the dome's base.
    g.drawEllipse(QPointF(c.x(), c.y() + h * 0.12), w * 0.48, h * 0.2);
    // lights
    g.setPen(Qt::NoPen);
    const QColor lights[] = {QColor(0xFF, 0xE0, 0x30), QColor(0xFF, 0x50, 0x50), QColor(0x50, 0xE0, 0xFF)};
    // There are five lights at (i - 2) * 0.17w from the centre, from -0.34w to +0.34w, cycling
    // yellow, red, cyan, yellow, red.
    for (int i = 0; i < 5; ++i) {
        g.setBrush(lights[i % 3]);
        g.drawEllipse(QPointF(c.x() + (i - 2) * w * 0.17, c.y() + h * 0.14), w * 0.035 + 0.6, w * 0.035 + 0.6);
    }
}

// The box is inset by half a pixel on each side, so 1-pixel pen lines fall on pixel centres and
// the outline is not cut at the image edge.
QImage saucerArgb(int w, int h, QColor hull, QColor line, QColor dome, bool pilot)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    saucerShape(g, QRectF(0.5, 0.5, w - 1.0, h - 1.0), hull, line, dome, pilot);
    return img;
}

// This draws on a 32x32 Pix using its pixel primitives. The hit variant greys the pod lights,
// bends the antenna, crosses out the eyes, cracks a lens, opens the mouth and adds circling stars.
void nerd(Pix& p, bool hit)
{
    // A purple know-it-all alien in a tiny hover pod: big glasses, buck teeth.
    const QColor skin(0xA8, 0x58, 0xE0), line(0x48, 0x18, 0x70), pod(0xB0, 0xB8, 0xC8), podLine(0x40, 0x48, 0x60);
    p.ellipse(16.0, 26.5, 13.0, 4.2, pod, podLine);
    p.rect(6, 26, 20, 1, podLine);
    for (int x : {8, 13, 18, 23})
        p.set(x, 28, hit ? QColor(0x60, 0x60, 0x60) : QColor(0xFF, 0x40, 0x40));
    p.ellipse(16.0, 14.0, 10.0, 10.0, skin, line);
    // The antenna tip moves from x 16 to x 20 when hit, and the yellow ball at its end follows the
    // same x.
    p.line(16, 4, hit ? 20 : 16, 1, line);
    p.ellipse(hit ? 20.5 : 16.5, 1.5, 1.6, 1.6, QColor(0xFF, 0xE0, 0x30), line);
    // glasses
    const QColor frame(0x10, 0x10, 0x18), lens(0xE8, 0xF8, 0xFF);
    p.ellipse(11.5, 12.5, 4.0, 4.0, lens, frame);
    p.ellipse(20.5, 12.5, 4.0, 4.0, lens, frame);
    p.rect(15, 12, 2, 1, frame);
    if (hit) {
        for (int s : {-1, 1}) {
            // cx picks the left lens (11) or the right (20). Each X spans four pixels across that
            // lens.
            const int cx = s < 0 ? 11 : 20;
            p.line(cx - 1, 11, cx + 2, 14, kInk);
            p.line(cx + 2, 11, cx - 1, 14, kInk);
        }
        p.line(21, 9, 23, 12, kInk); // cracked lens
        // In stamp, each string is one row, and each letter takes its colour from the map.
        p.stamp(12, 19, {"kkkkkkkk", ".krrrrk.", "..kppk.."}, {{'k', kInk}, {'r', QColor(0xA0, 0x16, 0x2A)}, {'p', QColor(0xFF, 0x80, 0x9C)}});
        // little stars circling the head
        for (auto s : {QPoint(3, 4), QPoint(27, 3), QPoint(29, 14)})
            p.stamp(s.x() - 1, s.y() - 1, {".y.", "yyy", ".y."}, {{'y', QColor(0xFF, 0xE0, 0x30)}});
    } else {
        p.rect(11, 12, 2, 2, kInk);
        p.rect(21, 12, 2, 2, kInk);
        p.line(8, 7, 13, 9, line); // frowning brows: a menace, however goofy
        p.line(24, 7, 19, 9, line);
        p.stamp(11, 19, {"k........k", ".kkkkkkkk.", "...kwwk..."}, {{'k', kInk}, {'w', kWhite}});
    }
}

void explosion(Pix& p)
{
    // Four star polygons are stacked, each 3.5 px smaller and turned 0.2 rad further: outer radii
    // 15, 11.5, 8 and 4.5. Each star has 28 points spread over the full circle. Odd points sit at
    // 0.55 of the radius, and only every fourth point keeps the full length. For k = 0: point 0 is
    // 15 px out, point 1 is 7.01 px and point 2 is 12.75 px. Only the outer ring gets an outline.
    QPainter g(&p.img);
    g.setRenderHint(QPainter::Antialiasing);
    const QPointF c(16, 16);
    const QColor rings[] = {QColor(0xE0, 0x20, 0x10), QColor(0xFF, 0x80, 0x10), QColor(0xFF, 0xE0, 0x40), QColor(0xFF, 0xFF, 0xD0)};
    for (int k = 0; k < 4; ++k) {
        QPolygonF star;
        const int n = 14;
        for (int i = 0; i < 2 * n; ++i) {
            const double r = (i % 2 ? 0.55 : 1.0) * (15.0 - k * 3.5) * (i % 4 == 0 ? 1.0 : 0.85);
            const double a = i * 3.14159265 / n + k * 0.2;
            star << c + QPointF(r * std::cos(a), r * std::sin(a));
        }
        g.setPen(k == 0 ? QPen(QColor(0x70, 0x08, 0x00), 1.0) : Qt::NoPen);
        g.setBrush(rings[k]);
        g.drawPolygon(star);
    }
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0x70, 0x70, 0x78));
    // Three grey dots drawn last read as debris thrown clear of the blast.
    for (auto s : {QPointF(5, 6), QPointF(27, 25), QPointF(26, 5)})
        g.drawEllipse(s, 2.2, 2.2);
}

void missileShape(QPainter& g, QPointF centre, double len, double angle)
{
    // The painter state is saved, then the origin moves to centre and is turned by angle degrees.
    // The missile is drawn along +x with its nose to the right, and restore hands the painter back
    // unchanged. Everything scales with len, with body height w = 0.22 len. The shape reaches from
    // the flame tip at -0.68 len to the nose at +0.46 len.
    g.save();
    g.translate(centre);
    g.rotate(angle);
    const double w = len * 0.22;
    // flame
    QPainterPath flame;
    flame.moveTo(-len * 0.42, -w * 0.35);
    flame.quadTo(-len * 0.62, 0, -len * 0.42, w * 0.35);
    flame.closeSubpath();
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0xFF, 0x90, 0x10));
    QPainterPath outer;
    // The wider orange flame is drawn first, so the yellow inner flame shows on top of it.
    outer.moveTo(-len * 0.40, -w * 0.45);
    outer.lineTo(-len * 0.68, 0);
    outer.lineTo(-len * 0.40, w * 0.45);
    outer.closeSubpath();
    g.drawPath(outer);
    g.setBrush(QColor(0xFF, 0xE8, 0x50));
    g.drawPath(flame);
    // fins
    const QColor red(0xE0, 0x20, 0x28), line(0x40, 0x10, 0x10);
    g.setPen(QPen(line, 1.0));
    g.setBrush(red);
    g.drawPolygon(QPolygonF({QPointF(-len * 0.40, -w * 0.5), QPointF(-len * 0.20, -w * 0.5), QPointF(-len * 0.42, -w * 1.25)}));
    g.drawPolygon(QPolygonF({QPointF(-len * 0.40, w * 0.5), QPointF(-len * 0.20, w * 0.5), QPointF(-len * 0.42, w * 1.25)}));
    // body and nose
    g.setBrush(QColor(0xE8, 0xEC, 0xF4));
    // The body runs from -0.42 len to +0.20 len. The nose starts at 0.19 len, overlapping the body
    // by 0.01 len so no gap shows, and the blue window sits just ahead of the middle.
    g.drawRoundedRect(QRectF(-len * 0.42, -w * 0.5, len * 0.62, w), 1.5, 1.5);
    g.setBrush(red);
    QPainterPath nose;
    nose.moveTo(len * 0.19, -w * 0.5);
    nose.quadTo(len * 0.42, -w * 0.2, len * 0.46, 0);
    nose.quadTo(len * 0.42, w * 0.2, len * 0.19, w * 0.5);
    nose.closeSubpath();
    g.drawPath(nose);
    g.setBrush(QColor(0x40, 0x90, 0xF0));
    g.drawEllipse(QPointF(len * 0.02, 0), w * 0.22, w * 0.22);
    g.restore();
}

} // namespace

// colour is used directly as an index into the five colours: 0..3 are pegs and 4 is the white
// socket. The same sphere gradient is used for all five.
QImage peg(int colour)
{
    const QColor cols[] = {QColor(0xE8, 0x20, 0x20), QColor(0x20, 0xB0, 0x30), QColor(0x28, 0x50, 0xE8),
                           QColor(0xF8, 0xD4, 0x10), QColor(0xF4, 0xF4, 0xF4)};
    const QColor base = cols[colour];
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    const QPointF c(16, 16);
    QRadialGradient grad(c - QPointF(4, 4), 15);
    grad.setColorAt(0, mix(base, kWhite, 0.55));
    grad.setColorAt(0.5, base);
    grad.setColorAt(1, mix(base, Qt::black, 0.45));
    g.setPen(QPen(colour == 4 ? QColor(0x80, 0x84, 0x90) : mix(base, Qt::black, 0.6), 1.5));
    g.setBrush(grad);
    // A radius of 12.5 in a 32 px image leaves room for the 1.5 px pen inside the edges.
    g.drawEllipse(c, 12.5, 12.5);
    if (colour == 4) {
        // the empty hole in the middle of a white socket
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(0x90, 0x94, 0xA0));
        g.drawEllipse(c + QPointF(0.5, 0.5), 5.0, 5.0);
        g.setBrush(QColor(0x50, 0x54, 0x60));
        g.drawEllipse(c + QPointF(1, 1), 3.5, 3.5);
    } else {
        g.setPen(Qt::NoPen);
        g.setBrush(mix(base, kWhite, 0.8));
        g.drawEllipse(QPointF(11.5, 11), 3.0, 2.2);
    }
    g.end();
    return img;
}

// The colour name must be one of the five uppercase names; any other name prints an error and ends
// the program with status 1. A lit planet is lightened and gains a glow and corner sparkles, while
// an unlit one is darkened by 0.35.
QImage memoryPlanet(const QString& colour, bool lit)
{
    struct Look { QColor base, band; bool ring, clouds, craters; };
    Look look;
    if (colour == "BLUE") look = {QColor(0x28, 0x70, 0xE8), QColor(0xE8, 0xF4, 0xFF), false, true, false};
    else if (colour == "RED") look = {QColor(0xD8, 0x38, 0x28), QColor(0x90, 0x18, 0x10), false, false, true};
    else if (colour == "GREEN") look = {QColor(0x30, 0xB0, 0x40), QColor(0x18, 0x70, 0x28), false, false, false};
    else if (colour == "PURPLE") look = {QColor(0x90, 0x40, 0xD0), QColor(0xE0, 0xB8, 0xFF), true, false, false};
    else if (colour == "YELLOW") look = {QColor(0xF0, 0xC8, 0x20), QColor(0xD8, 0x80, 0x10), false, false, false};
    else {
        std::fprintf(stderr, "artgen: no planet %s\n", qPrintable(colour));
        std::exit(1);
    }
    // dim is 0 when the planet is lit. The land colour and storm spot, mixed with black by dim,
    // then keep their plain colour instead of being lightened.
    const double dim = lit ? 0.0 : 0.35;
    const QColor base = lit ? mix(look.base, kWhite, 0.25) : mix(look.base, Qt::black, dim);
    const QColor band = lit ? mix(look.band, kWhite, 0.2) : mix(look.band, Qt::black, dim);

    // Drawn with soft edges on nothing, then laid on the window's face: the
    // game keys the rest away, so no sky or dark fringe shows round a planet.
    QImage img(112, 81, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    const QPointF c(56, 40.5);
    const double r = 27;
    if (lit) {
        // The glow reaches r + 13 = 40 px. Its colour is full from 24 px out, which is still
        // inside the 27 px planet, and it fades to clear at 40 px. Centred at y 40.5 in an 81 px
        // image, it just fits.
        QRadialGradient glow(c, r + 13);
        glow.setColorAt(0.6, mix(look.base, kWhite, 0.5));
        glow.setColorAt(1.0, QColor(look.base.red(), look.base.green(), look.base.blue(), 0));
        g.setPen(Qt::NoPen);
        g.setBrush(glow);
        g.drawEllipse(c, r + 13, r + 13);
    }
    // The ring box is 3.5r wide by 0.9r tall: 94.5 by 24.3 px for r = 27, spanning x 8.75 to
    // 103.25 inside the 112 px image.
    const QRectF ringBox(c.x() - r * 1.75, c.y() - r * 0.45, r * 3.5, r * 0.9);
    if (look.ring) {
        g.setPen(QPen(band, 4));
        g.setBrush(Qt::NoBrush);
        // The upper half of the ring is drawn before the sphere so the planet hides it. The lower
        // half is drawn after, so the ring seems to pass behind the planet and round its front.
        g.drawArc(ringBox, 0, 180 * 16); // back half
    }
    sphere(g, c, r, base);
    g.save();
    QPainterPath clip;
    // Clipping 1 px inside the radius keeps clouds, craters and bands within the sphere's outline.
    clip.addEllipse(c, r - 1, r - 1);
    g.setClipPath(clip);
    g.setPen(Qt::NoPen);
    if (look.clouds) {
        g.setBrush(QColor(band.red(), band.green(), band.blue(), 200));
        g.drawEllipse(QPointF(44, 26), 12, 4);
        g.drawEllipse(QPointF(66, 44), 14, 4);
        g.drawEllipse(QPointF(50, 56), 9, 3);
        g.setBrush(mix(QColor(0x40, 0xC0, 0x50), Qt::black, dim));
        g.drawEllipse(QPointF(62, 30), 7, 5);
        g.drawEllipse(QPointF(43, 44), 6, 7);
    } else if (look.craters) {
        g.setBrush(band);
        for (auto k : {QPointF(46, 30), QPointF(64, 36), QPointF(54, 54), QPointF(70, 50), QPointF(42, 48)})
            g.drawEllipse(k, 4 + std::fmod(k.x(), 3.0), 3 + std::fmod(k.y(), 2.0));
    } else {
        // gas-giant bands
        g.setBrush(band);
        // There are five stripes 10 px apart, from 20 px above the centre to 20 px below it. The
        // middle stripe is 6 px tall and the others 4 px.
        for (int i = -2; i <= 2; ++i)
            g.drawRect(QRectF(c.x() - r, c.y() + i * 10 - 2, 2 * r, 4 + (i == 0 ? 2 : 0)));
        if (colour == "YELLOW") {
            g.setBrush(mix(QColor(0xC0, 0x40, 0x10), Qt::black, dim));
            g.drawEllipse(QPointF(64, 48), 6, 3.5); // storm spot
        }
    }
    g.restore();
    if (look.ring) {
        g.setPen(QPen(band, 4));
        g.setBrush(Qt::NoBrush);
        g.drawArc(ringBox, 180 * 16, 180 * 16); // front half
    }
    if (lit) {
        g.setPen(QPen(mix(look.base, Qt::black, 0.3), 2));
        // Four plus-shaped sparkles, each 8 px across, sit near the corners.
        for (auto s : {QPointF(16, 14), QPointF(96, 66), QPointF(97, 16), QPointF(14, 64)}) {
            g.drawLine(s - QPointF(4, 0), s + QPointF(4, 0));
            g.drawLine(s - QPointF(0, 4), s + QPointF(0, 4));
        }
    }
    g.end();
    // The planet is returned laid on the window face, ready for the game to key out the face.
    return onFace(img, kMemoryFace);
}

QImage saucerSprite(const QString& name)
{
    // The saucer is drawn at 32 by 21, since 32*2/3 rounds down. Copying a 32x32 rect that starts
    // 6 rows above the image places it at rows 6 to 26, with the rest left transparent.
    if (name == "UFO")
        return saucerArgb(32, 32 * 2 / 3, QColor(0xA8, 0xB0, 0xC0), QColor(0x38, 0x40, 0x58), QColor(0xA0, 0xE0, 0xFF), true)
            .copy(0, -6, 32, 32);
    if (name == "BONUS") {
        // The gold saucer is 21 px tall and placed from row 8 by the same copy.
        QImage img = saucerArgb(32, 21, QColor(0xF8, 0xC8, 0x30), QColor(0x80, 0x50, 0x00), QColor(0xFF, 0xF0, 0xA0), false)
                         .copy(0, -8, 32, 32);
        Pix p(img);
        // The plus mark near (15, 12) is drawn both as text and as two crossing bars in the same
        // orange.
        p.text(13, 11, "+", QColor(0xC0, 0x50, 0x00));
        p.rect(14, 12, 3, 1, QColor(0xC0, 0x50, 0x00));
        p.rect(15, 11, 1, 3, QColor(0xC0, 0x50, 0x00));
        for (auto s : {QPoint(3, 4), QPoint(28, 6), QPoint(5, 28), QPoint(27, 27)})
            p.stamp(s.x() - 1, s.y() - 1, {".y.", "yyy", ".y."}, {{'y', QColor(0xFF, 0xE8, 0x40)}});
        return p.img;
    }
    // The other sprites start from a blank 32x32 Pix. An unknown name prints an error and ends the
    // program with status 1.
    Pix p(32, 32);
    if (name == "BOOM") explosion(p);
    else if (name == "NERD") nerd(p, false);
    else if (name == "NERDHIT") nerd(p, true);
    else {
        std::fprintf(stderr, "artgen: no saucer sprite %s\n", qPrintable(name));
        std::exit(1);
    }
    return p.img;
}

QImage space()
{
    // The backdrop is opaque at 414 by 228, with a vertical gradient from near-black at the top to
    // deep violet at the bottom.
    QImage img(414, 228, QImage::Format_RGB32);
    QPainter g(&img);
    QLinearGradient lg(0, 0, 0, 228);
    lg.setColorAt(0, QColor(0x04, 0x06, 0x1C));
    lg.setColorAt(1, QColor(0x18, 0x0C, 0x3C));
    g.fillRect(img.rect(), lg);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    // Three faint nebulae are drawn as circular radial gradients, each filling an ellipse squashed
    // to 0.7 of its width. Their alphas are 60, 55 and 35.
    for (auto n : {std::make_tuple(QPointF(300, 60), 80.0, QColor(0x80, 0x30, 0xA0, 60)),
                   std::make_tuple(QPointF(90, 170), 70.0, QColor(0x20, 0x60, 0xB0, 55)),
                   std::make_tuple(QPointF(200, 110), 50.0, QColor(0xB0, 0x30, 0x60, 35))}) {
        QRadialGradient rg(std::get<0>(n), std::get<1>(n));
        rg.setColorAt(0, std::get<2>(n));
        rg.setColorAt(1, QColor(0, 0, 0, 0));
        g.setBrush(rg);
        g.drawEllipse(std::get<0>(n), std::get<1>(n), std::get<1>(n) * 0.7);
    }
    // Antialiasing is turned off so each star lands on whole pixels. The fixed seed 42 gives the
    // same sky every run.
    g.setRenderHint(QPainter::Antialiasing, false);
    stars(g, 414, 228, 260, 42, 255);
    g.end();
    return img;
}

QImage planet(const QString& name, int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    if (name == "PLANET1") {
        // our home world: oceans, green lands, clouds
        const QPointF c(w / 2.0, h / 2.0);
        // Taking the smaller side, less 1.5 px, keeps the sphere and its pen inside a non-square
        // image.
        const double r = std::min(w, h) / 2.0 - 1.5;
        sphere(g, c, r, QColor(0x28, 0x78, 0xE0));
        QPainterPath clip;
        clip.addEllipse(c, r - 1, r - 1);
        g.setClipPath(clip);
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(0x40, 0xB8, 0x48));
        g.drawEllipse(c + QPointF(-10, -8), 12, 9);
        g.drawEllipse(c + QPointF(12, 10), 10, 13);
        g.drawEllipse(c + QPointF(-14, 16), 7, 5);
        g.setBrush(QColor(0xFF, 0xFF, 0xFF, 210));
        g.drawEllipse(c + QPointF(4, -18), 13, 3);
        g.drawEllipse(c + QPointF(-6, 6), 10, 2.5);
    } else if (name == "PLANET2") {
        const QPointF c(w / 2.0, h / 2.0);
        const double r = std::min(w, h) / 2.0 - 1.5;
        sphere(g, c, r, QColor(0xE8, 0x80, 0x30));
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(0xA0, 0x48, 0x18));
        for (auto k : {QPointF(-7, -6), QPointF(8, 4), QPointF(-3, 10), QPointF(10, -9)})
            g.drawEllipse(c + k, 3.5, 3.0);
    } else if (name == "FARPLANET") {
        const QPointF c(w / 2.0, h / 2.0);
        // The sphere radius comes from the height alone. The full-width ring is drawn in two
        // halves around it, the upper behind and the lower in front, the same way as the ringed
        // memory planet.
        const double r = h / 2.0 - 5;
        const QRectF ring(1.5, c.y() - 6, w - 3.0, 12);
        g.setPen(QPen(QColor(0xE0, 0xC8, 0x90), 3));
        g.drawArc(ring, 0, 180 * 16);
        sphere(g, c, r, QColor(0xE0, 0x90, 0xB0));
        g.setPen(QPen(QColor(0xE0, 0xC8, 0x90), 3));
        g.drawArc(ring, 180 * 16, 180 * 16);
    } else {
        std::fprintf(stderr, "artgen: no planet %s\n", qPrintable(name));
        std::exit(1);
    }
    g.end();
    return img;
}

QImage missile()
{
    QImage img(27, 25, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    // The 26 px missile is turned -40 degrees, so its nose points up and to the right inside the
    // 27x25 image.
    missileShape(g, QPointF(14.5, 11.5), 26, -40); // heading up and to the right
    g.end();
    return img;
}

QImage missileIcon()
{
    // The opaque icon has a yellow-ringed disc of radius 16 centred in 37 px, with a larger
    // missile at -45 degrees.
    QImage img(37, 37, QImage::Format_RGB32);
    img.fill(kSpace);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0xFF, 0xD0, 0x30), 2));
    g.setBrush(QColor(0x20, 0x28, 0x60));
    g.drawEllipse(QPointF(18.5, 18.5), 16, 16);
    missileShape(g, QPointF(19.5, 17.5), 30, -45);
    g.end();
    return img;
}

// level (0..2) indexes the border colours, the labels and the saucer layouts, and level + 1
// saucers are drawn. The star seed 3 + level gives each level its own fixed sky.
QImage difficulty(int level)
{
    const QColor border[] = {QColor(0x40, 0xD0, 0x40), QColor(0xFF, 0xB0, 0x20), QColor(0xF0, 0x30, 0x30)};
    const char* label[] = {"EASY", "MED", "HARD"};
    QImage img(40, 40, QImage::Format_RGB32);
    img.fill(kSpace);
    QPainter g(&img);
    stars(g, 40, 40, 14, 3 + unsigned(level), 220);
    g.setRenderHint(QPainter::Antialiasing);
    const QImage s = saucerArgb(16, 11, QColor(0xA8, 0xB0, 0xC0), QColor(0x38, 0x40, 0x58), QColor(0xA0, 0xE0, 0xFF), false);
    const QPoint pos[3][3] = {{{12, 10}}, {{4, 6}, {20, 14}}, {{2, 4}, {22, 4}, {12, 16}}};
    for (int i = 0; i <= level; ++i)
        g.drawImage(pos[level][i], s);
    g.end();
    Pix p(img);
    // Two nested one-pixel frames make a 2 px border in the level's colour.
    p.frame(0, 0, 40, 40, border[level]);
    p.frame(1, 1, 38, 38, border[level]);
    const QString t = label[level];
    // The label is centred across the 40 px width using Pix::textWidth. The picture is returned as
    // opaque RGB32.
    p.text((40 - Pix::textWidth(t)) / 2, 31, t, kWhite);
    return p.img.convertToFormat(QImage::Format_RGB32);
}

QImage saucerIcon()
{
    // The icon is the piloted saucer at 32 by 22, placed at rows 5 to 26 of a clear 32x32 square.
    return saucerArgb(32, 22, QColor(0xA8, 0xB0, 0xC0), QColor(0x38, 0x40, 0x58), QColor(0xA0, 0xE0, 0xFF), true).copy(0, -5, 32, 32);
}

QImage bigSaucer(int w, bool beam)
{
    // The saucer is two thirds as tall as it is wide. A beam adds w more rows below: w = 90 gives
    // a 90x150 image. The beam is drawn first so the hull covers its top. It widens from
    // 0.35..0.65w to 0.05..0.95w and fades from alpha 170 to 40.
    const int h = w * 2 / 3;
    QImage img(w, h + (beam ? w : 0), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    if (beam) {
        QLinearGradient lg(0, h * 0.5, 0, h + w);
        lg.setColorAt(0, QColor(0xFF, 0xFF, 0xA0, 170));
        lg.setColorAt(1, QColor(0xFF, 0xFF, 0xA0, 40));
        g.setPen(Qt::NoPen);
        g.setBrush(lg);
        g.drawPolygon(QPolygonF({QPointF(w * 0.35, h * 0.6), QPointF(w * 0.65, h * 0.6), QPointF(w * 0.95, h + w),
                                 QPointF(w * 0.05, h + w)}));
    }
    saucerShape(g, QRectF(0.5, 0.5, w - 1.0, h - 1.0), QColor(0xA8, 0xB0, 0xC0), QColor(0x38, 0x40, 0x58),
                QColor(0xA0, 0xE0, 0xFF), false);
    g.end();
    return img;
}

} // namespace art
