// Buttons, need icons, rock-scissors-paper hands and the cursors.
#include "drawings.h"
#include "pix.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace art {
namespace {

// Draws the item pictures for the art generator: food and care glyphs, fixed game buttons, need
// icons, rock-scissors-paper hands, a ball and mouse cursors. Most small drawers paint onto a Pix
// by building Masks from rects, ellipses and lines, combining them and filling each with a fill
// and an outline colour; a few use a QPainter on the Pix image directly. The public functions pick
// a drawer by asset name: food and glyph drawers go to buttonStrip with a cell size and a count,
// need icons and the ball fill one fresh Pix, and hands and cursors use antialiased QPainter
// paths. An unknown name in foodStrip, glyphStrip, needIcon or cursor prints to stderr and ends
// the process with status 1.
const QColor kInk(0x1A, 0x1A, 0x26);
const QColor kWhite(0xFF, 0xFF, 0xFF);

// Builds a mask of the pixels set in both a and b, sized from a; every caller passes two masks of
// the same size. It is used to cut an ellipse down to its upper or lower part, such as a bowl or a
// bun.
Mask intersect(const Mask& a, const Mask& b)
{
    // Starts from an empty mask and sets one 1x1 cell for each pixel the two inputs share.
    Mask m(a.width(), a.height());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.at(x, y) && b.at(x, y))
                m.rect(x, y, 1, 1);
    return m;
}

// --- food and care glyphs (25 wide unless said) ---

void cereal(Pix& p)
{
    // The spoon and the flakes are drawn first so the bowl painted afterwards covers their lower
    // parts and they seem to sit inside it.
    const QColor bowl(0x3C, 0x8C, 0xF0), bowlLine(0x14, 0x38, 0x80), milk(0xFF, 0xFF, 0xFF);
    const QColor flake(0xF4, 0xB0, 0x30), flakeLine(0xA0, 0x60, 0x10);
    // spoon behind the cereal
    p.line(15, 12, 21, 3, QColor(0x60, 0x68, 0x78), 2);
    p.line(16, 11, 21, 4, QColor(0xD0, 0xD4, 0xDC));
    // Flake centres as {x, y}; the +0.5 below puts each ellipse on the pixel centre.
    const int flakes[][2] = {{6, 10}, {10, 8}, {14, 9}, {18, 11}, {8, 12}, {12, 11}, {16, 12}, {4, 12}, {20, 12}};
    for (auto& f : flakes)
        p.ellipse(f[0] + 0.5, f[1] + 0.5, 2.2, 1.8, flake, flakeLine);
    Mask b(25, 25);
    // The bowl is the part of this ellipse from row 13 downward, left by intersecting it with the
    // rect below.
    b.ellipse(12.5, 12.0, 11.5, 10.0);
    Mask lower(25, 25);
    lower.rect(0, 13, 25, 12);
    p.paint(intersect(b, lower), bowl, bowlLine);
    // The milk surface runs along row 13, the flat top of the half-ellipse, with one outline pixel
    // closing each end.
    p.rect(2, 13, 21, 1, milk);
    p.rect(1, 13, 1, 1, bowlLine);
    p.rect(23, 13, 1, 1, bowlLine);
    p.rect(6, 16, 3, 1, QColor(0xA8, 0xD4, 0xFF)); // shine
    p.rect(9, 22, 7, 1, bowlLine);
}

void burgerGlyph(Pix& p)
{
    const QColor bun(0xE8, 0xA0, 0x40), bunLine(0x8A, 0x50, 0x10), seed(0xFF, 0xF6, 0xD8);
    // The top bun is the ellipse cut to rows 0 to 10, giving a dome with a flat base.
    Mask top(25, 25);
    top.ellipse(12.5, 10.5, 10.5, 7.0);
    Mask upper(25, 25);
    upper.rect(0, 0, 25, 11);
    p.paint(intersect(top, upper), bun, bunLine);
    p.rect(2, 10, 21, 1, bunLine);
    for (auto s : {QPoint(8, 6), QPoint(12, 5), QPoint(16, 6), QPoint(10, 8), QPoint(15, 8)})
        p.rect(s.x(), s.y(), 2, 1, seed);
    // lettuce, tomato, cheese, patty
    for (int x = 1; x < 24; ++x)
        p.set(x, 11 + (x % 3 == 0 ? 1 : 0), QColor(0x48, 0xB8, 0x38));
    p.rect(2, 12, 21, 1, QColor(0x48, 0xB8, 0x38));
    p.rect(2, 13, 21, 2, QColor(0xE8, 0x30, 0x30));
    p.rect(1, 15, 23, 1, QColor(0xFF, 0xD0, 0x20));
    p.set(5, 16, QColor(0xFF, 0xD0, 0x20));
    p.set(18, 16, QColor(0xFF, 0xD0, 0x20));
    p.rect(2, 16, 21, 3, QColor(0x74, 0x3C, 0x18));
    p.rect(2, 16, 3, 1, QColor(0x74, 0x3C, 0x18));
    // Two overlapping rects give the bottom bun a bevel: rows 19 to 21 span columns 2 to 22, and
    // row 22 only spans 3 to 21 because only the first rect reaches it.
    Mask bottom(25, 25);
    bottom.rect(3, 19, 19, 4);
    bottom.rect(2, 19, 21, 3);
    p.paint(bottom, bun, bunLine);
}

