/*
 * Carries out what the user does to the pet held in PetState: most button handlers first check its
 * flags (gone, busy, hungry, ill, dirty, ticking) and either refuse with a sound and status text
 * or start an animation. Meals and injections run as timer steps that set IsBusy and apply their
 * effects only at their last step, counted in MealSteps and InjectSteps. Drinking, cleaning and
 * study play their pictures inline through ShowFor and WaitAlive and stop as soon as one returns
 * false. Handlers that wait note Life first and check SameLife afterwards before changing the pet
 * further. The cheat console maps typed codes to these same handlers or to direct state changes.
 */
#include "care/Care.h"

#include "app/Comforts.h"
#include "app/Zibble.h"
#include "pet/NamePet.h"
#include "pet/PetState.h"
#include "pet/StatsFormat.h"
#include "platform/Language.h"
#include "platform/Resources.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace vz {

// Below half of maxWeight the gain grows with weight; from half upwards it shrinks to zero at
// maxWeight. Example with maxWeight 20 and mealSize 3: weight 5 gives 5 + (1 - 15/20)·3 = 5.75,
// and weight 15 gives 15 + (5/20)·3 = 15.75.
float WeightAfterMeal(float weight, float maxWeight, int mealSize) {
    const long double w = weight, m = maxWeight;
    long double gained;
    if (m * 0.5L > w) gained = w + (1.0L - (m - w) / m) * mealSize;
    else gained = w + ((m - w) / m) * mealSize;
    return float(gained);
}

// Adds r percent of the distance left to 100, so the value only nears 100. Example: intelligence
// 40 and r 5 give 40 + 5·60·0.01 = 43.
float IntelligenceAfterStudy(float intelligence, int r) {
    const long double i = intelligence;
    return float(i + r * (100.0L - i) * 0.01L);
}

// The age is counted in half years: age 5 gives 2 years, and since it is odd, 6 months.
std::string ReportSentence(const std::string& name, int age, float weight, const std::string& stage,
                           float intelligence, char decimalPoint) {
    const int years = age / 2;
    // %n takes years, so translations can choose the plural by the number of years.
    return QTr("Care",
               "%1 is %n years and %2 months old and weighs %3 kilograms. %1 is currently a %4, and scores an "
               "average of %5% on his tests.",
               "the pet's report: %1 its name, %n years and %2 months its age, %3 its weight in kilograms, "
               "%4 its stage of life, %5 its average test score in percent",
               years)
        .arg(QString::fromStdString(name), QString::number(age % 2 != 0 ? 6 : 0),
             QString::fromStdString(FormatReport2(weight, decimalPoint)), ShownStage(stage),
             QString::fromStdString(FormatReport2(intelligence, decimalPoint)))
        .toStdString();
}

// ---- feeding ------------------------------------------------------------

void Feeding::FoodButtonClick() {
    // The gone check comes before the busy check, so a gone pet always gets the reset message
    // rather than silence.
    PetState& p = f.pet;
    if (p.IsGone) { f.SetStatus(ResetYourZibble()); return; }
    if (p.IsBusy) return;
    if (!p.IsHungry) {
        f.platform.sound.Play("no.wav");
        f.SetStatus(Tr("Care", "I'm not hungry!"));
        return;
    }
    f.SetStatus("");
    // Clears the treat mark so that this plain meal's end never counts as a treat sickness.
    p.TreatEaten = false;
    f.mood.ClickSound();
    // The meal size feeds WeightAfterMeal at the meal's last step.
    p.MealSize = 3;
    f.HungryTimer->SetEnabled(false);
    p.IsWeak = false;
    f.TimerEvent->SetEnabled(false);
    // The meal itself runs in EatAnimTimerTimer; this handler only starts it.
    f.EatAnimTimer->SetEnabled(true);
    // If WaitAlive returns false, nothing more happens here, not even the eating sound.
    if (!f.WaitAlive(0, 7)) return;
    f.platform.sound.Play("eat.wav");
}

