// The toolkit layer: timer semantics and nested waits on the virtual clock,
// picture files, names found without regard to case.
#include "SimPlatform.h"
#include "platform/ClipProcess.h"
#include "platform/HelpWindow.h"
#include "platform/MediaFile.h"
#include "platform/RealPlatform.h"
#include "platform/Resources.h"
#include "platform/SingleInstance.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QLockFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <optional>
#include <vector>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace vz {

// Switching on a timer that is already on, or setting the interval it already has, leaves the
// first countdown running, so it fires at 1000, not at 1600.
TEST(Timers, SwitchingOnARunningTimerKeepsItsCountdown) {
    SimPlatform sim;
    auto t = sim.Get().timers.Create(1000);
    std::vector<std::int64_t> fired;
    t->OnTimer = [&] { fired.push_back(sim.Now()); };
    t->SetEnabled(true);
    sim.Advance(600);
    t->SetEnabled(true);      // already on: no restart
    t->SetInterval(1000);     // same interval: no restart
    sim.Advance(500);
    ASSERT_EQ(fired, (std::vector<std::int64_t>{1000}));
}

// Off then on at 600 gives a fresh countdown due at 1600; a new interval at 1900 makes it due at
// 2300; setting an interval while stopped does not start it.
TEST(Timers, SwitchingOnOrANewIntervalStartsAFullInterval) {
    SimPlatform sim;
    auto t = sim.Get().timers.Create(1000);
    std::vector<std::int64_t> fired;
    t->OnTimer = [&] { fired.push_back(sim.Now()); };
    t->SetEnabled(true);
    sim.Advance(600);
    t->SetEnabled(false);
    t->SetEnabled(true);      // off and on: a fresh 1000 ms from 600
    sim.Advance(1000);
    EXPECT_EQ(fired, (std::vector<std::int64_t>{1600}));
    sim.Advance(300);         // at 1900
    t->SetInterval(400);      // new interval while running: due at 2300
    sim.Advance(500);
    EXPECT_EQ(fired, (std::vector<std::int64_t>{1600, 2300}));
    t->SetEnabled(false);
    t->SetInterval(50);       // a stopped timer stays stopped
    sim.Advance(1000);
    EXPECT_EQ(fired.size(), 2u);
}

// The tick at 100 waits 250 ms inside its own handler; the click at 150 runs within that wait at
// depth 1, while the ticks due at 200 and 300 do not re-enter the handler.
TEST(Pause, HandlesTimersAndActionsWhileItWaitsAndNests) {
    SimPlatform sim;
    Waiter& waiter = sim.Get().waiter;
    auto fast = sim.Get().timers.Create(100);
    std::vector<std::string> log;
    int depth = 0;
    fast->OnTimer = [&] {
        log.push_back("tick@" + std::to_string(sim.Now()) + " depth " + std::to_string(depth));
        if (sim.Now() == 100) {
            ++depth;
            waiter.Pause(0, 250);  // the handler waits; its own timer does not re-enter
            --depth;
        }
    };
    fast->SetEnabled(true);
    sim.At(150, [&] { log.push_back("click@" + std::to_string(sim.Now()) + " depth " + std::to_string(depth)); });
    // A wait of zero runs nothing, not even the tick and click scheduled ahead.
    waiter.Pause(0, 0);  // zero returns at once
    EXPECT_TRUE(log.empty());
    waiter.Pause(0, 420);
    // The ticks due at 200 and 300 fell inside the handler's own wait: it never
    // re-enters itself, and runs once more when the wait is over.
    const std::vector<std::string> want = {"tick@100 depth 0", "click@150 depth 1", "tick@350 depth 0"};
    EXPECT_EQ(log, want);
    EXPECT_EQ(sim.Now(), 420);
}

