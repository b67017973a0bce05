// The pet survives restarts: the two files, the first run, corrupted files, new pet and reset.
#include "Fixture.h"

#include "pet/NamePet.h"

#include <QFileDevice>
#include <sys/resource.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <unistd.h>

namespace vz::test {

using FilesTest = RoomTest;

// Sets both hunger fields, so a food click sees a hungry pet without running the game's own hunger
// steps.
void MakeHungryForTest(PetState& pet) {
    pet.IsHungry = true;
    pet.HungerLevel = 1;
}

TEST_F(FilesTest, AFirstRunWritesAFreshRecordAndAsksForAName) {
    // Starting without saved files takes the first-run path: one error box, then a fresh record
    // under a placeholder name.
    TForm1& f = Start(false);
    ASSERT_EQ(sim.Boxes.size(), 1u);
    EXPECT_EQ(sim.Boxes[0].Kind, "error");
    EXPECT_EQ(sim.Boxes[0].Text,
              "Warning, the statistics file (stats.txt) cannot be found.\rYour pet will have to be reset!");
    EXPECT_EQ(Pet().PetName, "FirstTimeUsed");
    const auto lines = SplitLines(ReadText(PathOf("Stats.TXT")));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "0");
    EXPECT_EQ(lines[1], "0.00");
    EXPECT_EQ(lines[5], "FirstTimeUsed");
    // The first line is empty, then 200, 1 and 0, each ended by CR LF.
    EXPECT_EQ(ReadText(PathOf("preferences.TXT")), "\r\n200\r\n1\r\n0\r\n");
    EXPECT_EQ(Pet().AgeHalfYears, 1);  // the missing weekday counts as 0

    TInputName names(f);
    names.TypeHere->setText(QStringLiteral("  Zorg  "));
    // The name is stored exactly as typed, spaces included.
    names.Button1Click();
    EXPECT_TRUE(Pet().IntroStarted);
    EXPECT_EQ(Pet().AgeHalfYears, 0);
    EXPECT_EQ(Pet().PetName, "  Zorg  ");
    EXPECT_EQ(f.Image1->Hint(), "This is   Zorg  ");
    EXPECT_FALSE(f.Ticking());  // the intro plays first
    // After 3000 ms of intro the tick has started.
    sim.Advance(3000);
    EXPECT_TRUE(f.Ticking());
    // A close query writes the stats; the seven saved lines follow.
    ASSERT_TRUE(f.FormCloseQuery());
    const auto saved = SplitLines(ReadText(PathOf("Stats.TXT")));
    EXPECT_EQ(saved[0], "3");
    EXPECT_EQ(saved[1], "1.00");
    EXPECT_EQ(saved[2], "0");
    EXPECT_EQ(saved[3], "0.00");
    EXPECT_EQ(saved[4], std::to_string(sim.LocalNow().Weekday));
    EXPECT_EQ(saved[5], "  Zorg  ");
    // The last line holds the pet's checksum, so any change to the lines it covers is detected at
    // the next start.
    EXPECT_EQ(saved[6], std::to_string(Pet().Checksum));
}

TEST_F(FilesTest, AHandEditedFileIsResetButKeepsItsName) {
    SavePet(3, 4.0f, 6, 20.0f, "Zorg", sim.LocalNow().Weekday % 7 + 1);  // saved yesterday
    std::string text = ReadText(PathOf("Stats.TXT"));
    // Changing the first character breaks the checksum.
    text[0] = '8';
    WriteText(PathOf("stats.txt"), text);  // saved by hand under another spelling
    // Only the lowercase spelling is left, so the start must find the file whatever its case.
    QFile::remove(PathOf("Stats.TXT"));
    TForm1& f = Start(false);
    ASSERT_EQ(sim.Boxes.size(), 2u);
    EXPECT_EQ(sim.Boxes[0].Text,
              "The data in the statistics file has been corrupted. The statistics will have to be reset.");
    EXPECT_EQ(sim.Boxes[1].Kind, "message");
    // rfind with position 0 checks that the text starts with this phrase.
    EXPECT_EQ(sim.Boxes[1].Text.rfind("The checksum in the file was ", 0), 0u);
    EXPECT_NE(sim.Boxes[1].Text.find(" while the calculated one is "), std::string::npos);
    EXPECT_EQ(Pet().PetName, "Zorg");
    EXPECT_EQ(Pet().Happiness, 3);
    EXPECT_FLOAT_EQ(Pet().Weight, 1.0f);
    EXPECT_EQ(Pet().AgeHalfYears, 1);  // still aged against the weekday read from the file
    EXPECT_TRUE(f.Ticking());          // the reset starts the tick
    // The reset was written to the one file, under the name it already had.
    EXPECT_TRUE(QFile::exists(PathOf("stats.txt")));
    EXPECT_FALSE(QFile::exists(PathOf("Stats.TXT")));
    EXPECT_TRUE(ParseStatsText(ReadText(PathOf("stats.txt"))).Valid);
}

