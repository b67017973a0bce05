/*
 * Builds the main room window: its fixed pixel layout of pictures, buttons, labels and movie, its
 * menus and timers, and the wiring from each of these to the part of the game that handles it. The
 * constructor's order matters: the timers, controls and menus exist before Comforts adds to
 * Preferences and takes the pet clock, and Wire connects everything last. Keys reach the game
 * through keyPressEvent and through an event filter on the buttons and the pet picture, and both
 * end in RoomKey. The rest starts the pet, saves on close, ends the intro movie and brings a
 * backup back as a new life.
 */
#include "app/Zibble.h"

#include "platform/Front.h"
#include "platform/Language.h"

#include "app/Comforts.h"
#include "games/GameWindow.h"
#include "pet/Backups.h"
#include "pet/NamePet.h"
#include "platform/MediaFile.h"
#include "platform/Resources.h"

#include <QLocale>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QWindow>
#include <QtGlobal>

namespace vz {

namespace {
// The size is set in pixels, not points, so text keeps the design's measurements whatever the
// screen's resolution.
QFont PixelFont(const QString& family, int pixels, bool bold = false) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Windows fonts of the design, mapped to close free fonts.
const QString kSans = QStringLiteral("Liberation Sans");
const QString kComic = QStringLiteral("Comic Neue");
const QString kTimes = QStringLiteral("Liberation Serif");

// The hint comes in the player's language; a button without one gets its hint from the pet's stage.
GlyphButton* MakeButton(QWidget* parent, int x, int y, const char* glyph, int images, const std::string& hint = {}) {
    auto* b = new GlyphButton(parent);
    b->setGeometry(x, y, 30, 30);
    if (glyph) b->SetGlyph(BitmapResource(glyph), images, glyph);
    if (!hint.empty()) b->SetHint(hint);
    return b;
}

Picture* MakeIcon(QWidget* parent, int x, const char* picture, const std::string& hint) {
    auto* icon = new Picture(parent, false, false, true);
    icon->setGeometry(x, 2, 25, 25);
    icon->SetPicture(BitmapResource(picture), picture);
    icon->SetHint(hint);
    icon->hide();
    return icon;
}

QPushButton* MakePushButton(QWidget* parent, const QString& caption, int x, int width) {
    auto* b = new QPushButton(caption, parent);
    b->setGeometry(x, 160, width, 0);  // takes no room until a game gives it a height
    // Click focus only: Tab skips these hand buttons, and the keys R/S/P and 1/2/3 reach them
    // through RoomKey.
    b->setFocusPolicy(Qt::ClickFocus);
    b->hide();
    return b;
}
}  // namespace

TForm1::TForm1(Platform& p, std::string workDir) : platform(p), WorkDir(std::move(workDir)) {
    setWindowTitle(QString::fromLatin1(kGameTitle));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    auto timer = [this](int ms) { return platform.timers.Create(ms); };
    // Each timer is created with its interval in milliseconds. The tick and sleep run every 2 s,
    // hunger, thirst and sickness every 3 minutes, dirt every 30 s, the eating and injecting
    // animations every half second, and the baseball every 70 ms.
    TimerEvent = timer(2000);
    HungryTimer = timer(180000);
    ThirstyTimer = timer(180000);
    SickTimer = timer(180000);
    FilthyTimer = timer(30000);
    SleepTimer = timer(2000);
    EatAnimTimer = timer(500);
    InjectAnimTimer = timer(500);
    BaseballTimer = timer(70);
    GoTimer = timer(400);
    KeepDesignFont(this);
    BuildControls();
    BuildMenu();
    // Made after BuildMenu, since Comforts adds its items to the end of Preferences, and given the
    // pet clock's timers to hold while the player is away.
    comforts = std::make_unique<Comforts>(*this, *Preferences, platform, files.Steps, PetClock());
    Wire();
    layout()->setSizeConstraint(QLayout::SetFixedSize);  // fixed border: the room never resizes
}

TForm1::~TForm1() = default;

void TForm1::BuildControls() {
    Room = new QWidget(this);
    // 301 by 250 pixels is the room's design size, and every geometry below is placed inside it.
    Room->setFixedSize(301, 250);
    Room->setFont(PixelFont(kSans, 11));
    Room->setAutoFillBackground(true);
    FixGround(Room, QColor(212, 208, 200));  // the inactive-border grey
    setCentralWidget(Room);

    // Created back to front: later siblings draw over earlier ones.
    Bevel1 = new QFrame(Room);
    Bevel1->setGeometry(37, 30, 227, 165);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Wallpaper = new Picture(Room, false, true, false);
    // One pixel inside the bevel on each side: 38,31 and 225x163 against the frame's 37,30 and
    // 227x165.
    Wallpaper->setGeometry(38, 31, 225, 163);
    Wallpaper->SetPicture(BitmapResource("WALLPAPER"), "WALLPAPER");
    Image2 = MakeIcon(Room, 69, "HUNGRYICON", Tr("Room", "Alien is hungry"));
    Image3 = MakeIcon(Room, 109, "THIRSTYICON", Tr("Room", "Alien is thirsty"));
    Image4 = MakeIcon(Room, 149, "ILLICON", Tr("Room", "Alien is ill"));
    Ball = new Picture(Room, false, false, true);
    Ball->setGeometry(72, 72, 21, 21);
    Ball->SetPicture(BitmapResource("BALL"), "BALL");
    Ball->hide();
    Image7 = MakeIcon(Room, 189, "DIRTYICON", Tr("Room", "Alien is dirty"));
    // The pet, and then the two hands, are made after the icons and the ball, so they draw over
    // them.
    Image1 = new Picture(Room, true, false, true);
    Image1->setGeometry(104, 94, 40, 40);
    YourHand = new Picture(Room, true, false, true);
    // The hands start with zero size, so nothing of them shows at first.
    YourHand->setGeometry(192, 100, 0, 0);
    AlienHand = new Picture(Room, true, false, true);
    AlienHand->setGeometry(56, 108, 0, 0);
    Label1 = new QLabel(Room);
    Label1->setGeometry(137, 80, 28, 9);
    Label1->setFont(PixelFont(kComic, 64, true));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3 = new QLabel(QTr("Games", kRspQuestion), Room);
    Label3->setGeometry(56, 32, 192, 23);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setFont(PixelFont(kComic, 16, true));
    Label3->setStyleSheet(QStringLiteral("color: black; background: transparent"));
    Label3->hide();
    Label3Said = new Announcer(Label3);

    InfoButton = MakeButton(Room, 5, 32, "INFOBTN", 3, Tr("Room", "Show Zibble's statistics."));
    FoodButton = MakeButton(Room, 5, 64, nullptr, 1);
    DrinkButton = MakeButton(Room, 5, 96, nullptr, 1);
    TreatButton = MakeButton(Room, 5, 128, nullptr, 1, Tr("Room", "Ice-cream Treat"));
    InjectButton = MakeButton(Room, 5, 161, "NEEDLEBTN", 3, Tr("Room", "Hyperdermic Needle"));
    CleanButton = MakeButton(Room, 42, 201, nullptr, 1);
    StudyButton = MakeButton(Room, 75, 201, "STUDYBTN", 3, Tr("Room", "Make Zibble Study"));
    RSPButton = MakeButton(Room, 267, 32, "RSPBTN", 3, Tr("Room", "Play Rock, scissors, paper."));
    MemoryBut = MakeButton(Room, 267, 64, "MEMORYBTN", 3, Tr("Room", "Memory Planets"));
    BaseballButton = MakeButton(Room, 267, 96, "BASEBALLBTN", 2, Tr("Room", "Play Baseball"));
    MasterMButton = MakeButton(Room, 267, 128, "MMBTN", 3, Tr("Room", "Play MasterMind"));
    SaucerBut = MakeButton(Room, 267, 160, "SAUCERBTN", 3, Tr("Room", "Shoot the Saucers"));

    Label2 = new EventLabel(QTr("Room", "Zibble Games 2.21", "the maker's name and the game's version"), Room);
    Label2->setGeometry(187, 216, 103, 14);
    Label2->setFont(PixelFont(kTimes, 11));
    Label2->setStyleSheet(QStringLiteral("color: blue"));

    Movie = new MovieControl(Room, platform, WorkDir);
    // Placed over the wallpaper with zero height, so the movie hides nothing until PlayIntro gives
    // it 163 rows.
    Movie->setGeometry(38, 31, 225, 0);
    Movie->SetFileName("intro.avi");
    RockBut = MakePushButton(Room, QTr("Room", "Rock"), 56, 57);
    ScissorBut = MakePushButton(Room, QTr("Room", "Scissors"), 120, 65);
    PaperBut = MakePushButton(Room, QTr("Room", "Paper"), 192, 57);
    Cheat = new TextField(QTr("Room", "Enter Cheats Here!"), Room);
    Cheat->setGeometry(180, 233, 121, 17);
    Cheat->setStyleSheet(QStringLiteral("background: rgb(212, 208, 200); color: black"));  // the active-border grey
    Cheat->hide();
    StatusBar1 = new StatusLine(Room);
    StatusBar1->setGeometry(0, 231, 301, 19);
    StatusBar1->SetSimpleText("Virtual Zibble 2.0");
    Cheat->raise();  // over the right end of the status line once revealed

    NameControls();
}

// What a screen reader calls each control, and the keys of the room: a letter
// for every button, shown in its tooltip.
void TForm1::NameControls() {
    // QT_TRANSLATE_NOOP only marks these names for the translation files; QTr translates them in
    // the loop below.
    const struct {
        GlyphButton* button;
        const char* name;
        Qt::Key key;
    } buttons[] = {
        {InfoButton, QT_TRANSLATE_NOOP("Room", "Statistics"), Qt::Key_I},
        {FoodButton, QT_TRANSLATE_NOOP("Room", "Food"), Qt::Key_F},
        {DrinkButton, QT_TRANSLATE_NOOP("Room", "Drink"), Qt::Key_D},
        {TreatButton, QT_TRANSLATE_NOOP("Room", "Ice-cream"), Qt::Key_E},
        {InjectButton, QT_TRANSLATE_NOOP("Room", "Needle"), Qt::Key_N},
        {CleanButton, QT_TRANSLATE_NOOP("Room", "Clean"), Qt::Key_C},
        {StudyButton, QT_TRANSLATE_NOOP("Room", "Study"), Qt::Key_S},
        {RSPButton, QT_TRANSLATE_NOOP("Room", "Rock, scissors, paper"), Qt::Key_R},
        {MemoryBut, QT_TRANSLATE_NOOP("Room", "Memory Planets"), Qt::Key_M},
        {BaseballButton, QT_TRANSLATE_NOOP("Room", "Baseball"), Qt::Key_B},
        {MasterMButton, QT_TRANSLATE_NOOP("Room", "Master Mind"), Qt::Key_G},
        {SaucerBut, QT_TRANSLATE_NOOP("Room", "Shoot the Saucers"), Qt::Key_U},
    };
    // The Tab chain follows this table's order, from Statistics to Shoot the Saucers, and ends on
    // the pet picture.
    QWidget* previous = nullptr;
    for (const auto& b : buttons) {
        b.button->setAccessibleName(QTr("Room", b.name));
        b.button->SetKey(b.key);
        if (previous) setTabOrder(previous, b.button);
        previous = b.button;
    }
    // Space on the pet, or T anywhere, talks to it.
    Image1->SetPressable(QTr("Room", "Zibble", "the pet, as a screen reader names its picture"));
    // Activating the picture from the keyboard does what a double-click or the T key does.
    Image1->OnActivate = [this] { touching.Image1DblClick(); };
    setTabOrder(previous, Image1);
    // The bat swings on Space wherever the focus is, not the focused button.
    for (const auto& b : buttons) b.button->installEventFilter(this);
    Image1->installEventFilter(this);
    Room->setAccessibleName(QTr("Room", "Zibble's room"));
    menuBar()->setAccessibleName(QTr("Room", "Menu"));
    Wallpaper->setAccessibleName(QTr("Room", "Wallpaper"));
    Bevel1->setAccessibleName(QTr("Room", "Room frame"));
    Ball->setAccessibleName(QTr("Room", "Ball"));
    YourHand->setAccessibleName(QTr("Room", "Your hand"));
    AlienHand->setAccessibleName(QTr("Room", "Zibble's hand"));
    Label1->setAccessibleName(QTr("Room", "Countdown"));
    Label2->setAccessibleName(QTr("Room", "Credits"));
    Movie->setAccessibleName(QTr("Room", "Movie"));
    Cheat->setAccessibleName(QTr("Room", "Cheats"));
}

bool TForm1::RoomKey(int key) {
    // A disabled room answers no keys, as while a game window holds it or a backup is being
    // restored.
    if (!isEnabled()) return false;
    if (!RockBut->isHidden()) {  // the choice of a hand is offered
        const struct {
            int letter, digit;
            QPushButton* button;
        } hands[] = {{Qt::Key_R, Qt::Key_1, RockBut}, {Qt::Key_S, Qt::Key_2, ScissorBut}, {Qt::Key_P, Qt::Key_3, PaperBut}};
        // R/1, S/2 and P/3 pick a hand only while the hand buttons show. Otherwise R and S fall
        // through to the Rock, scissors, paper and Study buttons below.
        for (const auto& h : hands)
            if (key == h.letter || key == h.digit) {
                h.button->click();
                return true;
            }
    }
    // Space swings only while the bat cursor is current, and the swing ends on release in
    // RoomKeyUp.
    if (key == Qt::Key_Space && platform.cursors.Current() == CrBat) {
        baseball.KeySwing();
        return true;
    }
    if (key == Qt::Key_T) {
        touching.Image1DblClick();
        return true;
    }
    // Keys are compared with each button's letter, set by NameControls. A key no button has
    // returns false, and the window handles it as usual.
    for (GlyphButton* b : {InfoButton, FoodButton, DrinkButton, TreatButton, InjectButton, CleanButton, StudyButton,
                           RSPButton, MemoryBut, BaseballButton, MasterMButton, SaucerBut})
        if (key == b->Key()) {
            b->click();  // a disabled button stays silent, as it does to the mouse
            return true;
        }
    return false;
}

void TForm1::RoomKeyUp(int key) {
    // The swing ends only while the hit-bat cursor shows, so a release with no swing under way
    // does nothing.
    if (key == Qt::Key_Space && platform.cursors.Current() == CrBatHit) baseball.KeySwingEnd();
}

// True when Space belongs to the bat rather than the focused widget. That is during a game, when
// the cursor is not the hand, or for two seconds after one ends. A negative EndedAt never counts.
bool TForm1::BatKeysRest() const {
    if (platform.cursors.Current() != CrHand) return true;  // a game of baseball is on
    // A Space pressed just after the last pitch was meant for the bat too.
    constexpr std::int64_t kRestMs = 2000;
    // For example, if the game ended at tick 10000, a Space at 11500 goes to the bat (1500 <
    // 2000), while one at 12000 reaches the focused control.
    return baseball.EndedAt >= 0 && platform.clock.TickCount() - baseball.EndedAt < kRestMs;
}

bool TForm1::eventFilter(QObject* watched, QEvent* e) {
    // When the bat owns Space, this swallows both press and release, auto-repeats too, so the
    // focused button is never pressed. Only a first press and a final release act.
    if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space && BatKeysRest()) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (!key->isAutoRepeat()) {
            if (e->type() == QEvent::KeyPress) RoomKey(Qt::Key_Space);
            else RoomKeyUp(Qt::Key_Space);
        }
        return true;
    }
    return QMainWindow::eventFilter(watched, e);
}

