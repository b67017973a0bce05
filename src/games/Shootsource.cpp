/*
 * Runs the saucer shoot in its own window. Game1Click resets the score and shows the difficulty
 * chooser; the chooser's choice sets the time and the saucer's pace, and its closing starts the
 * play, so the choice must come first. Four timers then drive the game: MoveTimer jumps the
 * saucer, TimeScoreTimer counts the seconds, shows the values and grants levels, BonusTimer runs
 * the bonus saucer's cycle, and MissileTimer steers a launched missile. Clicks on the saucer, the
 * bonus, the field and the planets change Score and TimeLeft, and the cursor slot and Running tell
 * each handler whether a shot may be taken now.
 */
#include "games/Shootsource.h"

#include "app/Zibble.h"
#include "games/Difficulty.h"
#include "platform/Language.h"
#include "platform/Resources.h"

#include <QApplication>
#include <QKeyEvent>
#include <QCloseEvent>
#include <QtGlobal>
#include <cstdlib>

namespace vz {

// Each range test sees the value the one before left, so one call can make two cuts: 1050 loses
// 100, then falls in 750..1000 and loses 50, giving 900; 760 loses 50 to 710, then 25 to 685. A
// value of 300 or less comes back unchanged.
int NextSaucerInterval(int iv) {
    if (iv <= 300) return iv;
    if (iv > 1000) iv -= 100;
    if (iv >= 750 && iv <= 1000) iv -= 50;
    if (iv < 750) iv -= 25;
    return iv;
}

namespace {
// The ground of the score, time and level values: the field's own space, on
// which the yellow reads well (on the window's grey it all but vanishes).
const QColor kValueGround(10, 14, 44);

// A caption is bold blue on the window's grey; a value is yellow on the dark ground.
QLabel* MakeLabel(QWidget* parent, const QString& text, int x, bool value) {
    // Every caption and value sits on one row at y 234, just under the 230-pixel play field.
    auto* label = new QLabel(text, parent);
    QFont font(QStringLiteral("DejaVu Sans Mono"));  // the fixed-pitch system font
    font.setPixelSize(12);
    font.setBold(!value);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, value ? QColor(Qt::yellow) : QColor(Qt::blue));
    if (value) pal.setColor(QPalette::Window, kValueGround);
    label->setPalette(pal);
    // Without the fill the Window colour is not painted, and the yellow value would stand on the
    // window's grey.
    label->setAutoFillBackground(value);
    if (value) label->setIndent(3);
    label->move(x, 234);
    label->setMinimumWidth(56);
    return label;
}

// A picture a screen reader names by what it shows; its hint, if any, describes it.
void Name(Picture* pic, const QString& name) {
    // The description is copied from the tooltip as it stands now, so the hint must be set first;
    // the picture helper sets it at creation, before these calls.
    pic->setAccessibleName(name);
    pic->setAccessibleDescription(pic->toolTip());
}

// The clock. A plural form is chosen by a count of none or more, and a planet
// hit can take the time below zero: the count is its size, the number shown as is.
QString Seconds(int seconds, const QString& shown) {
    // The plural form is picked by the size alone: at -3 seconds the form for 3 is used, and "-3"
    // is put into the text.
    const int count = std::abs(seconds);
    return QTr("Saucers", "%1 seconds", "the time left; %1 is a number of seconds, possibly below zero", count).arg(shown);
}

const char* const kDontHitPlanets = QT_TRANSLATE_NOOP("Saucers", "Don't hit Zibble planets!");
}  // namespace