TEST_F(FilesTest, DamagedFilesTakeTheResetPathAndTheStartGoesOn) {
    // Four broken files: a word where a number belongs, only two lines, eight binary bytes, and
    // one line of 200000 digits.
    const std::string cases[] = {"3\r\nheavy\r\n0\r\n0.00\r\n4\r\nZorg\r\n123\r\n", "3\r\n1.00\r\n",
                                 std::string("\x7f\x45\x4c\x46\x00\x01\xff\xfe", 8), std::string(200000, '7')};
    for (const std::string& text : cases) {
        // Records are cleared each pass, so the box count belongs to this start alone.
        sim.ClearRecords();
        WriteText(PathOf("Stats.TXT"), text);
        TForm1& f = Start();
        // Each broken file gives the same two boxes as a corrupted one, and start-up still reaches
        // the baby stage and the tick.
        EXPECT_EQ(sim.Boxes.size(), 2u);
        EXPECT_EQ(Pet().Happiness, 3);
        EXPECT_EQ(Pet().Stage, "baby");  // the rest of the start-up ran
        EXPECT_FALSE(f.PicNormal.Empty());
        EXPECT_TRUE(f.Ticking());
    }
}

TEST_F(FilesTest, HandEditsOfWeekdayOrNameGoUnnoticed) {
    SavePet(5, 7.25f, 4, 33.3f);
    std::string text = ReadText(PathOf("Stats.TXT"));
    text.replace(text.find("Zorg"), 4, "Blip");
    WriteText(PathOf("Stats.TXT"), text);
    Start();
    // No box: the edited name still passes the checksum, which does not cover it.
    EXPECT_TRUE(sim.Boxes.empty());
    EXPECT_EQ(Pet().PetName, "Blip");
    EXPECT_FLOAT_EQ(Pet().Weight, 7.25f);
}

TEST_F(FilesTest, PreferencesRoundTripAndOddSpeedsStay) {
    // An unusual spelling of the file name and a speed of 35, which matches no preset.
    WriteText(PathOf("PREFERENCES.txt"), "\r\n35\r\n0\r\n1\r\n");
    StartPet();
    EXPECT_EQ(Pet().EventRange, 35);
    // The speed stays 35 as read, while Normal1 ends up checked.
    EXPECT_TRUE(form->Normal1->isChecked());
    EXPECT_FALSE(form->Noisybuttons1->isChecked());
    EXPECT_TRUE(form->Maximize->isChecked());
    ASSERT_TRUE(form->FormCloseQuery());
    // The save writes the same bytes back under the spelling it found, and makes no second file.
    EXPECT_EQ(ReadText(PathOf("PREFERENCES.txt")), "\r\n35\r\n0\r\n1\r\n");
    EXPECT_FALSE(QFile::exists(PathOf("preferences.TXT")));
}

