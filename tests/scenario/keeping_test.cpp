// No pet, session or player's file lost to the backups, the restore and the
// recovery copy: a full disk, a read-only or hostile backup folder, a clock
// that jumps, a session that ends without a save.
#include "BackupsFixture.h"

#include <QDirIterator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace vz::test {

namespace {
// A file system of its own over a folder (tmpfs, or a read-only view of the
// folder itself), as a player's nearly full disk or read-only mount is. Root only.
class Mount {
public:
    static Mount Tmpfs(const QString& at, const std::string& options) {
        Mount m(at);
        m.up_ = ::mount("tmpfs", m.at_.c_str(), "tmpfs", 0, options.c_str()) == 0;
        if (!m.up_) m.error_ = std::strerror(errno);
        return m;
    }
    static Mount ReadOnly(const QString& at) {
        Mount m(at);
        m.up_ = ::mount(m.at_.c_str(), m.at_.c_str(), nullptr, MS_BIND, nullptr) == 0;
        if (m.up_ && ::mount(nullptr, m.at_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            m.error_ = std::strerror(errno);
            ::umount2(m.at_.c_str(), MNT_DETACH);
            m.up_ = false;
        } else if (!m.up_) {
            m.error_ = std::strerror(errno);
        }
        return m;
    }
    Mount(Mount&& other) noexcept : at_(other.at_), up_(other.up_), error_(other.error_) { other.up_ = false; }
    ~Mount() {
        if (up_) ::umount2(at_.c_str(), MNT_DETACH);
    }
    bool Up() const { return up_; }
    const std::string& Error() const { return error_; }

private:
    explicit Mount(const QString& at) : at_(QFile::encodeName(at).toStdString()) {}
    std::string at_;
    bool up_ = false;
    std::string error_;
};

// Fills the file system of `folder` until exactly one page, or one inode, is free.
void LeaveOneFree(const QString& folder, bool inode) {
    const std::string path = QFile::encodeName(folder).toStdString();
    struct statvfs fs {};
    ASSERT_EQ(::statvfs(path.c_str(), &fs), 0);
    if (inode) {
        for (int i = 0; fs.f_favail > 1; ++i) {
            const std::string name = path + "/filler-" + std::to_string(i);
            const int fd = ::open(name.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
            ASSERT_GE(fd, 0) << std::strerror(errno);
            ::close(fd);
            ASSERT_EQ(::statvfs(path.c_str(), &fs), 0);
        }
        return;
    }
    const std::string name = path + "/filler";
    const int fd = ::open(name.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    const std::string page(fs.f_bsize, 'x');
    while (fs.f_bavail > 1) {
        ASSERT_EQ(::write(fd, page.data(), page.size()), ssize_t(page.size())) << std::strerror(errno);
        ASSERT_EQ(::statvfs(path.c_str(), &fs), 0);
    }
    ::close(fd);
}
}  // namespace

class KeepingTest : public BackupsFixture {
protected:
    SavedStats OnDisk() const { return ParseStatsText(ReadText(PathOf("Stats.TXT"))); }
    int BoxesWith(const std::string& part) const {
        return int(std::count_if(sim.Boxes.begin(), sim.Boxes.end(),
                                 [&](const SimPlatform::Box& b) { return b.Text.find(part) != std::string::npos; }));
    }
    // A save that changes the pet, at the given wall-clock time.
    void SaveAt(const QDateTime& when, float weight) {
        sim.SetLocalTime(when);
        Pet().Weight = weight;
        ASSERT_TRUE(form->FormCloseQuery());
    }
};

// The pet in play is saved whatever room its backups took: the start's backup
// shares the loaded file, and a save short of room lets the game's own copies go.
TEST_F(KeepingTest, ABackupNeverCostsTheSaveOnANearlyFullDisk) {
    const struct {
        const char* what;
        const char* options;
        bool inode;
    } cases[] = {{"one free page", "size=256k,nr_inodes=64,mode=0700", false},
                 {"one free inode", "size=1m,nr_inodes=8,mode=0700", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form.reset();
        Mount disk = Mount::Tmpfs(dir.path(), c.options);
        if (!disk.Up()) GTEST_SKIP() << "no tmpfs can be mounted here (" << disk.Error() << "): run as root";
        SavePet(3, 5.0f, 2, 10.0f);
        Start();
        ASSERT_TRUE(form->FormCloseQuery());  // both files written, as a first close leaves them
        form.reset();
        ASSERT_TRUE(QDir(PathOf("backups")).removeRecursively());
        LeaveOneFree(dir.path(), c.inode);

        Start();
        QuietTicks();
        sim.Advance(30 * 60000);  // half an hour of play, with its recovery copies
        Pet().Weight = 12.0f;
        Pet().Intelligence = 77.0f;
        sim.ClearRecords();
        EXPECT_TRUE(form->FormCloseQuery()) << (sim.Boxes.empty() ? "" : sim.Boxes.back().Text);
        EXPECT_FLOAT_EQ(OnDisk().Weight, 12.0f);
        EXPECT_FLOAT_EQ(OnDisk().Intelligence, 77.0f);
        EXPECT_TRUE(OnDisk().Valid);
        form.reset();
    }
}

// A restore that cannot keep the pet it would replace replaces nothing.
TEST_F(KeepingTest, ARestoreThatCannotKeepThePetInPlayStopsWithABox) {
    TForm1& f = WithBoxes(StartPet(3, 9.0f, 12, 60.0f));
    ASSERT_TRUE(f.FormCloseQuery());
    ASSERT_FALSE(Backups().empty());
    Mount readOnly = Mount::ReadOnly(PathOf("backups"));
    if (!readOnly.Up()) GTEST_SKIP() << "no bind mount can be made here (" << readOnly.Error() << "): run as root";
    Pet().Weight = 12.0f;
    Pet().Intelligence = 77.0f;
    const std::string before = ReadText(PathOf("Stats.TXT"));
    sim.ClearRecords();
    f.RestoreBackup1->trigger();
    box->List->setCurrentRow(0);
    box->RestoreButton->click();
    EXPECT_EQ(BoxesWith("The pet you have now cannot be kept as a backup, so no other pet is brought back"), 1);
    EXPECT_FLOAT_EQ(Pet().Weight, 12.0f);
    EXPECT_FLOAT_EQ(Pet().Intelligence, 77.0f);
    EXPECT_EQ(ReadText(PathOf("Stats.TXT")), before) << "the saved pet is untouched";
}

// Killed, crashed or cut off, a session costs the minutes since its last
// recovery copy; the next start says so and offers the copy in the restore.
TEST_F(KeepingTest, ASessionThatEndsWithoutASaveCostsMinutesNotHours) {
    WithBoxes(StartPet(3, 5.0f, 2, 10.0f));
    QuietTicks();
    const std::string atStart = ReadText(PathOf("Stats.TXT"));
    sim.Advance(52 * 60000);
    Pet().Weight = 8.5f;
    Pet().Intelligence = 44.0f;
    sim.Advance(9 * 60000);  // the copy of minute 55 and of minute 60 follow
    const std::string kept = ReadText(PathOf("backups/recovery-Stats.TXT"));
    EXPECT_FLOAT_EQ(ParseStatsText(kept).Weight, 8.5f);
    EndRoom();  // gone without a close: no save
    ASSERT_EQ(ReadText(PathOf("Stats.TXT")), atStart);

    sim.ClearRecords();
    TForm1& next = WithBoxes(Start());
    EXPECT_EQ(BoxesWith("Virtual Zibble did not end properly last time"), 1);
    EXPECT_EQ(BoxesWith("choose the newest save in Options > Restore a backup"), 1);
    EXPECT_FALSE(QFileInfo::exists(PathOf("backups/recovery-Stats.TXT"))) << "it joined the backups";
    next.RestoreBackup1->trigger();
    ASSERT_FALSE(box->Listed.empty());
    EXPECT_FLOAT_EQ(box->Listed.front().Stats.Weight, 8.5f) << "the newest backup is the recovery copy";
    box->RestoreButton->click();
    EXPECT_FLOAT_EQ(Pet().Weight, 8.5f);
    EXPECT_FLOAT_EQ(Pet().Intelligence, 44.0f);

    // A session that ends by its close leaves no copy, and the next start says nothing.
    sim.Advance(6 * 60000);
    ASSERT_TRUE(QFileInfo::exists(PathOf("backups/recovery-Stats.TXT")));
    ASSERT_TRUE(next.FormCloseQuery());
    EXPECT_FALSE(QFileInfo::exists(PathOf("backups/recovery-Stats.TXT")));
    EndRoom();
    sim.ClearRecords();
    Start();
    EXPECT_EQ(BoxesWith("did not end properly"), 0);

    // A dead pet is not kept again and again.
    Pet().Weight = 0.0f;
    form->KillIfTooLight();
    ASSERT_TRUE(Pet().IsGone);
    sim.Advance(20 * 60000);
    EXPECT_FALSE(QFileInfo::exists(PathOf("backups/recovery-Stats.TXT")));
}

// The rotation ranks saves by the order they were made: a clock set back or
// run ahead changes which day a save counts for, never which saves are kept.
TEST_F(KeepingTest, TheRotationKeepsItsPromisesWhenTheClockJumps) {
    const QDateTime start(QDate(2026, 11, 1), QTime(9, 0));
    sim.SetLocalTime(start);
    StartPet(3, 5.0f, 2, 10.0f);
    float weight = 5.0f;
    std::vector<std::string> replaced;  // what each save replaced, oldest first
    auto save = [&](const QDateTime& when) {
        replaced.push_back(ReadText(PathOf("Stats.TXT")));
        weight += 0.01f;
        SaveAt(when, weight);
    };
    for (int i = 0; i < 12; ++i) save(start.addSecs(i * 600));
    for (int i = 0; i < 5; ++i) save(start.addDays(-2).addSecs(i * 600));  // the clock set back two days
    std::set<std::string> kept;
    for (const Backup& b : Backups()) kept.insert(b.Text);
    for (std::size_t i = replaced.size() - 10; i < replaced.size(); ++i)
        EXPECT_TRUE(kept.count(replaced[i])) << "the save " << i << " of the last ten has no backup";

    // A save a day for twenty days, one of them while the clock is a month
    // ahead, then the clock put right: the daily backups stay.
    for (int day = 1; day <= 20; ++day) save(start.addDays(day).addSecs(3600));
    save(start.addDays(51));
    for (int i = 0; i < 3; ++i) save(start.addDays(21).addSecs(3600 + i * 60));
    std::set<QDate> days;
    for (const Backup& b : Backups()) days.insert(b.Taken.date());
    for (int day = 9; day <= 20; ++day) EXPECT_TRUE(days.count(start.date().addDays(day))) << "day " << day;
    EXPECT_LE(Backups().size(), 24u);
}

// Only backups that can be restored take a place: a giant, a damaged file or
// a backup changed by hand neither pushes a save out nor is counted.
TEST_F(KeepingTest, OnlyRestorableBackupsTakeAPlaceAndDamagedCopiesAreKeptApart) {
    StartPet(3, 5.0f, 2, 10.0f);
    ASSERT_TRUE(form->FormCloseQuery());
    const std::string folder = PathOf("backups").toStdString();
    // Named as a later backup, 4 GB and sparse.
    const std::string giant = folder + "/Stats-n999-20991231-235959-999.TXT";
    const int fd = ::open(giant.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, 4LL << 30), 0);
    ::close(fd);
    for (int i = 0; i < 30; ++i) SaveAt(sim.CurrentLocal().addSecs(60), 5.0f + float(i + 1) / 100.0f);
    const auto backups = Backups();
    const auto valid = std::count_if(backups.begin(), backups.end(), [](const Backup& b) { return b.Stats.Valid; });
    EXPECT_EQ(valid, 10) << "ten saves of one day";
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(giant))) << "not ours to remove";
    EXPECT_FLOAT_EQ(backups[1].Stats.Weight, 5.29f) << "the newest save is second only to the giant";

