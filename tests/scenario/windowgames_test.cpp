// The game windows: Master Mind, Memory Planets and Shoot the Saucers.
#include "Fixture.h"

#include "games/Difficulty.h"
#include "games/MM.h"
#include "games/Shootsource.h"
#include "games/memory.h"

namespace vz::test {

// Positions counts exact matches; Colours counts, per colour, the smaller of its counts in secret
// and guess, exact matches included. First case: only index 0 matches exactly, and colour 0
// appears twice in each and colour 1 once, giving 1 and 2 + 1 = 3.
TEST(MasterMindScore, PositionsAndColoursCountEachSecretPegOnce) {
    struct Case { std::array<int, 4> secret, guess; int positions, colours; };
    const Case cases[] = {
        {{0, 0, 1, 2}, {0, 1, 0, 3}, 1, 3},
        {{0, 1, 2, 3}, {0, 0, 0, 0}, 1, 1},
        {{0, 0, 2, 2}, {2, 2, 0, 0}, 0, 4},
        {{3, 1, 1, 0}, {3, 1, 1, 0}, 4, 4},
        {{0, 1, 2, 3}, {5, 5, 5, 5}, 0, 0},
    };
    for (const Case& c : cases) {
        const Score s = ScoreGuess(c.secret, c.guess);
        EXPECT_EQ(s.Positions, c.positions);
        EXPECT_EQ(s.Colours, c.colours);
    }
}

// The step depends on the interval: 1500 to 1200 lose 100, 1100 and 1050 lose 150, 950 to 800 lose
// 50, 750 drops to 675 and 675 to 650; 300 stays 300. A run from 750 needs 16 steps.
TEST(SaucerPace, FasterByRangeDownToThreeHundred) {
    std::vector<int> easy = {1500};
    while (easy.back() > 300) easy.push_back(NextSaucerInterval(easy.back()));
    EXPECT_EQ(std::vector<int>(easy.begin(), easy.begin() + 12),
              (std::vector<int>{1500, 1400, 1300, 1200, 1100, 950, 900, 850, 800, 750, 675, 650}));
    EXPECT_EQ(easy.size(), 26u);  // 25 hits to 300
    int hard = 750, hits = 0;
    while (hard > 300) { hard = NextSaucerInterval(hard); ++hits; }
    EXPECT_EQ(hits, 16);
    EXPECT_EQ(NextSaucerInterval(300), 300);
    EXPECT_EQ(NextSaucerInterval(1250), 1150);
    EXPECT_EQ(NextSaucerInterval(1050), 900);
}

class WindowGamesTest : public RoomTest {
protected:
    TForm1& Ready() { return RoomTest::Ready(3, 20.0f, 30, 80.0f); }  // a teenager: every game is open
};

// A sleeping pet keeps the window shut; an idle one opens it, disables the room and stops its tick
// and hunger timer until the window closes.
TEST_F(WindowGamesTest, MasterMindOpensOnlyForAnIdlePetAndTakesOverTheRoom) {
    TForm1& f = Ready();
    TMMForm mm(f);
    f.sleep.FallAsleep();
    f.MasterMButton->click();
    EXPECT_EQ(f.Status(), "Not now...");
    EXPECT_TRUE(mm.isHidden());
    f.sleep.Wake();
    f.HungryTimer->SetEnabled(true);
    f.MasterMButton->click();
    EXPECT_FALSE(mm.isHidden());
    EXPECT_FALSE(f.isEnabled());
    EXPECT_FALSE(f.Ticking());
    EXPECT_FALSE(f.HungryTimer->Enabled());
    mm.close();
    EXPECT_TRUE(f.isEnabled());
    EXPECT_TRUE(f.Ticking());
    EXPECT_TRUE(f.HungryTimer->Enabled());
    EXPECT_TRUE(f.SickTimer->Enabled());  // all three, whatever the needs; the next tick sorts them out
}

// PosClick redirects the next colour to that position and moves the prompt to the following one; a
// win adds 2 to intelligence and 2 to happiness and disables the guess button.
TEST_F(WindowGamesTest, MasterMindBuildsGuessesAndRewardsAWin) {
    TForm1& f = Ready();
    TMMForm mm(f);
    mm.Button2Click();
    for (int colour : {0, 1, 2, 3, 1, 2}) mm.ColourClick(colour);
    EXPECT_EQ(mm.Guess, (std::array<int, 4>{1, 2, 2, 3}));  // picks fill 1, 2, 3, 4, 1, 2
    mm.PosClick(3);
    EXPECT_EQ(mm.Label1->text(), "Select colour for position 3");
    mm.GreenPicClick();
    EXPECT_EQ(mm.Guess[2], 1);
    EXPECT_EQ(mm.Pos[2]->PictureName(), "MM1");
    EXPECT_EQ(mm.Label1->text(), "Select colour for position 4");

    // The secret equals the guess the picks above built, so the next guess wins.
    mm.Secret = {1, 2, 1, 3};
    Pet().Intelligence = 99.5f;
    Pet().Happiness = 3;
    sim.ScriptRoll(2, 1);
    mm.Button1Click();
    EXPECT_EQ(mm.Label1->text(), "You win!!!");
    EXPECT_FLOAT_EQ(Pet().Intelligence, 101.5f);
    EXPECT_EQ(Pet().Happiness, 5);
    EXPECT_TRUE(sim.Played("tada.wav"));
    EXPECT_FALSE(mm.Button1->isEnabled());
    EXPECT_FALSE(mm.Label4->isHidden());
    EXPECT_EQ(mm.History.back().Positions, 4);
}

// Ten guesses of the same wrong pattern: the first nine leave the button enabled and show the 1
// and 3 traced in the score test, the tenth loses and plays wrong.wav.
TEST_F(WindowGamesTest, TenWrongGuessesLoseAndRevealTheSecret) {
    TForm1& f = Ready();
    TMMForm mm(f);
    mm.Button2Click();
    mm.Secret = {0, 0, 1, 2};
    mm.Guess = {0, 1, 0, 3};
    Pet().Intelligence = 100.0f;
    for (int i = 0; i < 9; ++i) mm.Button1Click();
    EXPECT_TRUE(mm.Button1->isEnabled());
    EXPECT_EQ(mm.Label2->text(), "1 Positions(s) right");
    EXPECT_EQ(mm.Label3->text(), "3 Colour(s) right");
    sim.ScriptRoll(2, 1);
    mm.Button1Click();
    EXPECT_EQ(mm.Label1->text(), "You lose!");
    EXPECT_FLOAT_EQ(Pet().Intelligence, 100.0f);  // not raised from 100
    EXPECT_TRUE(sim.Played("wrong.wav"));
    EXPECT_EQ(mm.RedPic->PictureName(), "MM0");
    EXPECT_EQ(mm.YellowPic->PictureName(), "MM2");
    EXPECT_EQ(mm.History.size(), 10u);
    // Rows sit 14 apart above y 10, so the tenth row lies at 10 + 14 * 10 = 150.
    EXPECT_EQ(mm.History.back().RowY, 10 + 14 * 10);
    // A new game clears the history.
    mm.Button2Click();
    EXPECT_TRUE(mm.History.empty());
    EXPECT_EQ(mm.BluePic->PictureName(), "MM2");
}

class MemoryTest : public WindowGamesTest {
protected:
    // Clicks the planet named by each digit in turn.
    void Repeat(TMemoryForm& m, const std::string& digits) {
        for (char d : digits) m.PlanetClick(d - '0');
    }
};

// Each roll of 5 answered r adds planet r + 1, so 0, 2, 4 build "135"; a correct repeat appends a
// planet, while a mistake keeps the sequence, clears the entry and lowers Label4 from 3 to 2.
TEST_F(MemoryTest, ASequenceGrowsOnSuccessAndRepeatsOnAMistake) {
    TForm1& f = Ready();
    TMemoryForm m(f);
    sim.ScriptRolls({{5, 0}, {5, 2}, {5, 4}});
    f.MemoryBut->click();
    EXPECT_EQ(m.Sequence, "135");
    EXPECT_FALSE(m.red->isEnabled());
    const std::int64_t t0 = sim.Now();
    m.Button1Click();
    // Playback moves virtual time on inside Button1Click itself.
    EXPECT_EQ(sim.Now() - t0, 1500);  // three planets at 500 ms each
    EXPECT_EQ(m.Label2->text(), "3");
    EXPECT_EQ(m.Label4->text(), "3");
    ASSERT_GE(sim.Sounds.size(), 3u);
    EXPECT_EQ((std::vector<std::string>(sim.Sounds.end() - 3, sim.Sounds.end())),
              (std::vector<std::string>{"one.wav", "three.wav", "five.wav"}));

    sim.ScriptRoll(5, 1);
    Repeat(m, "135");
    EXPECT_TRUE(HasBox("Success!"));
    EXPECT_EQ(m.Sequence, "1352");
    EXPECT_EQ(m.Label2->text(), "4");

    sim.Boxes.clear();
    Repeat(m, "14");  // wrong at the second planet
    EXPECT_TRUE(HasBox("Hmm, that's not it."));
    EXPECT_EQ(m.Label4->text(), "2");
    EXPECT_EQ(m.Sequence, "1352");  // the same sequence again
    EXPECT_EQ(m.Entered, "");
}

// Five planets repeated right add 1 to happiness and to intelligence and append planet 1 from the
// roll of 0; four wrong clicks then end the game, leaving a 3-planet sequence, the planets
// disabled and the start button shown.
TEST_F(MemoryTest, TheFourthMistakeEndsTheGameAndFivePlanetsReward) {
    TForm1& f = Ready();
    TMemoryForm m(f);
    f.MemoryBut->click();  // the room's tick stops while the window is open
    m.Sequence = "12345";
    m.SeqLength = 5;
    m.Button1Click();
    Pet().Happiness = 3;
    Pet().Intelligence = 50.0f;
    sim.ScriptRoll(5, 0);
    Repeat(m, "12345");
    EXPECT_EQ(Pet().Happiness, 4);
    EXPECT_FLOAT_EQ(Pet().Intelligence, 51.0f);
    EXPECT_EQ(m.Sequence, "123451");
    for (int i = 0; i < 4; ++i) m.PlanetClick(5);
    EXPECT_EQ(m.Label4->text(), "Game over!");
    EXPECT_TRUE(HasBox("Uh oh, you're out of guesses. Try again!"));
    EXPECT_EQ(m.Sequence.size(), 3u);
    EXPECT_FALSE(m.blue->isEnabled());
    EXPECT_FALSE(m.Button1->isHidden());
}

// The action at 600 ms runs during the 1500 ms playback nested in Button1Click, so its planet
// click is dropped and close returns false; after playback close succeeds, empties the sequence
// and hands the room back.
TEST_F(MemoryTest, ClicksDuringAPlaybackAreDroppedAndItCannotClose) {
    TForm1& f = Ready();
    TMemoryForm m(f);
    f.MemoryBut->click();
    const std::string sequence = m.Sequence;
    bool closedDuringPlayback = true;
    sim.At(sim.Now() + 600, [&] {
        m.PlanetClick(1);
        closedDuringPlayback = m.close();
    });
    m.Button1Click();
    EXPECT_FALSE(closedDuringPlayback);
    EXPECT_EQ(m.Entered, "");
    EXPECT_EQ(m.Sequence, sequence);
    EXPECT_TRUE(m.close());
    EXPECT_TRUE(m.Sequence.empty());
    EXPECT_TRUE(f.isEnabled());
    EXPECT_TRUE(f.Ticking());
}

class SaucerTest : public WindowGamesTest {
protected:
    // One difficulty chooser per test, handed to each saucer window.
    std::unique_ptr<TDifficultyForm> chooser = std::make_unique<TDifficultyForm>();
    // Opens the saucer window from the room, starts a game, then answers the chooser through the
    // given member pointer.
    void Begin(TSaucerForm& s, void (TDifficultyForm::*choice)()) {
        form->SaucerBut->click();
        s.Game1Click();
        (chooser.get()->*choice)();
    }
};

// Easy starts with a 1500 ms saucer step and 100 seconds; untouched, a bonus saucer shows by 25 s,
// the time runs out by 100 s, the cursor returns to the hand and happiness ends at 3 or 4.
TEST_F(SaucerTest, AnUntouchedEasyGameRunsOutAfterAHundredSeconds) {
    TForm1& f = Ready();
    TSaucerForm s(f, *chooser);
    Begin(s, &TDifficultyForm::EasyClick);
    EXPECT_EQ(sim.CursorSlot, CrCrosshair);
    EXPECT_FALSE(s.MissileReady->isHidden());
    EXPECT_EQ(s.MoveTimer->Interval(), 1500);
    sim.Advance(1000);
    EXPECT_EQ(s.Label8->text(), "99 seconds");
    Pet().Happiness = 3;
    sim.ScriptRolls({});
    sim.Advance(25000);
    EXPECT_FALSE(s.BonusPic->isHidden());  // the first bonus saucer after 25 s
    EXPECT_TRUE(sim.Played("bonus.wav"));
    sim.Advance(74000);
    EXPECT_TRUE(HasBox("Your time's up!"));
    EXPECT_EQ(sim.CursorSlot, CrHand);
    EXPECT_FALSE(s.MoveTimer->Enabled());
    EXPECT_GE(Pet().Happiness, 3);
    EXPECT_LE(Pet().Happiness, 4);
}

// A background or far-planet click costs 10, so 30 falls to -10 after four; a saucer hit adds 50
// and shortens the step to 675, a planet click costs 5 seconds, and reaching 1000 gives level 3
// and one happiness point.
TEST_F(SaucerTest, HitsMissesLevelsAndTheScoreFloor) {
    TForm1& f = Ready();
    TSaucerForm s(f, *chooser);
    Begin(s, &TDifficultyForm::HardClick);
    s.Score = 30;
    for (int i = 0; i < 4; ++i) s.BackgroundPicMouseDown(Qt::LeftButton, {10, 10});
    EXPECT_EQ(s.Score, -10);
    s.SaucerPicMouseDown(Qt::LeftButton);
    EXPECT_EQ(s.Score, 40);
    EXPECT_EQ(s.MoveTimer->Interval(), 675);
    sim.Advance(1000);
    EXPECT_EQ(s.Label6->text(), "40");

    s.FarPlanet->OnMouseDownAt(Qt::LeftButton, {3, 3});
    EXPECT_EQ(s.Score, 30);  // the far planet is a miss
    const int time = s.TimeLeft;
    s.PlanetClick();
    EXPECT_EQ(s.TimeLeft, time - 5);
    EXPECT_TRUE(sim.Played("Hit.wav"));

    s.Score = 500;
    sim.Advance(1000);
    EXPECT_EQ(s.Level, 2);
    s.Score = 480;
    sim.Advance(1000);
    s.Score = 600;
    const int before = s.TimeLeft;
    sim.Advance(1000);
    EXPECT_EQ(s.TimeLeft, before - 1);  // level 2 is granted once per game
    s.Score = 1000;
    sim.SetRollDefault(2, 1);  // the saucer keeps jumping meanwhile: its rolls come first
    const int happy = Pet().Happiness;
    sim.Advance(1000);
    EXPECT_EQ(s.Level, 3);
    EXPECT_EQ(Pet().Happiness, happy + 1);
}

// A right click launches the missile from the clicked point; another right click while it flies
// only clunks. With the rolls fixed it homes in within 2000 ms, vanishes and scores at least 50.
TEST_F(SaucerTest, TheMissileHomesInAndRightClicksWithoutOneClunk) {
    TForm1& f = Ready();
    TSaucerForm s(f, *chooser);
    Begin(s, &TDifficultyForm::EasyClick);
    s.SaucerPic->move(200, 100);
    s.BackgroundPicMouseDown(Qt::RightButton, {20, 20});
    EXPECT_TRUE(s.MissileReady->isHidden());
    EXPECT_EQ(s.Missile->pos(), QPoint(20, 20));
    EXPECT_TRUE(sim.Played("missile.wav"));
    s.BackgroundPicMouseDown(Qt::RightButton, {20, 20});
    EXPECT_TRUE(sim.Played("clunk.wav"));
    sim.SetRollDefault(30, 20);
    sim.SetRollDefault(197, 100);
    sim.SetRollDefault(380, 199);
    sim.Advance(2000);
    EXPECT_TRUE(sim.Played("homing.wav"));
    EXPECT_TRUE(s.Missile->isHidden());
    EXPECT_GE(s.Score, 50);
}

// With no game a planet click scores nothing; closing drops intelligence from 80 to 79 here and
// leaves the room enabled, ticking and showing the hand cursor.
TEST_F(SaucerTest, ClosingHandsBackAndCostsUpToOnePoint) {
    TForm1& f = Ready();
    TSaucerForm s(f, *chooser);
    f.SaucerBut->click();
    s.PlanetClick();  // no game: the cursor is the hand
    EXPECT_EQ(s.Score, 0);
    sim.ScriptRoll(2, 1);
    s.close();
    EXPECT_FLOAT_EQ(Pet().Intelligence, 79.0f);
    EXPECT_TRUE(f.isEnabled());
    EXPECT_TRUE(f.Ticking());
    EXPECT_EQ(sim.CursorSlot, CrHand);
}

}  // namespace vz::test
