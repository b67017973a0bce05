/*
 * Plays the two games that run inside the room itself rather than in a window of their own: rock,
 * scissors, paper and baseball. Each starts from a room button after GameMayStart, drives its
 * rounds from a room timer (GoTimer or BaseballTimer), and moves the room's pictures, labels and
 * cursor. Hand codes 1, 2 and 3 mean rock, scissors and paper throughout. Each game has a
 * StopForEndedLife that puts the room's widgets back when the pet's life ends during play. The end
 * of a full game resumes the room's tick and may raise Happiness.
 */
#include "games/RoomGames.h"

#include "app/Zibble.h"
#include "games/GameWindow.h"
#include "platform/Language.h"

namespace vz {

namespace {
// The lowest four steps of an incoming ball's flight: a key swing must be timed.
constexpr int kKeyHitTop = 135;

void ShowHand(Picture* hand, const TForm1& f, const char* name) {
    const auto it = f.HandPictures.find(name);
    // A name missing from HandPictures shows an empty image under that name.
    hand->SetPicture(it != f.HandPictures.end() ? it->second : QImage(), name);
}

// What the pet says after a game it enjoyed, whichever game it was.
std::string ThatWasFun() { return Tr("Games", "That was fun!", "the pet speaks"); }
}  // namespace

int RoundWinner(int pet, int player) {
    if (pet == player) return 0;
    // Rock beats scissors, scissors beat paper and paper beats rock. RoundWinner(3, 1) is paper
    // against rock and returns 1 for the pet; equal hands return 0.
    const bool petWins = (pet == 1 && player == 2) || (pet == 2 && player == 3) || (pet == 3 && player == 1);
    return petWins ? 1 : 2;
}

// ---- rock, scissors, paper ------------------------------------------------

void RockScissorsPaper::ShowButtons(bool shown) {
    // Height 0 hides a choice; a hidden choice must not keep the focus either,
    // or Space would play a round outside any game.
    for (QPushButton* b : {f.RockBut, f.ScissorBut, f.PaperBut}) {
        b->resize(b->width(), shown ? 25 : 0);
        b->setVisible(shown);
    }
}

void RockScissorsPaper::RSPButtonClick() {
    if (!GameMayStart(f)) return;
    f.SetStatus("");
    f.mood.ClickSound();
    StopTickAndNeeds(f);
    // A new game counts rounds from zero, and GoTimerTimer ends the game when RoundsPlayed reaches
    // 3.
    RoundsPlayed = 0;
    f.Image1->hide();
    ShowHand(f.AlienHand, f, "ALIENHANDNONE");
    ShowHand(f.YourHand, f, "YOURHANDNONE");
    f.Label3->setText(QTr("Games", kRspQuestion));
    f.Label3->show();
    f.Label3Said->Say(f.Label3->text());
    // The countdown digit is shown whole: the label grows from its place while a game runs.
    f.Label1->resize(44, 80);
    ShowButtons(true);
}

void RockScissorsPaper::Choose(int hand) {
    // The timer drives the countdown. HideHands resets it to 3 and hides the buttons, so no second
    // choice can come in mid-round.
    f.GoTimer->SetEnabled(true);
    PlayerHand = hand;
    PickPetHand();
    HideHands();
}

void RockScissorsPaper::StopForEndedLife() {
    if (f.Label3->isHidden()) return;  // no game under way
    f.GoTimer->SetEnabled(false);
    ShowButtons(false);
    for (Picture* hand : {f.AlienHand, f.YourHand}) {
        hand->Clear();
        hand->resize(hand->width(), 0);
    }
    f.Label1->setText(QString());
    f.Label1->resize(28, 9);
    f.Label3->hide();
    f.Image1->show();
    RoundsPlayed = 0;
}

void RockScissorsPaper::PickPetHand() {
    int roll = 0;
    while (roll == 0) roll = f.platform.random.Roll(4);
    PetHand = roll;
}

void RockScissorsPaper::HideHands() {
    ShowHand(f.AlienHand, f, "ALIENHANDNONE");
    ShowHand(f.YourHand, f, "YOURHANDNONE");
    ShowButtons(false);
    Countdown = 3;
    f.Label3->setText(QString());
}

void RockScissorsPaper::GoTimerTimer() {
    static const char* const kAlien[] = {"", "ALIENHANDROCK", "ALIENHANDSCISSORS", "ALIENHANDPAPER"};
    static const char* const kYours[] = {"", "YOURHANDROCK", "YOURHANDSCISSORS", "YOURHANDPAPER"};
    f.Label1->setText(QString::number(Countdown));
    // The hands bob: up on 3 and 1, down on 2 and 0.
    const bool up = Countdown == 1 || Countdown == 3;
    f.AlienHand->SetTop(up ? 82 : 100);
    f.YourHand->SetTop(up ? 70 : 90);
    if (Countdown == 0) {
        f.Label1->setText(QString());
        if (PetHand >= 1 && PetHand <= 3) ShowHand(f.AlienHand, f, kAlien[PetHand]);
        if (PlayerHand >= 1 && PlayerHand <= 3) ShowHand(f.YourHand, f, kYours[PlayerHand]);
        const int winner = RoundWinner(PetHand, PlayerHand);
        const QString petName = QString::fromStdString(f.pet.PetName);
        f.Label3->setText(winner == 0   ? QTr("Games", "It's a tie!")
                          : winner == 1 ? QTr("Games", "%1 wins!", "%1 is the pet's name").arg(petName)
                                        : QTr("Games", "You win!"));
        f.Label3Said->Say(f.Label3->text());
        ++RoundsPlayed;
        f.GoTimer->SetEnabled(false);
        ShowButtons(true);
    }
    // After the reveal the countdown reaches -1 with the timer off; the next Choose sets it back
    // to 3.
    --Countdown;
    if (RoundsPlayed != 3) return;
    ShowButtons(false);
    // A pet whose life ended meanwhile is not cheered up by the game: the end of
    // its life has already put the room back.
    if (!f.WaitAlive(1, 75)) return;
    for (Picture* hand : {f.AlienHand, f.YourHand}) {
        hand->Clear();
        hand->resize(hand->width(), 0);
    }
    f.Label1->resize(28, 9);
    f.Image1->show();
    f.Label3->hide();
    // Happiness rises by a roll, and the pet only speaks when it ends above 3.
    f.pet.Happiness += f.platform.random.Roll(3);
    if (f.pet.Happiness > 3) f.SetStatus(ThatWasFun());
    f.ResumeTick();
}

// ---- baseball -------------------------------------------------------------

void Baseball::BaseballButtonClick() {
    if (!GameMayStart(f)) return;
    f.SetStatus("");
    f.mood.ClickSound();
    f.platform.cursors.SetCurrent(CrBat);
    f.pet.IsBusy = true;
    f.Image1->move(52, 45);
    f.TimerEvent->SetEnabled(false);
    f.SetStatus(Tr("Games", "Here comes the pitch..."));
    f.ShowPitch(f.PicPitch1.get());
    f.BaseballTimer->SetEnabled(true);
    PitchCount = 0;
}

void Baseball::BallMouseDown(Qt::MouseButton) {
    f.platform.cursors.SetCurrent(CrBatHit);
    f.SetStatus(Tr("Games", "*WHACK!*", "the sound of the bat hitting the ball"));
    f.platform.sound.Play("whack.wav");
    BallHit = true;
}

void Baseball::KeySwing() {
    if (f.platform.cursors.Current() != CrBat) return;  // no game, or the bat is still swinging
    // The ball starts at y 79 and falls 10 per tick, so it is at 139, 149, 159 and 169 on the last
    // four ticks before 179 ends the pitch. Only on those ticks does a key swing hit.
    if (f.BaseballTimer->Enabled() && !f.Ball->isHidden() && !BallHit && f.Ball->y() >= kKeyHitTop)
        BallMouseDown(Qt::LeftButton);
    else
        f.touching.WallpaperMouseDown(Qt::LeftButton);  // a swing that missed
}

void Baseball::KeySwingEnd() { f.touching.WallpaperMouseUp(Qt::LeftButton); }

void Baseball::StopForEndedLife() {
    const int cursor = f.platform.cursors.Current();
    // A bat or bat-hit cursor marks a game under way even while the timer is paused between
    // pitches.
    if (!f.BaseballTimer->Enabled() && cursor != CrBat && cursor != CrBatHit) return;  // no game under way
    f.BaseballTimer->SetEnabled(false);
    f.Ball->hide();
    f.platform.cursors.SetCurrent(CrHand);
    f.pet.IsBusy = false;
}

void Baseball::BaseballTimerTimer() {
    PetState& p = f.pet;
    Random& rnd = f.platform.random;
    Picture* ball = f.Ball;
    Picture* pet = f.Image1;
    if (p.IsGone) return StopForEndedLife();  // a dead pet does not pitch
    if (ball->isHidden()) f.ShowPitch(f.PicPitch2.get());
    if (BallHit) {
        ball->show();
        // A hit ball rises 15 per tick and drifts sideways, and the pet runs toward it.
        ball->SetTop(ball->y() - 15);
        ball->SetLeft(ball->x() - rnd.Roll(20));
        ball->SetLeft(ball->x() + rnd.Roll(15));
        f.ShowPitch(f.PicPitch2.get());
        if (++p.MoodFrame == 2) p.MoodFrame = 0;
        f.ShowPicture(p.MoodFrame == 0 ? f.PicHappy : f.PicHappy2);
        if (pet->x() < ball->x()) pet->SetLeft(pet->x() + rnd.Roll(25));
        if (ball->x() < pet->x()) pet->SetLeft(pet->x() - rnd.Roll(25));
    } else {
        ball->show();
        ball->SetTop(ball->y() + 10);
        ball->SetLeft(ball->x() + rnd.Roll(20));
        ball->SetLeft(ball->x() - rnd.Roll(5));
    }
    // The pitch goes on while the ball stays between y 50 and 175; leaving that band in either
    // direction ends it.
    if (ball->y() <= 175 && ball->y() >= 50) return;

    ++PitchCount;
    ball->hide();
    f.BaseballTimer->SetEnabled(false);
    f.ShowPitch(f.PicPitch1.get());
    // Between pitches the pet walks left in random steps, each after a short wait, until its x is
    // under 65. A life that ends during a wait stops the game.
    do {
        if (!f.WaitAlive(0, 8)) return StopForEndedLife();
        pet->SetLeft(pet->x() - rnd.Roll(20));
    } while (pet->x() >= 65);
    f.BaseballTimer->SetEnabled(true);
    ball->move(88, 79);
    if (!BallHit) f.SetStatus(Tr("Games", "Miss!"));
    BallHit = false;
    pet->move(52, 45);
    ball->hide();
    // A game is five pitches: it ends when PitchCount reaches 5.
    if (PitchCount > 4) {
        f.platform.cursors.SetCurrent(CrHand);
        EndedAt = f.platform.clock.TickCount();
        f.BaseballTimer->SetEnabled(false);
        f.ResumeTick();
        const bool sameLife = f.mood.ShowMood();
        p.IsBusy = false;
        // When ShowMood reports a different life, Happiness and Intelligence are left untouched.
        if (!sameLife) return;
        p.Happiness += rnd.Roll(2);
        if (p.Happiness > 3) f.SetStatus(ThatWasFun());
        p.Intelligence = float(double(p.Intelligence) - rnd.Roll(3));
    }
}

}  // namespace vz