void TForm1::keyPressEvent(QKeyEvent* e) {
    // The keypad flag is masked out so keypad digits count as 1/2/3. Shift is let through so
    // capital letters still work, and any other modifier leaves the key to menus and shortcuts.
    const auto mods = e->modifiers() & ~Qt::KeypadModifier;
    if (!e->isAutoRepeat() && (mods == Qt::NoModifier || mods == Qt::ShiftModifier) && RoomKey(e->key())) return;
    QMainWindow::keyPressEvent(e);
}

void TForm1::keyReleaseEvent(QKeyEvent* e) {
    // A release goes to RoomKeyUp whatever the modifiers, so a swing started with Shift held still
    // ends.
    if (!e->isAutoRepeat()) RoomKeyUp(e->key());
    QMainWindow::keyReleaseEvent(e);
}

// While a game window holds the room, the room must not take its place: the
// window system raises a clicked window, so the game comes to the front again
// (a box the game window shows comes first, by its own rule).
void TForm1::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // All of these must hold: the room has just become active, it is disabled, the game window is
    // visible, and no modal widget is active.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !isEnabled() && OpenGameWindow &&
        OpenGameWindow->isVisible() && !QApplication::activeModalWidget())
        BringToFront(WindowInHand(*OpenGameWindow));
}

