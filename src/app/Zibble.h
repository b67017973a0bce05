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
#include <vector>

#include "care/Care.h"
#include "games/RoomGames.h"
#include "pet/Life.h"
#include "pet/Persistence.h"

namespace vz {

class Comforts;
struct Backup;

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
    // Who switches each timer (a held timer cannot be switched on; see HoldPetClock):
    //   TimerEvent      on:   the start, the intro's end, a meal's first step, the end of every
    //                         care action, room game and cheat wait, a wallpaper dialog, waking,
    //                         a game window's close (ResumeTick: not for a sleeping pet), a restore
    //                   off:  every care action and game while it runs, falling asleep, weakness,
    //                         a death, the end movie, a reset, a corrupt file's reset
    //                   held: a game window; the name dialog and the intro after a reset; a restore
    //                         while it loads the backup
    //   Hungry/Thirsty/ on:   the tick's end, from the need flags; Master Mind's close
    //   SickTimer       off:  their care action, a game's launch, a death, a reset; held as the tick
    //   TimerEvent and  suspended, on or off as they stand, while the session is locked and the
    //   the need timers away option is on (Comforts::SuspendForAway, given PetClock)
    //   SleepTimer      on: falling asleep; off: waking, a death, a reset, a restore
    //   EatAnim/InjectAnim/GoTimer/BaseballTimer
    //                   on: their action or game; off: its own end, or the end of the pet's life
    //                   (an action with an animation timer of its own adds its stop to EndLife)
    //   FilthyTimer     never on: ShowMood only keeps its interval
    std::unique_ptr<Timer> TimerEvent, HungryTimer, ThirstyTimer, SickTimer, FilthyTimer, SleepTimer, EatAnimTimer,
        InjectAnimTimer, BaseballTimer, GoTimer;

    // ---- menu -----------------------------------------------------------
    QMenu* Options1;
    QAction* RenameZibble1;
    QAction* RestoreBackup1;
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

    // The options of our own, with their items at the end of Preferences.
    std::unique_ptr<Comforts> comforts;

    // Makes a kept backup the current pet the way a start loads it; the pet
    // it replaces is kept as a backup first. False, with a box, when it cannot.
    bool RestoreBackup(const Backup& backup);

    // ---- the shell --------------------------------------------------------
    void FormCreate();
    // A pet lighter than any living one is found dead, at a start as at a restore.
    void KillIfTooLight();
    void FormShow();
    bool FormCloseQuery();
    // The close check of a stop request (a signal, the session's end): nothing to
    // answer, so a failed save comes back as the error's text.
    std::optional<std::string> CloseForStop();
    void PlayIntro();
    void MovieStop();

    // Shows a stage picture in the pet picture.
    void ShowPicture(const StagePicture& pic);
    // A pitching picture, which a baby does not have: its pet is then not seen.
    void ShowPitch(const StagePicture* pic);
    // ---- the pet's lives ---------------------------------------------------
    // Every wait handles pending events, so any handler can run inside another's
    // wait: a click, a need timer, a death, a reset, a new pet. The rule for code
    // after a wait: it resumes only for the same life of the pet. A life ends at
    // a death, a reset, a new pet and the end movie; an action that finds another
    // life when it resumes stops there, letting go of the pet (IsBusy) but
    // drawing, saying, changing and switching on nothing more.
    int Life = 0;
    bool SameLife(int life) const { return life == Life && !pet.IsGone; }
    // Ends the pet's current life: the animations and room games under way stop
    // where they stand, and every wait still open for it ends as above.
    void EndLife();
    // Pauses; false when the pet's life ended during the wait.
    bool WaitAlive(unsigned seconds, unsigned milliseconds);
    // Pauses, whatever happens to the pet meanwhile: for the steps of a game
    // window, which the pet's life does not reach, and the intro's sound.
    void Pause(unsigned seconds, unsigned milliseconds) { platform.waiter.Pause(seconds, milliseconds); }
    // One picture of an animation that holds the pet (IsBusy), shown for the
    // given time; false, with the pet let go, when its life ended meanwhile.
    bool ShowFor(const StagePicture& pic, unsigned seconds, unsigned milliseconds);
    // While a game window, the name dialog or the intro has the player, the
    // pet's clock stands still: the tick and the need timers are held off, so no
    // handler resuming from a wait can switch them on behind the window.
    void HoldPetClock(bool held);
    // Said to a screen reader as it comes; Repeat::Quiet for a line re-set on every tick.
    void SetStatus(const std::string& text, StatusLine::Repeat repeat = StatusLine::Repeat::Say) {
        StatusBar1->SetSimpleText(text, repeat);
    }
    std::string Status() const { return StatusBar1->SimpleText(); }
    bool Ticking() const { return TimerEvent->Enabled(); }
    // A game gives the pet back: the tick runs again, unless the pet fell asleep
    // meanwhile (then its sleep tick wakes it, and a sleeping pet does not wander).
    void ResumeTick() { TimerEvent->SetEnabled(!pet.IsAsleep); }

    // The game window that holds the room, while one is open.
    QWidget* OpenGameWindow = nullptr;

    // Set by the program for the main window: closing the room ends it.
    std::function<void()> OnClosed;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The saved pet loaded as a start loads it: the file and its checks, its
    // stage, its mood picture and the half-year of a new weekday.
    void LoadPet(bool keepBackup);
    int DisplayBitsPerPixel() const;
    // The room's keys: every care action, talking and every game has one, and so
    // have the choice of a hand and the bat. True when the key was used.
    bool RoomKey(int key);
    void RoomKeyUp(int key);
    // The pet's clock: the tick and the need timers, held by a game window and suspended while the player is away.
    std::vector<Timer*> PetClock() const {
        return {TimerEvent.get(), HungryTimer.get(), ThirstyTimer.get(), SickTimer.get()};
    }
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