void iceCream(Pix& p)
{
    const QColor cone(0xE0, 0xA8, 0x58), coneLine(0x8A, 0x58, 0x18);
    // The cone is drawn with a raw QPainter on the Pix image, and the painter is ended before the
    // Pix calls so the scoop painted after it lands on top of the cone.
    QPainter g(&p.img);
    g.setPen(coneLine);
    g.setBrush(cone);
    g.drawPolygon(QPolygon({QPoint(6, 11), QPoint(18, 11), QPoint(12, 24)}));
    g.setPen(QPen(coneLine, 1));
    // Each pass adds one waffle line from each side; with k = 0, 1, 2 the lines start at x 8, 11,
    // 14 and 16, 13, 10 and end one row higher each time.
    for (int k = 0; k < 3; ++k) {
        g.drawLine(8 + 3 * k, 12, 11 + 3 * k, 18 - k);
        g.drawLine(16 - 3 * k, 12, 13 - 3 * k, 18 - k);
    }
    g.end();
    p.ellipse(12.5, 9.0, 7.2, 6.0, QColor(0xFF, 0x9C, 0xC8), QColor(0xB0, 0x30, 0x70));
    p.rect(6, 13, 13, 1, QColor(0xB0, 0x30, 0x70));
    p.rect(9, 5, 2, 2, QColor(0xFF, 0xD8, 0xEA));
    p.ellipse(13.5, 3.0, 2.2, 2.2, QColor(0xE0, 0x10, 0x20), QColor(0x80, 0x00, 0x10));
    p.line(14, 1, 16, 0, QColor(0x30, 0x80, 0x30));
    for (auto s : {QPoint(10, 9), QPoint(14, 7), QPoint(16, 10), QPoint(12, 11)})
        p.set(s.x(), s.y(), QColor(0x60, 0x30, 0xC0)); // sprinkles
}

void milkBottle(Pix& p)
{
    const QColor glass(0xFF, 0xFF, 0xFF), line(0x50, 0x60, 0x88), cap(0x30, 0x70, 0xE0);
    // The bottle outline is the union of a neck, a rounded shoulder, the body and a base row one
    // pixel narrower on each side.
    Mask m(25, 25);
    m.rect(9, 4, 7, 5);
    m.ellipse(12.5, 11.5, 6.5, 4.5);
    m.rect(6, 11, 13, 12);
    m.rect(7, 23, 11, 1);
    p.paint(m, glass, line);
    p.rect(9, 1, 7, 4, cap);
    p.frame(9, 1, 7, 4, QColor(0x14, 0x30, 0x80));
    p.rect(7, 15, 11, 5, QColor(0x50, 0x9C, 0xF0));
    p.stamp(11, 15, {".w.", "www", "www"}, {{'w', kWhite}}); // a milk drop on the label
    p.set(8, 12, QColor(0xD8, 0xE8, 0xFF));
    p.set(8, 13, QColor(0xD8, 0xE8, 0xFF));
}

void diaper(Pix& p)
{
    const QColor cloth(0xFF, 0xFF, 0xFF), line(0x70, 0x80, 0xA0), tab(0x60, 0xB8, 0xFF);
    Mask m(25, 25);
    m.rect(1, 5, 23, 6);
    // Tapers the lower half into a V; the inset grows 6 pixels over 10 rows, so y = 11 gives inset
    // 1 (x 2, width 21) and y = 20 gives inset 7 (x 8, width 9).
    for (int y = 11; y < 21; ++y) {
        const int inset = (y - 10) * 6 / 10 + 1;
        m.rect(1 + inset, y, 23 - 2 * inset, 1);
    }
    p.paint(m, cloth, line);
    p.rect(1, 5, 4, 4, tab);
    p.rect(20, 5, 4, 4, tab);
    p.rect(2, 11, 21, 1, QColor(0xC8, 0xD4, 0xE8));
    // a small yellow duck print
    p.stamp(10, 13, {".yy..", "yykyo", "yyyy.", ".yyy."}, {{'y', QColor(0xFF, 0xD8, 0x30)}, {'k', kInk}, {'o', QColor(0xF0, 0x80, 0x20)}});
}

void showerHead(Pix& p)
{
    const QColor steel(0xB8, 0xC0, 0xCC), line(0x48, 0x50, 0x68), water(0x38, 0x98, 0xF0);
    // Pipe drawn as a width-3 outline line, then the steel core over it.
    p.line(1, 2, 9, 2, line, 3);
    p.line(1, 2, 9, 2, steel);
    p.line(9, 2, 12, 5, line, 3);
    // The head is the upper part of this ellipse, cut at row 10 so it reads as a dome opening
    // downward.
    Mask head(25, 25);
    head.ellipse(14.5, 8.5, 8.5, 4.0);
    Mask up(25, 25);
    up.rect(0, 0, 25, 10);
    p.paint(intersect(head, up), steel, line);
    p.rect(6, 9, 17, 1, line);
    // Six drops, x = 7, 10, ..., 22, with y alternating between 12 and 15 so the spray is
    // staggered; each drop is two short segments.
    for (int i = 0; i < 6; ++i) {
        const int x = 7 + i * 3;
        const int y = 12 + (i % 2) * 3;
        p.line(x - 1, y, x - 2, y + 3, water);
        p.line(x - 3, y + 6, x - 3, y + 8, water);
    }
}

