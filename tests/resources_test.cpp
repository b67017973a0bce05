// The game's pictures, cursors, sounds, clips and help text: every file the
// game looks up by name must be there, at the size the layout assumes.
#include "app/Identity.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <set>
#include <QImage>
#include <QMap>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cstring>
#include <vector>

#ifndef VZ_MEDIA_DIR
#error "VZ_MEDIA_DIR must name the folder holding the game's media"
#endif

namespace {

// The build gives VZ_MEDIA_DIR as a string literal; sounds, clips, wallpaper and help are read
// from this folder, while pictures, cursors and icons come from Qt resources.
const QString kMedia = QStringLiteral(VZ_MEDIA_DIR);
// Transparent pictures are keyed by their bottom-left pixel, which is magenta.
const QRgb kKey = qRgb(255, 0, 255);

// One expected picture: its file name under :/bitmaps without ".png", its size, and whether it
// must carry the key colour and a figure on it.
struct Picture {
    QString name;
    int w, h;
    bool keyed;
};

// The three stages share the twenty poses, giving 60 keyed 40×40 pictures; baby and kid add three
// cleaned poses each, kid and teen two pitch poses each, and the fixed list follows.
std::vector<Picture> pictures()
{
    std::vector<Picture> v;
    const QStringList poses = {"NORMAL", "NORMAL2", "HAPPY", "HAPPY2", "SAD", "SAD2", "DIRTY", "TALK", "SLEEP1",
                               "SLEEP2", "WEAK", "EAT1", "EAT2", "BURP", "DRINK1", "DRINK2", "INJECT1", "INJECT2",
                               "STUDY1", "STUDY2"};
    for (const QString stage : {"BABY", "KID", "TEEN"})
        for (const QString& pose : poses)
            v.push_back({stage + pose, 40, 40, true});
    for (const QString stage : {"BABY", "KID"})
        for (const QString pose : {"CLEANED1", "CLEANED2", "CLEANED3"})
            v.push_back({stage + pose, 40, 40, true});
    for (const QString stage : {"KID", "TEEN"})
        for (const QString pose : {"PITCH1", "PITCH2"})
            v.push_back({stage + pose, 40, 40, true});

    const Picture fixed[] = {
        {"DEAD", 40, 40, true}, {"ADVERT", 40, 40, true},
        {"CEREAL", 75, 25, false}, {"BURGER", 75, 25, false}, {"ICECREAM", 75, 25, false}, {"MILK", 75, 25, false},
        {"CLEANEM1", 75, 25, false}, {"CLEANEM2", 75, 25, false}, {"ICELOLLY", 45, 25, false}, {"COLA", 25, 25, false},
        {"INFOBTN", 75, 25, false}, {"NEEDLEBTN", 75, 25, false}, {"STUDYBTN", 75, 25, false}, {"RSPBTN", 75, 25, false},
        {"MEMORYBTN", 75, 25, false}, {"MMBTN", 75, 25, false}, {"SAUCERBTN", 75, 25, false},
        {"BASEBALLBTN", 50, 25, false},
        {"HUNGRYICON", 25, 25, true}, {"THIRSTYICON", 25, 25, true}, {"ILLICON", 25, 25, true}, {"DIRTYICON", 25, 25, true},
        {"WALLPAPER", 225, 163, false}, {"SPLASH", 350, 64, false}, {"NAMEPET", 50, 52, true},
        {"ABOUT1", 40, 40, true}, {"ABOUT2", 40, 40, true}, {"ABOUT3", 40, 40, true},
        {"ALIENHANDNONE", 46, 27, true}, {"ALIENHANDROCK", 55, 51, true}, {"ALIENHANDSCISSORS", 51, 48, true},
        {"ALIENHANDPAPER", 55, 51, true}, {"YOURHANDNONE", 54, 37, true}, {"YOURHANDROCK", 50, 55, true},
        {"YOURHANDSCISSORS", 58, 57, true}, {"YOURHANDPAPER", 55, 61, true}, {"BALL", 21, 21, true},
        {"MM0", 32, 32, true}, {"MM1", 32, 32, true}, {"MM2", 32, 32, true}, {"MM3", 32, 32, true}, {"WHITE", 32, 32, true},
        {"BLUE", 112, 81, true}, {"RED", 112, 81, true}, {"GREEN", 112, 81, true}, {"PURPLE", 112, 81, true},
        {"YELLOW", 112, 81, true}, {"HIBLUE", 112, 81, true}, {"HIRED", 112, 81, true}, {"HIGREEN", 112, 81, true},
        {"HIPURPLE", 112, 81, true}, {"HIYELLOW", 112, 81, true},
        {"UFO", 32, 32, true}, {"BONUS", 32, 32, true}, {"BOOM", 32, 32, true}, {"NERD", 32, 32, true},
        {"NERDHIT", 32, 32, true}, {"SPACE", 414, 228, false}, {"PLANET1", 65, 64, true}, {"PLANET2", 45, 44, true},
        {"FARPLANET", 54, 40, true}, {"MISSILE", 27, 25, true}, {"MISSILEICON", 37, 37, false},
        {"EASY", 40, 40, false}, {"MEDIUM", 40, 40, false}, {"HARD", 40, 40, false}, {"SAUCERICON", 32, 32, false},
    };
    v.insert(v.end(), std::begin(fixed), std::end(fixed));
    return v;
}

struct Cursor {
    const char* name;
    int x, y;
};
// Each cursor's expected hot spot in its 32×32 image, checked against the hotspots.txt resource.
const Cursor kCursors[] = {{"Bat", 28, 2}, {"BatHit", 28, 2}, {"Crosshair", 16, 16}, {"Crosshair2", 16, 16}, {"Hand", 2, 1}};

const char* const kSounds[] = {
    "Alert", "bonus", "burp", "click", "clunk", "cool", "cough", "eat", "five", "four", "groovy", "hello", "hello2",
    "hello3", "hiccup", "hit", "hmm", "homing", "laugh", "Magic", "miss", "missile", "mumble", "mumble2", "no", "one",
    "ouch", "poo", "slurp", "sneeze", "snore", "sYawn", "tada", "three", "two", "whack", "whoosh", "wrong", "yawn",
    "yippee"};

// A missing or unreadable file gives an empty array, which the tests treat as absent.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds the value from the highest byte down, so the byte at `at` ends lowest: bytes 10 00 00 00
// read as 16. There is no bounds check, so callers make sure the bytes are there.
quint32 le32(const QByteArray& b, qsizetype at)
{
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | quint8(b[at + i]);
    return v;
}

quint16 le16(const QByteArray& b, qsizetype at)
{
    return quint16(quint8(b[at]) | (quint8(b[at + 1]) << 8));
}

struct Wave {
    bool ok = false;
    int format = 0, channels = 0, rate = 0, bits = 0;
    quint32 dataBytes = 0;
    // Length is data bytes over bytes per second: 22050 bytes at 22050 Hz, mono, 16 bits gives
    // 22050 / 44100 = 0.5 s. A zero rate, channel count or bit depth gives 0, which fails the
    // length check.
    double seconds() const { return rate && channels && bits ? double(dataBytes) / (rate * channels * (bits / 8)) : 0; }
};

// Walks the RIFF chunks of a WAV file for its format and data size.
Wave parseWave(const QByteArray& b)
{
    Wave w;
    // A file too short, or without the RIFF and WAVE marks, leaves ok false.
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return w;
    bool fmt = false, data = false;
    // The loop stops at the first chunk whose 8-byte header would not fit, so le32 never reads
    // past the end.
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const quint32 size = le32(b, at + 4);
        // Fields sit at fixed places in the fmt body: format tag at 0, channels at 2, rate at 4,
        // bits per sample at 14; the chunk must hold those 16 bytes. A later fmt chunk overwrites
        // these values.
        if (id == "fmt " && size >= 16 && at + 8 + 16 <= b.size()) {
            w.format = le16(b, at + 8);
            w.channels = le16(b, at + 10);
            w.rate = int(le32(b, at + 12));
            w.bits = le16(b, at + 22);
            fmt = true;
        } else if (id == "data") {
            w.dataBytes = size;
            // The data chunk counts as found only when its whole payload lies inside the file, so
            // a truncated file fails ok.
            data = at + 8 + qsizetype(size) <= b.size();
        }
        // Chunks are padded to an even size, so an odd size skips one byte more: a 7-byte chunk
        // moves on 16 bytes.
        at += 8 + qsizetype(size) + (size & 1);
    }
    w.ok = fmt && data;
    return w;
}

