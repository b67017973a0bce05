#pragma once
// The services on the real desktop: Qt, SDL2_mixer, and FFmpeg in a child process for each clip.
#include "platform/ClipProcess.h"
#include "platform/Platform.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

namespace vz {

class RealClock final : public Clock {
public:
    std::int64_t TickCount() const override;
    LocalTime Now() const override;
};

class QtTimers final : public Timers {
public:
    std::unique_ptr<Timer> Create(int intervalMs) override;
};

class RealWaiter final : public Waiter {
public:
    void Pause(unsigned seconds, unsigned milliseconds) override;
    void Sleep(int milliseconds) override;
    // While set, a Pause handles what is pending and returns at once: set while
    // the room is built off screen, where its waits would animate nothing.
    bool OffScreen = false;
};

class RealRandom final : public Random {
public:
    explicit RealRandom(const Clock& clock) : clock_(clock) {}
    int Roll(int n) override { return lcg_.Next(n); }
    void Randomize() override { lcg_.Seed(std::uint32_t(clock_.MsOfDay())); }

private:
    const Clock& clock_;
    Lcg lcg_;
};

// The device is opened at start-up (WaveOutDevices says whether that worked)
// and rests, closed with SDL's whole audio subsystem, once nothing has played
// for quietMs: an open device keeps a thread waking, and a sound server mixing
// silence, all day. The next sound opens it again before it starts.
//
// A sound file is read whole through the safe reader and handed to SDL_mixer
// from memory, and only when it is a WAV whose data the file really holds and
// whose decoded size stays bounded; any other file is a missing sound.
class SdlSound final : public Sound {
public:
    explicit SdlSound(std::string dir, int quietMs = 2000);
    ~SdlSound() override;
    void Play(const std::string& name) override;
    // Holds the program, handling no event, for at most the sound's decoded
    // length; a stop request (StopFd readable) ends the wait at once.
    void PlaySync(const std::string& name) override;
    int WaveOutDevices() const override { return present_ ? 1 : 0; }
    // Through SDL_mixer's own channel volume, kept across the device's rests.
    void SetVolume(int percent, bool muted) override;
    // Turns readable when the program is asked to stop; -1 for none.
    int StopFd = -1;

private:
    struct Chunk;
    bool Open();
    bool OpenDevice();
    void Close();
    void FreeChunks();
    Chunk* Load(const std::string& name);
    int LengthMs(const Chunk& c) const;
    void WaitForEnd(int ms);
    std::string dir_;
    int quietMs_;
    bool present_ = false;
    bool open_ = false;
    bool stuck_ = false;       // the first opening of the device never ended: no sound this session
    bool openedOnce_ = false;  // the device has opened: the server plays
    int freq_ = 0, channels_ = 0, format_ = 0;  // what the cached chunks were converted to
    int mixVolume_ = 128;                       // MIX_MAX_VOLUME: full
    std::map<std::string, Chunk*> cache_;
    Chunk* beep_ = nullptr;
    int ended_[2] = {-1, -1};  // a byte each time the channel stops playing
    QTimer rest_;
};

class QtDialogs final : public Dialogs {
public:
    void Message(const std::string& text) override;
    void Information(const std::string& text) override;
    void Error(const std::string& text) override;
    bool AskYesNo(const std::string& text) override;
    std::optional<std::string> OpenFile(const std::string& filter, const std::string& defaultExt,
                                        const std::string& startDir) override;
    QPointer<QWidget> Parent;
    QString Title = QString::fromLatin1(kGameTitle);
};

class QtCursors final : public Cursors {
public:
    ~QtCursors() override;
    void Load(int slot, const std::string& resourceName) override;
    void SetCurrent(int slot) override;
    int Current() const override { return current_; }
    // How much of the windows' scale is Qt's own factor (the zoom, times any
    // QT_SCALE_FACTOR of the desktop's) rather than the screen's.
    qreal ToolkitScale = 1;

private:
    std::map<int, QCursor> slots_;
    int current_ = 0;
    bool overridden_ = false;
};

class HelpWindow;
class Notifier;
class RealHelp final : public Help {
public:
    explicit RealHelp(std::string path);
    ~RealHelp() override;
    void ShowContents() override { ShowContext(0); }
    void ShowContext(int context) override;

private:
    std::string path_;
    std::unique_ptr<HelpWindow> window_;
};

class QtScreen final : public Screen {
public:
    QtScreen();
    ~QtScreen() override;
    int BitsPerPixel() const override;
    void RestoreMainWindow(const std::string& words) override;
    bool MainWindowActive() const override;
    void Notify(const std::string& words) override;
    QPointer<QWidget> MainWindow;
    // Posts the pet's words where the window cannot be restored; made when first needed.
    std::function<std::unique_ptr<Notifier>()> MakeNotifier;

private:
    std::unique_ptr<Notifier> notifier_;
};

// All real services, owned together.
class RealPlatform {
public:
    explicit RealPlatform(const std::string& workDir);
    Platform& Get() { return platform_; }
    QtDialogs& DialogService() { return dialogs_; }
    QtScreen& ScreenService() { return screen_; }
    SdlSound& SoundService() { return sound_; }
    RealWaiter& WaiterService() { return waiter_; }
    QtCursors& CursorService() { return cursors_; }

private:
    RealClock clock_;
    QtTimers timers_;
    RealWaiter waiter_;
    RealRandom random_{clock_};
    SdlSound sound_;
    QtDialogs dialogs_;
    QtCursors cursors_;
    RealHelp help_;
    ClipProcess video_{ClipProcess::BesideProgram()};
    QtScreen screen_;
    Platform platform_;
};

}  // namespace vz