TSaucerForm::TSaucerForm(TForm1& form, TDifficultyForm& chooser)
    : GameWindow(QTr("Saucers", "Shoot the saucers!"), 415, 249), f(form), chooser_(chooser) {
    // The room's saucer button opens this window through SaucerButClick.
    LaunchFrom(*f.SaucerBut, [this] { SaucerButClick(); });
    // A title bar and a close button only: no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QPixmap::fromImage(BitmapResource("SAUCERICON"))));
    FixGround(Client, QColor(212, 208, 200));
    Game1 = menuBar()->addAction(QTr("Saucers", "&New Game", "menu item; & marks the key"));
    Help1 = AddHelp(QTr("Saucers", "&Help", "menu item; & marks the key"), [this] { Help1Click(); });
    connect(Game1, &QAction::triggered, this, [this] { Game1Click(); });

    // hint: marked with QT_TRANSLATE_NOOP("Saucers", ...) where it is written.
    auto picture = [this](const char* name, QRect at, bool transparent, bool hidden, const char* hint) {
        auto* pic = new Picture(Client, false, !transparent, transparent);
        pic->setGeometry(at);
        if (name) pic->SetPicture(BitmapResource(name), name);
        if (hint) pic->SetHint(Tr("Saucers", hint));
        if (hidden) pic->hide();
        return pic;
    };
    // Stacked bottom to top: a click goes to the topmost control under it.
    Bevel1 = new QFrame(Client);
    Bevel1->setGeometry(0, 0, 416, 230);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setAccessibleName(QTr("Saucers", "Play field"));
    BackgroundPic = picture("SPACE", {1, 1, 414, 228}, false, false, nullptr);
    FarPlanet = picture("FARPLANET", {287, 21, 54, 40}, true, false, QT_TRANSLATE_NOOP("Saucers", "Too far away to hit.."));
    SaucerPic = picture("UFO", {8, 8, 33, 32}, true, true, QT_TRANSLATE_NOOP("Saucers", "Shoot him!"));
    Planet2 = picture("PLANET2", {288, 168, 45, 44}, true, false, kDontHitPlanets);
    Planet = picture("PLANET1", {8, 72, 65, 64}, true, false, kDontHitPlanets);
    BonusPic = picture("BONUS", {48, 8, 33, 36}, true, true, nullptr);
    Missile = picture("MISSILE", {384, 200, 27, 25}, true, true, nullptr);
    Label5 = MakeLabel(Client, QTr("Saucers", "Score:"), 0, false);
    Label6 = MakeLabel(Client, QStringLiteral("00"), 64, true);
    Label6->setMinimumWidth(50);  // its ground ends short of "Time left:"
    Label7 = MakeLabel(Client, QTr("Saucers", "Time left:"), 120, false);
    Label7->setMinimumWidth(90);
    Label8 = MakeLabel(Client, Seconds(0, QStringLiteral("00")), 216, true);
    Label8->setMinimumWidth(100);
    Label11 = MakeLabel(Client, QTr("Saucers", "Level:"), 328, false);
    Label12 = MakeLabel(Client, QStringLiteral("00"), 392, true);
    Label12->setMinimumWidth(415 - 392);  // its ground ends at the window's edge
    Label5->setBuddy(Label6);  // each value is labelled by its caption for assistive technology
    Label7->setBuddy(Label8);
    Label11->setBuddy(Label12);
    // Shown at each start and at each level reached; hidden when its missile is fired.
    MissileReady =
        picture("MISSILEICON", {8, 184, 37, 37}, true, true, QT_TRANSLATE_NOOP("Saucers", "1 Missile Available"));
    Name(BackgroundPic, QTr("Saucers", "Space", "outer space, the play field's ground"));
    Name(FarPlanet, QTr("Saucers", "Far planet"));
    Name(SaucerPic, QTr("Saucers", "Saucer"));
    Name(Planet, QTr("Saucers", "Big Zibble planet"));
    Name(Planet2, QTr("Saucers", "Small Zibble planet"));
    Name(BonusPic, QTr("Saucers", "Bonus saucer"));
    Name(Missile, QTr("Saucers", "Missile"));
    Name(MissileReady, QTr("Saucers", "Missile ready"));

    SaucerPic->OnMouseDown = [this](Qt::MouseButton b) { SaucerPicMouseDown(b); };
    BonusPic->OnMouseDown = [this](Qt::MouseButton b) { BonusPicMouseDown(b); };
    BackgroundPic->OnMouseDownAt = [this](Qt::MouseButton b, QPoint at) { BackgroundPicMouseDown(b, at); };
    // A click on the far planet counts like one on empty space: a left click misses, and a right
    // click may fire the missile.
    FarPlanet->OnMouseDownAt = [this](Qt::MouseButton b, QPoint at) { BackgroundPicMouseDown(b, at); };
    for (Picture* home : {Planet, Planet2})
        home->OnMouseDown = [this](Qt::MouseButton b) {
            // Only a left click costs anything; any other button on a planet is ignored.
            if (b == Qt::LeftButton) PlanetClick();
        };

    // MoveTimer's 20 s is replaced by the chooser's pace; the bonus waits 25 s between
    // appearances, and the missile steps every 55 ms.
    MoveTimer = f.platform.timers.Create(20000);
    TimeScoreTimer = f.platform.timers.Create(1000);
    BonusTimer = f.platform.timers.Create(25000);
    MissileTimer = f.platform.timers.Create(55);
    MoveTimer->OnTimer = [this] { MoveTimerTimer(); };
    TimeScoreTimer->OnTimer = [this] { TimeScoreTimerTimer(); };
    BonusTimer->OnTimer = [this] { Timer1Timer(); };
    MissileTimer->OnTimer = [this] { MissileTimerTimer(); };
    // The chooser reports its choice through OnChoice and starts the game when it closes, so
    // Choose must run before StartGame for the time and pace to apply.
    chooser_.OnChoice = [this](int time, int interval) { Choose(time, interval); };
    chooser_.OnFormClose = [this] { StartGame(); };
    FormCreate();
}

