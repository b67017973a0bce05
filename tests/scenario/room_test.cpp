// The room as built: controls, drawing order, menus and timers; and its start-up and close.
#include "Fixture.h"

#include "app/About.h"
#include "app/Identity.h"
#include "app/SplashScreen.h"
#include "games/Difficulty.h"
#include "games/MM.h"
#include "games/Shootsource.h"
#include "games/memory.h"
#include "pet/NamePet.h"
#include "platform/HelpWindow.h"
#include "platform/Resources.h"
#include "platform/widgets/Controls.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>

namespace vz::test {

// Every control of the room is checked against a table of its geometry, hidden state and tooltip.
// The Movie and the three choice buttons start with zero height.
TEST_F(RoomTest, ControlsStandWhereTheRoomPutsThem) {
    SavePet(3, 5.0f, 2, 10.0f);
    TForm1& f = Start(false);
    // A null key means the tooltip is the hint alone, with no key suffix.
    struct Case { QWidget* w; QRect at; bool hidden; const char* hint; const char* key = nullptr; };
    const Case cases[] = {
        {f.Bevel1, {37, 30, 227, 165}, false, ""},
        {f.Wallpaper, {38, 31, 225, 163}, false, ""},
        {f.Image1, {104, 94, 40, 40}, false, "This is Zorg"},
        {f.Ball, {72, 72, 21, 21}, true, ""},
        {f.Movie, {38, 31, 225, 0}, false, ""},
        {f.Label1, {137, 80, 28, 9}, false, ""},
        {f.Label3, {56, 32, 192, 23}, true, ""},
        {f.RockBut, {56, 160, 57, 0}, true, ""},
        {f.ScissorBut, {120, 160, 65, 0}, true, ""},
        {f.PaperBut, {192, 160, 57, 0}, true, ""},
        {f.Image2, {69, 2, 25, 25}, true, "Alien is hungry"},
        {f.Image3, {109, 2, 25, 25}, true, "Alien is thirsty"},
        {f.Image4, {149, 2, 25, 25}, true, "Alien is ill"},
        {f.Image7, {189, 2, 25, 25}, true, "Alien is dirty"},
        {f.InfoButton, {5, 32, 30, 30}, false, "Show Zibble's statistics.", "I"},
        {f.FoodButton, {5, 64, 30, 30}, false, "Oatmeal Cereal", "F"},
        {f.DrinkButton, {5, 96, 30, 30}, false, "Fresh Milk", "D"},
        {f.TreatButton, {5, 128, 30, 30}, false, "Ice-cream cone", "E"},
        {f.InjectButton, {5, 161, 30, 30}, false, "Hyperdermic Needle", "N"},
        {f.CleanButton, {42, 201, 30, 30}, false, "Clean Zibble's Diaper", "C"},
        {f.StudyButton, {75, 201, 30, 30}, false, "Make Zibble Study", "S"},
        {f.RSPButton, {267, 32, 30, 30}, false, "Play Rock, scissors, paper.", "R"},
        {f.MemoryBut, {267, 64, 30, 30}, false, "Memory Planets", "M"},
        {f.BaseballButton, {267, 96, 30, 30}, false, "Play Baseball", "B"},
        {f.MasterMButton, {267, 128, 30, 30}, false, "Play MasterMind", "G"},
        {f.SaucerBut, {267, 160, 30, 30}, false, "Shoot the Saucers", "U"},
        {f.Label2, {187, 216, 103, 14}, false, ""},
        {f.Cheat, {180, 233, 121, 17}, true, ""},
        {f.StatusBar1, {0, 231, 301, 19}, false, ""},
    };
    for (const Case& c : cases) {
        // The class name in the failure message identifies which control broke, since many hints
        // are empty.
        EXPECT_EQ(c.w->geometry(), c.at) << c.w->metaObject()->className() << " " << c.hint;
        EXPECT_EQ(c.w->isHidden(), c.hidden) << c.hint;
        // The tooltip is the hint, and the room's key for the button after it.
        const std::string tip = c.key ? std::string(c.hint) + " (key " + c.key + ")" : c.hint;
        EXPECT_EQ(c.w->toolTip().toStdString(), tip);
    }
    // 301 by 250 matches the status bar's right and bottom edges: 0+301 wide and 231+19 = 250
    // high.
    EXPECT_EQ(f.Room->size(), QSize(301, 250));
    EXPECT_EQ(f.windowTitle(), "Virtual Zibble 2.21");
    // The window offers no maximize button.
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(f.Label3->text(), "Rock, scissors or paper?");
    EXPECT_EQ(f.Cheat->text(), "Enter Cheats Here!");
    EXPECT_EQ(f.Movie->FileName(), "intro.avi");
    EXPECT_EQ(f.RockBut->text(), "Rock");
    EXPECT_EQ(f.ScissorBut->text(), "Scissors");
    EXPECT_EQ(f.PaperBut->text(), "Paper");
}

// Qt keeps a widget's children in stacking order, later ones drawn above earlier ones. So the
// index in children() gives the drawing order from back to front.
TEST_F(RoomTest, DrawingOrderBackToFront) {
    TForm1& f = Start(false);
    const QObjectList& children = f.Room->children();
    auto z = [&](QWidget* w) { return children.indexOf(w); };
    const std::vector<QWidget*> order = {f.Bevel1, f.Wallpaper, f.Image2, f.Image3,   f.Image4,    f.Ball,
                                         f.Image7, f.Image1,    f.YourHand, f.AlienHand, f.Label1, f.Label3,
                                         f.InfoButton, f.Label2, f.Movie, f.RockBut, f.StatusBar1};
    // Checking each neighbouring pair in turn proves the order of the whole list.
    for (std::size_t i = 1; i < order.size(); ++i) EXPECT_LT(z(order[i - 1]), z(order[i])) << i;
}

// Every menu action's caption, initial check and enabled state is checked. The menu bar has three
// top-level menus, with Options first and Help last. Every timer has its expected interval and is
// still off before the form is shown.
TEST_F(RoomTest, MenusTimersAndStartStates) {
    TForm1& f = Start(false);
    struct Item { QAction* a; const char* caption; bool checked; };
    const Item items[] = {
        {f.Options1->menuAction(), "&Options", false},  {f.RenameZibble1, "Re&set Zibble", false},
        {f.Preferences->menuAction(), "&Preferences", false}, {f.SetWallpaper, "&Change Wallpaper", false},
        {f.WallpaperVisible1, "Wallpaper &visible", true}, {f.Speed1->menuAction(), "&Speed", false},
        {f.Slow1, "&Slow", false}, {f.Normal1, "&Normal", true}, {f.Fast1, "&Fast", false},
        {f.Noisybuttons1, "&Noisy buttons", true}, {f.Alertmethod1->menuAction(), "&Alert method", false},
        {f.AlertWav, "Play Alert.Wav", true}, {f.Maximize, "&Maximize program", false},
        {f.Help1->menuAction(), "&Help", false}, {f.Contents1, "&Contents", false},
        {f.AboutVirtualZibble1, "&About Virtual Zibble", false},
    };
    for (const Item& i : items) {
        EXPECT_EQ(i.a->text().toStdString(), i.caption);
        EXPECT_EQ(i.a->isChecked(), i.checked) << i.caption;
        EXPECT_TRUE(i.a->isEnabled());
    }
    const auto top = f.menuBar()->actions();
    ASSERT_EQ(top.size(), 3);
    EXPECT_EQ(top[0], f.Options1->menuAction());
    EXPECT_EQ(top[2], f.Help1->menuAction());

    // The timers are read through get(), so the table holds plain pointers.
    struct T { Timer* t; int interval; };
    // The need timers' 180000 ms of the design became 420000 at the first ShowMood.
    const T timers[] = {{f.TimerEvent.get(), 2000}, {f.HungryTimer.get(), 420000}, {f.ThirstyTimer.get(), 420000},
                        {f.SickTimer.get(), 420000}, {f.FilthyTimer.get(), 420000}, {f.SleepTimer.get(), 2000},
                        {f.EatAnimTimer.get(), 500}, {f.InjectAnimTimer.get(), 500}, {f.BaseballTimer.get(), 70},
                        {f.GoTimer.get(), 400}};
    // All are off here because Start(false) does not call FormShow; the tick starts there, as the
    // next tests show.
    for (const T& t : timers) {
        EXPECT_EQ(t.t->Interval(), t.interval);
        EXPECT_FALSE(t.t->Enabled());
    }
}

// Fast sets the event range to 50 and behaves as a radio item: choosing it again leaves it
// checked. Maximize and Play Alert.Wav are exclusive, so checking one clears the other. Noisy
// buttons toggles, the wallpaper item hides the picture, and Contents sends a "contents" help
// request.
TEST_F(RoomTest, MenuChecksMoveAsPairsAndRadioGroups) {
    TForm1& f = Start();
    f.Fast1->trigger();
    EXPECT_EQ(Pet().EventRange, 50);
    EXPECT_TRUE(f.Fast1->isChecked());
    EXPECT_FALSE(f.Normal1->isChecked());
    f.Fast1->trigger();  // choosing it again keeps it chosen
    EXPECT_TRUE(f.Fast1->isChecked());
    f.Maximize->trigger();
    EXPECT_TRUE(f.Maximize->isChecked());
    EXPECT_FALSE(f.AlertWav->isChecked());
    f.Noisybuttons1->trigger();
    EXPECT_FALSE(f.Noisybuttons1->isChecked());
    f.WallpaperVisible1->trigger();
    EXPECT_TRUE(f.Wallpaper->isHidden());
    f.Contents1->trigger();
    EXPECT_EQ(sim.HelpRequests, std::vector<std::string>{"contents"});
}

// Starting from a saved pet shows no box, gives a baby with its saved age and sets the hand cursor
// with the named game cursors. The tick starts only when FormShow is called.
TEST_F(RoomTest, StartWithASavedPetShowsNoBoxAndStartsTheTick) {
    SavePet(10, 5.0f, 2, 10.0f);
    TForm1& f = Start(false);
    EXPECT_TRUE(sim.Boxes.empty());
    EXPECT_EQ(Pet().Happiness, 8);  // clamped by the first ShowMood
    EXPECT_EQ(Pet().Stage, "baby");
    EXPECT_EQ(Pet().AgeHalfYears, 2);  // saved today: no ageing
    EXPECT_EQ(f.Image1->Hint(), "This is Zorg");
    EXPECT_EQ(sim.CursorSlot, CrHand);
    EXPECT_EQ(sim.CursorNames[CrBat], "Bat");
    EXPECT_EQ(sim.CursorNames[CrCrosshair2], "Crosshair2");
    EXPECT_FALSE(f.Ticking());
    f.FormShow();
    EXPECT_TRUE(f.Ticking());
}

// With no wave device and 8 bits per pixel, start-up shows exactly two boxes, the sound warning
// first, and leaves Maximize checked.
TEST_F(RoomTest, SoundlessLowColourMachinesAreWarned) {
    sim.WaveDevices = 0;
    sim.BitsPerPixel = 8;
    SavePet(3, 5.0f, 2, 10.0f);
    TForm1& f = Start(false);
    ASSERT_EQ(sim.Boxes.size(), 2u);
    EXPECT_EQ(sim.Boxes[0].Text, "No multimedia sound support detected.");
    EXPECT_EQ(sim.Boxes[1].Kind, "message");
    EXPECT_TRUE(f.Maximize->isChecked());
}

// A saved weight of zero makes the pet dead at start, showing "DEAD" and the reset hint. The tick
// still runs, but the alien never moves.
TEST_F(RoomTest, ASavedWeightBelowTheMinimumIsADeadPet) {
    SavePet(3, 0.0f, 2, 10.0f);
    TForm1& f = Start();
    EXPECT_TRUE(Pet().IsGone);
    EXPECT_EQ(Shown(), "DEAD");
    EXPECT_EQ(f.Status(), "Your Zibble has died. Options > Reset Zibble for a new pet");
    EXPECT_TRUE(f.Ticking());  // it runs, but does nothing
    sim.Advance(10000);
    // (104, 94) is Image1's starting corner from the controls table, so ten seconds of ticks moved
    // nothing.
    EXPECT_EQ(f.Image1->pos(), QPoint(104, 94));
}

// The intro plays with the form disabled and the Movie raised to 163, the wallpaper's height. When
// it ends, the Movie collapses, the form is enabled again, the tick starts and a bitmap from the
// wallpaper folder becomes the room's picture.
TEST_F(RoomTest, TheIntroEndsInTheRunningRoom) {
    SavePet(3, 5.0f, 2, 10.0f);
    QDir(dir.path()).mkdir("wallpaper");
    QImage beach(225, 163, QImage::Format_RGB32);
    beach.fill(Qt::yellow);
    ASSERT_TRUE(beach.save(PathOf("wallpaper/beach.bmp"), "BMP"));
    TForm1& f = Start(false);
    // With IntroStarted set, FormShow leaves the tick off, so only the end of the intro can start
    // it.
    Pet().IntroStarted = true;
    f.FormShow();
    EXPECT_FALSE(f.Ticking());
    f.setEnabled(false);
    f.PlayIntro();
    EXPECT_EQ(f.Movie->height(), 163);
    // 30 frames at 15 per second take 2000 ms; the extra 100 ms lets the end of the intro run.
    sim.Advance(30 * 1000 / 15 + 100);  // 30 frames at 15 a second, then the half-second pause
    EXPECT_EQ(sim.MoviesPlayed, std::vector<std::string>{"intro.avi 1..30"});
    EXPECT_TRUE(sim.Played("mumble.wav"));
    EXPECT_EQ(f.Movie->height(), 0);
    EXPECT_TRUE(f.isEnabled());
    EXPECT_TRUE(f.Ticking());
    // The picture is named by a backslash-separated relative path, not by the full path of the
    // saved file.
    EXPECT_EQ(f.Wallpaper->PictureName(), "wallpaper\\beach.bmp");
}

// If the intro clip is missing, the tick still starts within a second.
TEST_F(RoomTest, AMissingIntroStillStartsThePet) {
    SavePet(3, 5.0f, 2, 10.0f);
    sim.MissingClips.insert("intro.avi");
    TForm1& f = Start(false);
    Pet().IntroStarted = true;
    f.FormShow();
    f.PlayIntro();
    sim.Advance(1000);
    EXPECT_TRUE(f.Ticking());
    // No wallpaper folder was created in this test, so there is no beach picture to load.
    EXPECT_EQ(f.Wallpaper->PictureName(), "WALLPAPER");  // no beach: the room keeps its picture
}

// The about box has a fixed title, size and button. Triggering its action twice leaves one visible
// window. A mouse release on the link label passes the project page to the label's OpenUrl hook,
// and the button hides the box.
TEST_F(RoomTest, TheAboutBoxIsOneWindowBroughtToTheFront) {
    TForm1& f = StartPet();
    TAboutBox about;
    about.OpenFrom(f.AboutVirtualZibble1);
    EXPECT_EQ(about.windowTitle(), "About Zibble version 2.21");
    EXPECT_EQ(about.size(), QSize(250, 298));
    EXPECT_EQ(about.TheButton->text(), "Okay, go away now");
    EXPECT_EQ(about.URLLabel1->Url(), kProjectPage);
    QString opened;
    // The hook only records the address that the release passes to it.
    about.URLLabel1->OpenUrl = [&](const QString& url) { opened = url; };
    f.AboutVirtualZibble1->trigger();
    f.AboutVirtualZibble1->trigger();
    EXPECT_TRUE(about.isVisible());
    // (5, 5) lies inside the label, and the left button is already released.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(about.URLLabel1, &release);
    EXPECT_EQ(opened, kProjectPage);
    about.TheButton->click();
    EXPECT_FALSE(about.isVisible());
}

// The desktop shows the alien for every window of the game; the saucer game has an icon of its own.
TEST_F(RoomTest, EveryWindowButTheSaucerGameCarriesTheAlienIcon) {
    // SetUpIdentity changes the application-wide icon and name, so the name is kept here and both
    // are restored at the end. Otherwise they would leak into later tests.
    const QString name = QCoreApplication::applicationName();
    SetUpIdentity();  // as the program's start does
    TForm1& f = StartPet();
    TSplash splash(sim.Get());
    TAboutBox about;
    TInputName names(f);
    TMMForm mm(f);
    TMemoryForm memory(f);
    TDifficultyForm chooser;
    TSaucerForm saucers(f, chooser);
    HelpWindow help;
    const QIcon alien = AppIcon();
    for (QWidget* w : {static_cast<QWidget*>(&f), static_cast<QWidget*>(&splash), static_cast<QWidget*>(&about),
                       static_cast<QWidget*>(&names), static_cast<QWidget*>(&mm), static_cast<QWidget*>(&memory),
                       static_cast<QWidget*>(&chooser), static_cast<QWidget*>(&help)}) {
        SCOPED_TRACE(w->windowTitle().toStdString());
        // The icons are compared as images at three sizes, since QIcon has no equality check.
        for (int size : {16, 32, 256})
            EXPECT_TRUE(w->windowIcon().pixmap(size).toImage() == alien.pixmap(size).toImage()) << size;
    }
    // The saucer window is left out of the loop above and is expected to have a different icon.
    EXPECT_FALSE(saucers.windowIcon().pixmap(32).toImage() == alien.pixmap(32).toImage());
    QApplication::setWindowIcon(QIcon());
    QCoreApplication::setApplicationName(name);
}

// The splash's title dissolves in small steps over about a second of the
// platform's clock, handling no event meanwhile, and ends as the picture on
// navy; the two-second hold still ends on time.
TEST(Splash, TheTitleDissolvesOverASecondWithinTheTwoSecondHold) {
    // The platform's waiter is wrapped so that every Sleep during the splash's dissolve records
    // its time, its length and how many pixels have changed so far. The test then checks the total
    // duration, that no timer fired, the final picture, the size of each batch and the progress at
    // half time.
    SimPlatform sim;
    Platform& base = sim.Get();
    struct Step {
        std::int64_t at;
        int ms, turned;
    };
    std::vector<Step> steps;
    std::function<int()> turned;
    // Pause is passed straight through. Sleep records before it delegates, so each step counts the
    // pixels changed before that wait.
    struct Watch final : Waiter {
        Waiter& inner;
        std::function<void(int)> onSleep;
        Watch(Waiter& w, std::function<void(int)> f) : inner(w), onSleep(std::move(f)) {}
        void Pause(unsigned s, unsigned ms) override { inner.Pause(s, ms); }
        void Sleep(int ms) override {
            onSleep(ms);
            inner.Sleep(ms);
        }
    } watch(base.waiter, [&](int ms) { steps.push_back({sim.Now(), ms, turned()}); });
    // The copy of the platform keeps every service but the waiter, which is replaced by the watch.
    Platform platform{base.clock, base.timers, watch,       base.random, base.sound,
                      base.dialogs, base.cursors, base.help, base.video,  base.screen};

    TSplash splash(platform);
    const Dissolve& fade = *splash.HarmFade1;
    // The expected end picture is 350 by 64, navy (0, 0, 128), with the SPLASH bitmap drawn at the
    // top-left corner.
    QImage target(350, 64, QImage::Format_RGB32);
    target.fill(QColor(0, 0, 128));
    QPainter(&target).drawImage(0, 0, BitmapResource("SPLASH"));
    // copy() makes a separate image, so the baseline stays fixed while the shown picture changes.
    const QImage start = fade.Shown().copy();
    const int total = 350 * 64;
    // This counts the pixels that differ from the first picture, out of 350 × 64 = 22400.
    turned = [&] {
        int n = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 350; ++x) n += fade.Shown().pixel(x, y) != start.pixel(x, y);
        return n;
    };
    int ticks = 0;
    // A 50 ms timer that counts its ticks. Any tick during Execute would show that the dissolve
    // let events run.
    auto timer = base.timers.Create(50);
    timer->OnTimer = [&] { ++ticks; };
    timer->SetEnabled(true);

