// A player who clicks every control of the room and of the game windows at
// random virtual moments -- often inside another handler's wait -- types
// cheats, resets the pet and confirms a new one inside any wait, closes and
// restarts the game, and also walks away long enough for the pet's needs to
// expire or with the name dialog open. After every event the pet's life must
// be in a state the game allows.
//
// CI runs a fixed set of seeds. VZ_INTERLEAVE_SEEDS=n runs n seeds on each
// speed for a soak, VZ_INTERLEAVE_DAYS=d sets the virtual days of each, and
// VZ_INTERLEAVE_SEED=s replays one seed (on each speed).
#include "Fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <array>

#include "games/Difficulty.h"
#include "games/MM.h"
#include "games/Shootsource.h"
#include "games/memory.h"
#include "app/RestoreBox.h"
#include "pet/NamePet.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <deque>
#include <random>

namespace vz::test {
namespace {

constexpr std::int64_t kSecond = 1000, kMinute = 60 * kSecond, kHour = 60 * kMinute, kDay = 24 * kHour;

std::int64_t EnvInt(const char* name, std::int64_t fallback) {
    bool ok = false;
    const qlonglong n = qgetenv(name).toLongLong(&ok);
    return ok ? n : fallback;
}

// What a mouse can reach: an enabled control that is shown and has a size.
bool Reachable(QWidget* w) {
    QWidget* window = w->window();
    return w->isEnabled() && w->isVisibleTo(window) && w->height() > 0 && w->width() > 0;
}

class World {
public:
    World(std::uint32_t seed, int speed) : rng(seed) {
        sim.SetLocalTime(QDateTime(QDate(2026, 12, 16), QTime(int(Pick(24)), int(Pick(60)))));
        const int age = int(Pick(40));  // baby, kid or teenager: a grown-up leaves at once
        // Now and then a pet saved dead: its tick runs, and only a reset helps.
        const float weight = Pick(8) == 0 ? 0.0f : 2.0f + float(Pick(300)) / 10.0f;
        const float intelligence = float(Pick(100));
        WriteText(dir.path() + "/Stats.TXT",
                  WriteStatsText(3, weight, age, intelligence, sim.LocalNow().Weekday, "Zorg"));
        form = std::make_unique<TForm1>(sim.Get(), dir.path().toStdString());
        TForm1& f = *form;
        names = std::make_unique<TInputName>(f);
        mm = std::make_unique<TMMForm>(f);
        memory = std::make_unique<TMemoryForm>(f);
        chooser = std::make_unique<TDifficultyForm>();
        saucer = std::make_unique<TSaucerForm>(f, *chooser);
        restore = std::make_unique<TRestoreBox>(f);
        f.FormCreate();
        f.FormShow();
        if (speed == 300) f.tick.Slow1Click();
        if (speed == 200) f.tick.Normal1Click();
        if (speed == 50) f.tick.Fast1Click();
        WatchTheTick();
        WatchTheIntro();
        sim.AfterEvent = [this] { Check(); };
        Schedule(sim.Now() + 500);
    }

    ~World() { sim.AfterEvent = nullptr; }

    // Plays for `ms` of virtual time; the first broken rule, or empty.
    std::string Play(std::int64_t ms) {
        const std::int64_t end = sim.Now() + ms;
        while (sim.Now() < end && failure.empty()) {
            sim.Advance(std::min(kHour, end - sim.Now()));
            if (qEnvironmentVariableIsSet("VZ_INTERLEAVE_TRACE")) {
                const PetState& p = form->pet;
                std::printf("%lld h: gone %d asleep %d weak %d ticking %d busy %d room %d names %d mm %d mem %d sau %d hungry %d\n",
                            (long long)(sim.Now() / kHour), p.IsGone, p.IsAsleep, p.IsWeak, form->Ticking(), p.IsBusy,
                            form->isEnabled(), !names->isHidden(), !mm->isHidden(), !memory->isHidden(),
                            !saucer->isHidden(), p.IsHungry);
            }
            sim.ClearRecords();
            boxesSeen = 0;
        }
        if (!failure.empty()) return failure;
        // The player leaves the game windows and the room alone: every animation ends.
        playing = false;
        for (QWidget* w : std::initializer_list<QWidget*>{mm.get(), memory.get(), saucer.get()})
            if (!w->isHidden()) w->close();
        sim.Advance(kMinute);
        PetState& p = form->pet;
        if (failure.empty() && (form->EatAnimTimer->Enabled() || form->InjectAnimTimer->Enabled()))
            Fail("an animation still runs a minute after the last click");
        if (failure.empty() && p.IsBusy && !BaseballOn()) Fail("IsBusy still set a minute after the last click");
        return failure;
    }

