// Backups of the saved pet, the restore, and the pet that waits while its
// player is away.
#include "BackupsFixture.h"

#include "app/Comforts.h"
#include "platform/Language.h"
#include "platform/SessionLock.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QTest>
#include <chrono>
#include <random>
#include <sys/stat.h>

namespace vz::test {

class BackupsTest : public BackupsFixture {
protected:
    // Picks the listed backup of this pet (newest first) and restores it, answering Yes.
    void RestoreFromBox(const std::string& name, bool alive = true) {
        form->RestoreBackup1->trigger();
        ASSERT_FALSE(box->isHidden());
        int row = -1;
        for (std::size_t i = 0; i < box->Listed.size() && row < 0; ++i)
            if (box->Listed[i].Stats.PetName == name && (box->Listed[i].Stats.Weight >= kLeastWeight) == alive)
                row = int(i);
        ASSERT_GE(row, 0) << "no backup of " << name;
        box->List->setCurrentRow(row);
        box->RestoreButton->click();
    }
    void MakeNewPet(const char* name) {
        form->RenameZibble1->trigger();
        names->TypeHere->setText(QString::fromLatin1(name));
        names->Button1->click();
        sim.Advance(3000);
    }
};

TEST(Rotation, KeepsTheNewestTenAndTheNewestOfEachOfFourteenDays) {
    const QDate today(2026, 12, 16);
    const auto at = [&](int daysAgo, int hour) { return QDateTime(today.addDays(-daysAgo), QTime(hour, 0)); };
    struct Case {
        const char* what;
        std::vector<QDateTime> newestFirst;
        std::vector<int> kept;  // indices
    };
    std::vector<QDateTime> oneDay, daily, fivePerDay;
    for (int h = 23; h >= 0; --h) oneDay.push_back(at(0, h));
    for (int d = 0; d < 30; ++d) daily.push_back(at(d, 12));
    for (int d = 0; d < 20; ++d)
        for (int h = 20; h >= 16; --h) fivePerDay.push_back(at(d, h));
    std::vector<int> firstTen{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, firstFourteen = firstTen, tenAndDays = firstTen;
    for (int i = 10; i < 14; ++i) firstFourteen.push_back(i);
    for (int d = 2; d < 14; ++d) tenAndDays.push_back(d * 5);  // the newest of each older day
    const Case cases[] = {
        {"24 saves in one day", oneDay, firstTen},
        {"one save a day for 30 days", daily, firstFourteen},
        {"five saves a day for 20 days", fivePerDay, tenAndDays},
        {"three old saves", {at(20, 1), at(30, 1), at(40, 1)}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<bool> kept = KeptByRotation(c.newestFirst);
        std::vector<int> indices;
        for (std::size_t i = 0; i < kept.size(); ++i)
            if (kept[i]) indices.push_back(int(i));
        EXPECT_EQ(indices, c.kept);
    }
    // Whatever the history, never more than 24.
    std::mt19937 rng(7);
    for (int round = 0; round < 200; ++round) {
        std::vector<QDateTime> times;
        for (int i = 0; i < 80; ++i) times.push_back(at(int(rng() % 40), int(rng() % 24)).addSecs(int(rng() % 3600)));
        std::sort(times.rbegin(), times.rend());
        const auto kept = KeptByRotation(times);
        EXPECT_LE(std::count(kept.begin(), kept.end(), true), 24);
    }
}

// Every save keeps the file it replaces; over weeks of play the folder holds
// the last ten saves and one for each of the last fourteen days.
// A backup's line in the restore list says the pet's age as the language counts:
// English as it always read, French with its own singular for none and one.
TEST(BackupLine, TheAgeTakesTheLanguagesOwnPluralForms) {
    const auto line = [](int halfYears) {
        Backup b;
        b.Taken = QDateTime(QDate(2026, 12, 17), QTime(12, 0));
        b.Stats.Valid = true;
        b.Stats.PetName = "Zorg";
        b.Stats.Weight = 5.0f;
        b.Stats.AgeHalfYears = halfYears;
        return DescribeBackup(b);
    };
    const struct {
        LanguageChoice language;
        int halfYears;
        const char* age;
    } cases[] = {
        {LanguageChoice::English, 0, ", 0 years, "},         {LanguageChoice::English, 1, ", 0 years and 6 months, "},
        {LanguageChoice::English, 2, ", 1 year, "},          {LanguageChoice::English, 3, ", 1 year and 6 months, "},
        {LanguageChoice::English, 8, ", 4 years, "},         {LanguageChoice::French, 0, ", 0 an, "},
        {LanguageChoice::French, 1, ", 0 an et 6 mois, "},   {LanguageChoice::French, 2, ", 1 an, "},
        {LanguageChoice::French, 8, ", 4 ans, "},            {LanguageChoice::German, 8, ", 4 Jahre, "},
        {LanguageChoice::English, -4, ", -2 years, "},  // only a hand-made file holds one
    };
    for (const auto& c : cases) {
        UseLanguage(c.language);
        EXPECT_NE(line(c.halfYears).find(c.age), std::string::npos) << line(c.halfYears);
    }
    UseLanguage(LanguageChoice::English);
}

TEST_F(BackupsTest, SavesRotateOverWeeksOfPlay) {
    sim.SetLocalTime(QDateTime(QDate(2026, 11, 1), QTime(9, 0)));
    StartPet(3, 5.0f, 2, 10.0f);
    std::vector<std::string> saved;
    for (int day = 0; day < 40; ++day) {
        for (int save = 0; save < 3; ++save) {
            sim.SetLocalTime(QDateTime(QDate(2026, 11, 1).addDays(day), QTime(9 + 4 * save, 0)));
            Pet().Weight = 5.0f + float(day * 3 + save) / 100.0f;  // each save a different pet
            saved.push_back(ReadText(PathOf("Stats.TXT")));
            ASSERT_TRUE(form->FormCloseQuery());
            ASSERT_LE(Backups().size(), 24u);
        }
    }
    const auto backups = Backups();
    ASSERT_EQ(backups.size(), 10u + 10u);  // the newest ten cover four days; ten days more, one each
    EXPECT_EQ(ReadText(QString::fromStdString(backups.front().Path)), saved.back())
        << "the newest backup is the file the last save replaced";
    EXPECT_EQ(backups.back().Taken.date(), QDate(2026, 11, 1).addDays(39 - 13));
    for (const Backup& b : backups) EXPECT_TRUE(b.Stats.Valid);
    const auto mode = QFileInfo(dir.path() + "/backups").permissions();
    EXPECT_FALSE(mode.testFlag(QFile::ReadOther) || mode.testFlag(QFile::ReadGroup)) << "the folder is the player's own";
}

// A file that fails its check is never kept as a backup, so a run of damaged
// saves cannot push the good ones out; it is put aside, and the box says that
// an earlier save can be brought back.
TEST_F(BackupsTest, ACorruptFileNeverPushesAGoodBackupOut) {
    StartPet(3, 5.0f, 2, 10.0f);
    ASSERT_TRUE(form->FormCloseQuery());
    const auto before = Backups();
    ASSERT_FALSE(before.empty());
    for (int i = 0; i < 12; ++i) {
        form.reset();
        std::string text = ReadText(PathOf("Stats.TXT"));
        text[0] = text[0] == '9' ? '8' : '9';  // a hand-edited happiness: the check fails
        WriteText(PathOf("Stats.TXT"), text);
        sim.ClearRecords();
        Start();
        ASSERT_FALSE(sim.Boxes.empty());
        EXPECT_EQ(sim.Boxes.front().Text,
                  "The data in the statistics file has been corrupted. The statistics will have to be reset."
                  "\rAn earlier save of your pet can be brought back with Options > Restore a backup.");
        std::string damaged = ReadText(dir.path() + "/backups/damaged-Stats.TXT");
        EXPECT_EQ(damaged, text);
    }
    const auto after = Backups();
    for (const Backup& b : before) {
        const bool stillThere = std::any_of(after.begin(), after.end(), [&](const Backup& a) { return a.Path == b.Path; });
        EXPECT_TRUE(stillThere) << b.Path;
    }
    for (const Backup& b : after) EXPECT_TRUE(b.Stats.Valid);
}

// A reset answered Yes by mistake, and a death, are undone from the Options
// menu: the chosen backup comes back as a start brings it, and the pet it
// replaces is kept.
TEST_F(BackupsTest, ARestoreUndoesAResetAndADeath) {
    TForm1& f = WithBoxes(StartPet(3, 9.0f, 12, 60.0f));
    ASSERT_EQ(Pet().Stage, "kid");
    EXPECT_EQ(f.RestoreBackup1->text(), QString::fromUtf8("&Restore a backup\u2026"));  // an ellipsis, not its bytes
    EXPECT_EQ(f.comforts->AwayMode1->text(), QStringLiteral("Pet &waits while I'm away"));
    QuietTicks();
    MakeNewPet("Blip");
    ASSERT_EQ(Pet().PetName, "Blip");
    RestoreFromBox("Zorg");
    EXPECT_EQ(Pet().PetName, "Zorg");
    EXPECT_EQ(Pet().Stage, "kid");
    EXPECT_FLOAT_EQ(Pet().Weight, 9.0f);
    EXPECT_EQ(Pet().AgeHalfYears, 12);
    EXPECT_FALSE(Pet().IsGone);
    EXPECT_TRUE(f.Ticking());
    EXPECT_TRUE(f.isEnabled());
    EXPECT_EQ(f.Status().rfind("Zorg is back, as saved on ", 0), 0u) << f.Status();
    EXPECT_EQ(ParseStatsText(ReadText(PathOf("Stats.TXT"))).PetName, "Zorg");
    const auto kept = Backups();
    EXPECT_TRUE(std::any_of(kept.begin(), kept.end(), [](const Backup& b) { return b.Stats.PetName == "Blip"; }))
        << "the pet replaced by the restore is kept";

    // Zorg dies of thirst; the backup from before brings it back alive.
    Pet().IsThirsty = true;
    f.ThirstyTimer->SetEnabled(true);
    sim.Advance(7 * 60000 + 1000);
    ASSERT_TRUE(Pet().IsGone);
    RestoreFromBox("Zorg");
    EXPECT_FALSE(Pet().IsGone);
    EXPECT_FALSE(Pet().IsThirsty);
    EXPECT_TRUE(f.Image3->isHidden());
    EXPECT_EQ(Shown().rfind("KID", 0), 0u) << Shown();
    EXPECT_TRUE(f.Ticking());

    // A dead pet's backup brings back a dead pet, as a start would.
    RestoreFromBox("Zorg", false);
    EXPECT_TRUE(Pet().IsGone);
    EXPECT_EQ(Shown(), "DEAD");
}

TEST_F(BackupsTest, ABackupEditedByHandIsNeverRestored) {
    TForm1& f = WithBoxes(StartPet(3, 9.0f, 12, 60.0f));
    QuietTicks();
    MakeNewPet("Blip");
    auto backups = Backups();
    const auto zorg = std::find_if(backups.begin(), backups.end(), [](const Backup& b) { return b.Stats.PetName == "Zorg"; });
    ASSERT_NE(zorg, backups.end());
    std::string text = ReadText(QString::fromStdString(zorg->Path));
    text.replace(text.find("9.00"), 4, "99.0");  // a heavier Zorg, by hand
    WriteText(QString::fromStdString(zorg->Path), text);

    f.RestoreBackup1->trigger();
    const auto row = std::find_if(box->Listed.begin(), box->Listed.end(), [&](const Backup& b) { return b.Path == zorg->Path; });
    ASSERT_NE(row, box->Listed.end());
    box->List->setCurrentRow(int(row - box->Listed.begin()));
    EXPECT_FALSE(box->RestoreButton->isEnabled());
    EXPECT_NE(box->List->currentItem()->text().toStdString().find("cannot be restored"), std::string::npos);
    box->RestoreClick();
    EXPECT_TRUE(HasBox("This backup was changed or damaged after it was kept, so it cannot be restored."));
    EXPECT_EQ(Pet().PetName, "Blip");
    EXPECT_FALSE(f.RestoreBackup(*row));
    EXPECT_EQ(Pet().PetName, "Blip");
}

// A restore ends the old pet's life like a reset: what it was doing stops
// there and gives nothing to the pet brought back.
TEST_F(BackupsTest, ARestoreInsideAWaitEndsTheOldAction) {
    TForm1& f = WithBoxes(StartPet(3, 9.0f, 12, 60.0f));
    QuietTicks();
    MakeNewPet("Blip");
    NextTick();
    Pet().IsThirsty = true;
    f.Image3->show();
    sim.At(sim.Now() + 1000, [this] { RestoreFromBox("Zorg"); });
    f.DrinkButton->click();
    sim.Advance(1000);
    EXPECT_EQ(Pet().PetName, "Zorg");
    EXPECT_NE(f.Status(), "Aah! Refreshing!");
    EXPECT_FALSE(Pet().IsBusy);
    EXPECT_FLOAT_EQ(Pet().Weight, 9.0f);
}

// ---- away mode, with real D-Bus signals on private buses ------------------------

class Bus {
public:
    explicit Bus(const QString& name) : name_(name) {
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!daemon_.waitForStarted(5000) || !daemon_.waitForReadyRead(5000)) return;
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        connection_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address_, name_));
        sender_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address_, name_ + "-sender"));
    }
    ~Bus() {
        connection_.reset();
        sender_.reset();
        QDBusConnection::disconnectFromBus(name_);
        QDBusConnection::disconnectFromBus(name_ + "-sender");
        daemon_.kill();
        daemon_.waitForFinished(2000);
    }
    bool Up() const { return connection_ && connection_->isConnected() && sender_->isConnected(); }
    const QString& Address() const { return address_; }
    QDBusConnection& Connection() { return *connection_; }
    QDBusConnection& Sender() { return *sender_; }

