#pragma once
// The text forms of the statistics and preferences files, as pure functions.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vz {

// A real with exactly two decimals, right-aligned in at least four characters;
// the hundredth is rounded half away from zero from the exact single value.
std::string FormatReal2(float value);

// The report's form: the single value expanded to 18 significant digits, then
// cut after the second decimal, a following digit of 5 or more rounding up.
std::string FormatReport2(float value, char decimalPoint = '.');

// Nearest integer, a value exactly halfway going to the even neighbour,
// saturated to the 64-bit range.
std::int64_t RoundHalfEven(double value);

// The check value of line 7, from the whole numbers of lines 1 to 4: one-to-one
// over the values a pet reaches.
std::int32_t CheckValue(std::int32_t happiness, std::int32_t ageHalfYears, std::int64_t wholeWeight,
                        std::int64_t wholeIntelligence);
// The check value files were written with before; still accepted when read.
std::int32_t LegacyCheckValue(std::int32_t happiness, std::int32_t ageHalfYears, std::int64_t wholeWeight,
                              std::int64_t wholeIntelligence);

// Numbers read from the start of a line, leading blanks skipped, the rest of
// the line ignored. Nothing when the line does not start with one.
std::optional<std::int32_t> ParseLeadingInt(const std::string& line);
std::optional<double> ParseLeadingReal(const std::string& line);

struct SavedStats {
    std::int32_t Happiness = 0;
    float Weight = 0;
    std::int32_t AgeHalfYears = 0;
    float Intelligence = 0;
    std::int32_t Weekday = 0;
    std::string PetName;
    std::int32_t StoredCheck = 0;
    std::int32_t ComputedCheck = 0;
    bool Valid = false;  // every line present and readable, and the check matches
    bool NameRead = false;
};

// Builds the file text; `check` receives the value written on line 7.
std::string WriteStatsText(int happiness, float weight, int ageHalfYears, float intelligence, int weekday,
                           const std::string& petName, std::int32_t* check = nullptr);
SavedStats ParseStatsText(const std::string& text);

struct SavedPrefs {
    std::string WallpaperFile;
    int EventRange = 200;
    int NoisyButtons = 1;
    int AlertMethod = 0;
};
std::string WritePrefsText(const SavedPrefs& prefs);
std::optional<SavedPrefs> ParsePrefsText(const std::string& text);

// The file's lines, without their CR LF (or a lone LF).
std::vector<std::string> SplitLines(const std::string& text);

}  // namespace vz
