#pragma once
// TSaucerForm: Shoot the Saucers in a window of its own.
#include "games/GameWindow.h"
#include "platform/Platform.h"

#include <QFrame>
#include <QLabel>
#include <array>
#include <memory>

namespace vz {

class Picture;
class TDifficultyForm;
class TForm1;

// The saucer's next pace after a hit: faster by 100, 50 or 25 ms by range, never below 300.
int NextSaucerInterval(int interval);

class TSaucerForm : public GameWindow {
public:
    TSaucerForm(TForm1& form, TDifficultyForm& chooser);
    ~TSaucerForm() override;
    QWidget* BoxInFront() const override;  // the difficulty chooser, while it is up
    void SaucerButClick();  // the room's button
    void FormCreate();
    void Game1Click();
    void Choose(int timeLeft, int interval);  // the chooser's choice
    void StartGame();                         // the chooser's close
    void MoveTimerTimer();
    void TimeScoreTimerTimer();
    void Timer1Timer();
    void MissileTimerTimer();
    void SaucerPicMouseDown(Qt::MouseButton button);
    void BonusPicMouseDown(Qt::MouseButton button);
    void BackgroundPicMouseDown(Qt::MouseButton button, QPoint at);
    void PlanetClick();
    void SaucerHit();
    void FormClose();
    void Help1Click();

    QFrame* Bevel1;
    Picture *BackgroundPic, *FarPlanet, *SaucerPic, *Planet2, *Planet, *BonusPic, *Missile, *MissileReady;
    QLabel *Label5, *Label6, *Label7, *Label8, *Label11, *Label12;
    QAction *Game1, *Help1;
    std::unique_ptr<Timer> MoveTimer, TimeScoreTimer, BonusTimer, MissileTimer;

    int Score = 0, TimeLeft = 0, Level = 1, BonusTicks = 0;
    std::array<bool, 4> LevelReached{false, false, false, false};  // levels 2..5
    bool BonusActive = false, HomingSounded = false;
    bool Running = false;  // a game is on: its clock runs and the time is not up

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void SetCursor(int slot);
    int Roll(int n);
    TForm1& f;
    TDifficultyForm& chooser_;
};

}  // namespace vz