TSaucerForm::~TSaucerForm() {
    // These callbacks capture this; clearing them keeps the chooser from calling into a destroyed
    // window.
    chooser_.OnChoice = nullptr;
    chooser_.OnFormClose = nullptr;
}

void TSaucerForm::FormCreate() { f.platform.random.Randomize(); }

int TSaucerForm::Roll(int n) { return f.platform.random.Roll(n); }
void TSaucerForm::SetCursor(int slot) { f.platform.cursors.SetCurrent(slot); }

void TSaucerForm::SaucerButClick() {
    if (GameMayStart(f)) HandOverToGameWindow(f, *this);
}

QWidget* TSaucerForm::BoxInFront() const { return &chooser_; }

void TSaucerForm::Game1Click() {
    // Stops the saucer and the bonus and clears the score, level and level flags; the new game
    // begins only when the chooser closes, in StartGame.
    BonusTimer->SetEnabled(false);
    BonusTicks = 0;
    Score = 0;
    Level = 1;
    MoveTimer->SetEnabled(false);
    SaucerPic->hide();
    BonusPic->hide();
    LevelReached.fill(false);
    chooser_.show();
    chooser_.raise();
    chooser_.activateWindow();
}

void TSaucerForm::Choose(int timeLeft, int interval) {
    if (isHidden()) return;  // the game window was closed meanwhile: the choice is dropped
    TimeLeft = timeLeft;
    MoveTimer->SetInterval(interval);
}

void TSaucerForm::StartGame() {
    if (isHidden()) return;
    // CrCrosshair is the slot the field's and planets' handlers require before they act on a
    // click.
    SetCursor(CrCrosshair);
    TimeScoreTimer->SetEnabled(true);
    MoveTimer->SetEnabled(true);
    SaucerPic->show();
    BonusTimer->SetEnabled(true);
    BonusActive = false;
    // One missile is offered per game; each level reached offers it again.
    MissileReady->show();
    Running = true;
}

void TSaucerForm::MoveTimerTimer() {
    SaucerPic->SetTop(Roll(197));
    SaucerPic->SetLeft(1 + Roll(380));
}

