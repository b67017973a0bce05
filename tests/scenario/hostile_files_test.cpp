// Files a user or another program can put where the game reads: devices,
// FIFOs, folders, huge and lying pictures, sounds and help files, damaged
// ones, clips of giant frames. Each ends as the game documents it, within a
// second and with under 100 MB more memory. The files are made here, at run time.
#include "Fixture.h"
#include "platform/ClipProcess.h"
#include "platform/HelpWindow.h"
#include "platform/RealPlatform.h"
#include "platform/Resources.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QTextBrowser>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <jpeglib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vz::test {
namespace {

// A figure of /proc/self/status in kB.
long StatusKb(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0) return std::stol(line.substr(key.size() + 1));
    return -1;
}

struct Cost {
    std::int64_t ms = 0;
    long growthKb = 0;
    bool hung = false;
};

// Runs `load` and measures its time and how far the peak resident memory rose
// above what was resident before (the peak is reset first). Under the address
// sanitizer this still counts every page the load touches. A load still
// running after `limit` is failed: a FIFO at `fifo` then gets a writer that
// leaves at once, so a reader blocked in open() or read() comes back.
template <class Load>
Cost Measure(Load&& load, const QString& fifo = {}, std::chrono::milliseconds limit = std::chrono::seconds(1)) {
    std::ofstream reset("/proc/self/clear_refs");
    reset << "5" << std::flush;
    EXPECT_TRUE(reset.good()) << "the peak resident memory cannot be reset";
    const long before = StatusKb("VmRSS");
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    std::atomic<bool> hung{false};
    std::thread watchdog([&] {
        std::unique_lock lock(m);
        if (cv.wait_for(lock, limit, [&] { return done; })) return;
        hung = true;
        if (fifo.isEmpty()) return;
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    });
    const auto start = std::chrono::steady_clock::now();
    load();
    Cost cost;
    cost.ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    {
        std::lock_guard lock(m);
        done = true;
    }
    cv.notify_one();
    watchdog.join();
    cost.hung = hung;
    cost.growthKb = StatusKb("VmHWM") - before;
    return cost;
}

QByteArray Encoded(const QImage& image, const char* format, bool progressive = false) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return bytes;
}

QImage Noise(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    QRandomGenerator random(11);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, random.generate() | 0xff000000u);
    return image;
}

// Rewrites the height and width of every start-of-frame marker of the kind given.
QByteArray WithFrameSize(QByteArray jpeg, unsigned char sof, int width, int height) {
    int patched = 0;
    for (qsizetype i = 0; i + 9 < jpeg.size(); ++i) {
        if (uchar(jpeg[i]) != 0xff || uchar(jpeg[i + 1]) != sof) continue;
        jpeg[i + 5] = char(height >> 8), jpeg[i + 6] = char(height);
        jpeg[i + 7] = char(width >> 8), jpeg[i + 8] = char(width);
        ++patched;
    }
    EXPECT_GT(patched, 0);
    return jpeg;
}

QByteArray WithBmpSize(QByteArray bmp, int width, int height) {
    for (int i = 0; i < 4; ++i) bmp[18 + i] = char(width >> (8 * i)), bmp[22 + i] = char(height >> (8 * i));
    return bmp;
}

// A JPEG of one flat colour, `side` pixels square: about 1 MB at 8192 (a few
// hundred bytes when progressive).
QByteArray FlatJpeg(int side, bool progressive = false) {
    jpeg_compress_struct info {};
    jpeg_error_mgr err {};
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = info.image_height = JDIMENSION(side);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    if (progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(std::size_t(side) * 3, 90);
    JSAMPROW rows[1] = {row.data()};
    while (info.next_scanline < info.image_height) jpeg_write_scanlines(&info, rows, 1);
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(size));
    free(out);
    return bytes;
}