void Feeding::TreatButtonClick() {
    PetState& p = f.pet;
    Random& rnd = f.platform.random;
    if (p.IsGone) { f.SetStatus(ResetYourZibble()); return; }
    // Unlike food, treats are refused while the tick is not running, with the same message as when
    // the pet is busy.
    if (p.IsBusy || !f.Ticking()) {
        f.platform.sound.Play("no.wav");
        f.SetStatus(Tr("Care", "I don't want one now.."));
        return;
    }
    f.SetStatus("");
    f.mood.ClickSound();
    // A treat's size is random, unlike the fixed 3 of a plain meal.
    p.MealSize = rnd.Roll(4);
    f.TimerEvent->SetEnabled(false);
    f.EatAnimTimer->SetEnabled(true);
    if (!f.WaitAlive(0, 7)) return;
    f.platform.sound.Play("eat.wav");
    // Set only after the wait, so the meal's last step sees it and may make the pet sick once
    // TreatLevel is above 8.
    p.TreatEaten = true;
    // Each treat raises TreatLevel by at least 1; above 12 the pet falls ill on a roll of 0, and
    // otherwise it dies unless it is Invulnerable.
    p.TreatLevel += 1 + rnd.Roll(4);
    if (p.IsIll) p.Happiness -= rnd.Roll(3);
    if (p.TreatLevel > 12) {
        if (rnd.Roll(3) == 0) {
            StopMeal();
            f.TimerEvent->SetEnabled(false);
            f.ShowPicture(f.PicWeak);
            f.tick.RaiseAlert("Alert.wav", Tr("Care", "I feel very ill now!"));
            p.IsIll = true;
            // The happiness is set to a fixed value rather than lowered.
            p.Happiness = -2;
            if (!f.WaitAlive(2, 5)) return;
            f.TimerEvent->SetEnabled(true);
            f.SetStatus(Tr("Care", "Please don't give me so much ice-cream again!"));
        } else if (!p.Invulnerable) {
            StopMeal();
            f.needs.KillPet();
            f.platform.dialogs.Information(
                Tr("Care", "Your alien has died from all that ice-cream! Next time, don't give him so much!"));
        }
    }
    p.Happiness += 1;
    p.Intelligence = float(double(p.Intelligence) - rnd.Roll(2));
}

void Feeding::StopMeal() {
    f.EatAnimTimer->SetEnabled(false);
    // Clears MealSteps as well, so the next meal counts from its first step again.
    if (MealSteps > 0) f.pet.IsBusy = false;  // the meal held the pet from its first step
    MealSteps = 0;
}

void Feeding::EatAnimTimerTimer() {
    PetState& p = f.pet;
    if (p.IsGone) return StopMeal();
    // The pet stays busy on every step, so the buttons that check IsBusy refuse during the meal.
    p.IsBusy = true;
    ++MealSteps;
    // The frames alternate between 1 and 2; a frame of 0 shows nothing on this step and becomes 1.
    if (p.AnimFrame == 1) f.ShowPicture(f.PicEat2);
    else if (p.AnimFrame == 2) f.ShowPicture(f.PicEat1);
    if (++p.AnimFrame > 2) p.AnimFrame = 1;
    // The fifth step is the last, because MealSteps is then 5.
    const bool last = MealSteps > 4;
    if (last) {
        // Life is noted before the mood and burp waits, so SameLife can tell whether the rest
        // still applies.
        const int life = f.Life;
        f.EatAnimTimer->SetEnabled(false);
        MealSteps = 0;
        f.mood.ShowMood();
        const bool burp = f.SameLife(life) && f.platform.random.Roll(4) == 1;
        if (burp) {
            f.ShowPicture(f.PicBurp);
            f.SetStatus(Tr("Care", "*BURP!*"));
            if (f.WaitAlive(0, 350)) {
                f.platform.sound.Play("burp.wav");
                f.mood.ShowMood();
            }
        }
        p.IsBusy = false;
        if (!f.SameLife(life)) return;
        f.SetStatus(Tr("Care", "That was nice!"));
    }
    // This runs on every step, not only the last, so the tick runs again during the meal while
    // MealSteps alone decides when it ends.
    f.TimerEvent->SetEnabled(true);
    if (!last) return;
    // Hunger never falls below 0. Example: a HungerLevel of 2 drops to 1 and the pet stays hungry,
    // so a second meal is needed.
    if (p.HungerLevel > 0) --p.HungerLevel;
    if (p.HungerLevel < 1) {
        f.Image2->hide();
        p.IsHungry = false;
    }
    p.Weight = WeightAfterMeal(p.Weight, p.MaxWeight, p.MealSize);
    // Only a meal that was a treat can cause this sickness; it also clears TreatEaten so that a
    // later meal does not repeat it.
    if (p.TreatLevel > 8 && p.TreatEaten) {
        // Only the Alert.wav preference plays the sound; the notice and status text appear either
        // way.
        if (f.AlertWav->isChecked()) f.platform.sound.Play("Alert.wav");
        const std::string sick = Tr("Care", "Oooh... I feel sick now!");
        f.comforts->NotifyNeed(sick);
        f.SetStatus(sick);
        f.Image4->show();
        p.Happiness -= 3 + f.platform.random.Roll(4);
        p.IsIll = true;
        p.TreatEaten = false;
    }
}

