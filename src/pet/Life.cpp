/*
 * Runs the pet's life on the form's timers. Stages sets up the pictures, buttons and bed and wake
 * hours for each growth stage. EventTick's tick shows the mood, moves the pet, rolls one event and
 * switches the need timers to match. The Needs timers weaken or kill the pet, and Sleep swaps the
 * tick for the sleep timer and back. All of them share the form's pet state through f. Waits
 * inside a handler let other handlers run, so the code compares f.Life before and after each wait
 * and stops if the life it began with has ended.
 */
#include "pet/Life.h"

#include "app/Comforts.h"
#include "app/Zibble.h"
#include "platform/Language.h"
#include "platform/Resources.h"

#include <algorithm>

namespace vz {

namespace {
// Pairs the bitmap with the name it was loaded by.
StagePicture Load(const std::string& name) { return StagePicture{BitmapResource(name), name}; }

const std::string kAlert = "Alert.wav";

// Dirt and illness make a pet thinner, but never lighter than a living pet
// can be: a pet saved alive must be alive at the next start.
void LoseWeight(PetState& p, double kg) {
    // If the loss would take the pet below kLeastWeight, its weight stays as it was rather than
    // being set to that floor.
    const float after = float(double(p.Weight) - kg);
    if (after >= kLeastWeight) p.Weight = after;
}

// The waking pet's yawn, wherever it wakes.
std::string Yawn() { return Tr("Life", "*YAWN*", "the pet yawns as it wakes"); }
}  // namespace

std::string ResetYourZibble() { return Tr("Life", kResetYourZibble); }

// ---- growth stages ------------------------------------------------------

void Stages::LoadPictures(const std::string& p, const std::string& cleaned) {
    // Each name is a prefix plus a suffix: "KID" gives "KIDNORMAL". Only the three cleaned
    // pictures use the second prefix, so a teenager loads "KIDCLEANED1".
    f.PicNormal = Load(p + "NORMAL");
    f.PicNormal2 = Load(p + "NORMAL2");
    f.PicHappy = Load(p + "HAPPY");
    f.PicHappy2 = Load(p + "HAPPY2");
    f.PicSad = Load(p + "SAD");
    f.PicSad2 = Load(p + "SAD2");
    f.PicDirty = Load(p + "DIRTY");
    f.PicTalk = Load(p + "TALK");
    f.PicSleep1 = Load(p + "SLEEP1");
    f.PicSleep2 = Load(p + "SLEEP2");
    f.PicWeak = Load(p + "WEAK");
    f.PicEat1 = Load(p + "EAT1");
    f.PicEat2 = Load(p + "EAT2");
    f.PicBurp = Load(p + "BURP");
    f.PicDrink1 = Load(p + "DRINK1");
    f.PicDrink2 = Load(p + "DRINK2");
    f.PicInject1 = Load(p + "INJECT1");
    f.PicInject2 = Load(p + "INJECT2");
    f.PicCleaned1 = Load(cleaned + "CLEANED1");
    f.PicCleaned2 = Load(cleaned + "CLEANED2");
    f.PicCleaned3 = Load(cleaned + "CLEANED3");
    f.PicStudy1 = Load(p + "STUDY1");
    f.PicStudy2 = Load(p + "STUDY2");
}

void Stages::BabyStuff() {
    LoadPictures("BABY", "BABY");
    f.PicPitch1.reset();  // a baby has no pitching pictures: none of an older stage may remain
    f.PicPitch2.reset();
    f.FoodButton->SetGlyph(BitmapResource("CEREAL"), 3, "CEREAL");
    f.FoodButton->SetHint(Tr("Life", "Oatmeal Cereal"));
    f.TreatButton->SetGlyph(BitmapResource("ICECREAM"), 3, "ICECREAM");
    f.TreatButton->SetHint(Tr("Life", "Ice-cream cone"));
    f.DrinkButton->SetGlyph(BitmapResource("MILK"), 3, "MILK");
    f.DrinkButton->SetHint(Tr("Life", "Fresh Milk"));
    f.CleanButton->SetGlyph(BitmapResource("CLEANEM1"), 3, "CLEANEM1");
    f.CleanButton->SetHint(Tr("Life", "Clean Zibble's Diaper"));
    f.pet.Stage = kBaby;
    f.pet.BedHour = 19;
    f.pet.WakeHour = 8;
    // The baby can't use the baseball, MasterM or saucer buttons, and the memory button is
    // switched on for it.
    f.BaseballButton->setEnabled(false);
    f.MasterMButton->setEnabled(false);
    f.SaucerBut->setEnabled(false);
    f.MemoryBut->setEnabled(true);
}

namespace {
// Shared by the kid, the teenager and the grown-up's room, so all of them show the same food,
// treat, drink and clean buttons.
void OlderButtons(TForm1& f) {
    f.FoodButton->SetGlyph(BitmapResource("BURGER"), 3, "BURGER");
    f.FoodButton->SetHint(Tr("Life", "Monolith Burger"));
    f.TreatButton->SetGlyph(BitmapResource("ICELOLLY"), 3, "ICELOLLY");
    f.TreatButton->SetHint(Tr("Life", "Ice-cream lolly"));
    f.DrinkButton->SetGlyph(BitmapResource("COLA"), 1, "COLA");
    f.DrinkButton->SetHint(Tr("Life", "Cosmic Cola"));
    f.CleanButton->SetGlyph(BitmapResource("CLEANEM2"), 3, "CLEANEM2");
    f.CleanButton->SetHint(Tr("Life", "Give Zibble a shower"));
}
}  // namespace

void Stages::KidStuff() {
    // The baby stage resets these pointers to null, so fresh objects are made before anything is
    // assigned through them.
    f.PicPitch1 = std::make_unique<StagePicture>();
    f.PicPitch2 = std::make_unique<StagePicture>();
    LoadPictures("KID", "KID");
    *f.PicPitch1 = Load("KIDPITCH1");
    *f.PicPitch2 = Load("KIDPITCH2");
    OlderButtons(f);
    f.pet.Stage = kKid;
    f.pet.BedHour = 21;
    f.pet.WakeHour = 7;
    // Only the saucer is switched off here. The kid leaves the baseball, MasterM and memory
    // buttons as the earlier stage left them.
    f.SaucerBut->setEnabled(false);
}

void Stages::TeenStuff() {
    f.PicPitch1 = std::make_unique<StagePicture>();
    f.PicPitch2 = std::make_unique<StagePicture>();
    LoadPictures("TEEN", "KID");  // the teenager showers like the kid
    *f.PicPitch1 = Load("TEENPITCH1");
    *f.PicPitch2 = Load("TEENPITCH2");
    OlderButtons(f);
    f.pet.Stage = kTeenager;
    f.pet.BedHour = 23;
    // Unlike the kid, the teenager doesn't change whether any button is enabled.
    f.pet.WakeHour = 6;
}

void Stages::AdultStuff() {
    // The tick stops first, so no event runs while the pet is set to gone and busy and the end
    // movie plays.
    f.TimerEvent->SetEnabled(false);
    f.EndLife();
    f.pet.IsGone = true;
    f.pet.IsBusy = true;
    OlderButtons(f);  // the room keeps the things the pet grew up with, not blank buttons
    f.SetStatus(Tr("Life", kGrownUpHint));
    f.Movie->SetFileName("endmovie.avi");
    f.pet.Stage = kHomeworld;
    f.Movie->resize(f.Movie->width(), 163);
    f.Movie->Play(1, 30, 1);
}

void Stages::LoadChosen(int age, float weight, float intelligence) {
    // StageKind::None runs no routine and leaves the form as it is.
    switch (ChooseStage(age, weight, intelligence)) {
        case StageKind::Baby: BabyStuff(); break;
        case StageKind::Kid: KidStuff(); break;
        case StageKind::Teen: TeenStuff(); break;
        case StageKind::Adult: AdultStuff(); break;
        case StageKind::None: break;
    }
}

// ---- mood and speech ----------------------------------------------------


bool Mood::ShowMood() {
    PetState& p = f.pet;
    const StagePicture* first = &f.PicSad;
    const StagePicture* second = &f.PicSad2;
    // Happiness above 4 picks the happy pair, 2 to 4 the normal pair, and anything lower the sad
    // pair. For example, 3 shows PicNormal or PicNormal2, depending on MoodFrame.
    if (p.Happiness > 4) {
        first = &f.PicHappy;
        second = &f.PicHappy2;
    } else if (p.Happiness >= 2) {
        first = &f.PicNormal;
        second = &f.PicNormal2;
    }
    const int life = f.Life;
    f.Pause(0, 85);
    if (life != f.Life) return false;  // the picture and the clamp belong to the pet it was shown for
    f.ShowPicture(p.MoodFrame == 0 ? *first : *second);
    f.Pause(0, 85);
    if (life != f.Life) return false;
    // The clamp comes after the picture is shown, so a happiness of 9 still shows happy and then
    // becomes 8.
    p.Happiness = std::clamp(p.Happiness, -2, 8);
    if (p.IsDirty) f.ShowPicture(f.PicDirty);
    // Each mood shown sets all four need timers to the same interval, 420000.
    f.SickTimer->SetInterval(420000);
    f.HungryTimer->SetInterval(420000);
    f.ThirstyTimer->SetInterval(420000);
    f.FilthyTimer->SetInterval(420000);
    // MoodFrame alternates 0, 1, 0, so the two pictures of a pair take turns.
    if (++p.MoodFrame == 2) p.MoodFrame = 0;
    return true;
}

void Mood::Speak() {
    // Rows are picked by the roll and columns by the stage: baby, kid, teenager.
    static const char* const kWords[5][3] = {
        {"mumble.wav", "hello.wav", "groovy.wav"},   {"mumble2.wav", "hello2.wav", "hello3.wav"},
        {"sneeze.wav", "sneeze.wav", "sneeze.wav"}, {"laugh.wav", "cool.wav", "cool.wav"},
        {"cough.wav", "cough.wav", "cough.wav"},
    };
    // IsBusy is cleared on both ways out, so a life that ends during the wait doesn't leave the
    // pet busy.
    f.pet.IsBusy = true;
    f.ShowPicture(f.PicTalk);
    const int life = f.Life;
    f.Pause(0, 2);
    if (life != f.Life) {
        f.pet.IsBusy = false;
        return;
    }
    const int k = f.platform.random.Roll(5);
    const std::string& stage = f.pet.Stage;
    // Any other stage, such as kHomeworld, gets column -1 and says nothing.
    const int column = stage == kBaby ? 0 : stage == kKid ? 1 : stage == kTeenager ? 2 : -1;
    // The bounds check keeps the table index inside its five rows whatever Roll returns.
    if (column >= 0 && k >= 0 && k < 5) f.platform.sound.Play(kWords[k][column]);
    f.pet.IsBusy = false;
}

void Mood::ClickSound() {
    if (f.Noisybuttons1->isChecked()) f.platform.sound.Play("click.wav");
}

// ---- the event tick -----------------------------------------------------

// Muted, the alert sound is not heard: the room also calls the player as "Maximize program" does.
// The words are said once, for every way the player meets them.
void EventTick::RaiseAlert(const std::string& sound, const std::string& words) {
    // With the alert sound on and not muted, only the sound calls the player. Otherwise the main
    // window is restored with the words. Both NotifyNeed and the status line always get them.
    if (f.AlertWav->isChecked()) f.platform.sound.Play(sound);
    if (!f.AlertWav->isChecked() || f.comforts->options.Muted) f.platform.screen.RestoreMainWindow(words);
    f.comforts->NotifyNeed(words);
    f.SetStatus(words);
}

void EventTick::SetSpeed(int range) {
    f.pet.EventRange = range;
    // Only the ranges 300, 200 and 50 tick a menu item. Any other range leaves all three unticked.
    f.Slow1->setChecked(range == 300);
    f.Normal1->setChecked(range == 200);
    f.Fast1->setChecked(range == 50);
}

void EventTick::Slow1Click() { SetSpeed(300); }
void EventTick::Normal1Click() { SetSpeed(200); }
void EventTick::Fast1Click() { SetSpeed(50); }

bool EventTick::NapRoll() {
    // Two chances in AgeHalfYears: the younger the pet, the more it naps. The
    // youngest (0..2 half-years) always nap when nothing keeps them awake, and
    // a newborn never rolls against an empty range.
    const int age = f.pet.AgeHalfYears;
    if (age <= 2) return true;
    return f.platform.random.Roll(age) < 2;
}

void EventTick::TimerEventTimer() {
    PetState& p = f.pet;
    Random& rnd = f.platform.random;
    // Other handlers run inside the tick's waits. One that stopped the tick
    // meanwhile (a death, weakness, a game, an action, sleep) owns the pet
    // from then on, so the rest of this tick does not run.
    const int life = f.Life;
    const auto stopped = [&] { return !f.SameLife(life) || !f.Ticking(); };
    // The lambda lets any early return skip to the HungerLevel cap at the end, which also runs for
    // a gone pet.
    if (!p.IsGone) [&] {
        p.Intelligence = std::clamp(p.Intelligence, 0.0f, 100.0f);
        rnd.Randomize();
        // The step ranges from 7 pixels (a roll of 0: 15 / 2) to 22 pixels (a roll of 29: 44 / 2).
        const int s = (rnd.Roll(30) + 15) / 2;
        const int down = rnd.Roll(2);
        const int right = rnd.Roll(2);
        for (int step = 0; step < 2; ++step) {
            f.mood.ShowMood();
            if (stopped()) return;
            Picture* pet = f.Image1;
            // A move happens only if it keeps the top between 30 and 150 and the left between 40
            // and 216; otherwise that axis stays put for this step.
            if (down == 0) {
                if (pet->y() - s > 30) pet->SetTop(pet->y() - s);
            } else if (pet->y() + s < 150) {
                pet->SetTop(pet->y() + s);
            }
            if (right == 0) {
                if (pet->x() - s > 40) pet->SetLeft(pet->x() - s);
            } else if (pet->x() + s < 216) {
                pet->SetLeft(pet->x() + s);
            }
        }
        p.AnimFrame = 1;
        // Only events 0 to 17 do anything, so a smaller EventRange (Fast, 50) makes each of them
        // likelier than Slow's 300 does.
        const int event = rnd.Roll(p.EventRange);
        ApplyEvent(event);
        if (!f.SameLife(life) || (!f.Ticking() && !p.IsAsleep)) return;  // a nap stops the tick on purpose
        // The hungry, sick and thirsty timers follow their flags. FilthyTimer is not switched
        // here.
        f.HungryTimer->SetEnabled(p.IsHungry);
        f.SickTimer->SetEnabled(p.IsIll);
        f.ThirstyTimer->SetEnabled(p.IsThirsty);
        const int h = f.platform.clock.Hour();
        // The pet sleeps before its wake hour whatever it needs. From bed hour on, it sleeps only
        // if it isn't ill, hungry or thirsty.
        if (!p.IsAsleep && (h < p.WakeHour || (h >= p.BedHour && !p.IsIll && !p.IsHungry && !p.IsThirsty)))
            f.sleep.FallAsleep();
        if (p.HasHiccups) {
            if (rnd.Roll(5) == 0) f.platform.sound.Play("hiccup.wav");
            // Said when the hiccups begin, not on every tick.
            f.SetStatus(Tr("Life", "Hic!", "the pet has the hiccups"), StatusLine::Repeat::Quiet);
        }
    }();
    // An event adds up to three hunger levels at once, so the level is capped at 3 after every
    // tick.
    if (p.HungerLevel > 3) p.HungerLevel = 3;
}

void EventTick::ApplyEvent(int r) {
    PetState& p = f.pet;
    Random& rnd = f.platform.random;
    switch (r) {
        // Unlike the other needs, hunger doesn't check its flag, so a hungry pet can be alerted
        // again and grow hungrier.
        case 0:
        case 1:
            RaiseAlert(kAlert, Tr("Life", "I'm hungry!"));
            p.HungerLevel += 1 + rnd.Roll(3);
            f.Image2->show();
            p.IsHungry = true;
            break;
        case 2:
        case 3:
            if (p.IsThirsty) break;
            RaiseAlert(kAlert, Tr("Life", "I'm thirsty!"));
            f.Image3->show();
            p.IsThirsty = true;
            break;
        case 4:
            if (p.IsDirty) break;
            RaiseAlert("poo.wav",
                       p.Stage == kBaby ? Tr("Life", "I need a new diaper!") : Tr("Life", "I think I need a shower!"));
            // Only a baby loses weight from dirt.
            if (p.Stage == kBaby) LoseWeight(p, 0.05);
            f.Image7->show();
            p.IsDirty = true;
            break;
        case 6:
            if (p.IsIll) break;
            RaiseAlert(kAlert, Tr("Life", "I am ill!"));
            p.Happiness -= rnd.Roll(2);
            LoseWeight(p, 0.05);
            f.Image4->show();
            p.IsIll = true;
            break;
        case 7:
            // A nap starts only for a pet that is awake and needs nothing, and then only if the
            // age roll allows it.
            if (p.IsIll || p.IsHungry || p.IsThirsty || p.IsDirty || p.IsAsleep || !NapRoll()) break;
            p.IsNapping = true;
            f.sleep.FallAsleep();
            // NapLength counts sleep timer ticks. For example, age 10 gives (40 - 10) * 5 = 150
            // ticks.
            p.NapLength = (40 - p.AgeHalfYears) * 5;
            break;
        case 8:
            // Drops a whole number of kilograms with no kLeastWeight floor, and only for an ill
            // pet heavier than 5.
            if (p.Weight > 5.0f && p.IsIll) p.Weight = float(double(p.Weight) - rnd.Roll(2));
            break;
        case 9:
            if (p.TreatLevel > 3) p.TreatLevel -= 2;
            break;
        case 10:
            if (rnd.Roll(5) == 0) p.HasHiccups = true;
            break;
        case 13:
        case 14:
        case 15:
            if (p.Happiness > 2) f.mood.Speak();
            break;
        case 16:
            if (!p.IsHungry && !p.IsThirsty && !p.IsIll) p.Happiness += 2;
            else p.Happiness -= rnd.Roll(2);
            break;
        case 17:
            // Intelligence can go below 0 here. The clamp at the start of the next tick brings it
            // back into 0 to 100.
            p.Intelligence = float(double(p.Intelligence) - rnd.Roll(4));
            break;
        default:
            break;
    }
}

// ---- needs and death ----------------------------------------------------

// A gone pet cannot weaken or die again: its need timers may still be switched
// on by a game window's close, and must not bring a second death.
void Needs::HungryTimerTimer() {
    PetState& p = f.pet;
    // Invulnerable spares the pet from hunger, thirst and illness, but FilthyTimerTimer checks
    // only IsGone.
    if (p.Invulnerable || p.IsGone) return;
    // A weak pet's tick stays off, so no events happen until something else turns it back on.
    f.TimerEvent->SetEnabled(false);
    f.ShowPicture(f.PicWeak);
    f.tick.RaiseAlert(kAlert, Tr("Life", "I'm very weak from hunger.."));
    p.Happiness -= f.platform.random.Roll(3);
    p.IsWeak = true;
    p.Weight = float(double(p.Weight) - 2.0);
    // The 2 kg loss kills only when LivesAtWeight refuses the new weight. Otherwise the pet lives
    // on, weak.
    if (!LivesAtWeight(p.Weight)) {
        KillPet();
        f.platform.dialogs.Information(
            Tr("Life", "Your alien has died from hunger! Make sure he is well fed next time!"));
    }
}

void Needs::ThirstyTimerTimer() {
    if (f.pet.Invulnerable || f.pet.IsGone) return;
    KillPet();
    f.platform.dialogs.Information(Tr("Life", "Your alien has died from thirst! He isn't a camel you know!"));
}

void Needs::SickTimerTimer() {
    if (f.pet.Invulnerable || f.pet.IsGone) return;
    KillPet();
    f.platform.dialogs.Information(
        Tr("Life", "Your alien has died from illness! Try and take better care of him next time! "));
}

void Needs::FilthyTimerTimer() {
    if (f.pet.IsGone) return;
    KillPet();
    f.platform.dialogs.Information(
        Tr("Life", "Your alien has died from contamination! Clean his diapers next time!"));
}

void Needs::KillPet() {
    PetState& p = f.pet;
    // Every timer but FilthyTimer is switched off here. Its handler returns once IsGone is set.
    f.TimerEvent->SetEnabled(false);
    p.IsGone = true;
    f.HungryTimer->SetEnabled(false);
    f.ThirstyTimer->SetEnabled(false);
    f.SickTimer->SetEnabled(false);
    f.SleepTimer->SetEnabled(false);
    p.IsAsleep = false;
    p.IsNapping = false;
    p.SleepCounter = 0;
    p.Happiness = 0;
    // Age, weight and intelligence are zeroed along with the flags.
    p.AgeHalfYears = 0;
    p.Weight = 0.0f;
    p.Intelligence = 0.0f;
    // No animation or game in the room outlives the pet: it would hide "DEAD" or outlast a reset.
    f.EndLife();
    f.Image1->SetPicture(BitmapResource("DEAD"), "DEAD");
    f.Image1->SetHint(Tr("Life", "Rest In Peace"));
    f.SetStatus(Tr("Life", kDeadHint));  // the way on, as the grown-up's room says it; the caller's box follows
}

// ---- sleep --------------------------------------------------------------

void Sleep::FallAsleep() {
    f.TimerEvent->SetEnabled(false);
    f.pet.IsAsleep = true;
    f.SleepTimer->SetEnabled(true);
    f.platform.sound.PlaySync("yawn.wav");
}

void Sleep::Wake() {
    PetState& p = f.pet;
    // Unlike the night's end in SleepTimerTimer, this path also zeroes SleepCounter.
    p.IsAsleep = false;
    p.IsNapping = false;
    f.SleepTimer->SetEnabled(false);
    f.TimerEvent->SetEnabled(true);
    f.platform.sound.Play("sYawn.wav");
    p.SleepCounter = 0;
}

void Sleep::SleepTimerTimer() {
    PetState& p = f.pet;
    // After a tick leaves AnimFrame at 1, the sleep ticks go 2 (second picture, reset to 0), then
    // 1 (first picture), and so on.
    ++p.AnimFrame;
    if (p.AnimFrame == 1) f.ShowPicture(f.PicSleep1);
    if (p.AnimFrame == 2) f.ShowPicture(f.PicSleep2);
    if (p.AnimFrame > 1) p.AnimFrame = 0;
    const int h = f.platform.clock.Hour();
    // The night ends only strictly between the two hours: a baby with WakeHour 8 wakes at 9, not
    // 8. A nap is never ended here.
    if (p.WakeHour < h && h < p.BedHour && !p.IsNapping) {
        p.IsAsleep = false;
        f.TimerEvent->SetEnabled(true);
        f.SleepTimer->SetEnabled(false);
        f.SetStatus(Yawn());
        f.platform.sound.Play("sYawn.wav");
    }
    if (p.IsNapping) {
        // The nap counts up to NapLength and then ends through Wake, which also restarts the tick.
        ++p.SleepCounter;
        if (p.SleepCounter >= p.NapLength) {
            f.SetStatus(Yawn());
            Wake();
        }
    }
}

}  // namespace vz