void TForm1::BuildMenu() {
    QMenuBar* bar = menuBar();
    auto item = [](QMenu* menu, const QString& caption, bool checkable = false, bool checked = false) {
        return AddMenuItem(*menu, caption, checkable, checked);
    };
    Options1 = bar->addMenu(QTr("Room", "&Options"));
    RenameZibble1 = item(Options1, QTr("Room", "Re&set Zibble"));
    RestoreBackup1 = item(Options1, QTr("Room", "&Restore a backup\u2026"));
    Preferences = bar->addMenu(QTr("Room", "&Preferences"));
    SetWallpaper = item(Preferences, QTr("Room", "&Change Wallpaper"));
    WallpaperVisible1 = item(Preferences, QTr("Room", "Wallpaper &visible"), true, true);
    Preferences->addSeparator();
    Speed1 = Preferences->addMenu(QTr("Room", "&Speed"));
    Slow1 = item(Speed1, QTr("Room", "&Slow"), true);
    Normal1 = item(Speed1, QTr("Room", "&Normal"), true, true);
    Fast1 = item(Speed1, QTr("Room", "&Fast"), true);
    Preferences->addSeparator();
    Noisybuttons1 = item(Preferences, QTr("Room", "&Noisy buttons"), true, true);
    Alertmethod1 = Preferences->addMenu(QTr("Room", "&Alert method"));
    AlertWav = item(Alertmethod1, QTr("Room", "Play Alert.Wav"), true, true);
    Maximize = item(Alertmethod1, QTr("Room", "&Maximize program"), true);
    // The speed items and the alert items are each grouped by ChooseOne, with Normal and Play
    // Alert.Wav the ones created checked.
    ChooseOne(*this, {Slow1, Normal1, Fast1});
    ChooseOne(*this, {AlertWav, Maximize});
    Help1 = bar->addMenu(QTr("Room", "&Help"));
    Contents1 = item(Help1, QTr("Room", "&Contents"));
    Contents1->setShortcut(QKeySequence::HelpContents);  // F1, as in the game windows
    Help1->addSeparator();
    AboutVirtualZibble1 = item(Help1, QTr("Room", "&About Virtual Zibble"));
}