void iceLolly(Pix& p)
{
    const QColor stick(0xE8, 0xC8, 0x88), stickLine(0x90, 0x70, 0x30);
    // The stick is drawn before the body so the body covers its top end.
    p.rect(6, 17, 3, 7, stick);
    p.frame(6, 17, 3, 7, stickLine);
    // The mask is 15 wide to match the 15x25 cell foodStrip gives this drawer.
    Mask m(15, 25);
    m.ellipse(7.5, 5.5, 5.5, 4.5);
    m.rect(2, 5, 11, 14);
    p.paint(m, QColor(0xFF, 0x80, 0x20), QColor(0xA0, 0x30, 0x00));
    p.rect(3, 7, 9, 3, QColor(0xFF, 0xE0, 0x50));
    p.rect(3, 13, 9, 3, QColor(0xF0, 0x30, 0x40));
    p.rect(4, 3, 1, 3, QColor(0xFF, 0xD0, 0xA0));
}

void colaCan(Pix& p)
{
    const QColor red(0xE0, 0x20, 0x28), line(0x70, 0x08, 0x10), silver(0xC8, 0xCC, 0xD4), silverLine(0x60, 0x64, 0x70);
    // The can is a rect with a rounded bottom edge from a flat ellipse; the lid ellipse goes on
    // top after the body is painted.
    Mask m(25, 25);
    m.rect(7, 4, 11, 18);
    m.ellipse(12.5, 22.0, 5.5, 1.6);
    p.paint(m, red, line);
    p.ellipse(12.5, 3.5, 5.5, 1.8, silver, silverLine);
    p.rect(11, 2, 3, 1, silverLine); // ring pull
    // x / 2 % 2 flips every two columns, so x = 8, 9 sit on row 12 and x = 10, 11 on row 13; the
    // second loop repeats one row lower to make the wave two pixels thick.
    for (int x = 8; x < 17; ++x)
        p.set(x, 12 + ((x / 2) % 2), kWhite);
    for (int x = 8; x < 17; ++x)
        p.set(x, 13 + ((x / 2) % 2), kWhite);
    p.rect(9, 6, 1, 4, QColor(0xFF, 0x90, 0x90));
    p.rect(9, 17, 1, 3, QColor(0xFF, 0x90, 0x90));
}

// --- fixed game and care buttons ---

void clipboard(Pix& p)
{
    const QColor board(0xB0, 0x70, 0x30), boardLine(0x5A, 0x34, 0x10), paper(0xFF, 0xFF, 0xFF);
    p.rect(4, 3, 17, 21, board);
    p.frame(4, 3, 17, 21, boardLine);
    p.rect(6, 6, 13, 16, paper);
    p.rect(9, 1, 7, 4, QColor(0xB8, 0xC0, 0xCC));
    p.frame(9, 1, 7, 4, QColor(0x50, 0x58, 0x68));
    // Each bar as {x, height}; bars grow up from row 20, so heights 8, 10 and 4 put their tops at
    // rows 12, 10 and 16.
    const int bars[][2] = {{8, 6}, {11, 10}, {14, 4}};
    const QColor cols[] = {QColor(0xE0, 0x30, 0x30), QColor(0x30, 0xB0, 0x30), QColor(0x30, 0x60, 0xE0)};
    for (int i = 0; i < 3; ++i)
        p.rect(bars[i][0], 20 - bars[i][1], 2, bars[i][1], cols[i]);
    p.rect(7, 20, 11, 1, kInk);
    p.text(17, 8, "I", QColor(0x30, 0x60, 0xE0));
}

void syringeGlyph(Pix& p)
{
    const QColor barrel(0xE8, 0xF6, 0xFF), line(0x30, 0x40, 0x68), dose(0x40, 0xC0, 0xF0), steel(0x90, 0x98, 0xA8);
    p.line(2, 22, 7, 17, steel);
    Mask b(25, 25);
    // The barrel is a thick diagonal line; the dose is a thinner line over its lower half, painted
    // with a single colour.
    b.line(8, 16, 16, 8, 5);
    p.paint(b, barrel, line);
    Mask d(25, 25);
    d.line(8, 16, 12, 12, 3);
    p.paint(d, dose);
    p.line(14, 6, 18, 10, line, 2);  // flange
    p.line(17, 7, 21, 3, line);      // plunger rod
    p.line(19, 1, 23, 5, line, 2);   // thumb rest
}

