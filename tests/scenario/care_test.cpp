// Caring for the pet: meals, drinks, ice-cream, medicine, cleaning, study, the report, touching.
#include "Fixture.h"

namespace vz::test {

// Adds only MakeHungry to the room fixture; each test below builds its pet with Ready, whose first
// argument is the happiness the expectations count from (3 plus a treat's +1 gives 4).
class CareTest : public RoomTest {
protected:
    // Sets the flag, the level and the icon together, because the meal code clears them together:
    // Image2 is hidden once hunger ends.
    void MakeHungry(int level) {
        Pet().IsHungry = true;
        Pet().HungerLevel = level;
        form->Image2->show();
    }
};

// A meal plays four frames 500 ms apart, so the samples are taken 1 ms after each frame is set,
// then once more after the mood picture.
TEST_F(CareTest, AMealRunsFourPicturesThenTheMoodAndLowersHunger) {
    TForm1& f = Ready(3, 1.0f);
    MakeHungry(3);
    std::vector<std::string> shown;
    const std::int64_t t0 = sim.Now();
    for (int i = 1; i <= 4; ++i) sim.At(t0 + 500 * i + 1, [&] { shown.push_back(Shown()); });
    sim.At(t0 + 2700, [&] { shown.push_back(Shown()); });  // after the mood picture's two short waits
    sim.SetRollDefault(4, 0);  // no burp
    f.FoodButton->click();
    // The tick is off while the meal runs and must be back on when it ends.
    EXPECT_FALSE(f.Ticking());
    EXPECT_TRUE(sim.Played("eat.wav"));
    EXPECT_TRUE(sim.Played("click.wav"));
    sim.Advance(2600);
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 4),
              (std::vector<std::string>{"BABYEAT2", "BABYEAT1", "BABYEAT2", "BABYEAT1"}));
    EXPECT_EQ(shown[4].rfind("BABYNORMAL", 0), 0u);  // the mood picture
    EXPECT_EQ(f.Status(), "That was nice!");
    // From weight 1.0, one meal adds 0.06 and lowers hunger from 3 to 2.
    EXPECT_FLOAT_EQ(Pet().Weight, 1.06f);
    EXPECT_EQ(Pet().HungerLevel, 2);
    EXPECT_TRUE(Pet().IsHungry);
    EXPECT_FALSE(Pet().IsBusy);
    EXPECT_TRUE(f.Ticking());
    // Two more meals take the level from 2 to 0, which clears IsHungry and hides the icon; a
    // fourth meal is refused with no.wav.
    for (int meal = 0; meal < 2; ++meal) {
        f.feeding.FoodButtonClick();
        sim.Advance(2600);
    }
    EXPECT_FALSE(Pet().IsHungry);
    EXPECT_TRUE(f.Image2->isHidden());
    f.feeding.FoodButtonClick();
    EXPECT_EQ(f.Status(), "I'm not hungry!");
    EXPECT_EQ(sim.Sounds.back(), "no.wav");
}

// A refused meal leaves the tick running; food on a weak pet clears the weakness and stops
// HungryTimer even at hunger level 1.
TEST_F(CareTest, FoodClearsWeaknessAndARefusedMealChangesNothing) {
    TForm1& f = Ready();
    f.feeding.FoodButtonClick();
    EXPECT_EQ(f.Status(), "I'm not hungry!");
    EXPECT_TRUE(f.Ticking());
    MakeHungry(1);
    Pet().IsWeak = true;
    f.HungryTimer->SetEnabled(true);
    f.feeding.FoodButtonClick();
    EXPECT_FALSE(Pet().IsWeak);
    EXPECT_FALSE(f.HungryTimer->Enabled());
}

// With a meal size of 0 the weight stays at 7.0, yet hunger level 1 is still cleared and the treat
// level rises to 1.
TEST_F(CareTest, IceCreamWithoutWeightStillFeeds) {
    TForm1& f = Ready(3, 7.0f);
    MakeHungry(1);
    sim.ScriptRolls({{4, 0}, {4, 0}});  // meal size 0, treat level +1
    sim.SetRollDefault(2, 0);
    f.feeding.TreatButtonClick();
    EXPECT_EQ(Pet().Happiness, 4);
    sim.Advance(2600);
    EXPECT_FLOAT_EQ(Pet().Weight, 7.0f);
    EXPECT_FALSE(Pet().IsHungry);
    EXPECT_EQ(Pet().TreatLevel, 1);
}