void TForm1::Wire() {
    auto menu = [this](QAction* action, std::function<void()> handler) { OnChosen(action, *this, std::move(handler)); };
    // Reset Zibble, Restore a backup and About are wired by the windows they open.
    menu(SetWallpaper, [this] { prefs.SetWallpaper1Click(); });
    menu(WallpaperVisible1, [this] { prefs.WallpaperVisible1Click(); });
    menu(Slow1, [this] { tick.Slow1Click(); });
    menu(Normal1, [this] { tick.Normal1Click(); });
    menu(Fast1, [this] { tick.Fast1Click(); });
    menu(Noisybuttons1, [this] { prefs.Noisybuttons1Click(); });
    menu(AlertWav, [this] { prefs.AlertWavClick(); });
    menu(Maximize, [this] { prefs.MaximizeClick(); });
    menu(Contents1, [this] { platform.help.ShowContents(); });

    // Each timer calls one handler, and holding the pet clock stops these callbacks for the timers
    // it lists.
    TimerEvent->OnTimer = [this] { tick.TimerEventTimer(); };
    HungryTimer->OnTimer = [this] { needs.HungryTimerTimer(); };
    ThirstyTimer->OnTimer = [this] { needs.ThirstyTimerTimer(); };
    SickTimer->OnTimer = [this] { needs.SickTimerTimer(); };
    FilthyTimer->OnTimer = [this] { needs.FilthyTimerTimer(); };
    SleepTimer->OnTimer = [this] { sleep.SleepTimerTimer(); };
    EatAnimTimer->OnTimer = [this] { feeding.EatAnimTimerTimer(); };
    InjectAnimTimer->OnTimer = [this] { medicine.InjectAnimTimerTimer(); };

    FoodButton->OnClick = [this] { feeding.FoodButtonClick(); };
    DrinkButton->OnClick = [this] { feeding.DrinkButtonClick(); };
    TreatButton->OnClick = [this] { feeding.TreatButtonClick(); };
    InjectButton->OnClick = [this] { medicine.InjectButtonClick(); };
    CleanButton->OnClick = [this] { medicine.CleanButtonClick(); };
    StudyButton->OnClick = [this] { study.StudyButtonClick(); };
    InfoButton->OnClick = [this] { study.InfoButtonClick(); };
    RSPButton->OnClick = [this] { rsp.RSPButtonClick(); };
    connect(RockBut, &QPushButton::clicked, this, [this] { rsp.RockButClick(); });
    connect(ScissorBut, &QPushButton::clicked, this, [this] { rsp.ScissorButClick(); });
    connect(PaperBut, &QPushButton::clicked, this, [this] { rsp.PaperButClick(); });
    GoTimer->OnTimer = [this] { rsp.GoTimerTimer(); };
    BaseballButton->OnClick = [this] { baseball.BaseballButtonClick(); };
    // Master Mind, Memory and the saucers: their windows take their buttons' clicks.
    BaseballTimer->OnTimer = [this] { baseball.BaseballTimerTimer(); };
    Ball->OnMouseDown = [this](Qt::MouseButton b) { baseball.BallMouseDown(b); };

    Image1->OnDblClick = [this](Qt::MouseButton) { touching.Image1DblClick(); };
    Image1->OnMouseMove = [this] { touching.Image1MouseMove(); };
    Image1->OnMouseDown = [this](Qt::MouseButton b) { touching.Image1MouseDown(b); };
    // The pet and the ball have their own press handlers but share the wallpaper's release
    // handler, so every release ends in WallpaperMouseUp.
    Image1->OnMouseUp = [this](Qt::MouseButton b) { touching.WallpaperMouseUp(b); };
    Wallpaper->OnMouseDown = [this](Qt::MouseButton b) { touching.WallpaperMouseDown(b); };
    Wallpaper->OnMouseUp = [this](Qt::MouseButton b) { touching.WallpaperMouseUp(b); };
    Ball->OnMouseUp = [this](Qt::MouseButton b) { touching.WallpaperMouseUp(b); };

    // Ctrl+Q ends the game as the window's close button does: the close check saves.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this), &QShortcut::activated, this, &QWidget::close);

    // MovieStop runs whenever a movie ends and tells the intro and the end movie apart by file
    // name.
    Movie->OnStop = [this] { MovieStop(); };
    Label2->OnDblClick = [this] { cheats.Label2DblClick(); };
    Cheat->OnClick = [this] { cheats.CheatClick(); };
    Cheat->OnKeyPress = [this](char key) { cheats.CheatKeyPress(key); };
}

