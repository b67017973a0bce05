// Handlers that run inside another handler's wait: each still leaves the pet
// in a state the game allows.
#include "Fixture.h"

#include "games/MM.h"
#include "games/Shootsource.h"
#include "games/Difficulty.h"
#include "games/memory.h"

namespace vz::test {

class ReentryTest : public RoomTest {
protected:
    TForm1& Teen() { return Ready(3, 20.0f, 30, 80.0f); }  // every game is open to a teenager
    void Need(bool& flag, Picture* icon) {
        flag = true;
        icon->show();
    }
    // A need seen by the next tick: its timer runs out 7 minutes later, inside a tick's waits.
    std::int64_t NeedByTick(int event) {
        ScriptTick(event);
        const std::int64_t tick = Sim(form->TimerEvent).Due();
        NextTick();
        return tick;
    }
};

// Orders of clicks in which the meal's step count used to be reset by the tick
// or by an injection before its fifth step, so that it never ended.
TEST_F(ReentryTest, EveryMealEndsAfterItsOwnFiveStepsWhateverRunsBetween) {
    struct Order {
        const char* what;
        std::function<void(TForm1&)> play;
    };
    const Order orders[] = {
        {"the needle, then food 300 ms later",
         [this](TForm1& f) {
             Need(Pet().IsIll, f.Image4);
             f.InjectButton->click();
             sim.At(sim.Now() + 300, [&f] { f.FoodButton->click(); });
         }},
        {"food late in the very-ill wait of an ice-cream overdose",
         [this](TForm1& f) {
             Pet().TreatLevel = 12;
             sim.ScriptRolls({{4, 0}, {4, 3}, {3, 0}});  // no meal, +4, very ill
             sim.At(sim.Now() + 1800, [&f] { f.FoodButton->click(); });
             f.TreatButton->click();
         }},
        {"food, a drink, and food again just before the drink ends",
         [this](TForm1& f) {
             Need(Pet().IsThirsty, f.Image3);
             sim.SetRollDefault(3, 0);  // a drink without a burp: 2.65 s
             f.FoodButton->click();
             sim.At(sim.Now() + 100, [&f] { f.DrinkButton->click(); });
             sim.At(sim.Now() + 2600, [&f] { f.FoodButton->click(); });
         }},
        {"food, the diaper, and food again just before the cleaning ends",
         [this](TForm1& f) {
             Need(Pet().IsDirty, f.Image7);
             f.FoodButton->click();
             sim.At(sim.Now() + 100, [&f] { f.CleanButton->click(); });
             sim.At(sim.Now() + 3200, [&f] { f.FoodButton->click(); });
         }},
    };
    for (const Order& o : orders) {
        SCOPED_TRACE(o.what);
        form.reset();
        TForm1& f = Ready(3, 5.0f);
        Need(Pet().IsHungry, f.Image2);
        Pet().HungerLevel = 3;
        o.play(f);
        sim.Advance(30000);
        EXPECT_FALSE(f.EatAnimTimer->Enabled());
        EXPECT_FALSE(f.InjectAnimTimer->Enabled());
        EXPECT_FALSE(Pet().IsBusy);
        EXPECT_LT(Pet().HungerLevel, 3);  // at least one meal reached its end
        EXPECT_TRUE(f.Ticking());
    }
}

// A need timer that runs out inside a tick's waits ends the pet's life there:
// the rest of the tick neither draws, moves nor switches a need timer on.
TEST_F(ReentryTest, ADeathInsideATickIsFinal) {
    struct Case {
        int event;
        float weight;
        const char* box;
    };
    const Case cases[] = {
        {2, 5.0f, "Your alien has died from thirst! He isn't a camel you know!"},
        {6, 5.0f, "Your alien has died from illness! Try and take better care of him next time! "},
        {0, 1.5f, "Your alien has died from hunger! Make sure he is well fed next time!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        form.reset();
        TForm1& f = Ready(3, c.weight);
        sim.SetRollDefault(3, 0);  // hunger of level 1
        NeedByTick(c.event);
        sim.Advance(420000 + 1000);
        ASSERT_TRUE(Pet().IsGone);
        EXPECT_EQ(Shown(), "DEAD");
        const QPoint at = f.Image1->pos();
        for (const auto& t : {&f.HungryTimer, &f.ThirstyTimer, &f.SickTimer}) EXPECT_FALSE((*t)->Enabled());
        sim.Advance(30 * 60000);
        EXPECT_EQ(Shown(), "DEAD");
        EXPECT_EQ(f.Image1->pos(), at);
        EXPECT_EQ(std::count_if(sim.Boxes.begin(), sim.Boxes.end(), [](const auto& b) { return b.Kind == "information"; }), 1)
            << "one death, one box";
    }
}

// A pet that dies during an animation stays "DEAD": the animation ends there
// without its last picture, its closing words or its changes.
TEST_F(ReentryTest, AnAnimationThatOutlivesItsPetDrawsNothingOverIt) {
    struct Case {
        const char* what;
        std::function<void(TForm1&)> start;
        const char* closing;
    };
    const Case cases[] = {
        {"a meal", [this](TForm1& f) { Need(Pet().IsHungry, f.Image2); f.FoodButton->click(); },
         "That was nice!"},
        {"a drink", [this](TForm1& f) { Need(Pet().IsThirsty, f.Image3); f.DrinkButton->click(); },
         "Aah! Refreshing!"},
        {"a shower", [this](TForm1& f) { Need(Pet().IsDirty, f.Image7); f.CleanButton->click(); },
         "Thanks, that's better."},
        {"a lesson", [](TForm1& f) { f.StudyButton->click(); }, "I'm done studying!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.reset();
        TForm1& f = Teen();
        sim.SetRollDefault(4, 1);  // a meal ends with a burp: one more wait
        NeedByTick(6);             // illness: its timer runs out 7 minutes from now
        const std::int64_t death = Sim(f.SickTimer).Due();
        sim.Advance(death - sim.Now() - 1200);
        c.start(f);
        sim.Advance(10000);
        ASSERT_TRUE(Pet().IsGone);
        EXPECT_EQ(Shown(), "DEAD");
        EXPECT_NE(f.Status(), c.closing);
        EXPECT_FALSE(Pet().IsBusy);
        EXPECT_FALSE(f.EatAnimTimer->Enabled());
        EXPECT_FALSE(f.Image4->isHidden()) << "the need icons stay as they were";
    }
}

// A game window opened while a tick waits holds the pet's clock until it closes.
TEST_F(ReentryTest, AGameWindowOpenedInsideATickStopsThePetsClock) {
    TDifficultyForm chooser;
    struct Game {
        const char* what;
        std::function<QWidget*(TForm1&)> make;
        GlyphButton* TForm1::*button;
    };
    std::vector<std::unique_ptr<QWidget>> windows;
    const Game games[] = {
        {"Master Mind", [&](TForm1& f) { auto* w = new TMMForm(f); return w; }, &TForm1::MasterMButton},
        {"Memory Planets", [&](TForm1& f) { auto* w = new TMemoryForm(f); return w; },
         &TForm1::MemoryBut},
        {"Shoot the Saucers", [&](TForm1& f) { auto* w = new TSaucerForm(f, chooser); return w; },
         &TForm1::SaucerBut},
    };
    for (const Game& g : games) {
        SCOPED_TRACE(g.what);
        windows.clear();
        form.reset();
        TForm1& f = Teen();
        windows.emplace_back(g.make(f));
        Need(Pet().IsThirsty, f.Image3);
        f.ThirstyTimer->SetEnabled(true);
        sim.At(Sim(f.TimerEvent).Due() + 100, [&f, &g] { (f.*g.button)->click(); });
        NextTick();
        ASSERT_FALSE(windows.back()->isHidden());
        EXPECT_FALSE(f.Ticking());
        EXPECT_FALSE(f.ThirstyTimer->Enabled());
        sim.Advance(60 * 60000);  // an hour in the game: the pet's clock stands still
        EXPECT_FALSE(Pet().IsGone);
        windows.back()->close();
        EXPECT_TRUE(f.Ticking());
    }
}

// A room game whose end restarts the tick leaves it off while a game window is open.
TEST_F(ReentryTest, ARoomGameEndingBehindAGameWindowLeavesTheClockStill) {
    TForm1& f = Teen();
    TMMForm mm(f);
    Need(Pet().IsHungry, f.Image2);
    Pet().HungerLevel = 1;
    f.RSPButton->click();
    f.FoodButton->click();  // accepted during the game: the meal's first step restarts the tick
    sim.Advance(600);
    ASSERT_TRUE(f.Ticking());
    for (int round = 0; round < 3; ++round) {
        ASSERT_FALSE(f.RockBut->isHidden());
        f.RockBut->click();
        EXPECT_TRUE(f.RockBut->isHidden()) << "a choice is hidden during the countdown and takes no key";
        if (round == 2) {
            sim.Advance(900);
            f.MasterMButton->click();
            ASSERT_FALSE(mm.isHidden());
        }
        sim.Advance(2000);
    }
    sim.Advance(3000);
    EXPECT_TRUE(f.RockBut->isHidden());
    EXPECT_TRUE(f.Label3->isHidden()) << "the game ended";
    EXPECT_FALSE(f.Ticking());
    EXPECT_FALSE(f.HungryTimer->Enabled());
    mm.close();
    EXPECT_TRUE(f.Ticking());
}

TEST_F(ReentryTest, ALivingBabyNeverWeighsNothing) {
    TForm1& f = Ready(3, 0.04f);
    ScriptTick(4);  // the diaper
    NextTick();
    EXPECT_EQ(f.Status(), "I need a new diaper!");
    EXPECT_FLOAT_EQ(Pet().Weight, 0.04f);
    EXPECT_FALSE(Pet().IsGone);
}

}  // namespace vz::test
