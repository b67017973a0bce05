// Play by keyboard and screen reader, and texts that can be read.
#include "Fixture.h"

#include "app/Comforts.h"
#include "app/About.h"
#include "app/SplashScreen.h"
#include "platform/HelpWindow.h"
#include "games/MM.h"
#include "pet/NamePet.h"
#include "platform/widgets/Access.h"
#include "pet/StatsFormat.h"

#include <QAccessible>
#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

namespace vz::test {

namespace {

void Key(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods), release(QEvent::KeyRelease, key, mods);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

// The colour a widget's text stands on: its own ground, or the nearest one behind it.
QColor GroundOf(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (p->autoFillBackground() || p->isWindow()) return p->palette().color(QPalette::Window);
    return Qt::white;
}

QString AccessibleName(QWidget* w) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Name) : QString();
}

// The notification showing among a control's accessible children: what a screen
// reader has been given to say away from the focus. Null when none shows.
QAccessibleInterface* ShownNotification(QWidget* over) {
    QAccessibleInterface* parent = QAccessible::queryAccessibleInterface(over);
    for (int i = 0; parent && i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        if (child && child->role() == QAccessible::Notification && !child->state().invisible) return child;
    }
    return nullptr;
}

// Every control a user can see has a name a screen reader can say. Blank labels
// say nothing and are skipped; Qt's own inner parts are named by Qt.
QStringList Unnamed(QWidget* window) {
    QStringList missing;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->width() == 0 || w->height() == 0) continue;
        if (w->objectName().startsWith(QLatin1String("qt_"))) continue;
        if (auto* label = qobject_cast<QLabel*>(w); label && label->text().isEmpty()) continue;
        if (AccessibleName(w).trimmed().isEmpty())
            missing << QString::fromLatin1(w->metaObject()->className()) + " at " +
                           QString::number(w->x()) + "," + QString::number(w->y());
    }
    return missing;
}

}  // namespace

class AccessTest : public RoomTest {
protected:
    TForm1& Teen() { return Ready(3, 20.0f, 30, 80.0f); }  // every game is open to a teenager
};

TEST_F(AccessTest, EveryRoomKeyPressesItsButtonAndNoOther) {
    TForm1& f = Teen();
    const std::pair<int, GlyphButton*> keys[] = {
        {Qt::Key_I, f.InfoButton},   {Qt::Key_F, f.FoodButton},   {Qt::Key_D, f.DrinkButton},
        {Qt::Key_E, f.TreatButton},  {Qt::Key_N, f.InjectButton}, {Qt::Key_C, f.CleanButton},
        {Qt::Key_S, f.StudyButton},  {Qt::Key_R, f.RSPButton},    {Qt::Key_M, f.MemoryBut},
        {Qt::Key_B, f.BaseballButton}, {Qt::Key_G, f.MasterMButton}, {Qt::Key_U, f.SaucerBut},
    };
    for (const auto& [key, button] : keys) {
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const auto& other : keys) spies.push_back(std::make_unique<QSignalSpy>(other.second, &QAbstractButton::clicked));
        f.StudyButton->setFocus();  // a key is the room's wherever the focus stands
        Key(f.StudyButton, key);
        for (std::size_t i = 0; i < spies.size(); ++i)
            EXPECT_EQ(spies[i]->count(), keys[i].second == button ? 1 : 0)
                << "key " << QKeySequence(key).toString().toStdString() << " pressed " << keys[i].second->Hint();
        // Its tooltip tells the key.
        EXPECT_TRUE(button->toolTip().endsWith("(key " + QKeySequence(key).toString() + ")"))
            << button->toolTip().toStdString();
        sim.Advance(30000);  // whatever it started is over
        if (f.RockBut->isVisible() || !f.RockBut->isHidden()) Key(&f, Qt::Key_R);
        sim.Advance(30000);
    }
}

