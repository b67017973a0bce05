/*
 * Gives the room's games a common way in and out. A game first checks GameMayStart, then
 * HandOverToGameWindow stops the room's timers, disables the room and shows the game window above
 * it. When that window closes, GiveRoomBack restarts the pet's clock and enables the room again.
 * GameWindow frames each game as a fixed-size main window, centres it on its first show and routes
 * the room's launch button to it while the window exists.
 */
#include "games/GameWindow.h"

#include "app/Zibble.h"
#include "platform/Language.h"
#include "platform/widgets/Controls.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWindow>

namespace vz {

bool GameMayStart(TForm1& f) {
    // Three conditions must hold: the room is ticking, the pet is not busy and the pet is not
    // gone. A gone pet gets the reset text, and any other refusal gets the plain one.
    if (f.Ticking() && !f.pet.IsBusy && !f.pet.IsGone) return true;
    f.SetStatus(f.pet.IsGone ? ResetYourZibble() : Tr("Games", "Not now...", "the pet turns down a game"));
    return false;
}

void StopTickAndNeeds(TForm1& f) {
    f.TimerEvent->SetEnabled(false);
    f.SickTimer->SetEnabled(false);
    f.HungryTimer->SetEnabled(false);
    f.ThirstyTimer->SetEnabled(false);
}

QWidget& WindowInHand(QWidget& game) {
    auto* window = dynamic_cast<GameWindow*>(&game);
    QWidget* box = window ? window->BoxInFront() : nullptr;
    if (!box || !box->isVisible()) return game;
    game.raise();  // the window under its box, both above the room
    return *box;
}

void HandOverToGameWindow(TForm1& f, QWidget& window) {
    f.SetStatus("");
    f.mood.ClickSound();
    StopTickAndNeeds(f);
    f.HoldPetClock(true);
    f.setEnabled(false);
    f.OpenGameWindow = &window;
    // Transient for the room: the window manager keeps the game above it.
    window.winId();
    if (window.windowHandle() && f.windowHandle()) window.windowHandle()->setTransientParent(f.windowHandle());
    window.show();
    window.raise();
    window.activateWindow();
}

void GiveRoomBack(TForm1& f) {
    f.HoldPetClock(false);
    f.ResumeTick();
    f.setEnabled(true);
}

GameWindow::~GameWindow() {
    // The launch function given to LaunchFrom may refer to this window; clearing it keeps the
    // button from calling into a destroyed window.
    if (launcher_) launcher_->OnClick = nullptr;
}

void GameWindow::LaunchFrom(GlyphButton& button, std::function<void()> launch) {
    launcher_ = &button;
    button.OnClick = std::move(launch);
}

GameWindow::GameWindow(const QString& caption, int width, int height) : QMainWindow(nullptr), Client(new QWidget(this)) {
    setWindowTitle(caption);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    Client->setFixedSize(width, height);
    KeepDesignFont(this);
    Client->setAutoFillBackground(true);
    Client->setAccessibleName(windowTitle());
    menuBar()->setAccessibleName(QTr("Games", "Menu", "the menu bar, as a screen reader names it"));
    setCentralWidget(Client);
    // With the fixed size constraint the window takes the client size plus the menu bar and cannot
    // be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QAction* GameWindow::AddHelp(const QString& caption, std::function<void()> handler) {
    QAction* help = menuBar()->addAction(caption);
    help->setShortcut(QKeySequence::HelpContents);
    connect(help, &QAction::triggered, this, std::move(handler));
    return help;
}

void GameWindow::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // Centring happens only on the first show; a later show keeps the window wherever it was left.
    if (centred_) return;
    centred_ = true;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
}

}  // namespace vz