    SimPlatform sim;
    std::int64_t events = 0, ticks = 0, reloads = 0;
    int lives = 1;

private:
    std::int64_t Pick(std::int64_t n) { return std::uniform_int_distribution<std::int64_t>(0, n - 1)(rng); }

    bool GameWindowOpen() const { return !mm->isHidden() || !memory->isHidden() || !saucer->isHidden(); }
    bool BaseballOn() const {
        const int cursor = sim.CursorSlot;
        return form->BaseballTimer->Enabled() || cursor == CrBat || cursor == CrBatHit;
    }

    void Fail(const std::string& what) {
        if (!failure.empty()) return;
        failure = what + " at " + std::to_string(sim.Now()) + " ms; the last clicks:";
        for (const std::string& line : recent) failure += "\n  " + line;
    }

    // The last clicks with the pet's state before each, for a failure's story.
    void Note(const std::string& name) {
        const PetState& p = form->pet;
        char state[160];
        std::snprintf(state, sizeof state, "%lld ms %s (gone %d asleep %d weak %d busy %d ticking %d)",
                      (long long)sim.Now(), name.c_str(), p.IsGone, p.IsAsleep, p.IsWeak, p.IsBusy, form->Ticking());
        recent.push_back(state);
        if (recent.size() > 25) recent.pop_front();
    }
    static std::string Name(QWidget* w) {
        const QString text = w->accessibleName().isEmpty() ? w->toolTip() : w->accessibleName();
        return (text.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : text).toStdString();
    }

    // The tick runs only for an awake pet that no game window holds; a sleeping
    // pet's tick runs only when a care action restarted it during the sleep, or
    // one that was under way when it fell asleep.
    void WatchTheTick() {
        auto tick = std::move(form->TimerEvent->OnTimer);
        form->TimerEvent->OnTimer = [this, tick] {
            const PetState& p = form->pet;
            if (!p.IsGone) ++ticks;
            if (!p.IsGone && GameWindowOpen()) Fail("the tick ran behind a game window");
            if (!p.IsGone && p.IsAsleep && !careWhileAsleep) Fail("the tick ran for a sleeping pet");
            tick();
        };
    }

    // A new pet's life begins at the end of its intro exactly as every new pet's
    // does: nothing of what its predecessor was doing reached it meanwhile.
    void WatchTheIntro() {
        auto stop = std::move(form->Movie->OnStop);
        form->Movie->OnStop = [this, stop] {
            const PetState& p = form->pet;
            if (newPet && form->Movie->FileName() == "intro.avi") {
                newPet = false;
                if (p.Happiness != 3 || p.Weight != 1.0f || p.AgeHalfYears != 0 || p.Intelligence != 0.0f)
                    Fail("the new pet's values changed before its life began: happiness " +
                         std::to_string(p.Happiness) + ", weight " + std::to_string(p.Weight) + ", intelligence " +
                         std::to_string(p.Intelligence));
                if (p.IsAsleep) Fail("the new pet fell asleep before its life began");
                if (!form->Status().empty()) Fail("an old action spoke to the new pet: " + form->Status());
            }
            stop();
        };
    }