// The smallest AVI of Motion JPEG frames FFmpeg reads: headers, the frames, an
// index; `extra` goes between the headers and the frames.
QByteArray Avi(const std::vector<QByteArray>& frames, int width, int height, const QByteArray& extra = {}) {
    auto u32 = [](QByteArray& b, quint32 v) { for (int i = 0; i < 4; ++i) b += char(v >> (8 * i)); };
    auto u16 = [](QByteArray& b, quint32 v) { b += char(v), b += char(v >> 8); };
    auto chunk = [&](const char* id, const QByteArray& data) {
        QByteArray c(id, 4);
        u32(c, quint32(data.size()));
        c += data;
        if (data.size() & 1) c += '\0';
        return c;
    };
    auto list = [&](const char* type, const QByteArray& body) { return chunk("LIST", QByteArray(type, 4) + body); };
    const quint32 n = quint32(frames.size()), w = quint32(width), h = quint32(height);
    QByteArray avih;
    for (quint32 v : {66666u, 0u, 0u, 0x10u, n, 0u, 1u, 0u, w, h, 0u, 0u, 0u, 0u}) u32(avih, v);
    QByteArray strh("vidsMJPG", 8);
    for (quint32 v : {0u}) u32(strh, v);
    u16(strh, 0), u16(strh, 0);
    for (quint32 v : {0u, 1u, 15u, 0u, n, 0u, 0u, 0u}) u32(strh, v);
    for (quint32 v : {0u, 0u, w, h}) u16(strh, v);
    QByteArray strf;
    u32(strf, 40), u32(strf, w), u32(strf, h), u16(strf, 1), u16(strf, 24);
    strf += "MJPG";
    for (quint32 v : {w * h * 3, 0u, 0u, 0u, 0u}) u32(strf, v);
    QByteArray movi, index;
    for (const QByteArray& frame : frames) {
        index += "00dc";
        u32(index, 0x10), u32(index, quint32(4 + movi.size())), u32(index, quint32(frame.size()));
        movi += chunk("00dc", frame);
    }
    const QByteArray hdrl = list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));
    return chunk("RIFF", "AVI " + hdrl + extra + list("movi", movi) + chunk("idx1", index));
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file of `bytes` that holds `head` and then nothing but a hole.
void WriteSparse(const QString& path, const QByteArray& head, qint64 bytes) {
    Write(path, head);
    ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), bytes), 0);
}

// A WAV of 16-bit mono samples; its data chunk claims `claimed` bytes, or those it holds when negative.
QByteArray Wave(const QByteArray& samples, qint64 claimed = -1, quint32 rate = 22050) {
    auto u32 = [](QByteArray& b, quint32 v) { for (int i = 0; i < 4; ++i) b += char(v >> (8 * i)); };
    auto u16 = [](QByteArray& b, quint32 v) { b += char(v), b += char(v >> 8); };
    const quint32 data = claimed < 0 ? quint32(samples.size()) : quint32(claimed);
    QByteArray wav("RIFF");
    u32(wav, 36 + data);
    wav += "WAVEfmt ";
    u32(wav, 16), u16(wav, 1), u16(wav, 1), u32(wav, rate), u32(wav, rate * 2), u16(wav, 2), u16(wav, 16);
    wav += "data";
    u32(wav, data);
    return wav + samples;
}

class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
        qputenv(name, value);
    }
    ~ScopedEnv() {
        if (had_) qputenv(name_, old_);
        else qunsetenv(name_);
    }

private:
    const char* name_;
    QByteArray old_;
    bool had_;
};

// The lengths, in samples, of the stretches of 16-bit mono sound in `pcm`
// parted by at least a tenth of a second of silence.
std::vector<int> SoundingStretches(const QByteArray& pcm) {
    const auto* samples = reinterpret_cast<const qint16*>(pcm.constData());
    const int count = int(pcm.size() / 2), gap = 2205;
    std::vector<int> stretches;
    int first = -1, last = -1;
    for (int i = 0; i < count; ++i) {
        if (std::abs(samples[i]) < 64) continue;
        if (first >= 0 && i - last > gap) stretches.push_back(last - first + 1), first = -1;
        if (first < 0) first = i;
        last = i;
    }
    if (first >= 0) stretches.push_back(last - first + 1);
    return stretches;
}

class HostileFiles : public RoomTest {
protected:
    void ExpectBounded(const Cost& cost, const std::string& what) {
        EXPECT_FALSE(cost.hung) << what << ": still loading after a second";
        EXPECT_LT(cost.ms, 1000) << what;
        EXPECT_LT(cost.growthKb, 100 * 1024) << what << ": memory rose by " << cost.growthKb << " kB";
    }
};

