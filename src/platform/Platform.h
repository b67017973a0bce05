#pragma once
// The toolkit layer: every service the game needs from its host, behind small
// interfaces, so the same game runs on the real desktop and on a virtual clock.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QDateTime>
#include <QImage>

namespace vz {

// The game's title: the room's caption, the title of its boxes, and the mark a
// second start finds the running game by.
inline constexpr char kGameTitle[] = "Virtual Zibble 2.21";

struct LocalTime {
    int Year = 2000, Month = 1, Day = 1;
    int Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
    int Weekday = 1;  // 1 = Sunday .. 7 = Saturday
};

// The fields of a local date and time.
LocalTime ToLocalTime(const QDateTime& when);

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t TickCount() const = 0;  // monotonic milliseconds
    virtual LocalTime Now() const = 0;
    int Hour() const { return Now().Hour; }
    int Weekday() const { return Now().Weekday; }
    std::int64_t MsOfDay() const;
};

// A timer with the game's semantics: switching on a running timer, or setting
// the interval it already has, keeps its countdown; switching on a stopped
// timer, or a new interval while running, starts a full interval.
class Timer {
public:
    virtual ~Timer() = default;
    void SetEnabled(bool on);
    bool Enabled() const { return enabled_; }
    void SetInterval(int ms);
    int Interval() const { return interval_; }
    // A held timer is off and cannot be switched on until it is released: the
    // pet's clock stands still while a game window has the player, whatever
    // handler that was waiting at the launch does when it resumes.
    void Hold(bool held);
    bool Held() const { return held_; }
    // A suspended timer keeps its state, on or off, as the game switches it,
    // but does not fire; when the suspension ends, a timer that is on starts a
    // full interval. The pet's clock stands still while the player is away.
    void Suspend(bool suspended);
    bool Suspended() const { return suspended_; }
    std::function<void()> OnTimer;

protected:
    virtual void Restart() = 0;  // begin a full interval now
    virtual void Halt() = 0;
    void Fire();

private:
    bool enabled_ = false;
    bool held_ = false;
    bool suspended_ = false;
    int interval_ = 1000;
};

class Timers {
public:
    virtual ~Timers() = default;
    virtual std::unique_ptr<Timer> Create(int intervalMs) = 0;
};

class Waiter {
public:
    virtual ~Waiter() = default;
    // Handles every pending event until the time has passed; 0 returns at once.
    virtual void Pause(unsigned seconds, unsigned milliseconds) = 0;
    // Waits without handling any event (the splash's hold).
    virtual void Sleep(int milliseconds) = 0;
};

class Random {
public:
    virtual ~Random() = default;
    virtual int Roll(int n) = 0;  // uniform in 0..n-1; 0 for n <= 0
    virtual void Randomize() = 0;
};

class Sound {
public:
    virtual ~Sound() = default;
    virtual void Play(const std::string& name) = 0;      // asynchronous, cuts off the one playing
    virtual void PlaySync(const std::string& name) = 0;  // returns when it has ended
    virtual int WaveOutDevices() const = 0;
    // Every sound's volume, in percent of full. Muted, nothing is heard, but a
    // synchronous sound still holds the program for its whole length.
    virtual void SetVolume(int percent, bool muted) = 0;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void Message(const std::string& text) = 0;
    virtual void Information(const std::string& text) = 0;
    virtual void Error(const std::string& text) = 0;
    virtual bool AskYesNo(const std::string& text) = 0;
    // Empty when cancelled. Filter in the form "Name|*.a|Other|*.b; *.c".
    virtual std::optional<std::string> OpenFile(const std::string& filter, const std::string& defaultExt,
                                                const std::string& startDir) = 0;
};

enum CursorSlot { CrBat = 1, CrBatHit = 2, CrCrosshair = 3, CrCrosshair2 = 4, CrHand = 5 };

class Cursors {
public:
    virtual ~Cursors() = default;
    virtual void Load(int slot, const std::string& resourceName) = 0;
    virtual void SetCurrent(int slot) = 0;
    virtual int Current() const = 0;
};

class Help {
public:
    virtual ~Help() = default;
    virtual void ShowContents() = 0;
    virtual void ShowContext(int context) = 0;
};

// A clip's frames handed over one at a time, as they are shown.
class FrameStream {
public:
    virtual ~FrameStream() = default;
    // The next frame, or nothing at the end of the clip or once the stream failed.
    virtual std::optional<QImage> Next() = 0;
    // The stream ended before its last frame: the decoder hung, died or lied.
    virtual bool Failed() const = 0;
};

// A clip's frames, either all at once in Frames or, where Stream is set, one
// at a time from it (Frames then stays empty).
struct DecodedClip {
    std::vector<QImage> Frames;
    std::shared_ptr<FrameStream> Stream;
    double FramesPerSecond = 15.0;
};

class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;
    // Frames first..last (1-based, inclusive) of the clip, or nothing when it cannot be played.
    virtual std::optional<DecodedClip> Decode(const std::string& path, int first, int last) = 0;
};

class Screen {
public:
    virtual ~Screen() = default;
    virtual int BitsPerPixel() const = 0;
    // Calls the player to the minimized main window with the pet's words: the
    // window is restored where the window system allows it.
    virtual void RestoreMainWindow(const std::string& words) = 0;
    virtual bool MainWindowActive() const = 0;  // the player is in the room, not in another window
    // Posts the pet's words as a desktop notification, in place of its earlier one.
    virtual void Notify(const std::string& words) = 0;
};

struct Platform {
    Clock& clock;
    Timers& timers;
    Waiter& waiter;
    Random& random;
    Sound& sound;
    Dialogs& dialogs;
    Cursors& cursors;
    Help& help;
    VideoDecoder& video;
    Screen& screen;
};

}  // namespace vz

namespace vz {

// The program's one 32-bit linear congruential generator.
class Lcg {
public:
    void Seed(std::uint32_t seed) { state_ = seed; }
    int Next(int n) {
        state_ = state_ * 134775813u + 1u;
        return n <= 0 ? 0 : int((std::uint64_t(state_) * std::uint32_t(n)) >> 32);
    }

private:
    std::uint32_t state_ = 0;
};

}  // namespace vz
