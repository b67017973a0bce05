// The pet's life on the virtual clock: the tick, needs and death, sleep, mood and stages.
#include "Fixture.h"

namespace vz::test {

using LifeTest = RoomTest;

// A repeated hunger event raises the alert again but changes nothing else: HungerLevel stays at
// its cap of 3, and the HungryTimer keeps the due time it got at the first event.
TEST_F(LifeTest, AHungerEventStartsTheHungerTimerOnceAtTheEndOfItsTick) {
    TForm1& f = StartPet();
    QuietTicks();
    ScriptTick(0, {{3, 2}});
    NextTick();
    EXPECT_EQ(f.Status(), "I'm hungry!");
    EXPECT_FALSE(f.Image2->isHidden());
    EXPECT_TRUE(Pet().IsHungry);
    EXPECT_EQ(Pet().HungerLevel, 3);
    EXPECT_TRUE(sim.Played("Alert.wav"));
    ASSERT_TRUE(f.HungryTimer->Enabled());
    // Recorded after the first hunger tick, so the second tick can be shown not to restart the
    // countdown.
    const std::int64_t due = Sim(f.HungryTimer).Due();
    ScriptTick(1, {{3, 2}});  // hungry again: alerts again, the countdown stays
    NextTick();
    EXPECT_EQ(Pet().HungerLevel, 3);  // capped
    EXPECT_EQ(sim.CountPlayed("Alert.wav"), 2u);
    EXPECT_EQ(Sim(f.HungryTimer).Due(), due);
}

// Starting at 5 kg, each 420000 ms expiry takes 2 kg. The first leaves 3 kg and a weak pet, the
// second leaves 1 kg, and the third kills it. The last check bounds the whole run to three
// expiries plus 200 ms of tick waits.
TEST_F(LifeTest, AStarvingPetWeakensThenDiesAtTheThirdExpiry) {
    TForm1& f = StartPet(3, 5.0f);
    QuietTicks();
    ScriptTick(0, {{3, 0}});
    NextTick();
    // Taken right after the tick that made the pet hungry, since the countdown starts there.
    const std::int64_t hungerSeen = sim.Now();
    sim.Advance(420000);
    EXPECT_TRUE(Pet().IsWeak);
    // A weak pet stops the event tick, so nothing moves it between expiries.
    EXPECT_FALSE(f.Ticking());
    EXPECT_EQ(Shown(), "BABYWEAK");
    EXPECT_EQ(f.Status(), "I'm very weak from hunger..");
    EXPECT_FLOAT_EQ(Pet().Weight, 3.0f);
    const QPoint where = f.Image1->pos();
    sim.Advance(420000);
    EXPECT_FLOAT_EQ(Pet().Weight, 1.0f);
    EXPECT_EQ(f.Image1->pos(), where);  // a weak pet does not walk
    EXPECT_FALSE(Pet().IsGone);
    sim.Advance(420000);
    EXPECT_TRUE(Pet().IsGone);
    EXPECT_EQ(Shown(), "DEAD");
    EXPECT_EQ(f.Image1->Hint(), "Rest In Peace");
    EXPECT_TRUE(HasBox("Your alien has died from hunger! Make sure he is well fed next time!"));
    EXPECT_LE(sim.Now() - hungerSeen, 3 * 420000 + 200);
}

// What the help says of hunger: a Zibble of 2 kg or less starves at the first
// seven minutes, a heavier one turns weak and 2 kg lighter.
TEST_F(LifeTest, ALightPetStarvesAtTheFirstExpiryOfItsHunger) {
    const struct {
        float weight;
        bool dies;
    } cases[] = {{1.0f, true}, {1.75f, true}, {2.0f, true}, {2.05f, false}, {5.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.weight);
        // Each case begins with a fresh form, so no timer or weight carries over from the case
        // before.
        form.reset();
        StartPet(3, c.weight);
        QuietTicks();
        ScriptTick(0, {{3, 0}});
        NextTick();
        sim.Advance(420000);
        EXPECT_EQ(Pet().IsGone, c.dies);
        EXPECT_EQ(HasBox("Your alien has died from hunger! Make sure he is well fed next time!"), c.dies);
        // Clears the boxes, so the next case's HasBox sees only its own.
        sim.ClearRecords();
    }
}

TEST_F(LifeTest, AThirstyPetDiesSevenMinutesAfterTheTickThatSawIt) {
    TForm1& f = StartPet();
    QuietTicks();
    ScriptTick(2);
    // The due time of the scripted tick, read before it runs, is the base of the thirst countdown.
    const std::int64_t tick = Sim(f.TimerEvent).Due();
    NextTick();
    EXPECT_EQ(f.Status(), "I'm thirsty!");
    // Switched on at the end of that tick, after the waits of its two mood pictures.
    const std::int64_t due = Sim(f.ThirstyTimer).Due();
    // For a tick due at T, the thirsty timer is due at T + 340 + 420000.
    EXPECT_EQ(due, tick + 2 * 170 + 420000);
    sim.Advance(due - sim.Now() - 400);  // a tick's own waits may run on a little past the target
    EXPECT_FALSE(Pet().IsGone);
    EXPECT_FALSE(Pet().IsWeak);
    // Another 800 ms passes the due time by 400 ms, so the death falls inside that margin.
    sim.Advance(800);
    EXPECT_TRUE(Pet().IsGone);
    EXPECT_TRUE(HasBox("Your alien has died from thirst! He isn't a camel you know!"));
    EXPECT_FALSE(f.Image3->isHidden());  // the icons stay
    EXPECT_FALSE(f.Ticking());
}

// Hunger, thirst and the event of script 6 are all raised, then half an hour passes. The weight
// ends at 4.95, not 2 kg lower per hunger expiry, and no box is shown.
TEST_F(LifeTest, InvulnerablePetsLiveOnWithTheirNeeds) {
    TForm1& f = StartPet(3, 5.0f);
    Pet().Invulnerable = true;
    QuietTicks();
    ScriptTick(0, {{3, 0}});
    NextTick();
    ScriptTick(2);
    NextTick();
    ScriptTick(6, {{2, 0}});
    NextTick();
    sim.Advance(30 * 60 * 1000);
    EXPECT_FALSE(Pet().IsGone);
    EXPECT_FALSE(Pet().IsWeak);
    EXPECT_FLOAT_EQ(Pet().Weight, 4.95f);
    EXPECT_FALSE(f.Image4->isHidden());
    EXPECT_TRUE(sim.Boxes.empty());
}

TEST_F(LifeTest, TheWanderNeverTakesAPartialStep) {
    TForm1& f = StartPet();
    QuietTicks();
    // stepRoll, down and right are scripted into the tick. wantTop and wantLeft are where the
    // picture must end.
    struct Case { int top, left, stepRoll, down, right, wantTop, wantLeft; };
    const Case cases[] = {
        {35, 100, 0, 0, 0, 35, 86},    // 35 - 7 = 28 is not above 30
        {38, 100, 0, 0, 1, 31, 114},   // one step to 31, the second would reach 24
        {140, 200, 0, 1, 1, 147, 214}, // the second step would reach 154 and 221
        {143, 209, 0, 1, 1, 143, 209}, // 143 + 7 = 150 is not below 150; 209 + 7 = 216 neither
        {100, 47, 29, 1, 0, 144, 47},  // s = 22: 47 - 22 = 25 is not above 40
    };
    for (const Case& c : cases) {
        // move takes x before y, so left comes first.
        f.Image1->move(c.left, c.top);
        ScriptTick(5, {}, c.stepRoll, c.down, c.right);
        NextTick();
        EXPECT_EQ(f.Image1->y(), c.wantTop) << c.top;
        EXPECT_EQ(f.Image1->x(), c.wantLeft) << c.left;
    }
}

TEST_F(LifeTest, NightAndMorningByTheBabysHours) {
    struct Case { int hour, minute; bool hungry, asleep; bool wantAsleep; const char* what; };
    const Case cases[] = {
        {8, 30, false, false, false, "08:30 awake stays awake"},
        {8, 30, false, true, true, "08:30 asleep stays asleep"},
        {9, 0, false, true, false, "09:00 wakes at the sleep tick"},
        {18, 59, false, false, false, "18:59 stays awake"},
        {19, 0, false, false, true, "19:00 falls asleep"},
        {19, 0, true, false, false, "19:00 hungry stays awake"},
        {3, 0, true, false, true, "03:00 sleeps even hungry"},
    };
    for (const Case& c : cases) {
        sim.ClearRecords();
        // The hour is set before the form starts, and every case starts a new form at that hour.
        sim.SetTime(c.hour, c.minute);
        TForm1& f = StartPet();
        QuietTicks();
        // A sleeping case is put to sleep directly and run for about one 2000 ms sleep tick. An
        // awake case gets its hunger set and runs one event tick.
        if (c.asleep) {
            f.sleep.FallAsleep();
            sim.Advance(2100);
        } else {
            Pet().IsHungry = c.hungry;
            Pet().HungerLevel = c.hungry ? 1 : 0;
            NextTick();
        }
        EXPECT_EQ(Pet().IsAsleep, c.wantAsleep) << c.what;
        // The sleep timer and the event tick are never on together in these cases.
        EXPECT_EQ(f.SleepTimer->Enabled(), c.wantAsleep) << c.what;
        EXPECT_EQ(f.Ticking(), !c.wantAsleep) << c.what;
        if (!c.asleep && c.wantAsleep) {
            // Falling asleep plays the yawn synchronously. Waking plays sYawn.wav and shows
            // *YAWN*.
            EXPECT_TRUE(sim.Played("sync:yawn.wav")) << c.what;
        }
        if (c.asleep && !c.wantAsleep) {
            EXPECT_EQ(f.Status(), "*YAWN*") << c.what;
            EXPECT_TRUE(sim.Played("sYawn.wav"));
        }
    }
}

TEST_F(LifeTest, ANapLastsItsLengthInSleepTicksWhateverTheHour) {
    TForm1& f = StartPet(3, 5.0f, 2);
    QuietTicks();
    ScriptTick(7);
    NextTick();
    ASSERT_TRUE(Pet().IsNapping);
    // At age 2 the nap lasts (40 - 2) * 5 = 190 sleep ticks.
    EXPECT_EQ(Pet().NapLength, (40 - 2) * 5);
    EXPECT_TRUE(sim.Played("sync:yawn.wav"));
    EXPECT_FALSE(f.Ticking());
    // 189 ticks of 2000 ms plus 100 ms leave the pet still asleep. The 190th tick, below, ends the
    // nap.
    sim.Advance(2000 * 189 + 100);
    EXPECT_TRUE(Pet().IsAsleep);
    EXPECT_TRUE(Shown() == "BABYSLEEP1" || Shown() == "BABYSLEEP2");
    sim.Advance(2000);
    EXPECT_FALSE(Pet().IsAsleep);
    EXPECT_FALSE(Pet().IsNapping);
    EXPECT_EQ(Pet().SleepCounter, 0);
    EXPECT_EQ(f.Status(), "*YAWN*");
    EXPECT_TRUE(f.Ticking());
}

TEST_F(LifeTest, AnOldPetsNapEndsAtTheFirstSleepTick) {
    // By the rule the baby's nap shows, (40 - 44) * 5 is -20. The length is not positive, so the
    // first sleep tick ends the nap.
    TForm1& f = StartPet(3, 20.0f, 44, 80.0f);  // a teenager that never grew up
    ASSERT_EQ(Pet().Stage, "teenager");
    QuietTicks();
    ScriptTick(7, {{44, 1}});  // the nap roll: 1 < 2
    NextTick();
    ASSERT_TRUE(Pet().IsNapping);
    EXPECT_LE(Pet().NapLength, 0);
    sim.Advance(2000);
    EXPECT_FALSE(Pet().IsAsleep);
    EXPECT_TRUE(f.Ticking());
}

TEST_F(LifeTest, ShowMoodPicksThePairBeforeClampingAndAlternates) {
    TForm1& f = StartPet();
    struct Case { int happiness; const char* first; const char* second; int after; };
    // The picture is chosen from the unclamped happiness: 5 or more is happy, 2 to 4 normal, 1 or
    // less sad. Happiness is then clamped to -2..8, so 12 becomes 8 and -5 becomes -2.
    const Case cases[] = {{5, "BABYHAPPY", "BABYHAPPY2", 5}, {4, "BABYNORMAL", "BABYNORMAL2", 4},
                          {2, "BABYNORMAL", "BABYNORMAL2", 2}, {1, "BABYSAD", "BABYSAD2", 1},
                          {12, "BABYHAPPY", "BABYHAPPY2", 8}, {-5, "BABYSAD", "BABYSAD2", -2}};
    for (const Case& c : cases) {
        Pet().MoodFrame = 0;
        Pet().Happiness = c.happiness;
        f.mood.ShowMood();
        EXPECT_EQ(Shown(), c.first) << c.happiness;
        EXPECT_EQ(Pet().Happiness, c.after);
        // Set again because the first call clamped it, and the second picture must come from the
        // same value.
        Pet().Happiness = c.happiness;
        f.mood.ShowMood();
        EXPECT_EQ(Shown(), c.second) << c.happiness;
        // A third call brings MoodFrame back to 1, so the frames alternate.
        f.mood.ShowMood();
        EXPECT_EQ(Pet().MoodFrame, 1);
    }
    // Dirt overrides the mood pair and resets MoodFrame to 0.
    Pet().IsDirty = true;
    f.mood.ShowMood();
    EXPECT_EQ(Shown(), "BABYDIRTY");
    EXPECT_EQ(Pet().MoodFrame, 0);
    // ShowMood leaves every need timer at seven minutes.
    for (Timer* t : {f.SickTimer.get(), f.HungryTimer.get(), f.ThirstyTimer.get(), f.FilthyTimer.get()})
        EXPECT_EQ(t->Interval(), 420000);
}

TEST_F(LifeTest, ShowMoodKeepsARunningNeedTimersCountdown) {
    TForm1& f = StartPet();
    f.HungryTimer->SetEnabled(true);
    const std::int64_t due = Sim(f.HungryTimer).Due();
    // ShowMood runs 1000 ms into the countdown, and the due time must not move.
    sim.Advance(1000);
    f.mood.ShowMood();
    EXPECT_EQ(Sim(f.HungryTimer).Due(), due);
}

TEST_F(LifeTest, HiccupsHaveTheLastWordOfEveryTick) {
    TForm1& f = StartPet();
    QuietTicks();
    Pet().HasHiccups = true;
    // Hunger is rolled in the same tick, yet the status still ends on Hic!.
    ScriptTick(0, {{3, 0}, {5, 0}});
    NextTick();
    EXPECT_EQ(f.Status(), "Hic!");
    EXPECT_TRUE(Pet().IsHungry);
    EXPECT_TRUE(sim.Played("hiccup.wav"));
}

TEST_F(LifeTest, AGonePetsTickOnlyCapsTheHungerLevel) {
    TForm1& f = StartPet();
    f.needs.KillPet();
    // The tick is switched on by hand after KillPet. HungerLevel 7 is cut to 3, and the pet
    // neither walks nor changes picture.
    f.TimerEvent->SetEnabled(true);
    Pet().HungerLevel = 7;
    const QPoint where = f.Image1->pos();
    NextTick();  // nothing is rolled: no script is needed
    EXPECT_EQ(Pet().HungerLevel, 3);
    EXPECT_EQ(f.Image1->pos(), where);
    EXPECT_EQ(Shown(), "DEAD");
}

TEST_F(LifeTest, SpeechFollowsTheStage) {
    TForm1& f = StartPet(5);
    QuietTicks();
    // A baby's speech is a mumble and leaves the pet not busy.
    ScriptTick(13, {{5, 0}});
    NextTick();
    EXPECT_TRUE(sim.Played("mumble.wav"));
    EXPECT_FALSE(Pet().IsBusy);
    Pet().Stage = "teenager";
    // Once the stage is set to teenager, roll 1 gives the talking picture and hello3.wav.
    sim.ScriptRoll(5, 1);
    f.mood.Speak();
    EXPECT_EQ(Shown(), "BABYTALK");
    EXPECT_EQ(sim.Sounds.back(), "hello3.wav");
}

TEST_F(LifeTest, EachStageLoadsItsWholeSet) {
    struct Case { int age; float weight, intel; const char* stage; const char* normal; const char* cleaned;
                  const char* food; const char* drink; int drinkImages; bool baseball, saucers; int bed, wake; };
    const Case cases[] = {
        {2, 5.0f, 10.0f, "baby", "BABYNORMAL", "BABYCLEANED1", "CEREAL", "MILK", 3, false, false, 19, 8},
        {12, 9.0f, 60.0f, "kid", "KIDNORMAL", "KIDCLEANED1", "BURGER", "COLA", 1, true, false, 21, 7},
        {30, 20.0f, 80.0f, "teenager", "TEENNORMAL", "KIDCLEANED1", "BURGER", "COLA", 1, true, true, 23, 6},
    };
    for (const Case& c : cases) {
        // Each stage is written to the file and loaded by a start, so the loaded stats alone pick
        // the set.
        SavePet(3, c.weight, c.age, c.intel);
        TForm1& f = Start(false);
        EXPECT_EQ(Pet().Stage, c.stage);
        EXPECT_EQ(f.PicNormal.Name, c.normal);
        EXPECT_EQ(f.PicCleaned1.Name, c.cleaned);
        EXPECT_FALSE(f.PicNormal.Empty()) << c.normal;
        EXPECT_EQ(f.FoodButton->GlyphName(), c.food);
        EXPECT_EQ(f.DrinkButton->GlyphName(), c.drink);
        EXPECT_EQ(f.DrinkButton->NumGlyphs(), c.drinkImages);
        EXPECT_EQ(f.BaseballButton->isEnabled(), c.baseball);
        EXPECT_EQ(f.MasterMButton->isEnabled(), c.baseball);
        EXPECT_EQ(f.SaucerBut->isEnabled(), c.saucers);
        EXPECT_TRUE(f.MemoryBut->isEnabled());
        EXPECT_EQ(Pet().BedHour, c.bed);
        EXPECT_EQ(Pet().WakeHour, c.wake);
        // Only kid and teenager sets have a pitch picture.
        EXPECT_EQ(f.PicPitch1 != nullptr, std::string(c.stage) != "baby");
    }
    // A new baby replaces every picture and button of the older stage.
    form->stages.BabyStuff();
    // After the teenager case, BabyStuff must bring back milk with its three glyphs and hint,
    // remove the saucers and clear the pitch picture.
    EXPECT_EQ(form->PicCleaned1.Name, "BABYCLEANED1");
    EXPECT_EQ(form->DrinkButton->GlyphName(), "MILK");
    EXPECT_EQ(form->DrinkButton->NumGlyphs(), 3);
    EXPECT_EQ(form->DrinkButton->Hint(), "Fresh Milk");
    EXPECT_FALSE(form->SaucerBut->isEnabled());
    EXPECT_EQ(form->PicPitch1, nullptr);
}

TEST_F(LifeTest, AGrownUpPetFliesHomeAndRefusesCare) {
    // At 31 kg and age 40 the pet has grown up. A start shows it gone and plays the end movie
    // frames 1 to 30.
    SavePet(3, 31.0f, 40, 86.0f);
    TForm1& f = Start();
    EXPECT_EQ(Pet().Stage, "citizen on his homeworld");
    EXPECT_TRUE(Pet().IsGone);
    EXPECT_EQ(f.Movie->FileName(), "endmovie.avi");
    EXPECT_EQ(f.Movie->height(), 163);
    EXPECT_EQ(sim.MoviesPlayed, std::vector<std::string>{"endmovie.avi 1..30"});
    sim.Advance(5000);
    EXPECT_EQ(f.Movie->height(), 163);  // the movie area stays in front
    // Care is refused with a reset message rather than carried out.
    f.feeding.FoodButtonClick();
    EXPECT_EQ(f.Status(), "You have to reset your Zibble..");
    ASSERT_TRUE(f.FormCloseQuery());
    // The sixth line of the saved stats reads FirstTimeUsed.
    EXPECT_EQ(SplitLines(ReadText(PathOf("Stats.TXT")))[5], "FirstTimeUsed");
}

TEST_F(LifeTest, SpeedItemsSetTheEventRange) {
    TForm1& f = StartPet();
    // Slow sets the event range to 300 and Fast to 50, and choosing one unchecks the other.
    f.tick.Slow1Click();
    EXPECT_EQ(Pet().EventRange, 300);
    EXPECT_TRUE(f.Slow1->isChecked());
    f.tick.Fast1Click();
    EXPECT_EQ(Pet().EventRange, 50);
    EXPECT_FALSE(f.Slow1->isChecked());
    f.prefs.MaximizeClick();
    // After Maximize, an alert plays no sound. It restores the window once and carries its words
    // instead.
    f.tick.RaiseAlert("Alert.wav", "I'm hungry!");
    EXPECT_FALSE(sim.Played("Alert.wav"));
    EXPECT_EQ(sim.Restores, 1);
    EXPECT_EQ(sim.RestoreWords, "I'm hungry!");
}

}  // namespace vz::test