// A gone pet shows "DEAD" (or, grown up, nothing): no animation draws over it.
void TForm1::ShowPicture(const StagePicture& pic) {
    if (!pet.IsGone) Image1->SetPicture(pic.Image, pic.Name);
}

void TForm1::ShowPitch(const StagePicture* pic) {
    // A null picture clears the pet's image between pitches, unless the pet is gone and its
    // picture must stay.
    if (pic) ShowPicture(*pic);
    else if (!pet.IsGone) Image1->Clear();
}

// A dead pet stays "DEAD" with its need icons as they were; a new pet gets
// nothing of what its predecessor was doing.
bool TForm1::WaitAlive(unsigned seconds, unsigned milliseconds) {
    // EndLife counts Life up. If the count changes during the pause, another life began meanwhile,
    // and the caller must stop what it was doing.
    const int life = Life;
    Pause(seconds, milliseconds);
    return SameLife(life);
}

void TForm1::EndLife() {
    // Counted first, so any WaitAlive now pausing sees a different Life when its pause returns.
    // Each activity that might still be running is then stopped.
    ++Life;
    feeding.StopMeal();
    medicine.StopInjection();
    rsp.StopForEndedLife();
    baseball.StopForEndedLife();
}

void TForm1::HoldPetClock(bool held) {
    for (Timer* t : PetClock()) t->Hold(held);
    // Releasing also clears OpenGameWindow, so changeEvent stops bringing a game window to the
    // front.
    if (!held) OpenGameWindow = nullptr;
}