TEST_F(HostileFiles, EachPictureEndsAsDocumentedQuicklyAndSmall) {
    const QImage sea = Noise(225, 163);
    const QByteArray bmp = Encoded(sea, "BMP"), jpeg = Encoded(sea, "JPG");
    struct Case {
        const char* what;
        std::function<QString()> make;  // the path the game is given
        bool shown;                     // a real picture; otherwise refused
    };
    const std::vector<Case> cases = {
        {"a device", [] { return QStringLiteral("/dev/zero"); }, false},
        {"a link to a device", [&] {
             QFile::link("/dev/zero", PathOf("zero.jpg"));
             return PathOf("zero.jpg");
         }, false},
        {"a FIFO", [&] {
             ::mkfifo(QFile::encodeName(PathOf("pipe.bmp")).constData(), 0600);
             return PathOf("pipe.bmp");
         }, false},
        {"a folder", [&] {
             QDir(dir.path()).mkdir("folder.jpg");
             return PathOf("folder.jpg");
         }, false},
        {"a sparse file of 1.5 GB", [&] {
             Write(PathOf("sparse.bmp"), bmp.left(54));
             ::truncate(QFile::encodeName(PathOf("sparse.bmp")).constData(), 1536ll << 20);
             return PathOf("sparse.bmp");
         }, false},
        {"a JPEG whose header says 16384 x 16384", [&] {
             Write(PathOf("huge.jpg"), WithFrameSize(Encoded(QImage(8, 8, QImage::Format_RGB32), "JPG"), 0xc0,
                                                     16384, 16384));
             return PathOf("huge.jpg");
         }, false},
        {"a progressive JPEG whose header says 40000 x 40000", [&] {
             Write(PathOf("progressive.jpg"),
                   WithFrameSize(Encoded(Noise(16, 16), "JPG", true), 0xc2, 40000, 40000));
             return PathOf("progressive.jpg");
         }, false},
        {"a bitmap whose header says 4000 x 4000 over 110 kB", [&] {
             Write(PathOf("huge.bmp"), WithBmpSize(bmp, 4000, 4000));
             return PathOf("huge.bmp");
         }, false},
        {"a bitmap cut in the middle of its rows", [&] {
             Write(PathOf("cut.bmp"), bmp.left(bmp.size() / 2));
             return PathOf("cut.bmp");
         }, false},
        {"a JPEG cut in the middle of its picture", [&] {
             Write(PathOf("cut.jpg"), jpeg.left(jpeg.size() / 2));
             return PathOf("cut.jpg");
         }, false},
        {"a bitmap with a backslash in its name", [&] {
             Write(PathOf("my\\sea.bmp"), bmp);
             return PathOf("my\\sea.bmp");
         }, true},
    };
    TForm1& f = StartPet();
    for (const Case& c : cases) {
        const QString path = c.make();
        const std::string name = path.toStdString();
        const QString fifo = QFileInfo(path).fileName() == "pipe.bmp" ? path : QString();

        // At start-up, from line 1 of the preferences.
        WriteText(PathOf("preferences.TXT"), name + "\r\n200\r\n1\r\n0\r\n");
        ExpectBounded(Measure([&] { f.files.LoadPrefs(); }, fifo), c.what + std::string(" at start-up"));
        EXPECT_EQ(f.Wallpaper->PictureName(), c.shown ? name : "WALLPAPER") << c.what;

        // From the dialog.
        sim.OpenFileAnswer = name;
        ExpectBounded(Measure([&] { f.prefs.SetWallpaper1Click(); }, fifo), c.what + std::string(" from the dialog"));
        EXPECT_EQ(f.Wallpaper->HasPicture(), c.shown) << c.what;
        if (c.shown) {
            EXPECT_EQ(f.Wallpaper->Image().pixel(100, 80), sea.pixel(100, 80)) << c.what;
        }
        EXPECT_EQ(Pet().WallpaperFile, name) << c.what;
        for (const auto& box : sim.Boxes) EXPECT_NE(box.Kind, "error") << c.what << ": " << box.Text;
        sim.ClearRecords();
        EXPECT_TRUE(f.Ticking()) << c.what;
        f.Wallpaper->SetPicture(BitmapResource("WALLPAPER"), "WALLPAPER");
    }
}

// A list of the clip's titles that says it holds nearly 4 GB, with a title that
// says it is 1,000,000,000 bytes long: FFmpeg believes it and zeroes a block of
// that size before it reads the eight bytes that are there.
QByteArray LyingTitle() {
    auto u32 = [](quint32 v) {
        QByteArray b;
        for (int i = 0; i < 4; ++i) b += char(v >> (8 * i));
        return b;
    };
    return "LIST" + u32(0xfffffff0u) + "INFO" + "INAM" + u32(1000000000u) + QByteArray("Zibble\0\0", 8);
}