void TSaucerForm::TimeScoreTimerTimer() {
    --TimeLeft;
    // Misses and planet hits can drive the score below zero; it is raised back to 0 each second
    // before it is shown.
    if (Score < 0) Score = 0;
    Label6->setText(QString::number(Score));
    Label8->setText(Seconds(TimeLeft, QString::number(TimeLeft)));
    Label12->setText(QString::number(Level));
    // Each level is granted once per game, when a tick finds the score in its range; LevelReached
    // holds that flag at index level minus 2.
    struct Step { int from, to, level, seconds; bool happiness; };
    static const Step steps[] = {{500, 999, 2, 5, false}, {1000, 1999, 3, 10, true},
                                 {2000, 3999, 4, 15, true}, {4000, 6000, 5, 20, true}};
    // At a score of 1050 the second step matches: Level becomes 3, ten seconds are added,
    // Happiness rises by Roll(2) and the missile is offered again. A score above 6000 matches no
    // step.
    for (const Step& s : steps) {
        bool& reached = LevelReached[std::size_t(s.level - 2)];
        if (Score < s.from || Score > s.to || reached) continue;
        reached = true;
        Level = s.level;
        TimeLeft += s.seconds;
        if (s.happiness) f.pet.Happiness += Roll(2);
        MissileReady->show();
    }
    // The time is up at zero or below, including a drop below zero from planet hits.
    if (TimeLeft < 1) {
        TimeScoreTimer->SetEnabled(false);
        BonusTimer->SetEnabled(false);
        MissileTimer->SetEnabled(false);
        MoveTimer->SetEnabled(false);
        Running = false;
        SetCursor(CrHand);
        f.platform.dialogs.Message(Tr("Saucers", "Your time's up!"));
        f.pet.Happiness += Roll(2);
    }
}

void TSaucerForm::SaucerPicMouseDown(Qt::MouseButton button) {
    // A saucer counts only while MoveTimer runs, which is not the case before the start, after
    // time-up or during an explosion.
    if (button != Qt::LeftButton || !MoveTimer->Enabled()) return;
    SetCursor(CrCrosshair2);
    SaucerHit();
}

void TSaucerForm::SaucerHit() {
    // Checked here too because the missile reaches this without the click's test; disabling
    // MoveTimer first also turns away a second hit during the pause below.
    if (!MoveTimer->Enabled()) return;
    MoveTimer->SetEnabled(false);
    SaucerPic->SetPicture(f.BoomBitmap, "BOOM");
    Score += 50;
    f.platform.sound.Play("hit.wav");
    f.Pause(0, 500);
    // The time may have run out, or the window closed, during the explosion:
    // then the clock, the saucer and the cursor stay as that left them.
    if (Running) {
        SetCursor(CrCrosshair);
        // With one second or less left, the saucer stays where it is put below until the clock
        // ends the game.
        if (TimeLeft > 1) MoveTimer->SetEnabled(true);
    }
    SaucerPic->SetPicture(f.UfoBitmap, "UFO");
    SaucerPic->SetTop(Roll(195));
    SaucerPic->SetLeft(10 + Roll(355));
    // Each hit, by click or missile, shortens the pace through NextSaucerInterval, even when
    // MoveTimer is left off.
    MoveTimer->SetInterval(NextSaucerInterval(MoveTimer->Interval()));
}

void TSaucerForm::BackgroundPicMouseDown(Qt::MouseButton button, QPoint at) {
    // The crosshair slot means a game is on and no shot is under way: during a shot the cursor is
    // CrCrosshair2, and after time-up it is CrHand.
    if (f.platform.cursors.Current() != CrCrosshair) return;
    if (button == Qt::LeftButton) {
        SetCursor(CrCrosshair2);
        f.platform.sound.Play("miss.wav");
        Score -= 10;
        f.Pause(0, 10);
        if (Running) SetCursor(CrCrosshair);
    } else if (button == Qt::RightButton) {
        // The missile starts at the clicked point and chases the saucer; with none ready the click
        // only makes a sound.
        if (!MissileReady->isHidden()) {
            MissileReady->hide();
            Missile->show();
            HomingSounded = false;
            f.platform.sound.Play("missile.wav");
            MissileTimer->SetEnabled(true);
            Missile->move(at);
        } else {
            f.platform.sound.Play("clunk.wav");
        }
    }
}

void TSaucerForm::PlanetClick() {
    // Hitting a home planet costs 50 points and 5 seconds; the time may fall below zero, and the
    // next tick then ends the game.
    if (f.platform.cursors.Current() != CrCrosshair) return;
    SetCursor(CrCrosshair2);
    f.platform.sound.Play("Hit.wav");
    Score -= 50;
    TimeLeft -= 5;
    SetCursor(CrCrosshair);
}