TEST_F(AccessTest, TalkingAndRockScissorsPaperByKeys) {
    TForm1& f = Teen();
    Key(&f, Qt::Key_T);
    EXPECT_EQ(Shown(), "TEENTALK");
    sim.Advance(10000);

    Key(&f, Qt::Key_R);
    EXPECT_FALSE(f.Label3->isHidden());
    sim.Advance(3000);
    ASSERT_FALSE(f.RockBut->isHidden()) << "the choice is offered";
    Key(&f, Qt::Key_P);
    EXPECT_EQ(f.rsp.PlayerHand, 3);
    EXPECT_TRUE(f.RockBut->isHidden());
    for (int round = 0; round < 20 && !f.Label3->isHidden(); ++round) {
        sim.Advance(3000);
        if (!f.RockBut->isHidden()) Key(&f, Qt::Key_1);
    }
    EXPECT_TRUE(f.Label3->isHidden()) << "the game ended";
    sim.Advance(30000);
    EXPECT_FALSE(f.pet.IsBusy);
    EXPECT_TRUE(f.Ticking());
}

TEST_F(AccessTest, TheBatSwungBySpaceHitsOnlyALowBall) {
    TForm1& f = Teen();
    f.BaseballButton->setFocus();
    Key(&f, Qt::Key_B);
    ASSERT_EQ(sim.Get().cursors.Current(), CrBat);
    // Early in the pitch the ball is high: a swing misses.
    while (f.Ball->isHidden()) sim.Advance(70);
    sim.ClearRecords();
    Key(f.BaseballButton, Qt::Key_Space);  // the focused button does not take the swing
    EXPECT_TRUE(sim.Played("whoosh.wav"));
    EXPECT_FALSE(f.baseball.BallHit);
    EXPECT_EQ(sim.Get().cursors.Current(), CrBat);  // released: the bat is back
    // Low in the room it hits.
    while (f.Ball->y() < 135 && !f.Ball->isHidden()) sim.Advance(70);
    ASSERT_FALSE(f.Ball->isHidden());
    Key(&f, Qt::Key_Space);
    EXPECT_TRUE(sim.Played("whack.wav"));
    EXPECT_EQ(f.Status(), "*WHACK!*");
    sim.Advance(60000);
    EXPECT_EQ(sim.Get().cursors.Current(), CrHand);  // the game ended
    EXPECT_FALSE(f.pet.IsBusy);
}

TEST_F(AccessTest, MasterMindByKeysAndTheHistoryAsText) {
    TForm1& f = Teen();
    TMMForm mm(f);
    Key(&f, Qt::Key_G);
    ASSERT_FALSE(mm.isHidden());
    for (int key : {Qt::Key_R, Qt::Key_G, Qt::Key_B, Qt::Key_Y}) Key(&mm, key);
    EXPECT_EQ(mm.Guess, (std::array<int, 4>{0, 1, 2, 3}));
    EXPECT_EQ(AccessibleName(mm.Pos[0]), "Position 1, red");
    Key(&mm, Qt::Key_2);
    EXPECT_EQ(mm.Guess[1], 5);
    EXPECT_EQ(AccessibleName(mm.Pos[1]), "Position 2, empty");
    mm.Secret = {0, 0, 2, 2};
    Key(&mm, Qt::Key_Return);
    ASSERT_EQ(mm.History.size(), 1u);
    QWidget* guesses = nullptr;
    for (QWidget* w : mm.findChildren<QWidget*>())
        if (w->accessibleName() == "Guesses") guesses = w;
    ASSERT_NE(guesses, nullptr);
    QAccessibleInterface* history = QAccessible::queryAccessibleInterface(guesses);
    EXPECT_EQ(history->text(QAccessible::Name), "Guesses");
    EXPECT_EQ(history->text(QAccessible::Description), "Guess 1: red, empty, blue, yellow. P:2 C:2");
    EXPECT_EQ(AccessibleName(mm.RedPic), "red");
    QAccessibleInterface* pick = QAccessible::queryAccessibleInterface(mm.GreenPic);
    EXPECT_EQ(pick->role(), QAccessible::Button);
    ASSERT_TRUE(pick->actionInterface());
    pick->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(mm.Guess[1], 1);  // the emptied position fills first
    mm.close();
}