// Scripted rolls pair a range with a result and are given out first, in order; asking with a range
// other than the scripted one throws logic_error.
TEST(Random, ScriptedRollsComeFirstAndCheckTheirRange) {
    SimPlatform sim;
    sim.ScriptRolls({{30, 29}, {2, 1}});
    Random& rnd = sim.Get().random;
    EXPECT_EQ(rnd.Roll(30), 29);
    EXPECT_EQ(rnd.Roll(2), 1);
    sim.ScriptRoll(5, 0);
    EXPECT_THROW(rnd.Roll(4), std::logic_error);
    for (int i = 0; i < 1000; ++i) {
        const int r = rnd.Roll(7);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 7);
    }
    Lcg lcg;
    EXPECT_EQ(lcg.Next(0), 0);
}

// A backslash separates folders like a slash, each part matches its file regardless of case, and
// the name found is spelled as on disk.
TEST(Files, NamesAreFoundWithoutRegardToCase) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("WallPaper");
    QFile(dir.path() + "/WallPaper/Beach.BMP").open(QIODevice::WriteOnly);
    QFile(dir.path() + "/Hit.wav").open(QIODevice::WriteOnly);
    const std::string d = dir.path().toStdString();
    EXPECT_EQ(ResolveCaseInsensitive(d, "wallpaper\\beach.bmp"), d + "/WallPaper/Beach.BMP");
    EXPECT_EQ(ResolveCaseInsensitive(d, "hit.wav"), d + "/Hit.wav");
    EXPECT_TRUE(FileExistsCaseInsensitive(d, "HIT.WAV"));
    EXPECT_FALSE(FileExistsCaseInsensitive(d, "miss.wav"));
    // A name with no file keeps the spelling it was asked with.
    EXPECT_EQ(ResolveCaseInsensitive(d, "Stats.TXT"), d + "/Stats.TXT");  // a new file keeps its own spelling
}