TEST_F(HostileFiles, EachClipEndsAsAnUnplayableOneInTimeAndSmallInTheGameAndItsDecoder) {
    const QByteArray small = Avi({FlatJpeg(64), FlatJpeg(64), FlatJpeg(64)}, 64, 64);
    struct Case {
        const char* what;
        std::function<QString()> make;  // the path the game is given
        int frames;                     // that play; 0: the clip cannot be played
    };
    const std::vector<Case> cases = {
        {"a small clip", [&] {
             Write(PathOf("small.avi"), small);
             return PathOf("small.avi");
         }, 3},
        {"a FIFO", [&] {
             ::mkfifo(QFile::encodeName(PathOf("pipe.avi")).constData(), 0600);
             return PathOf("pipe.avi");
         }, 0},
        {"a device", [] { return QStringLiteral("/dev/zero"); }, 0},
        {"a link to /dev/zero", [&] {
             QFile::link("/dev/zero", PathOf("zero.avi"));
             return PathOf("zero.avi");
         }, 0},
        {"a sparse file of 1.5 GB", [&] {
             Write(PathOf("sparse.avi"), small);
             ::truncate(QFile::encodeName(PathOf("sparse.avi")).constData(), 1536ll << 20);
             return PathOf("sparse.avi");
         }, 0},
        {"a header that lies about a chunk's size", [&] {
             Write(PathOf("lying.avi"), Avi({FlatJpeg(64)}, 64, 64, LyingTitle()));
             return PathOf("lying.avi");
         }, 0},
        {"a clip cut after its first frame", [&] {
             const QByteArray whole = Avi({FlatJpeg(64), FlatJpeg(64), FlatJpeg(64)}, 64, 64);
             Write(PathOf("cut.avi"), whole.left(whole.indexOf("00dc") + 8 + FlatJpeg(64).size() + 8));
             return PathOf("cut.avi");
         }, 1},
        {"three frames of 8192 x 8192 in 3 MB", [&] {
             const QByteArray giant = FlatJpeg(8192);
             Write(PathOf("giant.avi"), Avi({giant, giant, giant}, 8192, 8192));
             return PathOf("giant.avi");
         }, 0},
    };
    ClipProcess decoder(VZ_CLIPD);  // the game's own decoder, child process and all
    // The largest any reaped child of this process has been, in kB.
    const auto childPeakKb = [] {
        rusage usage{};
        ::getrusage(RUSAGE_CHILDREN, &usage);
        return long(usage.ru_maxrss);
    };
    long smallChildKb = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = c.make();
        std::optional<DecodedClip> clip;
        int frames = 0;
        const Cost cost = Measure([&] {
            clip = decoder.Decode(path.toStdString(), 1, 30);
            if (clip)
                while (clip->Stream->Next()) ++frames;
        }, path, std::chrono::seconds(2));
        EXPECT_FALSE(cost.hung) << "still decoding after 2 s";
        EXPECT_LT(cost.ms, 2000);
        EXPECT_LT(cost.growthKb, 100 * 1024) << "the game's memory rose by " << cost.growthKb << " kB";
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(clip.has_value(), c.frames > 0);
        if (clip) {
            EXPECT_FALSE(clip->Stream->Failed());
        }
        // The decoding happens in the child: it too stays within 100 MB of what a small clip takes.
        if (smallChildKb == 0) smallChildKb = childPeakKb();
        EXPECT_LT(childPeakKb(), smallChildKb + 100 * 1024) << "the decoder's peak, in kB";
    }
}

