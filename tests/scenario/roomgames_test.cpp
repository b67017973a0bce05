// Rock-scissors-paper and baseball in the room.
#include "Fixture.h"

namespace vz::test {

// Codes 1, 2 and 3 are rock, scissors and paper, as the scenario below bears out, and the result
// is 1 when the pet's hand wins, 2 when the player's wins and 0 on a draw; all six unequal pairs
// and two equal ones are checked.
TEST(RoundWinner, RockBeatsScissorsBeatPaperBeatsRock) {
    struct Case { int pet, player, want; };
    const Case cases[] = {{1, 2, 1}, {2, 3, 1}, {3, 1, 1}, {2, 1, 2}, {3, 2, 2}, {1, 3, 2}, {1, 1, 0}, {3, 3, 0}};
    for (const Case& c : cases) EXPECT_EQ(RoundWinner(c.pet, c.player), c.want) << c.pet << " " << c.player;
}

using RoomGamesTest = RoomTest;

// Three rounds against scripted hands: the pet's rock beats scissors, the player's rock beats
// scissors, then paper meets paper; afterwards the room comes back with happiness at 4 and its
// tick running.
TEST_F(RoomGamesTest, ThreeRoundsOfRockScissorsPaper) {
    TForm1& f = Ready(3);
    Pet().PetName = "Zorg";
    // The hunger timer is switched on first so the test can see the game switch it off.
    f.HungryTimer->SetEnabled(true);
    f.RSPButton->click();
    EXPECT_FALSE(f.Ticking());
    EXPECT_FALSE(f.HungryTimer->Enabled());
    EXPECT_TRUE(f.Image1->isHidden());
    EXPECT_EQ(f.Label3->text(), "Rock, scissors or paper?");
    // Hand buttons show at height 25 and collapse to 0 while a round plays out.
    EXPECT_EQ(f.RockBut->height(), 25);
    EXPECT_EQ(f.AlienHand->PictureName(), "ALIENHANDNONE");

    sim.ScriptRolls({{4, 0}, {4, 1}});  // the pet's hand: 0 is rolled again, then rock
    f.ScissorBut->click();
    EXPECT_EQ(f.RockBut->height(), 0);
    std::vector<int> alienTops;
    // Samples the alien hand's top 1 ms after each 400 ms mark, so the sample lands after any
    // timer due on the mark; the hand swings between 82 and 100.
    for (int i = 1; i <= 4; ++i) sim.At(sim.Now() + 400 * i + 1, [&] { alienTops.push_back(f.AlienHand->y()); });
    sim.Advance(1700);
    EXPECT_EQ(alienTops, (std::vector<int>{82, 100, 82, 100}));
    EXPECT_EQ(f.AlienHand->PictureName(), "ALIENHANDROCK");
    EXPECT_EQ(f.YourHand->PictureName(), "YOURHANDSCISSORS");
    EXPECT_EQ(f.Label3->text(), "Zorg wins!");
    EXPECT_EQ(f.PaperBut->height(), 25);

    sim.ScriptRoll(4, 2);
    f.rsp.RockButClick();
    sim.Advance(1700);
    EXPECT_EQ(f.Label3->text(), "You win!");
    // Paper against paper; the extra roll of 3 must be scripted with exactly that n, since a
    // scripted roll met by a different n throws.
    sim.ScriptRolls({{4, 3}, {3, 1}});
    f.rsp.PaperButClick();
    // After the round's 1700 ms, a further 1075 ms lets the game hand the room back before the
    // checks.
    sim.Advance(1700 + 1075);
    EXPECT_TRUE(f.Label3->isHidden());
    EXPECT_FALSE(f.Image1->isHidden());
    EXPECT_EQ(f.AlienHand->height(), 0);
    EXPECT_EQ(Pet().Happiness, 4);
    EXPECT_EQ(f.Status(), "That was fun!");
    EXPECT_TRUE(f.Ticking());
}

// Asleep, both games answer "Not now..."; once the pet is dead the reset message is shown instead.
TEST_F(RoomGamesTest, GamesWaitForAnIdleAwakePet) {
    TForm1& f = Ready();
    f.sleep.FallAsleep();
    f.rsp.RSPButtonClick();
    EXPECT_EQ(f.Status(), "Not now...");
    f.baseball.BaseballButtonClick();
    EXPECT_EQ(f.Status(), "Not now...");
    f.needs.KillPet();
    f.rsp.RSPButtonClick();
    EXPECT_EQ(f.Status(), "You have to reset your Zibble..");
}

TEST_F(RoomGamesTest, FivePitchesWithOneHit) {
    SavePet(3, 9.0f, 12, 60.0f);  // a kid: babies may not play
    TForm1& f = Start();
    QuietTicks();
    NextTick();
    // Fixed answers for every unscripted roll of 20, 15, 5 and 25 keep each pitch on the same
    // path.
    sim.SetRollDefault(20, 10);
    sim.SetRollDefault(15, 5);
    sim.SetRollDefault(5, 2);
    sim.SetRollDefault(25, 5);
    f.BaseballButton->click();
    EXPECT_EQ(sim.CursorSlot, CrBat);
    EXPECT_TRUE(Pet().IsBusy);
    EXPECT_EQ(f.Image1->pos(), QPoint(52, 45));
    EXPECT_EQ(Shown(), "KIDPITCH1");
    EXPECT_EQ(f.Status(), "Here comes the pitch...");
    f.rsp.RSPButtonClick();
    EXPECT_EQ(f.Status(), "Not now...");

    // Three 70 ms steps into the first pitch the ball is visible and can be hit.
    sim.Advance(3 * 70);
    EXPECT_FALSE(f.Ball->isHidden());
    f.baseball.BallMouseDown(Qt::LeftButton);
    EXPECT_EQ(f.Status(), "*WHACK!*");
    EXPECT_EQ(sim.CursorSlot, CrBatHit);
    f.touching.WallpaperMouseUp(Qt::LeftButton);
    EXPECT_EQ(sim.CursorSlot, CrBat);
    sim.Advance(70);
    EXPECT_TRUE(Shown() == "KIDHAPPY" || Shown() == "KIDHAPPY2");
    sim.Advance(400);  // the hit ball rises 15 a step until it is out at the top
    EXPECT_EQ(f.baseball.PitchCount, 1);
    EXPECT_EQ(f.Status(), "*WHACK!*");  // no "Miss!" for a hit pitch

    // The four remaining pitches take 2000 ms each; after the fifth the pet is free, the cursor is
    // the hand and the room ticks again.
    sim.Advance(4 * 2000);
    EXPECT_EQ(f.baseball.PitchCount, 5);
    EXPECT_FALSE(Pet().IsBusy);
    EXPECT_EQ(sim.CursorSlot, CrHand);
    EXPECT_TRUE(f.Ticking());
    EXPECT_FALSE(f.BaseballTimer->Enabled());
}

TEST_F(RoomGamesTest, AMissedPitchIsAnnounced) {
    SavePet(3, 9.0f, 12, 60.0f);
    TForm1& f = Start();
    sim.SetRollDefault(20, 10);
    sim.SetRollDefault(5, 2);
    f.baseball.BaseballButtonClick();
    // An unhit pitch ends after twelve 70 ms steps with "Miss!", the ball at (88, 79) and the pet
    // still at its batting spot.
    sim.Advance(12 * 70);
    EXPECT_EQ(f.baseball.PitchCount, 1);
    EXPECT_EQ(f.Status(), "Miss!");
    EXPECT_EQ(f.Ball->pos(), QPoint(88, 79));
    EXPECT_EQ(f.Image1->pos(), QPoint(52, 45));
}

}  // namespace vz::test
