// The toolkit layer: timer semantics and nested waits on the virtual clock,
// picture files, names found without regard to case.
#include "SimPlatform.h"
#include "platform/HelpWindow.h"
#include "platform/RealPlatform.h"
#include "platform/Resources.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vz {

TEST(Timers, SwitchingOnARunningTimerKeepsItsCountdown) {
    SimPlatform sim;
    auto t = sim.Get().timers.Create(1000);
    std::vector<std::int64_t> fired;
    t->OnTimer = [&] { fired.push_back(sim.Now()); };
    t->SetEnabled(true);
    sim.Advance(600);
    t->SetEnabled(true);      // already on: no restart
    t->SetInterval(1000);     // same interval: no restart
    sim.Advance(500);
    ASSERT_EQ(fired, (std::vector<std::int64_t>{1000}));
}

TEST(Timers, SwitchingOnOrANewIntervalStartsAFullInterval) {
    SimPlatform sim;
    auto t = sim.Get().timers.Create(1000);
    std::vector<std::int64_t> fired;
    t->OnTimer = [&] { fired.push_back(sim.Now()); };
    t->SetEnabled(true);
    sim.Advance(600);
    t->SetEnabled(false);
    t->SetEnabled(true);      // off and on: a fresh 1000 ms from 600
    sim.Advance(1000);
    EXPECT_EQ(fired, (std::vector<std::int64_t>{1600}));
    sim.Advance(300);         // at 1900
    t->SetInterval(400);      // new interval while running: due at 2300
    sim.Advance(500);
    EXPECT_EQ(fired, (std::vector<std::int64_t>{1600, 2300}));
    t->SetEnabled(false);
    t->SetInterval(50);       // a stopped timer stays stopped
    sim.Advance(1000);
    EXPECT_EQ(fired.size(), 2u);
}

TEST(Pause, HandlesTimersAndActionsWhileItWaitsAndNests) {
    SimPlatform sim;
    Waiter& waiter = sim.Get().waiter;
    auto fast = sim.Get().timers.Create(100);
    std::vector<std::string> log;
    int depth = 0;
    fast->OnTimer = [&] {
        log.push_back("tick@" + std::to_string(sim.Now()) + " depth " + std::to_string(depth));
        if (sim.Now() == 100) {
            ++depth;
            waiter.Pause(0, 250);  // the handler waits; its own timer does not re-enter
            --depth;
        }
    };
    fast->SetEnabled(true);
    sim.At(150, [&] { log.push_back("click@" + std::to_string(sim.Now()) + " depth " + std::to_string(depth)); });
    waiter.Pause(0, 0);  // zero returns at once
    EXPECT_TRUE(log.empty());
    waiter.Pause(0, 420);
    // The ticks due at 200 and 300 fell inside the handler's own wait: it never
    // re-enters itself, and runs once more when the wait is over.
    const std::vector<std::string> want = {"tick@100 depth 0", "click@150 depth 1", "tick@350 depth 0"};
    EXPECT_EQ(log, want);
    EXPECT_EQ(sim.Now(), 420);
}

TEST(Random, ScriptedRollsComeFirstAndCheckTheirRange) {
    SimPlatform sim;
    sim.ScriptRolls({{30, 29}, {2, 1}});
    Random& rnd = sim.Get().random;
    EXPECT_EQ(rnd.Roll(30), 29);
    EXPECT_EQ(rnd.Roll(2), 1);
    sim.ScriptRoll(5, 0);
    EXPECT_THROW(rnd.Roll(4), std::logic_error);
    for (int i = 0; i < 1000; ++i) {
        const int r = rnd.Roll(7);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 7);
    }
    Lcg lcg;
    EXPECT_EQ(lcg.Next(0), 0);
}

TEST(Files, NamesAreFoundWithoutRegardToCase) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("WallPaper");
    QFile(dir.path() + "/WallPaper/Beach.BMP").open(QIODevice::WriteOnly);
    QFile(dir.path() + "/Hit.wav").open(QIODevice::WriteOnly);
    const std::string d = dir.path().toStdString();
    EXPECT_EQ(ResolveCaseInsensitive(d, "wallpaper\\beach.bmp"), d + "/WallPaper/Beach.BMP");
    EXPECT_EQ(ResolveCaseInsensitive(d, "hit.wav"), d + "/Hit.wav");
    EXPECT_TRUE(FileExistsCaseInsensitive(d, "HIT.WAV"));
    EXPECT_FALSE(FileExistsCaseInsensitive(d, "miss.wav"));
    EXPECT_EQ(ResolveCaseInsensitive(d, "Stats.TXT"), d + "/Stats.TXT");  // a new file keeps its own spelling
}

TEST(Files, PicturesLoadByExtensionAndBadOnesFailCleanly) {
    QTemporaryDir dir;
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 40));
    const QString bmp = dir.path() + "/a.bmp", jpg = dir.path() + "/b.JPEG", fake = dir.path() + "/c.jpg";
    ASSERT_TRUE(picture.save(bmp, "BMP"));
    ASSERT_TRUE(picture.save(jpg, "JPG"));
    QFile text(fake);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("just some text, not a picture");
    text.close();

    EXPECT_EQ(LoadPictureFile(bmp.toStdString()).size(), QSize(20, 10));
    const QImage decoded = LoadPictureFile(jpg.toStdString());
    ASSERT_EQ(decoded.size(), QSize(20, 10));
    EXPECT_NEAR(qRed(decoded.pixel(10, 5)), 200, 12);
    std::string error;
    EXPECT_TRUE(LoadPictureFile(fake.toStdString(), &error).isNull());
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(LoadPictureFile((dir.path() + "/missing.bmp").toStdString()).isNull());
    EXPECT_TRUE(LoadPictureFile(bmp.toStdString() + ".txt").isNull());

    // A JPEG cut short is an error, not a crash.
    QFile whole(jpg);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    error.clear();
    DecodeJpeg(reinterpret_cast<const unsigned char*>(bytes.constData()), 40, &error);
    EXPECT_FALSE(error.empty());
}

TEST(HelpFile, TopicsByContextNumber) {
    const auto pages = ParseHelp("@topic 0 Contents\nWelcome.\n- feed\n@topic 52 Master Mind\nGuess.\n@topic x bad\n");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1].Context, 52);
    EXPECT_EQ(pages[1].Title, "Master Mind");
    EXPECT_TRUE(HelpPageHtml(pages[0]).contains("<li>feed</li>"));
}

}  // namespace vz

namespace vz {

TEST(Clips, BothMoviesDecodeToThirtyFramesOfTheRoomsSize) {
    ClipModule decoder({VZ_CLIPS_MODULE});
    for (const char* name : {"intro.avi", "endmovie.avi"}) {
        const auto clip = decoder.Decode(std::string(VZ_MEDIA_DIR) + "/" + name, 1, 30);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->Frames.size(), 30u) << name;
        EXPECT_EQ(clip->Frames.front().size(), QSize(225, 163)) << name;
        EXPECT_GT(clip->FramesPerSecond, 1.0);
        EXPECT_NE(clip->Frames.front(), clip->Frames.back()) << name << " does not move";
    }
    EXPECT_FALSE(decoder.Decode(std::string(VZ_MEDIA_DIR) + "/zibble.hlp", 1, 30));
    EXPECT_FALSE(decoder.Decode("/nonexistent/clip.avi", 1, 30));
}

}  // namespace vz