// A sound that is no WAV the game can hold is a missing sound: played
// asynchronously it sounds the default beep, synchronously nothing.
TEST_F(HostileFiles, EachSoundEndsAsAMissingOneQuicklyAndSmall) {
    const QByteArray cool = ReadAll(VZ_MEDIA_DIR "/cool.wav");
    ASSERT_GT(cool.size(), 1000);
    struct Case {
        const char* what;
        const char* name;
        std::function<void(const QString&)> make;
    };
    const std::vector<Case> cases = {
        {"a FIFO", "fifo.wav", [](const QString& p) { ::mkfifo(QFile::encodeName(p).constData(), 0600); }},
        {"a link to /dev/zero", "zero.wav", [](const QString& p) { QFile::link("/dev/zero", p); }},
        {"a folder", "folder.wav", [](const QString& p) { QDir().mkdir(p); }},
        {"a sparse file of 512 MB with a whole header", "sparse.wav",
         [](const QString& p) { WriteSparse(p, Wave({}, (512 << 20) - 44), 512 << 20); }},
        {"244 bytes whose data chunk claims 2 GB", "lying.wav",
         [](const QString& p) { Write(p, Wave(QByteArray(200, '\x10'), 0x80000000ll)); }},
        {"a WAV cut in the middle of its data", "cut.wav", [&](const QString& p) { Write(p, cool.left(cool.size() / 2)); }},
        {"1 MB at 200 Hz: 40 minutes once converted", "slow.wav",
         [](const QString& p) { Write(p, Wave(QByteArray(1 << 20, '\x20'), -1, 200)); }},
    };
    // SDL's disk driver writes what the device plays to a file, in real time.
    const QString played = PathOf("played.raw");
    {
        ScopedEnv driver("SDL_AUDIODRIVER", "disk"), file("SDL_DISKAUDIOFILE", QFile::encodeName(played));
        SdlSound sound(Dir());
        ASSERT_EQ(sound.WaveOutDevices(), 1);
        for (const Case& c : cases) {
            const QString path = PathOf(c.name);
            c.make(path);
            const QString fifo = QFileInfo(path).fileName() == "fifo.wav" ? path : QString();
            ExpectBounded(Measure([&] { sound.PlaySync(c.name); }, fifo), c.what + std::string(", synchronous"));
            ExpectBounded(Measure([&] { sound.Play(c.name); }, fifo), c.what + std::string(", asynchronous"));
            QThread::msleep(300);  // the beep, heard whole before the next case
        }
    }
    // The default beep lasts 0.15 s: one for each asynchronous play and nothing else.
    const std::vector<int> stretches = SoundingStretches(ReadAll(played));
    ASSERT_EQ(stretches.size(), cases.size()) << "one beep for each file, and nothing from the files themselves";
    for (const int samples : stretches) EXPECT_NEAR(samples, 22050 * 15 / 100, 100);
}

// The nap's yawn holds the program no longer than the sound decoded from it
// lasts, sleeping meanwhile, and a stop request ends the hold at once.
TEST_F(HostileFiles, AYawnHoldsTheProgramNoLongerThanItLastsAndGivesWayToAStop) {
    ASSERT_TRUE(QFile::copy(VZ_MEDIA_DIR "/yawn.wav", PathOf("yawn.wav")));
    Write(PathOf("lying.wav"), Wave(QByteArray(200, '\x10'), 0x80000000ll));  // 244 bytes
    const qint64 yawnMs = (QFileInfo(PathOf("yawn.wav")).size() - 44) * 1000 / (22050 * 2);
    ASSERT_GT(yawnMs, 1000);
    int stop[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, stop), 0);
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlSound sound(Dir());
    sound.StopFd = stop[0];
    ASSERT_EQ(sound.WaveOutDevices(), 1);
    struct Case {
        const char* what;
        const char* name;
        int stopAfterMs;  // a stop request that long into the yawn; none when negative
        qint64 atLeastMs, atMostMs;
    };
    const Case cases[] = {
        {"a 244-byte yawn whose data chunk claims 2 GB", "lying.wav", -1, 0, 100},
        {"the game's own yawn", "yawn.wav", -1, yawnMs - 100, yawnMs + 200},
        {"the game's own yawn, stopped", "yawn.wav", 300, 300, 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::thread requester;
        if (c.stopAfterMs >= 0)
            requester = std::thread([&] {
                QThread::msleep(c.stopAfterMs);
                ASSERT_EQ(::write(stop[1], "x", 1), 1);
            });
        rusage before{}, after{};
        ::getrusage(RUSAGE_THREAD, &before);
        QElapsedTimer clock;
        clock.start();
        sound.PlaySync(c.name);
        const qint64 ms = clock.elapsed();
        ::getrusage(RUSAGE_THREAD, &after);
        if (requester.joinable()) requester.join();
        EXPECT_GE(ms, c.atLeastMs);
        EXPECT_LE(ms, c.atMostMs);
        const auto cpuMs = [](const rusage& u) {
            return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000;
        };
        EXPECT_LT(cpuMs(after) - cpuMs(before), 50 + ms / 20) << "the wait spins";
        char byte;
        while (::recv(stop[0], &byte, 1, MSG_DONTWAIT) > 0) {
        }
    }
    ::close(stop[0]);
    ::close(stop[1]);
}

