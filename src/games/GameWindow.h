#pragma once
// What the three game windows share: the launch from the room and the window frame.
#include <QMainWindow>
#include <QMenuBar>
#include <functional>

namespace vz {

class TForm1;
class GlyphButton;

// The launch test of every game: a gone pet, a stopped tick or a busy pet
// refuse it with their status text. True when the game may start.
bool GameMayStart(TForm1& f);
// A game holds the pet: the tick and the three need timers stop, in that order.
void StopTickAndNeeds(TForm1& f);
// A game window takes over: the room's tick and need timers stop and the room takes no input.
void HandOverToGameWindow(TForm1& f, QWidget& window);
// Its window closed, the game gives the room back: the pet's clock runs again (the
// tick not for a sleeping pet) and the room takes input.
void GiveRoomBack(TForm1& f);

// The window a game holding the room is answered in: the box the game put in
// front of its window, or the window itself. Raised above the room with it.
QWidget& WindowInHand(QWidget& game);

// A fixed-size window with a menu bar above a client area of the given size.
class GameWindow : public QMainWindow {
public:
    GameWindow(const QString& caption, int width, int height);
    ~GameWindow() override;
    QWidget* Client;
    // The window's Help item on its menu bar, also on F1.
    QAction* AddHelp(const QString& caption, std::function<void()> handler);
    // A box of the game's own shown in front of the window and waiting for an answer.
    virtual QWidget* BoxInFront() const { return nullptr; }
    // The room's button that starts this game: its clicks come here while the window exists.
    void LaunchFrom(GlyphButton& button, std::function<void()> launch);

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool centred_ = false;
    GlyphButton* launcher_ = nullptr;
};

}  // namespace vz
