// artgen: draws every picture, cursor and clip frame of Virtual Zibble.
//
//   artgen RESOURCES_DIR [--frames DIR]
//
// Writes RESOURCES_DIR/bitmaps/*.png, RESOURCES_DIR/cursors/*.png plus
// hotspots.txt, RESOURCES_DIR/media/wallpaper/beach.bmp, the program's icon
// RESOURCES_DIR/icons/hicolor/NxN/apps/virtual-zibble.png and, with --frames,
// the PNG frames of the two clips (DIR/intro, DIR/endmovie) for ffmpeg.
#include "drawings.h"
#include "pix.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace art;

namespace {

// One picture to produce: its file name, the size it must come out at, whether it goes through
// keyedChecked, and a drawing function. The function is only called by finish(), so nothing is
// drawn while the list is being built.
struct Out {
    QString name;
    int w, h;
    bool keyed; // transparent by bottom-left colour
    std::function<QImage()> make;
};

// Every error ends the run with exit status 1. Files written before the failure stay on disk.
void fail(const QString& msg)
{
    std::fprintf(stderr, "artgen: %s\n", qPrintable(msg));
    std::exit(1);
}

// Runs the drawing and compares its size with the listed one. A drawing that comes out the wrong
// size stops the whole run instead of being saved. Keyed pictures are then passed with their name
// to keyedChecked, and its result is what gets saved.
QImage finish(const Out& o)
{
    QImage img = o.make();
    if (img.width() != o.w || img.height() != o.h)
        fail(QString("%1 came out %2x%3, wanted %4x%5").arg(o.name).arg(img.width()).arg(img.height()).arg(o.w).arg(o.h));
    return o.keyed ? keyedChecked(img, o.name) : img;
}

// Builds the full list of bitmaps in save order. Each entry's lambda captures its inputs by value,
// so it stays valid after this function returns and the list is walked in main().
std::vector<Out> bitmaps()
{
    std::vector<Out> v;
    struct P { const char* name; Pose pose; int frame; };
    const P common[] = {
        {"NORMAL", Pose::Normal, 0}, {"NORMAL2", Pose::Normal, 1}, {"HAPPY", Pose::Happy, 0}, {"HAPPY2", Pose::Happy, 1},
        {"SAD", Pose::Sad, 0}, {"SAD2", Pose::Sad, 1}, {"DIRTY", Pose::Dirty, 0}, {"TALK", Pose::Talk, 0},
        {"SLEEP1", Pose::Sleep, 0}, {"SLEEP2", Pose::Sleep, 1}, {"WEAK", Pose::Weak, 0}, {"EAT1", Pose::Eat, 0},
        {"EAT2", Pose::Eat, 1}, {"BURP", Pose::Burp, 0}, {"DRINK1", Pose::Drink, 0}, {"DRINK2", Pose::Drink, 1},
        {"INJECT1", Pose::Inject, 0}, {"INJECT2", Pose::Inject, 1}, {"STUDY1", Pose::Study, 0}, {"STUDY2", Pose::Study, 1},
    };
    const P cleaned[] = {{"CLEANED1", Pose::Clean, 0}, {"CLEANED2", Pose::Clean, 1}, {"CLEANED3", Pose::Clean, 2}};
    const P pitch[] = {{"PITCH1", Pose::Pitch, 0}, {"PITCH2", Pose::Pitch, 1}};
    const std::pair<const char*, Stage> stages[] = {{"BABY", Stage::Baby}, {"KID", Stage::Kid}, {"TEEN", Stage::Teen}};
    // Each stage gets the 20 common poses. Baby and Kid also get 3 cleaned frames, and Kid and
    // Teen also get 2 pitch frames. That gives 23 + 25 + 22 = 70 pet pictures, named with the
    // stage prefix, for example "KIDPITCH2".
    for (auto [prefix, st] : stages) {
        // The init-captures copy the structured bindings into the lambda. The inner lambda again
        // copies st and p, and it never holds the reference to v.
        auto add = [&, st = st, prefix = prefix](const P& p) {
            v.push_back({QString(prefix) + p.name, 40, 40, true, [st, p] { return pet(st, p.pose, p.frame); }});
        };
        for (const P& p : common) add(p);
        if (st != Stage::Teen) for (const P& p : cleaned) add(p);
        if (st != Stage::Baby) for (const P& p : pitch) add(p);
    }
    v.push_back({"DEAD", 40, 40, true, dead});
    v.push_back({"ADVERT", 40, 40, true, advert});

    // Food strips are 75x25, except ICELOLLY at 45 and COLA at 25. The name alone selects the
    // drawing.
    for (const char* n : {"CEREAL", "BURGER", "ICECREAM", "MILK", "CLEANEM1", "CLEANEM2"})
        v.push_back({n, 75, 25, false, [n] { return foodStrip(n); }});
    v.push_back({"ICELOLLY", 45, 25, false, [] { return foodStrip("ICELOLLY"); }});
    v.push_back({"COLA", 25, 25, false, [] { return foodStrip("COLA"); }});
    for (const char* n : {"INFOBTN", "NEEDLEBTN", "STUDYBTN", "RSPBTN", "MEMORYBTN", "MMBTN", "SAUCERBTN"})
        v.push_back({n, 75, 25, false, [n] { return glyphStrip(n); }});
    v.push_back({"BASEBALLBTN", 50, 25, false, [] { return glyphStrip("BASEBALLBTN"); }});
    for (const char* n : {"HUNGRYICON", "THIRSTYICON", "ILLICON", "DIRTYICON"})
        v.push_back({n, 25, 25, true, [n] { return needIcon(n); }});

    v.push_back({"WALLPAPER", 225, 163, false, wallpaper});
    v.push_back({"SPLASH", 350, 64, false, splash});
    v.push_back({"NAMEPET", 50, 52, true, namePet});
    v.push_back({"ABOUT1", 40, 40, true, [] { return pet(Stage::Baby, Pose::Wave, 0); }});
    v.push_back({"ABOUT2", 40, 40, true, [] { return pet(Stage::Kid, Pose::Wave, 0); }});
    v.push_back({"ABOUT3", 40, 40, true, [] { return pet(Stage::Teen, Pose::Wave, 0); }});

    // Each hand carries its own size. That size is used both as the expected size and as the size
    // handed to hand(), so the check in finish() and the drawing agree.
    struct H { const char* name; bool alien; const char* shape; int w, h; };
    const H hands[] = {
        {"ALIENHANDNONE", true, "NONE", 46, 27}, {"ALIENHANDROCK", true, "ROCK", 55, 51},
        {"ALIENHANDSCISSORS", true, "SCISSORS", 51, 48}, {"ALIENHANDPAPER", true, "PAPER", 55, 51},
        {"YOURHANDNONE", false, "NONE", 54, 37}, {"YOURHANDROCK", false, "ROCK", 50, 55},
        {"YOURHANDSCISSORS", false, "SCISSORS", 58, 57}, {"YOURHANDPAPER", false, "PAPER", 55, 61},
    };
    for (const H& h : hands)
        v.push_back({h.name, h.w, h.h, true, [h] { return hand(h.alien, h.shape, h.w, h.h); }});
    v.push_back({"BALL", 21, 21, true, ball});

    // The peg's position in this array is the index passed to peg(): "MM0" is 0 and "WHITE" is 4.
    const char* pegs[] = {"MM0", "MM1", "MM2", "MM3", "WHITE"};
    for (int i = 0; i < 5; ++i)
        v.push_back({pegs[i], 32, 32, true, [i] { return peg(i); }});
    // Each planet colour yields two entries: the plain one, and one with the "HI" prefix drawn
    // with the highlight flag set.
    for (const char* c : {"BLUE", "RED", "GREEN", "PURPLE", "YELLOW"}) {
        v.push_back({c, 112, 81, true, [c] { return memoryPlanet(c, false); }});
        v.push_back({QString("HI") + c, 112, 81, true, [c] { return memoryPlanet(c, true); }});
    }

    for (const char* n : {"UFO", "BONUS", "BOOM", "NERD", "NERDHIT"})
        v.push_back({n, 32, 32, true, [n] { return saucerSprite(n); }});
    v.push_back({"SPACE", 414, 228, false, space});
    v.push_back({"PLANET1", 65, 64, true, [] { return planet("PLANET1", 65, 64); }});
    v.push_back({"PLANET2", 45, 44, true, [] { return planet("PLANET2", 45, 44); }});
    v.push_back({"FARPLANET", 54, 40, true, [] { return planet("FARPLANET", 54, 40); }});
    v.push_back({"MISSILE", 27, 25, true, missile});
    v.push_back({"MISSILEICON", 37, 37, false, missileIcon});
    v.push_back({"EASY", 40, 40, false, [] { return difficulty(0); }});
    v.push_back({"MEDIUM", 40, 40, false, [] { return difficulty(1); }});
    v.push_back({"HARD", 40, 40, false, [] { return difficulty(2); }});
    v.push_back({"SAUCERICON", 32, 32, false, saucerIcon});
    return v;
}

// A plain 24-bit Windows BMP (BITMAPINFOHEADER, bottom-up rows).
void writeBmp24(const QImage& src, const QString& path)
{
    // Converting to RGB32 lets each row be read as an array of QRgb. Alpha is dropped, since the
    // file has no alpha channel.
    const QImage img = src.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    // BMP rows are padded to a multiple of 4 bytes. For a width of 225: 675 bytes round up to 678,
    // so 3 zero bytes end each row.
    const int stride = (w * 3 + 3) & ~3;
    // 54 = 14-byte file header + 40-byte BITMAPINFOHEADER. The pixel data starts right after them,
    // at offset 54.
    const quint32 dataSize = quint32(stride * h), fileSize = 54 + dataSize;
    QByteArray out;
    // Both helpers append little-endian, as the BMP format requires.
    auto u16 = [&](quint16 v) { out.append(char(v & 0xFF)); out.append(char(v >> 8)); };
    auto u32 = [&](quint32 v) { for (int i = 0; i < 4; ++i) out.append(char((v >> (8 * i)) & 0xFF)); };
    out.append("BM");
    u32(fileSize); u16(0); u16(0); u32(54);
    // Info header fields in order: header size 40, width, a positive height (which means bottom-up
    // rows), 1 plane, 24 bits per pixel, no compression, and the pixel data size.
    u32(40); u32(quint32(w)); u32(quint32(h)); u16(1); u16(24); u32(0); u32(dataSize);
    // The horizontal and vertical resolution are 2835 pixels per metre (about 72 dpi). The two
    // zero palette counts mean no colour table.
    u32(2835); u32(2835); u32(0); u32(0);
    // Rows are written from the last scanline up, to match the bottom-up layout declared by the
    // positive height.
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // Each pixel is stored as blue, green, red.
            out.append(char(qBlue(row[x])));
            out.append(char(qGreen(row[x])));
            out.append(char(qRed(row[x])));
        }
        for (int p = w * 3; p < stride; ++p)
            out.append('\0');
    }
    // The wallpaper directory may not exist yet in a fresh resources tree.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // A short write counts as a failure, just like a failed open.
    if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size())
        fail("cannot write " + path);
}