bool TForm1::ShowFor(const StagePicture& pic, unsigned seconds, unsigned milliseconds) {
    ShowPicture(pic);
    if (WaitAlive(seconds, milliseconds)) return true;
    // The life ended during the pause, so the pet is marked not busy before false tells the caller
    // to drop its action.
    pet.IsBusy = false;
    return false;
}

// ---- start-up and close ---------------------------------------------------

void TForm1::FormCreate() {
    PetState& p = pet;
    p.MoodFrame = 0;
    // With no sound output, alerts switch to maximizing the program, as if the player had chosen
    // that item.
    if (platform.sound.WaveOutDevices() == 0) {
        platform.dialogs.Message(Tr("Room", "No multimedia sound support detected."));
        prefs.MaximizeClick();
    }
    if (DisplayBitsPerPixel() < 16)
        platform.dialogs.Message(
            Tr("Room", "Warning, your display colours are set lower than 16 bit. Some of the colours will not look "
                       "correct unless your palette is set to at least 16 bit! (High colour)"));
    platform.cursors.Load(CrBat, "Bat");
    platform.cursors.Load(CrBatHit, "BatHit");
    platform.cursors.Load(CrCrosshair, "Crosshair");
    platform.cursors.Load(CrCrosshair2, "Crosshair2");
    platform.cursors.Load(CrHand, "Hand");
    // The hand cursor is the resting state. RoomKey and BatKeysRest read the current cursor to
    // tell whether baseball is on.
    platform.cursors.SetCurrent(CrHand);
    p.MaxWeight = 50.0f;
    p.EventRange = 200;
    p.IsAsleep = false;
    p.StartDir = WorkDir;
    RemoveStaleSaveFiles(WorkDir);  // only one game runs in this folder: no save is under way
    UfoBitmap = BitmapResource("UFO");
    BonusBitmap = BitmapResource("BONUS");
    BoomBitmap = BitmapResource("BOOM");
    for (const char* hand : {"ALIENHANDNONE", "YOURHANDNONE", "ALIENHANDROCK", "YOURHANDROCK", "ALIENHANDSCISSORS",
                             "YOURHANDSCISSORS", "ALIENHANDPAPER", "YOURHANDPAPER"})
        HandPictures[hand] = BitmapResource(hand);
    // true: this load also keeps a backup of the pet it loads.
    LoadPet(true);
    files.RecoveryTimer->SetEnabled(true);
}