// After the last guess the picks show the secret: the colour keys rest, the
// verdict stays, and the caption that explains the secret lies inside the window.
TEST_F(AccessTest, AfterAGameTheColourKeysRestAndTheSecretIsExplained) {
    TForm1& f = Teen();
    TMMForm mm(f);
    Key(&f, Qt::Key_G);
    mm.Secret = {1, 1, 1, 1};
    for (int guess = 0; guess < 10; ++guess) {
        for (int key : {Qt::Key_R, Qt::Key_R, Qt::Key_R, Qt::Key_R}) Key(&mm, key);
        Key(&mm, Qt::Key_Return);
    }
    ASSERT_EQ(mm.Label1->text(), QStringLiteral("You lose!"));
    const auto guess = mm.Guess;
    for (int key : {Qt::Key_R, Qt::Key_G, Qt::Key_B, Qt::Key_Y}) Key(&mm, key);
    EXPECT_EQ(mm.Guess, guess);
    EXPECT_EQ(mm.Label1->text(), QStringLiteral("You lose!"));
    ASSERT_FALSE(mm.Label4->isHidden());
    const QRect caption = mm.Label4->geometry();
    EXPECT_TRUE(mm.Label4->parentWidget()->rect().contains(caption)) << "the caption lies outside the window";
    for (QWidget* pick : {static_cast<QWidget*>(mm.RedPic), static_cast<QWidget*>(mm.YellowPic)})
        EXPECT_FALSE(caption.intersects(pick->geometry())) << "the caption covers the secret";
    EXPECT_LE(caption.right(), 141) << "the caption runs into the history";
    mm.close();
}

TEST_F(AccessTest, AltHScoresTheGuessAndHelpHasItsOwnKeys) {
    TForm1& f = Teen();
    TMMForm mm(f);
    f.MasterMButton->click();
    mm.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mm));
    QTest::keyClick(&mm, Qt::Key_H, Qt::AltModifier);
    // A button pressed by its access key shows itself pressed for a moment, then clicks.
    EXPECT_TRUE(QTest::qWaitFor([&] { return mm.History.size() == 1u; }, 2000))
        << "Alt+H is bound once, to How's this?";
    QTest::keyClick(&mm, Qt::Key_F1);
    EXPECT_EQ(sim.HelpRequests, (std::vector<std::string>{"context 52"}));
    EXPECT_EQ(mm.Help1->text(), "He&lp");
    mm.close();
}

TEST_F(AccessTest, MasterMindKeepsItsGameUnlessAnotherWindowOfTheGameWasActive) {
    TForm1& f = Teen();
    f.winId();
    TMMForm mm(f);
    QWidget other;
    other.winId();
    f.MasterMButton->click();
    for (int key : {Qt::Key_Y, Qt::Key_Y}) Key(&mm, key);
    const std::array<int, 4> built{3, 3, 5, 5};
    ASSERT_EQ(mm.Guess, built);
    mm.FocusMovedTo(nullptr);  // another program
    mm.FocusMovedTo(mm.windowHandle());
    EXPECT_EQ(mm.Guess, built) << "back from another program";
    mm.FocusMovedTo(f.windowHandle());  // a click on the room it holds
    mm.FocusMovedTo(mm.windowHandle());
    EXPECT_EQ(mm.Guess, built) << "back from the held room";
    mm.FocusMovedTo(other.windowHandle());  // another window of the game
    mm.FocusMovedTo(mm.windowHandle());
    EXPECT_EQ(mm.Guess, (std::array<int, 4>{5, 5, 5, 5})) << "a new activation starts a new game";
    mm.close();
    // Each opening is a new game.
    f.MasterMButton->click();
    Key(&mm, Qt::Key_R);
    mm.close();
    f.MasterMButton->click();
    EXPECT_EQ(mm.Guess, (std::array<int, 4>{5, 5, 5, 5}));
    mm.close();
}

