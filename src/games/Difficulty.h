#pragma once
// TDifficultyForm: the saucer game's chooser of Easy, Medium or Hard.
#include <QDialog>
#include <QLabel>
#include <functional>

namespace vz {

class Picture;

class TDifficultyForm : public QDialog {
public:
    TDifficultyForm();
    void EasyClick() { Choose(100, 1500); }
    void MedClick() { Choose(50, 1250); }
    void HardClick() { Choose(40, 750); }
    // Set by the game window: the choice (time, saucer pace) and the chooser's close.
    std::function<void(int, int)> OnChoice;
    std::function<void()> OnFormClose;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;  // 1, 2, 3: Easy, Medium, Hard
    void showEvent(QShowEvent* e) override;

private:
    void Choose(int timeLeft, int interval);
    bool choosing_ = false;
    QWidget* easy_ = nullptr;  // the panel the focus starts on
};

}  // namespace vz