// A help file that is no regular file of a help file's size is a missing
// help file: the help window says so, at once.
TEST_F(HostileFiles, EachHelpFileEndsAsAMissingOneQuicklyAndSmall) {
    const QByteArray help = ReadAll(VZ_MEDIA_DIR "/zibble.hlp");
    ASSERT_GT(help.size(), 1000);
    struct Case {
        const char* what;
        const char* name;
        std::function<void(const QString&)> make;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"the game's own", "zibble.hlp", [&](const QString& p) { Write(p, help); }, true},
        {"a FIFO", "fifo.hlp", [](const QString& p) { ::mkfifo(QFile::encodeName(p).constData(), 0600); }, false},
        {"a link to /dev/zero", "zero.hlp", [](const QString& p) { QFile::link("/dev/zero", p); }, false},
        {"a folder", "folder.hlp", [](const QString& p) { QDir().mkdir(p); }, false},
        {"a sparse file of 512 MB", "sparse.hlp", [&](const QString& p) { WriteSparse(p, help, 512 << 20); }, false},
        {"1 MB of topics", "topics.hlp", [&](const QString& p) { Write(p, help.repeated((1 << 20) / help.size() + 1)); },
         false},
    };
    for (const Case& c : cases) {
        const QString path = PathOf(c.name);
        c.make(path);
        const QString fifo = QFileInfo(path).fileName() == "fifo.hlp" ? path : QString();
        HelpWindow window;
        ExpectBounded(Measure([&] { window.Open(path.toStdString(), 0); }, fifo), c.what);
        const QString text = window.findChild<QTextBrowser*>()->toPlainText();
        EXPECT_EQ(text.contains("cannot be found"), !c.shown) << c.what << ": " << text.left(200).toStdString();
    }
}

namespace {
// A flat bitmap `side` pixels square of one bit a pixel, or of eight run-length encoded.
QByteArray FlatBmp(int side, bool rle) {
    auto u32 = [](QByteArray& b, quint32 v) { for (int i = 0; i < 4; ++i) b += char(v >> (8 * i)); };
    QByteArray pixels;
    if (rle) {
        for (int y = 0; y < side; ++y) {
            for (int left = side; left > 0; left -= 255) pixels += char(std::min(left, 255)), pixels += char(1);
            pixels += QByteArray("\0\0", 2);
        }
        pixels += QByteArray("\0\1", 2);
    } else {
        pixels = QByteArray(qsizetype(side + 31) / 32 * 4 * side, char(0xff));
    }
    QByteArray bmp("BM");
    u32(bmp, quint32(14 + 40 + 8 + pixels.size())), u32(bmp, 0), u32(bmp, 14 + 40 + 8);
    u32(bmp, 40), u32(bmp, quint32(side)), u32(bmp, quint32(side));
    bmp += char(1), bmp += char(0), bmp += char(rle ? 8 : 1), bmp += char(0);
    u32(bmp, rle ? 1 : 0), u32(bmp, quint32(pixels.size())), u32(bmp, 2835), u32(bmp, 2835), u32(bmp, 2), u32(bmp, 0);
    u32(bmp, 0x000000), u32(bmp, 0x205a80);  // colour 1: red 32, green 90, blue 128
    return bmp + pixels;
}
}  // namespace