TEST_F(FilesTest, ASavedWallpaperComesBackAndABrokenOneIsIgnored) {
    // Builds a real JPEG, so the first start can load the wallpaper.
    QImage sea(30, 20, QImage::Format_RGB32);
    sea.fill(Qt::blue);
    ASSERT_TRUE(sea.save(PathOf("sea.jpg"), "JPG"));
    WriteText(PathOf("preferences.TXT"), "sea.jpg\r\n50\r\n1\r\n0\r\n");
    StartPet();
    EXPECT_EQ(form->Wallpaper->PictureName(), "sea.jpg");
    // The speed 50 in the file checks Fast1.
    EXPECT_TRUE(form->Fast1->isChecked());
    // Garbage in the picture file makes the next start fall back to the built-in "WALLPAPER".
    WriteText(PathOf("sea.jpg"), "not a picture");
    StartPet();
    EXPECT_EQ(form->Wallpaper->PictureName(), "WALLPAPER");
    WriteText(PathOf("preferences.TXT"), "gone.bmp\r\n300\r\n");  // too short: the defaults stay
    StartPet();
    // The defaults are 200 and Normal, as on a first run.
    EXPECT_EQ(Pet().EventRange, 200);
    EXPECT_TRUE(form->Normal1->isChecked());
}

TEST_F(FilesTest, AFailedSaveKeepsTheOldFileAndTheRoomOpen) {
    SavePet(3, 4.0f, 6, 20.0f);
    const std::string before = ReadText(PathOf("Stats.TXT"));
    TForm1& f = StartPet(3, 4.0f, 6, 20.0f);
    Pet().PetName = std::string(100000, 'Z');  // the disk fills in the middle of the name
    // Save the current file-size limit, so it can be restored right after the close query.
    struct rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    struct rlimit small = old;
    small.rlim_cur = 19;  // room for lines 1 to 4 only
    // Ignoring SIGXFSZ makes a write past the limit fail with an error and not kill the test
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const bool closed = f.FormCloseQuery();
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(closed);
    ASSERT_FALSE(sim.Boxes.empty());
    EXPECT_EQ(sim.Boxes.back().Kind, "error");
    EXPECT_FALSE(sim.Boxes.back().Text.empty());
    // The failed save left the old file exactly as it was, and it still parses.
    EXPECT_EQ(ReadText(PathOf("Stats.TXT")), before);
    EXPECT_TRUE(ParseStatsText(before).Valid);
}

TEST_F(FilesTest, AnUnwritableFileIsReportedAndTheCloseRefused) {
    TForm1& f = StartPet();
    QFile::remove(PathOf("preferences.TXT"));
    QDir(dir.path()).mkdir("preferences.TXT");  // in the way of the save, even for root
    // A directory with the file's name makes the save fail, so the close is refused with an error
    // box.
    EXPECT_FALSE(f.FormCloseQuery());
    EXPECT_EQ(sim.Boxes.back().Kind, "error");
    EXPECT_FALSE(sim.Boxes.back().Text.empty());
}

TEST_F(FilesTest, ResetAsksFirstAndNoKeepsEverything) {
    TForm1& f = StartPet();
    TInputName names(f);
    // The scripted No answers the confirmation, so the timer, the room and the hidden name dialog
    // all stay as they were.
    sim.YesNoAnswers = {false};
    f.RenameZibble1->trigger();
    EXPECT_EQ(sim.Boxes.back().Text, "Are you sure you want to reset your Virtual Zibble?");
    EXPECT_TRUE(f.Ticking());
    EXPECT_TRUE(f.isEnabled());
    EXPECT_TRUE(names.isHidden());
}

TEST_F(FilesTest, ResetOfASleepingKidGivesANewAwakeBaby) {
    SavePet(3, 9.0f, 12, 60.0f);
    TForm1& f = Start();
    ASSERT_EQ(Pet().Stage, "kid");
    f.sleep.FallAsleep();
    f.Image2->show();
    Pet().Invulnerable = true;
    TInputName names(f);
    // Scripts the next 20-way roll to 3; the name the dialog proposes follows from it.
    sim.ScriptRoll(20, 3);
    names.RenameZibble1Click();
    EXPECT_EQ(names.TypeHere->text(), "McDoodle");
    // While the dialog is open the room is disabled, and the rename wakes the sleeping pet and
    // stops its sleep timer.
    EXPECT_FALSE(f.isEnabled());
    EXPECT_FALSE(Pet().IsAsleep);
    EXPECT_FALSE(f.SleepTimer->Enabled());
    names.Button1Click();
    EXPECT_EQ(Pet().Stage, "baby");
    EXPECT_EQ(f.DrinkButton->GlyphName(), "MILK");
    EXPECT_TRUE(f.Image2->isHidden());
    EXPECT_TRUE(Pet().Invulnerable);  // lasts the run
    EXPECT_EQ(Pet().PetName, "McDoodle");
    sim.Advance(3000);
    EXPECT_TRUE(f.isEnabled());
    EXPECT_TRUE(f.Ticking());
    // The shown picture's name starts with "BABY".
    EXPECT_EQ(Shown().rfind("BABY", 0), 0u);
}