// The media are read where they are installed unless the working folder holds
// a whole copy: a broken one an earlier version left there never hides them.
TEST(Files, AMediaFileIsReadFromTheWorkingFolderOnlyWhenItsCopyThereIsWhole) {
    // The same four media are installed for every case; each case then puts or leaves its own copy
    // in a new working folder.
    QTemporaryDir installedDir;
    const QString installed = installedDir.path();
    auto put = [](const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    };
    // A RIFF file: the tag, a little-endian size counting the kind and the body, then the kind and
    // body bytes. A WAVE with a 400 byte body is 412 bytes long, so 300 of them is cut short.
    auto riff = [](const char* kind, int body) {
        QByteArray b("RIFF");
        const quint32 size = quint32(4 + body);
        for (int i = 0; i < 4; ++i) b += char(size >> (8 * i));
        return b + kind + QByteArray(body, '\x01');
    };
    QImage sea(8, 4, QImage::Format_RGB32);
    sea.fill(Qt::blue);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(sea.save(&buffer, "BMP"));
    // The AVI is 912 bytes whole, so the 500 byte copy below is short; the help is plain text with
    // no RIFF shape.
    const QByteArray wav = riff("WAVE", 400), avi = riff("AVI ", 900), help = "@topic 0 Help\nWelcome.\n";
    put(installed + "/Hit.wav", wav);
    put(installed + "/intro.avi", avi);
    put(installed + "/zibble.hlp", help);
    put(installed + "/wallpaper/beach.bmp", bmp);

    enum From { Work, Installed };
    struct Case {
        const char* what;
        std::string name;                         // as the game asks for it
        std::function<void(const QString&)> make;  // in the working folder
        From from;
        QString file;  // found, relative to where it is read from
    };
    // A working copy that is empty, cut short, a FIFO or a link to /dev/zero loses to the
    // installed file, while a non-empty file of no RIFF shape is taken as the player's own.
    const std::vector<Case> cases = {
        {"a whole copy", "hit.wav", [&](const QString& w) { put(w + "/hit.wav", wav); }, Work, "hit.wav"},
        {"no copy", "hit.wav", [](const QString&) {}, Installed, "Hit.wav"},
        {"an empty copy", "hit.wav", [&](const QString& w) { put(w + "/Hit.wav", {}); }, Installed, "Hit.wav"},
        {"a sound cut short", "hit.wav", [&](const QString& w) { put(w + "/Hit.wav", wav.left(300)); }, Installed,
         "Hit.wav"},
        {"a sound cut inside its header", "hit.wav", [&](const QString& w) { put(w + "/Hit.wav", wav.left(6)); },
         Installed, "Hit.wav"},
        {"a clip cut short", "intro.avi", [&](const QString& w) { put(w + "/intro.avi", avi.left(500)); }, Installed,
         "intro.avi"},
        {"a wallpaper cut short", "wallpaper\\beach.bmp",
         [&](const QString& w) { put(w + "/wallpaper/beach.bmp", bmp.left(bmp.size() - 1)); }, Installed,
         "wallpaper/beach.bmp"},
        {"an empty help", "zibble.hlp", [&](const QString& w) { put(w + "/zibble.hlp", {}); }, Installed,
         "zibble.hlp"},
        {"a FIFO", "hit.wav", [](const QString& w) {
             ::mkfifo(QFile::encodeName(w + "/hit.wav").constData(), 0600);
         }, Installed, "Hit.wav"},
        {"a link to /dev/zero", "intro.avi", [](const QString& w) { QFile::link("/dev/zero", w + "/intro.avi"); },
         Installed, "intro.avi"},
        {"the player's own sound, of another shape", "hit.wav",
         [&](const QString& w) { put(w + "/hit.wav", "my own hit, of no RIFF shape"); }, Work, "hit.wav"},
        {"the player's own help", "zibble.hlp", [&](const QString& w) { put(w + "/ZIBBLE.HLP", "@topic 0 Mine\n"); },
         Work, "ZIBBLE.HLP"},
        {"a file that is not installed", "miss.wav", [](const QString&) {}, Work, "miss.wav"},
        {"a wallpaper named by its full path in the working folder", "",
         [](const QString&) {}, Installed, "wallpaper/beach.bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir workDir;
        const QString work = workDir.path();
        c.make(work);
        // An empty name stands for an absolute path inside the working folder, where nothing
        // exists, so the installed wallpaper is found.
        const std::string name = c.name.empty() ? (work + "/wallpaper/beach.bmp").toStdString() : c.name;
        const QString root = c.from == Work ? work : installed;
        // The expected path is the chosen folder followed by the name as spelled on disk there.
        EXPECT_EQ(MediaPath(work.toStdString(), name, installed.toStdString()), (root + '/' + c.file).toStdString());
    }
    // Outside an installed game there is no installed folder: the working folder's copy, whatever it holds.
    QTemporaryDir workDir;
    // With no installed folder the empty working copy is still chosen.
    put(workDir.path() + "/hit.wav", {});
    EXPECT_EQ(MediaPath(workDir.path().toStdString(), "hit.wav", ""), (workDir.path() + "/hit.wav").toStdString());
    // An absolute path outside the working folder comes back unchanged.
    EXPECT_EQ(MediaPath(workDir.path().toStdString(), "/elsewhere/sea.bmp", installed.toStdString()),
              "/elsewhere/sea.bmp");
    EXPECT_EQ(InstalledMediaDir(), "") << "a test program lies in no installed prefix";
}

// The extension picks the decoder, regardless of case as with .JPEG; text named .jpg fails with an
// error text, and a missing file or a .txt extension gives a null image.
TEST(Files, PicturesLoadByExtensionAndBadOnesFailCleanly) {
    QTemporaryDir dir;
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 40));
    const QString bmp = dir.path() + "/a.bmp", jpg = dir.path() + "/b.JPEG", fake = dir.path() + "/c.jpg";
    ASSERT_TRUE(picture.save(bmp, "BMP"));
    ASSERT_TRUE(picture.save(jpg, "JPG"));
    QFile text(fake);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("just some text, not a picture");
    text.close();

    EXPECT_EQ(LoadPictureFile(bmp.toStdString()).size(), QSize(20, 10));
    const QImage decoded = LoadPictureFile(jpg.toStdString());
    ASSERT_EQ(decoded.size(), QSize(20, 10));
    // JPEG is lossy, so the red channel is allowed 12 away from the saved 200.
    EXPECT_NEAR(qRed(decoded.pixel(10, 5)), 200, 12);
    std::string error;
    EXPECT_TRUE(LoadPictureFile(fake.toStdString(), &error).isNull());
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(LoadPictureFile((dir.path() + "/missing.bmp").toStdString()).isNull());
    EXPECT_TRUE(LoadPictureFile(bmp.toStdString() + ".txt").isNull());

    // A JPEG cut short is an error, not a crash.
    QFile whole(jpg);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    error.clear();
    // Only the first 40 bytes are passed; the image returned is ignored and only the error text is
    // checked.
    DecodeJpeg(reinterpret_cast<const unsigned char*>(bytes.constData()), 40, &error);
    EXPECT_FALSE(error.empty());
}