    // The game closed and started again: the pet read back is the pet saved,
    // alive if it was alive, dead if it was dead.
    void SaveAndReload() {
        ++reloads;
        const PetState saved = form->pet;
        if (!form->FormCloseQuery()) return Fail("the room could not be saved");
        SimPlatform again;
        again.SetLocalTime(sim.CurrentLocal());
        TForm1 copy(again.Get(), dir.path().toStdString());
        copy.FormCreate();
        copy.FormShow();
        const PetState& loaded = copy.pet;
        // Two decimals in the file: half a hundredth, and what a single's precision adds.
        const auto near = [](float a, float b) { return std::fabs(a - b) <= 0.00501f + std::fabs(b) * 1e-6f; };
        if (loaded.IsGone != saved.IsGone)
            Fail(saved.IsGone ? "a dead pet was alive at the next start" : "a living pet was dead at the next start");
        // A dead pet is read back as its death left it, whatever its last action added.
        if (saved.IsGone) return;
        const auto values = [](const PetState& p) {
            return p.PetName + ": happiness " + std::to_string(p.Happiness) + ", weight " + std::to_string(p.Weight) +
                   ", age " + std::to_string(p.AgeHalfYears) + ", intelligence " + std::to_string(p.Intelligence);
        };
        // The start's mood picture clamps the happiness, as every mood picture does.
        if (loaded.Happiness != std::clamp(saved.Happiness, -2, 8) || !near(loaded.Weight, saved.Weight) ||
            loaded.AgeHalfYears != saved.AgeHalfYears || !near(loaded.Intelligence, saved.Intelligence) ||
            loaded.PetName != saved.PetName)
            Fail("the pet read back is not the pet saved: " + values(saved) + " became " + values(loaded));
    }

    void Check() {
        ++events;
        TForm1& f = *form;
        const PetState& p = f.pet;
        const bool clockOn =
            f.TimerEvent->Enabled() || f.HungryTimer->Enabled() || f.ThirstyTimer->Enabled() || f.SickTimer->Enabled();
        if (GameWindowOpen() && clockOn) Fail("the tick or a need timer is on while a game window is open");
        if (!names->isHidden() && clockOn) Fail("the tick or a need timer is on behind the name dialog");
        if (f.Movie->FileName() == "intro.avi" && f.Movie->height() > 0 && clockOn)
            Fail("the tick or a need timer is on during the intro");
        for (; boxesSeen < sim.Boxes.size(); ++boxesSeen)
            if (sim.Boxes[boxesSeen].Text.rfind("Your alien has died", 0) == 0 && ++deathBoxes > 1)
                Fail("a second death box: " + sim.Boxes[boxesSeen].Text);
        if (p.IsGone) {
            if (!gone) {
                Note("(dies)");
                gone = true;
                deathAt = f.Image1->pos();
            }
            if (f.Image1->PictureName() != "DEAD") Fail("a gone pet shows " + f.Image1->PictureName());
            if (f.Image1->pos() != deathAt) Fail("a gone pet walks");
        } else {
            if (gone && !reborn) Fail("a gone pet came back to life");
            if (gone && reborn) gone = reborn = false;
            if (!std::isfinite(p.Weight) || p.Weight < kLeastWeight)
                Fail("a living pet weighs " + std::to_string(p.Weight));
        }
        // Happiness is clamped to -2..8 by every mood picture and Intelligence to
        // 0..100 by every tick; in between they move by a few points at most.
        // Only a weak pet, whose tick stands still, keeps losing happiness.
        if (p.Intelligence > 103.0f || p.Intelligence < -10.0f)
            Fail("intelligence " + std::to_string(p.Intelligence));
        if (p.Happiness > 14 || (p.Happiness < -14 && !p.IsWeak)) Fail("happiness " + std::to_string(p.Happiness));
        Held(p.IsBusy && !BaseballOn(), busySince, 30 * kSecond, "IsBusy");
        Held(f.EatAnimTimer->Enabled(), mealSince, 15 * kSecond, "a meal");
        Held(f.InjectAnimTimer->Enabled(), injectionSince, 15 * kSecond, "an injection");
        // A care action's end restarts the tick, also when the pet fell asleep
        // while it ran (as a meal, a drink, a lesson or the ice-cream's very-ill
        // wait under way when the night came; nested in each other's waits, they
        // may take half a minute).
        const bool careUnderWay = f.EatAnimTimer->Enabled() || f.InjectAnimTimer->Enabled() ||
                                  (p.IsBusy && !BaseballOn()) || sim.Now() - lastCare < 30 * kSecond;
        if (p.IsAsleep && !asleep) careWhileAsleep = napCheat || careUnderWay;
        napCheat = false;
        if (p.IsAsleep != asleep) Note(p.IsAsleep ? "(falls asleep)" : "(wakes)");
        asleep = p.IsAsleep;
    }