TEST_F(FilesTest, AfterTheGrownUpLeftTheNextStartAsksForANewPet) {
    // A grown-up pet saved under the placeholder name, as left after the grown-up's end.
    SavePet(3, 31.0f, 41, 90.0f, "FirstTimeUsed");
    TForm1& f = Start(false);
    EXPECT_EQ(Pet().Stage, "citizen on his homeworld");  // the grown-up stage runs once more
    f.Movie->SetFileName("intro.avi");                    // what the start-up does when there is no pet
    sim.Advance(5000);
    EXPECT_FALSE(sim.Played("mumble.wav"));  // the end movie was closed, not ended as an intro
    EXPECT_FALSE(f.Ticking());
    TInputName names(f);
    names.TypeHere->setText(QStringLiteral("Blip"));
    names.Button1Click();
    sim.Advance(3000);
    EXPECT_TRUE(sim.Played("mumble.wav"));
    EXPECT_EQ(f.Movie->height(), 0);
    EXPECT_TRUE(f.Ticking());
    EXPECT_EQ(Pet().Stage, "baby");
    // The pet is still busy after the new pet starts.
    EXPECT_TRUE(Pet().IsBusy);  // a new pet does not clear it: the next talk does
    MakeHungryForTest(Pet());
    f.feeding.FoodButtonClick();
    // So the food click starts no eating animation.
    EXPECT_FALSE(f.EatAnimTimer->Enabled());
}

TEST_F(FilesTest, RandomNamesComeFromTheList) {
    TForm1& f = StartPet();
    TInputName names(f);
    EXPECT_EQ(names.TypeHere->text(), "Oobja");
    // Two scripted rolls, one for each click on the random-name button, pick the next two names.
    sim.ScriptRolls({{20, 19}, {20, 17}});
    names.Button2Click();
    EXPECT_EQ(names.TypeHere->text(), "Bullfrog");
    names.Button2Click();
    EXPECT_EQ(names.TypeHere->text(), "Q.T.");
    // The dialog has a fixed size, Enter presses Button1, and the title bar has no close button.
    EXPECT_EQ(names.size(), QSize(295, 179));
    EXPECT_TRUE(names.Button1->isDefault());
    EXPECT_FALSE(names.windowFlags() & Qt::WindowCloseButtonHint);
}

}  // namespace vz::test

