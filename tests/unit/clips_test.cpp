// Clips decoded in a child process and streamed to the game: what the game
// does with a decoder child that lies, hangs or dies, what the child is given,
// and the movie control showing a stream one frame at a time.
#include "SimPlatform.h"
#include "platform/ClipDecoder.h"
#include "platform/ClipProcess.h"
#include "platform/ClipWire.h"
#include "platform/widgets/MovieControl.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <map>
#include <set>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace vz {
namespace {

// Every child process of this one, reaped or not: a zombie is still listed.
std::set<pid_t> Children() {
    // Duplicate pids collapse in the set, and a zombie still appears in its parent's list, so an
    // unreaped child counts as a child.
    std::set<pid_t> pids;
    // Each thread's children file lists only the processes that thread started, so every thread of
    // this process is read; a file that cannot be opened is skipped.
    for (const QString& tid : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile list(QStringLiteral("/proc/self/task/%1/children").arg(tid));
        if (!list.open(QIODevice::ReadOnly)) continue;
        // The list is separated by spaces and ends with one, so the empty piece after the last
        // separator is skipped by the trimmed check.
        for (const QByteArray& pid : list.readAll().split(' '))
            if (!pid.trimmed().isEmpty()) pids.insert(pid_t(pid.trimmed().toInt()));
    }
    return pids;
}

// What a link of /proc names, as it says it ("socket:[...]" included).
QString Link(const QString& path) {
    // readlink writes no terminating NUL, so the string is built from exactly the n bytes it
    // reports; on failure the result is an empty QString.
    char target[4096];
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), target, sizeof target);
    return n < 0 ? QString() : QString::fromLocal8Bit(target, n);
}

// The path of the executable a process runs, read through its exe link; empty when the link cannot
// be read.
QString ExeOf(pid_t pid) { return Link(QStringLiteral("/proc/%1/exe").arg(pid)); }

// Whole milliseconds elapsed on the monotonic clock, with the remainder cut off.
std::int64_t MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

template <class T>
QByteArray Raw(const T& value) {
    // The bytes of a value as it lies in memory, padding included, so a header built here has the
    // shape of the struct that defines it.
    return QByteArray(reinterpret_cast<const char*>(&value), sizeof value);
}

// The magic defaults to the right one; a case passes another value to build a header the game must
// refuse for its magic alone.
QByteArray HeaderOf(std::uint32_t frames, double fps, std::uint32_t magic = clipwire::kHeaderMagic) {
    clipwire::Header header;
    header.Magic = magic;
    header.Frames = frames;
    header.FramesPerSecond = fps;
    return Raw(header);
}

// With no pixels only the frame header is sent. For example, a 4 by 2 frame takes 32 pixel bytes,
// so one given 12 of them is cut short.
QByteArray FrameOf(std::uint32_t width, std::uint32_t height, QByteArray pixels = {}) {
    return Raw(clipwire::FrameHeader{width, height}) + pixels;
}

// A stand-in for vzclipd: a shell script that writes `answer` to the game and
// then ends or hangs.
class StandIn {
public:
    // The answer goes to a file of its own and the script only copies it out. With hang, exec puts
    // the 30 second sleep in the child's own process rather than in one the shell starts, far past
    // any limit these tests wait for.
    StandIn(const QTemporaryDir& dir, const QByteArray& answer, bool hang) : path_(dir.path() + "/standin") {
        QFile data(dir.path() + "/answer");
        EXPECT_TRUE(data.open(QIODevice::WriteOnly) && data.write(answer) == answer.size());
        Script(path_, "/bin/cat '" + dir.path() + "/answer'\n" + (hang ? "exec /bin/sleep 30\n" : "exit 0\n"));
    }
    // The script starts with a shebang and is made executable by its owner alone; an ASSERT here
    // only returns from this function, so the caller carries on.
    static void Script(const QString& path, const QString& body) {
        QFile script(path);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(("#!/bin/sh\n" + body).toUtf8());
        script.close();
        ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    std::string Path() const { return path_.toStdString(); }

private:
    QString path_;
};

// Each test gets a fresh folder holding a clip file; SetUp fails when a child of this process is
// still listed, so a child leaked earlier is caught before the next test counts children.
class ClipChildren : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QFile clip(dir.path() + "/clip.avi");  // any bytes: the stand-ins never read them
        ASSERT_TRUE(clip.open(QIODevice::WriteOnly));
        clip.write(QByteArray(100, 'x'));
        ASSERT_TRUE(Children().empty()) << "a child left over from an earlier test";
    }
    std::string Clip() const { return (dir.path() + "/clip.avi").toStdString(); }
    QTemporaryDir dir;
    // The hanging cases below expect the clip to end no sooner than 950 ms and before 2000 ms,
    // which these limits have to allow.
    const ClipProcess::Limits limits{1000, 1000};
};

