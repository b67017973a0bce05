#pragma once
// TForm1, the pet's room: every control, timer and menu item of the main
// window, the pet record, and the subsystems that give them behaviour.
#include "pet/PetState.h"
#include "platform/Platform.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/GlyphButton.h"
#include "platform/widgets/MovieControl.h"
#include "platform/widgets/Picture.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "care/Care.h"
#include "games/RoomGames.h"
#include "pet/Life.h"
#include "pet/Persistence.h"

namespace vz {

class TInputName;
class TAboutBox;
class TMMForm;
class TMemoryForm;
class TSaucerForm;

// One picture of the stage set: the image and the resource it came from.
struct StagePicture {
    QImage Image;
    std::string Name;
    bool Empty() const { return Image.isNull(); }
};

class TForm1 : public QMainWindow {
public:
    TForm1(Platform& platform, std::string workDir);
    ~TForm1() override;

    Platform& platform;
    const std::string WorkDir;
    PetState pet;

    // ---- the room -------------------------------------------------------
    QWidget* Room;  // the client area, 301x250
    QFrame* Bevel1;
    Picture* Wallpaper;
    Picture* Image2;
    Picture* Image3;
    Picture* Image4;
    Picture* Ball;
    Picture* Image7;
    Picture* Image1;
    Picture* YourHand;
    Picture* AlienHand;
    QLabel* Label1;
    QLabel* Label3;
    Announcer* Label3Said;  // says the rock-scissors-paper prompt and results
    GlyphButton* InfoButton;
    GlyphButton* FoodButton;
    GlyphButton* DrinkButton;
    GlyphButton* TreatButton;
    GlyphButton* InjectButton;
    GlyphButton* CleanButton;
    GlyphButton* StudyButton;
    GlyphButton* RSPButton;
    GlyphButton* MemoryBut;
    GlyphButton* BaseballButton;
    GlyphButton* MasterMButton;
    GlyphButton* SaucerBut;
    EventLabel* Label2;
    MovieControl* Movie;
    QPushButton* RockBut;
    QPushButton* ScissorBut;
    QPushButton* PaperBut;
    TextField* Cheat;
    StatusLine* StatusBar1;

    // ---- timers ---------------------------------------------------------
    std::unique_ptr<Timer> TimerEvent, HungryTimer, ThirstyTimer, SickTimer, FilthyTimer, SleepTimer, EatAnimTimer,
        InjectAnimTimer, BaseballTimer, GoTimer;

    // ---- menu -----------------------------------------------------------
    QMenu* Options1;
    QAction* RenameZibble1;
    QMenu* Preferences;
    QAction* SetWallpaper;
    QAction* WallpaperVisible1;
    QMenu* Speed1;
    QAction* Slow1;
    QAction* Normal1;
    QAction* Fast1;
    QAction* Noisybuttons1;
    QMenu* Alertmethod1;
    QAction* AlertWav;
    QAction* Maximize;
    QMenu* Help1;
    QAction* Contents1;
    QAction* AboutVirtualZibble1;

    // ---- pictures owned by the room ----------------------------------------
    StagePicture PicNormal, PicNormal2, PicHappy, PicHappy2, PicSad, PicSad2, PicDirty, PicTalk, PicSleep1, PicSleep2,
        PicWeak, PicEat1, PicEat2, PicBurp, PicDrink1, PicDrink2, PicInject1, PicInject2, PicCleaned1, PicCleaned2,
        PicCleaned3, PicStudy1, PicStudy2;
    std::unique_ptr<StagePicture> PicPitch1, PicPitch2;  // the kid's and teenager's only
    QImage UfoBitmap, BonusBitmap, BoomBitmap;
    std::map<std::string, QImage> HandPictures;

    // ---- subsystems -----------------------------------------------------
    Stages stages{*this};
    Mood mood{*this};
    EventTick tick{*this};
    Needs needs{*this};
    Sleep sleep{*this};
    Persistence files{*this};
    Feeding feeding{*this};
    Medicine medicine{*this};
    Study study{*this};
    Touching touching{*this};
    PreferenceMenus prefs{*this};
    CheatConsole cheats{*this};
    RockScissorsPaper rsp{*this};
    Baseball baseball{*this};

    // Other windows the room talks to (owned by the program).
    TInputName* InputName = nullptr;
    TAboutBox* AboutBox = nullptr;
    TMMForm* MMForm = nullptr;
    TMemoryForm* MemoryForm = nullptr;
    TSaucerForm* SaucerForm = nullptr;

    // ---- the shell --------------------------------------------------------
    void FormCreate();
    void FormShow();
    bool FormCloseQuery();
    // The close check of a stop request (a signal, the session's end): nothing to
    // answer, so a failed save comes back as the error's text.
    std::optional<std::string> CloseForStop();
    void PlayIntro();
    void MovieStop();
    void AlertWavClick();
    void MaximizeClick();
    void Contents1Click();
    void AboutVirtualZibble1Click();
    int DisplayBitsPerPixel() const;

    // Shows a stage picture in the pet picture.
    void ShowPicture(const StagePicture& pic);
    // A pitching picture, which a baby does not have: its pet is then not seen.
    void ShowPitch(const StagePicture* pic);
    // Pauses; false when the pet's life ended during the wait.
    bool WaitAlive(unsigned seconds, unsigned milliseconds);
    // One picture of an animation that holds the pet (IsBusy), shown for the
    // given time; false, with the pet let go, when its life ended meanwhile.
    bool ShowFor(const StagePicture& pic, unsigned seconds, unsigned milliseconds);
    // Said to a screen reader as it comes; Repeat::Quiet for a line re-set on every tick.
    void SetStatus(const std::string& text, StatusLine::Repeat repeat = StatusLine::Repeat::Say) {
        StatusBar1->SetSimpleText(text, repeat);
    }
    std::string Status() const { return StatusBar1->SimpleText(); }
    bool Ticking() const { return TimerEvent->Enabled(); }
    // A game gives the pet back: the tick runs again, unless the pet fell asleep
    // meanwhile (then its sleep tick wakes it, and a sleeping pet does not wander).
    void ResumeTick() { TimerEvent->SetEnabled(!pet.IsAsleep); }

    // The room's keys: every care action, talking and every game has one, and so
    // have the choice of a hand and the bat. True when the key was used.
    bool RoomKey(int key);
    void RoomKeyUp(int key);
    // The game window that holds the room, while one is open.
    QWidget* OpenGameWindow = nullptr;

    // Set by the program: whether closing the room ends the program.
    bool IsMainWindow = false;
    std::function<void()> OnClosed;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Whether Space belongs to the bat: during baseball and a moment after it.
    bool BatKeysRest() const;
    void NameControls();
    void BuildControls();
    void BuildMenu();
    void Wire();
    bool shownOnce_ = false;
    bool centred_ = false;
};

}  // namespace vz