namespace {
// A bitmap file around the given info header fields, colours and pixel bytes.
QByteArray Bitmap(int width, int height, int bits, int compression, const QList<QRgb>& colours,
                  const QByteArray& pixels, const QByteArray& masks = {}) {
    // Little-endian 32-bit writer. The info header follows: its size 40, width, height (negative
    // meaning top row first), one plane, the bit count, compression, pixel byte count, two zero
    // resolutions, colours used and zero important ones.
    auto u32 = [](QByteArray& b, quint32 v) { for (int i = 0; i < 4; ++i) b += char(v >> (8 * i)); };
    QByteArray info;
    u32(info, 40), u32(info, quint32(width)), u32(info, quint32(height));
    info += char(1), info += char(0), info += char(bits), info += char(0);
    u32(info, quint32(compression)), u32(info, quint32(pixels.size())), u32(info, 0), u32(info, 0);
    u32(info, quint32(colours.size())), u32(info, 0);
    // Masks come straight after the 40-byte header, and the palette after them, each colour as
    // blue, green, red and a zero byte.
    info += masks;
    for (QRgb c : colours) info += char(qBlue(c)), info += char(qGreen(c)), info += char(qRed(c)), info += char(0);
    QByteArray file("BM");
    // The file header: BM, the total size, a zero reserved word, and the offset of the pixels,
    // which follow the 14-byte file header and the info block.
    u32(file, quint32(14 + info.size() + pixels.size())), u32(file, 0), u32(file, quint32(14 + info.size()));
    return file + info + pixels;
}

QImage Bmp(const QByteArray& bytes, std::string* error = nullptr) {
    return DecodeBmp(reinterpret_cast<const unsigned char*>(bytes.constData()), std::size_t(bytes.size()), error);
}

// Qt's own BMP writer, so the decoder is checked against files it did not produce.
QByteArray Written(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}
}  // namespace

TEST(Files, BitmapsOfEveryDepthReadAsTheyWereWritten) {
    QImage colour(13, 7, QImage::Format_RGB32);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x) colour.setPixel(x, y, qRgb(x * 19, y * 36, (x * y * 7) % 256));
    const QImage mono = colour.convertToFormat(QImage::Format_Mono);
    const QImage many = colour.convertToFormat(QImage::Format_Indexed8);
    // An 8-bit image limited to the first 16 colours, which Qt writes at 4 bits a pixel.
    const QImage sixteen = colour.convertToFormat(QImage::Format_Indexed8, many.colorTable().mid(0, 16));
    const std::pair<QImage, int> cases[] = {{colour, 24}, {mono, 1}, {sixteen, 4}, {many, 8}};
    for (const auto& [image, bits] : cases) {
        const QByteArray file = Written(image);
        // Byte 28 is the bit count: 14 bytes of file header plus its offset of 14 within the info
        // header.
        ASSERT_EQ(int(file[28]), bits);  // as Qt wrote it
        std::string error;
        const QImage read = Bmp(file, &error);
        ASSERT_EQ(read.size(), image.size()) << error;
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 13; ++x)
                ASSERT_EQ(read.pixel(x, y), image.pixel(x, y)) << bits << " bits at " << x << "," << y;
    }

    // Five-six-five bit fields, stored top row first.
    QByteArray masks, rows;
    // The red, green and blue masks in little-endian order; four 16-bit pixels follow, two to a
    // row, so each row is 4 bytes and needs no padding.
    for (quint32 m : {0xf800u, 0x07e0u, 0x001fu}) for (int i = 0; i < 4; ++i) masks += char(m >> (8 * i));
    for (quint16 v : {0xf800, 0x07e0, 0x001f, 0xffff}) rows += char(v), rows += char(v >> 8);
    // Height -2 stores the top row first, so the first two values are row 0; compression 3 is bit
    // fields.
    const QImage fields = Bmp(Bitmap(2, -2, 16, 3, {}, rows, masks));
    ASSERT_EQ(fields.size(), QSize(2, 2));
    EXPECT_EQ(fields.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(fields.pixel(1, 0), qRgb(0, 255, 0));
    EXPECT_EQ(fields.pixel(0, 1), qRgb(0, 0, 255));
    EXPECT_EQ(fields.pixel(1, 1), qRgb(255, 255, 255));
}