TEST_F(ClipChildren, ADecoderThatLiesHangsOrDiesEndsTheClipInTimeAndIsReaped) {
    // Four bytes for each pixel of a 4 by 2 frame, all 0x7f; the check below masks off the top
    // byte and compares only the three colour bytes.
    const QByteArray pixels(4 * 2 * 4, '\x7f');
    struct Case {
        const char* what;
        QByteArray answer;
        bool hang;
        bool playable;  // Decode gives a clip
        int frames;     // frames read before the stream ends
        bool failed;
        bool waits;  // a time limit ends it, not the child's answer
    };
    // Decode is asked for 1 and 30 below, so a header of 31 frames is more than were asked for,
    // while 3 is not. The last case reads its two frames and expects the game to end a child that
    // stays, without waiting for it to exit.
    const std::vector<Case> cases = {
        {"a child that ends at once (a clip it refuses)", {}, false, false, 0, false, false},
        {"a child that hangs before its header", {}, true, false, 0, false, true},
        {"a header cut short", HeaderOf(3, 15).left(10), false, false, 0, false, false},
        {"a header that is no header", HeaderOf(3, 15, 0x12345678), true, false, 0, false, false},
        {"a header of no frames", HeaderOf(0, 15), true, false, 0, false, false},
        {"more frames than were asked for", HeaderOf(31, 15), true, false, 0, false, false},
        {"a frame rate that is no number", HeaderOf(3, std::nan("")), true, false, 0, false, false},
        {"a frame rate of none", HeaderOf(3, 0), true, false, 0, false, false},
        {"a frame rate beyond any clip's", HeaderOf(3, 1000), true, false, 0, false, false},
        {"a frame larger than any clip's", HeaderOf(3, 15) + FrameOf(3000, 3000), true, true, 0, true, false},
        {"a frame of no width", HeaderOf(3, 15) + FrameOf(0, 5), true, true, 0, true, false},
        {"a child that hangs between frames", HeaderOf(3, 15) + FrameOf(4, 2, pixels), true, true, 1, true, true},
        {"a child that dies inside a frame", HeaderOf(3, 15) + FrameOf(4, 2, pixels.left(12)), false, true, 0, true,
         false},
        {"a child that hangs inside a frame", HeaderOf(3, 15) + FrameOf(4, 2, pixels.left(12)), true, true, 0, true,
         true},
        {"a whole clip, then a child that stays", HeaderOf(2, 15) + FrameOf(4, 2, pixels) + FrameOf(4, 2, pixels),
         true, true, 2, false, false},
    };
    for (const Case& c : cases) {
        // Every case writes the same answer and script files in the shared folder, overwriting the
        // previous case's.
        StandIn child(dir, c.answer, c.hang);
        ClipProcess decoder(child.Path(), limits);
        const auto start = std::chrono::steady_clock::now();
        // The timer starts before Decode, because a child that hangs before its header makes
        // Decode itself wait out the limit.
        std::optional<DecodedClip> clip = decoder.Decode(Clip(), 1, 30);
        int frames = 0;
        if (clip) {
            ASSERT_TRUE(clip->Stream) << c.what;
            // Frames are read until the stream gives none; each frame read is checked for its size
            // and for the colour of its last pixel.
            while (const auto frame = clip->Stream->Next()) {
                EXPECT_EQ(frame->size(), QSize(4, 2)) << c.what;
                EXPECT_EQ(frame->pixel(3, 1) & 0xffffffu, 0x7f7f7fu) << c.what;
                ++frames;
            }
            EXPECT_EQ(clip->Stream->Failed(), c.failed) << c.what;
            // A stream that has ended, whether whole or failed, must give nothing more when asked
            // again.
            EXPECT_FALSE(clip->Stream->Next()) << c.what << ": a stream that ended gave more";
        }
        const std::int64_t ms = MsSince(start);
        EXPECT_EQ(clip.has_value(), c.playable) << c.what;
        EXPECT_EQ(frames, c.frames) << c.what;
        // What the child says ends the clip at once, well before the time limit.
        EXPECT_LT(ms, c.waits ? 2000 : 600) << c.what;
        if (c.waits) {
            // 50 ms of slack below the 1000 ms limit, so a clip ended by its time limit cannot be
            // mistaken for one the child's answer ended.
            EXPECT_GE(ms, 1000 - 50) << c.what << ": ended before its time limit";
        }
        // The child is gone and reaped once its stream has ended, even while the clip is still held.
        EXPECT_TRUE(Children().empty()) << c.what;
    }
}