// A legal picture of the largest size is decoded at the size the room shows
// it, in little memory and time; one under twice that size stays pixel for pixel.
TEST_F(HostileFiles, ALegalGiantPictureCostsAFewMegabytesAndASmallOneStaysAsItIs) {
    struct Case {
        const char* what;
        const char* name;
        QByteArray bytes;
        QRgb colour;
    };
    const Case giants[] = {
        {"a JPEG of 8192 x 8192", "giant.jpg", FlatJpeg(8192), qRgb(90, 90, 90)},
        {"a progressive JPEG of 8192 x 8192", "progressive.jpg", FlatJpeg(8192, true), qRgb(90, 90, 90)},
        {"a bitmap of 8192 x 8192 at one bit", "giant.bmp", FlatBmp(8192, false), qRgb(32, 90, 128)},
        {"a run-length bitmap of 8192 x 8192", "rle.bmp", FlatBmp(8192, true), qRgb(32, 90, 128)},
    };
    for (const Case& c : giants) {
        Write(PathOf(c.name), c.bytes);
        QImage picture;
        const Cost cost = Measure([&] { picture = LoadPictureFile(PathOf(c.name).toStdString()); });
        ExpectBounded(cost, c.what);
        EXPECT_LT(cost.growthKb, 32 * 1024) << c.what;
        ASSERT_FALSE(picture.isNull()) << c.what;
        EXPECT_GE(picture.width(), 225) << c.what;
        EXPECT_GE(picture.height(), 163) << c.what;
        EXPECT_LE(picture.width() * picture.height(), 1024 * 1024) << c.what;
        const QColor seen = picture.pixelColor(picture.width() / 2, picture.height() / 2), want(c.colour);
        EXPECT_NEAR(seen.red(), want.red(), 2) << c.what;
        EXPECT_NEAR(seen.green(), want.green(), 2) << c.what;
        EXPECT_NEAR(seen.blue(), want.blue(), 2) << c.what;
    }
    // Just under twice the room's wallpaper, both ways and one way.
    for (const QSize size : {QSize(449, 325), QSize(1000, 325)}) {
        for (const char* kind : {"bmp", "jpg"}) {
            const QByteArray bytes = Encoded(Noise(size.width(), size.height()), kind);
            Write(PathOf("small.") + kind, bytes);
            EXPECT_TRUE(LoadPictureFile((PathOf("small.") + kind).toStdString()) == DecodePicture(bytes, kind))
                << kind << " " << size.width();
        }
    }
}

namespace {
// An 8-bit run-length bitmap of random colours: literal stretches and short runs.
QByteArray NoiseRle8(int w, int h) {
    auto u32 = [](QByteArray& b, quint32 v) { for (int i = 0; i < 4; ++i) b += char(v >> (8 * i)); };
    QRandomGenerator random(5);
    QByteArray palette, pixels;
    for (int i = 0; i < 256; ++i) u32(palette, random.generate() & 0xffffff);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w;) {
            const int n = std::min(w - x, 3 + int(random.bounded(200)));
            if (random.bounded(2)) {  // a run of one colour
                pixels += char(n), pixels += char(random.bounded(256));
            } else {  // a literal stretch, padded to a whole word
                pixels += char(0), pixels += char(n);
                for (int i = 0; i < n; ++i) pixels += char(random.bounded(256));
                if (n & 1) pixels += char(0);
            }
            x += n;
        }
        pixels += QByteArray("\0\0", 2);
    }
    pixels += QByteArray("\0\1", 2);
    const quint32 offset = 14 + 40 + 1024;
    QByteArray bmp("BM");
    u32(bmp, quint32(offset + pixels.size())), u32(bmp, 0), u32(bmp, offset);
    u32(bmp, 40), u32(bmp, quint32(w)), u32(bmp, quint32(h));
    bmp += char(1), bmp += char(0), bmp += char(8), bmp += char(0);
    u32(bmp, 1), u32(bmp, quint32(pixels.size())), u32(bmp, 2835), u32(bmp, 2835), u32(bmp, 256), u32(bmp, 0);
    return bmp + palette + pixels;
}
}  // namespace

// A bitmap four times the room's wallpaper both ways is read as every fourth
// pixel of every fourth row, counted from the top left as shown.
TEST(Pictures, ALargeBitmapIsReadAsEveryNthPixelOfTheWhole) {
    const std::pair<const char*, QByteArray> cases[] = {
        {"uncompressed", Encoded(Noise(900, 652), "BMP")},
        {"run-length encoded", NoiseRle8(900, 652)},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        const QImage whole = DecodePicture(bytes, "bmp"), shown = DecodePicture(bytes, "bmp", nullptr, kShownWallpaperSize);
        ASSERT_EQ(whole.size(), QSize(900, 652));
        ASSERT_EQ(shown.size(), QSize(225, 163));
        int wrong = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) wrong += shown.pixel(x, y) != whole.pixel(4 * x, 4 * y);
        EXPECT_EQ(wrong, 0);
    }
}