// The third scripted roll, out of 3, decides an overdose at treat level 12: 0 leaves the pet very
// ill, 2 kills it, and 1 on an invulnerable pet lets the meal go on.
TEST_F(CareTest, IceCreamOverdoseMakesVeryIllOrKills) {
    {
        // The overdose stops the eating animation but leaves the tick running.
        TForm1& f = Ready();
        Pet().TreatLevel = 12;
        sim.ScriptRolls({{4, 3}, {4, 0}, {3, 0}, {2, 1}});  // size, +1, very ill, then intelligence -1
        f.feeding.TreatButtonClick();
        EXPECT_TRUE(Pet().IsIll);
        EXPECT_TRUE(f.Image4->isHidden());  // very ill without the icon
        EXPECT_EQ(Pet().Happiness, -1);     // -2, then +1
        EXPECT_FLOAT_EQ(Pet().Intelligence, 9.0f);
        EXPECT_EQ(f.Status(), "Please don't give me so much ice-cream again!");
        EXPECT_TRUE(std::find(sim.Sounds.begin(), sim.Sounds.end(), "Alert.wav") != sim.Sounds.end());
        EXPECT_FALSE(f.EatAnimTimer->Enabled());
        EXPECT_TRUE(f.Ticking());
    }
    {
        // Death still applies the treat's +1 to the 0 that KillPet leaves.
        TForm1& f = Ready();
        Pet().TreatLevel = 12;
        sim.ScriptRolls({{4, 3}, {4, 0}, {3, 2}, {2, 1}});
        f.feeding.TreatButtonClick();
        EXPECT_TRUE(Pet().IsGone);
        EXPECT_TRUE(HasBox("Your alien has died from all that ice-cream! Next time, don't give him so much!"));
        EXPECT_EQ(Pet().Happiness, 1);         // KillPet's 0, then +1
        EXPECT_FLOAT_EQ(Pet().Intelligence, -1.0f);
        EXPECT_FALSE(f.EatAnimTimer->Enabled());
    }
    {
        TForm1& f = Ready();
        Pet().Invulnerable = true;
        Pet().TreatLevel = 12;
        sim.ScriptRolls({{4, 3}, {4, 0}, {3, 1}, {2, 0}});
        f.feeding.TreatButtonClick();
        EXPECT_FALSE(Pet().IsGone);
        EXPECT_TRUE(f.EatAnimTimer->Enabled());  // the meal goes on
    }
}

// At treat level 9 the sickness falls at the meal's end, not at the click; happiness 6 is the 5
// given to Ready plus the treat's +1.
TEST_F(CareTest, TooMuchIceCreamMakesSickAtTheMealsEndButFoodNever) {
    TForm1& f = Ready(5);
    Pet().TreatLevel = 8;
    sim.ScriptRolls({{4, 1}, {4, 0}, {2, 0}});  // treat level 9
    sim.SetRollDefault(4, 0);                   // no burp; the sickness costs 3
    f.feeding.TreatButtonClick();
    sim.Advance(2600);
    EXPECT_EQ(f.Status(), "Oooh... I feel sick now!");
    EXPECT_TRUE(Pet().IsIll);
    EXPECT_FALSE(f.Image4->isHidden());
    EXPECT_EQ(Pet().Happiness, 6 - 3);
    // A plain meal afterwards must not make the pet sick.
    Pet().IsIll = false;
    MakeHungry(1);
    f.feeding.FoodButtonClick();
    sim.Advance(2600);
    EXPECT_EQ(f.Status(), "That was nice!");
    EXPECT_FALSE(Pet().IsIll);
}

// The scheduled clicks land 1 s into the drink. Each is refused with the same status, and the food
// click leaves hunger untouched.
TEST_F(CareTest, ADrinkTakesItsTimeCuresHiccupsAndKeepsOthersOut) {
    TForm1& f = Ready();
    Pet().HasHiccups = true;
    Pet().IsThirsty = true;
    f.Image3->show();
    MakeHungry(1);
    std::string midDrink;
    sim.At(sim.Now() + 1000, [&] {
        f.CleanButton->click();
        f.FoodButton->click();
        f.TreatButton->click();
        midDrink = f.Status();
    });
    sim.ScriptRoll(3, 0);
    const std::int64_t t0 = sim.Now();
    f.DrinkButton->click();
    // The click returns only after the whole drink and the mood picture: 2650 + 170 = 2820 ms of
    // simulated time.
    EXPECT_EQ(sim.Now() - t0, 2650 + 170);  // the drink, then the mood picture's two short waits
    EXPECT_EQ(midDrink, "I don't want one now..");
    EXPECT_EQ(f.Status(), "Aah! Refreshing!");
    EXPECT_FALSE(Pet().HasHiccups);
    EXPECT_FALSE(Pet().IsThirsty);
    EXPECT_TRUE(f.Image3->isHidden());
    EXPECT_EQ(sim.CountPlayed("slurp.wav"), 2u);
    EXPECT_TRUE(Pet().IsHungry);  // the food click was kept out

    // On a weak pet a roll of 1 brings a burp, the drink lasts 3000 ms, and the mood picture is
    // the weak one.
    Pet().IsThirsty = true;
    Pet().IsWeak = true;
    sim.ScriptRoll(3, 1);
    const std::int64_t t1 = sim.Now();
    f.feeding.DrinkButtonClick();
    EXPECT_EQ(sim.Now() - t1, 3000);
    EXPECT_TRUE(sim.Played("burp.wav"));
    EXPECT_EQ(Shown(), "BABYWEAK");
    f.feeding.DrinkButtonClick();
    EXPECT_EQ(f.Status(), "I'm not thirsty!");
}

