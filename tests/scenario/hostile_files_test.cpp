// Files a user or another program can put where the game reads: devices,
// FIFOs, folders, huge and lying pictures, damaged ones, clips of giant frames.
// Each ends as the game documents it, within a second and with under 100 MB
// more memory. The files are made here, at run time.
#include "Fixture.h"
#include "platform/ClipProcess.h"
#include "platform/RealPlatform.h"
#include "platform/Resources.h"

#include <QBuffer>
#include <QImageWriter>
#include <QRandomGenerator>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <jpeglib.h>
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

// A JPEG of one flat colour, `side` pixels square: about 1 MB at 8192.
QByteArray FlatJpeg(int side) {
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

}  // namespace
}  // namespace vz::test