TEST(Files, RunLengthBitmapsFillWhatTheyJumpOverWithColourZero) {
    const QList<QRgb> colours = {qRgb(1, 2, 3), qRgb(200, 0, 0), qRgb(0, 200, 0)};
    // Bottom row: a run of three of colour 1, then a jump one right and one up;
    // there three literal pixels 2, 1, 2 (padded) of which one fits, then the end.
    const QByteArray stream("\x03\x01\x00\x02\x01\x01\x00\x03\x02\x01\x02\x00\x00\x01", 14);
    // Compression 1 is run length with 8 bits a pixel, and any pixel it never writes is colour
    // zero.
    const QImage rle = Bmp(Bitmap(5, 3, 8, 1, colours, stream));
    ASSERT_EQ(rle.size(), QSize(5, 3));
    const QRgb zero = colours[0], one = colours[1], two = colours[2];
    // Rows are listed top first, though the stream starts from the bottom row.
    const std::vector<std::vector<QRgb>> want = {{zero, zero, zero, zero, zero},  // top row: never reached
                                                 {zero, zero, zero, zero, two},   // literal pixels from x = 4
                                                 {one, one, one, zero, zero}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(rle.pixel(x, y), want[std::size_t(y)][std::size_t(x)]) << x << "," << y;
}

TEST(Files, BitmapsThatPromiseMoreThanTheyHoldAreRefused) {
    const QByteArray row("\x00\x00\x00\x00", 4);
    struct Case { const char* what; QByteArray file; };
    // Each file holds enough bytes for what its header claims where that is possible. For 8193
    // pixels of 24 bits a row is 24579 bytes, padded to 24580, which is 8193 * 3 / 4 + 1 = 6145
    // copies of the 4-byte row, so width alone is refused.
    const std::vector<Case> cases = {
        {"wider than 8192", Bitmap(8193, 1, 24, 0, {}, row.repeated(8193 * 3 / 4 + 1))},
        {"taller than 8192", Bitmap(1, -8193, 24, 0, {}, row.repeated(8193))},
        {"fewer rows than its height", Bitmap(1, 3, 24, 0, {}, row.repeated(2))},
        {"a colour table cut short", Bitmap(1, 1, 8, 0, {qRgb(1, 1, 1)}, {}).left(14 + 40 + 2)},
        {"a run-length stream without its end", Bitmap(4, 2, 8, 1, {qRgb(1, 1, 1)}, QByteArray("\x04\x00\x00\x00", 4))},
        {"a literal run past the end", Bitmap(4, 1, 8, 1, {qRgb(1, 1, 1)}, QByteArray("\x00\x04\x00", 3))},
        {"a jump past the end", Bitmap(4, 1, 8, 1, {qRgb(1, 1, 1)}, QByteArray("\x00\x02\x01", 3))},
        {"top-down and run-length", Bitmap(4, -1, 8, 1, {qRgb(1, 1, 1)}, QByteArray("\x00\x01", 2))},
    };
    // Each refusal must give a null image and say why.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_TRUE(Bmp(c.file, &error).isNull()) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(HelpFile, TopicsByContextNumber) {
    // A topic whose context is not a number is dropped, leaving two pages, and a line starting
    // with a dash becomes a list item.
    const auto pages = ParseHelp("@topic 0 Contents\nWelcome.\n- feed\n@topic 52 Master Mind\nGuess.\n@topic x bad\n");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1].Context, 52);
    EXPECT_EQ(pages[1].Title, "Master Mind");
    EXPECT_TRUE(HelpPageHtml(pages[0]).contains("<li>feed</li>"));
}

}  // namespace vz