namespace {
// `image` as libjpeg writes it, with as many scans as `progressive` or
// `scanPerComponent` ask for.
QByteArray JpegOf(const QImage& image, bool gray, int chromaStep, bool progressive, bool scanPerComponent,
                  int restartRows = 0) {
    jpeg_compress_struct info {};
    jpeg_error_mgr err {};
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = JDIMENSION(image.width());
    info.image_height = JDIMENSION(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    if (gray) jpeg_set_colorspace(&info, JCS_GRAYSCALE);
    info.comp_info[0].h_samp_factor = info.comp_info[0].v_samp_factor = chromaStep;
    if (progressive) jpeg_simple_progression(&info);
    std::vector<jpeg_scan_info> scans;
    if (scanPerComponent) {
        for (int c = 0; c < info.num_components; ++c) scans.push_back({1, {c, 0, 0, 0}, 0, 63, 0, 0});
        info.scan_info = scans.data();
        info.num_scans = int(scans.size());
    }
    info.restart_in_rows = restartRows;
    jpeg_start_compress(&info, TRUE);
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<uchar*>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(size));
    free(out);
    return bytes;
}

// What libjpeg itself shows of a JPEG at an eighth of its size.
QImage LibjpegEighth(const QByteArray& jpeg) {
    jpeg_decompress_struct info {};
    jpeg_error_mgr err {};
    info.err = jpeg_std_error(&err);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.constData()), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);
    info.scale_num = 1;
    info.scale_denom = 8;
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    QImage image(int(info.output_width), int(info.output_height), QImage::Format_RGB888);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image.convertToFormat(QImage::Format_RGB32);
}

// Soft colours that change over the picture, and a few sharp edges.
QImage Scene(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, w, h);
    sky.setColorAt(0, QColor(20, 60, 200));
    sky.setColorAt(0.5, QColor(240, 200, 40));
    sky.setColorAt(1, QColor(30, 160, 60));
    p.fillRect(image.rect(), sky);
    p.setBrush(QColor(200, 30, 40));
    p.drawEllipse(QRect(w / 4, h / 4, w / 3, h / 3));
    return image;
}
}  // namespace

// A multi-scan JPEG too large for libjpeg to hold is read at an eighth from
// its DC coefficients alone, and shows what libjpeg shows at an eighth:
// exactly where every colour has full resolution; where the chroma has half,
// libjpeg also uses its first AC terms, and only sharp colour edges differ.
TEST(Pictures, AGiantMultiScanJpegAtAnEighthShowsWhatLibjpegShows) {
    struct Case {
        const char* what;
        QSize size;
        bool gray;
        int chromaStep;
        bool progressive, scanPerComponent;
        int restartRows;
        bool exact;
    };
    const Case cases[] = {
        // Each just large enough to hold over 16 MB of coefficients.
        {"progressive grey", {3000, 2993}, true, 1, true, false, 0, true},
        {"progressive colour, full chroma", {1803, 1791}, false, 1, true, false, 0, true},
        {"progressive colour, full chroma, restarts", {1800, 1807}, false, 1, true, false, 3, true},
        {"progressive colour, half chroma", {2501, 2496}, false, 2, true, false, 0, false},
        {"a scan for each colour, full chroma", {1800, 1800}, false, 1, false, true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray jpeg = JpegOf(Scene(c.size.width(), c.size.height()), c.gray, c.chromaStep, c.progressive,
                                       c.scanPerComponent, c.restartRows);
        std::string error;
        const QImage ours = DecodeJpeg(reinterpret_cast<const unsigned char*>(jpeg.constData()),
                                       std::size_t(jpeg.size()), &error, kShownWallpaperSize);
        const QImage theirs = LibjpegEighth(jpeg);
        ASSERT_EQ(ours.size(), theirs.size()) << error;
        int worst = 0;
        double sum = 0;
        for (int y = 0; y < ours.height(); ++y)
            for (int x = 0; x < ours.width(); ++x) {
                const QRgb a = ours.pixel(x, y), b = theirs.pixel(x, y);
                const int red = std::abs(qRed(a) - qRed(b)), green = std::abs(qGreen(a) - qGreen(b)),
                          blue = std::abs(qBlue(a) - qBlue(b));
                worst = std::max({worst, red, green, blue});
                sum += red + green + blue;
            }
        const double mean = sum / (3.0 * ours.width() * ours.height());
        if (c.exact) EXPECT_EQ(worst, 0);
        else EXPECT_LT(mean, 0.5) << "worst " << worst;
        // Cut short, it is damaged, as libjpeg holds it.
        error.clear();
        EXPECT_TRUE(DecodeJpeg(reinterpret_cast<const unsigned char*>(jpeg.constData()), std::size_t(jpeg.size() / 2),
                               &error, kShownWallpaperSize)
                        .isNull());
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace vz::test