void TForm1::LoadPet(bool keepBackup) {
    PetState& p = pet;
    // LoadStats returns the weekday the pet was saved on, and the age below is brought forward
    // from it to today's weekday.
    const int savedWeekday = files.LoadStats(keepBackup);
    // The stage's pictures are chosen from the age, weight and intelligence as saved, before the
    // age is advanced.
    stages.LoadChosen(p.AgeHalfYears, p.Weight, p.Intelligence);
    mood.ShowMood();
    Image1->SetHint(PetHint(p.PetName));
    p.AgeHalfYears = AgedHalfYears(p.AgeHalfYears, savedWeekday, platform.clock.Weekday());
    p.IsDirty = false;
}

void TForm1::KillIfTooLight() {
    // A pet lighter than it can live at dies at once, and the status line shows ResetYourZibble's
    // words.
    if (LivesAtWeight(pet.Weight)) return;
    SetStatus(ResetYourZibble());
    needs.KillPet();
}

void TForm1::FormShow() {
    // The window can be shown more than once, but the preferences load and the weight check run
    // only on the first show.
    if (shownOnce_) return;
    shownOnce_ = true;
    files.LoadPrefs();
    KillIfTooLight();
    // If the intro has started, the tick waits for MovieStop to enable it; otherwise it starts
    // here.
    if (!pet.IntroStarted) TimerEvent->SetEnabled(true);
}

bool TForm1::FormCloseQuery() {
    // The end movie means the pet has left, so its name is replaced before the save.
    if (Movie->FileName() == "endmovie.avi") pet.PetName = kNoPetName;
    // Stats are written first, and prefs only if stats succeeded. Either failing returns false so
    // closeEvent keeps the room open, and SessionSaved runs only after both succeed.
    if (!files.WriteStats() || !files.WritePrefs()) return false;
    files.SessionSaved();
    return true;
}

// The same name rule as FormCloseQuery, but it returns what SaveForStop reports instead of keeping
// a window open.
std::optional<std::string> TForm1::CloseForStop() {
    if (Movie->FileName() == "endmovie.avi") pet.PetName = kNoPetName;
    return files.SaveForStop();
}

void TForm1::PlayIntro() {
    Movie->SetFileName("intro.avi");
    // 163 rows, the wallpaper's height, so the movie covers the picture area exactly.
    Movie->resize(Movie->width(), 163);
    Movie->Play(1, 30, 1);
}

void TForm1::MovieStop() {
    if (Movie->FileName() == "endmovie.avi") SetStatus(Tr("Life", kGrownUpHint));  // and the movie area stays
    // Only the intro's end starts the pet's life; any other movie stops here.
    if (Movie->FileName() != "intro.avi") return;
    platform.sound.Play("mumble.wav");
    Pause(0, 500);
    HoldPetClock(false);  // the new pet's life begins
    TimerEvent->SetEnabled(true);
    Movie->resize(Movie->width(), 0);
    setEnabled(true);
    const std::string beach = "wallpaper\\beach.bmp";
    const QImage picture = LoadPictureFile(MediaPath(WorkDir, beach));
    if (!picture.isNull()) Wallpaper->SetPicture(picture, beach);  // a missing beach keeps the room's picture
    mood.ShowMood();
}