    void Held(bool on, std::int64_t& since, std::int64_t limit, const char* what) {
        if (!on) since = -1;
        else if (since < 0) since = sim.Now();
        else if (sim.Now() - since > limit) Fail(std::string(what) + " held for longer than it lasts");
    }

    // ---- the player ---------------------------------------------------------

    void Schedule(std::int64_t at) {
        sim.At(at, [this] {
            if (!playing) return;
            Act();
            Schedule(sim.Now() + NextGap());
        });
    }

    // Bursts of clicks, pauses, and now and then a walk away long enough for a
    // need to expire.
    std::int64_t NextGap() {
        if (awayLeft > 0) {
            --awayLeft;
            return 0;
        }
        if (!names->isHidden() && Pick(3) == 0) return Pick(40 * kMinute);  // the name dialog left open
        const std::int64_t r = Pick(1000);
        if (r < 8) return 8 * kMinute + Pick(50 * kMinute);
        if (r < 150) return kSecond + Pick(20 * kSecond);
        return 10 + Pick(1500);
    }

    void Act() {
        TForm1& f = *form;
        PetState& p = f.pet;
        std::vector<std::pair<std::string, std::function<void()>>> can;
        auto button = [&](QAbstractButton* b) {
            if (Reachable(b)) can.push_back({Name(b), [b] { b->click(); }});
        };
        auto picture = [&](Picture* pic) {
            if (Reachable(pic) && pic->OnClick) can.push_back({Name(pic), [pic] { pic->OnClick(); }});
        };
        auto care = [&](QAbstractButton* b) {
            if (Reachable(b)) can.push_back({Name(b), [this, b] {
                if (form->pet.IsAsleep) careWhileAsleep = true;
                lastCare = sim.Now();
                b->click();
            }});
        };
        for (QAbstractButton* b : {f.FoodButton, f.DrinkButton, f.InjectButton, f.CleanButton}) care(b);
        if (Pick(8) == 0) care(f.TreatButton);  // ice-cream often enough to overdose, not in every life
        for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
                 f.StudyButton, f.InfoButton, f.RSPButton, f.MemoryBut, f.BaseballButton, f.MasterMButton,
                 f.SaucerBut, f.RockBut, f.ScissorBut, f.PaperBut})
            button(b);
        if (Reachable(f.Ball)) can.push_back({"ball", [&f] { f.Ball->OnMouseDown(Qt::LeftButton); }});
        if (Reachable(f.Image1)) {
            can.push_back({"pet double click", [&f] { f.Image1->OnDblClick(Qt::LeftButton); }});
            can.push_back({"pet click", [&f] {
                f.Image1->OnMouseDown(Qt::LeftButton);
                f.Image1->OnMouseUp(Qt::LeftButton);
            }});
        }
        // The keys reach the same handlers, and two of them their own: talking and the bat.
        if (f.isEnabled()) {
            auto key = [](QWidget* w, int k, QEvent::Type type) {
                QKeyEvent e(type, k, Qt::NoModifier);
                QApplication::sendEvent(w, &e);
            };
            const int k = std::array{Qt::Key_T, Qt::Key_Space, Qt::Key_Space, Qt::Key_S, Qt::Key_I, Qt::Key_R,
                                     Qt::Key_P, Qt::Key_M, Qt::Key_B, Qt::Key_G, Qt::Key_U, Qt::Key_1,
                                     Qt::Key_F, Qt::Key_D, Qt::Key_N, Qt::Key_C, Qt::Key_E}[std::size_t(Pick(17))];
            const bool careKey = k == Qt::Key_F || k == Qt::Key_D || k == Qt::Key_N || k == Qt::Key_C || k == Qt::Key_E;
            can.push_back({"key " + QKeySequence(k).toString().toStdString(), [this, &f, key, k, careKey] {
                if (careKey && form->pet.IsAsleep) careWhileAsleep = true;
                if (careKey) lastCare = sim.Now();
                key(&f, k, QEvent::KeyPress);
                key(&f, k, QEvent::KeyRelease);
            }});
        }
        if (Reachable(f.Wallpaper)) can.push_back({"room click", [&f] {
            f.Wallpaper->OnMouseDown(Qt::LeftButton);
            f.Wallpaper->OnMouseUp(Qt::LeftButton);
        }});
        // A reset inside whatever runs, now and then answered No.
        if (f.isEnabled() && names->isHidden() && (p.IsGone || Pick(20) == 0))
            can.push_back({"reset", [this, &f] {
                if (Pick(5) == 0) sim.YesNoAnswers.push_back(false);
                f.RenameZibble1->trigger();
            }});
        if (!names->isHidden()) can.push_back({"name ok", [this] {
            reborn = newPet = true;
            deathBoxes = 0;
            ++lives;
            names->Button1->click();
            const PetState& n = form->pet;
            if (n.Happiness != 3 || n.Weight != 1.0f || n.AgeHalfYears != 0 || n.Intelligence != 0.0f || n.IsAsleep ||
                n.IsGone)
                Fail("a new pet did not start as a new pet");
        }});
        if (Pick(40) == 0) can.push_back({"save and reload", [this] { SaveAndReload(); }});
        // A backup brought back inside whatever runs: another life, alive or dead.
        if (f.isEnabled() && names->isHidden() && Pick(40) == 0)
            can.push_back({"restore", [this, &f] {
                f.RestoreBackup1->trigger();
                if (!restore->Listed.empty()) {
                    reborn = true;
                    deathBoxes = 0;
                    restore->List->setCurrentRow(int(Pick(std::int64_t(restore->Listed.size()))));
                    restore->RestoreButton->click();
                }
                restore->hide();
            }});
        // The cheats, on living, sleeping and dead pets alike.
        if (Reachable(f.Label2)) can.push_back({"credits double click", [&f] { f.Label2->OnDblClick(); }});
        if (Reachable(f.Cheat)) {
            const char* code = std::array{"plumtree saw q=xy7", "fig in crisp bread", "she's slept go fishy",
                                          "gravel and sunlight", "box car juggle", "put one stone aside",
                                          "wander out yonder"}[std::size_t(Pick(7))];
            can.push_back({std::string("cheat ") + code, [this, &f, code] {
                if (std::string(code) == "box car juggle") napCheat = true;  // a nap inside any action
                f.Cheat->setText(QString::fromLatin1(code));
                f.cheats.CheatKeyPress(13);
            }});
        }
        if (!mm->isHidden()) {
            for (Picture* pic : {mm->RedPic, mm->GreenPic, mm->BluePic, mm->YellowPic}) picture(pic);
            for (Picture* pic : mm->Pos) picture(pic);
            button(mm->Button1);
            button(mm->Button2);
            const int k = std::array{Qt::Key_R, Qt::Key_G, Qt::Key_B, Qt::Key_Y, Qt::Key_1, Qt::Key_4,
                                     Qt::Key_Return}[std::size_t(Pick(7))];
            can.push_back({"mm key", [this, k] {
                QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
                QApplication::sendEvent(mm.get(), &e);
            }});
            can.push_back({"close mm", [this] { mm->close(); }});
        }
        if (!memory->isHidden()) {
            button(memory->Button1);
            for (Picture* pic : {memory->red, memory->purple, memory->blue, memory->green, memory->yellow}) picture(pic);
            can.push_back({"close memory", [this] { memory->close(); }});
        }
        if (!saucer->isHidden()) {
            can.push_back({"saucer new game", [this] { saucer->Game1->trigger(); }});
            if (!chooser->isHidden()) {
                can.push_back({"easy", [this] { chooser->EasyClick(); }});
                can.push_back({"medium", [this] { chooser->MedClick(); }});
                can.push_back({"hard", [this] { chooser->HardClick(); }});
                can.push_back({"close chooser", [this] { chooser->close(); }});
            }
            if (Reachable(saucer->SaucerPic)) can.push_back({"saucer", [this] { saucer->SaucerPic->OnMouseDown(Qt::LeftButton); }});
            if (Reachable(saucer->BonusPic)) can.push_back({"bonus", [this] { saucer->BonusPic->OnMouseDown(Qt::LeftButton); }});
            can.push_back({"sky", [this] {
                saucer->BackgroundPic->OnMouseDownAt(Qt::LeftButton, QPoint(int(Pick(200)), int(Pick(150))));
            }});
            can.push_back({"close saucer", [this] { saucer->close(); }});
        }
        if (can.empty()) return;
        const auto& [name, click] = can[std::size_t(Pick(std::int64_t(can.size())))];
        Note(name);
        click();
        if (Pick(40) == 0) awayLeft = int(Pick(4));  // a quick double or triple click
    }