TEST_F(ClipChildren, AStreamDroppedBeforeItsEndKillsAndReapsTheChild) {
    const QByteArray frame = FrameOf(1, 1, QByteArray(4, '\x01'));
    // The header promises three frames and all three are sent, but the child then sleeps, so it is
    // alive while the stream is part read.
    StandIn child(dir, HeaderOf(3, 15) + frame + frame + frame, true);
    ClipProcess decoder(child.Path(), limits);
    std::optional<DecodedClip> clip = decoder.Decode(Clip(), 1, 0);
    ASSERT_TRUE(clip);
    // One frame is read, so the stream is dropped in the middle, with the child still running.
    ASSERT_TRUE(clip->Stream->Next());
    const std::set<pid_t> running = Children();
    ASSERT_EQ(running.size(), 1u);
    // Destroying the clip destroys its stream, and the child is checked for right after, so
    // killing and reaping must be finished before reset returns.
    clip.reset();
    EXPECT_TRUE(Children().empty());
    // Signal 0 only tests whether the pid exists; a zombie still does, so -1 shows the child was
    // reaped, not just killed.
    EXPECT_EQ(::kill(*running.begin(), 0), -1) << "the child was not reaped";
}

TEST_F(ClipChildren, TheDecoderHasOnlyItsSocketNoneOfTheGamesEnvironmentAndLimitsOfItsOwn) {
    // A descriptor the game opened without close-on-exec, and a variable of its environment.
    const int leaky = ::open("/dev/null", O_RDONLY);
    // A descriptor of 3 or above cannot be one of the standard three, so finding it in the child
    // would show it was inherited.
    ASSERT_GE(leaky, 3);
    qputenv("VZ_SECRET", "1");
    ClipProcess decoder(VZ_CLIPD);
    auto clip = decoder.Decode(std::string(VZ_MEDIA_DIR) + "/intro.avi", 1, 30);
    // The variable is removed and the descriptor closed only after Decode has started the child,
    // so only what the child got at its start is checked.
    qunsetenv("VZ_SECRET");
    ::close(leaky);
    ASSERT_TRUE(clip);
    // No frame is read, so the child is still alive, blocked on sending, and its /proc entries can
    // be read.
    const std::set<pid_t> children = Children();  // the child waits to send the next frame
    ASSERT_EQ(children.size(), 1u);
    const QString proc = QStringLiteral("/proc/%1").arg(*children.begin());

    QFile environ(proc + "/environ");
    ASSERT_TRUE(environ.open(QIODevice::ReadOnly));
    // The environment is NUL-separated and ends with a NUL, so the trailing empty piece is
    // skipped.
    for (const QByteArray& var : environ.readAll().split('\0')) {
        if (var.isEmpty()) continue;
        // A sanitizer build passes on the sanitizers' options, and nothing else.
        EXPECT_TRUE(var.startsWith("ASAN_OPTIONS=") || var.startsWith("UBSAN_OPTIONS=") ||
                    var.startsWith("LSAN_OPTIONS="))
            << var.toStdString();
    }
    // The exact list 0, 1, 2 shows no descriptor beyond the standard three reached the child.
    const QStringList fds = QDir(proc + "/fd").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                                                        QDir::Name);
    EXPECT_EQ(fds, (QStringList{"0", "1", "2"})) << fds.join(' ').toStdString();
    // A socket's link reads socket:[inode], so equal links for 0 and 1 mean one socket serves both
    // directions.
    const QString in = Link(proc + "/fd/0");
    EXPECT_TRUE(in.startsWith("socket:")) << in.toStdString();
    EXPECT_EQ(Link(proc + "/fd/1"), in) << "standard input and output are not the one socket";
    EXPECT_EQ(Link(proc + "/fd/2"), Link("/proc/self/fd/2"))
        << "FFmpeg's complaints go where the game's do";

    // The kernel's limits, soft and hard, as the child set them before it read the clip.
    QFile limits(proc + "/limits");
    ASSERT_TRUE(limits.open(QIODevice::ReadOnly));
    // Each line starting with Max is split after its first 26 characters: the name is trimmed from
    // the left part, and the soft limit, hard limit and units come from the rest.
    std::map<QString, QStringList> limit;
    for (const QByteArray& line : limits.readAll().split('\n')) {
        const QString text = QString::fromLatin1(line);
        if (text.startsWith("Max ")) limit[text.left(26).trimmed()] = text.mid(26).split(' ', Qt::SkipEmptyParts);
    }
    // operator[] inserts an empty list for a name the file lacks, so a missing limit compares as
    // an empty string instead of throwing.
    auto softAndHard = [&](const char* name) { return limit[name].mid(0, 2).join(' ').toStdString(); };
    // The hard CPU limit is one second above the soft one; when the soft limit is reached the
    // kernel sends SIGXCPU, and the hard limit ends the process.
    EXPECT_EQ(softAndHard("Max cpu time"), std::to_string(kClipChildCpuSeconds) + " " +
                                                std::to_string(kClipChildCpuSeconds + 1));
    EXPECT_EQ(softAndHard("Max core file size"), "0 0");
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_EQ(softAndHard("Max data size"), std::to_string(kClipChildDataBytes) + " " +
                                                std::to_string(kClipChildDataBytes));