int TForm1::DisplayBitsPerPixel() const { return platform.screen.BitsPerPixel(); }

void TForm1::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // Centred once, on the first show, using the frame size so the title bar counts. For example,
    // an area 1920x1040 and a frame 320x320 give (960,520) minus (160,160), so the frame goes to
    // (800,360). Later shows keep the position the player left.
    if (!centred_) {
        centred_ = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            const QSize frame = frameGeometry().size();
            move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
        }
    }
    FormShow();
}

void TForm1::closeEvent(QCloseEvent* e) {
    if (!FormCloseQuery()) {
        e->ignore();  // the write failed and was reported: the room stays open
        return;
    }
    e->accept();
    // OnClosed runs only after a successful save.
    if (OnClosed) OnClosed();
}

}  // namespace vz

namespace vz {

// ---- backups ----------------------------------------------------------------

bool TForm1::RestoreBackup(const Backup& backup) {
    std::string text;
    // The file is read again rather than taken from the list. An unreadable file, or one not worth
    // keeping, gets the changed-backup error.
    if (!ReadSmallFile(backup.Path, text) || !IsPetWorthKeeping(text)) {
        platform.dialogs.Error(Tr("Backups", kChangedBackup));
        return false;
    }
    // The text must equal what was read when the list was shown, so the player restores exactly
    // the pet they confirmed.
    if (text != backup.Text) {
        platform.dialogs.Error(Tr("Room", "This backup was replaced after the list was shown, so it is not restored. "
                                          "Open the list again to see what it holds now."));
        return false;
    }
    // The current pet is kept as a backup before anything is overwritten. If that fails, the error
    // is shown and nothing changes.
    if (const auto error = files.KeepCurrentPet(false)) {
        platform.dialogs.Error(QTr("Room", "The pet you have now cannot be kept as a backup, so no other pet is "
                                           "brought back in its place.\r%1")
                                   .arg(QString::fromStdString(*error))
                                   .toStdString());
        return false;
    }
    // Up to here the live pet state is untouched, so a failed write leaves the old pet in play.
    if (!files.WriteRestored(text)) return false;
    // From here the saved pet comes back as a start brings it: the old life
    // ends, and the room is held while the pet is loaded.
    EndLife();
    // The clock is held and the room disabled, so no timer or key acts on the pet while it is
    // replaced and loaded.
    HoldPetClock(true);
    SleepTimer->SetEnabled(false);
    setEnabled(false);
    Movie->Stop();
    Movie->resize(Movie->width(), 0);
    Movie->SetFileName("intro.avi");
    // Everything else of the old pet goes back to PetState's defaults before LoadPet fills it from
    // the restored file.
    const PetState old = pet;
    pet = PetState{};
    pet.Invulnerable = old.Invulnerable;  // for the run, as a new pet keeps it
    pet.IntroStarted = old.IntroStarted;
    pet.MaxWeight = old.MaxWeight;
    pet.EventRange = old.EventRange;
    pet.WallpaperFile = old.WallpaperFile;
    pet.StartDir = old.StartDir;
    for (Picture* icon : {Image2, Image3, Image4, Image7}) icon->hide();
    // The games a start offers before its stage takes some away.
    for (GlyphButton* game : {BaseballButton, MasterMButton, MemoryBut, SaucerBut}) game->setEnabled(true);
    LoadPet(false);  // the backup is kept already: the pet it brings back is among them
    // The clock runs again and the room takes input. A pet too light to live then dies at once,
    // and only a living pet gets the back-again status.
    HoldPetClock(false);
    setEnabled(true);
    KillIfTooLight();
    if (!pet.IsGone) {
        const QString when = QLocale().toString(backup.Taken, QTr("Room", "d MMMM, HH:mm", "a date format; the month in words"));
        SetStatus(
            QTr("Room", "%1 is back, as saved on %2.").arg(QString::fromStdString(pet.PetName), when).toStdString());
    }
    // The tick is restarted whether or not the pet survived KillIfTooLight.
    TimerEvent->SetEnabled(true);
    return true;
}

}  // namespace vz
