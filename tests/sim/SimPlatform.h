#pragma once
// Every platform service on virtual time, for tests: timers fire as virtual
// time advances, a Pause advances it nested (so re-entrancy is as in the real
// program), sounds, boxes, cursors, help and movies are recorded, dialogs are
// answered from a script and rolls can be scripted.
#include "platform/Platform.h"

#include <QDateTime>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vz {

class SimTimer;

class SimPlatform {
public:
    SimPlatform();
    ~SimPlatform();
    Platform& Get() { return platform_; }
    operator Platform&() { return platform_; }

    // ---- virtual time -------------------------------------------------------
    std::int64_t Now() const { return now_; }
    // Moves virtual time forward, firing every timer and action at its due time.
    void Advance(std::int64_t ms);
    // Runs `action` when virtual time reaches `atMs` (absolute).
    void At(std::int64_t atMs, std::function<void()> action);
    // Called after every timer or action has been handled, also inside a nested wait.
    std::function<void()> AfterEvent;
    // Time passes without any event being handled (the splash's hold).
    void AdvanceSilently(std::int64_t ms) { now_ += ms; }
    // The local wall clock at virtual time Now(); it runs on with virtual time.
    void SetLocalTime(const QDateTime& when);
    void SetTime(int hour, int minute = 0) {
        SetLocalTime(QDateTime(LocalDate(), QTime(hour, minute)));
    }
    QDate LocalDate() const;
    LocalTime LocalNow() const;
    QDateTime CurrentLocal() const { return baseLocal_.addMSecs(now_ - baseTick_); }

    // ---- rolls --------------------------------------------------------------
    // Scripted rolls are taken first, in order; each must be asked with its n.
    void ScriptRolls(std::initializer_list<std::pair<int, int>> rolls);
    void ScriptRoll(int n, int value) { rolls_.push_back({n, value}); }
    // Answer for any unscripted roll of n.
    void SetRollDefault(int n, int value) { rollDefaults_[n] = value; }

    // ---- records ------------------------------------------------------------
    struct Box {
        std::string Kind;  // "message", "information", "error", "question"
        std::string Text;
    };
    std::vector<std::string> Sounds;      // "name" asynchronous, "sync:name" synchronous
    // How long a synchronous sound holds the program; a sound not named here takes no time.
    std::map<std::string, std::int64_t> SoundLengthMs;
    int Volume = 100;  // the sound's volume as last set, in percent
    bool Muted = false;
    std::vector<Box> Boxes;
    std::deque<bool> YesNoAnswers;        // empty: Yes
    std::optional<std::string> OpenFileAnswer;
    std::vector<std::string> HelpRequests;
    std::vector<std::string> MoviesPlayed;
    std::set<std::string> MissingClips;   // file names whose clip cannot be played
    int ClipFrames = 30;
    double ClipFps = 15.0;
    int CursorSlot = 0;
    std::map<int, std::string> CursorNames;
    int BitsPerPixel = 32;
    int WaveDevices = 1;
    int Restores = 0;
    std::string RestoreWords;  // the words of the last call to restore the room
    bool RoomActive = true;    // whether the room is the active window
    std::vector<std::string> Notifications;  // desktop notifications posted, oldest first

    void ClearRecords() {
        Sounds.clear();
        Boxes.clear();
        HelpRequests.clear();
        MoviesPlayed.clear();
    }
    bool Played(const std::string& name) const;
    std::size_t CountPlayed(const std::string& name) const;

    // ---- internals used by the services ----------------------------------------
    void Register(SimTimer* t);
    void Unregister(SimTimer* t);
    int Roll(int n);
    void Randomize();
    std::uint64_t NextSeq() { return ++seq_; }

private:
    struct Action {
        std::int64_t At;
        std::uint64_t Seq;
        std::function<void()> Run;
    };
    bool FireNext(std::int64_t limit);

    std::int64_t now_ = 0;
    std::uint64_t seq_ = 0;
    QDateTime baseLocal_;
    std::int64_t baseTick_ = 0;
    std::set<SimTimer*> timers_;
    std::vector<Action> actions_;
    std::deque<std::pair<int, int>> rolls_;
    std::map<int, int> rollDefaults_;
    Lcg lcg_;

    struct Services;
    std::unique_ptr<Services> services_;
    Platform platform_;
};

class SimTimer final : public Timer {
public:
    SimTimer(SimPlatform& sim, int intervalMs);
    ~SimTimer() override;
    std::int64_t Due() const { return due_; }
    std::uint64_t Seq() const { return seq_; }
    bool Firing() const { return firing_; }
    void FireNow(std::int64_t now);

protected:
    void Restart() override;
    void Halt() override {}

private:
    SimPlatform& sim_;
    std::int64_t due_ = 0;
    std::uint64_t seq_ = 0;
    bool firing_ = false;
};

}  // namespace vz