#endif
}

TEST_F(ClipChildren, TheIntroPlaysThroughTheDecoderChildAndTheGameNeverMapsFfmpeg) {
    SimPlatform sim;
    ClipProcess decoder(VZ_CLIPD);
    Platform& s = sim.Get();
    // The simulated platform's parts, with the real ClipProcess in the decoder's place, so the
    // control decodes through vzclipd on the virtual clock.
    Platform platform{s.clock, s.timers, s.waiter, s.random, s.sound, s.dialogs, s.cursors, s.help, decoder, s.screen};
    MovieControl movie(nullptr, platform, VZ_MEDIA_DIR);
    movie.resize(225, 163);
    int stops = 0;
    movie.OnStop = [&] { ++stops; };
    const std::string intro = std::string(VZ_MEDIA_DIR) + "/intro.avi";
    // The clip is decoded once first to learn its rate; the probe and its child end when the
    // lambda returns, before Play starts another.
    const double fps = [&] {
        const auto probe = decoder.Decode(intro, 1, 30);  // its child ends with it
        return probe ? probe->FramesPerSecond : 0.0;
    }();
    ASSERT_GT(fps, 0);
    // The frame interval rounded to whole milliseconds, at least 1. For example, at 15 frames a
    // second 1000 / 15 + 0.5 is 67.2, so 67.
    const std::int64_t interval = std::max(1, int(1000.0 / fps + 0.5));
    movie.SetFileName("intro.avi");
    movie.Play(1, 30, 1);
    // Play has started a decoder child by now, and it is this process's only child.
    const std::set<pid_t> during = Children();
    ASSERT_EQ(during.size(), 1u);
    EXPECT_TRUE(ExeOf(*during.begin()).endsWith("/vzclipd")) << ExeOf(*during.begin()).toStdString();
    const QImage first = movie.grab().toImage();
    // After 29 intervals the thirtieth frame is on show and the clip has not stopped; one more
    // interval ends it.
    sim.Advance(29 * interval);
    EXPECT_EQ(stops, 0);
    const QImage last = movie.grab().toImage();
    EXPECT_NE(first, last) << "the intro does not move";
    sim.Advance(interval);
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(Children().empty());
    EXPECT_EQ(movie.grab().toImage(), last) << "the last frame did not stay on show";

    // No FFmpeg library appears among this process's mappings, so all decoding happened inside the
    // child.
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    for (const char* library : {"libavcodec", "libavformat", "libavutil", "libswscale"})
        EXPECT_FALSE(mapped.contains(library)) << library << " is mapped by the game";
}

