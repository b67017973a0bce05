#pragma once
// The pet's life: growth stages, mood and speech, the event tick, needs and
// death, and the sleep cycle.
#include <QtGlobal>
#include <string>

namespace vz {

class TForm1;

// What the room says once its pet has grown up and gone home, or has died.
// These three are kept in English and shown through Tr("Life", ...).
inline constexpr const char* kGrownUpHint =
    QT_TRANSLATE_NOOP("Life", "All grown up! Options > Reset Zibble for a new pet");
inline constexpr const char* kDeadHint =
    QT_TRANSLATE_NOOP("Life", "Your Zibble has died. Options > Reset Zibble for a new pet");
// What a gone pet answers to anything asked of it.
inline constexpr const char* kResetYourZibble = QT_TRANSLATE_NOOP("Life", "You have to reset your Zibble..");
// kResetYourZibble as the player reads it: what a gone pet answers to every care action and game.
std::string ResetYourZibble();

class Stages {
public:
    explicit Stages(TForm1& form) : f(form) {}
    void BabyStuff();
    void KidStuff();
    void TeenStuff();
    void AdultStuff();
    // Runs the routine of the stage chosen at start-up.
    void LoadChosen(int ageHalfYears, float weight, float intelligence);

private:
    void LoadPictures(const std::string& prefix, const std::string& cleanedPrefix);
    TForm1& f;
};

class Mood {
public:
    explicit Mood(TForm1& form) : f(form) {}
    // False when the pet's life ended during its two short waits: then it shows nothing.
    bool ShowMood();
    void Speak();
    void ClickSound();

private:
    TForm1& f;
};

class EventTick {
public:
    explicit EventTick(TForm1& form) : f(form) {}
    void TimerEventTimer();
    // A need calls the player with a sound, or by the room itself with the pet's words,
    // which the status line shows.
    void RaiseAlert(const std::string& sound, const std::string& words);
    void Slow1Click();
    void Normal1Click();
    void Fast1Click();
    // Whether event 7 starts a nap for a pet of this age (the roll is made here).
    bool NapRoll();

private:
    void ApplyEvent(int r);
    void SetSpeed(int range);
    TForm1& f;
};

class Needs {
public:
    explicit Needs(TForm1& form) : f(form) {}
    void HungryTimerTimer();
    void ThirstyTimerTimer();
    void SickTimerTimer();
    void FilthyTimerTimer();
    void KillPet();

private:
    TForm1& f;
};

class Sleep {
public:
    explicit Sleep(TForm1& form) : f(form) {}
    void SleepTimerTimer();
    // Every way of falling asleep: tick off, asleep, sleep tick on, the yawn held.
    void FallAsleep();
    // Ends a nap or the night's sleep with the waking yawn.
    void Wake();

private:
    TForm1& f;
};

}  // namespace vz