void Feeding::DrinkButtonClick() {
    PetState& p = f.pet;
    if (p.IsGone) { f.SetStatus(ResetYourZibble()); return; }
    if (p.IsBusy) return;
    // Hiccups alone are enough to allow a drink.
    if (!p.IsThirsty && !p.HasHiccups) {
        f.SetStatus(Tr("Care", "I'm not thirsty!"));
        f.platform.sound.Play("no.wav");
        return;
    }
    f.SetStatus("");
    const int life = f.Life;
    f.platform.sound.Play("click.wav");
    f.ThirstyTimer->SetEnabled(false);
    f.TimerEvent->SetEnabled(false);
    // IsBusy is set by hand here because there is no timer step to set it.
    p.IsBusy = true;
    // Two rounds of the two drinking pictures, with a slurp between them; any ShowFor that returns
    // false ends the drink on the spot.
    for (int i = 0; i < 2; ++i) {
        if (!f.ShowFor(f.PicDrink1, 0, 700)) return;
        f.platform.sound.Play("slurp.wav");
        if (!f.ShowFor(f.PicDrink2, 0, 500)) return;
    }
    if (!f.ShowFor(f.PicDrink1, 0, 250)) return;
    const int burp = f.platform.random.Roll(3);
    // The tick resumes before the optional burp, which comes on a roll of 1.
    f.TimerEvent->SetEnabled(true);
    if (burp == 1) {
        if (!f.ShowFor(f.PicBurp, 0, 350)) return;
        f.platform.sound.Play("burp.wav");
    }
    if (p.IsWeak) f.ShowPicture(f.PicWeak);
    else f.mood.ShowMood();
    p.IsBusy = false;
    // Thirst and hiccups are cleared only if Life has not changed during the drink.
    if (!f.SameLife(life)) return;
    f.SetStatus(Tr("Care", "Aah! Refreshing!"));
    p.HasHiccups = false;
    f.Image3->hide();
    p.IsThirsty = false;
}

// ---- medicine and cleaning ----------------------------------------------

void Medicine::InjectButtonClick() {
    PetState& p = f.pet;
    if (p.IsGone) { f.SetStatus(ResetYourZibble()); return; }
    if (p.IsBusy) return;
    if (!p.IsIll) {
        f.platform.sound.Play("no.wav");
        f.SetStatus(Tr("Care", "I don't need that!"));
        return;
    }
    f.SetStatus("");
    f.mood.ClickSound();
    // Starting from frame 0 makes the first timer step show nothing; the second shows PicInject1
    // and the third PicInject2 with the ouch sound.
    p.AnimFrame = 0;
    f.SickTimer->SetEnabled(false);
    f.TimerEvent->SetEnabled(false);
    f.InjectAnimTimer->SetEnabled(true);
    // TreatLevel is lowered when the button is clicked, before the injection has run.
    p.TreatLevel -= f.platform.random.Roll(4);
}

