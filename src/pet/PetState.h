#pragma once
// The one pet record. Every part of the game reads and writes it in place.
#include <QtGlobal>
#include <string>

class QString;

namespace vz {

inline constexpr const char* kNoPetName = "FirstTimeUsed";

// The least a living pet weighs: a start finds a lighter one dead, so nothing
// takes a living pet below it (a saved weight of "0.01" reads back as this).
inline constexpr float kLeastWeight = 0.01f;
// Whether a pet of this weight lives: a loaded pet, a kept backup, a starving pet.
inline bool LivesAtWeight(float weight) { return weight >= kLeastWeight; }

struct PetState {
    // Saved in the statistics file.
    int Happiness = 0;
    float Weight = 0.0f;
    int AgeHalfYears = 0;
    float Intelligence = 0.0f;
    std::string PetName;

    // Flags, all false at program start.
    bool IsHungry = false;
    bool IsThirsty = false;
    bool IsIll = false;
    bool IsDirty = false;
    bool IsWeak = false;
    bool IsAsleep = false;
    bool IsNapping = false;
    bool TreatEaten = false;
    bool HasHiccups = false;
    bool Invulnerable = false;
    bool IsGone = false;
    bool IsBusy = false;
    bool IntroStarted = false;

    // Levels and settings.
    int HungerLevel = 0;
    int TreatLevel = 0;
    int MealSize = 0;
    float MaxWeight = 0.0f;
    int EventRange = 0;
    int BedHour = 0;
    int WakeHour = 0;
    int NapLength = 0;
    int SleepCounter = 0;
    std::string Stage;
    std::string WallpaperFile;
    std::string StartDir;

    // Display counters.
    int MoodFrame = 0;
    int AnimFrame = 0;
    int Checksum = 0;
};

// The statistics of a fresh pet: happiness 3, 1 kg, newborn, untaught, and
// neither hungry, thirsty nor ill. Everything else is left as it is.
void ResetStatistics(PetState& pet);

enum class StageKind { None, Baby, Kid, Teen, Adult };

// A living pet's stage in its record, the words its report and the backups show.
//: A stage of the pet's life, as in "Zorg is currently a baby"
inline constexpr char kBaby[] = QT_TRANSLATE_NOOP("Pet", "baby");
//: A stage of the pet's life, as in "Zorg is currently a kid"
inline constexpr char kKid[] = QT_TRANSLATE_NOOP("Pet", "kid");
//: A stage of the pet's life, as in "Zorg is currently a teenager"
inline constexpr char kTeenager[] = QT_TRANSLATE_NOOP("Pet", "teenager");
// A grown-up pet has left the room: its stage is named only in the backups' list.
//: A stage of the pet's life, as the list of backups names it
inline constexpr char kGrownUp[] = QT_TRANSLATE_NOOP("Pet", "grown up");
// The record's stage once the grown-up pet has gone home.
//: A stage of the pet's life, as in "Zorg is currently a citizen on his homeworld"
inline constexpr char kHomeworld[] = QT_TRANSLATE_NOOP("Pet", "citizen on his homeworld");
// The words of a stage; null for none. They are the record's, compared by the game.
const char* StageWords(StageKind stage);
// A stage's words as the player reads them, in the player's language; words
// that are no stage are shown as they are.
QString ShownStage(const std::string& stage);

// The stage a pet of this age, weight and intelligence is loaded as at start-up.
// Past 100 half-years a pet is judged as in the last row: a teenager that never
// thrived stays a teenager rather than turning invisible.
StageKind ChooseStage(int ageHalfYears, float weight, float intelligence);

// The age after a start-up: one half-year more when today's weekday differs
// from the one saved with the pet (0 when there was no saved pet).
int AgedHalfYears(int ageHalfYears, int savedWeekday, int todayWeekday);

}  // namespace vz
