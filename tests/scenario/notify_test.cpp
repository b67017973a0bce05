// Need notifications: a need's alert also posted on the desktop while the player is in another window.
#include "Fixture.h"

#include "app/Comforts.h"
#include "app/Settings.h"

#include <QTemporaryDir>

namespace vz::test {

using NotifyTest = RoomTest;

// Four need events run in turn with the option on and the room inactive; each must post exactly
// its own status words.
TEST_F(NotifyTest, EachNeedsAlertIsPostedWhileTheRoomIsNotActive) {
    TForm1& f = StartPet();
    f.comforts->options.NeedNotifications = true;
    f.comforts->Apply();
    EXPECT_TRUE(f.comforts->NeedNotify1->isChecked());
    QuietTicks();
    // Stands for the player being in another window.
    sim.RoomActive = false;
    const struct {
        int event;
        std::initializer_list<std::pair<int, int>> rolls;
        const char* words;
    } needs[] = {
        {0, {{3, 0}}, "I'm hungry!"},
        {2, {}, "I'm thirsty!"},
        {4, {}, "I need a new diaper!"},
        {6, {{2, 0}}, "I am ill!"},
    };
    for (const auto& need : needs) {
        // Cleared each pass, so the equality below sees only this tick's post and not an earlier
        // need's.
        sim.Notifications.clear();
        ScriptTick(need.event, need.rolls);
        NextTick();
        EXPECT_EQ(f.Status(), need.words);
        EXPECT_EQ(sim.Notifications, std::vector<std::string>{need.words}) << need.words;
        // The desktop post comes on top of the sound, not in place of it.
        EXPECT_TRUE(sim.Played("Alert.wav") || sim.Played("poo.wav"));  // the alert itself as always
    }
}

TEST_F(NotifyTest, NothingIsPostedWhileTheRoomIsActiveOrWithTheOptionOff) {
    TForm1& f = StartPet();
    QuietTicks();
    EXPECT_FALSE(f.comforts->NeedNotify1->isChecked());  // off by default
    // Each pass has just one blocker: first the option is off with the room inactive, then the
    // option is on with the room active.
    for (const bool on : {false, true}) {
        f.comforts->options.NeedNotifications = on;
        f.comforts->Apply();
        sim.RoomActive = on;  // off: the player is away, yet nothing; on: the player is in the room
        ScriptTick(0, {{3, 0}});
        NextTick();
        EXPECT_EQ(f.Status(), "I'm hungry!");
        EXPECT_TRUE(sim.Notifications.empty()) << "option " << on;
    }
}

TEST_F(NotifyTest, TooMuchIceCreamIsPostedToo) {
    TForm1& f = Ready(5);
    f.comforts->options.NeedNotifications = true;
    sim.RoomActive = false;
    Pet().TreatLevel = 8;
    // Scripted rolls drive the ice-cream path to its sick outcome; the default roll keeps later
    // rolls from changing the result.
    sim.ScriptRolls({{4, 1}, {4, 0}, {2, 0}});  // treat level 9
    sim.SetRollDefault(4, 0);
    f.feeding.TreatButtonClick();
    // Lets the treat's wait run out before its status and post are read.
    sim.Advance(2600);
    EXPECT_EQ(f.Status(), "Oooh... I feel sick now!");
    EXPECT_EQ(sim.Notifications, std::vector<std::string>{"Oooh... I feel sick now!"});
}

TEST_F(NotifyTest, TheOptionIsKeptInOurOwnSettingsFile) {
    QTemporaryDir config;
    TForm1& f = Ready();
    // Points the settings at a temporary folder so the test never touches a real settings file.
    f.comforts->SettingsPath = (config.path() + "/virtual-zibble/settings.conf").toStdString();
    f.comforts->NeedNotify1->trigger();
    Settings read;
    // A fresh Settings reads the file after each toggle, so each click must write it at once.
    read.Load(f.comforts->SettingsPath);
    EXPECT_TRUE(read.NeedNotifications);
    f.comforts->NeedNotify1->trigger();
    read.Load(f.comforts->SettingsPath);
    EXPECT_FALSE(read.NeedNotifications);
}

}  // namespace vz::test