void Medicine::StopInjection() {
    f.InjectAnimTimer->SetEnabled(false);
    // Clears InjectSteps as well, so the next injection counts from its first step.
    if (InjectSteps > 0) f.pet.IsBusy = false;  // the injection held the pet from its first step
    InjectSteps = 0;
}

void Medicine::InjectAnimTimerTimer() {
    PetState& p = f.pet;
    if (p.IsGone) return StopInjection();
    p.IsBusy = true;
    ++InjectSteps;
    if (p.AnimFrame == 1) {
        f.ShowPicture(f.PicInject1);
    } else if (p.AnimFrame == 2) {
        f.ShowPicture(f.PicInject2);
        f.platform.sound.Play("ouch.wav");
    }
    if (++p.AnimFrame > 2) p.AnimFrame = 1;
    // The first two steps only animate; the rest runs once, on the third step.
    if (InjectSteps <= 2) return;
    const int life = f.Life;
    f.InjectAnimTimer->SetEnabled(false);
    // A weak pet keeps its weak picture, and the tick is not resumed here.
    if (p.IsWeak) {
        f.ShowPicture(f.PicWeak);
    } else {
        f.mood.ShowMood();
        if (!f.SameLife(life)) return StopInjection();
        f.TimerEvent->SetEnabled(true);
    }
    f.SetStatus(Tr("Care", "Ouch! That hurts!!"));
    if (!f.WaitAlive(0, 500)) return StopInjection();
    f.Image4->hide();
    p.Happiness -= 1;
    Random& rnd = f.platform.random;
    // The younger the stage, the larger the extra random cost in happiness; any other stage loses
    // only the 1 above.
    if (p.Stage == kBaby) p.Happiness -= rnd.Roll(4);
    else if (p.Stage == kKid) p.Happiness -= rnd.Roll(3);
    else if (p.Stage == kTeenager) p.Happiness -= rnd.Roll(2);
    p.IsIll = false;
    InjectSteps = 0;
    p.IsBusy = false;
}

void Medicine::CleanButtonClick() {
    PetState& p = f.pet;
    if (p.IsGone) { f.SetStatus(ResetYourZibble()); return; }
    // A busy pet and a clean pet get the same refusal, whose wording depends on whether the pet is
    // a baby.
    if (p.IsBusy || !p.IsDirty) {
        f.platform.sound.Play("no.wav");
        f.SetStatus(p.Stage == kBaby ? Tr("Care", "My diaper IS clean!") : Tr("Care", "I don't need a shower!"));
        return;
    }
    f.SetStatus("");
    const int life = f.Life;
    f.mood.ClickSound();
    p.IsBusy = true;
    if (p.Stage == kBaby) {
        f.TimerEvent->SetEnabled(false);
        // A baby gets one pass of the three cleaning pictures; any other stage gets three rounds
        // of two pictures and then the third.
        if (!f.ShowFor(f.PicCleaned1, 1, 0) || !f.ShowFor(f.PicCleaned2, 1, 0) || !f.ShowFor(f.PicCleaned3, 1, 0))
            return;
    } else {
        for (int i = 0; i < 3; ++i) {
            f.TimerEvent->SetEnabled(false);
            if (!f.ShowFor(f.PicCleaned1, 0, 500) || !f.ShowFor(f.PicCleaned2, 0, 500)) return;
        }
        if (!f.ShowFor(f.PicCleaned3, 0, 500)) return;
    }
    f.SetStatus(Tr("Care", "Thanks, that's better."));
    f.Image7->hide();
    p.IsDirty = false;
    f.mood.ShowMood();
    p.IsBusy = false;
    // The tick is resumed only if Life is unchanged; the cleaning itself has already been
    // recorded.
    if (!f.SameLife(life)) return;
    f.TimerEvent->SetEnabled(true);
}

// ---- study and the report -----------------------------------------------

