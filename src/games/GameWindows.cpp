/*
 * Gives each game window a Latin-1 title and a fixed size.
 */
#include "games/GameWindows.h"

namespace vz {

GameWindow::GameWindow(const char* caption, int width, int height) : QWidget(nullptr) {
    setWindowTitle(QString::fromLatin1(caption));
    setFixedSize(width, height);
}

}  // namespace vz