    // Damaged files, one after another: each kept, the newest under the usual name, five at most.
    std::vector<std::string> damaged;
    for (int i = 0; i < 7; ++i) {
        form.reset();
        std::string text = ReadText(PathOf("Stats.TXT"));
        text[0] = text[0] == '9' ? '8' : '9';
        text += std::string(std::size_t(i), ' ');
        WriteText(PathOf("Stats.TXT"), text);
        damaged.push_back(text);
        Start();
    }
    EXPECT_EQ(ReadText(PathOf("backups/damaged-Stats.TXT")), damaged[6]);
    for (int age = 2; age <= 5; ++age)
        EXPECT_EQ(ReadText(PathOf(("backups/damaged-Stats-" + std::to_string(age) + ".TXT").c_str())),
                  damaged[std::size_t(7 - age)]);
    EXPECT_FALSE(QFileInfo::exists(PathOf("backups/damaged-Stats-6.TXT")));
}

// What the question named is what comes back, or nothing.
TEST_F(KeepingTest, ABackupReplacedAfterTheListingIsNotRestored) {
    TForm1& f = WithBoxes(StartPet(3, 9.0f, 12, 60.0f));
    ASSERT_TRUE(f.FormCloseQuery());
    f.RestoreBackup1->trigger();
    ASSERT_FALSE(box->Listed.empty());
    ASSERT_EQ(box->Listed.front().Stats.PetName, "Zorg");
    const Backup listed = box->Listed.front();
    WriteText(QString::fromStdString(listed.Path), WriteStatsText(3, 20.0f, 30, 90.0f, 1, "Mallory"));
    Pet().PetName = "Blip";
    sim.ClearRecords();
    box->RestoreButton->click();
    EXPECT_EQ(BoxesWith("This backup was replaced after the list was shown, so it is not restored."), 1);
    EXPECT_EQ(Pet().PetName, "Blip");
    EXPECT_NE(OnDisk().PetName, "Mallory");
}

// Kills in the middle of saves leave temporary files; the next start clears them wherever the writer writes.
TEST_F(KeepingTest, TemporaryFilesOfKilledSavesAreCleanedInTheBackupFolder) {
    StartPet();
    ASSERT_TRUE(form->FormCloseQuery());
    form.reset();
    const QStringList stale = {"backups/Stats-n7-20261216-140501-123.TXT.a1B2c3", "backups/recovery-Stats.TXT.Zz9yX8",
                               "backups/damaged-Stats.TXT.Qq1Ww2", "Stats.TXT.x7Y8z9"};
    const QStringList players = {"backups/notes.txt", "backups/Stats-n7-20261216-140501-123.TXT.bak"};
    for (const QString& name : stale + players) WriteText(PathOf(name.toUtf8().constData()), "x");
    Start();
    for (const QString& name : stale) EXPECT_FALSE(QFileInfo::exists(PathOf(name.toUtf8().constData()))) << name.toStdString();
    for (const QString& name : players) EXPECT_TRUE(QFileInfo::exists(PathOf(name.toUtf8().constData()))) << name.toStdString();
}

// A backup folder that is not a folder of the game's own is never followed:
// the pet is saved as always, and the player hears once that no backup is kept.
TEST_F(KeepingTest, ABackupFolderThatCannotHoldBackupsIsSaidOnceAndCostsNoSave) {
    QTemporaryDir elsewhere;
    const std::string elsewhereFile = (elsewhere.path() + "/mine.txt").toStdString();
    const struct {
        const char* what;
        std::function<void(const std::string& at)> make;
    } folders[] = {
        {"a plain file", [](const std::string& at) { WriteText(QString::fromStdString(at), "my notes"); }},
        {"a dangling link", [](const std::string& at) { ASSERT_EQ(::symlink("/nonexistent/vz", at.c_str()), 0); }},
        {"a link to /dev/null", [](const std::string& at) { ASSERT_EQ(::symlink("/dev/null", at.c_str()), 0); }},
        {"a FIFO", [](const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
        {"a link to another folder",
         [&](const std::string& at) { ASSERT_EQ(::symlink(elsewhere.path().toUtf8().constData(), at.c_str()), 0); }},
    };
    ASSERT_EQ(::chmod(elsewhere.path().toUtf8().constData(), 0755), 0);
    WriteText(QString::fromStdString(elsewhereFile), "theirs");
    for (const auto& c : folders) {
        SCOPED_TRACE(c.what);
        form.reset();
        ::unlink(PathOf("backups").toUtf8().constData());  // a link goes first: never what it names
        QDir(PathOf("backups")).removeRecursively();
        c.make(PathOf("backups").toStdString());
        SavePet(3, 5.0f, 2, 10.0f);
        sim.ClearRecords();
        Start();
        sim.Advance(12 * 60000);
        Pet().Weight = 6.5f;
        ASSERT_TRUE(form->FormCloseQuery());
        Pet().Weight = 6.75f;
        ASSERT_TRUE(form->FormCloseQuery());
        EXPECT_FLOAT_EQ(OnDisk().Weight, 6.75f);
        EXPECT_EQ(BoxesWith("No backup of your pet can be kept"), 1) << "once a session";
        EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"mine.txt"});
        EXPECT_EQ(QFileInfo(elsewhere.path()).permissions() & QFile::ReadOther, QFile::ReadOther) << "its mode kept";
    }
}

// A kid or teenager brought back by a restore gets the games a start gives it.
TEST_F(KeepingTest, ARestoredStageGetsItsGamesAsAStartDoes) {
    const struct {
        const char* stage;
        float weight;
        int age;
        float intelligence;
        bool saucers;
    } stages[] = {{"kid", 9.0f, 12, 60.0f, false}, {"teenager", 20.0f, 30, 90.0f, true}};
    for (const auto& s : stages) {
        SCOPED_TRACE(s.stage);
        EndRoom();
        QDir(PathOf("backups")).removeRecursively();
        TForm1& f = WithBoxes(StartPet(3, s.weight, s.age, s.intelligence));
        ASSERT_EQ(Pet().Stage, s.stage);
        QuietTicks();
        f.RenameZibble1->trigger();
        names->TypeHere->setText(QStringLiteral("Blip"));
        names->Button1->click();
        sim.Advance(3000);
        ASSERT_EQ(Pet().Stage, "baby");
        f.RestoreBackup1->trigger();
        const auto row = std::find_if(box->Listed.begin(), box->Listed.end(),
                                      [](const Backup& b) { return b.Stats.PetName == "Zorg"; });
        ASSERT_NE(row, box->Listed.end());
        box->List->setCurrentRow(int(row - box->Listed.begin()));
        box->RestoreButton->click();
        ASSERT_EQ(Pet().Stage, s.stage);
        EXPECT_TRUE(f.BaseballButton->isEnabled());
        EXPECT_TRUE(f.MasterMButton->isEnabled());
        EXPECT_TRUE(f.MemoryBut->isEnabled());
        EXPECT_EQ(f.SaucerBut->isEnabled(), s.saucers);
    }
}

}  // namespace vz::test
