/*
 * Declares the Memory Planets window: its handlers, the five planets and their labels, and the
 * game state that CompareSequences and PlaySequence share, in which Sequence and Entered are digit
 * strings and the counters track the length, the guesses and the place judged.
 */
#pragma once
// TMemoryForm: Memory Planets in a window of its own.
#include "games/GameWindow.h"

#include <QLabel>
#include <QPushButton>
#include <array>
#include <string>

namespace vz {

class Picture;
class TForm1;

class TMemoryForm : public GameWindow {
public:
    explicit TMemoryForm(TForm1& form);
    void MemoryButClick();  // the room's button
    void FormCreate();
    void FormShow();
    void Button1Click();
    void PlanetClick(int digit);  // 1 blue, 2 red, 3 green, 4 purple, 5 yellow
    void blueClick() { PlanetClick(1); }
    void redClick() { PlanetClick(2); }
    void greenClick() { PlanetClick(3); }
    void purpleClick() { PlanetClick(4); }
    void yellowClick() { PlanetClick(5); }
    void CompareSequences();
    void PlaySequence();
    bool FormCloseQuery() const;
    void FormClose();
    void Help1Click();

    Picture *red, *purple, *blue, *green, *yellow;
    QLabel *Label1, *Label2, *Label3, *Label4;
    QPushButton* Button1;
    QAction* Help1;

    // Characters '1' to '5': the sequence to copy, and the clicks made since its last playback.
    std::string Sequence, Entered;
    int SeqLength = 0, GuessesLeft = 0, CompareIndex = 0, PlayIndex = 0;
    bool GrowSequence = false, IsPlaying = false;
    bool IsFlashing = false;  // a click's own 250 ms flash

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;  // 1..5 play the planets

private:
    Picture* PlanetOf(int digit) const;
    void Flash(int digit);
    void AppendDigit();
    void EnablePlanets(bool on);
    TForm1& f;
    std::array<QImage, 5> normal_, lit_;
};

}  // namespace vz
