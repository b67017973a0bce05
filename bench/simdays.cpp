// Simulated pet-days per second: the real room on the virtual clock, its pet
// invulnerable and on the fast speed, against a floor of the same virtual time
// with one bare 2-second timer. Prints one line.
#include "SimPlatform.h"
#include "app/Zibble.h"
#include "pet/StatsFormat.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

namespace {
constexpr std::int64_t kDay = 24LL * 3600 * 1000;

double Seconds(const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int days = argc > 1 ? std::atoi(argv[1]) : 3;

    const double floor = Seconds([&] {
        vz::SimPlatform sim;
        auto timer = sim.Get().timers.Create(2000);
        int fired = 0;
        timer->OnTimer = [&] { ++fired; };
        timer->SetEnabled(true);
        sim.Advance(days * kDay);
    });

    QTemporaryDir dir;
    vz::SimPlatform sim;
    QFile stats(dir.path() + "/Stats.TXT");
    stats.open(QIODevice::WriteOnly);
    stats.write(vz::WriteStatsText(3, 5.0f, 2, 10.0f, sim.LocalNow().Weekday, "Bench").c_str());
    stats.close();
    vz::TForm1 form(sim.Get(), dir.path().toStdString());
    form.FormCreate();
    form.FormShow();
    form.pet.Invulnerable = true;
    form.tick.Fast1Click();
    const double game = Seconds([&] { sim.Advance(days * kDay); });

    std::printf("simulated pet-days per second: game %.1f, bare 2-second timer %.1f, cost ratio %.1f\n",
                days / game, days / floor, game / floor);
    return 0;
}