// Tries two install paths for the title font and stops at the first one that registers. A missing
// font only prints a warning; the run carries on with a fallback font.
void loadFonts()
{
    for (const char* f : {"/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
                          "/usr/share/fonts/truetype/comic-neue/ComicNeue-Bold.ttf"})
        if (QFile::exists(f) && QFontDatabase::addApplicationFont(f) >= 0)
            return;
    std::fprintf(stderr, "artgen: Comic Neue not found, the title falls back to another font\n");
}

} // namespace

int main(int argc, char** argv)
{
    // Must be set before QGuiApplication is constructed. It lets the tool draw with fonts and
    // QPainter without any display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2)
        fail("usage: artgen RESOURCES_DIR [--frames DIR]");
    const QString res = args[1];
    QString framesDir;
    // k > 0 keeps the program name from matching. A "--frames" given as the last argument, with no
    // directory after it, is ignored and no clip frames are written.
    if (int k = int(args.indexOf("--frames")); k > 0 && k + 1 < args.size())
        framesDir = args[k + 1];
    // Fonts are registered before any drawing, because several pictures draw text.
    loadFonts();

    int count = 0;
    for (const Out& o : bitmaps()) {
        save(finish(o), res + "/bitmaps", o.name);
        ++count;
    }

    struct C { const char* name; int x, y; };
    // Each cursor's hot spot, as x and y inside its 32x32 image. These values are checked against
    // the image and then written to hotspots.txt.
    const C cursors[] = {{"Bat", 28, 2}, {"BatHit", 28, 2}, {"Crosshair", 16, 16}, {"Crosshair2", 16, 16}, {"Hand", 2, 1}};
    QFile hs(res + "/cursors/hotspots.txt");
    // The directory is created before hs is opened. The QFile object itself does not touch the
    // disk until open().
    QDir().mkpath(res + "/cursors");
    if (!hs.open(QIODevice::WriteOnly | QIODevice::Text))
        fail("cannot write hotspots.txt");
    QTextStream ts(&hs);
    for (const C& c : cursors) {
        const QImage img = cursor(c.name);
        // Rejects a cursor that is not 32x32, or whose hot-spot pixel is fully transparent. A
        // click point on a transparent pixel would land outside the visible cursor.
        if (img.size() != QSize(32, 32) || qAlpha(img.pixel(c.x, c.y)) == 0)
            fail(QString("cursor %1 has no pixel under its hot spot").arg(c.name));
        save(img, res + "/cursors", c.name);
        // One line per cursor, for example "Bat 28 2".
        ts << c.name << ' ' << c.x << ' ' << c.y << '\n';
        ++count;
    }

    writeBmp24(beach(), res + "/media/wallpaper/beach.bmp");
    ++count;

    // The program's icon in the sizes of the desktop's icon theme. Each size is
    // the 16 or the 32 pixel head scaled by a whole number, nearest neighbour,
    // so it stays crisp; 22 and 24 keep the 16 pixel head inside a margin.
    struct IconSize { int size, base, factor; };
    // For example, 48 is the 16-pixel head times 3, which fills it exactly. 22 is the 16-pixel
    // head times 1, centred with a margin of (22 − 16) / 2 = 3.
    const IconSize icons[] = {{16, 16, 1}, {22, 16, 1}, {24, 16, 1}, {32, 32, 1},
                              {48, 16, 3}, {64, 32, 2}, {128, 32, 4}, {256, 32, 8}};
    for (const IconSize& i : icons) {
        const QImage base = appIcon(i.base);
        if (base.size() != QSize(i.base, i.base))
            fail(QString("the %1 pixel icon does not fit its square").arg(i.base));
        // A new QImage holds undefined pixels, so it is cleared to transparent before the head is
        // drawn onto it.
        QImage icon(i.size, i.size, QImage::Format_ARGB32);
        icon.fill(Qt::transparent);
        const QImage big = upscale(base, i.factor);
        // The temporary QPainter is destroyed at the end of this statement. That ends the painting
        // before save() reads the image.
        QPainter(&icon).drawImage((i.size - big.width()) / 2, (i.size - big.height()) / 2, big);
        save(icon, QString("%1/icons/hicolor/%2x%2/apps").arg(res).arg(i.size), "virtual-zibble");
        ++count;
    }

    if (!framesDir.isEmpty()) {
        // Both clips are drawn with 36 frames. Each frame receives its index and the total count.
        const int n = 36;
        for (int i = 0; i < n; ++i) {
            // Names are zero-padded to 4 digits ("0007"), so the files sort in frame order for an
            // ffmpeg image sequence.
            save(introFrame(i, n), framesDir + "/intro", QString("%1").arg(i, 4, 10, QChar('0')));
            save(endFrame(i, n), framesDir + "/endmovie", QString("%1").arg(i, 4, 10, QChar('0')));
        }
    }
    std::printf("artgen: wrote %d pictures%s\n", count, framesDir.isEmpty() ? "" : " and 2x36 clip frames");
    return 0;
}