// Its changes reach the bus as name changes: the a11y end-to-end run listens for them.
TEST_F(AccessTest, TheStatusLineIsAStatusBarNamedByWhatThePetSays) {
    TForm1& f = Teen();
    f.SetStatus("I'm hungry!");
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(f.StatusBar1);
    EXPECT_EQ(bar->role(), QAccessible::StatusBar);
    EXPECT_EQ(bar->text(QAccessible::Name), "I'm hungry!");
    QAccessibleInterface* food = QAccessible::queryAccessibleInterface(f.FoodButton);
    EXPECT_EQ(food->role(), QAccessible::Button);
    EXPECT_EQ(food->text(QAccessible::Name), "Food");
    EXPECT_EQ(food->text(QAccessible::Description), "Monolith Burger (key F)");
}

// A screen reader reads away from the focus what becomes showing with the
// notification role: each message is such a notification, shown anew.
TEST_F(AccessTest, EachStatusMessageIsShownAnewAsANotification) {
    TForm1& f = Teen();
    f.show();
    QAccessibleInterface* before = ShownNotification(f.StatusBar1);
    f.SetStatus("I'm hungry!");
    QAccessibleInterface* hungry = ShownNotification(f.StatusBar1);
    ASSERT_NE(hungry, nullptr);
    EXPECT_NE(hungry, before);
    EXPECT_EQ(hungry->text(QAccessible::Name), "I'm hungry!");
    f.SetStatus("I'm hungry!");  // a second alert is news too
    QAccessibleInterface* again = ShownNotification(f.StatusBar1);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, hungry);
    EXPECT_EQ(again->text(QAccessible::Name), "I'm hungry!");
    EXPECT_TRUE(hungry->state().invisible) << "one message shows at a time";
    f.SetStatus("Hic!");
    QAccessibleInterface* hic = ShownNotification(f.StatusBar1);
    f.SetStatus("Hic!", StatusLine::Repeat::Quiet);  // the tick's hiccups, re-set every tick
    EXPECT_EQ(ShownNotification(f.StatusBar1), hic);
    f.SetStatus("");
    EXPECT_EQ(ShownNotification(f.StatusBar1), hic) << "an empty line says nothing";
    // The status bar itself stays as it was: a status bar named by the text.
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(f.StatusBar1);
    EXPECT_EQ(bar->role(), QAccessible::StatusBar);
    EXPECT_EQ(bar->text(QAccessible::Name), "");
    f.hide();
}

TEST_F(AccessTest, TheGamesResultsAreNotificationsToo) {
    TForm1& f = Teen();
    f.show();
    Key(&f, Qt::Key_R);
    QAccessibleInterface* question = ShownNotification(f.Label3);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->text(QAccessible::Name), "Rock, scissors or paper?");
    sim.Advance(1000);
    Key(&f, Qt::Key_P);
    sim.Advance(2000);
    QAccessibleInterface* result = ShownNotification(f.Label3);
    ASSERT_NE(result, nullptr);
    EXPECT_NE(result, question);
    EXPECT_EQ(result->text(QAccessible::Name), f.Label3->text());
    EXPECT_TRUE(QStringList({"It's a tie!", "Zorg wins!", "You win!"}).contains(f.Label3->text()));
    for (int i = 0; i < 20 && !f.Label3->isHidden(); ++i) {
        sim.Advance(3000);
        if (!f.RockBut->isHidden()) Key(&f, Qt::Key_1);
    }
    sim.Advance(30000);

    TMMForm mm(f);
    f.MasterMButton->click();
    mm.Secret = {0, 0, 2, 2};
    for (int key : {Qt::Key_R, Qt::Key_G, Qt::Key_B, Qt::Key_Y, Qt::Key_Return}) Key(&mm, key);
    QAccessibleInterface* score = ShownNotification(mm.Label2);
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->text(QAccessible::Name), "2 Positions(s) right, 2 Colour(s) right");
    mm.Secret = {0, 1, 2, 3};
    Key(&mm, Qt::Key_Return);
    EXPECT_EQ(ShownNotification(mm.Label2)->text(QAccessible::Name),
              "4 Positions(s) right, 4 Colour(s) right. You win!!!");
    mm.close();
    f.hide();
}