void bookGlyph(Pix& p)
{
    const QColor cover(0xD8, 0x30, 0x30), line(0x70, 0x10, 0x10), page(0xFF, 0xFF, 0xF0), ink(0x80, 0x80, 0x90);
    p.rect(1, 5, 23, 16, cover);
    p.frame(1, 5, 23, 16, line);
    // Two pages are drawn over the cover, offset one row up, so the cover shows below them and
    // along the sides.
    p.rect(2, 4, 10, 15, page);
    p.rect(13, 4, 10, 15, page);
    p.frame(2, 4, 10, 15, ink);
    p.frame(13, 4, 10, 15, ink);
    p.rect(12, 4, 1, 17, line);
    for (int r = 0; r < 5; ++r) {
        p.rect(4, 7 + 2 * r, 6, 1, ink);
        p.rect(15, 7 + 2 * r, 6, 1, ink);
    }
    p.rect(17, 18, 2, 5, QColor(0x30, 0x60, 0xE0)); // bookmark
}

void scissorsHandGlyph(Pix& p)
{
    const QColor skin(0xF6, 0xC8, 0x9C), line(0x8A, 0x4E, 0x24);
    Mask m(25, 25);
    // Two raised fingers as thick lines from the knuckles upward, joined to a round fist.
    m.line(10, 13, 6, 3, 4);
    m.line(14, 13, 18, 3, 4);
    m.ellipse(12.5, 17.0, 7.0, 6.0);
    p.paint(m, skin, line);
    // Knuckle creases are drawn after the fist is painted so they stay visible over it.
    p.line(8, 14, 16, 14, line);
    p.line(8, 17, 16, 17, line);
    p.ellipse(7.5, 18.0, 2.6, 3.0, skin, line);
    p.rect(4, 23, 17, 2, QColor(0x30, 0x60, 0xD0)); // sleeve
}

void planetsGlyph(Pix& p)
{
    p.ellipse(7.5, 8.0, 5.8, 5.8, QColor(0x30, 0x80, 0xF0), QColor(0x10, 0x30, 0x80));
    p.rect(5, 6, 3, 2, QColor(0xD0, 0xF0, 0xFF));
    p.ellipse(18.5, 7.0, 4.6, 4.6, QColor(0xF0, 0x40, 0x30), QColor(0x80, 0x10, 0x10));
    p.ellipse(13.0, 18.0, 5.8, 5.8, QColor(0xFF, 0xD0, 0x30), QColor(0x90, 0x60, 0x00));
    // a ring round the yellow one
    const QColor ring(0xA0, 0x50, 0xE0);
    // The ring is three segments: two short ends outside the yellow planet and a longer stroke
    // across its lower half.
    p.line(5, 20, 7, 19, ring);
    p.line(19, 17, 21, 16, ring);
    p.line(8, 21, 18, 19, ring);
    p.ellipse(21.5, 19.5, 2.0, 2.0, QColor(0x50, 0xC0, 0x50), QColor(0x10, 0x60, 0x10));
}

void pegsGlyph(Pix& p)
{
    const QColor cols[] = {QColor(0xE8, 0x28, 0x28), QColor(0x28, 0xB8, 0x28), QColor(0x30, 0x58, 0xE8), QColor(0xF8, 0xD8, 0x20)};
    const QPoint at[] = {{7, 7}, {17, 7}, {7, 17}, {17, 17}};
    for (int i = 0; i < 4; ++i) {
        // Outline and highlight are both derived from the peg colour with mix, against black and
        // white, so the four pegs share one shading scheme.
        p.ellipse(at[i].x() + 0.5, at[i].y() + 0.5, 5.2, 5.2, cols[i], mix(cols[i], Qt::black, 0.55));
        p.rect(at[i].x() - 2, at[i].y() - 2, 2, 2, mix(cols[i], kWhite, 0.7));
    }
}

void saucerGlyph(Pix& p)
{
    p.ellipse(12.5, 10.5, 5.5, 5.5, QColor(0xA8, 0xE8, 0xFF), QColor(0x30, 0x60, 0x90));
    p.ellipse(12.5, 10.0, 2.5, 2.5, QColor(0x6D, 0xD4, 0x5A), QColor(0x22, 0x5E, 0x20));
    // The dome is drawn before the saucer body, which covers its lower half.
    p.ellipse(12.5, 15.0, 11.5, 4.0, QColor(0xB0, 0xB8, 0xC8), QColor(0x40, 0x48, 0x60));
    for (int x : {5, 10, 15, 20})
        p.set(x, 15, QColor(0xFF, 0xE0, 0x30));
    p.line(8, 20, 6, 23, QColor(0x40, 0xC0, 0xFF));
    p.line(17, 20, 19, 23, QColor(0x40, 0xC0, 0xFF));
}

void batAndBall(Pix& p)
{
    const QColor wood(0xD0, 0x90, 0x48), line(0x60, 0x36, 0x10);
    Mask m(25, 25);
    // Handle and barrel are lines of width 2 and 4 meeting at (9, 16), with a round end cap at the
    // barrel tip.
    m.line(4, 21, 9, 16, 2);
    m.line(9, 16, 18, 7, 4);
    m.ellipse(19.0, 6.0, 3.0, 3.0);
    p.paint(m, wood, line);
    p.ellipse(3.5, 21.5, 1.8, 1.8, line);
    p.ellipse(19.5, 19.5, 3.6, 3.6, kWhite, QColor(0x60, 0x60, 0x70));
    p.set(18, 18, QColor(0xE0, 0x20, 0x20));
    p.set(18, 20, QColor(0xE0, 0x20, 0x20));
    p.set(21, 19, QColor(0xE0, 0x20, 0x20));
}

