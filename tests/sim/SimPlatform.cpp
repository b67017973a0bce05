/*
 * Runs the platform services on virtual time: small adapters forward clock, timer, wait, roll,
 * sound, dialog, cursor, help, video and screen calls to one SimPlatform, which records them or
 * answers from scripts. Timers register themselves and, with actions queued by At, are fired by
 * FireNext in due order, ties going to the earlier sequence number. Advance repeats FireNext until
 * nothing is due by its target, and Pause calls Advance, so events are handled inside a nested
 * wait. A roll takes the next scripted pair, then a per-n default, then a seeded generator.
 */
#include "SimPlatform.h"

#include <algorithm>
#include <stdexcept>

namespace vz {

namespace {
class SimClock final : public Clock {
public:
    explicit SimClock(SimPlatform& s) : sim(s) {}
    std::int64_t TickCount() const override { return sim.Now(); }
    LocalTime Now() const override { return sim.LocalNow(); }
    SimPlatform& sim;
};

class SimTimers final : public Timers {
public:
    explicit SimTimers(SimPlatform& s) : sim(s) {}
    std::unique_ptr<Timer> Create(int intervalMs) override { return std::make_unique<SimTimer>(sim, intervalMs); }
    SimPlatform& sim;
};

class SimWaiter final : public Waiter {
public:
    explicit SimWaiter(SimPlatform& s) : sim(s) {}
    // The wait is handled by a nested Advance, so timers and actions fire during it; a zero wait
    // does nothing.
    void Pause(unsigned seconds, unsigned ms) override {
        const std::int64_t wait = std::int64_t(seconds) * 1000 + ms;
        if (wait > 0) sim.Advance(wait);
    }
    // Time passes with no events handled.
    void Sleep(int ms) override { sim.AdvanceSilently(ms); }
    SimPlatform& sim;
};

class SimRandom final : public Random {
public:
    explicit SimRandom(SimPlatform& s) : sim(s) {}
    int Roll(int n) override { return sim.Roll(n); }
    void Randomize() override { sim.Randomize(); }
    SimPlatform& sim;
};

class SimSound final : public Sound {
public:
    explicit SimSound(SimPlatform& s) : sim(s) {}
    void Play(const std::string& name) override { sim.Sounds.push_back(name); }
    // Recorded with a "sync:" prefix, so Played and CountPlayed, which match whole names, do not
    // count synchronous plays.
    void PlaySync(const std::string& name) override {
        sim.Sounds.push_back("sync:" + name);
        const auto length = sim.SoundLengthMs.find(name);
        if (length != sim.SoundLengthMs.end()) sim.AdvanceSilently(length->second);  // handling no event, as the real one
    }
    int WaveOutDevices() const override { return sim.WaveDevices; }
    void SetVolume(int percent, bool muted) override {
        sim.Volume = percent;
        sim.Muted = muted;
    }
    SimPlatform& sim;
};

class SimDialogs final : public Dialogs {
public:
    explicit SimDialogs(SimPlatform& s) : sim(s) {}
    void Record(const char* kind, const std::string& text) {
        sim.Boxes.push_back({kind, text});
    }
    void Message(const std::string& text) override { Record("message", text); }
    void Information(const std::string& text) override { Record("information", text); }
    void Error(const std::string& text) override { Record("error", text); }
    // An empty answer queue answers Yes; otherwise answers are taken in order.
    bool AskYesNo(const std::string& text) override {
        Record("question", text);
        if (sim.YesNoAnswers.empty()) return true;
        const bool answer = sim.YesNoAnswers.front();
        sim.YesNoAnswers.pop_front();
        return answer;
    }
    // Recorded as kind "open" with empty text; the scripted answer is returned unchanged each
    // time.
    std::optional<std::string> OpenFile(const std::string&, const std::string&, const std::string&) override {
        Record("open", "");
        return sim.OpenFileAnswer;
    }
    SimPlatform& sim;
};

class SimCursors final : public Cursors {
public:
    explicit SimCursors(SimPlatform& s) : sim(s) {}
    void Load(int slot, const std::string& name) override { sim.CursorNames[slot] = name; }
    void SetCurrent(int slot) override { sim.CursorSlot = slot; }
    int Current() const override { return sim.CursorSlot; }
    SimPlatform& sim;
};

class SimHelp final : public Help {
public:
    explicit SimHelp(SimPlatform& s) : sim(s) {}
    void ShowContents() override { sim.HelpRequests.push_back("contents"); }
    void ShowContext(int context) override { sim.HelpRequests.push_back("context " + std::to_string(context)); }
    SimPlatform& sim;
};

class SimVideo final : public VideoDecoder {
public:
    explicit SimVideo(SimPlatform& s) : sim(s) {}
    // The name is the part after the last '/', or the whole path when there is none; with
    // ClipFrames 30, first 10 and last 19 the clip has min(30, 10) = 10 frames, a last of 0 or
    // less gives all 30, and a negative count gives none.
    std::optional<DecodedClip> Decode(const std::string& path, int first, int last) override {
        const std::string name = path.substr(path.find_last_of('/') + 1);
        sim.MoviesPlayed.push_back(name + " " + std::to_string(first) + ".." + std::to_string(last));
        if (sim.MissingClips.count(name)) return std::nullopt;
        DecodedClip clip;
        clip.FramesPerSecond = sim.ClipFps;
        const int count = last > 0 ? std::min(sim.ClipFrames, last - first + 1) : sim.ClipFrames;
        QImage frame(225, 163, QImage::Format_RGB32);
        frame.fill(Qt::darkBlue);
        clip.Frames.assign(std::size_t(std::max(0, count)), frame);
        return clip;
    }
    SimPlatform& sim;
};

class SimScreen final : public Screen {
public:
    explicit SimScreen(SimPlatform& s) : sim(s) {}
    int BitsPerPixel() const override { return sim.BitsPerPixel; }
    void RestoreMainWindow(const std::string& words) override {
        ++sim.Restores;
        sim.RestoreWords = words;
    }
    bool MainWindowActive() const override { return sim.RoomActive; }
    void Notify(const std::string& words) override { sim.Notifications.push_back(words); }
    SimPlatform& sim;
};
}  // namespace

// Each adapter keeps a reference to the same SimPlatform; platform_ binds to these members, so
// services_ must be declared before platform_.
struct SimPlatform::Services {
    explicit Services(SimPlatform& s)
        : clock(s), timers(s), waiter(s), random(s), sound(s), dialogs(s), cursors(s), help(s), video(s), screen(s) {}
    SimClock clock;
    SimTimers timers;
    SimWaiter waiter;
    SimRandom random;
    SimSound sound;
    SimDialogs dialogs;
    SimCursors cursors;
    SimHelp help;
    SimVideo video;
    SimScreen screen;
};

SimPlatform::SimPlatform()
    : baseLocal_(QDate(2026, 12, 16), QTime(12, 0), Qt::UTC),  // a Wednesday noon: awake for every stage
      services_(std::make_unique<Services>(*this)),
      platform_{services_->clock,  services_->timers,  services_->waiter, services_->random,
                services_->sound,  services_->dialogs, services_->cursors, services_->help,
                services_->video,  services_->screen} {
    // A fixed seed makes unscripted, undefaulted rolls repeat from run to run.
    lcg_.Seed(12345);
}

SimPlatform::~SimPlatform() = default;

void SimPlatform::SetLocalTime(const QDateTime& when) {
    // Wall-clock fields kept without a time zone: no daylight-saving jumps, no zone look-ups.
    baseLocal_ = QDateTime(when.date(), when.time(), Qt::UTC);
    // The wall clock counts on from this virtual moment, so LocalNow adds now_ - baseTick_ to the
    // new base.
    baseTick_ = now_;
}

QDate SimPlatform::LocalDate() const { return baseLocal_.addMSecs(now_ - baseTick_).date(); }

LocalTime SimPlatform::LocalNow() const { return ToLocalTime(baseLocal_.addMSecs(now_ - baseTick_)); }

void SimPlatform::ScriptRolls(std::initializer_list<std::pair<int, int>> rolls) {
    for (const auto& r : rolls) rolls_.push_back(r);
}

// Example: ScriptRolls({{4, 0}, {4, 1}}) answers the next two rolls of 4 with 0 and 1; a roll of
// any other n before they are used throws a logic_error naming both values.
int SimPlatform::Roll(int n) {
    if (!rolls_.empty()) {
        const auto [expectedN, value] = rolls_.front();
        rolls_.pop_front();
        if (expectedN != n)
            throw std::logic_error("scripted roll of " + std::to_string(expectedN) + " met a roll of " +
                                   std::to_string(n));
        return value;
    }
    const auto it = rollDefaults_.find(n);
    if (it != rollDefaults_.end()) return it->second;
    return lcg_.Next(n);
}

// Reseeds from the platform clock's MsOfDay, which reads this simulation's clock.
void SimPlatform::Randomize() { lcg_.Seed(std::uint32_t(platform_.clock.MsOfDay())); }

bool SimPlatform::Played(const std::string& name) const { return CountPlayed(name) > 0; }

std::size_t SimPlatform::CountPlayed(const std::string& name) const {
    return std::size_t(std::count(Sounds.begin(), Sounds.end(), name));
}

void SimPlatform::Register(SimTimer* t) { timers_.insert(t); }
void SimPlatform::Unregister(SimTimer* t) { timers_.erase(t); }

// The sequence number orders this action against timers and actions due at the same millisecond.
void SimPlatform::At(std::int64_t atMs, std::function<void()> action) {
    actions_.push_back({atMs, NextSeq(), std::move(action)});
}

bool SimPlatform::FireNext(std::int64_t limit) {
    // The earliest due timer or action; ties go to whichever was scheduled first.
    SimTimer* timer = nullptr;
    for (SimTimer* t : timers_) {
        // A timer already inside its handler is skipped, so a nested Advance from that handler
        // cannot fire it again.
        if (!t->Enabled() || t->Suspended() || t->Firing() || t->Due() > limit) continue;
        if (!timer || t->Due() < timer->Due() || (t->Due() == timer->Due() && t->Seq() < timer->Seq())) timer = t;
    }
    auto action = actions_.end();
    for (auto it = actions_.begin(); it != actions_.end(); ++it) {
        if (it->At > limit) continue;
        if (action == actions_.end() || it->At < action->At || (it->At == action->At && it->Seq < action->Seq))
            action = it;
    }
    const bool useAction = action != actions_.end() &&
                           (!timer || action->At < timer->Due() || (action->At == timer->Due() && action->Seq < timer->Seq()));
    if (useAction) {
        // Time never goes back: an item due before now_ fires at now_.
        now_ = std::max(now_, action->At);
        auto run = std::move(action->Run);
        // The action is moved out and erased before it runs, because running it may push new
        // actions and invalidate the iterator.
        actions_.erase(action);
        run();
        if (AfterEvent) AfterEvent();
        return true;
    }
    if (timer) {
        now_ = std::max(now_, timer->Due());
        timer->FireNow(now_);
        if (AfterEvent) AfterEvent();
        return true;
    }
    return false;
}

void SimPlatform::Advance(std::int64_t ms) {
    // A negative ms is treated as zero; a 400 ms timer advanced by 1700 ms from 0 fires at 400,
    // 800, 1200 and 1600 and time ends at 1700.
    const std::int64_t target = now_ + std::max<std::int64_t>(0, ms);
    while (FireNext(target)) {
    }
    // A nested wait may have moved time past the target, and max keeps it there.
    now_ = std::max(now_, target);
}

SimTimer::SimTimer(SimPlatform& sim, int intervalMs) : sim_(sim) {
    SetInterval(intervalMs);
    sim_.Register(this);
}

// Unregistering keeps FireNext from touching a destroyed timer.
SimTimer::~SimTimer() { sim_.Unregister(this); }

void SimTimer::Restart() {
    // At least 1 ms, so a zero interval cannot keep a timer due at the same instant and stall the
    // Advance loop.
    due_ = sim_.Now() + std::max(1, Interval());
    seq_ = sim_.NextSeq();
}

void SimTimer::FireNow(std::int64_t now) {
    // The next period starts now; like Qt, a timer never re-enters its own handler.
    due_ = now + std::max(1, Interval());
    seq_ = sim_.NextSeq();
    firing_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{firing_};
    Fire();
}

}  // namespace vz
