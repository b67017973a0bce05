// The wallpaper and preference menus.
#include "Fixture.h"

namespace vz::test {

using PrefsTest = RoomTest;

// Choosing a wallpaper through the menu action shows the picture, records that it is a JPEG,
// stores its path on the pet and restarts the tick. A later cancelled dialog keeps that path, and
// closing the form writes it to the preferences file.
TEST_F(PrefsTest, AChosenWallpaperIsShownRememberedAndSaved) {
    TForm1& f = StartPet();
    QImage sea(30, 20, QImage::Format_RGB32);
    sea.fill(Qt::blue);
    ASSERT_TRUE(sea.save(PathOf("sea.jpg"), "JPG"));
    sim.OpenFileAnswer = PathOf("sea.jpg").toStdString();
    // Time is advanced first so that a tick left running would fall due sooner than two seconds
    // after the wallpaper change.
    sim.Advance(1500);
    f.SetWallpaper->trigger();
    EXPECT_EQ(f.Wallpaper->PictureName(), PathOf("sea.jpg").toStdString());
    EXPECT_TRUE(f.prefs.WallpaperIsJpeg);
    EXPECT_EQ(Pet().WallpaperFile, PathOf("sea.jpg").toStdString());
    EXPECT_EQ(Sim(f.TimerEvent).Due(), sim.Now() + 2000);  // a fresh two seconds
    sim.OpenFileAnswer.reset();  // cancelled: the dialog still holds the last file
    // The click handler is called directly here, while the menu action is triggered above. Both
    // are expected to end with the same stored path.
    f.prefs.SetWallpaper1Click();
    EXPECT_EQ(Pet().WallpaperFile, PathOf("sea.jpg").toStdString());
    // Closing is allowed (true), and the preferences are written during this call, before the file
    // is read below.
    ASSERT_TRUE(f.FormCloseQuery());
    // The wallpaper path is expected as the first line of preferences.TXT.
    EXPECT_EQ(SplitLines(ReadText(PathOf("preferences.TXT")))[0], PathOf("sea.jpg").toStdString());
}

// With no earlier choice, a cancelled dialog stores an empty path and leaves the built-in
// "WALLPAPER" picture. A file that cannot be decoded still has its path stored, but the room loses
// its picture and the tick keeps running.
TEST_F(PrefsTest, CancellingFirstStoresNothingAndABadPictureClearsTheRoom) {
    TForm1& f = StartPet();
    f.prefs.SetWallpaper1Click();
    EXPECT_EQ(Pet().WallpaperFile, "");
    EXPECT_EQ(f.Wallpaper->PictureName(), "WALLPAPER");
    // The name has a .jpg extension, but the content is text, so decoding it as a picture fails.
    WriteText(PathOf("notes.jpg"), "plain text, not a picture");
    sim.OpenFileAnswer = PathOf("notes.jpg").toStdString();
    f.prefs.SetWallpaper1Click();
    EXPECT_FALSE(f.Wallpaper->HasPicture());
    EXPECT_EQ(Pet().WallpaperFile, PathOf("notes.jpg").toStdString());
    EXPECT_TRUE(f.Ticking());
}

// A chosen file that does not exist gives an error box, stores nothing and keeps the old picture.
// Unlike the undecodable file above, it leaves the tick stopped.
TEST_F(PrefsTest, AnUnreadableFileIsReportedAndTheTickStaysStopped) {
    TForm1& f = StartPet();
    sim.OpenFileAnswer = PathOf("gone.bmp").toStdString();
    f.prefs.SetWallpaper1Click();
    EXPECT_EQ(sim.Boxes.back().Kind, "error");
    EXPECT_EQ(Pet().WallpaperFile, "");
    EXPECT_EQ(f.Wallpaper->PictureName(), "WALLPAPER");
    EXPECT_FALSE(f.Ticking());
}

// Two states that could block the change are set up first: the wallpaper is hidden through the
// menu, then the pet falls asleep. The new picture still loads, the tick stays off, and showing
// the wallpaper again reveals it.
TEST_F(PrefsTest, ASleepingPetStaysAsleepAndAHiddenWallpaperStillChanges) {
    TForm1& f = StartPet();
    f.WallpaperVisible1->trigger();
    EXPECT_FALSE(f.WallpaperVisible1->isChecked());
    QImage room(10, 10, QImage::Format_RGB32);
    room.fill(Qt::green);
    // The capitalised extension checks that BMP files are accepted whatever the case of the name.
    ASSERT_TRUE(room.save(PathOf("Room.BMP"), "BMP"));
    sim.OpenFileAnswer = PathOf("Room.BMP").toStdString();
    f.sleep.FallAsleep();
    f.prefs.SetWallpaper1Click();
    EXPECT_FALSE(f.Ticking());
    EXPECT_TRUE(f.Wallpaper->isHidden());
    EXPECT_EQ(f.Wallpaper->PictureName(), PathOf("Room.BMP").toStdString());
    f.WallpaperVisible1->trigger();
    EXPECT_FALSE(f.Wallpaper->isHidden());
}

}  // namespace vz::test