namespace vz {

TEST(Clips, BothMoviesDecodeToThirtyFramesOfTheRoomsSize) {
    // Both movies give 30 frames of 225 by 163 through their stream, with Frames left empty; a
    // help file and a missing path give no clip.
    ClipProcess decoder(VZ_CLIPD);
    for (const char* name : {"intro.avi", "endmovie.avi"}) {
        const auto clip = decoder.Decode(std::string(VZ_MEDIA_DIR) + "/" + name, 1, 30);
        ASSERT_TRUE(clip && clip->Stream) << name;
        EXPECT_TRUE(clip->Frames.empty()) << name;
        std::vector<QImage> frames;
        while (auto frame = clip->Stream->Next()) frames.push_back(*frame);
        EXPECT_FALSE(clip->Stream->Failed()) << name;
        ASSERT_EQ(frames.size(), 30u) << name;
        EXPECT_EQ(frames.front().size(), QSize(225, 163)) << name;
        EXPECT_GT(clip->FramesPerSecond, 1.0);
        EXPECT_NE(frames.front(), frames.back()) << name << " does not move";
    }
    EXPECT_FALSE(decoder.Decode(std::string(VZ_MEDIA_DIR) + "/zibble.hlp", 1, 30));
    EXPECT_FALSE(decoder.Decode("/nonexistent/clip.avi", 1, 30));
}

}  // namespace vz

