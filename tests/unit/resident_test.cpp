// What the game costs while it sits beside everything else: the clip decoder
// is a program of its own found wherever the game lies, and the sound device
// rests while nothing plays.
#include "platform/ClipProcess.h"
#include "platform/RealPlatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <SDL.h>
#include <functional>
#include <gtest/gtest.h>

namespace vz {

namespace {
// Threads of this process named as SDL names its audio device threads. A
// thread names itself once it runs: wait for it rather than expect it at once.
int AudioThreads() {
    int n = 0;
    for (const QString& tid : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(tid));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("SDLAudio")) ++n;
    }
    return n;
}

// Runs the event loop until done() holds, for at most ms.
bool Within(int ms, const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}

class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value) : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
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
}  // namespace

TEST(ClipProcess, FoundBesideTheProgramWhereverItLies) {
    const QString clipd = QStringLiteral(VZ_CLIPD);
    const std::string intro = std::string(VZ_MEDIA_DIR) + "/intro.avi";
    for (const bool beside : {true, false}) {
        QTemporaryDir prefix;
        const QString gameDir = prefix.path() + "/" VZ_INSTALL_GAMEDIR;
        ASSERT_TRUE(QDir().mkpath(gameDir));
        if (beside) {
            const QString copy = gameDir + "/" + QFileInfo(clipd).fileName();
            ASSERT_TRUE(QFile::copy(clipd, copy));
            ASSERT_TRUE(QFile::setPermissions(copy, QFile::permissions(clipd)));
        }
        ClipProcess decoder(ClipProcess::In(gameDir.toStdString()));
        const auto clip = decoder.Decode(intro, 1, 2);
        ASSERT_EQ(bool(clip), beside);
        if (clip) {
            int frames = 0;
            while (clip->Stream->Next()) ++frames;
            EXPECT_EQ(frames, 2);
        }
    }
}

TEST(Waiting, OffScreenAPauseHandlesWhatIsPendingAndReturns) {
    RealWaiter waiter;
    waiter.OffScreen = true;
    QObject scope;  // takes both timers with it at the end
    bool pending = false, later = false;
    QTimer::singleShot(0, &scope, [&] { pending = true; });
    QTimer::singleShot(1000, &scope, [&] { later = true; });
    waiter.Pause(2, 0);
    EXPECT_TRUE(pending);
    EXPECT_FALSE(later) << "the pause waited";
}

TEST(Sound, TheDeviceRestsWhileNothingPlaysAndOpensForTheNextSound) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlSound sound(VZ_MEDIA_DIR, 100);
    ASSERT_EQ(sound.WaveOutDevices(), 1);
    for (int round = 0; round < 2; ++round) {
        sound.Play("click.wav");
        EXPECT_TRUE(Within(3000, [] { return AudioThreads() == 1; })) << "round " << round << ": no device thread";
        EXPECT_TRUE(Within(3000, [] { return AudioThreads() == 0; })) << "the device stays open in silence";
        EXPECT_EQ(sound.WaveOutDevices(), 1) << "a resting device is still a wave-output device";
    }
}

TEST(Sound, AFirstSoundAfterASilencePlaysWholeAndAtOnce) {
    QTemporaryDir dir;
    const QString out = dir.path() + "/played.raw";
    // SDL's disk driver writes what the device plays to a file, in real time.
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", out.toLocal8Bit());
    SdlSound sound(VZ_MEDIA_DIR, 100);
    ASSERT_EQ(sound.WaveOutDevices(), 1);
    ASSERT_TRUE(Within(3000, [] { return AudioThreads() == 1; }));
    ASSERT_TRUE(Within(3000, [] { return AudioThreads() == 0; }));
    sound.Play("hello.wav");
    ASSERT_TRUE(Within(3000, [] { return AudioThreads() == 1; }));
    ASSERT_TRUE(Within(5000, [] { return AudioThreads() == 0; }));

    QFile played(out);  // written afresh each time the device opens
    ASSERT_TRUE(played.open(QIODevice::ReadOnly));
    const QByteArray output = played.readAll();
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    const std::string wav = std::string(VZ_MEDIA_DIR) + "/hello.wav";
    ASSERT_TRUE(SDL_LoadWAV(wav.c_str(), &spec, &samples, &length));
    const QByteArray whole(reinterpret_cast<const char*>(samples), int(length));
    SDL_FreeWAV(samples);
    ASSERT_TRUE(spec.freq == 22050 && spec.channels == 1 && spec.format == AUDIO_S16SYS)
        << "the sound is not in the device's format: compare after conversion";
    const int at = output.indexOf(whole);
    ASSERT_GE(at, 0) << "the sound was cut: " << output.size() << " bytes played for " << length;
    EXPECT_LE(at, 22050 * 2 / 4) << "the sound began more than a quarter of a second late";
}

}  // namespace vz