TEST(Resources, PicturesHaveTheirSizesAndKeyColour)
{
    for (const Picture& p : pictures()) {
        SCOPED_TRACE(p.name.toStdString());
        const QImage img(":/bitmaps/" + p.name + ".png");
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(p.w, p.h));
        if (!p.keyed)
            continue;
        // Masking with 0xFFFFFF compares colour without alpha.
        EXPECT_EQ(img.pixel(0, img.height() - 1) & 0xFFFFFF, kKey & 0xFFFFFF);
        // The figure itself must be there, and the background round it.
        int figure = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                figure += (img.pixel(x, y) & 0xFFFFFF) != (kKey & 0xFFFFFF);
        // The figure must cover more than 5% and under 98% of the picture: for 40×40, more than 80
        // and fewer than 1568 of 1600 pixels.
        const double share = double(figure) / (img.width() * img.height());
        EXPECT_GT(share, 0.05);
        EXPECT_LT(share, 0.98);
    }
}

TEST(Resources, CursorsAreAlphaImagesWithTheirHotSpots)
{
    QFile f(":/cursors/hotspots.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&f);
    QMap<QString, QPoint> hot;
    while (!in.atEnd()) {
        // Lines without exactly three space-separated fields are skipped; a later line for the
        // same name wins, and toInt gives 0 for a field that is not a number.
        const QStringList parts = in.readLine().split(' ', Qt::SkipEmptyParts);
        if (parts.size() == 3)
            hot[parts[0]] = QPoint(parts[1].toInt(), parts[2].toInt());
    }
    for (const Cursor& c : kCursors) {
        SCOPED_TRACE(c.name);
        const QImage img(QString(":/cursors/%1.png").arg(c.name));
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(32, 32));
        EXPECT_TRUE(img.hasAlphaChannel());
        // The bottom-left corner must be see-through, as in the keyed pictures.
        EXPECT_EQ(qAlpha(img.pixel(0, 31)), 0);
        ASSERT_TRUE(hot.contains(c.name));
        EXPECT_EQ(hot[c.name], QPoint(c.x, c.y));
        // The hot spot must land on a drawn pixel, so the point the cursor acts at is visible.
        EXPECT_GT(qAlpha(img.pixel(c.x, c.y)), 0) << "hot spot is off the drawing";
    }
}