// ---- the movie control and a stream, on the virtual clock ---------------------

// Frames of a colour of their own, made when asked for; each stays in `made`,
// so a frame still shared with the control shows there as not detached.
class MadeFrames final : public FrameStream {
public:
    MadeFrames(int count, int failAt) : count_(count), failAt_(failAt) {}
    // After count frames, or once failed, it gives nothing. At index failAt it fails in place of a
    // frame. Frame n is red at 20 times n plus one, so the first is 20 and the fifth is 100.
    std::optional<QImage> Next() override {
        if (failed_ || int(made.size()) == count_) return std::nullopt;
        if (int(made.size()) == failAt_) {
            failed_ = true;
            return std::nullopt;
        }
        QImage frame(8, 8, QImage::Format_RGB32);
        frame.fill(qRgb(20 * int(made.size() + 1), 0, 0));
        // The copy kept in made shares its data with the frame returned, and Held reads that
        // sharing to see which frames the control still holds.
        made.push_back(frame);
        return frame;
    }
    bool Failed() const override { return failed_; }
    // The frames the control still holds, by their number.
    std::vector<int> Held() {
        std::vector<int> held;
        for (std::size_t i = 0; i < made.size(); ++i)
            if (!made[i].isDetached()) held.push_back(int(i));
        return held;
    }
    std::vector<QImage> made;

private:
    int count_, failAt_;
    bool failed_ = false;
};

// Each Decode builds a fresh stream at 10 frames a second, so one frame lasts 100 ms; streams
// keeps every one so a test can count decodes and see when the control lets go.
class StreamingVideo final : public VideoDecoder {
public:
    std::optional<DecodedClip> Decode(const std::string&, int, int) override {
        DecodedClip clip;
        clip.FramesPerSecond = 10;
        streams.push_back(std::make_shared<MadeFrames>(Frames, FailAt));
        clip.Stream = streams.back();
        return clip;
    }
    int Frames = 5;
    int FailAt = -1;  // the frame whose read fails; -1: none
    std::vector<std::shared_ptr<MadeFrames>> streams;
};

