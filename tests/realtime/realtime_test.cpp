// The room on the real platform -- Qt's timers and nested event loops, under
// Xvfb -- for the click orders that once locked a meal for good. Each case
// takes a few seconds of real time: only what the virtual clock cannot stand
// in for belongs here.
#include "app/Zibble.h"
#include "pet/StatsFormat.h"
#include "platform/RealPlatform.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace vz {
namespace {

void RunFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The needle, then food a moment later on an ill and hungry pet: the meal
// still ends after its own five steps.
TEST(RealTimers, TheNeedleThenFoodStillEndsTheMeal) {
    for (const int delay : {180, 300, 420, 500}) {
        SCOPED_TRACE(delay);
        QTemporaryDir dir;
        QFile stats(dir.path() + "/Stats.TXT");
        ASSERT_TRUE(stats.open(QIODevice::WriteOnly));
        RealPlatform real(dir.path().toStdString());
        stats.write(WriteStatsText(3, 5.0f, 2, 10.0f, real.Get().clock.Weekday(), "Zorg").c_str());
        stats.close();
        TForm1 f(real.Get(), dir.path().toStdString());
        real.DialogService().Parent = &f;
        f.FormCreate();
        f.show();
        f.tick.Slow1Click();
        RunFor(2100);  // a tick has run: it restarts in step with the meal below
        PetState& p = f.pet;
        p.Invulnerable = true;
        p.EventRange = 1 << 30;  // no event of the tick gets in the way of the count
        p.IsIll = p.IsHungry = true;
        p.HungerLevel = 3;
        f.InjectButton->click();
        bool fed = false;  // at 500 ms the injection's first step may have made the pet busy
        QTimer::singleShot(delay, &f, [&f, &fed] {
            f.FoodButton->click();
            fed = f.EatAnimTimer->Enabled();
        });
        RunFor(8000);
        EXPECT_TRUE(fed || delay >= 500) << "food refused";
        EXPECT_FALSE(f.EatAnimTimer->Enabled()) << "the meal goes on and on";
        EXPECT_FALSE(p.IsBusy);
        EXPECT_EQ(p.HungerLevel, fed ? 2 : 3);
        EXPECT_FALSE(p.IsIll);
        f.hide();
    }
}

}  // namespace
}  // namespace vz

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