namespace vz::test {

// Each step of a save fails in turn, as a full disk, a quota or a yanked drive
// makes it fail: the old file stays whole, no temporary file is left, and the
// user reads the error's text while the room stays open.
TEST_F(FilesTest, ASaveThatFailsAtAnyStepKeepsTheOldFileAndSaysWhy) {
    // A label for the trace, and a function that replaces one system call of the save with a
    // failing one.
    struct Step {
        const char* what;
        void (*inject)(SaveSteps&);
    };
    const Step steps[] = {
        {"create", [](SaveSteps& s) { s.Create = [](char*) { errno = EDQUOT; return -1; }; }},
        {"write", [](SaveSteps& s) { s.Write = [](int, const void*, std::size_t) -> ssize_t { errno = ENOSPC; return -1; }; }},
        {"a short write, then no room",
         [](SaveSteps& s) {
             // Large writes get only 10 bytes through; the first write of 10 bytes or fewer fails
             // with ENOSPC, so the save breaks partway through.
             s.Write = [](int fd, const void* data, std::size_t size) -> ssize_t {
                 if (size > 10) return ::write(fd, data, 10);
                 errno = ENOSPC;
                 return -1;
             };
         }},
        {"sync", [](SaveSteps& s) { s.Sync = [](int) { errno = EIO; return -1; }; }},
        {"close", [](SaveSteps& s) { s.Close = [](int fd) { ::close(fd); errno = ENOSPC; return -1; }; }},
        {"rename", [](SaveSteps& s) { s.Rename = [](const char*, const char*) { errno = EROFS; return -1; }; }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Drops the previous pass's room, so each step starts from a fresh one.
        form.reset();
        TForm1& f = StartPet(4, 7.5f, 3, 20.0f);
        const std::string stats = ReadText(PathOf("Stats.TXT"));
        ASSERT_FALSE(stats.empty());
        // A changed weight makes the new save differ from the file on disk.
        Pet().Weight = 9.0f;
        // Starts from the real system calls and swaps in only the step under test.
        SaveSteps failing = SaveSteps::System();
        step.inject(failing);
        f.files.Steps = failing;
        sim.Boxes.clear();
        EXPECT_FALSE(f.FormCloseQuery());
        ASSERT_FALSE(sim.Boxes.empty());
        EXPECT_EQ(sim.Boxes.back().Kind, "error");
        // The error text names the file that failed to save.
        EXPECT_NE(sim.Boxes.back().Text.find("Stats.TXT"), std::string::npos) << sim.Boxes.back().Text;
        EXPECT_EQ(ReadText(PathOf("Stats.TXT")), stats);
        // Stopping the room tries the same save, reports the error, and still leaves the old file
        // whole.
        const auto error = f.CloseForStop();
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(ReadText(PathOf("Stats.TXT")), stats);
        EXPECT_TRUE(QDir(dir.path()).entryList({"*.TXT.*"}, QDir::Files).isEmpty()) << "no temporary file is left";
        // With the real calls back, the same room saves and the file parses.
        f.files.Steps = SaveSteps::System();
        EXPECT_TRUE(f.FormCloseQuery());
        EXPECT_TRUE(ParseStatsText(ReadText(PathOf("Stats.TXT"))).Valid);
    }
}

// Another user of the machine reads neither file: a first save is the
// player's alone, and so is a save over an older, readable one.
TEST_F(FilesTest, TheSavesAreThePlayersAlone) {
    // Returns the file's permission bits, or 0 when stat fails.
    const auto mode = [this](const char* name) {
        struct stat st {};
        return ::stat(QFile::encodeName(PathOf(name)).constData(), &st) == 0 ? st.st_mode & 07777 : 0u;
    };
    Start(false);  // a first run writes both
    EXPECT_EQ(mode("Stats.TXT"), 0600u);
    EXPECT_EQ(mode("preferences.TXT"), 0600u);
    form.reset();
    for (const char* name : {"Stats.TXT", "preferences.TXT"})
        ASSERT_EQ(::chmod(QFile::encodeName(PathOf(name)).constData(), 0644), 0);
    TForm1& f = StartPet();
    ASSERT_TRUE(f.FormCloseQuery());
    EXPECT_EQ(mode("Stats.TXT"), 0600u);
    EXPECT_EQ(mode("preferences.TXT"), 0600u);
}

TEST_F(FilesTest, TemporaryFilesOfAKilledSaveGoAtTheNextStart) {
    SavePet(3, 5.0f, 2, 10.0f);
    // Leftover names with random suffixes, in both spellings of the stats file.
    for (const char* name : {"Stats.TXT.a1B2c3", "preferences.TXT.XyZ123", "stats.txt.k9k9k9"})
        WriteText(PathOf(name), "half a pet");
    WriteText(PathOf("Stats.TXT.bak"), "the user's own copy");
    Start();
    // The three leftovers are removed at start-up, while the user's .bak copy is kept.
    EXPECT_EQ(QDir(dir.path()).entryList({"*.TXT.*", "*.txt.*"}, QDir::Files), QStringList{"Stats.TXT.bak"});
}

// The name and the wallpaper's path are single lines of the saved files.
TEST_F(FilesTest, NoLineBreakReachesASavedLine) {
    TForm1& f = StartPet();
    TInputName names(f);
    EXPECT_FALSE(names.Label2->font().bold()) << "the dialog's title is not bold";
    for (const QString& typed : {QStringLiteral("Zorg\n"), QStringLiteral("Zo\r\nrg"), QStringLiteral("Zo\trg\x7f")}) {
        names.TypeHere->clear();
        names.TypeHere->insert(typed);  // what a paste does
        // A pasted tab, DEL and line breaks are dropped from the name field.
        EXPECT_EQ(names.TypeHere->text(), "Zorg");
    }
    names.Button1Click();
    ASSERT_TRUE(f.FormCloseQuery());
    EXPECT_EQ(ParseStatsText(ReadText(PathOf("Stats.TXT"))).PetName, "Zorg");

    f.tick.Fast1Click();
    // A wallpaper path containing a newline is refused with an error, and none is stored.
    sim.OpenFileAnswer = dir.path().toStdString() + "/sea\nside.bmp";
    f.prefs.SetWallpaper1Click();
    EXPECT_EQ(sim.Boxes.back().Kind, "error");
    EXPECT_EQ(Pet().WallpaperFile, "");
    ASSERT_TRUE(f.FormCloseQuery());
    const auto prefs = ParsePrefsText(ReadText(PathOf("preferences.TXT")));
    ASSERT_TRUE(prefs.has_value());
    // The refused wallpaper leaves the Fast speed, 50, in the saved file.
    EXPECT_EQ(prefs->EventRange, 50) << "the other settings are kept";
}

// A German desktop: printf and its kin write a decimal comma once the application
// has taken the desktop's locale. Built by the test, as the machine may have none.
class GermanNumbers {
public:
    // Builds a German locale into the given directory and selects it for the process.
    explicit GermanNumbers(const std::string& dir) {
        const std::string command = "localedef -i de_DE -f UTF-8 " + dir + "/de_DE.UTF-8 2>/dev/null";
        const int rc = std::system(command.c_str());
        // A localedef exit status of 0 or 1 counts as built.
        ok_ = rc != -1 && WIFEXITED(rc) && WEXITSTATUS(rc) <= 1;  // 1: built, with warnings
        const char* old = std::getenv("LOCPATH");
        // Keeps the old LOCPATH, so the destructor can restore it or unset it.
        oldPath_ = old ? std::optional<std::string>(old) : std::nullopt;
        ::setenv("LOCPATH", dir.c_str(), 1);
        // The locale counts as ready only if it loaded and its decimal point is a comma.
        ok_ = ok_ && std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr && std::localeconv()->decimal_point[0] == ',';
    }
    ~GermanNumbers() {
        // Returns the process to the C locale before putting LOCPATH back.
        std::setlocale(LC_ALL, "C");
        if (oldPath_) ::setenv("LOCPATH", oldPath_->c_str(), 1);
        else ::unsetenv("LOCPATH");
    }
    bool Ok() const { return ok_; }

private:
    bool ok_ = false;
    std::optional<std::string> oldPath_;
};

TEST_F(FilesTest, TheSavesAndTheReportKeepTheirPointsOnAGermanDesktop) {
    SavePet(3, 5.25f, 7, 33.5f);
    const std::string saved = ReadText(PathOf("Stats.TXT"));
    // Restores the same saved stats, opens the report, saves, and returns both files joined, so
    // two runs can be compared byte for byte.
    const auto playOnce = [&] {
        WriteText(PathOf("Stats.TXT"), saved);
        TForm1& f = Start();
        f.study.InfoButtonClick();
        EXPECT_TRUE(f.FormCloseQuery());
        form.reset();
        return ReadText(PathOf("Stats.TXT")) + ReadText(PathOf("preferences.TXT"));
    };
    // The first run, in the C locale, gives the reference files and report.
    const std::string inC = playOnce();
    ASSERT_FALSE(sim.Boxes.empty());
    const std::string reportInC = sim.Boxes.back().Text;
    EXPECT_NE(reportInC.find("5.25 kilograms"), std::string::npos) << reportInC;

    QTemporaryDir locales;
    GermanNumbers german(locales.path().toStdString());
    ASSERT_TRUE(german.Ok()) << "no German locale could be built with localedef (package locales)";
    // Under the German locale the files must come out the same and the report must keep its
    // decimal point.
    EXPECT_EQ(playOnce(), inC);
    EXPECT_EQ(sim.Boxes.back().Text, reportInC) << "the sentence follows the language's own numbers, not C's";
}

}  // namespace vz::test
