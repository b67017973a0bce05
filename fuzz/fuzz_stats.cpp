// The statistics and preferences parsers take any bytes; whatever they accept
// as a valid pet must survive being written again.
#include "pet/StatsFormat.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const vz::SavedStats s = vz::ParseStatsText(text);
    if (s.Valid) {
        const std::string again =
            vz::WriteStatsText(s.Happiness, s.Weight, s.AgeHalfYears, s.Intelligence, s.Weekday, s.PetName);
        const vz::SavedStats back = vz::ParseStatsText(again);
        // A name holding a line break cannot come from a file's one line, so this must hold.
        if (!back.Valid || back.Happiness != s.Happiness || back.PetName != s.PetName) std::abort();
    }
    if (const auto prefs = vz::ParsePrefsText(text)) {
        if (!vz::ParsePrefsText(vz::WritePrefsText(*prefs))) std::abort();
    }
    return 0;
}