// --- need icons ---

void drumstick(Pix& p)
{
    const QColor meat(0xC0, 0x68, 0x28), meatLine(0x60, 0x28, 0x08), bone(0xFF, 0xF8, 0xE8), boneLine(0x80, 0x78, 0x68);
    // The bone is painted first so the meat ellipse covers the end of the shaft and only the
    // knuckle end sticks out.
    Mask b(25, 25);
    b.line(13, 13, 19, 19, 3);
    b.ellipse(20.5, 21.5, 2.0, 2.0);
    b.ellipse(21.5, 19.0, 2.0, 2.0);
    p.paint(b, bone, boneLine);
    p.ellipse(10.0, 10.0, 8.0, 7.0, meat, meatLine);
    p.rect(6, 6, 3, 2, QColor(0xE8, 0xA0, 0x60));
    p.rect(5, 8, 1, 2, QColor(0xE8, 0xA0, 0x60));
}

void drop(Pix& p)
{
    const QColor water(0x30, 0x98, 0xF8), line(0x08, 0x38, 0x90);
    Mask m(25, 25);
    m.ellipse(12.5, 16.0, 7.5, 7.5);
    // A point on top of the round base; half grows by 1 every 2 rows, so y = 2 gives a single
    // pixel at x = 12 and y = 13 gives half = 6, spanning x 6 to 18.
    for (int y = 2; y < 14; ++y) {
        const int half = (y - 1) * 6 / 12;
        m.rect(12 - half, y, 2 * half + 1, 1);
    }
    p.paint(m, water, line);
    p.rect(8, 14, 2, 4, QColor(0xC8, 0xE8, 0xFF));
    p.set(10, 12, QColor(0xC8, 0xE8, 0xFF));
}

void thermometer(Pix& p)
{
    const QColor glass(0xFF, 0xFF, 0xFF), line(0x50, 0x58, 0x70), red(0xE8, 0x18, 0x18);
    // Tube, rounded top and bulb are joined in one mask so they share one outline.
    Mask t(25, 25);
    t.rect(9, 3, 6, 15);
    t.ellipse(12.0, 3.5, 3.0, 2.0);
    t.ellipse(12.0, 19.5, 4.6, 4.6);
    p.paint(t, glass, line);
    // Mercury is drawn inside the glass outline: a smaller bulb plus a column from row 7 to row
    // 17.
    p.ellipse(12.0, 19.5, 3.2, 3.2, red);
    p.rect(11, 7, 2, 11, red);
    // Tick marks at rows 5, 8, 11 and 14.
    for (int y = 5; y < 16; y += 3)
        p.rect(14, y, 1, 1, line);
    // fever lines
    const QColor heat(0xFF, 0x70, 0x20);
    p.line(18, 4, 20, 6, heat);
    p.line(20, 9, 23, 9, heat);
    p.line(18, 14, 20, 12, heat);
}

void fly(Pix& p)
{
    const QColor wing(0xC8, 0xE8, 0xFF), wingLine(0x60, 0x80, 0xA0), body(0x30, 0x30, 0x38), stink(0x88, 0x90, 0x20);
    p.ellipse(8.0, 8.5, 4.0, 3.0, wing, wingLine);
    p.ellipse(17.0, 8.5, 4.0, 3.0, wing, wingLine);
    p.ellipse(12.5, 14.0, 4.0, 5.0, body, kInk);
    p.ellipse(12.5, 9.5, 2.6, 2.4, body, kInk);
    p.set(11, 9, QColor(0xE0, 0x20, 0x20));
    p.set(13, 9, QColor(0xE0, 0x20, 0x20));
    for (int i = 0; i < 3; ++i) {
        p.line(8, 13 + 2 * i, 5, 14 + 3 * i, kInk);
        p.line(16, 13 + 2 * i, 19, 14 + 3 * i, kInk);
    }
    // Two stink trails at x = 2 and x = 22; i % 4 < 2 shifts rows in pairs, so trails wiggle one
    // pixel right and back as they go down.
    for (int x : {2, 22})
        for (int i = 0; i < 6; ++i)
            p.set(x + (i % 4 < 2 ? 0 : 1), 14 + i, stink);
}

// --- rock, scissors, paper ---

struct HandLook {
    QColor skin, line, pad, sleeve, sleeveLine;
    int fingers;
};

// Draws one finger in a frame rotated about base, so len always runs along the finger's own axis;
// the rect starts 0.3 * thick behind base so the root sinks into the palm. save and restore keep
// the rotation and brush from leaking into the next finger.
void finger(QPainter& g, QPointF base, double angleDeg, double len, double thick, const HandLook& h)
{
    g.save();
    g.translate(base);
    g.rotate(angleDeg);
    g.setBrush(h.skin);
    g.drawRoundedRect(QRectF(-thick * 0.3, -thick / 2, len, thick), thick / 2, thick / 2);
    if (h.pad.isValid()) {
        g.setBrush(h.pad);
        g.drawEllipse(QPointF(len - thick * 0.6, 0), thick * 0.45, thick * 0.45);
    }
    g.restore();
}

