/*
 * Helpers over the pet record: resetting a fresh pet's statistics, mapping life stages to their
 * stored and translated words, choosing a stage at start-up, and ageing the pet by weekday.
 */
#include "pet/PetState.h"

#include "platform/Language.h"

#include <initializer_list>

namespace vz {

void ResetStatistics(PetState& pet) {
    pet.Happiness = 3;
    pet.Weight = 1.0f;
    pet.AgeHalfYears = 0;
    pet.Intelligence = 0.0f;
    pet.IsHungry = false;
    pet.IsThirsty = false;
    pet.IsIll = false;
}

const char* StageWords(StageKind stage) {
    switch (stage) {
        case StageKind::Baby: return kBaby;
        case StageKind::Kid: return kKid;
        case StageKind::Teen: return kTeenager;
        case StageKind::Adult: return kGrownUp;
        case StageKind::None: break;
    }
    return nullptr;
}

QString ShownStage(const std::string& stage) {
    // A stage is matched by its untranslated text, and only a match is translated.
    for (const char* words : {kBaby, kKid, kTeenager, kGrownUp, kHomeworld})
        if (stage == words) return QTr("Pet", words);
    return QString::fromStdString(stage);
}

// Age, weight and intelligence must all pass a row's thresholds to reach its stage. For example,
// age 20 with weight 8 and intelligence 60 gives Kid, while age 30 with weight 10 stays Kid, since
// 10 is not above 15.
StageKind ChooseStage(int age, float weight, float intelligence) {
    if (age < 0) return StageKind::None;
    if (age <= 8) return StageKind::Baby;
    if (age <= 24) return weight > 7.5f && intelligence > 50.0f ? StageKind::Kid : StageKind::Baby;
    if (age <= 39) return weight > 15.0f && intelligence > 75.0f ? StageKind::Teen : StageKind::Kid;
    return weight > 30.0f && intelligence > 85.0f ? StageKind::Adult : StageKind::Teen;
}

int AgedHalfYears(int age, int savedWeekday, int todayWeekday) {
    // Any change of weekday adds exactly one half-year, however many days have passed.
    return todayWeekday != savedWeekday ? age + 1 : age;
}

}  // namespace vz