TEST_F(AccessTest, EveryControlHasAName) {
    TForm1& f = Teen();
    EXPECT_EQ(Unnamed(&f), QStringList());
    TMMForm mm(f);
    EXPECT_EQ(Unnamed(&mm), QStringList());
    TAboutBox about;
    EXPECT_EQ(Unnamed(&about), QStringList());
    TInputName name(f);
    EXPECT_EQ(Unnamed(&name), QStringList());
    TSplash splash(sim.Get());
    EXPECT_EQ(Unnamed(&splash), QStringList());
    HelpWindow help;
    EXPECT_EQ(Unnamed(&help), QStringList());
}

TEST_F(AccessTest, TextsStandOutFromTheirGround) {
    TForm1& f = Teen();
    TAboutBox about;
    const QPalette bar = f.StatusBar1->palette();
    EXPECT_EQ(bar.color(QPalette::WindowText), QColor(0, 255, 0));
    EXPECT_GE(ContrastRatio(bar.color(QPalette::WindowText), bar.color(QPalette::Base)), 4.5);
    // The ground is what is drawn behind the text.
    f.StatusBar1->resize(301, 19);
    EXPECT_EQ(f.StatusBar1->grab().toImage().pixelColor(150, 16), bar.color(QPalette::Base));
    const std::pair<QWidget*, QColor> texts[] = {
        {about.Label2, Qt::blue},           {about.URLLabel1, Qt::blue},
        {about.VersionLabel, QColor(0, 255, 0)}, {about.GetVersionFromLabel, QColor(0, 255, 0)},
        {about.CreditsLabel, QColor(255, 255, 0)},
    };
    for (const auto& [w, colour] : texts) {
        EXPECT_EQ(w->palette().color(QPalette::WindowText), colour) << AccessibleName(w).toStdString();
        EXPECT_GE(ContrastRatio(colour, GroundOf(w)), 4.5) << AccessibleName(w).toStdString();
    }
    EXPECT_EQ(about.Label2->grab().toImage().pixelColor(1, 1), GroundOf(about.Label2));
    EXPECT_NEAR(ContrastRatio(QColor(0, 255, 0), QColor(212, 208, 200)), 1.12, 0.01);  // the ratio measured before
}

TEST_F(AccessTest, TheFocusIsSeenAndWalksTheButtonsInOrder) {
    TForm1& f = Teen();
    const std::vector<QWidget*> order = {f.InfoButton, f.FoodButton, f.DrinkButton, f.TreatButton, f.InjectButton,
                                         f.CleanButton, f.StudyButton, f.RSPButton, f.MemoryBut, f.BaseballButton,
                                         f.MasterMButton, f.SaucerBut, f.Image1};
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        QWidget* next = order[i]->nextInFocusChain();
        while (next && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
        EXPECT_EQ(next, order[i + 1]) << i;
    }
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    const QImage before = f.FoodButton->grab().toImage();
    f.FoodButton->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(f.FoodButton->hasFocus());
    EXPECT_NE(f.FoodButton->grab().toImage(), before) << "a focused button shows it";
    f.hide();
}

