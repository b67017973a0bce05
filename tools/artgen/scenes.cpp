// Full-frame pictures: the room, the beach, the title, and the two clips.
#include "drawings.h"
#include "pix.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <random>

namespace art {
namespace {

const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kInk(0x1A, 0x1A, 0x26);

// Draws three overlapping white ellipses: a centre one with radii 8s by 5s and two smaller ones
// shifted 8s to each side and 2s down. It leaves the painter's pen and brush changed, so callers
// set their own pen again afterwards.
void cloud(QPainter& g, QPointF c, double s)
{
    g.setPen(Qt::NoPen);
    g.setBrush(kWhite);
    g.drawEllipse(c, 8 * s, 5 * s);
    g.drawEllipse(c + QPointF(-8 * s, 2 * s), 6 * s, 4 * s);
    g.drawEllipse(c + QPointF(8 * s, 2 * s), 6 * s, 4 * s);
}

// Draws twelve rays at 30-degree steps (pi/6), each running from r+2 to r+6 out from the centre,
// then the disc of radius r. The rays never touch the disc. The pen and brush stay changed after
// the call.
void sun(QPainter& g, QPointF c, double r)
{
    g.setPen(QPen(QColor(0xFF, 0xC0, 0x20), 2));
    for (int i = 0; i < 12; ++i) {
        const double a = i * 3.14159265 / 6;
        g.drawLine(c + QPointF((r + 2) * std::cos(a), (r + 2) * std::sin(a)),
                   c + QPointF((r + 6) * std::cos(a), (r + 6) * std::sin(a)));
    }
    g.setPen(QPen(QColor(0xF0, 0xA0, 0x10), 1));
    g.setBrush(QColor(0xFF, 0xE0, 0x40));
    g.drawEllipse(c, r, r);
}

// The SansSerif style hint lets Qt fall back to a sans-serif face when the named family is not
// installed.
QFont titleFont(int px)
{
    QFont f("Comic Neue");
    f.setBold(true);
    f.setPixelSize(px);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

// A pet frame scaled up pixel-exactly, drawn with its feet at `feet`.
void drawPet(QPainter& g, const QImage& pet40, QPointF feet, int scale, double opacity = 1.0)
{
    // Each source pixel becomes a scale-by-scale block.
    const QImage big = upscale(pet40, scale);
    // The save and restore keep the opacity change from reaching later drawing on the same
    // painter.
    g.save();
    g.setOpacity(opacity);
    // The image is centred horizontally on feet.x, and its top sits 38*scale above feet.y, so
    // source row 38 lands on the feet point. For example, scale 2 puts the top 76 px above the
    // feet.
    g.drawImage(QPointF(feet.x() - big.width() / 2.0, feet.y() - 38 * scale), big);
    g.restore();
}

void drawSaucer(QPainter& g, QPointF centre, int w, bool beam)
{
    // The saucer image's left edge is w/2 left of the centre and its top is w/3 above it. For
    // example, w=84 puts the top-left corner at centre minus (42, 28).
    const QImage s = bigSaucer(w, beam);
    g.drawImage(QPointF(centre.x() - w / 2.0, centre.y() - w / 3.0), s);
}

double ease(double t)
{
    // Smoothstep: t is clamped to [0,1] and then gives 3t²-2t³. This maps 0 to 0, 1 to 1 and 0.5
    // to 0.5, and 0.25 to 0.15625, with zero slope at both ends so motion starts and stops gently.
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

} // namespace

QImage upscale(const QImage& img, int factor)
{
    // FastTransformation is nearest-neighbour scaling, so edges stay hard. A factor of 1 returns
    // an image of the same size.
    return img.scaled(img.width() * factor, img.height() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage wallpaper()
{
    // The wall fills rows 0 to 117, and the skirting board starts at floorY.
    const int W = 225, H = 163, floorY = 118;
    QImage img(W, H, QImage::Format_RGB32);
    QPainter g(&img);
    // wall: warm stripes with little stars
    g.fillRect(0, 0, W, floorY, QColor(0xFF, 0xEC, 0xC0));
    // Darker stripes are 7 px wide, with one every 16 px.
    for (int x = 0; x < W; x += 16)
        g.fillRect(x, 0, 7, floorY, QColor(0xFF, 0xE0, 0xA8));
    // Star rows are 16 px apart. Rows with an even y/16 start at x=3 and odd ones at x=11, which
    // staggers them by 8 px: y=8 starts at 3, y=24 at 11. Each star is a 1x3 vertical bar crossed
    // by a 3x1 bar.
    for (int y = 8; y < floorY - 6; y += 16)
        for (int x = (y / 16) % 2 ? 11 : 3; x < W; x += 16) {
            g.fillRect(x, y, 1, 3, QColor(0xF8, 0xB8, 0x78));
            g.fillRect(x - 1, y + 1, 3, 1, QColor(0xF8, 0xB8, 0x78));
        }
    // skirting board and floorboards
    g.fillRect(0, floorY, W, 6, kWhite);
    // This line shades the bottom row of the 6-px skirting board.
    g.fillRect(0, floorY + 5, W, 1, QColor(0xC8, 0xB8, 0xA0));
    g.fillRect(0, floorY + 6, W, H - floorY - 6, QColor(0xDC, 0xA0, 0x60));
    // Board rows are 8 px tall. Joints alternate per row, so row 0 has them at x=10, 84, 158 and
    // row 1 at 47, 121, 195.
    for (int y = floorY + 6, row = 0; y < H; y += 8, ++row) {
        g.fillRect(0, y, W, 1, QColor(0xB4, 0x78, 0x40));
        for (int x = (row % 2) * 37 + 10; x < W; x += 74)
            g.fillRect(x, y, 1, 8, QColor(0xB4, 0x78, 0x40));
    }
    // Antialiasing is turned on only after the pixel-aligned fills, so the stripes and boards
    // above stay crisp.
    g.setRenderHint(QPainter::Antialiasing);
    // window with sky, sun, cloud and a green hill
    const QRect win(18, 16, 64, 54);
    QLinearGradient sky(0, win.top(), 0, win.bottom());
    sky.setColorAt(0, QColor(0x60, 0xB8, 0xFF));
    sky.setColorAt(1, QColor(0xC8, 0xEC, 0xFF));
    g.fillRect(win, sky);
    g.save();
    // The clip cuts the sun, cloud and hills to the pane. The hill ellipses, centred at y=80 and
    // 82, reach well below the window's bottom edge.
    g.setClipRect(win);
    sun(g, QPointF(66, 30), 7);
    cloud(g, QPointF(38, 32), 1.0);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0x50, 0xC0, 0x50));
    g.drawEllipse(QPointF(36, 80), 40, 18);
    g.setBrush(QColor(0x40, 0xA8, 0x40));
    g.drawEllipse(QPointF(76, 82), 30, 16);
    // Restoring here drops the clip before the frame is drawn around the window.
    g.restore();
    g.setPen(QPen(kWhite, 4));
    g.setBrush(Qt::NoBrush);
    // The 4-px frame and the crossing lines are drawn after the scene inside, covering its edges
    // and splitting the window into four panes.
    g.drawRect(win);
    g.drawLine(win.center().x(), win.top(), win.center().x(), win.bottom());
    g.drawLine(win.left(), win.center().y(), win.right(), win.center().y());
    g.fillRect(win.left() - 5, win.bottom() + 2, win.width() + 10, 4, kWhite);
    // curtains
    g.setPen(QPen(QColor(0xB0, 0x20, 0x40), 1));
    g.setBrush(QColor(0xF0, 0x50, 0x70));
    // Side 0 hangs left of the window and grows rightward (dir +1); side 1 mirrors it on the
    // right. Each curtain has a 14-px top edge, curves inward through x0+6·dir at mid-height and
    // ends 12 px wide, reaching 8 px above and below the window.
    for (int side = 0; side < 2; ++side) {
        const double x0 = side ? win.right() + 6 : win.left() - 6;
        const double dir = side ? -1 : 1;
        QPainterPath c;
        c.moveTo(x0, win.top() - 8);
        c.lineTo(x0 + dir * 14, win.top() - 8);
        c.quadTo(x0 + dir * 6, win.center().y(), x0 + dir * 12, win.bottom() + 8);
        c.lineTo(x0, win.bottom() + 8);
        c.closeSubpath();
        g.drawPath(c);
    }
    // The rod is drawn after the curtains so it overlaps their top edges.
    g.fillRect(win.left() - 10, win.top() - 10, win.width() + 20, 3, QColor(0x90, 0x60, 0x30));
    // a framed picture of a saucer over a planet
    const QRect pic(150, 22, 46, 34);
    // This fill leaves a 3-px border around the picture on every side.
    g.fillRect(pic.adjusted(-3, -3, 3, 3), QColor(0xD0, 0x98, 0x20));
    g.fillRect(pic, QColor(0x20, 0x24, 0x60));
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0x40, 0xB0, 0xF0));
    g.drawEllipse(QPointF(pic.left() + 12, pic.bottom() - 4), 10, 10);
    drawSaucer(g, QPointF(pic.left() + 30, pic.top() + 12), 22, false);
    // a shelf with a plant
    g.fillRect(170, 74, 40, 3, QColor(0x90, 0x60, 0x30));
    g.setBrush(QColor(0xE0, 0x70, 0x40));
    g.setPen(QPen(QColor(0x90, 0x40, 0x20), 1));
    g.drawRect(QRectF(182, 64, 12, 10));
    g.setBrush(QColor(0x40, 0xB0, 0x40));
    g.setPen(QPen(QColor(0x20, 0x70, 0x20), 1));
    g.drawEllipse(QPointF(184, 60), 5, 4);
    g.drawEllipse(QPointF(192, 58), 5, 4);
    g.drawEllipse(QPointF(188, 54), 4, 4);
    // round rug on the floor where the pet stands
    g.setPen(QPen(QColor(0x40, 0x60, 0xC0), 2));
    g.setBrush(QColor(0x70, 0xA0, 0xF0));
    // The rug is centred at x=112, close to the middle of the 225-px-wide room.
    g.drawEllipse(QPointF(112, 146), 70, 13);
    g.setPen(QPen(QColor(0xFF, 0xF0, 0x80), 2));
    g.setBrush(Qt::NoBrush);
    g.drawEllipse(QPointF(112, 146), 58, 9);
    g.end();
    return img;
}

QImage beach()
{
    const int W = 225, H = 163;
    QImage img(W, H, QImage::Format_RGB32);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 80);
    sky.setColorAt(0, QColor(0x48, 0xA8, 0xF8));
    sky.setColorAt(1, QColor(0xC0, 0xE8, 0xFF));
    // The sky covers rows 0 to 79. The sea starts at 78, so they overlap by two rows.
    g.fillRect(0, 0, W, 80, sky);
    sun(g, QPointF(180, 26), 12);
    cloud(g, QPointF(60, 22), 1.2);
    cloud(g, QPointF(120, 40), 0.8);
    // sea with white wave lines
    QLinearGradient sea(0, 78, 0, 120);
    sea.setColorAt(0, QColor(0x10, 0x70, 0xC0));
    sea.setColorAt(1, QColor(0x30, 0xB0, 0xE0));
    g.fillRect(0, 78, W, 42, sea);
    g.setPen(QPen(QColor(0xE0, 0xF8, 0xFF), 1.5));
    // Four rows of waves sit 8 px apart. Each wave is the upper half of a 10x5 ellipse, since Qt
    // angles are in sixteenths of a degree. Row start offsets are (row*13)%30: 0, 13, 26 and 9.
    for (int row = 0; row < 4; ++row)
        for (int x = (row * 13) % 30; x < W; x += 30)
            g.drawArc(QRectF(x, 84 + row * 8, 10, 5), 0, 180 * 16);
    // sand with a foamy shoreline
    QPainterPath sand;
    sand.moveTo(0, 116);
    // The shoreline is a cubic curve from (0,116) to (W,112). The path is closed along the bottom
    // edge, and its 3-px white outline forms the foam line.
    sand.cubicTo(60, 108, 140, 124, W, 112);
    sand.lineTo(W, H);
    sand.lineTo(0, H);
    sand.closeSubpath();
    g.setPen(QPen(kWhite, 3));
    g.setBrush(QColor(0xF6, 0xD8, 0x90));
    g.drawPath(sand);
    // A fixed seed gives the same scatter of sand grains on every run. Grain y values fall in 122
    // to 162.
    std::mt19937 rng(5);
    g.setPen(QColor(0xD8, 0xB0, 0x68));
    for (int i = 0; i < 120; ++i)
        g.drawPoint(int(rng() % W), 122 + int(rng() % (H - 122)));
    // palm tree
    g.setPen(QPen(QColor(0x70, 0x48, 0x20), 1));
    g.setBrush(QColor(0xA8, 0x70, 0x38));
    QPainterPath trunk;
    // The left and right edges of the trunk are two quadratic curves. The base spans x 28 to 38 at
    // y=150, and the top narrows to 40 to 46 near y=53.
    trunk.moveTo(28, 150);
    trunk.quadTo(22, 100, 40, 52);
    trunk.lineTo(46, 54);
    trunk.quadTo(30, 100, 38, 150);
    trunk.closeSubpath();
    g.drawPath(trunk);
    g.setPen(QPen(QColor(0x18, 0x70, 0x20), 1));
    g.setBrush(QColor(0x30, 0xA8, 0x38));
    // Six fronds turn about the crown at (43,53), starting at -160 degrees and stepping 52
    // degrees: -160, -108, -56, -4, 48, 100. The save and restore undo each frond's transform.
    for (int i = 0; i < 6; ++i) {
        g.save();
        g.translate(43, 53);
        g.rotate(-160 + i * 52);
        QPainterPath leaf;
        leaf.moveTo(0, 0);
        leaf.quadTo(16, -10, 34, 4);
        leaf.quadTo(16, -2, 0, 0);
        g.drawPath(leaf);
        g.restore();
    }
    g.setBrush(QColor(0x70, 0x40, 0x10));
    g.drawEllipse(QPointF(40, 57), 3, 3);
    g.drawEllipse(QPointF(46, 58), 3, 3);
    // beach umbrella and towel
    g.setPen(QPen(QColor(0x60, 0x60, 0x60), 2));
    g.drawLine(QPointF(170, 150), QPointF(160, 100));
    // Each of the four wedges runs from the apex (160,96) to two points on an ellipse centred at
    // (160,106) with radii 30 by 14. Angles step by pi/4 from pi to 2pi, which covers the upper
    // half. Wedges alternate red and white.
    for (int i = 0; i < 4; ++i) {
        QPainterPath seg;
        seg.moveTo(160, 96);
        const double a0 = 3.14159265 + i * 3.14159265 / 4, a1 = a0 + 3.14159265 / 4;
        seg.lineTo(160 + 30 * std::cos(a0), 106 + 14 * std::sin(a0));
        seg.lineTo(160 + 30 * std::cos(a1), 106 + 14 * std::sin(a1));
        seg.closeSubpath();
        g.setPen(QPen(QColor(0x90, 0x10, 0x10), 1));
        g.setBrush(i % 2 ? kWhite : QColor(0xE8, 0x28, 0x28));
        g.drawPath(seg);
    }
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0x30, 0x90, 0xE0));
    g.drawRect(QRectF(120, 140, 40, 12));
    g.setBrush(kWhite);
    // Towel stripes sit at x=124, 132, 140, 148 and 156.
    for (int x = 124; x < 160; x += 8)
        g.drawRect(QRectF(x, 140, 3, 12));
    // sandcastle and starfish
    g.setPen(QPen(QColor(0xA0, 0x78, 0x30), 1));
    g.setBrush(QColor(0xE8, 0xC0, 0x70));
    g.drawRect(QRectF(84, 132, 22, 14));
    g.drawRect(QRectF(90, 124, 10, 8));
    g.setPen(QPen(QColor(0xC0, 0x20, 0x20), 1));
    g.drawLine(QPointF(95, 124), QPointF(95, 116));
    g.setBrush(QColor(0xF0, 0x30, 0x30));
    g.drawPolygon(QPolygonF({QPointF(95, 116), QPointF(101, 118), QPointF(95, 120)}));
    g.setPen(QPen(QColor(0xC0, 0x50, 0x10), 1));
    g.setBrush(QColor(0xFF, 0x80, 0x30));
    QPolygonF star;
    // Ten vertices alternate between outer radius 6.5 and inner radius 2.5 at 36-degree steps,
    // starting straight up at -pi/2. This gives a five-pointed star.
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? 2.5 : 6.5, a = -3.14159265 / 2 + i * 3.14159265 / 5;
        star << QPointF(200 + r * std::cos(a), 146 + r * std::sin(a));
    }
    g.drawPolygon(star);
    g.end();
    return img;
}