// Two phases share one timer: after the 25 s wait the first tick shows the bonus and switches to 1
// s; each later tick moves it, and on the fifth (BonusTicks 5) it is hidden and the 25 s wait
// begins again.
void TSaucerForm::Timer1Timer() {
    if (!BonusActive) {
        f.platform.sound.Play("bonus.wav");
        BonusPic->SetTop(Roll(197));
        BonusPic->SetLeft(1 + Roll(380));
        BonusActive = true;
        BonusPic->show();
        BonusTimer->SetInterval(1000);
        return;
    }
    ++BonusTicks;
    BonusPic->SetTop(Roll(197));
    BonusPic->SetLeft(1 + Roll(380));
    if (BonusTicks > 4) {
        BonusTicks = 0;
        BonusTimer->SetInterval(25000);
        BonusPic->hide();
        BonusActive = false;
    }
}

// Any mouse button scores; with BonusTimer off the bonus is already exploding or no game is on.
void TSaucerForm::BonusPicMouseDown(Qt::MouseButton) {
    if (!BonusTimer->Enabled()) return;
    BonusTimer->SetEnabled(false);
    BonusPic->SetPicture(f.BoomBitmap, "BOOM");
    Score += 150;
    TimeLeft += 10;
    SetCursor(CrCrosshair2);
    f.platform.sound.Play("hit.wav");
    f.Pause(0, 500);
    BonusPic->hide();
    BonusPic->SetPicture(f.BonusBitmap, "BONUS");
    BonusTimer->SetInterval(25000);
    BonusActive = false;
    BonusTicks = 0;
    if (Running) {
        SetCursor(CrCrosshair);
        BonusTimer->SetEnabled(true);
    }
}

void TSaucerForm::MissileTimerTimer() {
    const int saucerTop = SaucerPic->y(), saucerLeft = SaucerPic->x();
    // Each axis moves toward the saucer's top-left corner by a random step of Roll(30), so the
    // missile can overshoot and wobble, and it follows the saucer to each new place.
    if (Missile->y() < saucerTop) Missile->SetTop(Missile->y() + Roll(30));
    if (Missile->y() > saucerTop) Missile->SetTop(Missile->y() - Roll(30));
    if (Missile->x() < saucerLeft) Missile->SetLeft(Missile->x() + Roll(30));
    if (Missile->x() > saucerLeft) Missile->SetLeft(Missile->x() - Roll(30));
    const int dx = std::abs(Missile->x() - saucerLeft), dy = std::abs(Missile->y() - saucerTop);
    // The homing sound plays once per launch, when the missile first comes within 50 pixels on
    // both axes.
    if (dx < 50 && dy < 50 && !HomingSounded) {
        HomingSounded = true;
        f.platform.sound.Play("homing.wav");
    }
    // Within 10 pixels on both axes the missile is spent; SaucerHit scores it only while MoveTimer
    // runs.
    if (dx < 10 && dy < 10) {
        MissileTimer->SetEnabled(false);
        Missile->hide();
        SaucerHit();
    }
}

void TSaucerForm::FormClose() {
    // Cleared first so that a pause still under way in a hit sees the game as ended.
    Running = false;
    chooser_.hide();  // a choice made after the window has closed would start a hidden game
    GiveRoomBack(f);
    TimeScoreTimer->SetEnabled(false);
    MoveTimer->SetEnabled(false);
    BonusTimer->SetEnabled(false);
    SaucerPic->hide();
    BonusPic->hide();
    Score = 0;
    Level = 1;
    TimeLeft = 0;
    LevelReached.fill(false);
    SetCursor(CrHand);
    // Leaving costs the pet Roll(2) intelligence, whether or not a game was played.
    f.pet.Intelligence = float(double(f.pet.Intelligence) - Roll(2));
}

void TSaucerForm::Help1Click() { f.platform.help.ShowContext(54); }

// While the chooser is up its keys are meant for it, wherever the window system
// put the keyboard: a compositor that will not hand it back to the chooser after
// a click on the room leaves it with this window.
void TSaucerForm::keyPressEvent(QKeyEvent* e) {
    if (chooser_.isVisible()) {
        QApplication::sendEvent(chooser_.focusWidget() ? chooser_.focusWidget() : &chooser_, e);
        return;
    }
    GameWindow::keyPressEvent(e);
}

void TSaucerForm::closeEvent(QCloseEvent* e) {
    // The base class handles the close first; the reset then runs on every close.
    GameWindow::closeEvent(e);
    FormClose();
}

}  // namespace vz