TEST_F(AccessTest, TheGrownUpRoomKeepsItsButtonsAndSaysWhatToDo) {
    SavePet(3, 40.0f, 40, 90.0f);
    TForm1& f = Start();
    EXPECT_TRUE(f.pet.IsGone);
    for (GlyphButton* b : {f.FoodButton, f.DrinkButton, f.TreatButton, f.CleanButton}) {
        EXPECT_FALSE(b->Glyph().isNull()) << b->Hint();
        EXPECT_FALSE(b->Hint().empty());
    }
    EXPECT_EQ(f.Status(), "All grown up! Options > Reset Zibble for a new pet");
    f.FoodButton->click();
    EXPECT_EQ(f.Status(), "You have to reset your Zibble..");
    f.MovieStop();  // the end movie is over: the way on is said again
    EXPECT_EQ(f.Status(), "All grown up! Options > Reset Zibble for a new pet");
}

// ---- the keys a player reaches for ----------------------------------------------

TEST_F(AccessTest, F1InTheRoomOpensTheHelpContents) {
    TForm1& f = Teen();
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QTest::keyClick(&f, Qt::Key_F1);
    EXPECT_EQ(sim.HelpRequests, (std::vector<std::string>{"contents"}));
    f.hide();
}

TEST_F(AccessTest, EscapeAndCtrlWCloseTheHelpWindow) {
    const std::pair<const char*, QKeyCombination> keys[] = {{"Escape", QKeyCombination(Qt::Key_Escape)},
                                                            {"Ctrl+W", Qt::CTRL | Qt::Key_W}};
    for (const auto& [name, key] : keys) {
        HelpWindow help;
        help.Open((dir.path() + "/zibble.hlp").toStdString(), 0);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
        QTest::keyClick(&help, key.key(), key.keyboardModifiers());
        EXPECT_TRUE(help.isHidden()) << name;
    }
}

