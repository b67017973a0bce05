// The options of our own beyond away mode: the sound's volume and mute, a room
// kept on top, and a start at login. Each one's default leaves the game as it
// plays without it, and each is kept in our own settings file at once.
#include "Fixture.h"

#include "app/Autostart.h"
#include "app/Comforts.h"
#include "platform/Language.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <sys/stat.h>

namespace vz::test {

class OptionsTest : public RoomTest {
protected:
    QTemporaryDir config;  // the player's $XDG_CONFIG_HOME
    QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");

    void SetUp() override { qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path())); }
    void TearDown() override {
        form.reset();
        if (hadConfig) qputenv("XDG_CONFIG_HOME", oldConfig);
        else qunsetenv("XDG_CONFIG_HOME");
    }
    // The options read and applied as the program does at a start.
    TForm1& WithOptions(TForm1& f) {
        ComfortsSetup setup;
        setup.SettingsPath = Settings::DefaultPath();
        setup.AutostartPath = Settings::AutostartPath();
        setup.LauncherPath = "/usr/bin/true";  // stands for the installed launcher
        f.comforts->Open(std::move(setup));
        return f;
    }
    static Settings Saved() {
        Settings s;
        s.Load(Settings::DefaultPath());
        return s;
    }
    QStringList ConfigFiles() const {
        QStringList files;
        for (QDirIterator it(config.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
            files << it.next();
        return files;
    }
    QString Entry() const { return config.path() + "/autostart/virtual-zibble.desktop"; }
    // The command of a desktop entry.
    static std::string ExecOf(const QString& path) {
        for (const QString& line : QString::fromStdString(ReadText(path)).split('\n'))
            if (line.startsWith("Exec=")) return line.mid(5).toStdString();
        return {};
    }
};

TEST_F(OptionsTest, AtTheirDefaultsTheOptionsChangeNothingAndWriteNothing) {
    TForm1& f = WithOptions(Ready());
    EXPECT_EQ(sim.Volume, 100);
    EXPECT_FALSE(sim.Muted);
    EXPECT_TRUE(f.comforts->Volume100->isChecked());
    EXPECT_FALSE(f.comforts->Mute1->isChecked());
    EXPECT_FALSE(f.comforts->OnTop1->isChecked());
    EXPECT_FALSE(f.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(f.comforts->StartAtLogin1->isChecked());
    EXPECT_TRUE(f.comforts->Zoom1x->isChecked());
    ScriptTick(0, {{3, 2}});  // hungry
    NextTick();
    EXPECT_TRUE(sim.Played("Alert.wav"));
    EXPECT_EQ(sim.Restores, 0);
    ASSERT_TRUE(f.FormCloseQuery());
    EXPECT_EQ(ConfigFiles().join(' ').toStdString(), "") << "no settings file, no autostart entry";
}

// Muted, the need's alert is not heard, so the room calls the player as
// "Maximize program" does, whatever the alert method.
TEST_F(OptionsTest, AMutedAlertCallsThePlayerTheOtherWay) {
    struct Case {
        const char* what;
        bool maximize, muted;
        bool wantSound;  // asked of the sound service (silent when muted)
        int wantRestores;
    };
    const Case cases[] = {
        {"Play Alert.Wav", false, false, true, 0},
        {"Play Alert.Wav, muted", false, true, true, 1},
        {"Maximize program, muted", true, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.reset();
        sim.Restores = 0;
        TForm1& f = WithOptions(Ready());
        if (c.maximize) f.Maximize->trigger();
        if (c.muted != f.comforts->options.Muted) f.comforts->Mute1->trigger();
        EXPECT_EQ(sim.Muted, c.muted);
        sim.ClearRecords();
        ScriptTick(0, {{3, 2}});  // hungry
        NextTick();
        EXPECT_EQ(f.Status(), "I'm hungry!");
        EXPECT_EQ(sim.Played("Alert.wav"), c.wantSound);
        EXPECT_EQ(sim.Restores, c.wantRestores);
        if (c.wantRestores) {
            EXPECT_EQ(sim.RestoreWords, "I'm hungry!");
        }
    }
}

// The nap's yawn holds the game for its length: muted it is not heard, and
// holds the game just as long.
TEST_F(OptionsTest, AMutedYawnTakesAsLongAsAHeardOne) {
    sim.SoundLengthMs["yawn.wav"] = 1700;
    std::int64_t held[2] = {-1, -1};
    for (const bool muted : {false, true}) {
        SCOPED_TRACE(muted ? "muted" : "heard");
        form.reset();
        sim.ClearRecords();
        TForm1& f = WithOptions(StartPet(3, 5.0f, 2));
        if (muted) f.comforts->Mute1->trigger();
        ASSERT_EQ(sim.Muted, muted);
        QuietTicks();
        ScriptTick(7);  // a baby naps
        const auto tick = f.TimerEvent->OnTimer;
        f.TimerEvent->OnTimer = [&, tick] {
            const std::int64_t at = sim.Now();
            tick();
            held[muted] = sim.Now() - at;
        };
        NextTick();
        ASSERT_TRUE(Pet().IsNapping);
        EXPECT_TRUE(sim.Played("sync:yawn.wav"));
    }
    EXPECT_GE(held[false], 1700);
    EXPECT_EQ(held[true], held[false]);
}

TEST_F(OptionsTest, VolumeAndMuteReachTheSoundAndAreKeptInOurOwnFile) {
    TForm1& f = WithOptions(Ready());
    ASSERT_TRUE(f.FormCloseQuery());
    const std::string prefs = ReadText(PathOf("preferences.TXT"));
    EXPECT_EQ(f.comforts->Volume1->title(), QStringLiteral("V&olume"));
    struct Step {
        const char* what;
        QAction* item;
        int volume;
        bool muted;
    };
    const Step steps[] = {
        {"75%", f.comforts->Volume75, 75, false},        {"25%", f.comforts->Volume25, 25, false},
        {"mute", f.comforts->Mute1, 25, true},           {"50% while muted", f.comforts->Volume50, 50, true},
        {"sound on again", f.comforts->Mute1, 50, false}, {"100%", f.comforts->Volume100, 100, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.item->trigger();
        EXPECT_EQ(sim.Volume, s.volume);
        EXPECT_EQ(sim.Muted, s.muted);
        for (QAction* choice : f.comforts->Volume1->actions())
            EXPECT_EQ(choice->isChecked(), choice->text() == QString("&%1%").arg(s.volume)) << choice->text().toStdString();
        EXPECT_EQ(f.comforts->Mute1->isChecked(), s.muted);
        EXPECT_EQ(Saved().Volume, s.volume);
        EXPECT_EQ(Saved().Muted, s.muted);
    }
    f.comforts->Volume25->trigger();
    f.comforts->Mute1->trigger();
    ASSERT_TRUE(f.FormCloseQuery());
    EXPECT_EQ(ReadText(PathOf("preferences.TXT")), prefs) << "preferences.TXT keeps its bytes";
    form.reset();
    sim.Volume = 100;
    sim.Muted = false;
    TForm1& next = WithOptions(Start());
    EXPECT_EQ(sim.Volume, 25) << "the next start";
    EXPECT_TRUE(sim.Muted);
    EXPECT_TRUE(next.comforts->Volume25->isChecked());
    EXPECT_TRUE(next.comforts->Mute1->isChecked());
}

// The scale is fixed as the program starts: a new zoom is kept and said to show
// from the next start, which reads it before any window.
TEST_F(OptionsTest, AZoomIsKeptAndShowsFromTheNextStart) {
    TForm1& f = WithOptions(Ready());
    ASSERT_TRUE(f.FormCloseQuery());
    const std::string prefs = ReadText(PathOf("preferences.TXT"));
    struct Step {
        const char* what;
        QAction* item;
        int kept;
        bool said;  // whether a box says the size changes at the next start
    };
    const Step steps[] = {
        {"3x", f.comforts->Zoom3x, 3, true},  {"3x again", f.comforts->Zoom3x, 3, false}, {"2x", f.comforts->Zoom2x, 2, true},
        {"back to 1x", f.comforts->Zoom1x, 1, false}, {"2x once more", f.comforts->Zoom2x, 2, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        sim.Boxes.clear();
        s.item->trigger();
        EXPECT_EQ(Saved().Zoom, s.kept);
        for (QAction* choice : f.comforts->Zoom1->actions())
            EXPECT_EQ(choice->isChecked(), choice == s.item) << choice->text().toStdString();
        ASSERT_EQ(sim.Boxes.size(), s.said ? 1u : 0u);
        if (s.said) {
            EXPECT_EQ(sim.Boxes[0].Text, "Virtual Zibble is drawn at the new size from its next start.");
        }
    }
    ASSERT_TRUE(f.FormCloseQuery());
    EXPECT_EQ(ReadText(PathOf("preferences.TXT")), prefs) << "preferences.TXT keeps its bytes";
    form.reset();
    TForm1& next = WithOptions(Start());
    EXPECT_TRUE(next.comforts->Zoom2x->isChecked()) << "the next start";

    // A zoom the game does not offer, or no number, is the default.
    for (const char* bad : {"0", "4", "-2", "big"}) {
        WriteText(QString::fromStdString(Settings::DefaultPath()), std::string("[window]\nzoom=") + bad + "\n");
        EXPECT_EQ(Saved().Zoom, 1) << bad;
    }
}

TEST_F(OptionsTest, OnX11AlwaysOnTopKeepsTheRoomAboveWhereItStands) {
    TForm1& f = Ready();
    f.comforts->CanStayOnTop = true;  // as on X11
    WithOptions(f);
    EXPECT_TRUE(f.comforts->OnTop1->isEnabled());
    EXPECT_EQ(f.comforts->OnTop1->text(), QStringLiteral("Always on &top"));
    f.show();
    f.move(123, 77);
    const QPoint at = f.pos();
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        f.comforts->OnTop1->trigger();
        EXPECT_EQ(f.windowFlags().testFlag(Qt::WindowStaysOnTopHint), on);
        EXPECT_EQ(f.comforts->OnTop1->isChecked(), on);
        EXPECT_TRUE(f.isVisible()) << "the room stays shown";
        EXPECT_EQ(f.pos(), at);
        EXPECT_EQ(Saved().AlwaysOnTop, on);
    }
    f.comforts->OnTop1->trigger();
    form.reset();
    TForm1& next = Start();
    next.comforts->CanStayOnTop = true;
    WithOptions(next);
    EXPECT_TRUE(next.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << "the next start";
    EXPECT_TRUE(next.comforts->OnTop1->isChecked());
}

TEST_F(OptionsTest, WhereTheWindowSystemCannotKeepTheRoomOnTopTheItemSaysSoAndIsOff) {
    Settings kept;
    kept.AlwaysOnTop = true;  // chosen in an X11 session
    ASSERT_TRUE(kept.Save(Settings::DefaultPath()));
    TForm1& f = Ready();
    f.comforts->CanStayOnTop = false;  // as on Wayland
    WithOptions(f);
    EXPECT_FALSE(f.comforts->OnTop1->isEnabled());
    EXPECT_FALSE(f.comforts->OnTop1->isChecked());
    EXPECT_EQ(f.comforts->OnTop1->text(), QStringLiteral("Always on &top (not allowed by this window system)"));
    EXPECT_FALSE(f.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(Saved().AlwaysOnTop) << "kept for a session that allows it";
}

// The entry starts the installed launcher, wherever it lives, with no argument
// as its menu entry does: a pet started at login ages as one started by hand.
// Like every file of the player's options, it is theirs alone.
TEST_F(OptionsTest, StartAtLoginWritesAValidAutostartEntryAndRemovesIt) {
    QTemporaryDir prefix;
    const QString launcher = prefix.path() + "/my games $HOME/virtual-zibble";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(launcher).absolutePath()));
    WriteText(launcher, "#!/bin/sh\n");
    ASSERT_TRUE(QFile::setPermissions(launcher, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const mode_t oldMask = ::umask(002);
    TForm1& f = WithOptions(Ready());
    f.comforts->LauncherPath = launcher.toStdString();
    EXPECT_EQ(QString::fromStdString(f.comforts->AutostartPath), Entry());
    f.comforts->StartAtLogin1->trigger();
    ::umask(oldMask);
    ASSERT_TRUE(QFileInfo::exists(Entry()));
    for (const QString& file : {Entry(), QString::fromStdString(Settings::DefaultPath())}) {
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u) << file.toStdString() << ": the player's options are theirs alone";
    }
    EXPECT_TRUE(f.comforts->StartAtLogin1->isChecked());
    EXPECT_TRUE(Saved().StartAtLogin);
    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(QStringLiteral("desktop-file-validate"), {Entry()});
    ASSERT_TRUE(validate.waitForFinished(20000)) << "desktop-file-validate did not run";
    EXPECT_EQ(validate.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(validate.exitCode(), 0);
    EXPECT_EQ(validate.readAll().toStdString(), "") << "no error, warning or hint";
    // The desktop entry's quoting: the string's backslash, then the argument's.
    EXPECT_EQ(ExecOf(Entry()), "\"" + prefix.path().toStdString() + "/my games \\\\$HOME/virtual-zibble\"");
    f.comforts->StartAtLogin1->trigger();
    EXPECT_FALSE(QFileInfo::exists(Entry()));
    EXPECT_FALSE(f.comforts->StartAtLogin1->isChecked());
    EXPECT_FALSE(Saved().StartAtLogin);

    // A game run from where it was built has no launcher to start: it says so and writes nothing.
    f.comforts->LauncherPath.clear();
    sim.ClearRecords();
    f.comforts->StartAtLogin1->trigger();
    EXPECT_FALSE(QFileInfo::exists(Entry()));
    EXPECT_FALSE(f.comforts->StartAtLogin1->isChecked());
    ASSERT_EQ(sim.Boxes.size(), 1u);
    EXPECT_NE(sim.Boxes[0].Text.find("cannot find its launcher virtual-zibble"), std::string::npos);
}

// An unreadable yes-or-no keeps its default; so does a number out of bounds.
// The language is kept by its word and spoken from the next start, as the
// windows are made once; the desktop's is followed until one is chosen.
TEST_F(OptionsTest, ALanguageIsKeptByItsWordAndSpokenFromTheNextStart) {
    TForm1& f = WithOptions(Ready());
    ASSERT_TRUE(f.FormCloseQuery());
    const std::string prefs = ReadText(PathOf("preferences.TXT"));
    EXPECT_TRUE(f.comforts->Languages[0]->isChecked()) << "the desktop's language at first";
    const struct {
        LanguageChoice choice;
        const char* word;
        bool said;
    } steps[] = {{LanguageChoice::German, "de", true},
                 {LanguageChoice::German, "de", false},
                 {LanguageChoice::Spanish, "es", true},
                 {LanguageChoice::Desktop, "desktop", false}};  // the language this start speaks
    for (const auto& step : steps) {
        SCOPED_TRACE(step.word);
        sim.Boxes.clear();
        f.comforts->Languages[std::size_t(step.choice)]->trigger();
        EXPECT_EQ(Saved().Language, int(step.choice));
        EXPECT_NE(ReadText(QString::fromStdString(Settings::DefaultPath())).find(std::string("language=") + step.word),
                  std::string::npos);
        for (QAction* choice : f.comforts->Language1->actions())
            EXPECT_EQ(choice->isChecked(), choice == f.comforts->Languages[std::size_t(step.choice)]);
        ASSERT_EQ(sim.Boxes.size(), step.said ? 1u : 0u);
        if (step.said) {
            EXPECT_EQ(sim.Boxes[0].Text, "Virtual Zibble speaks the new language from its next start.");
        }
    }
    ASSERT_TRUE(f.FormCloseQuery());
    EXPECT_EQ(ReadText(PathOf("preferences.TXT")), prefs) << "preferences.TXT keeps its bytes";

    for (const char* bad : {"klingon", "DE", "2", ""}) {
        WriteText(QString::fromStdString(Settings::DefaultPath()), std::string("[window]\nlanguage=") + bad + "\n");
        EXPECT_EQ(Saved().Language, 0) << bad;
    }
}

// The desktop's languages in their order (LANGUAGE first), the first the game
// speaks; English, or one it does not speak, leaves English.
TEST(Language, TheDesktopsIsTheFirstOfItsListThatTheGameSpeaks) {
    const struct {
        QStringList desktop;
        const char* spoken;
    } cases[] = {{{"de-DE"}, "de"},       {{"fr-CH", "de"}, "fr"}, {{"it", "es-ES"}, "es"},
                 {{"en-GB", "de"}, "en"}, {{"it", "pt"}, "en"},    {{"C"}, "en"},
                 {{}, "en"},              {{"de_AT"}, "de"}};
    for (const auto& c : cases)
        EXPECT_EQ(FirstSpoken(c.desktop), QLatin1String(c.spoken)) << c.desktop.join(':').toStdString();
    EXPECT_EQ(UseLanguage(LanguageChoice::French), QLatin1String("fr")) << "a choice before the desktop's";
    EXPECT_NE(QTr("Options", "Lan&guage"), QStringLiteral("Lan&guage"));
    EXPECT_EQ(QLocale().toString(2.5, 'f', 2), QStringLiteral("2,50")) << "and the language's numbers";
    UseLanguage(LanguageChoice::English);
    EXPECT_EQ(QTr("Options", "Lan&guage"), QStringLiteral("Lan&guage"));
}

TEST_F(OptionsTest, UnreadableSettingsKeepTheirDefaults) {
    const struct {
        const char* line;
        bool Settings::*option;
    } cases[] = {
        {"[pet]\nwaitsWhileAway=x", &Settings::AwayMode},     {"[alerts]\nnotifications=maybe", &Settings::NeedNotifications},
        {"[sound]\nmuted=off", &Settings::Muted},             {"[window]\nalwaysOnTop=no", &Settings::AlwaysOnTop},
        {"[session]\nstartAtLogin=1x", &Settings::StartAtLogin}, {"[sound]\nmuted=", &Settings::Muted},
    };
    ASSERT_TRUE(QDir().mkpath(QFileInfo(QString::fromStdString(Settings::DefaultPath())).absolutePath()));
    for (const auto& c : cases) {
        WriteText(QString::fromStdString(Settings::DefaultPath()), std::string(c.line) + "\n");
        EXPECT_FALSE(Saved().*c.option) << c.line;
    }
    WriteText(QString::fromStdString(Settings::DefaultPath()), "[sound]\nmuted=true\nvolume=250\n[window]\nzoom=2\n");
    EXPECT_TRUE(Saved().Muted);
    EXPECT_EQ(Saved().Volume, 100);
    EXPECT_EQ(Saved().Zoom, 2);
}

// The desktop's own startup settings may take the entry away, or the player
// may put one of their own under its name: the option follows, and the
// player's entry is never removed.
TEST_F(OptionsTest, AnEntryRemovedOrReplacedOutsideTheGameTurnsTheOptionOff) {
    WithOptions(Ready()).comforts->StartAtLogin1->trigger();
    ASSERT_TRUE(QFileInfo::exists(Entry()));
    ASSERT_TRUE(QFile::remove(Entry()));
    form.reset();
    TForm1& f = WithOptions(Start());
    EXPECT_FALSE(f.comforts->StartAtLogin1->isChecked());
    EXPECT_FALSE(Saved().StartAtLogin);
    EXPECT_FALSE(QFileInfo::exists(Entry())) << "not written back";

    // The player's own entry, a file or a link to their own desktop file: never
    // written over, never removed, and the item says why it is left alone.
    QTemporaryDir theirs;
    const std::string mine = "[Desktop Entry]\nType=Application\nName=My pet\nExec=virtual-zibble\n";
    const QString linked = theirs.path() + "/my-pet.desktop";
    WriteText(linked, mine);
    const struct {
        const char* what;
        std::function<void()> make;
    } entries[] = {
        {"a file", [&] { WriteText(Entry(), mine); }},
        {"a link", [&] { ASSERT_TRUE(QFile::link(linked, Entry())); }},
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(e.what);
        QFile::remove(Entry());
        e.make();
        Settings kept = Saved();
        kept.StartAtLogin = true;
        ASSERT_TRUE(kept.Save(Settings::DefaultPath()));
        form.reset();
        TForm1& g = WithOptions(Start());
        g.comforts->LauncherPath = "/usr/games/virtual-zibble";
        EXPECT_FALSE(g.comforts->StartAtLogin1->isChecked());
        EXPECT_FALSE(g.comforts->StartAtLogin1->isEnabled());
        EXPECT_EQ(g.comforts->StartAtLogin1->text(), QStringLiteral("Start at &login (your own autostart entry is in place)"));
        g.comforts->StartAtLogin1Click();  // ticked
        g.comforts->StartAtLogin1Click();  // and unticked
        EXPECT_FALSE(RemoveAutostartEntry(Entry().toStdString()));
        EXPECT_EQ(ReadText(Entry()), mine);
        EXPECT_EQ(QFileInfo(Entry()).isSymLink(), std::string(e.what) == "a link");
    }
}

}  // namespace vz::test