// Drawn pointing right in a 100x100 design box, then scaled to the picture.
QImage handImage(const HandLook& h, const QString& shape, int w, int hgt)
{
    // The painter scales the 100x100 design box to w by hgt, so every coordinate below is in
    // design units.
    Pix p(w, hgt);
    QPainter g(&p.img);
    g.setRenderHint(QPainter::Antialiasing);
    g.scale(w / 100.0, hgt / 100.0);
    QPen pen(h.line, 1.6);
    // A cosmetic pen keeps the outline 1.6 device pixels wide whatever the scale.
    pen.setCosmetic(true);
    g.setPen(pen);

    // NONE draws a bigger fist with a longer sleeve and shake lines; any shape other than PAPER
    // takes the fist branch.
    const bool none = shape == "NONE";
    // Four-finger hands use thinner fingers so they fit the same palm height.
    const double fingerH = h.fingers == 4 ? 13.5 : 18.0;
    // sleeve and wrist
    g.setBrush(h.sleeve);
    // The sleeve gets its own outline colour, then the main pen comes back for the hand.
    g.setPen(QPen(h.sleeveLine, 1.6));
    if (none)
        g.drawRect(QRectF(-2, 22, 30, 58));
    else
        g.drawRect(QRectF(-2, 30, 24, 44));
    g.setPen(pen);

    if (shape == "PAPER") {
        g.setBrush(h.skin);
        g.drawRoundedRect(QRectF(18, 26, 44, 52), 14, 14);
        // Fingers fan from the palm edge at x = 54; with 4 fingers each is 11 units apart,
        // starting at y = 36.75, at angles -12, -4, 4 and 12 degrees, and with 3 fingers 14.7
        // apart at -8, 0 and 8 degrees.
        for (int i = 0; i < h.fingers; ++i) {
            const double y = 30 + i * (44.0 / h.fingers) + fingerH / 2;
            finger(g, QPointF(54, y), (i - (h.fingers - 1) / 2.0) * 8, 44, fingerH, h);
        }
        finger(g, QPointF(36, 30), -55, 34, 14, h); // thumb
    } else {
        // fist: palm block with curled fingers on its front
        const QRectF palm = none ? QRectF(24, 8, 50, 84) : QRectF(18, 20, 50, 62);
        g.setBrush(h.skin);
        g.drawRoundedRect(palm, 14, 14);
        // Finger rows share the palm height less 3 units at each end; the normal palm is 62 tall,
        // so fh is 56 / 4 = 14 for four fingers or about 18.7 for three.
        const double fy0 = palm.top() + 3, fh = (palm.height() - 6) / h.fingers;
        // For SCISSORS the first two rows become extended fingers and the rest stay curled; other
        // fist shapes curl every row.
        const int curled = shape == "SCISSORS" ? h.fingers - 2 : h.fingers;
        for (int i = 0; i < h.fingers; ++i) {
            // Curled fingers stick out 12 units past the palm's right edge, or 10 for the larger
            // NONE fist.
            const QRectF r(palm.right() - 16, fy0 + i * fh, none ? 26 : 28, fh);
            if (shape == "SCISSORS" && i < 2) {
                finger(g, QPointF(palm.right() - 10, r.center().y()), i == 0 ? -14 : 12, 46, fingerH, h);
            } else if (i >= h.fingers - curled || shape != "SCISSORS") {
                g.setBrush(h.skin);
                g.drawRoundedRect(r, fh / 2, fh / 2);
                if (h.pad.isValid()) {
                    g.setBrush(h.pad);
                    g.drawEllipse(QPointF(r.right() - fh * 0.55, r.center().y()), fh * 0.3, fh * 0.3);
                }
            }
        }
        // thumb across the front
        g.setBrush(h.skin);
        // On SCISSORS the thumb is moved lower, clear of the two extended fingers.
        const double ty = none ? palm.top() + 4 : palm.top() + (shape == "SCISSORS" ? 44 : 2);
        g.drawRoundedRect(QRectF(palm.left() + 8, ty, 40, 16), 8, 8);
        if (none) {
            // shake lines: the hand is being pumped before the reveal
            QPen shake(h.line, 2.0);
            shake.setCosmetic(true);
            g.setPen(shake);
            // Three strokes off the right edge, at top, middle and bottom, sketch the motion.
            g.drawLine(QPointF(90, 14), QPointF(98, 6));
            g.drawLine(QPointF(92, 50), QPointF(99, 50));
            g.drawLine(QPointF(90, 86), QPointF(98, 94));
        }
    }
    g.end();
    return p.img;
}

} // namespace

