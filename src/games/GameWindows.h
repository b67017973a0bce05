#pragma once
// The game windows of the room, created once at start-up and only shown and
// hidden afterwards.
#include <QWidget>

namespace vz {

class GameWindow : public QWidget {
public:
    GameWindow(const char* caption, int width, int height);
};

class TMemoryForm : public GameWindow {
public:
    TMemoryForm() : GameWindow("Memory Planets", 381, 234) {}
};

class TMMForm : public GameWindow {
public:
    TMMForm() : GameWindow("Master Mind!", 237, 225) {}
};

class TSaucerForm : public GameWindow {
public:
    TSaucerForm() : GameWindow("Shoot the saucers!", 415, 249) {}
};

class TDifficultyForm : public GameWindow {
public:
    TDifficultyForm() : GameWindow("Difficulty?", 130, 203) {}
};

}  // namespace vz