void Study::StudyButtonClick() {
    PetState& p = f.pet;
    // These refusals come before the click sound, so they are silent, while the gone check after
    // them is not.
    if (!f.Ticking() || p.IsBusy) return;
    f.mood.ClickSound();
    if (p.IsGone) { f.SetStatus(ResetYourZibble()); return; }
    // Negative and zero happiness are refused with different messages; only positive happiness
    // allows study.
    if (p.Happiness < 0) {
        f.SetStatus(Tr("Care", "No! I've had enough! I want to play!"));
        f.platform.sound.Play("no.wav");
        return;
    }
    if (p.Happiness == 0) {
        f.SetStatus(Tr("Care", "I don't want to study now.."));
        f.platform.sound.Play("no.wav");
        return;
    }
    f.SetStatus("");
    const int life = f.Life;
    f.TimerEvent->SetEnabled(false);
    p.IsBusy = true;
    // Seven rounds of two pictures, 500 each; if a ShowFor returns false, the study ends with no
    // gain or cost.
    for (int i = 0; i < 7; ++i)
        if (!f.ShowFor(f.PicStudy1, 0, 500) || !f.ShowFor(f.PicStudy2, 0, 500)) return;
    Random& rnd = f.platform.random;
    int gainRoll = 0, costRoll = 0;
    // Younger pets roll for a larger gain and a larger cost. Example: at 10 half years the gain is
    // Roll(5) percent of the distance to 100, and the happiness cost is Roll(3). From 40 half
    // years on, or at a negative age, study changes nothing.
    if (p.AgeHalfYears >= 0 && p.AgeHalfYears <= 8) { gainRoll = 6; costRoll = 4; }
    else if (p.AgeHalfYears >= 9 && p.AgeHalfYears <= 24) { gainRoll = 5; costRoll = 3; }
    else if (p.AgeHalfYears >= 25 && p.AgeHalfYears <= 39) { gainRoll = 4; costRoll = 2; }
    if (gainRoll > 0) {
        const int r = rnd.Roll(gainRoll);
        p.Intelligence = IntelligenceAfterStudy(p.Intelligence, r);
        p.Happiness -= rnd.Roll(costRoll);
    }
    f.mood.ShowMood();
    p.IsBusy = false;
    if (!f.SameLife(life)) return;
    f.TimerEvent->SetEnabled(true);
    f.SetStatus(Tr("Care", "I'm done studying!"));
}

void Study::InfoButtonClick() {
    const PetState& p = f.pet;
    if (p.IsGone) { f.SetStatus(ResetYourZibble()); return; }
    f.mood.ClickSound();
    const QString point = QLocale().decimalPoint();  // the language's, or the desktop's when it is followed
    // Only a single ASCII separator is passed on, such as a comma; a longer or non-ASCII one falls
    // back to a period.
    const char dp = point.size() == 1 && point[0].unicode() < 128 ? char(point[0].unicode()) : '.';
    f.platform.dialogs.Information(ReportSentence(p.PetName, p.AgeHalfYears, p.Weight, p.Stage, p.Intelligence, dp));
}

// ---- touching -----------------------------------------------------------

void Touching::Image1DblClick() {
    PetState& p = f.pet;
    // Speaking needs all four conditions; the sleep messages below are checked independently.
    if (!p.IsBusy && f.Ticking() && p.Happiness > 1 && !p.IsGone) f.mood.Speak();
    if (p.IsAsleep && p.IsNapping) {
        // A napping pet wakes on a roll of 0 at a cost of 4 happiness, complains on 1 or 2, and
        // otherwise asks to be left asleep.
        const int roll = f.platform.random.Roll(5);
        if (roll == 0) {
            f.SetStatus(Tr("Care", "*YAWN* What is it?"));
            f.sleep.Wake();
            p.Happiness -= 4;
        } else if (roll <= 2) {
            f.SetStatus(Tr("Care", "Go away! I'm trying to take a nap!"));
        } else {
            f.SetStatus(Tr("Care", "Sleep now, play later!"));
        }
    }
    if (p.IsAsleep && !p.IsNapping) f.SetStatus(Tr("Care", "ZZZZZZZZZ", "the pet snores"));
}

