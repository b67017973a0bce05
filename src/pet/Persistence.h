#pragma once
// The statistics file "Stats.TXT" and the preferences file "preferences.TXT"
// in the working directory.
#include <string>

namespace vz {

class TForm1;

class Persistence {
public:
    explicit Persistence(TForm1& form) : f(form) {}
    // Fills the saved statistics; returns the saved weekday (0 when there was no file).
    int LoadStats();
    void ResetStats();
    bool WriteStats();
    bool WritePrefs();
    void LoadPrefs();

    std::string StatsPath() const;
    std::string PrefsPath() const;

private:
    bool WriteFile(const std::string& path, const std::string& text);
    TForm1& f;
};

}  // namespace vz
