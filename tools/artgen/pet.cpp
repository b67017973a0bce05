// The pet: one parametric drawing for every stage, pose and frame, drawn at
// 1x on a 40x40 grid so it stays crisp at its native size.
#include "drawings.h"
#include "pix.h"

#include <QPoint>
#include <QPointF>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace art {
namespace {

struct Skin { QColor fill, line, belly, tip, tipLine; };
// Normal colours of the pet's fill, outline, belly, antenna tips and their outline. The Weak pose
// switches to kPale.
const Skin kHealthy{QColor(0x6D, 0xD4, 0x5A), QColor(0x22, 0x5E, 0x20), QColor(0xB4, 0xF0, 0x9C),
                    QColor(0xFF, 0xD2, 0x3F), QColor(0xA8, 0x72, 0x00)};
const Skin kPale{QColor(0xBF, 0xD0, 0xB8), QColor(0x6A, 0x7E, 0x66), QColor(0xDD, 0xE6, 0xD8),
                 QColor(0xD8, 0xD0, 0xA8), QColor(0x8A, 0x84, 0x6A)};

const QColor kInk(0x1A, 0x1A, 0x26);
const QColor kRim(0x0C, 0x10, 0x0C);
const QColor kShirtLine(0x9C, 0x48, 0x00), kJeansLine(0x1C, 0x30, 0x78), kCapLine(0x86, 0x16, 0x16);
const QColor kDiaperLine(0x8C, 0x96, 0xAA);
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kMouth(0xA0, 0x16, 0x2A);
const QColor kTongue(0xFF, 0x80, 0x9C);
const QColor kBlush(0xFF, 0x96, 0xB4);
const QColor kTear(0x2E, 0x9C, 0xFF);
const QColor kTearLine(0x12, 0x50, 0xA8);
const QColor kZ(0x28, 0x3C, 0xC8);
const QColor kDirt(0x86, 0x60, 0x30);
const QColor kStink(0x8A, 0x8A, 0x2A);
const QColor kSpark(0xFF, 0xE0, 0x30);
const QColor kSparkLine(0xC0, 0x80, 0x00);

enum class Eye { Open, Blink, Happy, Sad, Squeeze, Half, Closed };
enum class Mouth { None, Smile, Grin, Frown, O, Wide, Chew, Flat, Wavy };

const QColor kSpoon(0xD0, 0xD4, 0xDC), kSpoonLine(0x60, 0x68, 0x78);
const Palette kCerealPal{{'f', QColor(0xF4, 0xB0, 0x30)}, {'o', QColor(0xA0, 0x60, 0x10)}, {'m', QColor(0xFF, 0xFF, 0xFF)},
                         {'b', QColor(0x3C, 0x8C, 0xF0)}, {'s', QColor(0xA8, 0xD4, 0xFF)}, {'L', QColor(0x14, 0x38, 0x80)}};

// Maps the letters of the face stamps to ink, white, mouth and tongue. Every eye and mouth stamp
// draws with it.
const Palette kFacePal{{'k', kInk}, {'w', kWhite}, {'r', kMouth}, {'p', kTongue}};

// A drink tipped up to the lips: (x, y) is where its opening meets the mouth
// and deg raises its far end above the level. u runs from the mouth along
// the drink, v across it (down is positive).
struct Tip {
    // The angle is converted once to its cosine and sine, which local() and pixel() share.
    Tip(double x, double y, double deg)
        : x(x), y(y), c(std::cos(deg * std::numbers::pi / 180)), s(std::sin(deg * std::numbers::pi / 180)) {}
    // Maps the centre of pixel (px, py) into drink coordinates. u is the distance along the drink
    // from the mouth point; v is the distance across it.
    QPointF local(int px, int py) const
    {
        const double dx = px + 0.5 - x, dy = py + 0.5 - y;
        return {dx * c - dy * s, dx * s + dy * c};
    }
    QPoint pixel(double u, double v) const
    {
        // Inverse of local(): returns the pixel whose centre lies nearest to drink coordinates (u,
        // v). This is how a point on the drink, such as where a hand holds it, becomes a pixel.
        return {int(std::lround(x + u * c + v * s - 0.5)), int(std::lround(y - u * s + v * c - 0.5))};
    }
    double x, y, c, s;
};

// Geometry of one stage (before the pose moves things).
struct Geo {
    bool baby, teen;
    double hcx, hcy, hrx, hry; // head (for the baby: the whole body)
    int eyeY;                  // top row of the eye whites
    int mouthY;                // centre row of the mouth
    int antRootY, antTipY, antTipDx;
    QPoint shoulderL, shoulderR, restL, restR;
};

// Teen, and any stage value the switch does not handle, falls through to the teen geometry after
// the switch.
Geo geometry(Stage s)
{
    switch (s) {
    case Stage::Baby:
        // The baby's "head" is its whole round body, centred low at y 27.5, which is why its eye
        // and mouth rows sit much lower than the others'.
        return {true, false, 20, 27.5, 11.6, 10.6, 21, 30, 19, 12, 8, {11, 28}, {28, 28}, {7, 31}, {32, 31}};
    case Stage::Kid:
        return {false, false, 20, 15.5, 10.6, 9.6, 10, 20, 8, 2, 7, {15, 26}, {24, 26}, {10, 32}, {29, 32}};
    case Stage::Teen:
        break;
    }
    return {false, true, 20, 14.0, 9.6, 9.0, 11, 19, 6, 1, 8, {15, 25}, {24, 25}, {10, 32}, {29, 32}};
}

// Draws one pet picture into a 40x40 Pix. draw() applies pose offsets to its own copy of the stage
// geometry, then paints back to front: antennae, body, head, clothes, face, arms, props, and
// finally the outline darkening.
class PetPainter {
public:
    // The Weak pose takes the pale skin. Every other pose uses the healthy one.
    PetPainter(Stage st, Pose pose, int frame) : st_(st), pose_(pose), f_(frame), g_(geometry(st))
    {
        skin_ = pose == Pose::Weak ? kPale : kHealthy;
    }

    QImage draw();
    // The head alone, on a geometry of its own (the program's icon).
    PetPainter(const Geo& g, double tipR) : st_(Stage::Kid), pose_(Pose::Happy), f_(0), g_(g), skin_(kHealthy), tipR_(tipR) {}
    QImage face();

private:
    // Moves every vertical landmark of the figure by dy. Sizes and x positions do not change. The
    // body's top follows through hcy, but the legs and feet stay at fixed rows.
    void shift(int dy)
    {
        g_.hcy += dy; g_.eyeY += dy; g_.mouthY += dy; g_.antRootY += dy; g_.antTipY += dy;
        g_.shoulderL.ry() += dy; g_.shoulderR.ry() += dy; g_.restL.ry() += dy; g_.restR.ry() += dy;
    }
    void antennae(int droop);
    void bodyBelow();
    void head();
    void eyes(Eye e, int lookX, int lookY);
    void mouth(Mouth m);
    void blush();
    void arm(QPoint shoulder, QPoint hand);
    void teenCap();
    void rim();
    void babyDiaper(const QColor& fill, const QColor& line, bool stained);
    void sparkle(int x, int y, bool big);
    void bubble(int x, int y, int r);
    void tear(int x, int y);
    void fly(int x, int y);
    void stink(int x, int y, int phase);