private:
    QString name_, address_;
    QProcess daemon_;
    std::unique_ptr<QDBusConnection> connection_, sender_;
};

class AwayTest : public RoomTest {
protected:
    Bus session{QStringLiteral("vz-test-session")};
    Bus system{QStringLiteral("vz-test-system")};

    // A thirsty pet whose thirst kills it seven minutes from now, unless its clock stands still.
    TForm1& ThirstyPet(bool awayOption) {
        TForm1& f = Ready();
        f.comforts->MakeLockWatcher = [this] {
            return std::make_unique<SessionLockWatcher>(session.Connection(), system.Connection(), QStringLiteral("c7"));
        };
        f.comforts->options.AwayMode = awayOption;
        f.comforts->Apply();
        Pet().IsThirsty = true;
        f.ThirstyTimer->SetEnabled(true);
        return f;
    }
    void ScreenSaver(bool active) {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/ScreenSaver"),
                                                         QStringLiteral("org.freedesktop.ScreenSaver"),
                                                         QStringLiteral("ActiveChanged"));
        signal << active;
        ASSERT_TRUE(session.Sender().send(signal));
    }
    void Login(const char* member) {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1/session/c7"),
                                                         QStringLiteral("org.freedesktop.login1.Session"),
                                                         QString::fromLatin1(member));
        ASSERT_TRUE(system.Sender().send(signal));
    }
    // A locker that tells only the session's property.
    void LockedHint(bool locked) {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1/session/c7"),
                                                         QStringLiteral("org.freedesktop.DBus.Properties"),
                                                         QStringLiteral("PropertiesChanged"));
        signal << QStringLiteral("org.freedesktop.login1.Session")
               << QVariantMap{{QStringLiteral("LockedHint"), locked}} << QStringList();
        ASSERT_TRUE(system.Sender().send(signal));
    }
    bool Settles(const std::function<bool()>& done) { return QTest::qWaitFor(done, 5000); }
};