// Crisp at every size of the desktop's icon theme: each pixel is the head or the background, never a blend.
TEST(Resources, TheProgramsIconComesInEveryThemeSizeUnblurred)
{
    const QIcon icon = vz::AppIcon();
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage img(QString(":/icons/hicolor/%1x%1/apps/virtual-zibble.png").arg(size));
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(size, size));
        // The file being there is not enough: vz::AppIcon must offer this size too.
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        EXPECT_EQ(qAlpha(img.pixel(0, size - 1)), 0);
        // Bottom-left clear and centre opaque: the head sits centred on a clear ground.
        EXPECT_EQ(qAlpha(img.pixel(size / 2, size / 2)), 255);
        int blended = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                blended += qAlpha(img.pixel(x, y)) != 0 && qAlpha(img.pixel(x, y)) != 255;
        EXPECT_EQ(blended, 0);
    }
}

// One drawing at every size: the head of the 32 pixel icon, with its white eyes,
// open grin and tongue, and nothing else (a size drawn apart once had neither).
TEST(Resources, TheProgramsIconIsOneDrawingAtEverySize)
{
    // Collects the distinct colours of pixels that are not fully transparent; each size must use
    // exactly the 32-pixel icon's set, neither more nor fewer, though the shapes themselves are
    // not compared.
    auto colours = [](int size) {
        const QImage img(QString(":/icons/hicolor/%1x%1/apps/virtual-zibble.png").arg(size));
        std::set<QRgb> set;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qAlpha(img.pixel(x, y))) set.insert(img.pixel(x, y));
        return set;
    };
    const std::set<QRgb> drawing = colours(32);
    for (int size : {16, 22, 24, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(colours(size), drawing);
    }
}