    // props
    void burger(int x, int y, bool bitten);
    void cerealBowl(int x, int y);
    void spoon(int x, int y, bool loaded);
    void drink(bool milk, const Tip& t, int surface);
    void syringe(int x, int y, bool pressed);
    void book(int x, int y, bool turning);
    void baseball(int x, int y);
    void glove(int x, int y);

    // The head ellipse as a mask. head() fills it, and babyDiaper() cuts the diaper out of it.
    Mask headMask() const
    {
        Mask m(40, 40);
        m.ellipse(g_.hcx, g_.hcy, g_.hrx, g_.hry);
        return m;
    }

    Stage st_;
    Pose pose_;
    int f_;
    Geo g_;
    Skin skin_;
    double tipR_ = 1.9; // antenna balls
    // The canvas this painter draws into.
    Pix p_{40, 40};
};

// Tip x lies one pixel beyond antTipDx from the middle: for Kid (7), the tips are at 12 and 27. A
// droop lowers the tips and pushes them outwards by droop/2 pixels, truncated. With droop 5 on the
// left: tipX 12 − 2 = 10, tipY 2 + 5 = 7.
void PetPainter::antennae(int droop)
{
    for (int side : {-1, 1}) {
        const int rootX = side < 0 ? 16 : 23;
        int tipX = side < 0 ? 20 - g_.antTipDx - 1 : 19 + g_.antTipDx + 1;
        int tipY = g_.antTipY + droop;
        if (droop > 0)
            tipX += side * droop / 2;
        Mask m(40, 40);
        // The stalk starts two rows below antRootY. The head is painted later and covers its root.
        m.line(rootX, g_.antRootY + 2, tipX, tipY + 1, 1);
        p_.paint(m, skin_.line);
        p_.ellipse(tipX + 0.5, tipY + 0.5, tipR_, tipR_, skin_.tip, skin_.tipLine);
    }
}

// The legs are painted first, then the body ellipse, which covers their tops. Only the feet stick
// out below.
void PetPainter::bodyBelow()
{
    if (g_.baby) {
        // little feet peeking out under the round body
        p_.ellipse(15, 37.5, 3.0, 1.8, skin_.fill, skin_.line);
        p_.ellipse(25, 37.5, 3.0, 1.8, skin_.fill, skin_.line);
        return;
    }
    if (!g_.teen) {
        // For Kid: int(15.5 + 9.6) − 3 = 22. The body ellipse then has centre row 29 and vertical
        // radius 7, so it spans about rows 22 to 36 and tucks under the chin.
        const int top = int(g_.hcy + g_.hry) - 3;
        p_.rect(15, 33, 4, 4, skin_.line);
        p_.rect(21, 33, 4, 4, skin_.line);
        p_.rect(16, 33, 2, 3, skin_.fill);
        p_.rect(22, 33, 2, 3, skin_.fill);
        p_.ellipse(16, 37.0, 3.0, 1.6, skin_.fill, skin_.line);
        p_.ellipse(24, 37.0, 3.0, 1.6, skin_.fill, skin_.line);
        Mask body(40, 40);
        body.ellipse(20, (top + 35) / 2.0 + 0.5, 7.6, (35 - top) / 2.0 + 0.5);
        p_.paint(body, skin_.fill, skin_.line);
        Mask belly(40, 40);
        belly.ellipse(20, (top + 35) / 2.0 + 1.5, 4.2, (35 - top) / 2.0 - 2.0);
        p_.paint(belly, skin_.belly);
        return;
    }
    // Teen: T-shirt, jeans and trainers.
    const int top = int(g_.hcy + g_.hry) - 1;
    const QColor shirt(0xFF, 0x8A, 0x1C), shirtLine = kShirtLine;
    const QColor jeans(0x3E, 0x64, 0xD0), jeansLine = kJeansLine;
    const QColor shoe(0x30, 0x30, 0x38), sole(0xF4, 0xF4, 0xF4);
    p_.rect(14, 31, 12, 5, jeansLine);
    p_.rect(15, 31, 4, 4, jeans);
    p_.rect(21, 31, 4, 4, jeans);
    // Paints the gap between the legs with a zero-alpha colour.
    p_.rect(19, 32, 2, 4, QColor(0, 0, 0, 0));
    p_.rect(13, 36, 6, 2, shoe);
    p_.rect(21, 36, 6, 2, shoe);
    p_.rect(13, 37, 6, 1, sole);
    p_.rect(21, 37, 6, 1, sole);
    Mask body(40, 40);
    body.rect(14, top, 12, 32 - top);
    body.ellipse(20, top + 1.5, 6.5, 2.5);
    // The weak teen's shirt is mixed 40% toward white. Its outline stays kShirtLine, so rim()
    // still recognises it.
    p_.paint(body, pose_ == Pose::Weak ? mix(shirt, kWhite, 0.4) : shirt, shirtLine);
    // a star on the shirt
    p_.stamp(18, top + 4, {".y.", "yyy", ".y."}, {{'y', QColor(0xFF, 0xF0, 0x60)}});
}

void PetPainter::head()
{
    Mask h = headMask();
    p_.paint(h, skin_.fill, skin_.line);
    if (g_.baby) {
        Mask belly(40, 40);
        // The belly mask is clipped to an ellipse one pixel inside the body, so the belly never
        // covers the outline.
        belly.ellipse(20, g_.hcy + 4.5, 6.5, 5.0);
        Mask inner(40, 40);
        inner.ellipse(g_.hcx, g_.hcy, g_.hrx - 1, g_.hry - 1);
        p_.paintClipped(belly, inner, skin_.belly);
        // one curl of hair on top
        p_.stamp(19, int(g_.hcy - g_.hry) - 2, {".kk", "k..", ".k."}, {{'k', skin_.line}});
    }
}

// The crown is the head ellipse grown by 0.4 pixels and raised half a row. It is cut to the rows
// above top + 3 by testing both masks pixel by pixel. For Teen, top is 5, so the cap covers rows 0
// to 7.
void PetPainter::teenCap()
{
    const QColor cap(0xE5, 0x39, 0x35), capLine = kCapLine;
    const int top = int(g_.hcy - g_.hry);
    Mask crown(40, 40);
    crown.ellipse(g_.hcx, g_.hcy - 0.5, g_.hrx + 0.4, g_.hry + 0.4);
    Mask upper(40, 40);
    upper.rect(0, 0, 40, top + 3);
    Mask both(40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (crown.at(x, y) && upper.at(x, y))
                both.rect(x, y, 1, 1);
    both.rect(24, top + 1, 10, 2); // peak sticks out to the right
    p_.paint(both, cap, capLine);
    p_.set(20, top, kWhite); // button on top
    // antennae poke through the cap
    p_.set(16, top + 1, capLine);
    p_.set(23, top + 1, capLine);
}

// The diaper is the part of the body from row int(hcy) + 5 downward. For the baby that is rows 32
// to 39. The line colour passed in is kDiaperLine, which rim() treats as an outline.
void PetPainter::babyDiaper(const QColor& fill, const QColor& line, bool stained)
{
    Mask body = headMask();
    Mask lower(40, 40);
    lower.rect(0, int(g_.hcy) + 5, 40, 40);
    Mask d(40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (body.at(x, y) && lower.at(x, y))
                d.rect(x, y, 1, 1);
    p_.paint(d, fill, line);
    const int ty = int(g_.hcy) + 6;
    p_.rect(11, ty, 2, 2, QColor(0x70, 0xC0, 0xFF));
    p_.rect(27, ty, 2, 2, QColor(0x70, 0xC0, 0xFF));
    if (stained) {
        p_.rect(17, ty + 3, 3, 2, kDirt);
        p_.rect(21, ty + 2, 2, 2, kDirt);
    }
}

// The eyes are 6 pixels wide, at columns 13–18 and 21–26, with their top at eyeY. The look offsets
// move only the pupil of the open and sad eyes.
void PetPainter::eyes(Eye e, int lookX, int lookY)
{
    const int y = g_.eyeY;
    for (int side = 0; side < 2; ++side) {
        const int x = side == 0 ? 13 : 21;
        const bool right = side == 1;
        switch (e) {
        case Eye::Half:
            // heavy, drooping lids
            p_.stamp(x, y + 3, {"kkkkkk", "kwkkwk", ".kkkk."}, kFacePal);
            break;
        case Eye::Open:
        case Eye::Sad: {
            p_.stamp(x, y, {".kkkk.", "kwwwwk", "kwwwwk", "kwwwwk", "kwwwwk", "kwwwwk", ".kkkk."}, kFacePal);
            // The 2x3 pupil starts 2 pixels inside the eye's top-left corner, offset by the look.
            // Its top-left pixel is set back to white as a highlight. With lookX −1 to 1, the
            // pupil stays within columns x+1 to x+4.
            const int px = x + 2 + lookX, py = y + 2 + lookY;
            p_.rect(px, py, 2, 3, kInk);
            p_.set(px, py, kWhite);
            if (e == Eye::Sad) {
                // brows lifted at the middle
                if (!right)
                    p_.stamp(x, y - 3, {"...kkk", "kkk..."}, kFacePal);
                else
                    p_.stamp(x, y - 3, {"kkk...", "...kkk"}, kFacePal);
            }
            break;
        }
        case Eye::Blink:
            p_.stamp(x, y + 3, {"kkkkkk", ".kkkk."}, kFacePal);
            break;
        case Eye::Happy:
            p_.stamp(x, y + 1, {"..kk..", ".kkkk.", "kk..kk", "k....k"}, kFacePal);
            break;
        case Eye::Closed:
            p_.stamp(x, y + 2, {"k....k", "kk..kk", ".kkkk."}, kFacePal);
            break;
        case Eye::Squeeze:
            // The extra argument is true only for the right eye.
            p_.stamp(x, y + 1, {"k.....", "kkk...", "..kkk.", "kkk...", "k....."}, kFacePal, right);
            break;
        }
    }
}

// Each stamp is placed so it centres near column 20, with its middle row on mouthY. For example,
// the Grin is 10 wide from column 15, and starts two rows above mouthY.
void PetPainter::mouth(Mouth m)
{
    const int y = g_.mouthY;
    switch (m) {
    case Mouth::None: break;
    case Mouth::Smile: p_.stamp(17, y - 1, {"k....k", ".kkkk."}, kFacePal); break;
    case Mouth::Grin:
        p_.stamp(15, y - 2, {"kkkkkkkkkk", "krrrrrrrrk", ".krrpprrk.", "..kppppk..", "...kkkk..."}, kFacePal);
        break;
    case Mouth::Frown: p_.stamp(16, y - 1, {"..kkkk..", ".kkkkkk.", "kk....kk", "k......k"}, kFacePal); break;
    case Mouth::O: p_.stamp(18, y - 2, {".kk.", "krrk", "krrk", ".kk."}, kFacePal); break;
    case Mouth::Wide: p_.stamp(17, y - 2, {".kkkk.", "krrrrk", "krrrrk", "kpppprk", ".kkkk."}, kFacePal); break;
    case Mouth::Chew: p_.stamp(16, y - 1, {"kk..kk..", "..kk..kk"}, kFacePal); break;
    case Mouth::Flat: p_.stamp(17, y, {"kkkkkk"}, kFacePal); break;
    case Mouth::Wavy: p_.stamp(16, y - 1, {".kk..kk.", "k..kk..k"}, kFacePal); break;
    }
}

void PetPainter::blush()
{
    // Seven rows below the top of the eyes, just outside the eye columns on each side.
    const int y = g_.eyeY + 7;
    p_.rect(11, y, 3, 1, kBlush);
    p_.rect(26, y, 3, 1, kBlush);
}

// A 3-pixel-wide limb from shoulder to hand, ending in a round hand of radius 2.3 centred on the
// hand pixel. Both are painted as one mask, so they share a single outline.
void PetPainter::arm(QPoint s, QPoint h)
{
    Mask m(40, 40);
    m.line(s.x(), s.y(), h.x(), h.y(), 3);
    m.ellipse(h.x() + 0.5, h.y() + 0.5, 2.3, 2.3);
    p_.paint(m, skin_.fill, skin_.line);
}

// (x, y) is the centre of the sparkle: 5x5 when big, 3x3 otherwise.
void PetPainter::sparkle(int x, int y, bool big)
{
    if (big)
        p_.stamp(x - 2, y - 2, {"..o..", "..y..", "oyyyo", "..y..", "..o.."}, {{'y', kSpark}, {'o', kSparkLine}});
    else
        p_.stamp(x - 1, y - 1, {".y.", "yoy", ".y."}, {{'y', kSpark}, {'o', kWhite}});
}

void PetPainter::bubble(int x, int y, int r)
{
    // The circle is centred on pixel (x, y) with radius r + 0.5. The highlight sits r/2 pixels up
    // and left, so for r of 0 or 1 it lands on the centre pixel.
    p_.ellipse(x + 0.5, y + 0.5, r + 0.5, r + 0.5, QColor(0xE4, 0xF6, 0xFF), QColor(0x5A, 0xA8, 0xE0));
    p_.set(x - r / 2, y - r / 2, kWhite);
}

void PetPainter::tear(int x, int y)
{
    p_.stamp(x, y, {".b.", "bcb", "bcb", ".b."}, {{'b', kTearLine}, {'c', kTear}});
}

void PetPainter::fly(int x, int y)
{
    p_.stamp(x, y, {"w.w", ".k.", "kkk"}, {{'w', QColor(0xC8, 0xE8, 0xFF)}, {'k', kInk}});
}

// A 5-pixel wavy column. Each pair of rows shifts one pixel sideways, and phase moves where the
// wave starts. Phase 0 gives offsets 0, 0, 1, 1, 0.
void PetPainter::stink(int x, int y, int phase)
{
    for (int i = 0; i < 5; ++i)
        p_.set(x + ((i + phase) % 4 < 2 ? 0 : 1), y + i, kStink);
}

void PetPainter::burger(int x, int y, bool bitten)
{
    const Palette pal{{'b', QColor(0xE8, 0xA4, 0x40)}, {'s', QColor(0xFF, 0xF4, 0xD0)}, {'y', QColor(0xFF, 0xD8, 0x20)},
                      {'m', QColor(0x7A, 0x40, 0x1C)}, {'k', QColor(0x5A, 0x30, 0x10)}, {'t', QColor(0xE8, 0x2C, 0x2C)}};
    p_.stamp(x, y, {".kkkkk.", "kbsbbsk", "kbbbbbk", "tttttyy", "kmmmmmk", "kbbbbbk", ".kkkkk."}, pal);
    // The bite clears the top-left 2x3 corner and one more pixel below it. It then draws dark
    // pixels along the new edge so the outline stays closed.
    if (bitten) {
        const QColor none(0, 0, 0, 0);
        p_.rect(x, y, 2, 3, none);
        p_.set(x, y + 3, none);
        p_.set(x + 2, y, pal.at('k'));
        p_.set(x + 2, y + 1, pal.at('k'));
        p_.set(x + 1, y + 2, pal.at('k'));
        p_.set(x + 1, y + 3, pal.at('k'));
    }
}

// The baby's oatmeal, the same blue bowl of flakes as on its food button.
// (x, y) is the top-left of the heap; the bowl is 11 wide and 7 high.
void PetPainter::cerealBowl(int x, int y)
{
    p_.stamp(x, y, {"...ofo.ofo.", ".ofoffofoo.", "LmmmmmmmmmL", "LbbbbbbbbbL", "LbsbbbbbbbL", ".LbbbbbbbL.", "..LLLLLLL.."},
             kCerealPal);
}

// A spoon's bowl, 4x3 with (x, y) its top-left; a flake on it when loaded.
void PetPainter::spoon(int x, int y, bool loaded)
{
    p_.stamp(x, y, {".LL.", "LssL", ".LL."}, {{'L', kSpoonLine}, {'s', kSpoon}});
    if (loaded)
        p_.stamp(x + 1, y - 1, {"fo"}, kCerealPal);
}

// The drink of the stage's drink button, tipped up to the lips: the baby's
// milk bottle (white glass, blue label) or the older stages' cola can (red,
// silver top, white wave). The milk settles level: it fills the bottle below
// row `surface`, pale glass shows above it.
void PetPainter::drink(bool milk, const Tip& t, int surface)
{
    // Gives the drink's half-width at distance u along it. A negative value means outside. The can
    // is 12 long and 3.4 half-wide. The bottle has a 1.8 neck up to u 3, widens 0.9 per unit to
    // 3.6 at u 5, and keeps that width to u 14.
    auto halfWidth = [&](double u) {
        if (u < 0)
            return -1.0;
        if (!milk)
            return u <= 11 ? 3.4 : -1.0;
        if (u <= 3)
            return 1.8; // neck
        if (u <= 5)
            return 1.8 + (u - 3) * 0.9; // shoulder
        return u <= 14 ? 3.6 : -1.0;
    };
    // Every canvas pixel is tested in drink coordinates, so the shape rasterises correctly at any
    // tilt angle.
    Mask m(40, 40);
    for (int py = 0; py < 40; ++py)
        for (int px = 0; px < 40; ++px) {
            const QPointF l = t.local(px, py);
            if (std::abs(l.y()) <= halfWidth(l.x()))
                m.rect(px, py, 1, 1);
        }
    const QColor glass(0xD8, 0xE8, 0xFF), glassLine(0x50, 0x60, 0x88), label(0x50, 0x9C, 0xF0);
    const QColor red(0xE0, 0x20, 0x28), redLine(0x70, 0x08, 0x10), shine(0xFF, 0x90, 0x90);
    const QColor silver(0xC8, 0xCC, 0xD4), silverLine(0x60, 0x64, 0x70);
    for (int py = 0; py < 40; ++py)
        for (int px = 0; px < 40; ++px) {
            if (!m.at(px, py))
                continue;
            // A pixel is on the edge when any of its four neighbours lies outside the shape.
            const bool edge = !m.at(px - 1, py) || !m.at(px + 1, py) || !m.at(px, py - 1) || !m.at(px, py + 1);
            const QPointF l = t.local(px, py);
            const double u = l.x(), v = l.y();
            QColor col;
            if (milk) {
                if (edge)
                    col = glassLine;
                else if (u >= 7.5 && u < 11.5)
                    col = std::abs(v) < 1.2 && u >= 8.5 && u < 10.5 ? kWhite : label; // a milk drop on the label
                else
                    col = py >= surface ? kWhite : glass;
            } else {
                const bool top = u < 1.6;
                // Stripes of 2 units across the can alternate the white band between u 5 and u 6.
                // This gives the band its stepped wave.
                const double wave = 5 + (int(std::floor(v / 2)) % 2 ? 1 : 0);
                if (edge)
                    col = top ? silverLine : redLine;
                else if (top)
                    col = silver;
                else if (u >= wave && u < wave + 1.6)
                    col = kWhite;
                else if (v > -2.4 && v < -1.4)
                    col = shine;
                else
                    col = red;
            }
            p_.set(px, py, col);
        }
}

void PetPainter::syringe(int x, int y, bool pressed)
{
    // Horizontal syringe pointing left; (x, y) is the needle tip.
    const QColor barrel(0xE8, 0xF4, 0xFF), line(0x40, 0x50, 0x70), dose(0x50, 0xC8, 0xF0), steel(0x90, 0x98, 0xA8);
    // Left to right: a 4-pixel needle, a 9x5 barrel outline, and the dose. The dose is 5 long, or
    // 2 when pressed. Then comes the plunger rod with its end cap; pressing moves the rod from x +
    // 12 to x + 8.
    p_.rect(x, y, 4, 1, steel);
    p_.frame(x + 4, y - 2, 9, 5, line);
    p_.rect(x + 5, y - 1, 7, 3, barrel);
    p_.rect(x + 5, y - 1, pressed ? 2 : 5, 3, dose);
    const int px = pressed ? x + 8 : x + 12;
    p_.rect(px, y, 6, 1, line);
    p_.rect(px + 5, y - 2, 1, 5, line);
    p_.rect(x + 12, y - 3, 1, 7, line);
}

void PetPainter::book(int x, int y, bool turning)
{
    const QColor cover(0x2E, 0x5C, 0xD8), line(0x18, 0x28, 0x70), page(0xFF, 0xFF, 0xF4), ink(0x90, 0x90, 0xA0);
    p_.rect(x, y, 16, 10, cover);
    p_.frame(x, y, 16, 10, line);
    p_.rect(x + 1, y + 1, 6, 8, page);
    p_.rect(x + 9, y + 1, 6, 8, page);
    p_.rect(x + 7, y, 2, 10, line);
    // Three text lines on the left page. The right page gets them only when it is not being
    // turned.
    for (int r = 0; r < 3; ++r) {
        p_.rect(x + 2, y + 3 + 2 * r, 4, 1, ink);
        if (!turning)
            p_.rect(x + 10, y + 3 + 2 * r, 4, 1, ink);
    }
    if (turning) {
        // a page lifting over the spine
        p_.rect(x + 9, y - 3, 4, 3, page);
        p_.frame(x + 8, y - 4, 6, 5, line);
        p_.rect(x + 9, y - 3, 4, 3, page);
        p_.rect(x + 10, y + 3, 3, 1, ink);
    }
}

void PetPainter::baseball(int x, int y)
{
    p_.stamp(x - 1, y - 1, {".g.", "gwr", ".g."}, {{'g', QColor(0x60, 0x60, 0x68)}, {'w', kWhite}, {'r', QColor(0xE0, 0x20, 0x20)}});
}

void PetPainter::glove(int x, int y)
{
    p_.ellipse(x + 0.5, y + 0.5, 3.2, 3.0, QColor(0xA8, 0x60, 0x28), QColor(0x5A, 0x2C, 0x0C));
    p_.set(x, y, QColor(0x5A, 0x2C, 0x0C));
}

// Darkens the figure's own outline where it meets the background, so the
// pet reads on any wallpaper (green on the palm leaves, pale on the sea).
// Only the outline colours of the body, its clothes and its diaper: the
// antenna tips, the props and the loose bits (sparkles, tears, bubbles, Zs)
// keep theirs.
void PetPainter::rim()
{
    // Only exact matches with these colours count as outline. Colours derived by mix() are never
    // darkened.
    const std::vector<QColor> lines{skin_.line, kShirtLine, kJeansLine, kCapLine, kDiaperLine};
    // Decisions are read from an unchanged copy, so pixels darkened earlier in the scan do not
    // change the test for their neighbours.
    const Pix before(p_.img);
    for (int y = 0; y < p_.h(); ++y)
        for (int x = 0; x < p_.w(); ++x) {
            const QColor c = before.get(x, y);
            if (!before.opaque(x, y) || std::find(lines.begin(), lines.end(), c) == lines.end())
                continue;
            // An outline pixel next to a non-opaque pixel is moved 80% toward kRim. Interior
            // outline pixels, such as where an arm crosses the body, keep their colour.
            if (!before.opaque(x - 1, y) || !before.opaque(x + 1, y) || !before.opaque(x, y - 1) || !before.opaque(x, y + 1))
                p_.set(x, y, mix(c, kRim, 0.8));
        }
}

QImage PetPainter::draw()
{
    Eye eye = Eye::Open;
    Mouth mo = Mouth::Smile;
    int lookX = 0, lookY = 0, droop = 0;
    bool armsRest = true;

    // Whole-body bobs first, so every part moves together.
    if (pose_ == Pose::Happy && f_ == 1) shift(g_.teen ? -1 : -2);
    if (pose_ == Pose::Weak) shift(2);
    if (pose_ == Pose::Sad && f_ == 1) shift(1);
    if (pose_ == Pose::Sleep) shift(1);

    switch (pose_) {
    case Pose::Normal: eye = f_ ? Eye::Blink : Eye::Open; break;
    case Pose::Happy: eye = Eye::Happy; mo = Mouth::Grin; armsRest = false; break;
    case Pose::Sad: eye = Eye::Sad; lookY = 1; mo = Mouth::Frown; droop = 3; break;
    case Pose::Dirty: eye = Eye::Open; lookX = -1; lookY = 1; mo = Mouth::Wavy; droop = 1; break;
    case Pose::Talk: mo = Mouth::O; break;
    case Pose::Sleep: eye = Eye::Closed; mo = f_ ? Mouth::O : Mouth::Flat; droop = 2; break;
    case Pose::Weak: eye = Eye::Half; lookY = 1; mo = Mouth::Wavy; droop = 5; break;
    case Pose::Eat: eye = f_ ? Eye::Happy : Eye::Open; mo = f_ ? Mouth::Chew : Mouth::Wide; lookX = 1; lookY = 1; armsRest = false; break;
    case Pose::Burp: eye = Eye::Squeeze; mo = Mouth::Wide; armsRest = false; break;
    case Pose::Drink: eye = f_ ? Eye::Closed : Eye::Open; lookX = 1; lookY = 2; mo = Mouth::O; armsRest = false; break;
    case Pose::Inject: eye = f_ ? Eye::Squeeze : Eye::Open; lookX = -1; lookY = 1; mo = f_ ? Mouth::Wavy : Mouth::O; armsRest = false; break;
    case Pose::Clean:
        eye = f_ == 0 ? Eye::Closed : (f_ == 1 ? Eye::Open : Eye::Happy);
        mo = f_ == 2 ? Mouth::Grin : Mouth::Smile;
        if (f_ == 1) lookY = -1;
        // The arms rest except for Kid in the first two cleaning frames, where the shower branch
        // raises them.
        armsRest = st_ != Stage::Kid || f_ == 2;
        break;
    case Pose::Study: eye = Eye::Open; lookY = 2; lookX = f_ ? 1 : -1; mo = Mouth::Smile; armsRest = false; break;
    case Pose::Pitch: eye = Eye::Open; lookX = 1; mo = f_ ? Mouth::Grin : Mouth::Flat; armsRest = false; break;
    case Pose::Wave: eye = Eye::Happy; mo = Mouth::Grin; armsRest = false; break;
    }

    if (pose_ == Pose::Pitch)
        shift(0);

    // Back to front: the head covers the antenna roots and the tops of the body. The diaper and
    // cap go over the head, the face over those, and the arms over everything drawn so far.
    antennae(droop);
    bodyBelow();
    head();
    if (g_.baby) {
        const bool bare = pose_ == Pose::Clean && f_ == 0;
        if (!bare)
            babyDiaper(kWhite, kDiaperLine, pose_ == Pose::Dirty);
    }
    if (g_.teen)
        teenCap();
    eyes(eye, lookX, lookY);
    mouth(mo);
    if (pose_ == Pose::Happy || pose_ == Pose::Wave || (pose_ == Pose::Clean && f_ == 2) || (pose_ == Pose::Eat && f_ == 1))
        blush();

    const QPoint sL = g_.shoulderL, sR = g_.shoulderR;
    const int mY = g_.mouthY;
    // The rest arms are drawn first. Pose branches that set armsRest false draw their own arms
    // below.
    if (armsRest) {
        arm(sL, g_.restL);
        arm(sR, g_.restR);
    }

    switch (pose_) {
    case Pose::Normal:
        break;
    case Pose::Happy:
        if (f_ == 0) {
            arm(sL, {sL.x() - 5, sL.y() - 4});
            arm(sR, {sR.x() + 5, sR.y() - 4});
            sparkle(4, 8, false);
            sparkle(35, 12, false);
        } else {
            arm(sL, {sL.x() - 4, sL.y() - 9});
            arm(sR, {sR.x() + 4, sR.y() - 9});
            sparkle(4, 14, true);
            sparkle(35, 6, true);
            p_.rect(12, 38, 16, 1, QColor(0x9A, 0xB0, 0x96)); // shadow left behind by the jump
        }
        break;
    case Pose::Sad: {
        // streams of tears down both cheeks: readable even at 1x
        const int ty = g_.eyeY + 7, len = f_ ? 6 : 4;
        for (int x : {14, 25}) {
            p_.rect(x, ty - 1, 2, len, kTear);
            p_.rect(x - 1, ty, 1, len - 1, kTearLine);
            p_.rect(x + 2, ty, 1, len - 1, kTearLine);
        }
        if (f_) {
            tear(7, ty + 2);
            tear(30, ty + 1);
        } else {
            tear(9, ty + 4);
        }
        break;
    }
    case Pose::Dirty:
        p_.rect(12, g_.eyeY + 8, 2, 2, kDirt);
        p_.rect(25, g_.eyeY - 1, 3, 2, kDirt);
        p_.rect(g_.baby ? 22 : 17, g_.baby ? 29 : 29, 2, 2, kDirt);
        p_.set(27, g_.eyeY + 9, kDirt);
        stink(3, 12, 0);
        stink(6, 7, 1);
        stink(34, 14, 2);
        fly(32, 4);
        fly(4, 22);
        break;
    case Pose::Talk:
        // speech lines next to the mouth
        p_.line(26, mY - 3, 28, mY - 5, kInk);
        p_.line(27, mY, 30, mY, kInk);
        p_.line(26, mY + 3, 28, mY + 5, kInk);
        break;
    case Pose::Sleep:
        if (f_ == 0) {
            p_.text(30, 11, "Z", kZ);
            p_.text(35, 6, "Z", kZ);
        } else {
            p_.text(31, 13, "Z", kZ);
            p_.text(33, 1, "Z", kZ, 2);
        }
        break;
    case Pose::Weak:
        // a bead of sweat and a wobble mark
        p_.stamp(27, g_.eyeY - 3, {".b.", "bcb", ".b."}, {{'b', kTearLine}, {'c', kTear}});
        p_.line(5, g_.eyeY + 1, 7, g_.eyeY + 3, QColor(0x80, 0x80, 0x90));
        p_.line(33, g_.eyeY + 1, 31, g_.eyeY + 3, QColor(0x80, 0x80, 0x90));
        break;
    case Pose::Eat:
        // The baby has no separate hands area under its body, so it holds a bowl and spoon at
        // fixed positions instead of the burger beside the mouth.
        if (g_.baby) {
            // oatmeal: the bowl held low in the left hand, the spoon in the right
            arm(sL, {7, 34});
            if (f_ == 0) {
                // a spoonful on its way into the open mouth
                p_.line(27, 30, 31, 34, kSpoonLine);
                spoon(23, 28, true);
                arm(sR, {31, 34});
                cerealBowl(1, 29);
            } else {
                arm(sR, g_.restR);
                cerealBowl(1, 29);
                // the spoon left standing in the bowl, and a dropped flake
                p_.line(3, 30, 1, 26, kSpoonLine);
                spoon(0, 23, false);
                p_.set(19, 34, kCerealPal.at('f'));
            }
            break;
        }
        arm(sL, g_.restL);
        if (f_ == 0) {
            // The hand and burger are placed from mY, so they follow the mouth of each stage. In
            // frame 1 the burger moves right and shows a bite, with two crumbs below the mouth.
            arm(sR, {sR.x() + 1, mY + 1});
            burger(23, mY - 4, false);
        } else {
            arm(sR, {sR.x() + 3, mY + 3});
            burger(26, mY - 2, true);
            p_.set(20, mY + 3, QColor(0xE8, 0xA4, 0x40));
            p_.set(17, mY + 4, QColor(0xE8, 0xA4, 0x40));
        }
        break;
    case Pose::Burp:
        arm(sL, {sL.x() + 2, sL.y() + 4}); // hand on belly
        arm(sR, g_.restR);
        {
            const QColor gas(0xD8, 0xEE, 0xB0), gasLine(0x8C, 0xA8, 0x50);
            p_.ellipse(27.5, mY - 3.5, 2.6, 2.4, gas, gasLine);
            p_.ellipse(32.0, mY - 8.0, 3.4, 3.0, gas, gasLine);
            p_.ellipse(36.5, mY - 14.0, 2.6, 2.4, gas, gasLine);
            p_.line(22, mY - 1, 24, mY - 2, gasLine);
        }
        break;
    case Pose::Drink:
        // the drink of this stage's button: milk for the baby, cola later
        arm(sL, g_.restL);
        {
            const bool milk = g_.baby;
            // The milk fills rows from surface downward, so frame 1 (surface at mY + 1) shows less
            // milk than frame 0 (mY − 3), while the bottle tips further, from 14° to 28°.
            const int surface = f_ ? mY + 1 : mY - 3;
            // the can sits a little low, clear of the eye
            const Tip t(21, milk ? mY + 0.5 : mY + 1, milk ? (f_ ? 28 : 14) : (f_ ? 32 : 16));
            // held from below, the drink in front of the hand
            arm(sR, t.pixel(milk ? 8 : 6.5, 4));
            // The drink is drawn after the right arm, so it overlaps the hand.
            drink(milk, t, surface);
        }
        if (f_) {
            bubble(35, mY - 10, 1);
            bubble(37, mY - 15, 0);
        }
        break;
    case Pose::Inject:
        arm(sL, {g_.restL.x() + 1, g_.restL.y() - 2});
        arm(sR, g_.restR);
        if (f_ == 0) {
            // Both syringe positions are offsets from the left rest hand. The pressed frame moves
            // it 5 pixels right and 3 down, closer to the arm.
            syringe(g_.restL.x() - 14, g_.restL.y() - 10, false);
            p_.text(1, 2, "?", kInk);
        } else {
            syringe(g_.restL.x() - 9 , g_.restL.y() - 7, true);
            p_.text(1, 2, "!", QColor(0xE0, 0x20, 0x20));
            p_.text(5, 2, "!", QColor(0xE0, 0x20, 0x20));
        }
        break;
    case Pose::Clean:
        if (st_ == Stage::Baby) {
            if (f_ == 0) {
                // bath time: bubbles and a sponge
                bubble(6, 18, 2); bubble(33, 16, 2); bubble(9, 10, 1); bubble(30, 8, 1);
                bubble(20, 12, 1); bubble(4, 28, 1); bubble(35, 26, 1);
                p_.rect(29, 24, 6, 4, QColor(0xFF, 0xE0, 0x40));
                p_.frame(29, 24, 6, 4, QColor(0xB0, 0x88, 0x00));
            } else if (f_ == 1) {
                // fresh diaper on its way
                p_.stamp(26, 2, {"tkkkkkkkkt", "twwwwwwwwt", "kwwwwwwwwk", ".kwwwwwwk.", "..kwwwwk..", "...kkkk..."},
                         {{'t', QColor(0x70, 0xC0, 0xFF)}, {'k', QColor(0x8C, 0x96, 0xAA)}, {'w', kWhite}});
                p_.line(31, 9, 31, 11, kInk); // on its way down
                p_.set(30, 10, kInk);
                p_.set(32, 10, kInk);
                bubble(6, 14, 1); bubble(9, 20, 0);
            } else {
                sparkle(6, 14, true); sparkle(34, 10, true); sparkle(8, 32, false); sparkle(33, 31, false);
            }
        } else {
            if (f_ < 2) {
                // shower head and falling water
                const QColor steel(0xA8, 0xB0, 0xC0), steelLine(0x50, 0x58, 0x70), water(0x40, 0xA0, 0xF0);
                p_.rect(0, 1, 13, 2, steelLine);
                p_.ellipse(12.5, 3.0, 4.5, 2.6, steel, steelLine);
                for (int i = 0; i < 6; ++i) {
                    // The six drops sit 2 columns apart, shifted one column in frame 1, with every
                    // other drop starting 3 rows lower. The second, lower segment is drawn only
                    // outside columns 13 to 26.
                    const int x = 7 + i * 2 + (f_ ? 1 : 0);
                    const int y0 = 6 + ((i + f_) % 2) * 3;
                    p_.line(x, y0, x, y0 + 2, water);
                    if (x < 13 || x > 26)
                        p_.line(x, y0 + 9, x, y0 + 11, water);
                }
                arm(sL, {sL.x() - 3, sL.y() - 6});
                arm(sR, {sR.x() + 3, sR.y() - 6});
                if (f_ == 1) {
                    bubble(14, 5, 1); bubble(20, 3, 2); bubble(26, 5, 1); bubble(31, 12, 1); bubble(8, 16, 1);
                }
            } else {
                sparkle(5, 10, true); sparkle(34, 8, true); sparkle(6, 30, false); sparkle(34, 28, false);
            }
        }
        break;
    case Pose::Study:
        // The book sits at row 28 for the baby and 6 rows below the mouth otherwise. The hands
        // rest 6 rows below its top edge.
        book(12, g_.baby ? 28 : mY + 6, f_ == 1);
        arm(sL, {12, (g_.baby ? 28 : mY + 6) + 6});
        arm(sR, {27, (g_.baby ? 28 : mY + 6) + 6});
        if (f_ == 1)
            sparkle(34, 6, false);
        break;
    case Pose::Pitch:
        // The glove is on the right hand in both frames. Frame 0 winds the left arm up and back
        // with the ball; frame 1 throws it forward with the ball at x 36 and two motion lines.
        glove(g_.restR.x() + 2, g_.restR.y() - 3);
        if (f_ == 0) {
            arm(sL, {sL.x() - 7, sL.y() - 10});
            baseball(sL.x() - 7, sL.y() - 13);
            arm(sR, {g_.restR.x(), g_.restR.y() - 2});
        } else {
            arm(sL, {sL.x() + 14, sL.y() - 2});
            arm(sR, g_.restR);
            baseball(36, sL.y() - 6);
            p_.line(29, sL.y() - 8, 32, sL.y() - 8, QColor(0x90, 0x90, 0x98));
            p_.line(28, sL.y() - 5, 31, sL.y() - 5, QColor(0x90, 0x90, 0x98));
        }
        break;
    case Pose::Wave:
        arm(sL, g_.restL);
        if (f_ == 0) {
            arm(sR, {sR.x() + 6, sR.y() - 9});
            p_.line(34, sR.y() - 13, 35, sR.y() - 11, kInk);
        } else {
            arm(sR, {sR.x() + 9, sR.y() - 6});
            p_.line(36, sR.y() - 11, 37, sR.y() - 9, kInk);
        }
        break;
    }
    // Runs last, so it sees the whole figure's silhouette. Props and loose marks drawn in their
    // own colours are left untouched.
    rim();
    return p_.img;
}

} // namespace

QImage pet(Stage stage, Pose pose, int frame)
{
    // A fresh painter for every picture, so shift() changes to the geometry never carry over from
    // one picture to the next.
    return PetPainter(stage, pose, frame).draw();
}

// Only the antennae, head and a grinning, blushing face: no body, no arms and no rim pass.
QImage PetPainter::face()
{
    antennae(0);
    head();
    eyes(Eye::Open, 0, 0);
    mouth(Mouth::Grin);
    blush();
    return p_.img;
}

QImage appIcon(int size)
{
    if (size == 16) {
        // Too small for the pet's parts: the same head, with its big eyes and grin, placed pixel by pixel.
        Pix p(16, 16);
        p.stamp(0, 0, {"..tt........tt..",
                       ".tyyt......tyyt.",
                       "..tt........tt..",
                       "....o......o....",
                       ".....oooooo.....",
                       "...ooggggggoo...",
                       "..oggggggggggo..",
                       ".oggkkggggkkggo.",
                       ".ogkwwkggkwwkgo.",
                       ".ogkwkkggkwkkgo.",
                       ".oggkkggggkkggo.",
                       ".oppgkkkkkkgppo.",
                       ".ogggkrrrrkgggo.",
                       "..ogggknnkgggo..",
                       "...ooggkkggoo...",
                       ".....oooooo....."},
                {{'o', kHealthy.line}, {'g', kHealthy.fill}, {'y', kHealthy.tip}, {'t', kHealthy.tipLine},
                 {'k', kInk}, {'w', kWhite}, {'p', kBlush}, {'r', kMouth}, {'n', kTongue}});
        return p.img;
    }
    // Larger: the pet's own head, grown to fill the square, cut out and centred.
    const Geo g{false, false, 20, 20.5, 12.8, 11.6, 16, 25, 10, 3, 8, {}, {}, {}, {}};
    const QImage head = PetPainter(g, 2.5).face();
    QRect box;
    // Finds the bounding box of all non-transparent pixels so the head can be cut out and centred.
    for (int y = 0; y < head.height(); ++y)
        for (int x = 0; x < head.width(); ++x)
            if (qAlpha(head.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    // Returns a null image when the head does not fit. The caller's size check then stops the run.
    if (box.width() > size || box.height() > size)
        return QImage();
    Pix p(size, size);
    // Centres the cropped head with integer division. Any odd pixel of slack goes to the right and
    // bottom.
    p.blit(Pix(head.copy(box)), (size - box.width()) / 2, (size - box.height()) / 2);
    return p.img;
}

QImage dead()
{
    // A small tombstone with RIP on a tuft of grass, a ghost drifting up.
    Pix p(40, 40);
    const QColor stone(0xB4, 0xB8, 0xC4), stoneLine(0x4A, 0x50, 0x60), grass(0x3C, 0xA8, 0x3C), grassLine(0x1E, 0x60, 0x1E);
    Mask m(40, 40);
    // The stone is a rectangle capped by an ellipse, giving a round top. It is painted as one
    // mask, so it has a single outline.
    m.rect(9, 17, 18, 19);
    m.ellipse(18, 17.5, 9, 8);
    p.paint(m, stone, stoneLine);
    p.text(12, 19, "RIP", kInk);
    p.rect(17, 27, 3, 1, stoneLine);
    p.rect(18, 26, 1, 4, stoneLine);
    p.rect(4, 35, 32, 3, grass);
    p.rect(4, 38, 32, 1, grassLine);
    for (int x = 5; x < 36; x += 3)
        p.set(x, 34, grass);
    // flowers
    p.stamp(5, 31, {".r.", "ryr", ".g."}, {{'r', QColor(0xFF, 0x60, 0x90)}, {'y', QColor(0xFF, 0xE0, 0x40)}, {'g', grass}});
    // a little ghost with antennae
    const QColor ghost(0xF4, 0xF8, 0xFF), ghostLine(0x80, 0x90, 0xB0);
    Mask gm(40, 40);
    gm.ellipse(33, 10.5, 5.5, 5.5);
    // The ghost's body is a circle on top of a rectangle. The small rectangles along row 18 extend
    // its lower edge.
    gm.rect(28, 10, 11, 8);
    gm.rect(28, 18, 2, 1, true);
    gm.rect(32, 18, 2, 1, true);
    gm.rect(36, 18, 2, 1, true);
    p.paint(gm, ghost, ghostLine);
    p.rect(31, 9, 1, 2, kInk);
    p.rect(35, 9, 1, 2, kInk);
    p.rect(32, 13, 3, 1, kInk);
    p.line(30, 5, 29, 2, ghostLine);
    p.line(36, 5, 37, 2, ghostLine);
    return p.img;
}

QImage advert()
{
    // A tiny game box with a NEW! burst.
    Pix p(40, 40);
    const QColor box(0x30, 0x4C, 0xC8), boxLine(0x10, 0x1C, 0x60), side(0x1E, 0x30, 0x90);
    p.rect(6, 12, 22, 25, box);
    p.frame(6, 12, 22, 25, boxLine);
    p.rect(28, 14, 4, 23, side);
    p.frame(28, 14, 4, 23, boxLine);
    p.rect(8, 32, 18, 3, QColor(0xFF, 0xD2, 0x3F));
    // the alien on the box
    p.ellipse(17, 23.5, 6.0, 5.5, kHealthy.fill, kHealthy.line);
    p.rect(14, 21, 2, 3, kInk);
    p.rect(19, 21, 2, 3, kInk);
    p.rect(15, 26, 4, 1, kInk);
    p.line(14, 18, 12, 15, kHealthy.line);
    p.line(20, 18, 22, 15, kHealthy.line);
    // starburst
    const QColor burst(0xFF, 0x3C, 0x3C), burstLine(0x90, 0x10, 0x10);
    // The burst is an ellipse crossed by a horizontal and a vertical bar, all painted as one
    // shape.
    Mask s(40, 40);
    s.ellipse(28, 9, 10.5, 6.5);
    s.rect(17, 8, 22, 2);
    s.rect(27, 1, 2, 16);
    p.paint(s, burst, burstLine);
    p.text(21, 7, "NEW", kWhite);
    // The column of white pixels at x 36, with a gap at row 10, forms the exclamation mark after
    // "NEW".
    p.set(36, 7, kWhite);
    p.set(36, 8, kWhite);
    p.set(36, 9, kWhite);
    p.set(36, 11, kWhite);
    return p.img;
}

QImage namePet()
{
    // The baby waving hello beside a question bubble ("what's my name?").
    Pix p(50, 52);
    // Reuses the baby's waving pose, copied into the 50x52 canvas 2 pixels from the left and 11
    // from the top.
    Pix baby(pet(Stage::Baby, Pose::Wave, 0));
    p.blit(baby, 2, 11);
    Mask b(50, 52);
    // The bubble and its 2-pixel-wide tail form one mask, so they share one outline.
    b.ellipse(40, 8.5, 8.5, 7.5);
    b.line(36, 14, 33, 19, 2);
    p.paint(b, kWhite, QColor(0x50, 0x58, 0x70));
    p.text(36, 3, "?", QColor(0x28, 0x3C, 0xC8), 2);
    return p.img;
}

} // namespace art