TEST_F(AwayTest, ALockedSessionHoldsThePetsClockWhenTheOptionIsOn) {
    ASSERT_TRUE(session.Up() && system.Up()) << "dbus-daemon did not start";
    // The login manager's signals come from its own name on the system bus.
    ASSERT_TRUE(system.Sender().registerService(QStringLiteral("org.freedesktop.login1")));
    struct Lock {
        const char* what;
        std::function<void()> lock, unlock;
    };
    const Lock locks[] = {
        {"the screen saver", [this] { ScreenSaver(true); }, [this] { ScreenSaver(false); }},
        {"the login manager", [this] { Login("Lock"); }, [this] { Login("Unlock"); }},
        {"the login manager's LockedHint", [this] { LockedHint(true); }, [this] { LockedHint(false); }},
    };
    for (const Lock& l : locks) {
        SCOPED_TRACE(l.what);
        form.reset();
        TForm1& f = ThirstyPet(true);
        l.lock();
        ASSERT_TRUE(Settles([&] { return f.comforts->SessionIsLocked; }));
        int ticks = 0;
        auto tick = f.TimerEvent->OnTimer;
        f.TimerEvent->OnTimer = [&] { ++ticks; tick(); };
        sim.Advance(2 * 60 * 60000);  // two hours away
        EXPECT_FALSE(Pet().IsGone);
        EXPECT_EQ(ticks, 0);
        EXPECT_TRUE(f.ThirstyTimer->Enabled()) << "held, not switched off";
        l.unlock();
        ASSERT_TRUE(Settles([&] { return !f.comforts->SessionIsLocked; }));
        sim.Advance(2100);
        EXPECT_GE(ticks, 1) << "the tick runs again at once";
        sim.Advance(7 * 60000);
        EXPECT_TRUE(Pet().IsGone) << "the thirst runs out seven minutes after the return";
    }
}