void Touching::Image1MouseMove() {
    // The roll is made on every move, awake or not; only a sleeping pet snores.
    if (f.platform.random.Roll(20) == 0 && f.pet.IsAsleep) f.platform.sound.Play("snore.wav");
}

void Touching::Image1MouseDown(Qt::MouseButton) {
    Cursors& cursors = f.platform.cursors;
    // Only the bat cursor hits the pet; it then stays the hit cursor.
    if (cursors.Current() != CrBat) return;
    cursors.SetCurrent(CrBatHit);
    f.ShowPicture(f.PicWeak);
    f.SetStatus(Tr("Care", "*CLONK!*"));
    f.platform.sound.Play("whack.wav");
    // Going through double lets the integer roll be subtracted from the float value.
    f.pet.Intelligence = float(double(f.pet.Intelligence) - f.platform.random.Roll(2));
}

void Touching::WallpaperMouseDown(Qt::MouseButton button) {
    Cursors& cursors = f.platform.cursors;
    // A swing at the wallpaper is only for the left button, only while BaseballTimer runs, and
    // only with the bat cursor; WallpaperMouseUp turns it back.
    if (!f.BaseballTimer->Enabled() || button != Qt::LeftButton || cursors.Current() != CrBat) return;
    cursors.SetCurrent(CrBatHit);
    f.platform.sound.Play("whoosh.wav");
}

void Touching::WallpaperMouseUp(Qt::MouseButton button) {
    Cursors& cursors = f.platform.cursors;
    if (!f.BaseballTimer->Enabled() || button != Qt::LeftButton || cursors.Current() != CrBatHit) return;
    cursors.SetCurrent(CrBat);
}

// ---- preference menus ---------------------------------------------------

void PreferenceMenus::SetWallpaper1Click() {
    PetState& p = f.pet;
    // The tick stays off while the dialog is open and is turned back on at the end only if the pet
    // is neither asleep nor busy.
    f.TimerEvent->SetEnabled(false);
    // The dialog opens in the folder of the last file confirmed, or in StartDir before any.
    const std::string startIn =
        LoadPaperFileName.empty() ? p.StartDir : QFileInfo(QString::fromStdString(LoadPaperFileName)).path().toStdString();
    if (const auto chosen = f.platform.dialogs.OpenFile(
            Tr("Care", "Bitmaps (*.bmp)|*.bmp|JPEG's (*.jpg *.jpeg)|*.jpg; *.jpeg",
               "file dialog filters, written caption|patterns|caption|patterns: translate only the captions"),
            ".bmp", startIn)) {
        // Comparing the stripped text with the original finds any control character in the path.
        if (WithoutControlCharacters(QString::fromStdString(*chosen)).toStdString() != *chosen) {
            // The path is one line of the preferences: it would split the file and lose every setting.
            f.platform.dialogs.Error(Tr("Care", "The wallpaper's file name has a line break in it, so it cannot be "
                                                "remembered. Please rename the file or choose another one."));
            if (!p.IsAsleep && !p.IsBusy) f.TimerEvent->SetEnabled(true);
            return;
        }
        std::string error;
        bool cannotOpen = false;
        const QImage picture = LoadPictureFile(*chosen, &error, &cannotOpen);
        // An unreadable file returns here without changing LoadPaperFileName or the wallpaper,
        // unlike a file that is not a picture, which clears the wallpaper.
        if (cannotOpen) {
            // Not an invalid picture but a file that cannot be read: say so and stop here.
            f.platform.dialogs.Error(error);
            return;
        }
        LoadPaperFileName = *chosen;
        if (picture.isNull()) f.Wallpaper->Clear();  // no picture of a known kind: the room shows none
        else f.Wallpaper->SetPicture(picture, *chosen);
    }
    // This also runs when the dialog is cancelled, so WallpaperFile is written from
    // LoadPaperFileName either way.
    SetJPEGOptions();
    p.WallpaperFile = LoadPaperFileName;
    // The folder is set back only when it differs from StartDir; if that fails, the error is shown
    // and the tick stays off.
    if (QDir::currentPath().toStdString() != p.StartDir && !QDir::setCurrent(QString::fromStdString(p.StartDir))) {
        f.platform.dialogs.Error(
            QTr("Care", "Cannot return to the folder %1").arg(QString::fromStdString(p.StartDir)).toStdString());
        return;
    }
    if (!p.IsAsleep && !p.IsBusy) f.TimerEvent->SetEnabled(true);
}

