#pragma once
// TAboutBox: the program's name, version and credits.
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace vz {

class LinkLabel;
class Picture;

inline constexpr const char* kProjectPage = "https://zibble-games.github.io/";

class TAboutBox : public QDialog {
public:
    TAboutBox();
    // Shown and brought to the front whenever `item` is chosen.
    void OpenFrom(QAction* item);
    void TheButtonClick() { hide(); }
    QLabel* Label2;
    QLabel* VersionLabel;
    QLabel* CreditsLabel;
    QLabel* GetVersionFromLabel;
    LinkLabel* URLLabel1;
    Picture* Image3;
    Picture* Image4;
    Picture* Image1;
    QPushButton* TheButton;
};

}  // namespace vz
