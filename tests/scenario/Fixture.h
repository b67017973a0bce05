#pragma once
// One room on the virtual clock, in a temporary working directory.
#include "SimPlatform.h"
#include "app/Zibble.h"
#include "pet/StatsFormat.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vz::test {

inline void WriteText(const QString& path, const std::string& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.data(), qint64(text.size()));
}

inline std::string ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

class RoomTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    SimPlatform sim;
    std::unique_ptr<TForm1> form;

    std::string Dir() const { return dir.path().toStdString(); }
    QString PathOf(const char* name) const { return dir.path() + '/' + name; }

    // A saved pet, written as the game writes it, on today's weekday.
    void SavePet(int happiness, float weight, int age, float intelligence, const std::string& name = "Zorg",
                 int weekday = -1) {
        if (weekday < 0) weekday = sim.LocalNow().Weekday;
        WriteText(PathOf("Stats.TXT"), WriteStatsText(happiness, weight, age, intelligence, weekday, name));
    }

    // Builds the room and runs its start-up as far as the first showing.
    TForm1& Start(bool show = true) {
        form = std::make_unique<TForm1>(sim.Get(), Dir());
        form->FormCreate();
        if (show) form->FormShow();
        return *form;
    }

    // A living, awake pet whose tick runs; nothing was rolled yet.
    TForm1& StartPet(int happiness = 3, float weight = 5.0f, int age = 2, float intelligence = 10.0f) {
        SavePet(happiness, weight, age, intelligence);
        return Start();
    }

    // An awake pet whose first tick has run, with quiet ticks from now on and no records yet.
    TForm1& Ready(int happiness = 3, float weight = 5.0f, int age = 2, float intelligence = 10.0f) {
        TForm1& f = StartPet(happiness, weight, age, intelligence);
        QuietTicks();
        NextTick();
        sim.ClearRecords();
        return f;
    }

    PetState& Pet() { return form->pet; }
    static SimTimer& Sim(const std::unique_ptr<Timer>& t) { return static_cast<SimTimer&>(*t); }

    // Scripts the rolls of the next event tick: the step, both directions and the event.
    void ScriptTick(int event, std::initializer_list<std::pair<int, int>> after = {}, int stepRoll = 0,
                    int down = 0, int right = 0) {
        sim.ScriptRolls({{30, stepRoll}, {2, down}, {2, right}, {Pet().EventRange, event}});
        for (const auto& r : after) sim.ScriptRoll(r.first, r.second);
    }
    // Runs virtual time to just after the next firing of the event tick.
    void NextTick() {
        ASSERT_TRUE(form->TimerEvent->Enabled());
        sim.Advance(Sim(form->TimerEvent).Due() - sim.Now() + 200);
    }
    // Rolls nothing happens on: event 5 for every unscripted tick.
    void QuietTicks() { sim.SetRollDefault(Pet().EventRange, 5); }
    const std::string& Shown() { return form->Image1->PictureName(); }
    bool HasBox(const std::string& text) const {
        for (const auto& b : sim.Boxes)
            if (b.Text == text) return true;
        return false;
    }
};

}  // namespace vz::test