// JPEG wallpapers are decoded with the library's default settings: this only
// notes whether the room shows one.
void PreferenceMenus::SetJPEGOptions() {
    // The suffix is lowercased, so a name ending in .JPG counts as well.
    const QString ext = QFileInfo(QString::fromStdString(f.Wallpaper->PictureName())).suffix().toLower();
    WallpaperIsJpeg = f.Wallpaper->HasPicture() && (ext == "jpg" || ext == "jpeg");
}

void PreferenceMenus::WallpaperVisible1Click() {
    // The menu item is toggled by hand, and the wallpaper's visibility follows its new state.
    f.WallpaperVisible1->setChecked(!f.WallpaperVisible1->isChecked());
    f.Wallpaper->setVisible(f.WallpaperVisible1->isChecked());
}

void PreferenceMenus::AlertWavClick() {
    // AlertWav and Maximize act as a pair: choosing one checks it and unchecks the other.
    f.AlertWav->setChecked(true);
    f.Maximize->setChecked(false);
}

void PreferenceMenus::MaximizeClick() {
    f.Maximize->setChecked(true);
    f.AlertWav->setChecked(false);
}

void PreferenceMenus::Noisybuttons1Click() { f.Noisybuttons1->setChecked(!f.Noisybuttons1->isChecked()); }

}  // namespace vz