// The first roll lowers the treat level by 3 (1 to -2). The second takes 3 from happiness, after
// the 1 the injection itself costs.
TEST_F(CareTest, TheInjectionCuresAtTwoSecondsAndCostsByStage) {
    TForm1& f = Ready(6);
    Pet().IsIll = true;
    f.Image4->show();
    Pet().TreatLevel = 1;
    sim.ScriptRoll(4, 3);
    std::vector<std::string> shown;
    const std::int64_t t0 = sim.Now();
    // Frames are sampled 1 ms after each 500 ms step; index 0 is not checked.
    for (int i = 1; i <= 3; ++i) sim.At(t0 + 500 * i + 1, [&] { shown.push_back(Shown()); });
    f.InjectButton->click();
    EXPECT_EQ(Pet().TreatLevel, -2);
    sim.ScriptRoll(4, 3);
    bool illAt2100 = false;
    sim.At(t0 + 2100, [&] { illAt2100 = Pet().IsIll; });  // the cure waits half a second after the last step
    sim.Advance(2300);
    EXPECT_EQ(shown[1], "BABYINJECT1");
    EXPECT_EQ(shown[2], "BABYINJECT2");
    EXPECT_TRUE(sim.Played("ouch.wav"));
    EXPECT_TRUE(illAt2100);
    EXPECT_FALSE(Pet().IsIll);
    EXPECT_TRUE(f.Image4->isHidden());
    EXPECT_EQ(Pet().Happiness, 6 - 1 - 3);
    EXPECT_EQ(f.Status(), "Ouch! That hurts!!");
    f.medicine.InjectButtonClick();
    EXPECT_EQ(f.Status(), "I don't need that!");
}

// Cleaning while asleep takes at least 3 s but must leave the pet asleep, with both SleepTimer and
// the tick running again.
TEST_F(CareTest, CleaningASleepingPetRestartsTheTickWhileItSleeps) {
    TForm1& f = Ready();
    f.CleanButton->click();
    EXPECT_EQ(f.Status(), "My diaper IS clean!");
    Pet().IsDirty = true;
    f.Image7->show();
    sim.SetTime(22);  // night: the sleep ticks keep it asleep
    f.sleep.FallAsleep();
    const std::int64_t t0 = sim.Now();
    f.medicine.CleanButtonClick();
    EXPECT_GE(sim.Now() - t0, 3000);
    EXPECT_EQ(f.Status(), "Thanks, that's better.");
    EXPECT_TRUE(f.Image7->isHidden());
    EXPECT_TRUE(Pet().IsAsleep);
    EXPECT_TRUE(f.SleepTimer->Enabled());
    EXPECT_TRUE(f.Ticking());
    // A kid never needs a shower, and a busy pet gets the same refusal even when dirty.
    Pet().Stage = "kid";
    f.medicine.CleanButtonClick();
    EXPECT_EQ(f.Status(), "I don't need a shower!");
    Pet().IsDirty = true;
    Pet().IsBusy = true;
    f.medicine.CleanButtonClick();
    EXPECT_EQ(f.Status(), "I don't need a shower!");
}

// Happiness 0 and happiness -1 give two different refusals. At 3, the rolls add 0.5 to
// intelligence and take 2 from happiness over at least 7 s.
TEST_F(CareTest, StudyRefusalsGainsAndItsSevenSeconds) {
    TForm1& f = Ready(0);
    f.StudyButton->click();
    EXPECT_EQ(f.Status(), "I don't want to study now..");
    EXPECT_EQ(sim.Sounds, (std::vector<std::string>{"click.wav", "no.wav"}));
    Pet().Happiness = -1;
    f.study.StudyButtonClick();
    EXPECT_EQ(f.Status(), "No! I've had enough! I want to play!");
    Pet().Happiness = 3;
    Pet().Intelligence = 90.0f;
    sim.ScriptRolls({{6, 5}, {4, 2}});
    const std::int64_t t0 = sim.Now();
    f.study.StudyButtonClick();
    EXPECT_GE(sim.Now() - t0, 7000);
    EXPECT_FLOAT_EQ(Pet().Intelligence, 90.5f);
    EXPECT_EQ(Pet().Happiness, 1);
    EXPECT_EQ(f.Status(), "I'm done studying!");
    // At 40 half-years studying brings no gain; with the tick off, a click plays nothing, not even
    // click.wav.
    Pet().AgeHalfYears = 40;
    f.study.StudyButtonClick();  // no rolls are made: an unscripted roll would be random
    EXPECT_FLOAT_EQ(Pet().Intelligence, 90.5f);
    f.TimerEvent->SetEnabled(false);
    sim.ClearRecords();
    f.study.StudyButtonClick();
    EXPECT_TRUE(sim.Sounds.empty());
}