    splash.FormShow();
    const std::int64_t began = sim.Now();
    splash.HarmFade1->Execute(7);
    const std::int64_t took = sim.Now() - began;

    EXPECT_GE(took, 800);
    EXPECT_LE(took, 1200);
    EXPECT_EQ(ticks, 0) << "the dissolve handled a timer";
    // The target is converted to the shown picture's format, so the comparison ignores the pixel
    // format and checks only colours.
    EXPECT_TRUE(fade.Shown() == target.convertToFormat(fade.Shown().format()));
    // Many short waits, each after a batch of at most 500 pixels, the picture half done at half time.
    ASSERT_GE(steps.size(), 30u);
    int before = 0;
    std::optional<int> half;
    for (const Step& s : steps) {
        EXPECT_LE(s.ms, 50);
        EXPECT_GT(s.turned, before);
        EXPECT_LE(s.turned - before, 500);
        before = s.turned;
        // The half-way count is taken at the first wait at or after half the total. For example,
        // if the dissolve took 1000 ms, it is the first wait 500 ms or more after the start.
        if (!half && s.at - began >= took / 2) half = s.turned;
    }
    ASSERT_TRUE(half);
    // 30% and 70% of 22400 are 6720 and 15680 pixels.
    EXPECT_GT(*half, total * 3 / 10);
    EXPECT_LT(*half, total * 7 / 10);

    EXPECT_TRUE(splash.FormCloseQuery());
    // The close waits out the rest of the hold, so 2001 ms have passed since ShownAt, however long
    // the dissolve took.
    EXPECT_EQ(sim.Now() - splash.ShownAt, 2001);
}

}  // namespace vz::test