namespace vz {
namespace {
// An environment variable set, or unset, for the length of one test.
class ScopedEnv {
public:
    // Whether the variable was set is kept apart from its value, so one that was set empty is
    // restored as set, and one that was unset is unset again.
    ScopedEnv(const char* name, const std::optional<QString>& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        if (value) qputenv(name, QFile::encodeName(*value));
        else qunsetenv(name);
    }
    ~ScopedEnv() { had_ ? qputenv(name_, old_) : qunsetenv(name_); }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// chmod after mkpath gives the folder exactly the mode asked for, whatever the umask let mkpath
// make.
QString Folder(const QTemporaryDir& base, const char* name, mode_t mode) {
    const QString path = base.path() + '/' + name;
    QDir().mkpath(path);
    ::chmod(QFile::encodeName(path).constData(), mode);
    return path;
}

// The pid in the title keeps test programs running at once from sharing one marker.
const QString kTitle = QStringLiteral("Guard test %1").arg(QCoreApplication::applicationPid());
}  // namespace

// The first start finds the socket of a crashed run in its place: nobody answers there, so it is replaced.
TEST(OnlyOne, ASecondStartAsksTheFirstToShowItselfAndEnds) {
    QTemporaryDir base;
    const QString run = Folder(base, "run", 0700);
    ScopedEnv runtime("XDG_RUNTIME_DIR", run);
    const QByteArray socketPath = QFile::encodeName(run + '/' + SingleInstance::MarkerName(kTitle));
    {
        // The address is zeroed first, so the path copied in stays NUL-terminated as long as it is
        // shorter than sun_path.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, socketPath.constData(), std::size_t(socketPath.size()));
        const int crashed = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // Binding creates the socket file and closing leaves it behind, which is what a crashed
        // first start would leave.
        ASSERT_EQ(::bind(crashed, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ::close(crashed);  // gone without removing its socket
    }
    std::mutex mutex;
    std::vector<QString> raised;  // the token of each request to show itself
    std::promise<void> ready;
    // The first copy answers from its own event loop, as in a process of its own.
    std::unique_ptr<QThread> first(QThread::create([&] {
        SingleInstance guard(kTitle);
        guard.OnRaiseRequest = [&](const QString& token) {
            std::lock_guard lock(mutex);
            raised.push_back(token);
        };
        EXPECT_FALSE(guard.AnotherRunning());
        // Readiness is signalled only after the first copy has claimed the marker, so no second
        // start begins before it.
        ready.set_value();
        QEventLoop loop;
        loop.exec();
    }));
    first->start();
    ready.get_future().wait();
    EXPECT_TRUE(QFile::exists(run + '/' + SingleInstance::MarkerName(kTitle) + ".lock"));
    struct stat st {};
    ASSERT_EQ(::stat(socketPath.constData(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    // No permission bit for group or others is set on the socket.
    EXPECT_EQ(st.st_mode & 077, 0u) << "only its user may ask it";
    // The token a launcher gave the second start goes to the first, which needs it to activate its window.
    const struct {
        std::optional<QString> wayland, x11;
        QString handedOver;
    } starts[] = {
        {std::nullopt, std::nullopt, QString()},
        {QStringLiteral("wl-token_1234"), std::nullopt, QStringLiteral("wl-token_1234")},
        {std::nullopt, QStringLiteral("launcher-42_TIME987654"), QStringLiteral("launcher-42_TIME987654")},
    };
    for (const auto& start : starts) {
        // Both variables are set or unset for every start, so a token from one start cannot leak
        // into the next.
        ScopedEnv wayland("XDG_ACTIVATION_TOKEN", start.wayland), x11("DESKTOP_STARTUP_ID", start.x11);
        SingleInstance second(kTitle);
        EXPECT_TRUE(second.AnotherRunning());
        EXPECT_TRUE(second.Problem().isEmpty()) << second.Problem().toStdString();
    }
    {
        std::lock_guard lock(mutex);
        // One request arrives for each start, in order, each carrying that start's token, or an
        // empty one when it had none.
        ASSERT_EQ(raised.size(), std::size(starts));
        for (std::size_t i = 0; i < raised.size(); ++i) EXPECT_EQ(raised[i], starts[i].handedOver) << i;
    }
    // The thread is stopped and joined before the mutex and list it captured by reference go out
    // of scope.
    first->quit();
    first->wait();
}

TEST(OnlyOne, LocksInTheSharedTemporaryFolderDoNotStopAStart) {
    QTemporaryDir base;
    // 01777 makes the shared folder world-writable with the sticky bit, like a system temporary
    // folder; the cache folder is the user's alone.
    const QString shared = Folder(base, "tmp", 01777), cache = Folder(base, "cache", 0700);
    ScopedEnv tmp("TMPDIR", shared), caches("XDG_CACHE_HOME", cache), runtime("XDG_RUNTIME_DIR", std::nullopt);
    // Without a runtime folder, the shared folder offers two places for the
    // marker: itself and Qt's stand-in runtime folder in it. Both are held.
    const QString lock = SingleInstance::MarkerName(kTitle) + ".lock";
    QLockFile inTemp(shared + '/' + lock);
    QLockFile inStandIn(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + '/' + lock);
    // Both locks are taken without waiting and held by this process, so neither place is free for
    // the marker.
    ASSERT_TRUE(inTemp.tryLock(0));
    ASSERT_TRUE(inStandIn.tryLock(0));
    SingleInstance guard(kTitle);
    EXPECT_FALSE(guard.AnotherRunning());
    EXPECT_TRUE(guard.Problem().isEmpty()) << guard.Problem().toStdString();
    // The game's own folder among the caches, which only its user can enter.
    const QString own = cache + "/VirtualZibble";
    EXPECT_TRUE(QFile::exists(own + '/' + lock));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(own).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(OnlyOne, ACopyThatDoesNotAnswerIsReportedNotObeyedSilently) {
    QTemporaryDir base;
    ScopedEnv runtime("XDG_RUNTIME_DIR", Folder(base, "run", 0700));
    // The first copy holds the marker but never runs an event loop, so a second start's request
    // gets no answer.
    SingleInstance first(kTitle);  // its event loop never runs here: it cannot answer
    ASSERT_FALSE(first.AnotherRunning());
    SingleInstance second(kTitle);
    EXPECT_TRUE(second.AnotherRunning());
    // The problem text names the pid holding the marker, here this test program's own.
    EXPECT_TRUE(second.Problem().contains(QString::number(QCoreApplication::applicationPid())))
        << second.Problem().toStdString();
}

}  // namespace vz