struct StreamedMovie {
    // Members are built in declaration order, so sim and video exist before platform takes
    // references to them, and platform before the movie that uses it.
    StreamedMovie()
        : platform{sim.Get().clock, sim.Get().timers, sim.Get().waiter, sim.Get().random, sim.Get().sound,
                   sim.Get().dialogs, sim.Get().cursors, sim.Get().help, video, sim.Get().screen},
          movie(nullptr, platform, "/nonexistent") {
        movie.resize(16, 16);
        movie.OnStop = [this] { ++stops; };
        // The media folder does not exist, which does not matter: StreamingVideo ignores the path
        // it is given.
        movie.SetFileName("clip.avi");
    }
    // The colour at (8, 8) of what the control draws, which is how a test reads the frame on show.
    QRgb Shown() { return movie.grab().toImage().pixel(8, 8); }
    SimPlatform sim;
    StreamingVideo video;
    Platform platform;
    MovieControl movie;
    int stops = 0;
};

// One frame is made per 100 ms with no read ahead, and only the current frame is held; after five
// frames the clip stops once, keeps frame 4 on show and drops its stream.
TEST(StreamedMovie, ShowsOneFrameAtATimeHoldsOnlyThatOneAndKeepsTheLastAfterTheEnd) {
    StreamedMovie m;
    m.movie.Play(1, 5, 1);
    ASSERT_EQ(m.video.streams.size(), 1u);
    MadeFrames& stream = *m.video.streams[0];
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(stream.made.size(), std::size_t(frame + 1)) << "read ahead at frame " << frame;
        EXPECT_EQ(stream.Held(), std::vector<int>{frame});
        EXPECT_EQ(m.Shown(), qRgb(20 * (frame + 1), 0, 0)) << "frame " << frame;
        EXPECT_EQ(m.stops, 0);
        m.sim.Advance(100);
    }
    EXPECT_EQ(m.stops, 1);
    EXPECT_EQ(stream.Held(), std::vector<int>{4});
    EXPECT_EQ(m.Shown(), qRgb(100, 0, 0));
    EXPECT_EQ(m.video.streams[0].use_count(), 1) << "the control kept the stream after the end";
}

// Three frames at 100 ms take 300 ms, after which a second Decode starts the repeat on its first
// frame (red 20); 300 ms later the clip stops on the third (red 60), with no third Decode.
TEST(StreamedMovie, EachRepeatDecodesTheClipAgain) {
    StreamedMovie m;
    m.video.Frames = 3;
    m.movie.Play(1, 3, 2);
    m.sim.Advance(300);
    EXPECT_EQ(m.video.streams.size(), 2u);
    EXPECT_EQ(m.stops, 0);
    EXPECT_EQ(m.Shown(), qRgb(20, 0, 0));
    m.sim.Advance(300);
    EXPECT_EQ(m.stops, 1);
    EXPECT_EQ(m.video.streams.size(), 2u);
    EXPECT_EQ(m.Shown(), qRgb(60, 0, 0));
}

// With failAt 3, frames 0 to 2 show at 0, 100 and 200 ms and the read at 300 fails, leaving red
// 60. With failAt 0, the first read inside Play fails, the stop comes at 1 ms, and black shows.
TEST(StreamedMovie, AStreamThatFailsEndsTheClipAsAnUnplayableOneDoes) {
    struct Case {
        int failAt;
        std::int64_t endsBy;  // ms after Play
        QRgb shown;           // on show after the end
    };
    for (const Case& c : {Case{3, 300, qRgb(60, 0, 0)}, Case{0, 1, qRgb(0, 0, 0)}}) {
        StreamedMovie m;
        m.video.FailAt = c.failAt;
        m.movie.Play(1, 5, 3);
        // Play returns before any stop is reported, even when the stream failed on its first read
        // inside Play.
        EXPECT_EQ(m.stops, 0) << "the end came inside Play, not as an event of its own";
        m.sim.Advance(c.endsBy);
        EXPECT_EQ(m.stops, 1) << "fail at " << c.failAt;
        m.sim.Advance(1000);
        EXPECT_EQ(m.stops, 1);
        EXPECT_EQ(m.video.streams.size(), 1u) << "a failed decoder was asked again for a repeat";
        EXPECT_EQ(m.Shown(), c.shown) << "fail at " << c.failAt;
    }
}

}  // namespace
}  // namespace vz
