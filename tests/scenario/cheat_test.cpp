// The hidden cheat field.
#include "Fixture.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace vz::test {

class CheatTest : public RoomTest {
protected:
    // Puts the text in the field and calls the key handler with code 13, the carriage return, as
    // if Enter were pressed, so each call submits one code.
    void Type(const char* text) {
        form->Cheat->setText(QString::fromUtf8(text));
        form->cheats.CheatKeyPress(13);
    }
};

TEST_F(CheatTest, TheFieldShowsOnADoubleClickWhileThePetIsIdle) {
    TForm1& f = StartPet();
    // While the pet is busy the double click must not reveal the field; the second double click,
    // once idle, does.
    Pet().IsBusy = true;
    f.cheats.Label2DblClick();
    EXPECT_TRUE(f.Cheat->isHidden());
    Pet().IsBusy = false;
    f.cheats.Label2DblClick();
    EXPECT_FALSE(f.Cheat->isHidden());
    // A click in the field empties it, so the later Enter sees only the typed code.
    f.cheats.CheatClick();
    EXPECT_EQ(f.Cheat->text(), "");
    // A real key event sent to the widget checks that Enter in the field itself reaches the cheat
    // handler, not only a direct call.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    f.Cheat->setText(QStringLiteral("kwyjo"));
    QCoreApplication::sendEvent(f.Cheat, &enter);
    EXPECT_TRUE(Pet().Invulnerable);
}

TEST_F(CheatTest, CodesIgnoreCaseButNotSpaces) {
    TForm1& f = StartPet();
    // The leading space makes the text differ from the code, so nothing happens.
    Type(" blunders");
    EXPECT_FALSE(Pet().Invulnerable);
    EXPECT_EQ(f.Cheat->text(), " blunders");  // no match: the text stays
    Type("bLuNdErS");
    EXPECT_TRUE(Pet().Invulnerable);
    EXPECT_EQ(f.Status(), "Invulnerability!");
    EXPECT_EQ(f.Cheat->text(), "");
    EXPECT_TRUE(sim.Played("Magic.wav"));
    // A second code in the same run still works after the first one matched.
    Type("she's slept go fishy");
    EXPECT_EQ(Pet().Happiness, 6);
}

TEST_F(CheatTest, SmarterEvenWhenTheStudyIsRefused) {
    TForm1& f = StartPet(0);
    Type("Pickle Jar Monkey");
    EXPECT_FLOAT_EQ(Pet().Intelligence, 99.0f);
    EXPECT_EQ(f.Status(), "Your Zibble is now much smarter!");
}

TEST_F(CheatTest, FatterOnlyWhileTheTickRuns) {
    TForm1& f = StartPet(3, 5.0f);
    // With the tick stopped, this code leaves the weight as it was.
    f.TimerEvent->SetEnabled(false);
    Type("fig in crisp bread");
    EXPECT_FLOAT_EQ(Pet().Weight, 5.0f);
    f.TimerEvent->SetEnabled(true);
    Type("fig in crisp bread");
    // With the tick running the weight goes from 5 to 15, ten more.
    EXPECT_FLOAT_EQ(Pet().Weight, 15.0f);
    EXPECT_TRUE(Pet().IsHungry);
    EXPECT_TRUE(f.Image2->isHidden());  // hungry without the icon
    EXPECT_TRUE(f.EatAnimTimer->Enabled());
    EXPECT_EQ(f.Status(), "Your Zibble is now fatter.");
}

TEST_F(CheatTest, SleepGamesSaucersAndTheAdvert) {
    TForm1& f = StartPet(3, 5.0f, 4);
    Type("put one stone aside");
    EXPECT_TRUE(f.BaseballButton->isEnabled());
    EXPECT_TRUE(f.SaucerBut->isEnabled());
    EXPECT_TRUE(HasBox("Please note, because the baby is not supposed to play baseball, he will become invisible "
                       "while playing it."));
    Type("wander out yonder");
    EXPECT_TRUE(HasBox("Shoot the Saucers to reveal a terrible alien menace!"));
    EXPECT_EQ(f.UfoBitmap.size(), QSize(32, 32));
    Type("gravel and sunlight");
    EXPECT_TRUE(sim.Played("yippee.wav"));
    EXPECT_EQ(sim.Boxes.back().Kind, "message");
    EXPECT_TRUE(f.Ticking());
    Type("topmostdrum");
    EXPECT_TRUE(Pet().IsNapping);
    // The nap length follows the third StartPet argument, 4: (40 - 4) * 10 = 360.
    EXPECT_EQ(Pet().NapLength, (40 - 4) * 10);
    EXPECT_FALSE(f.Ticking());
    EXPECT_TRUE(sim.Played("sync:yawn.wav"));
}

// Found by the random player: a pet that fell asleep during the advert's wait
// wandered about asleep once the advert ended.
TEST_F(CheatTest, TheAdvertsEndLeavesASleepingPetAsleep) {
    TForm1& f = StartPet();
    // Schedules the second code 1000 ms ahead, so it runs while the advert started on the next
    // line is still waiting.
    sim.At(sim.Now() + 1000, [this] { Type("box car juggle"); });
    Type("gravel and sunlight");
    ASSERT_TRUE(Pet().IsAsleep);
    EXPECT_FALSE(f.Ticking());
    EXPECT_TRUE(f.SleepTimer->Enabled());
}

TEST_F(CheatTest, RudeWordsEndTheGameWithItsFilesWritten) {
    TForm1& f = StartPet();
    // Removing the preferences first lets the check below prove that this path writes them again.
    QFile::remove(PathOf("preferences.TXT"));
    Type("grompf");
    ASSERT_GE(sim.Boxes.size(), 2u);
    EXPECT_EQ(sim.Boxes[0].Text, "How dare you enter such vulgar words into my innocent program!");
    EXPECT_EQ(sim.Boxes[1].Text,
              "People who will type such foul language do \rnot deserve to play this game, thus I will end it!");
    EXPECT_TRUE(QFile::exists(PathOf("preferences.TXT")));
    // The rude word is left in the field.
    EXPECT_EQ(f.Cheat->text(), "grompf");
}

}  // namespace vz::test