TEST_F(AwayTest, WithTheOptionOffALockChangesNothing) {
    ASSERT_TRUE(session.Up() && system.Up()) << "dbus-daemon did not start";
    TForm1& f = ThirstyPet(false);
    EXPECT_FALSE(f.comforts->AwayMode1->isChecked());
    ScreenSaver(true);
    QTest::qWait(200);
    sim.Advance(7 * 60000 + 1000);
    EXPECT_TRUE(Pet().IsGone);
}

TEST_F(AwayTest, TheOptionIsKeptInOurOwnSettingsFile) {
    QTemporaryDir config;
    TForm1& f = Ready();
    f.comforts->SettingsPath = (config.path() + "/virtual-zibble/settings.conf").toStdString();
    ASSERT_TRUE(f.FormCloseQuery());
    const std::string prefsBefore = ReadText(PathOf("preferences.TXT"));
    f.comforts->AwayMode1->trigger();
    EXPECT_TRUE(f.comforts->AwayMode1->isChecked());
    Settings read;
    read.Load(f.comforts->SettingsPath);
    EXPECT_TRUE(read.AwayMode);
    ASSERT_TRUE(f.FormCloseQuery());
    EXPECT_EQ(ReadText(PathOf("preferences.TXT")), prefsBefore) << "preferences.TXT keeps its bytes";
    f.comforts->AwayMode1->trigger();
    read.Load(f.comforts->SettingsPath);
    EXPECT_FALSE(read.AwayMode);

    // A settings file that is a FIFO is neither read nor written: the defaults stay, at once.
    const std::string fifo = (config.path() + "/fifo.conf").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    Settings fromFifo;
    fromFifo.AwayMode = true;
    EXPECT_FALSE(fromFifo.Save(fifo));
    fromFifo.Load(fifo);
    EXPECT_TRUE(fromFifo.AwayMode);
}

// The room may drop its watcher just as the last other user of a bus lets it go,
// as a test's private bus does; Qt then closes the bus on its own thread while
// the watcher is being destroyed here.
TEST(SessionLockWatcherTest, ABusLetGoJustBeforeItsWatcherIsNoHazard) {
    Bus bus(QStringLiteral("vz-test-letgo"));
    ASSERT_TRUE(bus.Up()) << "dbus-daemon did not start";
    std::mt19937 random(7);
    for (int i = 0; i < 2000; ++i) {
        const QString name = QStringLiteral("vz-test-letgo-%1").arg(i);
        std::unique_ptr<SessionLockWatcher> watcher;
        {
            QDBusConnection connection = QDBusConnection::connectToBus(bus.Address(), name);
            ASSERT_TRUE(connection.isConnected());
            watcher = std::make_unique<SessionLockWatcher>(connection, connection, QStringLiteral("c7"));
            QDBusConnection::disconnectFromBus(name);
        }
        // Qt's bus thread needs a few microseconds to start closing: meet it there.
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(random() % 300);
        while (std::chrono::steady_clock::now() < until) {
        }
        watcher.reset();
    }
}

}  // namespace vz::test