    std::mt19937 rng;
    QTemporaryDir dir;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TInputName> names;
    std::unique_ptr<TMMForm> mm;
    std::unique_ptr<TMemoryForm> memory;
    std::unique_ptr<TDifficultyForm> chooser;
    std::unique_ptr<TSaucerForm> saucer;
    std::unique_ptr<TRestoreBox> restore;
    std::string failure;
    std::deque<std::string> recent;
    bool playing = true;
    int awayLeft = 0;
    std::size_t boxesSeen = 0;
    int deathBoxes = 0;
    bool gone = false, reborn = false, asleep = false, careWhileAsleep = false, napCheat = false, newPet = false;
    QPoint deathAt;
    std::int64_t busySince = -1, mealSince = -1, injectionSince = -1, lastCare = -kHour;
};

}  // namespace

TEST(Interleaving, RandomPlayKeepsThePetsLifeSound) {
    const std::int64_t days = EnvInt("VZ_INTERLEAVE_DAYS", 6);
    const std::int64_t seeds = EnvInt("VZ_INTERLEAVE_SEEDS", 5);
    const std::int64_t only = EnvInt("VZ_INTERLEAVE_SEED", -1);
    for (const int speed : {300, 200, 50}) {
        std::int64_t events = 0, virtualDays = 0, ticks = 0, reloads = 0;
        int lives = 0;
        const auto start = std::chrono::steady_clock::now();
        for (std::int64_t seed = only >= 0 ? only : 1; seed <= (only >= 0 ? only : seeds); ++seed) {
            World world(std::uint32_t(seed * 1000 + speed), speed);
            const std::string failure = world.Play(days * kDay);
            EXPECT_EQ(failure, "") << "speed " << speed << ", seed " << seed
                                   << "; replay with VZ_INTERLEAVE_SEED=" << seed;
            events += world.events;
            virtualDays += days;
            lives += world.lives;
            ticks += world.ticks;
            reloads += world.reloads;
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("speed %d: %lld virtual days, %d lives, %lld ticks of a living pet, %lld events, "
                    "%lld saves and reloads, %.1f s\n",
                    speed, (long long)virtualDays, lives, (long long)ticks, (long long)events, (long long)reloads, wall);
    }
}

}  // namespace vz::test