QImage foodStrip(const QString& name)
{
    // Each strip is handed the cell width, height and a count with its drawer; ICELOLLY is 15 wide
    // and COLA passes 1 where the rest pass 3.
    if (name == "CEREAL") return buttonStrip(25, 25, 3, cereal);
    if (name == "BURGER") return buttonStrip(25, 25, 3, burgerGlyph);
    if (name == "ICECREAM") return buttonStrip(25, 25, 3, iceCream);
    if (name == "MILK") return buttonStrip(25, 25, 3, milkBottle);
    if (name == "CLEANEM1") return buttonStrip(25, 25, 3, diaper);
    if (name == "CLEANEM2") return buttonStrip(25, 25, 3, showerHead);
    if (name == "ICELOLLY") return buttonStrip(15, 25, 3, iceLolly);
    if (name == "COLA") return buttonStrip(25, 25, 1, colaCan);
    // An unknown name stops the generator with status 1 instead of writing a blank picture.
    std::fprintf(stderr, "artgen: no food strip %s\n", qPrintable(name));
    std::exit(1);
}

QImage glyphStrip(const QString& name)
{
    if (name == "INFOBTN") return buttonStrip(25, 25, 3, clipboard);
    if (name == "NEEDLEBTN") return buttonStrip(25, 25, 3, syringeGlyph);
    if (name == "STUDYBTN") return buttonStrip(25, 25, 3, bookGlyph);
    if (name == "RSPBTN") return buttonStrip(25, 25, 3, scissorsHandGlyph);
    if (name == "MEMORYBTN") return buttonStrip(25, 25, 3, planetsGlyph);
    if (name == "MMBTN") return buttonStrip(25, 25, 3, pegsGlyph);
    if (name == "SAUCERBTN") return buttonStrip(25, 25, 3, saucerGlyph);
    // BASEBALLBTN passes a count of 2 where the other buttons pass 3.
    if (name == "BASEBALLBTN") return buttonStrip(25, 25, 2, batAndBall);
    std::fprintf(stderr, "artgen: no glyph strip %s\n", qPrintable(name));
    std::exit(1);
}

QImage needIcon(const QString& name)
{
    // Every need icon is drawn on one 25x25 picture by the drawer its name picks.
    Pix p(25, 25);
    if (name == "HUNGRYICON") drumstick(p);
    else if (name == "THIRSTYICON") drop(p);
    else if (name == "ILLICON") thermometer(p);
    else if (name == "DIRTYICON") fly(p);
    else {
        std::fprintf(stderr, "artgen: no need icon %s\n", qPrintable(name));
        std::exit(1);
    }
    return p.img;
}

QImage hand(bool alien, const QString& shape, int w, int h)
{
    // The alien hand has three fingers and fingertip pads; the human hand has four fingers and an
    // invalid pad colour, so no pads are drawn.
    if (alien) {
        const HandLook look{QColor(0x6D, 0xD4, 0x5A), QColor(0x1C, 0x50, 0x1A), QColor(0xB4, 0xF0, 0x9C),
                            QColor(0xC0, 0xC8, 0xD8), QColor(0x50, 0x58, 0x70), 3};
        return handImage(look, shape, w, h);
    }
    const HandLook look{QColor(0xF6, 0xC8, 0x9C), QColor(0x80, 0x48, 0x20), QColor(),
                        QColor(0x38, 0x68, 0xD8), QColor(0x14, 0x2C, 0x70), 4};
    // The player's hand comes in from the right.
    return handImage(look, shape, w, h).mirrored(true, false);
}

QImage ball()
{
    Pix p(21, 21);
    p.ellipse(10.5, 10.5, 9.6, 9.6, kWhite, QColor(0x60, 0x60, 0x70));
    const QColor stitch(0xE0, 0x20, 0x20);
    // Seam stitches are placed on a curve: dx = (y - 10)^2 / 12 with integer division, so y = 4
    // and y = 16 give 3, y = 6 gives 1 and y = 10 gives 0, bowing both seams outward at the
    // middle.
    for (int y = 4; y <= 16; y += 2) {
        const int dx = (y - 10) * (y - 10) / 12;
        p.set(5 + dx, y, stitch);
        p.set(6 + dx, y + 1, stitch);
        p.set(15 - dx, y, stitch);
        p.set(14 - dx, y + 1, stitch);
    }
    p.rect(7, 4, 2, 1, QColor(0xE8, 0xEC, 0xF4));
    p.rect(4, 13, 1, 3, QColor(0xC8, 0xCC, 0xD8));
    return p.img;
}

