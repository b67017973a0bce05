#pragma once
// TMMForm: Master Mind in a window of its own.
#include "games/GameWindow.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <array>
#include <vector>

namespace vz {

class Announcer;
class Picture;
class Surface;
class TForm1;

struct Score {
    int Positions = 0;
    int Colours = 0;
};
// Right colour in the right place, and colours right counting each secret peg once (5 = empty matches nothing).
Score ScoreGuess(const std::array<int, 4>& secret, const std::array<int, 4>& guess);

class TMMForm : public GameWindow {
public:
    explicit TMMForm(TForm1& form);
    void MasterMButtonClick();  // the room's button
    void FormCreate();
    void Button2Click();
    void ColourClick(int colour);
    void RedPicClick() { ColourClick(0); }
    void GreenPicClick() { ColourClick(1); }
    void BluePicClick() { ColourClick(2); }
    void YellowPicClick() { ColourClick(3); }
    void PosClick(int position);  // 1..4
    void Button1Click();
    void RevealSecret();
    void Help1Click();
    void FormClose();
    // The program's focus moved to `now` (null: to another program). A return to
    // this window from another window of the program starts a new game; a
    // return from another program does not, and the room held by the game
    // never counts as such a window.
    void FocusMovedTo(QWindow* now);

    std::array<Picture*, 4> Pos{};
    Picture *RedPic, *GreenPic, *BluePic, *YellowPic;
    QLabel *Label1, *Label2, *Label3, *Label4;
    QPushButton *Button1, *Button2;
    QAction* Help1;
    Announcer* ScoreSaid;  // says each guess's score, and the verdict with it

    std::array<int, 4> Secret{0, 0, 0, 0};
    std::array<int, 4> Guess{5, 5, 5, 5};
    int PositionsRight = 0, ColoursRight = 0, GuessCount = 0, RowY = 10, PegX = 10, PosCursor = 0;

    struct HistoryRow {
        std::array<int, 4> Pegs;
        int RowY, Positions, Colours;
    };
    std::vector<HistoryRow> History;  // kept so that a repaint draws it again

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void SetPrompt(int position);
    void SetVerdict(const char* text);
    void DrawHistory(QPainter& p) const;
    void NamePegs();
    QPointer<QWindow> lastFocus_;
    TForm1& f;
    Surface* surface_;
    QImage white_;
    std::array<QImage, 4> pegs_;
};

}  // namespace vz