namespace vz {

// ---- cheat console --------------------------------------------------------

void CheatConsole::Label2DblClick() {
    // The field only appears while the tick runs and the pet is not busy.
    if (f.Ticking() && !f.pet.IsBusy) f.Cheat->show();
}

void CheatConsole::CheatClick() { f.Cheat->clear(); }

void CheatConsole::CheatKeyPress(char key) {
    // 13 is the carriage return that Enter sends; any other key only types.
    if (key != 13) return;
    std::string code = f.Cheat->text().toStdString();
    for (char& c : code)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');  // only a to z: accents and digits stay
    Apply(code);
}

void CheatConsole::Clear() { f.Cheat->clear(); }
void CheatConsole::Magic() { f.platform.sound.Play("Magic.wav"); }

// Life is noted here so that the actions below can tell whether the pet's life changed during the
// handlers they call.
void CheatConsole::Apply(const std::string& code) {
    PetState& p = f.pet;
    const int life = f.Life;
    // Every cheat once: its codes, whether it is for a living pet alone (a gone
    // pet is final: no cheat draws over it or changes what is saved of it), and
    // whether it works only while the room's tick runs.
    struct Row {
        std::vector<std::string> codes;
        bool livingPetOnly;
        bool whileTicking;
        std::function<void()> act;
    };
    // Codes are matched exactly against the uppercased text, and several codes can share one
    // action.
    const Row rows[] = {
        {{"PLUMTREE SAW Q=XY7", "PICKLE JAR MONKEY"}, true, false, [&] {
             Clear();
             Magic();
             // Runs a full study first, which may refuse; the intelligence is still set to 99 as
             // long as Life is unchanged.
             f.study.StudyButtonClick();
             if (!f.SameLife(life)) return;
             Clear();
             p.Intelligence = 99.0f;
             f.SetStatus(Tr("Care", "Your Zibble is now much smarter!"));
         }},
        {{"FIG IN CRISP BREAD"}, true, true, [&] {
             Clear();
             Magic();
             // Forcing hunger keeps FoodButtonClick from refusing; the 10 added below comes at
             // once, and the meal's own gain follows at its last step.
             p.IsHungry = true;
             f.feeding.FoodButtonClick();
             if (!f.SameLife(life)) return;
             p.Weight = float(double(p.Weight) + 10.0);
             f.SetStatus(Tr("Care", "Your Zibble is now fatter."));
         }},
        {{"SHE'S SLEPT GO FISHY"}, true, false, [&] {
             Clear();
             p.Happiness = 6;
             Magic();
         }},
        {{"BLUNDERS", "MOSSYCRATE", "KWYJO"}, false, false, [&] {
             Clear();
             f.SetStatus(Tr("Care", "Invulnerability!"));
             p.Invulnerable = true;
             Magic();
         }},
        {{"GRAVEL AND SUNLIGHT"}, true, true, [&] {
             Clear();
             f.TimerEvent->SetEnabled(false);
             f.platform.sound.Play("yippee.wav");
             f.Image1->SetPicture(BitmapResource("ADVERT"), "ADVERT");
             f.SetStatus(kOtherGamePage);
             // If WaitAlive returns false, no message or mood follows and the tick is not resumed.
             if (!f.WaitAlive(2, 5)) return;
             f.platform.dialogs.Message(QTr("Care", "Do you like Virtual Zibble? Then try Moon Garden, the calm "
                                                    "little game of flowers on the Moon, also by Zibble Games: %1")
                                            .arg(QString::fromUtf8(kOtherGamePage))
                                            .toStdString());
             if (!f.mood.ShowMood()) return;
             f.ResumeTick();  // like a game's end: a pet that fell asleep meanwhile does not sleepwalk
         }},
        {{"BOX CAR JUGGLE", "TOPMOSTDRUM"}, true, false, [&] {
             Clear();
             p.IsNapping = true;
             f.sleep.FallAsleep();  // also for a pet already asleep: its sleep becomes this nap
             // Younger pets nap longer. Example: at 10 half years the nap is (40 - 10)·10 = 300.
             p.NapLength = (40 - p.AgeHalfYears) * 10;
         }},
        {{"PUT ONE STONE ASIDE"}, false, false, [&] {
             Clear();
             // Enables the four game buttons at once, even for a pet that is gone.
             for (GlyphButton* b : {f.BaseballButton, f.MasterMButton, f.MemoryBut, f.SaucerBut}) b->setEnabled(true);
             Magic();
             if (p.Stage == kBaby)
                 f.platform.dialogs.Message(Tr("Care", "Please note, because the baby is not supposed to play "
                                                       "baseball, he will become invisible while playing it."));
         }},
        {{"BLIX", "MURKYBOTTLE", "GROMPF"}, false, false, [&] {
             Magic();
             f.platform.dialogs.Message(Tr("Care", "How dare you enter such vulgar words into my innocent program!"));
             f.platform.dialogs.Message(Tr("Care", "People who will type such foul language do \rnot deserve to play "
                                                   "this game, thus I will end it!"));
             f.close();  // exactly as the user's own closing: both files are written
         }},
        {{"WANDER OUT YONDER"}, false, false, [&] {
             Magic();
             Clear();
             // Replaces the saucer game's two bitmaps for the rest of the run and enables its
             // button.
             f.BoomBitmap = BitmapResource("NERDHIT");
             f.UfoBitmap = BitmapResource("NERD");
             f.platform.dialogs.Message(Tr("Care", "Shoot the Saucers to reveal a terrible alien menace!"));
             f.SaucerBut->setEnabled(true);
         }},
    };
    // The first row holding the code decides and ends the search; an unknown code does nothing and
    // stays in the field.
    for (const Row& row : rows) {
        if (std::find(row.codes.begin(), row.codes.end(), code) == row.codes.end()) continue;
        // A living-pet cheat on a gone pet only clears the field and shows the reset message; a
        // ticking-only cheat while the tick is stopped does nothing and leaves the code in the
        // field.
        if (row.livingPetOnly && p.IsGone) {
            Clear();
            f.SetStatus(ResetYourZibble());
        } else if (!row.whileTicking || f.Ticking()) {
            row.act();
        }
        return;
    }
}

}  // namespace vz