QImage cursor(const QString& name)
{
    // Every cursor is a 32x32 ARGB picture that starts fully transparent.
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    if (name == "Bat" || name == "BatHit") {
        const bool hit = name == "BatHit";
        // The bat is drawn along the x axis and then turned to run from handle to tip; BatHit
        // moves the handle so the bat lies flatter, as mid-swing.
        const QPointF tip(28.5, 2.5);
        const QPointF handle = hit ? QPointF(2.5, 17.0) : QPointF(8.0, 30.0);
        const QLineF axis(handle, tip);
        g.translate(handle);
        // QLineF::angle counts counterclockwise while y grows downward on the image, so rotating
        // by the negated angle lines the x axis up with handle to tip.
        g.rotate(-axis.angle());
        const double len = axis.length();
        QPainterPath bat;
        // A thin handle out to 0.45 of the length, a barrel bulging to about 3.8 either side, and
        // a flat end at len.
        bat.moveTo(0, -1.5);
        bat.lineTo(len * 0.45, -1.6);
        bat.cubicTo(len * 0.7, -3.8, len - 3, -3.8, len, -2.0);
        bat.lineTo(len, 2.0);
        bat.cubicTo(len - 3, 3.8, len * 0.7, 3.8, len * 0.45, 1.6);
        bat.lineTo(0, 1.5);
        bat.closeSubpath();
        g.setPen(QPen(QColor(0x4A, 0x28, 0x08), 1.2));
        g.setBrush(QColor(0xD8, 0x98, 0x50));
        g.drawPath(bat);
        g.setBrush(QColor(0x4A, 0x28, 0x08));
        g.drawEllipse(QPointF(0, 0), 2.2, 2.2); // knob
        g.setPen(QPen(QColor(0xF0, 0xC8, 0x90), 1.0));
        g.drawLine(QPointF(len * 0.55, -1.2), QPointF(len - 3, -1.8));
        // The swoosh is drawn in picture coordinates, not along the bat.
        g.resetTransform();
        if (hit) {
            // swoosh under the swing
            g.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 220), 1.5));
            // QPainter arc angles are in sixteenths of a degree, so this arc starts at 30 degrees
            // and spans 50.
            g.drawArc(QRectF(2, 8, 30, 30), 30 * 16, 50 * 16);
            g.setPen(QPen(QColor(0x40, 0x40, 0x50, 200), 1.0));
            g.drawArc(QRectF(4, 12, 26, 26), 35 * 16, 45 * 16);
        }
    } else if (name == "Crosshair" || name == "Crosshair2") {
        const QPointF c(16.5, 16.5);
        if (name == "Crosshair2") {
            QPolygonF star;
            // Sixteen points alternating between radius 15 and 6 at steps of pi / 8 make an
            // eight-pointed star behind the sight.
            for (int i = 0; i < 16; ++i) {
                const double r = i % 2 ? 6.0 : 15.0;
                const double a = i * 3.14159265 / 8;
                star << c + QPointF(r * std::cos(a), r * std::sin(a));
            }
            g.setPen(QPen(QColor(0xE0, 0x60, 0x00), 1.0));
            g.setBrush(QColor(0xFF, 0xD0, 0x30));
            g.drawPolygon(star);
            g.setBrush(kWhite);
            g.setPen(Qt::NoPen);
            g.drawEllipse(c, 4.0, 4.0);
        }
        for (int pass = 0; pass < 2; ++pass) {
            // dark outline pass, then the bright line on top: visible on any backdrop
            g.setPen(QPen(pass ? QColor(0xFF, 0x30, 0x30) : QColor(0x10, 0x10, 0x10), pass ? 1.4 : 3.2));
            g.setBrush(Qt::NoBrush);
            g.drawEllipse(c, 10.0, 10.0);
            // The four arms stop short of the centre, leaving a gap from 12 to 21 on each axis.
            g.drawLine(QPointF(c.x(), 1), QPointF(c.x(), 12));
            g.drawLine(QPointF(c.x(), 21), QPointF(c.x(), 32));
            g.drawLine(QPointF(1, c.y()), QPointF(12, c.y()));
            g.drawLine(QPointF(21, c.y()), QPointF(32, c.y()));
        }
        g.end();
        // After the painter ends, the centre pixel is set to the bright red so the aim point shows
        // as one sharp pixel.
        img.setPixelColor(16, 16, QColor(0xFF, 0x30, 0x30));
        return img;
    } else if (name == "Hand") {
        // The painter is ended before Pix takes over the picture, so only the stamp writes to it.
        g.end();
        Pix p(img);
        // Each character picks a colour from the map given after the rows: k for the dark outline,
        // w for the white fill.
        p.stamp(0, 0, {
            "................",
            "..kk............",
            ".kwwk...........",
            ".kwwk...........",
            ".kwwk...........",
            ".kwwk...........",
            ".kwwkkk.........",
            ".kwwkwwkkk......",
            ".kwwkwwkwwkk....",
            ".kwwkwwkwwkwk...",
            "kkwwkwwkwwkwwk..",
            "kwkwwwwwwwwwwk..",
            "kwkwwwwwwwwwwk..",
            "kwwkwwwwwwwwwk..",
            ".kwwwwwwwwwwwk..",
            ".kwwwwwwwwwwwk..",
            "..kwwwwwwwwwk...",
            "..kwwwwwwwwwk...",
            "...kwwwwwwwk....",
            "...kwwwwwwwk....",
            "...kkkkkkkkk....",
        }, {{'k', QColor(0x10, 0x10, 0x18)}, {'w', kWhite}});
        return p.img;
    } else {
        // An unknown cursor name stops the generator with status 1.
        std::fprintf(stderr, "artgen: no cursor %s\n", qPrintable(name));
        std::exit(1);
    }
    // Reached by the two bat cursors; the crosshair and hand branches return early.
    g.end();
    return img;
}

} // namespace art