TEST_F(AccessTest, CtrlQEndsTheGameThroughTheRoomsCloseWhichSaves) {
    TForm1& f = Teen();
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    Pet().Happiness = 7;
    QTest::keyClick(&f, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(f.isHidden());
    const SavedStats saved = ParseStatsText(ReadText(PathOf("Stats.TXT")));
    EXPECT_TRUE(saved.Valid);
    EXPECT_EQ(saved.Happiness, 7) << "the close check saved the pet";
}

// A Space pressed for the bat just after the last pitch must not press the
// focused button; a moment later Space presses it again.
TEST_F(AccessTest, ASpaceJustAfterBaseballIsTheBatsNotTheFocusedButtons) {
    TForm1& f = Teen();
    QSignalSpy clicks(f.InfoButton, &QAbstractButton::clicked);
    f.InfoButton->setFocus();
    Key(&f, Qt::Key_B);
    ASSERT_EQ(sim.Get().cursors.Current(), CrBat);
    for (int i = 0; i < 2000 && sim.Get().cursors.Current() != CrHand; ++i) sim.Advance(10);
    ASSERT_EQ(sim.Get().cursors.Current(), CrHand) << "the game ended";
    sim.Advance(500);
    Key(f.InfoButton, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(sim.Boxes.empty()) << sim.Boxes.front().Text;
    sim.Advance(2000);
    Key(f.InfoButton, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 1) << "Space is the focused button's again";
}

// As the grown-up's room does, a dead pet's room says where a new pet comes from;
// the buttons still refuse.
TEST_F(AccessTest, AfterADeathTheRoomSaysHowToGetANewPet) {
    TForm1& f = Teen();
    Pet().IsThirsty = true;  // a thirst that is never met
    f.ThirstyTimer->SetEnabled(true);
    sim.Advance(f.ThirstyTimer->Interval() + 100);
    ASSERT_TRUE(Pet().IsGone);
    ASSERT_TRUE(HasBox("Your alien has died from thirst! He isn't a camel you know!"));
    EXPECT_EQ(f.Status(), "Your Zibble has died. Options > Reset Zibble for a new pet");
    Key(&f, Qt::Key_F);
    EXPECT_EQ(f.Status(), "You have to reset your Zibble..");
}

TEST_F(AccessTest, SpeedAndAlertMethodAreChoicesOfOne) {
    TForm1& f = Teen();
    for (QAction* a : {f.Slow1, f.Normal1, f.Fast1, f.AlertWav, f.Maximize}) {
        ASSERT_TRUE(a->actionGroup());
        EXPECT_TRUE(a->actionGroup()->isExclusive());  // drawn as radio marks
    }
    f.Fast1->trigger();
    EXPECT_EQ(f.Fast1->isChecked() + f.Normal1->isChecked() + f.Slow1->isChecked(), 1);
    EXPECT_TRUE(f.Fast1->isChecked());
    f.Maximize->trigger();
    EXPECT_TRUE(f.Maximize->isChecked());
    EXPECT_FALSE(f.AlertWav->isChecked());
}

// ---- a screen reader hears the state of an option ----------------------------------

namespace {

QAccessibleInterface* MenuEntry(QAction* item) {
    for (QObject* shown : item->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(shown)) {
            QAccessibleInterface* list = QAccessible::queryAccessibleInterface(menu);
            for (int i = 0; list && i < list->childCount(); ++i)
                if (list->child(i)->object() == item) return list->child(i);
        }
    return nullptr;
}

}  // namespace

// Without the check-box role a screen reader says "Mute sounds." on and off alike.
TEST_F(AccessTest, EveryOptionWithTwoStatesIsReadWithItsState) {
    TForm1& f = Teen();
    const std::pair<QAction*, QAccessible::Role> items[] = {
        {f.WallpaperVisible1, QAccessible::CheckBox}, {f.Noisybuttons1, QAccessible::CheckBox},
        {f.comforts->AwayMode1, QAccessible::CheckBox},         {f.comforts->NeedNotify1, QAccessible::CheckBox},
        {f.comforts->Mute1, QAccessible::CheckBox},             {f.comforts->OnTop1, QAccessible::CheckBox},
        {f.comforts->StartAtLogin1, QAccessible::CheckBox},     {f.Slow1, QAccessible::RadioButton},
        {f.Normal1, QAccessible::RadioButton},        {f.Maximize, QAccessible::RadioButton},
        {f.comforts->Volume75, QAccessible::RadioButton},       {f.comforts->Zoom2x, QAccessible::RadioButton},
        {f.SetWallpaper, QAccessible::MenuItem},      {f.RestoreBackup1, QAccessible::MenuItem},
    };
    for (const auto& [item, role] : items) {
        QAccessibleInterface* entry = MenuEntry(item);
        ASSERT_NE(entry, nullptr) << item->text().toStdString();
        EXPECT_EQ(entry->role(), role) << item->text().toStdString();
        EXPECT_EQ(entry->state().checked, item->isChecked()) << item->text().toStdString();
        EXPECT_EQ(entry->text(QAccessible::Name), QString(item->text()).remove(QLatin1Char('&')));
        // A screen reader finds an entry by its place in its menu: one without is dropped as gone.
        QAccessibleInterface* menu = entry->parent();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->child(menu->indexOfChild(entry)), entry) << item->text().toStdString();
    }
    // The menus keep their places under the menu bar and under each other.
    QAccessibleInterface* speed = MenuEntry(f.Speed1->menuAction());
    ASSERT_NE(speed, nullptr);
    ASSERT_EQ(speed->childCount(), 1);
    EXPECT_EQ(speed->child(0)->object(), f.Speed1);
    EXPECT_EQ(speed->child(0)->parent(), speed);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(f.Preferences)->parent()->object(), f.Preferences->menuAction());
    // Pressed through the screen reader, the option changes, and so does what is read.
    QAccessibleInterface* mute = MenuEntry(f.comforts->Mute1);
    for (bool muted : {true, false}) {
        mute->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(f.comforts->options.Muted, muted);
        EXPECT_EQ(mute->state().checked, muted);
    }
}

}  // namespace vz::test
