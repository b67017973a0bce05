#pragma once
// TInputName: the name dialog, the only place where a pet is born.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <string>

namespace vz {

class TForm1;
class Picture;

inline constexpr std::array<const char*, 20> kRandomNames = {
    "Oobja",      "Gumdrop", "Scotty",   "McDoodle", "SpacePumpkin", "Elroy",   "Astro",
    "Foodie",     "Dipsy",   "Peppermint", "Fruitcake", "Blopsy",    "Lala",    "Greenbean",
    "TinkyWinky", "Spamboy", "SpaceDonut", "Q.T.",   "E.T.",         "Bullfrog"};

// The pet's hint in the room, "This is" and its name.
std::string PetHint(const std::string& petName);

// Text without line breaks, tabs or other control characters.
QString WithoutControlCharacters(const QString& text);

class TInputName : public QDialog {
public:
    explicit TInputName(TForm1& form);
    void RenameZibble1Click();
    void Button1Click();
    void Button2Click();
    void FormClose();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    Picture* Image1;
    QLineEdit* TypeHere;
    QPushButton* Button1;
    QPushButton* Button2;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    TForm1& f;
};

}  // namespace vz
