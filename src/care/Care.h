#pragma once
// What the user does to the pet from the room: feeding, medicine and
// cleaning, study and the report, touching, and the preference menus.
#include <Qt>
#include <string>

namespace vz {

class TForm1;

// New weight after a meal of this size, towards maxWeight.
float WeightAfterMeal(float weight, float maxWeight, int mealSize);
// New intelligence after a lesson of r percent of the distance to 100.
float IntelligenceAfterStudy(float intelligence, int r);
// The statistics sentence.
std::string ReportSentence(const std::string& name, int ageHalfYears, float weight, const std::string& stage,
                           float intelligence, char decimalPoint = '.');

class Feeding {
public:
    explicit Feeding(TForm1& form) : f(form) {}
    void FoodButtonClick();
    void DrinkButtonClick();
    void TreatButtonClick();
    void EatAnimTimerTimer();
    // Steps of the meal under way. Only the meal counts them, so a meal ends at
    // its fifth step whatever the tick or an injection does in between.
    int MealSteps = 0;
    // Ends the meal under way without its end: no weight, no hunger change.
    void StopMeal();

private:
    TForm1& f;
};

class Medicine {
public:
    explicit Medicine(TForm1& form) : f(form) {}
    void InjectButtonClick();
    void InjectAnimTimerTimer();
    void CleanButtonClick();
    // Steps of the injection under way, counted by the injection alone.
    int InjectSteps = 0;
    // Ends the injection under way without its end: the pet stays ill.
    void StopInjection();

private:
    TForm1& f;
};

class Study {
public:
    explicit Study(TForm1& form) : f(form) {}
    void StudyButtonClick();
    void InfoButtonClick();

private:
    TForm1& f;
};

class Touching {
public:
    explicit Touching(TForm1& form) : f(form) {}
    void Image1DblClick();
    void Image1MouseMove();
    void Image1MouseDown(Qt::MouseButton button);
    void WallpaperMouseDown(Qt::MouseButton button);
    void WallpaperMouseUp(Qt::MouseButton button);

private:
    TForm1& f;
};

class PreferenceMenus {
public:
    explicit PreferenceMenus(TForm1& form) : f(form) {}
    void SetWallpaper1Click();
    void SetJPEGOptions();
    void WallpaperVisible1Click();
    void Noisybuttons1Click();
    void AlertWavClick();
    void MaximizeClick();
    // The file the wallpaper dialog holds: the last one confirmed in this run.
    std::string LoadPaperFileName;
    bool WallpaperIsJpeg = false;

private:
    TForm1& f;
};

inline constexpr const char* kOtherGamePage = "https://zibble-games.github.io/moon-garden/";

// The hidden field for cheat codes in the room's bottom right corner.
class CheatConsole {
public:
    explicit CheatConsole(TForm1& form) : f(form) {}
    void Label2DblClick();
    void CheatClick();
    void CheatKeyPress(char key);

private:
    void Apply(const std::string& code);
    void Clear();
    void Magic();
    TForm1& f;
};

}  // namespace vz