// 5 half-years reads as 2 years and 6 months; the weight keeps two decimals and the intelligence
// shows as a percentage.
TEST_F(CareTest, TheReport) {
    TForm1& f = Ready();
    Pet().PetName = "Zorg";
    Pet().AgeHalfYears = 5;
    Pet().Weight = 3.5f;
    Pet().Intelligence = 12.25f;
    f.InfoButton->click();
    ASSERT_EQ(sim.Boxes.size(), 1u);
    EXPECT_EQ(sim.Boxes[0].Kind, "information");
    EXPECT_EQ(sim.Boxes[0].Text,
              "Zorg is 2 years and 6 months old and weighs 3.50 kilograms. Zorg is currently a baby, and scores an "
              "average of 12.25% on his tests.");
    // A dead pet gets a status line instead of the report box.
    f.needs.KillPet();
    sim.ClearRecords();
    f.study.InfoButtonClick();
    EXPECT_TRUE(sim.Boxes.empty());
    EXPECT_EQ(f.Status(), "You have to reset your Zibble..");
}

// Awake, a double-click talks. During a nap, rolls 1 and 4 keep it asleep, and roll 0 wakes it at
// a cost of 4 happiness (2 to -2).
TEST_F(CareTest, DoubleClicksTalkOrTryToWake) {
    TForm1& f = Ready(2);
    sim.ScriptRoll(5, 0);
    f.touching.Image1DblClick();
    EXPECT_EQ(Shown(), "BABYTALK");
    Pet().IsNapping = true;
    f.sleep.FallAsleep();
    struct Case { int roll; const char* status; };
    for (const Case c : {Case{1, "Go away! I'm trying to take a nap!"}, Case{4, "Sleep now, play later!"}}) {
        sim.ScriptRoll(5, c.roll);
        f.touching.Image1DblClick();
        EXPECT_EQ(f.Status(), c.status);
        EXPECT_TRUE(Pet().IsAsleep);
    }
    sim.ScriptRoll(5, 0);
    f.touching.Image1DblClick();
    EXPECT_EQ(f.Status(), "*YAWN* What is it?");
    EXPECT_FALSE(Pet().IsAsleep);
    EXPECT_EQ(Pet().Happiness, -2);
    EXPECT_TRUE(f.Ticking());
    // The night's sleep is not broken by a double-click, whatever is rolled.
    f.sleep.FallAsleep();  // the night's sleep
    f.touching.Image1DblClick();
    EXPECT_EQ(f.Status(), "ZZZZZZZZZ");
    EXPECT_TRUE(Pet().IsAsleep);
}

// Snoring is rolled only while asleep. A clonk needs the bat cursor, after which the cursor
// changes to CrBatHit.
TEST_F(CareTest, SnoresOnlyWhileAsleepAndTheBatOnlyClonksWithItsCursor) {
    TForm1& f = Ready();
    sim.SetRollDefault(20, 0);
    f.touching.Image1MouseMove();
    EXPECT_FALSE(sim.Played("snore.wav"));
    f.sleep.FallAsleep();
    f.touching.Image1MouseMove();
    EXPECT_TRUE(sim.Played("snore.wav"));
    f.touching.Image1MouseDown(Qt::LeftButton);
    EXPECT_NE(f.Status(), "*CLONK!*");
    sim.CursorSlot = CrBat;
    sim.ScriptRoll(2, 1);
    f.touching.Image1MouseDown(Qt::RightButton);
    EXPECT_EQ(f.Status(), "*CLONK!*");
    EXPECT_EQ(sim.CursorSlot, CrBatHit);
    EXPECT_EQ(Shown(), "BABYWEAK");
    EXPECT_FLOAT_EQ(Pet().Intelligence, 9.0f);
    // A left button released on the wallpaper, with no ball game going on, leaves the hit bat
    // cursor in place.
    f.touching.WallpaperMouseUp(Qt::LeftButton);  // no ball game: the bat stays down
    EXPECT_EQ(sim.CursorSlot, CrBatHit);
}

}  // namespace vz::test