QImage splash()
{
    const int W = 350, H = 64;
    QImage img(W, H, QImage::Format_RGB32);
    QPainter g(&img);
    QLinearGradient bg(0, 0, 0, H);
    bg.setColorAt(0, QColor(0x0A, 0x12, 0x40));
    bg.setColorAt(1, QColor(0x1C, 0x28, 0x78));
    g.fillRect(img.rect(), bg);
    // A fixed seed keeps the star field the same on every run. Red and green brightness falls in
    // 150 to 254, with blue at 255.
    std::mt19937 rng(11);
    for (int i = 0; i < 70; ++i) {
        const int b = 150 + int(rng() % 105);
        g.setPen(QColor(b, b, 255));
        g.drawPoint(int(rng() % W), int(rng() % H));
    }
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::TextAntialiasing);
    // the pet's face on the left, a saucer on the right
    drawPet(g, pet(Stage::Kid, Pose::Happy, 0), QPointF(32, 64 + 14), 2);
    drawSaucer(g, QPointF(318, 30), 44, false);
    // title: outlined, with a warm gradient fill
    QPainterPath text;
    const QFont f = titleFont(42);
    // The text is laid out at the origin. Its bounding box is then used to centre it: the
    // translate moves the box centre to (W/2+4, H/2).
    text.addText(QPointF(0, 0), f, "Virtual Zibble");
    const QRectF br = text.boundingRect();
    text.translate(W / 2.0 - br.center().x() + 4, H / 2.0 - br.center().y());
    g.setPen(QPen(QColor(0x04, 0x08, 0x20), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.setBrush(Qt::NoBrush);
    // A thick dark outline, offset by (2,2), is drawn first as a shadow. The filled text goes on
    // top with a thin outline, and its gradient spans the box of the already-translated path.
    g.drawPath(text.translated(2, 2));
    QLinearGradient fill(0, text.boundingRect().top(), 0, text.boundingRect().bottom());
    fill.setColorAt(0, QColor(0xFF, 0xF0, 0x60));
    fill.setColorAt(1, QColor(0x7C, 0xE0, 0x50));
    g.setPen(QPen(QColor(0x10, 0x40, 0x10), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.setBrush(fill);
    g.drawPath(text);
    g.end();
    return img;
}

// Intro: a saucer drops into the room, lands, and the baby hops out.
QImage introFrame(int i, int n)
{
    QImage img = wallpaper();
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    // t runs from 0 at frame 0 to 1 at frame n-1, so n must be at least 2.
    const double t = double(i) / (n - 1);
    const QPointF landed(66, 122);
    // The saucer descends until 0.45, the pet emerges from 0.55, and hopping ends at 0.8.
    const double tLand = 0.45, tOpen = 0.55, tHop = 0.8;
    QPointF sc;
    if (t < tLand) {
        const double u = ease(t / tLand);
        // The saucer moves from (-30,-20) to the landing spot along the eased u, while the
        // -25·sin(pi·u) term lifts it mid-flight. For example, u=0.5 gives (18, 26).
        sc = QPointF(-30 + (landed.x() + 30) * u, -20 + (landed.y() + 20) * u - 25 * std::sin(u * 3.14159265));
    } else {
        sc = landed;
    }
    // the baby walks out from behind the ship
    if (t >= tOpen) {
        // u reaches 1 at tHop, moving the pet from x=66 to 126. After that, ease clamps at 1, so
        // the pet stays at 126.
        const double u = ease((t - tOpen) / (tHop - tOpen));
        const double x = landed.x() + 60 * u;
        // |sin(2pi·u)|·10 makes two hops, each peaking 10 px high, during the walk.
        const double hop = t < tHop ? std::abs(std::sin(u * 3.14159265 * 2)) * 10 : 0;
        // After arrival, the pose switches between Wave and Happy every two frames.
        Pose pose = t < tHop ? Pose::Normal : (i % 4 < 2 ? Pose::Wave : Pose::Happy);
        const int frame = t < tHop ? (i % 2) : (i % 2);
        drawPet(g, pet(Stage::Baby, pose, frame), QPointF(x + 10, 150 - hop), 2);
    }
    // landing dust
    if (t >= tLand && t < tLand + 0.12) {
        const double u = (t - tLand) / 0.12;
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(0xF0, 0xE8, 0xD8, int(200 * (1 - u))));
        g.drawEllipse(landed + QPointF(-26 - 10 * u, 18), 6 + 4 * u, 3 + 2 * u);
        g.drawEllipse(landed + QPointF(26 + 10 * u, 18), 6 + 4 * u, 3 + 2 * u);
    }
    // The ramp shows from 0.50 until hopping ends. The pet was drawn before the saucer, so the
    // saucer covers it while it emerges.
    const bool beam = t >= tOpen - 0.05 && t < tHop;
    drawSaucer(g, sc, 84, false);
    if (beam) {
        // a ramp of light from the hatch
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(0xFF, 0xFF, 0xA0, 120));
        // The ramp's corners are placed relative to the saucer centre, so the ramp follows the
        // saucer's position.
        g.drawPolygon(QPolygonF({sc + QPointF(20, 10), sc + QPointF(34, 8), sc + QPointF(64, 30), sc + QPointF(30, 30)}));
    }
    // sparkles as the pet arrives
    if (t >= tHop) {
        g.setPen(QPen(QColor(0xFF, 0xE0, 0x40), 2));
        for (int k = 0; k < 3; ++k) {
            // Sparkles sit at x=120, 158 and 196. Their y values cycle through 70, 80 and 90 with
            // the frame index, so they twinkle.
            const QPointF s(120 + k * 38, 70 + ((i + k) % 3) * 10);
            g.drawLine(s - QPointF(4, 0), s + QPointF(4, 0));
            g.drawLine(s - QPointF(0, 4), s + QPointF(0, 4));
        }
    }
    g.end();
    return img;
}

// Ending: the grown-up waves goodbye, boards its saucer and flies home.
QImage endFrame(int i, int n)
{
    QImage img = wallpaper();
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    const double t = double(i) / (n - 1);
    // The saucer arrives by 0.35, the pet finishes boarding at 0.55, and the saucer departs from
    // 0.62.
    const double tArrive = 0.35, tBoard = 0.55, tLeave = 0.62;
    const QPointF parked(160, 122);
    QPointF sc = parked;
    double sw = 84;
    if (t < tArrive) {
        const double u = ease(t / tArrive);
        // The saucer moves on an eased path from (250,-30) to (160,122). For example, u=0.5 gives
        // (205, 46).
        sc = QPointF(250 - 90 * u, -30 + (parked.y() + 30) * u);
    } else if (t >= tLeave) {
        // Leaving progress u is linear. x accelerates by 80·u², y rises 150·u, and the width
        // shrinks from 84 to 24. For example, u=0.5 gives (180, 47) at width 54.
        const double u = (t - tLeave) / (1 - tLeave);
        sc = QPointF(parked.x() + 80 * u * u, parked.y() - 150 * u);
        sw = 84 - 60 * u;
    }
    // the pet: waves, then walks into the ship
    if (t < tBoard) {
        double x = 80;
        Pose pose = Pose::Wave;
        // While waving, the frame changes every second animation frame.
        int frame = (i / 2) % 2;
        if (t >= tArrive) {
            const double u = ease((t - tArrive) / (tBoard - tArrive));
            x = 80 + 70 * u;
            pose = Pose::Happy;
            frame = i % 2;
        }
        // Between tArrive and tBoard the pet walks from 80 to 150 while its opacity fades from 1
        // to 0.2. After tBoard it is not drawn at all.
        drawPet(g, pet(Stage::Teen, pose, frame), QPointF(x, 152), 2,
                t >= tArrive ? 1.0 - 0.8 * ease((t - tArrive) / (tBoard - tArrive)) : 1.0);
    }
    drawSaucer(g, sc, int(sw), t >= tArrive - 0.05 && t < tLeave);
    if (t >= tLeave) {
        // exhaust puffs trailing behind
        g.setPen(Qt::NoPen);
        for (int k = 1; k <= 3; ++k) {
            // Each puff trails the saucer by k·0.06 of leave progress. The clamp at 0 holds puffs
            // at the parked spot early in the departure. Alpha values are 110, 70 and 30, and the
            // puffs shrink as k grows.
            const double u = std::max(0.0, (t - tLeave) / (1 - tLeave) - k * 0.06);
            const QPointF p(parked.x() + 80 * u * u, parked.y() + 12 - 150 * u);
            g.setBrush(QColor(0xFF, 0xFF, 0xFF, 150 - 40 * k));
            g.drawEllipse(p, 5.0 - k, 4.0 - k);
        }
    }
    g.end();
    // After 0.8 a text overlay is added. The result is converted to RGB32 so this branch returns
    // the same format as the others.
    if (t > 0.8) {
        Pix bye(img);
        bye.text(90, 30, "BYE!", QColor(0x28, 0x3C, 0xC8), 3);
        return bye.img.convertToFormat(QImage::Format_RGB32);
    }
    return img;
}

} // namespace art
