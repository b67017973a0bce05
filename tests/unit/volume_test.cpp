// The game's volume and mute reach SDL_mixer: what the device plays is scaled,
// or silent, and a muted sound still lasts as long as a heard one.
#include "platform/RealPlatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace vz {

namespace {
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

// Whether SDL's audio device thread runs: the device is open.
bool DeviceOpen() {
    for (const QString& tid : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(tid));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("SDLAudio")) return true;
    }
    return false;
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

int Peak(const QByteArray& samples) {
    const auto* s = reinterpret_cast<const Sint16*>(samples.constData());
    int peak = 0;
    for (qsizetype i = 0; i < samples.size() / 2; ++i) peak = std::max(peak, std::abs(int(s[i])));
    return peak;
}
}  // namespace

// Each volume is set while the device rests, as between two sounds of the game:
// it must hold when the device opens again.
TEST(Volume, WhatTheDevicePlaysIsScaledOrSilentAndKeepsItsLength) {
    QTemporaryDir dir;
    const QString out = dir.path() + "/played.raw";
    // SDL's disk driver writes what the device plays to a file, in real time.
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", QFile::encodeName(out));
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    const std::string wav = std::string(VZ_MEDIA_DIR) + "/hello.wav";
    ASSERT_TRUE(SDL_LoadWAV(wav.c_str(), &spec, &samples, &length));
    const int sourcePeak = Peak(QByteArray(reinterpret_cast<const char*>(samples), int(length)));
    SDL_FreeWAV(samples);
    ASSERT_TRUE(spec.freq == 22050 && spec.channels == 1 && spec.format == AUDIO_S16SYS)
        << "the sound is not in the device's format: compare after conversion";
    const qint64 lengthMs = qint64(length) * 1000 / (22050 * 2);
    ASSERT_GT(sourcePeak, 10000);

    SdlSound sound(VZ_MEDIA_DIR, 100);
    ASSERT_EQ(sound.WaveOutDevices(), 1);
    struct Case {
        int percent;
        bool muted;
        int mixVolume;  // of 128
    };
    const Case cases[] = {{100, false, 128}, {50, false, 64}, {25, false, 32}, {75, true, 0}, {75, false, 96}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.percent) + (c.muted ? "%, muted" : "%"));
        ASSERT_TRUE(Within(3000, [] { return !DeviceOpen(); })) << "the device did not rest";
        sound.SetVolume(c.percent, c.muted);
        QElapsedTimer held;
        held.start();
        sound.PlaySync("hello.wav");
        // The mixer ends a sound when it hands its last samples to the device,
        // up to one buffer (1024 samples, 46 ms) before they are heard.
        EXPECT_GE(held.elapsed(), lengthMs - 1024 * 1000 / 22050 - 10) << "the sound ended early";
        ASSERT_TRUE(DeviceOpen()) << "nothing was played";
        EXPECT_EQ(Mix_Volume(0, -1), c.mixVolume);
        ASSERT_TRUE(Within(3000, [] { return !DeviceOpen(); }));
        QFile played(out);  // written afresh each time the device opens
        ASSERT_TRUE(played.open(QIODevice::ReadOnly));
        const QByteArray output = played.readAll();
        EXPECT_GE(output.size(), qsizetype(length)) << "not played whole";
        EXPECT_NEAR(Peak(output), sourcePeak * c.mixVolume / 128, 2);
    }
}

}  // namespace vz
