// Each pet's life is its own: an action that waited resumes only for the pet
// it started with, a gone pet stays gone, and a saved pet reloads as it was.
#include "Fixture.h"

#include "pet/NamePet.h"

namespace vz::test {

class LivesTest : public RoomTest {
protected:
    std::unique_ptr<TInputName> names;

    void TearDown() override {
        sim.AfterEvent = nullptr;
        names.reset();
    }
    TForm1& WithNameDialog(TForm1& f) {
        names = std::make_unique<TInputName>(f);
        return f;
    }
    void Need(bool& flag, Picture* icon) {
        flag = true;
        icon->show();
    }
    void Type(const char* code) {
        form->Cheat->show();
        form->Cheat->setText(QString::fromUtf8(code));
        form->cheats.CheatKeyPress(13);
    }
    // Closes the room as the player does, and starts the game again in the same folder.
    TForm1& Reload() {
        EXPECT_TRUE(form->FormCloseQuery());
        names.reset();
        form.reset();
        return Start();
    }
    bool DeathBox() const {
        for (const auto& b : sim.Boxes)
            if (b.Text.rfind("Your alien has died", 0) == 0) return true;
        return false;
    }
    bool PetClockOn() const {
        for (const auto* t : {&form->TimerEvent, &form->HungryTimer, &form->ThirstyTimer, &form->SickTimer})
            if ((*t)->Enabled()) return true;
        return false;
    }
};

// Options > Reset Zibble inside every wait of an action. Between the reset and
// the end of the new pet's intro the pet's clock stands still, and nothing of
// the old action reaches the new pet: it starts as every new pet starts.
TEST_F(LivesTest, AResetInsideAnyWaitLeavesTheNewPetItsOwnLife) {
    struct Case {
        const char* what;
        int hour;
        std::function<TForm1&()> pet;
        std::function<void(TForm1&)> start;
        std::int64_t resetAfter;
    };
    const auto baby = [this]() -> TForm1& { return Ready(3, 5.0f, 2, 10.0f); };
    const auto kid = [this]() -> TForm1& { return Ready(3, 9.0f, 12, 60.0f); };
    const auto meal = [this](TForm1& f) {
        Need(Pet().IsHungry, f.Image2);
        Pet().HungerLevel = 1;
        f.FoodButton->click();
    };
    const Case cases[] = {
        {"a meal", 14, baby, meal, 1200},
        {"a meal at the baby's bedtime", 20, baby, meal, 1200},
        {"a drink", 14, baby, [this](TForm1& f) { Need(Pet().IsThirsty, f.Image3); f.DrinkButton->click(); }, 1000},
        {"an injection", 14, baby, [this](TForm1& f) { Need(Pet().IsIll, f.Image4); f.InjectButton->click(); }, 1200},
        {"a clean diaper", 14, baby, [this](TForm1& f) { Need(Pet().IsDirty, f.Image7); f.CleanButton->click(); }, 1500},
        {"a lesson", 14, baby, [](TForm1& f) { f.StudyButton->click(); }, 3000},
        {"the ice-cream's very ill wait", 14, baby,
         [this](TForm1& f) {
             Pet().TreatLevel = 12;
             sim.ScriptRolls({{4, 2}, {4, 0}, {3, 0}});  // meal size, treat level, very ill
             f.TreatButton->click();
         },
         1000},
        {"the last rock-scissors-paper countdown", 14, baby,
         [this](TForm1& f) {
             f.RSPButton->click();
             for (int round = 0; round < 3; ++round) {
                 f.RockBut->click();
                 if (round < 2) sim.Advance(2000);
             }
         },
         4000 + 1800},  // two rounds, then inside the wait after the third result
        {"a baseball pitch", 14, kid, [](TForm1& f) { f.BaseballButton->click(); }, 300},
        {"the advert's wait", 14, baby, [this](TForm1&) { Type("gravel and sunlight"); }, 1000},
    };
    for (const Case& c : cases) {
        for (const std::int64_t open : {std::int64_t(100), std::int64_t(30) * 60000}) {
            SCOPED_TRACE(std::string(c.what) + (open > 1000 ? ", the name dialog left open for 30 minutes" : ""));
            names.reset();
            form.reset();
            sim.SetTime(14);
            TForm1& f = WithNameDialog(c.pet());
            sim.SetTime(c.hour);
            bool clockRan = false;
            sim.AfterEvent = [&] {
                const bool intro = f.Movie->FileName() == "intro.avi" && f.Movie->height() > 0;
                if ((!names->isHidden() || intro) && PetClockOn()) clockRan = true;
            };
            const auto confirm = [&] {
                EXPECT_FALSE(names->isHidden());
                EXPECT_FALSE(Pet().IsGone);
                EXPECT_FALSE(DeathBox());
                names->TypeHere->setText(QStringLiteral("Blip"));
                names->Button1->click();
            };
            // The reset, and the quick confirmation, come inside the action's waits.
            const std::int64_t resetAt = sim.Now() + c.resetAfter;
            sim.At(resetAt, [&f] { f.RenameZibble1->trigger(); });
            if (open < 1000) sim.At(resetAt + open, confirm);
            c.start(f);
            sim.Advance(std::max<std::int64_t>(0, resetAt + open - sim.Now()));
            if (open >= 1000) confirm();
            sim.Advance(2800);  // the intro and its half-second pause: the new life begins, before its first tick
            sim.AfterEvent = nullptr;
            EXPECT_FALSE(clockRan) << "the tick or a need timer ran behind the name dialog or the intro";
            ASSERT_TRUE(f.isEnabled());
            EXPECT_EQ(Pet().Happiness, 3);
            EXPECT_FLOAT_EQ(Pet().Weight, 1.0f);
            EXPECT_EQ(Pet().AgeHalfYears, 0);
            EXPECT_FLOAT_EQ(Pet().Intelligence, 0.0f);
            EXPECT_FALSE(Pet().IsAsleep);
            EXPECT_FALSE(f.SleepTimer->Enabled());
            EXPECT_EQ(f.Status(), "");
            EXPECT_TRUE(f.Ticking());
            EXPECT_FALSE(f.HungryTimer->Enabled() || f.ThirstyTimer->Enabled() || f.SickTimer->Enabled());
            EXPECT_FALSE(f.EatAnimTimer->Enabled() || f.InjectAnimTimer->Enabled() || f.GoTimer->Enabled() ||
                         f.BaseballTimer->Enabled());
            EXPECT_EQ(sim.CursorSlot, CrHand);
            EXPECT_FALSE(Pet().IsBusy);
            EXPECT_EQ(Shown().rfind("BABY", 0), 0u) << Shown();
        }
    }
}

// A gone pet with a running tick (a start below the least weight, or a death
// followed by a cancelled wallpaper dialog) takes no cheat that would draw over
// it or change what is saved of it, and is dead again at the next start.
TEST_F(LivesTest, AGonePetIsFinal) {
    struct Origin {
        const char* what;
        std::function<TForm1&()> make;
    };
    const Origin origins[] = {
        {"saved below the least weight", [this]() -> TForm1& { return StartPet(3, 0.0f); }},
        {"dead of thirst, then a cancelled wallpaper dialog",
         [this]() -> TForm1& {
             TForm1& f = Ready();
             Need(Pet().IsThirsty, f.Image3);
             f.ThirstyTimer->SetEnabled(true);
             sim.Advance(7 * 60000 + 100);
             sim.OpenFileAnswer.reset();
             f.SetWallpaper->trigger();
             return f;
         }},
    };
    const char* const codes[] = {"gravel and sunlight", "fig in crisp bread", "plumtree saw q=xy7",
                                 "she's slept go fishy", "box car juggle"};
    for (const Origin& o : origins) {
        for (const char* code : codes) {
            SCOPED_TRACE(std::string(o.what) + ", " + code);
            form.reset();
            TForm1& f = o.make();
            ASSERT_TRUE(Pet().IsGone);
            ASSERT_TRUE(f.Ticking());
            Type(code);
            sim.Advance(3000);
            EXPECT_EQ(Shown(), "DEAD");
            EXPECT_FLOAT_EQ(Pet().Weight, 0.0f);
            EXPECT_EQ(Pet().Happiness, 0);
            EXPECT_FLOAT_EQ(Pet().Intelligence, 0.0f);
            EXPECT_FALSE(Pet().IsAsleep);
            Reload();
            EXPECT_TRUE(Pet().IsGone) << "a dead pet came back at the next start";
            EXPECT_EQ(Shown(), "DEAD");
        }
    }
}

// The dirt and illness rows take weight only while the pet keeps at least what
// a start reads as alive, so a pet saved alive reloads alive.
TEST_F(LivesTest, APetSavedAliveReloadsAlive) {
    const struct {
        int event;
        float weight, after;
    } cases[] = {
        {4, 0.053f, 0.053f}, {6, 0.053f, 0.053f}, {4, 0.0599f, 0.0599f}, {6, 0.07f, 0.02f}, {4, 1.0f, 0.95f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("event " + std::to_string(c.event) + " at " + std::to_string(c.weight) + " kg");
        form.reset();
        Ready(3, 1.0f, 2, 10.0f);
        ASSERT_EQ(Pet().Stage, "baby");
        Pet().Weight = c.weight;  // as meals and need rows leave it, finer than the file's two decimals
        if (c.event == 6) ScriptTick(c.event, {{2, 0}});  // illness also rolls the happiness it costs
        else ScriptTick(c.event);
        NextTick();
        ASSERT_TRUE(Pet().IsDirty || Pet().IsIll);
        EXPECT_NEAR(Pet().Weight, c.after, 1e-6);
        const PetState saved = Pet();
        Reload();
        EXPECT_FALSE(Pet().IsGone) << "a pet saved alive was dead at the next start";
        EXPECT_NEAR(Pet().Weight, saved.Weight, 0.005);
        EXPECT_EQ(Pet().Happiness, saved.Happiness);
        EXPECT_EQ(Pet().AgeHalfYears, saved.AgeHalfYears);
        EXPECT_NEAR(Pet().Intelligence, saved.Intelligence, 0.005);
    }
}

}  // namespace vz::test