TEST(Resources, SoundsAreSmallMonoPcmWaves)
{
    for (const char* s : kSounds) {
        SCOPED_TRACE(s);
        const QByteArray bytes = readAll(kMedia + "/" + s + ".wav");
        ASSERT_FALSE(bytes.isEmpty());
        const Wave w = parseWave(bytes);
        ASSERT_TRUE(w.ok);
        // Format tag 1 is uncompressed PCM.
        EXPECT_EQ(w.format, 1);
        EXPECT_EQ(w.channels, 1);
        EXPECT_TRUE(w.rate == 11025 || w.rate == 22050) << w.rate;
        EXPECT_TRUE(w.bits == 8 || w.bits == 16) << w.bits;
        EXPECT_GT(w.seconds(), 0.0);
        EXPECT_LT(w.seconds(), 3.0);
    }
    // The game stops while the yawn plays.
    EXPECT_LT(parseWave(readAll(kMedia + "/yawn.wav")).seconds(), 1.5);
}

TEST(Resources, ClipsWallpaperAndHelpArePresent)
{
    for (const char* clip : {"intro.avi", "endmovie.avi"}) {
        const QByteArray b = readAll(kMedia + "/" + clip);
        // An AVI is a RIFF file whose form type is "AVI ", trailing space included.
        EXPECT_TRUE(b.startsWith("RIFF") && b.mid(8, 4) == "AVI ") << clip;
    }

    const QByteArray bmp = readAll(kMedia + "/wallpaper/beach.bmp");
    // 54 bytes are a BMP's file header and info header together; the bit depth at offset 28 is
    // read only once they are there.
    ASSERT_GE(bmp.size(), 54);
    EXPECT_TRUE(bmp.startsWith("BM"));
    EXPECT_EQ(le16(bmp, 28), 24); // bits per pixel
    EXPECT_EQ(QImage(kMedia + "/wallpaper/beach.bmp").size(), QSize(225, 163));

    const QString help = QString::fromUtf8(readAll(kMedia + "/zibble.hlp"));
    // Each heading must appear as written; the trailing space keeps "@topic 0 " from matching a
    // longer number such as topic 05.
    for (const char* topic : {"@topic 0 ", "@topic 52 Master Mind", "@topic 53 Memory Planets", "@topic 54 Shoot the Saucers"})
        EXPECT_TRUE(help.contains(topic)) << topic;
}

TEST(Resources, MediaStaysUnderFiveMegabytes)
{
    qint64 total = 0;
    // Walks every file under the media folder, subfolders included; the positive total also
    // catches an empty or missing folder.
    QDirIterator it(kMedia, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        total += QFileInfo(it.next()).size();
    EXPECT_GT(total, 0);
    // The limit is 5 × 1024 × 1024 = 5,242,880 bytes.
    EXPECT_LT(total, 5 * 1024 * 1024);
}

} // namespace
