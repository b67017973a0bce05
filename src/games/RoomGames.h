#pragma once
// The two games played inside the room: rock-scissors-paper and baseball.
#include <Qt>
#include <QtGlobal>
#include <cstdint>

namespace vz {

class TForm1;

// The question over the hands of rock-scissors-paper; shown through Tr("Games", ...).
inline constexpr char kRspQuestion[] = QT_TRANSLATE_NOOP("Games", "Rock, scissors or paper?");

// Who wins a round: 0 a tie, 1 the pet, 2 the player (1 rock, 2 scissors, 3 paper).
int RoundWinner(int petHand, int playerHand);

class RockScissorsPaper {
public:
    explicit RockScissorsPaper(TForm1& form) : f(form) {}
    void RSPButtonClick();
    void RockButClick() { Choose(1); }
    void ScissorButClick() { Choose(2); }
    void PaperButClick() { Choose(3); }
    void GoTimerTimer();
    void PickPetHand();
    void HideHands();
    // The end of the pet's life ends the game at once: the room shows the pet again.
    void StopForEndedLife();

    int PlayerHand = 0, PetHand = 0, Countdown = -1, RoundsPlayed = 0;

private:
    void Choose(int hand);
    void ShowButtons(bool shown);
    TForm1& f;
};

class Baseball {
public:
    explicit Baseball(TForm1& form) : f(form) {}
    void BaseballButtonClick();
    void BaseballTimerTimer();
    void BallMouseDown(Qt::MouseButton button);
    // The bat swung by a key: with no aim it hits only an incoming ball low in the room.
    void KeySwing();
    void KeySwingEnd();

    int PitchCount = 0;
    bool BallHit = false;
    std::int64_t EndedAt = -1;  // tick count at the end of the last game: the bat's keys rest a moment

    // The end of the pet's life ends the game at once, the bat put away.
    void StopForEndedLife();

private:
    TForm1& f;
};

}  // namespace vz
